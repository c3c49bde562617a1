// Starting a program and impersonating at the desktop's integrity level,
// over the machine's system, the shell's level and this process's level.

#include "Application/Utilities/CInstallerUtils.h"
#include "Application/Utilities/DesktopIntegrity.h"
#include "Platform/WinSecurity.h"
#include "Platform/WinSync.h"
#include "Platform/WinSystem.h"
#include "Platform/testing/SecurityTestControl.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/QtPrinters.h"

using namespace WinSecurity;

namespace {

// Expected from several refusals below. These are a failed token duplication, a failed
// CreateProcessWithTokenW, and the Vista case where the installer sits at 0x2000 while no shell is
// found at 0x2000.
const HRESULT kAccessDenied = static_cast<HRESULT>(0x80070005u);
// Expected when CreateProcessWithTokenW is absent or the shell's label has no sub-authorities.
const HRESULT kUnexpected = static_cast<HRESULT>(0x8000FFFFu);

} // namespace

class DesktopProcessTest : public MachineRootTest
{
protected:
    // After each test the security control is reset, and no handle it tracks may remain open.
    void TearDown() override
    {
        SecurityTestControl::reset();
        EXPECT_EQ(SecurityTestControl::openHandles(), 0);
        MachineRootTest::TearDown();
    }

    // Starts "/bin/true -x" at the desktop's level; the started process's
    // token ("own", "shell") or "" when nothing started.
    QString start(HRESULT* result)
    {
        // Counting before the call lets the process this call started be told apart from earlier
        // ones.
        const int before = SecurityTestControl::startedProcesses().size();
        PROCESS_INFORMATION information;
        // Preset so the check below proves the id is zeroed when nothing starts.
        information.dwProcessId = 77;
        *result = CInstallerUtils::CreateProcessWithExplorerIL(QString(), QStringLiteral("\"/bin/true\" -x"),
                                                               &information);
        const auto started = SecurityTestControl::startedProcesses();
        // Handles are waited on for up to ten seconds and then closed, so none outlives the case.
        if (information.hProcess) {
            WinSync::WaitForSingleObject(information.hProcess, 10000);
            WinSync::CloseHandle(information.hProcess);
        }
        if (information.hThread)
            WinSync::CloseHandle(information.hThread);
        if (started.size() == before) {
            EXPECT_EQ(information.dwProcessId, 0u);
            return QString();
        }
        EXPECT_EQ(started.size(), before + 1);
        EXPECT_EQ(started.last().processId, information.dwProcessId);
        EXPECT_EQ(started.last().program, QStringLiteral("/bin/true"));
        EXPECT_EQ(started.last().arguments, QStringList{QStringLiteral("-x")});
        // Token name and level in hex without a prefix, for example "shell:2000"; the
        // impersonation strings below keep their 0x prefix.
        return started.last().token + QLatin1Char(':') + QString::number(started.last().integrity, 16);
    }
};

