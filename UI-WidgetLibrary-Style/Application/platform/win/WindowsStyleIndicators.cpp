// The Windows layer's indicators (arrows, branch, check box, radio button,
// spin buttons) and its tool-tip panels.

#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include "UI-WidgetLibrary-Style/Application/PixmapHelpers.h"
#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"
#include "UI-WidgetLibrary-Style/Application/StyleDrawing.h"
#include "UI-WidgetLibrary-Style/Application/platform/win/WindowsStyleDrawing.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPainter>
#include <QPolygonF>
#include <QStyleOption>
#include <QTransform>
#include <QWidget>

using namespace WindowsImage;

namespace {

// A sunken or hovered button takes the pressed arrow. The image is centred in the rect and then
// lowered by 3 pixels.
void drawDownArrow(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter)
{
    const bool pressed = option->state & (QStyle::State_Sunken | QStyle::State_MouseOver);
    const QPixmap arrow = style.windowsImage(pressed ? MenuButtonArrowPressed : MenuButtonArrow);
    painter->drawPixmap(StyleDrawing::centredOn(arrow.size(), option->rect).translated(0, 3), arrow);
}

// The origin moves to the rect's centre, so the caller's points are small offsets around it; the
// up arrow, for example, spans x from -2 to 2. The brush takes the pen's button-text colour so the
// triangle is filled, and save and restore keep the translation and colours from reaching later
// drawing.
void drawTriangle(const QStyleOption* option, QPainter* painter, const QPolygonF& points)
{
    painter->save();
    const QRect r = option->rect;
    painter->translate(r.left() + r.width() * 0.5, r.top() + r.height() * 0.5);
    painter->setPen(option->palette.brush(QPalette::ButtonText).color());
    painter->setBrush(painter->pen().brush());
    painter->drawPolygon(points, Qt::OddEvenFill);
    painter->restore();
}

void drawBranch(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter)
{
    const QStyle::State state = option->state;
    const bool selected = state & QStyle::State_Selected;
    // A selected row gets the accent colour behind the branch; any other row is filled
    // transparent.
    painter->fillRect(option->rect, selected ? QBrush(style.tableColor(StyleColor::Accent)) : QBrush(Qt::transparent));
    // The expand icon is drawn only for an item that has children.
    if (!(state & QStyle::State_Item) || !(state & QStyle::State_Children))
        return;
    const QIcon icon = style.standardIcon(IxoStyle::SP_SecondarySyncInfoHideShow, nullptr, nullptr);
    const bool hover = state & QStyle::State_MouseOver;
    // Disabled wins over everything else. Hover gives Active when the row is unselected and
    // Selected when it is selected; otherwise the mode is Normal.
    const QIcon::Mode mode = !(state & QStyle::State_Enabled) ? QIcon::Disabled
                             : hover && !selected             ? QIcon::Active
                             : hover && selected              ? QIcon::Selected
                                                              : QIcon::Normal;
    // The pixmap is at most 10 by 10, even inside a larger rect.
    QPixmap pixmap = icon.pixmap(option->rect.size().boundedTo(QSize(10, 10)), mode,
                                 (state & QStyle::State_On) ? QIcon::On : QIcon::Off);
    if (pixmap.isNull())
        return;
    if (state & QStyle::State_Open)
        pixmap = pixmap.transformed(QTransform().rotate(90), Qt::FastTransformation);
    QRect at(QPoint(0, 0), pixmap.size());
    at.moveRight(option->rect.right());
    // The icon is right-aligned and vertically centred: in a rect 20 pixels high, a 10-pixel icon
    // starts 5 pixels below the rect's top.
    at.moveTop(option->rect.top() + (option->rect.height() - at.height()) / 2);
    painter->drawPixmap(at, pixmap);
}

void drawCheckIndicator(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget)
{
    QStyle::State state;
    int set = CheckBox0;
    const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option);
    // View items of option version 4 or later ignore hover. Buttons keep their full state and can
    // switch to the white set through the isWhiteCheckBox property. Any other option draws
    // nothing.
    if (item && item->version >= 4) {
        state = option->state & ~QStyle::State_MouseOver;
    } else if (qstyleoption_cast<const QStyleOptionButton*>(option)) {
        state = option->state;
        if (widget && widget->property("isWhiteCheckBox").toBool())
            set = CheckBoxWhite0;
    } else {
        return;
    }
    const QString role = CIxoCommonStyle::styleRoleOf(widget);
    // Read-only applies only to the plain checkbox role, and only with a widget whose readOnly
    // property is true.
    const bool readOnly = role == QLatin1String("checkbox") && widget && widget->property("readOnly").toBool();
    const qreal opacity = painter->opacity();
    // A read-only box is drawn as enabled and not hovered, at 40% opacity. The opacity saved above
    // is restored after drawing.
    if (readOnly) {
        state = (state | QStyle::State_Enabled) & ~QStyle::State_MouseOver;
        painter->setOpacity(0.4);
    }
    // The index picks one of the six images inside the chosen set, in the order the header gives
    // for check indicators, and is added to the set's first slot.
    const int index = StyleDrawing::indicatorImageIndex(state & QStyle::State_On, state & QStyle::State_Enabled,
                                                        state & QStyle::State_MouseOver);
    // The user check box is shifted 2 pixels to the right, or 2 to the left in a right-to-left
    // layout.
    if (role == QLatin1String("checkbox.user"))
        painter->translate(QApplication::layoutDirection() == Qt::RightToLeft ? -2 : 2, 0);
    const QPixmap image = style.windowsImage(Slot(set + index));
    painter->drawPixmap(StyleDrawing::centredOn(image.size(), option->rect), image);
    painter->setOpacity(opacity);
}

