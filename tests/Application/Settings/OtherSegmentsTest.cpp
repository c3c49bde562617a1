/*
 * Checks how CInstallationSettings parses the configuration segments other than the package and
 * general ones: autostarts, teasers, blocking and required products, web update, internal,
 * clean-cache, font and OS-support segments. Each test loads INI-style text through the
 * ConfigurationFileTest fixture into m_settings, or into a local settings object, and reads the
 * results back through the getters. Where warnings matter, a QtMessageCapture collects trace lines
 * while installerLoggingEnabled is set. The exact list of lines is compared, so the order and
 * wording of the parser's traces are part of what is checked.
 */
#include "Shared/InstallerTrace.h"
#include "tests/Application/Settings/ConfigurationTestSupport.h"
#include "tests/support/QtMessageCapture.h"

#include <gtest/gtest.h>

#include <memory>

using OtherSegmentsTest = ConfigurationFileTest;

TEST_F(OtherSegmentsTest, AutostartEntries)
{
    // Keys match regardless of case, as the mixed-case CommandLine shows. The unknown OTHER key
    // changes neither record asserted below.
    load(QStringLiteral("[AUTOSTART1]\nPRODUCTCODE={P1}\nCOMPONENTCODE={C1}\n"
                        "[AUTOSTART2]\nCommandLine=/minimized /a=b\nINCLUDEINREBOOT=yes\nINCLUDEINNOREBOOT=1\n"
                        "OTHER=ignored\n"));
    ASSERT_EQ(2u, m_settings.GetNumberOfAutostarts());
    autostartInfo_t first;
    ASSERT_TRUE(m_settings.GetAutostart(0, first));
    EXPECT_EQ(QStringLiteral("{P1}"), first.productCode);
    EXPECT_EQ(QStringLiteral("{C1}"), first.componentCode);
    // [AUTOSTART1] sets no CommandLine and neither include flag, so the command line stays empty
    // while both flags default to true.
    EXPECT_TRUE(first.commandLine.isEmpty());
    EXPECT_TRUE(first.includeInReboot);
    EXPECT_TRUE(first.includeInNoReboot);

    autostartInfo_t second;
    ASSERT_TRUE(m_settings.GetAutostart(1, second));
    EXPECT_EQ(QStringLiteral("/minimized /a=b"), second.commandLine);
    // INCLUDEINREBOOT=yes reads as false, while INCLUDEINNOREBOOT=1 reads as true.
    EXPECT_FALSE(second.includeInReboot);
    EXPECT_TRUE(second.includeInNoReboot);
}

TEST_F(OtherSegmentsTest, TeasersWithoutPictureAreDropped)
{
    QtMessageCapture capture;
    installerLoggingEnabled = true;
    load(QStringLiteral("[TEASER1]\nPICTUREFILE=a.png\nTEXTFILE=a_\nCOLOUR=red\n"
                        "[TEASER2]\nTEXTFILE=b_\n"
                        "[TEASER1]\nPICTUREFILE=c.png\nPICTUREFILERTL=c_rtl.png\nFONTFILE=c.ttf\nFONTSIZE=12\n"));
    EXPECT_EQ(QStringList({QStringLiteral("Unknown teaser setting: COLOUR"),
                           QStringLiteral("CInstallationSettings: segment [TEASER1] repeated, line 7")}),
              capture.lines());
    ASSERT_EQ(2u, m_settings.GetNumberOfTeasers());
    teaserInfo_t teaser;
    ASSERT_TRUE(m_settings.GetTeaser(0, teaser));
    EXPECT_EQ(QStringLiteral("a.png"), teaser.pictureFile);
    EXPECT_EQ(QStringLiteral("a_"), teaser.textFile);
    ASSERT_TRUE(m_settings.GetTeaser(1, teaser));
    EXPECT_EQ(QStringLiteral("c.png"), teaser.pictureFile);
    EXPECT_EQ(QStringLiteral("c_rtl.png"), teaser.pictureFileRtl);
    EXPECT_EQ(QStringLiteral("c.ttf"), teaser.fontFile);
    EXPECT_EQ(QStringLiteral("12"), teaser.fontSize);
}

