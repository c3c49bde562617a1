/*
 * Implements the tool-tip window. One label is current at a time, held in the static instance
 * pointer, and each new label deletes the previous one. A label sizes itself to its text, is
 * placed beside the cursor and kept on the screen that holds it, and fades in and out through a
 * CWindowFadeEffect when the toolkit's tooltip fade is enabled. It hides when it expires, on a
 * click, on focus, window or wheel events anywhere in the application, and when the mouse leaves
 * its hot rectangle. Once hidden, it schedules its own deletion.
 */
#include "UI-WidgetLibrary/Application/IxoToolTipLabel.h"

#include "UI-WidgetLibrary/Application/IxoEffects.h"
#include "UI-WidgetLibrary/Application/IxoNativeWindow.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include "Platform/WindowSystem/WinWindows.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>

CIxoToolTipLabel* CIxoToolTipLabel::instance = nullptr;

namespace {

// The full rectangle (not the work area) of the screen that holds the
// point, else of the widget's screen, else of the primary one.
QRect screenRectFor(const QPoint& globalPos, QWidget* widget)
{
    using namespace WinWindows;
    // MONITOR_DEFAULTTONULL lets a point that lies on no screen fall through to the widget's
    // window and then to the primary screen.
    HMONITOR monitor = MonitorFromPoint(POINT{globalPos.x(), globalPos.y()}, MONITOR_DEFAULTTONULL);
    if (!monitor) {
        HWND hwnd = widget && widget->window()->windowHandle() ? ixoNativeWindow(widget) : nullptr;
        monitor = MonitorFromWindow(hwnd, MONITOR_DEFAULTTOPRIMARY);
    }
    MONITORINFOEX info;
    info.cbSize = MONITORINFOEX_SIZE;
    if (!monitor || !GetMonitorInfo(monitor, &info))
        return QRect();
    // rcMonitor's right and bottom edges are exclusive, hence the minus one for QRect's inclusive
    // corners; a 1920x1080 screen at the origin gives (0,0)-(1919,1079).
    return QRect(QPoint(info.rcMonitor.left, info.rcMonitor.top),
                 QPoint(info.rcMonitor.right - 1, info.rcMonitor.bottom - 1));
}

} // namespace

CIxoToolTipLabel::CIxoToolTipLabel(const QString& text, QWidget* widget)
    : QLabel(widget, Qt::ToolTip | Qt::FramelessWindowHint)
{
    // The previous label is deleted before this one takes the pointer; its destructor clears
    // instance only while instance still points to it.
    delete instance;
    instance = this;

    setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.tooltip"));
    setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("widgetlibrary.tooltip.normal.label"));
    // Needed for the transparent fill in paintEvent to show through.
    setAttribute(Qt::WA_TranslucentBackground);
    m_pFade = new CWindowFadeEffect(this);

    ensurePolished();
    // The margin is the style's tool-tip frame width plus one pixel.
    setMargin(style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth, nullptr, this) + 1);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setIndent(1);
    // Only text that looks like rich text wraps at first; plain text stays on one line unless
    // fitToScreen forces wrapping.
    setWordWrap(Qt::mightBeRichText(text));

    // Watching the whole application lets any click, focus change or wheel event elsewhere hide
    // the tip.
    qApp->installEventFilter(this);
    setMouseTracking(true);
    setTipText(text);
}

CIxoToolTipLabel::~CIxoToolTipLabel()
{
    qApp->removeEventFilter(this);
    if (instance == this)
        instance = nullptr;
    m_expiryTimer.stop();
}

void CIxoToolTipLabel::setTipText(const QString& text)
{
    setText(text);
    resize(sizeHint() + extraSize());
    restartExpiryTimer();
}

QSize CIxoToolTipLabel::extraSize() const
{
    const QFontMetrics metrics(font());
    QSize extra(1, 0);
    // Always one extra pixel of width; one extra pixel of height only for a font with descent 2
    // and ascent of at least 11.
    if (metrics.descent() == 2 && metrics.ascent() >= 11)
        extra.setHeight(1);
    return extra;
}

void CIxoToolTipLabel::fitToScreen(const QRect& screen)
{
    if (screen.isNull() || width() <= screen.width())
        return;
    // A tip wider than its screen wraps, plain text too.
    setWordWrap(true);
    QSize size = sizeHint() + extraSize();
    if (size.width() > screen.width())
        size = QSize(screen.width(), heightForWidth(screen.width() - extraSize().width()) + extraSize().height());
    resize(size);
}

void CIxoToolTipLabel::restartExpiryTimer()
{
    // Ten seconds plus 40 ms for each character beyond 100; a 250-character text stays up for
    // 10000 + 40 * 150 = 16000 ms.
    m_iExpiryInterval = 10000 + 40 * qMax(0, this->text().length() - 100);
    m_expiryTimer.start(m_iExpiryInterval, this);
}

void CIxoToolTipLabel::setTipRect(QWidget* widget, const QRect& rect)
{
    // If a hot rectangle is already stored, a null widget is refused with a warning, and both
    // values stay as they were.
    if (!m_tipRect.isNull() && !widget) {
        qWarning("CIxoToolTipLabel::setTipRect: Cannot pass null widget if rect is set");
        return;
    }
    m_pTipWidget = widget;
    m_tipRect = rect;
}

