/*
 * Declares the Windows integer types, handle types, GUID with its comparison, and the numeric
 * error, installer, message-box, HRESULT and wait constants shared by the platform layer. Widths
 * come from cstdint, so DWORD, LONG and HRESULT are exactly 32 bits and keep their bit patterns
 * when cast between each other.
 */
#pragma once
// Basic types and result codes of the Windows stand-in, declared from the
// public documentation of the calls the installer makes.

#include <cstdint>

using DWORD = std::uint32_t;
using WORD = std::uint16_t;
using BYTE = std::uint8_t;
using BOOL = int;
using UINT = unsigned int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using HRESULT = std::int32_t;
using LANGID = std::uint16_t;
using LCID = std::uint32_t;
using LCTYPE = std::uint32_t;

using HANDLE = void*;
using HWND = void*;
using HINSTANCE = void*;

// (HANDLE)-1, as Windows writes it.
inline HANDLE const INVALID_HANDLE_VALUE = reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1));

// Compared only with operator== and operator!=; no ordering or hashing is given.
struct GUID {
    DWORD Data1;
    WORD Data2;
    WORD Data3;
    BYTE Data4[8];
};

// Data1 to Data3 are checked first, then the eight bytes of Data4; the first mismatch answers
// false.
inline bool operator==(const GUID& a, const GUID& b)
{
    if (a.Data1 != b.Data1 || a.Data2 != b.Data2 || a.Data3 != b.Data3)
        return false;
    for (int i = 0; i < 8; ++i) {
        if (a.Data4[i] != b.Data4[i])
            return false;
    }
    return true;
}
inline bool operator!=(const GUID& a, const GUID& b) { return !(a == b); }

// BOOL is an int, so any nonzero value passes a condition, though only 1 equals TRUE.
constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;

// Win32 codes as DWORD; where an HRESULT is needed they go through HRESULT_FROM_WIN32, so
// ERROR_INVALID_HANDLE 6 becomes 0x80070006.
constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_INVALID_FUNCTION = 1;
constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
constexpr DWORD ERROR_ACCESS_DENIED = 5;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
constexpr DWORD ERROR_INVALID_DATA = 13;
constexpr DWORD ERROR_WRITE_FAULT = 29;
constexpr DWORD ERROR_INVALID_PARAMETER = 87;
constexpr DWORD ERROR_DISK_FULL = 112;
constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
constexpr DWORD ERROR_MOD_NOT_FOUND = 126;
constexpr DWORD ERROR_PROC_NOT_FOUND = 127;
constexpr DWORD ERROR_BAD_PATHNAME = 161;
constexpr DWORD ERROR_ALREADY_EXISTS = 183;
constexpr DWORD ERROR_BAD_EXE_FORMAT = 193;
constexpr DWORD ERROR_FILENAME_EXCED_RANGE = 206;
constexpr DWORD ERROR_MORE_DATA = 234;
constexpr DWORD ERROR_NO_MORE_ITEMS = 259;
constexpr DWORD ERROR_MR_MID_NOT_FOUND = 317;
constexpr DWORD ERROR_PROCESS_ABORTED = 1067;

// Windows Installer results.
constexpr DWORD ERROR_INSTALL_USEREXIT = 1602;
constexpr DWORD ERROR_INSTALL_FAILURE = 1603;
constexpr DWORD ERROR_UNKNOWN_PRODUCT = 1605;
constexpr DWORD ERROR_UNKNOWN_PROPERTY = 1608;
constexpr DWORD ERROR_INSTALL_SOURCE_ABSENT = 1612;
constexpr DWORD ERROR_INSTALL_ALREADY_RUNNING = 1618;
constexpr DWORD ERROR_INSTALL_PACKAGE_OPEN_FAILED = 1619;
constexpr DWORD ERROR_INSTALL_PACKAGE_INVALID = 1620;
constexpr DWORD ERROR_INSTALL_LOG_FAILURE = 1622;
constexpr DWORD ERROR_PATCH_PACKAGE_OPEN_FAILED = 1635;
constexpr DWORD ERROR_PATCH_PACKAGE_INVALID = 1636;
constexpr DWORD ERROR_PRODUCT_VERSION = 1638;
constexpr DWORD ERROR_INVALID_COMMAND_LINE = 1639;
constexpr DWORD ERROR_SUCCESS_REBOOT_INITIATED = 1641;
constexpr DWORD ERROR_PATCH_TARGET_NOT_FOUND = 1642;
constexpr DWORD ERROR_SUCCESS_REBOOT_REQUIRED = 3010;

// Message-box answers and style bits (buttons, icon, default button).
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Button set, icon and default button occupy separate bits and are ORed: MB_YESNO |
// MB_ICONQUESTION | MB_DEFBUTTON2 is 0x124.
constexpr UINT MB_OK = 0x0;
constexpr UINT MB_OKCANCEL = 0x1;
constexpr UINT MB_ABORTRETRYIGNORE = 0x2;
constexpr UINT MB_YESNOCANCEL = 0x3;
constexpr UINT MB_YESNO = 0x4;
constexpr UINT MB_RETRYCANCEL = 0x5;
constexpr UINT MB_ICONERROR = 0x10;
constexpr UINT MB_ICONQUESTION = 0x20;
constexpr UINT MB_ICONWARNING = 0x30;
constexpr UINT MB_ICONINFORMATION = 0x40;
constexpr UINT MB_DEFBUTTON1 = 0x0;
constexpr UINT MB_DEFBUTTON2 = 0x100;
constexpr UINT MB_DEFBUTTON3 = 0x200;

// An HRESULT with the high bit set is negative as an int32, so E_FAIL and E_INVALIDARG are below
// zero while S_OK and S_FALSE are not.
constexpr HRESULT S_OK = 0;
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_FAIL = static_cast<HRESULT>(0x80004005u);
constexpr HRESULT E_INVALIDARG = static_cast<HRESULT>(0x80070057u);

// HRESULT_FROM_WIN32: a Win32 error code e as an HRESULT.
constexpr HRESULT HRESULT_FROM_WIN32(DWORD e)
{
    // A value that is zero or negative as an int32 passes through, so an HRESULT such as
    // 0x80070005 stays as it is; otherwise the low 16 bits are kept: 2 gives 0x80070002 and
    // 0x12345 gives 0x80072345.
    return static_cast<std::int32_t>(e) <= 0 ? static_cast<HRESULT>(e)
                                               : static_cast<HRESULT>((e & 0xFFFFu) | 0x80070000u);
}

// INFINITE and WAIT_FAILED share one bit pattern; which one is meant depends on whether it is
// passed in or returned.
constexpr DWORD INFINITE = 0xFFFFFFFFu;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;
constexpr DWORD WAIT_FAILED = 0xFFFFFFFFu;
