// The user's Cancel (and the window manager's close): the question the
// running activity calls for, and what a confirmed cancel does.

#include "Application/UI/CInstallerMainWindow.h"

#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CInstallerWizardPage.h"
#include "Application/UI/InstallerText.h"
#include "Shared/InstallerTrace.h"

// Chooses the question from m_operation. Each running activity asks its own question and returns.
// Checking on any page but the welcome page, and every other state, falls through to the idle
// question at the end.
void CInstallerMainWindow::cancelClicked()
{
    InstallerTrace::write(QStringLiteral("CInstallerMainWindow::cancelClicked() START"));
    // Rich form of the name, because every question below is rich text.
    const QString product = InstallerText::richName(tr("Brelt Dorod"));
    switch (m_operation) {
    case WuDownloading:
        // A download that is not a web installation is cancelled at once, without asking, and the
        // window stays up.
        if (!OperationKind::isWebInstallation(m_operType)) {
            if (m_pController)
                m_pController->CancelOperation();
            return;
        }
        if (askYesNo(tr("Cancel downloading?"),
                     tr("Are you sure you want to cancel downloading %1?", "%1 = name of the application")
                         .arg(product))) {
            // The window is hidden before the controller is told to cancel. endRun then finishes
            // the run.
            hide();
            if (m_pController)
                m_pController->CancelOperation();
            endRun();
        }
        return;
    case Installing:
        if (askYesNo(tr("Cancel installation?"),
                     tr("Are you sure you want to cancel the %1 installation?", "%1 = Name of the product")
                         .arg(product))) {
            // Unlike the download case, the window stays up and endRun is not called. The rest is
            // left to whoever receives cancelOngoingOperation.
            if (m_pController)
                m_pController->CancelOperation();
            emit cancelOngoingOperation();
        }
        return;
    case Uninstalling:
    case Repairing: {
        // Repair and uninstall share one branch. Only their wording differs.
        const bool uninstall = m_operation == Uninstalling;
        const QString title = uninstall ? tr("Cancel uninstallation?") : tr("Cancel repair?");
        const QString text =
            uninstall ? tr("Are you sure you want to cancel the uninstallation of %1?", "%1 = Name of the product")
                      : tr("Are you sure you want to cancel the %1 repair?", "%1 = Name of the product");
        if (askYesNo(title, text.arg(product))) {
            if (m_pController)
                m_pController->CancelOperation();
            // Cancel is disabled after a confirmed cancel, so the question cannot be asked again
            // while the controller stops.
            if (m_pWizard) {
                m_pWizard->setButtonEnabled(CIxoWizardButtons::Cancel, false);
                // Kept by the page too: a later refresh of the bar (a
                // language change) would offer Cancel again.
                if (CInstallerWizardPage* page = m_pWizard->currentPage())
                    page->setButtonEnabled(CIxoWizardButtons::Cancel, false);
            }
        }
        return;
    }
    case WuChecking:
        // While checking on the welcome page, Cancel calls nextClicked instead of asking.
        if (m_pWizard && m_pWizard->currentId() == WizardPageIds::PAGE_WELCOME) {
            m_pWizard->nextClicked();
            return;
        }
        break;
    default:
        break;
    }
    // Nothing runs: the question names the page the user leaves.
    const bool maintenance = m_pWizard && m_pWizard->currentId() == WizardPageIds::PAGE_MAINTENANCE;
    const bool leave =
        maintenance
            ? askYesNo(tr("Cancel maintenance?"),
                       tr("Are you sure you want to cancel the %1 maintenance?", "%1 = Name of the product").arg(product))
            : askYesNo(tr("Cancel installation?"),
                       tr("Are you sure you want to cancel installing %1?", "%1 = name of the application").arg(product));
    // Only a Yes ends the run. A No leaves everything as it was.
    if (leave)
        endRun();
}
