/*
 * Exercises how CInstallationSettings sends each line of a configuration text to a segment while
 * reading through a CUtf16LineBuffer, using the ConfigurationFileTest fixture's load,
 * readerForFile and m_settings. The tests check several rules. Only a recognised header ends the
 * current segment, and comment and malformed lines are passed over. Unknown segments, keys and
 * values leave the defaults. A second load appends to every record list, and a missing byte-order
 * mark costs the first character. Some tests switch on installerLoggingEnabled and compare the
 * trace lines a QtMessageCapture collects. The last test reads a realistic fixture file and checks
 * the value behind each getter.
 */
#include "Shared/InstallerTrace.h"
#include "tests/Application/Settings/ConfigurationTestSupport.h"
#include "tests/Application/Settings/SettingsDefaults.h"
#include "tests/support/QtMessageCapture.h"

#include <QFile>

#include <gtest/gtest.h>

using ConfigurationDispatchTest = ConfigurationFileTest;

namespace {

// Wraps the out-parameter getter GetManufacturer so its result can go straight into EXPECT_EQ.
QString manufacturer(const CInstallationSettings& settings)
{
    QString out;
    settings.GetManufacturer(out);
    return out;
}

} // namespace

TEST_F(ConfigurationDispatchTest, UnrecognisedHeadersDoNotEndASegment)
{
    QtMessageCapture capture;
    // Logging is switched on so the trace lines written for unrecognised headers reach the
    // capture.
    installerLoggingEnabled = true;
    // The lower-case [pkg9] and the mixed-case [General] are not recognised, so the lines after
    // them stay in the GENERAL segment. That is why the later DEFAULTLANGUAGE=1031 and
    // MINDISKSPACEINMB=5 win.
    load(QStringLiteral("DEFAULTLANGUAGE=1040\n"
                        "[pkg9]\nMINDISKSPACEINMB=1\n"
                        "[GENERAL]\nMANUFACTURER=Brelt\n"
                        "[pkg9]\nDEFAULTLANGUAGE=1031\n"
                        "[General]\nMINDISKSPACEINMB=5\n"));
    EXPECT_EQ(QStringLiteral("Brelt"), manufacturer(m_settings));
    EXPECT_EQ(1031, m_settings.GetDefaultLanguage());
    EXPECT_EQ(5, m_settings.GetMinDiskSpaceInMB());
    // One trace line is written for each unrecognised header, and the digits are stripped from the
    // name, so each pkg9 appears as pkg. The recognised [GENERAL] writes nothing.
    EXPECT_EQ(QStringList({QStringLiteral("CInstallationSettings::IsSegment(): unknown segment: pkg"),
                           QStringLiteral("CInstallationSettings::IsSegment(): unknown segment: pkg"),
                           QStringLiteral("CInstallationSettings::IsSegment(): unknown segment: General")}),
              capture.lines());
}

TEST_F(ConfigurationDispatchTest, CommentsAndOddLinesArePassedOver)
{
    // The first line is not a header because of its trailing comment. An empty value, a line
    // without '=' and an empty key are passed over. The commented [WEBUPDATE] does not switch
    // segment.
    load(QStringLiteral("[GENERAL] // values for all\nDEFAULTLANGUAGE=1040\n"
                        "[GENERAL]\n"
                        "   // MANUFACTURER=Commented\n"
                        "MANUFACTURER   =\n"
                        "just some words\n"
                        "=1031\n"
                        "  Manufacturer = Brelt  \n"
                        "COMMONCUSTOMOPTIONS=A=1 B=2\n"
                        "// [WEBUPDATE]\n"
                        "DEFAULTLANGUAGE=1036\n"));
    // Only the indented, mixed-case line carries this value, so key matching ignores case and the
    // value is trimmed.
    EXPECT_EQ(QStringLiteral("Brelt"), manufacturer(m_settings));
    // The value is split at the first '=' only, so the later '=' signs stay in it.
    EXPECT_EQ(QStringLiteral("A=1 B=2"), m_settings.GetCommonCustomOptions());
    // The final 1036 still reaches GENERAL, which proves the commented header line left the
    // segment unchanged.
    EXPECT_EQ(1036, m_settings.GetDefaultLanguage());
}

