#pragma once
// Integrity levels and privileges of tokens, used by the desktop-level
// process start and impersonation of CInstallerUtils.

#include "Platform/WinTypes.h"

#include <QString>

namespace DesktopIntegrity {

constexpr DWORD MEDIUM = 0x2000;
constexpr DWORD HIGH = 0x3000;
constexpr HRESULT E_UNEXPECTED_HR = static_cast<HRESULT>(0x8000FFFFu);
constexpr HRESULT E_ACCESSDENIED_HR = static_cast<HRESULT>(0x80070005u);

// Whether the system is Vista or later: Kernel32 exports GetProductInfo.
bool IsVistaOrLater();

// The integrity level of a process into *level; a level that cannot be read
// stays high (0x3000). E_INVALIDARG for a null level, E_UNEXPECTED for a
// label without sub-authorities (the level is then not written).
HRESULT GetProcessIL(DWORD processId, DWORD* level);

// Sets the attributes of one privilege of the token.
HRESULT SetPrivilegeAttributes(HANDLE token, const QString& privilege, DWORD attributes);

// Removes 18 privileges that a medium process does not hold; the result is
// that of the first. Nothing calls it.
HRESULT ReducePrivilegesForMediumIL(HANDLE token);

} // namespace DesktopIntegrity
