// The Windows layer's item-list rows and bridge tool buttons, from its own
// images and colour table; the rest goes to the common layer.

#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"
#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"

using namespace WindowsImage;

namespace {

// Colour table entry of the line between item-list rows.
// The Windows bridge background sits this far below the button's centre.
constexpr int kBridgeBackgroundDrop = 2;

} // namespace

bool CIxoWindowsStyle::drawWindowsItemControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                              const QWidget* widget) const
{
    ItemControlLook look;
    look.separator = tableColor(StyleColor::PaleGray);
    look.bridgeBackground = windowsImage(BridgeHighlight);
    look.bridgeBackgroundDrop = kBridgeBackgroundDrop;
    return drawItemControl(element, option, painter, widget, look);
}
