/*
 * Tests WinVerifyTrust, which checks a signature trailer appended to a file, and the sign tool
 * that writes it. Files are signed through TestSigning with test PKIs from the SigningTest
 * fixture. The trailer is a signature block followed by a 16-byte footer: the block length
 * (little-endian) first, a format version at offset 4, and BRLTSIG1 as its last eight bytes. The
 * tests cover damaged files, chains checked against PEM roots in the machine root, and calls that
 * cannot be served. They also cover a state handle that exposes the signer chain until closed, the
 * subject-name digest property and the tool's exit codes.
 */
#include "Platform/WinSystem.h"
#include "Platform/WinTrust.h"
#include "Platform/testing/TrustTestControl.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/SigningTest.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtEndian>

#include <functional>

using namespace WinTrust;

namespace {

// Replaces the file with bytes. ASSERT works since the helper returns void, and the size check
// catches a short write.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(bytes.size(), file.write(bytes));
}

// Runs the generic verify action without UI on path. With WTD_STATEACTION_VERIFY the state stays
// open in hWVTStateData and is handed back for closeState to release.
LONG verify(const QString& path, DWORD stateAction = WTD_STATEACTION_IGNORE, HANDLE* state = nullptr)
{
    WINTRUST_FILE_INFO file;
    file.pcwszFilePath = path;
    WINTRUST_DATA data;
    data.dwUIChoice = WTD_UI_NONE;
    data.pFile = &file;
    data.dwStateAction = stateAction;
    GUID action = WINTRUST_ACTION_GENERIC_VERIFY_V2;
    const LONG result = WinVerifyTrust(INVALID_HANDLE_VALUE, &action, &data);
    if (state)
        *state = data.hWVTStateData;
    return result;
}

// Releases a state from an earlier verify by passing it back with WTD_STATEACTION_CLOSE.
LONG closeState(HANDLE state)
{
    WINTRUST_FILE_INFO file;
    WINTRUST_DATA data;
    data.pFile = &file;
    data.dwStateAction = WTD_STATEACTION_CLOSE;
    data.hWVTStateData = state;
    return WinVerifyTrust(INVALID_HANDLE_VALUE, &WINTRUST_ACTION_GENERIC_VERIFY_V2, &data);
}

// Reads the 16-byte subject-name MD5 property of cert, or gives an empty array when the call
// fails.
QByteArray subjectMd5(PCCERT_CONTEXT cert)
{
    QByteArray value;
    DWORD size = 16;
    return CertGetCertificateContextProperty(cert, CERT_SUBJECT_NAME_MD5_HASH_PROP_ID, &value, &size) ? value
                                                                                                      : QByteArray();
}

// Where the documented trailer puts things, for a signed file of n bytes.
quint32 footerLength(const QByteArray& file)
{
    // Reads the length 16 bytes before the end. For a file of n bytes whose block has s bytes it
    // returns s, and the content is n − 16 − s bytes.
    return qFromLittleEndian<quint32>(reinterpret_cast<const uchar*>(file.constData()) + file.size() - 16);
}

void setFooterLength(QByteArray& file, quint32 length)
{
    // Overwrites that same length field in place and leaves the block and the rest of the footer
    // as they were.
    qToLittleEndian<quint32>(length, reinterpret_cast<uchar*>(file.data()) + file.size() - 16);
}

} // namespace

class WinTrustTest : public SigningTest
{
protected:
    // By default the content is 17 bytes repeated 300 times, 5100 bytes in all.
    QString makeFile(const QString& name, const QByteArray& content = QByteArray("MZ program image ", 17)
                                                                           .repeated(300))
    {
        const QString path = workPath(name);
        writeAll(path, content);
        return path;
    }

    // Signs with the PKI's signer, carries the intermediate certificate, and puts any signing
    // error into the failure message.
    QString signedFile(const QString& name)
    {
        const QString path = makeFile(name);
        QString error;
        EXPECT_TRUE(TestSigning::sign(path, m_pki.signer, {m_pki.intermediate}, &error)) << error.toStdString();
        return path;
    }
};

