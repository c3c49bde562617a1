// Steps of the operation flows whose work belongs elsewhere: each is
// completed by the work it names, and until then does nothing, so that the
// operation's own outcome stays right without it.

#include "Application/Engine/CInstallationController.h"

void CInstallationController::addPackageItems(int /*operationKind*/)
{
    // Step for the operation list: one package item per package of the
    // run's list, as the operation kind orders them.
}

void CInstallationController::updateCAsToOperationList(CInstallationSettings* /*settings*/, int /*kind*/)
{
    // Step for the operation list: the custom actions of one configuration.
}

void CInstallationController::removeNotSelectedPackages()
{
    // Step for the package filters: RemoveNotSelectedInstallations.
}

void CInstallationController::removeNotAllowedUninstalls()
{
    // Step for the package filters: RemoveNotAllowedUninstalls.
}

void CInstallationController::removeNotAllowedRepairs()
{
    // Step for the package filters: RemoveNotAllowedRepairs.
}

QString CInstallationController::componentPath(const QString& /*productCode*/, const QString& /*componentCode*/)
{
    // Step for the custom actions: GetComponentPath.
    return QString();
}

bool CInstallationController::execCustomAction(const customActionInfo_t& /*ca*/)
{
    // Step for the custom actions: the package handler runs the action
    // (ExecCA) and answers with caComplete.
    return false;
}

void CInstallationController::checkPackageCache()
{
    // Step for the cache maintenance: CheckCache with the cache root.
}

int CInstallationController::selectPatchablePackages()
{
    // Step for the cache maintenance: SelectPatchablePackgaes with the
    // package cache folder. Until then no package has a patch.
    return 0;
}

void CInstallationController::cleanOldCaches()
{
    // Step for the cache maintenance: CleanOldInstallations with the cache
    // root, the installation id, the older cache root and the main product.
}

void CInstallationController::ensureWindowsInstallerCache(const QString& /*productCode*/)
{
    // Step for the cache maintenance: EnsureWindowsInstallerCache, for the
    // log only.
}

void CInstallationController::unpinProduct()
{
    // Step for pinning: unpins the product and records both pin states.
}

void CInstallationController::pinProduct()
{
    // Step for pinning: pins the product again.
}

void CInstallationController::addFirewallRules()
{
    // Step for the firewall rules.
}

void CInstallationController::deleteFirewallRules()
{
    // Step for the firewall rules.
}

void CInstallationController::initialiseTotalProgress(int /*packageCount*/, int /*kind*/)
{
    // Step for the overall progress: counts the progress-bearing items.
}
