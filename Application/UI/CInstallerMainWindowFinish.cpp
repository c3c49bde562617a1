// The end of the wizard: the result page's choices reach the controller,
// the restart follows the user's answer, and the installed product (or a
// downloaded installer) starts only when the user pressed the button that
// says so.

#include "Application/UI/CInstallerMainWindow.h"

#include "Application/UI/CFinishPage.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/UserNotice.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "CommonWidgets/Application/IxoMessageBox.h"
#include "Shared/InstallerTrace.h"

void CInstallerMainWindow::wizardFinished(bool rebootRequired, bool restartNow)
{
    InstallerTrace::write(QStringLiteral("CInstallerMainWindow::wizardFinished(rebootRequired: %1, reboot:: %2)")
                              .arg(rebootRequired)
                              .arg(restartNow));
    // Finish on a page that offered now or later is the answer: "later" is
    // not asked again.
    restartAnswer_t answer = RestartAsk;
    if (restartNow)
        answer = RestartNow;
    else if (m_pWizard && m_pWizard->isRestartChoiceShown())
        answer = RestartLater;
    finishRun(rebootRequired, answer, true);
}

void CInstallerMainWindow::closeResultPage()
{
    auto* finish = qobject_cast<CFinishPage*>(m_pWizard->currentPage());
    if (finish && finish->leadsToRestartChoice() && m_pWizard->nextId() != -1) {
        m_pWizard->nextClicked();
        return;
    }
    // Closing is no "Start": the page's choices are kept, nothing starts.
    finishRun(m_pWizard->isRebootRequired(), RestartAsk, false);
}

void CInstallerMainWindow::finishRun(bool rebootRequired, restartAnswer_t answer, bool startPrograms)
{
    hide();
    if (m_bDownloadedInstallerPending) {
        // Only an installer the engine reported downloaded and trusted.
        if (startPrograms)
            startPendingInstaller();
    } else if (OperationKind::isInstallation(m_operType) && m_bInstallSucceeded && m_pController) {
        if (auto* finish = m_pWizard ? qobject_cast<CFinishPage*>(m_pWizard->page(WizardPageIds::PAGE_FINISHED))
                                     : nullptr) {
            if (finish->isRemoveFilesChecked())
                m_pController->deleteMMCFiles();
            // A consent the user never saw is not stored.
            bool consent = false;
            if (finish->consentToStore(&consent))
                m_pController->setCDC(consent);
        }
        m_pController->setMMCInstallationFlag();
        if (rebootRequired) {
            m_pController->StoreAutostart();
            restartIfWanted(answer);
        } else if (startPrograms && !m_silentMode.flags[SILENT_FULLY]) {
            if (!CInstallerUtils::IsVista64())
                m_pController->OpenAutolaunchApplications();
        }
    } else if (rebootRequired && m_pController && OperationKind::isRemovalOrRepair(m_operType)) {
        // A repair or removal that needs a restart follows the same choice.
        restartIfWanted(answer);
    }
    endRun();
}

void CInstallerMainWindow::restartIfWanted(restartAnswer_t answer)
{
    if (answer == RestartNow || (answer == RestartAsk && askRestart()))
        m_pController->Reboot();
}

bool CInstallerMainWindow::askRestart()
{
    UserNotice::box_t box;
    box.title = tr("Restart needed");
    box.text = tr("It is highly recommended that you restart your computer now. <br><br>Connecting your device "
                  "to your computer without restarting the computer may lead to serious system problems.");
    box.buttons = CIxoMessageBox::Restart | CIxoMessageBox::Later;
    // Return keeps the work open on the screen.
    box.defaultButton = CIxoMessageBox::Later;
    return runBox(box, this) == CIxoMessageBox::Restart;
}