TEST_F(DesktopProcessTest, TheDesktopLevelDecidesTheTokenOfTheProgram)
{
    // One row: Vista or not, the shell's level ("missing" or "unreadable" allowed), the
    // installer's level, and the expected result, started token and impersonated token.
    struct levelCase_t {
        bool vista;
        const char* shell;  // "missing" or the shell's level
        const char* self;
        HRESULT result;
        const char* started;  // "" for nothing
        const char* impersonation;  // "" for none
    };
    // On Vista the shell's token is used, both for starting and for impersonating, only when the
    // shell's level reads lower than the installer's. An unreadable installer level counts as
    // higher. When the installer itself sits at 0x2000 and no shell is found at 0x2000, starting
    // is refused rather than falling back to the installer's token.
    const levelCase_t cases[] = {
        // Windows XP: the program starts with the installer's own token; the
        // shell of the active session is impersonated whatever its level.
        {false, "0x2000", "0x3000", S_OK, "own:3000", "shell:0x2000"},
        {false, "0x3000", "0x3000", S_OK, "own:3000", "shell:0x3000"},
        {false, "unreadable", "0x2000", S_OK, "own:2000", "shell:unreadable"},
        {false, "missing", "0x3000", S_OK, "own:3000", ""},
        // Vista and later.
        {true, "0x2000", "0x3000", S_OK, "shell:2000", "shell:0x2000"},
        {true, "0x2000", "0x2000", S_OK, "own:2000", ""},
        {true, "0x3000", "0x3000", S_OK, "own:3000", ""},
        {true, "0x3000", "0x2000", kAccessDenied, "", ""},
        {true, "unreadable", "0x3000", S_OK, "own:3000", ""},
        {true, "unreadable", "0x2000", kAccessDenied, "", ""},
        {true, "missing", "0x3000", S_OK, "own:3000", ""},
        {true, "missing", "0x2000", kAccessDenied, "", ""},
        {true, "0x2000", "unreadable", S_OK, "shell:2000", "shell:0x2000"},
    };
    for (const levelCase_t& levelCase : cases) {
        SCOPED_TRACE(std::string(levelCase.vista ? "Vista, shell " : "XP, shell ") + levelCase.shell + ", self " +
                     levelCase.self);
        // The presence of GetProductInfo selects the Vista path.
        setProfile(QStringLiteral("Functions/GetProductInfo"), levelCase.vista);
        const bool missing = QLatin1String(levelCase.shell) == QLatin1String("missing");
        setProfile(QStringLiteral("Processes/Shell"), !missing);
        // A missing shell still gets a valid level, so that case differs from the others only in
        // the shell's absence.
        setProfile(QStringLiteral("Processes/ShellIntegrity"), missing ? QStringLiteral("0x2000")
                                                                       : QString::fromLatin1(levelCase.shell));
        setProfile(QStringLiteral("Processes/SelfIntegrity"), QString::fromLatin1(levelCase.self));

        // Preset to a value no case expects, so each case proves the result is written.
        HRESULT result = 1;
        EXPECT_EQ(start(&result), QString::fromLatin1(levelCase.started));
        EXPECT_EQ(result, levelCase.result);

        // Impersonation is checked with the same profile right after starting; reverting must
        // succeed even when nothing was impersonated.
        const bool impersonated = CInstallerUtils::ImpersonateExplorerUser();
        EXPECT_EQ(impersonated, *levelCase.impersonation != '\0');
        EXPECT_EQ(SecurityTestControl::impersonation(), QString::fromLatin1(levelCase.impersonation));
        EXPECT_TRUE(CInstallerUtils::RevertImpersonation());
        EXPECT_EQ(SecurityTestControl::impersonation(), QString());
    }
}

