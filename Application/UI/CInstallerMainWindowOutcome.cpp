// Ends of operations and start-up errors: the result pages are filled, the
// numbered failures shown with the system's text of their code, and the
// run ends where nobody could go on.

#include "Application/UI/CInstallerMainWindow.h"

#include "Application/UI/CCompletePage.h"
#include "Application/UI/CFinishPage.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CInstallerWizardPage.h"
#include "Application/UI/CRestartPage.h"
#include "Application/UI/InstallerText.h"
#include "Application/UI/UserNotice.h"
#include "CommonWidgets/Application/IxoMessageBox.h"

// Same as the two-argument form with an empty parameter.
void CInstallerMainWindow::showInitError(uint code)
{
    showInitError(code, QString());
}

// Clearing m_bUiEnabled makes setOperationType ignore anything the engine reports afterwards. The
// box has no parent window, and endRun follows only once it is closed.
void CInstallerMainWindow::showInitError(uint code, QString parameter)
{
    m_bUiEnabled = false;
    QString title;
    QString text;
    QString details;
    getErrorTexts(code, parameter, title, text, details);
    showErrorTexts(title, text, details, nullptr);
    // Nothing was done: a script must not read this run as a success. The
    // silent web-update check keeps its own 0/1 answer.
    m_outcome = runOutcome_t();
    // The outcome is rebuilt from a fresh value, so no field of an earlier operation's outcome
    // survives next to NotStarted and the code.
    m_outcome.ending = runOutcome_t::NotStarted;
    m_outcome.code = code;
    m_outcome.updateCheck = m_pController && m_pController->isCheckWuMode();
    endRun();
}

// The id decides where the results go, not the page's class. On a 64-bit Vista system an
// installation registers a CCompletePage under PAGE_FINISHED, and PAGE_FINISHED is still returned.
// An add-on chosen from maintenance also gets PAGE_FINISHED, because addMaintenanceChoicePages
// registers that page for it. The caller must have checked that m_pWizard exists.
int CInstallerMainWindow::resultPageId() const
{
    // Repair and removal end on the complete page; an installation (also an
    // add-on's) on page 9, whichever page stands there.
    if (OperationKind::isRemovalOrRepair(m_operType) || !m_pWizard->page(WizardPageIds::PAGE_FINISHED))
        return WizardPageIds::PAGE_COMPLETED;
    return WizardPageIds::PAGE_FINISHED;
}

void CInstallerMainWindow::showResults(bool consent, int completeResult, bool jump)
{
    if (!m_pWizard || !m_pController)
        return;
    QStringList succeeded;
    QStringList failed;
    QString application;
    bool removeDefault = false;
    bool removableFolder = false;
    QString version;
    m_pController->getOperationResults(succeeded, failed, application, removeDefault, removableFolder, version);
    // A run counts as having installed something when at least one item succeeded. finishRun and
    // operationOutcome read this flag later.
    m_bInstallSucceeded = !succeeded.isEmpty();
    const int resultId = resultPageId();
    CInstallerWizardPage* resultPage = m_pWizard->page(resultId);
    // The result page is filled according to its class. A finish page gets the full lists and the
    // reboot state; a complete page gets only a result code.
    if (auto* finish = qobject_cast<CFinishPage*>(resultPage)) {
        finish->setResults(application, succeeded, failed, removeDefault, removableFolder,
                           m_pController->isRebootRequired(), consent, version);
    } else if (auto* complete = qobject_cast<CCompletePage*>(resultPage)) {
        // Example: an installation reported as Succeeded whose succeeded list is empty is shown as
        // Failed. Repair and removal results pass through unchanged.
        const bool installation = OperationKind::isInstallation(m_operType);
        // An installation that installed nothing has failed, as the finish
        // page says it.
        complete->setResult(installation && completeResult == CCompletePage::Succeeded && succeeded.isEmpty()
                                ? int(CCompletePage::Failed)
                                : completeResult);
    }
    if (jump && resultPage)
        m_pWizard->jumpToPage(resultId);
    // The restart page exists only for installations, add-ons and patch updates. For other types
    // the cast yields null and this step is skipped.
    if (auto* restart = qobject_cast<CRestartPage*>(m_pWizard->page(WizardPageIds::PAGE_RESTART)))
        restart->setProductName(application);
}

// Every end handler calls this first. It closes any open message box, such as a cancel
// confirmation, and gives the Cancel button back before the results are shown.
void CInstallerMainWindow::operationEnded()
{
    m_operation = Idle;
    emit closeMessageBox();
    if (m_pWizard)
        m_pWizard->releaseCancel();
    syncCloseButton();
}

// installedAny is taken from m_bInstallSucceeded as it stands at the time of the call.
runOutcome_t CInstallerMainWindow::operationOutcome(runOutcome_t::ending_t ending, uint code) const
{
    runOutcome_t outcome;
    outcome.ending = ending;
    outcome.code = code;
    outcome.installation = OperationKind::isInstallation(m_operType);
    outcome.installedAny = m_bInstallSucceeded;
    return outcome;
}

