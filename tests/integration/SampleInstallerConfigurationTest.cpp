/*
 * Checks what CInstallationSettings reads from the sample installer's payload: general values, MSI
 * logging, languages, web-update and cache settings, OS-support entries, package types, product
 * dependencies, teasers and fonts. Every test first calls openPayload, and m_settings holds
 * nothing until that succeeds. The teaser test also unpacks the Teasers folder through m_unpacker
 * and loads the teaser configuration it finds there into the same m_settings, so the teaser count
 * rises from two to three within that test.
 */
#include "tests/integration/SampleInstallerTest.h"

#include <QFileInfo>

TEST_F(SampleInstallerTest, GeneralValuesReadAsMeant)
{
    ASSERT_TRUE(openPayload());
    EXPECT_EQ(QStringLiteral("{44B351A1-2043-4F57-A017-AF32D4856A85}"), m_settings.GetInstallationId());
    QString text;
    // Starts true so that the EXPECT_FALSE below proves GetTargetFolder wrote the flag rather than
    // leaving it alone.
    bool fromCommandLine = true;
    m_settings.GetTargetFolder(text, fromCommandLine);
    EXPECT_EQ(QStringLiteral("Brelt\\Dorod"), text);
    EXPECT_FALSE(fromCommandLine);
    m_settings.GetManufacturer(text);
    EXPECT_EQ(QStringLiteral("Brelt"), text);
    EXPECT_EQ(QStringLiteral("Eula_"), m_settings.GetEulaFilePrefix());
    EXPECT_EQ(QStringLiteral(".htm"), m_settings.GetEulaFileFormat());
    EXPECT_EQ(BUILD_TYPE_RELEASE, m_settings.GetBuildType());
    EXPECT_TRUE(m_settings.GetExecuteWMFCheck());
    EXPECT_TRUE(m_settings.GetShowSplash());
    EXPECT_FALSE(m_settings.IsWebInstallation());

    // /L*v and then LOGGINGAPPEND: every log-mode letter but X, appended.
    const msiLoggingInfo_t logging = m_settings.GetMsiLogging();
    EXPECT_TRUE(logging.append);
    EXPECT_EQ(0x1FDFu, logging.mode);

    QList<int> languages;
    // GetNextLanguage moves index on by itself and returns false after the last language; the list
    // is compared in order, so the configured order matters.
    unsigned index = 0;
    int language = 0;
    while (m_settings.GetNextLanguage(index, language))
        languages << language;
    EXPECT_EQ((QList<int>{1033, 1031, 1036, 1040, 1034, 1025, 1037}), languages);
    // The default language must be one of the seven listed above.
    EXPECT_TRUE(m_settings.IsLanguageSupported(m_settings.GetDefaultLanguage()));

    QString enabled;
    QString timeout;
    QString address;
    m_settings.GetWebUpdateSettings(enabled, timeout, address);
    EXPECT_EQ(QStringLiteral("1"), enabled);
    // Only the scheme of the update address is checked, not the whole address.
    EXPECT_TRUE(address.startsWith(QLatin1String("https://")));
    EXPECT_TRUE(m_settings.CleanCacheAfterInstallation());
    EXPECT_FALSE(m_settings.CleanCacheBeforeInstallation());
}

TEST_F(SampleInstallerTest, DefaultMachinePassesTheSystemCheck)
{
    ASSERT_TRUE(openPayload());
    // Windows 7 SP1, 64-bit: the first entry of that system and platform decides.
    osSupportInfo_t decisive;
    bool found = false;
    // The !found condition ends the loop at the first matching entry, so a later Windows 7 64-bit
    // entry never decides.
    for (unsigned i = 0; i < m_settings.GetNumberOfOsSupportEntries() && !found; ++i) {
        osSupportInfo_t entry;
        ASSERT_TRUE(m_settings.GetOsSupport(i, entry));
        if (entry.targetOs == TARGET_OS_WIN7 && entry.platform == PLATFORM_64BIT) {
            decisive = entry;
            found = true;
        }
    }
    ASSERT_TRUE(found);
    // A required level of 1 or less means SP1 is enough.
    EXPECT_LE(decisive.requiredSpLevel, 1);
    // The full table has eight entries, whatever their systems and platforms.
    EXPECT_EQ(8u, m_settings.GetNumberOfOsSupportEntries());
}

TEST_F(SampleInstallerTest, MainPackageAndAddonAreTypedByTheGeneralSegment)
{
    ASSERT_TRUE(openPayload());
    const QList<pkgInfo_t*> packages = packageRecords(m_settings);
    ASSERT_EQ(7, packages.size());
    pkgInfo_t* main = nullptr;
    // The main index is signed and is cast for GetPackage; the record found there must also be the
    // one the payload types as main.
    ASSERT_TRUE(m_settings.GetPackage(static_cast<unsigned>(m_settings.GetMainPackageIndex()), main));
    EXPECT_EQ(PKG_TYPE_MAIN, main->type);
    EXPECT_EQ(QStringLiteral("BreltDorod.msi"), main->packageName);
    // The shortcut getters of the settings must give the same codes and version as the main
    // package's own record.
    EXPECT_EQ(main->productCode, m_settings.GetMainProductCode());
    EXPECT_EQ(main->version, m_settings.GetMainPackageVersion());
    EXPECT_EQ(main->upgradeCode, m_settings.GetMainUpgradeCode());
    EXPECT_EQ(1, m_settings.GetNumberOfPackagesOfType(PKG_TYPE_MAIN, 0));
    ASSERT_EQ(1, m_settings.GetNumberOfAddonPackages());
    // The add-on is the last record, and its installationId names the configuration it brings.
    EXPECT_EQ(PKG_TYPE_ADDON, packages.last()->type);
    EXPECT_FALSE(packages.last()->installationId.isEmpty());
}

