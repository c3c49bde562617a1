// The Windows layer's item-list rows and bridge tool buttons, from its own
// images and colour table; the rest goes to the common layer.

#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include "UI-WidgetLibrary-Style/Application/StyleItemDrawing.h"

using namespace WindowsImage;

namespace {

// Colour table entry of the line between item-list rows.
constexpr int kRowSeparatorColour = 18;
// The Windows bridge background sits this far below the button's centre.
constexpr int kBridgeBackgroundDrop = 2;

} // namespace

void CIxoWindowsStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (option && painter && drawItemControl(element, option, painter, widget))
        return;
    CIxoCommonStyle::drawControl(element, option, painter, widget);
}

bool CIxoWindowsStyle::drawItemControl(ControlElement element, const QStyleOption* option, QPainter* painter,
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
        StyleItemDrawing::drawBridgeToolButtonLabel(option, painter, windowsImage(BridgeHighlight),
                                                    kBridgeBackgroundDrop);
        return true;
    default:
        return false;
    }
}
