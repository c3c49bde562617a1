#include "Application/Engine/TeaserText.h"

#include "tests/support/MachineRootTest.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

class TeaserTextTest : public MachineRootTest
{
};

TEST_F(TeaserTextTest, OneTextPerLanguageIdTheLastLineWinning)
{
    const QMap<uint, QString> texts = TeaserText::parse("1033  Hello  \r\n1031Hallo\n1033 Again \nno id\n");
    EXPECT_EQ(texts.size(), 3);
    EXPECT_EQ(texts.value(1033), "Again");
    EXPECT_EQ(texts.value(1031), "Hallo");
    EXPECT_EQ(texts.value(0), "no id");
    EXPECT_TRUE(TeaserText::parse(QByteArray()).isEmpty());
}

TEST_F(TeaserTextTest, TheSystemsDefaultEncodingDecides)
{
    const QByteArray bytes("1036\xE9t\xE9 \x80");
    // Windows-1252 unless the machine says otherwise.
    EXPECT_EQ(TeaserText::parse(bytes).value(1036), QString::fromUtf8("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"));
    setProfile("System/AnsiCodePage", 1251);
    EXPECT_EQ(TeaserText::parse(bytes).value(1036), QString::fromUtf8("\xD0\xB9t\xD0\xB9 \xD0\x82"));
}
