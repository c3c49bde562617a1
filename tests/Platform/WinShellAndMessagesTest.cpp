// The shell's folder copy, the recorded settings-change broadcast and the
// temporary folder as Windows names it.

#include "Platform/WinEnvironment.h"
#include "Platform/WinFolders.h"
#include "Platform/WinMessages.h"
#include "Platform/WinShell.h"
#include "Platform/testing/MessagesTestControl.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace WinShell;

namespace {

// Writes bytes to path after creating any missing parent folders. ASSERT_TRUE is usable here
// because the helper returns void.
void write(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Runs a silent FO_COPY of one source to one target through WinShell::SHFileOperation and returns
// its code, 0 on success.
int copy(const QString& from, const QString& to)
{
    SHFILEOPSTRUCT operation;
    operation.wFunc = FO_COPY;
    operation.pFrom = QStringList{from};
    operation.pTo = QStringList{to};
    operation.fFlags = FOF_SILENT | FOF_NOCONFIRMATION | FOF_NOERRORUI;
    return SHFileOperation(&operation);
}

} // namespace

class WinShellAndMessagesTest : public MachineRootTest
{
};

TEST_F(WinShellAndMessagesTest, APatternCopiesTheFolderContentIntoANewTarget)
{
    write(workPath("src/a.txt"), "a");
    write(workPath("src/.hidden"), "h");
    write(workPath("src/sub/deep/b.txt"), "b");
    write(workPath("dst/a.txt"), "old");

    EXPECT_EQ(0, copy(workPath("src/*"), workPath("dst")));
    EXPECT_EQ("a", readFile(workPath("dst/a.txt")));
    EXPECT_EQ("h", readFile(workPath("dst/.hidden")));
    EXPECT_EQ("b", readFile(workPath("dst/sub/deep/b.txt")));

    // Backslashes as Windows writes them; the target is created with its parents.
    EXPECT_EQ(0, copy(QDir::toNativeSeparators(workPath("src")) + "\\*", workPath("x/y/z")));
    EXPECT_EQ("b", readFile(workPath("x/y/z/sub/deep/b.txt")));
}

TEST_F(WinShellAndMessagesTest, FailuresAnswerTheirCodes)
{
    write(workPath("src/a.txt"), "a");
    write(workPath("blocker"), "file where a folder should be");
    QDir().mkpath(workPath("empty"));
    // Each case names a source, a target and the expected code. A pattern matching nothing still
    // answers 0, and a single file given as source lands inside the target folder as t4/a.txt.
    const struct {
        const char* name;
        QString from;
        QString to;
        int expected;
    } cases[] = {
        {"missing source folder", workPath("nothing/*"), workPath("t1"), int(ERROR_FILE_NOT_FOUND)},
        {"missing source file", workPath("src/none.txt"), workPath("t2"), int(ERROR_FILE_NOT_FOUND)},
        {"target below a file", workPath("src/*"), workPath("blocker/t"), int(ERROR_PATH_NOT_FOUND)},
        {"nothing matches", workPath("empty/*"), workPath("t3"), 0},
        {"a single file", workPath("src/a.txt"), workPath("t4"), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, copy(c.from, c.to)) << c.name;
    EXPECT_EQ("a", readFile(workPath("t4/a.txt")));

    SHFILEOPSTRUCT move;
    move.wFunc = FO_MOVE;
    move.pFrom = QStringList{workPath("src/*")};
    move.pTo = QStringList{workPath("t5")};
    // A move of the same pattern answers ERROR_INVALID_PARAMETER.
    EXPECT_EQ(int(ERROR_INVALID_PARAMETER), SHFileOperation(&move));
}

TEST_F(WinShellAndMessagesTest, AReadOnlyTargetFileFailsTheCopyButNotTheOthers)
{
    write(workPath("src/a.txt"), "a");
    write(workPath("src/b.txt"), "b");
    write(workPath("dst/a.txt"), "locked");
    // a.txt is made read-only, so overwriting it fails. The copy still writes b.txt and reports
    // ERROR_ACCESS_DENIED for the whole operation.
    QFile::setPermissions(workPath("dst/a.txt"), QFileDevice::ReadOwner);
    EXPECT_EQ(int(ERROR_ACCESS_DENIED), copy(workPath("src/*"), workPath("dst")));
    EXPECT_EQ("locked", readFile(workPath("dst/a.txt")));
    EXPECT_EQ("b", readFile(workPath("dst/b.txt")));
    // Write permission is given back so the file can be deleted later.
    QFile::setPermissions(workPath("dst/a.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(WinShellAndMessagesTest, LongPathsAreCopied)
{
    QString deep = workPath("src");
    // Appends 26-character folder names until the path has at least 400 characters, beyond the
    // 260-character classic Windows path limit.
    while (deep.size() < 400)
        deep += QStringLiteral("/a-rather-long-folder-name");
    write(deep + "/file.txt", "deep");
    EXPECT_EQ(0, copy(workPath("src/*"), workPath("dst")));
    // The expected file is the deep source path with its src prefix replaced by dst.
    EXPECT_EQ("deep", readFile(QString(deep).replace(workPath("src"), workPath("dst")) + "/file.txt"));
}

TEST_F(WinShellAndMessagesTest, ABroadcastIsRecordedNotSent)
{
    // result starts at 7 so the test can see it overwritten with 0.
    quintptr result = 7;
    // A broadcast is recorded as one line giving the message in hex, wParam, flags, timeout and
    // lParam, and the call answers non-zero.
    EXPECT_NE(0, WinMessages::SendMessageTimeout(WinMessages::HWND_BROADCAST, WinMessages::WM_SETTINGCHANGE, 0,
                                                 QStringLiteral("Environment"), WinMessages::SMTO_ABORTIFHUNG, 5000,
                                                 &result));
    EXPECT_EQ(0u, result);
    EXPECT_EQ(QStringList{QStringLiteral("message=0x001a wParam=0 flags=0x2 timeout=5000 lParam=Environment")},
              MessagesTestControl::broadcasts());
    // A call to a nullptr window answers 0 and records nothing, so the list still holds one entry.
    EXPECT_EQ(0, WinMessages::SendMessageTimeout(nullptr, WinMessages::WM_SETTINGCHANGE, 0, QString(), 0, 10, &result));
    EXPECT_EQ(1, MessagesTestControl::broadcasts().size());
}

TEST_F(WinShellAndMessagesTest, TheTemporaryFolderFollowsTmpThenTemp)
{
    QString savedTmp;
    QString savedTemp;
    // TMP and TEMP are saved so they can be put back. A return of 0 is taken as unset.
    const bool hadTmp = WinEnvironment::GetEnvironmentVariable(QStringLiteral("TMP"), &savedTmp) != 0;
    const bool hadTemp = WinEnvironment::GetEnvironmentVariable(QStringLiteral("TEMP"), &savedTemp) != 0;

    // TMP wins over TEMP, and an empty TMP is passed over. The result ends with one slash, added
    // when missing and not doubled when present.
    WinEnvironment::SetEnvironmentVariable(QStringLiteral("TMP"), QString());
    WinEnvironment::SetEnvironmentVariable(QStringLiteral("TEMP"), workPath("temp"));
    EXPECT_EQ(workPath("temp") + "/", WinFolders::GetTempPath());
    WinEnvironment::SetEnvironmentVariable(QStringLiteral("TMP"), workPath("tmp") + "/");
    EXPECT_EQ(workPath("tmp") + "/", WinFolders::GetTempPath());

    WinEnvironment::SetEnvironmentVariable(QStringLiteral("TMP"), hadTmp ? savedTmp : QString());
    WinEnvironment::SetEnvironmentVariable(QStringLiteral("TEMP"), hadTemp ? savedTemp : QString());
    // The QDir::tempPath fallback can only be checked when neither variable was set before the
    // test.
    if (!hadTmp && !hadTemp) {
        EXPECT_EQ(QDir::tempPath() + "/", WinFolders::GetTempPath());
    }
}
