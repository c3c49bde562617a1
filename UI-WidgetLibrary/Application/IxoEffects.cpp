/*
 * Drives four animations from QTimeLine frame signals: each class connects its time line's
 * frameChanged to one slot, which turns the frame into a window opacity, an opacity value, a
 * scaled picture or a stored frame for a colour. A class given no time line makes its own as a
 * child. Only an own time line is stopped on destruction; a shared one keeps running for its
 * owner. Both fades set the duration and start the time line only when it is not already running,
 * while the bouncer starts it on every bounce.
 */
#include "UI-WidgetLibrary/Application/IxoEffects.h"

#include <QTimeLine>
#include <QWidget>

#include <cmath>

namespace {

// Creates a time line parented to owner, so it is deleted with it, counting frames 0 to endFrame.
QTimeLine* ownTimeLine(QObject* owner, int milliseconds, int endFrame)
{
    auto* timeLine = new QTimeLine(milliseconds, owner);
    timeLine->setFrameRange(0, endFrame);
    return timeLine;
}

// The frame as a fraction of the time line's range; a range of no length
// counts as its end.
double fractionOf(const QTimeLine* timeLine, int frame)
{
    // Divides the frame number itself by the range's length; for example, frame 50 of 0..100 gives
    // 0.5.
    const int span = timeLine->endFrame() - timeLine->startFrame();
    return span == 0 ? 1.0 : frame / double(span);
}

QTimeLine::Direction directionOf(int direction)
{
    // Only the value 1 runs the time line backward (fading out); 0, 2 or -1 all run it forward.
    return direction == 1 ? QTimeLine::Backward : QTimeLine::Forward;
}

} // namespace

// ---- CWindowFadeEffect

CWindowFadeEffect::CWindowFadeEffect(QWidget* window, QTimeLine* timeLine)
    : QObject(window)
    , m_pWindow(window)
    , m_pTimeLine(timeLine ? timeLine : new QTimeLine(300, this))
{
    m_pTimeLine->setFrameRange(0, 255);
    connect(m_pTimeLine, &QTimeLine::frameChanged, this, &CWindowFadeEffect::onFadeUpdated);
    connect(m_pTimeLine, &QTimeLine::finished, this, &CWindowFadeEffect::onFadeFinished);
}

CWindowFadeEffect::~CWindowFadeEffect()
{
    disconnect(m_pTimeLine, &QTimeLine::frameChanged, this, &CWindowFadeEffect::onFadeUpdated);
    disconnect(m_pTimeLine, &QTimeLine::finished, this, &CWindowFadeEffect::onFadeFinished);
    // Only an own time line is stopped; a shared one is left running for whoever else drives it.
    if (m_pTimeLine->parent() == this)
        m_pTimeLine->stop();
}

void CWindowFadeEffect::setDirection(int direction)
{
    m_pTimeLine->setDirection(directionOf(direction));
}

void CWindowFadeEffect::startFade(int milliseconds)
{
    m_pTimeLine->setDuration(milliseconds);
    // When fading in, the window is made fully transparent and repainted before it is shown, so it
    // does not appear at full opacity first. A fade out leaves it as it is.
    if (!isFadingOut() && m_pWindow) {
        m_pWindow->setWindowOpacity(0.0);
        m_pWindow->repaint();
        m_pWindow->show();
    }
    // A running fade is not restarted: it keeps its current frame and takes the new duration, and
    // a turned direction continues from there.
    if (m_pTimeLine->state() != QTimeLine::Running)
        m_pTimeLine->start();
}

bool CWindowFadeEffect::isRunning() const
{
    return m_pTimeLine->state() == QTimeLine::Running;
}

bool CWindowFadeEffect::isFadingOut() const
{
    return m_pTimeLine->direction() == QTimeLine::Backward;
}

void CWindowFadeEffect::onFadeUpdated(int iProgress)
{
    if (!m_pWindow)
        return;
    // Frames map straight to opacity; for example, frame 128 of 0..255 gives about 0.5.
    m_pWindow->setWindowOpacity(iProgress / 255.0);
    // The parent's parent, when there is one, is repainted as well as the window.
    if (QWidget* parent = m_pWindow->parentWidget()) {
        if (QWidget* grandParent = parent->parentWidget())
            grandParent->repaint();
    }
    // A fade out ends at the start frame. The window is hidden and its opacity is put back to 1,
    // so a later plain show is opaque.
    if (isFadingOut() && iProgress == m_pTimeLine->startFrame()) {
        m_pWindow->hide();
        m_pWindow->setWindowOpacity(1.0);
    } else {
        m_pWindow->repaint();
    }
}

