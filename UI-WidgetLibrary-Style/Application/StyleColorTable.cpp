/*
 * Builds the style's index-to-colour map once from a fixed list of RGB rows and hands every caller
 * a copy of that one map.
 */
#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"

QMap<int, QColor> defaultColorTable()
{
    struct Row {
        int index;
        int red, green, blue;
    };
    // Rows are listed out of index order; QMap::insert orders by key, so the listing order does
    // not matter, and a repeated index would keep the colour of its later row.
    static const Row kRows[] = {
        {0, 255, 255, 255},  {1, 255, 255, 255},  {2, 234, 234, 234},  {3, 187, 188, 186},
        {4, 99, 99, 99},     {7, 238, 238, 238},  {5, 0, 102, 170},    {6, 255, 255, 255},
        {11, 248, 248, 248}, {13, 170, 221, 255}, {14, 255, 238, 17},  {8, 0, 153, 187},
        {9, 76, 183, 207},   {10, 76, 183, 207},  {16, 187, 0, 136},   {17, 0, 0, 119},
        {18, 221, 221, 221}, {12, 156, 156, 156}, {19, 186, 186, 186}, {20, 99, 99, 99},
        {21, 76, 183, 207},  {22, 238, 238, 238}, {23, 222, 222, 223}, {24, 247, 247, 247},
        {25, 131, 131, 131}, {26, 51, 51, 51},    {27, 204, 204, 204}, {28, 167, 167, 167},
        {29, 235, 235, 236}, {30, 169, 169, 169}, {32, 169, 169, 169},
    };
    // Built once; every style holds an implicitly shared copy.
    static const QMap<int, QColor> kTable = [] {
        QMap<int, QColor> table;
        for (const Row& row : kRows)
            table.insert(row.index, QColor(row.red, row.green, row.blue));
        return table;
    }();
    // Returns by value; QMap is implicitly shared, so each copy shares the one table until a
    // holder modifies its own copy.
    return kTable;
}
