/*
 * Reads a process's integrity level from its token and strips privileges from a token, through the
 * WinSecurity and WinSystem wrappers. GetProcessIL checks the platform with IsVistaOrLater, opens
 * the process and then its token, asks for the size of the integrity label and reads it, and takes
 * the last sub-authority of the label's SID as the level. If the process or its token cannot be
 * opened, the preset HIGH stays in place. ReducePrivilegesForMediumIL sends each entry of a fixed
 * list through SetPrivilegeAttributes, and lastErrorResult turns the thread's last Win32 error
 * into an HRESULT.
 */
#include "Application/Utilities/DesktopIntegrity.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinSecurity.h"
#include "Platform/WinSystem.h"

namespace DesktopIntegrity {

namespace {

// Must run straight after the failing call, before anything else can overwrite the thread's last
// error.
HRESULT lastErrorResult()
{
    return HRESULT_FROM_WIN32(WinSystem::GetLastError());
}

} // namespace

bool IsVistaOrLater()
{
    // Detects the platform by looking for an export rather than a version number; the library
    // handle is released again whether or not the export is found.
    WinSystem::HMODULE kernel = WinSystem::LoadLibrary(QStringLiteral("Kernel32"));
    const bool vista = kernel && WinSystem::GetProcAddress(kernel, "GetProductInfo");
    if (kernel)
        WinSystem::FreeLibrary(kernel);
    return vista;
}

HRESULT GetProcessIL(DWORD processId, DWORD* level)
{
    if (!level)
        return E_INVALIDARG;
    *level = HIGH;
    // Before Vista there are no integrity labels, so the preset HIGH is reported as success.
    if (!IsVistaOrLater())
        return S_OK;
    // Failing to open the process or its token is not an error: the call still returns S_OK and
    // the level stays HIGH.
    HANDLE process = WinSecurity::OpenProcess(WinSecurity::PROCESS_ALL_ACCESS, FALSE, processId);
    if (!process)
        return S_OK;
    HANDLE token = nullptr;
    if (!WinSecurity::OpenProcessToken(process, WinSecurity::TOKEN_ALL_ACCESS, &token)) {
        WinSecurity::CloseHandle(process);
        return S_OK;
    }
    HRESULT result = S_OK;
    DWORD needed = 0;
    // The first call passes no buffer and only asks for the size; it is expected to fail with
    // ERROR_INSUFFICIENT_BUFFER and set needed. Any other outcome skips the read and leaves HIGH
    // with S_OK.
    if (!WinSecurity::GetTokenInformation(token, WinSecurity::TokenIntegrityLevel, nullptr, 0, &needed) &&
        WinSystem::GetLastError() == ERROR_INSUFFICIENT_BUFFER && needed > 0) {
        QByteArray label;
        if (WinSecurity::GetTokenInformation(token, WinSecurity::TokenIntegrityLevel, &label, needed, &needed)) {
            // The level is the SID's last sub-authority, so a count of 0 leaves no index to read;
            // DWORD(0) - 1 would wrap to 0xFFFFFFFF.
            const BYTE* count = WinSecurity::GetSidSubAuthorityCount(label);
            if (!count || *count == 0)
                result = E_UNEXPECTED_HR;
            else
                *level = WinSecurity::GetSidSubAuthority(label, DWORD(*count) - 1);
        }
    }
    // The token is closed before the process, and both handles are released on this common path
    // whatever the read gave.
    WinSecurity::CloseHandle(token);
    WinSecurity::CloseHandle(process);
    return result;
}

HRESULT SetPrivilegeAttributes(HANDLE token, const QString& privilege, DWORD attributes)
{
    WinSecurity::LUID luid;
    if (!WinSecurity::LookupPrivilegeValue(QString(), privilege, &luid))
        return lastErrorResult();
    // FALSE keeps the token's other privileges as they are; only this privilege gets the new
    // attributes.
    if (!WinSecurity::AdjustTokenPrivileges(token, FALSE, luid, attributes))
        return lastErrorResult();
    return S_OK;
}

HRESULT ReducePrivilegesForMediumIL(HANDLE token)
{
    InstallerTrace::detail(
        QStringLiteral("CInstallerUtils::CreateProcessWithExplorerIL ReducePrivilegesForMediumIL(hToken: %1)"),
        quintptr(token));
    static const char* const kRemoved[] = {
        "SeCreateGlobalPrivilege", "SeBackupPrivilege", "SeCreatePagefilePrivilege",
        "SeCreateSymbolicLinkPrivilege", "SeDebugPrivilege", "SeImpersonatePrivilege",
        "SeIncreaseBasePriorityPrivilege", "SeIncreaseQuotaPrivilege", "SeLoadDriverPrivilege",
        "SeManageVolumePrivilege", "SeProfileSingleProcessPrivilege", "SeRemoteShutdownPrivilege",
        "SeRestorePrivilege", "SeSecurityPrivilege", "SeSystemEnvironmentPrivilege", "SeSystemProfilePrivilege",
        "SeSystemtimePrivilege", "SeTakeOwnershipPrivilege",
    };
    // All 18 entries are tried whatever fails; isFirst keeps only the outcome for kRemoved[0], so
    // a failure on any later privilege still returns S_OK when the first one succeeded.
    HRESULT first = S_OK;
    bool isFirst = true;
    for (const char* privilege : kRemoved) {
        const HRESULT result =
            SetPrivilegeAttributes(token, QLatin1String(privilege), WinSecurity::SE_PRIVILEGE_REMOVED);
        if (isFirst)
            first = result;
        isFirst = false;
    }
    return first;
}

} // namespace DesktopIntegrity
