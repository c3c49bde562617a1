#pragma once
// Restart of the stand-in: a restart request is recorded in the machine root
// (restart/requests.log, one line "flags=0x.. reason=0x.." per request) and
// never reaches the host.

#include "Platform/WinTypes.h"

namespace WinShutdown {

constexpr UINT EWX_REBOOT = 0x2;
constexpr DWORD SHTDN_REASON_MAJOR_SOFTWARE = 0x00030000;
constexpr DWORD SHTDN_REASON_MINOR_INSTALLATION = 0x2;

// Needs SeShutdownPrivilege enabled in this process's token
// (ERROR_PRIVILEGE_NOT_HELD otherwise); the profile's
// "Failures/ExitWindowsEx" makes it fail with ERROR_ACCESS_DENIED.
BOOL ExitWindowsEx(UINT flags, DWORD reason);

} // namespace WinShutdown
