/*
 * Runs one download over Qt's network access. downloadUsingQt ends whatever ran before, opens a
 * new file beside the target, makes a fresh manager and sends a GET whose progress, error and
 * ready-read signals are wired to this back end. Body bytes go through writeBody as they arrive,
 * checked against the byte bound both as announced and as written. The manager's finished signal
 * is taken up later on the event loop, where onFinished judges the reply and either commits the
 * file in the target's place or reports failure. releaseReply and dropFile clear the reply,
 * manager and uncommitted file after each verdict, on a new start, a discard and destruction.
 */
#include "Updater/Application/FileDownloader_qt.h"

#include "Shared/SafeWrite.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinNetwork.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkRequest>
#include <QTimer>

namespace {

// What the reply may hold before it stops reading from the connection.
const qint64 kReadBufferBytes = 1024 * 1024;

// Maps Qt's reply error to the updater's codes: cancellation and the six proxy errors have their
// own, and every other error counts as a download that did not start. NoError gives IU_SUCCESS, so
// a caller that has failed for another reason must replace it, as onFinished does.
iuReturnValue_t codeForError(QNetworkReply::NetworkError code)
{
    switch (code) {
    case QNetworkReply::NoError:
        return IU_SUCCESS;
    case QNetworkReply::OperationCanceledError:
        return IU_DOWNLOAD_CANCELLED;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return IU_PROXY_ERROR;
    default:
        return IU_DOWNLOAD_NOT_STARTED;
    }
}

} // namespace

CQtFileDownloaderPrivate::CQtFileDownloaderPrivate(CFileDownloader* owner)
    : CFileDownloaderPrivate(owner)
{
}

// Clears the reply and the uncommitted file here, before the base's destructor runs, so no signal
// of the reply reaches an object that is being torn down.
CQtFileDownloaderPrivate::~CQtFileDownloaderPrivate()
{
    releaseReply();
    dropFile();
}

bool CQtFileDownloaderPrivate::startDownload(const QUrl& url, const QString& target, bool sendProgressInfo)
{
    // All the Qt-specific work of starting is in downloadUsingQt.
    return downloadUsingQt(url, target, sendProgressInfo);
}

