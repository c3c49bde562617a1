#pragma once
// Network state of the stand-in: whether the machine is online and over
// which kind of connection (machine profile "System/NetworkAlive" and
// "System/NetworkConnection": LAN, WAN or LAN+WAN), and the machine's trust
// in server certificates: the roots in "trust/tls-roots" of the machine
// root, beside the host's own, as Windows' certificate store would serve
// them to every TLS client of the process.

#include "Platform/WinTypes.h"

namespace WinNetwork {

constexpr DWORD NETWORK_ALIVE_LAN = 0x1;
constexpr DWORD NETWORK_ALIVE_WAN = 0x2;

// TRUE with the connection flags while the profile says the machine is
// online; FALSE (flags 0) otherwise.
BOOL IsNetworkAlive(DWORD* flags);

// Starts reading the host's roots on a worker thread, once per process, and
// returns at once: a downloader made on the GUI thread announces so that the
// roots are ready by its first request, without holding the window.
// Reading them costs a fifth of a second, seconds under the sanitizers.
void PreloadHostTlsRoots();

// Returns once the host's roots are read (reading them here when nobody
// announced them): a download waits for them before its no-progress time
// starts, as the reading is no fault of the server's.
void AwaitHostTlsRoots();

// Makes Qt's default TLS configuration trust the host's roots and those of
// the current machine root, as the folder holds them now: what makes a
// request calls it, on its own thread, before the request. Waits for the
// host's roots (reading them here when nobody announced them).
void LoadMachineTlsRoots();

} // namespace WinNetwork
