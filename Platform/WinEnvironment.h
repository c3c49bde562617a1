#pragma once
// Environment area of the stand-in: the variables of this process. As on
// Windows, names compare without regard to case, so "Path" is the variable
// the host calls PATH.

#include "Platform/WinTypes.h"

#include <QString>

namespace WinEnvironment {

// Replaces every %NAME% by the value of that variable; a reference to a
// variable that does not exist stays as it is written.
QString ExpandEnvironmentStrings(const QString& text);

// Sets a variable of this process (a null value removes it), replacing a
// variable whose name differs only in case. FALSE with the last error set
// on failure (ERROR_INVALID_PARAMETER for an empty name or one with "=").
BOOL SetEnvironmentVariable(const QString& name, const QString& value);

} // namespace WinEnvironment
