// Steps of the operation flows that the package handler does: the cache
// maintenance.

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CInstallationPackageHandler.h"
#include "Shared/CachePath.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Platform/WinFolders.h"

// Asks the package handler to check the cache under the unpack root. An empty root means nothing
// is checked.
void CInstallationController::checkPackageCache()
{
    const QString root = GetUnpackRoot();
    if (!root.isEmpty())
        m_pPkgHandler->CheckCache(root);
}

int CInstallationController::selectPatchablePackages()
{
    // Without an unpack root this returns 0. Otherwise it returns whatever the handler reports for
    // the package cache folder under that root.
    const QString root = GetUnpackRoot();
    if (root.isEmpty())
        return 0;
    return m_pPkgHandler->SelectPatchablePackgaes(root + QLatin1String(CachePath::kPackageCacheFolder), m_pSettings);
}

void CInstallationController::cleanOldCaches()
{
    const QString root = GetUnpackRoot();
    if (root.isEmpty())
        return;
    QString commonData;
    QString oldRoot;
    // The older cache folder sits under the common application data folder. If that query fails or
    // gives an empty path, oldRoot stays empty and is passed on as empty.
    if (WinFolders::SHGetFolderPath(WinFolders::CSIDL_COMMON_APPDATA, &commonData) == S_OK && !commonData.isEmpty())
        oldRoot = CachePath::withClosingSlash(commonData) + QStringLiteral("IxoInstallerCache/");
    pkgInfo_t* main = mainPackage();
    // With no main package, an empty product code is passed.
    m_pPkgHandler->CleanOldInstallations(root, m_pSettings->GetInstallationId(), oldRoot,
                                         main ? main->productCode : QString());
}

void CInstallationController::ensureWindowsInstallerCache(const QString& productCode)
{
    m_pPkgHandler->EnsureWindowsInstallerCache(productCode);
}
