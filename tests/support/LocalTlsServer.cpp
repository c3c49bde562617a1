#include "tests/support/LocalTlsServer.h"

std::unique_ptr<LocalHttpServer> startLocalTlsServer(const QString& workFolder, const QString& servedFolder,
                                                     bool trusted, int lifetimeMs, TestIdentity* rootOut)
{
    TestSigning signing(workFolder);
    const TestIdentity root = signing.makeRoot(QStringLiteral("Test Server Root"));
    // The root is handed out whether or not it is trusted here.
    if (rootOut)
        *rootOut = root;
    TestSignerOptions options;
    options.codeSigning = false;
    options.subjectAltName = QStringLiteral("IP:127.0.0.1");
    const TestIdentity server = signing.makeSigner(root, QStringLiteral("127.0.0.1"), options);
    if (trusted)
        TestSigning::trustTlsRoot(root);
    auto tls = std::make_unique<LocalHttpServer>(servedFolder, 200, lifetimeMs);
    tls->startTls(server.certificatePath, server.keyPath);
    return tls;
}
