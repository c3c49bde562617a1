#pragma once
// Test control of the debugger-output sink. Only tests include this.

#include <QStringList>

namespace DebugTestControl {

// Starts a new capture; every later OutputDebugString text is kept.
void startCapture();
// The texts captured so far, in order.
QStringList captured();
// Ends the capture and drops what it held.
void stopCapture();

} // namespace DebugTestControl
