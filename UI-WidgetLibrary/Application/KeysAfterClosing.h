#pragma once
// The keys after a window of the program closes. Where no window manager
// hands the activation on, a window that closes while it has the keys
// leaves them to whatever lies under the pointer: the program's other
// windows draw no focus and take no key. Once installed on the application,
// the window of the program that had the keys before gets them back, for
// every window that closes, with a parent or without.

namespace KeysAfterClosing {

// Once per application; later calls change nothing.
void install();

} // namespace KeysAfterClosing
