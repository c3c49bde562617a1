/*
 * Checks how CInstallationSettings reads the [GENERAL] segment. Most checks are table rows: each
 * row's lines get a [GENERAL] header, are loaded into a fresh settings object, and a lambda
 * inspects the getters. Separate tests cover the trace of an unknown build type, a repeated
 * [GENERAL] segment, and the language queries with their index cursor.
 */
#include "Shared/InstallerTrace.h"
#include "tests/Application/Settings/ConfigurationTestSupport.h"
#include "tests/support/QtMessageCapture.h"

#include <gtest/gtest.h>

#include <functional>

using GeneralSegmentTest = ConfigurationFileTest;

namespace {

// One table row: configuration lines without the segment header, and the check run on the loaded
// settings.
struct generalCase_t {
    const char* lines;
    std::function<void(const CInstallationSettings&)> check;
};

// Calls a getter that fills a QString out-parameter and returns the text, so a row can compare in
// one expression.
QString text(const CInstallationSettings& settings, void (CInstallationSettings::*query)(QString&) const)
{
    QString out;
    (settings.*query)(out);
    return out;
}

// GetNextLanguage advances the index itself (see LanguageQueries), so the loop needs no increment
// and stops when the call returns false.
QList<int> languages(const CInstallationSettings& settings)
{
    QList<int> list;
    unsigned index = 0;
    int lcid = 0;
    while (settings.GetNextLanguage(index, lcid))
        list.append(lcid);
    return list;
}

} // namespace