TEST_F(WinTrustTest, SignedFileKeepsItsContentAndVerifies)
{
    // The 9-byte pattern holds CR LF and a null byte (9000 bytes in all), so signing must keep the
    // content byte for byte.
    const QByteArray content = QByteArray("abc\r\n\0xyz", 9).repeated(1000);
    const QString path = makeFile(QStringLiteral("app.exe"), content);
    ASSERT_TRUE(TestSigning::sign(path, m_pki));
    const QByteArray bytes = readFile(path);
    ASSERT_TRUE(bytes.startsWith(content));
    EXPECT_TRUE(bytes.endsWith("BRLTSIG1"));
    // The content, the block length the footer names, and the 16-byte footer add up to the whole
    // file.
    EXPECT_EQ(content.size() + int(footerLength(bytes)) + 16, bytes.size());
    EXPECT_EQ(0, verify(path));
}

TEST_F(WinTrustTest, AlteredOrBrokenTrailersAreNotTrusted)
{
    const QString original = signedFile(QStringLiteral("signed.exe"));
    const QByteArray bytes = readFile(original);
    // From the footer come the block size s and the content size n − 16 − s.
    const int signatureSize = int(footerLength(bytes));
    const int contentSize = bytes.size() - 16 - signatureSize;

    // Another file's trailer from the same signer.
    const QString other = makeFile(QStringLiteral("other.exe"), QByteArray("other content"));
    ASSERT_TRUE(TestSigning::sign(other, m_pki));
    const QByteArray otherBytes = readFile(other);
    // The tail of other.exe from the start of its block, which is its block plus its footer.
    const QByteArray otherTrailer = otherBytes.mid(otherBytes.size() - 16 - int(footerLength(otherBytes)));

    struct Case {
        const char* name;
        std::function<void(QByteArray&)> change;
        LONG expected;
    };
    // Damage to the content, or a valid trailer for other content, gives TRUST_E_BAD_DIGEST.
    // Anything that breaks the trailer's layout, length, version or block gives
    // TRUST_E_NOSIGNATURE, including a length past the file or zero.
    const Case cases[] = {
        {"untouched", [](QByteArray&) {}, 0},
        {"first content byte changed", [](QByteArray& b) { b[0] = 'X'; }, TRUST_E_BAD_DIGEST},
        {"last content byte changed", [&](QByteArray& b) { b[contentSize - 1] = '#'; }, TRUST_E_BAD_DIGEST},
        {"content shortened, trailer kept", [&](QByteArray& b) { b.remove(contentSize / 2, 10); },
         TRUST_E_BAD_DIGEST},
        {"content extended, trailer kept", [&](QByteArray& b) { b.insert(contentSize, "more"); },
         TRUST_E_BAD_DIGEST},
        {"trailer of another file",
         [&](QByteArray& b) { b = b.left(contentSize) + otherTrailer; }, TRUST_E_BAD_DIGEST},
        {"byte appended after the trailer", [](QByteArray& b) { b.append('\0'); }, TRUST_E_NOSIGNATURE},
        {"last byte cut", [](QByteArray& b) { b.chop(1); }, TRUST_E_NOSIGNATURE},
        {"cut inside the signature", [&](QByteArray& b) { b.truncate(contentSize + signatureSize / 2); },
         TRUST_E_NOSIGNATURE},
        {"cut to the content", [&](QByteArray& b) { b.truncate(contentSize); }, TRUST_E_NOSIGNATURE},
        {"length one too large", [&](QByteArray& b) { setFooterLength(b, quint32(signatureSize + 1)); },
         TRUST_E_NOSIGNATURE},
        {"length one too small", [&](QByteArray& b) { setFooterLength(b, quint32(signatureSize - 1)); },
         TRUST_E_NOSIGNATURE},
        {"length beyond the file", [&](QByteArray& b) { setFooterLength(b, quint32(b.size())); },
         TRUST_E_NOSIGNATURE},
        {"length far beyond the file", [](QByteArray& b) { setFooterLength(b, 0xFFFFFFF0u); }, TRUST_E_NOSIGNATURE},
        {"length zero", [](QByteArray& b) { setFooterLength(b, 0); }, TRUST_E_NOSIGNATURE},
        {"unknown format version", [](QByteArray& b) { b[b.size() - 12] = 2; }, TRUST_E_NOSIGNATURE},
        {"signature block not a signature",
         [&](QByteArray& b) { b.replace(contentSize, signatureSize, QByteArray(signatureSize, '\x30')); },
         TRUST_E_NOSIGNATURE},
    };
    // Every case rewrites the same changed.exe from a fresh copy of the signed bytes, so each
    // verify sees only its own change.
    for (const Case& c : cases) {
        QByteArray changed = bytes;
        c.change(changed);
        const QString path = workPath(QStringLiteral("changed.exe"));
        writeAll(path, changed);
        EXPECT_EQ(c.expected, verify(path)) << c.name;
    }
}

