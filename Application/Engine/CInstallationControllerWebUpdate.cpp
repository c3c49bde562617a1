// The web-update hand-off: the update manager checks for and downloads a
// newer release or patch; a downloaded installer is started only after it
// passed the trust check in this run.

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Engine/StartupMode.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/PackageRecord.h"
#include "Shared/InstallerTrace.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "Application/Utilities/SignalConnection.h"
#include "Platform/WinProcess.h"
#include "Platform/WinSync.h"
#include "Updater/Application/UpdateManager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QTemporaryDir>

namespace {

// What a check knows of the run's configuration, read under the lock.
struct webUpdateFacts_t {
    bool enabled = false;
    QString address;
    QString installationId;
    QString mainVersion;
    QString mainUpgradeCode;
};

} // namespace

bool CInstallationController::isWebUpdateEnabled()
{
    QMutexLocker lock(&m_mutex);
    if (!m_pSettings)
        return false;
    QString enabled;
    QString timeout;
    QString address;
    m_pSettings->GetWebUpdateSettings(enabled, timeout, address);
    return enabled == QLatin1String("1");
}

bool CInstallationController::startupChecksAwaited() const
{
    if (m_bStartupChecksDone.load())
        return false;
    // Only the install path runs the checks, once its resources are copied.
    const int mode = m_startupMode.load();
    return mode == STARTUP_MODE_INSTALL || mode == STARTUP_MODE_MINOR_UPGRADE ||
           mode == (STARTUP_MODE_NEWER_INSTALLED | STARTUP_MODE_ADDONS_AVAILABLE);
}

void CInstallationController::emitNoWebUpdate()
{
    emit wuFound(false, false, getMainPackageVersion(), QString(), QString());
}

bool CInstallationController::isWebUpdateCheckFailure(int result)
{
    // Only these are answers of the update server; anything else means the
    // check never got one (no connection, a failed or refused download of
    // the update file, a manager that would not start).
    return result != IU_FULL_RELEASE_FOUND && result != IU_PATCH_FOUND && result != IU_NOTHING_NEWER
           && result != IU_SUCCESS;
}

void CInstallationController::emitWebUpdateCheckFailed(int result)
{
    emit wuCheckFailed(result);
    emitNoWebUpdate();
}

bool CInstallationController::CheckWebUpdate()
{
    // The manager's downloads are driven by timers of the thread that makes
    // it: that is the controller object's own (GUI) thread, whose event loop
    // runs, not the command loop of the controller thread.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this] { CheckWebUpdate(); }, Qt::QueuedConnection);
        return true;
    }
    const QString method = QStringLiteral("CInstallationController::CheckWebUpdate()");
    webUpdateFacts_t facts;
    {
        QMutexLocker lock(&m_mutex);
        if (m_pSettings) {
            QString enabled;
            QString timeout;
            m_pSettings->GetWebUpdateSettings(enabled, timeout, facts.address);
            facts.enabled = enabled == QLatin1String("1");
            facts.installationId = m_pSettings->GetInstallationId();
            facts.mainVersion = m_pSettings->GetMainPackageVersion();
        }
    }
    if (!facts.enabled) {
        InstallerTrace::write(method + QStringLiteral(" Web update not defined - skipping it."));
        emitNoWebUpdate();
        return false;
    }
    if (!m_pUpdateManager) {
        m_pUpdateManager = std::make_unique<CUpdateManager>();
        CUpdateManager* manager = m_pUpdateManager.get();
        // A patch must carry the installer's own signature, as the installer does.
        manager->setTrustCheck([](const QString& path) {
            CInstallerUtils utils;
            bool undecided = false;
            LONG status = 0;
            return utils.IsFileTrusted(path, &undecided, &status);
        });
        SignalConnection::require(connect(manager, &CUpdateManager::checkUpdatesResult, this,
                                          &CInstallationController::updaterCheckResult),
                                  "CInstallationController::CheckWebUpdate() checkUpdatesResult");
        SignalConnection::require(connect(manager, &CUpdateManager::downloadProgress, this,
                                          &CInstallationController::downloadProgressPercentAndTime),
                                  "CInstallationController::CheckWebUpdate() downloadProgress");
        SignalConnection::require(connect(manager, &CUpdateManager::downloadUpdatesResult, this,
                                          &CInstallationController::updaterDownloadResult),
                                  "CInstallationController::CheckWebUpdate() downloadUpdatesResult");
    }
    const uint languageId = m_languageId > 0 ? uint(m_languageId) : 0u;
    const iuReturnValue_t prepared = m_pUpdateManager->checkUpdates(facts.installationId, languageId, facts.address,
                                                                     facts.mainVersion, QStringList(), nullptr);
    if (prepared != IU_SUCCESS && prepared != IU_ALREADY_INITIALIZED) {
        InstallerTrace::write(method + QStringLiteral(" failed to initialise update manager."));
        emitWebUpdateCheckFailed(prepared);
        return false;
    }
    const iuReturnValue_t started = m_pUpdateManager->init();
    if (started != IU_SUCCESS) {
        InstallerTrace::write(
            QStringLiteral("CInstallationController::checkUpdates() update manager refuses to check updates."));
        emitWebUpdateCheckFailed(started);
        return false;
    }
    return true;
}

