/*
 * Runs page 0 as a small state machine in m_pageState, which starts at Checking. wuResult,
 * checkFailed, alreadyInstalledForWebInstaller, restartWebCheck, downloadCancelled and
 * downloadFailed change the state. Each change redoes the page in order: texts and combo, then a
 * layout rebuilt from scratch showing only that state's widgets, then the wizard's bar.
 * pageButtonLayout turns the state into the button row, captions and default button, and
 * isDownloadSelected tells the wizard whether the download page comes next. Choosing in the combo
 * emits languageChanged at once; leaving the page emits it again only for an installation.
 */
#include "Application/UI/CLanguagePage2.h"

#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/InstallerText.h"
#include "Application/UI/LanguageList.h"
#include "Application/UI/PageLayout.h"
#include "Application/UI/PageWidgets.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "Shared/InstallerTrace.h"
#include "Application/Utilities/SignalConnection.h"
#include "UI-WidgetLibrary/Application/IxoComboBox.h"
#include "UI-WidgetLibrary/Application/IxoRadioButton.h"
#include "UI-WidgetLibrary/Application/IxoSpinnerWidget.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "Updater/Application/UpdateTypes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStringListModel>
#include <QVBoxLayout>

namespace {

// Owned by the page from the start: a state that never lays a label out
// still deletes it with the page.
QLabel* label(QWidget* page, const char* fontRole, bool wrap)
{
    QLabel* made = PageWidgets::textLabel(page, fontRole);
    // Headings and the caption pass false and stay on one line; hints, status and messages wrap.
    made->setWordWrap(wrap);
    made->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    return made;
}

QString withMark(const QString& text)
{
    return CInstallerUtils::AppendLeftToRightMark(text);
}

} // namespace

CLanguagePage2::CLanguagePage2(CInstallerWizard* wizard, bool flag, int number, bool skipped,
                               bool languageChoice)
    : CInstallerWizardPage(wizard, flag, number, skipped)
    , m_bLanguageChoice(languageChoice)
{
    // Every widget is made once and owned by the page; updateLayout decides which ones show for
    // the state.
    m_pHeading = label(this, "installer.page.text.bolded", false);
    m_pHint = label(this, "installer.page.text.hinttext", true);
    m_pCaption = label(this, "installer.page.text.bolded", false);
    m_pNoConnection = label(this, "installer.page.text.hinttext", true);
    m_pCombo = new CIxoComboBox(this);
    m_pModel = new QStringListModel(this);
    m_pSuccessIcon = new QLabel(this);
    PageWidgets::showPixmap(m_pSuccessIcon, InstallerPixmaps::IconOk);
    m_pSuccessIcon->setAlignment(Qt::AlignCenter);
    m_pFailureIcon = new QLabel(this);
    PageWidgets::showPixmap(m_pFailureIcon, InstallerPixmaps::IconFailed);
    m_pFailureIcon->setAlignment(Qt::AlignCenter);
    m_pStatus = label(this, "installer.page.text.normal", true);
    m_pMessage = label(this, "installer.page.text.bolded", true);
    m_pDownloadSize = label(this, "installer.page.text.hinttext", true);
    m_pLayout = PageLayout::column();
    m_pDownloadRadio = PageWidgets::choice(this);
    m_pDownloadRadio->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("installer.page.text.normal"));
    // Download starts checked, so isDownloadSelected and nextCaption favour downloading until the
    // other choice is clicked.
    m_pDownloadRadio->setChecked(true);
    m_pCurrentRadio = PageWidgets::choice(this);
    m_pCurrentRadio->setProperty(IxoStyle::kFontRoleProperty, QStringLiteral("installer.page.text.normal"));
    m_pSpinner = new CIxoSpinnerWidget(this);
    m_pSpinner->setSpinnerSize(1);
    // A fixed size keeps the 35-pixel offset in addStatusRow constant.
    m_pSpinner->setFixedSize(m_pSpinner->sizeHint());

    // This also fills the combo before its signal is connected.
    retranslateStrings();

    SignalConnection::require(
        connect(m_pDownloadRadio, &QAbstractButton::clicked, this, &CLanguagePage2::downloadSelected),
        "LanguagePage_v2 download");
    SignalConnection::require(
        connect(m_pCurrentRadio, &QAbstractButton::clicked, this, &CLanguagePage2::currentSelected),
        "LanguagePage_v2 current");
    // textActivated fires only on a user's choice, not on setCurrentIndex, so refilling the box in
    // fillCombo does not re-enter languageSelectionChanged.
    SignalConnection::require(connect(m_pCombo, &QComboBox::textActivated, this,
                                      &CLanguagePage2::languageSelectionChanged),
                              "LanguagePage_v2 activated");
    // The constructor ends with the layout for Checking.
    updateLayout();
}

