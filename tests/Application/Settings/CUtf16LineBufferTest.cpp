/*
 * Tests a line reader over a byte array of UTF-16 code units that starts with a byte-order mark.
 * Each test builds the bytes with utf16WithByteOrderMark and seeks past the mark to unit 1. It
 * then reads lines, steps back, or rewrites text in place. readLine keeps only the low byte of
 * each unit, trims blanks, skips blank lines and counts every line end in lineNumber. seek takes a
 * unit index while position reports bytes. replaceLine and insertText write full UTF-16 into
 * data(), and later reads see those new bytes.
 */
#include "Application/Settings/CUtf16LineBuffer.h"
#include "tests/Application/Settings/ConfigurationTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Builds a one-unit string from a raw UTF-16 value, so a test can place a unit whose low byte
// differs from its meaning: 0x0141 has the low byte 0x41, the 'A' the reader keeps.
QString unit(ushort value)
{
    return QString(QChar(value));
}

CUtf16LineBuffer readerFor(const QString& text)
{
    // seek(1) moves past the byte-order mark at unit 0. That leaves position at byte 2 and
    // lineNumber at 0, the start every reading test assumes.
    CUtf16LineBuffer reader(utf16WithByteOrderMark(text));
    reader.seek(1);
    return reader;
}

QStringList readAll(CUtf16LineBuffer& reader)
{
    // Collects lines until readLine reports false; blank lines never reach the list, only the
    // count.
    QStringList lines;
    QString line;
    while (reader.readLine(line))
        lines.append(line);
    return lines;
}

struct readCase_t {
    const char* name;
    QString text;
    QStringList lines;
    // Counts every line end passed, blank lines included: for "A\r\n \r\n\r\n" it is 3, though
    // only "A" is returned.
    int lineNumberAtEnd;
};

} // namespace

TEST(CUtf16LineBufferTest, ReadsLinesAsTheFormatSays)
{
    // A CR always takes the next unit with it, so in "AB\rCD\rEF\r" the C and E are swallowed,
    // giving AB, D and F. A unit with low byte 0 ends the text of its line, and what follows up to
    // the line end ("CD") is dropped.
    const readCase_t cases[] = {
        {"header and key line ended by CR LF", QStringLiteral("[GENERAL]\r\nKEY=1\r\n"),
         {QStringLiteral("[GENERAL]"), QStringLiteral("KEY=1")}, 2},
        {"lines ended by LF alone", QStringLiteral("[GENERAL]\nKEY=1\n"),
         {QStringLiteral("[GENERAL]"), QStringLiteral("KEY=1")}, 2},
        {"a run of blank lines is passed over and counted",
         QStringLiteral("A\r\n\r\n   \r\n\t \t\r\n\nB\r\n"), {QStringLiteral("A"), QStringLiteral("B")}, 6},
        {"blank lines at the end are counted", QStringLiteral("A\r\n \r\n\r\n"), {QStringLiteral("A")}, 3},
        {"the unit after a lone CR is passed over", QStringLiteral("AB\rXCD\r\n"),
         {QStringLiteral("AB"), QStringLiteral("CD")}, 2},
        {"lone CRs only", QStringLiteral("AB\rCD\rEF\r"), {QStringLiteral("AB"), QStringLiteral("D"), QStringLiteral("F")}, 3},
        {"a text of only the byte-order mark", QString(), {}, 0},
        {"a last line without line end", QStringLiteral("A\r\nBC"), {QStringLiteral("A"), QStringLiteral("BC")}, 2},
        {"a last line of one unit without line end is never read", QStringLiteral("A\r\nB"), {QStringLiteral("A")}, 1},
        {"white space around a line is trimmed", QStringLiteral("  KEY = 1 \t\r\n"), {QStringLiteral("KEY = 1")}, 1},
        {"only the low byte of a unit is kept", unit(0x0141) + QStringLiteral("B\r\n"), {QStringLiteral("AB")}, 1},
        {"a unit with a low byte 0 cuts the line", QStringLiteral("AB") + unit(0x0100) + QStringLiteral("CD\r\nE F\r\n"),
         {QStringLiteral("AB"), QStringLiteral("E F")}, 2},
        {"Latin-1 letters pass", QStringLiteral("Condens\u00E9\r\n"), {QStringLiteral("Condens\u00E9")}, 1},
    };
    for (const readCase_t& c : cases) {
        // Names the case in any failure, since one loop runs them all.
        SCOPED_TRACE(c.name);
        CUtf16LineBuffer reader = readerFor(c.text);
        EXPECT_EQ(c.lines, readAll(reader));
        EXPECT_EQ(c.lineNumberAtEnd, reader.lineNumber());
    }
}

