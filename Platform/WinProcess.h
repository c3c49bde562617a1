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

} // namespace WinProcess