TEST_F(WinTrustTest, FilesWithoutSignature)
{
    // A file without a trailer, an empty file and a file holding only the magic all count as
    // unsigned. A missing or empty path wraps ERROR_FILE_NOT_FOUND, and the work folder itself
    // wraps ERROR_ACCESS_DENIED.
    EXPECT_EQ(TRUST_E_NOSIGNATURE, verify(makeFile(QStringLiteral("plain.exe"))));
    EXPECT_EQ(TRUST_E_NOSIGNATURE, verify(makeFile(QStringLiteral("empty.exe"), QByteArray())));
    EXPECT_EQ(TRUST_E_NOSIGNATURE, verify(makeFile(QStringLiteral("magic-only.exe"), QByteArray("BRLTSIG1"))));
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), verify(workPath(QStringLiteral("missing.exe"))));
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), verify(QString()));
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED), verify(workPath()));
}

TEST_F(WinTrustTest, ChainsAreCheckedAgainstTheTrustedRoots)
{
    // Besides the fixture's PKI there is an unrelated PKI and three extra signers: one expired,
    // one not for code signing, one issued straight by the root. There is also a self-signed
    // certificate.
    const TestPki stranger = m_signing->makePki(QStringLiteral("Stranger"));
    TestSignerOptions expired;
    expired.expired = true;
    TestSignerOptions serverOnly;
    serverOnly.codeSigning = false;
    const TestIdentity expiredSigner = m_signing->makeSigner(m_pki.intermediate, QStringLiteral("Old"), expired);
    const TestIdentity serverSigner =
        m_signing->makeSigner(m_pki.intermediate, QStringLiteral("Web Server"), serverOnly);
    const TestIdentity directSigner = m_signing->makeSigner(m_pki.root, QStringLiteral("Direct"));
    const TestIdentity selfSigned = m_signing->makeRoot(QStringLiteral("Self Signed"));

    struct Case {
        const char* name;
        TestIdentity signer;
        QList<TestIdentity> chain;
        LONG expected;
    };
    // A missing or foreign intermediate gives CERT_E_CHAINING. A chain ending in an unknown root
    // gives CERT_E_UNTRUSTEDROOT only when that root is carried, otherwise CERT_E_CHAINING.
    const Case cases[] = {
        {"intermediate carried", m_pki.signer, {m_pki.intermediate}, 0},
        {"intermediate and root carried", m_pki.signer, {m_pki.intermediate, m_pki.root}, 0},
        {"signed below the root", directSigner, {}, 0},
        {"intermediate missing", m_pki.signer, {}, CERT_E_CHAINING},
        {"unknown root carried", stranger.signer, {stranger.intermediate, stranger.root}, CERT_E_UNTRUSTEDROOT},
        {"unknown root not carried", stranger.signer, {stranger.intermediate}, CERT_E_CHAINING},
        {"self-signed signer", selfSigned, {}, CERT_E_UNTRUSTEDROOT},
        {"foreign intermediate", m_pki.signer, {stranger.intermediate}, CERT_E_CHAINING},
        {"expired signer", expiredSigner, {m_pki.intermediate}, CERT_E_EXPIRED},
        {"not for code signing", serverSigner, {m_pki.intermediate}, CERT_E_WRONG_USAGE},
    };
    for (const Case& c : cases) {
        // Each case signs a freshly written chain.exe, since makeFile rewrites it with the default
        // content.
        const QString path = makeFile(QStringLiteral("chain.exe"));
        QString error;
        ASSERT_TRUE(TestSigning::sign(path, c.signer, c.chain, &error)) << c.name << error.toStdString();
        EXPECT_EQ(c.expected, verify(path)) << c.name;
    }
}

