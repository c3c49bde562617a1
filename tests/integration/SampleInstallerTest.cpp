#include "tests/integration/SampleInstallerTest.h"

#include "Application/Engine/Packer.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "Platform/WinFolders.h"
#include "Platform/testing/ProcessTestControl.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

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
        QDir().mkpath(QFileInfo(to).absolutePath());
        QFile::remove(to);
        ASSERT_TRUE(QFile::copy(from, to)) << qPrintable(from);
        ++copied;
    }
    ASSERT_GT(copied, 0) << "no demo machine root in " << qPrintable(source.path());
}

bool SampleInstallerTest::openPayload()
{
    m_unpacker = std::make_unique<CUnpacker>();
    ProcessTestControl::setModuleFileName(sampleInstaller());
    EXPECT_EQ(0, m_unpacker->Init(nullptr));
    EXPECT_TRUE(m_unpacker->IsPacked());

    CUtf16LineBuffer buffer;
    if (!readConfiguration(QStringLiteral("Installer\\"), buffer))
        return false;
    m_settings.LoadSettings(buffer);

    const QString mainProductCode = m_settings.GetMainProductCode();
    EXPECT_FALSE(mainProductCode.isEmpty()) << "no main package";
    m_unpacker->SetTargetRoot(cacheRoot(), m_settings.GetInstallationId(), mainProductCode);
    return !mainProductCode.isEmpty() && m_unpacker->IsPacked();
}

bool SampleInstallerTest::readConfiguration(const QString& relativePath, CUtf16LineBuffer& buffer,
                                            const QString& cacheFolder)
{
    const int result = m_unpacker->UnpackConfigurationFile(QStringLiteral("Configuration.icf"), relativePath,
                                                           &buffer, cacheFolder, false);
    EXPECT_EQ(0, result) << qPrintable(relativePath);
    EXPECT_TRUE(buffer.data().startsWith("\xFF\xFE")) << qPrintable(relativePath) << " is not UTF-16LE with its mark";
    return result == 0 && !buffer.data().isEmpty();
}

QStringList SampleInstallerTest::languageCodes() const
{
    CInstallerUtils utils;
    QStringList codes;
    unsigned index = 0;
    int language = 0;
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
    return packageCache(package.productCode);
}

QString SampleInstallerTest::cacheRoot() const
{
    QString commonData;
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
    PackerListItems(&items, &count);
    QStringList names;
    for (uint32_t i = 0; i < count; ++i) {
        if (!items[i].isDir)
            names << QString::fromUtf8(items[i].name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    }
    std::free(items);
    return names;
}
