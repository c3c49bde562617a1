#pragma once
// A ticker of the controller: while it runs it emits notify() once per
// interval. It is asked to stop rather than terminated; the wait between
// two ticks ends at once when it is asked.

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

class CInstallationController;

class CCAWatch : public QThread
{
    Q_OBJECT

public:
    // Without a controller the ticker ends as soon as it starts.
    CCAWatch(CInstallationController* controller, int intervalSeconds);
    ~CCAWatch() override;

    // Starts ticking (again); a running ticker goes on unchanged.
    void startTicking();
    // Asks the ticker to end; a tick that is being emitted still finishes,
    // so wait() for the thread before freeing what notify() reaches.
    void requestStop();
    // True from requestStop() until the next startTicking(): a tick that
    // was queued before the stop is then stale.
    bool isStopRequested() const;

signals:
    void notify();

protected:
    void run() override;

private:
    // Waits one interval; false when asked to stop.
    bool waitInterval();

    CInstallationController* m_pController;
    int m_interval;
    mutable QMutex m_stopMutex;
    QWaitCondition m_stopCondition;
    bool m_bStopRequested = false;
};