TEST_F(ConfigurationDispatchTest, EachSegmentEndsAtTheNextRecognisedHeader)
{
    // Every segment here uses keys that GENERAL also uses, and each segment's keys must stay
    // inside it. VARIANT, PKG1 and CUSTOMACTION must not overwrite the language or the
    // manufacturer. CUSTOMACTION's COMMANDLINE must not leak into the next segment.
    load(QStringLiteral("[GENERAL]\nDEFAULTLANGUAGE=1031\n"
                        "[VARIANT]\nDEFAULTLANGUAGE=1036\nMANUFACTURER=Variant\n"
                        "[GENERAL]\nMANUFACTURER=Brelt\n"
                        "[PKG1]\nMANUFACTURER=Package\nPACKAGENAME=a.msi\n"
                        "[CUSTOMACTION]\nCOMMANDLINE=/x\nMANUFACTURER=Action\n"
                        "[AUTOSTART1]\n\n\n// no keys\n"
                        "[TEASER1]\nPICTUREFILE=t.png\n"));
    EXPECT_EQ(1031, m_settings.GetDefaultLanguage());
    EXPECT_EQ(QStringLiteral("Brelt"), manufacturer(m_settings));
    // A header followed only by blank and comment lines still yields one autostart record.
    EXPECT_EQ(1u, m_settings.GetNumberOfAutostarts());
    autostartInfo_t autostart;
    ASSERT_TRUE(m_settings.GetAutostart(0, autostart));
    // The empty command line shows that COMMANDLINE=/x stayed with CUSTOMACTION and did not carry
    // over into AUTOSTART1.
    EXPECT_TRUE(autostart.commandLine.isEmpty());
    EXPECT_EQ(1u, m_settings.GetNumberOfTeasers());
}

TEST_F(ConfigurationDispatchTest, UnknownSegmentsKeysAndValuesLeaveTheDefaults)
{
    // Each line sits in an unknown segment such as [123] or [], names an unknown key, or carries a
    // value the loader does not take up. Examples are a lower-case pkg prefix and words where
    // numbers are expected. Afterwards every getter must still report what expectDefaults checks.
    load(QStringLiteral("[UNKNOWN]\nMANUFACTURER=x\n[123]\n[]\n"
                        "[GENERAL]\nNOSUCHKEY=1\nMAINPACKAGE=pkg3\nBUILDTYPE=Final\n"
                        "EXECUTEWMFCHECK=yes\nWEBINSTALLATION=true\nSHOWSPLASH=0\nLOGGINGAPPEND=0\n"
                        "DEFAULTMEMCARDFILEREMOVALSTATE=0\nTEASERRECURRINGPERIOD=soon\nDEFAULTLANGUAGE=German\n"
                        "MINDISKSPACEINMB=2048\n"
                        "[CLEANCACHE]\nBEFOREINSTALLATION=yes\nAFTERINSTALLATION=true\nAFTERUNINSTALLATION=\n"
                        "[OSSUPPORT]\nTARGETOS=Windows 7\nPLATFORM=64\n"
                        "[FONT1]\nFILE=nameless.ttf\n"
                        "[TEASER1]\nTEXTFILE=nopicture_\n"
                        "[_INTERNAL]\nSECRET=1\n"));
    expectDefaults(m_settings);
}

TEST_F(ConfigurationDispatchTest, OnlyAGeneralSegment)
{
    QtMessageCapture capture;
    installerLoggingEnabled = true;
    // The reader is kept in a variable because two loader calls use it in turn.
    CUtf16LineBuffer reader = readerForFile(writeConfiguration(QStringLiteral("[GENERAL]\n")));
    // LoadSettings reports false for this well-formed file, as it does for the full fixture
    // further down, and logs retCode 0.
    EXPECT_FALSE(m_settings.LoadSettings(reader));
    EXPECT_EQ(QStringList({QStringLiteral("CInstallationSettings::LoadSettings() END, retCode = 0")}), capture.lines());
    // ExtractConfigurationFile accepts the same reader after LoadSettings has used it.
    EXPECT_TRUE(m_settings.ExtractConfigurationFile(reader));
    expectDefaults(m_settings);
}

