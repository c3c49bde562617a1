#include "UI-WidgetLibrary/Application/IxoProgressBar.h"

#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QPainter>
#include <QStyle>
#include <QTimer>

#include <climits>

namespace {
const int kSweepStepMs = 3;
const int kRestMs = 2000;
const float kSweepStep = 0.01f;
} // namespace

class CIxoProgressBarPrivate : public CIxoWidgetPrivate
{
public:
    using CIxoWidgetPrivate::CIxoWidgetPrivate;

    QTimer busyTimer;
    QTimer sweepTimer;
    float position = 0.0f;
    bool resting = false;
};

CIxoProgressBar::CIxoProgressBar(QWidget* parent)
    : QProgressBar(parent), d(new CIxoProgressBarPrivate(this))
{
    d->busyTimer.setSingleShot(true);
    d->busyTimer.setInterval(0);
    connect(this, &QProgressBar::valueChanged, &d->busyTimer, static_cast<void (QTimer::*)()>(&QTimer::start));
    // Connected once: a connection per show would step the sweep once more
    // for every show.
    connect(&d->sweepTimer, &QTimer::timeout, this, &CIxoProgressBar::onBusyTimerTimeout);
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

void CIxoProgressBar::setBusyTimeout(int iTimeout)
{
    if (iTimeout <= 0)
        d->busyTimer.stop();
    // Milliseconds must fit an int.
    d->busyTimer.setInterval(qMin(iTimeout, INT_MAX / 1000) * 1000);
    if (iTimeout > 0)
        d->busyTimer.start();
}

void CIxoProgressBar::showEvent(QShowEvent* e)
{
    d->sweepTimer.start(kSweepStepMs);
    QProgressBar::showEvent(e);
}

void CIxoProgressBar::onBusyTimerTimeout()
{
    d->position += kSweepStep;
    if (d->position > 1.0f) {
        d->sweepTimer.stop();
        d->position = -0.5f;
        d->resting = true;
        QTimer::singleShot(kRestMs, this, &CIxoProgressBar::continueBusyTimer);
    }
    repaint();
}

void CIxoProgressBar::continueBusyTimer()
{
    d->resting = false;
    d->sweepTimer.start(kSweepStepMs);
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
