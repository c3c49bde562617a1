/*
 * Shows the outcome of the web-update check in four states: not shown and checking show a running
 * animation with Next disabled, a found update shows an info icon with either the mandatory
 * message or two choices, and no update shows the latest-version message. wuResult and
 * initializePage run retranslateStrings and then layoutPage, which rebuilds the main column for
 * the state. The checked choice sets the Next button's caption, but only while this page is the
 * wizard's current one, and pageButtonLayout picks the buttons per state.
 */
#include "Application/UI/CWelcomePage.h"

#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/InstallerText.h"
#include "Application/UI/PageLayout.h"
#include "Application/UI/PageWidgets.h"
#include "Application/UI/WizardPageIds.h"
#include "Application/Utilities/SignalConnection.h"
#include "UI-WidgetLibrary/Application/IxoAnimationWidget.h"
#include "UI-WidgetLibrary/Application/IxoRadioButton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Where every message text starts, whatever stands beside it.
constexpr int kTextIndent = 35;
// Space above the message row.
constexpr int kTopSpacing = 36;
// Space above each choice row.
constexpr int kChoiceSpacing = 18;

// Wizard button ids used in button layouts and captions.
constexpr int kCancel = CIxoWizardButtons::Cancel;
constexpr int kBack = CIxoWizardButtons::Back;
constexpr int kNext = CIxoWizardButtons::Next;
constexpr int kStretch = CIxoWizardButtons::Stretch;
constexpr int kGap = CIxoWizardButtons::Spacing;

} // namespace

CWelcomePage::CWelcomePage(CInstallerWizard* wizard, bool flag, int number, bool skipped)
    : CInstallerWizardPage(wizard, flag, number, skipped)
{
    m_pProgressAnimation = new CIxoAnimationWidget(this, QList<QPixmap>(), false);
    // Fixed to its own size hint, which layoutPage also passes as the picture width of the message
    // row.
    m_pProgressAnimation->setFixedSize(m_pProgressAnimation->sizeHint());
    // Owned by the page: in the checking state no layout adopts it.
    m_pIconLabel = new QLabel(this);
    PageWidgets::showPixmap(m_pIconLabel, InstallerPixmaps::IconInfo);
    m_pMessageLabel = PageWidgets::textLabel(this, "installer.page.text.normal");
    m_pDownloadSizeLabel = new QLabel(this);
    m_pDownloadSizeLabel->setWordWrap(true);
    m_pDownloadChoice = PageWidgets::choice(this);
    m_pCurrentChoice = PageWidgets::choice(this);
    m_pDownloadChoice->setObjectName(QStringLiteral("downloadChoice"));
    m_pCurrentChoice->setObjectName(QStringLiteral("currentChoice"));
    // Each choice's click sets the Next caption: Download for the newer version, Next for the
    // current one.
    SignalConnection::require(
        connect(m_pDownloadChoice, &QAbstractButton::clicked, this, &CWelcomePage::downloadSelected),
        "WelcomePage: download choice");
    SignalConnection::require(
        connect(m_pCurrentChoice, &QAbstractButton::clicked, this, &CWelcomePage::currentSelected),
        "WelcomePage: current-version choice");
    m_pMainLayout = PageLayout::column();
    layoutPage();
}

CWelcomePage::~CWelcomePage() = default;

void CWelcomePage::wuResult(bool found, bool forced)
{
    // Forced is stored even when nothing was found; it only counts together with a found update.
    m_bForced = forced;
    m_state = found ? StateUpdateFound : StateNoUpdate;
    retranslateStrings();
    layoutPage();
    updateWizard();
    // Clicking makes download the default and, when the page is current, captions Next as
    // Download; this also happens for a forced update, where the choices are not laid out, so
    // isDownloadSelected is true there too.
    if (found)
        m_pDownloadChoice->click();
}

void CWelcomePage::initializePage()
{
    retranslateStrings();
    layoutPage();
    // Only the first visit starts the animation; later visits keep the state wuResult set.
    if (m_state == StateNotShown) {
        m_state = StateChecking;
        m_pProgressAnimation->start();
    }
}

void CWelcomePage::downloadSelected()
{
    showNextText(downloadText());
}

void CWelcomePage::currentSelected()
{
    showNextText(QCoreApplication::translate("Button text", "Next", "Text for a push button or tooltip."));
}

QString CWelcomePage::downloadText()
{
    return tr("Download", "button text when user has selected to download new version");
}

void CWelcomePage::showNextText(const QString& text)
{
    // Captions are only pushed while this page is shown; pageShown refreshes them once it becomes
    // current.
    if (!wizard() || wizard()->currentPage() != this)
        return;
    // Kept as the page's wish too, so that the wizard's next refresh (after
    // a language switch) shows the caption of the choice.
    setButtonText(kNext, text);
    wizard()->setButtonText(kNext, text);
}

bool CWelcomePage::isDownloadSelected()
{
    // While checking or with no update, a download choice left checked does not count.
    return m_state == StateUpdateFound && m_pDownloadChoice->isChecked();
}

