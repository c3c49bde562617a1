// The web-update hand-off. The steps marked below are filled by the work
// on the web-update hand-off.

#include "Application/Engine/CInstallationController.h"
#include "Application/Utilities/InstallerTrace.h"

bool CInstallationController::CheckWebUpdate()
{
    // Step for the web-update hand-off: starts a check.
    return false;
}

bool CInstallationController::downloadUpdates()
{
    // Step for the web-update hand-off: starts the download.
    return false;
}

bool CInstallationController::startDownloadedInstaller()
{
    // Step for the web-update hand-off: starts the downloaded installer.
    return false;
}

void CInstallationController::startToExecuteDownload()
{
    const QString method = QStringLiteral("CInstallationController::startToExecuteDownload()");
    InstallerTrace::start(method);
    postCommand(COMMAND_START_DOWNLOAD);
    InstallerTrace::write(method + QStringLiteral(" END"));
}

void CInstallationController::downloadProgress(int /*percent*/)
{
    // Step for the web-update hand-off.
}

void CInstallationController::downloadProgressPercentAndTime(uint /*percent*/, uint /*secondsLeft*/)
{
    // Step for the web-update hand-off.
}

void CInstallationController::downloadStatus(int /*status*/, QString /*path*/)
{
    // Step for the web-update hand-off.
}

void CInstallationController::downloadTimer(int /*hours*/, int /*minutes*/, int /*seconds*/)
{
    // Step for the web-update hand-off.
}

void CInstallationController::updaterCheckResult(iuReturnValue_t /*result*/, QString /*firstText*/,
                                                 QString /*versionFound*/, QString /*sizeInBytes*/, bool /*flag*/,
                                                 bool /*secondFlag*/)
{
    // Step for the web-update hand-off.
}

void CInstallationController::updaterDownloadResult(iuReturnValue_t /*result*/, QString /*file*/,
                                                    QString /*text*/)
{
    // Step for the web-update hand-off.
}
