#pragma once
// Process area of the stand-in: facts about the running program.

#include <QString>

namespace WinProcess {

// The full path of the running program's file, as GetModuleFileName answers
// it for the program's own module. On this machine the running program is
// not always the installer that carries the payload (a test, the engine
// driver): test control can name another file.
QString GetModuleFileName();

} // namespace WinProcess
