/*
 * Runs the query layer, which mirrors Windows calls, against a simulated machine. The fixture
 * supplies a machine root folder, and setProfile writes keys into that root's profile; the
 * WinSystem, WinFolders and WinDwm functions answer from it. One test checks the answers with no
 * overrides, and others override single keys and check that version, architecture, admin, function
 * lookup, locale, folders and composition follow. The last tests move the root or rewrite the
 * profile file directly, to check that answers follow the current root and file rather than an
 * earlier copy.
 */
#include "Platform/MachineRoot.h"
#include "Platform/WinDwm.h"
#include "Platform/WinFolders.h"
#include "Platform/WinSystem.h"
#include "Platform/testing/MachineTestControl.h"
#include "tests/support/MachineRootTest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace WinSystem;

// The empty subclass gives these tests their own suite name while reusing MachineRootTest's setup.
class MachineProfileTest : public MachineRootTest
{
};

TEST_F(MachineProfileTest, DefaultsAreWindows7Sp1SixtyFourBitUsEnglishAdministrator)
{
    OSVERSIONINFOEX info;
    // The size field selects the extended record, which carries the service pack and product type.
    info.dwOSVersionInfoSize = OSVERSIONINFOEX_SIZE;
    ASSERT_TRUE(GetVersionEx(&info));
    EXPECT_EQ(6u, info.dwMajorVersion);
    EXPECT_EQ(1u, info.dwMinorVersion);
    EXPECT_EQ(7601u, info.dwBuildNumber);
    EXPECT_EQ(VER_PLATFORM_WIN32_NT, info.dwPlatformId);
    EXPECT_EQ(1, info.wServicePackMajor);
    EXPECT_EQ(VER_NT_WORKSTATION, info.wProductType);

    SYSTEM_INFO native;
    GetNativeSystemInfo(&native);
    EXPECT_EQ(PROCESSOR_ARCHITECTURE_AMD64, native.wProcessorArchitecture);
    SYSTEM_INFO seen;
    GetSystemInfo(&seen);
    // GetSystemInfo reports the 32-bit architecture while the native call reports 64-bit.
    EXPECT_EQ(PROCESSOR_ARCHITECTURE_INTEL, seen.wProcessorArchitecture);

    EXPECT_EQ(1033u, GetSystemDefaultLCID());
    EXPECT_EQ(1033, GetUserDefaultUILanguage());
    EXPECT_TRUE(IsUserAnAdmin());
    EXPECT_TRUE(Machine::profileFlag(QStringLiteral("System/NetworkAlive")));
    EXPECT_EQ(0, GetSystemMetrics(SM_STARTER));
}

TEST_F(MachineProfileTest, ProfileOverridesReachTheQueries)
{
    setProfile(QStringLiteral("Version/Major"), 5);
    setProfile(QStringLiteral("Version/Minor"), 2);
    setProfile(QStringLiteral("Version/Build"), 3790);
    setProfile(QStringLiteral("Version/ServicePackMajor"), 2);
    // ProductType 3 reads back as VER_NT_SERVER.
    setProfile(QStringLiteral("Version/ProductType"), 3);
    setProfile(QStringLiteral("System/Is64Bit"), false);
    setProfile(QStringLiteral("System/Administrator"), false);
    setProfile(QStringLiteral("System/Starter"), true);

    OSVERSIONINFOEX info;
    info.dwOSVersionInfoSize = OSVERSIONINFOEX_SIZE;
    ASSERT_TRUE(GetVersionEx(&info));
    EXPECT_EQ(5u, info.dwMajorVersion);
    EXPECT_EQ(2u, info.dwMinorVersion);
    EXPECT_EQ(2, info.wServicePackMajor);
    EXPECT_EQ(VER_NT_SERVER, info.wProductType);
    // GetVersion packs the major version in the low byte, the minor version in the next byte and
    // the build in the high word: 5 | (2 << 8) | (3790 << 16) = 0x0ECE0205.
    EXPECT_EQ(5u | (2u << 8) | (3790u << 16), GetVersion());

    SYSTEM_INFO native;
    GetNativeSystemInfo(&native);
    EXPECT_EQ(PROCESSOR_ARCHITECTURE_INTEL, native.wProcessorArchitecture);
    EXPECT_FALSE(IsUserAnAdmin());
    EXPECT_EQ(1, GetSystemMetrics(SM_STARTER));

    // Clearing a key returns it to its default, so the user is an administrator again.
    MachineTestControl::clearProfileValue(QStringLiteral("System/Administrator"));
    EXPECT_TRUE(IsUserAnAdmin());
}

