#pragma once
// Test control of the network-state stand-in. Only tests include this.

#include <QThread>

namespace NetworkTestControl {

// Forgets the host's TLS roots read so far (after a reading under way has
// ended): the next caller that needs them reads them again.
void forgetHostTlsRoots();

// Makes each later reading of the host's TLS roots take at least this long
// (0: as long as it takes), as on a loaded machine.
void setHostTlsRootsDelayMs(int ms);

// The thread that read the host's TLS roots last; null before any did.
Qt::HANDLE hostTlsRootsReader();

} // namespace NetworkTestControl
