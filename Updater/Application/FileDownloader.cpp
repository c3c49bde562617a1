/*
 * Downloads a file through one of two back ends, chosen once when the downloader is made: the
 * Windows one when it initialises, otherwise the Qt one. The public object forwards its calls to
 * the private object. That object records the request, makes the target's folder, starts the back
 * end and turns its reports into the public signals. The transfer-active flag lets at most one
 * finish or failure through per started download. A progress timer sends figures each second, and
 * a single-shot timer fails a download that stops progressing.
 */
#include "Updater/Application/FileDownloader.h"

#include "Shared/InstallerTrace.h"
#include "Platform/WinNetwork.h"
#include "Updater/Application/FileDownloaderPrivate.h"
#include "Updater/Application/FileDownloader_qt.h"
#include "Updater/Application/platform/win/FileDownloader_win.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <cmath>

// The Windows back end is tried first; when its init fails it is deleted and the Qt one takes its
// place without being asked to init.
CFileDownloaderPrivate* createFileDownloaderPrivate(CFileDownloader* owner)
{
    auto* windows = new CWinFileDownloaderPrivate(owner);
    if (windows->init())
        return windows;
    delete windows;
    return new CQtFileDownloaderPrivate(owner);
}

// Only the password's length is traced, never the password itself.
void traceProxySettings(const QNetworkProxy& proxy)
{
    InstallerTrace::detail(QStringLiteral("Proxy settings: %1, %2, len:%3, %4"), proxy.hostName(), proxy.user(),
                           proxy.password().length(), proxy.port());
}

// --- CFileDownloader ------------------------------------------------------

CFileDownloader::CFileDownloader(QObject* parent)
    : QObject(parent)
{
    // When the machine trusts roots of its own, the host's are read now,
    // off this thread (often the GUI's): reading them when a transfer starts
    // would eat into its no-progress time, and reading them here would hold
    // the window. Without them the host's roots are never read.
    WinNetwork::PreloadHostTlsRoots();
    d = createFileDownloaderPrivate(this);
}

CFileDownloader::~CFileDownloader()
{
    delete d;
    d = nullptr;
}

void CFileDownloader::setNoProgressInterval(int milliseconds)
{
    // Only stored; createTimers hands it to the no-progress timer each time it runs.
    d->mNoProgressIntervalMs = milliseconds;
}

bool CFileDownloader::usesTransferService() const
{
    // True only while the Windows back end is the one in use.
    return qobject_cast<CWinFileDownloaderPrivate*>(d) != nullptr;
}

ConnectionState CFileDownloader::checkInternetConnectionState()
{
    // Always asks the Windows back end, whichever back end downloads.
    return CWinFileDownloaderPrivate::checkInternetConnectionState();
}

bool CFileDownloader::downloadFile(const QUrl& downloadUrl, const QString& targetFile, bool sendProgressInfo,
                                   int timeoutInSeconds)
{
    return d->downloadFile(downloadUrl, targetFile, sendProgressInfo, timeoutInSeconds);
}

bool CFileDownloader::downloadFile(const QUrl& downloadUrl, const QString& targetFile, bool sendProgressInfo)
{
    // The three-argument form uses a 60-second timeout.
    return downloadFile(downloadUrl, targetFile, sendProgressInfo, 60);
}

bool CFileDownloader::downloadFile(const QUrl& downloadUrl, const QString& targetFile, bool sendProgressInfo,
                                   int timeoutInSeconds, qint64 maxBytes)
{
    return d->downloadFile(downloadUrl, targetFile, sendProgressInfo, timeoutInSeconds, maxBytes);
}

void CFileDownloader::cancelDownload()
{
    d->cancelDownload();
}

void CFileDownloader::setProxy(const QNetworkProxy& proxy)
{
    const QString method = QStringLiteral("CFileDownloader::setProxy()");
    InstallerTrace::start(method);
    traceProxySettings(proxy);
    d->setProxy(proxy);
    InstallerTrace::write(method + QStringLiteral(" END"));
}

// --- CFileDownloaderPrivate -----------------------------------------------

CFileDownloaderPrivate::CFileDownloaderPrivate(CFileDownloader* owner)
    : mpOwner(owner)
{
}

CFileDownloaderPrivate::~CFileDownloaderPrivate() = default;

void CFileDownloaderPrivate::setProxy(const QNetworkProxy& proxy)
{
    // The flag records that a proxy was set at all, even an empty one.
    mProxy = proxy;
    mIsProxyInitialized = true;
}

