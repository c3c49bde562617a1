// Ends of operations, errors of the engine and the user's Cancel. The
// general forms: every numbered failure is shown with the system's text of
// its code, then the run ends.

#include "Application/UI/CInstallerMainWindow.h"

#include "Application/UI/ApplicationExit.h"
#include "Application/UI/CCompletePage.h"
#include "Application/UI/CFinishPage.h"
#include "Application/UI/CInfoMessageBox.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CInstallerWizardPage.h"
#include "Application/UI/UserNotice.h"
#include "Application/UI/CRestartPage.h"
#include "Application/UI/InstallerText.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "CommonWidgets/Application/IxoMessageBox.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinSync.h"
#include "Platform/WinSystem.h"
#include "UI-WidgetLibrary/Application/WindowClosing.h"


namespace {

// Win32 dialog results written back to the engine.
enum dialogResult_t : int {
    kIdOk = 1,
    kIdCancel = 2,
    kIdAbort = 3,
    kIdRetry = 4,
    kIdIgnore = 5,
    kIdYes = 6,
    kIdNo = 7,
    kIdTryAgain = 10,
    kIdContinue = 11,
};

CIxoMessageBox::StandardButtons buttonsForStyle(uint style, int msgId)
{
    switch (style & 0xF) {
    case 0:
        return CIxoMessageBox::Ok;
    case 1:
        return CIxoMessageBox::Ok | CIxoMessageBox::Cancel;
    case 2:
        if (msgId == 1605)
            return CIxoMessageBox::Retry | CIxoMessageBox::Ignore | CIxoMessageBox::Cancel;
        if (msgId == 25015)
            return CIxoMessageBox::Abort | CIxoMessageBox::Retry;
        return CIxoMessageBox::Abort | CIxoMessageBox::Retry | CIxoMessageBox::Ignore;
    case 3:
        return CIxoMessageBox::Yes | CIxoMessageBox::No | CIxoMessageBox::Cancel;
    case 4:
        return CIxoMessageBox::Yes | CIxoMessageBox::No;
    case 5:
        return CIxoMessageBox::Retry | CIxoMessageBox::Cancel;
    case 6:
        return CIxoMessageBox::Retry | CIxoMessageBox::Ignore | CIxoMessageBox::Cancel;
    default:
        return CIxoMessageBox::NoButton;
    }
}

int answerForButton(int pressed, uint style, int msgId)
{
    switch (pressed) {
    case CIxoMessageBox::Retry:
        // "Try again" of the cancel, try-again, continue style.
        return (style & 0xF) == 6 ? kIdTryAgain : kIdRetry;
    case CIxoMessageBox::Ok:
        return kIdOk;
    case CIxoMessageBox::Yes:
        return kIdYes;
    case CIxoMessageBox::No:
        return kIdNo;
    case CIxoMessageBox::Abort:
        return kIdAbort;
    case CIxoMessageBox::Ignore:
        return (style & 0xF) == 6 ? kIdContinue : kIdIgnore;
    case CIxoMessageBox::Cancel:
        return msgId == 1605 && (style & 0xF) == 2 ? kIdAbort : kIdCancel;
    default:
        return kIdOk;
    }
}

void answer(errorInfo_t* info, int result)
{
    info->result = result;
    if (info->hEvent && info->hEvent != INVALID_HANDLE_VALUE)
        WinSync::SetEvent(info->hEvent);
}

// A failed operation ends the run with the Windows Installer code of the
// failure. The engine sends 0 when the user already saw the error, and its
// own message numbers (20000 and up) are no exit codes a script knows.
int failureExitCode(uint code)
{
    if (code == 0 || code >= 20000u)
        return int(ERROR_INSTALL_FAILURE);
    return int(code);
}

} // namespace

int CInstallerMainWindow::runBox(const UserNotice::box_t& box, QWidget* parent)
{
    return UserNotice::runBox(parent, box, [this](CIxoMessageBox& shown) {
        connect(this, &CInstallerMainWindow::closeMessageBox, &shown,
                [&shown]() { WindowClosing::whenOnScreen(&shown, [&shown]() { shown.reject(); }); });
    });
}

bool CInstallerMainWindow::askYesNo(const QString& title, const QString& text)
{
    UserNotice::box_t box;
    box.title = title;
    box.text = text;
    box.buttons = CIxoMessageBox::Yes | CIxoMessageBox::No;
    return runBox(box, this) == CIxoMessageBox::Yes;
}

