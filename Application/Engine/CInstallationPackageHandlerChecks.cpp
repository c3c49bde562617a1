// The checks that decide before the wizard whether an installation may run.

#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinSystem.h"

// Asks IsUserAnAdmin and traces the answer as 1 or 0.
bool CInstallationPackageHandler::IsAdministrator()
{
    const QString method = QStringLiteral("CInstallationPackageHandler::IsAdministrator()");
    InstallerTrace::start(method);
    const bool administrator = WinSystem::IsUserAnAdmin() != 0;
    InstallerTrace::end(method, administrator ? 1 : 0);
    return administrator;
}

namespace {

const QString kBlockingMethod = QStringLiteral("CInstallationPackageHandler::CheckForBlockingProducts()");
const QString kRequiredMethod = QStringLiteral("CInstallationPackageHandler::CheckForRequiredProducts()");

// The first installed product of the upgrade code.
bool firstInstalled(CInstallationPackageHandler& handler, const QString& upgradeCode,
                    installedProductInfo_t& product)
{
    // GetInstalledProduct wants an empty vector, hence a fresh one each time; only the first
    // product Windows Installer lists is used.
    QVector<installedProductInfo_t> products;
    if (!handler.GetInstalledProduct(upgradeCode, products))
        return false;
    product = products.first();
    return true;
}

// Four trace lines: which bound failed and for which upgrade code, the product's name, the bound's
// value, and the version found, labelled by found.
void traceVersionBoundFailed(const char* bound, const QString& upgradeCode, const QString& name,
                             const QString& limit, const char* found, const QString& version)
{
    InstallerTrace::write(QLatin1String(bound) + QStringLiteral(" version check failed for blocking product:") +
                          upgradeCode);
    InstallerTrace::write(QStringLiteral("Name: ") + name);
    InstallerTrace::write(QStringLiteral("Blocking: ") + limit);
    InstallerTrace::write(QLatin1String(found) + version);
}

// A blocking entry against the installed product: always blocking, 2 when
// a single bound is crossed.
int blockingByInstalled(const productDependencyInfo_t& entry, const installedProductInfo_t& installed)
{
    // With both bounds or with none, an installed product blocks with 1; only a lone bound can
    // turn it into 2.
    const bool hasMin = !entry.versionMin.isEmpty();
    const bool hasMax = !entry.versionMax.isEmpty();
    // CompareVersions answers -1 when its second version is smaller: with minimum "2.0" and "1.5"
    // installed, the installed product lies below the minimum and the result is 2.
    if (hasMin && !hasMax && CInstallationPackageHandler::CompareVersions(entry.versionMin, installed.version) == -1) {
        traceVersionBoundFailed("Min", entry.upgradeCode, installed.productName, entry.versionMin, "Installed: ",
                                installed.version);
        return 2;
    }
    // Here 1 means the installed version is above the maximum: maximum "3.0" with "3.1" installed
    // gives 2, while "2.9" installed stays 1.
    if (!hasMin && hasMax && CInstallationPackageHandler::CompareVersions(entry.versionMax, installed.version) == 1) {
        traceVersionBoundFailed("Max", entry.upgradeCode, installed.productName, entry.versionMax, "Installed: ",
                                installed.version);
        return 2;
    }
    return 1;
}

// A blocking entry against a package selected in this run: 1 with both
// bounds, 2 when a single bound is reached, else 0.
int blockingBySelected(const productDependencyInfo_t& entry, const pkgInfo_t& selected)
{
    // Unlike the installed case, a selected package blocks only through its bounds: with none at
    // all the result is 0.
    const bool hasMin = !entry.versionMin.isEmpty();
    const bool hasMax = !entry.versionMax.isEmpty();
    // Both bounds block outright, without any comparison.
    if (hasMin && hasMax)
        return 1;
    // A selected version at or above the minimum blocks: minimum "2.0" with "2.0" selected
    // compares 0 and gives 2, while "1.9" compares -1 and falls through.
    if (hasMin && CInstallationPackageHandler::CompareVersions(entry.versionMin, selected.version) != -1) {
        traceVersionBoundFailed("Min", entry.upgradeCode, selected.packageName, entry.versionMin, "Selected: ",
                                selected.version);
        return 2;
    }
    // Likewise at or below the maximum: maximum "3.0" with "3.0" selected gives 2, while "3.1"
    // compares 1 and gives 0.
    if (hasMax && CInstallationPackageHandler::CompareVersions(entry.versionMax, selected.version) != 1) {
        traceVersionBoundFailed("Max", entry.upgradeCode, selected.packageName, entry.versionMax, "Selected: ",
                                selected.version);
        return 2;
    }
    return 0;
}

// The minimum of a required entry against a version.
bool minimumMet(const productDependencyInfo_t& entry, const QString& version)
{
    // An entry without a minimum accepts any version.
    if (entry.versionMin.isEmpty())
        return true;
    InstallerTrace::write(QStringLiteral("Required min: ") + entry.versionMin);
    if (CInstallationPackageHandler::CompareVersions(entry.versionMin, version) != -1)
        return true;
    InstallerTrace::write(QStringLiteral("Min version check failed for required product:") + entry.upgradeCode);
    return false;
}

} // namespace

