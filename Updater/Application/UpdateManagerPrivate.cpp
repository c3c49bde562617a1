/*
 * Runs the update manager's two download phases through one downloader. Phase 1 fetches the
 * settings file and reports checkUpdatesResult from its parse; phase 2 fetches the queued items
 * one after another and reports downloadUpdatesResult after the last. The downloader's signals
 * reach direct slots that branch on mDownloadPhase, so the phase is set before each download
 * starts. Items move from mDownloadQueue to mDownloadedItems as they finish, and both lists own
 * their items.
 */
#include "Updater/Application/UpdateManagerPrivate.h"

#include "Shared/InstallerTrace.h"
#include "Shared/OutsideText.h"
#include "Updater/Application/FileDownloader.h"
#include "Updater/Application/platform/win/FileDownloader_win.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>

#include <cstdlib>

#include <atomic>

namespace {

bool isNoConnection(ConnectionState state)
{
    return state == 0 || state == CONNECTION_NONE;
}

// Process-wide: the first registration in the process takes it, whichever manager makes it.
std::atomic<bool> g_registrationAllowed{true};

} // namespace

CUpdateManagerPrivate::CUpdateManagerPrivate(CUpdateManager* owner)
    : mpOwner(owner)
{
    createFileDownloader();
}

CUpdateManagerPrivate::~CUpdateManagerPrivate()
{
    delete mpFileDownloader;
    clearQueue();
    qDeleteAll(mDownloadedItems);
    mDownloadedItems.clear();
    // What was downloaded has been taken by then: the engine checks and
    // starts a copy of its own.
    if (!mDownloadFolder.isEmpty())
        QDir(mDownloadFolder).removeRecursively();
}

QString CUpdateManagerPrivate::downloadFolder()
{
    if (mDownloadFolder.isEmpty()) {
        // mkdtemp makes a new folder with mode 0700, or fails.
        QByteArray name = QFile::encodeName(QDir::tempPath() + QStringLiteral("/BreltUpdate-XXXXXX"));
        // mkdtemp replaces the trailing XXXXXX in the buffer itself, hence the writable byte array
        // that is decoded back; on failure the folder stays empty and the next call tries again.
        if (::mkdtemp(name.data()))
            mDownloadFolder = QDir::cleanPath(QFile::decodeName(name));
        else
            InstallerTrace::detail(QStringLiteral("CUpdateManagerPrivate::downloadFolder() no private folder in %1"),
                                   QDir::tempPath());
    }
    return mDownloadFolder;
}

bool CUpdateManagerPrivate::isOwnDownload(const QString& path) const
{
    // Both sides are cleaned absolute paths, and the added slash keeps out a sibling that only
    // shares the prefix: with folder /tmp/U-1, /tmp/U-1/a.exe matches but /tmp/U-12/a.exe does
    // not.
    return !mDownloadFolder.isEmpty() && !path.isEmpty()
           && QDir::cleanPath(QFileInfo(path).absoluteFilePath()).startsWith(mDownloadFolder + QLatin1Char('/'));
}

void CUpdateManagerPrivate::createFileDownloader()
{
    const QString method = QStringLiteral("CUpdateManagerPrivate::createFileDownloader()");
    InstallerTrace::write(method + QStringLiteral(" START"));
    if (!mpFileDownloader) {
        mpFileDownloader = new CFileDownloader();
        if (mHasProxy)
            mpFileDownloader->setProxy(mProxy);
        // Direct connections run the slots on whichever thread the downloader emits from, not on
        // this object's thread.
        bool bOk = connect(mpFileDownloader, &CFileDownloader::downloadProgress, this,
                           &CUpdateManagerPrivate::onDownloadProgress, Qt::DirectConnection);
        Q_ASSERT_X(bOk, "CUpdateManagerPrivate::createFileDownloader()", "bOk");
        bOk = connect(mpFileDownloader, &CFileDownloader::downloadFinished, this,
                      &CUpdateManagerPrivate::onDownloadFinished, Qt::DirectConnection);
        Q_ASSERT_X(bOk, "CUpdateManagerPrivate::createFileDownloader()", "bOk");
        bOk = connect(mpFileDownloader, &CFileDownloader::downloadFailed, this,
                      &CUpdateManagerPrivate::onDownloadFailed, Qt::DirectConnection);
        Q_ASSERT_X(bOk, "CUpdateManagerPrivate::createFileDownloader()", "bOk");
        Q_UNUSED(bOk)
    }
    InstallerTrace::write(method + QStringLiteral(" END"));
}

