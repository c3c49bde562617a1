// Child processes: the program found from the command line, its arguments
// split by Windows' rules, its full exit code, and the errors of a start
// that cannot happen.

#include "Platform/WinProcess.h"
#include "Platform/WinSync.h"
#include "Platform/WinSystem.h"
#include "tests/support/CustomActionStub.h"
#include "tests/support/MachineRootTest.h"

#include <QFile>

#include <sys/stat.h>

// Tests starting child processes through WinProcess::CreateProcess. The children are stub programs
// placed with placeStub, whose recorded arguments are read back with stubRuns, and shell scripts
// written by script. run starts a command line, waits up to 20 seconds, reads the exit code and
// closes both handles, or returns the start's error with started false. The tests cover argument
// splitting, exit codes wider than a byte, a still-running process, failed starts and system error
// messages.
class WinProcessStartTest : public MachineRootTest
{
protected:
    // Starts the command line; the exit code once it ended, or the start's
    // error with started false.
    DWORD run(const QString& commandLine, bool* started)
    {
        WinProcess::STARTUPINFO startup;
        startup.cb = WinProcess::STARTUPINFO_SIZE;
        WinProcess::PROCESS_INFORMATION process;
        *started = WinProcess::CreateProcess(QString(), commandLine, FALSE, 0, &startup, &process) != FALSE;
        if (!*started)
            return WinSystem::GetLastError();
        EXPECT_EQ(WAIT_OBJECT_0, WinSync::WaitForSingleObject(process.hProcess, 20000));
        // The thread handle is already signalled once the process ended, so a zero timeout is
        // enough.
        EXPECT_EQ(WAIT_OBJECT_0, WinSync::WaitForSingleObject(process.hThread, 0));
        DWORD code = 0;
        EXPECT_TRUE(WinProcess::GetExitCodeProcess(process.hProcess, &code));
        EXPECT_TRUE(WinSync::CloseHandle(process.hProcess));
        EXPECT_TRUE(WinSync::CloseHandle(process.hThread));
        return code;
    }

    QString script(const QString& name, const QByteArray& body, bool executable = true)
    {
        const QString path = workPath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The shebang is prepended, so body holds only the shell commands.
        file.write("#!/bin/sh\n" + body);
        file.close();
        ::chmod(QFile::encodeName(path).constData(), executable ? 0700 : 0600);
        return path;
    }
};

TEST_F(WinProcessStartTest, ArgumentsArriveAsWindowsSplitsThem)
{
    const QString program = workPath(QStringLiteral("Custom Actions/ca.exe"));
    placeStub(program);
    bool started = false;
    // Backslash-quote gives a literal quote inside or outside quotes, and the trailing backslash
    // before no quote stays as it is.
    const QString line = QStringLiteral("\"%1\" plain \"with blanks\" say\\\"hi\\\" \"a \\\"quoted\\\" word\" C:\\dir\\")
                             .arg(QString(program).replace(QLatin1Char('/'), QLatin1Char('\\')));
    EXPECT_EQ(0u, run(line, &started));
    ASSERT_TRUE(started);
    const QList<QStringList> runs = stubRuns(program);
    ASSERT_EQ(1, runs.size());
    EXPECT_EQ((QStringList{QStringLiteral("plain"), QStringLiteral("with blanks"), QStringLiteral("say\"hi\""),
                           QStringLiteral("a \"quoted\" word"), QStringLiteral("C:\\dir\\")}),
              runs.first());
}

TEST_F(WinProcessStartTest, ExitCodesBeyondOneByteComeThroughTheChannel)
{
    const struct {
        const char* what;
        quint32 code;
    } rows[] = {{"restart", 3010}, {"zero", 0}, {"large", 0x80070005u}};
    for (const auto& row : rows) {
        const QString program = workPath(QStringLiteral("ca-%1").arg(QLatin1String(row.what)));
        placeStub(program, {row.code, 0});
        bool started = false;
        EXPECT_EQ(row.code, run(QLatin1Char('"') + program + QLatin1Char('"'), &started)) << row.what;
        EXPECT_TRUE(started);
    }
}

TEST_F(WinProcessStartTest, APlainProgramEndsWithItsStatus)
{
    bool started = false;
    EXPECT_EQ(7u, run(script(QStringLiteral("seven.sh"), "exit 7\n"), &started));
    // A reported code that does not fit the status is not believed.
    EXPECT_EQ(5u, run(script(QStringLiteral("liar.sh"), "echo 3010 >&3\nexit 5\n"), &started));
    // A process killed by a signal reports ERROR_PROCESS_ABORTED instead of a status.
    EXPECT_EQ(ERROR_PROCESS_ABORTED, run(script(QStringLiteral("killed.sh"), "kill -9 $$\n"), &started));
}

