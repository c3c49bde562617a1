/*
 * Gives the controller tests a way into CInstallationController: static forwarders that call its
 * methods and read or write its members directly, builders for short waits and package operation
 * items, and a recorder that plugs into the controller's command hook. The hook runs on the thread
 * that takes each command. The recorder appends each command under its own mutex and, for one
 * chosen command, parks that thread until the test releases it. attach must run before the
 * controller starts. The recorder must outlive the controller's use of the hook, because the hook
 * captures the recorder by pointer.
 */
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
    // Starts from a default controllerWaits_t and overrides only four fields; every other wait
    // keeps its default value.
    controllerWaits_t waits;
    waits.threadQuitMs = threadQuitMs;
    waits.tickerQuitMs = 100;
    // A 1 ms user-event sleep keeps event loops quick; tickerQuitMs and the package handler's
    // workerQuitMs bound how long their threads get to stop.
    waits.userEventSleepMs = 1;
    waits.packageHandler.workerQuitMs = 2000;
    return waits;
}

// An operation list entry that installs one package.
inline operationItem_t packageItem(const QString& productCode, const QString& installationId = QString())
{
    // Only type, product code and installation id are set; the other fields of the item keep their
    // defaults, and an omitted installation id stays an empty QString.
    operationItem_t item;
    item.type = OPERATION_PKG;
    item.productCode = productCode;
    item.installationId = installationId;
    return item;
}

// Holds no state: every member is static and takes the controller by reference. packageHandler,
// unpacker, setRunObjects, queuedCommands and defaultLanguage lock m_mutex, and hasServicePipe
// locks m_servicePipeMutex; the other accessors touch members with no lock.
class CInstallationControllerTestAccess
{
public:
    // Any int is forwarded as it stands; nothing here checks that it names a known command.
    static void post(CInstallationController& c, int command) { c.postCommand(command); }
    static void postContinue(CInstallationController& c) { c.postContinue(); }
    static void postScanResults(CInstallationController& c) { c.postScanResults(); }
    static void startForcedUnpack(CInstallationController& c) { c.startForcedUnpack(); }
    // Set before StartController.
    static void setCommandHook(CInstallationController& c, std::function<void(int)> hook)
    {
        // The hook is moved in and replaces any earlier one.
        c.m_commandHook = std::move(hook);
    }
    // m_startupMode is atomic, so the test's store and the controller's reads need no mutex.
    static void setStartupMode(CInstallationController& c, int mode) { c.m_startupMode.store(mode); }
    static int operationType(CInstallationController& c) { return c.m_operationType; }
    static void setOperationOngoing(CInstallationController& c, bool ongoing) { c.m_bOperationOngoing = ongoing; }
    static bool operationOngoing(CInstallationController& c) { return c.m_bOperationOngoing; }
    static CInstallationPackageHandler* packageHandler(CInstallationController& c)
    {
        QMutexLocker lock(&c.m_mutex);
        // The pointer is read under m_mutex, so the read cannot overlap setRunObjects.
        return c.m_pPkgHandler;
    }
    static CUnpacker* unpacker(CInstallationController& c)
    {
        QMutexLocker lock(&c.m_mutex);
        return c.m_pUnpacker;
    }
    // Returns the pointer owned by the controller's unique_ptr, or null when none exists; the
    // controller keeps ownership.
    static CCAWatch* caWatch(CInstallationController& c) { return c.m_pCaWatch.get(); }
    static CCAWatch* dummyWatch(CInstallationController& c) { return c.m_pPkgDummyWatch.get(); }
    static CWebUpdateCore& webUpdateCore(CInstallationController& c) { return c.m_webUpdateCore; }
    // A web-update result kept until the start-up checks end. Read it on
    // the GUI thread, which writes it.
    static bool webUpdateResultHeld(CInstallationController& c) { return c.m_wuCheckResult.valid; }
    static int operationCount(CInstallationController& c) { return int(c.m_operations.size()); }

