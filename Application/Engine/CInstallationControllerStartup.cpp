// Resource completion, language choice and the start-up checks. The steps
// marked below are filled by the work on the start-up checks.

#include "Application/Engine/CInstallationController.h"

void CInstallationController::resourceFilesCopied(bool /*success*/, bool /*flag*/)
{
    // Step for the start-up checks: runs them and sends the operation type.
}

bool CInstallationController::getLanguageInfo(QMap<uint, QString>& /*languages*/, int& /*defaultLanguageId*/,
                                              int& /*cmdLineLanguageId*/)
{
    // Step for the start-up checks: the configured languages.
    return false;
}

bool CInstallationController::isSupportedOsEdition()
{
    // Step for the start-up checks: the Windows edition test.
    return false;
}
