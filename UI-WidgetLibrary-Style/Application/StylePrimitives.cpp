// The common layer's primitives: frames, panels, the line edit, the branch
// arrow, tool-tip clipping and the library's own panels.

#include "UI-WidgetLibrary-Style/Application/Style.h"

#include "UI-WidgetLibrary-Style/Application/PixmapHelpers.h"
#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"
#include "UI-WidgetLibrary-Style/Application/StyleDrawing.h"
#include "UI-WidgetLibrary-Style/Application/StyleFrameDrawing.h"
#include "UI-WidgetLibrary-Style/Application/StyleIds.h"
#include "UI-WidgetLibrary-Style/Application/StyleLineEditDrawing.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QPainter>
#include <QPolygon>
#include <QStyleOption>
#include <QTransform>
#include <QWidget>

using namespace CommonImage;

namespace {

// Paints a frame for a "window." role. It returns true in every case, so Qt's own frame is never
// drawn for such roles, even when nothing is painted here.
bool drawWindowFrame(const CIxoCommonStyle& style, const QStyleOption* option, QPainter* painter,
                     const QString& role)
{
    const QRect r = option->rect;
    // ".dialog." roles are drawn the same way as ".secondary." ones.
    const bool secondary = role.contains(QLatin1String(".secondary.")) || role.contains(QLatin1String(".dialog."));
    // For a bottom frame, secondary roles get the gray edge stretched with 18-pixel fixed ends,
    // ".main." roles get the three-piece bottom, and any other role draws nothing.
    if (role.endsWith(QLatin1String(".bottomFrame"))) {
        if (secondary)
            drawNineSlicePixmap(painter, style.commonImage(BottomGrayEdge), r, QMargins(18, 0, 18, 0));
        else if (role.contains(QLatin1String(".main.")))
            StyleDrawing::drawMainWindowBottomFrame(painter, r, style.commonImage(FrameBottomLeft),
                                                    style.commonImage(FrameBottomMiddle),
                                                    style.commonImage(FrameBottomRight));
        return true;
    }
    // Draws a FrameGray rectangle, then restores the caller's pen. The rectangle runs from one row
    // above the option rectangle to one row below it and stops one column short of its right edge.
    const auto outline = [&] {
        const QPen pen = painter->pen();
        painter->setPen(style.commonColor(StyleColor::FrameGray));
        painter->drawRect(QRect(QPoint(r.left(), r.top() - 1), QPoint(r.right() - 1, r.bottom() + 1)));
        painter->setPen(pen);
    };
    if (role.contains(QLatin1String(".main.toolBar"))) {
        outline();
        // The bridge image is drawn after the outline and is one pixel wider on each side, so it
        // covers the outline's vertical edges.
        painter->drawPixmap(QRect(QPoint(r.left() - 1, r.top()), QPoint(r.right() + 1, r.bottom())),
                            style.commonImage(Bridge));
    } else if (role.endsWith(QLatin1String(".contentFrame")) || role == QLatin1String("window.main")) {
        if (role.contains(QLatin1String(".main")))
            outline();
    } else if (role == QLatin1String("window.main.brandStripe")) {
        painter->save();
        painter->drawPixmap(QRect(QPoint(r.left() - 1, r.top()), QPoint(r.right() + 1, r.top() + 4)),
                            style.commonImage(BrandStripe));
        painter->restore();
    }
    return true;
}

// False: Qt's frame.
bool drawFrame(const CIxoCommonStyle& style, const QStyleOption* option, QPainter* painter, const QWidget* widget)
{
    // Returning false sends the caller to Qt's frame drawing.
    const QString role = CIxoCommonStyle::styleRoleOf(widget);
    if (role == QLatin1String("textedit")) {
        StyleFrameDrawing::drawTextEditFrame(&style, option, painter, widget);
        return true;
    }
    // These roles draw nothing here, yet return true so that Qt's frame is suppressed as well.
    if (role == QLatin1String("itemlist.hline") || role.endsWith(QLatin1String("frame.alternatebackground"))
        || role == QLatin1String("line") || role == QLatin1String("messages.contentpane.hline")
        || role.endsWith(QLatin1String("testFrame")))
        return true;
    // The shared frame drawing picks from these images and the gray by role; the window roles are
    // tried only when it declines.
    const StyleFrameDrawing::FrameImages images{style.commonImage(PaneHeaderBackground),
                                               style.commonImage(RecipientPopup),
                                               style.commonImage(VerticalMakkara), style.commonColor(StyleColor::FrameGray)};
    if (StyleFrameDrawing::drawSharedFrameRole(option, painter, widget, role, images))
        return true;
    if (role.startsWith(QLatin1String("window.")))
        return drawWindowFrame(style, option, painter, role);
    return false;
}

// Draws a triangle pointing right around the rectangle's centre, and pointing down when the branch
// is open.
void drawBranchIndicator(const QStyleOption* option, QPainter* painter)
{
    // Items without children get no indicator.
    if (!(option->state & QStyle::State_Children))
        return;
    // The outer and inner triangles are defined around the origin: the tip at x 3 or 2, and the
    // base at x -1, 8 or 6 pixels tall.
    QPolygon outer({QPoint(3, 0), QPoint(-1, 4), QPoint(-1, -4)});
    QPolygon inner({QPoint(2, 0), QPoint(-1, 3), QPoint(-1, -3)});
    QTransform transform;
    transform.translate(option->rect.center().x(), option->rect.center().y());
    // Rotating by 90 degrees in Qt's y-down coordinates maps the tip (3, 0) to (0, 3), so the
    // arrow points down.
    if (option->state & QStyle::State_Open)
        transform.rotate(90);
    outer = transform.map(outer);
    inner = transform.map(inner);
    painter->save();
    // Selected rows use white for both triangles. Otherwise the outline is gray and the filled
    // inner triangle is black.
    const bool selected = option->state & QStyle::State_Selected;
    painter->setPen(selected ? QColor(Qt::white) : QColor(127, 127, 127));
    painter->drawPolygon(outer, Qt::OddEvenFill);
    const QColor innerColor = selected ? QColor(Qt::white) : QColor(Qt::black);
    painter->setPen(innerColor);
    painter->setBrush(innerColor);
    painter->drawPolygon(inner, Qt::OddEvenFill);
    painter->restore();
}

// The common layer fills the arrowed tip white and leaves the body clipped
// around its arrow; it draws no image.
void clipArrowedToolTip(const CIxoCommonStyle& style, const QStyleOption* option, QPainter* painter,
                        const QString& role)
{
    // Only a "tooltip.textfield" role drawn with an arrow tool-tip option is handled; anything
    // else returns without painting.
    const auto* arrow = ixoRecordCast<const CIxoStyleOptionArrowToolTip*>(option);
    if (role != QLatin1String("tooltip.textfield") || !arrow)
        return;
    const QRect body = option->rect;
    painter->fillRect(body, Qt::white);
    // The arrow image's size, up for vertical tips and left for horizontal ones, decides the arrow
    // rectangle that is cut out of the clip.
    const bool vertical = arrow->orientation == Qt::Vertical;
    const QPixmap image = vertical ? style.commonImage(ToolTipArrowUp) : style.commonImage(ToolTipArrowLeft);
    const QRect arrowRect =
        StyleDrawing::arrowToolTipArrowRect(body, image.size(), arrow->alignment, vertical, arrow->offset,
                                            style.commonMargins(StyleMargins::ArrowedToolTipFrame));
    // The clip is deliberately not restored, so painting after this call leaves the arrow area
    // alone.
    painter->setClipRegion(QRegion(body).subtracted(QRegion(arrowRect)));
}

} // namespace