void CWelcomePage::pageShown()
{
    // Clicking the checked choice again runs its slot, so the Next caption matches the choice now
    // that the page is current.
    if (m_pDownloadChoice->isChecked())
        m_pDownloadChoice->click();
    if (m_pCurrentChoice->isChecked())
        m_pCurrentChoice->click();
}

void CWelcomePage::retranslateStrings()
{
    QString message;
    QString downloadSize;
    QString downloadText;
    QString currentText;
    // Not shown and checking share one message; the choice and size texts stay empty unless an
    // optional update was found.
    if (m_state == StateNotShown || m_state == StateChecking) {
        message = tr("Checking the web for the latest version");
    } else if (m_state == StateUpdateFound && m_bForced) {
        message = tr("Mandatory updates must be downloaded before continuing with the installation.");
    } else if (m_state == StateUpdateFound) {
        message = tr("There is an updated version of %1 available. What would you like to do?",
                     "%1 = Name of the product");
        downloadText = tr("Download and install the latest version (highly recommended)");
        currentText = tr("Install the current version");
        downloadSize = tr("Total download size %1MB", "%1 = Download size in megabytes");
    } else {
        message = tr("You are installing the latest version of %1.", "%1 = Name of the product");
    }
    // Texts without a place for the name come back unchanged.
    if (message.contains(QLatin1String("%1")))
        message = message.arg(InstallerText::name(tr("Brelt Dorod")));
    m_pMessageLabel->setText(message);
    m_pDownloadSizeLabel->setText(downloadSize);
    m_pDownloadChoice->setText(downloadText);
    m_pCurrentChoice->setText(currentText);
    // The Next caption follows the choice in the new language.
    if (m_state == StateUpdateFound && !m_bForced && m_pDownloadChoice->isChecked())
        downloadSelected();
    else if (m_state == StateUpdateFound && !m_bForced && m_pCurrentChoice->isChecked())
        currentSelected();
}

void CWelcomePage::addMessageRow(QWidget* picture, int pictureWidth)
{
    // Example: a 20-pixel picture is followed by 15 pixels of space, so the text starts at 35; a
    // 48-pixel picture gets none and the text follows it.
    QHBoxLayout* row = PageLayout::row();
    row->addWidget(picture);
    // A picture wider than the indent pushes the text on rather than
    // covering it.
    row->addSpacing(qMax(0, kTextIndent - pictureWidth));
    row->addWidget(m_pMessageLabel);
    m_pMainLayout->addLayout(row);
    picture->show();
    m_pMessageLabel->show();
}

void CWelcomePage::addChoiceRow(CIxoRadioButton* choice)
{
    QHBoxLayout* row = PageLayout::row();
    // The same 35-pixel indent on both sides lines the radio button up with the message text.
    row->setContentsMargins(kTextIndent, 0, kTextIndent, 0);
    row->addWidget(choice);
    m_pMainLayout->addLayout(row);
    choice->show();
}

void CWelcomePage::layoutPage()
{
    // Every widget the page can place goes to PageLayout::startOver before the column is rebuilt
    // for the current state.
    PageLayout::startOver(m_pMainLayout, {m_pProgressAnimation, m_pIconLabel, m_pMessageLabel, m_pDownloadSizeLabel,
                                          m_pDownloadChoice, m_pCurrentChoice});
    m_pMainLayout->addSpacing(kTopSpacing);

    if (m_state == StateNotShown || m_state == StateChecking) {
        addMessageRow(m_pProgressAnimation, m_pProgressAnimation->sizeHint().width());
        // Next stays disabled until the check has answered.
        setButtonEnabled(kNext, false);
    } else {
        // The width of the same picture the icon label shows, taken from the style.
        const int iconWidth = InstallerPixmaps::pixmap(InstallerPixmaps::IconInfo, this).width();
        addMessageRow(m_pIconLabel, iconWidth);
        setButtonEnabled(kNext, true);
        // A forced update shows only the message; its download goes through Next, which
        // pageButtonLayout captions Download.
        if (m_state == StateUpdateFound && !m_bForced) {
            m_pMainLayout->addSpacing(kChoiceSpacing);
            addChoiceRow(m_pDownloadChoice);
            m_pMainLayout->addSpacing(kChoiceSpacing);
            addChoiceRow(m_pCurrentChoice);
        }
    }
    PageLayout::install(this, m_pMainLayout);
}

void CWelcomePage::pageButtonLayout(QList<int>& layout)
{
    if (m_state == StateUpdateFound && m_bForced) {
        // Forced update: no Back, and Next is captioned Download.
        layout << kStretch << kNext << kGap << kCancel;
        setButtonText(kNext, downloadText());
    } else if (m_state == StateUpdateFound || m_state == StateNoUpdate) {
        layout << kStretch;
        // Back appears only when the wizard has a language selection page to go back to.
        if (wizard() && wizard()->page(WizardPageIds::PAGE_LANGUAGE_SELECTION))
            layout << kBack;
        layout << kNext << kGap << kCancel;
    } else {
        // While checking, only Cancel is offered.
        layout << kStretch << kCancel;
    }
}
