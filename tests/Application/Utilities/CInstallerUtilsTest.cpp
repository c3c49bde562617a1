/*
 * Checks the language, system-query, version and text helpers of CInstallerUtils. The language
 * tests walk a fixed table of 42 numeric ids through GetLanguageCode and GetLanguageName. The
 * system tests run on the MachineRootTest fixture, whose setProfile keys decide what each locale,
 * version and process query answers for the call that follows. Several tests turn the global
 * installerLoggingEnabled on around one call, switch it off again, and then compare the lines a
 * QtMessageCapture collected.
 */
#include "Application/Utilities/CInstallerUtils.h"
#include "Shared/InstallerTrace.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/QtMessageCapture.h"

// One expected mapping: a numeric language id, the short code GetLanguageCode must return for it
// and the display name GetLanguageName must return for it.
struct LanguageRow {
    quint32 id;
    const char* code;
    const char* name;
};

// The rows need no order, but the first test pins their count at 42, so adding or dropping a row
// also needs that number changed.
const LanguageRow kRows[] = {
    {2057, "eng", "English (UK)"},       {1025, "ara", "Arabic"},
    {3076, "chi-hk", "Chinese (Hong Kong)"}, {2052, "chi-sc", "Chinese (P.R.C)"},
    {1028, "chi-tc", "Chinese (Taiwan)"}, {1029, "cze", "Czech"},
    {1030, "dan", "Danish"},             {1043, "dut", "Dutch"},
    {1033, "eng-us", "English (US)"},    {1052, "tgl", "Filipino"},
    {1035, "fin", "Finnish"},            {1036, "fre", "French"},
    {3084, "fre-ca", "French (Canada)"}, {1031, "ger", "German"},
    {1032, "gre", "Greek"},              {1037, "heb", "Hebrew"},
    {1038, "hun", "Hungarian"},          {1057, "ind", "Indonesian"},
    {1040, "ita", "Italian"},            {1041, "jpn", "Japanese"},
    {1086, "may", "Malay"},              {1044, "nor", "Norwegian"},
    {1045, "pol", "Polish"},             {2070, "por", "Portuguese (Portugal)"},
    {1046, "por-br", "Portuguese (Brazil)"}, {1048, "rum", "Romanian"},
    {1049, "rus", "Russian"},            {1051, "slk", "Slovak"},
    {1060, "slv", "Slovenian"},          {2058, "spa-co", "Spanish (American)"},
    {1034, "spa", "Spanish (Spain)"},    {1053, "swe", "Swedish"},
    {1054, "tha", "Thai"},               {1055, "tur", "Turkish"},
    {1066, "vie", "Vietnamese"},         {1050, "hrv", "Croatian"},
    {1061, "est", "Estonian"},           {1062, "lav", "Latvian"},
    {1063, "lit", "Lithuanian"},         {1081, "hin", "Hindi"},
    {1042, "kor", "Korean"},             {1058, "ukr", "Ukrainian"},
};

TEST(CInstallerUtilsLanguageTest, EveryRowMapsIdToCodeAndName)
{
    CInstallerUtils utils;
    EXPECT_EQ(42u, sizeof(kRows) / sizeof(kRows[0]));
    for (const LanguageRow& row : kRows) {
        // The id is streamed after each check so a failure names its row; GetLanguageCode is
        // called on an instance, while GetLanguageName is static.
        EXPECT_EQ(QString::fromLatin1(row.code), utils.GetLanguageCode(row.id)) << row.id;
        EXPECT_EQ(QString::fromLatin1(row.name), CInstallerUtils::GetLanguageName(row.id)) << row.id;
    }
}

TEST(CInstallerUtilsLanguageTest, UnknownIdsGiveEmptyCodeAndTheUkName)
{
    CInstallerUtils utils;
    // 0 and the largest quint32 are the ends of the range, and 1026 lies between the known ids
    // 1025 and 1028 but has no row of its own.
    for (quint32 id : {0u, 1026u, 0xFFFFFFFFu}) {
        EXPECT_TRUE(utils.GetLanguageCode(id).isEmpty()) << id;
        // An empty row stays behind: a second lookup still gives the empty text.
        EXPECT_TRUE(utils.GetLanguageCode(id).isEmpty()) << id;
        // Unlike the code lookup, an unknown id does not give an empty name; it falls back to the
        // name that id 2057 also carries.
        EXPECT_EQ(QStringLiteral("English (UK)"), CInstallerUtils::GetLanguageName(id)) << id;
    }
}

// Adds no members; every test here relies on the profile settings of MachineRootTest.
class CInstallerUtilsSystemTest : public MachineRootTest
{
};