void CInstallerMainWindow::operationFailed(uint code)
{
    operationEnded();
    m_outcome = operationOutcome(runOutcome_t::Failed, code);
    // When the main product did get installed despite the failure, the outcome also lists what was
    // not installed. That list is taken from the second output of getOperationResults.
    if (m_outcome.installation && m_pController && m_pController->hasInstalledMainProduct()) {
        m_outcome.mainProductInstalled = true;
        QStringList succeeded;
        QString application;
        bool removeDefault = false;
        bool removableFolder = false;
        QString version;
        m_pController->getOperationResults(succeeded, m_outcome.notInstalled, application, removeDefault,
                                           removableFolder, version);
    }
    // Code 0 never shows a box. The failed package is added only to details that are not empty.
    if (code != 0 && m_silentMode.flags[SILENT_SHOW_ERRORS]) {
        QString title;
        QString text;
        QString details;
        getErrorTexts(code, QString(), title, text, details);
        // The details say which package of the run failed.
        const QString package = m_pController ? m_pController->getFailedPackage() : QString();
        if (!details.isEmpty() && !package.isEmpty())
            details += QStringLiteral("<br>") +
                       tr("Package: %1", "%1 = file name of the package that failed").arg(InstallerText::richName(package));
        showErrorTexts(title, text, details, this);
    }
    // Nobody could leave a fully silent run through its result page.
    if (m_silentMode.flags[SILENT_FULLY]) {
        endRun();
        return;
    }
    // Consent is passed as false, and the wizard moves to the result page because jump is true.
    showResults(false, CCompletePage::Failed, true);
}

void CInstallerMainWindow::operationFinished()
{
    // m_bInstallSucceeded is cleared before showResults sets it again from this operation's list.
    // The outcome is built only after that, so installedAny describes this run. Without a
    // controller, nothing is recorded.
    operationEnded();
    if (m_pController) {
        m_bInstallSucceeded = false;
        // The reboot state is set on the wizard before the result page is filled.
        if (m_pWizard)
            m_pWizard->setRebootRequired(m_pController->isRebootRequired());
        showResults(m_pController->isCDCAccepted(), CCompletePage::Succeeded, false);
        m_outcome = operationOutcome(runOutcome_t::Succeeded, 0);
        if (m_pWizard)
            m_pWizard->operationFinished();
    }
    // Here the results are filled before the run ends, unlike the silent failure path.
    if (m_silentMode.flags[SILENT_FULLY])
        endRun();
}

void CInstallerMainWindow::operationCanceled()
{
    operationEnded();
    // The user's own decision: no failure.
    m_outcome = operationOutcome(runOutcome_t::Cancelled, 0);
    // A cancelled installation ends the run at once. A cancelled repair or removal shows its
    // complete page marked Cancelled, unless the run is fully silent.
    if (OperationKind::isInstallation(m_operType) || m_silentMode.flags[SILENT_FULLY]) {
        endRun();
        return;
    }
    showResults(false, CCompletePage::Cancelled, true);
}

// The box is modal. The outcome is stored only after it is closed, and endRun follows.
void CInstallerMainWindow::showFatalNotice(CIxoMessageBox::Icon icon, const QString& title, const QString& text,
                                           CIxoMessageBox::StandardButton button, QWidget* parent,
                                           const runOutcome_t& outcome)
{
    UserNotice::box_t box;
    box.icon = icon;
    box.title = title;
    box.text = text;
    box.buttons = button;
    runBox(box, parent);
    m_outcome = outcome;
    endRun();
}

// The failure code is shown in the box and also kept in the outcome.
void CInstallerMainWindow::customActionFailed(uint code)
{
    runOutcome_t outcome;
    outcome.ending = runOutcome_t::Failed;
    outcome.code = code;
    showFatalNotice(CIxoMessageBox::Critical, tr("Critical error"),
                    tr("Crital error (code: %1). Cannot proceed.", "%1 = Error code in numeric format").arg(code),
                    CIxoMessageBox::Ok, this, outcome);
}

void CInstallerMainWindow::newerVersionInstalled()
{
    // The product is there, newer: nothing to do is no failure.
    runOutcome_t newer;
    newer.ending = runOutcome_t::NewerInstalled;
    showFatalNotice(CIxoMessageBox::Information, tr("Already installed", "Dialogue title"),
                    tr("The current version of %1 is newer than the one being installed. Installation will not "
                       "continue.",
                       "%1 = Name of the product")
                        .arg(InstallerText::richName(tr("Brelt Dorod"))),
                    CIxoMessageBox::Close, this, newer);
}

// The box is shown with no parent window, and the outcome carries no code.
void CInstallerMainWindow::unknownStartupMode()
{
    runOutcome_t outcome;
    outcome.ending = runOutcome_t::NotStarted;
    showFatalNotice(CIxoMessageBox::Critical, tr("Initialisation failed"), tr("Installer can not proceed."),
                    CIxoMessageBox::Ok, nullptr, outcome);
}
