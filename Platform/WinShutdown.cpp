/*
 * Records a restart request in the machine root instead of acting on it. It first makes the
 * privilege check that Windows makes, then honours a failure the profile can force.
 */
#include "Platform/WinShutdown.h"
#include "Platform/MachineRoot.h"
#include "Platform/SecurityState.h"
#include "Platform/WinSecurity.h"
#include "Platform/WinSystem.h"

#include <QDir>
#include <QFile>

namespace WinShutdown {

BOOL ExitWindowsEx(UINT flags, DWORD reason)
{
    if (!SecurityState::processPrivilegeEnabled(QStringLiteral("SeShutdownPrivilege"))) {
        WinSystem::SetLastError(WinSecurity::ERROR_PRIVILEGE_NOT_HELD);
        return FALSE;
    }
    if (Machine::profileFlag(QStringLiteral("Failures/ExitWindowsEx"))) {
        WinSystem::SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    QDir().mkpath(Machine::filePath(QStringLiteral("restart")));
    QFile log(Machine::filePath(QStringLiteral("restart/requests.log")));
    if (!log.open(QIODevice::Append)) {
        WinSystem::SetLastError(ERROR_WRITE_FAULT);
        return FALSE;
    }
    // Hex without padding: EWX_REBOOT with reason 0x30002 gives "flags=0x2 reason=0x30002". Append
    // mode keeps every earlier request.
    log.write(QStringLiteral("flags=0x%1 reason=0x%2\n").arg(flags, 0, 16).arg(reason, 0, 16).toLatin1());
    return TRUE;
}

} // namespace WinShutdown
