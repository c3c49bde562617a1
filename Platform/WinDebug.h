#pragma once
// Debugger output of the stand-in: the text goes to stderr, and to a capture
// that tests can read (testing/DebugTestControl.h).

#include <QString>

namespace WinDebug {

void OutputDebugString(const QString& text);

} // namespace WinDebug
