// The checks that decide before the wizard whether an installation may run.

#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Utilities/InstallerTrace.h"
#include "Platform/WinSystem.h"

bool CInstallationPackageHandler::IsAdministrator()
{
    const QString method = QStringLiteral("CInstallationPackageHandler::IsAdministrator()");
    InstallerTrace::start(method);
    const bool administrator = WinSystem::IsUserAnAdmin() != 0;
    InstallerTrace::end(method, administrator ? 1 : 0);
    return administrator;
}
