#include "tests/integration/SampleInstallerTest.h"

#include <QFileInfo>

TEST_F(SampleInstallerTest, GeneralValuesReadAsMeant)
{
    ASSERT_TRUE(openPayload());
    EXPECT_EQ(QStringLiteral("{44B351A1-2043-4F57-A017-AF32D4856A85}"), m_settings.GetInstallationId());
    QString text;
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
    unsigned index = 0;
    int language = 0;
    while (m_settings.GetNextLanguage(index, language))
        languages << language;
    EXPECT_EQ((QList<int>{1033, 1031, 1036, 1040, 1034, 1025, 1037}), languages);
    EXPECT_TRUE(m_settings.IsLanguageSupported(m_settings.GetDefaultLanguage()));

    QString enabled;
    QString timeout;
    QString address;
    m_settings.GetWebUpdateSettings(enabled, timeout, address);
    EXPECT_EQ(QStringLiteral("1"), enabled);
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
    for (unsigned i = 0; i < m_settings.GetNumberOfOsSupportEntries() && !found; ++i) {
        osSupportInfo_t entry;
        ASSERT_TRUE(m_settings.GetOsSupport(i, entry));
        if (entry.targetOs == TARGET_OS_WIN7 && entry.platform == PLATFORM_64BIT) {
            decisive = entry;
            found = true;
        }
    }
    ASSERT_TRUE(found);
    EXPECT_LE(decisive.requiredSpLevel, 1);
    EXPECT_EQ(8u, m_settings.GetNumberOfOsSupportEntries());
}

TEST_F(SampleInstallerTest, ProductDependenciesPointAtTheRightPackages)
{
    ASSERT_TRUE(openPayload());
    QStringList payloadUpgradeCodes;
    for (const configSegment_t& package : segments(SEGMENT_PKG))
        payloadUpgradeCodes << package.value(QStringLiteral("UPGRADECODE"));

    // A blocking product that the payload itself carried would block every run.
    ASSERT_EQ(2u, m_settings.GetNumberOfBlockingProducts());
    for (unsigned i = 0; i < m_settings.GetNumberOfBlockingProducts(); ++i) {
        QString upgradeCode;
        QString versionMin;
        QString versionMax;
        ASSERT_TRUE(m_settings.GetBlockingProduct(i, upgradeCode, versionMin, versionMax));
        EXPECT_FALSE(upgradeCode.isEmpty());
        EXPECT_FALSE(payloadUpgradeCodes.contains(upgradeCode, Qt::CaseInsensitive)) << qPrintable(upgradeCode);
    }
    // The required product travels in the payload, so a first run satisfies it.
    ASSERT_EQ(1u, m_settings.GetNumberOfRequiredProducts());
    QString upgradeCode;
    QString versionMin;
    QString versionMax;
    ASSERT_TRUE(m_settings.GetRequiredProduct(0, upgradeCode, versionMin, versionMax));
    EXPECT_TRUE(payloadUpgradeCodes.contains(upgradeCode, Qt::CaseInsensitive)) << qPrintable(upgradeCode);

    // Product segments and [GENERAL] only act on the [PKG] segments after them.
    int firstPackage = -1;
    for (int i = 0; i < m_segments.size() && firstPackage < 0; ++i) {
        if (m_segments.at(i).type == SEGMENT_PKG)
            firstPackage = i;
    }
    for (int i = firstPackage; i < m_segments.size(); ++i) {
        const configSegmentType_t type = m_segments.at(i).type;
        EXPECT_TRUE(type != SEGMENT_GENERAL && type != SEGMENT_BLOCKINGPRODUCT && type != SEGMENT_REQUIREDPRODUCT)
            << "segment " << i << " stands after the first package";
    }
}

TEST_F(SampleInstallerTest, TeasersAndFontsNameWhatThePayloadCarries)
{
    ASSERT_TRUE(openPayload());
    ASSERT_EQ(0, m_unpacker->UnpackFiles(QStringLiteral("Teasers"), QString()));
    const QString folder = productCache() + QStringLiteral("Installer/Teasers/");

    QList<teaserInfo_t> teasers;
    for (unsigned i = 0; i < m_settings.GetNumberOfTeasers(); ++i) {
        teaserInfo_t teaser;
        ASSERT_TRUE(m_settings.GetTeaser(i, teaser));
        teasers << teaser;
    }
    EXPECT_EQ(2, teasers.size());
    // The teaser configuration beside them adds more.
    CUtf16LineBuffer teaserConfiguration(readFile(folder + QStringLiteral("Teasers.icf")));
    ASSERT_TRUE(teaserConfiguration.data().startsWith("\xFF\xFE"));
    for (const configSegment_t& segment : readSegments(teaserConfiguration)) {
        ASSERT_EQ(SEGMENT_TEASER, segment.type);
        teaserInfo_t teaser;
        teaser.pictureFile = segment.value(QStringLiteral("PICTUREFILE"));
        teaser.pictureFileRtl = segment.value(QStringLiteral("PICTUREFILERTL"));
        teaser.textFile = segment.value(QStringLiteral("TEXTFILE"));
        teasers << teaser;
    }
    EXPECT_EQ(3, teasers.size());
    for (const teaserInfo_t& teaser : qAsConst(teasers)) {
        for (const QString& file : {teaser.pictureFile, teaser.pictureFileRtl, teaser.textFile}) {
            if (!file.isEmpty()) {
                EXPECT_GT(QFileInfo(folder + file).size(), 0) << qPrintable(file);
            }
        }
    }

    ASSERT_EQ(1u, m_settings.GetNumberOfFonts());
    fontInfo_t font;
    ASSERT_TRUE(m_settings.GetFontInfo(0, font));
    EXPECT_EQ((QList<int>{1025, 1037}), font.languages);
}