CLanguagePage2::~CLanguagePage2()
{
    // Until PageLayout::install makes m_pLayout the page's layout, nothing else deletes it; once
    // installed, it goes with the page.
    if (layout() != m_pLayout)
        delete m_pLayout;
}

bool CLanguagePage2::isWebInstaller() const
{
    // With no wizard the page behaves as an installation.
    return wizard() && OperationKind::isWebInstallation(wizard()->operationType());
}

bool CLanguagePage2::isCurrentWizardPage() const
{
    return wizard() && wizard()->currentPage() == this;
}

void CLanguagePage2::setLanguages(const QMap<uint, QString>& languages, uint preselectedId)
{
    m_languages.clear();
    m_currentLanguageId = preselectedId;
    m_languages = languages;
    // A new set of languages gets a fresh row order.
    m_rowOrder.clear();
    fillCombo();
}

void CLanguagePage2::fillCombo()
{
    // Each step of the arrows switches the language and refills the box:
    // rows sorted anew by the new names would move under the arrows, and
    // some languages could never be reached. They keep their first order.
    const LanguageList::rows_t rows =
        LanguageList::inOrder(LanguageList::fill(&m_languages, m_currentLanguageId, false), m_rowOrder);
    // On the first fill m_rowOrder is empty, and the order returned here is the one kept for later
    // refills.
    m_rowOrder = rows.ids;
    m_pModel->setStringList(rows.names);
    if (m_pCombo->model() != m_pModel)
        m_pCombo->setModel(m_pModel);
    // With currentRow -1 the box shows no item.
    m_pCombo->setCurrentIndex(rows.currentRow);
}

bool CLanguagePage2::isDownloadSelected()
{
    // Only the two offer states let the radio decide. Otherwise the answer is true only after a
    // failed check with no install-without-check offered, such as on the web installer or for a
    // mandatory download. Checking, Latest and AlreadyInstalled answer false.
    if (m_pageState == NewerOffered || m_pageState == DownloadNeeded)
        return m_pDownloadRadio->isChecked();
    // An installation that could not check goes on with what it has.
    return m_pageState == NoConnection && !offersInstallWithoutCheck();
}

bool CLanguagePage2::offersInstallWithoutCheck() const
{
    // checkFailed clears m_bMandatory, so after a failed check an installation always qualifies.
    // After downloadFailed, m_bMandatory keeps its value, so a mandatory download that failed does
    // not qualify.
    return m_pageState == NoConnection && !isWebInstaller() && !m_bMandatory;
}

void CLanguagePage2::checkFailed(int result)
{
    // The engine's answer of nothing found follows and is ignored.
    if (m_pageState != Checking)
        return;
    m_pageState = NoConnection;
    m_bMandatory = false;
    // This flag picks which text m_pNoConnection gets in retranslateStrings.
    m_bAnswerUnusable = result == IU_UNUSABLE_UPDATE_FILE;
    refresh();
}