TEST_F(CInstallerUtilsSystemTest, SystemLanguageFollowsTheLocaleQueries)
{
    // Inputs of one run: whether the newer locale function exists, the text it answers, the system
    // locale and the user UI language, plus the id GetSystemLanguageId must return.
    struct Case {
        const char* name;
        bool haveLocaleInfoEx;
        const char* localeText; // answer of the newer locale function, empty: from the locale
        int systemLocale;
        int uiLanguage;
        int expected;
    };
    // The newer function's text is read as hex, so "0407" gives 0x407 = 1031. Empty text takes the
    // id from the system locale, so 0x040C gives 1036. Text that is not hex, or that parses to 0,
    // falls back to the UI language. Without the newer function only the low 16 bits of the system
    // locale count, so 0x0C0A0411 gives 0x0411, and a locale of 0 also falls back to the UI
    // language.
    const Case cases[] = {
        {"newer function, German", true, "0407", 1033, 1033, 1031},
        {"newer function from locale", true, "", 0x040C, 1033, 1036},
        {"newer function answers no hex", true, "xyz", 1031, 1049, 1049},
        {"newer function answers 0", true, "0000", 1031, 1049, 1049},
        {"XP path, system locale", false, "", 0x0C0A0411, 1033, 0x0411},
        {"XP path, locale 0", false, "", 0, 1046, 1046},
    };
    for (const Case& c : cases) {
        // All four keys are set on every pass, so no case inherits a setting from the one before
        // it.
        setProfile(QStringLiteral("Functions/GetLocaleInfoEx"), c.haveLocaleInfoEx);
        setProfile(QStringLiteral("System/LocaleLanguageText"), QString::fromLatin1(c.localeText));
        setProfile(QStringLiteral("System/SystemLocale"), c.systemLocale);
        setProfile(QStringLiteral("System/UserUILanguage"), c.uiLanguage);
        EXPECT_EQ(c.expected, CInstallerUtils::GetSystemLanguageId()) << c.name;
    }
}

TEST_F(CInstallerUtilsSystemTest, SystemLanguageWithoutKernel32IsTheUiLanguage)
{
    // Without kernel32 the answer is the UI language alone, 1045 here.
    setProfile(QStringLiteral("Functions/Kernel32"), false);
    setProfile(QStringLiteral("System/UserUILanguage"), 1045);
    EXPECT_EQ(1045, CInstallerUtils::GetSystemLanguageId());
}

TEST_F(CInstallerUtilsSystemTest, XpPathWritesItsTraceLines)
{
    installerLoggingEnabled = true;
    setProfile(QStringLiteral("Functions/GetLocaleInfoEx"), false);
    setProfile(QStringLiteral("System/SystemLocale"), 1031);
    // The capture starts after the profile is set, so it holds only this call's lines. Exactly
    // these two lines must appear, in this order, which shows this function writes no START or END
    // line.
    QtMessageCapture capture;
    EXPECT_EQ(1031, CInstallerUtils::GetSystemLanguageId());
    installerLoggingEnabled = false;
    EXPECT_EQ(QStringList({QStringLiteral("GetLocaleInfoEx not supported"),
                           QStringLiteral("::GetSystemDefaultLCID() returns 1031")}),
              capture.lines());
}