void CInstallationController::updaterCheckResult(iuReturnValue_t result, QString firstText, QString versionFound,
                                                 QString sizeInBytes, bool flag, bool /*secondFlag*/)
{
    const bool found = result == IU_FULL_RELEASE_FOUND || result == IU_PATCH_FOUND;
    const qulonglong sizeBytes = sizeInBytes.toULongLong();
    webUpdateFacts_t facts;
    {
        QMutexLocker lock(&m_mutex);
        if (m_pSettings) {
            facts.installationId = m_pSettings->GetInstallationId();
            pkgInfo_t* main = nullptr;
            if ((m_pSettings->GetPackage(unsigned(-1), main)
                 || m_pSettings->GetPackage(unsigned(m_pSettings->GetMainPackageIndex()), main))
                && main)
                facts.mainUpgradeCode = main->upgradeCode;
        }
        bool marked = false;
        for (auto& entry : m_productUpdateInfos) {
            if (entry.second.productName == facts.installationId) {
                entry.first = true;
                entry.second.firstFlag = found;
                entry.second.secondFlag = flag;
                entry.second.secondNumber = int(sizeBytes / 1024);
                marked = true;
            }
        }
        if (!marked) {
            productUpdateInfo_t info;
            info.productName = facts.installationId;
            info.firstFlag = found;
            info.secondFlag = flag;
            info.secondNumber = int(sizeBytes / 1024);
            m_productUpdateInfos.append(qMakePair(true, info));
        }
    }

    if ((m_startupMode.load() & STARTUP_MODE_WEB_INSTALLATION) && result == IU_FULL_RELEASE_FOUND
        && !facts.mainUpgradeCode.isEmpty()) {
        CInstallationPackageHandler handler(nullptr, false);
        QVector<installedProductInfo_t> products;
        if (handler.GetInstalledProduct(facts.mainUpgradeCode, products) && !products.isEmpty()
            && CInstallationPackageHandler::CompareVersions(products.first().version, versionFound) <= 0) {
            emit alreadyInstalledForWebInstaller(products.first().version);
            return;
        }
    }

    if (!found) {
        // Whatever kept the check from finding something, the user interface
        // hears the one no-update answer.
        firstText = getMainPackageVersion();
        versionFound.clear();
        flag = false;
    }
    if (startupChecksAwaited()) {
        // Shown once the start-up checks have passed.
        m_wuCheckResult.valid = true;
        m_wuCheckResult.result = result;
        m_wuCheckResult.flag = flag;
        m_wuCheckResult.firstText = firstText;
        m_wuCheckResult.versionFound = versionFound;
        m_wuCheckResult.sizeInKb = found ? QString::number(sizeBytes >> 10) : QString();
        return;
    }
    const QString sizeInKb =
        !found ? QString() : sizeBytes < 1024 ? QStringLiteral("1") : QString::number(sizeBytes >> 10);
    if (isWebUpdateCheckFailure(result))
        emit wuCheckFailed(int(result));
    emit wuFound(found, flag, firstText, versionFound, sizeInKb);
}

bool CInstallationController::downloadUpdates()
{
    m_bWebUpdateOngoing = true;
    if (!m_pUpdateManager || m_pUpdateManager->downloadUpdates() != IU_SUCCESS) {
        m_bWebUpdateOngoing = false;
        emit fullWebUpdateCorrupted();
        return false;
    }
    return true;
}