void CLanguagePage2::wuResult(bool found, bool mandatory, QString installing, QString latest, QString sizeKb)
{
    if (m_pageState != Checking)
        return;
    // When found, a mandatory update or the web installer gives DownloadNeeded, and otherwise
    // NewerOffered. When nothing is found, the web installer gets the same state as a failed
    // check, while an installation gets Latest.
    if (found)
        m_pageState = mandatory || isWebInstaller() ? DownloadNeeded : NewerOffered;
    else
        m_pageState = isWebInstaller() ? NoConnection : Latest;
    m_installingVersion = CInstallerUtils::GetThreePartVersion(installing);
    m_latestVersion = latest;
    m_downloadSize = sizeKb;
    m_bMandatory = mandatory;
    refresh();
}

void CLanguagePage2::alreadyInstalledForWebInstaller(QString installedVersion)
{
    // There is no Checking guard, so this replaces whatever state the page is in.
    m_pageState = AlreadyInstalled;
    m_installingVersion = CInstallerUtils::GetThreePartVersion(installedVersion);
    refresh();
}

void CLanguagePage2::restartWebCheck()
{
    m_pageState = Checking;
    m_bAnswerUnusable = false;
    m_installingVersion.clear();
    // showEvent starts the spinner only when the page is shown, so a check restarted while visible
    // starts it here.
    m_pSpinner->start();
    refresh();
}

void CLanguagePage2::downloadSelected()
{
    // The caption changes only on the current page; otherwise nextCaption supplies it when
    // pageButtonLayout runs.
    if (isCurrentWizardPage())
        wizard()->setButtonText(CIxoWizardButtons::Next, tr("Download"));
}

void CLanguagePage2::currentSelected()
{
    if (isCurrentWizardPage())
        wizard()->setButtonText(CIxoWizardButtons::Next, tr("Install"));
}

uint CLanguagePage2::chosenLanguage() const
{
    const QString text = m_pCombo->currentText();
    // This matches by the shown name. QMap iterates by ascending id, so for equal names the
    // smallest id wins. It returns 0 when no name matches.
    for (auto it = m_languages.constBegin(); it != m_languages.constEnd(); ++it) {
        if (it.value() == text)
            return it.key();
    }
    return 0;
}

void CLanguagePage2::languageSelectionChanged(const QString& text)
{
    Q_UNUSED(text)
    m_currentLanguageId = chosenLanguage();
    // This is announced at once on every activation, for both operations.
    emit languageChanged(m_currentLanguageId);
}

void CLanguagePage2::downloadFailed()
{
    // A download failure always shows the not-connected text, never the unusable-answer one.
    m_pageState = NoConnection;
    m_bAnswerUnusable = false;
    retranslateStrings();
    // The page is rebuilt for NoConnection before the wizard is sent back to it.
    updateLayout();
    if (wizard())
        wizard()->jumpToPage(WizardPageIds::PAGE_LANGUAGE_SELECTION);
}

void CLanguagePage2::downloadCancelled()
{
    // The offer state returns to what the check gave, for example DownloadNeeded for a mandatory
    // update.
    m_pageState = m_bMandatory ? DownloadNeeded : NewerOffered;
    refresh();
}

void CLanguagePage2::updateButtonStates(QModelIndex index)
{
    Q_UNUSED(index)
    if (wizard())
        wizard()->setButtonEnabled(CIxoWizardButtons::Next, true);
}

void CLanguagePage2::cleanupPage()
{
    CInstallerWizardPage::cleanupPage();
    // Even the web installer records the box's language here, but it announces it only through
    // languageSelectionChanged.
    m_currentLanguageId = chosenLanguage();
    if (!isWebInstaller())
        emit languageChanged(m_currentLanguageId);
}

void CLanguagePage2::refresh()
{
    // The order matters: texts and the combo first, then the layout that shows them, then the bar
    // that pageButtonLayout describes for the new state.
    retranslateStrings();
    updateLayout();
    updateWizard();
}

