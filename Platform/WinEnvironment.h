#pragma once
// Environment area of the stand-in: the variables of this process. As on
// Windows, names compare without regard to case, so "Path" is the variable
// the host calls PATH.

#include "Platform/WinTypes.h"

#include <QString>

namespace WinEnvironment {

constexpr DWORD ERROR_ENVVAR_NOT_FOUND = 203;

// The value of a variable of this process in *value, answering its length;
// 0 with ERROR_ENVVAR_NOT_FOUND when there is none. "ProgramFiles", which
// Windows sets in every process, answers the machine's program-files folder
// (the "(x86)" one on a 64-bit machine, as a 32-bit program sees it) when
// the host does not set it.
DWORD GetEnvironmentVariable(const QString& name, QString* value);

// Replaces every %NAME% by the value of that variable; a reference to a
// variable that does not exist stays as it is written.
QString ExpandEnvironmentStrings(const QString& text);

// Sets a variable of this process (a null value removes it), replacing a
// variable whose name differs only in case. FALSE with the last error set
// on failure (ERROR_INVALID_PARAMETER for an empty name or one with "=").
BOOL SetEnvironmentVariable(const QString& name, const QString& value);

} // namespace WinEnvironment
