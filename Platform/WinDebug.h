#pragma once
// Debugger output of the stand-in. A debugger "listens" when the environment
// variable BRELT_DEBUG_OUTPUT is set to anything but 0: the text then goes to
// stderr. Tests read a capture of it (testing/DebugTestControl.h).

#include <QString>

namespace WinDebug {

void OutputDebugString(const QString& text);

} // namespace WinDebug