bool CFileDownloaderPrivate::prepareTarget(const QString& pathFailedTrace)
{
    // The target's folder, made below along with every missing parent.
    const QString folder = QFileInfo(mTargetFile).absolutePath();
    const QFileInfo folderInfo(folder);
    // A plain file in the folder's place is removed first, otherwise mkpath cannot make the
    // folder; an existing folder passes unchanged.
    if (folderInfo.exists() && !folderInfo.isDir())
        QFile::remove(folder);
    if (!QDir().mkpath(folder)) {
        InstallerTrace::write(pathFailedTrace + folder);
        return false;
    }
    return true;
}

bool CFileDownloaderPrivate::downloadFile(const QUrl& downloadUrl, const QString& targetFile, bool sendProgressInfo,
                                          int timeoutInSeconds, qint64 maxBytes)
{
    InstallerTrace::write(QStringLiteral("DownloadURL: ") + downloadUrl.toString());
    return beginDownload(downloadUrl, targetFile, sendProgressInfo, timeoutInSeconds, maxBytes,
                         QStringLiteral("Downloading file failed: "));
}

bool CFileDownloaderPrivate::beginDownload(const QUrl& downloadUrl, const QString& targetFile, bool sendProgressInfo,
                                           int timeoutInSeconds, qint64 maxBytes, const QString& startFailedTrace)
{
    // The request is stored first, so the back end and the later signals see this download's URL,
    // target and limits.
    mDownloadUrl = downloadUrl;
    mTargetFile = targetFile;
    mTimeoutInSeconds = timeoutInSeconds;
    mMaxBytes = maxBytes;
    // An empty target fails at once; for any other target the folder is made before the URL is
    // checked.
    bool result = !targetFile.isEmpty() && prepareTarget(QStringLiteral("Path creation failed: "));
    if (!downloadUrl.isValid()) {
        InstallerTrace::write(QStringLiteral("URL did not pass validity check: ") + downloadUrl.toString());
        result = false;
    }
    // A download that cannot be placed is not started: its caller reports
    // the failure, and a late report of the back end would be a second one.
    if (!result)
        return false;
    if (!startDownload(mDownloadUrl, mTargetFile, sendProgressInfo)) {
        InstallerTrace::write(startFailedTrace + downloadUrl.toString());
        return false;
    }
    // Set only once the back end has started; onDownloadFinished and onDownloadError ignore
    // reports while it is false.
    mTransferActive = true;
    return true;
}

// The base has no transfer of its own: init and startDownload report failure, while cancelling and
// discarding do nothing.
bool CFileDownloaderPrivate::init()
{
    return false;
}

void CFileDownloaderPrivate::cancelDownload()
{
}

bool CFileDownloaderPrivate::startDownload(const QUrl&, const QString&, bool)
{
    return false;
}

void CFileDownloaderPrivate::discardDownload()
{
}

void CFileDownloaderPrivate::createTimers()
{
    // The progress timer is made only for a download that reports progress, and only once; it
    // ticks every second until stopped.
    if (mSendProgressInfo && !mpProgressTimer) {
        mpProgressTimer = new QTimer(this);
        mpProgressTimer->setInterval(1000);
        mpProgressTimer->setSingleShot(false);
        const bool bOk = connect(mpProgressTimer, &QTimer::timeout, this, &CFileDownloaderPrivate::sendProgressStatus,
                                 Qt::DirectConnection);
        Q_ASSERT_X(bOk, "CFileDownloaderPrivate::createTimers()", "bOk");
        Q_UNUSED(bOk)
    }
    // Its timeout ends the download as failed through onDownloadFailed; being single-shot, it
    // fires at most once per start.
    if (!mpNoProgressTimer) {
        mpNoProgressTimer = new QTimer(this);
        mpNoProgressTimer->setSingleShot(true);
        const bool bOk = connect(mpNoProgressTimer, &QTimer::timeout, this, &CFileDownloaderPrivate::onDownloadFailed,
                                 Qt::DirectConnection);
        Q_ASSERT_X(bOk, "CFileDownloaderPrivate::createTimers()", "bOk");
        Q_UNUSED(bOk)
    }
    // Set on every call, so an interval given through setNoProgressInterval also reaches a timer
    // that already exists.
    mpNoProgressTimer->setInterval(mNoProgressIntervalMs);
}

void CFileDownloaderPrivate::stopTimers()
{
    // Timers not yet made are skipped.
    if (mpProgressTimer)
        mpProgressTimer->stop();
    if (mpNoProgressTimer)
        mpNoProgressTimer->stop();
}

