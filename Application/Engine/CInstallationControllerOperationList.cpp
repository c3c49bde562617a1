// The operation list: one item per package that the operation touches, the
// custom actions of the configuration and of each add-on configuration
// placed around them, and the unpack steps that bring a package's files
// into the package cache before its before-actions need them.

#include "Application/Engine/CInstallationController.h"
#include "Shared/CachePath.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Shared/InstallerTrace.h"

#include <QLatin1String>
#include <QList>

namespace {

// Appended to getProductCachePath() as the program folder of actions bound to no package.
const QLatin1String kCommonCustomActionsFolder("Installer/CommonCustomActions/");
const QLatin1String kPackageCustomActionsFolder("/CustomActions/");

// An action naming neither an affected product code nor an add-on installation id is common.
// insertCAToList places it by position, not beside a package.
bool isPackageBound(const customActionInfo_t& action)
{
    return !action.affectedProductCode.isEmpty() || !action.addonInstallationId.isEmpty();
}

// The items that common actions are placed around.
bool isPackageRelated(const operationItem_t& item)
{
    // Any item with a product code counts, so a main-list unpack step does too. An add-on's unpack
    // step carries only an installation id and does not count.
    return !item.productCode.isEmpty() || (item.type == OPERATION_CUSTOM_ACTION && isPackageBound(item.customAction));
}

// The package item of an action: by the affected product code, or by the
// add-on installation id; an empty value never matches.
bool isPackageOfAction(const operationItem_t& item, const customActionInfo_t& action)
{
    if (item.type != OPERATION_PKG)
        return false;
    if (!action.affectedProductCode.isEmpty() && item.productCode == action.affectedProductCode)
        return true;
    return !action.addonInstallationId.isEmpty() && item.installationId == action.addonInstallationId;
}

// Fields not set here keep their defaults, so a custom action item still needs its customAction
// filled in.
std::unique_ptr<operationItem_t> newItem(int type, const QString& productCode, const QString& installationId)
{
    auto item = std::make_unique<operationItem_t>();
    item->type = type;
    item->productCode = productCode;
    item->installationId = installationId;
    return item;
}

} // namespace

void CInstallationController::addPackageItems(int operationType)
{
    // Without settings the list is left unchanged.
    if (!m_pSettings)
        return;
    for (unsigned i = 0; i < m_pSettings->GetNumberOfPackages(); ++i) {
        pkgInfo_t* package = nullptr;
        // An index whose lookup fails or gives null is skipped.
        if (!m_pSettings->GetPackage(i, package) || !package)
            continue;
        switch (operationType) {
        case OPERATION_TYPE_INSTALL:
        case OPERATION_TYPE_MINOR_UPGRADE:
        case OPERATION_TYPE_PATCH_UPDATE:
            // Install-like operations append in package order and keep the installation id.
            // isPackageOfAction can then find add-on items by id.
            m_operations.push_back(newItem(OPERATION_PKG, package->productCode, package->installationId));
            break;
        case OPERATION_TYPE_UNINSTALL:
            // Each package goes to the front, so removal runs in reverse list order. For example,
            // packages A, B, C give C, B, A. The installation id is dropped, so add-on actions
            // never match these items.
            m_operations.insert(m_operations.begin(), newItem(OPERATION_PKG, package->productCode, QString()));
            break;
        case OPERATION_TYPE_REPAIR:
            // Add-ons are not repaired.
            if (package->installationId.isEmpty())
                m_operations.push_back(newItem(OPERATION_PKG, package->productCode, QString()));
            break;
        default:
            break;
        }
    }
}

