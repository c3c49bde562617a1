/*
 * Runs the controller's thread as a loop over integer commands. Requests append to m_commandQueue
 * under m_mutex and wake run(), which dequeues one command at a time and dispatches it through
 * executeCommand. run() creates the unpacker, settings, package handler and resource handler on
 * that thread, publishes raw pointers to them under m_mutex, and clears those pointers before
 * freeing the objects. The destructor posts quit and waits without ever terminating the thread,
 * then tears down the launcher connection, the tickers and the operation list, in that order.
 */
#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CCAWatch.h"
#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Engine/CLauncherConnection.h"
#include "Application/Engine/CResourceHandler.h"
#include "Application/Engine/CUnpacker.h"
#include "Application/Utilities/SignalConnection.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinDebug.h"

#include <QEvent>
#include <QMutexLocker>

namespace {

// Shared by the destructor's start and end traces.
const char* const kDestructor = "CInstallationController::~CInstallationController()";

} // namespace

CInstallationController::CInstallationController(const controllerWaits_t& waits)
    : QThread(nullptr)
    , m_waits(waits)
{
    // Registered first, so that queued connections made from here on can carry the controller's
    // types.
    registerMetaTypes();
    // Both tickers get this object as controller, so their run() does not end at once. They tick
    // at the same interval.
    m_pCaWatch = std::make_unique<CCAWatch>(this, m_waits.tickerIntervalSeconds);
    m_pPkgDummyWatch = std::make_unique<CCAWatch>(this, m_waits.tickerIntervalSeconds);
    // The custom-action tick is queued to this thread; the dummy tick runs
    // on the ticker's own thread.
    SignalConnection::require(connect(m_pCaWatch.get(), &CCAWatch::notify, this,
                                      &CInstallationController::caProgressEvent),
                              "CInstallationController: m_pCaWatch notify");
    SignalConnection::require(connect(m_pPkgDummyWatch.get(), &CCAWatch::notify, this,
                                      &CInstallationController::pkgDummyProgressEvent, Qt::DirectConnection),
                              "CInstallationController: m_pPkgDummyWatch notify");
}

CInstallationController::~CInstallationController()
{
    InstallerTrace::start(QLatin1String(kDestructor));
    // Only a thread that is still running needs quit. ReleaseController enqueues it behind any
    // queued commands, so those run first.
    if (isRunning()) {
        InstallerTrace::write(QStringLiteral(
            "CInstallationController::~CInstallationController() thread still running calling ReleaseController()"));
        ReleaseController();
        if (!wait(m_waits.threadQuitMs)) {
            // The thread works on this object: it is never killed, and
            // nothing is freed under it. Cancel what it waits for and let
            // it finish its command.
            InstallerTrace::write(QStringLiteral("CInstallationController::~CInstallationController() thread did "
                                                 "not stop in time, cancelling and waiting for it"));
            // The flag comes first so that the operation's next step sees the cancel. The handler
            // is reached under m_mutex because run() clears m_pPkgHandler under the same lock.
            m_bCancelled.store(true);
            {
                QMutexLocker lock(&m_mutex);
                if (m_pPkgHandler)
                    m_pPkgHandler->CancelOperation();
            }
            m_webUpdateCore.Cancel();
            wait();
        }
    }
    // The controller thread sends to the launcher too: the connection goes
    // only once that thread has ended, and its end is the last message.
    if (m_pLauncherSocket) {
        m_pLauncherSocket->send(QByteArrayLiteral("INSTALLATION_FINISHED"));
        m_pLauncherSocket.reset();
    }
    // The dummy ticker reads the operation list: it stops before the list goes.
    stopTicker(m_pCaWatch.get(), "m_pCaWatch");
    stopTicker(m_pPkgDummyWatch.get(), "m_pPkgDummyWatch");
    // Freed only after both have stopped, since a QThread object must not be destroyed while its
    // thread runs.
    m_pCaWatch.reset();
    m_pPkgDummyWatch.reset();
    clearOperations();
    m_pUpdateManager.reset();
    removeDownloadCopy();
    InstallerTrace::write(QLatin1String(kDestructor) + QStringLiteral(" END"));
}

// Asks the ticker once and waits tickerQuitMs. If that runs out, it only traces and then waits
// without limit, so a ticker's thread is never left running when its object goes.
void CInstallationController::stopTicker(CCAWatch* ticker, const char* name)
{
    if (!ticker || !ticker->isRunning())
        return;
    ticker->requestStop();
    if (ticker->wait(m_waits.tickerQuitMs))
        return;
    InstallerTrace::detail(QStringLiteral("CInstallationController::~CInstallationController() %1 did not stop "
                                          "in time, waiting for it"),
                           QLatin1String(name));
    ticker->wait();
}

