/*
 * Plays a list of pixmaps as an animation, frame by frame on one timer, with a second timer that
 * fades the widget out. The frames are either given by the caller or drawn by the style, which
 * renders one pixmap per frame index for a colour flag and a size index taken from the spinner
 * size. Each tick of the frame timer advances the current index and repaints, and paintEvent draws
 * that frame centred at the current opacity. When the last frame is reached the widget emits
 * loopCompleted, which it handles itself, restarting from frame 0 only for style frames.
 */
#include "UI-WidgetLibrary/Application/IxoAnimationWidget.h"

#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QStyle>
#include <QTimer>

class CIxoAnimationWidgetPrivate : public CIxoWidgetPrivate
{
public:
    CIxoAnimationWidgetPrivate(QWidget* owner, const QList<QPixmap>& frames, bool white)
        : CIxoWidgetPrivate(owner), frames(frames), white(white)
    {
    }

    // The tick length in milliseconds: 12 frames per second gives 1000 / 12 = 83.
    int interval() const { return 1000 / frameRate; }

    QList<QPixmap> frames;
    int frameRate = 12;
    int current = 0;
    QTimer frameTimer;
    QTimer fadeTimer;
    bool loops = false;
    float opacity = 1.0f;
    // Passed to the style on every frame it draws.
    bool white;
    // Set while the frames come from the style, so that size changes draw them again.
    bool styleFrames = false;
    QSize spinnerSize = QSize(0, 0);
};

namespace {

int sizeIndexOf(const QSize& size)
{
    // Only these square sizes have an index: 32 by 32 gives 2, and the default 0 by 0, or any
    // other size, gives -1.
    static const int sides[] = {16, 24, 32, 48};
    for (int i = 0; i < 4; ++i) {
        if (size == QSize(sides[i], sides[i]))
            return i;
    }
    return -1;
}

} // namespace

CIxoAnimationWidget::CIxoAnimationWidget(QWidget* parent, const QList<QPixmap>& frames, bool white)
    : QWidget(parent), d(new CIxoAnimationWidgetPrivate(this, frames, white))
{
    connect(this, &CIxoAnimationWidget::loopCompleted, this, &CIxoAnimationWidget::onLoopCompleted);
    connect(&d->frameTimer, &QTimer::timeout, this, &CIxoAnimationWidget::onFrameChange);
    connect(&d->fadeTimer, &QTimer::timeout, this, &CIxoAnimationWidget::onFadeTimeout);
    d->frameTimer.setInterval(d->interval());
    d->fadeTimer.setInterval(d->interval());
    // With no frames given, the style supplies them, and they loop.
    if (d->frames.isEmpty())
        loadStyleFrames();
}

CIxoAnimationWidget::~CIxoAnimationWidget()
{
    delete d;
    d = nullptr;
}

QString CIxoAnimationWidget::styleRole() const
{
    return QStringLiteral("ixo.commonuilibrary.animation.wait");
}

int CIxoAnimationWidget::frameRate() const
{
    return d->frameRate;
}

void CIxoAnimationWidget::setFrameRate(int fps)
{
    // The rate divides a second: below 1 there is no interval to run at.
    if (fps < 1) {
        qWarning("CIxoAnimationWidget::setFrameRate: %d frames per second refused, keeping %d", fps,
                 d->frameRate);
        return;
    }
    d->frameRate = fps;
    d->frameTimer.setInterval(d->interval());
    d->fadeTimer.setInterval(d->interval());
}

QSize CIxoAnimationWidget::spinnerSize() const
{
    return d->spinnerSize;
}

void CIxoAnimationWidget::setSpinnerSize(const QSize& size)
{
    d->spinnerSize = size;
    // Frames set by the caller are left alone, while the signal is emitted either way.
    if (d->styleFrames)
        loadStyleFrames();
    emit spinnerSizeChanged();
}

int CIxoAnimationWidget::frameCount() const
{
    return d->frames.size();
}

bool CIxoAnimationWidget::isRunning() const
{
    return d->frameTimer.isActive();
}

void CIxoAnimationWidget::addFrame(const QPixmap& frame)
{
    d->frames.append(frame);
}

void CIxoAnimationWidget::setFrames(const QList<QPixmap>& frames)
{
    d->frames = frames;
    d->styleFrames = false;
    // Frames set here are animated even if a single pixmap was set before.
    m_bStaticImage = false;
}

void CIxoAnimationWidget::setPixmap(const QPixmap& pixmap)
{
    d->frames = QList<QPixmap>() << pixmap;
    m_bStaticImage = true;
}

