/*
 * Places a frameless, translucent tip window so that the arrow drawn by the style touches a point,
 * and keeps it there. showTip sizes the window, gets its rectangle from computeGeometry and the
 * style metrics, and installs event filters on the anchor and on the content of the nearest
 * enclosing scroll area. On show, it also filters the anchor's top-level window. eventFilter sends
 * window moves, anchor paints and moves, and other moves to the matching follow step, and each
 * shifts the tip by how far the anchor moved globally. showEvent lifts the tip off the task bar
 * and records the lift for paintEvent. hideEvent drops the window filter again.
 */
#include "IxoArrowToolTip.h"

#include "IxoEffects.h"
#include "IxoNativeWindow.h"
#include "IxoStyleContract.h"
#include "IxoWorkArea.h"
#include "IxoWidgetPrivate.h"

#include "Platform/WindowSystem/WinWindows.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QMoveEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>

// Holds the tip's two labels, its fade effect and the state that showTip records for the filters
// to compare against; the labels are children of the tip.
class CIxoArrowToolTipPrivate : public CIxoWidgetPrivate
{
public:
    explicit CIxoArrowToolTipPrivate(QWidget* owner)
        : CIxoWidgetPrivate(owner)
        , m_pIconLabel(new QLabel(owner))
        , m_pTextLabel(new QLabel(owner))
        , m_pFade(new CWindowFadeEffect(owner))
    {
    }

    QLabel* m_pIconLabel;
    QLabel* m_pTextLabel;
    QPointer<QWidget> m_pContent;
    QPointer<QWidget> m_pScrollContent;
    bool m_useToolTipText = false;
    // The anchor's global rectangle as last seen. followAnchor and followScroll move the tip by
    // the difference from it, then store the new rectangle.
    QRect m_anchorRect;
    // The target point in anchor coordinates, rederived by every anchored showTip.
    QPoint m_anchorPoint;
    // The alignment of the current showing. showTip resets it from m_defaultAlignment each time,
    // and for a tip without an anchor it may change the horizontal part.
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignTop;
    Qt::Alignment m_defaultAlignment = Qt::AlignLeft | Qt::AlignTop;
    Qt::Orientation m_orientation = Qt::Vertical;
    // Set once the anchor filter is installed, so later showings skip installing it again.
    bool m_anchorFiltered = false;
    // Set only when followScroll hid the tip, so it brings back only tips it hid itself and leaves
    // tips hidden by the caller alone.
    bool m_hiddenByScroll = false;
    CWindowFadeEffect* m_pFade;
    // Either zero or the negative lift from liftAboveTaskBar; paintEvent passes it to the style.
    int m_taskBarOffset = 0;
    QPointer<QWidget> m_pAnchor;
    // The top-level window filtered while shown.
    QPointer<QWidget> m_pAnchorWindow;
};