TEST_F(OtherSegmentsTest, BlockingAndRequiredProducts)
{
    // In [REQUIREDPRODUCT1], VERSIONMAX appears twice and the later 9.0 is kept, while VERSIONMIN
    // never appears and stays empty.
    load(QStringLiteral("[BLOCKINGPRODUCT1]\nUPGRADECODE={B}\nVERSIONMIN=1.0\nVERSIONMAX=2.0\nAFFECTEDPKGS=PKG1,PKG3\n"
                        "[REQUIREDPRODUCT1]\nUPGRADECODE={R}\nVERSIONMAX=8.0\nVERSIONMAX=9.0\nAFFECTEDPKGS=1,3\n"
                        "[REQUIREDPRODUCT2]\nUPGRADECODE={S}\n"));
    ASSERT_EQ(1u, m_settings.GetNumberOfBlockingProducts());
    ASSERT_EQ(2u, m_settings.GetNumberOfRequiredProducts());
    QString upgradeCode;
    QString versionMin;
    QString versionMax;
    ASSERT_TRUE(m_settings.GetBlockingProduct(0, upgradeCode, versionMin, versionMax));
    EXPECT_EQ(QStringLiteral("{B}"), upgradeCode);
    EXPECT_EQ(QStringLiteral("1.0"), versionMin);
    EXPECT_EQ(QStringLiteral("2.0"), versionMax);
    ASSERT_TRUE(m_settings.GetRequiredProduct(0, upgradeCode, versionMin, versionMax));
    EXPECT_EQ(QStringLiteral("{R}"), upgradeCode);
    EXPECT_TRUE(versionMin.isEmpty());
    EXPECT_EQ(QStringLiteral("9.0"), versionMax);
    // A successful call overwrites all three outputs: versionMax, still 9.0 from the previous
    // call, becomes empty because [REQUIREDPRODUCT2] sets none.
    ASSERT_TRUE(m_settings.GetRequiredProduct(1, upgradeCode, versionMin, versionMax));
    EXPECT_EQ(QStringLiteral("{S}"), upgradeCode);
    EXPECT_TRUE(versionMax.isEmpty());
    // Index 2 is past the two required products, so the call fails and leaves the outputs as the
    // previous call set them.
    EXPECT_FALSE(m_settings.GetRequiredProduct(2, upgradeCode, versionMin, versionMax));
    EXPECT_EQ(QStringLiteral("{S}"), upgradeCode);
}

TEST_F(OtherSegmentsTest, WebUpdateValuesAreTexts)
{
    // Values come back as unparsed text, so the non-numeric timeout is kept and the query string
    // with & survives whole. The second [WEBUPDATE] segment overrides only ENABLED; the timeout
    // and address from the first segment remain.
    load(QStringLiteral("[WEBUPDATE]\nENABLED=yes\nCONNECTIONTIMEOUTINSECONDS=thirty\n"
                        "INSTALLERCONFIGURL=https://update.brelt.example/u.xml?a=1&b=2\nPROXY=none\n"
                        "[WEBUPDATE]\nENABLED=1\n"));
    QString enabled;
    QString timeout;
    QString address;
    EXPECT_TRUE(m_settings.GetWebUpdateSettings(enabled, timeout, address));
    EXPECT_EQ(QStringLiteral("1"), enabled);
    EXPECT_EQ(QStringLiteral("thirty"), timeout);
    EXPECT_EQ(QStringLiteral("https://update.brelt.example/u.xml?a=1&b=2"), address);
}