void CLanguagePage2::retranslateStrings()
{
    const QString product = InstallerText::name(tr("Brelt Dorod"));
    m_pHint->setText(tr("With it, you can get apps and free maps for your device, discover all the music you want, "
                        "keep your device's software up to date, and much more."));
    if (m_bAnswerUnusable)
        m_pNoConnection->setText(tr("The answer from the update server can't be used. Please try again later."));
    else
        m_pNoConnection->setText(tr("There's a problem with downloading, because it seems you're not connected to "
                                    "the internet. Make sure that the connection is working and try again."));
    m_pCaption->setText(tr("Select your language", "Text on top of the language selection list view."));
    // Only these two states set the message here; other states leave m_pMessage unchanged at this
    // point.
    if (m_pageState == Latest) {
        m_pMessage->setText(tr("You are installing the latest version (%1) with the best features and performance.",
                               "%1 the version being installed")
                                .arg(m_installingVersion));
    } else if (m_pageState == AlreadyInstalled) {
        // The arguments fill %1 and then %2, so the version goes to %1 and the product to %2, even
        // though %2 comes first in the text.
        m_pMessage->setText(
            tr("You already have the latest version of %2 (%1) installed.",
               "%1 the version being installed, %2 product name")
                .arg(withMark(m_installingVersion), withMark(product)));
    }
    if (isWebInstaller())
        retranslateForWebInstaller(product);
    else
        retranslateForInstallation(product);
    // The box is refilled last, from m_languages and the current id, keeping the row order.
    fillCombo();
}

void CLanguagePage2::updateLayout()
{
    InstallerTrace::write(QStringLiteral("CLanguagePage2::updateLayout(m_pageState: %1) START").arg(m_pageState));
    // Hiding the widgets hands the keyboard on; it comes back where the
    // person had it (the language box when the check's answer arrives).
    QWidget* focused = window()->focusWidget();
    // Focus held outside this page is neither saved nor restored.
    if (focused && !isAncestorOf(focused))
        focused = nullptr;
    // Every widget starts hidden: the constructor ends here.
    PageLayout::startOver(m_pLayout, {m_pHeading, m_pHint, m_pCaption, m_pCombo, m_pNoConnection, m_pSuccessIcon,
                                      m_pFailureIcon, m_pStatus, m_pMessage, m_pDownloadSize, m_pDownloadRadio,
                                      m_pCurrentRadio, m_pSpinner});
    m_pLayout->addSpacing(5);
    m_pLayout->addWidget(m_pHeading);
    m_pLayout->addSpacing(10);
    m_pHeading->show();
    // addIconBesideMessage switches to left alignment, so each rebuild resets it to centred.
    m_pMessage->setAlignment(Qt::AlignHCenter);
    if (isWebInstaller())
        layOutForWebInstaller();
    else
        layOutForInstallation();
    // The stretch keeps the content at the top of the page.
    m_pLayout->addStretch();
    PageLayout::install(this, m_pLayout);
    // Focus comes back only if the widget is still shown and enabled after the rebuild.
    if (focused && focused->isVisibleTo(this) && focused->isEnabled())
        focused->setFocus(Qt::OtherFocusReason);
    InstallerTrace::write(QStringLiteral("CLanguagePage2::updateLayout() END"));
}

void CLanguagePage2::addStatusRow(int left)
{
    // Below the language choice the page is short: the gaps above and
    // below give way, never the status text.
    PageLayout::addYieldingSpacing(m_pLayout, 50);
    QHBoxLayout* line = PageLayout::row(left, 0, 50, 0);
    line->addWidget(m_pSpinner);
    // The status text begins 35 pixels from the spinner's left edge; for example, a spinner 20
    // wide leaves a 15-pixel gap.
    line->addSpacing(35 - m_pSpinner->width());
    line->addWidget(m_pStatus);
    m_pLayout->addLayout(line);
    PageLayout::addYieldingSpacing(m_pLayout, 35);
    m_pSpinner->show();
    m_pStatus->show();
}

void CLanguagePage2::addIconAndMessage(QLabel* icon)
{
    // The icon is centred on a line of its own above the message row.
    m_pLayout->addWidget(icon, 0, Qt::AlignHCenter);
    QHBoxLayout* line = PageLayout::row(50, 0, 30, 0);
    line->addWidget(m_pMessage);
    m_pLayout->addLayout(line);
    icon->show();
    m_pMessage->show();
}

