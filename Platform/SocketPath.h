#pragma once
// Where the stand-in's sockets live: named pipes and Qt local servers of one
// machine meet under its machine root, so that parallel machine roots (and
// anything on the host) never meet.

#include <QString>

namespace SocketPath {

// The socket file for a pipe name ("installerservicepipe") or a Qt local
// server name ("Launcher"): <root>/pipe/<name> or <root>/socket/<name>. When
// that path is too long for a Unix socket address, a folder in the host's
// temporary folder named after the machine root serves instead. The folder
// is created; the name must not hold "/" (empty result).
QString forPipe(const QString& name);
QString forLocalServer(const QString& name);

} // namespace SocketPath
