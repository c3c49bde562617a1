/*
 * Tests how CInstallationSettings takes its values from the command line. Each test loads
 * kConfiguration, passes an argument list with SetCommandLineArguments and calls
 * LoadSettingsFromCmdLine, whose result is the count of recognised arguments. The main table
 * compares a full snapshot of the readable settings, taken by stateOf before and after parsing, so
 * any setting changed beyond the expected ones fails. Further tests check the trace lines written
 * while tracing is on, the global installerLoggingEnabled switch, the letters of ParseSilentMode,
 * and how SplitCmdLineArgument cuts one argument into key and values.
 */
#include "Shared/InstallerTrace.h"
#include "tests/Application/Settings/ConfigurationTestSupport.h"
#include "tests/support/QtMessageCapture.h"
#include "tests/support/QtPrinters.h"

#include <QCoreApplication>
#include <QFile>
#include <QMap>

#include <gtest/gtest.h>

#include <initializer_list>

namespace {

// Everything the command line can change, as texts by name.
using settingsState_t = QMap<QString, QString>;

// Always passed as the first argument. The trace test shows it handled like an option: its first
// character is dropped as the switch, it is reported as the unknown setting
// ":\Installer\Setup.exe", and it is never counted.
const char kProgramPath[] = "C:\\Installer\\Setup.exe";

// Three packages, with PKG1 as main. The table names PKG2 by its product code and PKG3 by its
// INSTALLATIONID "third-id". PKG2's CUSTOMOPTIONS, the common options, the reinstall mode and the
// enabled web update give the command line values to replace.
const char kConfiguration[] = "[GENERAL]\n"
                              "TARGETFOLDER=Brelt\\Dorod\n"
                              "COMMONCUSTOMOPTIONS=ALLUSERS=2\n"
                              "REINSTALLMODE=omus\n"
                              "MAINPACKAGE=PKG1\n"
                              "[WEBUPDATE]\n"
                              "ENABLED=1\n"
                              "[PKG1]\n"
                              "PACKAGENAME=Main.msi\n"
                              "PRODUCTCODE={11111111-1111-1111-1111-111111111111}\n"
                              "[PKG2]\n"
                              "PACKAGENAME=Second.msi\n"
                              "PRODUCTCODE={22222222-2222-2222-2222-222222222222}\n"
                              "CUSTOMOPTIONS=FROMFILE=1\n"
                              "[PKG3]\n"
                              "PACKAGENAME=Third.msi\n"
                              "INSTALLATIONID=third-id\n";

QString flagText(bool flag)
{
    return flag ? QStringLiteral("1") : QStringLiteral("0");
}

settingsState_t stateOf(const CInstallationSettings& settings)
{
    // Every getter's result becomes text under a fixed name, so two snapshots compare as maps.
    // Entries for each package are keyed by its package name, so an excluded package drops out of
    // the map.
    settingsState_t state;
    QString text;
    bool flag = false;
    settings.GetTargetFolder(text, flag);
    state[QStringLiteral("target")] = text;
    state[QStringLiteral("targetFromCommandLine")] = flagText(flag);

    installerSilentMode_t silent;
    settings.GetSilentMode(silent);
    QString flags;
    // The twelve flags become a string of digits, flag 0 first, matching kFullySilent and the
    // table's silent values.
    for (const bool silentFlag : silent.flags)
        flags += flagText(silentFlag);
    state[QStringLiteral("silent")] = flags;

    int number = 0;
    // "none" marks a getter that reports no value, kept apart from a parsed "0" such as
    // "/L=German" gives.
    state[QStringLiteral("language")] =
        settings.GetCmdLineLanguage(number) ? QString::number(number) : QStringLiteral("none");
    const bool xGiven = settings.GetXOption(number);
    state[QStringLiteral("x")] = xGiven ? QString::number(number) : QStringLiteral("none");
    state[QStringLiteral("logOff")] = flagText(settings.IsLogOff());
    state[QStringLiteral("maintenance")] = flagText(settings.IsMaintenanceMode());
    QStringList values;
    // Indexes count up until the getter fails, so the list holds the values in order.
    for (unsigned i = 0; settings.GetMaintenanceValue(i, text); ++i)
        values << text;
    state[QStringLiteral("maintenanceValues")] = values.join(QLatin1Char('|'));
    // This preset is what the snapshot shows if GetUnpackPath leaves its output untouched.
    text = QStringLiteral("none");
    settings.GetUnpackPath(text);
    state[QStringLiteral("unpack")] = text;
    state[QStringLiteral("autorunDisabled")] = flagText(settings.IsAutorunDisabled());
    QString timeout;
    QString address;
    settings.GetWebUpdateSettings(text, timeout, address);
    state[QStringLiteral("webUpdateEnabled")] = text;
    state[QStringLiteral("commonCustomOptions")] = settings.GetCommonCustomOptions();
    state[QStringLiteral("reinstallMode")] = settings.GetReinstallMode();
    // Read from the global, since /TEST changes installerLoggingEnabled rather than the settings
    // object.
    state[QStringLiteral("tracing")] = flagText(installerLoggingEnabled);
    state[QStringLiteral("checkWebUpdate")] = flagText(settings.IsCheckWebUpdate());
    state[QStringLiteral("updaterTool")] = flagText(settings.IsUpdaterToolMode());
    state[QStringLiteral("mmcPath")] = settings.GetMMCPath();
    state[QStringLiteral("patchUpdate")] = flagText(settings.IsPatchUpdate());

    QStringList packages;
    pkgInfo_t* package = nullptr;
    for (unsigned i = 0; settings.GetPackage(i, package); ++i) {
        packages << package->packageName;
        state[package->packageName + QStringLiteral(" options")] = package->customOptions;
        state[package->packageName + QStringLiteral(" patches")] = package->patchFiles.join(QLatin1Char('|'));
    }
    state[QStringLiteral("packages")] = packages.join(QLatin1Char('|'));
    return state;
}

struct commandLineCase_t {
    std::initializer_list<const char*> arguments;
    // The count LoadSettingsFromCmdLine should return. An argument can be counted yet change
    // nothing, as with /LOG=ON or a bare /E.
    int recognised;
    // The entries of the state that differ from the state before; a null
    // value: the entry is gone (a package was excluded).
    std::initializer_list<std::pair<const char*, const char*>> changes;
};

// The silent-mode flags 0 to 11 as digits.
const char kAllPages[] = "011111111111";
// Sets flags 0 and 11 only. Every accepted value in these tables ends with flag 11 set, even "0"
// or "C", which set nothing else.
const char kFullySilent[] = "100000000001";

class CommandLineTest : public ConfigurationFileTest
{
protected:
    void SetUp() override
    {
        // Loads the configuration into m_settings for the tests that use it directly. It also
        // writes a patch file in the work folder so the /P cases have one that exists; the QFile
        // closes when it leaves scope.
        ConfigurationFileTest::SetUp();
        load(QString::fromLatin1(kConfiguration));
        m_patch = workPath(QStringLiteral("fix.msp"));
        QFile file(m_patch);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("patch");
    }