void CIxoAnimationWidget::clearFrames()
{
    d->frameTimer.stop();
    d->current = 0;
    d->frames.clear();
}

void CIxoAnimationWidget::loadStyleFrames()
{
    d->styleFrames = true;
    d->loops = true;
    const int count = style()->pixelMetric(IxoStyle::PM_WaitAnimationFrameCount);
    CAnimationStyleOption option;
    option.initFrom(this);
    const bool bWasRunning = d->frameTimer.isActive();
    // The timer is stopped while the list is emptied and refilled, and start restarts from frame
    // 0.
    if (bWasRunning)
        d->frameTimer.stop();
    d->frames.clear();
    for (int i = 0; i < count; ++i) {
        option.frameIndex = i;
        option.white = d->white;
        option.sizeIndex = sizeIndexOf(d->spinnerSize);
        d->frames.append(style()->standardPixmap(IxoStyle::SP_WaitAnimationFrame, &option, this));
    }
    if (bWasRunning)
        start();
}

void CIxoAnimationWidget::start()
{
    d->current = 0;
    // With no frames the timer stays off, and isRunning reports false.
    if (!d->frames.isEmpty())
        d->frameTimer.start(d->interval());
}

void CIxoAnimationWidget::stop()
{
    d->frameTimer.stop();
}

void CIxoAnimationWidget::fadeOut()
{
    // The frame timer keeps running during the fade, independently.
    d->fadeTimer.start(d->interval());
}

void CIxoAnimationWidget::onFrameChange()
{
    if (m_bStaticImage)
        return;
    // At or past the last frame (the frames may have been replaced by fewer
    // while running) the loop is complete.
    if (d->current >= d->frames.size() - 1) {
        // With three frames the ticks emit frameChanged(0) and frameChanged(1) while the index
        // moves to 2, and the next tick emits loopCompleted. The direct connection resets a
        // looping index to 0 before the repaint below; a widget that does not loop stays on its
        // last frame and emits this on every tick. An empty list also lands here, since size - 1
        // is -1.
        emit loopCompleted();
    } else {
        emit frameChanged(d->current);
        ++d->current;
    }
    repaint();
}

void CIxoAnimationWidget::onLoopCompleted()
{
    if (d->loops)
        d->current = 0;
}

void CIxoAnimationWidget::onFadeTimeout()
{
    if (d->opacity > 0) {
        // At 12 frames per second each 83 ms tick removes about 0.17, so the widget is invisible
        // after roughly half a second; the first tick that finds 0 stops the timer.
        d->opacity -= 2.0f / d->frameRate;
        if (d->opacity < 0)
            d->opacity = 0;
    } else {
        d->fadeTimer.stop();
        emit fadeOutCompleted();
    }
    repaint();
}

void CIxoAnimationWidget::paintEvent(QPaintEvent* e)
{
    // An index out of range, as after clearFrames, paints nothing.
    if (d->current < 0 || d->current >= d->frames.size())
        return;
    const QPixmap& frame = d->frames.at(d->current);
    if (frame.isNull())
        return;
    QPainter painter(this);
    painter.setOpacity(d->opacity);
    QRect target(QPoint(0, 0), frame.size());
    // A 32 by 32 frame in a 40 by 40 widget is centred on (19, 19), so its top-left moves from (0,
    // 0) to (4, 4).
    target.moveCenter(QPoint((width() - 1) / 2, (height() - 1) / 2));
    painter.drawPixmap(target, frame);
    e->accept();
}

QSize CIxoAnimationWidget::sizeHint() const
{
    QSize size(0, 0);
    // Width and height are each the largest among the frames, possibly taken from different
    // frames; with no frames the size is 0 by 0.
    for (const QPixmap& frame : d->frames)
        size = size.expandedTo(frame.size());
    return size;
}

QSize CIxoAnimationWidget::minimumSizeHint() const
{
    return sizeHint();
}

bool CIxoAnimationWidget::event(QEvent* e)
{
    // A style change reloads frames only while the list is empty; frames already drawn by the old
    // style are kept.
    if (e->type() == QEvent::StyleChange && d->frames.isEmpty())
        loadStyleFrames();
    return QWidget::event(e);
}

void CIxoAnimationWidget::resizeEvent(QResizeEvent* e)
{
    // Style frames are redrawn on a real size change only while no spinner size is set; once one
    // is set, only setSpinnerSize redraws them.
    if (d->styleFrames && e->size() != e->oldSize() && d->spinnerSize == QSize(0, 0))
        loadStyleFrames();
    QWidget::resizeEvent(e);
}
