/*
 * Creates throw-away certificate chains with OpenSSL and signs files with them through an external
 * tool. make() builds every certificate: it makes a fresh P-256 key and an X.509 v3 certificate
 * signed by the issuer's key (or by its own key, for a root), then writes both as PEM files into
 * the folder. An identity is only those two paths. An issuer is read back from its files, so
 * chains are built top down.
 */
#include "tests/support/TestSigning.h"
#include "tests/support/TestFiles.h"
#include "tests/support/ToolRun.h"

#include "Platform/MachineRoot.h"
#include "Platform/WinNetwork.h"
#include "Platform/OpenSslOwned.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>


namespace {

// Null when the BIO cannot be made or no PEM certificate parses; callers treat that as failure.
Owned<X509> readCertificate(const QString& path)
{
    const QByteArray pem = readFile(path);
    Owned<BIO> bio(BIO_new_mem_buf(pem.constData(), pem.size()));
    return Owned<X509>(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

Owned<EVP_PKEY> readKey(const QString& path)
{
    const QByteArray pem = readFile(path);
    Owned<BIO> bio(BIO_new_mem_buf(pem.constData(), pem.size()));
    return Owned<EVP_PKEY>(bio ? PEM_read_bio_PrivateKey(bio.get(), nullptr, nullptr, nullptr) : nullptr);
}

// The writer fills a memory BIO, and its bytes are then copied to the file, truncating it; true
// only when the writer succeeded and every byte was written.
template <typename Writer>
bool writePem(const QString& path, Writer write)
{
    Owned<BIO> bio(BIO_new(BIO_s_mem()));
    if (!bio || !write(bio.get()))
        return false;
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data, size) == size;
}

// The context names the issuer so that an authority key identifier of "keyid:always" can copy the
// issuer's subject key identifier; the extension is appended last.
bool addExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx(&context, issuer, cert, nullptr, nullptr, 0);
    Owned<X509_EXTENSION> extension(X509V3_EXT_conf_nid(nullptr, &context, nid, value));
    return extension && X509_add_ext(cert, extension.get(), -1) == 1;
}

// Each character outside letters, digits, '_' and '-' becomes '_': "Demo Root CA" gives
// "Demo_Root_CA".
QString fileNameFor(const QString& name)
{
    QString safe = name;
    safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    return safe;
}

} // namespace

TestSigning::TestSigning(const QString& folder)
    : m_folder(folder)
{
    QDir().mkpath(folder);
}

TestIdentity TestSigning::makeRoot(const QString& name)
{
    return make(name, nullptr, true, TestSignerOptions());
}

TestIdentity TestSigning::makeIntermediate(const TestIdentity& issuer, const QString& name)
{
    return make(name, &issuer, true, TestSignerOptions());
}

TestIdentity TestSigning::makeSigner(const TestIdentity& issuer, const QString& name,
                                     const TestSignerOptions& options)
{
    return make(name, &issuer, false, options);
}

// Order matters: each make() reads its issuer's files from disk.
TestPki TestSigning::makePki(const QString& prefix)
{
    TestPki pki;
    pki.root = makeRoot(prefix + QStringLiteral(" Root CA"));
    pki.intermediate = makeIntermediate(pki.root, prefix + QStringLiteral(" Intermediate CA"));
    pki.signer = makeSigner(pki.intermediate, prefix + QStringLiteral(" Code Signer"));
    return pki;
}