    // The arguments with "%PATCH%" replaced by an existing patch file.
    QStringList commandLine(std::initializer_list<const char*> arguments) const
    {
        // The program path leads, as in the application's own argument list.
        QStringList list{QString::fromLatin1(kProgramPath)};
        for (const char* argument : arguments)
            list << QString::fromLatin1(argument).replace(QStringLiteral("%PATCH%"), m_patch);
        return list;
    }

    QString m_patch;
};

} // namespace

TEST_F(CommandLineTest, EachCommandLineChangesExactlyItsSettings)
{
    // Keys compare case-sensitively and must match exactly, so "/target" and "/TARGET =" fail.
    // Values split at ";" with empty parts dropped, and most options take the first value only, so
    // "/T=C:\One;C:\Two" sets C:\One. A key that needs a value and gets none is not counted, while
    // bare /E, /D and /O are. A later option overrides an earlier one: "/S=1" then "/S=P" leaves
    // only flags 7 and 11.
    const commandLineCase_t cases[] = {
        {{}, 0, {}},
        // Target folder: any switch character, the first "=" splits, blanks
        // and quotes stay as given.
        {{"/TARGET=C:\\Dir"}, 1, {{"target", "C:\\Dir"}, {"targetFromCommandLine", "1"}}},
        {{"/T=C:\\Dir"}, 1, {{"target", "C:\\Dir"}, {"targetFromCommandLine", "1"}}},
        {{"-TARGET=C:\\Dir"}, 1, {{"target", "C:\\Dir"}, {"targetFromCommandLine", "1"}}},
        {{"  /T=C:\\Dir  "}, 1, {{"target", "C:\\Dir"}, {"targetFromCommandLine", "1"}}},
        {{"/T=C:\\a=b"}, 1, {{"target", "C:\\a=b"}, {"targetFromCommandLine", "1"}}},
        {{"/T=C:\\Program Files\\Brelt"}, 1, {{"target", "C:\\Program Files\\Brelt"}, {"targetFromCommandLine", "1"}}},
        {{"/T=\"C:\\Program Files\""}, 1, {{"target", "\"C:\\Program Files\""}, {"targetFromCommandLine", "1"}}},
        {{"/T=C:\\One;C:\\Two"}, 1, {{"target", "C:\\One"}, {"targetFromCommandLine", "1"}}},
        {{"/target=C:\\Dir"}, 0, {}},
        {{"/T="}, 0, {}},
        {{"/T"}, 0, {}},
        {{"/TARGET=;"}, 0, {}},
        // Silent mode.
        {{"/S=1"}, 1, {{"silent", kFullySilent}}},
        {{"/SILENT=1;G"}, 1, {{"silent", kFullySilent}}},
        {{"/SILENT=LRMTPFE"}, 1, {{"silent", "001011111011"}}},
        {{"/S=GWLRMTPFIEC"}, 1, {{"silent", kAllPages}}},
        {{"/S=lp"}, 1, {{"silent", "000000000001"}}},
        {{"/S=G W"}, 1, {{"silent", "010100000001"}}},
        {{"/S="}, 0, {}},
        {{"/S"}, 0, {}},
        {{"/silent=1"}, 0, {}},
        {{"/S=1", "/S=P"}, 2, {{"silent", "000000010001"}}},
        // Language.
        {{"/L=1031"}, 1, {{"language", "1031"}}},
        {{"/LANG=1036;1031"}, 1, {{"language", "1036"}}},
        {{"/L=German"}, 1, {{"language", "0"}}},
        {{"/L=4294967295"}, 1, {{"language", "0"}}},
        {{"/L="}, 0, {}},
        {{"/LANG"}, 0, {}},
        // Uninstallation.
        {{"/X"}, 1, {{"x", "0"}}},
        {{"/X=ALL"}, 1, {{"x", "1"}}},
        {{"/X=all"}, 1, {{"x", "0"}}},
        {{"/X=ALL;ALL"}, 1, {{"x", "0"}}},
        {{"/X=ALL", "/X=other"}, 2, {{"x", "1"}}},
        {{"/X=ALL", "/X"}, 2, {{"x", "0"}}},
        {{"/x"}, 0, {}},
        // Log switch: values compare exactly.
        {{"/LOG=OFF"}, 1, {{"logOff", "1"}}},
        {{"/LOG=OFF", "/LOG=ON"}, 2, {}},
        {{"/LOG=off"}, 0, {}},
        {{"/LOG"}, 0, {}},
        {{"/LOG=OFF;ON"}, 1, {{"logOff", "1"}}},
        // Maintenance.
        {{"/M"}, 1, {{"maintenance", "1"}}},
        {{"/MAINTENANCE=a;b"}, 1, {{"maintenanceValues", "a|b"}}},
        {{"/M", "/M=a b"}, 2, {{"maintenanceValues", "a b"}}},
        {{"/M=;"}, 1, {{"maintenance", "1"}}},
        // Excluded packages: never the main package.
        {{"/E=Second.msi;Third.msi"},
         1,
         {{"packages", "Main.msi"},
          {"Second.msi options", nullptr},
          {"Second.msi patches", nullptr},
          {"Third.msi options", nullptr},
          {"Third.msi patches", nullptr}}},
        {{"/EXCLUDE={22222222-2222-2222-2222-222222222222}"},
         1,
         {{"packages", "Main.msi|Third.msi"}, {"Second.msi options", nullptr}, {"Second.msi patches", nullptr}}},
        {{"/E=;;Third.msi;;"},
         1,
         {{"packages", "Main.msi|Second.msi"}, {"Third.msi options", nullptr}, {"Third.msi patches", nullptr}}},
        {{"/E=Main.msi"}, 1, {}},
        {{"/E=second.msi"}, 1, {}},
        {{"/E"}, 1, {}},
        // Unpacking.
        {{"/UNPACK=C:\\Unpacked Here"}, 1, {{"unpack", "C:\\Unpacked Here"}}},
        {{"/U=D:\\"}, 1, {{"unpack", "D:\\"}}},
        {{"/U"}, 0, {}},
        // Disabled features.
        {{"/D=AUTORUN"}, 1, {{"autorunDisabled", "1"}}},
        {{"/D=WEBUPDATE"}, 1, {{"webUpdateEnabled", "0"}}},
        {{"/DISABLE=WEBUPDATE;AUTORUN;OTHER"}, 1, {{"autorunDisabled", "1"}, {"webUpdateEnabled", "0"}}},
        {{"/D=autorun"}, 1, {}},
        {{"/D"}, 1, {}},
        // MSI property assignments: one value for all, two for a package.
        {{"/O=ALLUSERS=1 REBOOT=ReallySuppress"}, 1, {{"commonCustomOptions", "ALLUSERS=1 REBOOT=ReallySuppress"}}},
        {{"/MSI_CUSTOM_OPTIONS=Second.msi;ALLUSERS=1"}, 1, {{"Second.msi options", "ALLUSERS=1"}}},
        {{"/O=third-id;A=\"x y\""}, 1, {{"Third.msi options", "A=\"x y\""}}},
        {{"/O=Missing.msi;A=1"}, 1, {}},
        {{"/O=a;b;c"}, 1, {}},
        {{"/O"}, 1, {}},
        // Reinstall mode.
        {{"/RM=vomus"}, 1, {{"reinstallMode", "vomus"}}},
        {{"/REINSTALLMODE=amus;e"}, 1, {{"reinstallMode", "amus"}}},
        {{"/REINSTALLMODE="}, 0, {}},
        // Patches: to the main package or a named one, only when the file exists.
        {{"/P=%PATCH%"}, 1, {{"Main.msi patches", "%PATCH%"}}},
        {{"/PATCH=Second.msi;%PATCH%"}, 1, {{"Second.msi patches", "%PATCH%"}}},
        {{"/P=%PATCH%", "/P=Main.msi;%PATCH%"}, 2, {{"Main.msi patches", "%PATCH%|%PATCH%"}}},
        {{"/P=C:\\missing.msp"}, 1, {}},
        {{"/P=Missing.msi;%PATCH%"}, 1, {}},
        {{"/P=a;b;%PATCH%"}, 1, {}},
        // Switches without values; a value is not looked at.
        {{"/TEST"}, 1, {{"tracing", "1"}}},
        {{"/CHECK_WU"}, 1, {{"checkWebUpdate", "1"}}},
        {{"/JQW=1"}, 1, {{"updaterTool", "1"}}},
        {{"/PATCH_UPDATE"}, 1, {{"patchUpdate", "1"}}},
        {{"/MMC_PATH=E:\\Media"}, 1, {{"mmcPath", "E:\\Media"}}},
        {{"/MMC_PATH"}, 0, {}},
        // Unknown and empty keys.
        {{"/FOO=1", "/", "/=x", "", "/Target"}, 0, {}},
        {{"/TARGET =C:\\Dir"}, 0, {}},
        // Several options on one command line.
        {{"/S=1", "/L=1031", "/T=C:\\X", "/X", "/unknown"},
         4,
         {{"silent", kFullySilent}, {"language", "1031"}, {"target", "C:\\X"}, {"targetFromCommandLine", "1"},
          {"x", "0"}}},
    };

    for (const commandLineCase_t& entry : cases) {
        const QStringList arguments = commandLine(entry.arguments);
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        // A fresh object per case, loaded from the same configuration, keeps one case's changes
        // out of the next.
        CInstallationSettings settings;
        load(settings, QString::fromLatin1(kConfiguration));
        // The global survives from earlier cases such as /TEST, so it is cleared before the
        // snapshot that all expectations start from.
        installerLoggingEnabled = false;
        settingsState_t expected = stateOf(settings);
        // A null value deletes the entry: an excluded package's options and patches no longer
        // appear in the snapshot.
        for (const auto& change : entry.changes) {
            const QString name = QLatin1String(change.first);
            if (change.second)
                expected[name] = QString::fromLatin1(change.second).replace(QStringLiteral("%PATCH%"), m_patch);
            else
                expected.remove(name);
        }

        settings.SetCommandLineArguments(arguments);
        EXPECT_EQ(entry.recognised, settings.LoadSettingsFromCmdLine());
        const settingsState_t actual = stateOf(settings);
        // Comparing key lists first catches an extra entry in the result, which the loop over
        // expected keys alone would never look at.
        EXPECT_EQ(expected.keys(), actual.keys());
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            EXPECT_EQ(it.value().toStdString(), actual.value(it.key()).toStdString()) << qPrintable(it.key());
    }
}

