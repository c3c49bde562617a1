// brelt-sign: signs a file for the trust check of the stand-in.
//
//   brelt-sign --key <key.pem> --cert <certificate.pem> [--chain <certificates.pem>]...
//              [--out <signed file>] <file>
//
// Appends to the file a detached CMS signature over its content, made with
// the key and certificate, carrying the certificate and every certificate of
// the --chain files (intermediates), followed by the footer of
// Platform/SignatureTrailer.h. A file that is already signed has its trailer
// replaced. Without --out the file is rewritten in place (atomically).
//
//   brelt-sign --cert <certificate.pem> --subject-md5
//
// prints the MD5 digest of the certificate's DER-encoded subject name in
// hexadecimal: the expected-signer setting of a build that trusts it.
//
// Exit codes: 0 done, 1 wrong usage, 2 failed.

#include "Platform/OpenSslDeviceBio.h"
#include "Platform/OpenSslOwned.h"
#include "Platform/SignatureTrailer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <openssl/cms.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/x509.h>


namespace {

// Prints the message, then drains this thread's OpenSSL error queue one line per error, so the
// library's cause shows below the tool's own words. Answers 2, the tool's "failed" exit code, so
// that callers can write return fail(...).
int fail(const QString& text)
{
    QTextStream(stderr) << "brelt-sign: " << text << '\n';
    unsigned long error = 0;
    while ((error = ERR_get_error()) != 0) {
        char buffer[256];
        ERR_error_string_n(error, buffer, sizeof(buffer));
        QTextStream(stderr) << "  " << buffer << '\n';
    }
    return 2;
}

// Reads the whole file and hands its bytes over as a memory BIO for the PEM readers. The caller
// owns the BIO through Owned. Answers null when the file cannot be opened or the copy into the BIO
// is short.
Owned<BIO> openPem(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray pem = file.readAll();
    // A writable memory BIO keeps its own copy of the bytes.
    Owned<BIO> bio(BIO_new(BIO_s_mem()));
    // A short write would leave a truncated PEM, so it counts as failure. When BIO_new itself
    // failed, bio is null and is returned as it is.
    if (bio && BIO_write(bio.get(), pem.constData(), pem.size()) != pem.size())
        return nullptr;
    return bio;
}

// Pushes each certificate of one PEM file onto the stack. A file that cannot be read, or that
// holds no certificate, counts as failure, so a wrong --chain path is not silently ignored.
bool appendCertificates(const QString& path, STACK_OF(X509) * certificates)
{
    Owned<BIO> bio = openPem(path);
    if (!bio)
        return false;
    int count = 0;
    while (X509* cert = PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr)) {
        // A failed push leaves cert unowned, so it is freed here; certificates pushed earlier stay
        // on the caller's stack.
        if (!sk_X509_push(certificates, cert)) {
            X509_free(cert);
            return false;
        }
        ++count;
    }
    ERR_clear_error(); // the end of the file reads as an error
    return count > 0;
}

// Copies exactly count bytes in pieces of at most 64 KiB: 150000 bytes go as 65536, 65536 and
// 18928. A read that yields nothing before count is reached, or a short write, fails the copy.
bool copyBytes(QIODevice* from, QIODevice* to, qint64 count)
{
    char buffer[64 * 1024];
    while (count > 0) {
        const qint64 got = from->read(buffer, qMin<qint64>(count, sizeof(buffer)));
        if (got <= 0 || to->write(buffer, got) != got)
            return false;
        count -= got;
    }
    return true;
}

