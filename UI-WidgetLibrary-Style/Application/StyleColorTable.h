#pragma once
// The style's colour table: every colour the style uses apart from its
// images, by index. Both style layers hold a copy built here.

#include <QColor>
#include <QMap>

// Index to colour; indices 15 and 31 have no row.
QMap<int, QColor> defaultColorTable();
