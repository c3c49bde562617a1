/*
 * Fixture helpers that find the built sample installer, its demo machine root and its demo signing
 * identities, open the installer's own payload through a CUnpacker, and build edited, re-signed
 * copies of it. openPayload has to run before readConfiguration, unpackPackage, languageCodes or
 * productCache, because it creates m_unpacker and fills m_settings, and those methods read them.
 * sampleContent unpacks the whole payload once into a work folder. variant then rebuilds a program
 * from those files over the sample's program image, with an edited configuration or replaced
 * files, and signs it if asked.
 */
#include "tests/integration/SampleInstallerTest.h"

#include "Application/Engine/Packer.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "Platform/WinFolders.h"
#include "Platform/testing/ProcessTestControl.h"
#include "tests/support/PayloadBuilder.h"
#include "tests/support/Utf16Text.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cstdlib>

void SampleInstallerTest::TearDown()
{
    m_unpacker.reset();
    MachineRootTest::TearDown();
}

QString SampleInstallerTest::sampleInstaller()
{
    return QStringLiteral(SAMPLE_INSTALLER);
}

QString SampleInstallerTest::sampleImage()
{
    return QStringLiteral(SAMPLE_INSTALLER_IMAGE);
}

QString SampleInstallerTest::demoMachineRoot()
{
    return QStringLiteral(DEMO_MACHINE_ROOT);
}

QString SampleInstallerTest::demoPki()
{
    return QStringLiteral(DEMO_PKI);
}

QByteArray SampleInstallerTest::demoSignerDigest()
{
    // Decoded from the build macro's hex text, so it can be compared byte for byte with the digest
    // that TestSigning computes.
    return QByteArray::fromHex(QByteArrayLiteral(DEMO_SIGNER_MD5));
}

QByteArray SampleInstallerTest::buildSignerDigest()
{
    return QByteArray::fromHex(QByteArrayLiteral(BUILD_EXPECTED_SIGNER_MD5));
}

void SampleInstallerTest::useDemoMachine()
{
    const QDir source(demoMachineRoot());
    QDirIterator files(source.path(), QDir::Files, QDirIterator::Subdirectories);
    int copied = 0;
    while (files.hasNext()) {
        const QString from = files.next();
        const QString to = machinePath(source.relativeFilePath(from));
        // Creates each destination subfolder first, because QFile::copy does not create folders.
        QDir().mkpath(QFileInfo(to).absolutePath());
        // QFile::copy will not overwrite an existing file, so an earlier copy is removed first.
        // This lets the method run repeatedly on one root, as the trust test's loop does.
        QFile::remove(to);
        ASSERT_TRUE(QFile::copy(from, to)) << qPrintable(from);
        ++copied;
    }
    // A missing or empty source folder copies nothing, and the test fails here instead of going on
    // with a bare machine root.
    ASSERT_GT(copied, 0) << "no demo machine root in " << qPrintable(source.path());
}

bool SampleInstallerTest::openPayload()
{
    // Each call makes a fresh unpacker. setModuleFileName makes the Init below open the sample
    // installer in place of the running program's own file.
    m_unpacker = std::make_unique<CUnpacker>();
    ProcessTestControl::setModuleFileName(sampleInstaller());
    // These only mark failures and do not stop the method; the final return still gives false when
    // the file is not packed.
    EXPECT_EQ(0, m_unpacker->Init(nullptr));
    EXPECT_TRUE(m_unpacker->IsPacked());

    CUtf16LineBuffer buffer;
    // The backslash matches the payload's own separators, which payloadEntries rewrites to '/'.
    if (!readConfiguration(QStringLiteral("Installer\\"), buffer))
        return false;
    m_settings.LoadSettings(buffer);

    const QString mainProductCode = m_settings.GetMainProductCode();
    EXPECT_FALSE(mainProductCode.isEmpty()) << "no main package";
    // Uses the same cache root, installation id and main product code that productCache joins into
    // a path.
    m_unpacker->SetTargetRoot(cacheRoot(), m_settings.GetInstallationId(), mainProductCode);
    return !mainProductCode.isEmpty() && m_unpacker->IsPacked();
}

