// The run's packages against the products installed on the machine: the
// start-up mode, the install state of each package, and the packages that
// are not for the running Windows.

#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Engine/StartupMode.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/ConfigValue.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "Shared/InstallerTrace.h"

int CInstallationPackageHandler::GetStartUpMode(CInstallationSettings* settings, int& installedLanguage)
{
    const QString method = QStringLiteral("CInstallationPackageHandler::GetStartUpMode() ");
    InstallerTrace::start(method);
    // The mode stays 0 when settings is null or the main package cannot be looked up.
    // installedLanguage stays -1 unless an installed product takes the third branch.
    int mode = 0;
    installedLanguage = -1;
    pkgInfo_t* main = nullptr;
    if (settings && !settings->GetPackage(unsigned(settings->GetMainPackageIndex()), main)) {
        InstallerTrace::write(QStringLiteral("Main package not found in settings: ") +
                              QString::number(settings->GetMainPackageIndex()));
    } else if (settings) {
        QVector<installedProductInfo_t> products;
        if (!GetInstalledProduct(main->upgradeCode, products)) {
            InstallerTrace::write(QStringLiteral("Main package not found in registry: ") + main->upgradeCode);
            // The loop below still runs over whatever the lookup returned.
            mode = STARTUP_MODE_INSTALL;
        }
        // The product listed last decides.
        for (const installedProductInfo_t& product : qAsConst(products)) {
            const int compared = CompareVersions(product.version, main->version);
            const bool sameProduct = main->productCode == product.productCode;
            if (compared < 0) {
                mode = sameProduct ? STARTUP_MODE_MAINTENANCE : STARTUP_MODE_NEWER_INSTALLED;
            } else if (compared == 0) {
                mode = sameProduct ? STARTUP_MODE_MAINTENANCE : STARTUP_MODE_SAME_VERSION;
            } else {
                mode = sameProduct ? STARTUP_MODE_MINOR_UPGRADE : STARTUP_MODE_INSTALL;
                settings->GetInstalledLanguage(product.productCode, installedLanguage);
            }
        }
        // The add-on flag is ORed onto the mode when any add-on's own start-up mode, recursively
        // computed and masked to its low byte, is STARTUP_MODE_INSTALL. Bits above that byte are
        // ignored.
        if (mode == STARTUP_MODE_NEWER_INSTALLED || mode == STARTUP_MODE_MAINTENANCE) {
            QStringList ids;
            settings->GetAddonIds(ids);
            for (const QString& id : qAsConst(ids)) {
                CInstallationSettings* addon = nullptr;
                int addonLanguage = -1;
                if (settings->GetAddonSettings(id, addon) &&
                    (GetStartUpMode(addon, addonLanguage) & 0xFF) == STARTUP_MODE_INSTALL)
                    mode |= STARTUP_MODE_ADDONS_AVAILABLE;
            }
        }
    }
    InstallerTrace::end(method, mode);
    return mode;
}

// The answer is 0 for a null package or no installed product. Otherwise it is 1, 2 or 3 when
// CompareVersions on the first related product is positive, zero or negative.
// RemoveNotAllowedRepairs and RemoveNotAllowedUninstalls read these values from installState.
int CInstallationPackageHandler::CompareToInstalledVersion(pkgInfo_t* package)
{
    if (!package)
        return 0;
    const QString method = QStringLiteral("CInstallationPackageHandler::CompareToInstalledVersion()");
    InstallerTrace::detail(method + QStringLiteral(" pkg: %1"), package->packageName);
    QVector<installedProductInfo_t> products;
    if (!GetInstalledProduct(package->upgradeCode, products)) {
        InstallerTrace::detail(method + QStringLiteral(" no installation for ug: %1"), package->upgradeCode);
        return 0;
    }
    // Only the first related product counts.
    const int compared = CompareVersions(products.first().version, package->version);
    InstallerTrace::detail(method + QStringLiteral(" installed version: %1, my version: %2, compareResult: %3"),
                           products.first().version, package->version, compared);
    if (compared < 0)
        return 3;
    return compared == 0 ? 2 : 1;
}

void CInstallationPackageHandler::ComparePackagesToInstalledVersions(CInstallationSettings* settings,
                                                                    bool resetStatus)
{
    const QString method = QStringLiteral("CInstallationPackageHandler::ComparePackagesToInstalledVersions()");
    InstallerTrace::start(method);
    const unsigned count = settings ? settings->GetNumberOfPackages() : 0;
    for (unsigned i = 0; i < count; ++i) {
        pkgInfo_t* package = nullptr;
        if (!settings->GetPackage(i, package))
            continue;
        InstallerTrace::detail(QStringLiteral("Pkg (%1): %2"), i, package->packageName);
        // Without a reset, a status set earlier survives unless the state below overwrites it.
        if (resetStatus)
            package->packageStatus = 0;
        // An add-on package is not compared itself. Its own settings are compared recursively
        // instead, with the same reset choice.
        if (!package->installationId.isEmpty()) {
            InstallerTrace::detail(QStringLiteral("-> Addon Pkg (%1) id: %2"), package->packageName,
                                   package->installationId);
            CInstallationSettings* addon = nullptr;
            if (settings->GetAddonSettings(package->installationId, addon))
                ComparePackagesToInstalledVersions(addon, resetStatus);
            continue;
        }
        package->installState = CompareToInstalledVersion(package);
        // States 2 and 3 mark the package with status 3 and deselect it, so
        // RemoveNotSelectedInstallations will later drop it.
        if (package->installState == 2 || package->installState == 3) {
            package->packageStatus = 3;
            package->selected = false;
        }
    }
    InstallerTrace::write(method + QStringLiteral(" END"));
}

int CInstallationPackageHandler::UpdateToSystemVersion(CInstallationSettings* settings)
{
    const QString method = QStringLiteral("CInstallationPackageHandler::UpdateToSystemVersion()");
    InstallerTrace::start(method);
    int removed = 0;
    if (settings) {
        const bool is64 = CInstallerUtils::Is64BitWindows();
        osSupportInfo_t os;
        GetCurrentOS(os);
        // Custom actions are filtered for the OS and bitness before any package is looked at.
        settings->RemoveCAsNotForThisOS(os.targetOs, is64);
        unsigned index = 0;
        while (index < settings->GetNumberOfPackages()) {
            pkgInfo_t* package = nullptr;
            // The main package is never removed. A package is removed when either its platform
            // does not fit the bitness or its target OS list does not fit the running Windows.
            if (!settings->GetPackage(index, package) || package->type == PKG_TYPE_MAIN) {
                ++index;
                continue;
            }
            if (ConfigValue::platformFits(package->platform, is64)
                && ConfigValue::targetOsFits(package->targetOSs, os.targetOs)) {
                ++index;
                continue;
            }
            InstallerTrace::write(QStringLiteral("Removing pkg: ") + package->packageName);
            // Examine the same index again: the next package moved up.
            if (settings->RemovePackage(index, false))
                ++removed;
            else
                ++index;
        }
    }
    InstallerTrace::end(method, removed);
    return removed;
}
