// Versions, the running Windows and the installed products of an upgrade
// code: the shared library answers them for every layer.

#include "Application/Engine/CInstallationPackageHandler.h"
#include "Shared/InstalledProducts.h"
#include "Shared/TargetOs.h"
#include "Shared/Version.h"

// The result, and what fills products, come only from InstalledProducts::query.
bool CInstallationPackageHandler::GetInstalledProduct(const QString& upgradeCode,
                                                      QVector<installedProductInfo_t>& products)
{
    return InstalledProducts::query(upgradeCode, products);
}

void CInstallationPackageHandler::ParseVersion(const QString& text, quint32* values, int n)
{
    Version::parse(text, values, n);
}

int CInstallationPackageHandler::CompareVersions(const QString& a, const QString& b)
{
    return Version::compare(a, b);
}

int CInstallationPackageHandler::CompareVersionsSpecial(const QString& a, const QString& b, const QString& c,
                                                        const QString& d)
{
    return Version::compareSpecial(a, b, c, d);
}

// Only targetOs and requiredSpLevel are written, the latter from the running service-pack major
// number. Other fields keep the caller's values, and info is returned for chaining.
osSupportInfo_t& CInstallationPackageHandler::GetCurrentOS(osSupportInfo_t& info)
{
    // The lambdas hand TargetOs this handler's own GetVersionExW and GetNativeSystemInfo, so the
    // answer comes through those members.
    const TargetOs::running_t running
        = TargetOs::running([this](WinSystem::OSVERSIONINFOEX* version) { return GetVersionExW(version); },
                            [this](WinSystem::SYSTEM_INFO* system) { GetNativeSystemInfo(system); });
    info.targetOs = running.targetOs;
    info.requiredSpLevel = running.servicePackMajor;
    return info;
}
