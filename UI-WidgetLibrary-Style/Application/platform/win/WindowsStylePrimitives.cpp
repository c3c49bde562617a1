// The Windows layer's primitives: the dispatch, frames, window pieces and
// panels. Indicators and tool tips are in WindowsStyleIndicators.cpp.

#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include "UI-WidgetLibrary-Style/Application/PixmapHelpers.h"
#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"
#include "UI-WidgetLibrary-Style/Application/StyleDrawing.h"
#include "UI-WidgetLibrary-Style/Application/StyleFrameDrawing.h"
#include "UI-WidgetLibrary-Style/Application/StyleIds.h"
#include "UI-WidgetLibrary-Style/Application/platform/win/WindowsStyleDrawing.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QFrame>
#include <QPainter>
#include <QStyleOption>
#include <QWidget>

#include <cmath>

using namespace WindowsImage;

namespace {

void drawMainBottomFrame(const CIxoWindowsStyle& style, QPainter* painter, const QRect& target)
{
    // The bottom frame is drawn from three image slices: left, middle and right.
    StyleDrawing::drawMainWindowBottomFrame(painter, target, style.windowsImage(FrameBottomLeft),
                                            style.windowsImage(FrameBottomMiddle), style.windowsImage(FrameBottomRight));
}

// False: the common layer.
bool drawWindowFrame(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter,
                     const QString& role)
{
    const QRect r = option->rect;
    // Every secondary or dialog role is claimed here. Only content and bottom frames draw
    // anything; the rest suppress the common layer's frame.
    if (role.contains(QLatin1String(".secondary.")) || role.contains(QLatin1String(".dialog."))) {
        if (role.endsWith(QLatin1String(".contentFrame")))
            StyleDrawing::drawThreeSlice(painter, r, style.windowsImage(DialogMiddleLeft),
                                         style.windowsImage(DialogMiddleMiddle), style.windowsImage(DialogMiddleRight));
        else if (role.endsWith(QLatin1String(".bottomFrame")))
            StyleDrawing::drawThreeSlice(painter, r, style.windowsImage(DialogBottomLeft),
                                         style.windowsImage(DialogBottomMiddle), style.windowsImage(DialogBottomRight));
        return true;
    }
    // Bottom frames of other windows are claimed too, but only ".main." ones are painted.
    if (role.endsWith(QLatin1String(".bottomFrame"))) {
        if (role.contains(QLatin1String(".main.")))
            drawMainBottomFrame(style, painter, CIxoWindowsStyle::isCompositionEnabled() ? r.adjusted(-1, 0, 1, 0) : r);
        return true;
    }
    if (role.contains(QLatin1String(".main.toolBar"))) {
        const QPen pen = painter->pen();
        painter->setPen(style.tableColor(StyleColor::FrameGray));
        painter->drawRect(r);
        painter->setPen(pen);
        // The Bridge image is stretched one pixel past the rect on the left and right, over the
        // gray outline.
        painter->drawPixmap(QRect(QPoint(r.left() - 1, r.top()), QPoint(r.right() + 1, r.bottom())),
                            style.windowsImage(Bridge));
        return true;
    }
    // The window brush is filled and both side edges get a light gray line. Without composition, a
    // main role also gets a gray box one pixel taller at the top and bottom and one pixel narrower
    // at the right.
    if (role.endsWith(QLatin1String(".contentFrame")) || role == QLatin1String("window.main")) {
        painter->fillRect(r, option->palette.brush(QPalette::Window));
        painter->save();
        painter->setPen(QColor(QStringLiteral("#BEBEBE")));
        painter->drawLine(r.topLeft(), r.bottomLeft());
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->restore();
        if (!CIxoWindowsStyle::isCompositionEnabled() && role.contains(QLatin1String(".main"))) {
            const QPen pen = painter->pen();
            painter->setPen(style.tableColor(StyleColor::FrameGray));
            painter->drawRect(QRect(QPoint(r.left(), r.top() - 1), QPoint(r.right() - 1, r.bottom() + 1)));
            painter->setPen(pen);
        }
        return true;
    }
    return false;
}

void drawFullScreenToolBar(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter)
{
    const auto* bar = ixoRecordCast<const CFullScreenToolBarStyleOption*>(option);
    if (!bar)
        return;
    enum { Play, Previous, Next };
    // Hover wins over pressed, and slots come three to a kind. A hovered Next button is
    // FullScreenButton0 + 2*3 + 2 = FullScreenButton0 + 8.
    const int s = (option->state & QStyle::State_MouseOver) ? 2 : (option->state & QStyle::State_Sunken) ? 1 : 0;
    const auto button = [&](int kind) { return style.windowsImage(Slot(FullScreenButton0 + kind * 3 + s)); };
    painter->save();
    // The painter is shifted right by the widths of the Next and Previous buttons, plus Play in
    // mode 0.
    int shift = button(Next).width() + button(Previous).width();
    if (bar->mode == 0)
        shift += button(Play).width();
    painter->translate(shift, 0);
    // Modes 0 and 1 draw their background at natural size, and any other mode stretches the photos
    // background over the rect.
    if (bar->mode == 0)
        painter->drawPixmap(option->rect.topLeft(), style.windowsImage(FullScreenVideosBackground));
    else if (bar->mode == 1)
        painter->drawPixmap(option->rect.topLeft(), style.windowsImage(FullScreenPhotosBackground));
    else
        painter->drawPixmap(option->rect, style.windowsImage(FullScreenPhotosBackground));
    if (bar->mode == 0) {
        // The played bar is 180 pixels long when full and starts at x 17. A position of 0.5 fills
        // x 17 to 107 across y 13 to 15. Negative positions clamp to 0, and clipping is off so the
        // bar is not cut.
        const double position = qMax(0.0, bar->position);
        const int played = int(std::trunc(180 * position));
        painter->setClipping(false);
        painter->fillRect(QRect(QPoint(17, 13), QPoint(17 + played, 15)), style.tableColor(StyleColor::Accent));
        if (option->state & QStyle::State_MouseOver) {
            const QPixmap handle = style.windowsImage(FullScreenProgressHandlePressed);
            // The handle is centred on the end of the played part at y 14.
            painter->drawPixmap(17 + played - int(handle.width() * 0.5), 14 - handle.height() / 2, handle);
        }
    }
    painter->restore();
}

// False: the common layer's frame.
bool drawFrame(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter, const QWidget* widget)
{
    // The order matters: textedit, hline, window roles, the alternate background, the info stripe
    // and the shared roles are all tried before the role-specific cases below.
    const QString role = CIxoCommonStyle::styleRoleOf(widget);
    const QRect r = option->rect;
    if (role == QLatin1String("textedit")) {
        StyleFrameDrawing::drawTextEditFrame(&style, option, painter, widget);
        return true;
    }
    if (role == QLatin1String("itemlist.hline")) {
        painter->fillRect(r, style.tableColor(StyleColor::FrameGray));
        return true;
    }
    if (role.startsWith(QLatin1String("window.")))
        return drawWindowFrame(style, option, painter, role);
    if (role.endsWith(QLatin1String("frame.alternatebackground"))) {
        painter->fillRect(r, style.tableColor(StyleColor::AlternateBackground));
        return true;
    }
    if (role == QLatin1String("frame.pane.infostripe")) {
        painter->drawPixmap(r, style.windowsImage(InfoStripe));
        return true;
    }
    const StyleFrameDrawing::FrameImages images{style.windowsImage(PaneHeaderGradient), style.windowsImage(RecipientPopup),
                                               style.windowsImage(VerticalMakkara), style.tableColor(StyleColor::FrameGray)};
    if (StyleFrameDrawing::drawSharedFrameRole(option, painter, widget, role, images))
        return true;
    if (role.endsWith(QLatin1String("testFrame"))) {
        painter->fillRect(r, Qt::red);
        return true;
    }
    if (role == QLatin1String("listview")) {
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        // The outline is drawn only for version 3 or later frame options whose frameShape value
        // has the bit for 2 or 4 set. Any other listview falls through to the final return.
        if (frame && frame->version >= 3 && (int(frame->frameShape) & (2 | 4))) {
            const QPen pen = painter->pen();
            painter->setPen(option->palette.color(QPalette::Mid));
            // The rect ends one pixel inside the right and bottom edges, so the one-pixel outline
            // stays within r.
            painter->drawRect(QRect(r.topLeft(), QPoint(r.right() - 1, r.bottom() - 1)));
            painter->setPen(pen);
            return true;
        }
    } else if (role == QLatin1String("fullscreen_toolbar")) {
        drawFullScreenToolBar(style, option, painter);
        return true;
    } else if (role == QLatin1String("videos_toolbar_controllers")) {
        drawNineSlicePixmap(painter, style.windowsImage(VideoBackgroundNormal), r, QMargins(5, 2, 5, 1));
        return true;
    }
    // Without a widget there is nothing to frame.
    return !widget;
}

} // namespace

void CIxoWindowsStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    if (!painter || !painter->isActive() || !option)
        return;
    const QRect r = option->rect;
    // The switch is on int so that element ids from this style's own tables, which lie outside
    // PrimitiveElement, can be cases.
    switch (int(element)) {
    case PE_Frame:
        // A false result breaks out to the common layer's primitive.
        if (drawFrame(*this, option, painter, widget))
            return;
        break;
    case PE_FrameFocusRect: {
        // A gradient button shows its focus in the colour of its caption, so
        // that the frame stands out on the dark default button as on the
        // light ones: Space and Return press the button that shows it.
        const QString role = styleRoleOf(widget);
        if (role.contains(QLatin1String("button.gradient"))) {
            // "Positive" gradient buttons draw the frame in Light, and other gradient buttons in
            // ButtonText.
            const bool dark = role.endsWith(QLatin1String("button.gradient.Positive"));
            StyleDrawing::drawDottedFocusFrame(painter, r,
                                               option->palette.color(dark ? QPalette::Light : QPalette::ButtonText));
        } else {
            StyleDrawing::drawDottedFocusFrame(painter, r);
        }
        return;
    }
    case PE_FrameMenu:
        drawNineSlicePixmap(painter, windowsImage(MenuBackground), r, QMargins(10, 10, 10, 10));
        return;
    case PE_FrameTabWidget:
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTabWidgetFrame*>(option)) {
            painter->fillRect(r, Qt::white);
            // With a zero tab bar size, only the white fill is drawn.
            if (tab->tabBarSize != QSize(0, 0))
                StyleDrawing::drawTabWidgetFrame(painter, r, 1);
        }
        return;
    case PE_PanelButtonTool:
        if (styleRoleOf(widget) == QLatin1String("button.bridge")) {
            // A bridge button shows its highlight, one pixel down, only when on. Either way, the
            // common layer never draws its panel.
            if (option->state & State_On)
                painter->drawPixmap(r.left(), r.top() + 1, windowsImage(BridgeHighlight));
            return;
        }
        break;
    case PE_FrameStatusBarItem:
    // These three primitives are drawn as nothing.
    case PE_PanelMenuBar:
    case PE_PanelStatusBar:
        return;
    case IxoStyle::PE_WindowBottomStrip:
        // With composition on, a gray top line is added and the clip is widened one pixel left,
        // right and below before the bottom frame is drawn.
        if (isCompositionEnabled()) {
            painter->setPen(tableColor(StyleColor::FrameGray));
            painter->drawLine(r.topLeft(), r.topRight());
            painter->setClipRect(QRect(QPoint(r.left() - 1, r.top()), QPoint(r.right() + 1, r.bottom() + 1)));
        }
        drawMainBottomFrame(*this, painter, r);
        return;
    case StyleIds::PE_DialogMiddle:
        StyleDrawing::drawThreeSlice(painter, r, windowsImage(DialogMiddleLeft), windowsImage(DialogMiddleMiddle),
                                     windowsImage(DialogMiddleRight));
        return;
    case PE_PanelTipLabel:
    case IxoStyle::PE_ToolTipBackground:
        WindowsStyleDrawing::drawToolTipPanel(*this, element, option, painter, widget);
        return;
    case PE_Widget:
        // Only "tooltip.action" widgets draw anything here. Every other PE_Widget draws nothing,
        // and the common layer is not called for it.
        if (styleRoleOf(widget) == QLatin1String("tooltip.action"))
            StyleDrawing::drawActionToolTip(option, painter, windowsImage(ActionToolTipLeft),
                                            windowsImage(ActionToolTipMiddle), windowsImage(ActionToolTipPointer),
                                            windowsImage(ActionToolTipRight));
        return;
    case IxoStyle::PE_Toast:
    case IxoStyle::PE_PopupWidget:
        StyleDrawing::drawToastOrPopup(option, painter, styleRoleOf(widget), windowsImage(ToastBackground),
                                       windowsImage(RecipientPopup));
        return;
    case StyleIds::PE_HomeBackground:
    case StyleIds::PE_NotifyBackground:
        StyleDrawing::drawHomeOrNotify(option, painter, styleRoleOf(widget), windowsImage(HomeBackground),
                                       windowsImage(HomeBackgroundMouseOver));
        return;
    case IxoStyle::PE_SplitterHoverHandle:
        painter->drawPixmap(r, pixmapForLayout(windowsImage(HoverHandle)));
        return;
    default:
        // All other elements try the indicator drawing first, and fall back to the common layer
        // when that returns false.
        if (WindowsStyleDrawing::drawIndicator(*this, element, option, painter, widget))
            return;
        break;
    }
    CIxoCommonStyle::drawPrimitive(element, option, painter, widget);
}
