/*
 * Shows the outcome of a run. retranslateStrings picks the title, text and note from the wizard's
 * operation type and m_result, and decides whether the restart choice is offered. initializePage
 * rebuilds the row of icon, title and text column around those labels, and pageButtonLayout sets
 * the buttons by outcome. m_bOfferRestart is written only by retranslateStrings and read by the
 * layout and by isRestartNow, so setResult must come before the page is initialised for the texts,
 * the choice and the buttons to agree.
 */
#include "Application/UI/CCompletePage.h"

#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/InstallerPixmaps.h"
#include "Application/UI/InstallerText.h"
#include "Application/UI/PageLayout.h"
#include "Application/UI/PageWidgets.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "UI-WidgetLibrary/Application/IxoRadioButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using PageWidgets::choice;
using PageWidgets::showPixmap;
using PageWidgets::textLabel;

// The extra flag is ignored. The restart choices start hidden, and initializePage shows them only
// when a restart is offered.
CCompletePage::CCompletePage(CInstallerWizard* wizard, bool flag, int number, bool skipped, bool unused)
    : CInstallerWizardPage(wizard, flag, number, skipped)
{
    Q_UNUSED(unused)
    m_pIconLabel = new QLabel(this);
    m_pIconLabel->setObjectName(QStringLiteral("resultIcon"));
    m_pTitleLabel = textLabel(this, "installer.page.text.bolded");
    m_pTitleLabel->setFixedWidth(178);
    m_pTitleLabel->setAlignment(Qt::AlignHCenter);
    m_pTextLabel = textLabel(this, "installer.page.text.normal");
    m_pNoteLabel = textLabel(this, "installer.page.text.normal");
    m_pSplitterLabel = new QLabel(this);
    showPixmap(m_pSplitterLabel, InstallerPixmaps::ProgressPageSplitter);
    m_pRestartNow = choice(this);
    m_pRestartNow->hide();
    m_pRestartLater = choice(this);
    m_pRestartLater->hide();
    m_pRowLayout = new QHBoxLayout(this);
    m_pRowLayout->setContentsMargins(0, 16, 0, 0);
    m_pRowLayout->setSpacing(0);
    setDefaultButton(CIxoWizardButtons::Exit);
    // Fills the labels at once, so the text getters return text before the page is first shown.
    retranslateStrings();
}

CCompletePage::~CCompletePage() = default;

// Reads the offer flag last set by retranslateStrings together with the wizard's current reboot
// state, so a reboot requirement that disappears later withdraws the choice.
bool CCompletePage::isRestartNow()
{
    // Only a choice the page offered counts.
    return m_bOfferRestart && rebootRequired() && m_pRestartNow->isChecked();
}

// The same test as isRestartNow without the checked state, so callers can ask before the user has
// picked.
bool CCompletePage::offersRestartChoice() const
{
    return m_bOfferRestart && rebootRequired();
}

QString CCompletePage::titleText() const
{
    return m_pTitleLabel->text();
}

QString CCompletePage::text() const
{
    return m_pTextLabel->text();
}

QString CCompletePage::noteText() const
{
    return m_pNoteLabel->text();
}

bool CCompletePage::rebootRequired() const
{
    return wizard() && wizard()->isRebootRequired();
}

OperationType CCompletePage::operType() const
{
    // With no wizard the type is OPERATION_TYPE_NONE, which matches no branch of
    // retranslateStrings, so every text stays empty.
    return wizard() ? wizard()->operationType() : CInstallationController::OPERATION_TYPE_NONE;
}

