/*
 * Draws the line edit's panel from the common layer's images. A frame option must be version 2 or
 * later before anything is drawn. A widget whose "filterLook" property is true gets the
 * search-field look: an optional grey strip, a three-part field image and the filter icon. Any
 * other widget gets the nine-sliced border, and the validating edit adds a rounded tint over the
 * panel the style draws.
 */
#include "UI-WidgetLibrary-Style/Application/StyleLineEditDrawing.h"

#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"

#include "UI-WidgetLibrary-Style/Application/PixmapHelpers.h"
#include "UI-WidgetLibrary-Style/Application/Style.h"
#include "UI-WidgetLibrary-Style/Application/StyleIds.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

using namespace CommonImage;

namespace StyleLineEditDrawing {

namespace {

const QStyleOptionFrame* frameOption(const QStyleOption* option)
{
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    // Returns null both for a non-frame option and for an older frame version, so callers treat
    // the two cases alike.
    return frame && frame->version >= 2 ? frame : nullptr;
}

void drawFilterLook(const CIxoCommonStyle& style, const QStyleOptionFrame* option, QPainter* painter,
                    const QWidget* widget)
{
    const QRect r = option->rect;
    int margin = 0;
    int half = 0;
    // Only a widget that fills its own background gets the strip, the top line and the inset. With
    // a metric of 15, margin is 15 and half is int(7.5) = 7. Otherwise both stay 0 and the field
    // sits at the rect's top-left.
    if (widget->autoFillBackground()) {
        margin = style.pixelMetric(IxoStyle::PM_LineEditFilterMargin, option, widget);
        half = int(margin * 0.5);
        painter->fillRect(r, style.commonColor(StyleColor::FieldGray));
        painter->drawPixmap(r, style.commonImage(FilterBoxBackground));
        painter->save();
        painter->setPen(QColor(219, 219, 221));
        painter->drawLine(r.topLeft(), r.topRight());
        painter->restore();
    }
    const QPixmap field =
        style.commonImage((option->state & QStyle::State_HasFocus) ? FilterHighlight : FilterNormal);
    if (!field.isNull()) {
        const int w = field.width();
        const int h = field.height();
        // The field image is split at its middle. For w = 31, c = 15: source columns 0–14 form the
        // left cap, column 14 is stretched across the middle, and columns 16 onward form the right
        // cap at the far end, each moved in by half.
        const int c = w / 2;
        const int width = r.width();
        // In right-to-left layout the caps come from the mirrored image. The stretched middle
        // column is still taken from the unmirrored one.
        const QPixmap caps = option->direction == Qt::RightToLeft ? CIxoCommonStyle::pixmapForLayout(field) : field;
        painter->drawPixmap(QRect(QPoint(c + half, margin), QPoint(width - w + c - half, h - 1 + margin)), field,
                            QRect(c - 1, 0, 1, h));
        painter->drawPixmap(QRect(QPoint(half, margin), QPoint(c - 1 + half, h - 1 + margin)), caps,
                            QRect(0, 0, c, h));
        painter->drawPixmap(QRect(QPoint(width - c - half, margin), QPoint(width - 1 - half, h - 1 + margin)), caps,
                            QRect(c + 1, 0, c, h));
    }
    const QPixmap icon = style.standardPixmap(StyleIds::SP_LineEditFilter, option, widget);
    // The icon is placed 5 pixels inside the field's top-left corner, so it follows the same
    // inset.
    painter->drawPixmap(r.left() + half + 5, r.top() + margin + 5, icon);
}

} // namespace

void drawLineEditPanel(const CIxoCommonStyle& style, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget)
{
    const QStyleOptionFrame* frame = frameOption(option);
    // A zero or negative line width means no border, so nothing is drawn at all.
    if (!frame || frame->lineWidth <= 0)
        return;
    // widget is checked here because drawFilterLook reads autoFillBackground from it without a
    // check of its own.
    if (widget && widget->property("filterLook").toBool()) {
        drawFilterLook(style, frame, painter, widget);
        return;
    }
    const QPixmap border = style.commonImage((option->state & QStyle::State_HasFocus) ? LineEditBorderActiveIn
                                                                                        : LineEditBorderActive);
    drawNineSlicePixmap(painter, border, option->rect, style.commonMargins(StyleMargins::LineEditBorder));
}

void drawValidatingLineEdit(const QStyle* style, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget)
{
    const QStyleOptionFrame* frame = frameOption(option);
    if (!frame)
        return;
    style->drawPrimitive(QStyle::PE_PanelLineEdit, option, painter, widget);
    // Only a Flat frame gets the error tint; any other feature set leaves just the panel.
    if (frame->features != QStyleOptionFrame::Flat)
        return;
    // The antialiasing hint is turned back off only when it was off before, so a painter that
    // already had it keeps it.
    const bool antialiased = painter->renderHints() & QPainter::Antialiasing;
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setBrush(QColor(245, 238, 238, 221));
    painter->setPen(QPen(QColor(162, 134, 133), 1.0));
    const QRect r = option->rect;
    // The rect is inset by 2 at the top-left and 3 at the bottom-right. For a rect at (0,0) of
    // 100×30, it runs from (2,2) to (96,26) with corners of radius 4.
    painter->drawRoundedRect(QRect(QPoint(r.left() + 2, r.top() + 2), QPoint(r.right() - 3, r.bottom() - 3)), 4, 4);
    if (!antialiased)
        painter->setRenderHint(QPainter::Antialiasing, false);
}

} // namespace StyleLineEditDrawing