// The entries are tried in order, and the first that yields a verdict ends the search. An entry
// whose product is installed always decides, through the first installed product of its upgrade
// code. Otherwise the first selected package of the run with the same upgrade code (compared
// case-sensitively) decides, and a 0 there moves on to the next entry. name and version are
// written only when the result is not 0.
int CInstallationPackageHandler::CheckForBlockingProducts(pkgInfo_t* package, CInstallationSettings* settings,
                                                          QString& name, QString& version)
{
    InstallerTrace::start(kBlockingMethod);
    int result = 0;
    // A null package has no entries, so the answer is 0.
    const QList<productDependencyInfo_t*> entries = package ? package->blockingProducts
                                                            : QList<productDependencyInfo_t*>();
    for (const productDependencyInfo_t* entry : entries) {
        // Entries without an upgrade code cannot be looked up and are skipped.
        if (!entry || entry->upgradeCode.isEmpty())
            continue;
        installedProductInfo_t installed;
        if (firstInstalled(*this, entry->upgradeCode, installed)) {
            result = blockingByInstalled(*entry, installed);
            name = installed.productName;
            version = installed.version;
            break;
        }
        // Not installed: a package of this run that would install it.
        const unsigned count = settings ? settings->GetNumberOfPackages() : 0;
        // Without settings there are no candidates, so a product that is not installed never
        // blocks then.
        for (unsigned i = 0; i < count; ++i) {
            pkgInfo_t* candidate = nullptr;
            if (!settings->GetPackage(i, candidate) || candidate->upgradeCode != entry->upgradeCode ||
                !candidate->selected)
                continue;
            result = blockingBySelected(*entry, *candidate);
            if (result != 0) {
                name = candidate->packageName;
                version = candidate->version;
            }
            // Only the first selected package with the code is asked, whatever it answers.
            break;
        }
        if (result != 0)
            break;
    }
    InstallerTrace::end(kBlockingMethod, result);
    return result;
}

