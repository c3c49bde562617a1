/*
 * Checks TeaserText::parse, which turns the bytes of a teaser text file into a map from language
 * id to text. The tests show that each line may start with a numeric id, blanks around the text
 * are trimmed, a later line for the same id replaces an earlier one, and a line without an id is
 * filed under 0. A leading byte order mark selects the encoding; without one, the code page set
 * under System/AnsiCodePage in the machine profile decides.
 */
#include "Application/Engine/TeaserText.h"

#include "tests/support/MachineRootTest.h"
#include "tests/support/QtPrinters.h"

#include <gtest/gtest.h>

class TeaserTextTest : public MachineRootTest
{
};

TEST_F(TeaserTextTest, OneTextPerLanguageIdTheLastLineWinning)
{
    // CR LF and LF both end a line, and the id needs no blank after it: "1031Hallo" yields 1031
    // mapped to "Hallo".
    const QMap<uint, QString> texts = TeaserText::parse("1033  Hello  \r\n1031Hallo\n1033 Again \nno id\n");
    EXPECT_EQ(texts.size(), 3);
    EXPECT_EQ(texts.value(1033), "Again");
    EXPECT_EQ(texts.value(1031), "Hallo");
    EXPECT_EQ(texts.value(0), "no id");
    EXPECT_TRUE(TeaserText::parse(QByteArray()).isEmpty());
}

TEST_F(TeaserTextTest, TheSystemsDefaultEncodingDecides)
{
    // The same bytes must decode to different strings under the default code page and under 1251.
    const QByteArray bytes("1036\xE9t\xE9 \x80");
    // Windows-1252 unless the machine says otherwise.
    EXPECT_EQ(TeaserText::parse(bytes).value(1036), QString::fromUtf8("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC"));
    setProfile("System/AnsiCodePage", 1251);
    EXPECT_EQ(TeaserText::parse(bytes).value(1036), QString::fromUtf8("\xD0\xB9t\xD0\xB9 \xD0\x82"));
}

TEST_F(TeaserTextTest, AByteOrderMarkNamesTheEncoding)
{
    // French, Arabic and Hebrew in one file, whatever the machine's code page.
    const QString text = QString::fromUtf8("1036 T\xC3\xA9l\xC3\xA9phone\r\n1025 \xD9\x87\xD8\xA7\xD8\xAA\xD9\x81\r\n"
                                           "1037 \xD7\x98\xD7\x9C\xD7\xA4\xD7\x95\xD7\x9F\r\n");
    QByteArray utf16le("\xFF\xFE", 2);
    QByteArray utf16be("\xFE\xFF", 2);
    // Each QChar is one UTF-16 code unit, split into its two bytes in the order each mark
    // announces.
    for (const QChar c : text) {
        utf16le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        utf16be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    const QByteArray encodings[] = {QByteArray("\xEF\xBB\xBF") + text.toUtf8(), utf16le, utf16be};
    setProfile("System/AnsiCodePage", 1251);
    for (const QByteArray& bytes : encodings) {
        const QMap<uint, QString> texts = TeaserText::parse(bytes);
        // On failure, the first four bytes in hex show which encoding broke.
        EXPECT_EQ(texts.size(), 3) << bytes.toHex().left(8).constData();
        EXPECT_EQ(texts.value(1036), QString::fromUtf8("T\xC3\xA9l\xC3\xA9phone"));
        EXPECT_EQ(texts.value(1025), QString::fromUtf8("\xD9\x87\xD8\xA7\xD8\xAA\xD9\x81"));
        EXPECT_EQ(texts.value(1037), QString::fromUtf8("\xD7\x98\xD7\x9C\xD7\xA4\xD7\x95\xD7\x9F"));
    }
    // Without a mark the code page still decides: UTF-8 bytes stay as they are read.
    EXPECT_NE(TeaserText::parse(text.toUtf8()).value(1036), QString::fromUtf8("T\xC3\xA9l\xC3\xA9phone"));
}
