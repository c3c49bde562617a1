// The main window's part in web updates: the pages of the check and the
// download, what runs, the caption's close button while the engine must not
// be interrupted, and the silent check.

#include "Application/UI/CInstallerMainWindow.h"

#include "Application/UI/CDownloadPage.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CLanguagePage2.h"
#include "Application/Utilities/SignalConnection.h"
#include "UI-WidgetLibrary/Application/IxoCaptionMenuBar.h"

using SignalConnection::require;

// Builds the page that shows languages and the update check's result, and registers it under the
// language-selection id. Controller results are queued, so they reach the page through the event
// loop after the emitter returns. The page is returned so the caller can wire more signals to it.
CLanguagePage2* CInstallerMainWindow::addCheckingLanguagePage(const QMap<uint, QString>& languages, uint languageId,
                                                              bool skipped, bool languageChoice)
{
    using W = CInstallerMainWindow;
    auto* page = new CLanguagePage2(m_pWizard, false, -1, skipped, languageChoice);
    m_pWizard->setPage(WizardPageIds::PAGE_LANGUAGE_SELECTION, page);
    page->setContentsMargins(25, 0, 25, 25);
    page->setLanguages(languages, languageId);
    // Without a controller the page is only filled with languages and never receives a check
    // result.
    if (m_pController) {
        // The failure comes first, then the answer of nothing found.
        require(connect(m_pController, &CInstallationController::wuCheckFailed, page, &CLanguagePage2::checkFailed,
                        Qt::QueuedConnection),
                "InstallerMainWindow: wuCheckFailed -> start page");
        require(connect(m_pController, &CInstallationController::wuFound, page, &CLanguagePage2::wuResult,
                        Qt::QueuedConnection),
                "InstallerMainWindow: wuFound -> start page");
    }
    // Choosing a language on the page changes the window's language.
    require(connect(page, &CLanguagePage2::languageChanged, this, &W::setLanguage),
            "InstallerMainWindow: start page languageChanged");
    // Retry after a failed check, in an installation as in the web installer.
    require(connect(m_pWizard, &CInstallerWizard::restartUpdateCheck, page, &CLanguagePage2::restartWebCheck),
            "InstallerMainWindow: restartUpdateCheck -> start page");
    // Qt calls slots in connection order, so the page resets through restartWebCheck before
    // checkWebUpdate starts the new check.
    require(connect(m_pWizard, &CInstallerWizard::restartUpdateCheck, this, &W::checkWebUpdate),
            "InstallerMainWindow: restartUpdateCheck");
    return page;
}

// Registers the download page and wires the controller's progress, completion, cancel and
// corruption signals to it, all queued. The last constructor argument is true when the silent
// mode's language-and-download flag is off.
void CInstallerMainWindow::addDownloadPage()
{
    using C = CInstallationController;
    using W = CInstallerMainWindow;
    const Qt::ConnectionType queued = Qt::QueuedConnection;
    auto* download = new CDownloadPage(m_pWizard, true, -1, !m_silentMode.flags[SILENT_SHOW_LANGUAGE_AND_DOWNLOAD]);
    m_pWizard->setPage(WizardPageIds::PAGE_DOWNLOAD, download);
    download->setContentsMargins(25, 0, 25, 25);
    require(connect(m_pWizard, &CInstallerWizard::restartUpdateDownload, download, &CDownloadPage::resetPage, queued),
            "InstallerMainWindow: restartUpdateDownload -> download page");
    // Both restart connections are queued and made in this order, so the page is reset before
    // download() asks the controller again.
    require(connect(m_pWizard, &CInstallerWizard::restartUpdateDownload, this, &W::download, queued),
            "InstallerMainWindow: restartUpdateDownload");
    // Without a controller only the wizard's restart signal is wired.
    if (!m_pController)
        return;
    C* c = m_pController;
    require(connect(c, &C::wuProgress, download, &CDownloadPage::wuProgress, queued),
            "InstallerMainWindow: wuProgress");
    require(connect(c, &C::wuFinished, download, &CDownloadPage::wuFinished, queued),
            "InstallerMainWindow: wuFinished -> download page");
    require(connect(c, &C::wuEstimatedTimeLeft, download, &CDownloadPage::wuEstimatedTimeLeft, queued),
            "InstallerMainWindow: wuEstimatedTimeLeft");
    require(connect(c, &C::fullWebUpdateDownloaded, download, &CDownloadPage::wuFinishedForFullPackage, queued),
            "InstallerMainWindow: fullWebUpdateDownloaded -> download page");
    require(connect(c, &C::wuCancelled, download, &CDownloadPage::wuCancelled, queued),
            "InstallerMainWindow: wuCancelled -> download page");
    require(connect(c, &C::fullWebUpdateCorrupted, download, &CDownloadPage::downloadFailed, queued),
            "InstallerMainWindow: fullWebUpdateCorrupted -> download page");
    require(connect(c, &C::fullWebUpdateCorruptedInvalidSignature, download,
                    &CDownloadPage::downloadFailedInvalidSignature, queued),
            "InstallerMainWindow: fullWebUpdateCorruptedInvalidSignature -> download page");
    // A cancel reaches both the page and the window, and the window then closes any box and goes
    // idle.
    require(connect(c, &C::wuCancelled, this, &W::wuCancelled, queued), "InstallerMainWindow: wuCancelled");
}