// Every required entry must be met, and the first one that is not ends the check with false; a
// null package or an empty list gives true. An entry is met by the first installed product of its
// upgrade code when that lies within the bounds, else by a package of this run that brings it in a
// fitting version.
bool CInstallationPackageHandler::CheckForRequiredProducts(pkgInfo_t* package, CInstallationSettings* settings)
{
    InstallerTrace::start(kRequiredMethod);
    bool satisfiedAll = true;
    const QList<productDependencyInfo_t*> entries = package ? package->requiredProducts
                                                            : QList<productDependencyInfo_t*>();
    for (const productDependencyInfo_t* entry : entries) {
        // A null entry counts as met.
        if (!entry)
            continue;
        bool satisfied = false;
        installedProductInfo_t installed;
        if (firstInstalled(*this, entry->upgradeCode, installed)) {
            InstallerTrace::write(QStringLiteral("Required product was found installed!"));
            InstallerTrace::write(QStringLiteral("Version check for installed product:") + entry->upgradeCode);
            InstallerTrace::write(QStringLiteral("Installed: ") + installed.version);
            const bool minimum = minimumMet(*entry, installed.version);
            bool maximum = true;
            if (!entry->versionMax.isEmpty()) {
                InstallerTrace::write(QStringLiteral("Required max: ") + entry->versionMax);
                // The installed version lies above the maximum. It can still pass when the
                // settings record, for the installed product code, a backwards-compatible version
                // at or below the maximum: maximum "5.0", "5.2" installed and compatible "4.8"
                // compares -1 and passes. Without settings or such a record the maximum fails.
                if (CompareVersions(entry->versionMax, installed.version) == 1) {
                    InstallerTrace::write(QStringLiteral("Max version check failed for required product:") +
                                          entry->upgradeCode);
                    QString compatible;
                    maximum = settings && settings->ReadBackwardsCompatibilityVersion(installed.productCode,
                                                                                      compatible);
                    if (maximum) {
                        InstallerTrace::write(
                            QStringLiteral("Max version check failed, checking backwards compatibility for:") +
                            entry->upgradeCode);
                        InstallerTrace::write(QStringLiteral("Installed is backwards combatible to: ") + compatible);
                        maximum = CompareVersions(entry->versionMax, compatible) != 1;
                    }
                }
            }
            satisfied = minimum && maximum;
        }
        // An installed product outside the bounds also lands here, so a fitting package of the run
        // can still meet the entry.
        if (!satisfied) {
            // A package of this run that brings it: selected, or for the
            // main package an ordinary package that nothing holds back.
            pkgInfo_t* found = nullptr;
            const unsigned count = settings ? settings->GetNumberOfPackages() : 0;
            // Upgrade codes are compared case-insensitively here; the loop stops at the first
            // package that brings the product, and a matching package that does not bring it is
            // passed over.
            for (unsigned i = 0; i < count && !found; ++i) {
                pkgInfo_t* candidate = nullptr;
                if (!settings->GetPackage(i, candidate) ||
                    candidate->upgradeCode.compare(entry->upgradeCode, Qt::CaseInsensitive) != 0)
                    continue;
                // package cannot be null here, since a null package has no entries to walk.
                const bool bringsIt = candidate->selected ||
                                      (package->type == PKG_TYPE_MAIN && candidate->type == PKG_TYPE_OTHER &&
                                       candidate->packageStatus == 0);
                if (bringsIt)
                    found = candidate;
            }
            if (found) {
                InstallerTrace::write(QStringLiteral("Required product was found among selected packages."));
                InstallerTrace::write(QStringLiteral("Version check for selected product:") + entry->upgradeCode);
                InstallerTrace::write(QStringLiteral("Selected: ") + found->version);
                const bool minimum = minimumMet(*entry, found->version);
                bool maximum = true;
                if (!entry->versionMax.isEmpty() && CompareVersions(entry->versionMax, found->version) == 1) {
                    // A selected package may also exceed the maximum when its own
                    // backward-compatible version is at or below it; without such a version the
                    // maximum fails.
                    if (!found->backwardCompatibleToVersion.isEmpty()) {
                        InstallerTrace::write(
                            QStringLiteral("Max version check failed, checking backwards compatibility for:") +
                            entry->upgradeCode);
                        InstallerTrace::write(QStringLiteral("Selected is backwards combatible to: ") +
                                              found->backwardCompatibleToVersion);
                        maximum = CompareVersions(entry->versionMax, found->backwardCompatibleToVersion) != 1;
                    } else {
                        maximum = false;
                    }
                    if (!maximum)
                        InstallerTrace::write(QStringLiteral("Max version check failed for:") + entry->upgradeCode);
                }
                satisfied = minimum && maximum;
            }
        }
        // Once one entry fails, the later entries are not checked.
        if (!satisfied) {
            satisfiedAll = false;
            break;
        }
    }
    InstallerTrace::end(kRequiredMethod, satisfiedAll ? 1 : 0);
    return satisfiedAll;
}

