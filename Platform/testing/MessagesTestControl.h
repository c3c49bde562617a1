#pragma once
// Test control of the window-message stand-in. Only tests include this.

#include <QStringList>

namespace MessagesTestControl {

// The broadcasts recorded on this machine, oldest first, as
// "message=0x001a wParam=0 flags=0x2 timeout=5000 lParam=Environment".
QStringList broadcasts();

} // namespace MessagesTestControl