void CInstallerMainWindow::showErrorBox(const QString& title, const QString& text, QWidget* parent)
{
    UserNotice::box_t box;
    box.title = title;
    box.text = text;
    runBox(box, parent);
}

void CInstallerMainWindow::showErrorTexts(const QString& title, const QString& text, const QString& details,
                                          QWidget* parent)
{
    if (details.isEmpty()) {
        showErrorBox(title, text, parent);
        return;
    }
    CInfoMessageBox box;
    box.setTitle(title);
    box.setText(text, details);
    box.setTitleBarColor(CIxoDialog::Blue);
    connect(this, &CInstallerMainWindow::closeMessageBox, &box,
            [&box]() { WindowClosing::whenOnScreen(&box, [&box]() { box.reject(); }); });
    box.exec();
}

void CInstallerMainWindow::installerError(errorInfo_t* info)
{
    if (!info)
        return;
    if (!m_silentMode.flags[SILENT_SHOW_ERRORS]) {
        answer(info, 0);
        return;
    }
    if (info->msgId == 25019) {
        InstallerTrace::write(QStringLiteral("CInstallerMainWindow::installerError() Ignoring "
                                             "ID_MSI_WARNING_OTHER_SW_MIGHT_BE_USING, autoreply: IDYES"));
        answer(info, kIdYes);
        return;
    }
    QString title = tr("Something's gone wrong");
    QString text;
    if (info->msgId >= 25000 && info->msgId <= 25017) {
        text = engineMessageText(info->msgId, &title);
        fillMsiPlaceholders(text, info->msgText);
    } else {
        // Without an own text the record's text is the message, as written.
        text = InstallerText::richFromPlain(info->msgText);
    }
    UserNotice::box_t box;
    box.title = title;
    box.text = text;
    box.buttons = buttonsForStyle(info->style, info->msgId);
    if (info->msgId == 25015)
        box.defaultButton = CIxoMessageBox::Retry;
    const int pressed = runBox(box, nullptr);
    answer(info, answerForButton(pressed, info->style, info->msgId));
}

void CInstallerMainWindow::fillMsiPlaceholders(QString& text, const QString& record)
{
    QMap<int, QString> fields;
    int n = 2;
    int at = record.indexOf(QStringLiteral("%1: ").arg(n));
    while (at >= 0) {
        const QString marker = QStringLiteral("%1: ").arg(n);
        const int start = at + marker.size();
        const int next = record.indexOf(QStringLiteral("%1: ").arg(n + 1), start);
        fields.insert(n, record.mid(start, next < 0 ? -1 : next - start).trimmed());
        at = next;
        ++n;
    }
    // The fields name products and manufacturers: data inside a rich-text
    // box, each isolated from the sentence around it.
    for (auto it = fields.constEnd(); it != fields.constBegin();) {
        --it;
        text.replace(QStringLiteral("[%1]").arg(it.key()), InstallerText::richName(it.value()));
    }
}

void CInstallerMainWindow::installerErrorTimeout(uint msgId)
{
    Q_UNUSED(msgId)
    emit closeMessageBox();
}

void CInstallerMainWindow::showInitError(uint code)
{
    showInitError(code, QString());
}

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
    if (!m_pController || !m_pController->isCheckWuMode())
        m_exitCode = failureExitCode(code);
    releaseAndQuit();
}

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
    m_bInstallSucceeded = !succeeded.isEmpty();
    const int resultId = resultPageId();
    CInstallerWizardPage* resultPage = m_pWizard->page(resultId);
    if (auto* finish = qobject_cast<CFinishPage*>(resultPage)) {
        finish->setResults(application, succeeded, failed, removeDefault, removableFolder,
                           m_pController->isRebootRequired(), consent, version);
    } else if (auto* complete = qobject_cast<CCompletePage*>(resultPage)) {
        const bool installation = OperationKind::isInstallation(m_operType);
        // An installation that installed nothing has failed, as the finish
        // page says it.
        complete->setResult(installation && completeResult == CCompletePage::Succeeded && succeeded.isEmpty()
                                ? int(CCompletePage::Failed)
                                : completeResult);
    }
    if (jump && resultPage)
        m_pWizard->jumpToPage(resultId);
    if (auto* restart = qobject_cast<CRestartPage*>(m_pWizard->page(WizardPageIds::PAGE_RESTART)))
        restart->setProductName(application);
}

