#include "Updater/Application/UpdateManager.h"
#include "Updater/Application/UpdateManagerPrivate.h"

#include "Application/Utilities/InstallerTrace.h"

CUpdateManager::CUpdateManager(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<CUpdateManagerPrivate>())
{
    registerMetaTypes();
}

CUpdateManager::~CUpdateManager() = default;

void CUpdateManager::registerMetaTypes()
{
    qRegisterMetaType<iuReturnValue_t>("iuReturnValue_t");
}

iuReturnValue_t CUpdateManager::checkUpdates(const QString& installationId, uint languageId,
                                             const QString& configUrl, const QString& currentVersion,
                                             const QStringList& usedRmCodes)
{
    const QString method = QStringLiteral("CUpdateManagerPrivate::init");
    InstallerTrace::start(method);
    iuReturnValue_t code = IU_SUCCESS;
    if (configUrl.isEmpty() || currentVersion.isEmpty()) {
        code = IU_EMPTY_ARGUMENT;
    } else if (d->mIsInitialized) {
        code = IU_ALREADY_INITIALIZED;
    } else {
        // Step for the web-update work: the connection check comes here.
        d->mInstallationId = installationId;
        d->mLanguageId = languageId;
        d->mConfigUrl = configUrl;
        d->mCurrentVersion = currentVersion;
        d->mUsedRmCodes = usedRmCodes;
        d->mIsInitialized = true;
    }
    InstallerTrace::end(method, code);
    return code;
}

iuReturnValue_t CUpdateManager::init()
{
    const iuReturnValue_t code = d->mIsInitialized ? IU_SUCCESS : IU_NOT_INITIALIZED;
    // Step for the web-update work: the download of the update file starts
    // here. Until then no download can be started.
    emit checkUpdatesResult(IU_DOWNLOAD_NOT_STARTED, QString(), QString(), QString(), false, false);
    return code;
}

iuReturnValue_t CUpdateManager::downloadUpdates()
{
    iuReturnValue_t code = d->mIsInitialized ? IU_SUCCESS : IU_NOT_INITIALIZED;
    if (d->mQueuedDownloads == 0)
        code = IU_NOTHING_NEWER;
    // Step for the web-update work: the queued downloads start here.
    emit downloadUpdatesResult(IU_DOWNLOAD_NOT_STARTED, QString(), QString());
    return code;
}

bool CUpdateManager::cancel()
{
    // Step for the web-update work: the running download is cancelled here.
    return true;
}
