// The package list narrowed to what an operation may touch, and the
// lookups of a package's values by language and system.

#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/ConfigValue.h"
#include "Shared/InstallerTrace.h"

#include <functional>

namespace {

// GetPkgExeTimeout answers this value when neither a package nor matching details exist.
constexpr int kExeTimeoutWithoutPackage = 600;

// Saves the full list, then removes (keeping the records for the backup)
// every package that keep refuses; the same index is looked at again after
// a removal. Answers the number removed.
int filterPackages(CInstallationSettings* settings, const QString& method,
                   const std::function<bool(pkgInfo_t*)>& keep)
{
    InstallerTrace::start(method);
    int removed = 0;
    if (settings) {
        settings->BackupPackageList();
        unsigned index = 0;
        // The count is read on every pass because removals shrink the list.
        while (index < settings->GetNumberOfPackages()) {
            pkgInfo_t* package = nullptr;
            // A failed lookup or a null record is kept and skipped over.
            if (!settings->GetPackage(index, package) || !package || keep(package)) {
                ++index;
                continue;
            }
            // After a removal the index stays put. If RemovePackage fails, the index moves on, so
            // the loop still ends.
            if (settings->RemovePackage(index, true))
                ++removed;
            else
                ++index;
        }
    }
    InstallerTrace::end(method, removed);
    return removed;
}

} // namespace

int CInstallationPackageHandler::RemoveNotSelectedInstallations(CInstallationSettings* settings)
{
    // Only packages marked selected remain.
    return filterPackages(settings, QStringLiteral("CInstallationPackageHandler::RemoveNotSelectedInstallations()"),
                          [](pkgInfo_t* package) { return package->selected; });
}

int CInstallationPackageHandler::RemoveNotAllowedRepairs(CInstallationSettings* settings)
{
    const QString method = QStringLiteral("CInstallationPackageHandler::RemoveNotAllowedRepairs()");
    return filterPackages(settings, method, [&method](pkgInfo_t* package) {
        // The main package is always kept, and add-on packages, which have an installation id, are
        // always dropped. The rest are judged by installState as CompareToInstalledVersion set it.
        if (package->type == PKG_TYPE_MAIN)
            return true;
        if (!package->installationId.isEmpty()) {
            InstallerTrace::write(method + QStringLiteral(" Addon installation -> discarding it"));
            return false;
        }
        // The default case covers state 3 and any unknown value, so those repairs are dropped.
        switch (package->installState) {
        case 0: // not installed
        case 1: // installed in an older version
            return true;
        case 2: // the same version
            return package->repair;
        default:
            return false;
        }
    });
}

int CInstallationPackageHandler::RemoveNotAllowedUninstalls(CInstallationSettings* settings)
{
    int xValue = 0;
    // Uninstall is forced only when the X option is present and equals 1.
    const bool forced = settings && settings->GetXOption(xValue) && xValue == 1;
    return filterPackages(
        settings, QStringLiteral("CInstallationPackageHandler::RemoveNotAllowedUninstalls()"),
        [this, forced](pkgInfo_t* package) {
            // Only main packages and packages of PKG_TYPE_OTHER can stay, and only when installed.
            // Main packages stay unconditionally. The others need forcing, UNINSTALL_MODE_ALWAYS,
            // or UNINSTALL_MODE_IF_SAME_VERSION with a state of 2.
            const bool main = package->type == PKG_TYPE_MAIN;
            if (!main && package->type != PKG_TYPE_OTHER)
                return false;
            if (package->installState == 0)
                return false;
            if (main)
                return true;
            bool allowed = forced || package->uninstallMode == UNINSTALL_MODE_ALWAYS;
            // Only the very version this configuration installed goes.
            if (!allowed && package->uninstallMode == UNINSTALL_MODE_IF_SAME_VERSION)
                allowed = CompareToInstalledVersion(package) == 2;
            if (!allowed)
                return false;
            // The installed product is removed by its own code.
            QVector<installedProductInfo_t> products;
            // A kept package's productCode is overwritten with the first related product's code,
            // so later steps act on what is actually installed.
            if (!GetInstalledProduct(package->upgradeCode, products))
                return false;
            package->productCode = products.first().productCode;
            return true;
        });
}

const pkgDetailInfo_t* CInstallationPackageHandler::FindPkgDetails(const pkgInfo_t* package, int language)
{
    if (!package || package->details.isEmpty())
        return nullptr;
    // A nonzero engineValue overrides the requested language.
    const int wanted = package->engineValue != 0 ? package->engineValue : language;
    osSupportInfo_t os;
    GetCurrentOS(os);
    // Entries are tried in order, and the first whose language list is empty or contains the
    // wanted language, and whose target OS list fits, wins. When none fits, the getters below use
    // the package-level values.
    for (const pkgDetailInfo_t& details : package->details) {
        if ((details.languages.isEmpty() || details.languages.contains(wanted)) &&
            ConfigValue::targetOsFits(details.targetOSs, os.targetOs))
            return &details;
    }
    return nullptr;
}

int CInstallationPackageHandler::GetPkgRequiredDiskSpace(const pkgInfo_t* package, int language)
{
    const pkgDetailInfo_t* details = FindPkgDetails(package, language);
    // Answers -1 when there is no package at all.
    return details ? details->requiredDiskSpace : (package ? package->requiredDiskSpace : -1);
}

bool CInstallationPackageHandler::GetPkgTransformsRequired(const pkgInfo_t* package, int language)
{
    const pkgDetailInfo_t* details = FindPkgDetails(package, language);
    return details ? details->transformsRequired : (package && package->transformsRequired);
}

int CInstallationPackageHandler::GetPkgExeTimeout(const pkgInfo_t* package, int language)
{
    const pkgDetailInfo_t* details = FindPkgDetails(package, language);
    return details ? details->exeTimeout : (package ? package->exeTimeout : kExeTimeoutWithoutPackage);
}

int CInstallationPackageHandler::GetPkgReservedCount(const pkgInfo_t* package, int language)
{
    const pkgDetailInfo_t* details = FindPkgDetails(package, language);
    return details ? details->reservedCount : (package ? package->reservedCount : 0);
}

// candidates must hold four languages in order of preference. The first one the package offers is
// chosen; otherwise its first listed language. It answers 0 when there is no package or the
// package has no languages.
int CInstallationPackageHandler::ChoosePkgLanguage(const pkgInfo_t* package, const int candidates[4])
{
    if (!package || package->pkgLanguages.isEmpty())
        return 0;
    for (int i = 0; i < 4; ++i) {
        if (package->pkgLanguages.contains(candidates[i]))
            return candidates[i];
    }
    return package->pkgLanguages.first();
}
