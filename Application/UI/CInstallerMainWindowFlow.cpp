// From the detected operation type to a wizard on screen, and the user's
// decision to start the operation.

#include "Application/UI/CInstallerMainWindow.h"

#include "Application/UI/CCopyFilesDlg.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/Utilities/InstallerTrace.h"
#include "Application/Utilities/SignalConnection.h"

namespace {

void require(const QMetaObject::Connection& connection, const char* what)
{
    SignalConnection::require(connection, what);
}

} // namespace

void CInstallerMainWindow::setOperationType(CInstallationController::operationType type, bool launcherConnected)
{
    Q_UNUSED(launcherConnected)
    if (!m_bUiEnabled)
        return;
    m_operType = type == CInstallationController::OPERATION_TYPE_ADDON_CONFIGURATION
                     ? CInstallationController::OPERATION_TYPE_INSTALL
                     : type;
    switch (type) {
    case CInstallationController::OPERATION_TYPE_NONE:
        showInitError(1620);
        releaseAndQuit();
        return;
    case CInstallationController::OPERATION_TYPE_FILE_COPY:
        // The copy runs behind the hidden window, under the splash.
        CCopyFilesDlg::runWhileCopying(m_pController, this);
        return;
    case CInstallationController::OPERATION_TYPE_CHECK_WU:
        if (m_pController) {
            require(connect(m_pController, &CInstallationController::wuFound, this,
                            &CInstallerMainWindow::silentWuCheckResult, Qt::QueuedConnection),
                    "InstallerMainWindow: wuFound -> silentWuCheckResult");
        }
        checkWebUpdate();
        return;
    default:
        break;
    }
    if (m_pWizard)
        return;
    buildWizard();
}