TEST_F(CommandLineTest, TracesEveryArgumentOnceTracingIsOn)
{
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    m_settings.SetCommandLineArguments(commandLine({"/FOO=a;b", "/", "/LOG=ON"}));
    EXPECT_EQ(1, m_settings.LoadSettingsFromCmdLine());
    const QString store = QStringLiteral("CInstallationSettings::StoreCmdLineSetting() ");
    // Each argument, the program path included, gets an "arg(n)" line and then its key. Only the
    // first value follows: the b of "/FOO=a;b" is not traced. Unknown keys get an "Unknown
    // setting" line, but the empty key of "/" gets none, and only /LOG=ON is counted.
    EXPECT_EQ((QStringList{
                  QStringLiteral("CInstallationSettings::LoadSettingsFromCmdLine() total args: 4"),
                  QStringLiteral("CInstallationSettings::LoadSettingsFromCmdLine() arg(0): C:\\Installer\\Setup.exe"),
                  store + QStringLiteral("setting: :\\Installer\\Setup.exe"),
                  QStringLiteral("Unknown setting: :\\Installer\\Setup.exe"),
                  QStringLiteral("CInstallationSettings::LoadSettingsFromCmdLine() arg(1): /FOO=a;b"),
                  store + QStringLiteral("setting: FOO"),
                  store + QStringLiteral("values(0): a"),
                  QStringLiteral("Unknown setting: FOO"),
                  QStringLiteral("CInstallationSettings::LoadSettingsFromCmdLine() arg(2): /"),
                  store + QStringLiteral("setting: "),
                  QStringLiteral("CInstallationSettings::LoadSettingsFromCmdLine() arg(3): /LOG=ON"),
                  store + QStringLiteral("setting: LOG"),
                  store + QStringLiteral("values(0): ON"),
              }),
              capture.lines());
}

