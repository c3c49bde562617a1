#pragma once
// Polish rules both style layers apply, each a small step over one widget.

#include <QString>

#include <functional>

class QFont;
class QFrame;
class QPalette;
class QWidget;

namespace StylePolish {

// Mouse-over tracking for buttons, item views (on their viewport) and sliders.
void setHoverAttribute(QWidget* widget);

// A plain Qt widget without a role gets a default one; true when it is a
// line frame (horizontal or vertical) or got a role here.
void giveDefaultRole(QWidget* widget, int popupButtonWidth);

// The rules by role that only touch margins and palettes (placeholders,
// popups, dashboard, send-message and edit-contact frames); true on a match.
bool applyMarginAndPaletteRules(QWidget* widget, const QString& role);

// Line frames by role: "line...", "itemlist.hline", "messages.contentpane.hline",
// "frame.vertical.makkara"; true on a match.
bool applyLineRules(QFrame* frame, const QString& role, int makkaraWidth);

// Splitter handle width; true when the widget is a splitter.
bool applySplitterRule(QWidget* widget, const QString& role, int carouselHandleHeight);

// Font roles the style gives toolbar buttons; true on a match.
bool giveToolbarFontRole(QWidget* widget, const QString& role, bool windowsLayer);

// Reads the widget's font role and line spacing, runs the lookup and, when
// it answers true, sets font and palette and writes the line spacing back.
using FontRoleLookup = std::function<bool(const QString& role, QPalette& palette, QFont& font, int& lineSpacing)>;
void applyWidgetFontRole(QWidget* widget, bool preferAntialias, const FontRoleLookup& lookup);

} // namespace StylePolish
