// From the detected operation type to a wizard on screen, and the user's
// decision to start the operation.

#include "Application/UI/CInstallerMainWindow.h"

#include "Application/UI/CCopyFilesDlg.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CInstallerWizardPage.h"
#include "Application/UI/PagePictures.h"
#include "Shared/InstallerTrace.h"
#include "Application/Utilities/SignalConnection.h"

using SignalConnection::require;

// Once showInitError has cleared m_bUiEnabled, any later report of an operation type is dropped,
// so no wizard can appear behind a run that has already ended.
void CInstallerMainWindow::setOperationType(CInstallationController::operationType type, bool launcherConnected)
{
    if (!m_bUiEnabled)
        return;
    // An add-on configuration is stored as an installation, so titles, outcomes and finishRun
    // treat it as one. The switch below and buildWizard still get the original `type`, so that
    // buildInstallationPages can load the product selection for it.
    m_operType = type == CInstallationController::OPERATION_TYPE_ADDON_CONFIGURATION
                     ? CInstallationController::OPERATION_TYPE_INSTALL
                     : type;
    // Three types never get a wizard: no operation, a plain file copy, and the web-update check.
    // Each returns before the build below.
    switch (type) {
    case CInstallationController::OPERATION_TYPE_NONE:
        // Ends the run after the box.
        showInitError(1620);
        return;
    case CInstallationController::OPERATION_TYPE_FILE_COPY:
        // The copy runs behind the hidden window, under the splash.
        CCopyFilesDlg::runWhileCopying(m_pController, this);
        return;
    // The check-only run routes wuFound to silentWuCheckResult instead of to wuChecked, which only
    // buildWizard connects. No page is ever built for it.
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
    // The wizard is built only once. A repeated report would otherwise create a second wizard and
    // connect every signal twice.
    if (m_pWizard)
        return;
    buildWizard(type, launcherConnected);
}

// The order matters here. The controller signals are connected first, then the wizard is created,
// set up and connected. After that the silent mode is read, the page set for the type is built,
// the titles are set, and only then is the window shown. Pages built in the switch read
// m_silentMode, so getSilentMode must come before it.
void CInstallerMainWindow::buildWizard(CInstallationController::operationType type, bool launcherConnected)
{
    using C = CInstallationController;
    using W = CInstallerMainWindow;
    const Qt::ConnectionType queued = Qt::QueuedConnection;
    // Controller signals are queued throughout. Each one runs later from the window's event loop
    // rather than inside the controller's emit.
    if (m_pController) {
        require(connect(m_pController, &C::wuFound, this, &W::wuChecked, queued),
                "InstallerMainWindow: wuFound -> wuChecked");
    }
    m_pWizard = new CInstallerWizard(this);
    require(connect(m_pWizard, &CInstallerWizard::currentIdChanged, this, &W::syncCloseButton),
            "InstallerMainWindow: wizard currentIdChanged");
#ifdef BRELT_WITH_PAGE_PICTURES
    // Only the demo's and the tests' builds look at the variable.
    CPagePictures::installFromEnvironment(this, m_pWizard);
#endif
    adjustSize();
    // With no controller the build type is 0, which productTitle turns into its Alpha title.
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
        require(connect(m_pController, &C::downloadedExeStarted, this, &W::downloadedInstallerStarted, queued),
                "InstallerMainWindow: downloadedExeStarted");
        require(connect(m_pController, &C::wuFinished, this, &W::wuFinished, queued),
                "InstallerMainWindow: wuFinished");
        require(connect(m_pController, &C::fullWebUpdateCorrupted, this, &W::wuCorrupted, queued),
                "InstallerMainWindow: fullWebUpdateCorrupted");
        require(connect(m_pController, &C::fullWebUpdateCorruptedInvalidSignature, this, &W::wuCorrupted, queued),
                "InstallerMainWindow: fullWebUpdateCorruptedInvalidSignature");
        // The first connection turns off the wizard's own Cancel and the second the window's. Only
        // the window hears operationCanCancel, so the wizard's button is given back through
        // releaseCancel when the operation ends.
        require(connect(m_pController, &C::operationCannotCancel, m_pWizard, &CInstallerWizard::disableCancel, queued),
                "InstallerMainWindow: operationCannotCancel -> wizard");
        require(connect(m_pController, &C::operationCannotCancel, this, &W::disableCancel, queued),
                "InstallerMainWindow: operationCannotCancel");
        require(connect(m_pController, &C::operationCanCancel, this, &W::enableCancel, queued),
                "InstallerMainWindow: operationCanCancel");
        // Without a controller, m_silentMode keeps the values it already had.
        m_pController->getSilentMode(m_silentMode);
    }
    // The wizard gets m_operType, so an add-on configuration reaches it as an installation.
    m_pWizard->setOperationType(m_operType);

    // Taken once here; the cases below and the visibility check at the end read the same flags.
    const bool silent = m_silentMode.flags[SILENT_FULLY];
    switch (type) {
    case C::OPERATION_TYPE_INSTALL:
    case C::OPERATION_TYPE_MINOR_UPGRADE:
    case C::OPERATION_TYPE_ADDON_CONFIGURATION:
        // False only when the user declined the edition warning or the disk-space warning. The run
        // then ends without the window ever having been shown.
        if (!buildInstallationPages(type, launcherConnected)) {
            endRun();
            return;
        }
        break;
    // A silent start goes straight to the engine and builds no pages, so the wizard stays empty
    // and hidden.
    case C::OPERATION_TYPE_MAINTENANCE:
        // A fully silent maintenance run uninstalls.
        if (silent)
            startOperationOfType(C::OPERATION_TYPE_UNINSTALL);
        else
            buildMaintenancePages();
        break;
    case C::OPERATION_TYPE_UNINSTALL:
        if (silent)
            startOperationOfType(C::OPERATION_TYPE_UNINSTALL);
        else
            buildUninstallOrRepairPages(true);
        break;
    // Repair has no silent branch. Its pages are built even in a fully silent run, but the window
    // stays hidden at the end of this method.
    case C::OPERATION_TYPE_REPAIR:
        buildUninstallOrRepairPages(false);
        break;
    case C::OPERATION_TYPE_ADDON_INSTALL:
        // The engine installs add-ons as an installation.
        if (silent)
            startOperationOfType(C::OPERATION_TYPE_INSTALL);
        else
            buildAddonPages();
        break;
    // The pages are built first and the operation is started afterwards, so the progress page
    // exists when the first progress report arrives.
    case C::OPERATION_TYPE_PATCH_UPDATE:
        buildPatchUpdatePages();
        // Nothing would enter the hidden progress page: start at once.
        if (silent)
            startOperation();
        break;
    // This is the only type for which a fully silent run ends without doing anything.
    case C::OPERATION_TYPE_WEB_INSTALLATION:
        if (silent) {
            // Nobody could answer the web installer's pages.
            InstallerTrace::write(
                QStringLiteral("CInstallerMainWindow::setOperationType() a fully silent web installation ends"));
            endRun();
            return;
        }
        buildWebInstallerPages();
        break;
    default:
        break;
    }
    // The web installer's pages are headed by the product as an
    // installation's are; untitled, its header would stay empty.
    if (OperationKind::hasProductHeader(m_operType)) {
        for (int id : m_pWizard->pageIds())
            m_pWizard->page(id)->setTitle(getPageTitle(id));
    }

    // The wizard is added only after all its pages exist, so adjustSize measures the complete set.
    addContentWidget(m_pWizard);
    adjustSize();
    // In a fully silent run the window stays hidden, while any operation started above runs
    // unseen.
    if (!m_silentMode.flags[SILENT_FULLY])
        setVisible(true);
}

