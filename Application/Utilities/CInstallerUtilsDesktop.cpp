// Starting a program and impersonating at the desktop's integrity level: the
// installer runs elevated, the programs it starts for the user must not.

#include "Application/Utilities/CInstallerUtils.h"
#include "Application/Utilities/DesktopIntegrity.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinProcess.h"
#include "Platform/WinSync.h"
#include "Platform/WinSystem.h"

using namespace WinSecurity;
using DesktopIntegrity::GetProcessIL;

namespace {

// Prefix of every trace line written while starting a process, so those lines group under one
// method name.
const QString kCreate = QStringLiteral("CInstallerUtils::CreateProcessWithExplorerIL");

// Turns the thread's last Win32 error into an HRESULT, so every failure below reports the same
// way.
HRESULT lastErrorResult()
{
    return HRESULT_FROM_WIN32(WinSystem::GetLastError());
}

// Finds the desktop shell through its Progman window; answers 0, with *window null, when no such
// window exists.
DWORD shellProcessId(HWND* window)
{
    *window = FindWindow(QStringLiteral("Progman"), QString());
    DWORD processId = 0;
    if (*window)
        GetWindowThreadProcessId(*window, &processId);
    return processId;
}

// Starts the program with the duplicated shell token, if the system has the
// call; the result as an HRESULT.
HRESULT startWithToken(HANDLE token, const QString& exe, const QString& cmdLine, const STARTUPINFO& startup,
                       PROCESS_INFORMATION* processInformation)
{
    // AdvApi32 is loaded and CreateProcessWithTokenW looked up at run time, so the call's absence
    // becomes a result code.
    WinSystem::HMODULE advapi = WinSystem::LoadLibrary(QStringLiteral("AdvApi32"));
    InstallerTrace::detail(kCreate + QStringLiteral(" LoadLibraryA(\"AdvApi32\") returns: %1"), quintptr(advapi));
    auto function = advapi ? reinterpret_cast<PFN_CreateProcessWithTokenW>(
                                 WinSystem::GetProcAddress(advapi, "CreateProcessWithTokenW"))
                           : nullptr;
    InstallerTrace::detail(kCreate + QStringLiteral(" fnCreateProcessWithTokenW =  %1"), quintptr(function));
    HRESULT result = S_OK;
    if (!function) {
        result = DesktopIntegrity::E_UNEXPECTED_HR;
    } else if (!function(token, 0, exe, cmdLine, 0, nullptr, QString(), &startup, processInformation)) {
        result = lastErrorResult();
        InstallerTrace::detail(kCreate + QStringLiteral(" fnCreateProcessWithTokenW failed, hr: %1"), result);
    }
    // Freed on every path where it was loaded.
    if (advapi)
        WinSystem::FreeLibrary(advapi);
    return result;
}

} // namespace

// Chooses between two ways to start. When this process is at high and the shell at medium
// integrity, it starts with a duplicate of the shell's token; otherwise it uses a plain
// CreateProcess. A negative result from any step returns without the plain start.
HRESULT CInstallerUtils::CreateProcessWithExplorerIL(const QString& exe, const QString& cmdLine,
                                                     PROCESS_INFORMATION* processInformation)
{
    InstallerTrace::detail(kCreate + QStringLiteral("(exe: %1, cmdLine: %2)"), exe, cmdLine);
    // Without a place for the handles nothing can be started. The structure is then cleared, so a
    // process id of 0 below means that no process has been started yet.
    if (!processInformation)
        return E_INVALIDARG;
    *processInformation = PROCESS_INFORMATION();
    STARTUPINFO startup;
    startup.cb = WinProcess::STARTUPINFO_SIZE;
    const bool vista = DesktopIntegrity::IsVistaOrLater();
    InstallerTrace::detail(kCreate + QStringLiteral(" bVista=%1"), vista);
    HRESULT result = S_OK;

    if (vista) {
        HWND shellWindow = nullptr;
        const DWORD explorerId = shellProcessId(&shellWindow);
        InstallerTrace::detail(kCreate + QStringLiteral(" hwndShell=%1 dwExplorerID= %2"), quintptr(shellWindow),
                               explorerId);
        // Both levels start at HIGH; a failed GetProcessIL returns its result at once.
        DWORD explorerIL = DesktopIntegrity::HIGH;
        result = GetProcessIL(explorerId, &explorerIL);
        InstallerTrace::detail(kCreate + QStringLiteral(" GetProcessIL(dwExplorerID) returns %1, dwExplorerIL = %2"),
                               result, explorerIL);
        if (result < 0)
            return result;
        DWORD currentIL = DesktopIntegrity::HIGH;
        result = GetProcessIL(WinSecurity::GetCurrentProcessId(), &currentIL);
        InstallerTrace::detail(
            kCreate + QStringLiteral(" GetProcessIL(GetCurrentProcessId) returns %1, dwCurIL = %2"), result,
            currentIL);
        if (result < 0)
            return result;

        // This pair is refused outright with an access-denied result.
        if (currentIL == DesktopIntegrity::MEDIUM && explorerIL == DesktopIntegrity::HIGH)
            return DesktopIntegrity::E_ACCESSDENIED_HR;
        // The only pair that takes the shell's token; equal levels and every other pair fall
        // through to CreateProcess with this process's own token.
        if (currentIL == DesktopIntegrity::HIGH && explorerIL == DesktopIntegrity::MEDIUM) {
            // If the shell process cannot be opened, result keeps GetProcessIL's non-negative
            // value, and the plain start below runs.
            HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, explorerId);
            InstallerTrace::detail(kCreate + QStringLiteral(" OpenProcess(dwExplorerID) returns %1"), quintptr(process));
            if (process) {
                HANDLE token = nullptr;
                if (!OpenProcessToken(process, TOKEN_ALL_ACCESS, &token)) {
                    result = lastErrorResult();
                } else {
                    InstallerTrace::write(kCreate + QStringLiteral(" OpenProcessToken() Ok"));
                    HANDLE duplicate = nullptr;
                    // A primary duplicate is what CreateProcessWithTokenW takes; the original
                    // token stays open until after the start.
                    if (!DuplicateTokenEx(token, TOKEN_ALL_ACCESS, nullptr, SecurityImpersonation, TokenPrimary,
                                          &duplicate)) {
                        result = lastErrorResult();
                        InstallerTrace::detail(kCreate + QStringLiteral(" DuplicateTokenEx() Failed with hr: %1"),
                                               result);
                    } else {
                        // The shell's token is used as it is.
                        InstallerTrace::detail(kCreate + QStringLiteral(" ReducePrivilegesForMediumIL returns %1"),
                                               result);
                        result = startWithToken(duplicate, exe, cmdLine, startup, processInformation);
                        CloseHandle(duplicate);
                    }
                    // Handles are closed in the reverse order of opening, on every branch.
                    CloseHandle(token);
                }
                CloseHandle(process);
            }
        }
    }

    // The plain start runs before Vista, for any other level pair, and when the shell could not be
    // opened, but never after a negative result or a started process. For example, this process
    // and the shell both at high come straight here.
    if (result >= 0 && processInformation->dwProcessId == 0) {
        if (!WinProcess::CreateProcess(exe, cmdLine, FALSE, 0, &startup, processInformation))
            result = lastErrorResult();
    }
    return result;
}