// Roles are handled per element. Each case either returns after its own drawing, or breaks to let
// QWindowsStyle draw.
void CIxoCommonStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const
{
    // Without an option or a painter, nothing is drawn, not even by the base style.
    if (!option || !painter)
        return;
    const QString role = styleRoleOf(widget);
    const QRect r = option->rect;
    // The switch uses an int so that the library's own element ids, which lie outside Qt's enum,
    // can be case labels.
    switch (int(element)) {
    case PE_Frame:
        if (drawFrame(*this, option, painter, widget))
            return;
        break;
    case PE_FrameGroupBox:
        painter->setPen(QColor(214, 213, 211));
        StyleDrawing::drawRoundedFrame(painter, r, 3);
        return;
    case PE_FrameTabWidget:
        // The tab widget's frame is drawn only when a tab bar is present. This case returns either
        // way, so the base frame is never drawn.
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option)) {
            if (tab->tabBarSize != QSize(0, 0))
                StyleDrawing::drawTabWidgetFrame(painter, r, 2);
        }
        return;
    case PE_PanelButtonTool:
        // A "button.bridge" tool button draws the highlight image only while it is checked, and no
        // panel at all when unchecked.
        if (role == QLatin1String("button.bridge")) {
            if (option->state & State_On) {
                const QPixmap image = commonImage(BridgeHighlight);
                painter->drawPixmap(r, image, QRect(QPoint(0, -10), QPoint(image.width() - 1, image.height() - 1)));
            }
            return;
        }
        break;
    case PE_PanelLineEdit:
        StyleLineEditDrawing::drawLineEditPanel(*this, option, painter, widget);
        return;
    case IxoStyle::PE_ValidatingLineEditFrame:
        StyleLineEditDrawing::drawValidatingLineEdit(this, option, painter, widget);
        return;
    case IxoStyle::PE_WindowBottomStrip:
        StyleDrawing::drawMainWindowBottomFrame(painter, r, commonImage(FrameBottomLeft),
                                                commonImage(FrameBottomMiddle), commonImage(FrameBottomRight));
        return;
    case PE_IndicatorBranch:
        drawBranchIndicator(option, painter);
        return;
    // Tool-tip backgrounds only get the white fill and clip for the arrowed text-field tip;
    // nothing else is painted for them here.
    case PE_PanelTipLabel:
    case IxoStyle::PE_ToolTipBackground:
        clipArrowedToolTip(*this, option, painter, role);
        return;
    // Only "tooltip.action" widgets paint anything for PE_Widget; every other widget paints
    // nothing and skips the base style.
    case PE_Widget:
        if (role == QLatin1String("tooltip.action"))
            StyleDrawing::drawActionToolTip(option, painter, commonImage(ActionToolTipLeft),
                                            commonImage(ActionToolTipMiddle), commonImage(ActionToolTipPointer),
                                            commonImage(ActionToolTipRight));
        return;
    case PE_PanelItemViewItem:
        // List popup items get their own panel; other item views fall through to the base style.
        if (role == QLatin1String("listpopup.view") || role == QLatin1String("listpopup.view.frame")) {
            StyleDrawing::drawListPopupItem(this, option, painter, widget);
            return;
        }
        break;
    // "itemlist.view" rows draw no row panel; other views get the base style's row painting.
    case PE_PanelItemViewRow:
        if (role == QLatin1String("itemlist.view"))
            return;
        break;
    case IxoStyle::PE_Toast:
    case IxoStyle::PE_PopupWidget:
        StyleDrawing::drawToastOrPopup(option, painter, role, commonImage(ToastBackground), commonImage(RecipientPopup));
        return;
    case StyleIds::PE_HomeBackground:
    case StyleIds::PE_NotifyBackground:
        StyleDrawing::drawHomeOrNotify(option, painter, role, commonImage(HomeBackground),
                                       commonImage(HomeBackgroundMouseOver));
        return;
    // The hover handle goes through pixmapForLayout before it is stretched over the rectangle.
    case IxoStyle::PE_SplitterHoverHandle:
        painter->drawPixmap(r, pixmapForLayout(commonImage(HoverHandle)));
        return;
    case IxoStyle::PE_TextEditHighlight:
        drawNineSlicePixmap(painter, commonImage(TextHighlightBubble), r, QMargins(5, 0, 5, 0));
        return;
    default:
        break;
    }
    // Reached by any element or role not handled above.
    QWindowsStyle::drawPrimitive(element, option, painter, widget);
}
