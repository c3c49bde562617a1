#pragma once
// The one place where the installer ends its run. Every way out goes
// through quit() or exit(); tests put a recorder in place of the event
// loop's exit, so that ending a run does not end the test program.

#include <functional>

namespace ApplicationExit {

using handler_t = std::function<void(int exitCode)>;

// Ends the event loop with 0.
void quit();
// Ends the event loop with the code.
void exit(int exitCode);

// Replaces the event loop's exit; an empty function restores it.
void setHandler(handler_t handler);

} // namespace ApplicationExit