    // Run objects of the test's own, for the parts tested without the
    // controller thread; set them back to null before they go.
    static void setRunObjects(CInstallationController& c, CInstallationSettings* settings,
                              CInstallationPackageHandler* handler, CUnpacker* unpacker)
    {
        // All three pointers are assigned under one lock, so a reader holding m_mutex sees either
        // the old set or the new set, never a mix.
        QMutexLocker lock(&c.m_mutex);
        c.m_pSettings = settings;
        c.m_pPkgHandler = handler;
        c.m_pUnpacker = unpacker;
    }
    static void setOperationType(CInstallationController& c, int type) { c.m_operationType = type; }
    static void setMmcPath(CInstallationController& c, const QString& path) { c.m_mmcPath = path; }
    static void setInstalledLanguage(CInstallationController& c, int id) { c.m_installedLanguage = id; }
    static void setTargetOS(CInstallationController& c, int os) { c.m_targetOS = os; }
    static void setLanguageId(CInstallationController& c, int id) { c.m_languageId = id; }
    static void setWuCheckResult(CInstallationController& c, const wuCheckResult_t& result)
    {
        c.m_wuCheckResult = result;
    }
    static void setExpectedSigner(CInstallationController& c, const QByteArray& md5)
    {
        c.m_installerUtils.SetExpectedSignerDigest(md5);
    }
    static int startupMode(CInstallationController& c) { return c.m_startupMode.load(); }
    static bool startupChecksDone(CInstallationController& c) { return c.m_bStartupChecksDone.load(); }
    static bool addonsAvailable(CInstallationController& c) { return c.m_bAddonsAvailable; }
    static QString targetDir(CInstallationController& c) { return c.m_targetDir; }
    static QString patchFile(CInstallationController& c) { return c.m_patchFile; }
    static QString installerServicePath(CInstallationController& c) { return c.m_installerServicePath; }
    static int languageId(CInstallationController& c) { return c.m_languageId; }

    static QString unpackRoot(CInstallationController& c) { return c.GetUnpackRoot(); }
    static QString productCachePath(CInstallationController& c) { return c.getProductCachePath(); }
    static int unpackPkgFiles(CInstallationController& c, CInstallationSettings* settings, const QString& pkgId,
                              const QString& installationId, const QString& root,
                              CResourceHandler* resourceHandler = nullptr)
    {
        return c.unpackPkgFiles(settings, pkgId, installationId, root, resourceHandler);
    }
    static void cleanPackageCache(CInstallationController& c) { c.cleanPackageCache(); }
    // A fresh empty list goes to the out-parameter, so the result holds only what this one call
    // appended.
    static QStringList languageAndLicenceFiles(CInstallationController& c)
    {
        QStringList list;
        c.getLanguageAndLicenceFiles(list);
        return list;
    }
    static QStringList languageFiles(CInstallationController& c)
    {
        QStringList list;
        c.getLanguageFiles(list);
        return list;
    }
    static int defaultLanguage(CInstallationController& c)
    {
        // id starts at 0, so 0 comes back if GetDefaultLanguageID leaves it untouched; the call
        // runs with m_mutex held.
        int id = 0;
        QMutexLocker lock(&c.m_mutex);
        c.GetDefaultLanguageID(id);
        return id;
    }
    static bool mediaFrameworkInstalled(CInstallationController& c) { return c.isMediaFrameworkInstalled(); }
    static void addOperation(CInstallationController& c)
    {
        // Appends a default-constructed item at the end; m_operations owns it.
        c.m_operations.push_back(std::make_unique<operationItem_t>());
    }
    static void addOperation(CInstallationController& c, const operationItem_t& item)
    {
        // Stores a heap copy of item, so the caller's object can change or go afterwards.
        c.m_operations.push_back(std::make_unique<operationItem_t>(item));
    }