void CInstallationController::updateCAsToOperationList(CInstallationSettings* settings, int kind)
{
    const QString method = QStringLiteral("CInstallationController::updateCAsToOperationList");
    InstallerTrace::start(method);
    if (!settings) {
        InstallerTrace::write(method + QStringLiteral("() Invalid settings!"));
        InstallerTrace::write(method + QStringLiteral(" END"));
        return;
    }
    QString addonId;
    // During an install, settings other than m_pSettings are an add-on configuration. Its actions
    // are then bound to the add-on's installation id.
    if (kind == OPERATION_TYPE_INSTALL && settings != m_pSettings) {
        InstallerTrace::write(method + QStringLiteral("() for addon installation."));
        addonId = settings->GetInstallationId();
    } else if (kind == OPERATION_TYPE_INSTALL) {
        // The main configuration's actions are added only if the list already holds an item with
        // the main product code. addPackageItems must therefore run first. An empty main code
        // never matches, so nothing is added.
        const QString mainCode = settings->GetMainProductCode();
        bool mainListed = false;
        for (const auto& item : m_operations)
            mainListed = mainListed || (!mainCode.isEmpty() && item->productCode == mainCode);
        if (!mainListed) {
            InstallerTrace::write(
                method + QStringLiteral("() skipping main package cas as main installation not selected."));
            InstallerTrace::write(method + QStringLiteral(" END"));
            return;
        }
    }

    struct phaseStep_t {
        caPhase_t phase;
        bool before;
    };
    QList<phaseStep_t> steps;
    // The before phase is handled before the after phase. Any other kind leaves steps empty and
    // adds nothing; patchUpdateInit passes the repair kind for that reason.
    if (kind == OPERATION_TYPE_INSTALL)
        steps = {{CA_PHASE_BEFORE_INSTALL, true}, {CA_PHASE_AFTER_INSTALL, false}};
    else if (kind == OPERATION_TYPE_REPAIR)
        steps = {{CA_PHASE_BEFORE_REPAIR, true}, {CA_PHASE_AFTER_REPAIR, false}};
    else if (kind == OPERATION_TYPE_UNINSTALL)
        steps = {{CA_PHASE_BEFORE_UNINSTALL, true}, {CA_PHASE_AFTER_UNINSTALL, false}};
    for (const phaseStep_t& step : qAsConst(steps)) {
        customActionInfo_t action;
        // GetCA fills action for index i until it returns false, so a phase with no actions adds
        // nothing.
        for (unsigned i = 0; settings->GetCA(step.phase, i, action); ++i) {
            customActionInfo_t copy = action;
            if (!addonId.isEmpty()) {
                // An add-on's actions belong to the add-on package itself.
                copy.affectedPackage.clear();
                copy.addonInstallationId = addonId;
            }
            // Actions are inserted one by one in the order GetCA gives them. insertCAToList
            // decides each one's position.
            insertCAToList(copy, step.before);
        }
    }
    InstallerTrace::write(method + QStringLiteral(" END"));
}

