#pragma once
// Test control of the network-state stand-in. Only tests include this.

#include <QThread>

namespace NetworkTestControl {

// Forgets the host's TLS roots read so far (after a reading under way has
// ended): the next caller that needs them reads them again.
void forgetHostTlsRoots();

// The thread that read the host's TLS roots last; null before any did.
Qt::HANDLE hostTlsRootsReader();

} // namespace NetworkTestControl
