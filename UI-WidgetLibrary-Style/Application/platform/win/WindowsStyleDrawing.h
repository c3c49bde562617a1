#pragma once
// The Windows layer's drawing steps that its dispatch functions reach, by
// file: indicators and tool tips (WindowsStyleIndicators.cpp), menus
// (WindowsStyleMenus.cpp), the secondary button and the small controls
// (WindowsStyleSmallControls.cpp). Each returns false when the element goes to
// the common layer.

#include <QStyle>

class CIxoWindowsStyle;
class QPainter;
class QStyleOption;
class QWidget;

namespace WindowsStyleDrawing {

bool drawIndicator(const CIxoWindowsStyle& style, QStyle::PrimitiveElement element, const QStyleOption* option,
                   QPainter* painter, const QWidget* widget);
bool drawToolTipPanel(const CIxoWindowsStyle& style, QStyle::PrimitiveElement element, const QStyleOption* option,
                      QPainter* painter, const QWidget* widget);

void drawMenuItem(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter,
                  const QWidget* widget);
void drawMenuBarItem(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget);
void drawMenuBarEmptyArea(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter);

void drawSecondaryButton(const CIxoWindowsStyle& style, const QStyleOption* option, QPainter* painter,
                         const QWidget* widget);
bool drawSmallControl(const CIxoWindowsStyle& style, QStyle::ControlElement element, const QStyleOption* option,
                      QPainter* painter, const QWidget* widget);

} // namespace WindowsStyleDrawing