TEST_F(DesktopProcessTest, FailuresOnTheWayToTheShellsToken)
{
    struct failureCase_t {
        const char* name;
        QStringList profile;
        HRESULT result;
        const char* started;
        bool impersonated;
    };
    // Each case changes one default, and with the defaults the shell's token is used. A failed
    // duplication stops both starting and impersonating. A missing CreateProcessWithTokenW stops
    // only starting, and a refused impersonation stops only impersonating. A label without
    // sub-authorities stops both, with the unexpected result.
    const failureCase_t cases[] = {
        {"shell process cannot be opened", {QStringLiteral("Processes/ShellOpenable=false")}, S_OK, "own:3000", false},
        // Its level then reads as high, like the installer's.
        {"shell token cannot be opened", {QStringLiteral("Processes/ShellTokenOpenable=false")}, S_OK, "own:3000",
         false},
        {"duplication fails", {QStringLiteral("Failures/DuplicateTokenEx=true")}, kAccessDenied, "", false},
        {"no CreateProcessWithTokenW", {QStringLiteral("Functions/CreateProcessWithTokenW=false")}, kUnexpected, "",
         true},
        // No second attempt with the installer's own token.
        {"CreateProcessWithTokenW fails", {QStringLiteral("Failures/CreateProcessWithTokenW=true")}, kAccessDenied, "",
         true},
        {"impersonation refused", {QStringLiteral("Failures/ImpersonateLoggedOnUser=true")}, S_OK, "shell:2000",
         false},
        {"label without sub-authorities", {QStringLiteral("Processes/ShellIntegrity=nosubauthority")}, kUnexpected, "",
         false},
    };
    for (const failureCase_t& failureCase : cases) {
        SCOPED_TRACE(failureCase.name);
        // Entries have the form "key=value": the key is the text before the first '=' and the
        // value is everything after it.
        for (const QString& entry : failureCase.profile)
            setProfile(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
        HRESULT result = 1;
        EXPECT_EQ(start(&result), QString::fromLatin1(failureCase.started));
        EXPECT_EQ(result, failureCase.result);
        EXPECT_EQ(CInstallerUtils::ImpersonateExplorerUser(), failureCase.impersonated);
        CInstallerUtils::RevertImpersonation();
        // Clearing the keys returns the profile to its defaults, so each case changes only its own
        // setting.
        for (const QString& entry : failureCase.profile)
            clearProfile(entry.section(QLatin1Char('='), 0, 0));
    }
}

TEST_F(DesktopProcessTest, BeforeVistaTheShellOfTheActiveSessionIsFoundWhateverItsCase)
{
    // The pre-Vista path, where the shell is looked up by name within a session.
    setProfile(QStringLiteral("Functions/GetProductInfo"), false);
    // The shell's name is upper case here, so the lookup must ignore case.
    setProfile(QStringLiteral("Processes/ShellName"), QStringLiteral("EXPLORER.EXE"));
    setProfile(QStringLiteral("Processes/ShellIntegrity"), QStringLiteral("0x2000"));
    // Another user's shell in a disconnected session comes first.
    setProfile(QStringLiteral("Processes/Others"), QStringLiteral("explorer.exe:2:700"));
    setProfile(QStringLiteral("Processes/Sessions"), QStringLiteral("0:4 2:4 1:0"));
    // The shell chosen is the one in the active session, not the other user's shell that is listed
    // first.
    ASSERT_TRUE(CInstallerUtils::ImpersonateExplorerUser());
    EXPECT_EQ(SecurityTestControl::impersonation(), QStringLiteral("shell:0x2000"));
    CInstallerUtils::RevertImpersonation();

    // No active session: session 0 is taken, where no shell runs.
    setProfile(QStringLiteral("Processes/Sessions"), QStringLiteral("0:4 1:4"));
    // Impersonation fails without an error, and reverting still succeeds.
    EXPECT_FALSE(CInstallerUtils::ImpersonateExplorerUser());
    EXPECT_TRUE(CInstallerUtils::RevertImpersonation());
}

TEST_F(DesktopProcessTest, ProcessLevelsAndPrivileges)
{
    // A null out-parameter is rejected with E_INVALIDARG.
    EXPECT_EQ(DesktopIntegrity::GetProcessIL(1888, nullptr), E_INVALIDARG);
    DWORD level = 0;
    // Process 1888 reads the level set by Processes/ShellIntegrity, as the failing call below
    // shows; 4242 reads 0x3000.
    EXPECT_EQ(DesktopIntegrity::GetProcessIL(1888, &level), S_OK);
    EXPECT_EQ(level, 0x2000u);
    level = 0;
    EXPECT_EQ(DesktopIntegrity::GetProcessIL(4242, &level), S_OK);
    EXPECT_EQ(level, 0x3000u);
    setProfile(QStringLiteral("Processes/ShellIntegrity"), QStringLiteral("nosubauthority"));
    level = 0;
    // A label without sub-authorities fails with kUnexpected but still writes 0x3000, so a caller
    // that ignores the result sees the higher level.
    EXPECT_EQ(DesktopIntegrity::GetProcessIL(1888, &level), kUnexpected);
    EXPECT_EQ(level, 0x3000u);

    HANDLE token = nullptr;
    // The test's own process token, opened with full access so its privileges can be changed and
    // read back.
    ASSERT_TRUE(OpenProcessToken(WinSystem::GetCurrentProcess(), TOKEN_ALL_ACCESS, &token));
    // Reducing to the medium level marks both SeCreateGlobalPrivilege and SeTakeOwnershipPrivilege
    // as removed.
    EXPECT_EQ(DesktopIntegrity::ReducePrivilegesForMediumIL(token), S_OK);
    EXPECT_EQ(SecurityTestControl::privilegeAttributes(token, QStringLiteral("SeCreateGlobalPrivilege")),
              SE_PRIVILEGE_REMOVED);
    EXPECT_EQ(SecurityTestControl::privilegeAttributes(token, QStringLiteral("SeTakeOwnershipPrivilege")),
              SE_PRIVILEGE_REMOVED);
    // An unknown privilege name comes back as the Win32 no-such-privilege error wrapped in an
    // HRESULT.
    EXPECT_EQ(DesktopIntegrity::SetPrivilegeAttributes(token, QStringLiteral("SeNoSuchPrivilege"), 0),
              HRESULT_FROM_WIN32(ERROR_NO_SUCH_PRIVILEGE));
    CloseHandle(token);

    // A program that is not there fails either way of starting.
    for (const char* shellLevel : {"0x2000", "0x3000"}) {
        setProfile(QStringLiteral("Processes/ShellIntegrity"), QString::fromLatin1(shellLevel));
        PROCESS_INFORMATION information;
        EXPECT_EQ(CInstallerUtils::CreateProcessWithExplorerIL(workPath(QStringLiteral("missing.exe")), QString(),
                                                               &information),
                  HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND));
        // Even on failure the process id comes back as 0.
        EXPECT_EQ(information.dwProcessId, 0u);
    }
}
