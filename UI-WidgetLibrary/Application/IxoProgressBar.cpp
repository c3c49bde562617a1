#include "UI-WidgetLibrary/Application/IxoProgressBar.h"

#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QStyle>
#include <QTimer>

#include <climits>

namespace {
// The highlight moves a step every 3 ms, but a frame is drawn at most 30
// times a second, wherever the sweep stands by then.
const int kSweepStepMs = 3;
const int kFrameMs = 34;
const int kRestMs = 2000;
const float kSweepStep = 0.01f;
} // namespace

class CIxoProgressBarPrivate : public CIxoWidgetPrivate
{
public:
    using CIxoWidgetPrivate::CIxoWidgetPrivate;

    QTimer busyTimer;
    QTimer sweepTimer;
    QTimer restTimer;
    // Time since the sweep (re)started, and the steps taken in it.
    QElapsedTimer sweepClock;
    qint64 stepsTaken = 0;
    float position = 0.0f;
    bool resting = false;

    void startSweep()
    {
        sweepClock.start();
        stepsTaken = 0;
        sweepTimer.start();
    }
};

CIxoProgressBar::CIxoProgressBar(QWidget* parent)
    : QProgressBar(parent), d(new CIxoProgressBarPrivate(this))
{
    d->busyTimer.setSingleShot(true);
    d->busyTimer.setInterval(0);
    // A hidden bar keeps no timer running; showing it starts the busy timer.
    connect(this, &QProgressBar::valueChanged, this, [this] {
        if (isVisible())
            d->busyTimer.start();
    });
    // Connected once: a connection per show would step the sweep once more
    // for every show.
    d->sweepTimer.setTimerType(Qt::PreciseTimer);
    d->sweepTimer.setInterval(kFrameMs);
    connect(&d->sweepTimer, &QTimer::timeout, this, &CIxoProgressBar::onBusyTimerTimeout);
    d->restTimer.setSingleShot(true);
    d->restTimer.setInterval(kRestMs);
    connect(&d->restTimer, &QTimer::timeout, this, &CIxoProgressBar::continueBusyTimer);
    setProperty("com_brelt_fontRole", QStringLiteral("widgetlibrary.progressbar.normal.label"));
    setTextVisible(false);
    setBusyTimeout(3);
}

CIxoProgressBar::~CIxoProgressBar()
{
    delete d;
    d = nullptr;
}

QString CIxoProgressBar::styleRole() const
{
    return QStringLiteral("ixo.commonuilibrary.progressbar");
}

int CIxoProgressBar::busyTimeout() const
{
    return d->busyTimer.interval() / 1000;
}

bool CIxoProgressBar::isBusy() const
{
    return true;
}

void CIxoProgressBar::setValue(int value)
{
    if (value == this->value())
        return;
    if (!updatesEnabled()) {
        QProgressBar::setValue(value);
        return;
    }
    // With updates off the toolkit's immediate repaint does nothing; turning
    // them on again asks for one paint with the next frame.
    setUpdatesEnabled(false);
    QProgressBar::setValue(value);
    setUpdatesEnabled(true);
}

void CIxoProgressBar::setBusyTimeout(int iTimeout)
{
    if (iTimeout <= 0)
        d->busyTimer.stop();
    // Milliseconds must fit an int.
    d->busyTimer.setInterval(qMin(iTimeout, INT_MAX / 1000) * 1000);
    if (iTimeout > 0 && isVisible())
        d->busyTimer.start();
}

void CIxoProgressBar::showEvent(QShowEvent* e)
{
    d->restTimer.stop();
    d->resting = false;
    d->startSweep();
    if (busyTimeout() > 0)
        d->busyTimer.start();
    QProgressBar::showEvent(e);
}

void CIxoProgressBar::hideEvent(QHideEvent* e)
{
    // Nobody sees the bar: nothing wakes for it.
    d->sweepTimer.stop();
    d->restTimer.stop();
    d->busyTimer.stop();
    QProgressBar::hideEvent(e);
}

void CIxoProgressBar::onBusyTimerTimeout()
{
    // Every step due by now, each the same float step as one at a time.
    const qint64 due = d->sweepClock.elapsed() / kSweepStepMs;
    while (d->stepsTaken < due) {
        ++d->stepsTaken;
        d->position += kSweepStep;
        if (d->position > 1.0f) {
            d->sweepTimer.stop();
            d->position = -0.5f;
            d->resting = true;
            d->restTimer.start();
            break;
        }
    }
    update();
}

void CIxoProgressBar::continueBusyTimer()
{
    d->resting = false;
    d->startSweep();
}

void CIxoProgressBar::paintEvent(QPaintEvent* /*e*/)
{
    CProgressBarStyleOption option;
    initStyleOption(&option);
    option.busy = true;
    option.busyPosition = d->position;
    QPainter painter(this);
    style()->drawControl(QStyle::CE_ProgressBar, &option, &painter, this);
}