TEST_F(GeneralSegmentTest, ValueRulesOfSingleKeys)
{
    // Numbers that do not parse become 0. MAINPACKAGE needs the upper-case "PKG" prefix: "Pkg9"
    // and "9" leave -1, while "PKGx" gives 0. EXECUTEWMFCHECK and WEBINSTALLATION accept only 1,
    // not "true" or "yes", whereas DEFAULTMEMCARDFILEREMOVALSTATE accepts "true", and "no" leaves
    // the splash on. EULAFILEFORMAT gets a leading dot when it has none.
    const generalCase_t cases[] = {
        {"ConfigFileVersion=2.5", [](const CInstallationSettings& s) {
             EXPECT_EQ(QStringLiteral("2.5"), text(s, &CInstallationSettings::GetConfigFileVersion));
         }},
        {"MANUFACTURER= Brelt  Oy ", [](const CInstallationSettings& s) {
             // Outer spaces are trimmed, while the double space inside is kept.
             EXPECT_EQ(QStringLiteral("Brelt  Oy"), text(s, &CInstallationSettings::GetManufacturer));
         }},
        {"COMMONCUSTOMOPTIONS=ALLUSERS=1 TARGETDIR=\"C:\\A %2\"", [](const CInstallationSettings& s) {
             // The value is everything after the first '=', so later '=' signs and the "%2" stay
             // as written.
             EXPECT_EQ(QStringLiteral("ALLUSERS=1 TARGETDIR=\"C:\\A %2\""), s.GetCommonCustomOptions());
         }},
        {"DEFAULTLANGUAGE=1031", [](const CInstallationSettings& s) { EXPECT_EQ(1031, s.GetDefaultLanguage()); }},
        {"DEFAULTLANGUAGE=abc", [](const CInstallationSettings& s) { EXPECT_EQ(0, s.GetDefaultLanguage()); }},
        {"MINDISKSPACEINMB= 750 ", [](const CInstallationSettings& s) { EXPECT_EQ(750, s.GetMinDiskSpaceInMB()); }},
        {"MINDISKSPACEINMB=lots", [](const CInstallationSettings& s) { EXPECT_EQ(0, s.GetMinDiskSpaceInMB()); }},
        {"TEASERRECURRINGPERIOD=-4", [](const CInstallationSettings& s) { EXPECT_EQ(-4, s.GetTeaserRecurringPeriod()); }},
        {"SHOWSPLASH=no", [](const CInstallationSettings& s) { EXPECT_TRUE(s.GetShowSplash()); }},
        {"SHOWSPLASH=1\nSHOWSPLASH=0", [](const CInstallationSettings& s) { EXPECT_FALSE(s.GetShowSplash()); }},
        {"DEFAULTMEMCARDFILEREMOVALSTATE=true", [](const CInstallationSettings& s) {
             EXPECT_TRUE(s.GetDefaultMemCardFileRemovalState());
         }},
        {"EXECUTEWMFCHECK=true", [](const CInstallationSettings& s) { EXPECT_FALSE(s.GetExecuteWMFCheck()); }},
        {"EXECUTEWMFCHECK=1", [](const CInstallationSettings& s) { EXPECT_TRUE(s.GetExecuteWMFCheck()); }},
        {"WEBINSTALLATION=1", [](const CInstallationSettings& s) { EXPECT_TRUE(s.IsWebInstallation()); }},
        {"WEBINSTALLATION=yes", [](const CInstallationSettings& s) { EXPECT_FALSE(s.IsWebInstallation()); }},
        {"MAINPACKAGE=PKG9", [](const CInstallationSettings& s) { EXPECT_EQ(9, s.GetMainPackageNumber()); }},
        {"MAINPACKAGE=PKGx", [](const CInstallationSettings& s) { EXPECT_EQ(0, s.GetMainPackageNumber()); }},
        {"MAINPACKAGE=Pkg9", [](const CInstallationSettings& s) { EXPECT_EQ(-1, s.GetMainPackageNumber()); }},
        {"MAINPACKAGE=9", [](const CInstallationSettings& s) { EXPECT_EQ(-1, s.GetMainPackageNumber()); }},
        {"EULAFILEFORMAT=htm", [](const CInstallationSettings& s) { EXPECT_EQ(QStringLiteral(".htm"), s.GetEulaFileFormat()); }},
        {"EULAFILEFORMAT=.rtf", [](const CInstallationSettings& s) { EXPECT_EQ(QStringLiteral(".rtf"), s.GetEulaFileFormat()); }},
        {"LANGUAGES=1031,1033,", [](const CInstallationSettings& s) {
             // A trailing comma adds a 0 entry.
             EXPECT_EQ(QList<int>({1031, 1033, 0}), languages(s));
         }},
        {"LANGUAGES=1031\nlanguages=1036", [](const CInstallationSettings& s) {
             // Keys match regardless of case, and a second LANGUAGES adds to the list instead of
             // replacing it.
             EXPECT_EQ(QList<int>({1031, 1036}), languages(s));
         }},
        {"BUILDTYPE=release", [](const CInstallationSettings& s) { EXPECT_EQ(BUILD_TYPE_RELEASE, s.GetBuildType()); }},
        {"BUILDTYPE=OPERATOR", [](const CInstallationSettings& s) { EXPECT_EQ(BUILD_TYPE_OPERATOR, s.GetBuildType()); }},
        {"BUILDTYPE=Beta\nBUILDTYPE=Final", [](const CInstallationSettings& s) {
             // The unknown "Final" leaves the earlier value in place.
             EXPECT_EQ(BUILD_TYPE_BETA, s.GetBuildType());
         }},
        {"LOGGINGSTRING=/L*v", [](const CInstallationSettings& s) {
             EXPECT_EQ(QStringLiteral("/L*v"), s.GetLoggingString());
             EXPECT_EQ(0x1FDFu, s.GetMsiLogging().mode);
             EXPECT_FALSE(s.GetMsiLogging().append);
         }},
        {"LOGGINGAPPEND=1\nLOGGINGSTRING=/L*v", [](const CInstallationSettings& s) {
             // Append follows whichever of LOGGINGSTRING and LOGGINGAPPEND is read last: a later
             // string resets it, a later LOGGINGAPPEND=1 sets it, and a later LOGGINGAPPEND=0
             // clears it even after "/L*v+".
             EXPECT_FALSE(s.GetMsiLogging().append);
         }},
        {"LOGGINGSTRING=/L*v\nLOGGINGAPPEND=1", [](const CInstallationSettings& s) {
             EXPECT_TRUE(s.GetMsiLogging().append);
             EXPECT_EQ(0x1FDFu, s.GetMsiLogging().mode);
         }},
        {"LOGGINGSTRING=/L*v+\nLOGGINGAPPEND=0", [](const CInstallationSettings& s) {
             EXPECT_FALSE(s.GetMsiLogging().append);
         }},
        {"LOGGINGSTRING=/Lie\nLOGGINGSTRING=L*v", [](const CInstallationSettings& s) {
             // The second LOGGINGSTRING replaces the first, and without the leading '/' the text
             // is kept but the mode is 0.
             EXPECT_EQ(QStringLiteral("L*v"), s.GetLoggingString());
             EXPECT_EQ(0u, s.GetMsiLogging().mode);
         }},
        {"TARGETFOLDER=C:\\Dorod", [](const CInstallationSettings& s) {
             QString folder;
             bool fromCommandLine = true;
             s.GetTargetFolder(folder, fromCommandLine);
             EXPECT_EQ(QStringLiteral("C:\\Dorod"), folder);
             // A folder taken from the configuration sets fromCommandLine to false, overwriting
             // the caller's true.
             EXPECT_FALSE(fromCommandLine);
         }},
        {"SILENTMODE=LRMTPFE", [](const CInstallationSettings& s) {
             // The raw text is kept, and its letters set silent-mode flags; this combination
             // leaves SILENT_FULLY off.
             EXPECT_EQ(QStringLiteral("LRMTPFE"), s.GetSilentModeText());
             installerSilentMode_t silent;
             s.GetSilentMode(silent);
             EXPECT_FALSE(silent.flags[SILENT_FULLY]);
             EXPECT_TRUE(silent.flags[SILENT_SHOW_LANGUAGE_AND_DOWNLOAD]);
         }},
        {"UNKNOWNKEY=1\n=orphan\nno key line", [](const CInstallationSettings& s) {
             // An unknown key, a line with an empty key and a line without '=' change nothing, so
             // the defaults 2048 and -1 remain.
             EXPECT_EQ(2048, s.GetMinDiskSpaceInMB());
             EXPECT_EQ(-1, s.GetMainPackageNumber());
         }},
    };
    for (const generalCase_t& c : cases) {
        SCOPED_TRACE(c.lines);
        CInstallationSettings settings;
        // Each row gets its own settings object, so values from earlier rows cannot carry over.
        load(settings, QStringLiteral("[GENERAL]\n") + QString::fromLatin1(c.lines) + QLatin1Char('\n'));
        c.check(settings);
    }
}

