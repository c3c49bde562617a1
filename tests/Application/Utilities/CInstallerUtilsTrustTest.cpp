/*
 * Checks the signature trust helpers of CInstallerUtils against files that the SigningTest fixture
 * signs on the fly with its test PKI. Each case builds a file, may damage it with rewrite, then
 * calls IsFileTrusted or VerifyFileSignature. It compares the trusted answer, the status written
 * to the out-parameter, the undecided flag and the trace lines. TrustTestControl counts open
 * verification states and live certificate contexts, so cases also check that the call released
 * all of them. SetUp makes the fixture's signer the expected one and turns tracing on, and
 * TearDown turns it off.
 */
#include "Application/Utilities/CInstallerUtils.h"
#include "Shared/InstallerTrace.h"
#include "Platform/testing/TrustTestControl.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/QtMessageCapture.h"
#include "tests/support/SigningTest.h"

#include <QFile>
#include <QtEndian>

#include <functional>

using namespace WinTrust;

namespace {

// Trace text written when a file verifies but its signer does not match the expected digest.
const QString kNameMismatch = QStringLiteral("CInstallerUtils::IsFileTrusted() signature name doesn't match");

// Builds the expected status trace: the status in lowercase hex with no padding, so 0 ends in
// "0x0" and 0x800B0100 ends in "0x800b0100".
QString statusTrace(quint32 status)
{
    return QStringLiteral("CInstallerUtils::IsFileTrusted() WinVerifyTrust() returns: 0x") + QString::number(status, 16);
}

// Reads the whole file, lets change edit the bytes, then truncates the file and writes the result
// back. Returns false when the file cannot be opened, cannot be truncated or is not fully written.
bool rewrite(const QString& path, const std::function<void(QByteArray&)>& change)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    change(bytes);
    return file.resize(0) && file.write(bytes) == bytes.size();
}

} // namespace

class CInstallerUtilsTrustTest : public SigningTest
{
protected:
    void SetUp() override
    {
        SigningTest::SetUp();
        // Only files whose signer's subject name has this MD5 digest pass the name check, so every
        // other signer the fixture makes fails it.
        m_utils.SetExpectedSignerDigest(TestSigning::subjectNameMd5(m_pki.signer));
        installerLoggingEnabled = true;
    }

    void TearDown() override
    {
        installerLoggingEnabled = false;
        SigningTest::TearDown();
    }

    // Writes 1600 bytes ("installer image " is 16 characters, repeated 100 times) under the work
    // directory and returns the path; QFile closes the file when it goes out of scope.
    QString makeFile(const QString& name)
    {
        const QString path = workPath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("installer image ").repeated(100));
        return path;
    }

    // Signs a fresh file with signer, passing chain as the extra certificates; the broken-chain
    // cases pass an empty chain.
    QString signedFile(const QString& name, const TestIdentity& signer, const QList<TestIdentity>& chain)
    {
        const QString path = makeFile(name);
        QString error;
        EXPECT_TRUE(TestSigning::sign(path, signer, chain, &error)) << error.toStdString();
        return path;
    }

    CInstallerUtils m_utils;
};

