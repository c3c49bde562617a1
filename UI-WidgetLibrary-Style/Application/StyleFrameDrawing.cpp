/*
 * Frame drawing that both layers share. Text edits get either a line-edit panel or, when their
 * background is hidden, only a focus ring around the viewport. drawSharedFrameRole chooses a
 * drawing by the style role string and returns false for roles it does not know, so the caller can
 * draw them instead.
 */
#include "UI-WidgetLibrary-Style/Application/StyleFrameDrawing.h"

#include "UI-WidgetLibrary-Style/Application/PixmapHelpers.h"
#include "UI-WidgetLibrary-Style/Application/Style.h"
#include "UI-WidgetLibrary-Style/Application/StyleDrawing.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace StyleFrameDrawing {

void drawTextEditFrame(const QStyle* style, const QStyleOption* option, QPainter* painter, const QWidget* widget)
{
    // Without a widget, nothing is drawn.
    if (!widget)
        return;
    // A missing "backgroundVisible" property reads as false, so such a view gets no panel.
    if (!widget->property("backgroundVisible").toBool()) {
        // Without a border of its own a view that holds the keys (to scroll,
        // to reach its links) still shows that it does.
        if (option->state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            // Only the QStyleOption part is copied, giving the focus option the view's state,
            // palette and rect.
            focus.QStyleOption::operator=(*option);
            // Round the text, clear of the scroll bars that would hide it.
            QRect ring = option->rect;
            // The viewport's geometry is in the scroll area's coordinates, the same ones as
            // option->rect.
            if (const auto* area = qobject_cast<const QAbstractScrollArea*>(widget))
                ring = area->viewport()->geometry();
            // The ring is widened by 2 and made 1 pixel taller.
            focus.rect = ring.adjusted(0, 0, 2, 1);
            // save/restore puts back the caller's pen after the text-coloured pen is set for the
            // focus primitive.
            painter->save();
            painter->setPen(option->palette.color(QPalette::Text));
            style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
            painter->restore();
        }
        return;
    }
    QStyleOptionFrame frame;
    frame.state = option->state;
    frame.direction = option->direction;
    frame.rect = option->rect;
    frame.fontMetrics = option->fontMetrics;
    frame.palette = option->palette;
    // The panel is drawn with a one-pixel line, whatever the view's own frame width is.
    frame.lineWidth = 1;
    style->drawPrimitive(QStyle::PE_PanelLineEdit, &frame, painter, widget);
}

void drawBottomLine(QPainter* painter, const QRect& rect, const QColor& color)
{
    // The caller's pen is put back after the line.
    const QPen pen = painter->pen();
    painter->setPen(color);
    painter->drawLine(rect.bottomLeft(), rect.bottomRight());
    painter->setPen(pen);
}

namespace {

void drawPaneHeader(const QStyleOption* option, QPainter* painter, const QPixmap& image)
{
    const QRect r = option->rect;
    // Opacity is forced to full, so the header ignores any fading left on the painter.
    painter->setOpacity(1.0);
    // The band is as high as the header image, from the rect's top; the rest of the rect is left
    // unpainted.
    const QRect band(QPoint(r.left(), r.top()), QPoint(r.right(), r.top() + image.height() - 1));
    drawNineSlicePixmap(painter, image, band, QMargins());
    painter->setOpacity(1.0);
    painter->setPen(Qt::white);
    // A white line runs under the band's last row.
    painter->drawLine(band.bottomLeft(), band.bottomRight());
}

void drawShadowLabel(const QStyleOption* option, QPainter* painter)
{
    const QPen saved = painter->pen();
    QPen pen(QColor(235, 235, 235));
    pen.setJoinStyle(Qt::RoundJoin);
    painter->setPen(pen);
    const QRect r = option->rect;
    // Roundness in percent of half the sides, as the older relative call had it.
    painter->drawRoundedRect(r, 10, 10, Qt::RelativeSize);
    // A second, darker outline one pixel shorter is drawn over the light one, so the bottom edge
    // looks shaded.
    pen.setColor(QColor(198, 198, 198));
    painter->setPen(pen);
    painter->drawRoundedRect(QRect(r.topLeft(), QPoint(r.right(), r.bottom() - 1)), 10, 10, Qt::RelativeSize);
    painter->setPen(saved);
}

bool isShadowLabelUnderHeader(const QWidget* widget)
{
    // The shadow label is drawn only under a "frame.pane.header" parent; in other places the role
    // falls through to false.
    return widget && widget->parentWidget()
           && CIxoCommonStyle::styleRoleOf(widget->parentWidget()) == QLatin1String("frame.pane.header");
}

} // namespace

bool drawSharedFrameRole(const QStyleOption* option, QPainter* painter, const QWidget* widget, const QString& role,
                         const FrameImages& images)
{
    const QRect r = option->rect;
    if (role == QLatin1String("frame.pane.header")) {
        drawPaneHeader(option, painter, images.paneHeader);
    } else if (role == QLatin1String("line") || role == QLatin1String("messages.contentpane.hline")
               || role.startsWith(QLatin1String("line."))) {
        drawBottomLine(painter, r, QColor(235, 235, 235));
    } else if (role == QLatin1String("itemlist")) {
        // Only the widget named "widgetLibrary.itemList" gets the recipient popup image; other
        // item lists get a gray rounded frame.
        if (widget && widget->objectName() == QLatin1String("widgetLibrary.itemList")) {
            drawNineSlicePixmap(painter, images.recipientPopup, r, QMargins(28, 28, 28, 28));
        } else {
            painter->setPen(images.frameGray);
            StyleDrawing::drawRoundedFrame(painter, r, 5);
        }
    } else if (role == QLatin1String("custom.shadowlabel") && isShadowLabelUnderHeader(widget)) {
        drawShadowLabel(option, painter);
    } else if (role == QLatin1String("frame.vertical.makkara")) {
        // The image starts at the rect's horizontal middle and is stretched to the rect's height.
        painter->drawPixmap(QRect(r.left() + r.width() / 2, r.top(), images.verticalMakkara.width(), r.height()),
                            images.verticalMakkara);
    } else if (role == QLatin1String("frame.roundedgray")) {
        const QColor gray = QColor::fromRgb(248, 248, 248);
        painter->setPen(gray);
        painter->setBrush(gray);
        StyleDrawing::drawRoundedFrame(painter, r, 8);
    } else {
        // Unknown roles return false and draw nothing.
        return false;
    }
    return true;
}

} // namespace StyleFrameDrawing