TestIdentity TestSigning::make(const QString& name, const TestIdentity* issuer, bool authority,
                               const TestSignerOptions& options)
{
    Owned<EVP_PKEY> key(EVP_EC_gen("P-256"));
    Owned<X509> cert(X509_new());
    // Any failure here or later returns a default identity, whose isValid() is false.
    if (!key || !cert)
        return TestIdentity();

    Owned<X509> issuerCert;
    Owned<EVP_PKEY> issuerKey;
    if (issuer) {
        issuerCert = readCertificate(issuer->certificatePath);
        issuerKey = readKey(issuer->keyPath);
        if (!issuerCert || !issuerKey)
            return TestIdentity();
    }

    // Version 2 means X.509 v3, which the extensions need. Serials count from 1 per object and
    // advance even if this call later fails.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), m_serial++);
    // Validity counted from now: normally from one day back to 365 days ahead; with expired, from
    // 30 days back to one day back, so the certificate is already out of date.
    const long day = 24 * 60 * 60;
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), options.expired ? -30 * day : -day);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), options.expired ? -day : 365 * day);
    X509_NAME* subject = X509_get_subject_name(cert.get());
    const QByteArray commonName = name.toUtf8();
    X509_NAME_add_entry_by_txt(subject, "O", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Brelt Tests"),
                               -1, -1, 0);
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_UTF8,
                               reinterpret_cast<const unsigned char*>(commonName.constData()), -1, -1, 0);
    // A root names itself as issuer and, below, signs with its own key.
    X509* issuedBy = issuer ? issuerCert.get() : cert.get();
    X509_set_issuer_name(cert.get(), X509_get_subject_name(issuedBy));
    X509_set_pubkey(cert.get(), key.get());

    // The subject key identifier comes first: for a root the issuer is this certificate, and
    // keyid:always reads the identifier just added.
    bool ok = addExtension(cert.get(), issuedBy, NID_subject_key_identifier, "hash")
              && addExtension(cert.get(), issuedBy, NID_authority_key_identifier, "keyid:always");
    if (authority) {
        ok = ok && addExtension(cert.get(), issuedBy, NID_basic_constraints, "critical,CA:TRUE")
             && addExtension(cert.get(), issuedBy, NID_key_usage, "critical,keyCertSign,cRLSign");
    } else {
        // A leaf gets one extended usage: code signing or, with codeSigning off, server
        // authentication.
        ok = ok && addExtension(cert.get(), issuedBy, NID_basic_constraints, "critical,CA:FALSE")
             && addExtension(cert.get(), issuedBy, NID_key_usage, "critical,digitalSignature")
             && addExtension(cert.get(), issuedBy, NID_ext_key_usage,
                             options.codeSigning ? "codeSigning" : "serverAuth");
        if (!options.subjectAltName.isEmpty())
            ok = ok && addExtension(cert.get(), issuedBy, NID_subject_alt_name,
                                    options.subjectAltName.toLatin1().constData());
    }
    if (!ok || X509_sign(cert.get(), issuer ? issuerKey.get() : key.get(), EVP_sha256()) <= 0)
        return TestIdentity();

    TestIdentity identity;
    identity.name = name;
    const QString base = QDir(m_folder).filePath(fileNameFor(name));
    identity.certificatePath = base + QStringLiteral(".crt.pem");
    identity.keyPath = base + QStringLiteral(".key.pem");
    // The key is written unencrypted. If the key write fails, the certificate file may remain, yet
    // the identity returned is invalid.
    const bool written =
        writePem(identity.certificatePath, [&](BIO* bio) { return PEM_write_bio_X509(bio, cert.get()) == 1; })
        && writePem(identity.keyPath, [&](BIO* bio) {
               return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
           });
    return written ? identity : TestIdentity();
}

bool TestSigning::trustTlsRoot(const TestIdentity& root)
{
    // The TLS roots are reloaded even if the copy failed; the result reports only the copy.
    const bool copied = placeTlsRoot(root);
    WinNetwork::LoadMachineTlsRoots();
    return copied;
}

bool TestSigning::placeTlsRoot(const TestIdentity& root)
{
    const QString folder = Machine::filePath(QStringLiteral("trust/tls-roots"));
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(QFileInfo(root.certificatePath).fileName());
    // QFile::copy will not overwrite, so an older file of the same name is removed first.
    QFile::remove(target);
    return QFile::copy(root.certificatePath, target);
}

bool TestSigning::trustRoot(const TestIdentity& root)
{
    const QString folder = Machine::filePath(QStringLiteral("trust/roots"));
    QDir().mkpath(folder);
    const QString target = QDir(folder).filePath(QFileInfo(root.certificatePath).fileName());
    QFile::remove(target);
    return QFile::copy(root.certificatePath, target);
}

bool TestSigning::sign(const QString& file, const TestIdentity& signer, const QList<TestIdentity>& chain,
                       QString* errorText)
{
    // With one chain link the arguments are --key k --cert c --chain i.crt.pem file; links keep
    // the list's order.
    QStringList arguments{QStringLiteral("--key"), signer.keyPath, QStringLiteral("--cert"),
                          signer.certificatePath};
    for (const TestIdentity& link : chain)
        arguments << QStringLiteral("--chain") << link.certificatePath;
    arguments << file;
    return runTool(signToolPath(), arguments, errorText);
}

bool TestSigning::sign(const QString& file, const TestPki& pki)
{
    // Only the intermediate travels with the signature; the root must be trusted separately, as
    // with trustRoot().
    return sign(file, pki.signer, {pki.intermediate});
}

QByteArray TestSigning::subjectNameMd5(const TestIdentity& identity)
{
    Owned<X509> cert = readCertificate(identity.certificatePath);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    // Empty when the certificate cannot be read or the digest fails; otherwise 16 bytes.
    if (!cert || X509_NAME_digest(X509_get_subject_name(cert.get()), EVP_md5(), digest, &length) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(digest), static_cast<int>(length));
}

QString TestSigning::signToolPath()
{
    return QStringLiteral(BRELT_SIGN_TOOL);
}
