// Slots of the controller that answer the run's objects on the GUI thread.

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CUnpacker.h"
#include "Application/Engine/StartupMode.h"
#include "Shared/InstallerTrace.h"

#include <QMutexLocker>

void CInstallationController::operationFailed(uint code)
{
    recordFailedPackage();
    endOperation();
    emit operationCanCancel();
    const QString package = getFailedPackage();
    // 1602 ("user exit") is the user's cancel only when the user stopped
    // the operation: Cancel accepted, a close that cancels, or an answer to
    // a package's question that stops it. A package also ends its call so by
    // itself (a custom action, its own dialog): then it failed.
    const bool userStopped = m_bCancelled.load() || m_bCancelAnswered.load();
    if (code == ERROR_INSTALL_USEREXIT && userStopped) {
        InstallerTrace::detail(QStringLiteral("CInstallationController::operationFailed() %1 cancelled by the user"),
                               package);
        emit installCanceled();
        return;
    }
    InstallerTrace::detail(QStringLiteral("CInstallationController::operationFailed() %1 failed with %2"), package,
                           code);
    // The user already saw the MSI error: the failure itself is not shown
    // again. A package's own stop was no answer of the user's: it is told.
    emit fatalError(m_bUserErrorShown.load() && code != ERROR_INSTALL_USEREXIT ? 0u : code);
}

void CInstallationController::cancelAnswered()
{
    m_bCancelAnswered.store(true);
}

void CInstallationController::checkUpdateFinished(int result, bool /*ok*/)
{
    m_checkResult = result;
}

void CInstallationController::userError(errorInfo_t* info)
{
    m_bUserErrorShown.store(true);
    emit installerError(info);
}

void CInstallationController::userErrorTimeout(uint msgId)
{
    emit installerErrorTimeout(msgId);
}

void CInstallationController::setLanguage(uint languageId)
{
    QMutexLocker lock(&m_mutex);
    m_languageId = int(languageId);
}

void CInstallationController::cleanCacheComplete()
{
    m_cleanCacheCondition.wakeAll();
}

void CInstallationController::unpackReady(bool unpacked)
{
    if (!(m_startupMode.load() & STARTUP_MODE_FORCED_UNPACK)) {
        emit filecopyFinished(unpacked);
        return;
    }
    if (unpacked) {
        emit forcedUnpackFinished();
        return;
    }
    // A forced unpack that wrote nothing or only part is no success.
    int result = CUnpacker::ResultFileNotWritten;
    {
        QMutexLocker lock(&m_mutex);
        if (m_pUnpacker)
            result = m_pUnpacker->UnpackAllResult();
    }
    emit initError(result == CUnpacker::ResultDiskFull ? 20128u : 20129u);
}

void CInstallationController::rebootRequested()
{
    m_fReboot.store(true);
}
