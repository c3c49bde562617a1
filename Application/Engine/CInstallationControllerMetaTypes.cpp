// The types the controller's signals and slots carry, registered under the
// names queued connections look up. A file of its own: the user interface's
// tests link it beside their fake controller.

#include "Application/Engine/CInstallationController.h"

void CInstallationController::registerMetaTypes()
{
    qRegisterMetaType<CInstallationController::operationType>("CInstallationController::operationType");
    qRegisterMetaType<installerSilentMode_t>("installerSilentMode_t");
    qRegisterMetaType<errorInfo_t*>("errorInfo_t*");
    qRegisterMetaType<teaserUiInfo_t>("teaserUiInfo_t");
    qRegisterMetaType<QVector<teaserUiInfo_t> >("QVector<teaserUiInfo_t>");
    qRegisterMetaType<productUpdateInfo_t>("productUpdateInfo_t");
    qRegisterMetaType<QVector<productUpdateInfo_t> >("QVector<productUpdateInfo_t>");
    qRegisterMetaType<QMap<QString, QPair<bool, bool> > >("QMap<QString,QPair<bool,bool> >");
    CUpdateManager::registerMetaTypes();
}
