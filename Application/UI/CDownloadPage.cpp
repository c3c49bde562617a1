/*
 * Drives the wizard page that follows the download of a newer installer through its states. The
 * page holds one state in m_state, and every slot that reports an outcome goes through enterState.
 * enterState reruns retranslateStrings, updateLayout and updateWizard, so texts, widget
 * arrangement and button row match the state. updateLayout rebuilds and installs the page's layout
 * on every call, and pageButtonLayout picks buttons, captions and the default for each state. The
 * progress and time-left slots only touch their own widgets and leave the state alone.
 */
#include "Application/UI/CDownloadPage.h"

#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/InstallerText.h"
#include "Application/UI/PageLayout.h"
#include "Application/UI/PageWidgets.h"
#include "UI-WidgetLibrary/Application/IxoProgressBar.h"
#include "UI-WidgetLibrary/Application/IxoSpinnerWidget.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Returns a label in the given font role, centred horizontally, with word wrap only when asked.
QLabel* centredLabel(QWidget* parent, const char* fontRole, bool wrap)
{
    QLabel* label = PageWidgets::textLabel(parent, fontRole);
    label->setWordWrap(wrap);
    label->setAlignment(Qt::AlignHCenter);
    return label;
}

} // namespace

CDownloadPage::CDownloadPage(CInstallerWizard* wizard, bool flag, int number, bool skipped)
    : CInstallerWizardPage(wizard, flag, number, skipped)
{
    m_pProgress = new CIxoProgressBar(this);
    m_pProgress->setFixedWidth(178);
    // The range 0..100 lets wuProgress pass a percent straight through.
    m_pProgress->setRange(0, 100);
    m_pProgress->setValue(0);
    // Time left starts hidden; wuEstimatedTimeLeft shows it once it has a positive estimate.
    m_pTimeLeft = centredLabel(this, "installer.page.text.hinttext", false);
    m_pTimeLeft->hide();
    m_pHeading = centredLabel(this, "installer.page.text.bolded", false);
    m_pMessage = centredLabel(this, "installer.page.text.bolded", true);
    m_pMessage->hide();
    m_pFailureIcon = new QLabel(this);
    PageWidgets::showPixmap(m_pFailureIcon, InstallerPixmaps::IconFailed);
    m_pFailureIcon->setAlignment(Qt::AlignCenter);
    m_pFailureIcon->hide();
    m_pFailureTitle = centredLabel(this, "installer.page.text.bolded", true);
    m_pFailureTitle->hide();
    m_pFailureDetail = centredLabel(this, "installer.page.text.hinttext", true);
    m_pFailureDetail->hide();
    // Made without a parent: updateLayout fills it and installs it as the page's layout, and the
    // destructor frees it if that never happened.
    m_pRow = new QHBoxLayout;
    m_pRow->setContentsMargins(0, 0, 0, 0);
    m_pRow->setSpacing(0);
    m_pSpinner = new CIxoSpinnerWidget(this);
    m_pSpinner->setSpinnerSize(1);
    m_pSpinner->setFixedSize(m_pSpinner->sizeHint());
    m_pSpinner->hide();

    // Both run here so the page is complete in its initial Downloading state before the wizard
    // shows it.
    retranslateStrings();
    updateLayout();
}

CDownloadPage::~CDownloadPage()
{
    // The row is the page's layout once installed; before that it is ours.
    if (layout() != m_pRow)
        delete m_pRow;
}

bool CDownloadPage::isWebInstaller() const
{
    // False with no wizard, so a page not yet attached reads as the update download.
    return wizard() && OperationKind::isWebInstallation(wizard()->operationType());
}

void CDownloadPage::wuProgress(int percent)
{
    m_pProgress->setValue(percent);
}

void CDownloadPage::wuFinished(int status)
{
    // Only the estimate line is hidden; the state and the outcome are left to the other slots.
    Q_UNUSED(status)
    m_pTimeLeft->hide();
}

void CDownloadPage::wuEstimatedTimeLeft(int hours, int minutes, int seconds)
{
    // Each amount gets its own plural form ("1 minute", "2 minutes").
    QString text;
    // Hours take precedence and drop the seconds: 1, 5, 30 gives the hour and minute forms joined,
    // "About 1 hour 5 minutes left" in English. All amounts zero or negative leave the text empty.
    if (hours > 0)
        text = tr("About %1 %2 left", "%1 = remaining hours (\"%n hour(s)\"), %2 = remaining minutes (\"%n minute(s)\")")
                   .arg(tr("%n hour(s)", "Remaining time", hours), tr("%n minute(s)", "Remaining time", minutes));
    else if (minutes > 0)
        text = tr("About %1 %2 left",
                  "%1 = remaining minutes (\"%n minute(s)\"), %2 = remaining seconds (\"%n second(s)\")")
                   .arg(tr("%n minute(s)", "Remaining time", minutes), tr("%n second(s)", "Remaining time", seconds));
    else if (seconds > 0)
        text = tr("About %n second(s) left", "%n = remaining seconds", seconds);
    // With no positive amount the line is hidden rather than left showing a stale estimate.
    if (text.isEmpty()) {
        m_pTimeLeft->hide();
        return;
    }
    m_pTimeLeft->setText(text);
    m_pTimeLeft->show();
}

