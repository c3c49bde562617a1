/*
 * Checks a file whose trailing block holds a detached CMS SignedData over the bytes before it.
 * verifyFile opens the path and hands it to verifyOpenFile, which finds the block with
 * SignatureTrailer, checks the content digest and each signer's signature with OpenSSL, then
 * builds each signer's chain against the PEM roots loaded from the machine root. Failures come
 * back as WinTrust codes in a Verdict_t, with the certificates read so far kept per signer. The
 * roots are loaded afresh for every check, and ErrorQueueGuard empties OpenSSL's error queue on
 * every return.
 */
#include "Platform/TrustVerifier.h"
#include "Platform/MachineRoot.h"
#include "Platform/OpenSslDeviceBio.h"
#include "Platform/OpenSslOwned.h"
#include "Platform/SignatureTrailer.h"
#include "Platform/WinTrust.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

namespace {

// OpenSSL keeps failures in a per-thread queue; a verification leaves none behind.
struct ErrorQueueGuard {
    ~ErrorQueueGuard() { ERR_clear_error(); }
};

// i2d_X509 allocates the buffer itself when given a null pointer, so the bytes are copied out and
// the buffer freed; empty when encoding fails.
QByteArray derOf(X509* cert)
{
    unsigned char* buffer = nullptr;
    const int length = i2d_X509(cert, &buffer);
    if (length <= 0)
        return QByteArray();
    QByteArray der(reinterpret_cast<const char*>(buffer), length);
    OPENSSL_free(buffer);
    return der;
}

// Builds a fresh store from every readable *.pem file of the roots folder, in name order. A
// missing or empty folder gives an empty store, so every chain then fails; the store is null only
// when it could not be allocated.
Owned<X509_STORE> loadTrustedRoots()
{
    Owned<X509_STORE> store(X509_STORE_new());
    if (!store)
        return store;
    const QDir folder(Machine::filePath(QString::fromLatin1(TrustVerifier::kRootsFolder)));
    const QFileInfoList files =
        folder.entryInfoList({QStringLiteral("*.pem")}, QDir::Files | QDir::Readable, QDir::Name);
    for (const QFileInfo& entry : files) {
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QByteArray pem = file.readAll();
        Owned<BIO> bio(BIO_new_mem_buf(pem.constData(), pem.size()));
        if (!bio)
            continue;
        // A file may hold several certificates, all added; the loop ends at the first block that
        // does not parse, and that failure lands in the error queue the caller's guard clears.
        while (X509* cert = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) {
            // X509_STORE_add_cert keeps its own reference, so the parsed copy is freed here; its
            // result is not checked.
            X509_STORE_add_cert(store.get(), cert);
            X509_free(cert);
        }
    }
    return store;
}

// Maps an OpenSSL chain-verification code to the WinTrust result the caller sees, grouped by
// cause: missing issuer, untrusted root, validity period, bad signature, CA constraints, purpose;
// any other code becomes TRUST_E_FAIL.
LONG chainError(int error)
{
    switch (error) {
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT:
    case X509_V_ERR_UNABLE_TO_GET_ISSUER_CERT_LOCALLY:
    case X509_V_ERR_UNABLE_TO_VERIFY_LEAF_SIGNATURE:
        return WinTrust::CERT_E_CHAINING;
    case X509_V_ERR_DEPTH_ZERO_SELF_SIGNED_CERT:
    case X509_V_ERR_SELF_SIGNED_CERT_IN_CHAIN:
    case X509_V_ERR_CERT_UNTRUSTED:
        return WinTrust::CERT_E_UNTRUSTEDROOT;
    case X509_V_ERR_CERT_HAS_EXPIRED:
    case X509_V_ERR_CERT_NOT_YET_VALID:
        return WinTrust::CERT_E_EXPIRED;
    case X509_V_ERR_CERT_SIGNATURE_FAILURE:
    case X509_V_ERR_UNABLE_TO_DECRYPT_CERT_SIGNATURE:
    case X509_V_ERR_UNABLE_TO_DECODE_ISSUER_PUBLIC_KEY:
        return WinTrust::TRUST_E_CERT_SIGNATURE;
    case X509_V_ERR_INVALID_CA:
    case X509_V_ERR_PATH_LENGTH_EXCEEDED:
        return WinTrust::TRUST_E_BASIC_CONSTRAINTS;
    case X509_V_ERR_INVALID_PURPOSE:
        return WinTrust::CERT_E_WRONG_USAGE;
    default:
        return WinTrust::TRUST_E_FAIL;
    }
}

// A signer certificate that names its usages must allow code signing.
bool allowsCodeSigning(X509* cert)
{
    if (!(X509_get_extension_flags(cert) & EXFLAG_XKUSAGE))
        return true;
    return (X509_get_extended_key_usage(cert) & (XKU_CODE_SIGN | XKU_ANYEKU)) != 0;
}

// Verifies one signer against the trusted store, with the certificates carried in the signature as
// untrusted intermediates, and appends the built chain's issuers to *chain; 0 on success, else a
// WinTrust code.
LONG verifyChain(X509_STORE* store, X509* signer, STACK_OF(X509) * untrusted, QVector<QByteArray>* chain)
{
    Owned<X509_STORE_CTX> context(X509_STORE_CTX_new());
    if (!context || X509_STORE_CTX_init(context.get(), store, signer, untrusted) != 1)
        return WinTrust::TRUST_E_FAIL;
    const bool verified = X509_verify_cert(context.get()) == 1;
    if (STACK_OF(X509)* built = X509_STORE_CTX_get0_chain(context.get())) {
        // Starts at 1 because index 0 is the signer itself, already first in *chain; this also
        // runs when verification failed, so a failed verdict still shows how far the chain got.
        for (int i = 1; i < sk_X509_num(built); ++i)
            chain->append(derOf(sk_X509_value(built, i)));
    }
    if (!verified)
        return chainError(X509_STORE_CTX_get_error(context.get()));
    // The usage is checked only once the chain holds, so a chain error wins over a usage error.
    return allowsCodeSigning(signer) ? 0 : WinTrust::CERT_E_WRONG_USAGE;
}

} // namespace

