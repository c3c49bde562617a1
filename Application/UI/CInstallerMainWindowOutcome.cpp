// Ends of operations, errors of the engine and the user's Cancel. The
// general forms: every numbered failure is shown with the system's text of
// its code, then the run ends.

#include "Application/UI/CInstallerMainWindow.h"

#include "Application/UI/ApplicationExit.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/UserNotice.h"
#include "Application/Utilities/InstallerTrace.h"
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
    kIdContinue = 11,
};

QString systemErrorText(uint code)
{
    QString text;
    const DWORD length = WinSystem::FormatMessage(WinSystem::FORMAT_MESSAGE_FROM_SYSTEM |
                                                      WinSystem::FORMAT_MESSAGE_IGNORE_INSERTS,
                                                  code, 0, &text, 4096);
    return length == 0 ? QString() : text.trimmed();
}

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
        return kIdRetry;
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
    const int pressed = runInstallerBox(this, tr("Something's gone wrong"), info->msgText,
                                        buttonsForStyle(info->style, info->msgId), nullptr,
                                        info->msgId == 25015 ? CIxoMessageBox::Retry : CIxoMessageBox::NoButton);
    answer(info, answerForButton(pressed, info->style, info->msgId));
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
    QString text = systemErrorText(code);
    if (text.isEmpty())
        text = tr("The installation cannot continue (error %1).").arg(code);
    if (!parameter.isEmpty())
        text += QStringLiteral("\n\n") + parameter;
    showErrorBox(tr("Something's gone wrong"), text, nullptr);
    releaseAndQuit();
}

void CInstallerMainWindow::operationFailed(uint code)
{
    emit closeMessageBox();
    if (code != 0 && m_silentMode.flags[SILENT_SHOW_ERRORS]) {
        QString text = systemErrorText(code);
        if (text.isEmpty())
            text = tr("The operation failed (error %1).").arg(code);
        showErrorBox(tr("Something's gone wrong"), text, this);
    }
    if (m_pWizard) {
        if (m_pWizard->page(WizardPageIds::PAGE_FINISHED))
            m_pWizard->jumpToPage(WizardPageIds::PAGE_FINISHED);
        else if (m_pWizard->page(WizardPageIds::PAGE_COMPLETED))
            m_pWizard->jumpToPage(WizardPageIds::PAGE_COMPLETED);
    }
}

void CInstallerMainWindow::operationFinished()
{
    m_operation = Idle;
    emit closeMessageBox();
    if (m_pController) {
        QStringList succeeded;
        QStringList pending;
        QString product;
        bool removeDefault = false;
        bool removableFolder = false;
        QString version;
        m_pController->getOperationResults(succeeded, pending, product, removeDefault, removableFolder, version);
        m_bInstallSucceeded = !succeeded.isEmpty();
        if (m_pWizard) {
            m_pWizard->setRebootRequired(m_pController->isRebootRequired());
            m_pWizard->operationFinished();
        }
    }
    if (m_silentMode.flags[SILENT_FULLY])
        releaseAndQuit();
}

void CInstallerMainWindow::operationCanceled()
{
    m_operation = Idle;
    emit closeMessageBox();
    const int type = static_cast<int>(m_operType);
    if (type == 3 || type == 4 || type == 10 || m_silentMode.flags[SILENT_FULLY]) {
        releaseAndQuit();
        return;
    }
    if (m_pWizard) {
        if (m_pWizard->page(WizardPageIds::PAGE_FINISHED))
            m_pWizard->jumpToPage(WizardPageIds::PAGE_FINISHED);
        else if (m_pWizard->page(WizardPageIds::PAGE_COMPLETED))
            m_pWizard->jumpToPage(WizardPageIds::PAGE_COMPLETED);
    }
}

void CInstallerMainWindow::cancelClicked()
{
    InstallerTrace::write(QStringLiteral("CInstallerMainWindow::cancelClicked() START"));
    const QString product = tr("Brelt Dorod");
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
            if (m_pWizard)
                m_pWizard->setButtonEnabled(CIxoWizardButtons::Cancel, false);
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
    if (askYesNo(tr("Cancel installation?"),
                 tr("Are you sure you want to cancel installing %1?", "%1 = name of the application").arg(product)))
        releaseAndQuit();
}

void CInstallerMainWindow::wizardFinished(bool rebootRequired, bool restartNow)
{
    Q_UNUSED(rebootRequired)
    const bool handedOver = startPendingInstaller();
    if (m_pController && restartNow && !handedOver)
        m_pController->Reboot();
    releaseAndQuit();
}

void CInstallerMainWindow::customActionFailed(uint code)
{
    Q_UNUSED(code)
}

void CInstallerMainWindow::newerVersionInstalled()
{
    showErrorBox(tr("Something's gone wrong"), tr("A newer version of %1 is already installed.").arg(tr("Brelt Dorod")),
                 nullptr);
    releaseAndQuit();
}

void CInstallerMainWindow::unknownStartupMode()
{
    showErrorBox(tr("Something's gone wrong"), tr("The installer cannot tell what to do on this computer."), nullptr);
    releaseAndQuit();
}
