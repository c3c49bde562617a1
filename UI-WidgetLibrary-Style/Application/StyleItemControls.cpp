// The common layer's item-list rows, bridge tool buttons and tab-bar tabs;
// every other control element is Qt's Windows style's.

#include "UI-WidgetLibrary-Style/Application/Style.h"

#include "UI-WidgetLibrary-Style/Application/StyleItemDrawing.h"

using namespace CommonImage;

namespace {

// Colour table entry of the line between item-list rows.
constexpr int kRowSeparatorColour = 18;

} // namespace

void CIxoCommonStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    if (option && painter && drawItemAndTabControl(element, option, painter, widget))
        return;
    QWindowsStyle::drawControl(element, option, painter, widget);
}

bool CIxoCommonStyle::drawItemAndTabControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                            const QWidget* widget) const
{
    switch (element) {
    case CE_ItemViewItem:
        if (styleRoleOf(widget) != QLatin1String("itemlist.view"))
            return false;
        StyleItemDrawing::drawItemListRow(proxy(), option, painter, widget, tableColor(kRowSeparatorColour));
        return true;
    case CE_ToolButtonLabel:
        if (styleRoleOf(widget) != QLatin1String("button.bridge"))
            return false;
        StyleItemDrawing::drawBridgeToolButtonLabel(option, painter, commonImage(BridgeHighlight), 0);
        return true;
    case CE_TabBarTab:
        StyleItemDrawing::drawTab(proxy(), option, painter, widget);
        return true;
    case CE_TabBarTabShape:
        StyleItemDrawing::drawTabShape(option, painter, commonImage(TabSelected), commonImage(TabUnselected));
        return true;
    default:
        return false;
    }
}
