// Slots of the controller that answer the run's objects on the GUI thread.

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CUnpacker.h"
#include "Application/Engine/StartupMode.h"

#include <QMutexLocker>

void CInstallationController::operationFailed(uint code)
{
    recordFailedPackage();
    endOperation();
    emit operationCanCancel();
    if (code == ERROR_INSTALL_USEREXIT) {
        emit installCanceled();
        return;
    }
    // The user already saw the MSI error: the failure itself is not shown again.
    emit fatalError(m_bUserErrorShown.load() ? 0u : code);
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
