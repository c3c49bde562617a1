// The main window's part in web updates.

#include "Application/UI/CInstallerMainWindow.h"

#include "Application/UI/ApplicationExit.h"
#include "Application/UI/CInstallerWizard.h"

void CInstallerMainWindow::checkWebUpdate()
{
    m_operation = WuChecking;
    if (m_pController)
        m_pController->CheckWebUpdate();
}

void CInstallerMainWindow::updateTeasers()
{
    m_operation = TeaserUpdating;
    if (m_pController)
        m_pController->updateTeasers();
}

void CInstallerMainWindow::download()
{
    m_operation = WuDownloading;
    if (m_pController)
        m_pController->downloadUpdates();
}

void CInstallerMainWindow::silentWuCheckResult(bool found, bool forced, QString current, QString latest,
                                               QString sizeMb)
{
    Q_UNUSED(forced) Q_UNUSED(current) Q_UNUSED(latest) Q_UNUSED(sizeMb)
    m_operation = Idle;
    if (m_pController)
        m_pController->ReleaseController();
    // The only run whose exit code says something: 1 when an update exists.
    ApplicationExit::exit(found ? 1 : 0);
}

void CInstallerMainWindow::fullWuDownloaded()
{
    m_operation = Idle;
    m_bDownloadedInstallerPending = true;
}

void CInstallerMainWindow::wuFinished(int status)
{
    m_operation = Idle;
    if (status == 1 && m_pWizard)
        m_pWizard->jumpToPage(WizardPageIds::PAGE_LANGUAGE_SELECTION);
}

void CInstallerMainWindow::wuChecked(bool found, bool forced, QString current, QString latest, QString sizeMb)
{
    Q_UNUSED(found) Q_UNUSED(forced) Q_UNUSED(current) Q_UNUSED(latest) Q_UNUSED(sizeMb)
    m_operation = Idle;
}

void CInstallerMainWindow::advanceToLicenseAgreement()
{
    if (m_pWizard)
        m_pWizard->nextClicked();
}

void CInstallerMainWindow::wuCorrupted()
{
    m_operation = Idle;
    showErrorBox(tr("Something's gone wrong"), tr("The downloaded installer is damaged or not signed by us."), this);
}

void CInstallerMainWindow::wuCancelled()
{
    m_operation = Idle;
}

void CInstallerMainWindow::wuCheckFinishedForMultiple(bool found, bool forced)
{
    Q_UNUSED(found) Q_UNUSED(forced)
    m_operation = Idle;
}

void CInstallerMainWindow::disableCancel()
{
    if (m_pWizard)
        m_pWizard->setButtonEnabled(CIxoWizardButtons::Cancel, false);
}

void CInstallerMainWindow::enableCancel()
{
    if (m_pWizard && m_pWizard->isCancelEnabled())
        m_pWizard->setButtonEnabled(CIxoWizardButtons::Cancel, true);
}