TEST(CUtf16LineBufferTest, AFailedReadLeavesTheOutputAlone)
{
    CUtf16LineBuffer reader = readerFor(QString());
    QString line = QStringLiteral("before");
    EXPECT_FALSE(reader.readLine(line));
    EXPECT_EQ(QStringLiteral("before"), line);
}

TEST(CUtf16LineBufferTest, AnOddLastByteIsNeverRead)
{
    // The appended 'C' is a single byte, half a unit, so reading stops after "AB" and does not run
    // past the end.
    QByteArray bytes = utf16WithByteOrderMark(QStringLiteral("AB"));
    bytes.append('C');
    CUtf16LineBuffer reader(bytes);
    reader.seek(1);
    EXPECT_EQ(QStringList({QStringLiteral("AB")}), readAll(reader));
}

TEST(CUtf16LineBufferTest, BytesAppendedBeforeReadingAreRead)
{
    CUtf16LineBuffer reader;
    // data() hands out the byte array itself, so appending through it fills a default-constructed
    // buffer. The seek comes after the append because seek stops at the last existing unit, as
    // seek(100) shows below.
    reader.data().append(utf16WithByteOrderMark(QStringLiteral("[TEASER1]\r\n")));
    reader.seek(1);
    EXPECT_EQ(QStringList({QStringLiteral("[TEASER1]")}), readAll(reader));
}

namespace {
struct stepBackCase_t {
    const char* name;
    QString text;
    // This many lines are read before the single step back.
    int readsBefore;
    QString lineAgain;
};
} // namespace

TEST(CUtf16LineBufferTest, SteppingBackReadsTheSameLineAgain)
{
    // The 0x010A case shows the kept low byte appearing as '\n' inside the line without ending it.
    // The 500-repeat case steps back over a lone-CR end deep in a long text.
    const stepBackCase_t cases[] = {
        {"a header after key lines, CR LF", QStringLiteral("[A]\r\nK=1\r\n[B]\r\nK=2\r\n"), 3, QStringLiteral("[B]")},
        {"a header after key lines, LF", QStringLiteral("[A]\nK=1\n[B]\nK=2\n"), 3, QStringLiteral("[B]")},
        {"a header after blank lines", QStringLiteral("[A]\r\nK=1\r\n\r\n  \r\n[B]\r\n"), 3, QStringLiteral("[B]")},
        {"the first line", QStringLiteral("[A]\r\nK=1\r\n"), 1, QStringLiteral("[A]")},
        {"a last line without line end", QStringLiteral("[A]\r\n[B]"), 2, QStringLiteral("[B]")},
        {"a line of one character", QStringLiteral("[A]\r\nX\r\nY\r\n"), 2, QStringLiteral("X")},
        {"lines ended by lone CRs", QStringLiteral("[A]\rx[B]\rx"), 2, QStringLiteral("[B]")},
        {"an LF after a unit beyond Latin-1", QStringLiteral("[A]") + unit(0x0141) + QStringLiteral("\n[B]\n"), 2,
         QStringLiteral("[B]")},
        // U+010A has the low byte of an LF: it ends no line.
        {"a header holding a unit with an LF's low byte",
         QStringLiteral("[A]\r\nK=1\r\n[PKG2 ") + unit(0x010A) + QStringLiteral("x]\r\nK=2\r\n"), 3,
         QStringLiteral("[PKG2 \nx]")},
        {"many lines ended by lone CRs", QStringLiteral("[A]\rx").repeated(500) + QStringLiteral("[B]\rx"), 501,
         QStringLiteral("[B]")},
    };
    for (const stepBackCase_t& c : cases) {
        SCOPED_TRACE(c.name);
        CUtf16LineBuffer reader = readerFor(c.text);
        QString line;
        for (int i = 0; i < c.readsBefore; ++i)
            ASSERT_TRUE(reader.readLine(line));
        // In the blank-line case three reads leave lineNumber at 5, because the two blank lines
        // were counted. Stepping back gives 4, and reading again gives 5, not 7.
        const int lineNumber = reader.lineNumber();
        reader.stepBackLine();
        EXPECT_EQ(lineNumber - 1, reader.lineNumber());
        ASSERT_TRUE(reader.readLine(line));
        EXPECT_EQ(c.lineAgain, line);
        EXPECT_EQ(lineNumber, reader.lineNumber());
    }
}