TEST_F(SampleInstallerTest, ProductDependenciesPointAtTheRightPackages)
{
    ASSERT_TRUE(openPayload());
    const QList<pkgInfo_t*> packages = packageRecords(m_settings);
    // Every payload package's upgrade code; the lookups below ignore case.
    QStringList payloadUpgradeCodes;
    for (const pkgInfo_t* package : packages)
        payloadUpgradeCodes << package->upgradeCode;

    // A blocking product that the payload itself carried would block every run.
    ASSERT_EQ(2u, m_settings.GetNumberOfBlockingProducts());
    QStringList blocking;
    for (unsigned i = 0; i < m_settings.GetNumberOfBlockingProducts(); ++i) {
        QString upgradeCode;
        QString versionMin;
        QString versionMax;
        ASSERT_TRUE(m_settings.GetBlockingProduct(i, upgradeCode, versionMin, versionMax));
        EXPECT_FALSE(upgradeCode.isEmpty());
        EXPECT_FALSE(payloadUpgradeCodes.contains(upgradeCode, Qt::CaseInsensitive)) << qPrintable(upgradeCode);
        blocking << upgradeCode;
    }
    // The required product travels in the payload, so a first run satisfies it.
    ASSERT_EQ(1u, m_settings.GetNumberOfRequiredProducts());
    QString required;
    QString versionMin;
    QString versionMax;
    ASSERT_TRUE(m_settings.GetRequiredProduct(0, required, versionMin, versionMax));
    EXPECT_TRUE(payloadUpgradeCodes.contains(required, Qt::CaseInsensitive)) << qPrintable(required);

    // Product segments act only on the [PKG] segments after them: the
    // packages they name carry them, and no other package does.
    const auto codes = [](const QList<productDependencyInfo_t*>& products) {
        QStringList list;
        for (const productDependencyInfo_t* product : products)
            list << product->upgradeCode;
        return list;
    };
    for (const pkgInfo_t* package : packages) {
        SCOPED_TRACE(qPrintable(package->packageName));
        const bool isMain = package->type == PKG_TYPE_MAIN;
        const bool isCableDriver = package->packageName.startsWith(QLatin1String("BreltCableDriver"));
        QStringList expectedBlocking;
        // Expected lists per package: the main package carries the first blocking code, a package
        // whose name starts with BreltCableDriver carries the second, and every other package
        // carries neither; only the main package carries the required code.
        if (isMain)
            expectedBlocking << blocking.at(0);
        if (isCableDriver)
            expectedBlocking << blocking.at(1);
        EXPECT_EQ(expectedBlocking, codes(package->blockingProducts));
        EXPECT_EQ(isMain ? QStringList{required} : QStringList(), codes(package->requiredProducts));
    }
}

TEST_F(SampleInstallerTest, TeasersAndFontsNameWhatThePayloadCarries)
{
    ASSERT_TRUE(openPayload());
    // 0 means success; the files land under the product cache in Installer/Teasers/.
    ASSERT_EQ(0, m_unpacker->UnpackFiles(QStringLiteral("Teasers"), QString()));
    const QString folder = productCache() + QStringLiteral("Installer/Teasers/");
    // Two teasers come from the main configuration alone, before the teaser file is loaded.
    EXPECT_EQ(2u, m_settings.GetNumberOfTeasers());

    // The teaser configuration beside them adds more, as the web-update
    // core reads it.
    const QByteArray teaserConfiguration = readFile(folder + QStringLiteral("Teasers.icf"));
    // The file must begin with the UTF-16LE byte-order mark; its size is passed as unsigned.
    ASSERT_TRUE(teaserConfiguration.startsWith("\xFF\xFE"));
    EXPECT_TRUE(m_settings.LoadTeaserSettings(teaserConfiguration.constData(),
                                              static_cast<unsigned>(teaserConfiguration.size())));
    // Loading adds one teaser to the two already there.
    ASSERT_EQ(3u, m_settings.GetNumberOfTeasers());
    for (unsigned i = 0; i < m_settings.GetNumberOfTeasers(); ++i) {
        teaserInfo_t teaser;
        ASSERT_TRUE(m_settings.GetTeaser(i, teaser));
        EXPECT_FALSE(teaser.textFile.isEmpty());
        // Picture names may be empty and are then skipped; a named file must exist with at least
        // one byte, and every teaser must name a text file.
        for (const QString& file : {teaser.pictureFile, teaser.pictureFileRtl, teaser.textFile}) {
            if (!file.isEmpty()) {
                EXPECT_GT(QFileInfo(folder + file).size(), 0) << qPrintable(file);
            }
        }
    }

    ASSERT_EQ(1u, m_settings.GetNumberOfFonts());
    fontInfo_t font;
    ASSERT_TRUE(m_settings.GetFontInfo(0, font));
    // The one font serves these two languages, in this order.
    EXPECT_EQ((QList<int>{1025, 1037}), font.languages);
}
