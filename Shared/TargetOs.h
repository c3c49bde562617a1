#pragma once
// The Windows versions a configuration names, and the one that runs.

#include "Platform/WinSystem.h"

#include <functional>

// Windows versions a configuration names (TARGETOS, TARGETOSS).
enum targetOs_t : int {
    TARGET_OS_UNKNOWN = 0,
    TARGET_OS_WIN2000 = 1,
    TARGET_OS_WINXP = 2,
    TARGET_OS_WINVISTA = 3,
    TARGET_OS_WIN7 = 4,
    TARGET_OS_WIN8 = 5,
};

namespace TargetOs {

struct running_t {
    int targetOs = TARGET_OS_UNKNOWN;
    int servicePackMajor = 0;
};

using versionQuery_t = std::function<BOOL(WinSystem::OSVERSIONINFOEX*)>;
using systemInfoQuery_t = std::function<void(WinSystem::SYSTEM_INFO*)>;

// The running Windows as one of targetOs_t (unknown for any other) and its
// service-pack level; both 0 when the system does not tell its version.
running_t running();
// The same through the caller's own queries.
running_t running(const versionQuery_t& getVersion, const systemInfoQuery_t& getNativeSystemInfo);

// The native system's facts where the system offers that query, else what
// this program sees.
void nativeSystemInfo(WinSystem::SYSTEM_INFO* info);

// Whether this program runs on 64-bit Windows (a 32-bit program under WOW64).
bool is64BitWindows();

} // namespace TargetOs