TEST_F(CInstallerUtilsTrustTest, OutcomesOfTheCheck)
{
    // A separate PKI for the untrusted-root case, and a second signer under the fixture's own
    // intermediate whose chain is valid but whose name digest differs.
    const TestPki stranger = m_signing->makePki(QStringLiteral("Stranger"));
    const TestIdentity otherSigner = m_signing->makeSigner(m_pki.intermediate, QStringLiteral("Other Signer"));

    struct Case {
        const char* name;
        std::function<QString()> file;
        bool trusted;
        quint32 status;
        bool flagSet;
        bool nameMismatch;
    };
    // Only the expected signer is trusted. A missing intermediate is the one case that sets the
    // undecided flag. Another signer passes verification with status 0 and is rejected only by the
    // name check.
    const Case cases[] = {
        {"expected signer", [&] { return signedFile(QStringLiteral("a.exe"), m_pki.signer, {m_pki.intermediate}); },
         true, 0, false, false},
        {"unsigned file", [&] { return makeFile(QStringLiteral("b.exe")); }, false, 0x800B0100u, false, false},
        {"broken chain", [&] { return signedFile(QStringLiteral("c.exe"), m_pki.signer, {}); }, false, 0x800B010Au,
         true, false},
        {"untrusted root",
         [&] { return signedFile(QStringLiteral("d.exe"), stranger.signer, {stranger.intermediate, stranger.root}); },
         false, 0x800B0109u, false, false},
        {"another signer", [&] { return signedFile(QStringLiteral("e.exe"), otherSigner, {m_pki.intermediate}); },
         false, 0, false, true},
        {"altered after signing",
         [&] {
             const QString path = signedFile(QStringLiteral("f.exe"), m_pki.signer, {m_pki.intermediate});
             // Changes byte 20, inside the original 1600 bytes, after signing, so the content no
             // longer matches its signature.
             EXPECT_TRUE(rewrite(path, [](QByteArray& b) { b[20] = 'X'; }));
             return path;
         },
         false, 0x80096010u, false, false},
        {"trailer lies about its length",
         [&] {
             const QString path = signedFile(QStringLiteral("g.exe"), m_pki.signer, {m_pki.intermediate});
             EXPECT_TRUE(rewrite(path, [](QByteArray& b) {
                 // Adds 7 to the little-endian 32-bit value that starts 16 bytes before the end;
                 // the check then reports the same status as an unsigned file.
                 auto* length = reinterpret_cast<uchar*>(b.data()) + b.size() - 16;
                 qToLittleEndian<quint32>(qFromLittleEndian<quint32>(length) + 7, length);
             }));
             return path;
         },
         false, 0x800B0100u, false, false},
        {"truncated file",
         [&] {
             const QString path = signedFile(QStringLiteral("h.exe"), m_pki.signer, {m_pki.intermediate});
             // Cutting the last 100 bytes also gives the unsigned-file status.
             EXPECT_TRUE(rewrite(path, [](QByteArray& b) { b.chop(100); }));
             return path;
         },
         false, 0x800B0100u, false, false},
        {"missing file", [&] { return workPath(QStringLiteral("missing.exe")); }, false, 0x80070002u, false, false},
    };
    for (const Case& c : cases) {
        const QString path = c.file();
        QtMessageCapture capture;
        bool flag = false;
        // Preset to a value no case expects, so each case proves the status is written, 0
        // included.
        LONG status = 12345;
        EXPECT_EQ(c.trusted, m_utils.IsFileTrusted(path, &flag, &status)) << c.name;
        EXPECT_EQ(c.status, static_cast<quint32>(status)) << c.name;
        EXPECT_EQ(c.flagSet, flag) << c.name;
        EXPECT_TRUE(capture.contains(statusTrace(c.status))) << c.name;
        EXPECT_EQ(c.nameMismatch, capture.contains(kNameMismatch)) << c.name;
        // Failure paths as well as success must free their verification state and certificate
        // contexts.
        EXPECT_EQ(0, TrustTestControl::openStateCount()) << c.name;
        EXPECT_EQ(0, TrustTestControl::liveCertificateCount()) << c.name;
    }
}

TEST_F(CInstallerUtilsTrustTest, DecidedCheckLeavesTheFlagAlone)
{
    const QString path = signedFile(QStringLiteral("a.exe"), m_pki.signer, {m_pki.intermediate});
    // Starts true, because a decided outcome must not clear a flag that an earlier call set.
    bool flag = true;
    LONG status = 0;
    EXPECT_TRUE(m_utils.IsFileTrusted(path, &flag, &status));
    EXPECT_TRUE(flag);
}

TEST_F(CInstallerUtilsTrustTest, MissingTrustProviderIsUndecided)
{
    const QString path = signedFile(QStringLiteral("a.exe"), m_pki.signer, {m_pki.intermediate});
    // With no trust provider the outcome is undecided: the flag is set and the status is the
    // provider-unknown code.
    TrustTestControl::setProviderMissing(true);
    bool flag = false;
    LONG status = 0;
    EXPECT_FALSE(m_utils.IsFileTrusted(path, &flag, &status));
    EXPECT_EQ(TRUST_E_PROVIDER_UNKNOWN, status);
    EXPECT_TRUE(flag);
}