bool CQtFileDownloaderPrivate::downloadUsingQt(const QUrl& url, const QString& target, bool sendProgressInfo)
{
    InstallerTrace::detail(
        QStringLiteral("CFileDownloader::downloadUsingQt(server: %1, path: %2, target: %3, bUpdateFile: %4)"),
        url.host(), url.path(), target, sendProgressInfo);
    mSendProgressInfo = sendProgressInfo;
    // One download at a time: whatever ran before says nothing more.
    releaseReply();
    dropFile();
    // Written beside the target and renamed over it once whole: a link at
    // the target is replaced, never followed, and a failed download leaves
    // only its own file behind, which goes too.
    mpFile = std::make_unique<SafeWrite::CSafeFile>(QFileInfo(target).absolutePath(), target, SafeWrite::Plain);
    // Counts only what this download has written, the figure writeBody checks the bound against;
    // the progress counts come separately from the reply's downloadProgress.
    mBytesWritten = 0;
    // A file that cannot be opened ends the start with false before any network work, and no
    // failure signal is sent from here.
    if (!mpFile->open()) {
        mpFile.reset();
        InstallerTrace::write(QStringLiteral("Downloading file with Qt failed: ") + url.toString());
        return false;
    }
    // Always true at this point, because releaseReply above has just dropped the previous manager,
    // so every download gets a new one.
    if (!mpDownloadManager) {
        InstallerTrace::write(
            QStringLiteral("CFileDownloader::downloadUsingQt() mpDownloadManager doesn't exist -> creating one..."));
        // Parented to the back end, so it lives on the back end's thread and goes with it at the
        // latest.
        mpDownloadManager = new QNetworkAccessManager(this);
        // Handled later, outside the emission (an abort inside releaseReply
        // emits it), with a guarded pointer: the reply may be deleted by
        // then, and a raw pointer carried in the event would dangle.
        const bool bOk = connect(mpDownloadManager.data(), &QNetworkAccessManager::finished, this,
                                 [this](QNetworkReply* reply) {
                                     QMetaObject::invokeMethod(
                                         this,
                                         [this, guarded = QPointer<QNetworkReply>(reply)] {
                                             // Gone means released with an earlier download.
                                             if (guarded)
                                                 onFinished(guarded.data());
                                         },
                                         Qt::QueuedConnection);
                                 });
        Q_ASSERT_X(bOk, "CQtFileDownloaderPrivate::downloadUsingQt()", "bOk");
        Q_UNUSED(bOk)
    }
    // Set for each download: the manager is new, so a proxy set on an earlier one does not carry
    // over.
    setProxySettings(mpDownloadManager);
    // The machine's roots as they stand (the host's were read meanwhile),
    // or Qt's default trust when it has none.
    WinNetwork::LoadMachineTlsRoots();
    QNetworkRequest request(url);
    // Always fetched from the network, never from a cached copy.
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Made before the GET, so the no-progress timer started below exists; it is started without a
    // null check.
    createTimers();

    // Held until return, so mpReply is set and wired under the same lock that releaseReply takes
    // to drop it.
    QMutexLocker lock(&mReplyMutex);
    mpReply = mpDownloadManager->get(request);
    // Qt reads ahead without bound when the file is written slower than the
    // network delivers: the whole installer would sit in memory.
    mpReply->setReadBufferSize(kReadBufferBytes);
    // Progress reports are timed only when the caller asked for them and the timer exists.
    if (mSendProgressInfo && mpProgressTimer)
        mpProgressTimer->start();
    // The elapsed time from the request on, which the seconds-left figure is computed from.
    mDownloadTime.start();
    // Started in every case, so a download that reports no progress is still bound by its time
    // limit.
    mpNoProgressTimer->start();
    // Progress goes to the base's handler, which the back ends share; errors and body data go to
    // this class's own slots.
    bool bOk = connect(mpReply.data(), &QNetworkReply::downloadProgress, this,
                       &CFileDownloaderPrivate::onDownloadProgress);
    bOk = connect(mpReply.data(), &QNetworkReply::errorOccurred, this, &CQtFileDownloaderPrivate::onError) && bOk;
    bOk = connect(mpReply.data(), &QNetworkReply::readyRead, this, &CQtFileDownloaderPrivate::onReadyRead) && bOk;
    Q_ASSERT_X(bOk, "CQtFileDownloaderPrivate::downloadUsingQt()", "bOk");
    Q_UNUSED(bOk)
    return true;
}

// A proxy given through setProxy wins. Otherwise the system is asked for the download URL's proxy
// and only its first answer is used; when that says no proxy, or the list is empty, the manager
// keeps Qt's default.
void CQtFileDownloaderPrivate::setProxySettings(QNetworkAccessManager* manager)
{
    const QString method = QStringLiteral("CQtFileDownloaderPrivate::setProxySettings");
    InstallerTrace::write(method + QStringLiteral(" START"));
    if (mIsProxyInitialized) {
        InstallerTrace::write(QStringLiteral("CQtFileDownloaderPrivate::setProxySettings() mIsProxyInitialized == true"));
        manager->setProxy(mProxy);
    } else {
        InstallerTrace::detail(QStringLiteral("CQtFileDownloaderPrivate::setProxySettings() mIsProxyInitialized == false "
                                              "-> make proxy query for url, host: %1, path: %2, port: %3"),
                               mDownloadUrl.host(), mDownloadUrl.path(), mDownloadUrl.port());
        const QList<QNetworkProxy> proxies =
            QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(mDownloadUrl, QNetworkProxyQuery::UrlRequest));
        InstallerTrace::detail(QStringLiteral("CQtFileDownloaderPrivate::setProxySettings() items in proxy list: %1"),
                               proxies.size());
        if (!proxies.isEmpty() && proxies.first().type() != QNetworkProxy::NoProxy) {
            QNetworkProxy proxy = proxies.first();
            // A proxy with neither user nor password gets "*" for each; one that has either keeps
            // what it has.
            if (proxy.user().isEmpty() && proxy.password().isEmpty()) {
                proxy.setUser(QStringLiteral("*"));
                proxy.setPassword(QStringLiteral("*"));
            }
            InstallerTrace::detail(QStringLiteral("CQtFileDownloaderPrivate::setProxySettings() proxy to be set: host: "
                                                  "%1, user: %2, pass_len: %3, port: %4, type: %5"),
                                   proxy.hostName(), proxy.user(), proxy.password().length(), proxy.port(),
                                   int(proxy.type()));
            manager->setProxy(proxy);
        }
    }
    InstallerTrace::write(method + QStringLiteral(" END"));
}