void CWindowFadeEffect::onFadeFinished()
{
    // Only a visible window is hidden here, so a fade out already hidden at its start frame is not
    // handled twice.
    if (m_pWindow && isFadingOut() && m_pWindow->isVisible()) {
        m_pWindow->hide();
        m_pWindow->setWindowOpacity(1.0);
    }
}

// ---- CFadeEffect

CFadeEffect::CFadeEffect(QObject* parent, qreal* opacity, QTimeLine* timeLine)
    : QObject(parent)
    , m_pWidget(qobject_cast<QWidget*>(parent))
    , m_pTimeLine(timeLine ? timeLine : ownTimeLine(this, 300, 100))
    , m_pOpacity(opacity)
{
    // Only frameChanged is connected; unlike the window fade, this class has no finished handler.
    connect(m_pTimeLine, &QTimeLine::frameChanged, this, &CFadeEffect::onFadeUpdated);
}

CFadeEffect::~CFadeEffect()
{
    disconnect(m_pTimeLine, &QTimeLine::frameChanged, this, &CFadeEffect::onFadeUpdated);
    if (m_pTimeLine->parent() == this)
        m_pTimeLine->stop();
}

void CFadeEffect::setDirection(int direction)
{
    m_pTimeLine->setDirection(directionOf(direction));
}

void CFadeEffect::startFade(int milliseconds)
{
    m_pTimeLine->setDuration(milliseconds);
    // Fading in resets the value to 0 and shows the widget before the first frame arrives.
    if (!isFadingOut()) {
        if (m_pOpacity)
            *m_pOpacity = 0.0;
        if (m_pWidget)
            m_pWidget->show();
    }
    if (m_pTimeLine->state() != QTimeLine::Running)
        m_pTimeLine->start();
}

bool CFadeEffect::isRunning() const
{
    return m_pTimeLine->state() == QTimeLine::Running;
}

bool CFadeEffect::isFadingOut() const
{
    return m_pTimeLine->direction() == QTimeLine::Backward;
}

void CFadeEffect::onFadeUpdated(int iProgress)
{
    // The value is the frame fraction; for example, frame 30 of 0..100 gives 0.3. A given time
    // line's own range is used as it is.
    if (m_pOpacity)
        *m_pOpacity = fractionOf(m_pTimeLine, iProgress);
    // Without a widget parent only the value moves: nothing is hidden, and a fade out leaves the
    // value at its last fraction.
    if (!m_pWidget)
        return;
    // Reaching the start frame while fading out hides the widget and puts the value back to 1 for
    // the next show.
    if (isFadingOut() && iProgress == m_pTimeLine->startFrame()) {
        m_pWidget->hide();
        if (m_pOpacity)
            *m_pOpacity = 1.0;
    } else {
        m_pWidget->repaint();
    }
}

// ---- CPixmapBouncer

CPixmapBouncer::CPixmapBouncer(QObject* parent, QTimeLine* timeLine)
    : QObject(parent)
    , m_pTimeLine(timeLine ? timeLine : ownTimeLine(this, 5000, 100))
{
    connect(m_pTimeLine, &QTimeLine::frameChanged, this, &CPixmapBouncer::onUpdatePixmap);
}

CPixmapBouncer::~CPixmapBouncer() = default;

void CPixmapBouncer::setPixmap(const QPixmap& pixmap)
{
    m_sourceImage = pixmap.toImage();
}

void CPixmapBouncer::setMinimumScale(double scale)
{
    // The minimum is stored as its distance below 1: a minimum scale of 0.4 is a squash of 0.6.
    m_dSquash = 1.0 - scale;
}

void CPixmapBouncer::setMaximumScale(double scale)
{
    m_dOvershoot = scale - 1.0;
}

void CPixmapBouncer::bounce(int milliseconds)
{
    m_pTimeLine->setDuration(milliseconds);
    // The range is set on every bounce, on a given time line as well, so the fraction below is
    // progress / 200.
    m_pTimeLine->setFrameRange(0, 200);
    m_pTimeLine->start();
}