bool SampleInstallerTest::readConfiguration(const QString& relativePath, CUtf16LineBuffer& buffer,
                                            const QString& cacheFolder)
{
    const int result = m_unpacker->UnpackConfigurationFile(QStringLiteral("Configuration.icf"), relativePath,
                                                           &buffer, cacheFolder, false);
    EXPECT_EQ(0, result) << qPrintable(relativePath);
    // The UTF-16LE mark FF FE must lead the file; decodeConfiguration relies on this and skips the
    // first two bytes. A missing mark only fails this expectation and does not change the return
    // value.
    EXPECT_TRUE(buffer.data().startsWith("\xFF\xFE")) << qPrintable(relativePath) << " is not UTF-16LE with its mark";
    return result == 0 && !buffer.data().isEmpty();
}

QStringList SampleInstallerTest::languageCodes() const
{
    CInstallerUtils utils;
    QStringList codes;
    unsigned index = 0;
    int language = 0;
    // Codes follow the order in which the settings hand out languages. A language without a code
    // still adds an empty entry, after failing the expectation.
    while (m_settings.GetNextLanguage(index, language)) {
        const QString code = utils.GetLanguageCode(static_cast<quint32>(language));
        EXPECT_FALSE(code.isEmpty()) << "no file code for " << language;
        codes << code;
    }
    return codes;
}

QString SampleInstallerTest::unpackPackage(const pkgInfo_t& package)
{
    EXPECT_EQ(0, m_unpacker->UnpackPkgFiles(package.packageDirectory, package.productCode));
    // The folder returned comes from the product code alone, not from anything the unpacker
    // reports.
    return packageCache(package.productCode);
}

QString SampleInstallerTest::cacheRoot() const
{
    QString commonData;
    // Both productCache and packageCache build on this path, which always ends in '/'.
    WinFolders::SHGetFolderPath(WinFolders::CSIDL_COMMON_APPDATA, &commonData);
    return commonData + QStringLiteral("/BreltInstallerCache/");
}

QString SampleInstallerTest::productCache() const
{
    return cacheRoot() + QStringLiteral("ProductCache/") + m_settings.GetInstallationId() + QLatin1Char('/')
           + m_settings.GetMainProductCode() + QLatin1Char('/');
}

QString SampleInstallerTest::packageCache(const QString& productCode) const
{
    return cacheRoot() + QStringLiteral("PackageCache/") + productCode + QLatin1Char('/');
}

