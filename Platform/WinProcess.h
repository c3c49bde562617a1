#pragma once
// Process area of the stand-in: the running program's own file. On Windows
// that is the executable, which carries the payload. On Linux the engine
// also runs inside test programs and the engine driver, which are not the
// installer: they name the file that counts as the program's own through
// testing/ProcessTestControl.h.

#include "Platform/WinSystem.h"
#include "Platform/WinTypes.h"

#include <QString>
#include <QStringList>

namespace WinProcess {

// The program's command line as one text: its arguments, the program path
// first, each quoted the way CommandLineToArgv reads it back. The running
// binary's arguments unless a test named others.
QString GetCommandLine();

// Splits a command line into its arguments by Windows' rules: blanks and
// tabs separate outside quotes; a quote toggles quoting; 2n backslashes
// before a quote give n backslashes, 2n+1 give n and a literal quote;
// other backslashes are literal. The first argument, the program path,
// ends at the first blank outside quotes and takes backslashes literally.
QStringList CommandLineToArgv(const QString& commandLine);

// The full path of the module's file ("/" between folders) in *fileName,
// answering its length. Only the program's own module (null) is known:
// another module answers 0 with ERROR_MOD_NOT_FOUND, as does a program
// whose file cannot be named.
DWORD GetModuleFileName(WinSystem::HMODULE module, QString* fileName);

// --- Child processes ---------------------------------------------------------
// A child is a real process of this machine. Its program is the
// application name, else the first token of the command line ("\\" and
// "/" alike); its arguments are the rest of the command line split by
// CommandLineToArgv's rules. It inherits the caller's environment and
// current folder, no handle: its standard streams are the null device. A Linux program ends with
// an 8-bit status; one that stands for a Windows program reports its full
// exit code by writing it in decimal to the file descriptor named in its
// environment variable BRELT_EXIT_CODE_FD before it exits (the status then
// carries the code's low byte). A process ended by a signal has the exit
// code ERROR_PROCESS_ABORTED.

// The longest command line, its terminating null included.
constexpr int MAX_COMMAND_LINE = 32767;

// The start-up record; its size is 68 bytes on Windows, and the stand-in
// reads nothing else of it.
struct STARTUPINFO {
    DWORD cb = 0;
};
constexpr DWORD STARTUPINFO_SIZE = 68;

// Both handles are waitable (signalled when the process ends) and closed
// with WinSync::CloseHandle.
struct PROCESS_INFORMATION {
    HANDLE hProcess = nullptr;
    HANDLE hThread = nullptr;
    DWORD dwProcessId = 0;
    DWORD dwThreadId = 0;
};

// FALSE with the last error: ERROR_FILE_NOT_FOUND (2) or
// ERROR_PATH_NOT_FOUND (3) for a program that is not there,
// ERROR_ACCESS_DENIED (5) for one that cannot be run, ERROR_BAD_EXE_FORMAT
// (193) for a file that is no program, ERROR_FILENAME_EXCED_RANGE (206) for
// a command line longer than MAX_COMMAND_LINE - 1 characters,
// ERROR_INVALID_PARAMETER (87) without a program. The
// security attributes, environment and folder arguments of Windows are
// always null here; inheritHandles and creationFlags are taken and
// ignored.
BOOL CreateProcess(const QString& applicationName, const QString& commandLine, BOOL inheritHandles,
                   DWORD creationFlags, const STARTUPINFO* startupInfo, PROCESS_INFORMATION* processInformation);

// WinSync::STILL_ACTIVE while the process runs.
BOOL GetExitCodeProcess(HANDLE process, DWORD* exitCode);

} // namespace WinProcess