// Puts the calling thread under the shell user's token. From Vista on it does so only when this
// process is at high and the shell at medium integrity. Before Vista it looks for explorer.exe in
// the first active session.
bool CInstallerUtils::ImpersonateExplorerUser()
{
    if (DesktopIntegrity::IsVistaOrLater()) {
        HWND shellWindow = nullptr;
        const DWORD explorerId = shellProcessId(&shellWindow);
        DWORD explorerIL = DesktopIntegrity::HIGH;
        DWORD currentIL = DesktopIntegrity::HIGH;
        if (GetProcessIL(explorerId, &explorerIL) < 0 || GetProcessIL(WinSecurity::GetCurrentProcessId(), &currentIL) < 0)
            return false;
        // Any other pair answers false without touching the thread's identity.
        if (currentIL != DesktopIntegrity::HIGH || explorerIL != DesktopIntegrity::MEDIUM)
            return false;
        bool impersonated = false;
        HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, explorerId);
        if (process) {
            HANDLE token = nullptr;
            if (OpenProcessToken(process, TOKEN_ALL_ACCESS, &token)) {
                HANDLE duplicate = nullptr;
                if (DuplicateTokenEx(token, TOKEN_ALL_ACCESS, nullptr, SecurityImpersonation, TokenPrimary,
                                     &duplicate)) {
                    // impersonated stays false unless ImpersonateLoggedOnUser succeeds; the
                    // duplicate is closed either way.
                    impersonated = ImpersonateLoggedOnUser(duplicate) != FALSE;
                    CloseHandle(duplicate);
                }
                CloseHandle(token);
            }
            CloseHandle(process);
        }
        return impersonated;
    }

    // Before Vista: the shell of the active session.
    WTS_SESSION_INFO* sessions = nullptr;
    DWORD sessionCount = 0;
    DWORD activeSession = 0;
    // The first active session is taken; if none is active or the enumeration fails, the session
    // id stays 0.
    if (WTSEnumerateSessions(WTS_CURRENT_SERVER_HANDLE, 0, 1, &sessions, &sessionCount)) {
        for (DWORD i = 0; i < sessionCount; ++i) {
            if (sessions[i].State == WTSActive) {
                activeSession = sessions[i].SessionId;
                break;
            }
        }
    }
    WTS_PROCESS_INFO* processes = nullptr;
    DWORD processCount = 0;
    DWORD shellId = 0;
    if (WTSEnumerateProcesses(WTS_CURRENT_SERVER_HANDLE, 0, 1, &processes, &processCount)) {
        for (DWORD i = 0; i < processCount; ++i) {
            // The name test is a case-insensitive substring match, and the first matching process
            // in that session wins.
            if (processes[i].pProcessName.contains(QLatin1String("explorer.exe"), Qt::CaseInsensitive) &&
                processes[i].SessionId == activeSession) {
                shellId = processes[i].ProcessId;
                break;
            }
        }
    }
    bool impersonated = false;
    if (shellId != 0) {
        // Before Vista only query and duplicate rights are asked for, and the token is used
        // without duplicating it.
        HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, shellId);
        if (process) {
            HANDLE token = nullptr;
            if (OpenProcessToken(process, TOKEN_QUERY | TOKEN_DUPLICATE, &token)) {
                impersonated = ImpersonateLoggedOnUser(token) != FALSE;
                CloseHandle(token);
            }
            CloseHandle(process);
        }
    }
    // Each WTS buffer is freed only when its enumeration filled it, after the token work is done.
    if (sessions)
        WTSFreeMemory(sessions);
    if (processes)
        WTSFreeMemory(processes);
    return impersonated;
}

// Answers whether RevertToSelf succeeded.
bool CInstallerUtils::RevertImpersonation()
{
    return RevertToSelf() != FALSE;
}