namespace TrustVerifier {

const char kRootsFolder[] = "trust/roots";

// A missing or empty path gives ERROR_FILE_NOT_FOUND, a folder or a file that will not open
// ERROR_ACCESS_DENIED; the QFile closes when this returns.
Verdict_t verifyFile(const QString& path)
{
    Verdict_t verdict;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        verdict.result = HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND);
        return verdict;
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        verdict.result = HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED);
        return verdict;
    }
    return verifyOpenFile(&file);
}

Verdict_t verifyOpenFile(QFileDevice* opened)
{
    ErrorQueueGuard clearErrors;
    Verdict_t verdict;
    // The device must be seekable: the signature block and then the content are both reached by
    // seeking.
    if (!opened || !opened->isOpen() || !opened->isReadable() || opened->isSequential()) {
        verdict.result = HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED);
        return verdict;
    }
    QFileDevice& file = *opened;

    // Every structural problem below, from a missing trailer to a malformed block, leaves this
    // result.
    verdict.result = WinTrust::TRUST_E_NOSIGNATURE;
    SignatureTrailer::Layout_t layout;
    if (!SignatureTrailer::locate(&file, &layout) || !file.seek(layout.contentSize))
        return verdict;
    const QByteArray der = file.read(layout.signatureSize);
    if (der.size() != layout.signatureSize)
        return verdict;
    const auto* cursor = reinterpret_cast<const unsigned char*>(der.constData());
    // d2i advances cursor past the bytes it consumed; comparing it with the block's end rejects
    // trailing data.
    Owned<CMS_ContentInfo> cms(d2i_CMS_ContentInfo(nullptr, &cursor, der.size()));
    // The block must be exactly one detached SignedData, nothing more.
    if (!cms || cursor != reinterpret_cast<const unsigned char*>(der.constData()) + der.size()
        || OBJ_obj2nid(CMS_get0_type(cms.get())) != NID_pkcs7_signed || CMS_is_detached(cms.get()) != 1)
        return verdict;
    STACK_OF(CMS_SignerInfo)* signerInfos = CMS_get0_SignerInfos(cms.get());
    const int signerCount = signerInfos ? sk_CMS_SignerInfo_num(signerInfos) : 0;
    // A SignedData without signers counts as unsigned.
    if (signerCount <= 0)
        return verdict;

    // Attach each signer's certificate from those carried in the signature.
    CMS_set1_signers_certs(cms.get(), nullptr, 0);
    // signers[i] and verdict.signerChains[i] stay aligned by signer index; a signer without a
    // carried certificate gets a null entry and an empty chain.
    QVector<X509*> signers;
    bool everySignerHasCertificate = true;
    for (int i = 0; i < signerCount; ++i) {
        X509* cert = nullptr;
        CMS_SignerInfo_get0_algs(sk_CMS_SignerInfo_value(signerInfos, i), nullptr, &cert, nullptr, nullptr);
        signers.append(cert);
        verdict.signerChains.append(cert ? QVector<QByteArray>{derOf(cert)} : QVector<QByteArray>{});
        everySignerHasCertificate = everySignerHasCertificate && cert;
    }
    // Reported only after the loop, so the verdict still lists the certificates of the signers
    // that had one.
    if (!everySignerHasCertificate) {
        verdict.result = WinTrust::TRUST_E_NO_SIGNER_CERT;
        return verdict;
    }

    // The bytes first: the content digest and each signer's signature.
    if (!file.seek(0)) {
        verdict.result = WinTrust::TRUST_E_FAIL;
        return verdict;
    }
    Owned<BIO> content(OpenSslDeviceBio::create(&file, layout.contentSize));
    // CMS_NO_SIGNER_CERT_VERIFY limits CMS_verify to the digest and signatures, and CMS_BINARY
    // keeps the content bytes untranslated; any failure here, a missing BIO included, reports
    // TRUST_E_BAD_DIGEST.
    if (!content
        || CMS_verify(cms.get(), nullptr, nullptr, content.get(), nullptr,
                      CMS_BINARY | CMS_NO_SIGNER_CERT_VERIFY)
               != 1) {
        verdict.result = WinTrust::TRUST_E_BAD_DIGEST;
        return verdict;
    }

    // Then who signed: every signer must chain to a trusted root.
    Owned<X509_STORE> roots = loadTrustedRoots();
    // Every certificate carried in the signature, offered to each chain as untrusted
    // intermediates.
    Owned<STACK_OF(X509)> carried(CMS_get1_certs(cms.get()));
    if (!roots) {
        verdict.result = WinTrust::TRUST_E_FAIL;
        return verdict;
    }
    // Signers are checked in order and the first failure is returned; later signers keep only
    // their own certificate in signerChains.
    for (int i = 0; i < signerCount; ++i) {
        const LONG result = verifyChain(roots.get(), signers[i], carried.get(), &verdict.signerChains[i]);
        if (result != 0) {
            verdict.result = result;
            return verdict;
        }
    }
    verdict.result = 0;
    return verdict;
}

// Bytes after the first certificate in certificateDer are ignored, since the cursor's end is not
// checked; success gives the 16 bytes of an MD5 digest.
QByteArray subjectNameMd5(const QByteArray& certificateDer)
{
    ErrorQueueGuard clearErrors;
    const auto* cursor = reinterpret_cast<const unsigned char*>(certificateDer.constData());
    Owned<X509> cert(d2i_X509(nullptr, &cursor, certificateDer.size()));
    if (!cert)
        return QByteArray();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (X509_NAME_digest(X509_get_subject_name(cert.get()), EVP_md5(), digest, &length) != 1)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char*>(digest), static_cast<int>(length));
}

} // namespace TrustVerifier
