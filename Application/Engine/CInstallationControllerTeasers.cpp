// Teaser frames of the progress page. The steps marked below are filled by
// the work on the teaser information.

#include "Application/Engine/CInstallationController.h"

bool CInstallationController::updateTeasers()
{
    // Step for the teaser information: asks the web-update core.
    return false;
}

bool CInstallationController::loadTeasers(QVector<teaserUiInfo_t>& /*teasers*/)
{
    // Step for the teaser information: builds the frames from the cache.
    return false;
}

void CInstallationController::downloadTeasers(bool /*ok*/)
{
    // Step for the teaser information: the core's answer.
}