void CFileDownloaderPrivate::onDownloadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    // A download whose progress the person sees (an installer) may take as
    // long as bytes keep coming: the limit starts again with each new one,
    // so a server that stalls after its first bytes is still given up. One
    // without (a text the check waits for) ends at the limit however the
    // bytes trickle in.
    if (mpNoProgressTimer && mTransferActive && mSendProgressInfo && bytesReceived > mBytesReceived)
        mpNoProgressTimer->start();
    // The figures are kept for sendProgressStatus whether or not the timer was restarted.
    mBytesReceived = bytesReceived;
    mBytesTotal = bytesTotal;
}

void CFileDownloaderPrivate::progressFigures(qint64 received, qint64 total, qint64 elapsedMs,
                                             unsigned int* percentDone, unsigned int* secondsLeft)
{
    unsigned int percent = 0;
    unsigned int seconds = 0;
    // The percentage is truncated: 999 of 1000 bytes gives 99.
    if (total > 0 && received > 0)
        percent = unsigned(std::trunc(double(received) / double(total) * 100.0));
    // Time left is the remaining bytes at the average rate so far: 250 of 1000 bytes after 5000 ms
    // is 50 bytes a second, so 750 bytes take 15 seconds. It is zero when done, when nothing has
    // arrived or when no time has passed, which also keeps the rate from being zero.
    if (total > received && received > 0 && elapsedMs > 0) {
        const double rate = double(received) * 1000.0 / double(elapsedMs);
        seconds = unsigned(std::trunc(double(total - received) / rate));
    }
    *percentDone = percent;
    *secondsLeft = seconds;
}

void CFileDownloaderPrivate::sendProgressStatus()
{
    if (!mSendProgressInfo)
        return;
    unsigned int percent = 0;
    unsigned int seconds = 0;
    // A download time never started counts as 0 ms, which reports no time left.
    progressFigures(mBytesReceived, mBytesTotal, mDownloadTime.isValid() ? mDownloadTime.elapsed() : 0, &percent,
                    &seconds);
    emit mpOwner->downloadProgress(mDownloadUrl, percent, seconds);
}

void CFileDownloaderPrivate::onDownloadFinished(const QUrl& url, const QString& target)
{
    // Only the first finish or failure of a started download goes through; later reports are
    // dropped.
    if (!mTransferActive)
        return;
    mTransferActive = false;
    InstallerTrace::write(QStringLiteral("CFileDownloader::onDownloadFinished"));
    stopTimers();
    // The last figures go out before they are reset to zero.
    if (mSendProgressInfo)
        sendProgressStatus();
    mBytesReceived = 0;
    mBytesTotal = 0;
    emit mpOwner->downloadFinished(url, target);
}

void CFileDownloaderPrivate::onDownloadError(iuReturnValue_t errorCode)
{
    if (!mTransferActive)
        return;
    mTransferActive = false;
    stopTimers();
    discardDownload();
    mBytesReceived = 0;
    mBytesTotal = 0;
    // The stored URL is reported, not one taken from the back end.
    emit mpOwner->downloadFailed(mDownloadUrl, errorCode);
}

void CFileDownloaderPrivate::failTooLarge(qint64 bytes)
{
    InstallerTrace::detail(QStringLiteral("CFileDownloader: the answer of %1 is larger than %2 bytes (%3 or more), "
                                          "the download failed"),
                           mDownloadUrl.toString(), mMaxBytes, bytes);
    // Goes through the same guard, so a download already ended reports nothing more.
    onDownloadError(IU_UNUSABLE_UPDATE_FILE);
}

void CFileDownloaderPrivate::onDownloadFailed()
{
    // Reached when the no-progress timer expires; a state of 0 or CONNECTION_NONE gives
    // IU_NO_CONNECTION, and any other state IU_DOWNLOAD_FAILED.
    const ConnectionState state = CWinFileDownloaderPrivate::checkInternetConnectionState();
    onDownloadError(state == 0 || state == CONNECTION_NONE ? IU_NO_CONNECTION : IU_DOWNLOAD_FAILED);
}

bool CFileDownloaderPrivate::runOnOwnThread(void (CFileDownloaderPrivate::*call)())
{
    // On the object's own thread nothing is queued, and false tells the caller to go on directly;
    // from any other thread the member call is queued to the object's thread and true is returned
    // at once.
    if (QThread::currentThread() == thread())
        return false;
    QMetaObject::invokeMethod(this, [this, call] { (this->*call)(); }, Qt::QueuedConnection);
    return true;
}