TEST_F(GeneralSegmentTest, AnUnknownBuildTypeIsTracedWithItsValue)
{
    QtMessageCapture capture;
    installerLoggingEnabled = true;
    // The value is traced verbatim, "%1" included, and UNKNOWNKEY adds no line of its own.
    load(QStringLiteral("[GENERAL]\nBUILDTYPE=Final %1\nUNKNOWNKEY=1\n"));
    EXPECT_EQ(QStringList({QStringLiteral("CInstallationSettings::ExtractGeneralSettings() Unknown build type value: "
                                          "Final %1")}),
              capture.lines());
}

TEST_F(GeneralSegmentTest, ARepeatedSegmentOverwritesWhatItNames)
{
    // The second segment replaces MANUFACTURER, leaves DEFAULTLANGUAGE as it was, and adds to
    // LANGUAGES.
    load(QStringLiteral("[GENERAL]\nMANUFACTURER=Old\nDEFAULTLANGUAGE=1031\nLANGUAGES=1031\n"
                        "[GENERAL]\nMANUFACTURER=New\nLANGUAGES=1033\n"));
    QString manufacturer;
    m_settings.GetManufacturer(manufacturer);
    EXPECT_EQ(QStringLiteral("New"), manufacturer);
    EXPECT_EQ(1031, m_settings.GetDefaultLanguage());
    EXPECT_EQ(QList<int>({1031, 1033}), languages(m_settings));
}

TEST_F(GeneralSegmentTest, LanguageQueries)
{
    load(QStringLiteral("[GENERAL]\nLANGUAGES=1033,1031\n"));
    EXPECT_EQ(2u, m_settings.GetNumberOfLanguages());
    EXPECT_TRUE(m_settings.IsLanguageSupported(1031));
    EXPECT_FALSE(m_settings.IsLanguageSupported(1036));

    // GetNextLanguage reads at the index and then advances it; at the end it returns false and
    // leaves both index and lcid unchanged.
    unsigned index = 1;
    int lcid = 0;
    EXPECT_TRUE(m_settings.GetNextLanguage(index, lcid));
    EXPECT_EQ(1031, lcid);
    EXPECT_EQ(2u, index);
    EXPECT_FALSE(m_settings.GetNextLanguage(index, lcid));
    EXPECT_EQ(1031, lcid);
    EXPECT_EQ(2u, index);

    CInstallationSettings empty;
    // An object with no languages supports none, not even 0.
    EXPECT_FALSE(empty.IsLanguageSupported(0));
}
