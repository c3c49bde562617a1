#pragma once
// System area of the stand-in: version, native system information, locale
// and UI languages, run-time lookup of system functions, system metrics and
// the administrator test. Answers come from the machine profile.

#include "Platform/WinTypes.h"

#include <QString>

namespace WinSystem {

constexpr DWORD OSVERSIONINFO_SIZE = 276;
constexpr DWORD OSVERSIONINFOEX_SIZE = 284;
constexpr BYTE VER_NT_WORKSTATION = 1;
constexpr BYTE VER_NT_DOMAIN_CONTROLLER = 2;
constexpr BYTE VER_NT_SERVER = 3;
constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

// The plain record (size 276) fills the fields up to szCSDVersion; the
// extended record (size 284) fills them all.
struct OSVERSIONINFOEX {
    DWORD dwOSVersionInfoSize = 0;
    DWORD dwMajorVersion = 0;
    DWORD dwMinorVersion = 0;
    DWORD dwBuildNumber = 0;
    DWORD dwPlatformId = 0;
    QString szCSDVersion;
    WORD wServicePackMajor = 0;
    WORD wServicePackMinor = 0;
    WORD wSuiteMask = 0;
    BYTE wProductType = 0;
};

constexpr WORD PROCESSOR_ARCHITECTURE_INTEL = 0;
constexpr WORD PROCESSOR_ARCHITECTURE_AMD64 = 9;

struct SYSTEM_INFO {
    WORD wProcessorArchitecture = 0;
    DWORD dwPageSize = 0;
    DWORD dwNumberOfProcessors = 0;
};

// Fails (FALSE, last error 87) for a size other than 276 or 284, or when
// the profile says the query fails.
BOOL GetVersionEx(OSVERSIONINFOEX* info);
// Low byte major, next byte minor, high word build.
DWORD GetVersion();
// What the processor really is.
void GetNativeSystemInfo(SYSTEM_INFO* info);
// What a 32-bit program sees: always x86.
void GetSystemInfo(SYSTEM_INFO* info);

LCID GetSystemDefaultLCID();
// The system's ANSI code page, which texts "in the system's default
// encoding" use (profile "System/AnsiCodePage", 1252 unless set).
UINT GetACP();
LANGID GetUserDefaultUILanguage();
LANGID GetSystemDefaultUILanguage();

constexpr LCTYPE LOCALE_ILANGUAGE = 0x00000001;
// LOCALE_NAME_SYSTEM_DEFAULT
extern const QString LOCALE_NAME_SYSTEM_DEFAULT;

// Run-time lookup. Newer functions can be missing (machine profile,
// section Functions), as on Windows XP.
using HMODULE = void*;
using FARPROC = void (*)();
HMODULE LoadLibrary(const QString& name);
// Only the system folder is searched with LOAD_LIBRARY_SEARCH_SYSTEM32, so a
// file planted beside the program is never loaded.
constexpr DWORD LOAD_LIBRARY_SEARCH_SYSTEM32 = 0x00000800;
HMODULE LoadLibraryEx(const QString& name, HANDLE reserved, DWORD flags);
FARPROC GetProcAddress(HMODULE module, const char* name);
BOOL FreeLibrary(HMODULE module);

// Signatures of the functions that are only found at run time.
// GetLocaleInfoEx: writes the answer to *data; returns its length in
// characters including the terminating null, or 0 on failure.
using PFN_GetLocaleInfoEx = int (*)(const QString& localeName, LCTYPE type, QString* data);
using PFN_IsWow64Process = BOOL (*)(HANDLE process, BOOL* wow64);
using PFN_GetNativeSystemInfo = void (*)(SYSTEM_INFO* info);
using PFN_GetProductInfo = BOOL (*)(DWORD osMajor, DWORD osMinor, DWORD spMajor, DWORD spMinor,
                                    DWORD* productType);

HANDLE GetCurrentProcess();

constexpr int SM_TABLETPC = 86;
constexpr int SM_MEDIACENTER = 87;
constexpr int SM_STARTER = 88;
int GetSystemMetrics(int index);

// The shell's administrator query.
BOOL IsUserAnAdmin();

DWORD GetLastError();
void SetLastError(DWORD code);

constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x00000200;
constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x00001000;
// The system's text of an error code, with the closing "\r\n" Windows
// gives it, into *buffer; size is the caller's buffer in characters, the
// terminating null included. Answers the text's length; 0 with
// ERROR_MR_MID_NOT_FOUND for a code the stand-in has no text for, with
// ERROR_INSUFFICIENT_BUFFER when it does not fit. Only FROM_SYSTEM is known.
DWORD FormatMessage(DWORD flags, DWORD messageId, DWORD languageId, QString* buffer, DWORD size);

} // namespace WinSystem