// The destructor and StartOperation stop the tickers before calling this, since the dummy ticker
// reads the list. The unique_ptr elements free each item.
void CInstallationController::clearOperations()
{
    m_operations.clear();
}

void CInstallationController::customEvent(QEvent* event)
{
    // Only QEvent::User is handled: it holds the receiving thread for userEventSleepMs and is
    // accepted. Other custom events are marked ignored.
    if (event->type() != QEvent::User) {
        event->ignore();
        return;
    }
    QThread::msleep(m_waits.userEventSleepMs);
    event->accept();
}

// --- Posting -----------------------------------------------------------------

void CInstallationController::postCommandLocked(int command)
{
    // The caller holds m_mutex. wakeAll lets run() leave its wait and dequeue in order.
    m_commandQueue.enqueue(command);
    m_commandCondition.wakeAll();
}

void CInstallationController::postCommand(int command)
{
    QMutexLocker lock(&m_mutex);
    postCommandLocked(command);
}

void CInstallationController::StartController()
{
    // Init is posted right after the start, ahead of later requests from this thread, so _Init is
    // the first command the loop executes.
    start(QThread::NormalPriority);
    postCommand(COMMAND_INIT);
}

void CInstallationController::ReleaseController()
{
    const QString method = QStringLiteral("CInstallationController::ReleaseController()");
    InstallerTrace::start(method);
    postCommand(COMMAND_QUIT);
    InstallerTrace::write(method + QStringLiteral(" END"));
}

void CInstallationController::postContinue()
{
    // A cancel that is already set is reported through reportCancelled, and no continue command is
    // queued.
    if (m_bCancelled.load()) {
        reportCancelled();
        return;
    }
    QMutexLocker lock(&m_mutex);
    // Picks the continue command that matches the running operation. For example, a minor upgrade
    // (4) continues as an install (command 4). Other types queue nothing, but the loop is still
    // woken.
    switch (m_operationType) {
    case OPERATION_TYPE_INSTALL:
    case OPERATION_TYPE_MINOR_UPGRADE:
        m_commandQueue.enqueue(COMMAND_CONTINUE_INSTALL);
        break;
    case OPERATION_TYPE_UNINSTALL:
        m_commandQueue.enqueue(COMMAND_CONTINUE_UNINSTALL);
        break;
    case OPERATION_TYPE_REPAIR:
        m_commandQueue.enqueue(COMMAND_CONTINUE_REPAIR);
        break;
    case OPERATION_TYPE_PATCH_UPDATE:
        m_commandQueue.enqueue(COMMAND_CONTINUE_PATCH_UPDATE);
        break;
    default:
        break;
    }
    m_commandCondition.wakeAll();
}

void CInstallationController::postScanResults()
{
    postCommand(COMMAND_SCAN_UPDATE_INFOS);
}

void CInstallationController::startForcedUnpack()
{
    postCommand(COMMAND_FORCED_UNPACK);
}

void CInstallationController::StartOperation(operationType type)
{
    InstallerTrace::write(QStringLiteral("CInstallationController::StartOperation() type = ") +
                          QString::number(int(type)));
    // The queued or running operation reads the list that a start replaces.
    if (m_bOperationOngoing.load()) {
        InstallerTrace::write(
            QStringLiteral("CInstallationController::StartOperation() refused: an operation is queued or running"));
        return;
    }
    // A ticker left running by an operation that failed reads the list
    // that is replaced here: it stops first.
    stopProgressTickers();
    // From here, resetting the state and posting the command happen under one lock, so the run
    // loop cannot dequeue the new command before the state it reads is cleared.
    QMutexLocker lock(&m_mutex);
    m_bCancelled.store(false);
    m_bCancelAnswered.store(false);
    m_operationType = type;
    m_bUserErrorShown.store(false);
    {
        // The progress slots and the dummy ticker also read these counters, so they are reset
        // under m_overallProgressMutex, which is taken after m_mutex.
        QMutexLocker progressLock(&m_overallProgressMutex);
        m_currentOperation = 0;
        m_progressOperation = 0;
        m_numOfOperations = 0;
    }
    m_succeededProducts.clear();
    m_pendingProducts.clear();
    m_failedPackage.clear();
    clearOperations();
    int command = COMMAND_NONE;
    switch (type) {
    case OPERATION_TYPE_INSTALL:
    case OPERATION_TYPE_MINOR_UPGRADE:
        command = COMMAND_INSTALL_INIT;
        break;
    case OPERATION_TYPE_UNINSTALL:
        command = COMMAND_UNINSTALL_INIT;
        break;
    case OPERATION_TYPE_REPAIR:
        command = COMMAND_REPAIR_INIT;
        break;
    case OPERATION_TYPE_PATCH_UPDATE:
        command = COMMAND_PATCH_UPDATE_INIT;
        break;
    // Any other type, for example 1 file copy or 8 web-update check, starts nothing and leaves the
    // controller idle.
    default:
        InstallerTrace::write(QStringLiteral("CInstallationController::StartOperation() unknown type!\n"));
        m_bOperationOngoing.store(false);
        return;
    }
    // Set before posting and still under the lock, so that a CancelOperation from now on takes the
    // package-handler branch.
    m_bOperationOngoing.store(true);
    postCommandLocked(command);
}

