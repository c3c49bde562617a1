#pragma once
// What the controller tests reach inside CInstallationController: posting
// any command, a hook that sees (and may hold) each command on the
// controller thread, and a few members.

#include "Application/Engine/CCAWatch.h"
#include "Application/Engine/CInstallationController.h"

#include <QList>

#include <condition_variable>
#include <mutex>

// Waits short enough for tests; threadQuitMs is what the destructor gives
// the controller thread before it logs the time-out.
inline controllerWaits_t shortControllerWaits(DWORD threadQuitMs)
{
    controllerWaits_t waits;
    waits.threadQuitMs = threadQuitMs;
    waits.tickerQuitMs = 100;
    waits.userEventSleepMs = 1;
    waits.packageHandler.workerQuitMs = 2000;
    return waits;
}

class CInstallationControllerTestAccess
{
public:
    static void post(CInstallationController& c, int command) { c.postCommand(command); }
    static void postContinue(CInstallationController& c) { c.postContinue(); }
    static void postScanResults(CInstallationController& c) { c.postScanResults(); }
    static void startForcedUnpack(CInstallationController& c) { c.startForcedUnpack(); }
    // Set before StartController.
    static void setCommandHook(CInstallationController& c, std::function<void(int)> hook)
    {
        c.m_commandHook = std::move(hook);
    }
    static void setStartupMode(CInstallationController& c, int mode) { c.m_startupMode.store(mode); }
    static int operationType(CInstallationController& c) { return c.m_operationType; }
    static void setOperationOngoing(CInstallationController& c, bool ongoing) { c.m_bOperationOngoing = ongoing; }
    static bool operationOngoing(CInstallationController& c) { return c.m_bOperationOngoing; }
    static CInstallationPackageHandler* packageHandler(CInstallationController& c)
    {
        QMutexLocker lock(&c.m_mutex);
        return c.m_pPkgHandler;
    }
    static CUnpacker* unpacker(CInstallationController& c)
    {
        QMutexLocker lock(&c.m_mutex);
        return c.m_pUnpacker;
    }
    static CCAWatch* caWatch(CInstallationController& c) { return c.m_pCaWatch.get(); }
    static CCAWatch* dummyWatch(CInstallationController& c) { return c.m_pPkgDummyWatch.get(); }
    static CWebUpdateCore& webUpdateCore(CInstallationController& c) { return c.m_webUpdateCore; }
    static int operationCount(CInstallationController& c) { return int(c.m_operations.size()); }
    static void addOperation(CInstallationController& c)
    {
        c.m_operations.push_back(std::make_unique<operationItem_t>());
    }
};

// Records the commands the controller takes, in order, and can hold one
// of them until released.
class CommandRecorder
{
public:
    void attach(CInstallationController& c)
    {
        CInstallationControllerTestAccess::setCommandHook(c, [this](int command) { onCommand(command); });
    }

    QList<int> commands() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_commands;
    }

    // True once count commands were taken.
    bool waitForCount(int count, int timeoutMs = 10000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [&] { return m_commands.size() >= count; });
    }

    // The next time this command is taken, the controller thread stays in
    // it until release().
    void holdCommand(int command)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_holdCommand = command;
        m_released = false;
    }
    bool waitUntilHeld(int timeoutMs = 10000)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_holding; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }
    bool holding() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_holding;
    }

private:
    void onCommand(int command)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_commands.append(command);
        if (command == m_holdCommand) {
            m_holdCommand = -1;
            m_holding = true;
            m_changed.notify_all();
            m_changed.wait(lock, [&] { return m_released; });
            m_holding = false;
        }
        m_changed.notify_all();
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    QList<int> m_commands;
    int m_holdCommand = -1;
    bool m_holding = false;
    bool m_released = false;
};