TEST_F(ConfigurationDispatchTest, ReadingTheSameTextTwiceDoublesEveryRecordList)
{
    const QString path = settingsFixturePath(QStringLiteral("Configuration.icf"));
    CUtf16LineBuffer reader = readerForFile(path);
    // Both calls use the same reader. The doubled counts below show that the second call reads the
    // whole text again.
    ASSERT_TRUE(m_settings.LoadConfiguration(reader));
    ASSERT_TRUE(m_settings.LoadConfiguration(reader));
    // Each count is twice the single-load value checked in the realistic test: 7 languages, 2
    // autostarts, 3 teasers, 4 systems, 1 blocking product, 1 required product and 2 fonts. Scalar
    // values such as the manufacturer are simply set again.
    EXPECT_EQ(14u, m_settings.GetNumberOfLanguages());
    EXPECT_EQ(4u, m_settings.GetNumberOfAutostarts());
    EXPECT_EQ(6u, m_settings.GetNumberOfTeasers());
    EXPECT_EQ(8u, m_settings.GetNumberOfOsSupportEntries());
    EXPECT_EQ(2u, m_settings.GetNumberOfBlockingProducts());
    EXPECT_EQ(2u, m_settings.GetNumberOfRequiredProducts());
    EXPECT_EQ(4u, m_settings.GetNumberOfFonts());
    EXPECT_EQ(QStringLiteral("Brelt"), manufacturer(m_settings));
}