TEST_F(MachineProfileTest, PlainVersionRecordLeavesTheExtendedFieldsAlone)
{
    OSVERSIONINFOEX info;
    info.dwOSVersionInfoSize = OSVERSIONINFO_SIZE;
    ASSERT_TRUE(GetVersionEx(&info));
    EXPECT_EQ(6u, info.dwMajorVersion);
    EXPECT_EQ(0, info.wServicePackMajor);
    EXPECT_EQ(0, info.wProductType);

    // A size of 12 matches neither record, so the call fails with ERROR_INVALID_PARAMETER.
    info.dwOSVersionInfoSize = 12;
    EXPECT_FALSE(GetVersionEx(&info));
    EXPECT_EQ(ERROR_INVALID_PARAMETER, GetLastError());

    // The Failures key makes the call fail even with a valid size.
    setProfile(QStringLiteral("Failures/GetVersionEx"), true);
    info.dwOSVersionInfoSize = OSVERSIONINFOEX_SIZE;
    EXPECT_FALSE(GetVersionEx(&info));
}

TEST_F(MachineProfileTest, NewerFunctionsCanBeDeclaredMissing)
{
    HMODULE kernel = LoadLibrary(QStringLiteral("KERNEL32.DLL"));
    ASSERT_NE(nullptr, kernel);
    EXPECT_NE(nullptr, GetProcAddress(kernel, "GetLocaleInfoEx"));
    EXPECT_EQ(nullptr, GetProcAddress(kernel, "NoSuchFunction"));
    // An unknown export name gives null and sets ERROR_PROC_NOT_FOUND.
    EXPECT_EQ(ERROR_PROC_NOT_FOUND, GetLastError());

    // Setting a function key to false hides that one export from GetProcAddress.
    setProfile(QStringLiteral("Functions/GetLocaleInfoEx"), false);
    EXPECT_EQ(nullptr, GetProcAddress(kernel, "GetLocaleInfoEx"));
    FreeLibrary(kernel);

    // Setting the module key to false stops the whole module from loading. The name is matched
    // without regard to case, as the two spellings used in these tests show.
    setProfile(QStringLiteral("Functions/Kernel32"), false);
    EXPECT_EQ(nullptr, LoadLibrary(QStringLiteral("Kernel32.dll")));
    EXPECT_EQ(ERROR_MOD_NOT_FOUND, GetLastError());
}

TEST_F(MachineProfileTest, LocaleAnswerFollowsTheSystemLocale)
{
    setProfile(QStringLiteral("System/SystemLocale"), 0x0407);
    HMODULE kernel = LoadLibrary(QStringLiteral("Kernel32.dll"));
    auto getLocaleInfoEx = reinterpret_cast<PFN_GetLocaleInfoEx>(GetProcAddress(kernel, "GetLocaleInfoEx"));
    ASSERT_NE(nullptr, getLocaleInfoEx);
    QString answer;
    // The answer is four hex digits, and the returned 5 counts the terminating null.
    EXPECT_EQ(5, getLocaleInfoEx(LOCALE_NAME_SYSTEM_DEFAULT, LOCALE_ILANGUAGE, &answer));
    EXPECT_EQ(QStringLiteral("0407"), answer);
    FreeLibrary(kernel);
}

