/*
 * Builds the finish page from the results the wizard passes in. setResults stores names, flags and
 * version and decides whether the consent box is offered. initializePage then runs
 * retranslateStrings to fill the texts and updateLayout to arrange them. What is shown depends on
 * whether any name was installed, whether any failed, and whether the page leads on with Next
 * instead of a Start button. pageButtonLayout builds the one-button row from the same flags, and
 * consentToStore lets the caller read the consent only when the box was actually offered.
 */
#include "Application/UI/CFinishPage.h"

#include "Application/UI/ApplicationNames.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CPrivacyDetailsDialog.h"
#include "Application/UI/InstallerPixmaps.h"
#include "Application/UI/InstallerText.h"
#include "Application/UI/PageLayout.h"
#include "Application/UI/PageWidgets.h"
#include "Application/UI/PrivacyDetailsText.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "Application/Utilities/SignalConnection.h"
#include "CommonWidgets/Application/IxoWizardButtons.h"
#include "UI-WidgetLibrary/Application/IxoCheckBox.h"
#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

using PageWidgets::showPixmap;
using PageWidgets::textLabel;

// Wrapped checkbox in the normal text font, hidden until the page decides to show it.
CIxoCheckBox* choiceBox(QWidget* parent)
{
    auto* box = new CIxoCheckBox(parent);
    box->setWordWrap(true);
    box->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("installer.page.text.normal"));
    box->hide();
    return box;
}


} // namespace

CFinishPage::CFinishPage(CInstallerWizard* wizard, bool flag, int number, bool skipped, bool checkUpdateMode)
    : CInstallerWizardPage(wizard, flag, number, skipped)
{
    Q_UNUSED(checkUpdateMode)
    m_pResultIcon = new QLabel(this);
    m_pResultIcon->setObjectName(QStringLiteral("resultIcon"));
    m_pWarningIcon = new QLabel(this);
    m_pWarningIcon->setObjectName(QStringLiteral("warningIcon"));
    showPixmap(m_pWarningIcon, InstallerPixmaps::IconNoteWarning16);
    m_pWarningIcon->hide();
    m_pTitleLabel = textLabel(this, "installer.page.text.bolded");
    m_pTitleLabel->setFixedWidth(178);
    m_pTitleLabel->setAlignment(Qt::AlignHCenter);
    m_pBodyLabel = textLabel(this, "installer.page.text.normal");
    m_pSpareLabel = textLabel(this, "installer.page.text.normal");
    m_pSpareLabel->hide();
    m_pFailureLabel = textLabel(this, "installer.page.text.bolded");
    m_pFailureLabel->hide();
    m_pSplitterLabel = new QLabel(this);
    showPixmap(m_pSplitterLabel, InstallerPixmaps::ProgressPageSplitter);
    m_pRemoveFilesBox = choiceBox(this);
    m_pRemoveFilesBox->setObjectName(QStringLiteral("removeFilesBox"));
    m_pConsentBox = choiceBox(this);
    m_pConsentBox->setObjectName(QStringLiteral("consentBox"));
    m_pPrivacyLink = new CIxoSecondaryButton(this);
    m_pPrivacyLink->setButtonType(CIxoSecondaryButton::TextLink);
    m_pPrivacyLink->setWordWrap(true);
    m_pPrivacyLink->hide();
    // The row layout gets the page as parent at once; updateLayout empties and refills this same
    // layout rather than making a new one.
    m_pRowLayout = new QHBoxLayout(this);
    m_pRowLayout->setContentsMargins(0, 16, 0, 0);
    m_pRowLayout->setSpacing(0);
    setDefaultButton(CIxoWizardButtons::Exit);

    SignalConnection::require(connect(m_pPrivacyLink, &QPushButton::clicked, this, &CFinishPage::onShowPrivayPolicy),
                              "FinishPage privacy link");
    retranslateStrings();
}

CFinishPage::~CFinishPage() = default;