void CLanguagePage2::addMessageBelowGap()
{
    QHBoxLayout* line = PageLayout::row(50, 50, 30, 0);
    line->addWidget(m_pMessage);
    m_pLayout->addLayout(line);
    m_pMessage->show();
}

void CLanguagePage2::addIconBesideMessage(QLabel* icon)
{
    m_pMessage->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QHBoxLayout* line = PageLayout::row(50, 0, 30, 0);
    line->addWidget(icon, 0, Qt::AlignVCenter);
    line->addSpacing(10);
    // With stretch 1 the message takes all the width the icon leaves.
    line->addWidget(m_pMessage, 1);
    m_pLayout->addLayout(line);
    icon->show();
    m_pMessage->show();
}

QString CLanguagePage2::nextCaption() const
{
    const char* comment = "button text when user has selected to download new version";
    // The caption follows the download radio.
    return m_pDownloadRadio->isChecked() ? tr("Download", comment) : tr("Install", comment);
}

void CLanguagePage2::pageButtonLayout(QList<int>& layout)
{
    const int stretch = CIxoWizardButtons::Stretch;
    const int gap = CIxoWizardButtons::Spacing;
    const int cancel = CIxoWizardButtons::Cancel;
    const int next = CIxoWizardButtons::Next;
    const int exit = CIxoWizardButtons::Exit;
    const int retry = CInstallerWizard::RetryUpdateCheck;
    // Each case appends its buttons and sets their caption, enabled state and default. The default
    // case leaves the row empty, so the wizard's own row is used.
    switch (m_pageState) {
    case Checking:
        layout << stretch << next << gap << cancel;
        setButtonText(next, isWebInstaller() ? tr("Download") : tr("Install"));
        // While checking, Next stays disabled and Return presses Cancel.
        setButtonEnabled(next, false);
        setDefaultButton(cancel);
        break;
    case Latest:
        layout << stretch << next << gap << cancel;
        setButtonText(next, tr("Install"));
        setButtonEnabled(next, true);
        setDefaultButton(next);
        break;
    case AlreadyInstalled:
        // An installed product leaves only Exit, captioned Finish.
        layout << stretch << exit;
        setButtonText(exit, tr("Finish"));
        setButtonEnabled(exit, true);
        setDefaultButton(exit);
        break;
    case NewerOffered:
    case DownloadNeeded:
        layout << stretch << next << gap << cancel;
        setButtonText(next, nextCaption());
        setButtonEnabled(next, true);
        setDefaultButton(next);
        break;
    case NoConnection:
        // The row is stretch, Retry, then gap and Cancel, with Retry as the default.
        layout << stretch << retry;
        setButtonText(retry, tr("Retry", "button text when user has selected to download new version"));
        setButtonEnabled(retry, true);
        setDefaultButton(retry);
        if (offersInstallWithoutCheck()) {
            // Installing what is at hand is the way on; Retry is offered
            // beside it. One button is drawn as the default, the one
            // Return presses.
            layout << next;
            setButtonText(next, tr("Install"));
            setButtonEnabled(next, true);
            setDefaultButton(next);
        }
        layout << gap << cancel;
        break;
    default:
        break;
    }
}

void CLanguagePage2::pageShown()
{
    // Focus goes to the box so the keyboard picks a language at once.
    m_pCombo->setFocus(Qt::OtherFocusReason);
}

void CLanguagePage2::refreshButtons()
{
    // The bar's row is rebuilt for the current page id.
    if (wizard())
        wizard()->updateButtonLayout(wizard()->currentId());
}

void CLanguagePage2::showEvent(QShowEvent* event)
{
    CInstallerWizardPage::showEvent(event);
    // The spinner runs whenever the page is visible and stops on hide; the layout decides whether
    // it is shown.
    m_pSpinner->start();
}

void CLanguagePage2::hideEvent(QHideEvent* event)
{
    CInstallerWizardPage::hideEvent(event);
    m_pSpinner->stop();
}
