// Operation results and the product selection. The steps marked below are
// filled by the work on the operation results and the product list.

#include "Application/Engine/CInstallationController.h"

void CInstallationController::getOperationResults(QStringList& /*succeeded*/, QStringList& /*pending*/,
                                                  QString& /*autostartProduct*/,
                                                  bool& /*removeMemCardFilesDefault*/,
                                                  bool& /*removableMediaFolderExists*/, QString& /*version*/)
{
    // Step for the operation results.
}

int CInstallationController::getProductSelectionInfos(QVector<selectionItemInfo_t>& /*rows*/)
{
    // Step for the operation results: the rows of the selection page.
    return 0;
}

bool CInstallationController::getAddonSelectionInfos(QVector<selectionItemInfo_t>& /*rows*/)
{
    // Step for the operation results: the add-ons that can be installed.
    return false;
}

void CInstallationController::setSelectionInfo(QMap<QString, QPair<bool, bool> > /*selection*/)
{
    // Step for the product list: marks the user's choice.
}
