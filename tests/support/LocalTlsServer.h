#pragma once
// A local HTTPS server with a certificate for 127.0.0.1 issued by a test
// root, which the current machine root trusts when asked.

#include "tests/support/LocalHttpServer.h"
#include "tests/support/TestSigning.h"

#include <memory>

// The certificates go to workFolder; the server serves servedFolder and
// stops by itself after lifetimeMs. *root, when given, receives the test
// root, for a test that trusts it later.
std::unique_ptr<LocalHttpServer> startLocalTlsServer(const QString& workFolder, const QString& servedFolder,
                                                     bool trusted, int lifetimeMs = 60000,
                                                     TestIdentity* root = nullptr);
