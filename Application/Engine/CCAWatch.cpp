#include "Application/Engine/CCAWatch.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

CCAWatch::CCAWatch(CInstallationController* controller, int intervalSeconds)
    : QThread(nullptr)
    , m_pController(controller)
    , m_interval(intervalSeconds)
{
}

CCAWatch::~CCAWatch()
{
    // The owner stops the ticker first; this only guards against a ticker
    // that was never asked.
    requestStop();
    wait();
}

void CCAWatch::startTicking()
{
    QMutexLocker lock(&m_stopMutex);
    if (isRunning() && !m_bStopRequested)
        return;
    // A ticker that was asked to stop may still be on its way out.
    lock.unlock();
    wait();
    lock.relock();
    m_bStopRequested = false;
    start();
}

void CCAWatch::requestStop()
{
    QMutexLocker lock(&m_stopMutex);
    m_bStopRequested = true;
    m_stopCondition.wakeAll();
}

bool CCAWatch::isStopRequested() const
{
    QMutexLocker lock(&m_stopMutex);
    return m_bStopRequested;
}

bool CCAWatch::waitInterval()
{
    QMutexLocker lock(&m_stopMutex);
    QDeadlineTimer deadline(qint64(m_interval) * 1000);
    while (!m_bStopRequested) {
        if (!m_stopCondition.wait(&m_stopMutex, deadline))
            return !m_bStopRequested;
    }
    return false;
}

void CCAWatch::run()
{
    if (!m_pController)
        return;
    while (waitInterval())
        emit notify();
}
