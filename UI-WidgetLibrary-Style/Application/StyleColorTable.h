#pragma once
// The style's colour table: every colour the style uses apart from its
// images, by index. The style cache (StyleCache.h) keeps the one copy every
// style starts from.

#include <QColor>
#include <QMap>

// Index to colour; indices 15 and 31 have no row.
QMap<int, QColor> defaultColorTable();

// The rows the style reads, by what it draws with them.
namespace StyleColor {
enum Row : int {
    BaseWhite = 0, // palette base
    WindowWhite = 1, // palette window
    FrameGray = 3, // separator lines and frames; palette mid
    FieldGray = 7, // the filter field's background
    Accent = 8, // highlight, links, hover texts, bars
    AccentLight = 10, // inactive highlight
    AlternateBackground = 11,
    PaleGray = 18, // disabled links, list row separators
    DimText = 20, // menu bar texts
    MenuBackground = 22,
    AlternateBase = 24,
    SecondaryText = 25, // palette light, hint texts
    Text = 26,
    DisabledText = 27,
};
} // namespace StyleColor
