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

// The host's roots cost nothing unless the machine root holds TLS roots of
// its own: without them a request keeps Qt's own default configuration,
// which leaves the host's roots to OpenSSL's lookup in the system's hashed
// folder at the handshake. Reading them all costs a sixth of a second,
// seconds under the sanitizers, mostly for nothing.

// When the machine holds TLS roots now: starts reading the host's roots on
// a worker thread, once per process, and returns at once, so that a
// downloader made on the GUI thread finds them ready by its first request
// without holding the window. Otherwise does nothing.
void PreloadHostTlsRoots();

// When the machine holds TLS roots now: returns once the host's roots are
// read (reading them here when nobody announced them), so that a download
// waits for them before its no-progress time starts, as the reading is no
// fault of the server's. Otherwise returns at once.
void AwaitHostTlsRoots();

// Sets Qt's default TLS configuration for a request, as the machine's
// "trust/tls-roots" holds its *.pem files now: with none, Qt's default as it
// was before this first changed it; else the host's roots (waited for, read
// here when nobody announced them) and the machine's, set explicitly. What
// makes a request calls it, on its own thread, before the request.
void LoadMachineTlsRoots();

} // namespace WinNetwork