TEST_F(MachineProfileTest, FoldersLiveUnderTheMachineRoot)
{
    QString folder;
    ASSERT_EQ(S_OK, WinFolders::SHGetFolderPath(WinFolders::CSIDL_COMMON_APPDATA, &folder));
    EXPECT_EQ(machinePath(QStringLiteral("ProgramData")), folder);
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // On a 64-bit profile, CSIDL_PROGRAM_FILES maps to the x86 folder. Once Is64Bit is turned off,
    // it maps to plain Program Files.
    ASSERT_EQ(S_OK, WinFolders::SHGetFolderPath(WinFolders::CSIDL_PROGRAM_FILES, &folder));
    EXPECT_EQ(machinePath(QStringLiteral("Program Files (x86)")), folder);

    setProfile(QStringLiteral("System/Is64Bit"), false);
    ASSERT_EQ(S_OK, WinFolders::SHGetFolderPath(WinFolders::CSIDL_PROGRAM_FILES, &folder));
    EXPECT_EQ(machinePath(QStringLiteral("Program Files")), folder);

    // An unknown folder id gives E_INVALIDARG.
    EXPECT_EQ(E_INVALIDARG, WinFolders::SHGetFolderPath(0x7777, &folder));
    EXPECT_TRUE(WinFolders::GetTempPath().endsWith(QLatin1Char('/')));
}

TEST_F(MachineProfileTest, RootComesFromTheOverrideOrTheEnvironment)
{
    EXPECT_EQ(QDir(machineRoot()).absolutePath(), Machine::rootPath());
    // With the override cleared, the root comes from the environment variable, which names the
    // same folder here.
    MachineTestControl::setRootOverride(QString());
    EXPECT_EQ(QDir(machineRoot()).absolutePath(), Machine::rootPath()); // BRELT_MACHINE_ROOT
    // The override is put back so the fixture's root stays in effect.
    MachineTestControl::setRootOverride(machineRoot());
}

// The composition answer is kept in memory; a profile write or another
// machine root is seen at once.
TEST_F(MachineProfileTest, CompositionFollowsProfileWritesAndTheMachineRoot)
{
    BOOL enabled = FALSE;
    ASSERT_EQ(WinDwm::DwmIsCompositionEnabled(&enabled), S_OK);
    EXPECT_EQ(enabled, TRUE);
    setProfile(QStringLiteral("System/DesktopComposition"), false);
    WinDwm::DwmIsCompositionEnabled(&enabled);
    EXPECT_EQ(enabled, FALSE);

    const QString other = workPath(QStringLiteral("other-machine"));
    QDir().mkpath(other);
    // A fresh root has no profile, so composition falls back to on. Returning to the original root
    // reads the false value again.
    MachineTestControl::setRootOverride(other);
    WinDwm::DwmIsCompositionEnabled(&enabled);
    EXPECT_EQ(enabled, TRUE);
    MachineTestControl::setRootOverride(machineRoot());
    WinDwm::DwmIsCompositionEnabled(&enabled);
    EXPECT_EQ(enabled, FALSE);
    // A null output pointer gives E_INVALIDARG.
    EXPECT_EQ(WinDwm::DwmIsCompositionEnabled(nullptr), E_INVALIDARG);
}

// Another program (a test's helper, a person editing the demo machine) may
// rewrite the profile behind the test control: every query reads the file
// as it stands now.
TEST_F(MachineProfileTest, AProfileRewrittenOutsideIsReadAsItStandsNow)
{
    const QString path = machinePath(QStringLiteral("machine.ini"));
    // The file is written directly, bypassing setProfile. Truncate ensures that shorter text
    // leaves no tail of the old content.
    const auto rewrite = [&](const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(text.size(), file.write(text));
    };
    const QString key = QStringLiteral("System/ScreenDpi");
    struct step_t {
        QByteArray text;
        int expected;
    };
    // Each step replaces the whole file, and an emptied file gives the default of 96.
    const step_t steps[] = {
        {"[System]\nScreenDpi=120\n", 120},
        {"[System]\nScreenDpi=96\n", 96},
        {"[System]\nIs64Bit=false\nScreenDpi=144\n", 144},
        {QByteArray(), 96},                 // emptied: the default
    };
    for (const step_t& step : steps) {
        rewrite(step.text);
        EXPECT_EQ(step.expected, Machine::profileInt(key)) << step.text.constData();
    }
    // A missing file also gives the default, and a file written afterwards is read again.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(96, Machine::profileInt(key));
    rewrite("[System]\nScreenDpi=168\n");
    EXPECT_EQ(168, Machine::profileInt(key));
}
