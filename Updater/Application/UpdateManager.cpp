/*
 * Implements the public update manager as a thin front over its private part d, while the manager
 * itself owns the worker thread that the downloader moves to. checkUpdates stores the arguments,
 * init starts the settings-file check and downloadUpdates starts fetching the queue. Each of the
 * last two tests the connection first and starts the worker thread on first use. Results come back
 * as the manager's signals, which d emits.
 */
#include "Updater/Application/UpdateManager.h"

#include "Shared/InstallerTrace.h"
#include "Updater/Application/FileDownloader.h"
#include "Updater/Application/UpdateManagerPrivate.h"

#include <QThread>

namespace {

bool isNoConnection(ConnectionState state)
{
    return state == 0 || state == CONNECTION_NONE;
}

// Both the check and the download trace it under init's name.
bool isOffline(CUpdateManagerPrivate* d)
{
    const ConnectionState state = d->checkInternetConnectionState();
    if (!isNoConnection(state))
        return false;
    InstallerTrace::detail(QStringLiteral("CUpdateManager::init() no internet connection (state = %1)!"), int(state));
    return true;
}

// The downloader works on a thread of its own, made by the first request.
void startWorkerThread(QThread*& thread, QObject* downloader)
{
    // Later calls leave the running thread, and the downloader on it, as they are.
    if (thread)
        return;
    thread = new QThread();
    // The downloader moves before the thread starts, so its queued work runs on the new thread
    // from the start.
    downloader->moveToThread(thread);
    thread->start(QThread::InheritPriority);
}

} // namespace

CUpdateManager::CUpdateManager(QObject* parent)
    : QObject(parent)
    , d(createUpdateManagerPrivate(this))
{
    registerMetaTypes();
}

CUpdateManager::~CUpdateManager()
{
    // Nobody listens any more: the cancel's report goes nowhere.
    if (d && d->mpFileDownloader) {
        // Blocking signals keeps the cancel's failure report from reaching the private part while
        // it is being torn down.
        d->mpFileDownloader->blockSignals(true);
        d->mpFileDownloader->cancelDownload();
    }
    if (mpWorkerThread) {
        // The thread is stopped and joined before d goes, so d deletes a downloader that no
        // running thread still uses.
        mpWorkerThread->quit();
        mpWorkerThread->wait();
        delete mpWorkerThread;
        mpWorkerThread = nullptr;
    }
    delete d;
    d = nullptr;
}

void CUpdateManager::registerMetaTypes()
{
    qRegisterMetaType<iuReturnValue_t>("iuReturnValue_t");
}

iuReturnValue_t CUpdateManager::checkUpdates(const QString& installationId, uint languageId,
                                             const QString& configUrl, const QString& currentVersion,
                                             const QStringList& usedRmCodes, CJYTracer* tracer)
{
    // The tracer is stored even when init then refuses the arguments.
    d->mpTracer = tracer;
    return d->init(installationId, languageId, configUrl, currentVersion, usedRmCodes);
}

iuReturnValue_t CUpdateManager::init()
{
    const iuReturnValue_t code = d->mIsInitialized ? IU_SUCCESS : IU_NOT_INITIALIZED;
    // A previous check's queue is dropped before the new check fills it.
    d->clearQueue();
    if (isOffline(d))
        return IU_NO_CONNECTION;
    startWorkerThread(mpWorkerThread, d->mpFileDownloader);
    d->startCheck();
    return code;
}

iuReturnValue_t CUpdateManager::downloadUpdates()
{
    iuReturnValue_t code = d->mIsInitialized ? IU_SUCCESS : IU_NOT_INITIALIZED;
    // With an empty queue the answer is 5, yet the call goes on: downloadNext then finds nothing
    // and reports 13 through the signal.
    if (d->mDownloadQueue.isEmpty())
        code = IU_NOTHING_NEWER;
    if (isOffline(d))
        return IU_NO_CONNECTION;
    qint64 required = 0;
    qint64 free = 0;
    if (d->checkDiskSpace(&required, &free) == IU_NOT_ENOUGH_DISK_SPACE) {
        InstallerTrace::detail(QStringLiteral("CUpdateManager::init() not enough diskspace (required: %1, free: %2)!"),
                               required, free);
        return IU_NOT_ENOUGH_DISK_SPACE;
    }
    startWorkerThread(mpWorkerThread, d->mpFileDownloader);
    // onDownloadFinished re-enters this method for each further queued item, so connection and
    // disk space are checked again before every file.
    d->downloadNext();
    return code;
}

bool CUpdateManager::cancel()
{
    d->mpFileDownloader->cancelDownload();
    return true;
}

void CUpdateManager::setProxy(const QNetworkProxy& proxy)
{
    const QString method = QStringLiteral("CUpdateManager::setProxy()");
    InstallerTrace::start(method);
    traceProxySettings(proxy);
    d->setProxy(proxy);
    InstallerTrace::write(method + QStringLiteral(" END"));
}

void CUpdateManager::setTrustCheck(trustCheck_t check)
{
    d->mTrustCheck = std::move(check);
}

bool CUpdateManager::isFileTrusted(const QString& path)
{
    return d->isFileTrusted(path);
}

bool CUpdateManager::isOwnDownload(const QString& path) const
{
    return d->isOwnDownload(path);
}

QUrl CUpdateManager::baseUrl() const
{
    return QUrl(d->mBaseUrl);
}

int CUpdateManager::registerToTracer()
{
    return d->registerToJYTracer();
}

CJYTracer* CUpdateManager::tracer()
{
    return d->mpTracer;
}