void CDownloadPage::wuFinishedForFullPackage()
{
    enterState(Finished);
}

void CDownloadPage::wuCancelled()
{
    enterState(Cancelled);
}

void CDownloadPage::resetPage()
{
    m_pProgress->reset();
    // The bar is emptied before the state change, whose relayout shows it again.
    enterState(Downloading);
}

void CDownloadPage::downloadFailed()
{
    enterState(Failed);
}

void CDownloadPage::downloadFailedInvalidSignature()
{
    enterState(InvalidSignature);
}

void CDownloadPage::setMandatory(bool mandatory)
{
    // Sticky: once true it stays true, so a later setMandatory(false) changes nothing. It drops
    // the Back button on failure and changes the failure text.
    m_bMandatory = m_bMandatory || mandatory;
}

void CDownloadPage::startingToExecute()
{
    // Started before the state change so it is already turning when updateLayout shows it in the
    // Starting row.
    m_pSpinner->start();
    enterState(Starting);
}

void CDownloadPage::initializePage()
{
    m_state = Downloading;
    m_pProgress->reset();
    // Entered again after an outcome: show the download from its start.
    retranslateStrings();
    updateLayout();
    updateWizard();
}

void CDownloadPage::enterState(state_t state)
{
    // Order matters: the texts are set before the layout sizes the labels, and the wizard
    // refreshes its buttons last from the finished page.
    m_state = state;
    retranslateStrings();
    updateLayout();
    updateWizard();
}

void CDownloadPage::retranslateStrings()
{
    // The heading and the generic time-left line are reset on every call, so an earlier estimate
    // gives way to the generic line until the next estimate arrives.
    const QString product = InstallerText::name(tr("Brelt Dorod"));
    m_pHeading->setText(isWebInstaller() ? tr("Downloading %1...").arg(product) : tr("Downloading updates..."));
    m_pTimeLeft->setText(tr("This may take a few minutes."));
    switch (m_state) {
    case Downloading:
        // Clearing keeps a message from an earlier outcome from coming back when the download
        // restarts.
        m_pMessage->clear();
        break;
    case Finished:
        m_pMessage->setText(isWebInstaller()
                                ? tr("Finished downloading %1. To start installing it, click %2.")
                                      .arg(product, tr("Install"))
                                : tr("Download complete. Brelt Installer must be restarted in order to continue "
                                     "with the installation. Click Restart to restart the installer and to proceed "
                                     "to the license agreement."));
        break;
    case Failed:
        m_pFailureTitle->setText(tr("The connection to the internet was lost"));
        // The mandatory or web case names the missing connection as the cause; the other case says
        // the download could not be completed.
        m_pFailureDetail->setText(
            m_bMandatory || isWebInstaller()
                ? tr("There's a problem with downloading, because it seems you're not connected to the internet. "
                     "Make sure that the connection is working and try again.")
                : tr("There was a problem with the connection to the internet and downloading could not be "
                     "completed. Make sure the connection is working and try again."));
        break;
    case Cancelled:
        m_pMessage->setText(tr("Download cancelled."));
        break;
    case Starting:
        m_pMessage->setText(tr("Preparing to install %1...", "%1 product name").arg(product));
        break;
    case InvalidSignature:
        m_pFailureTitle->setText(tr("Can't start the installation"));
        m_pFailureDetail->setText(tr("There's a problem with installing this file, because it has an unknown "
                                     "signature that isn't recognized by Brelt. Please try again later."));
        break;
    default:
        break;
    }
}