// The wizard's type wins over m_operType, because chooseMaintenance may have changed it. Types
// other than an installation, an uninstall or a repair leave m_operation at its previous value.
void CInstallerMainWindow::startOperation()
{
    const OperationType type = m_pWizard ? m_pWizard->operationType() : m_operType;
    InstallerTrace::write(QStringLiteral("CInstallerMainWindow::startOperation() m_operType: %1").arg(static_cast<int>(type)));
    if (OperationKind::isInstallation(type))
        m_operation = Installing;
    else if (type == CInstallationController::OPERATION_TYPE_UNINSTALL)
        m_operation = Uninstalling;
    else if (type == CInstallationController::OPERATION_TYPE_REPAIR)
        m_operation = Repairing;
    // A failure of an earlier attempt is not this operation's result.
    m_outcome = runOutcome_t();
    // The outcome is reset before the engine starts, so a failure reported by this start is never
    // mixed with a previous attempt's fields.
    if (m_pController)
        m_pController->StartOperation(type);
}

// This is the silent path. It resets the outcome as startOperation does, but leaves m_operation
// untouched.
void CInstallerMainWindow::startOperationOfType(CInstallationController::operationType type)
{
    m_outcome = runOutcome_t();
    if (m_pController)
        m_pController->StartOperation(type);
}

// The order matters here. The type is set first so that the titles follow it, and the start id is
// set to the maintenance page. The chosen operation's pages are added before nextClicked, so the
// step forward finds the progress and result pages already registered. Without a wizard, nothing
// happens.
void CInstallerMainWindow::chooseMaintenance(CInstallationController::operationType chosen)
{
    if (!m_pWizard)
        return;
    m_operType = chosen;
    m_pWizard->setOperationType(chosen);
    m_pWizard->setStartId(WizardPageIds::PAGE_MAINTENANCE);
    addMaintenanceChoicePages(chosen);
    m_pWizard->nextClicked();
}

void CInstallerMainWindow::initRepair()
{
    chooseMaintenance(CInstallationController::OPERATION_TYPE_REPAIR);
}

void CInstallerMainWindow::initUninstall()
{
    chooseMaintenance(CInstallationController::OPERATION_TYPE_UNINSTALL);
}

void CInstallerMainWindow::initAddonInstall()
{
    // The add-on choice is passed as an installation, which addMaintenanceChoicePages reads as the
    // add-on case.
    chooseMaintenance(CInstallationController::OPERATION_TYPE_INSTALL);
}
