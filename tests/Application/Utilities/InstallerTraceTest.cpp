/*
 * Checks the InstallerTrace writers and the TextFill formatter. Every writer stays silent while
 * the global installerLoggingEnabled is off. When it is on, start and end wrap a name in START and
 * END lines, and detail fills numbered placeholders through TextFill in a single pass. The fixture
 * switches tracing off after each test because the flag is global.
 */
#include "Shared/InstallerTrace.h"
#include "tests/support/QtMessageCapture.h"

#include <gtest/gtest.h>

class InstallerTraceTest : public ::testing::Test
{
protected:
    void TearDown() override { installerLoggingEnabled = false; }
};

TEST_F(InstallerTraceTest, NothingIsWrittenWhileTracingIsOff)
{
    QtMessageCapture capture;
    installerLoggingEnabled = false;
    InstallerTrace::start(QStringLiteral("CFoo::Bar()"));
    InstallerTrace::detail(QStringLiteral("value %1"), 3);
    InstallerTrace::write(QStringLiteral("plain"));
    EXPECT_TRUE(capture.lines().isEmpty());
}

TEST_F(InstallerTraceTest, EntryExitAndDetailLines)
{
    QtMessageCapture capture;
    installerLoggingEnabled = true;
    InstallerTrace::start(QStringLiteral("CFoo::Bar()"));
    InstallerTrace::detail(QStringLiteral("a: %1, b: %2, c: %3"), QStringLiteral("x"), -7, true);
    // A boolean argument fills as 1, and the end line shows the given code after "retCode =".
    InstallerTrace::end(QStringLiteral("CFoo::Bar()"), 1603);
    // Writing an empty string adds no line.
    InstallerTrace::write(QString());
    EXPECT_EQ(QStringList({QStringLiteral("CFoo::Bar() START"), QStringLiteral("a: x, b: -7, c: 1"),
                           QStringLiteral("CFoo::Bar() END, retCode = 1603")}),
              capture.lines());
}

TEST_F(InstallerTraceTest, PlaceholdersAreFilledInOnePassAndTextIsNeverAFormat)
{
    QtMessageCapture capture;
    installerLoggingEnabled = true;
    // The %2 inside the first argument is not filled again by the second argument.
    InstallerTrace::detail(QStringLiteral("%1 and %2"), QStringLiteral("has %2 inside"), QStringLiteral("second"));
    // Text passed to write is written as it is and never read as a format.
    InstallerTrace::write(QStringLiteral("100% %s %n %d"));
    InstallerTrace::write(QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC"));
    EXPECT_EQ(QStringList({QStringLiteral("has %2 inside and second"), QStringLiteral("100% %s %n %d"),
                           QString::fromUtf8("\xE6\x97\xA5\xE6\x9C\xAC")}),
              capture.lines());
}

TEST(TextFillTest, OnePassFill)
{
    // The "%2" carried in by the first argument stays as it was inserted.
    EXPECT_EQ(QStringLiteral("A%2B"), TextFill::fill(QStringLiteral("%1%2"), QStringLiteral("A%2"), QStringLiteral("B")));
    // An unsigned maximum, a negative 64-bit integer and a double each print in full.
    EXPECT_EQ(QStringLiteral("4294967295/-1/2.5"),
              TextFill::fill(QStringLiteral("%1/%2/%3"), 4294967295u, -1LL, 2.5));
    EXPECT_EQ(QStringLiteral("no args"), TextFill::fill(QStringLiteral("no args")));
}

TEST(TextFillTest, EachPlaceholderTakesItsOwnArgument)
{
    const QString a = QStringLiteral("a");
    const QString b = QStringLiteral("b");
    const QString c = QStringLiteral("c");
    const struct {
        const char* pattern;
        const char* filled;
    } cases[] = {
        {"%3 before %1", "c before a"},
        {"only %2", "only b"},
        {"%2%2%1", "bba"},
        {"%4 and %0 stay", "%4 and %0 stay"},
        {"%12 is one number", "%12 is one number"},
        {"100% and %", "100% and %"},
    };
    // %0, a number with no matching argument and a lone % stay as written; %12 is read as one
    // number, not as %1 followed by 2.
    for (const auto& entry : cases)
        EXPECT_EQ(QString::fromLatin1(entry.filled), TextFill::fill(QString::fromLatin1(entry.pattern), a, b, c))
            << entry.pattern;
}