TEST_F(OtherSegmentsTest, InternalAndCleanCacheSegments)
{
    QtMessageCapture capture;
    installerLoggingEnabled = true;
    // _INSTALLSOURCE is accepted in [_INTERNAL] without a trace, but BUILDHOST is not. In
    // [CLEANCACHE], 1 turns a flag on while yes and 0 do not, and the lower-case
    // afterUninstallation is still recognised.
    load(QStringLiteral("[_INTERNAL]\n_INSTALLSOURCE=D:\\\nBUILDHOST=x\n"
                        "[CLEANCACHE]\nBEFOREINSTALLATION=1\nAFTERINSTALLATION=yes\nBEFOREUNINSTALLATION=0\n"
                        "afterUninstallation=1\nSOMETIMES=1\n"));
    EXPECT_EQ(QStringList({QStringLiteral("Unknown Internal setting: BUILDHOST"),
                           QStringLiteral("Unknown CLEANCACHE setting: SOMETIMES")}),
              capture.lines());
    EXPECT_TRUE(m_settings.CleanCacheBeforeInstallation());
    EXPECT_FALSE(m_settings.CleanCacheAfterInstallation());
    EXPECT_FALSE(m_settings.CleanCacheBeforeUninstallation());
    EXPECT_TRUE(m_settings.CleanCacheAfterUninstallation());
}

TEST_F(OtherSegmentsTest, FontsAndTheirLanguages)
{
    installerLoggingEnabled = true;
    auto reading = std::make_unique<QtMessageCapture>();
    // [FONT2]'s typeface name is 33 characters long and [FONT3] has no TYPEFACENAME, so both are
    // rejected with the invalid-segment trace. The unknown WEIGHT key is only reported, and only
    // [FONT1] and [FONT4] remain.
    load(QStringLiteral("[FONT1]\nTYPEFACENAME=Sample Sans Arabic\nFILE=a.ttf\nSIZETEXT=abc\nLANGUAGES=1025,1033,1033\n"
                        "WEIGHT=bold\n"
                        "[FONT2]\nTYPEFACENAME=%1\nLANGUAGES=1033\n"
                        "[FONT3]\nFILE=nameless.ttf\n"
                        "[FONT4]\nTYPEFACENAME=Sample Sans Hebrew\nSIZECAPTION=30\nSIZEHEADING=25\n"
                        "SIZESMALLTEXT=10\nSIZETEASERTEXT=11\nLANGUAGES=1037\n")
             .arg(QString(33, QLatin1Char('W'))));
    EXPECT_EQ(QStringList({QStringLiteral("Unknown FONT setting: WEIGHT"),
                           QStringLiteral("CInstallationSettings::ExtractFontSettings() Ignoring invalid font segment!"),
                           QStringLiteral("CInstallationSettings::ExtractFontSettings() Ignoring invalid font segment!")}),
              reading->lines());
    // Destroying the first capture ends it, so the lookup traces below are compared against the
    // fresh capture alone.
    reading.reset();

    ASSERT_EQ(2u, m_settings.GetNumberOfFonts());
    fontInfo_t font;
    ASSERT_TRUE(m_settings.GetFontInfo(0, font));
    EXPECT_EQ(QStringLiteral("Sample Sans Arabic"), font.typefaceName);
    EXPECT_EQ(QStringLiteral("a.ttf"), font.file);
    // [FONT1] sets no caption, heading, small or teaser size, so these read back as the defaults
    // 22, 20, 16 and 20. Its non-numeric SIZETEXT=abc yields 0 rather than the default 18 seen for
    // [FONT4].
    EXPECT_EQ(22, font.sizeCaption);
    EXPECT_EQ(20, font.sizeHeading);
    EXPECT_EQ(0, font.sizeText);
    EXPECT_EQ(16, font.sizeSmallText);
    EXPECT_EQ(20, font.sizeTeaserText);
    ASSERT_TRUE(m_settings.GetFontInfo(1, font));
    EXPECT_EQ(QStringLiteral("Sample Sans Hebrew"), font.typefaceName);
    EXPECT_EQ(30, font.sizeCaption);
    EXPECT_EQ(25, font.sizeHeading);
    EXPECT_EQ(18, font.sizeText);
    EXPECT_EQ(10, font.sizeSmallText);
    EXPECT_EQ(11, font.sizeTeaserText);
    EXPECT_EQ(QList<int>({1037}), font.languages);

    QtMessageCapture capture;
    // [FONT2], which also listed 1033, was dropped, so the count of 2 comes from 1033 appearing
    // twice in [FONT1]'s LANGUAGES; each match is traced once. 1031 matches nothing and yields 0
    // with only the opening trace.
    EXPECT_EQ(2, m_settings.GetNumberOfSupportedFonts(1033));
    EXPECT_EQ(0, m_settings.GetNumberOfSupportedFonts(1031));
    EXPECT_EQ(QStringList({QStringLiteral("CInstallationSettings::GetNumberOfSupportedFonts() for langId: 1033"),
                           QStringLiteral("CInstallationSettings::GetNumberOfSupportedFonts() Supperted font found1"),
                           QStringLiteral("CInstallationSettings::GetNumberOfSupportedFonts() Supperted font found1"),
                           QStringLiteral("CInstallationSettings::GetNumberOfSupportedFonts() for langId: 1031")}),
              capture.lines());
}

