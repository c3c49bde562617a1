// Steps of the operation flows whose work belongs elsewhere: each is
// completed by the work it names, and until then does nothing, so that the
// operation's own outcome stays right without it.

#include "Application/Engine/CInstallationController.h"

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