TEST_F(ConfigurationDispatchTest, LineEndsByLineFeedAloneReadTheSame)
{
    const QString path = workPath(QStringLiteral("lf.icf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // utf16WithByteOrderMark writes the text as it stands, so every line ends in a bare LF, not CR
    // LF.
    file.write(utf16WithByteOrderMark(QStringLiteral("[GENERAL]\nDEFAULTLANGUAGE=1031\n[WEBUPDATE]\nENABLED=1\n")));
    file.close();
    CUtf16LineBuffer reader = readerForFile(path);
    m_settings.LoadConfiguration(reader);
    EXPECT_EQ(1031, m_settings.GetDefaultLanguage());
    QString enabled;
    QString timeout;
    QString address;
    m_settings.GetWebUpdateSettings(enabled, timeout, address);
    EXPECT_EQ(QStringLiteral("1"), enabled);
}

TEST_F(ConfigurationDispatchTest, ATextWithoutByteOrderMarkLosesItsFirstCharacter)
{
    // mid(2) drops the two-byte mark. The reader then loses the first character, so the leading X
    // is sacrificed and [GENERAL] survives intact.
    QByteArray bytes = utf16WithByteOrderMark(QStringLiteral("X[GENERAL]\r\nDEFAULTLANGUAGE=1031\r\n")).mid(2);
    CUtf16LineBuffer reader(bytes);
    m_settings.LoadConfiguration(reader);
    EXPECT_EQ(1031, m_settings.GetDefaultLanguage());

    CInstallationSettings other;
    // Without the X, the lost character is the '[' itself. The first line becomes GENERAL], which
    // is not a header, so the language stays 0.
    CUtf16LineBuffer headerLost(utf16WithByteOrderMark(QStringLiteral("[GENERAL]\r\nDEFAULTLANGUAGE=1031\r\n")).mid(2));
    other.LoadConfiguration(headerLost);
    EXPECT_EQ(0, other.GetDefaultLanguage());

    CInstallationSettings empty;
    // A default-constructed buffer holds no text, and loading from it succeeds without changing
    // any default.
    CUtf16LineBuffer nothing;
    EXPECT_TRUE(empty.LoadConfiguration(nothing));
    expectDefaults(empty);
}

TEST_F(ConfigurationDispatchTest, ARealisticConfigurationFillsTheModel)
{
    CUtf16LineBuffer reader = readerForFile(settingsFixturePath(QStringLiteral("Configuration.icf")));
    // The result is false here too, as in the test above, but all values below are filled.
    EXPECT_FALSE(m_settings.LoadSettings(reader));
    const CInstallationSettings& s = m_settings;

    QString text;
    s.GetConfigFileVersion(text);
    EXPECT_EQ(QStringLiteral("2.5.0.14"), text);
    EXPECT_EQ(QStringLiteral("BreltDorodSuite"), s.GetInstallationId());
    // The flag starts as true so the test proves GetTargetFolder sets it to false for a value read
    // from the file.
    bool fromCommandLine = true;
    s.GetTargetFolder(text, fromCommandLine);
    EXPECT_EQ(QStringLiteral("[ProgramFilesFolder]Brelt\\Brelt Dorod"), text);
    EXPECT_FALSE(fromCommandLine);
    EXPECT_EQ(QStringLiteral("Brelt"), manufacturer(s));
    EXPECT_EQ(QStringLiteral("LRMTPFE"), s.GetSilentModeText());
    EXPECT_EQ(QStringLiteral("http://www.brelt.example/support"), s.GetHelpUrl());
    EXPECT_EQ(QStringLiteral("Eula_"), s.GetEulaFilePrefix());
    EXPECT_EQ(QStringLiteral(".htm"), s.GetEulaFileFormat());
    EXPECT_EQ(QStringLiteral("ALLUSERS=1 REBOOT=ReallySuppress"), s.GetCommonCustomOptions());
    EXPECT_EQ(QStringLiteral("vomus"), s.GetReinstallMode());
    EXPECT_EQ(QStringLiteral("http://www.brelt.example/support/faq"), s.GetHelpLinkFaq());
    EXPECT_EQ(QStringLiteral("http://www.brelt.example/support/guide"), s.GetHelpLinkUserGuide());
    EXPECT_EQ(QStringLiteral("Sample Sans Condens\u00E9"), s.GetFontName());
    EXPECT_EQ(QStringLiteral("SampleSansCondensed.ttf"), s.GetFontFile());
    s.GetDefaultAutostartInstallation(text);
    EXPECT_EQ(QStringLiteral("BreltDorodSuite"), text);
    EXPECT_EQ(1033, s.GetDefaultLanguage());
    EXPECT_EQ(8, s.GetTeaserRecurringPeriod());
    EXPECT_EQ(750, s.GetMinDiskSpaceInMB());
    EXPECT_TRUE(s.GetShowSplash());
    EXPECT_EQ(QStringLiteral("/L*v"), s.GetLoggingString());
    EXPECT_TRUE(s.GetMsiLogging().append);
    EXPECT_EQ(0x1FDFu, s.GetMsiLogging().mode);
    EXPECT_FALSE(s.GetDefaultMemCardFileRemovalState());
    EXPECT_TRUE(s.GetExecuteWMFCheck());
    EXPECT_FALSE(s.IsWebInstallation());
    // [PKG3] became the main package, which sets the number to 0.
    EXPECT_EQ(0, s.GetMainPackageNumber());
    EXPECT_EQ(QStringLiteral("http://www.brelt.example/teasers/Teasers.icf"), s.GetTeaserConfigUrl());
    EXPECT_EQ(7u, s.GetNumberOfLanguages());
    for (const int lcid : {1033, 1031, 1036, 1040, 3082, 1025, 1037})
        EXPECT_TRUE(s.IsLanguageSupported(lcid)) << lcid;
    EXPECT_EQ(BUILD_TYPE_RELEASE, s.GetBuildType());

    QString enabled;
    QString timeout;
    QString address;
    EXPECT_TRUE(s.GetWebUpdateSettings(enabled, timeout, address));
    EXPECT_EQ(QStringLiteral("1"), enabled);
    EXPECT_EQ(QStringLiteral("30"), timeout);
    EXPECT_EQ(QStringLiteral("https://update.brelt.example/dorod/TRUXWebUpdate.xml?channel=retail"), address);

    EXPECT_FALSE(s.CleanCacheBeforeInstallation());
    EXPECT_TRUE(s.CleanCacheAfterInstallation());
    EXPECT_FALSE(s.CleanCacheBeforeUninstallation());
    EXPECT_TRUE(s.CleanCacheAfterUninstallation());

    // Expected entries, in the order GetOsSupport returns them by index.
    const osSupportInfo_t systems[] = {{2, 1, 3}, {3, 1, 2}, {4, 2, 0}, {5, 2, 0}};
    ASSERT_EQ(4u, s.GetNumberOfOsSupportEntries());
    for (unsigned i = 0; i < 4; ++i) {
        osSupportInfo_t entry;
        ASSERT_TRUE(s.GetOsSupport(i, entry));
        EXPECT_EQ(systems[i].targetOs, entry.targetOs) << i;
        EXPECT_EQ(systems[i].platform, entry.platform) << i;
        EXPECT_EQ(systems[i].requiredSpLevel, entry.requiredSpLevel) << i;
    }

    QString upgradeCode;
    QString versionMin;
    QString versionMax;
    ASSERT_EQ(1u, s.GetNumberOfBlockingProducts());
    ASSERT_TRUE(s.GetBlockingProduct(0, upgradeCode, versionMin, versionMax));
    EXPECT_EQ(QStringLiteral("{6F2C1B8E-4A5D-4C3B-9E21-7D0A5B3C9F10}"), upgradeCode);
    EXPECT_EQ(QStringLiteral("1.0.0"), versionMin);
    EXPECT_EQ(QStringLiteral("2.4.99"), versionMax);
    ASSERT_EQ(1u, s.GetNumberOfRequiredProducts());
    ASSERT_TRUE(s.GetRequiredProduct(0, upgradeCode, versionMin, versionMax));
    EXPECT_EQ(QStringLiteral("{0B7E4F2A-93C1-4D8E-A5B6-2C1F0E9D8A77}"), upgradeCode);
    // The fixture gives no minimum version, so it comes back empty.
    EXPECT_TRUE(versionMin.isEmpty());
    EXPECT_EQ(QStringLiteral("9.0.30729"), versionMax);

    ASSERT_EQ(2u, s.GetNumberOfAutostarts());
    autostartInfo_t autostart;
    ASSERT_TRUE(s.GetAutostart(0, autostart));
    EXPECT_EQ(QStringLiteral("{7A8B9C0D-1E2F-4354-8697-A8B9C0D1E2F3}"), autostart.componentCode);
    EXPECT_EQ(QStringLiteral("{3D1F4A2B-7C8E-4F90-A1B2-C3D4E5F60718}"), autostart.productCode);
    EXPECT_EQ(QStringLiteral("/minimized /source=installer"), autostart.commandLine);
    EXPECT_TRUE(autostart.includeInReboot);
    EXPECT_FALSE(autostart.includeInNoReboot);
    ASSERT_TRUE(s.GetAutostart(1, autostart));
    // The second autostart has no command line and is included in both the reboot and no-reboot
    // cases.
    EXPECT_TRUE(autostart.commandLine.isEmpty());
    EXPECT_TRUE(autostart.includeInReboot);
    EXPECT_TRUE(autostart.includeInNoReboot);

    ASSERT_EQ(3u, s.GetNumberOfTeasers());
    teaserInfo_t teaser;
    ASSERT_TRUE(s.GetTeaser(0, teaser));
    EXPECT_EQ(QStringLiteral("Teaser1.png"), teaser.pictureFile);
    EXPECT_EQ(QStringLiteral("Teaser1_rtl.png"), teaser.pictureFileRtl);
    EXPECT_EQ(QStringLiteral("Teaser1_"), teaser.textFile);
    EXPECT_EQ(QStringLiteral("SampleSans.ttf"), teaser.fontFile);
    EXPECT_EQ(QStringLiteral("12"), teaser.fontSize);
    ASSERT_TRUE(s.GetTeaser(2, teaser));
    EXPECT_EQ(QStringLiteral("Teaser3.png"), teaser.pictureFile);
    // The third teaser has no right-to-left picture, so that field stays empty.
    EXPECT_TRUE(teaser.pictureFileRtl.isEmpty());

    ASSERT_EQ(2u, s.GetNumberOfFonts());
    fontInfo_t font;
    ASSERT_TRUE(s.GetFontInfo(0, font));
    EXPECT_EQ(QStringLiteral("Sample Sans Arabic"), font.typefaceName);
    EXPECT_EQ(QStringLiteral("SampleSansArabic.ttf"), font.file);
    EXPECT_EQ(20, font.sizeCaption);
    EXPECT_EQ(18, font.sizeTeaserText);
    // GetNumberOfSupportedFonts counts the fonts that apply to one language id. Language 1033 has
    // none of its own.
    EXPECT_EQ(1, s.GetNumberOfSupportedFonts(1025));
    EXPECT_EQ(1, s.GetNumberOfSupportedFonts(1037));
    EXPECT_EQ(0, s.GetNumberOfSupportedFonts(1033));

    // Nothing of the command line is in the file.
    int lcid = 0;
    EXPECT_FALSE(s.GetCmdLineLanguage(lcid));
    EXPECT_FALSE(s.IsMaintenanceMode());
}