void drawRadioIndicator(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter,
                        const QWidget* widget)
{
    if (!qstyleoption_cast<const QStyleOptionButton*>(option))
        return;
    const QStyle::State state = option->state;
    const bool enabled = state & QStyle::State_Enabled;
    bool on = state & QStyle::State_On;
    // A disabled indicator shows the button's own checked state; without a
    // button the option's state stands.
    if (!enabled) {
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            on = button->isChecked();
    }
    // The radio button uses the same index scheme as the check box, offset from RadioButton0.
    const int index = StyleDrawing::indicatorImageIndex(on, enabled, state & QStyle::State_MouseOver);
    const QPixmap image = style.windowsImage(Slot(RadioButton0 + index));
    painter->drawPixmap(StyleDrawing::centredOn(image.size(), option->rect), image);
}

void drawSpinButton(const CIxoWindowsStyle& style, bool up, const QStyleOption* option, QPainter* painter)
{
    if (!qstyleoption_cast<const QStyleOptionSpinBox*>(option))
        return;
    // The values are 0 normal, 1 pressed and 2 mouse-over, matching the slot order after
    // SpinUpNormal and SpinDownNormal. Sunken wins over hover.
    const int state = (option->state & QStyle::State_Sunken) ? 1 : (option->state & QStyle::State_MouseOver) ? 2 : 0;
    const Slot first = up ? SpinUpNormal : SpinDownNormal;
    painter->drawPixmap(option->rect, style.windowsImage(Slot(first + state)));
}