// Only a main package can be held back this way: true when some ordinary package whose failed
// installation is not ignored carries a status other than 0 or 3, such as 1 for a missing required
// product or 2 for a blocked one. Any other package type, or a null argument, gives false.
bool CInstallationPackageHandler::CheckHiddenPackageDependencies(pkgInfo_t* package, CInstallationSettings* settings)
{
    const QString method = QStringLiteral("CInstallationPackageHandler::CheckHiddenPackageDependencies()");
    InstallerTrace::start(method);
    bool hidden = false;
    if (package && settings && package->type == PKG_TYPE_MAIN) {
        for (unsigned i = 0; i < settings->GetNumberOfPackages() && !hidden; ++i) {
            pkgInfo_t* other = nullptr;
            hidden = settings->GetPackage(i, other) && other->type == PKG_TYPE_OTHER &&
                     !other->failedInstallationIgnored && other->packageStatus != 0 && other->packageStatus != 3;
        }
    }
    InstallerTrace::end(method, hidden ? 1 : 0);
    return hidden;
}

// With a target, the status of every other package (each with a different product code) is worked
// out afresh, and the target itself is left alone. A null target repeats this with each package as
// the target, so each package is reviewed from every other package's call, and reports whether any
// of those calls changed something.
bool CInstallationPackageHandler::ValidatePackageStatus(pkgInfo_t* target, CInstallationSettings* settings)
{
    const QString method = QStringLiteral("CInstallationPackageHandler::ValidatePackageStatus");
    InstallerTrace::start(method);
    bool changed = false;
    const unsigned count = settings ? settings->GetNumberOfPackages() : 0;
    if (!target) {
        InstallerTrace::write(method + QStringLiteral(" - null pointer given"));
        for (unsigned i = 0; i < count; ++i) {
            pkgInfo_t* package = nullptr;
            if (settings->GetPackage(i, package) && ValidatePackageStatus(package, settings))
                changed = true;
        }
        InstallerTrace::end(method, changed ? 1 : 0);
        return changed;
    }
    for (unsigned i = 0; i < count; ++i) {
        pkgInfo_t* package = nullptr;
        if (!settings->GetPackage(i, package) || package->productCode == target->productCode)
            continue;
        InstallerTrace::write(method + QStringLiteral(" -  checking package : ") + package->packageName);
        // Worked out for every package, though only the later branches use it: 0 not installed, 1
        // package newer, 2 same, 3 installed newer.
        const int installed = CompareToInstalledVersion(package);
        QString name;
        QString version;
        int status = package->packageStatus;
        // The branches rank the reasons: a missing required product (1) comes before a blocking
        // product or held-back ordinary packages (2), and only then does the installed state
        // count.
        if (!CheckForRequiredProducts(package, settings)) {
            status = 1;
        } else if (CheckForBlockingProducts(package, settings, name, version) != 0 ||
                   CheckHiddenPackageDependencies(package, settings)) {
            status = 2;
        } else if (installed == 0) {
            status = 0;
        } else if (package->type != PKG_TYPE_OTHER) {
            // A package that is not ordinary, installed in the same or a newer version, is set to
            // 3; otherwise it is set to 0.
            status = (installed == 2 || installed == 3) ? 3 : 0;
        } else if (installed == 3) {
            QString compatible;
            if (settings->ReadBackwardsCompatibilityVersion(package->upgradeCode, compatible) &&
                CompareVersions(package->version, compatible) == 1)
                status = 2;
        }
        // A move to 3 is stored but not reported as a change: a main package going from 0 to 3
        // leaves changed false.
        if (status != package->packageStatus && status != 3)
            changed = true;
        package->packageStatus = status;
    }
    InstallerTrace::end(method, changed ? 1 : 0);
    return changed;
}