void CInstallationController::insertCAToList(customActionInfo_t action, bool before)
{
    const QString method = QStringLiteral("CInstallationController::insertCAToList()");
    // position may equal the list size, which appends.
    auto insertAt = [this](size_t position, std::unique_ptr<operationItem_t> item) {
        m_operations.insert(m_operations.begin() + static_cast<std::ptrdiff_t>(position), std::move(item));
    };
    // Captures action by reference, so the programFolder set below is copied into the item.
    auto actionItem = [&action]() {
        auto item = newItem(OPERATION_CUSTOM_ACTION, QString(), QString());
        item->customAction = action;
        return item;
    };

    if (!isPackageBound(action)) {
        // No cache, no folder: the action is refused when it comes to run.
        const QString cache = getProductCachePath();
        // An empty cache path leaves programFolder empty.
        action.programFolder = cache.isEmpty() ? QString() : cache + kCommonCustomActionsFolder;
        // Before-actions keep their order at the head; after-actions go
        // right behind the last package-related item, each in front of the
        // ones placed before it. Without such an item both go to the end.
        size_t position = m_operations.size();
        // The first package-related item is the insert point. For [CA1, PKG A], a second common
        // before-action lands at index 1, giving [CA1, CA2, PKG A].
        if (before) {
            for (size_t i = 0; i < m_operations.size(); ++i) {
                if (isPackageRelated(*m_operations[i])) {
                    position = i;
                    break;
                }
            }
        } else {
            // Scanning from the end, position becomes the index just behind the last
            // package-related item. For [PKG A, PKG B, CA1] it is 2.
            for (size_t i = m_operations.size(); i > 0; --i) {
                if (isPackageRelated(*m_operations[i - 1])) {
                    position = i;
                    break;
                }
            }
        }
        insertAt(position, actionItem());
        return;
    }

    // Only the first matching package item is used. match equal to the list size means none was
    // found.
    size_t match = m_operations.size();
    for (size_t i = 0; i < m_operations.size(); ++i) {
        if (isPackageOfAction(*m_operations[i], action)) {
            match = i;
            break;
        }
    }
    // The action is dropped when its package is not in the list. An uninstall list has no
    // installation ids, so add-on actions always end here.
    if (match == m_operations.size()) {
        InstallerTrace::detail(
            method + QStringLiteral(" ignoring ca: %1 as the related PKG is not in operation items."),
            action.fileName);
        return;
    }

    QString productCode;
    std::unique_ptr<operationItem_t> unpack;
    if (!action.addonInstallationId.isEmpty()) {
        CInstallationSettings* addon = nullptr;
        pkgInfo_t* addonMain = nullptr;
        // For an add-on, the cache folder is named by the product code of the add-on
        // configuration's main package. Any missing link drops the action.
        if (!m_pSettings || !m_pSettings->GetAddonSettings(action.addonInstallationId, addon) || !addon ||
            !addon->GetPackage(unsigned(addon->GetMainPackageIndex()), addonMain) || !addonMain) {
            InstallerTrace::detail(
                method + QStringLiteral(" ignoring ca: %1 as the addon configuration of the related PKG is missing."),
                action.fileName);
            return;
        }
        productCode = addonMain->productCode;
        // The add-on unpack step carries only the installation id. execCurrentOperation passes
        // both fields to unpackPkgFiles.
        unpack = newItem(OPERATION_UNPACK_PKG, QString(), action.addonInstallationId);
    } else {
        // After the comparison with the installed products an installed
        // package counts as not selected; only an installation asks.
        const bool installation =
            m_operationType == OPERATION_TYPE_INSTALL || m_operationType == OPERATION_TYPE_MINOR_UPGRADE;
        pkgInfo_t* package = nullptr;
        // Only install and minor upgrade check selection. Repair and uninstall accept any package
        // that is listed.
        if (installation &&
            (!m_pSettings || !m_pSettings->FindPackage(action.affectedProductCode, package) || !package ||
             !package->selected)) {
            InstallerTrace::detail(method + QStringLiteral(" ignoring ca: %1 as the related PKG is not selected"),
                                   action.fileName);
            return;
        }
        productCode = action.affectedProductCode;
        unpack = newItem(OPERATION_UNPACK_PKG, productCode, QString());
    }
    const QString root = GetUnpackRoot();
    // The folder is unpack root + package cache folder + product code + "/CustomActions/". An
    // empty root leaves it empty.
    action.programFolder = root.isEmpty() ? QString()
                                          : root + QLatin1String(CachePath::kPackageCacheFolder) + productCode +
                                                kPackageCustomActionsFolder;

    if (!before) {
        // Each after-action goes directly behind its package item, so later ones stand in front of
        // earlier ones of the same package.
        insertAt(match + 1, actionItem());
        return;
    }
    // One unpack step ahead of all before-actions of the package.
    bool unpackListed = false;
    // Looks only in front of the package item for an unpack step with the same product code and
    // installation id.
    for (size_t i = 0; i < match; ++i) {
        const operationItem_t& item = *m_operations[i];
        unpackListed = unpackListed || (item.type == OPERATION_UNPACK_PKG && item.productCode == unpack->productCode &&
                                        item.installationId == unpack->installationId);
    }
    if (!unpackListed)
        insertAt(match++, std::move(unpack));
    insertAt(match, actionItem());
}
