/*
 * Tests how CErrorScript turns a rule text into answers for engine error messages, and how it
 * reports bad input. Each rule line names a result, either a dialog result name or a number,
 * followed by an id match, a text pattern or "any". The first rule that matches gives the answer
 * and its line number. Comment and blank lines still count toward line numbers. Bad rules and
 * unreadable files are reported with the line and the path.
 */
#include "tests/driver/program/CErrorScript.h"
#include "Platform/WinTypes.h"
#include "tests/support/QtPrinters.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ErrorScriptTest, FirstMatchingRuleAnswers)
{
    CErrorScript script;
    QString error;
    ASSERT_TRUE(script.parse(QStringLiteral("  # comment\n"
                                            "\n"
                                            "IDYES   id   -1\n"
                                            "IDCANCEL text files in  use\n"
                                            "timeout text ^\\d+ blocks$\r\n"
                                            "42 id 25000\n"
                                            "IDABORT any\n"
                                            "IDOK id 25001\n"),
                             error))
        << error.toStdString();
    // Each case lists the expected answer and the rule line that produced it. "result" is only
    // checked when the case is answered.
    const struct {
        qint32 id;
        const char* text;
        bool answered;
        int result;
        int line;
    } cases[] = {
        {-1, "plain text", true, IDYES, 3},
        {25001, "Some files in  use here", true, IDCANCEL, 4},
        {25001, "Some files in use here", true, IDABORT, 7}, // the blanks of the pattern count
        {25002, "12 blocks", false, 0, 5},
        {25000, "", true, 42, 6},
        {25001, "", true, IDABORT, 7}, // the catch-all comes first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const errorAnswer_t answer = script.answerFor(c.id, QString::fromLatin1(c.text));
        EXPECT_EQ(answer.answered, c.answered);
        if (c.answered) {
            EXPECT_EQ(answer.result, c.result);
        }
        // The rule line is checked even for unanswered cases, so a timeout must still name the
        // rule that chose it.
        EXPECT_EQ(answer.ruleLine, c.line);
    }
}

TEST(ErrorScriptTest, WithoutAMatchingRuleTheAnswerIsZero)
{
    CErrorScript script;
    QString error;
    ASSERT_TRUE(script.parse(QStringLiteral("IDOK id 1"), error));
    const errorAnswer_t answer = script.answerFor(2, QStringLiteral("x"));
    EXPECT_TRUE(answer.answered);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.ruleLine, 0);
    EXPECT_EQ(CErrorScript().answerFor(1, QString()).result, 0);
}

// Checks that each malformed rule fails to parse: a missing or unknown kind, a missing,
// non-numeric or extra id, trailing words after "any", an empty pattern, a pattern that does not
// compile, and an unknown result name. The error must name the offending line.
TEST(ErrorScriptTest, BadLinesAreNamed)
{
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"IDOK", "line 1"},
        {"\nIDMAYBE any", "line 2"},
        {"IDOK id", "line 1"},
        {"IDOK id twelve", "line 1"},
        {"IDOK id 1 2", "line 1"},
        {"IDOK any more", "line 1"},
        {"IDOK text", "line 1"},
        {"IDOK text (unclosed", "line 1"},
        {"IDOK when 1", "line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CErrorScript script;
        QString error;
        EXPECT_FALSE(script.parse(QString::fromLatin1(c.text), error));
        EXPECT_TRUE(error.contains(QLatin1String(c.message))) << error.toStdString();
    }
}

// Checks that load reports the file path, first for a missing file and then, with the line number,
// for a file whose second rule cannot be parsed.
TEST(ErrorScriptTest, LoadNamesTheFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("answers.txt"));
    CErrorScript script;
    QString error;
    EXPECT_FALSE(script.load(path, error));
    EXPECT_TRUE(error.contains(path));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("IDRETRY id 25015\nnonsense\n");
    file.close();
    EXPECT_FALSE(script.load(path, error));
    EXPECT_TRUE(error.contains(path) && error.contains(QLatin1String("line 2"))) << error.toStdString();
}
