/*
 * Routes tool tips into the shared CIxoToolTipLabel. The event filter answers ToolTip events for
 * any widget whose tool tip is set. showText decides whether the current label is updated, hidden
 * or replaced by a new one. The only shared state is the label's static instance pointer, which
 * the label sets and clears itself.
 */
#include "UI-WidgetLibrary/Application/IxoToolTip.h"

#include "UI-WidgetLibrary/Application/IxoToolTipLabel.h"

#include <QHelpEvent>
#include <QWidget>

CIxoToolTip::CIxoToolTip(QObject* parent)
    : QObject(parent)
{
    if (parent)
        parent->installEventFilter(this);
}

CIxoToolTip::~CIxoToolTip()
{
    if (parent())
        parent()->removeEventFilter(this);
    // Destroying the filter also disposes of any label still current.
    if (CIxoToolTipLabel::instance)
        CIxoToolTipLabel::instance->deleteLater();
}

bool CIxoToolTip::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->toolTip().isEmpty())
        return false;
    showText(static_cast<QHelpEvent*>(event)->globalPos(), widget->toolTip(), widget);
    // Returning true keeps the toolkit from showing its own tip for this event.
    return true;
}

void CIxoToolTip::showText(const QPoint& globalPos, const QString& text, QWidget* widget)
{
    showText(globalPos, text, widget, QRect());
}

void CIxoToolTip::showText(const QPoint& globalPos, const QString& text, QWidget* widget, const QRect& rect)
{
    if (CIxoToolTipLabel* label = CIxoToolTipLabel::instance) {
        if (text.isEmpty()) {
            label->onHideTip();
            return;
        }
        // A label that fades out or is hidden (its deletion already asked
        // for) is not reused: a new one takes its place.
        if (!label->isFadingOut() && !label->isDeletePending()) {
            // Position relative to the widget for the hot-rectangle check; with no widget, the
            // global point is used as is.
            const QPoint local = widget ? widget->mapFromGlobal(globalPos) : globalPos;
            // With the same text and widget and the point still inside the hot rectangle, the
            // label is left alone, so its expiry timer keeps running.
            if (label->tipChanged(local, text, widget)) {
                label->setTipText(text);
                label->setTipRect(widget, rect);
                label->placeAt(globalPos, widget);
                if (label->isHidden())
                    label->onShowTip();
            }
            return;
        }
    }
    // An empty text with no reusable label leaves nothing to hide.
    if (text.isEmpty())
        return;
    auto* label = new CIxoToolTipLabel(text, widget);
    label->setTipRect(widget, rect);
    label->placeAt(globalPos, widget);
    label->onShowTip();
}

void CIxoToolTip::hideText()
{
    showText(QPoint(0, 0), QString(), nullptr);
}

void CIxoToolTip::showTimedTip(const QString& text, const QPoint& centre, int msecs, bool fade, bool deleteOnHide)
{
    CIxoToolTipLabel::showTimedTip(text, centre, msecs, fade, deleteOnHide);
}