TEST_F(OtherSegmentsTest, ATypefaceNameOfThirtyTwoCharactersIsKept)
{
    // Thirty-two characters is accepted; one more, as in [FONT2] above, drops the segment.
    load(QStringLiteral("[FONT1]\nTYPEFACENAME=%1\n").arg(QString(32, QLatin1Char('W'))));
    EXPECT_EQ(1u, m_settings.GetNumberOfFonts());
}

namespace {
// One [OSSUPPORT] body: its key lines, whether the segment survives, the expected record when it
// does, and the exact traces.
struct osSupportCase_t {
    const char* lines;
    bool kept;
    osSupportInfo_t record;
    QStringList traces;
};
} // namespace

TEST_F(OtherSegmentsTest, SupportedSystems)
{
    const QString invalid = QStringLiteral("CInstallationSettings::ExtractOssupportSettings() Ignoring invalid ossupport segment!");
    const osSupportCase_t cases[] = {
        {"TargetOS=winXP\nPlatform=64\nRequiredSPLevel=2", true, {2, 2, 2}, {}},
        {"TARGETOS=WIN2000\nPLATFORM=32", true, {1, 1, 0}, {}},
        {"TARGETOS=WIN8\nTARGETOS=Windows 9\nPLATFORM=64\nREQUIREDSPLEVEL=x", true, {5, 2, 0},
         {QStringLiteral("CInstallationSettings: key TARGETOS repeated in [OSSUPPORT], line 3; the last one wins"),
          QStringLiteral("Unknown target os: Windows 9")}},
        {"TARGETOS=Windows XP\nPLATFORM=32", false, {}, {QStringLiteral("Unknown target os: Windows XP"), invalid}},
        {"TARGETOS=WIN7\nPLATFORM=x86", false, {}, {QStringLiteral("Unknown target system: x86"), invalid}},
        {"TARGETOS=WIN7\nPLATFORM=64\nPLATFORM=any", false, {},
         {QStringLiteral("CInstallationSettings: key PLATFORM repeated in [OSSUPPORT], line 4; the last one wins"),
          QStringLiteral("Unknown target system: any"), invalid}},
        {"TARGETOS=WINVISTA\nPLATFORM=32\nEDITION=Home", true, {3, 1, 0},
         {QStringLiteral("Unknown OSSUPPORT setting: EDITION")}},
    };
    for (const osSupportCase_t& c : cases) {
        SCOPED_TRACE(c.lines);
        QtMessageCapture capture;
        installerLoggingEnabled = true;
        // A fresh settings object per case keeps entries from earlier cases out of the count.
        CInstallationSettings settings;
        load(settings, QStringLiteral("[OSSUPPORT]\n") + QString::fromLatin1(c.lines) + QLatin1Char('\n'));
        // Logging is switched off before the getters run, so only parsing traces are compared.
        installerLoggingEnabled = false;
        EXPECT_EQ(c.traces, capture.lines());
        ASSERT_EQ(c.kept ? 1u : 0u, settings.GetNumberOfOsSupportEntries());
        if (!c.kept)
            continue;
        osSupportInfo_t record;
        ASSERT_TRUE(settings.GetOsSupport(0, record));
        EXPECT_EQ(c.record.targetOs, record.targetOs);
        EXPECT_EQ(c.record.platform, record.platform);
        EXPECT_EQ(c.record.requiredSpLevel, record.requiredSpLevel);
    }
}
