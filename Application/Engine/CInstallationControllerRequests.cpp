// The user interface's reads of the run's state. Each read of the settings
// holds m_mutex while it uses them: the run loop clears the pointer under
// the same mutex before the settings go.

#include "Application/Engine/CInstallationController.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Shared/InstallerTrace.h"

#include <QMutexLocker>

bool CInstallationController::isRebootRequired() const
{
    return m_fReboot.load();
}

QString CInstallationController::getFailedPackage()
{
    QMutexLocker lock(&m_mutex);
    return m_failedPackage;
}

void CInstallationController::getCurrentLanguage(uint& languageId, QString& languageCode)
{
    // The language table is shared with the controller thread.
    QMutexLocker lock(&m_mutex);
    languageId = uint(m_languageId);
    languageCode = m_installerUtils.GetLanguageCode(quint32(m_languageId));
}

void CInstallationController::getSilentMode(installerSilentMode_t& silentMode)
{
    QMutexLocker lock(&m_mutex);
    if (m_pSettings)
        m_pSettings->GetSilentMode(silentMode);
}

int CInstallationController::getBuildType()
{
    QMutexLocker lock(&m_mutex);
    return m_pSettings ? m_pSettings->GetBuildType() : 0;
}

bool CInstallationController::isCheckWuMode()
{
    return m_bCheckWuMode.load();
}

QString CInstallationController::getMainPackageVersion()
{
    QMutexLocker lock(&m_mutex);
    return m_pSettings ? m_pSettings->GetMainPackageVersion() : QString();
}

bool CInstallationController::isEmptyInstaller()
{
    const QString method = QStringLiteral("CInstallationController::isEmptyInstaller()");
    InstallerTrace::start(method);
    bool webInstallation = false;
    {
        QMutexLocker lock(&m_mutex);
        webInstallation = m_pSettings && m_pSettings->IsWebInstallation();
    }
    InstallerTrace::end(method, webInstallation ? 1 : 0);
    return webInstallation;
}
