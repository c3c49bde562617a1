#pragma once
// Throw-away certificate authorities and signers for tests, made with
// OpenSSL at test time (EC P-256 keys, SHA-256), and signing of files with
// the stand-in's signing tool (brelt-sign). Keys and certificates are PEM
// files in the folder given to the constructor.

#include <QByteArray>
#include <QList>
#include <QString>

struct TestIdentity {
    QString name;            // the subject's common name
    QString certificatePath; // PEM
    QString keyPath;         // PEM, not encrypted
    bool isValid() const { return !certificatePath.isEmpty(); }
};

struct TestSignerOptions {
    bool codeSigning = true; // extended key usage code signing; else server authentication only
    bool expired = false;    // validity ended yesterday
    QString subjectAltName;  // e.g. "IP:127.0.0.1" for a test server
};

// A root, an intermediate below it and a code signer below that.
struct TestPki {
    TestIdentity root;
    TestIdentity intermediate;
    TestIdentity signer;
};

class TestSigning
{
public:
    explicit TestSigning(const QString& folder);

    TestIdentity makeRoot(const QString& name);
    TestIdentity makeIntermediate(const TestIdentity& issuer, const QString& name);
    TestIdentity makeSigner(const TestIdentity& issuer, const QString& name,
                            const TestSignerOptions& options = TestSignerOptions());
    // A root, its intermediate and a signer named after the prefix.
    TestPki makePki(const QString& prefix);

    // Copies the root's certificate into "trust/roots" of the current
    // machine root.
    static bool trustRoot(const TestIdentity& root);
    // Copies the root's certificate into "trust/tls-roots" of the current
    // machine root and lets the process's TLS clients trust it.
    static bool trustTlsRoot(const TestIdentity& root);
    // Only copies it there: the next request finds it by itself.
    static bool placeTlsRoot(const TestIdentity& root);

    // Signs the file in place with brelt-sign, carrying the chain's
    // certificates. False (with the tool's output in *errorText) on failure.
    static bool sign(const QString& file, const TestIdentity& signer, const QList<TestIdentity>& chain,
                     QString* errorText = nullptr);
    // Signs with the PKI's signer, carrying its intermediate.
    static bool sign(const QString& file, const TestPki& pki);

    // MD5 of the certificate's DER-encoded subject name (16 bytes).
    static QByteArray subjectNameMd5(const TestIdentity& identity);

    static QString signToolPath();

private:
    TestIdentity make(const QString& name, const TestIdentity* issuer, bool authority,
                      const TestSignerOptions& options);

    QString m_folder;
    long m_serial = 1;
};
