#pragma once
// The style's colour table: every colour the style uses apart from its
// images, by index. The style cache (StyleCache.h) keeps the one copy every
// style starts from.

#include <QColor>
#include <QMap>

// Index to colour; indices 15 and 31 have no row.
QMap<int, QColor> defaultColorTable();
