/*
 * Tests WinResources::LoadString against a string table filled through ResourcesTestControl. An
 * unknown id answers 0 with an emptied text, and a found string is cut so that one place of the
 * buffer stays free.
 */
#include "Platform/WinResources.h"
#include "Platform/testing/ResourcesTestControl.h"

#include <gtest/gtest.h>

TEST(WinResourcesTest, EmptyTableFindsNothing)
{
    ResourcesTestControl::reset();
    QString text = QStringLiteral("left over");
    EXPECT_EQ(0, WinResources::LoadString(nullptr, 2030, text, 260));
    EXPECT_TRUE(text.isEmpty());
}

TEST(WinResourcesTest, FilledStringIsCutToTheBuffer)
{
    ResourcesTestControl::setString(7, QStringLiteral("abcdef"));
    QString text;
    EXPECT_EQ(6, WinResources::LoadString(nullptr, 7, text, 260));
    EXPECT_EQ(QStringLiteral("abcdef"), text);
    // A buffer of 4 holds 3 characters, and a buffer of 1 holds none.
    EXPECT_EQ(3, WinResources::LoadString(nullptr, 7, text, 4));
    EXPECT_EQ(QStringLiteral("abc"), text);
    EXPECT_EQ(0, WinResources::LoadString(nullptr, 7, text, 1));
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(0, WinResources::LoadString(nullptr, 8, text, 260));

    ResourcesTestControl::reset();
    EXPECT_EQ(0, WinResources::LoadString(nullptr, 7, text, 260));
}
