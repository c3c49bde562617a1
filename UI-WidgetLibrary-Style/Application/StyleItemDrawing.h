#pragma once
// Drawing shared by both style layers for the item list's rows, the bridge
// tool button's icon and tab-bar tabs. Each function draws with the style it
// is given, so that the layer's own images, tables and sub-element rules
// take part.

#include <QColor>
#include <QPixmap>

class QPainter;
class QStyle;
class QStyleOption;
class QWidget;

namespace StyleItemDrawing {

// A row of role "itemlist.view" (CE_ItemViewItem); separator: the colour of
// the line between rows. Draws nothing without a view-item option.
void drawItemListRow(const QStyle* style, const QStyleOption* option, QPainter* painter, const QWidget* widget,
                     const QColor& separator);

// The icon of a tool button of role "button.bridge" (CE_ToolButtonLabel) on
// its background image, centred and moved down by backgroundDrop pixels.
void drawBridgeToolButtonLabel(const QStyleOption* option, QPainter* painter, const QPixmap& background,
                               int backgroundDrop);

// The tab's nine-sliced image, mirrored right to left (CE_TabBarTabShape).
void drawTabShape(const QStyleOption* option, QPainter* painter, const QPixmap& selected, const QPixmap& unselected);

// Shape, then label with the icon and its reflection (CE_TabBarTab).
void drawTab(const QStyle* style, const QStyleOption* option, QPainter* painter, const QWidget* widget);

} // namespace StyleItemDrawing