TEST(CUtf16LineBufferTest, SteppingBackAtTheStartChangesNothing)
{
    CUtf16LineBuffer reader = readerFor(QStringLiteral("[A]\r\n"));
    // At the first line there is nothing to step back over: position stays at byte 2 and
    // lineNumber at 0.
    reader.stepBackLine();
    EXPECT_EQ(2, reader.position());
    EXPECT_EQ(0, reader.lineNumber());
    QString line;
    ASSERT_TRUE(reader.readLine(line));
    EXPECT_EQ(QStringLiteral("[A]"), line);
}

TEST(CUtf16LineBufferTest, SeekCountsTheLineEndsItPasses)
{
    // Units: mark, A, LF, B, CR, LF, C, LF.
    CUtf16LineBuffer reader(utf16WithByteOrderMark(QStringLiteral("A\nB\r\nC\n")));
    reader.seek(3);
    EXPECT_EQ(6, reader.position());
    EXPECT_EQ(1, reader.lineNumber());
    QString line;
    ASSERT_TRUE(reader.readLine(line));
    EXPECT_EQ(QStringLiteral("B"), line);
    EXPECT_EQ(2, reader.lineNumber());

    // Seeking past the end stops at unit 8, byte 16, having passed all three line ends.
    reader.seek(100);
    EXPECT_EQ(16, reader.position());
    EXPECT_EQ(3, reader.lineNumber());
    EXPECT_FALSE(reader.readLine(line));

    // Seeking back to unit 1 lets the same three lines be read again.
    reader.seek(1);
    EXPECT_EQ(QStringList({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}), readAll(reader));
}

// The second line is replaced; reading goes on behind it.
TEST(CUtf16LineBufferTest, ReplaceLineRewritesTheLineReadLast)
{
    const struct {
        const char* what;
        QString text;
        QString replacement;
        QString expected;
        QString next; // as the reader delivers it: low bytes only
    } rows[] = {
        {"a longer line", QStringLiteral("[A]\r\nK=1\r\n[B]\r\n"), QStringLiteral("K=22"),
         QStringLiteral("[A]\r\nK=22\r\n[B]\r\n"), QStringLiteral("[B]")},
        // A unit whose low byte is an LF does not end the line.
        {"a line holding an LF's low byte", QStringLiteral("[A]\r\nK=a") + unit(0x010A) + QStringLiteral("b\r\n[B]\r\n"),
         QStringLiteral("K=2"), QStringLiteral("[A]\r\nK=2\r\n[B]\r\n"), QStringLiteral("[B]")},
        {"characters beyond Latin-1", QStringLiteral("[A]\r\nK=1\r\nName=\u0416\u4E2D\r\n"),
         QStringLiteral("K=\u0141\u00F3d\u017A \u6771\u4EAC"),
         QStringLiteral("[A]\r\nK=\u0141\u00F3d\u017A \u6771\u4EAC\r\nName=\u0416\u4E2D\r\n"),
         QStringLiteral("Name=\u0016-")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        CUtf16LineBuffer reader = readerFor(row.text);
        QString line;
        ASSERT_TRUE(reader.readLine(line));
        ASSERT_TRUE(reader.readLine(line));
        reader.replaceLine(row.replacement);
        EXPECT_EQ(utf16WithByteOrderMark(row.expected), reader.data());
        ASSERT_TRUE(reader.readLine(line));
        EXPECT_EQ(row.next, line);
    }
}

TEST(CUtf16LineBufferTest, InsertTextWritesUnitsAtThePosition)
{
    CUtf16LineBuffer reader = readerFor(QStringLiteral("[A]\r\n"));
    // Six units go in at byte 2. Position moves to 2 + 12 = 14, the start of "[A]", so reading
    // carries on with the old text.
    reader.insertText(QStringLiteral("X=\u00E91\r\n"));
    EXPECT_EQ(utf16WithByteOrderMark(QStringLiteral("X=\u00E91\r\n[A]\r\n")), reader.data());
    EXPECT_EQ(2 + 2 * 6, reader.position());
    QString line;
    ASSERT_TRUE(reader.readLine(line));
    EXPECT_EQ(QStringLiteral("[A]"), line);
}