TEST_F(WinProcessStartTest, AProcessIsStillActiveWhileItRuns)
{
    const QString program = workPath(QStringLiteral("slow"));
    placeStub(program, {4, 400});
    WinProcess::STARTUPINFO startup;
    WinProcess::PROCESS_INFORMATION process;
    // Here the program is named explicitly and the command line is only "slow".
    ASSERT_TRUE(WinProcess::CreateProcess(program, QStringLiteral("slow"), FALSE, 0, &startup, &process));
    DWORD code = 0;
    EXPECT_TRUE(WinProcess::GetExitCodeProcess(process.hProcess, &code));
    // While the stub still runs, the exit code reads STILL_ACTIVE and a 10 ms wait times out;
    // after it ends the code is 4.
    EXPECT_EQ(WinSync::STILL_ACTIVE, code);
    EXPECT_EQ(WAIT_TIMEOUT, WinSync::WaitForSingleObject(process.hProcess, 10));
    EXPECT_EQ(WAIT_OBJECT_0, WinSync::WaitForSingleObject(process.hProcess, 20000));
    EXPECT_TRUE(WinProcess::GetExitCodeProcess(process.hProcess, &code));
    EXPECT_EQ(4u, code);
    WinSync::CloseHandle(process.hProcess);
    WinSync::CloseHandle(process.hThread);
}

TEST_F(WinProcessStartTest, AStartThatCannotHappenFailsWithWindowsCodes)
{
    const QString notExecutable = script(QStringLiteral("plain.txt"), "exit 0\n", false);
    QFile garbage(workPath(QStringLiteral("garbage.exe")));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    // The file has the MZ start and execute permission but is no program, so it is refused as a
    // bad format.
    garbage.write("MZ not a program here");
    garbage.close();
    garbage.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    // "folder" starts the work folder itself, and "too long" exceeds MAX_COMMAND_LINE by the two
    // characters of "a ".
    const struct {
        const char* what;
        QString commandLine;
        DWORD error;
    } rows[] = {
        {"missing file", QLatin1Char('"') + workPath(QStringLiteral("missing.exe")) + QStringLiteral("\" /a"),
         ERROR_FILE_NOT_FOUND},
        {"missing folder", QLatin1Char('"') + workPath(QStringLiteral("nowhere/ca.exe")) + QLatin1Char('"'),
         ERROR_PATH_NOT_FOUND},
        {"folder", QLatin1Char('"') + workPath() + QLatin1Char('"'), ERROR_ACCESS_DENIED},
        {"not executable", notExecutable, ERROR_ACCESS_DENIED},
        {"no program format", workPath(QStringLiteral("garbage.exe")), ERROR_BAD_EXE_FORMAT},
        {"empty", QString(), ERROR_INVALID_PARAMETER},
        {"too long", QStringLiteral("a ") + QString(WinProcess::MAX_COMMAND_LINE, QLatin1Char('x')),
         ERROR_FILENAME_EXCED_RANGE},
    };
    for (const auto& row : rows) {
        // started begins true, so each row proves run sets it to false.
        bool started = true;
        EXPECT_EQ(row.error, run(row.commandLine, &started)) << row.what;
        EXPECT_FALSE(started) << row.what;
    }
}

TEST_F(WinProcessStartTest, SystemMessagesOfErrorCodes)
{
    const DWORD flags = WinSystem::FORMAT_MESSAGE_FROM_SYSTEM | WinSystem::FORMAT_MESSAGE_IGNORE_INSERTS;
    QString text;
    // 44 is the message's length including the trailing CR LF (42 + 2) that fits in the
    // 700-character buffer.
    EXPECT_EQ(44u, WinSystem::FormatMessage(flags, ERROR_FILE_NOT_FOUND, 0, &text, 700));
    EXPECT_EQ(QStringLiteral("The system cannot find the file specified.\r\n"), text);
    // An unknown code has no message, which is reported as ERROR_MR_MID_NOT_FOUND.
    EXPECT_EQ(0u, WinSystem::FormatMessage(flags, 12345, 0, &text, 700));
    EXPECT_EQ(ERROR_MR_MID_NOT_FOUND, WinSystem::GetLastError());
    // A buffer exactly as long as the 44-character text is refused, so the buffer must be larger
    // than the text.
    EXPECT_EQ(0u, WinSystem::FormatMessage(flags, ERROR_FILE_NOT_FOUND, 0, &text, 44));
    EXPECT_EQ(ERROR_INSUFFICIENT_BUFFER, WinSystem::GetLastError());
}
