/*
 * Holds the process-wide Windows Installer settings (internal UI level, external handler with its
 * filter and context, log settings) in one mutex-guarded state. Every installing call goes through
 * runCall. runCall copies the handler and log settings as the call starts, counts the call as
 * running, and appends the session's journal when it ends. The test-control functions reset and
 * inspect this state, queue call scripts and steer the pause-marker files in the machine root.
 */
#include "Platform/WinMsi.h"
#include "Platform/MachineRoot.h"
#include "Platform/MsiCallScript.h"
#include "Platform/MsiSession.h"
#include "Platform/testing/MsiTestControl.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QThread>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

struct MsiState {
    std::mutex mutex;
    std::condition_variable idle;
    WinMsi::INSTALLUILEVEL uiLevel = WinMsi::INSTALLUILEVEL_DEFAULT;
    msiUiSnapshot_t ui;
    msiLogSettings_t log;
    int runningCalls = 0;
    QList<MsiTestControl::journalEntry_t> journal;
    // Set only by setInstallerBusy(true); resetting the pointer releases it.
    std::unique_ptr<QLockFile> busyLock;
};

// Never destroyed: a call may still end on a thread that outlives main().
MsiState& state()
{
    static MsiState* s = new MsiState;
    return *s;
}

// Runs one installing call with the settings of this moment.
UINT runCall(const std::function<UINT(MsiSession&)>& call)
{
    // These copies are taken under the lock, so a later MsiSetExternalUI or MsiEnableLog does not
    // change a call already running.
    msiUiSnapshot_t ui;
    msiLogSettings_t log;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        ui = state().ui;
        log = state().log;
        ++state().runningCalls;
    }
    MsiSession session(ui, log);
    // The mutex is not held while the call runs, so a handler that calls back into these settings
    // does not block on it.
    const UINT result = call(session);
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        state().journal.append(session.journal());
        --state().runningCalls;
    }
    // Notified after the lock is released; waitForIdle's predicate re-checks runningCalls.
    state().idle.notify_all();
    return result;
}

} // namespace

namespace WinMsi {

INSTALLUILEVEL MsiSetInternalUI(INSTALLUILEVEL level, HWND* /*window*/)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    const INSTALLUILEVEL previous = state().uiLevel;
    // Only the low four bits are tested: 0x20 leaves the level as it is, while 0x23 is stored
    // whole. The previous level is returned either way.
    if ((level & 0xF) != INSTALLUILEVEL_NOCHANGE)
        state().uiLevel = level;
    return previous;
}

INSTALLUI_HANDLER MsiSetExternalUI(INSTALLUI_HANDLER handler, DWORD messageFilter, void* context)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    const INSTALLUI_HANDLER previous = state().ui.handler;
    // With a null handler the filter is stored as 0.
    state().ui = {handler, handler ? messageFilter : 0, context};
    return previous;
}

UINT MsiEnableLog(DWORD logMode, const QString& logFile, DWORD logAttributes)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    if (logMode == 0 || logFile.isEmpty())
        state().log = msiLogSettings_t();
    else
        state().log = {logMode, logFile, logAttributes};
    return ERROR_SUCCESS;
}

UINT MsiInstallProduct(const QString& packagePath, const QString& commandLine)
{
    // Capturing by reference is sound because runCall invokes the lambda before it returns.
    return runCall([&](MsiSession& session) { return session.install(packagePath, commandLine); });
}

UINT MsiConfigureProductEx(const QString& productCode, int /*installLevel*/, INSTALLSTATE installState,
                           const QString& commandLine)
{
    if (productCode.isEmpty())
        return ERROR_INVALID_PARAMETER;
    return runCall([&](MsiSession& session) { return session.configure(productCode, installState, commandLine); });
}

UINT MsiReinstallProduct(const QString& productCode, DWORD reinstallMode)
{
    if (productCode.isEmpty())
        return ERROR_INVALID_PARAMETER;
    return runCall([&](MsiSession& session) { return session.reinstall(productCode, reinstallMode); });
}

UINT MsiApplyPatch(const QString& patchPackage, const QString& /*installPackage*/, INSTALLTYPE /*installType*/,
                   const QString& commandLine)
{
    if (patchPackage.isEmpty())
        return ERROR_INVALID_PARAMETER;
    return runCall([&](MsiSession& session) { return session.applyPatch(patchPackage, commandLine); });
}

} // namespace WinMsi

namespace MsiTestControl {

void reset()
{
    // Does not touch the UI level, the external handler or the log settings.
    MsiCallScript::clearQueue();
    QDir(Machine::filePath(QStringLiteral("msi/pause"))).removeRecursively();
    std::lock_guard<std::mutex> lock(state().mutex);
    state().journal.clear();
    state().busyLock.reset();
}

void queueScript(const callScript_t& script)
{
    MsiCallScript::queue(script);
}

QList<journalEntry_t> journal()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().journal;
}

void setInstallerBusy(bool busy)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    state().busyLock.reset();
    if (!busy)
        return;
    state().busyLock = MsiSession::installerLock();
    // tryLock(0) makes one attempt without waiting.
    state().busyLock->tryLock(0);
}

bool waitForPause(const QString& action, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // Polls every 2 ms for the action's marker file, giving up once timeoutMs has passed.
    while (!QFile::exists(MsiSession::pauseMarker(action))) {
        if (timer.elapsed() >= timeoutMs)
            return false;
        QThread::msleep(2);
    }
    return true;
}

void releasePause(const QString& action)
{
    QFile::remove(MsiSession::pauseMarker(action));
}

bool waitForIdle(int timeoutMs)
{
    std::unique_lock<std::mutex> lock(state().mutex);
    // Returns true at once when no call is running; the predicate also guards against spurious
    // wake-ups.
    return state().idle.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                 [] { return state().runningCalls == 0; });
}

DWORD internalUiLevel()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().uiLevel;
}

DWORD externalUiFilter()
{
    std::lock_guard<std::mutex> lock(state().mutex);
    return state().ui.filter;
}

int deliverMessage(UINT messageType, const QString& message)
{
    msiUiSnapshot_t ui;
    {
        std::lock_guard<std::mutex> lock(state().mutex);
        ui = state().ui;
    }
    // The handler runs outside the lock on the copied settings; 0 when the filter does not take
    // this type.
    return ui.takes(messageType) ? ui.handler(ui.context, messageType, message) : 0;
}

QList<msiProduct_t> installedProducts()
{
    return MsiProductDatabase::products();
}

bool installedProduct(const QString& productCode, msiProduct_t* product)
{
    return MsiProductDatabase::find(productCode, product);
}

} // namespace MsiTestControl