TEST_F(CommandLineTest, TestSwitchesTracingOnForTheOptionsAfterIt)
{
    QtMessageCapture capture;
    // Tracing starts at /TEST, so BEFORE is parsed without a trace and only AFTER is reported
    // unknown; /TEST alone is counted.
    m_settings.SetCommandLineArguments(commandLine({"/BEFORE", "/TEST", "/AFTER"}));
    EXPECT_EQ(1, m_settings.LoadSettingsFromCmdLine());
    EXPECT_TRUE(installerLoggingEnabled);
    EXPECT_FALSE(capture.contains(QStringLiteral("Unknown setting: BEFORE")));
    EXPECT_TRUE(capture.contains(QStringLiteral("Unknown setting: AFTER")));
}

TEST_F(CommandLineTest, WithoutGivenArgumentsReadsTheApplications)
{
    installerLoggingEnabled = true;
    QtMessageCapture capture;
    CInstallationSettings settings;
    // No arguments were set, so the traced total equals QCoreApplication::arguments().size().
    settings.LoadSettingsFromCmdLine();
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationSettings::LoadSettingsFromCmdLine() total args: %1")
                                     .arg(QCoreApplication::arguments().size())));
}

TEST_F(CommandLineTest, CommandLineReplacesTheConfigurationsValues)
{
    // Each value replaces one loaded from kConfiguration: target Brelt\Dorod, common options
    // ALLUSERS=2, reinstall mode omus, and web update ENABLED=1, which /D=WEBUPDATE turns to "0".
    m_settings.SetCommandLineArguments(
        commandLine({"/T=C:\\Elsewhere", "/O=ALLUSERS=1", "/RM=vamus", "/D=WEBUPDATE"}));
    EXPECT_EQ(4, m_settings.LoadSettingsFromCmdLine());
    QString folder;
    bool fromCommandLine = false;
    m_settings.GetTargetFolder(folder, fromCommandLine);
    EXPECT_EQ(QStringLiteral("C:\\Elsewhere"), folder);
    EXPECT_TRUE(fromCommandLine);
    EXPECT_EQ(QStringLiteral("ALLUSERS=1"), m_settings.GetCommonCustomOptions());
    EXPECT_EQ(QStringLiteral("vamus"), m_settings.GetReinstallMode());
    QString enabled;
    QString timeout;
    QString address;
    m_settings.GetWebUpdateSettings(enabled, timeout, address);
    EXPECT_EQ(QStringLiteral("0"), enabled);
}