// Assembles the web installer: the checking page, its already-installed notice, the download page,
// and the start of the downloaded installer. The default and forced language ids from the
// controller are read but not used. The check starts last, once every connection exists.
void CInstallerMainWindow::buildWebInstallerPages()
{
    using C = CInstallationController;
    using W = CInstallerMainWindow;
    QMap<uint, QString> languages;
    if (m_pController) {
        int defaultId = -1;
        int forcedId = -1;
        m_pController->getLanguageInfo(languages, defaultId, forcedId);
    }
    // The whole wizard: this page finds out what to download, the download
    // page fetches it and hands over to it.
    CLanguagePage2* start = addCheckingLanguagePage(languages, m_currentLanguage, false, true);
    if (m_pController) {
        require(connect(m_pController, &C::alreadyInstalledForWebInstaller, start,
                        &CLanguagePage2::alreadyInstalledForWebInstaller, Qt::QueuedConnection),
                "InstallerMainWindow: alreadyInstalledForWebInstaller");
    }
    addDownloadPage();
    require(connect(m_pWizard, &CInstallerWizard::startDownloadedExe, this, &W::startDownloadedExe),
            "InstallerMainWindow: startDownloadedExe");
    // The check runs while the page shows; a result the engine held before
    // these connections existed is not waited for.
    checkWebUpdate();
}

// Acts only after fullWuDownloaded has set the pending flag. download() and wuCorrupted clear it
// again.
void CInstallerMainWindow::startDownloadedExe()
{
    // Only an installer the engine reported as downloaded and trusted.
    if (!m_bDownloadedInstallerPending)
        return;
    // qobject_cast yields null when there is no wizard, no page under this id, or a page of
    // another type, and the page step is then skipped.
    if (auto* page = qobject_cast<CDownloadPage*>(m_pWizard ? m_pWizard->page(WizardPageIds::PAGE_DOWNLOAD) : nullptr))
        page->startingToExecute();
    if (m_pController)
        m_pController->startToExecuteDownload();
}

// Returns false without a message when nothing is pending or there is no controller. It returns
// false after an error box when the controller fails to start the installer, and true only when it
// succeeds.
bool CInstallerMainWindow::startPendingInstaller()
{
    if (!m_bDownloadedInstallerPending || !m_pController)
        return false;
    if (m_pController->startDownloadedInstaller())
        return true;
    showErrorBox(tr("Something's gone wrong"), tr("The downloaded installer could not be started."), this);
    return false;
}

