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

// Every box of the window closes when the window says the situation
// changed.
int runInstallerBox(CInstallerMainWindow* window, const QString& title, const QString& text,
                    CIxoMessageBox::StandardButtons buttons, QWidget* parent,
                    CIxoMessageBox::StandardButton defaultButton = CIxoMessageBox::NoButton)
{
    return UserNotice::runBox(parent, title, text, buttons, defaultButton, [window](CIxoMessageBox& box) {
        QObject::connect(window, &CInstallerMainWindow::closeMessageBox, &box, &CIxoMessageBox::reject);
    });
}

void answer(errorInfo_t* info, int result)
{
    info->result = result;
    if (info->hEvent && info->hEvent != INVALID_HANDLE_VALUE)
        WinSync::SetEvent(info->hEvent);
}

} // namespace

bool CInstallerMainWindow::askYesNo(const QString& title, const QString& text)
{
    return runInstallerBox(this, title, text, CIxoMessageBox::Yes | CIxoMessageBox::No, this) == CIxoMessageBox::Yes;
}

void CInstallerMainWindow::showErrorBox(const QString& title, const QString& text, QWidget* parent)
{
    runInstallerBox(this, title, text, CIxoMessageBox::Ok, parent);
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
    connect(this, &CInstallerMainWindow::closeMessageBox, &box, &CInfoMessageBox::reject);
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
    const int pressed = runInstallerBox(this, title, text, buttonsForStyle(info->style, info->msgId), nullptr,
                                        info->msgId == 25015 ? CIxoMessageBox::Retry : CIxoMessageBox::NoButton);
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

QString CInstallerMainWindow::engineMessageText(int msgId, QString* title) const
{
    switch (msgId) {
    case 25000: return tr("You do not have sufficient privileges to complete this installation for all users of the computer. Log on as an administrator and then retry this installation.");
    case 25001: return tr("The existing version of [2] on the PC cannot be updated using this update package. Installation cannot continue.", "[2] = Name of the product");
    case 25002: return tr("Given path is not valid. Please choose another path.");
    case 25003: return tr("The selected language is different from the language used when [2] was originally installed. Select the same language that was used in the first installation or start the installation from Control Panel => Add/Remove Programs.", "[2] = Name of the product");
    case 25004: return tr("The language in this update installation is different from the language used in the original installation. Installation cannot continue.");
    case 25005: return tr("[2] installation requires that [3] [4] or later is installed before you can continue.", "[2] = Name of the product");
    case 25006: return tr("[2] requires Internet Explorer version 6.0. Update your Internet Explorer version and then restart the [2] installation.", "[2] = Name of the product");
    case 25007: return tr("This operating system is not supported. Installation will not continue. Please refer to the user's guide for supported operating systems.");
    case 25008: return tr("This version of [2] is already installed on this PC. Installation cancelled.", "[2] = Name of the product");
    case 25009: return tr("Installation found [2] on this computer. Because [3] and [2] cannot function flawlessly in the same computer, installation was cancelled. To use [3] in this computer, first uninstall [2].", "[2] = Name of the product blocking the installation, [3] = Name of the product being installed");
    case 25010: return tr("The version of [2] already installed on this computer is newer than the one you are trying to install. Installation will not continue.", "[2] = Name of the product");
    case 25011: return tr("Another version of [2] has been detected. Please remove it before continuing.", "[2] = Name of the product");
    case 25012: return tr("Installation was unable to uninstall the previous version of [2].", "[2] = Name of the product");
    case 25013: return tr("Hardware installation wizard is open. You must close (cancel) the wizard before continuing. Click OK after closing the wizard, or click Cancel to cancel this installation.");
    case 25014: return tr("The USB cable requires at least Service Pack 3 for Windows 2000 or Service Pack 1 for Windows XP. You must update the Windows Service Pack or the USB cable connection will not work. Newest Microsoft Service Pack can be downloaded from Microsoft web page.");
    case 25015:
        *title = tr("Device connected");
        return tr("You seem to have a [2] device connected to your computer via USB cable. Please disconnect the cable and retry.", "[2] = Name of the manufacturer");
    case 25016: return tr("This version of [2] cannot be used with the currently installed version of [3]. Update or uninstall [3] before trying to install [2] again.", "[2] = Name of the product being installed, [3] = Name of the product blocking the installation");
    case 25017: return tr("[2] requires [3] in order to function properly. Are you sure you want to continue uninstalling [3]?", "[2] = Name of the product, [3] = Name of the product required to be installed");
    default: return QString();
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
    releaseAndQuit();
}

int CInstallerMainWindow::resultPageId() const
{
    // Repair and removal end on the complete page; an installation (also an
    // add-on's) on page 9, whichever page stands there.
    const int type = static_cast<int>(m_operType);
    if (type == 6 || type == 7 || !m_pWizard->page(WizardPageIds::PAGE_FINISHED))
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
        const int type = static_cast<int>(m_operType);
        const bool installation = type == 3 || type == 4 || type == 10;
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
    if (code != 0 && m_silentMode.flags[SILENT_SHOW_ERRORS]) {
        QString title;
        QString text;
        QString details;
        getErrorTexts(code, QString(), title, text, details);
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
        if (m_pWizard)
            m_pWizard->operationFinished();
    }
    if (m_silentMode.flags[SILENT_FULLY])
        releaseAndQuit();
}

void CInstallerMainWindow::operationCanceled()
{
    operationEnded();
    const int type = static_cast<int>(m_operType);
    if (type == 3 || type == 4 || type == 10 || m_silentMode.flags[SILENT_FULLY]) {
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
        if (m_operType != CInstallationController::OPERATION_TYPE_WEB_INSTALLATION) {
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
    hide();
    const int type = static_cast<int>(m_operType);
    if (m_bDownloadedInstallerPending) {
        // Only an installer the engine reported downloaded and trusted.
        startPendingInstaller();
    } else if ((type == 3 || type == 4 || type == 10) && m_bInstallSucceeded && m_pController) {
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
            restartIfWanted(restartNow);
        } else if (!m_silentMode.flags[SILENT_FULLY]) {
            if (!CInstallerUtils::IsVista64())
                m_pController->OpenAutolaunchApplications();
        }
    } else if (rebootRequired && m_pController && (type == 6 || type == 7)) {
        // A repair or removal that needs a restart follows the same choice.
        restartIfWanted(restartNow);
    }
    releaseAndQuit();
}

void CInstallerMainWindow::restartIfWanted(bool restartNow)
{
    if (restartNow || askRestart())
        m_pController->Reboot();
}

bool CInstallerMainWindow::askRestart()
{
    CIxoMessageBox box(CIxoMessageBox::Information, tr("Restart needed"),
                       tr("It is highly recommended that you restart your computer now. <br><br>Connecting your device "
                          "to your computer without restarting the computer may lead to serious system problems."),
                       CIxoMessageBox::Restart | CIxoMessageBox::Later, CIxoMessageBox::NoCheckBox, this);
    box.setTextFormat(Qt::RichText);
    box.setTitleBarColor(CIxoDialog::Blue);
    connect(this, &CInstallerMainWindow::closeMessageBox, &box, &CIxoMessageBox::reject);
    return box.exec() == CIxoMessageBox::Restart;
}

void CInstallerMainWindow::showFatalNotice(bool critical, const QString& title, const QString& text,
                                           int button, QWidget* parent)
{
    CIxoMessageBox box(critical ? CIxoMessageBox::Critical : CIxoMessageBox::Information, title, text,
                       CIxoMessageBox::StandardButtons(button), CIxoMessageBox::NoCheckBox, parent);
    box.setTextFormat(Qt::RichText);
    box.setTitleBarColor(CIxoDialog::Blue);
    box.exec();
    releaseAndQuit();
}

void CInstallerMainWindow::customActionFailed(uint code)
{
    showFatalNotice(true, tr("Critical error"),
                    tr("Crital error (code: %1). Cannot proceed.", "%1 = Error code in numeric format").arg(code),
                    CIxoMessageBox::Ok, this);
}

void CInstallerMainWindow::newerVersionInstalled()
{
    showFatalNotice(false, tr("Already installed", "Dialogue title"),
                    tr("The current version of %1 is newer than the one being installed. Installation will not "
                       "continue.",
                       "%1 = Name of the product")
                        .arg(InstallerText::richName(tr("Brelt Dorod"))),
                    CIxoMessageBox::Close, this);
}

void CInstallerMainWindow::unknownStartupMode()
{
    showFatalNotice(true, tr("Initialisation failed"), tr("Installer can not proceed."), CIxoMessageBox::Ok, nullptr);
}