void CInstallerMainWindow::operationEnded()
{
    m_operation = Idle;
    emit closeMessageBox();
    if (m_pWizard)
        m_pWizard->releaseCancel();
    syncCloseButton();
}

void CInstallerMainWindow::operationFailed(uint code)
{
    operationEnded();
    m_exitCode = failureExitCode(code);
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
        releaseAndQuit();
        return;
    }
    showResults(false, CCompletePage::Failed, true);
}

void CInstallerMainWindow::operationFinished()
{
    operationEnded();
    if (m_pController) {
        m_bInstallSucceeded = false;
        if (m_pWizard)
            m_pWizard->setRebootRequired(m_pController->isRebootRequired());
        showResults(m_pController->isCDCAccepted(), CCompletePage::Succeeded, false);
        // An installation that installed nothing failed, as its result page
        // says.
        m_exitCode = OperationKind::isInstallation(m_operType) && !m_bInstallSucceeded
                         ? int(ERROR_INSTALL_FAILURE)
                         : 0;
        if (m_pWizard)
            m_pWizard->operationFinished();
    }
    if (m_silentMode.flags[SILENT_FULLY])
        releaseAndQuit();
}

void CInstallerMainWindow::operationCanceled()
{
    operationEnded();
    // The user's own decision: no failure.
    m_exitCode = 0;
    if (OperationKind::isInstallation(m_operType) || m_silentMode.flags[SILENT_FULLY]) {
        releaseAndQuit();
        return;
    }
    showResults(false, CCompletePage::Cancelled, true);
}

void CInstallerMainWindow::cancelClicked()
{
    InstallerTrace::write(QStringLiteral("CInstallerMainWindow::cancelClicked() START"));
    const QString product = InstallerText::richName(tr("Brelt Dorod"));
    switch (m_operation) {
    case WuDownloading:
        if (!OperationKind::isWebInstallation(m_operType)) {
            if (m_pController)
                m_pController->CancelOperation();
            return;
        }
        if (askYesNo(tr("Cancel downloading?"),
                     tr("Are you sure you want to cancel downloading %1?", "%1 = name of the application")
                         .arg(product))) {
            hide();
            if (m_pController)
                m_pController->CancelOperation();
            releaseAndQuit();
        }
        return;
    case Installing:
        if (askYesNo(tr("Cancel installation?"),
                     tr("Are you sure you want to cancel the %1 installation?", "%1 = Name of the product")
                         .arg(product))) {
            if (m_pController)
                m_pController->CancelOperation();
            emit cancelOngoingOperation();
        }
        return;
    case Uninstalling:
    case Repairing: {
        const bool uninstall = m_operation == Uninstalling;
        const QString title = uninstall ? tr("Cancel uninstallation?") : tr("Cancel repair?");
        const QString text =
            uninstall ? tr("Are you sure you want to cancel the uninstallation of %1?", "%1 = Name of the product")
                      : tr("Are you sure you want to cancel the %1 repair?", "%1 = Name of the product");
        if (askYesNo(title, text.arg(product))) {
            if (m_pController)
                m_pController->CancelOperation();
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
    if (leave)
        releaseAndQuit();
}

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
    releaseAndQuit();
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

void CInstallerMainWindow::showFatalNotice(CIxoMessageBox::Icon icon, const QString& title, const QString& text,
                                           CIxoMessageBox::StandardButton button, QWidget* parent)
{
    UserNotice::box_t box;
    box.icon = icon;
    box.title = title;
    box.text = text;
    box.buttons = button;
    runBox(box, parent);
    releaseAndQuit();
}

void CInstallerMainWindow::customActionFailed(uint code)
{
    showFatalNotice(CIxoMessageBox::Critical, tr("Critical error"),
                    tr("Crital error (code: %1). Cannot proceed.", "%1 = Error code in numeric format").arg(code),
                    CIxoMessageBox::Ok, this);
}

void CInstallerMainWindow::newerVersionInstalled()
{
    showFatalNotice(CIxoMessageBox::Information, tr("Already installed", "Dialogue title"),
                    tr("The current version of %1 is newer than the one being installed. Installation will not "
                       "continue.",
                       "%1 = Name of the product")
                        .arg(InstallerText::richName(tr("Brelt Dorod"))),
                    CIxoMessageBox::Close, this);
}

void CInstallerMainWindow::unknownStartupMode()
{
    showFatalNotice(CIxoMessageBox::Critical, tr("Initialisation failed"), tr("Installer can not proceed."), CIxoMessageBox::Ok, nullptr);
}
