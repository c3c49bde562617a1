// The common layer's item-list rows, bridge tool buttons and tab-bar tabs;
// every other control element is Qt's Windows style's.

#include "UI-WidgetLibrary-Style/Application/Style.h"

#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"
#include "UI-WidgetLibrary-Style/Application/StyleItemDrawing.h"

using namespace CommonImage;

namespace {

// Colour table entry of the line between item-list rows.

} // namespace

// Tries the shared item-list and bridge-button painting with the common layer's separator colour
// and bridge image, then draws the tab elements. false tells the caller that none of them applied.
bool CIxoCommonStyle::drawItemAndTabControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                            const QWidget* widget) const
{
    ItemControlLook look;
    look.separator = commonColor(StyleColor::PaleGray);
    look.bridgeBackground = commonImage(BridgeHighlight);
    if (drawItemControl(element, option, painter, widget, look))
        return true;
    switch (element) {
    case CE_TabBarTab:
        // drawTab asks the proxy for the tab shape, so the shape request passes back through the
        // proxy.
        StyleItemDrawing::drawTab(proxy(), option, painter, widget);
        return true;
    case CE_TabBarTabShape:
        StyleItemDrawing::drawTabShape(option, painter, commonImage(TabSelected), commonImage(TabUnselected));
        return true;
    default:
        return false;
    }
}

bool CIxoCommonStyle::drawItemControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget, const ItemControlLook& look) const
{
    // Each branch needs both the element and the widget's role to match; every other case returns
    // false and draws nothing.
    if (element == CE_ItemViewItem && styleRoleOf(widget) == QLatin1String("itemlist.view")) {
        StyleItemDrawing::drawItemListRow(proxy(), option, painter, widget, look.separator);
        return true;
    }
    if (element == CE_ToolButtonLabel && styleRoleOf(widget) == QLatin1String("button.bridge")) {
        StyleItemDrawing::drawBridgeToolButtonLabel(option, painter, look.bridgeBackground, look.bridgeBackgroundDrop);
        return true;
    }
    return false;
}