void CInstallationController::CancelOperation()
{
    const QString method = QStringLiteral("CInstallationController::CancelOperation()");
    InstallerTrace::write(method);
    // Read before the cancel is set: an operation that sees the cancel ends
    // with installCanceled itself, and must not be answered here again.
    const bool webUpdateOngoing = m_bWebUpdateOngoing.load();
    const bool operationOngoing = m_bOperationOngoing.load();
    m_bCancelled.store(true);
    // A web update takes priority: it is cancelled through its core and update manager. Otherwise
    // a running operation is cancelled through the handler under m_mutex, and an idle controller
    // answers installCanceled at once.
    if (webUpdateOngoing) {
        InstallerTrace::write(method + QStringLiteral(" wu ongoing"));
        m_webUpdateCore.Cancel();
        if (m_pUpdateManager)
            m_pUpdateManager->cancel();
    } else if (operationOngoing) {
        InstallerTrace::write(method + QStringLiteral(" pkgHandler in progress"));
        QMutexLocker lock(&m_mutex);
        if (m_pPkgHandler)
            m_pPkgHandler->CancelOperation();
    } else {
        InstallerTrace::write(method + QStringLiteral(" in idle"));
        emit installCanceled();
    }
}

// --- The run loop ------------------------------------------------------------

void CInstallationController::run()
{
    // The run objects are created on the controller thread and owned by these locals. They outlive
    // every command and are freed at the end of run().
    auto unpacker = std::make_unique<CUnpacker>();
    auto settings = std::make_unique<CInstallationSettings>();
    auto pkgHandler = std::make_unique<CInstallationPackageHandler>(nullptr, true, m_waits.packageHandler);
    auto resourceHandler = std::make_unique<CResourceHandler>(unpacker.get());
    {
        // Published under m_mutex, so that readers on other threads see either null or a live
        // object.
        QMutexLocker lock(&m_mutex);
        m_pUnpacker = unpacker.get();
        m_pSettings = settings.get();
        m_pPkgHandler = pkgHandler.get();
        m_pResourceHandler = resourceHandler.get();
    }
    osSupportInfo_t os;
    // Sets m_targetOS once per run, before any command is executed.
    m_targetOS = pkgHandler->GetCurrentOS(os).targetOs;

    connectRunObjects();

    for (;;) {
        int command = COMMAND_NONE;
        {
            QMutexLocker lock(&m_mutex);
            // A wake with an empty queue, such as postContinue for a type without a continue
            // command, goes back to waiting.
            if (m_commandQueue.isEmpty())
                m_commandCondition.wait(&m_mutex);
            if (m_commandQueue.isEmpty())
                continue;
            command = m_commandQueue.dequeue();
        }
        // Quit ends the loop at once; commands still queued behind it are never executed.
        if (command == COMMAND_QUIT)
            break;
        // Only 1 to 13 go on; 10 (COMMAND_NONE) passes the hook and then does nothing in
        // executeCommand.
        if (command < COMMAND_INIT || command > COMMAND_START_DOWNLOAD)
            continue;
        if (m_commandHook)
            m_commandHook(command);
        executeCommand(command);
    }

    // This cleanup runs on the controller thread while the run objects still exist.
    removeInstallerService();
    removeEmptyMadeTargetFolders();
    InstallerTrace::write(QStringLiteral("CInstallationController::run() END"));
    // Readers on the GUI thread go through the pointers under the mutex:
    // they are cleared before the objects go.
    {
        QMutexLocker lock(&m_mutex);
        m_pResourceHandler = nullptr;
        m_pPkgHandler = nullptr;
        m_pSettings = nullptr;
        m_pUnpacker = nullptr;
    }
    // The web-update core lets go of them before they go.
    m_webUpdateCore.ReleaseRunObjects();
    // The handler waits for its copier thread, which uses the unpacker.
    resourceHandler.reset();
    pkgHandler.reset();
    settings.reset();
    unpacker.reset();
}