TEST_F(CInstallerUtilsSystemTest, SixtyFourBitAnswers)
{
    // One environment: the major version, whether the machine is 64-bit, whether IsWow64Process
    // exists and whether it fails, whether kernel32 is present, and the expected answer.
    struct Case {
        const char* name;
        int major;
        bool is64;
        bool haveWow64;
        bool wow64Fails;
        bool haveKernel;
        bool expected;
    };
    // Only the first row answers true. A 32-bit machine, a failing query, a missing
    // IsWow64Process, a missing kernel32 and a major version below 5 each make the answer false,
    // even on a 64-bit machine.
    const Case cases[] = {
        {"Windows 7 64-bit", 6, true, true, false, true, true},
        {"Windows 7 32-bit", 6, false, true, false, true, false},
        {"failed query", 6, true, true, true, true, false},
        {"no IsWow64Process", 5, true, false, false, true, false},
        {"no kernel32", 6, true, true, false, false, false},
        {"version below 5", 4, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        setProfile(QStringLiteral("Version/Major"), c.major);
        setProfile(QStringLiteral("System/Is64Bit"), c.is64);
        setProfile(QStringLiteral("Functions/IsWow64Process"), c.haveWow64);
        setProfile(QStringLiteral("Failures/IsWow64Process"), c.wow64Fails);
        setProfile(QStringLiteral("Functions/Kernel32"), c.haveKernel);
        EXPECT_EQ(c.expected, CInstallerUtils::Is64BitWindows()) << c.name;
    }
}

TEST_F(CInstallerUtilsSystemTest, SixtyFourBitTraceLines)
{
    installerLoggingEnabled = true;
    // The first call runs on the fixture's default profile, which already answers true; the second
    // call differs only in lacking IsWow64Process.
    QtMessageCapture capture;
    EXPECT_TRUE(CInstallerUtils::Is64BitWindows());
    setProfile(QStringLiteral("Functions/IsWow64Process"), false);
    EXPECT_FALSE(CInstallerUtils::Is64BitWindows());
    installerLoggingEnabled = false;
    // Each call wraps its one detail line in START and END lines, and the boolean result shows as
    // retCode 1 or 0.
    EXPECT_EQ(QStringList({
                  QStringLiteral("CInstallerUtils::Is64BitWindows() START"),
                  QStringLiteral("32 bit application on 64 bit environment"),
                  QStringLiteral("CInstallerUtils::Is64BitWindows() END, retCode = 1"),
                  QStringLiteral("CInstallerUtils::Is64BitWindows() START"),
                  QStringLiteral("isWow64ProcessFunc not supported!"),
                  QStringLiteral("CInstallerUtils::Is64BitWindows() END, retCode = 0"),
              }),
              capture.lines());
}

TEST_F(CInstallerUtilsSystemTest, Vista64AcrossVersions)
{
    struct Case {
        int major;
        int minor;
        bool is64;
        bool expected;
    };
    // Only version 6.0 on a 64-bit machine counts; 6.1, 6.2 and the 5.x versions give false even
    // when 64-bit.
    const Case cases[] = {
        {6, 0, true, true}, {6, 0, false, false}, {6, 1, true, false},
        {6, 2, true, false}, {5, 2, true, false}, {5, 1, false, false},
    };
    for (const Case& c : cases) {
        setProfile(QStringLiteral("Version/Major"), c.major);
        setProfile(QStringLiteral("Version/Minor"), c.minor);
        setProfile(QStringLiteral("System/Is64Bit"), c.is64);
        EXPECT_EQ(c.expected, CInstallerUtils::IsVista64()) << c.major << "." << c.minor << " 64:" << c.is64;
    }
}

TEST_F(CInstallerUtilsSystemTest, Vista64TracesOnlyItsExitWithTheBlanks)
{
    // With kernel32 missing the 64-bit check fails, so the exit line carries retCode 0.
    setProfile(QStringLiteral("Version/Minor"), 0);
    setProfile(QStringLiteral("Functions/Kernel32"), false);
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    CInstallerUtils::IsVista64();
    installerLoggingEnabled = false;
    // Only the last captured line is compared; its leading blank and the double blank before END
    // are part of the expected text.
    EXPECT_EQ(QStringLiteral(" CInstallerUtils::IsVista64()  END, retCode = 0"), capture.lines().last());
}

TEST(CInstallerUtilsTextTest, ThreePartVersions)
{
    const std::pair<const char*, const char*> cases[] = {
        {"8.1", "8.1.0"}, {"3.2.47.1", "3.2.47"}, {"1..2", "1.2.0"}, {"", "0.0.0"},
        {"10", "10.0.0"}, {"1.2.3", "1.2.3"}, {"a.b", "a.b.0"}, {".5.", "5.0.0"},
    };
    for (const auto& c : cases) {
        QString version = QString::fromLatin1(c.first);
        QString& result = CInstallerUtils::GetThreePartVersion(version);
        // The returned reference must be the argument itself, because the string is changed in
        // place and the call can also be used in an expression.
        EXPECT_EQ(&version, &result);
        EXPECT_EQ(QString::fromLatin1(c.second), version) << c.first;
    }
}

TEST(CInstallerUtilsTextTest, DirectionMarksAreAppendedOnce)
{
    // The mark is appended to the text unchanged: "Danish" keeps its six characters and U+200E
    // becomes the seventh.
    const QString marked = CInstallerUtils::AppendLeftToRightMark(QStringLiteral("Danish"));
    EXPECT_EQ(7, marked.size());
    EXPECT_EQ(QStringLiteral("Danish"), marked.left(6));
    EXPECT_EQ(QChar(0x200E), marked.at(6));
    // Placeholder-like text such as %2 is not filled in; the right-to-left mark U+200F is simply
    // appended.
    EXPECT_EQ(QString(QStringLiteral("%2x")) + QChar(0x200F),
              CInstallerUtils::AppendRightToLeftMark(QStringLiteral("%2x")));
    // An empty string yields the mark alone.
    EXPECT_EQ(QString(QChar(0x200E)), CInstallerUtils::AppendLeftToRightMark(QString()));
}
