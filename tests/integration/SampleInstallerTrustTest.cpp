/*
 * Tests that the demo signer certificate has the digest this build expects, and that
 * CInstallerUtils::IsFileTrusted accepts the signed sample only on a machine root that holds the
 * demo root certificate and only while the file is unaltered. The tamper cases locate the
 * signature trailer once, then write altered copies into the work folder and check each one. A
 * last test checks that the demo machine profile sets only default values.
 */
#include "tests/integration/SampleInstallerTest.h"
#include "tests/support/TestSigning.h"

#include "Application/Utilities/CInstallerUtils.h"
#include "Platform/MachineRoot.h"
#include "Platform/SignatureTrailer.h"
#include "Platform/WinTrust.h"

#include <QFile>
#include <QSettings>

#include <functional>

TEST_F(SampleInstallerTest, DemoSignerHasTheDigestThatBuildsAcceptByDefault)
{
    TestIdentity signer;
    signer.certificatePath = demoPki() + QStringLiteral("/signer.crt.pem");
    EXPECT_EQ(demoSignerDigest(), TestSigning::subjectNameMd5(signer));
}

TEST_F(SampleInstallerTest, ThisBuildTrustsTheSampleOnTheDemoMachine)
{
    // A build configured for another signer digest cannot accept the demo signature, so the test
    // is skipped instead of failing.
    if (buildSignerDigest() != demoSignerDigest())
        GTEST_SKIP() << "this build accepts another signer (BRELT_EXPECTED_SIGNER_MD5)";
    useDemoMachine();
    LONG status = -1;
    EXPECT_TRUE(CInstallerUtils().IsFileTrusted(sampleInstaller(), nullptr, &status));
    EXPECT_EQ(0, status);
}

TEST_F(SampleInstallerTest, TrustedOnlyWhenWholeAndOnlyWhereTheDemoRootIsTrusted)
{
    const QByteArray signedBytes = readFile(sampleInstaller());
    ASSERT_FALSE(signedBytes.isEmpty());
    QFile signedFile(sampleInstaller());
    ASSERT_TRUE(signedFile.open(QIODevice::ReadOnly));
    SignatureTrailer::Layout_t layout;
    // layout.contentSize marks where the signed content ends and the signature starts; the tamper
    // cases cut or alter the file relative to it.
    ASSERT_TRUE(SignatureTrailer::locate(&signedFile, &layout));

    struct Case {
        const char* name;
        bool demoMachine;
        std::function<void(QByteArray&)> change;
        bool trusted;
        LONG status;
    };
    const Case cases[] = {
        {"as built, on the demo machine", true, [](QByteArray&) {}, true, 0},
        {"as built, on a machine without the demo root", false, [](QByteArray&) {}, false, WinTrust::CERT_E_CHAINING},
        {"one payload byte changed", true,
         [&](QByteArray& bytes) {
             // Flips the lowest bit of the byte 100 bytes before the content ends, inside the
             // signed part, so the digest no longer matches.
             char* byte = bytes.data() + layout.contentSize - 100;
             *byte = static_cast<char>(*byte ^ 0x01);
         }, false,
         WinTrust::TRUST_E_BAD_DIGEST},
        {"signature cut off", true, [&](QByteArray& bytes) { bytes.truncate(static_cast<int>(layout.contentSize)); },
         false, WinTrust::TRUST_E_NOSIGNATURE},
    };
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without the demo root, because a demo-machine case that ran earlier
        // would otherwise leave it in place for the no-root case.
        QFile::remove(machinePath(QStringLiteral("trust/roots/BreltDemoRoot.pem")));
        if (c.demoMachine)
            useDemoMachine();
        QByteArray bytes = signedBytes;
        c.change(bytes);
        // Each case writes its own file: installer0.exe, installer1.exe, and so on.
        const QString path = workPath(QStringLiteral("installer%1.exe").arg(index++));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(bytes.size(), file.write(bytes));
        file.close();

        CInstallerUtils utils;
        // The demo signer's digest is set explicitly, so these cases run whatever signer the build
        // accepts by default.
        utils.SetExpectedSignerDigest(demoSignerDigest());
        LONG status = -1;
        EXPECT_EQ(c.trusted, utils.IsFileTrusted(path, nullptr, &status));
        // Both sides are cast to quint32, so the codes compare as the same bit pattern whatever
        // type the constants have.
        EXPECT_EQ(static_cast<quint32>(c.status), static_cast<quint32>(status));
    }
}

TEST_F(SampleInstallerTest, DemoMachineIsAPlainDefaultMachine)
{
    // What a machine root without a profile answers: the defaults.
    QSettings demoProfile(demoMachineRoot() + QStringLiteral("/machine.ini"), QSettings::IniFormat);
    const QStringList keys = demoProfile.allKeys();
    QMap<QString, QString> defaults;
    for (const QString& key : keys)
        defaults.insert(key, Machine::profileValue(key).toString());

    // The defaults above were read before the demo files were copied in. Each key must give the
    // same value afterwards, so the profile sets nothing beyond the defaults.
    useDemoMachine();
    // At least eight keys are required, so a nearly empty profile cannot pass trivially.
    ASSERT_GE(keys.size(), 8);
    for (const QString& key : keys) {
        // An empty default means Machine::profileValue does not know this key.
        EXPECT_FALSE(defaults.value(key).isEmpty()) << qPrintable(key) << " is no key of the machine profile";
        EXPECT_EQ(defaults.value(key), Machine::profileValue(key).toString()) << qPrintable(key);
    }
    EXPECT_TRUE(QFile::exists(machinePath(QStringLiteral("trust/roots/BreltDemoRoot.pem"))));
}