// Connected once per run with the controller as receiver. Each unpacker, handler and web-update
// signal reaches the matching controller slot, or is re-emitted as the controller signal of the
// same role, such as filecopyStart.
void CInstallationController::connectRunObjects()
{
    CUnpacker* unpacker = m_pUnpacker;
    CInstallationPackageHandler* handler = m_pPkgHandler;
    using SignalConnection::require;
    require(connect(unpacker, &CUnpacker::unpackAllStart, this, &CInstallationController::filecopyStart),
            "CInstallationController::run() unpackAllStart");
    require(connect(unpacker, &CUnpacker::unpackAllProgress, this, &CInstallationController::filecopyProgress),
            "CInstallationController::run() unpackAllProgress");
    require(connect(unpacker, &CUnpacker::unpackAllFinished, this, &CInstallationController::unpackReady),
            "CInstallationController::run() unpackAllFinished");

    require(connect(handler, &CInstallationPackageHandler::progressReset, this,
                    &CInstallationController::progressReset),
            "CInstallationController::run() progressReset");
    require(connect(handler, &CInstallationPackageHandler::progress, this,
                    &CInstallationController::pkgHandlerProgress),
            "CInstallationController::run() progress");
    require(connect(handler, &CInstallationPackageHandler::finish, this, &CInstallationController::finish),
            "CInstallationController::run() finish");
    require(connect(handler, &CInstallationPackageHandler::operationFailed, this,
                    &CInstallationController::operationFailed),
            "CInstallationController::run() operationFailed");
    require(connect(handler, &CInstallationPackageHandler::cancelAnswered, this,
                    &CInstallationController::cancelAnswered),
            "CInstallationController::run() cancelAnswered");
    require(connect(handler, &CInstallationPackageHandler::caComplete, this, &CInstallationController::caComplete),
            "CInstallationController::run() caComplete");
    require(connect(handler, &CInstallationPackageHandler::operationCannotCancel, this,
                    &CInstallationController::operationCannotCancel),
            "CInstallationController::run() operationCannotCancel");
    require(connect(handler, &CInstallationPackageHandler::userError, this, &CInstallationController::userError),
            "CInstallationController::run() userError");
    require(connect(handler, &CInstallationPackageHandler::userErrorTimeout, this,
                    &CInstallationController::userErrorTimeout),
            "CInstallationController::run() userErrorTimeout");
    require(connect(handler, &CInstallationPackageHandler::rebootRequested, this,
                    &CInstallationController::rebootRequested),
            "CInstallationController::run() rebootRequested");
    require(connect(handler, &CInstallationPackageHandler::cleanCacheComplete, this,
                    &CInstallationController::cleanCacheComplete),
            "CInstallationController::run() cleanCacheComplete");

    CWebUpdateCore* core = &m_webUpdateCore;
    require(connect(core, &CWebUpdateCore::checkUpdateFinished, this,
                    &CInstallationController::checkUpdateFinished),
            "CInstallationController::run() checkUpdateFinished");
    require(connect(core, &CWebUpdateCore::downloadProgress, this, &CInstallationController::downloadProgress),
            "CInstallationController::run() downloadProgress");
    require(connect(core, &CWebUpdateCore::downloadStatus, this, &CInstallationController::downloadStatus),
            "CInstallationController::run() downloadStatus");
    require(connect(core, &CWebUpdateCore::downloadTimer, this, &CInstallationController::downloadTimer),
            "CInstallationController::run() downloadTimer");
    require(connect(core, &CWebUpdateCore::downloadTeasers, this, &CInstallationController::downloadTeasers),
            "CInstallationController::run() downloadTeasers");
}

void CInstallationController::executeCommand(int command)
{
    switch (command) {
    case COMMAND_INIT:
        _Init();
        break;
    case COMMAND_FORCED_UNPACK:
        m_pUnpacker->UnpackAll();
        break;
    case COMMAND_INSTALL_INIT:
        installInit();
        break;
    case COMMAND_UNINSTALL_INIT:
        uninstallInit();
        break;
    case COMMAND_REPAIR_INIT:
        repairInit();
        break;
    case COMMAND_PATCH_UPDATE_INIT:
        patchUpdateInit();
        break;
    case COMMAND_CONTINUE_INSTALL:
    case COMMAND_CONTINUE_UNINSTALL:
    case COMMAND_CONTINUE_REPAIR:
    case COMMAND_CONTINUE_PATCH_UPDATE:
        // The four continue commands share one path: when lastOperation() returns false, the
        // current item is executed.
        WinDebug::OutputDebugString(QStringLiteral("operContinue\n"));
        if (!lastOperation())
            execCurrentOperation();
        break;
    case COMMAND_SCAN_UPDATE_INFOS:
        scanProductUpdateInfos();
        break;
    case COMMAND_START_DOWNLOAD:
        startDownloadedInstaller();
        break;
    case COMMAND_NONE:
    default:
        break;
    }
}

void CInstallationController::scanProductUpdateInfos()
{
    // Walks to the first unmarked entry; nothing is done with the entries.
    for (const auto& entry : qAsConst(m_productUpdateInfos)) {
        if (!entry.first)
            break;
    }
}