void CQtFileDownloaderPrivate::onReadyRead()
{
    InstallerTrace::write(QStringLiteral("CQtFileDownloaderPrivate::onReadyRead()"));
    // Only the current reply's data is taken, so a late signal from a reply released earlier is
    // ignored.
    if (!mpReply || sender() != mpReply)
        return;
    // An answer announced beyond the bound is not read at all.
    const QVariant announced = mpReply->header(QNetworkRequest::ContentLengthHeader);
    // Checked on every ready-read: with a bound of 100 bytes, an announced length of 5000 ends the
    // download with nothing written.
    if (announced.isValid() && exceedsBound(announced.toLongLong())) {
        failTooLarge(announced.toLongLong());
        return;
    }
    // readAll takes what the reply has buffered, which kReadBufferBytes keeps at no more than 1
    // MiB.
    writeBody(mpReply->readAll());
}

bool CQtFileDownloaderPrivate::writeBody(const QByteArray& data)
{
    // An empty rest from onFinished is normal once every byte was read on ready-read.
    if (data.isEmpty())
        return true;
    // The bound counts what would be written, not what was announced: with a bound of 1000, 900
    // bytes written and 200 arriving, 1100 fails the download before any of the 200 reach the
    // disk.
    if (exceedsBound(mBytesWritten + data.size())) {
        failTooLarge(mBytesWritten + data.size());
        return false;
    }
    // A missing file or a failed write ends the download as not started.
    if (!mpFile || !mpFile->write(data.constData(), data.size())) {
        InstallerTrace::write(QStringLiteral("Downloading file with Qt failed: ") + mDownloadUrl.toString());
        onDownloadError(IU_DOWNLOAD_NOT_STARTED);
        return false;
    }
    mBytesWritten += data.size();
    return true;
}

void CQtFileDownloaderPrivate::onError(QNetworkReply::NetworkError code)
{
    InstallerTrace::detail(QStringLiteral("CFileDownloader::onError(code: %1)"), int(code));
    // A direct call without a sender passes; a signal from any reply other than the current one is
    // dropped.
    if (sender() && sender() != mpReply)
        return;
    onDownloadError(codeForError(code));
}