void CFinishPage::setResults(const QString& applicationName, const QStringList& installedNames,
                             const QStringList& failedNames, bool removeFilesChecked, bool removeFilesOffered,
                             bool nextInsteadOfStart, bool consentGiven, const QString& version)
{
    m_applicationName = applicationName;
    m_installedNames = installedNames;
    m_failedNames = failedNames;
    m_bRemoveFilesOffered = removeFilesOffered;
    m_bNextInsteadOfStart = nextInsteadOfStart;
    // Return presses the one button of the row, drawn as the default.
    setDefaultButton(nextInsteadOfStart ? CIxoWizardButtons::Next : CIxoWizardButtons::Exit);
    m_version = version;
    m_pRemoveFilesBox->setCheckState(removeFilesChecked ? Qt::Checked : Qt::Unchecked);
    m_pConsentBox->setCheckState(Qt::Checked);
    // Compares with the page's own translation of the product name, so installedNames must carry
    // names in that same translated form. The box starts ticked each time results arrive.
    m_bConsentOffered = !consentGiven && installedNames.contains(tr("Brelt Dorod"));
    m_pConsentBox->setVisible(m_bConsentOffered);
    m_pPrivacyLink->setVisible(m_bConsentOffered);
}

bool CFinishPage::isRemoveFilesChecked() const
{
    return m_pRemoveFilesBox->isChecked();
}

bool CFinishPage::isConsentChecked() const
{
    return m_pConsentBox->isChecked();
}

bool CFinishPage::consentToStore(bool* consent) const
{
    // A page passed through unseen offered nothing.
    if (!m_bConsentOffered || isSkipped())
        return false;
    // A null pointer is allowed: the call then only reports whether there is a consent to store.
    if (consent)
        *consent = isConsentChecked();
    return true;
}

QString CFinishPage::joinNames(const QStringList& names)
{
    // Both separators go through tr(), so each language chooses its own punctuation and
    // conjunction.
    return ApplicationNames::join(names, tr(", ", "Comma separating application names in a list"),
                                  tr(" and ", " And separating the second last and last application name in a list"));
}

QString CFinishPage::titleText() const
{
    return m_pTitleLabel->text();
}

QString CFinishPage::bodyText() const
{
    return m_pBodyLabel->text();
}

QString CFinishPage::failureText() const
{
    return m_pFailureLabel->text();
}

bool CFinishPage::isFailureLineShown() const
{
    // isHidden, not isVisible: true once shown, even while the page itself is off screen.
    return !m_pFailureLabel->isHidden();
}

bool CFinishPage::isWarningIconShown() const
{
    return !m_pWarningIcon->isHidden();
}

void CFinishPage::retranslateStrings()
{
    QString failure;
    if (!m_failedNames.isEmpty()) {
        // Two strings with the same English text are told apart by their context, so languages can
        // word singular and plural differently. For example, failed A, B and C gives "Installation
        // of A, B and C failed".
        failure = m_failedNames.size() == 1
                      ? tr("Installation of %1 failed", "%1 = One application name")
                      : tr("Installation of %1 failed", "%1 = Two or more application names");
        failure = failure.arg(joinNames(InstallerText::names(m_failedNames)));
    }
    // With nothing installed, the failure sentence becomes the body, and the return skips all
    // later texts, which keep what they held before.
    if (!anyInstalled()) {
        m_pTitleLabel->setText(tr("Installation failed."));
        m_pBodyLabel->setText(failure);
        return;
    }
    // The version is that of one product: with several names it would
    // stand for all of them.
    if (m_installedNames.size() == 1) {
        // Works on a local copy, so each call starts from the version as it was given.
        QString version = m_version;
        CInstallerUtils::GetThreePartVersion(version);
        m_pTitleLabel->setText(tr("%1 %2 successfully installed", "%1 = product name, %2= product version")
                                   .arg(InstallerText::name(m_installedNames.first()), version));
    } else {
        m_pTitleLabel->setText(
            tr("%1 successfully installed", "%1 = names of the products").arg(joinNames(InstallerText::names(m_installedNames))));
    }
    if (m_bNextInsteadOfStart)
        m_pBodyLabel->setText(tr("Just click Next to get going."));
    else if (m_applicationName.isEmpty())
        // Nothing will start (an add-on without a program of its own): the
        // page promises nothing.
        m_pBodyLabel->clear();
    else
        m_pBodyLabel->setText(tr("Just click Start %1 to get going.",
                                 "%1 = Name of the product, this text is shown on Finish page before VHK is started")
                                  .arg(InstallerText::name(m_applicationName)));
    m_pSpareLabel->hide();
    // Set only when something failed; updateLayout shows the line on the same condition.
    if (!m_failedNames.isEmpty())
        m_pFailureLabel->setText(failure);
    if (m_bRemoveFilesOffered)
        m_pRemoveFilesBox->setText(tr("Remove the installation files from your device to free space."));
    m_pConsentBox->setText(tr("Help us to improve our products and services by sharing your diagnostic "
                              "information with Brelt."));
    m_pPrivacyLink->setText(tr("What's this?", "Link text to CDC text on finish page"));
}