TEST_F(WinTrustTest, RootsComeFromEveryPemFileOfTheRootsFolder)
{
    const QString path = signedFile(QStringLiteral("app.exe"));
    const QString roots = machinePath(QStringLiteral("trust/roots"));

    QDir(roots).removeRecursively();
    // With no roots folder the carried intermediate cannot reach a trusted root, so the answer is
    // CERT_E_CHAINING.
    EXPECT_EQ(CERT_E_CHAINING, verify(path));

    // A bundle whose second certificate is the root; files of other names are ignored.
    const TestIdentity other = m_signing->makeRoot(QStringLiteral("Other Root"));
    QDir().mkpath(roots);
    // root.txt holds the right root but lacks the .pem ending, so it changes nothing.
    writeAll(QDir(roots).filePath(QStringLiteral("root.txt")), readFile(m_pki.root.certificatePath));
    EXPECT_EQ(CERT_E_CHAINING, verify(path));
    writeAll(QDir(roots).filePath(QStringLiteral("bundle.pem")),
             readFile(other.certificatePath) + readFile(m_pki.root.certificatePath));
    EXPECT_EQ(0, verify(path));

    // A root folder with garbage beside the root does not stop the check.
    writeAll(QDir(roots).filePath(QStringLiteral("broken.pem")), "-----BEGIN CERTIFICATE-----\nAAAA\n");
    EXPECT_EQ(0, verify(path));
}

TEST_F(WinTrustTest, CallsThatCannotBeServed)
{
    const QString path = signedFile(QStringLiteral("app.exe"));
    WINTRUST_FILE_INFO file;
    file.pcwszFilePath = path;
    WINTRUST_DATA data;
    data.pFile = &file;

    const GUID otherAction = {0x12345678, 0x1, 0x2, {0, 1, 2, 3, 4, 5, 6, 7}};
    // Any action GUID other than WINTRUST_ACTION_GENERIC_VERIFY_V2, or none at all, gives
    // TRUST_E_PROVIDER_UNKNOWN. Missing data gives E_INVALIDARG.
    EXPECT_EQ(TRUST_E_PROVIDER_UNKNOWN, WinVerifyTrust(INVALID_HANDLE_VALUE, &otherAction, &data));
    EXPECT_EQ(TRUST_E_PROVIDER_UNKNOWN, WinVerifyTrust(INVALID_HANDLE_VALUE, nullptr, &data));
    EXPECT_EQ(E_INVALIDARG, WinVerifyTrust(INVALID_HANDLE_VALUE, &WINTRUST_ACTION_GENERIC_VERIFY_V2, nullptr));

    // Whole-chain revocation checking fails with CERT_E_REVOCATION_FAILURE.
    data.fdwRevocationChecks = WTD_REVOKE_WHOLECHAIN;
    EXPECT_EQ(CERT_E_REVOCATION_FAILURE, WinVerifyTrust(INVALID_HANDLE_VALUE, &WINTRUST_ACTION_GENERIC_VERIFY_V2, &data));
    data.fdwRevocationChecks = WTD_REVOKE_NONE;

    // While the provider is marked missing, even a good file answers TRUST_E_PROVIDER_UNKNOWN.
    TrustTestControl::setProviderMissing(true);
    EXPECT_EQ(TRUST_E_PROVIDER_UNKNOWN, verify(path));
    TrustTestControl::setProviderMissing(false);
    EXPECT_EQ(0, verify(path));
}

