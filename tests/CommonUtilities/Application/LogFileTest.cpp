/*
 * Tests the log file that the shared logger writes when the configuration turns file logging on.
 * They cover where the file goes and how it is named, which old log files are deleted when the
 * logger registers, how often the file is closed, and what happens to lines when the log path
 * cannot be opened. Each test runs in the LoggerTest fixture with empty application and temporary
 * folders. Most tests register through registerWith, which writes the configuration rows first.
 */
#include "tests/CommonUtilities/Application/LoggerTestFixture.h"

#include "CommonUtilities/Application/testing/LoggerTestControl.h"
#include "tests/support/QtMessageCapture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Creates an empty file at path, or truncates an existing one. A failing ASSERT here only returns
// from this helper; the calling test goes on.
void touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

} // namespace

TEST_F(LoggerTest, LogFileInTheTemporaryFolder)
{
    QtMessageCapture qtMessages;
    // The one-second margins on each side keep the whole-second timestamps, in the file name and
    // in the first line, inside the window even when registration crosses a second boundary.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    registerWith({QStringLiteral("Mod=0x7"), QStringLiteral("FILELOG=TRUE")});
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);

    const QFileInfo log(LoggerTestControl::logPath());
    EXPECT_EQ(QDir(tempDir()).absolutePath(), log.absolutePath());
    // The capture group holds the timestamp part of the name, which is parsed below with the
    // matching date format.
    const QRegularExpression name(QStringLiteral("^debug_log_(\\d{4}-\\d\\d-\\d\\d_\\d\\d-\\d\\d-\\d\\d)\\.txt$"));
    const QRegularExpressionMatch nameMatch = name.match(log.fileName());
    ASSERT_TRUE(nameMatch.hasMatch()) << log.fileName().toStdString();
    const QDateTime stamp = QDateTime::fromString(nameMatch.captured(1), QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    EXPECT_TRUE(stamp >= before && stamp <= after);

    const int moduleId = CDebugInfo::registerPluginToLogger("Mod");
    // The message is built from UTF-8 bytes so that the test can check how the log file encodes
    // characters beyond ASCII.
    CDebugInfo::printDebug(moduleId, CDebugInfo::DebugTypeWarning, 5, "f.cpp",
                           QString::fromUtf8("Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC"), "f");

    QFile file(log.filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Two CR LF pairs and two LF bytes in total mean that both lines, the start line included, end
    // in CR LF and that no bare LF appears.
    EXPECT_EQ(2, bytes.count("\r\n"));
    EXPECT_EQ(2, bytes.count('\n'));
    // The line must end in exactly these bytes, which differ from the UTF-8 input, so the file is
    // written in an 8-bit encoding; logLines decodes it as Latin-1 to match.
    EXPECT_TRUE(bytes.endsWith(QByteArray("():\tGr\xFC\xDF" "e ?\r\n")));

    const QStringList lines = logLines();
    ASSERT_EQ(2, lines.size());
    // The first line records the start time in ISO form, and it is checked against the same window
    // as the file name.
    const QRegularExpression started(QStringLiteral("^Log started at (\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d)$"));
    const QRegularExpressionMatch startMatch = started.match(lines.at(0));
    ASSERT_TRUE(startMatch.hasMatch()) << lines.at(0).toStdString();
    const QDateTime startTime = QDateTime::fromString(startMatch.captured(1), Qt::ISODate);
    EXPECT_TRUE(startTime >= before && startTime <= after);
}

TEST_F(LoggerTest, OldLogFilesArePruned)
{
    QStringList old;
    // Twelve dated names with seconds 00 to 11 sort by name in age order; the expectation below
    // shows that the three oldest are deleted.
    for (int i = 0; i < 12; ++i)
        old << QStringLiteral("debug_log_2001-01-01_00-00-%1.txt").arg(i, 2, 10, QLatin1Char('0'));
    for (const QString& name : old)
        touch(QDir(tempDir()).filePath(name));
    // Neither name matches the dated pattern; the expected listing shows that debug_log.txt is
    // removed while other.txt stays.
    touch(QDir(tempDir()).filePath(QStringLiteral("debug_log.txt")));
    touch(QDir(tempDir()).filePath(QStringLiteral("other.txt")));

    QtMessageCapture qtMessages;
    commonUtilitiesRegisterLogger();

    // The expected folder holds the nine newest old logs, the new log and other.txt, sorted to
    // compare with entryList in name order.
    QStringList expected = old.mid(3);
    expected << QFileInfo(LoggerTestControl::logPath()).fileName() << QStringLiteral("other.txt");
    expected.sort();
    EXPECT_EQ(expected, QDir(tempDir()).entryList(QDir::Files, QDir::Name));
}

TEST_F(LoggerTest, LogFileIsClosedEveryTenLines)
{
    QtMessageCapture qtMessages;
    const int moduleId = registerWith({QStringLiteral("Mod=0x7"), QStringLiteral("FILELOG=TRUE")});
    // The first line ("Log started at") closed it.
    EXPECT_FALSE(LoggerTestControl::isLogFileOpen());
    struct Step {
        int line; // counting "Log started at" as the 1st
        bool open;
    };
    const Step steps[] = {{2, true}, {10, true}, {11, false}, {12, true}, {20, true}, {21, false}, {22, true}};
    // Counting starts at 1 because the start line is already written. The inner loop prints until
    // written reaches each step's line, and passes the running count as the source line number.
    int written = 1;
    for (const Step& step : steps) {
        while (written < step.line) {
            CDebugInfo::printDebug(moduleId, CDebugInfo::DebugTypeInfo, ++written, "f.cpp", "line", "f");
        }
        EXPECT_EQ(step.open, LoggerTestControl::isLogFileOpen()) << step.line;
    }
    // 22 lines: the start line plus the 21 printed.
    EXPECT_EQ(22, logLines().size());
}

TEST_F(LoggerTest, LogFileThatCannotBeOpenedDropsLines)
{
    QtMessageCapture qtMessages;
    const int moduleId = registerWith({QStringLiteral("Mod=0x7"), QStringLiteral("FILELOG=TRUE")});
    const QString path = LoggerTestControl::logPath();
    // A folder put in place of the log file makes the next open fail, so "dropped" is lost. Once
    // the folder is removed the logger creates the file again for "kept". The start line went with
    // the deleted file, so only one line remains.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    CDebugInfo::printDebug(moduleId, CDebugInfo::DebugTypeError, 1, "f.cpp", "dropped", "f");
    ASSERT_TRUE(QDir(path).removeRecursively());
    CDebugInfo::printDebug(moduleId, CDebugInfo::DebugTypeError, 2, "f.cpp", "kept", "f");
    const QStringList lines = logLines();
    ASSERT_EQ(1, lines.size());
    EXPECT_TRUE(lines.first().endsWith(QStringLiteral("f():\tkept")));
}
