/*
 * Exercises CDebugInfo, a logger that registers modules by name, keeps a level mask per module in
 * its configuration, and sends each line to the debugger output and, when file logging is on, to a
 * log file. LoggerTest's restart and registerWith set up a fresh logger from configuration rows.
 * DebugTestControl::startCapture begins collecting the debugger output read back by
 * debuggerOutput, while logLines reads the file. The tables vary registration, mask, message type
 * and the FILELOG, MSGONLYOUT and MSGONLYFILE switches, and state which form each output must
 * show. Later tests check id assignment, long and non-Latin-1 messages, thread tags and whole
 * lines under concurrency.
 */
#include "tests/CommonUtilities/Application/LoggerTestFixture.h"

#include "CommonUtilities/Application/testing/LoggerTestControl.h"
#include "Platform/WinSync.h"
#include "Platform/testing/DebugTestControl.h"
#include "tests/support/QtMessageCapture.h"

#include <QDir>
#include <QFile>
#include <QSet>

#include <algorithm>
#include <random>
#include <thread>
#include <vector>

namespace {

// What an output should show: nothing, the trimmed message alone, the message exactly as given, or
// the full tagged line that fullLine matches.
enum class Out { Nothing, Message, UntrimmedMessage, FullLine };

// Blanks and tabs at both ends show which outputs trim: the debugger's message-only form drops
// them, while the message-only file form keeps them.
const char kMessage[] = "  Hello\tworld \t";
const QString kTrimmed = QStringLiteral("Hello\tworld");
// A full line is trimmed as a whole: the message keeps its leading blanks.
const QString kInFullLine = QStringLiteral("  Hello\tworld");

// Splits at single spaces, skipping empty parts, so an empty settings text gives no rows.
QStringList settingRows(const char* settings)
{
    return QString::fromLatin1(settings).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

TEST_F(LoggerTest, GatesAndModuleMasks)
{
    struct Case {
        const char* name;
        bool registered;
        const char* settings; // rows of debug_conf.txt besides the mask line
        const char* maskRow;
        int moduleId; // -2: the module "Mod"
        int type;
        Out debugger;
        Out logFile;
    };
    // File logging on and both message-only switches off, so an output that shows anything shows
    // the full line.
    const char* kPlain = "FILELOG=TRUE MSGONLYOUT=FALSE MSGONLYFILE=FALSE";
    // Read across the rows: a registered module reaches the debugger whatever its mask, while the
    // file follows the mask. Info needs bit 0x1, errors are filed even under mask 0, and type 8 is
    // not filed even under 0xFF. An unregistered module sends only errors, as a bare message, and
    // writes no file.
    const Case cases[] = {
        {"unregistered info", false, "", "", -2, CDebugInfo::DebugTypeInfo, Out::Nothing, Out::Nothing},
        {"unregistered warning", false, "", "", -2, CDebugInfo::DebugTypeWarning, Out::Nothing, Out::Nothing},
        {"unregistered error", false, "", "", -2, CDebugInfo::DebugTypeError, Out::Message, Out::Nothing},
        {"info, mask without info", true, kPlain, "Mod=0x04", -2, CDebugInfo::DebugTypeInfo, Out::FullLine,
         Out::Nothing},
        {"error, mask 0x04", true, kPlain, "Mod=0x04", -2, CDebugInfo::DebugTypeError, Out::FullLine,
         Out::FullLine},
        {"error, mask 0", true, kPlain, "Mod=0x0", -2, CDebugInfo::DebugTypeError, Out::FullLine, Out::FullLine},
        {"warning, all levels", true, kPlain, "Mod=0x07", -2, CDebugInfo::DebugTypeWarning, Out::FullLine,
         Out::FullLine},
        {"type 8", true, kPlain, "Mod=0xFF", -2, CDebugInfo::DebugTypeUnknown, Out::FullLine, Out::Nothing},
        {"message only out", true, "FILELOG=TRUE MSGONLYOUT=TRUE MSGONLYFILE=FALSE", "Mod=0x7", -2,
         CDebugInfo::DebugTypeInfo, Out::Message, Out::FullLine},
        {"message only everywhere", true, "FILELOG=TRUE MSGONLYOUT=TRUE MSGONLYFILE=TRUE", "Mod=0x7", -2,
         CDebugInfo::DebugTypeInfo, Out::Message, Out::UntrimmedMessage},
        {"error ignores message only file", true, "FILELOG=TRUE MSGONLYOUT=TRUE MSGONLYFILE=TRUE", "Mod=0x7", -2,
         CDebugInfo::DebugTypeError, Out::Message, Out::FullLine},
        {"warning only mask", true, "FILELOG=TRUE MSGONLYOUT=TRUE MSGONLYFILE=FALSE", "Mod=0x2", -2,
         CDebugInfo::DebugTypeInfo, Out::Message, Out::Nothing},
        {"file logging off", true, "FILELOG=FALSE MSGONLYOUT=FALSE MSGONLYFILE=FALSE", "Mod=0x7", -2,
         CDebugInfo::DebugTypeInfo, Out::FullLine, Out::Nothing},
        {"file logging off, error", true, "FILELOG=FALSE MSGONLYOUT=TRUE", "Mod=0x7", -2,
         CDebugInfo::DebugTypeError, Out::Message, Out::Nothing},
        {"id -1, info", true, kPlain, "Mod=0x7", -1, CDebugInfo::DebugTypeInfo, Out::FullLine, Out::Nothing},
        {"id beyond the registry, info", true, kPlain, "Mod=0x7", 99, CDebugInfo::DebugTypeInfo, Out::FullLine,
         Out::Nothing},
        {"id -1, error", true, kPlain, "Mod=0x7", -1, CDebugInfo::DebugTypeError, Out::FullLine, Out::FullLine},
    };

    for (const Case& c : cases) {
        // Each case starts from a fresh logger, so registrations and settings from earlier rows
        // cannot leak in.
        restart();
        // Catches the lines registration writes, keeping them out of the checks below.
        QtMessageCapture qtMessages; // the registration's own lines
        int moduleId = -1;
        if (c.registered) {
            moduleId = registerWith(QStringList{QString::fromLatin1(c.maskRow)} + settingRows(c.settings));
        } else {
            moduleId = CDebugInfo::registerPluginToLogger("Mod");
        }
        // Rows with -1 or 99 replace the real id to test ids outside the registry; the line then
        // names the module UnknownPlugin.
        if (c.moduleId != -2)
            moduleId = c.moduleId;
        const QString module = moduleId == -1 || moduleId == 99 ? QStringLiteral("UnknownPlugin")
                                                                 : QStringLiteral("Mod");
        // Lines already in the file, such as those from registration, are skipped by comparing
        // only what comes after them.
        const QStringList logBefore = logLines();
        DebugTestControl::startCapture();

        CDebugInfo::printDebug(moduleId, static_cast<CDebugInfo::EDebugType>(c.type), 42, "source.cpp", kMessage,
                               "Klass::method");

        const QRegularExpression line =
            fullLine(module, c.type, 42, QStringLiteral("source.cpp"), QStringLiteral("Klass::method"), kInFullLine);
        const QStringList output = debuggerOutput();
        switch (c.debugger) {
        case Out::Nothing:
            EXPECT_TRUE(output.isEmpty()) << c.name;
            break;
        case Out::Message:
            EXPECT_EQ(QStringList{kTrimmed + QLatin1Char('\n')}, output) << c.name;
            break;
        default:
            ASSERT_EQ(1, output.size()) << c.name;
            EXPECT_TRUE(output.first().endsWith(QLatin1Char('\n'))) << c.name;
            // The newline is dropped before matching, since the file lines compared below carry
            // none.
            EXPECT_TRUE(line.match(output.first().chopped(1)).hasMatch()) << c.name << ": "
                                                                            << output.first().toStdString();
        }

        const QStringList written = logLines().mid(logBefore.size());
        switch (c.logFile) {
        case Out::Nothing:
            EXPECT_TRUE(written.isEmpty()) << c.name;
            break;
        case Out::UntrimmedMessage:
            EXPECT_EQ(QStringList{QString::fromLatin1(kMessage)}, written) << c.name;
            break;
        default:
            ASSERT_EQ(1, written.size()) << c.name;
            EXPECT_TRUE(line.match(written.first()).hasMatch()) << c.name << ": " << written.first().toStdString();
        }
        // An unregistered module must also leave no file behind in the fixture's temporary folder.
        if (!c.registered) {
            EXPECT_TRUE(QDir(tempDir()).entryList(QDir::Files).isEmpty()) << c.name;
        }
    }
}

// Begin and end lines are info lines whose message is "Begin" or "End". They follow the info bit
// of the mask for the file, and MSGONLYFILE does not change their file form.
TEST_F(LoggerTest, BeginAndEndLines)
{
    struct Case {
        const char* name;
        bool registered;
        const char* settings;
        const char* maskRow;
        Out debugger;
        bool logged;
    };
    const Case cases[] = {
        {"unregistered", false, "", "", Out::Nothing, false},
        {"message only out", true, "FILELOG=TRUE MSGONLYOUT=TRUE", "Mod=0x1", Out::Message, true},
        {"full line out, mask without info", true, "FILELOG=TRUE MSGONLYOUT=FALSE", "Mod=0x6", Out::FullLine, false},
        {"message only file plays no part", true, "FILELOG=TRUE MSGONLYOUT=TRUE MSGONLYFILE=TRUE", "Mod=0x7",
         Out::Message, true},
        {"file logging off", true, "FILELOG=FALSE MSGONLYOUT=TRUE", "Mod=0x7", Out::Message, false},
    };
    for (const Case& c : cases) {
        restart();
        QtMessageCapture qtMessages;
        const int moduleId = c.registered ? registerWith(QStringList{QString::fromLatin1(c.maskRow)}
                                                         + settingRows(c.settings))
                                          : CDebugInfo::registerPluginToLogger("Mod");
        const QStringList logBefore = logLines();
        DebugTestControl::startCapture();

        CDebugInfo::printDebugBegin(moduleId, 7, "file.cpp", "Klass::run");
        CDebugInfo::printDebugEnd(moduleId, 9, "file.cpp", "Klass::run");

        const QRegularExpression begin = fullLine(QStringLiteral("Mod"), CDebugInfo::DebugTypeInfo, 7,
                                                  QStringLiteral("file.cpp"), QStringLiteral("Klass::run"),
                                                  QStringLiteral("Begin"));
        const QRegularExpression end = fullLine(QStringLiteral("Mod"), CDebugInfo::DebugTypeInfo, 9,
                                                QStringLiteral("file.cpp"), QStringLiteral("Klass::run"),
                                                QStringLiteral("End"));
        const QStringList output = debuggerOutput();
        if (c.debugger == Out::Nothing) {
            EXPECT_TRUE(output.isEmpty()) << c.name;
        } else if (c.debugger == Out::Message) {
            // The message-only form is the function name, "():", a tab and the word.
            EXPECT_EQ(QStringList({QStringLiteral("Klass::run():\tBegin\n"), QStringLiteral("Klass::run():\tEnd\n")}),
                      output)
                << c.name;
        } else {
            ASSERT_EQ(2, output.size()) << c.name;
            EXPECT_TRUE(begin.match(output.at(0).chopped(1)).hasMatch()) << c.name;
            EXPECT_TRUE(end.match(output.at(1).chopped(1)).hasMatch()) << c.name;
        }
        const QStringList written = logLines().mid(logBefore.size());
        if (c.logged) {
            ASSERT_EQ(2, written.size()) << c.name;
            EXPECT_TRUE(begin.match(written.at(0)).hasMatch()) << c.name << written.at(0).toStdString();
            EXPECT_TRUE(end.match(written.at(1)).hasMatch()) << c.name;
        } else {
            EXPECT_TRUE(written.isEmpty()) << c.name;
        }
    }
}

TEST_F(LoggerTest, LongAndUnusualMessagesStayWhole)
{
    registerWith({QStringLiteral("Mod=0x7"), QStringLiteral("FILELOG=TRUE"), QStringLiteral("MSGONLYOUT=FALSE")});
    // The name is already in the configuration rows, so registration here only gives back the
    // module's id.
    const int moduleId = CDebugInfo::registerPluginToLogger("Mod");
    // Far beyond any fixed buffer, with placeholders and format characters.
    const QString message = QStringLiteral("%1 %s %n ") + QString(5000, QLatin1Char('x')) + QStringLiteral(" end");
    DebugTestControl::startCapture();
    CDebugInfo::printDebug(moduleId, CDebugInfo::DebugTypeWarning, 1, "f.cpp", message, "f");
    const QRegularExpression line =
        fullLine(QStringLiteral("Mod"), CDebugInfo::DebugTypeWarning, 1, QStringLiteral("f.cpp"), QStringLiteral("f"),
                 message);
    ASSERT_EQ(1, debuggerOutput().size());
    EXPECT_TRUE(line.match(debuggerOutput().first().chopped(1)).hasMatch());
    ASSERT_FALSE(logLines().isEmpty());
    // The line just printed is the last line in the file.
    EXPECT_TRUE(line.match(logLines().last()).hasMatch());

    // The text form goes through Latin-1: what Latin-1 lacks becomes "?".
    DebugTestControl::startCapture();
    // The expected ending keeps every character Latin-1 holds, and only the last one becomes "?".
    CDebugInfo::printDebug(moduleId, CDebugInfo::DebugTypeError, 2, "f.cpp", QString::fromUtf8("Gr\xC3\xBC\xC3\x9F" "e \xE2\x82\xAC"),
                           "f");
    ASSERT_EQ(1, debuggerOutput().size());
    EXPECT_TRUE(debuggerOutput().first().endsWith(QString::fromUtf8("():\tGr\xC3\xBC\xC3\x9F" "e ?\n")));
}

TEST_F(LoggerTest, RegistrationGivesStableIds)
{
    // CommonUtilities is registered first, so it takes id 0 and the next new name takes 1.
    commonUtilitiesRegisterLogger();
    const int common = CDebugInfo::commonUtilitiesPluginId();
    EXPECT_EQ(0, common);
    EXPECT_EQ(common, CDebugInfo::registerPluginToLogger("CommonUtilities"));
    // A null name gets -1 rather than an id.
    EXPECT_EQ(-1, CDebugInfo::registerPluginToLogger(nullptr));

    QtMessageCapture qtMessages;
    EXPECT_EQ(1, CDebugInfo::registerPluginToLogger("Contacts"));
    EXPECT_TRUE(qtMessages.contains(QStringLiteral("CDebugInfo::RegisterPluginToLogger(): Plugin name is Contacts (ID = 1)")));
    // The first configuration line lists each registered module with the default mask 0x7,
    // separated by semicolons.
    EXPECT_EQ(QStringLiteral("CommonUtilities=0x7;Contacts=0x7"), configurationLines().value(0));

    // Known names (case counts) give their id again and leave the file alone.
    ASSERT_TRUE(QFile::remove(configurationPath()));
    EXPECT_EQ(1, CDebugInfo::registerPluginToLogger("Contacts"));
    EXPECT_FALSE(QFile::exists(configurationPath()));
    // Still only one captured line: re-registering a known name writes no message.
    EXPECT_EQ(1, qtMessages.lines().size());
    // Names are case-sensitive, so "contacts" is new, takes id 2 and writes the configuration
    // again.
    EXPECT_EQ(2, CDebugInfo::registerPluginToLogger("contacts"));
    EXPECT_TRUE(QFile::exists(configurationPath()));
}

TEST_F(LoggerTest, RegistrationBeforeSetUpCannotWriteTheConfiguration)
{
    QtMessageCapture qtMessages;
    // Asking for the CommonUtilities id with no set-up still registers it as 0, but the
    // configuration cannot be written.
    EXPECT_EQ(0, CDebugInfo::commonUtilitiesPluginId());
    EXPECT_TRUE(qtMessages.contains(QStringLiteral("write_configuration_info: Could not write to the configuration file!")));
    EXPECT_TRUE(qtMessages.contains(QStringLiteral("CDebugInfo::RegisterPluginToLogger(): Plugin name is CommonUtilities (ID = 0)")));
    // The failure is the program's own business: a program may hold its
    // diagnostics category back (the installer does, unless TEST).
    EXPECT_EQ(qtMessages.categoryOf(QStringLiteral("write_configuration_info: Could not write to the configuration file!")),
              QStringLiteral("brelt.diagnostics"));
    // No configuration file appears, and debug logging stays off.
    EXPECT_FALSE(QFile::exists(configurationPath()));
    EXPECT_FALSE(CDebugInfo::DebugLoggingEnabled());
}

TEST_F(LoggerTest, OtherThreadsShowTheirIdPadded)
{
    registerWith({QStringLiteral("FILELOG=FALSE"), QStringLiteral("MSGONLYOUT=FALSE")});
    DebugTestControl::startCapture();
    // Module 0 is used, with file logging off, so only the debugger output is checked.
    CDebugInfo::printDebug(0, CDebugInfo::DebugTypeInfo, 1, "f.cpp", "from the first thread", "f");
    DWORD otherId = 0;
    std::thread([&otherId] {
        otherId = WinSync::GetCurrentThreadId();
        CDebugInfo::printDebug(0, CDebugInfo::DebugTypeInfo, 2, "f.cpp", "from another thread", "f");
    }).join();
    CDebugInfo::printDebug(0, CDebugInfo::DebugTypeInfo, 3, "f.cpp", "first thread again", "f");

    const QStringList output = debuggerOutput();
    ASSERT_EQ(3, output.size());
    // The thread that set up the logger is tagged [GUI]; any other thread shows its numeric id
    // right-aligned in five characters.
    EXPECT_TRUE(output.at(0).contains(QStringLiteral("\tThread [GUI],\tLine 1,")));
    EXPECT_TRUE(output.at(1).contains(QStringLiteral("\tThread %1,\tLine 2,").arg(otherId, 5)));
    EXPECT_TRUE(output.at(2).contains(QStringLiteral("\tThread [GUI],\tLine 3,")));
    EXPECT_EQ(QStringLiteral("  812"), QStringLiteral("%1").arg(812u, 5)); // the padding the tag uses
}

TEST_F(LoggerTest, ConcurrentLinesStayWhole)
{
    registerWith({QStringLiteral("Mod=0x7"), QStringLiteral("FILELOG=TRUE"), QStringLiteral("MSGONLYOUT=FALSE")});
    const int moduleId = CDebugInfo::registerPluginToLogger("Mod");
    // Two writers print 300 lines each at the same time; each line must come through whole and
    // exactly once.
    constexpr int kLines = 300;
    auto writer = [moduleId](int thread) {
        for (int i = 0; i < kLines; ++i) {
            // The payload letter is 'a' for thread 0 and 'b' for thread 1, and its length is 200 +
            // i, so a torn or merged line fails the length check.
            const QByteArray message = QStringLiteral("thread %1 line %2 ").arg(thread).arg(i).toLatin1()
                                       + QByteArray(200 + i, 'a' + char(thread));
            CDebugInfo::printDebug(moduleId, CDebugInfo::DebugTypeInfo, i, "t.cpp", message.constData(), "w");
        }
    };
    std::thread first(writer, 0);
    std::thread second(writer, 1);
    first.join();
    second.join();

    const QStringList lines = logLines();
    // One line was already in the file before the writers began, hence the 1 + and the loop
    // starting at index 1.
    ASSERT_EQ(1 + 2 * kLines, lines.size());
    const QRegularExpression whole(QStringLiteral(
        "^\\[[0-9:]{12}\\]\\tMod\\tInfo,\\tThread (\\[GUI\\]|[ 0-9]{5,}),\\tLine (\\d+),\\tt\\.cpp,\\tw\\(\\):\\t"
        "thread ([01]) line (\\d+) ([ab]+)$"));
    QSet<QString> seen;
    for (int i = 1; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = whole.match(lines.at(i));
        ASSERT_TRUE(match.hasMatch()) << lines.at(i).left(200).toStdString();
        // The number in the Line tag must equal the number in the text, which shows tag and
        // message stayed together.
        EXPECT_EQ(match.captured(2), match.captured(4));
        EXPECT_EQ(200 + match.captured(4).toInt(), match.captured(5).size());
        // Thread/line keys reach 600 distinct values only if every line arrived, and none twice.
        seen.insert(match.captured(3) + QLatin1Char('/') + match.captured(4));
    }
    EXPECT_EQ(2 * kLines, seen.size());
    // The debugger output, gated by neither mask nor file switch, must also hold one entry per
    // line.
    EXPECT_EQ(2 * kLines, debuggerOutput().size());
}

TEST_F(LoggerTest, ConcurrentRegistrationsAgreeOnIds)
{
    constexpr int kThreads = 8;
    constexpr int kNames = 20;
    QtMessageCapture qtMessages;
    // Each thread records the id it got for each name; -1 marks a name not yet registered.
    std::vector<std::vector<int>> ids(kThreads, std::vector<int>(kNames, -1));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &ids] {
            std::vector<int> order(kNames);
            for (int i = 0; i < kNames; ++i)
                order[i] = i;
            // Seeding with the thread index gives each thread a different but repeatable order.
            std::shuffle(order.begin(), order.end(), std::mt19937(t));
            for (int i : order)
                ids[t][i] = CDebugInfo::registerPluginToLogger(QStringLiteral("Module%1").arg(i).toLatin1().constData());
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    QSet<int> distinct;
    for (int i = 0; i < kNames; ++i) {
        for (int t = 1; t < kThreads; ++t)
            EXPECT_EQ(ids[0][i], ids[t][i]) << i;
        distinct.insert(ids[0][i]);
    }
    // Twenty distinct ids running from 0 to 19 show the numbering is dense and starts at 0 in this
    // test's logger, where nothing was registered beforehand.
    EXPECT_EQ(kNames, distinct.size());
    EXPECT_EQ(0, *std::min_element(distinct.begin(), distinct.end()));
    EXPECT_EQ(kNames - 1, *std::max_element(distinct.begin(), distinct.end()));
}
