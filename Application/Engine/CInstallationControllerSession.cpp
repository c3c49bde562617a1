// What the end of a run records for the logged-on user: the statistics
// consent and the removable-media flag.

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CLauncherConnection.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Shared/InstallerTrace.h"

#include <QMutexLocker>

namespace {

// The value name written by setCDC as "true" or "false" and read back by isCDCAccepted.
const QString kConsentValue = QStringLiteral("SendStatisticsToServer");

// SOFTWARE\<manufacturer>\Brelt Dorod\CDC in the user's hive; empty
// without settings. The settings pointer is read under the mutex.
QString consentKey(QMutex& mutex, CInstallationSettings* const& settings)
{
    // settings is taken by reference, so the pointer is read only after the lock is held.
    QMutexLocker lock(&mutex);
    if (!settings)
        return QString();
    QString manufacturer;
    settings->GetManufacturer(manufacturer);
    // For example, manufacturer "Maker" gives SOFTWARE\Maker\Brelt Dorod\CDC.
    return TextFill::fill(QStringLiteral("%1%2\\%3\\%4"), QStringLiteral("SOFTWARE\\"), manufacturer,
                          QStringLiteral("Brelt Dorod"), QStringLiteral("CDC"));
}

} // namespace

void CInstallationController::setCDC(bool accepted)
{
    const QString method = QStringLiteral("CInstallationController::setCDC()");
    InstallerTrace::start(TextFill::fill(QStringLiteral("CInstallationController::setCDC(accepted = %1)"), accepted));
    // m_mutex is released inside consentKey before the pipe exchange starts.
    const QString key = consentKey(m_mutex, m_pSettings);
    if (key.isEmpty())
        InstallerTrace::write(method + QStringLiteral(" no valid settings"));
    else
        writeToCurrentUserRegistry(key, kConsentValue, accepted ? QStringLiteral("true") : QStringLiteral("false"));
    InstallerTrace::write(method + QStringLiteral(" END"));
}

bool CInstallationController::isCDCAccepted()
{
    const QString method = QStringLiteral("CInstallationController::isCDCAccepted()");
    InstallerTrace::start(method);
    QString value;
    const QString key = consentKey(m_mutex, m_pSettings);
    if (key.isEmpty())
        InstallerTrace::write(method + QStringLiteral(" no valid settings"));
    else
        getFromCurrentUserRegistry(key, kConsentValue, value);
    // Any value containing "true" counts as accepted. No settings, a failed exchange or a missing
    // value all give false.
    const bool accepted = value.contains(QLatin1String("true"));
    InstallerTrace::end(method, accepted);
    return accepted;
}

bool CInstallationController::setMMCInstallationFlag()
{
    // True only with an MMC path set and a launcher socket that exists and is valid.
    const bool flag = !m_mmcPath.isEmpty() && m_pLauncherSocket && m_pLauncherSocket->isValid();
    if (flag)
        InstallerTrace::write(QStringLiteral(
            "CInstallationController::setMMCInstallationFlag() setting MMC installation flag for CDC to true"));
    QMutexLocker lock(&m_mutex);
    // The flag is written whether it is true or false. Without settings the result is false.
    return m_pSettings ? m_pSettings->SetMMCInstallationFlag(flag) : false;
}