// Runs from the constructor and from initializePage, and each call recomputes all texts and the
// offer flag from scratch.
void CCompletePage::retranslateStrings()
{
    const QString restartNote = tr("Before you can use the application, you must restart your computer.");
    QString title;
    QString text;
    QString note;
    bool offerRestart = false;
    // Only the two successful branches that need a reboot, installation and repair, set
    // offerRestart. Every other path leaves it false, including an uninstallation while a reboot
    // is required.
    const bool reboot = rebootRequired();
    const OperationType type = operType();
    if (OperationKind::isInstallation(type)) {
        if (m_result == Succeeded) {
            title = tr("%1 installed", "%1 = Name of the product");
            text = tr("%1 has been successfully installed on your computer.", "%1 = Name of the product");
            if (reboot) {
                note = restartNote;
                offerRestart = true;
            } else if (!CInstallerUtils::IsVista64()) {
                note = tr("Click Finish to start a wizard, which will guide you to make the most of your new "
                          "application in a few easy steps.");
            }
        } else {
            title = tr("%1 not installed", "%1 = Name of the product");
            text = tr("%1 was not installed on your computer.", "%1 = Name of the product");
        }
    } else if (type == CInstallationController::OPERATION_TYPE_REPAIR) {
        if (m_result == Succeeded) {
            title = tr("%1 repaired", "%1 = Name of the product");
            if (reboot) {
                text = tr("%1 has been successfully repaired.", "%1 = Name of the product");
                note = restartNote;
                offerRestart = true;
            } else {
                text = tr("%1 has been successfully repaired. Click Finish to finish the repair.",
                          "%1 = Name of the product");
            }
        } else {
            title = tr("%1 not repaired", "%1 = Name of the product");
            // Cancelled and Failed share the title and the note; only the text differs.
            text = m_result == Cancelled
                       ? tr("%1 repair was cancelled. Click Back to go to the maintenance menu and complete the "
                            "repair.",
                            "%1 = Name of the product")
                       : tr("%1 repair failed. Click Back to go to the maintenance menu and complete the repair.",
                            "%1 = Name of the product");
            note = tr("Click Cancel to exit without completing the repair.");
        }
    } else if (type == CInstallationController::OPERATION_TYPE_UNINSTALL) {
        if (m_result == Succeeded) {
            title = tr("%1 uninstalled", "%1 = Name of the product");
            text = tr("%1 has been successfully uninstalled. Click Finish to finish the uninstallation.",
                      "%1 = Name of the product");
        } else {
            title = tr("%1 not uninstalled", "%1 = Name of the product");
            text = m_result == Cancelled
                       ? tr("%1 uninstallation was cancelled. Click Back to go to the maintenance menu and "
                            "complete the uninstallation.",
                            "%1 = Name of the product")
                       : tr("%1 uninstallation failed. Click Back to go to the maintenance menu to retry the "
                            "uninstallation.",
                            "%1 = Name of the product");
            note = tr("Click Cancel to exit without completing the uninstallation.");
        }
    }
    const QString product = InstallerText::name(tr("Brelt Dorod"));
    // Empty texts skip arg, so a type that set nothing leaves the labels blank; otherwise %1
    // becomes the product name.
    m_pTitleLabel->setText(title.isEmpty() ? title : title.arg(product));
    m_pTextLabel->setText(text.isEmpty() ? text : text.arg(product));
    m_pNoteLabel->setText(note);
    m_bOfferRestart = offerRestart;
    // The captions are cleared when nothing is offered, matching the hidden buttons in
    // initializePage.
    m_pRestartNow->setText(offerRestart ? tr("I want to restart my computer now (highly recommended)") : QString());
    m_pRestartLater->setText(offerRestart ? tr("I will restart my computer later") : QString());
}

void CCompletePage::pageButtonLayout(QList<int>& layout)
{
    const bool installation = OperationKind::isInstallation(operType());
    // Escape is cleared on every layout, so only the Cancel arrangement below claims it.
    setEscapeButton(-1);
    switch (m_result) {
    case Succeeded:
        layout << CIxoWizardButtons::Stretch << CIxoWizardButtons::Exit;
        setButtonEnabled(CIxoWizardButtons::Exit, true);
        setButtonText(CIxoWizardButtons::Exit, tr("Finish"));
        break;
    case Failed:
        // A failed installation shows only Exit and keeps whatever caption it had. A failed repair
        // or uninstallation falls through to the Cancelled layout with Back.
        if (installation) {
            layout << CIxoWizardButtons::Stretch << CIxoWizardButtons::Exit;
            setButtonEnabled(CIxoWizardButtons::Exit, true);
            break;
        }
        Q_FALLTHROUGH();
    case Cancelled:
        layout << CIxoWizardButtons::Stretch << CIxoWizardButtons::Back << CIxoWizardButtons::Next
               << CIxoWizardButtons::Spacing << CIxoWizardButtons::Exit;
        // Next is part of the arrangement but hidden, leaving Back and Cancel visible.
        setButtonVisible(CIxoWizardButtons::Next, false);
        setButtonEnabled(CIxoWizardButtons::Exit, true);
        // The Exit button is recaptioned Cancel here, so its text differs between outcomes.
        setButtonText(CIxoWizardButtons::Exit, tr("Cancel"));
        // Captioned Cancel, it takes Escape as a Cancel button does.
        setEscapeButton(CIxoWizardButtons::Exit);
        break;
    default:
        break;
    }
}

void CCompletePage::initializePage()
{
    // Recomputes the texts and m_bOfferRestart first, so the choice below follows the current
    // result.
    retranslateStrings();
    PageLayout::takeAll(m_pRowLayout);
    // Failed and Cancelled both get the failure icon.
    showPixmap(m_pIconLabel, m_result != Succeeded ? InstallerPixmaps::IconFailed : InstallerPixmaps::IconOk);

    QVBoxLayout* right = PageLayout::column();
    right->addStretch();
    right->addWidget(m_pTextLabel);
    right->addSpacing(10);
    right->addWidget(m_pNoteLabel);
    // Without their captions (a failed run) the choice would show as two
    // empty circles: it is offered only beside the restart note.
    if (rebootRequired() && m_bOfferRestart) {
        // Restart now is preselected each time the page is initialised, whatever the user picked
        // before.
        m_pRestartNow->setChecked(true);
        m_pRestartNow->show();
        m_pRestartLater->show();
        right->addSpacing(10);
        right->addWidget(m_pRestartNow);
        right->addSpacing(10);
        right->addWidget(m_pRestartLater);
    } else {
        m_pRestartNow->hide();
        m_pRestartLater->hide();
    }
    right->addStretch();

    PageLayout::fillResultRow(m_pRowLayout, m_pIconLabel, m_pTitleLabel, m_pSplitterLabel, right);
    PageLayout::install(this, m_pRowLayout);
}