namespace {

QRect globalRect(const QWidget* widget)
{
    // The global top-left plus the widget's size, so anchor positions can be compared across
    // events.
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

CIxoArrowToolTip::CIxoArrowToolTip(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags | Qt::FramelessWindowHint)
{
    // Lets the parts of the window that the style leaves unpainted show through, such as the area
    // around the arrow.
    setAttribute(Qt::WA_TranslucentBackground);
    d = new CIxoArrowToolTipPrivate(this);
    // The parent also acts as the anchor. Without one, showTip flips the arrow at the screen edges
    // instead of following a widget.
    d->m_pAnchor = parent;
    setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.tooltip.textfield"));

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(d->m_pTextLabel);
    // In the layout, the icon follows the text when the application runs right-to-left and
    // precedes it otherwise.
    if (QApplication::layoutDirection() == Qt::RightToLeft)
        layout->addWidget(d->m_pIconLabel);
    else
        layout->insertWidget(0, d->m_pIconLabel);
    d->m_pIconLabel->hide();
    d->m_pTextLabel->setWordWrap(true);
    // With SetFixedSize, the tip always takes its layout's size hint, so adjustSize in showTip
    // yields the size that computeGeometry places.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

CIxoArrowToolTip::~CIxoArrowToolTip()
{
    // Removes the filters only from objects that are still alive; QPointer reads null for deleted
    // ones.
    if (d->m_pAnchor)
        d->m_pAnchor->removeEventFilter(this);
    if (d->m_pAnchorWindow)
        d->m_pAnchorWindow->removeEventFilter(this);
    if (d->m_pScrollContent)
        d->m_pScrollContent->removeEventFilter(this);
    // setVisible checks d before using it, so clearing it here keeps later calls away from freed
    // memory.
    delete d;
    d = nullptr;
}

// Starts from the current size centred on p. When vertical, the top goes to p, or the bottom goes
// to p plus the arrow depth for bottom alignment, and the rectangle then shifts right by the style
// offset. When horizontal, the left edge goes depth pixels left of p, or the right edge depth
// pixels right of it, and the rectangle shifts up by the offset. Example: a 100x40 tip, depth 8,
// offset 10, p (200,300), vertical, top alignment: centring gives left 151, top 281; moveTop makes
// the top 300; the shift makes the left 161.
QRect CIxoArrowToolTip::computeGeometry(const QPoint& p, Qt::Alignment alignment, Qt::Orientation orientation) const
{
    QRect r(0, 0, width(), height());
    CIxoStyleOptionArrowToolTip option;
    option.initFrom(this);
    option.rect = r;
    option.alignment = alignment;
    option.orientation = orientation;
    const int offset = style()->pixelMetric(IxoStyle::PM_ArrowToolTipOffset, &option, this);
    const int depth = style()->pixelMetric(IxoStyle::PM_ArrowToolTipDepth, &option, this);
    r.moveCenter(p);
    if (orientation == Qt::Vertical) {
        if (alignment & Qt::AlignBottom)
            r.moveBottom(p.y() + depth);
        else
            r.moveTop(p.y());
        r.translate(offset, 0);
    } else {
        if (alignment & Qt::AlignLeft)
            r.moveLeft(p.x() - depth);
        else
            r.moveRight(p.x() + depth);
        r.translate(0, -offset);
    }
    return r;
}

void CIxoArrowToolTip::showTip(const QPoint& p, bool fade)
{
    // Each showing starts from the default alignment, so the edge correction below applies to this
    // showing only.
    d->m_alignment = d->m_defaultAlignment;
    // The size must be current before computeGeometry reads width and height.
    adjustSize();

    QWidget* anchor = d->m_pAnchor;
    if (anchor) {
        d->m_anchorPoint = anchor->mapFromGlobal(p);
        d->m_anchorRect = globalRect(anchor);
        if (!d->m_anchorFiltered) {
            anchor->installEventFilter(this);
            d->m_anchorFiltered = true;
        }
        // Only the first QScrollArea up the parent chain that has a content widget is watched.
        // Move events of that content reach followScroll through eventFilter.
        if (!d->m_pScrollContent) {
            for (QWidget* w = anchor; w; w = w->parentWidget()) {
                auto* area = qobject_cast<QScrollArea*>(w);
                if (area && area->widget()) {
                    d->m_pScrollContent = area->widget();
                    d->m_pScrollContent->installEventFilter(this);
                    break;
                }
            }
        }
    } else {
        // A free tip turns its arrow round rather than leave the screen.
        const QRect r0 = computeGeometry(p, d->m_defaultAlignment, d->m_orientation);
        // An empty monitor rectangle skips the correction.
        const QRect s = ixoMonitorAt(p);
        if (!s.isEmpty()) {
            // Only the horizontal part changes. A right edge more than one pixel past the screen's
            // right sets AlignRight; a left edge before the screen's left sets AlignLeft.
            if (r0.right() > s.right() + 1)
                d->m_alignment = (d->m_alignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignRight;
            else if (r0.left() < s.left())
                d->m_alignment = (d->m_alignment & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
        }
    }

    const QRect r = computeGeometry(p, d->m_alignment, d->m_orientation);
    // When fading, the window first takes its new geometry while invisible. A visible tip is
    // repainted at zero opacity. A hidden one is shown briefly, fully transparent, to take the
    // geometry, and its opacity is restored. hide() then passes through setVisible, which leaves
    // the opacity at zero.
    if (fade) {
        if (isVisible()) {
            setWindowOpacity(0.0);
            repaint();
        } else {
            const qreal opacity = windowOpacity();
            setWindowOpacity(0.0);
            QWidget::setVisible(true);
            setGeometry(r);
            QWidget::setVisible(false);
            setWindowOpacity(opacity);
        }
        hide();
    }
    setGeometry(r);

    // A hidden anchor leaves the tip placed but not shown.
    if (anchor && anchor->isHidden())
        return;
    if (fade) {
        // Direction 0 here and 1 in hideTip, both with the same duration argument.
        d->m_pFade->setDirection(0);
        d->m_pFade->startFade(300);
    } else {
        setWindowOpacity(1.0);
        show();
    }
}

void CIxoArrowToolTip::showTipAt(const QPoint& anchorPos, bool fade)
{
    QWidget* anchor = d->m_pAnchor;
    if (!anchor)
        return;
    d->m_anchorPoint = anchorPos;
    // Converts to global coordinates; showTip then derives the anchor point back from the global
    // point.
    showTip(anchor->mapToGlobal(anchorPos), fade);
}

void CIxoArrowToolTip::hideTip()
{
    d->m_pFade->setDirection(1);
    d->m_pFade->startFade(300);
}

void CIxoArrowToolTip::setText(const QString& text)
{
    // The text label shows only when the text is non-empty and no content widget has replaced it;
    // setPixmap applies the same rule to the icon.
    d->m_pTextLabel->setVisible(!text.isEmpty() && !d->m_pContent);
    d->m_pTextLabel->setText(text);
}

void CIxoArrowToolTip::setPixmap(const QPixmap& pixmap)
{
    d->m_pIconLabel->setVisible(!pixmap.isNull() && !d->m_pContent);
    d->m_pIconLabel->setPixmap(pixmap);
}

void CIxoArrowToolTip::setUseToolTipText(bool use)
{
    d->m_useToolTipText = use;
}

void CIxoArrowToolTip::setArrowAlignment(Qt::Alignment alignment)
{
    // Stored already mirrored for right-to-left: a left alignment is kept as right.
    d->m_defaultAlignment = QStyle::visualAlignment(layoutDirection(), alignment);
    update();
}

void CIxoArrowToolTip::setArrowOrientation(Qt::Orientation orientation)
{
    d->m_orientation = orientation;
    update();
}

Qt::Alignment CIxoArrowToolTip::arrowAlignment() const
{
    return d->m_defaultAlignment;
}

Qt::Alignment CIxoArrowToolTip::currentArrowAlignment() const
{
    return d->m_alignment;
}

Qt::Orientation CIxoArrowToolTip::arrowOrientation() const
{
    return d->m_orientation;
}

QPoint CIxoArrowToolTip::anchorPoint() const
{
    return d->m_anchorPoint;
}

int CIxoArrowToolTip::taskBarOffset() const
{
    return d->m_taskBarOffset;
}

QRect CIxoArrowToolTip::tipGeometry(const QPoint& globalPos) const
{
    // The rectangle for that point with the default alignment, without the edge flip and without
    // moving the tip.
    return computeGeometry(globalPos, d->m_defaultAlignment, d->m_orientation);
}

QWidget* CIxoArrowToolTip::anchorWidget() const
{
    // Falls back to parentWidget when the stored anchor pointer is null.
    return d->m_pAnchor ? d->m_pAnchor.data() : parentWidget();
}

void CIxoArrowToolTip::setContentWidget(QWidget* widget)
{
    auto* row = static_cast<QHBoxLayout*>(layout());
    // The content that gives way leaves the tip's face: out of the row and
    // hidden (it stays its owner's), never painted over what replaces it.
    QWidget* previous = d->m_pContent;
    // Only a different widget that is still in the row is taken out; setting the same widget again
    // keeps it in place.
    if (previous && previous != widget && row->indexOf(previous) >= 0) {
        row->removeWidget(previous);
        previous->hide();
    }
    if (widget) {
        if (row->indexOf(widget) < 0)
            row->insertWidget(0, widget);
        widget->show();
        d->m_pTextLabel->hide();
        d->m_pIconLabel->hide();
    } else {
        // With no content, each label comes back only if it has something to show.
        d->m_pTextLabel->setVisible(!d->m_pTextLabel->text().isEmpty());
        d->m_pIconLabel->setVisible(!d->m_pIconLabel->pixmap(Qt::ReturnByValue).isNull());
    }
    d->m_pContent = widget;
}

QLabel* CIxoArrowToolTip::textLabel() const
{
    return d->m_pTextLabel;
}

QLabel* CIxoArrowToolTip::iconLabel() const
{
    return d->m_pIconLabel;
}

bool CIxoArrowToolTip::handleToolTipEvent(QObject* object, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget || event->type() != QEvent::ToolTip)
        return false;
    // A disabled tip still reports the event as taken, without showing anything.
    if (!isEnabled())
        return true;
    if (d->m_useToolTipText)
        setText(widget->toolTip());
    auto* help = static_cast<QHelpEvent*>(event);
    // Moves the point 2 pixels up for bottom-aligned arrows and 2 pixels down otherwise.
    const QPoint shift = (d->m_defaultAlignment & Qt::AlignBottom) ? QPoint(0, -2) : QPoint(0, 2);
    showTip(widget->mapToGlobal(help->pos()) + shift, true);
    return true;
}

void CIxoArrowToolTip::setVisible(bool visible)
{
    // Every hide first drops the opacity to zero and repaints, including the hide inside showTip's
    // fade path. The d check covers calls made after the destructor cleared it.
    if (!visible && d) {
        setWindowOpacity(0.0);
        repaint();
    }
    QWidget::setVisible(visible);
}

// A blocked window dims the tip to half opacity and an unblocked one restores it. A move of the
// anchor's separate top-level window shifts the tip and the stored rectangle. A paint or move of
// the anchor runs followAnchor, and any other move, such as the scroll content's, runs
// followScroll. The filter returns false in every case, so watched objects still receive their
// events.
bool CIxoArrowToolTip::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* anchor = d->m_pAnchor;
    const QEvent::Type type = event->type();
    if (type == QEvent::WindowBlocked) {
        setWindowOpacity(0.5);
    } else if (type == QEvent::WindowUnblocked) {
        setWindowOpacity(1.0);
    } else if (type == QEvent::Move && watched == d->m_pAnchorWindow && watched != anchor) {
        auto* moveEvent = static_cast<QMoveEvent*>(event);
        const QPoint delta = moveEvent->pos() - moveEvent->oldPos();
        move(pos() + delta);
        // Shifting the stored rectangle too keeps followAnchor from moving the tip a second time
        // for the same window move.
        d->m_anchorRect.translate(delta);
    } else if ((type == QEvent::Paint || type == QEvent::Move) && watched == anchor) {
        followAnchor();
    } else if (type == QEvent::Move) {
        followScroll();
    }
    return false;
}

void CIxoArrowToolTip::followAnchor()
{
    QWidget* anchor = d->m_pAnchor;
    // Reached only with the anchor as the watched object, so the anchor is non-null here. Example:
    // the anchor's top-left goes from (100,50) to (100,80), and the tip moves down 30.
    const QRect now = globalRect(anchor);
    if (now == d->m_anchorRect)
        return;
    move(pos() + (now.topLeft() - d->m_anchorRect.topLeft()));
    d->m_anchorRect = now;
}

void CIxoArrowToolTip::followScroll()
{
    QWidget* anchor = d->m_pAnchor;
    if (!anchor)
        return;
    const QRect now = globalRect(anchor);
    if (now == d->m_anchorRect)
        return;
    // The widget at the anchor's centre decides. If anything else is there, a visible tip hides;
    // if the anchor is there again, the tip shows only if followScroll hid it.
    QWidget* under = QApplication::widgetAt(now.center());
    if (under != anchor && isVisible()) {
        hide();
        d->m_hiddenByScroll = true;
    } else if (under == anchor && d->m_hiddenByScroll && isHidden()) {
        show();
        d->m_hiddenByScroll = false;
    }
    // The tip keeps tracking the anchor even while hidden, so it reappears in the right place.
    move(pos() + (now.topLeft() - d->m_anchorRect.topLeft()));
    d->m_anchorRect = now;
}

void CIxoArrowToolTip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CIxoStyleOptionArrowToolTip option;
    option.initFrom(this);
    option.alignment = d->m_alignment;
    option.orientation = d->m_orientation;
    option.offset = d->m_taskBarOffset;
    // The body and arrow are drawn by this single primitive, using the current alignment and the
    // task bar lift; the labels paint over it as children.
    style()->drawPrimitive(IxoStyle::PE_ToolTipBackground, &option, &painter, this);
}

void CIxoArrowToolTip::showEvent(QShowEvent* event)
{
    // Reset for each showing; liftAboveTaskBar sets it again only when it moves the tip.
    d->m_taskBarOffset = 0;
    QWidget* anchor = d->m_pAnchor;
    QWidget* window = anchor ? anchor->window() : nullptr;
    // Filters the top-level window only when it is a separate window, not the anchor or the tip
    // itself; hideEvent removes the filter.
    if (window && window != anchor && window != this) {
        window->installEventFilter(this);
        d->m_pAnchorWindow = window;
    }
    liftAboveTaskBar();
    QWidget::showEvent(event);
}

void CIxoArrowToolTip::liftAboveTaskBar()
{
    WinWindows::APPBARDATA bar;
    bar.cbSize = 36;
    bar.hWnd = ixoNativeWindow(this);
    // A failed query leaves the tip where it is.
    if (!WinWindows::SHAppBarMessage(WinWindows::ABM_GETTASKBARPOS, &bar))
        return;
    const WinWindows::RECT& t = bar.rc;
    // b is the tip's bottom-left pixel in global coordinates.
    const QPoint b = mapToGlobal(QPoint(0, height() - 1));
    // A tip whose corner lies on the task bar is lifted, and one hanging
    // past a bottom bar; a bar on the top, left or right edge must not move
    // tips that are elsewhere.
    const bool inColumns = b.x() >= t.left && b.x() <= t.right;
    const bool onBar = inColumns && b.y() >= t.top && b.y() <= t.bottom;
    const bool pastBottomBar = inColumns && bar.uEdge == WinWindows::ABE_BOTTOM && b.y() >= t.top;
    const bool onTaskBar = onBar || pastBottomBar;
    if (!onTaskBar)
        return;
    // Moves the tip up so that pixel lands on the bar's top row. Example: bar top 1040, b.y 1060:
    // the tip rises 20 and the offset becomes -20.
    move(x(), y() - (b.y() - t.top));
    d->m_taskBarOffset = t.top - b.y();
    update();
}

void CIxoArrowToolTip::hideEvent(QHideEvent* event)
{
    // While hidden, the tip stops following window moves; showEvent installs the filter again.
    if (d->m_pAnchorWindow) {
        d->m_pAnchorWindow->removeEventFilter(this);
        d->m_pAnchorWindow = nullptr;
    }
    QWidget::hideEvent(event);
}
