// Child processes of the stand-in: started with posix_spawn, each waited
// for by a thread of its own whose handle stands for the process.

#include "Platform/WinProcess.h"
#include "Platform/WinSync.h"
#include "Platform/WinSystem.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The descriptor a child finds its exit-code channel on.
constexpr int kExitCodeFd = 3;
const char kExitCodeVariable[] = "BRELT_EXIT_CODE_FD";

DWORD errorFromErrno(int error)
{
    switch (error) {
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EISDIR:
        return ERROR_ACCESS_DENIED;
    case ENOEXEC:
        return ERROR_BAD_EXE_FORMAT;
    case ENAMETOOLONG:
        return ERROR_FILENAME_EXCED_RANGE;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return ERROR_INVALID_FUNCTION;
    }
}

// What keeps a program from being started, as Windows reports it; 0 when
// it can be tried.
DWORD programError(const QFileInfo& program)
{
    if (!program.exists())
        return QFileInfo(program.absolutePath()).isDir() ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND;
    if (program.isDir() || !program.isExecutable())
        return ERROR_ACCESS_DENIED;
    return ERROR_SUCCESS;
}

std::vector<std::string> childEnvironment()
{
    std::vector<std::string> variables;
    const std::string prefix = std::string(kExitCodeVariable) + "=";
    for (char** entry = environ; entry && *entry; ++entry) {
        if (std::string(*entry).compare(0, prefix.size(), prefix) != 0)
            variables.emplace_back(*entry);
    }
    variables.push_back(prefix + std::to_string(kExitCodeFd));
    return variables;
}

std::vector<char*> pointers(std::vector<std::string>& texts)
{
    std::vector<char*> result;
    for (std::string& text : texts)
        result.push_back(&text[0]);
    result.push_back(nullptr);
    return result;
}

// The exit code once the process ended: the full code it reported, when
// that agrees with its status.
DWORD waitForExit(pid_t pid, int channel)
{
    int status = 0;
    pid_t waited = -1;
    do {
        waited = ::waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    // Grandchildren may hold the channel open: read only what is there.
    ::fcntl(channel, F_SETFL, O_NONBLOCK);
    char text[32] = {};
    const ssize_t length = ::read(channel, text, sizeof(text) - 1);
    ::close(channel);
    if (waited < 0 || !WIFEXITED(status))
        return ERROR_PROCESS_ABORTED;
    const DWORD status8 = DWORD(WEXITSTATUS(status));
    if (length <= 0)
        return status8;
    bool ok = false;
    const DWORD reported = QByteArray(text, int(length)).trimmed().toUInt(&ok);
    return ok && (reported & 0xFFu) == status8 ? reported : status8;
}

} // namespace

namespace WinProcess {

BOOL CreateProcess(const QString& applicationName, const QString& commandLine, BOOL /*inheritHandles*/,
                   DWORD /*creationFlags*/, const STARTUPINFO* /*startupInfo*/,
                   PROCESS_INFORMATION* processInformation)
{
    if (!processInformation) {
        WinSystem::SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (commandLine.size() >= MAX_COMMAND_LINE) {
        WinSystem::SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return FALSE;
    }
    QStringList arguments = CommandLineToArgv(commandLine);
    QString program = applicationName.isEmpty() ? arguments.value(0) : applicationName;
    program.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (program.isEmpty()) {
        WinSystem::SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const QFileInfo programInfo(QDir::current(), program);
    if (const DWORD error = programError(programInfo)) {
        WinSystem::SetLastError(error);
        return FALSE;
    }
    const QString programPath = programInfo.absoluteFilePath();
    arguments[0] = programPath;

    int channel[2] = {-1, -1};
    if (::pipe2(channel, O_CLOEXEC) != 0) {
        WinSystem::SetLastError(errorFromErrno(errno));
        return FALSE;
    }
    // Above the descriptor the child is given, so that dup2 clears its
    // close-on-exec flag there.
    const int writeEnd = ::fcntl(channel[1], F_DUPFD_CLOEXEC, kExitCodeFd + 1);
    ::close(channel[1]);
    if (writeEnd < 0) {
        ::close(channel[0]);
        WinSystem::SetLastError(errorFromErrno(errno));
        return FALSE;
    }

    std::vector<std::string> argumentTexts;
    for (const QString& argument : qAsConst(arguments))
        argumentTexts.push_back(argument.toStdString());
    std::vector<std::string> environmentTexts = childEnvironment();
    std::vector<char*> argv = pointers(argumentTexts);
    std::vector<char*> envp = pointers(environmentTexts);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // No handle is inherited: the standard streams lead nowhere, and only
    // the exit-code channel stays open.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, writeEnd, kExitCodeFd);
    posix_spawn_file_actions_addclosefrom_np(&actions, kExitCodeFd + 1);
    pid_t pid = 0;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(writeEnd);
    if (spawned != 0) {
        ::close(channel[0]);
        WinSystem::SetLastError(errorFromErrno(spawned));
        return FALSE;
    }

    const int readEnd = channel[0];
    HANDLE process = WinSync::CreateThread([pid, readEnd]() { return waitForExit(pid, readEnd); });
    processInformation->hProcess = process;
    processInformation->hThread = WinSync::DuplicateHandle(process);
    processInformation->dwProcessId = DWORD(pid);
    processInformation->dwThreadId = DWORD(pid);
    return TRUE;
}

BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode)
{
    return WinSync::GetExitCodeThread(process, exitCode);
}

} // namespace WinProcess