// The digest is taken over the DER encoding of the subject name. For MD5 that is 16 bytes, printed
// as 32 lowercase hex digits on one line.
int printSubjectMd5(const QString& certificatePath)
{
    Owned<BIO> bio = openPem(certificatePath);
    Owned<X509> cert(bio ? PEM_read_bio_X509(bio.get(), nullptr, nullptr, nullptr) : nullptr);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!cert || X509_NAME_digest(X509_get_subject_name(cert.get()), EVP_md5(), digest, &length) != 1)
        return fail(QStringLiteral("cannot read the certificate %1").arg(certificatePath));
    QTextStream(stdout) << QByteArray(reinterpret_cast<const char*>(digest), static_cast<int>(length)).toHex() << '\n';
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Appends or replaces the signature trailer of a file."));
    parser.addHelpOption();
    const QCommandLineOption keyOption(QStringLiteral("key"), QStringLiteral("Private key (PEM)."),
                                       QStringLiteral("key.pem"));
    const QCommandLineOption certOption(QStringLiteral("cert"), QStringLiteral("Signer certificate (PEM)."),
                                        QStringLiteral("certificate.pem"));
    const QCommandLineOption chainOption(QStringLiteral("chain"),
                                         QStringLiteral("Intermediate certificates to carry (PEM); repeatable."),
                                         QStringLiteral("certificates.pem"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Write here instead of in place."),
                                       QStringLiteral("file"));
    const QCommandLineOption subjectOption(QStringLiteral("subject-md5"),
                                           QStringLiteral("Print the MD5 digest of the certificate's subject name."));
    parser.addOptions({keyOption, certOption, chainOption, outOption, subjectOption});
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The file to sign."));
    parser.process(app);

    const QStringList files = parser.positionalArguments();
    // Two modes. --subject-md5 needs --cert and no file. Signing needs exactly one file plus --key
    // and --cert. A wrong combination prints the help and ends with 1; every later failure ends
    // with 2 through fail.
    if (parser.isSet(subjectOption)) {
        if (!files.isEmpty() || !parser.isSet(certOption)) {
            QTextStream(stderr) << parser.helpText();
            return 1;
        }
        return printSubjectMd5(parser.value(certOption));
    }
    if (files.size() != 1 || !parser.isSet(keyOption) || !parser.isSet(certOption)) {
        QTextStream(stderr) << parser.helpText();
        return 1;
    }
    const QString inputPath = files.first();
    const QString outputPath = parser.isSet(outOption) ? parser.value(outOption) : inputPath;

    Owned<BIO> keyBio = openPem(parser.value(keyOption));
    Owned<EVP_PKEY> key(keyBio ? PEM_read_bio_PrivateKey(keyBio.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!key)
        return fail(QStringLiteral("cannot read the key %1").arg(parser.value(keyOption)));
    Owned<BIO> certBio = openPem(parser.value(certOption));
    Owned<X509> cert(certBio ? PEM_read_bio_X509(certBio.get(), nullptr, nullptr, nullptr) : nullptr);
    if (!cert)
        return fail(QStringLiteral("cannot read the certificate %1").arg(parser.value(certOption)));
    // The key is matched against the certificate's public key before the input file is even
    // opened, so a mismatched pair fails with its own message.
    if (X509_check_private_key(cert.get(), key.get()) != 1)
        return fail(QStringLiteral("the key does not belong to the certificate"));
    // The stack starts empty. Without --chain, CMS_sign gets no extra certificates and carries
    // only the signer's.
    Owned<STACK_OF(X509)> chain(sk_X509_new_null());
    if (!chain)
        return fail(QStringLiteral("out of memory"));
    for (const QString& path : parser.values(chainOption)) {
        if (!appendCertificates(path, chain.get()))
            return fail(QStringLiteral("cannot read the certificates %1").arg(path));
    }

    QFile input(inputPath);
    if (!input.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot open %1").arg(inputPath));
    SignatureTrailer::Layout_t layout;
    // When the file already ends in a trailer, only the content before it is signed and copied, so
    // re-signing replaces the old trailer instead of signing over it; otherwise the whole file is
    // content. The seek puts the read position back at the start, whatever position locate left.
    const qint64 contentSize = SignatureTrailer::locate(&input, &layout) ? layout.contentSize : input.size();
    if (!input.seek(0))
        return fail(QStringLiteral("cannot read %1").arg(inputPath));
    Owned<BIO> content(OpenSslDeviceBio::create(&input, contentSize));
    // CMS_DETACHED leaves the content out of the signature, CMS_BINARY signs the bytes with no
    // line-ending conversion, and CMS_NOSMIMECAP omits the S/MIME capabilities attribute.
    Owned<CMS_ContentInfo> cms(content ? CMS_sign(cert.get(), key.get(), chain.get(), content.get(),
                                                  CMS_BINARY | CMS_DETACHED | CMS_NOSMIMECAP)
                                       : nullptr);
    if (!cms)
        return fail(QStringLiteral("cannot sign %1").arg(inputPath));
    unsigned char* der = nullptr;
    // With *der null, i2d allocates the buffer itself. Its bytes are copied into a QByteArray and
    // freed at once with OPENSSL_free.
    const int derSize = i2d_CMS_ContentInfo(cms.get(), &der);
    if (derSize <= 0)
        return fail(QStringLiteral("cannot encode the signature"));
    const QByteArray signature(reinterpret_cast<const char*>(der), derSize);
    OPENSSL_free(der);
    // An oversized signature is refused before the output is opened, so nothing is written for it.
    if (signature.size() > SignatureTrailer::kMaxSignatureSize)
        return fail(QStringLiteral("the signature is larger than a trailer may hold"));

    // The input's permissions are read now and applied to the output after commit, so a signed
    // program keeps, for example, its executable bit even when written to a new --out path.
    const QFile::Permissions permissions = input.permissions();
    QSaveFile output(outputPath);
    // The seek back to 0 is needed because CMS_sign has already read the content through the same
    // QFile. The output is content, DER signature, then the footer built from the signature's
    // size. On any failure before commit the QSaveFile is discarded, so the target stays as it
    // was.
    if (!input.seek(0) || !output.open(QIODevice::WriteOnly) || !copyBytes(&input, &output, contentSize)
        || output.write(signature) != signature.size()
        || output.write(SignatureTrailer::footer(static_cast<quint32>(signature.size()))) != SignatureTrailer::kFooterSize
        || !output.commit())
        return fail(QStringLiteral("cannot write %1").arg(outputPath));
    QFile::setPermissions(outputPath, permissions);
    return 0;
}
