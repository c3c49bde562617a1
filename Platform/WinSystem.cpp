/*
 * Answers system queries from the machine profile and emulates run-time loading of three system
 * libraries. LoadLibraryEx hands out the addresses of fixed module records as handles.
 * GetProcAddress checks against those addresses and gives a function only when it is in its
 * module's table and is also switched on in the profile's Functions section. Every load request is
 * logged for tests to collect through takeLibraryLoads, and the last error is kept per thread.
 */
#include "Platform/WinSystem.h"
#include "Platform/MachineRoot.h"
#include "Platform/WinDwm.h"
#include "Platform/WinSecurity.h"
#include "Platform/testing/SystemTestControl.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstring>

namespace WinSystem {

const QString LOCALE_NAME_SYSTEM_DEFAULT = QStringLiteral("!x-sys-default-locale");

namespace {

// One value per thread, so a call on one thread never overwrites another thread's error.
thread_local DWORD t_lastError = ERROR_SUCCESS;

// The modules the installer asks for functions at run time.
struct Module {
    const char* name;
};
// Only the addresses of these records matter: they are the module handles, and nothing else is
// accepted as one.
const Module kKernel32 = {"kernel32.dll"};
const Module kAdvApi32 = {"advapi32.dll"};
const Module kDwmApi = {"dwmapi.dll"};

// Every library load asked for, for the tests.
QMutex g_loadsMutex;
QStringList g_loads;

void recordLoad(const QString& name, DWORD flags)
{
    QMutexLocker lock(&g_loadsMutex);
    // Logged before any check, so refused and unknown names appear too. The suffix marks a load
    // limited to the system folder.
    g_loads.append(flags & LOAD_LIBRARY_SEARCH_SYSTEM32 ? name + QStringLiteral(" (system folder)") : name);
}

// A pseudo handle as Windows gives for the current process.
const HANDLE kCurrentProcess = reinterpret_cast<HANDLE>(static_cast<intptr_t>(-1));

int getLocaleInfoEx(const QString& localeName, LCTYPE type, QString* data)
{
    // Only the language of the system default locale is answered; anything else is an invalid
    // parameter.
    if (!data || type != LOCALE_ILANGUAGE || localeName != LOCALE_NAME_SYSTEM_DEFAULT) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    QString answer = Machine::profileValue(QStringLiteral("System/LocaleLanguageText")).toString();
    if (answer.isEmpty()) {
        // Without a text in the profile, the number is written as four lowercase hex digits. A
        // locale of 0x10407 keeps 0x0407, gives "0407" and returns 5, the null counted.
        const uint language = static_cast<uint>(Machine::profileInt(QStringLiteral("System/SystemLocale"))) & 0xFFFFu;
        answer = QStringLiteral("%1").arg(language, 4, 16, QLatin1Char('0'));
    }
    *data = answer;
    return answer.size() + 1;
}

BOOL isWow64Process(HANDLE process, BOOL* wow64)
{
    // Only the pseudo handle from GetCurrentProcess is accepted. A failure forced by the profile
    // also reports an invalid handle.
    if (process != kCurrentProcess || !wow64 || Machine::profileFlag(QStringLiteral("Failures/IsWow64Process"))) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    *wow64 = Machine::profileFlag(QStringLiteral("System/Is64Bit")) ? TRUE : FALSE;
    return TRUE;
}

// The version arguments are ignored; a null output fails without setting the last error.
BOOL getProductInfo(DWORD, DWORD, DWORD, DWORD, DWORD* productType)
{
    if (!productType)
        return FALSE;
    *productType = static_cast<DWORD>(Machine::profileInt(QStringLiteral("Version/Edition")));
    return TRUE;
}

} // namespace

BOOL GetVersionEx(OSVERSIONINFOEX* info)
{
    // Only the two record sizes from the header are accepted, and the size also decides how many
    // fields are filled.
    if (!info || (info->dwOSVersionInfoSize != OSVERSIONINFO_SIZE && info->dwOSVersionInfoSize != OSVERSIONINFOEX_SIZE)
        || Machine::profileFlag(QStringLiteral("Failures/GetVersionEx"))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    info->dwMajorVersion = static_cast<DWORD>(Machine::profileInt(QStringLiteral("Version/Major")));
    info->dwMinorVersion = static_cast<DWORD>(Machine::profileInt(QStringLiteral("Version/Minor")));
    info->dwBuildNumber = static_cast<DWORD>(Machine::profileInt(QStringLiteral("Version/Build")));
    info->dwPlatformId = static_cast<DWORD>(Machine::profileInt(QStringLiteral("Version/PlatformId")));
    info->szCSDVersion = Machine::profileValue(QStringLiteral("Version/CSDVersion")).toString();
    if (info->dwOSVersionInfoSize == OSVERSIONINFOEX_SIZE) {
        info->wServicePackMajor = static_cast<WORD>(Machine::profileInt(QStringLiteral("Version/ServicePackMajor")));
        info->wServicePackMinor = static_cast<WORD>(Machine::profileInt(QStringLiteral("Version/ServicePackMinor")));
        info->wSuiteMask = static_cast<WORD>(Machine::profileInt(QStringLiteral("Version/SuiteMask")));
        info->wProductType = static_cast<BYTE>(Machine::profileInt(QStringLiteral("Version/ProductType")));
    }
    return TRUE;
}

DWORD GetVersion()
{
    const DWORD major = static_cast<DWORD>(Machine::profileInt(QStringLiteral("Version/Major"))) & 0xFFu;
    const DWORD minor = static_cast<DWORD>(Machine::profileInt(QStringLiteral("Version/Minor"))) & 0xFFu;
    // Each part is masked to its slot: 6.1 build 7601 gives 0x1DB10106.
    const DWORD build = static_cast<DWORD>(Machine::profileInt(QStringLiteral("Version/Build"))) & 0x7FFFu;
    return major | (minor << 8) | (build << 16);
}

void GetNativeSystemInfo(SYSTEM_INFO* info)
{
    if (!info)
        return;
    GetSystemInfo(info);
    // Only the architecture differs from GetSystemInfo; the page size and the processor count are
    // the same.
    if (Machine::profileFlag(QStringLiteral("System/Is64Bit")))
        info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_AMD64;
}

void GetSystemInfo(SYSTEM_INFO* info)
{
    if (!info)
        return;
    info->wProcessorArchitecture = PROCESSOR_ARCHITECTURE_INTEL;
    info->dwPageSize = 4096;
    info->dwNumberOfProcessors = static_cast<DWORD>(Machine::profileInt(QStringLiteral("System/Processors")));
}

UINT GetACP()
{
    const int codePage = Machine::profileInt(QStringLiteral("System/AnsiCodePage"));
    // A zero or negative profile value falls back to 1252.
    return codePage > 0 ? UINT(codePage) : 1252u;
}

LCID GetSystemDefaultLCID()
{
    return static_cast<LCID>(Machine::profileInt(QStringLiteral("System/SystemLocale")));
}

LANGID GetUserDefaultUILanguage()
{
    return static_cast<LANGID>(Machine::profileInt(QStringLiteral("System/UserUILanguage")));
}

LANGID GetSystemDefaultUILanguage()
{
    return static_cast<LANGID>(Machine::profileInt(QStringLiteral("System/SystemUILanguage")));
}

HMODULE LoadLibrary(const QString& name)
{
    return LoadLibraryEx(name, nullptr, 0);
}

HMODULE LoadLibraryEx(const QString& name, HANDLE reserved, DWORD flags)
{
    recordLoad(name, flags);
    if (reserved) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Matching ignores case and a missing extension: "KERNEL32" becomes "kernel32.dll".
    QString wanted = name.toLower();
    if (!wanted.endsWith(QLatin1String(".dll")))
        wanted += QLatin1String(".dll");
    // kernel32 loads only when the profile switches it on; advapi32 always loads.
    if (wanted == QLatin1String(kKernel32.name) && Machine::profileFlag(QStringLiteral("Functions/Kernel32")))
        return const_cast<Module*>(&kKernel32);
    if (wanted == QLatin1String(kAdvApi32.name))
        return const_cast<Module*>(&kAdvApi32);
    // The composition library exists from Windows Vista on.
    if (wanted == QLatin1String(kDwmApi.name) && Machine::profileInt(QStringLiteral("Version/Major")) >= 6)
        return const_cast<Module*>(&kDwmApi);
    SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

FARPROC GetProcAddress(HMODULE module, const char* name)
{
    // Any pointer other than the three module records is refused, as is a null name.
    if ((module != &kKernel32 && module != &kAdvApi32 && module != &kDwmApi) || !name) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // Each function also needs its own profile switch: IsWow64Process from kernel32 needs
    // "Functions/IsWow64Process" set.
    const QString key = QStringLiteral("Functions/") + QString::fromLatin1(name);
    FARPROC function = nullptr;
    // Each module answers only for its own functions: asking advapi32 for IsWow64Process finds
    // nothing.
    if (module == &kAdvApi32) {
        if (std::strcmp(name, "CreateProcessWithTokenW") == 0)
            function = reinterpret_cast<FARPROC>(&WinSecurity::CreateProcessWithTokenW);
    } else if (module == &kDwmApi) {
        if (std::strcmp(name, "DwmIsCompositionEnabled") == 0)
            function = reinterpret_cast<FARPROC>(&WinDwm::DwmIsCompositionEnabled);
    } else if (std::strcmp(name, "GetLocaleInfoEx") == 0)
        function = reinterpret_cast<FARPROC>(&getLocaleInfoEx);
    else if (std::strcmp(name, "IsWow64Process") == 0)
        function = reinterpret_cast<FARPROC>(&isWow64Process);
    else if (std::strcmp(name, "GetProductInfo") == 0)
        function = reinterpret_cast<FARPROC>(&getProductInfo);
    else if (std::strcmp(name, "GetNativeSystemInfo") == 0)
        function = reinterpret_cast<FARPROC>(&GetNativeSystemInfo);
    // Callers cast the result back to the matching PFN_ type from the header before calling it.
    if (!function || !Machine::profileFlag(key)) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return function;
}

BOOL FreeLibrary(HMODULE module)
{
    // Nothing is unloaded; the result only says whether the handle was one of the three modules.
    return module == &kKernel32 || module == &kAdvApi32 || module == &kDwmApi ? TRUE : FALSE;
}

HANDLE GetCurrentProcess()
{
    return kCurrentProcess;
}

int GetSystemMetrics(int index)
{
    // Only the starter and media-center flags come from the profile; every other index,
    // SM_TABLETPC included, answers 0.
    switch (index) {
    case SM_STARTER:
        return Machine::profileFlag(QStringLiteral("System/Starter")) ? 1 : 0;
    case SM_MEDIACENTER:
        return Machine::profileFlag(QStringLiteral("System/MediaCenter")) ? 1 : 0;
    default:
        return 0;
    }
}

BOOL IsUserAnAdmin()
{
    return Machine::profileFlag(QStringLiteral("System/Administrator")) ? TRUE : FALSE;
}

DWORD GetLastError()
{
    return t_lastError;
}

void SetLastError(DWORD code)
{
    t_lastError = code;
}

} // namespace WinSystem

namespace SystemTestControl {

// Swapping under the lock empties the log, so each load is reported once and later loads start a
// new list.
QStringList takeLibraryLoads()
{
    QMutexLocker lock(&WinSystem::g_loadsMutex);
    QStringList loads;
    loads.swap(WinSystem::g_loads);
    return loads;
}

} // namespace SystemTestControl