bool CIxoToolTipLabel::tipChanged(const QPoint& localPos, const QString& text, QWidget* widget) const
{
    if (text != this->text() || widget != m_pTipWidget)
        return true;
    // Same text and widget count as a change only when a hot rectangle exists and the point has
    // left it.
    return !m_tipRect.isNull() && !m_tipRect.contains(localPos);
}

void CIxoToolTipLabel::placeAt(const QPoint& globalPos, QWidget* widget)
{
    const QRect screen = screenRectFor(globalPos, widget);
    fitToScreen(screen);
    const Qt::LayoutDirection direction = widget ? widget->layoutDirection() : QApplication::layoutDirection();
    const int w = width();
    const int h = height();
    // The label starts 2 pixels beside the cursor on the reading side and 21 pixels below it.
    int x = direction == Qt::RightToLeft ? globalPos.x() - w - 2 : globalPos.x() + 2;
    int y = globalPos.y() + 21;
    if (!screen.isNull()) {
        // The label flips to the other side when it runs off the right, and above the cursor when
        // it runs off the bottom, then is clamped into the screen; on a 1920-wide screen, a
        // 300-wide tip at x 1800 moves to 1800 - 304 = 1496.
        if (x + w > screen.right() + 1)
            x -= w + 4;
        if (y + h > screen.bottom() + 1)
            y = globalPos.y() - h - 3;
        if (y < screen.top())
            y = screen.top();
        if (x + w > screen.right() + 1)
            x = screen.right() + 1 - w;
        if (x < screen.left())
            x = screen.left();
        if (y + h > screen.bottom() + 1)
            y = screen.bottom() + 1 - h;
    }
    move(x, y);
}

bool CIxoToolTipLabel::isFadingOut() const
{
    return m_pFade->isRunning() && m_pFade->isFadingOut();
}

bool CIxoToolTipLabel::isFadingIn() const
{
    return m_pFade->isRunning() && !m_pFade->isFadingOut();
}

void CIxoToolTipLabel::onShowTip()
{
    if (QApplication::isEffectEnabled(Qt::UI_FadeTooltip)) {
        // Showing uses direction 0 and hiding uses 1; a fade that is already running is not
        // restarted, only given the new direction.
        m_pFade->setDirection(0);
        if (!m_pFade->isRunning())
            m_pFade->startFade(300);
    } else {
        show();
    }
}

void CIxoToolTipLabel::onHideTip()
{
    if (QApplication::isEffectEnabled(Qt::UI_FadeTooltip)) {
        m_pFade->setDirection(1);
        if (!m_pFade->isRunning())
            m_pFade->startFade(300);
    } else {
        hide();
        if (m_bTimed && m_bDeleteOnHide)
            deleteLater();
    }
}

bool CIxoToolTipLabel::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::Leave:
    case QEvent::WindowActivate:
    case QEvent::WindowDeactivate:
    case QEvent::Wheel:
        onHideTip();
        break;
    case QEvent::MouseMove:
        // A mouse move counts only on the tip's own widget, where leaving the hot rectangle hides
        // the tip.
        if (watched == m_pTipWidget && !m_tipRect.isNull()
            && !m_tipRect.contains(static_cast<QMouseEvent*>(event)->pos()))
            onHideTip();
        break;
    default:
        break;
    }
    // The event is never consumed, so the application still handles it.
    return false;
}

void CIxoToolTipLabel::timerEvent(QTimerEvent* event)
{
    // Only the expiry timer hides the tip.
    if (event->timerId() != m_expiryTimer.timerId())
        return;
    m_expiryTimer.stop();
    onHideTip();
}

void CIxoToolTipLabel::mousePressEvent(QMouseEvent*)
{
    onHideTip();
}

void CIxoToolTipLabel::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Source composition with a transparent fill clears the window's old pixels before the style
    // draws the background; the painter is ended so that QLabel::paintEvent can open its own
    // painter and draw the text on top.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    QStyleOption option;
    option.initFrom(this);
    painter.fillRect(option.rect, Qt::transparent);
    style()->drawPrimitive(IxoStyle::PE_ToolTipBackground, &option, &painter, this);
    painter.end();
    QLabel::paintEvent(event);
}

void CIxoToolTipLabel::hideEvent(QHideEvent* event)
{
    QLabel::hideEvent(event);
    // A hidden label is not shown again: it marks itself pending, so showText makes a new one, and
    // it deletes itself later.
    m_bDeletePending = true;
    deleteLater();
}

void CIxoToolTipLabel::showTimedTip(const QString& text, const QPoint& centre, int msecs, bool fade,
                                    bool deleteOnHide)
{
    // The text is set with plain setText and sized to sizeHint, without setTipText's extra size.
    auto* label = new CIxoToolTipLabel(QString(), nullptr);
    label->setText(text);
    label->resize(label->sizeHint());
    // The geometry uses the minimum size hint, centred on the given point.
    QRect geometry(QPoint(0, 0), label->minimumSizeHint());
    geometry.moveCenter(centre);
    label->setGeometry(geometry);
    if (fade) {
        label->m_pFade->setDirection(0);
        label->m_pFade->startFade(300);
    } else {
        label->show();
    }
    label->m_bTimed = true;
    label->m_bDeleteOnHide = deleteOnHide;
    // Hides after msecs; the label is the call's context, so the call is dropped if the label is
    // deleted first.
    QTimer::singleShot(msecs, label, &CIxoToolTipLabel::onHideTip);
}