TEST(SilentModeTest, LettersSetTheirFlagsAndAnEmptyValueChangesNothing)
{
    // Letters map to flags G 1, E 2, W 3, L 4, R 5, M 6, P 7, F 8, I 9 and T 10, and "1" alone
    // sets flag 0. "11", "C", "0" and unknown characters such as Z or ";" set no more than flag
    // 11. The whole value is scanned, so "Z;G" reaches G.
    const struct {
        const char* value;
        const char* flags;
    } cases[] = {
        {"1", kFullySilent},
        {"11", "000000000001"},
        {"G", "010000000001"},
        {"E", "001000000001"},
        {"W", "000100000001"},
        {"L", "000010000001"},
        {"R", "000001000001"},
        {"M", "000000100001"},
        {"P", "000000010001"},
        {"F", "000000001001"},
        {"I", "000000000101"},
        {"T", "000000000011"},
        {"C", "000000000001"},
        {"0", "000000000001"},
        {"Z;G", "010000000001"},
    };
    for (const auto& entry : cases) {
        // A fresh object per case keeps the flags of one value out of the next.
        CInstallationSettings settings;
        EXPECT_TRUE(settings.ParseSilentMode(QString::fromLatin1(entry.value))) << entry.value;
        installerSilentMode_t silent;
        settings.GetSilentMode(silent);
        QString flags;
        for (const bool flag : silent.flags)
            flags += flagText(flag);
        EXPECT_EQ(QString::fromLatin1(entry.flags), flags) << entry.value;
    }

    CInstallationSettings settings;
    ASSERT_TRUE(settings.ParseSilentMode(QStringLiteral("1")));
    // An empty value is refused and leaves the flags of the earlier "1" in place.
    EXPECT_FALSE(settings.ParseSilentMode(QString()));
    installerSilentMode_t silent;
    settings.GetSilentMode(silent);
    EXPECT_TRUE(silent.flags[SILENT_FULLY]);
}