QStringList SampleInstallerTest::payloadEntries()
{
    packerItem_t* items = nullptr;
    uint32_t count = 0;
    // The array that comes back is released with std::free once its names are copied. Folder
    // entries are skipped.
    PackerListItems(&items, &count);
    QStringList names;
    for (uint32_t i = 0; i < count; ++i) {
        if (!items[i].isDir)
            names << QString::fromUtf8(items[i].name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    std::free(items);
    return names;
}

TestIdentity SampleInstallerTest::demoSigner()
{
    TestIdentity signer;
    signer.name = QStringLiteral("Brelt Demo Code Signing");
    signer.certificatePath = QStringLiteral(DEMO_PKI "/signer.crt.pem");
    signer.keyPath = QStringLiteral(DEMO_PKI "/signer.key.pem");
    return signer;
}

TestIdentity SampleInstallerTest::demoIntermediate()
{
    TestIdentity intermediate;
    intermediate.certificatePath = QStringLiteral(DEMO_PKI "/intermediate.crt.pem");
    intermediate.keyPath = QStringLiteral(DEMO_PKI "/intermediate.key.pem");
    return intermediate;
}

QString SampleInstallerTest::decodeConfiguration(const QByteArray& bytes)
{
    QString text;
    // Starts at byte 2 to skip the FF FE mark and joins each little-endian pair into one UTF-16
    // unit; for example, 41 00 gives 'A'. An odd trailing byte is dropped.
    for (int i = 2; i + 1 < bytes.size(); i += 2)
        text += QChar(ushort(uchar(bytes.at(i)) | (uchar(bytes.at(i + 1)) << 8)));
    return text;
}

QString SampleInstallerTest::sampleContent()
{
    const QString folder = workPath(QStringLiteral("sample-content"));
    // The unpacked payload stays in the work folder, so only the first call in a test unpacks;
    // later calls return the folder as it is.
    if (!QFileInfo(folder).isDir()) {
        ProcessTestControl::setModuleFileName(sampleInstaller());
        CUnpacker unpacker;
        EXPECT_EQ(0, unpacker.Init(nullptr));
        unpacker.SetTargetRoot(folder, QString(), QString());
        EXPECT_EQ(0, unpacker.UnpackAll());
        // Removing the installer program keeps variant's file walk from packing it back in;
        // variant takes the program image from sampleImage instead.
        QFile::remove(folder + QStringLiteral("/Installer.exe"));
        // Undoes the setModuleFileName call above.
        ProcessTestControl::reset();
    }
    return folder;
}

QString SampleInstallerTest::variantCheckingUpdatesAt(const QString& address)
{
    return variant(QStringLiteral("check"), [address](QString text) {
        // Replaces the value up to the line end and leaves the \r\n in place. If the key is
        // absent, nothing changes and variant's EXPECT_NE fails.
        return text.replace(QRegularExpression(QStringLiteral("INSTALLERCONFIGURL=[^\r\n]*")),
                            QStringLiteral("INSTALLERCONFIGURL=") + address);
    });
}

QString SampleInstallerTest::variant(const QString& name, const std::function<QString(QString)>& edit, bool sign,
                                     bool carryIntermediate, const QMap<QString, QByteArray>& replaced)
{
    PayloadBuilder builder(workPath(QStringLiteral("variant-") + name));
    const QString content = sampleContent();
    QDirIterator files(content, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        const QString relative = QDir(content).relativeFilePath(file);
        // A replaced file takes priority over the unpacked one with the same payload-relative
        // path.
        QByteArray bytes = replaced.contains(relative) ? replaced.value(relative) : readFile(file);
        // Only the main configuration is edited, and only when an edit is given. The text is
        // decoded, edited, then encoded again with its byte-order mark.
        if (relative == QLatin1String("Installer/Configuration.icf") && edit) {
            QString text = decodeConfiguration(bytes);
            const QString edited = edit(text);
            EXPECT_NE(text, edited) << "the edit changed nothing in " << name.toStdString();
            bytes = utf16WithByteOrderMark(edited);
        }
        builder.addFile(relative, bytes);
    }
    // Replaced entries with no unpacked counterpart are added as new payload files.
    for (auto it = replaced.cbegin(); it != replaced.cend(); ++it) {
        if (!QFileInfo::exists(content + QLatin1Char('/') + it.key()))
            builder.addFile(it.key(), it.value());
    }
    // Only the packages' MSI files are kept as built: no WiX sources.
    const QString program = workPath(QStringLiteral("variant-") + name + QStringLiteral(".exe"));
    // Combines the collected files with the sample's program image into one program; errorText
    // explains a failure.
    EXPECT_TRUE(builder.build(program, readFile(sampleImage()))) << qPrintable(builder.errorText());
    if (sign) {
        QString error;
        // With carryIntermediate false, the signature is made by the demo signer alone and holds
        // no intermediate certificate.
        const QList<TestIdentity> chain =
            carryIntermediate ? QList<TestIdentity>{demoIntermediate()} : QList<TestIdentity>();
        EXPECT_TRUE(TestSigning::sign(program, demoSigner(), chain, &error)) << qPrintable(error);
    }
    return program;
}