TEST_F(WinTrustTest, StateGivesTheSignerChainUntilClosed)
{
    const QString path = signedFile(QStringLiteral("app.exe"));
    HANDLE state = nullptr;
    // A verify with state leaves one open state, counted by openStateCount, until closeState is
    // called.
    ASSERT_EQ(0, verify(path, WTD_STATEACTION_VERIFY, &state));
    ASSERT_NE(nullptr, state);
    EXPECT_EQ(1, TrustTestControl::openStateCount());

    CRYPT_PROVIDER_DATA* provider = WTHelperProvDataFromStateData(state);
    ASSERT_NE(nullptr, provider);
    CRYPT_PROVIDER_SGNR* signer = WTHelperGetProvSignerFromChain(provider, 0, FALSE, 0);
    ASSERT_NE(nullptr, signer);
    // Only signer index 0 exists. Asking for a counter-signer (TRUE) or for a second signer gives
    // nullptr.
    EXPECT_EQ(nullptr, WTHelperGetProvSignerFromChain(provider, 0, TRUE, 0));
    EXPECT_EQ(nullptr, WTHelperGetProvSignerFromChain(provider, 1, FALSE, 0));

    const TestIdentity expectedChain[] = {m_pki.signer, m_pki.intermediate, m_pki.root};
    // Chain indexes run signer, intermediate, root, matched by subject-name MD5. The root comes
    // from the trusted roots, since only the intermediate was carried.
    for (DWORD i = 0; i < 3; ++i) {
        CRYPT_PROVIDER_CERT* cert = WTHelperGetProvCertFromChain(signer, i);
        ASSERT_NE(nullptr, cert) << i;
        EXPECT_EQ(TestSigning::subjectNameMd5(expectedChain[i]), subjectMd5(cert->pCert)) << i;
    }
    EXPECT_EQ(nullptr, WTHelperGetProvCertFromChain(signer, 3));

    // A duplicate outlives the state.
    PCCERT_CONTEXT kept = CertDuplicateCertificateContext(WTHelperGetProvCertFromChain(signer, 0)->pCert);
    // Closing drops the open count to 0 and makes the state unusable: no provider data, and a
    // second close answers ERROR_INVALID_HANDLE. Only the duplicated certificate stays alive until
    // CertFreeCertificateContext.
    EXPECT_EQ(0, closeState(state));
    EXPECT_EQ(0, TrustTestControl::openStateCount());
    EXPECT_EQ(nullptr, WTHelperProvDataFromStateData(state));
    EXPECT_EQ(HRESULT_FROM_WIN32(ERROR_INVALID_HANDLE), closeState(state));
    EXPECT_EQ(1, TrustTestControl::liveCertificateCount());
    EXPECT_EQ(TestSigning::subjectNameMd5(m_pki.signer), subjectMd5(kept));
    CertFreeCertificateContext(kept);
}

TEST_F(WinTrustTest, StateOfAFailedCheckStillNamesTheSigner)
{
    const QString path = signedFile(QStringLiteral("app.exe"));
    QByteArray bytes = readFile(path);
    // Changing byte 3 of the content breaks the digest but leaves the trailer readable.
    bytes[3] = '!';
    writeAll(path, bytes);

    HANDLE state = nullptr;
    ASSERT_EQ(TRUST_E_BAD_DIGEST, verify(path, WTD_STATEACTION_VERIFY, &state));
    CRYPT_PROVIDER_SGNR* signer =
        WTHelperGetProvSignerFromChain(WTHelperProvDataFromStateData(state), 0, FALSE, 0);
    ASSERT_NE(nullptr, signer);
    EXPECT_EQ(TestSigning::subjectNameMd5(m_pki.signer), subjectMd5(WTHelperGetProvCertFromChain(signer, 0)->pCert));
    EXPECT_EQ(0, closeState(state));

    // An unsigned file keeps a state without signers.
    ASSERT_EQ(TRUST_E_NOSIGNATURE, verify(makeFile(QStringLiteral("plain.exe")), WTD_STATEACTION_VERIFY, &state));
    EXPECT_EQ(nullptr, WTHelperGetProvSignerFromChain(WTHelperProvDataFromStateData(state), 0, FALSE, 0));
    EXPECT_EQ(0, closeState(state));
}