void CFinishPage::pageButtonLayout(QList<int>& layout)
{
    // The Next row changes no caption, so the button keeps the text it already has.
    if (m_bNextInsteadOfStart) {
        layout << CIxoWizardButtons::Stretch << CIxoWizardButtons::Next;
        setButtonEnabled(CIxoWizardButtons::Next, true);
        return;
    }
    layout << CIxoWizardButtons::Stretch << CIxoWizardButtons::Exit;
    setButtonEnabled(CIxoWizardButtons::Exit, true);
    // The button names the program that Finish starts, and only when there is one.
    if (anyInstalled() && !m_applicationName.isEmpty())
        setButtonText(CIxoWizardButtons::Exit, tr("Start %1", "%1 product name, this text is a button text on Finish page")
                                                   .arg(InstallerText::buttonName(m_applicationName)));
}

void CFinishPage::initializePage()
{
    retranslateStrings();
    updateLayout();
}

void CFinishPage::updateLayout()
{
    // The row is emptied first and filled anew below, so repeated initializePage calls rebuild
    // rather than add.
    PageLayout::takeAll(m_pRowLayout);
    // The large icon shows success when at least one name was installed, even if others failed.
    showPixmap(m_pResultIcon, anyInstalled() ? InstallerPixmaps::IconOk : InstallerPixmaps::IconFailed);

    QVBoxLayout* right = PageLayout::column();
    right->addStretch();
    right->addWidget(m_pBodyLabel);
    if (!m_bNextInsteadOfStart) {
        right->addSpacing(10);
        right->addWidget(m_pSpareLabel);
        m_pSpareLabel->show();
    }
    if (!m_failedNames.isEmpty()) {
        auto* failureRow = new QHBoxLayout;
        failureRow->setContentsMargins(0, 0, 0, 0);
        failureRow->addWidget(m_pWarningIcon);
        failureRow->addSpacing(10);
        failureRow->addWidget(m_pFailureLabel);
        right->addSpacing(10);
        right->addLayout(failureRow);
        m_pFailureLabel->show();
        // The small warning marks failures next to a success; with nothing installed, the large
        // failed icon already says it.
        m_pWarningIcon->setVisible(anyInstalled());
    }
    if (m_bRemoveFilesOffered) {
        // Offered means ticked, each time the page is shown.
        m_pRemoveFilesBox->setCheckState(Qt::Checked);
        m_pRemoveFilesBox->show();
        right->addSpacing(10);
        right->addWidget(m_pRemoveFilesBox);
    }
    right->addSpacing(10);
    // Always placed; whether it is visible was decided in setResults.
    right->addWidget(m_pConsentBox);
    auto* linkRow = new QHBoxLayout;
    linkRow->setContentsMargins(0, 0, 0, 0);
    linkRow->setSpacing(0);
    // Indents the link past the checkbox indicator, using the remove-files box's indent for both
    // boxes, plus 15 px.
    linkRow->addSpacing(m_pRemoveFilesBox->labelIndent() + 15);
    linkRow->addWidget(m_pPrivacyLink);
    linkRow->addStretch();
    right->addLayout(linkRow);
    right->addStretch();

    // Icon, title and splitter go with the column built above into the result row, which then
    // becomes the page's layout.
    PageLayout::fillResultRow(m_pRowLayout, m_pResultIcon, m_pTitleLabel, m_pSplitterLabel, right);
    PageLayout::install(this, m_pRowLayout);
}

void CFinishPage::onShowPrivayPolicy()
{
    CPrivacyDetailsDialog dialog(PrivacyDetailsText::html(PrivacyDetailsText::policyAddress()), this);
    // Modal; the dialog lives on the stack and is gone once exec() returns.
    dialog.exec();
    // The link took the focus with the click: Return belongs to the button
    // drawn as the default again, not to the link.
    if (wizard())
        wizard()->setFocusToButton(defaultButton());
}