    // The overall progress.
    static void initialiseTotalProgress(CInstallationController& c) { c.initialiseTotalProgress(0, 0); }
    static void resetOverallProgress(CInstallationController& c) { c.resetOverallProgress(); }
    static void startDummyProgress(CInstallationController& c) { c.startDummyProgress(); }
    static void startTimedProgress(CInstallationController& c, uint duration) { c.startTimedProgress(duration); }
    static void completeTimedProgress(CInstallationController& c) { c.completeTimedProgress(); }
    static void countFinishedProgressItem(CInstallationController& c) { c.countFinishedProgressItem(); }
    static uint numOfOperations(CInstallationController& c) { return c.m_numOfOperations; }
    static uint caElapsedSeconds(CInstallationController& c) { return c.m_caElapsedSeconds; }
    static uint dummyProgressCount(CInstallationController& c) { return c.m_dummyProgressCount; }
    // Reads m_progressOperation, the count kept by countFinishedProgressItem.
    static int progressItemsFinished(CInstallationController& c) { return c.m_progressOperation; }
    // The end of a custom action holds this mutex.
    static QMutex& progressMutex(CInstallationController& c) { return c.m_progressMutex; }

    static QList<operationItem_t> operations(CInstallationController& c)
    {
        // Each item is copied by value in list order, so the test can inspect the result after the
        // controller changes or frees its own items.
        QList<operationItem_t> items;
        for (const auto& item : c.m_operations)
            items.append(*item);
        return items;
    }
    static int currentOperation(CInstallationController& c) { return c.m_currentOperation; }
    static void setCurrentOperation(CInstallationController& c, int index) { c.m_currentOperation = index; }
    static void setTargetDir(CInstallationController& c, const QString& dir) { c.m_targetDir = dir; }
    static void setPendingProducts(CInstallationController& c, const QStringList& names)
    {
        c.m_pendingProducts = names;
    }
    static QStringList succeededProducts(CInstallationController& c) { return c.m_succeededProducts; }
    static QStringList pendingProducts(CInstallationController& c) { return c.m_pendingProducts; }
    static CInstallationSettings* autostartSettings(CInstallationController& c) { return c.m_pAutostartSettings; }
    static bool operationOngoingFlag(CInstallationController& c) { return c.m_bOperationOngoing.load(); }

    // The product list.
    static bool productInfo(CInstallationController& c, const QString& id, QString* name, QString* description,
                            QIcon* icon)
    {
        return c.getProductInfo(id, name, description, icon);
    }
    static CInstallationSettings* settingsForProductName(CInstallationController& c, const QString& name)
    {
        return c.getSettingsForProductName(name);
    }
    static QString mainProductId() { return CInstallationController::kMainProductId; }
    static QString playerProductId() { return CInstallationController::kPlayerProductId; }

    // The package requests and the end of an item.
    static void installPkg(CInstallationController& c, pkgInfo_t* pkg, CInstallationSettings* addon)
    {
        c.installPkg(pkg, addon);
    }
    static void uninstallPkg(CInstallationController& c, const QString& code) { c.uninstallPkg(code); }
    static void repairPkg(CInstallationController& c, const QString& code) { c.repairPkg(code); }
    static void updatePkg(CInstallationController& c, const QString& code) { c.updatePkg(code); }
    static void execCurrentOperation(CInstallationController& c) { c.execCurrentOperation(); }
    static bool lastOperation(CInstallationController& c) { return c.lastOperation(); }
    static void setCancelled(CInstallationController& c, bool cancelled) { c.m_bCancelled.store(cancelled); }
    static void setReboot(CInstallationController& c, bool reboot) { c.m_fReboot.store(reboot); }
    static QList<int> queuedCommands(CInstallationController& c)
    {
        // Returns a snapshot copy of the pending queue taken under m_mutex; commands posted after
        // the call are not in it.
        QMutexLocker lock(&c.m_mutex);
        return c.m_commandQueue;
    }
    static void addPackageItems(CInstallationController& c, int operationType) { c.addPackageItems(operationType); }
    static void updateCAsToOperationList(CInstallationController& c, CInstallationSettings* settings, int kind)
    {
        c.updateCAsToOperationList(settings, kind);
    }
    static void insertCAToList(CInstallationController& c, const customActionInfo_t& action, bool before)
    {
        c.insertCAToList(action, before);
    }