bool CInstallationController::acceptDownloadedFile(const QString& path)
{
    // The file is checked and started as the same bytes: a private copy.
    m_bDownloadTrusted = false;
    removeDownloadCopy();
    QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/BreltDownload-XXXXXX"));
    folder.setAutoRemove(false);
    if (!folder.isValid())
        return false;
    const QString copy = QDir(folder.path()).filePath(QFileInfo(path).fileName());
    if (!QFile::copy(path, copy)) {
        folder.remove();
        return false;
    }
    QFile::setPermissions(copy, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    bool undecided = false;
    LONG status = 0;
    if (!m_installerUtils.IsFileTrusted(copy, &undecided, &status)) {
        folder.remove();
        return false;
    }
    m_downloadedFile = copy;
    m_downloadCopyFolder = folder.path();
    m_bDownloadTrusted = true;
    return true;
}

void CInstallationController::removeDownloadCopy()
{
    if (m_downloadCopyFolder.isEmpty() || m_bDownloadStarted.load())
        return;
    if (!QDir(m_downloadCopyFolder).removeRecursively())
        InstallerTrace::detail(QStringLiteral("CInstallationController::removeDownloadCopy() %1 not removed"),
                               m_downloadCopyFolder);
    m_downloadCopyFolder.clear();
    m_downloadedFile.clear();
}

void CInstallationController::updaterDownloadResult(iuReturnValue_t result, QString file, QString text)
{
    m_bWebUpdateOngoing = false;
    if (result == IU_SUCCESS) {
        if (acceptDownloadedFile(file)) {
            m_downloadedText = text;
            emit fullWebUpdateDownloaded();
        } else {
            // A download that fails its check is of no use to anybody. For
            // a patch the file named is the product's cached installer,
            // which repair and removal still need: only a file the update
            // library downloaded into its own folder goes.
            if (m_pUpdateManager && m_pUpdateManager->isOwnDownload(file))
                QFile::remove(file);
            emit fullWebUpdateCorruptedInvalidSignature();
        }
    } else if (result == IU_DOWNLOAD_CANCELLED) {
        emit wuCancelled();
    } else {
        emitNoWebUpdate();
        emit fullWebUpdateCorrupted();
    }
}

void CInstallationController::startToExecuteDownload()
{
    const QString method = QStringLiteral("CInstallationController::startToExecuteDownload()");
    InstallerTrace::start(method);
    postCommand(COMMAND_START_DOWNLOAD);
    InstallerTrace::write(method + QStringLiteral(" END"));
}

bool CInstallationController::startDownloadedInstaller()
{
    const QString file = m_downloadedFile;
    if (file.isEmpty() || !QFileInfo(file).isFile() || !m_bDownloadTrusted.load())
        return false;
    QString arguments;
    if (m_startupMode.load() & STARTUP_MODE_WEB_INSTALLATION)
        arguments = QStringLiteral("/D=\"WEBUPDATE\" ");
    else
        arguments = QStringLiteral("/L=\"%1\" /S=\"LRMTPFE\"").arg(m_languageId);
    WinProcess::STARTUPINFO startup;
    startup.cb = WinProcess::STARTUPINFO_SIZE;
    WinProcess::PROCESS_INFORMATION process;
    // The program's own name leads the command line, so that the program
    // finds all of its options after it.
    const QString commandLine = QLatin1Char('"') + QDir::toNativeSeparators(file) + QStringLiteral("\" ") + arguments;
    if (WinProcess::CreateProcess(file, commandLine, FALSE, 0, &startup, &process)) {
        m_bDownloadStarted = true;
        WinSync::CloseHandle(process.hProcess);
        WinSync::CloseHandle(process.hThread);
        // The user interface ends the run; the engine never ends the
        // application.
        emit downloadedExeStarted();
        // A caller that tells the user of a failed start must not do so
        // for an installer that runs.
        return true;
    }
    return false;
}

void CInstallationController::downloadProgress(int percent)
{
    emit wuProgress(percent);
}

void CInstallationController::downloadProgressPercentAndTime(uint percent, uint secondsLeft)
{
    emit wuProgress(int(percent));
    // Nought is no estimate yet (nothing received), not the end.
    if (secondsLeft > 0)
        emit wuEstimatedTimeLeft(int(secondsLeft / 3600), int(secondsLeft % 3600 / 60), int(secondsLeft % 60));
}

void CInstallationController::downloadStatus(int status, QString path)
{
    m_bWebUpdateOngoing = false;
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        if (acceptDownloadedFile(path)) {
            emit fullWebUpdateDownloaded();
        } else {
            QFile::remove(path);
            emit fullWebUpdateCorrupted();
        }
        return;
    }
    emit wuFinished(status);
}

void CInstallationController::downloadTimer(int hours, int minutes, int seconds)
{
    emit wuEstimatedTimeLeft(hours, minutes, seconds);
}
