// What the end of a run hands to the launcher, the logged-on user and
// Windows. The steps marked below are filled by the work on the launcher,
// the statistics consent, autostart and restart.

#include "Application/Engine/CInstallationController.h"

void CInstallationController::deleteMMCFiles()
{
    // Step for the launcher connection.
}

bool CInstallationController::setMMCInstallationFlag()
{
    // Step for the removable-media flag.
    return false;
}

void CInstallationController::setCDC(bool /*accepted*/)
{
    // Step for the statistics consent.
}

bool CInstallationController::isCDCAccepted()
{
    // Step for the statistics consent.
    return false;
}

void CInstallationController::StoreAutostart()
{
    // Step for autostart and restart.
}

void CInstallationController::OpenAutolaunchApplications()
{
    // Step for autostart and restart.
}

bool CInstallationController::Reboot()
{
    // Step for autostart and restart.
    return false;
}