    // The installer service and the launcher.
    static void createInstallerService(CInstallationController& c, const QString& path)
    {
        c.createInstallerService(path);
    }
    static void removeInstallerService(CInstallationController& c) { c.removeInstallerService(); }
    static bool hasServicePipe(CInstallationController& c)
    {
        // True for any handle value other than INVALID_HANDLE_VALUE, read under the pipe's own
        // mutex.
        QMutexLocker lock(&c.m_servicePipeMutex);
        return c.m_hServicePipe != INVALID_HANDLE_VALUE;
    }
    static void unpin(CInstallationController& c) { c.unpin(); }
    static bool pin(CInstallationController& c) { return c.pin(); }
    static bool taskbarPinned(CInstallationController& c) { return c.m_bTaskbarPinned; }
    static bool startMenuPinned(CInstallationController& c) { return c.m_bStartMenuPinned; }
    static void connectLauncher(CInstallationController& c) { c.connectLauncher(); }
    static void sendLauncherMessage(CInstallationController& c, const QString& message)
    {
        c.sendLauncherMessage(message);
    }
    // Only checks that a socket object exists; launcherConnected reports the connection state
    // separately.
    static bool hasLauncherSocket(CInstallationController& c) { return c.m_pLauncherSocket != nullptr; }
    static bool launcherConnected(CInstallationController& c) { return c.m_bLauncherConnected; }
    static bool addFirewallRules(CInstallationController& c) { return c.addFirewallRules(); }
    static bool deleteFirewallRules(CInstallationController& c) { return c.deleteFirewallRules(); }
    static bool hasAutolaunchApplication(CInstallationController& c, CInstallationSettings* settings)
    {
        return c.hasAutolaunchApplication(settings);
    }
};

// Records the commands the controller takes, in order, and can hold one
// of them until released.
class CommandRecorder
{
public:
    // The lambda captures this.
    void attach(CInstallationController& c)
    {
        CInstallationControllerTestAccess::setCommandHook(c, [this](int command) { onCommand(command); });
    }

    QList<int> commands() const
    {
        // Copies the list under the lock, so the caller gets a stable snapshot while commands keep
        // arriving.
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_commands;
    }

    // True once count commands were taken.
    bool waitForCount(int count, int timeoutMs = 10000)
    {
        // The predicate is checked before the first wait, so this returns true at once if enough
        // commands already arrived. For example, with count 3 and two commands recorded, it
        // returns true when onCommand appends the third. It returns false once timeoutMs passes
        // without that.
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [&] { return m_commands.size() >= count; });
    }

    // The next time this command is taken, the controller thread stays in
    // it until release().
    void holdCommand(int command)
    {
        // Only one command can be armed at a time; a later call replaces the earlier one. Clearing
        // m_released stops an earlier release() from letting the new hold straight through.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_holdCommand = command;
        m_released = false;
    }
    bool waitUntilHeld(int timeoutMs = 10000)
    {
        // True once the controller thread is parked in onCommand; false if the timeout passes
        // first.
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return m_holding; });
    }
    void release()
    {
        // If this runs after holdCommand but before the command arrives, the wait in onCommand
        // finds m_released already true and does not park.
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
        // The command is appended before the hold check, so a held command already shows in
        // commands() and counts toward waitForCount while it is parked.
        m_commands.append(command);
        if (command == m_holdCommand) {
            // Disarmed at once, so only the first occurrence is held and later commands with the
            // same number pass through; -1 matches no command the tests post.
            m_holdCommand = -1;
            m_holding = true;
            // Wakes waitUntilHeld.
            m_changed.notify_all();
            // Bounded: a test that fails before its release must not keep
            // the controller's thread, and the test with it, for good.
            m_changed.wait_for(lock, std::chrono::seconds(120), [&] { return m_released; });
            // Cleared whether the wait ended by release() or by the 120-second limit.
            m_holding = false;
        }
        // Wakes waitForCount after every command, held or not; while parked, wait_for had released
        // the mutex, so commands(), holding() and release() kept working.
        m_changed.notify_all();
    }

    // mutable so that the const commands() and holding() can lock it.
    mutable std::mutex m_mutex;
    // One condition variable serves all three kinds of wait; each waiter re-checks its own
    // predicate, so a wake meant for another waiter is harmless.
    std::condition_variable m_changed;
    QList<int> m_commands;
    int m_holdCommand = -1;
    bool m_holding = false;
    bool m_released = false;
};