TEST_F(WinTrustTest, SubjectNameDigestProperty)
{
    HANDLE state = nullptr;
    ASSERT_EQ(0, verify(signedFile(QStringLiteral("app.exe")), WTD_STATEACTION_VERIFY, &state));
    PCCERT_CONTEXT cert = WTHelperGetProvCertFromChain(
                              WTHelperGetProvSignerFromChain(WTHelperProvDataFromStateData(state), 0, FALSE, 0), 0)
                              ->pCert;

    DWORD size = 0;
    // With a nullptr buffer the call only reports the needed size, 16.
    EXPECT_TRUE(CertGetCertificateContextProperty(cert, CERT_SUBJECT_NAME_MD5_HASH_PROP_ID, nullptr, &size));
    EXPECT_EQ(16u, size);

    QByteArray value;
    // A size of 15 is too small: the call fails with ERROR_MORE_DATA, sets size to 16 and leaves
    // value empty.
    size = 15;
    EXPECT_FALSE(CertGetCertificateContextProperty(cert, CERT_SUBJECT_NAME_MD5_HASH_PROP_ID, &value, &size));
    EXPECT_EQ(DWORD(ERROR_MORE_DATA), WinSystem::GetLastError());
    EXPECT_EQ(16u, size);
    EXPECT_TRUE(value.isEmpty());

    size = 16;
    EXPECT_TRUE(CertGetCertificateContextProperty(cert, CERT_SUBJECT_NAME_MD5_HASH_PROP_ID, &value, &size));
    EXPECT_EQ(TestSigning::subjectNameMd5(m_pki.signer), value);
    EXPECT_EQ(16, value.size());

    // Property id 4 answers CRYPT_E_NOT_FOUND, and a nullptr certificate fails as well.
    EXPECT_FALSE(CertGetCertificateContextProperty(cert, 4, &value, &size));
    EXPECT_EQ(DWORD(CRYPT_E_NOT_FOUND), WinSystem::GetLastError());
    EXPECT_FALSE(CertGetCertificateContextProperty(nullptr, CERT_SUBJECT_NAME_MD5_HASH_PROP_ID, &value, &size));
    EXPECT_EQ(0, closeState(state));
}

class SignToolTest : public WinTrustTest
{
protected:
    int runTool(const QStringList& arguments)
    {
        // Runs the sign tool with its output channels merged, waits up to 60 seconds and returns
        // its exit code.
        QProcess tool;
        tool.setProcessChannelMode(QProcess::MergedChannels);
        tool.start(TestSigning::signToolPath(), arguments);
        EXPECT_TRUE(tool.waitForFinished(60000));
        return tool.exitCode();
    }
};

TEST_F(SignToolTest, SigningAgainReplacesTheTrailer)
{
    const QByteArray content("the program image");
    const QString path = makeFile(QStringLiteral("app.exe"), content);
    // ECDSA signatures differ in length by a byte or two, so compare with
    // what the footer says rather than with the first signing.
    ASSERT_TRUE(TestSigning::sign(path, m_pki));
    // Signing an already signed file replaces the old trailer instead of adding a second, so the
    // size sum still holds.
    ASSERT_TRUE(TestSigning::sign(path, m_pki));
    const QByteArray twice = readFile(path);
    EXPECT_EQ(content.size() + int(footerLength(twice)) + 16, twice.size());
    EXPECT_EQ(0, verify(path));

    const TestIdentity second = m_signing->makeSigner(m_pki.intermediate, QStringLiteral("Second Signer"));
    // Signing with another signer again keeps the content and a single trailer, and the state
    // names the new signer.
    ASSERT_TRUE(TestSigning::sign(path, second, {m_pki.intermediate}));
    const QByteArray bytes = readFile(path);
    EXPECT_TRUE(bytes.startsWith(content));
    EXPECT_EQ(content.size() + int(footerLength(bytes)) + 16, bytes.size());

    HANDLE state = nullptr;
    ASSERT_EQ(0, verify(path, WTD_STATEACTION_VERIFY, &state));
    CRYPT_PROVIDER_SGNR* signer = WTHelperGetProvSignerFromChain(WTHelperProvDataFromStateData(state), 0, FALSE, 0);
    EXPECT_EQ(TestSigning::subjectNameMd5(second), subjectMd5(WTHelperGetProvCertFromChain(signer, 0)->pCert));
    EXPECT_EQ(0, closeState(state));
}