TEST_F(CInstallerUtilsTrustTest, ExpectedSignerComesFromTheBuild)
{
    // The build macro holds the digest as hex text; both the static accessor and a newly built
    // instance must give its decoded bytes.
    const QByteArray setting = QByteArray::fromHex(QByteArrayLiteral(BUILD_EXPECTED_SIGNER_MD5));
    EXPECT_EQ(setting, CInstallerUtils::BuiltInSignerDigest());
    EXPECT_EQ(setting, CInstallerUtils().ExpectedSignerDigest());
}

TEST_F(CInstallerUtilsTrustTest, WithoutAnExpectedSignerNothingIsTrusted)
{
    const QString path = signedFile(QStringLiteral("a.exe"), m_pki.signer, {m_pki.intermediate});
    CInstallerUtils utils;
    // An empty expected digest matches no signer.
    utils.SetExpectedSignerDigest(QByteArray());

    QtMessageCapture capture;
    bool flag = false;
    LONG status = -1;
    EXPECT_FALSE(utils.IsFileTrusted(path, &flag, &status));
    // The verification itself succeeded, so the status is 0 and the flag stays clear; only the
    // name check rejects the file.
    EXPECT_EQ(0, status);
    EXPECT_FALSE(flag);
    EXPECT_TRUE(capture.contains(kNameMismatch));

    // A digest of the wrong length never matches.
    utils.SetExpectedSignerDigest(TestSigning::subjectNameMd5(m_pki.signer).left(15));
    // MD5 digests are 16 bytes long, so the 15-byte prefix exercises the length check, and the
    // flag still stays clear.
    EXPECT_FALSE(utils.IsFileTrusted(path, &flag, &status));
    EXPECT_FALSE(flag);
}

TEST_F(CInstallerUtilsTrustTest, VerifyFileSignatureClassifiesAndHandsOverTheSigner)
{
    const QString good = signedFile(QStringLiteral("good.exe"), m_pki.signer, {m_pki.intermediate});
    const QString noChain = signedFile(QStringLiteral("nochain.exe"), m_pki.signer, {});
    const QString altered = signedFile(QStringLiteral("altered.exe"), m_pki.signer, {m_pki.intermediate});
    // Changing the first byte after signing leaves the signature readable, but it no longer fits
    // the content.
    ASSERT_TRUE(rewrite(altered, [](QByteArray& b) { b[0] = '#'; }));
    const QString plain = makeFile(QStringLiteral("plain.exe"));

    struct Case {
        const char* name;
        QString path;
        int outcome;
        bool isSigned;
        bool certificate;
    };
    // Only the trusted and altered files hand out the signer's certificate. A missing chain is
    // undecided and gives no certificate, and an unsigned file reports isSigned false.
    const Case cases[] = {
        {"trusted", good, CInstallerUtils::VerifyTrusted, true, true},
        {"no chain", noChain, CInstallerUtils::VerifyUndecided, true, false},
        {"altered", altered, CInstallerUtils::VerifyNotTrusted, true, true},
        {"unsigned", plain, CInstallerUtils::VerifyNotTrusted, false, false},
    };
    for (const Case& c : cases) {
        // Each case runs with and without the certificate out-parameter; the outcome and isSigned
        // must not depend on it.
        for (bool askForCertificate : {false, true}) {
            // Preset to the opposite of the expected value, so the call must write it.
            bool isSigned = !c.isSigned;
            PCCERT_CONTEXT certificate = nullptr;
            LONG status = 0;
            EXPECT_EQ(c.outcome, CInstallerUtils::VerifyFileSignature(c.path, nullptr, WTD_UI_NONE, &isSigned,
                                                                      askForCertificate ? &certificate : nullptr,
                                                                      &status))
                << c.name;
            EXPECT_EQ(c.isSigned, isSigned) << c.name;
            EXPECT_EQ(askForCertificate && c.certificate, certificate != nullptr) << c.name;
            // The handed-over certificate belongs to the caller, who reads its subject-name digest
            // here and must free it.
            if (certificate) {
                QByteArray digest;
                DWORD size = 16;
                EXPECT_TRUE(CertGetCertificateContextProperty(certificate, CERT_SUBJECT_NAME_MD5_HASH_PROP_ID,
                                                              &digest, &size));
                EXPECT_EQ(TestSigning::subjectNameMd5(m_pki.signer), digest) << c.name;
                CertFreeCertificateContext(certificate);
            }
            EXPECT_EQ(0, TrustTestControl::openStateCount()) << c.name;
        }
    }
}
