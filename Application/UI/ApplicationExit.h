#pragma once
// The end of the event loop, called by the main window's endRun() alone;
// tests put a recorder in its place, so that ending a run does not end the
// test program.

#include <functional>

namespace ApplicationExit {

using handler_t = std::function<void(int exitCode)>;

// Ends the event loop with the code.
void exit(int exitCode);

// Replaces the event loop's exit; an empty function restores it.
void setHandler(handler_t handler);

} // namespace ApplicationExit