void CDownloadPage::updateLayout()
{
    // The row is cleared and rebuilt on every call, so the state alone decides which widgets are
    // placed.
    PageLayout::startOver(m_pRow, {m_pMessage, m_pProgress, m_pHeading, m_pTimeLeft, m_pFailureIcon, m_pFailureTitle,
                                   m_pFailureDetail, m_pSpinner});

    QVBoxLayout* column = PageLayout::column();
    // Every state starts 83 px down; most add 17 px more, the Starting row 15 px.
    column->addSpacing(83);
    // Falls back to the page's own width before the page has a parent.
    const int parentWidth = parentWidget() ? parentWidget()->width() : width();
    switch (m_state) {
    case Downloading:
        column->addSpacing(17);
        column->addWidget(m_pProgress, 0, Qt::AlignHCenter);
        column->addSpacing(16);
        column->addWidget(m_pHeading);
        column->addSpacing(3);
        column->addWidget(m_pTimeLeft);
        column->addStretch();
        m_pProgress->show();
        m_pHeading->show();
        m_pTimeLeft->show();
        break;
    case Finished:
    case Cancelled:
        // A wrapped text between the spacers would shrink to a narrow
        // column; it takes the whole width it may have.
        m_pMessage->setMaximumWidth(parentWidth - 50);
        // Minimum and maximum are both parentWidth - 50, so a 600 px parent gives a message
        // exactly 550 px wide.
        m_pMessage->setMinimumWidth(parentWidth - 50);
        m_pMessage->setAlignment(Qt::AlignHCenter);
        column->addSpacing(17);
        column->addWidget(m_pMessage);
        column->addStretch();
        m_pMessage->show();
        break;
    case Failed:
    case InvalidSignature:
        m_pMessage->setMaximumWidth(parentWidth - 50);
        m_pFailureTitle->setMinimumWidth(parentWidth - 50);
        m_pFailureDetail->setMinimumWidth(parentWidth - 50);
        column->addSpacing(17);
        column->addWidget(m_pFailureIcon, 0, Qt::AlignHCenter);
        column->addSpacing(6);
        column->addWidget(m_pFailureTitle);
        column->addSpacing(6);
        column->addWidget(m_pFailureDetail);
        column->addStretch();
        m_pFailureIcon->show();
        m_pFailureTitle->show();
        m_pFailureDetail->show();
        break;
    case Starting: {
        m_pMessage->setMaximumWidth(QWIDGETSIZE_MAX);
        m_pMessage->setMinimumWidth(parentWidth / 2);
        m_pMessage->setAlignment(Qt::AlignLeft);
        column->addSpacing(15);
        QHBoxLayout* line = PageLayout::row();
        line->addStretch();
        line->addWidget(m_pSpinner);
        // Keeps 35 px from the spinner's left edge to the message: a 20 px spinner leaves a 15 px
        // gap.
        line->addSpacing(35 - m_pSpinner->width());
        line->addWidget(m_pMessage);
        line->addStretch();
        column->addLayout(line);
        column->addStretch();
        m_pSpinner->show();
        m_pMessage->show();
        break;
    }
    default:
        break;
    }
    // The expanding spacers on either side centre the column horizontally in the page.
    m_pRow->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_pRow->addLayout(column);
    m_pRow->setAlignment(column, Qt::AlignHCenter);
    m_pRow->addSpacerItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum));
    PageLayout::install(this, m_pRow);
    // Cancel is the default here; pageButtonLayout may choose another default for the current
    // state.
    setDefaultButton(CIxoWizardButtons::Cancel);
}

void CDownloadPage::pageButtonLayout(QList<int>& layout)
{
    const int stretch = CIxoWizardButtons::Stretch;
    const int gap = CIxoWizardButtons::Spacing;
    const int cancel = CIxoWizardButtons::Cancel;
    const int back = CIxoWizardButtons::Back;
    const int exit = CIxoWizardButtons::Exit;
    const int install = CInstallerWizard::StartDownloadedInstaller;
    const int retry = CInstallerWizard::RetryDownload;
    // Each state appends Stretch first, which pushes its buttons to the right end of the row. It
    // then sets the buttons' text, enabled state and the default.
    switch (m_state) {
    case Downloading:
        layout << stretch << cancel;
        setButtonEnabled(cancel, true);
        setDefaultButton(cancel);
        break;
    case Finished:
        if (isWebInstaller()) {
            layout << stretch << install;
            setButtonText(install, tr("Install"));
            setButtonEnabled(install, true);
            setDefaultButton(install);
        } else {
            layout << stretch << exit;
            setButtonText(exit, tr("Restart"));
            setButtonEnabled(exit, true);
            setDefaultButton(exit);
        }
        break;
    case Failed:
        // In the mandatory or web case Back is left out, so only Retry and Cancel remain.
        if (m_bMandatory || isWebInstaller())
            layout << stretch << retry << gap << cancel;
        else
            layout << stretch << back << retry << gap << cancel;
        setButtonText(retry, tr("Retry", "button text when user has selected to download new version"));
        setButtonEnabled(retry, true);
        setDefaultButton(retry);
        break;
    case Cancelled:
        layout << stretch << back << cancel;
        setButtonEnabled(cancel, true);
        setDefaultButton(cancel);
        break;
    case Starting:
        layout << stretch << exit;
        setButtonText(exit, tr("Install"));
        // Install is shown but disabled while the downloaded installer is being prepared.
        setButtonEnabled(exit, false);
        setDefaultButton(exit);
        break;
    case InvalidSignature:
        layout << stretch << exit;
        setButtonText(exit, tr("Finish"));
        setButtonEnabled(exit, true);
        setDefaultButton(exit);
        break;
    default:
        break;
    }
}

void CDownloadPage::showEvent(QShowEvent* event)
{
    CInstallerWizardPage::showEvent(event);
    // Started on every show although it is placed only in the Starting state; hideEvent stops it
    // when the page goes away.
    m_pSpinner->start();
}

void CDownloadPage::hideEvent(QHideEvent* event)
{
    CInstallerWizardPage::hideEvent(event);
    m_pSpinner->stop();
}