TEST_F(SignToolTest, PrintsTheSubjectNameDigest)
{
    QProcess tool;
    // --subject-md5 prints the certificate's subject-name digest in hex, followed by a newline.
    tool.start(TestSigning::signToolPath(),
               {QStringLiteral("--cert"), m_pki.signer.certificatePath, QStringLiteral("--subject-md5")});
    ASSERT_TRUE(tool.waitForFinished(60000));
    EXPECT_EQ(0, tool.exitCode());
    EXPECT_EQ(TestSigning::subjectNameMd5(m_pki.signer).toHex() + '\n', tool.readAllStandardOutput());

    // Without --cert the tool exits 1. A key file given as the certificate exits 2.
    EXPECT_EQ(1, runTool({QStringLiteral("--subject-md5")}));
    EXPECT_EQ(2, runTool({QStringLiteral("--cert"), m_pki.signer.keyPath, QStringLiteral("--subject-md5")}));
}

TEST_F(SignToolTest, OutputFileLeavesTheInputAlone)
{
    const QString input = makeFile(QStringLiteral("in.exe"), QByteArray("image"));
    const QString output = workPath(QStringLiteral("out.exe"));
    // --out writes the signed copy to output, which verifies on its own, while the input keeps its
    // five bytes.
    EXPECT_EQ(0, runTool({QStringLiteral("--key"), m_pki.signer.keyPath, QStringLiteral("--cert"),
                          m_pki.signer.certificatePath, QStringLiteral("--chain"), m_pki.intermediate.certificatePath,
                          QStringLiteral("--out"), output, input}));
    EXPECT_EQ(QByteArray("image"), readFile(input));
    EXPECT_EQ(0, verify(output));
}

TEST_F(SignToolTest, RefusesWithoutChangingTheFile)
{
    const QString path = makeFile(QStringLiteral("app.exe"), QByteArray("image"));
    const TestIdentity other = m_signing->makeSigner(m_pki.intermediate, QStringLiteral("Other"));
    const QString missing = workPath(QStringLiteral("missing.pem"));

    struct Case {
        const char* name;
        QStringList arguments;
        int exitCode;
    };
    // Missing arguments exit 1. Files that are missing, do not match each other or hold no
    // certificates exit 2. In every case app.exe keeps its content.
    const Case cases[] = {
        {"no file", {QStringLiteral("--key"), m_pki.signer.keyPath, QStringLiteral("--cert"),
                     m_pki.signer.certificatePath}, 1},
        {"no key", {QStringLiteral("--cert"), m_pki.signer.certificatePath, path}, 1},
        {"key of another certificate", {QStringLiteral("--key"), other.keyPath, QStringLiteral("--cert"),
                                        m_pki.signer.certificatePath, path}, 2},
        {"key file missing", {QStringLiteral("--key"), missing, QStringLiteral("--cert"),
                              m_pki.signer.certificatePath, path}, 2},
        {"chain file missing", {QStringLiteral("--key"), m_pki.signer.keyPath, QStringLiteral("--cert"),
                                m_pki.signer.certificatePath, QStringLiteral("--chain"), missing, path}, 2},
        {"chain file without certificates", {QStringLiteral("--key"), m_pki.signer.keyPath, QStringLiteral("--cert"),
                                             m_pki.signer.certificatePath, QStringLiteral("--chain"),
                                             m_pki.signer.keyPath, path}, 2},
        {"file missing", {QStringLiteral("--key"), m_pki.signer.keyPath, QStringLiteral("--cert"),
                          m_pki.signer.certificatePath, workPath(QStringLiteral("none.exe"))}, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.exitCode, runTool(c.arguments)) << c.name;
        EXPECT_EQ(QByteArray("image"), readFile(path)) << c.name;
    }
    // The refused run does not create the missing input file.
    EXPECT_FALSE(QFile::exists(workPath(QStringLiteral("none.exe"))));
}