void CQtFileDownloaderPrivate::onFinished(QNetworkReply* reply)
{
    InstallerTrace::write(QStringLiteral("CFileDownloader::onFinished"));
    // A null reply still ends the download, with the partial file dropped first.
    if (!reply) {
        dropFile();
        InstallerTrace::write(QStringLiteral("CQtFileDownloaderPrivate::onFinished() Error: QNetworkReply == NULL!"));
        onDownloadError(codeForError(QNetworkReply::UnknownContentError));
        return;
    }
    if (reply != mpReply) {
        // An earlier download's reply: it has said its last word already.
        reply->deleteLater();
        return;
    }
    const QUrl url = reply->url();
    // What is left of the body belongs to the file, when the answer is one.
    const QByteArray rest = reply->readAll();
    // When the rest breaks the bound or cannot be written, writeBody has already ended the
    // download, so no second verdict follows.
    if (reply->error() == QNetworkReply::NoError && !url.isEmpty() && !writeBody(rest))
        return;
    // The file is closed before the verdict, and one that fails to close counts as not written.
    const bool written = mpFile && mpFile->close();

    // Gives 0 when no HTTP status came with the answer.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString urlText = url.toString();
    // An empty URL is a failure even without a Qt error, and the IU_SUCCESS that codeForError
    // gives for NoError is replaced.
    if (reply->error() != QNetworkReply::NoError || url.isEmpty()) {
        InstallerTrace::detail(QStringLiteral("Downloading file with Qt failed: %1"), urlText);
        const iuReturnValue_t code = codeForError(reply->error());
        onDownloadError(code == IU_SUCCESS ? IU_DOWNLOAD_NOT_STARTED : code);
    } else if (status >= 300 || !reply->header(QNetworkRequest::ContentLengthHeader).isValid()
               || mBytesReceived <= 0 || mBytesReceived != mBytesTotal || !written) {
        // A redirect is not followed, and its body is not the file; a body
        // of unannounced length cannot be told complete.
        InstallerTrace::detail(QStringLiteral("Downloading file with Qt failed: %1"), urlText);
        // A 200 answer announcing 5000 bytes whose count reached only 4000 ends here, as does a
        // 301 of any size.
        onDownloadError(codeForError(QNetworkReply::UnknownContentError));
    } else if (!mpFile->commit()) {
        // Commit puts the written file in the target's place, and a failure to commit is reported
        // like a bad answer.
        InstallerTrace::detail(QStringLiteral("Downloading file with Qt failed: %1"), urlText);
        onDownloadError(codeForError(QNetworkReply::UnknownContentError));
    } else {
        InstallerTrace::detail(QStringLiteral("Downloading file with Qt succeeded: %1"), urlText);
        // The report names mTargetFile, the base's copy of the requested target.
        onDownloadFinished(url, mTargetFile);
    }
    // The file object and the reply go after every verdict, so the next download starts with
    // neither.
    dropFile();
    releaseReply();
}

void CQtFileDownloaderPrivate::releaseReply()
{
    QMutexLocker lock(&mReplyMutex);
    if (mpReply) {
        // Disconnected first, so the abort below cannot feed this download an error. The manager's
        // finished signal still fires and is queued, and onFinished then sees a reply that is no
        // longer current.
        mpReply->disconnect(this);
        // A reply that has already failed or ended is not aborted.
        if (mpReply->isRunning() && mpReply->error() == QNetworkReply::NoError)
            mpReply->abort();
        // Deleted on the event loop, so a finished call already queued for it still finds it alive
        // and only lets it go.
        mpReply->deleteLater();
    }
    // The manager goes too, and the next download makes a new one.
    if (mpDownloadManager) {
        mpDownloadManager->disconnect(this);
        mpDownloadManager->deleteLater();
    }
    mpReply = nullptr;
    mpDownloadManager = nullptr;
}

void CQtFileDownloaderPrivate::cancelDownload()
{
    // When runOnOwnThread hands the call to the back end's thread, this call ends and the rest
    // runs there.
    if (runOnOwnThread(&CFileDownloaderPrivate::cancelDownload))
        return;
    stopTimers();
    // Only a running reply is aborted and reported as cancelled; disconnecting it first keeps its
    // own error signal from reporting another code.
    if (mpReply && mpReply->isRunning()) {
        mpReply->disconnect(this);
        mpReply->abort();
        onDownloadError(IU_DOWNLOAD_CANCELLED);
    }
}

// The same teardown as the destructor: the reply, its manager and the uncommitted file.
void CQtFileDownloaderPrivate::discardDownload()
{
    releaseReply();
    dropFile();
}

void CQtFileDownloaderPrivate::dropFile()
{
    if (mpFile)
        mpFile->cancel();
    mpFile.reset();
}