void CPixmapBouncer::setDirection(bool backward)
{
    m_pTimeLine->setDirection(backward ? QTimeLine::Backward : QTimeLine::Forward);
}

bool CPixmapBouncer::isRunning() const
{
    return m_pTimeLine->state() == QTimeLine::Running;
}

QPixmap CPixmapBouncer::pixmap() const
{
    return QPixmap::fromImage(m_sourceImage);
}

QPixmap CPixmapBouncer::currentPixmap() const
{
    return QPixmap::fromImage(m_currentImage);
}

void CPixmapBouncer::onUpdatePixmap(int progress)
{
    // With the defaults (squash 0.6, overshoot 0.3), the scale rises from 0.4 at f 0 to 1.3 at f
    // 0.5. It holds 1.3 until f 0.8, then falls linearly to 1.0 at f 1.
    const double f = fractionOf(m_pTimeLine, progress);
    double scale;
    if (f < 0.5) {
        scale = f * (2.0 * m_dOvershoot + 2.0 * m_dSquash) + (1.0 - m_dSquash);
    } else if (f < 0.8) {
        scale = 1.0 + m_dOvershoot;
    } else {
        // g is the slope of the last part, -1.5 with the defaults. f * g + 1 - g is 1.3 at f 0.8
        // and exactly 1 at f 1.
        const double g = m_dOvershoot / (0.8 - 1.0);
        scale = f * g + 1.0 - g;
    }
    // Each frame scales the source image, never the last result, so errors do not build up over
    // frames. KeepAspectRatio keeps the proportions.
    m_currentImage = m_sourceImage.scaled(qRound(m_sourceImage.width() * scale),
                                          qRound(m_sourceImage.height() * scale), Qt::KeepAspectRatio,
                                          Qt::SmoothTransformation);
    emit pixmapUpdated();
}

// ---- CColorMorpher

CColorMorpher::CColorMorpher(QObject* parent, QTimeLine* timeLine)
    : QObject(parent)
    , m_pTimeLine(timeLine ? timeLine : ownTimeLine(this, 500, 100))
{
    connect(m_pTimeLine, &QTimeLine::frameChanged, this, &CColorMorpher::updateColor);
}

CColorMorpher::~CColorMorpher() = default;

void CColorMorpher::setStartColor(const QColor& color)
{
    m_startColor = color;
    computeDeltas();
}

void CColorMorpher::setEndColor(const QColor& color)
{
    m_endColor = color;
    computeDeltas();
}

void CColorMorpher::setColors(const QColor& start, const QColor& end)
{
    m_startColor = start;
    m_endColor = end;
    computeDeltas();
}

void CColorMorpher::computeDeltas()
{
    int r1 = 0, g1 = 0, b1 = 0, a1 = 0;
    int r2 = 0, g2 = 0, b2 = 0, a2 = 0;
    m_startColor.getRgb(&r1, &g1, &b1, &a1);
    m_endColor.getRgb(&r2, &g2, &b2, &a2);
    // Steps are per frame of the range the time line has at this moment, so the range must be set
    // before the colours. For example, start red 200 and end red 100 over 0..100 give a step of
    // 1.0.
    const int span = m_pTimeLine->endFrame() - m_pTimeLine->startFrame();
    const double frames = span == 0 ? 1.0 : double(span);
    m_dRed = (r1 - r2) / frames;
    m_dGreen = (g1 - g2) / frames;
    m_dBlue = (b1 - b2) / frames;
    m_dAlpha = (a1 - a2) / frames;
}

void CColorMorpher::updateColor(int progress)
{
    // Only the frame is stored; the colour is worked out when currentColor is called.
    m_iFrame = progress;
    emit colorUpdated();
}

QColor CColorMorpher::currentColor() const
{
    int r = 0, g = 0, b = 0, a = 0;
    m_startColor.getRgb(&r, &g, &b, &a);
    // The frame number itself, not its distance from the start frame: a time
    // line that does not start at 0 would leave 0..255, so each component
    // is kept within it.
    const auto component = [this](int start, double delta) {
        // int() truncates the product. At the last frame this gives the end component; for
        // example, 200 - int(100 * 1.0) = 100.
        return qBound(0, start - int(m_iFrame * delta), 255);
    };
    return QColor(component(r, m_dRed), component(g, m_dGreen), component(b, m_dBlue), component(a, m_dAlpha));
}