iuReturnValue_t CUpdateManagerPrivate::init(const QString& installationId, uint languageId,
                                            const QString& configUrl, const QString& currentVersion,
                                            const QStringList& usedRmCodes)
{
    const QString method = QStringLiteral("CUpdateManagerPrivate::init");
    InstallerTrace::start(method);
    iuReturnValue_t code = IU_SUCCESS;
    // The argument checks come before the connection test, so an empty address gives 18 even when
    // offline; nothing is stored unless every check passes.
    if (configUrl.isEmpty() || currentVersion.isEmpty()) {
        code = IU_EMPTY_ARGUMENT;
    } else if (mIsInitialized) {
        code = IU_ALREADY_INITIALIZED;
    } else {
        const ConnectionState state = CWinFileDownloaderPrivate::checkInternetConnectionState();
        if (isNoConnection(state)) {
            InstallerTrace::detail(QStringLiteral("CUpdateManager::init() no internet connection (state = %1)!"),
                                   int(state));
            code = IU_NO_CONNECTION;
        } else {
            mInstallationId = installationId;
            mConfigUrl = configUrl;
            mCurrentVersion = currentVersion;
            mUsedRmCodes = usedRmCodes;
            mLanguageCode = languageCode(languageId);
            mSettingsFileUrl = settingsFileUrl(mConfigUrl, mInstallationId);
            const int slash = mSettingsFileUrl.lastIndexOf(QLatin1Char('/'));
            mBaseUrl = slash >= 0 ? mSettingsFileUrl.left(slash + 1) : QString();
            mIsInitialized = true;
        }
    }
    InstallerTrace::end(method, code);
    return code;
}

QString CUpdateManagerPrivate::settingsFileUrl(const QString& address, const QString& installationId)
{
    QString url = address;
    const QString lastComponent = QFileInfo(QUrl(address).path(QUrl::FullyDecoded)).fileName();
    if (!QHostAddress(address).isNull() || (!lastComponent.isEmpty() && QFileInfo(lastComponent).suffix().isEmpty()))
        url += QLatin1Char('/');
    if (url.endsWith(QLatin1Char('/'))) {
        QString id = installationId;
        id.remove(QLatin1Char('{')).remove(QLatin1Char('}'));
        url += id + QStringLiteral(".xml");
    }
    return url;
}

void CUpdateManagerPrivate::clearQueue()
{
    qDeleteAll(mDownloadQueue);
    mDownloadQueue.clear();
}

void CUpdateManagerPrivate::startCheck()
{
    // Without initialisation, or when the download cannot start, the check ends at once with 13.
    if (mIsInitialized && downloadSettingsFile())
        return;
    emit mpOwner->checkUpdatesResult(IU_DOWNLOAD_NOT_STARTED, QString(), QString(), QString(), false, false);
}

bool CUpdateManagerPrivate::downloadSettingsFile()
{
    const int slash = mSettingsFileUrl.lastIndexOf(QLatin1Char('/'));
    // Only the last path component of the address names the local file.
    const QString target = localPathFor(mSettingsFileUrl.mid(slash + 1));
    mDownloadPhase = 1;
    // The file is parsed whole in memory (and on Windows the program is
    // 32-bit): an answer beyond the bound of such texts fails the check.
    // Without progress reports it has the downloader's time limit in all,
    // so the check ends however slowly a server sends it.
    return mpFileDownloader->downloadFile(QUrl(mSettingsFileUrl), target, false, 60, OutsideText::kMaxBytes);
}

void CUpdateManagerPrivate::onDownloadFinished(const QUrl& /*url*/, const QString& rTarget)
{
    InstallerTrace::detail(QStringLiteral("CUpdateManagerPrivate::onDownloadFinished(rTarget: %1)") + QStringLiteral(" START"),
                           rTarget);
    if (mDownloadPhase == 1) {
        InstallerTrace::write(QStringLiteral("CUpdateManager::onDownloadFinished() settings file downloaded."));
        // The phase returns to idle before parsing, so a later finish from the downloader is not
        // taken for the check.
        mDownloadPhase = 0;
        bool forced = false;
        bool warning = false;
        QString text;
        const iuReturnValue_t code = parseSettingsFile(rTarget, &forced, &text, &warning);
        // Versions and size come from the queue's first item only when the parse found a release
        // or a patch and queued it; any other code is reported with empty texts.
        if ((code == IU_FULL_RELEASE_FOUND || code == IU_PATCH_FOUND) && !mDownloadQueue.isEmpty()) {
            const downloadItem_t* item = mDownloadQueue.first();
            emit mpOwner->checkUpdatesResult(code, item->currentVersion, item->newVersion, item->size, item->forced,
                                             item->fwForced);
        } else {
            emit mpOwner->checkUpdatesResult(code, QString(), QString(), QString(), false, false);
        }
    } else if (mDownloadPhase == 2 && !mDownloadQueue.isEmpty()) {
        downloadItem_t* item = mDownloadQueue.first();
        InstallerTrace::detail(QStringLiteral("CUpdateManagerPrivate::onDownloadFinished ft: %1"), item->type);
        iuReturnValue_t result = IU_SUCCESS;
        if (item->type == 1) {
            // A patch is checked where it was downloaded; trusted or not, the reported path
            // becomes the cached installer that the patch applies to.
            const bool trusted = isFileTrusted(item->targetPath);
            // An untrusted patch must not stay where a patch update would
            // take it.
            if (!trusted)
                QFile::remove(item->targetPath);
            item->targetPath = mLocalInstallerPath;
            if (!trusted)
                result = IU_PATCH_NOT_TRUSTED;
        }
        // The item moves to the downloaded list, which keeps owning it; the path reported is that
        // of the last finished item.
        mDownloadQueue.removeFirst();
        mDownloadedItems.append(item);
        if (mDownloadQueue.isEmpty())
            emit mpOwner->downloadUpdatesResult(result, mDownloadedItems.last()->targetPath, QString());
        else
            mpOwner->downloadUpdates();
    }
    InstallerTrace::write(QStringLiteral("CUpdateManagerPrivate::onDownloadFinished()") + QStringLiteral(" END"));
}

