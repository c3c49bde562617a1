#pragma once
// Processes, tokens and the desktop shell of the stand-in. The machine's
// process table comes from the profile (section Processes): this process
// (its real id) and the desktop shell with its "Progman" window, each with
// an integrity level that may be unreadable, the Windows sessions and other
// processes. Tokens carry the level of the process they came from. Starting
// a process starts a real one of its own and records which token it got
// (processes/started.log in the machine root). Impersonation belongs to the
// calling thread.

#include "Platform/WinProcess.h"
#include "Platform/WinTypes.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace WinSecurity {

constexpr DWORD PROCESS_QUERY_INFORMATION = 0x0400;
constexpr DWORD PROCESS_ALL_ACCESS = 0x1FFFFF;
constexpr DWORD TOKEN_DUPLICATE = 0x0002;
constexpr DWORD TOKEN_IMPERSONATE = 0x0004;
constexpr DWORD TOKEN_QUERY = 0x0008;
constexpr DWORD TOKEN_ADJUST_PRIVILEGES = 0x0020;
constexpr DWORD TOKEN_ALL_ACCESS = 0xF01FF;

constexpr DWORD SE_PRIVILEGE_ENABLED = 0x2;
constexpr DWORD SE_PRIVILEGE_REMOVED = 0x4;

constexpr DWORD ERROR_NO_TOKEN = 1008;
constexpr DWORD ERROR_NO_SUCH_PRIVILEGE = 1313;
constexpr DWORD ERROR_BAD_TOKEN_TYPE = 1349;
constexpr DWORD ERROR_PRIVILEGE_NOT_HELD = 1314;

constexpr DWORD SECURITY_MANDATORY_MEDIUM_RID = 0x2000;
constexpr DWORD SECURITY_MANDATORY_HIGH_RID = 0x3000;

enum SECURITY_IMPERSONATION_LEVEL { SecurityAnonymous, SecurityIdentification, SecurityImpersonation, SecurityDelegation };
enum TOKEN_TYPE { TokenPrimary = 1, TokenImpersonation = 2 };
enum TOKEN_INFORMATION_CLASS { TokenIntegrityLevel = 25 };

struct LUID {
    DWORD LowPart = 0;
    LONG HighPart = 0;
};

// Processes start through WinProcess::CreateProcess (real children); these
// are its records.
using WinProcess::PROCESS_INFORMATION;
using WinProcess::STARTUPINFO;

DWORD GetCurrentProcessId();

// The window of a class ("Progman" is the shell's); null when there is none.
HWND FindWindow(const QString& className, const QString& windowName);
// The id of the window's process (0 for no window).
DWORD GetWindowThreadProcessId(HWND window, DWORD* processId);

// Null with ERROR_INVALID_PARAMETER for a process that does not exist, with
// ERROR_ACCESS_DENIED for one the profile makes unopenable.
HANDLE OpenProcess(DWORD desiredAccess, BOOL inheritHandle, DWORD processId);
// The process may be WinSystem::GetCurrentProcess() or an opened process.
BOOL OpenProcessToken(HANDLE process, DWORD desiredAccess, HANDLE* token);
BOOL DuplicateTokenEx(HANDLE token, DWORD desiredAccess, void* attributes, SECURITY_IMPERSONATION_LEVEL level,
                      TOKEN_TYPE type, HANDLE* newToken);

// TokenIntegrityLevel: *information receives the label's SID (revision,
// sub-authority count, 6 bytes of authority, the sub-authorities as
// DWORDs); without room (size smaller than needed) the call fails with
// ERROR_INSUFFICIENT_BUFFER and *returnLength names the size.
BOOL GetTokenInformation(HANDLE token, TOKEN_INFORMATION_CLASS informationClass, QByteArray* information,
                         DWORD informationLength, DWORD* returnLength);
// Null for a buffer that is no SID.
const BYTE* GetSidSubAuthorityCount(const QByteArray& sid);
DWORD GetSidSubAuthority(const QByteArray& sid, DWORD index);

BOOL LookupPrivilegeValue(const QString& systemName, const QString& name, LUID* luid);
// One privilege with its attributes.
BOOL AdjustTokenPrivileges(HANDLE token, BOOL disableAll, const LUID& luid, DWORD attributes);

// The calling thread takes the token's identity until RevertToSelf.
BOOL ImpersonateLoggedOnUser(HANDLE token);
BOOL RevertToSelf();

// Found at run time in "AdvApi32" (missing when the profile's
// Functions/CreateProcessWithTokenW is false). Starts the process as
// WinProcess::CreateProcess does, with the token given (a primary one);
// the profile's "Failures/CreateProcessWithTokenW" makes it fail with 5.
using PFN_CreateProcessWithTokenW = BOOL (*)(HANDLE token, DWORD logonFlags, const QString& applicationName,
                                             const QString& commandLine, DWORD creationFlags, void* environment,
                                             const QString& currentDirectory, const STARTUPINFO* startupInfo,
                                             PROCESS_INFORMATION* processInformation);
BOOL CreateProcessWithTokenW(HANDLE token, DWORD logonFlags, const QString& applicationName,
                             const QString& commandLine, DWORD creationFlags, void* environment,
                             const QString& currentDirectory, const STARTUPINFO* startupInfo,
                             PROCESS_INFORMATION* processInformation);

// Remote Desktop Services, level 1.
enum WTS_CONNECTSTATE_CLASS { WTSActive = 0, WTSConnected, WTSConnectQuery, WTSShadow, WTSDisconnected, WTSIdle,
                              WTSListen, WTSReset, WTSDown, WTSInit };
struct WTS_SESSION_INFO {
    DWORD SessionId = 0;
    QString pWinStationName;
    WTS_CONNECTSTATE_CLASS State = WTSActive;
};
struct WTS_PROCESS_INFO {
    DWORD SessionId = 0;
    DWORD ProcessId = 0;
    QString pProcessName;
};
const HANDLE WTS_CURRENT_SERVER_HANDLE = nullptr;
BOOL WTSEnumerateSessions(HANDLE server, DWORD reserved, DWORD version, WTS_SESSION_INFO** sessions, DWORD* count);
BOOL WTSEnumerateProcesses(HANDLE server, DWORD reserved, DWORD version, WTS_PROCESS_INFO** processes,
                           DWORD* count);
void WTSFreeMemory(void* memory);

// Closes a process or token handle that OpenProcess or a token call gave
// (the handles of a started process close with WinSync::CloseHandle).
BOOL CloseHandle(HANDLE handle);

} // namespace WinSecurity
