// Overall progress of an operation: one bar of 0 to 10000 over every
// progress-bearing item of the operation list, and the two tickers that
// feed pseudo progress where an item reports none of its own.

#include "Application/Engine/CCAWatch.h"
#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/OverallProgress.h"
#include "Shared/InstallerTrace.h"

#include <QMutexLocker>

namespace {

// A silent package moves to at most 40 % of its share, one step a second.
const uint kDummyRange = 100;
const uint kDummyStepLimit = 40;

bool isProgressBearing(const operationItem_t& item)
{
    return item.type == OPERATION_PKG ||
           (item.type == OPERATION_CUSTOM_ACTION && item.customAction.estimatedDuration > 0);
}

} // namespace

void CInstallationController::initialiseTotalProgress(int /*packageCount*/, int /*operationKind*/)
{
    QMutexLocker lock(&m_overallProgressMutex);
    m_numOfOperations = 0;
    InstallerTrace::detail(
        QStringLiteral("CInstallationController::initialiseTotalProgress() total num of operations: %1"),
        quint64(m_operations.size()));
    for (size_t index = 0; index < m_operations.size(); ++index) {
        const operationItem_t& item = *m_operations[index];
        const QString prefix =
            TextFill::fill(QStringLiteral("CInstallationController::initialiseTotalProgress() operation %1: "),
                           quint64(index));
        switch (item.type) {
        case OPERATION_PKG:
            InstallerTrace::detail(QStringLiteral("%1 PKG pkgId = %2, installationId = %3"), prefix,
                                   item.productCode, item.installationId);
            break;
        case OPERATION_UNPACK_PKG:
            InstallerTrace::detail(QStringLiteral("%1 UNPACK_PKG pkgId = %2, installationId = %3"), prefix,
                                   item.productCode, item.installationId);
            break;
        case OPERATION_CUSTOM_ACTION:
            InstallerTrace::detail(QStringLiteral("%1 CUSTOM_ACTION caInfo.strPath = %2, caInfo.strExeName = %3, "
                                                  "caInfo.strCommandLine = %4"),
                                   prefix, item.customAction.programFolder, item.customAction.fileName,
                                   item.customAction.commandLine);
            break;
        default:
            break;
        }
        if (isProgressBearing(item))
            ++m_numOfOperations;
    }
}

void CInstallationController::resetOverallProgress()
{
    QMutexLocker lock(&m_overallProgressMutex);
    m_lastProgress = 0;
    m_bProgressResetSent = false;
    m_bDummyProgressAllowed.store(true);
}

void CInstallationController::progressReset(uint range)
{
    QMutexLocker lock(&m_overallProgressMutex);
    m_currentPkgTotalProgress = range;
    m_caElapsedSeconds = 0;
    if (m_bProgressResetSent)
        return;
    // The user interface hears one reset per operation.
    m_bProgressResetSent = true;
    emit installProgressReset(0, OverallProgress::kScale);
}

void CInstallationController::progress(uint position, bool monotonic)
{
    QMutexLocker lock(&m_overallProgressMutex);
    sendProgressLocked(position, monotonic);
}

void CInstallationController::sendProgressLocked(uint position, bool monotonic)
{
    if (m_currentPkgTotalProgress == 0) {
        InstallerTrace::write(QStringLiteral("InstallationController::progress() progress calculation not possible "
                                             "as currentPkgTotalProgress == 0!"));
        return;
    }
    if (m_numOfOperations == 0)
        return;
    const uint value = OverallProgress::value(m_numOfOperations, uint(qMax(0, m_progressOperation)), position,
                                              m_currentPkgTotalProgress);
    if (monotonic && value <= m_lastProgress)
        return;
    InstallerTrace::detail(QStringLiteral("CInstallationController::progress(current: %1) sending progress: %2"),
                           position, value);
    // Sent under the lock, so that the values leave in the order they were
    // compared and stored.
    emit installProgress(value);
    m_lastProgress = value;
}

void CInstallationController::pkgHandlerProgress(uint position, bool monotonic)
{
    if (position == 0)
        return;
    QMutexLocker lock(&m_overallProgressMutex);
    // Real progress: no more dummy steps for the rest of the operation.
    m_bDummyProgressAllowed.store(false);
    sendProgressLocked(position, monotonic);
}

void CInstallationController::caProgressEvent()
{
    // The end of the custom action holds it: this tick is dropped.
    if (!m_progressMutex.tryLock())
        return;
    // A tick queued before its ticker was stopped belongs to no item.
    if (!m_pCaWatch->isStopRequested()) {
        QMutexLocker lock(&m_overallProgressMutex);
        ++m_caElapsedSeconds;
        InstallerTrace::write(QStringLiteral("CInstallationController::caProgressEvent() ") +
                              QString::number(m_caElapsedSeconds));
        if (m_caElapsedSeconds < m_caEstimatedDuration) {
            sendProgressLocked(m_caElapsedSeconds, true);
        } else {
            // The item goes on running; its share stays full until it ends.
            m_pCaWatch->requestStop();
            sendProgressLocked(m_caEstimatedDuration, true);
            InstallerTrace::write(
                QStringLiteral("CInstallationController::caProgressEvent() estimated duration exceeded!"));
        }
    }
    m_progressMutex.unlock();
}

bool CInstallationController::isDummyStepDueLocked() const
{
    if (!m_bDummyProgressAllowed.load() || m_bCancelled.load())
        return false;
    const int current = m_currentOperation;
    if (current < 0 || size_t(current) >= m_operations.size())
        return false;
    return m_operations[size_t(current)]->type == OPERATION_PKG && m_dummyProgressCount < kDummyStepLimit;
}

void CInstallationController::pkgDummyProgressEvent()
{
    QMutexLocker lock(&m_overallProgressMutex);
    if (!isDummyStepDueLocked()) {
        // Called on the ticker's own thread: it ends after this tick and
        // gives nothing more until it is started again.
        m_pPkgDummyWatch->requestStop();
        return;
    }
    ++m_dummyProgressCount;
    sendProgressLocked(m_dummyProgressCount, true);
}

void CInstallationController::startDummyProgress()
{
    progressReset(kDummyRange);
    {
        QMutexLocker lock(&m_overallProgressMutex);
        m_dummyProgressCount = 0;
    }
    m_pPkgDummyWatch->startTicking();
}

void CInstallationController::stopDummyProgress()
{
    m_pPkgDummyWatch->requestStop();
    m_pPkgDummyWatch->wait();
}

void CInstallationController::startTimedProgress(uint estimatedDuration)
{
    progressReset(estimatedDuration);
    {
        QMutexLocker lock(&m_overallProgressMutex);
        m_caEstimatedDuration = estimatedDuration;
    }
    m_pCaWatch->startTicking();
}

void CInstallationController::completeTimedProgress()
{
    m_pCaWatch->requestStop();
    m_pCaWatch->wait();
    QMutexLocker lock(&m_overallProgressMutex);
    sendProgressLocked(m_caEstimatedDuration, true);
}

void CInstallationController::completeItemProgress()
{
    QMutexLocker lock(&m_overallProgressMutex);
    sendProgressLocked(m_currentPkgTotalProgress, true);
}

void CInstallationController::stopProgressTickers()
{
    m_pCaWatch->requestStop();
    m_pCaWatch->wait();
    stopDummyProgress();
}

void CInstallationController::countFinishedProgressItem()
{
    QMutexLocker lock(&m_overallProgressMutex);
    ++m_progressOperation;
}