void drawArrowedToolTip(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter)
{
    const auto* arrow = ixoRecordCast<const CIxoStyleOptionArrowToolTip*>(option);
    if (!arrow)
        return;
    // The arrow image follows the alignment: top or left picks up or left, and anything else picks
    // down or right.
    const bool vertical = arrow->orientation == Qt::Vertical;
    QPixmap image;
    QSize size;
    if (vertical) {
        image = style.windowsImage((arrow->alignment & Qt::AlignTop) ? ToolTipArrowUp : ToolTipArrowDown);
        // The size always comes from the up image (or the left one below), whichever way the arrow
        // points, so each pair of images is taken to share one size.
        size = style.windowsImage(ToolTipArrowUp).size();
    } else {
        image = style.windowsImage((arrow->alignment & Qt::AlignLeft) ? ToolTipArrowLeft : ToolTipArrowRight);
        size = style.windowsImage(ToolTipArrowLeft).size();
    }
    const QMargins margins = style.tableMargins(StyleMargins::ArrowedToolTipFrame);
    const QRect body = option->rect;
    const QRect arrowRect =
        StyleDrawing::arrowToolTipArrowRect(body, size, arrow->alignment, vertical, arrow->offset, margins);
    // The frame is clipped to everything except the arrow's rect, so it does not paint under the
    // arrow. Clipping is then switched off so the arrow itself can be drawn.
    painter->setClipRegion(QRegion(body).subtracted(QRegion(arrowRect)));
    drawNineSlicePixmap(painter, style.windowsImage(ToolTipArrowed), body, margins);
    painter->setClipping(false);
    painter->drawPixmap(arrowRect, image);
}

} // namespace

namespace WindowsStyleDrawing {

// Returns true for each element drawn here and false for all others, so the caller can draw those
// another way.
bool drawIndicator(const CIxoWindowsStyle& style, QStyle::PrimitiveElement element, const QStyleOption* option,
                   QPainter* painter, const QWidget* widget)
{
    switch (element) {
    case QStyle::PE_IndicatorArrowDown:
        drawDownArrow(style, option, painter);
        return true;
    case QStyle::PE_IndicatorArrowLeft:
        drawTriangle(option, painter, QPolygonF({QPointF(1, -2), QPointF(1, 2), QPointF(-1, 0)}));
        return true;
    case QStyle::PE_IndicatorArrowRight:
        drawTriangle(option, painter, QPolygonF({QPointF(-1, -2), QPointF(1, 0), QPointF(-1, 2)}));
        return true;
    case QStyle::PE_IndicatorArrowUp:
        drawTriangle(option, painter, QPolygonF({QPointF(-2, 1), QPointF(2, 1), QPointF(0, -1)}));
        return true;
    case QStyle::PE_IndicatorBranch:
        drawBranch(style, option, painter);
        return true;
    case QStyle::PE_IndicatorCheckBox:
    case QStyle::PE_IndicatorItemViewItemCheck:
        drawCheckIndicator(style, option, painter, widget);
        return true;
    case QStyle::PE_IndicatorRadioButton:
        drawRadioIndicator(style, option, painter, widget);
        return true;
    case QStyle::PE_IndicatorSpinUp:
    case QStyle::PE_IndicatorSpinDown:
        drawSpinButton(style, element == QStyle::PE_IndicatorSpinUp, option, painter);
        return true;
    default:
        return false;
    }
}

// Always returns true. A widget with none of the three tool-tip roles gets no panel at all.
bool drawToolTipPanel(const CIxoWindowsStyle& style, QStyle::PrimitiveElement, const QStyleOption* option,
                      QPainter* painter, const QWidget* widget)
{
    const QString role = CIxoCommonStyle::styleRoleOf(widget);
    if (role == QLatin1String("tooltip")) {
        drawNineSlicePixmap(painter, style.windowsImage(ToolTip), option->rect,
                            style.tableMargins(StyleMargins::ToolTipFrame));
    } else if (role == QLatin1String("tooltip.restore")) {
        QMargins margins = style.tableMargins(StyleMargins::RestoreToolTip);
        // Right to left swaps the side margins: (35, 0, 20, 0) becomes (20, 0, 35, 0).
        if (option->direction == Qt::RightToLeft)
            margins = QMargins(margins.right(), margins.top(), margins.left(), margins.bottom());
        drawNineSlicePixmap(painter, CIxoCommonStyle::pixmapForLayout(style.windowsImage(RestoreArrow)), option->rect,
                            margins);
    } else if (role == QLatin1String("tooltip.textfield")) {
        drawArrowedToolTip(style, option, painter);
    }
    return true;
}

} // namespace WindowsStyleDrawing