void CUpdateManagerPrivate::onDownloadFailed(const QUrl& /*url*/, iuReturnValue_t errorCode)
{
    InstallerTrace::detail(QStringLiteral("CUpdateManagerPrivate::onDownloadFailed(errorCode: %1)"), int(errorCode));
    // The phase is left as it was, so the failure goes to the signal of whichever phase was
    // running.
    if (mDownloadPhase == 1)
        emit mpOwner->checkUpdatesResult(errorCode, QString(), QString(), QString(), false, false);
    else if (mDownloadPhase == 2)
        emit mpOwner->downloadUpdatesResult(errorCode, QString(), QString());
}

void CUpdateManagerPrivate::onDownloadProgress(const QUrl& /*url*/, unsigned int percentDone, unsigned int secondsLeft)
{
    if (mDownloadPhase != 2)
        return;
    const unsigned int done = unsigned(mDownloadedItems.size());
    const unsigned int total = done + unsigned(mDownloadQueue.size());
    if (total == 0)
        return;
    // The current item is still queued, so it counts in total. With one item done, one running and
    // percentDone 50: total 2, 1*100/2 + 50/2 = 75. Integer division rounds each part down.
    emit mpOwner->downloadProgress(done * 100 / total + percentDone / total, secondsLeft);
}

void CUpdateManagerPrivate::downloadNext()
{
    if (!startNextDownload())
        emit mpOwner->downloadUpdatesResult(IU_DOWNLOAD_NOT_STARTED, QString(), QString());
}

bool CUpdateManagerPrivate::startNextDownload()
{
    // A null first item also counts as nothing to start.
    if (mDownloadQueue.isEmpty() || !mDownloadQueue.first())
        return false;
    downloadItem_t* item = mDownloadQueue.first();
    const QUrl url(mBaseUrl + item->fileName);
    QString target;
    // A full release is saved under its file name at the local path, and that path is recorded; a
    // patch downloads to the targetPath its item already holds.
    if (item->type == 0) {
        target = localPathFor(item->fileName);
        item->targetPath = target;
    } else {
        target = item->targetPath;
    }
    mDownloadPhase = 2;
    const bool ok = mpFileDownloader->downloadFile(url, target, true, 60);
    if (!ok) {
        // A download that cannot start drops and deletes its item, so the next call moves on to
        // the item after it.
        mDownloadQueue.removeFirst();
        delete item;
    }
    return ok;
}

void CUpdateManagerPrivate::setProxy(const QNetworkProxy& proxy)
{
    const QString method = QStringLiteral("CUpdateManagerPrivate::setProxy()");
    InstallerTrace::start(method);
    // A proxy without a host, or of type NoProxy, is traced and ignored; an accepted one is kept
    // so that a later downloader gets it too.
    if (!proxy.hostName().isEmpty() && proxy.type() != QNetworkProxy::NoProxy) {
        mProxy = proxy;
        mHasProxy = true;
        if (mpFileDownloader)
            mpFileDownloader->setProxy(proxy);
    } else {
        InstallerTrace::detail(QStringLiteral("CUpdateManagerPrivate::setProxy() ignoring proxy: host: %1, type: %2"),
                               proxy.hostName(), int(proxy.type()));
    }
    InstallerTrace::write(method + QStringLiteral(" END"));
}

int CUpdateManagerPrivate::registerToJYTracer()
{
    // exchange hands true to the first call only; later calls fail the assertion in debug builds
    // and register anyway in release builds.
    const bool allowed = g_registrationAllowed.exchange(false);
    Q_ASSERT_X(allowed, "CUpdateManagerPrivate::registerToJYTracer()", "multiple registrations");
    Q_UNUSED(allowed)
    if (!mpTracer)
        return -1;
    return mpTracer->registerModule(QStringLiteral("JY Update Checker"));
}

iuReturnValue_t CUpdateManagerPrivate::parseSettingsFile(const QString&, bool*, QString*, bool*)
{
    // The base answers here and below are refusals or empty values: no reader, no path, no disk
    // space, no language code, nothing trusted.
    return IU_NO_UPDATE_FILE_READER;
}

QString CUpdateManagerPrivate::localPathFor(const QString&)
{
    return QString();
}

ConnectionState CUpdateManagerPrivate::checkInternetConnectionState()
{
    return CWinFileDownloaderPrivate::checkInternetConnectionState();
}

iuReturnValue_t CUpdateManagerPrivate::checkDiskSpace(qint64*, qint64*)
{
    return IU_NOT_ENOUGH_DISK_SPACE;
}

QString CUpdateManagerPrivate::languageCode(uint)
{
    return QString();
}

bool CUpdateManagerPrivate::isFileTrusted(const QString&)
{
    return false;
}
