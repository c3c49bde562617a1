/*
 * Tells which Windows runs and whether it is 64-bit by asking the system through WinSystem, and
 * writes each step to the installer trace. running() without arguments passes the system's own
 * version query and nativeSystemInfo() to the overload that does the work, so the same mapping can
 * be fed other answers. The version mapping asks for the processor architecture only in the 5.2
 * case. The functions that look up a kernel32 export load the library, call through the pointer
 * and free it within the same call, and nothing is kept between calls.
 */
#include "Shared/TargetOs.h"
#include "Shared/InstallerTrace.h"

namespace TargetOs {

void nativeSystemInfo(WinSystem::SYSTEM_INFO* info)
{
    // Looked up at run time: where kernel32 lacks the export or cannot be loaded, native is null
    // and GetSystemInfo answers instead, giving this program's view rather than the native one.
    WinSystem::HMODULE kernel32 = WinSystem::LoadLibrary(QStringLiteral("kernel32.dll"));
    const auto native = kernel32 ? reinterpret_cast<WinSystem::PFN_GetNativeSystemInfo>(
                                       WinSystem::GetProcAddress(kernel32, "GetNativeSystemInfo"))
                                 : nullptr;
    if (native)
        native(info);
    else
        WinSystem::GetSystemInfo(info);
    // The library is freed only after native has been called, and the pointer is not used
    // afterwards.
    if (kernel32)
        WinSystem::FreeLibrary(kernel32);
}

bool is64BitWindows()
{
    const QString method = QStringLiteral("CInstallerUtils::Is64BitWindows()");
    InstallerTrace::start(method);
    bool is64Bit = false;

    WinSystem::OSVERSIONINFOEX version;
    version.dwOSVersionInfoSize = WinSystem::OSVERSIONINFO_SIZE;
    WinSystem::GetVersionEx(&version);
    // Below major version 5 no lookup is tried and the answer stays false.
    if (version.dwMajorVersion >= 5) {
        WinSystem::HMODULE kernel = WinSystem::LoadLibrary(QStringLiteral("Kernel32.dll"));
        if (!kernel) {
            InstallerTrace::write(QStringLiteral("Kernel32.dll not found!"));
        } else {
            auto isWow64Process = reinterpret_cast<WinSystem::PFN_IsWow64Process>(
                WinSystem::GetProcAddress(kernel, "IsWow64Process"));
            if (!isWow64Process) {
                InstallerTrace::write(QStringLiteral("isWow64ProcessFunc not supported!"));
            } else {
                // Only an answered query counts; a failed one is not 64-bit.
                BOOL wow64 = FALSE;
                if (isWow64Process(WinSystem::GetCurrentProcess(), &wow64))
                    is64Bit = wow64 != FALSE;
                InstallerTrace::write(is64Bit ? QStringLiteral("32 bit application on 64 bit environment")
                                              : QStringLiteral("32 bit application on 32 bit environment"));
            }
            WinSystem::FreeLibrary(kernel);
        }
    }

    // The trace ends with 1 for 64-bit and 0 otherwise, including every failure path above.
    InstallerTrace::end(method, is64Bit ? 1 : 0);
    return is64Bit;
}

running_t running()
{
    // The default path answers with GetVersionEx and nativeSystemInfo(), so the 5.2 check sees the
    // native architecture even from a 32-bit program.
    return running([](WinSystem::OSVERSIONINFOEX* info) { return WinSystem::GetVersionEx(info); },
                   nativeSystemInfo);
}

// The trace keeps the package handler's name: the log reads the same
// whichever layer asks.
running_t running(const versionQuery_t& getVersion, const systemInfoQuery_t& getNativeSystemInfo)
{
    const QString method = QStringLiteral("CInstallationPackageHandler::GetCurrentOS()");
    running_t info;
    InstallerTrace::start(method);

    WinSystem::OSVERSIONINFOEX version;
    // The extended size is tried first. If the system rejects it, the structure is cleared and
    // asked again with the plain size, so the fields only the extended form carries (product type,
    // service pack) read as 0, which is not VER_NT_WORKSTATION, and the workstation tests below
    // fail.
    version.dwOSVersionInfoSize = WinSystem::OSVERSIONINFOEX_SIZE;
    BOOL known = getVersion(&version);
    if (!known) {
        version = WinSystem::OSVERSIONINFOEX();
        version.dwOSVersionInfoSize = WinSystem::OSVERSIONINFO_SIZE;
        known = getVersion(&version);
    }
    // When both queries fail, info keeps TARGET_OS_UNKNOWN and service pack 0, and no version
    // detail is traced.
    if (known) {
        const bool workstation = version.wProductType == WinSystem::VER_NT_WORKSTATION;
        // Example: 6.1 maps to TARGET_OS_WIN7 whatever the product type, while 6.0 counts as Vista
        // only on a workstation; 6.0 on a server, 6.3 and any other major version stay unknown.
        if (version.dwMajorVersion == 6) {
            if (version.dwMinorVersion == 0 && workstation)
                info.targetOs = TARGET_OS_WINVISTA;
            else if (version.dwMinorVersion == 1)
                info.targetOs = TARGET_OS_WIN7;
            else if (version.dwMinorVersion == 2)
                info.targetOs = TARGET_OS_WIN8;
        } else if (version.dwMajorVersion == 5) {
            if (version.dwMinorVersion == 0) {
                info.targetOs = TARGET_OS_WIN2000;
            } else if (version.dwMinorVersion == 1) {
                info.targetOs = TARGET_OS_WINXP;
            } else if (version.dwMinorVersion == 2 && workstation) {
                // Windows XP x64 Edition carries the server's version number.
                WinSystem::SYSTEM_INFO system;
                getNativeSystemInfo(&system);
                // On 5.2, any other architecture and any non-workstation product stay unknown.
                if (system.wProcessorArchitecture == WinSystem::PROCESSOR_ARCHITECTURE_AMD64)
                    info.targetOs = TARGET_OS_WINXP;
            }
        }
        // The service pack is recorded whenever a query answered, even when the version maps to no
        // targetOs_t value.
        info.servicePackMajor = version.wServicePackMajor;
        InstallerTrace::detail(QStringLiteral("VERSION INFO OS: %1.%2 Build: %3 SP %4.%5 PlatId: %6"),
                               version.dwMajorVersion, version.dwMinorVersion, version.dwBuildNumber,
                               version.wServicePackMajor, version.wServicePackMinor, version.dwPlatformId);
    }
    InstallerTrace::end(method, info.targetOs);
    return info;
}

} // namespace TargetOs
