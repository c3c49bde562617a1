// Payload files by language and the disk-space query. The steps marked
// below are filled by the work on the package cache and the payload files.

#include "Application/Engine/CInstallationController.h"

void CInstallationController::getLanguageFileInfo(QString* /*folder*/, QString* /*fileName*/)
{
    // Step for the payload files: the translation of the current language.
}

void CInstallationController::getEulaInfo(QString* /*folder*/, QString* /*prefix*/, QString* /*format*/)
{
    // Step for the payload files: the licence texts.
}

bool CInstallationController::checkInstallationDiskSpace(QString& /*drive*/, QString& /*sizeText*/,
                                                         bool& /*inGigabytes*/)
{
    // Step for the package cache: the free space of the target drive.
    return false;
}