void CInstallerMainWindow::buildWizard()
{
    using C = CInstallationController;
    using W = CInstallerMainWindow;
    const Qt::ConnectionType queued = Qt::QueuedConnection;
    if (m_pController) {
        require(connect(m_pController, &C::wuFound, this, &W::wuChecked, queued),
                "InstallerMainWindow: wuFound -> wuChecked");
    }
    m_pWizard = new CInstallerWizard(this);
    adjustSize();
    m_buildType = m_pController ? m_pController->getBuildType() : 0;
    m_pWizard->setupUi(m_graphicsFolder, m_buildType);

    require(connect(m_pWizard, &CInstallerWizard::rejected, this, &W::cancelClicked),
            "InstallerMainWindow: wizard rejected");
    require(connect(m_pWizard, &CInstallerWizard::accepted, this, &W::wizardFinished),
            "InstallerMainWindow: wizard accepted");
    require(connect(m_pWizard, &CInstallerWizard::startOperation, this, &W::startOperation),
            "InstallerMainWindow: wizard startOperation");
    require(connect(m_pWizard, &CInstallerWizard::checkWebUpdate, this, &W::checkWebUpdate),
            "InstallerMainWindow: wizard checkWebUpdate");
    require(connect(m_pWizard, &CInstallerWizard::download, this, &W::download),
            "InstallerMainWindow: wizard download");
    require(connect(m_pWizard, &CInstallerWizard::updateTeasers, this, &W::updateTeasers),
            "InstallerMainWindow: wizard updateTeasers");

    if (m_pController) {
        require(connect(m_pController, &C::installProgress, m_pWizard, &CInstallerWizard::operationProgress, queued),
                "InstallerMainWindow: installProgress");
        require(connect(m_pController, &C::installProgressReset, m_pWizard,
                        &CInstallerWizard::operationProgressReset, queued),
                "InstallerMainWindow: installProgressReset");
        require(connect(m_pController, &C::installEnd, this, &W::operationFinished, queued),
                "InstallerMainWindow: installEnd");
        require(connect(m_pController, &C::installCanceled, this, &W::operationCanceled, queued),
                "InstallerMainWindow: installCanceled");
        require(connect(m_pController, &C::fullWebUpdateDownloaded, this, &W::fullWuDownloaded, queued),
                "InstallerMainWindow: fullWebUpdateDownloaded");
        require(connect(m_pController, &C::wuFinished, this, &W::wuFinished, queued),
                "InstallerMainWindow: wuFinished");
        require(connect(m_pController, &C::fullWebUpdateCorrupted, this, &W::wuCorrupted, queued),
                "InstallerMainWindow: fullWebUpdateCorrupted");
        require(connect(m_pController, &C::fullWebUpdateCorruptedInvalidSignature, this, &W::wuCorrupted, queued),
                "InstallerMainWindow: fullWebUpdateCorruptedInvalidSignature");
        require(connect(m_pController, &C::operationCannotCancel, m_pWizard, &CInstallerWizard::disableCancel, queued),
                "InstallerMainWindow: operationCannotCancel -> wizard");
        require(connect(m_pController, &C::operationCannotCancel, this, &W::disableCancel, queued),
                "InstallerMainWindow: operationCannotCancel");
        require(connect(m_pController, &C::operationCanCancel, this, &W::enableCancel, queued),
                "InstallerMainWindow: operationCanCancel");
        m_pController->getSilentMode(m_silentMode);
    }
    m_pWizard->m_operType = m_operType;

    const bool install = m_operType == C::OPERATION_TYPE_INSTALL || m_operType == C::OPERATION_TYPE_MINOR_UPGRADE;
    if (install && m_pController) {
        m_mainPackageVersion = m_pController->getMainPackageVersion();
        QMap<uint, QString> languages;
        int defaultId = -1;
        int forcedId = -1;
        if (m_pController->getLanguageInfo(languages, defaultId, forcedId)) {
            if (forcedId != -1)
                defaultId = forcedId;
            if (defaultId != -1)
                setLanguage(static_cast<uint>(defaultId));
        }
        if (m_silentMode.flags[SILENT_FULLY])
            m_pController->StartOperation(C::OPERATION_TYPE_INSTALL);
    }

    if (m_operType == C::OPERATION_TYPE_WEB_INSTALLATION)
        addWebUpdatePages(true);

    addContentWidget(m_pWizard);
    adjustSize();
    if (!m_silentMode.flags[SILENT_FULLY])
        setVisible(true);
}

void CInstallerMainWindow::startOperation()
{
    const int type = m_pWizard ? m_pWizard->m_operType : static_cast<int>(m_operType);
    InstallerTrace::write(QStringLiteral("CInstallerMainWindow::startOperation() m_operType: %1").arg(type));
    if (type == 3 || type == 4 || type == 10)
        m_operation = Installing;
    else if (type == 6)
        m_operation = Uninstalling;
    else if (type == 7)
        m_operation = Repairing;
    if (m_pController)
        m_pController->StartOperation(static_cast<CInstallationController::operationType>(type));
}

namespace {

void chooseMaintenance(CInstallerWizard* wizard, CInstallationController::operationType& windowType,
                       CInstallationController::operationType chosen)
{
    windowType = chosen;
    wizard->m_operType = chosen;
    wizard->setStartId(WizardPageIds::PAGE_MAINTENANCE);
    wizard->nextClicked();
}

} // namespace

void CInstallerMainWindow::initRepair()
{
    if (m_pWizard)
        chooseMaintenance(m_pWizard, m_operType, CInstallationController::OPERATION_TYPE_REPAIR);
}

void CInstallerMainWindow::initUninstall()
{
    if (m_pWizard)
        chooseMaintenance(m_pWizard, m_operType, CInstallationController::OPERATION_TYPE_UNINSTALL);
}

void CInstallerMainWindow::initAddonInstall()
{
    if (m_pWizard)
        chooseMaintenance(m_pWizard, m_operType, CInstallationController::OPERATION_TYPE_INSTALL);
}
