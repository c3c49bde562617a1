/*
 * Checks the colour table that defaultColorTable returns. One test pins each of its 31 rows to an
 * exact opaque RGB value. The other checks that indices with no row, including the gaps at 15 and
 * 31, give an invalid colour.
 */
#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"

#include <gtest/gtest.h>

namespace {

TEST(StyleColorTable, HoldsThirtyOneOpaqueRows)
{
    const struct {
        int index;
        int red, green, blue;
    } rows[] = {
        {0, 255, 255, 255},  {1, 255, 255, 255},  {2, 234, 234, 234},  {3, 187, 188, 186},  {4, 99, 99, 99},
        {5, 0, 102, 170},    {6, 255, 255, 255},  {7, 238, 238, 238},  {8, 0, 153, 187},    {9, 76, 183, 207},
        {10, 76, 183, 207},  {11, 248, 248, 248}, {12, 156, 156, 156}, {13, 170, 221, 255}, {14, 255, 238, 17},
        {16, 187, 0, 136},   {17, 0, 0, 119},     {18, 221, 221, 221}, {19, 186, 186, 186}, {20, 99, 99, 99},
        {21, 76, 183, 207},  {22, 238, 238, 238}, {23, 222, 222, 223}, {24, 247, 247, 247}, {25, 131, 131, 131},
        {26, 51, 51, 51},    {27, 204, 204, 204}, {28, 167, 167, 167}, {29, 235, 235, 236}, {30, 169, 169, 169},
        {32, 169, 169, 169},
    };
    const QMap<int, QColor> table = defaultColorTable();
    // The size check catches extra rows, which the loop over the listed rows alone would miss.
    EXPECT_EQ(table.size(), 31);
    for (const auto& row : rows) {
        // ASSERT ends the test at the first missing index, before its value is compared.
        ASSERT_TRUE(table.contains(row.index)) << row.index;
        EXPECT_EQ(table.value(row.index), QColor(row.red, row.green, row.blue)) << row.index;
        EXPECT_EQ(table.value(row.index).alpha(), 255) << row.index;
    }
}

TEST(StyleColorTable, IndicesWithoutARowGiveAnInvalidColour)
{
    const QMap<int, QColor> table = defaultColorTable();
    // QMap::value returns a default-constructed QColor for an absent key, and that colour is
    // invalid.
    for (int index : {15, 31, 33, -1})
        EXPECT_FALSE(table.value(index).isValid()) << index;
}

} // namespace
