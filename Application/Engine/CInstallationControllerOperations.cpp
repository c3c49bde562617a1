// The operations: the start and continue commands, and the end of each
// item. The steps marked below are filled by the work on the operation
// flows.

#include "Application/Engine/CInstallationController.h"

void CInstallationController::installInit()
{
    // Step for the operation flows: the install command.
}

void CInstallationController::uninstallInit()
{
    // Step for the operation flows: the uninstall command.
}

void CInstallationController::repairInit()
{
    // Step for the operation flows: the repair command.
}

void CInstallationController::patchUpdateInit()
{
    // Step for the operation flows: the patch-update command.
}

bool CInstallationController::lastOperation()
{
    // Step for the operation flows: the finishing steps after the last
    // item. Until the operation list is built there is no item left.
    return true;
}

void CInstallationController::execCurrentOperation()
{
    // Step for the operation flows: runs the current item.
}

void CInstallationController::finish(bool /*rebootNeeded*/)
{
    // Step for the operation flows: records the item and posts the next.
}

void CInstallationController::caComplete(uint /*exitCode*/)
{
    // Step for the operation results: the end of a custom action.
}