void CInstallerMainWindow::checkWebUpdate()
{
    // The operation is recorded even when there is no controller to run it.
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

// Clears the pending flag first, so an installer from an earlier download cannot be started while
// a new one is fetched.
void CInstallerMainWindow::download()
{
    m_operation = WuDownloading;
    m_bDownloadedInstallerPending = false;
    if (m_pController)
        m_pController->downloadUpdates();
}

// Only found is used: the outcome is reset, marked as an update check with its result, and the run
// ends at once.
void CInstallerMainWindow::silentWuCheckResult(bool found, bool forced, QString current, QString latest,
                                               QString sizeMb)
{
    Q_UNUSED(forced) Q_UNUSED(current) Q_UNUSED(latest) Q_UNUSED(sizeMb)
    m_operation = Idle;
    // The check's own answer: 1 when an update exists.
    m_outcome = runOutcome_t();
    m_outcome.ending = runOutcome_t::UpdateChecked;
    m_outcome.updateCheck = true;
    m_outcome.updateFound = found;
    endRun();
}

// Setting the pending flag is what lets startDownloadedExe and startPendingInstaller act.
void CInstallerMainWindow::fullWuDownloaded()
{
    emit closeMessageBox();
    m_operation = Idle;
    m_bDownloadedInstallerPending = true;
}

void CInstallerMainWindow::wuFinished(int status)
{
    emit closeMessageBox();
    m_operation = Idle;
    // A status of 1 takes the wizard one page back. Any other status only closes the box and goes
    // idle.
    if (status == 1 && m_pWizard)
        m_pWizard->backClicked();
}

// Of the check's result only forced is used: it tells the download page whether the update is
// mandatory.
void CInstallerMainWindow::wuChecked(bool found, bool forced, QString current, QString latest, QString sizeMb)
{
    Q_UNUSED(found) Q_UNUSED(current) Q_UNUSED(latest) Q_UNUSED(sizeMb)
    emit closeMessageBox();
    m_operation = Idle;
    if (auto* page = qobject_cast<CDownloadPage*>(m_pWizard ? m_pWizard->page(WizardPageIds::PAGE_DOWNLOAD) : nullptr))
        page->setMandatory(forced);
}

void CInstallerMainWindow::advanceToLicenseAgreement()
{
    if (m_pWizard && m_pWizard->currentId() == WizardPageIds::PAGE_WELCOME)
        m_pWizard->nextClicked();
}

void CInstallerMainWindow::wuCorrupted()
{
    emit closeMessageBox();
    m_operation = Idle;
    // A refused file replaces whatever was downloaded before: nothing runs.
    m_bDownloadedInstallerPending = false;
    // The download page tells the user; without it a box does.
    if (!(m_pWizard && m_pWizard->page(WizardPageIds::PAGE_DOWNLOAD)))
        showErrorBox(tr("Something's gone wrong"), tr("The downloaded installer is damaged or not signed by us."),
                     this);
}

void CInstallerMainWindow::wuCancelled()
{
    emit closeMessageBox();
    m_operation = Idle;
}

// When the check finds nothing and the welcome page is still showing, the wizard moves on by
// itself.
void CInstallerMainWindow::wuCheckFinishedForMultiple(bool found, bool forced)
{
    wuChecked(found, forced, QString(), QString(), QString());
    if (!found && m_pWizard && m_pWizard->currentId() == WizardPageIds::PAGE_WELCOME)
        m_pWizard->nextClicked();
}

// Closing stays off until enableCancel recomputes it.
void CInstallerMainWindow::disableCancel()
{
    emit closeMessageBox();
    if (CIxoCaptionMenuBar* caption = captionMenuBar())
        caption->setButtonEnabled(CIxoCaptionMenuBar::Close, false);
}

// This does not simply enable closing: syncCloseButton recomputes it, so it stays off while the
// wizard's Cancel is disabled or closing is ignored.
void CInstallerMainWindow::enableCancel()
{
    syncCloseButton();
}

void CInstallerMainWindow::syncCloseButton()
{
    // The caption's close button is the wizard's Cancel: it follows the
    // same latch, and where closing is ignored it does not look pressable.
    if (CIxoCaptionMenuBar* caption = captionMenuBar())
        caption->setButtonEnabled(CIxoCaptionMenuBar::Close,
                                  !m_pWizard || (m_pWizard->isCancelEnabled() && !isClosingIgnored()));
}