TEST(CommandLineSplitTest, KeyAndValuesOfOneArgument)
{
    // The first character is dropped whatever it is, so "xS=1" gives the key S. The key runs to
    // the first "=", and the rest splits at ";" with empty parts dropped and blanks kept. An
    // argument without a value gives an empty list.
    const struct {
        const char* argument;
        const char* key;
        QStringList values;
    } cases[] = {
        {"/TARGET=C:\\Dir", "TARGET", {QStringLiteral("C:\\Dir")}},
        {"-M", "M", {}},
        {"xS=1;;G;", "S", {QStringLiteral("1"), QStringLiteral("G")}},
        {"/O=A=1;B=2", "O", {QStringLiteral("A=1"), QStringLiteral("B=2")}},
        {"/E= a ; b", "E", {QStringLiteral(" a "), QStringLiteral(" b")}},
        {"/=x", "", {QStringLiteral("x")}},
        {"/", "", {}},
        {"", "", {}},
        {"/T=", "T", {}},
    };
    for (const auto& entry : cases) {
        // Both outputs start as "old" to show they are overwritten, even for an empty argument.
        QString key = QStringLiteral("old");
        QStringList values{QStringLiteral("old")};
        CInstallationSettings::SplitCmdLineArgument(QString::fromLatin1(entry.argument), key, values);
        EXPECT_EQ(QString::fromLatin1(entry.key), key) << entry.argument;
        EXPECT_EQ(entry.values, values) << entry.argument;
    }
}
