// The button row of each page, its application to the bar, the dispatch of
// button clicks and the Return and Escape keys.

#include "Application/UI/CInstallerWizard.h"

#include "Application/UI/CInstallerWizardPage.h"

#include "UI-WidgetLibrary/Application/IxoGradientButton.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace WizardPageIds;

namespace {

// Short names for the bar's button ids used in the rows below; kFinish is the bar's Exit button,
// which handleButtonClicked sends to finishClicked.
const int kCancel = CIxoWizardButtons::Cancel;
const int kBack = CIxoWizardButtons::Back;
const int kNext = CIxoWizardButtons::Next;
const int kFinish = CIxoWizardButtons::Exit;
const int kStretch = CIxoWizardButtons::Stretch;
const int kGap = CIxoWizardButtons::Spacing;

// A default row of button ids (stretch and gap entries included) and captions keyed by button id;
// the captions reach the page only when the default row is used.
struct defaultRow_t {
    QList<int> row;
    QMap<int, QString> captions;
};

// Callers mark their texts so that lupdate finds them.
QString wizardText(const char* source)
{
    return CInstallerWizard::tr(source);
}

} // namespace

void CInstallerWizard::updateButtonLayout(int id)
{
    CInstallerWizardPage* target = page(id);
    QList<int> row;
    if (target)
        target->pageButtonLayout(row);

    defaultRow_t defaults;
    // Back only where a page below could be shown.
    const QList<int> maybeBack = hasUnskippedPageBelow(id) ? QList<int>{kBack} : QList<int>{};
    const bool installType = OperationKind::isPackageInstallation(m_operType);
    if (installType) {
        switch (id) {
        case PAGE_LANGUAGE_SELECTION:
            defaults.row = {kStretch, kNext, kGap, kCancel};
            defaults.captions.insert(kNext, wizardText(QT_TRANSLATE_NOOP("CInstallerWizard", "Install")));
            break;
        case PAGE_WELCOME:
            // With no shown page below, Back is left out and the welcome row reads Stretch, Next,
            // Gap, Cancel.
            defaults.row = QList<int>{kStretch} + maybeBack + QList<int>{kNext, kGap, kCancel};
            break;
        case PAGE_LICENSE:
            defaults.row = QList<int>{kStretch} + maybeBack + QList<int>{kNext, kGap, kCancel};
            defaults.captions.insert(kNext, wizardText(QT_TRANSLATE_NOOP("CInstallerWizard", "I accept")));
            break;
        case PAGE_FINISHED:
        case PAGE_RESTART:
            defaults.row = {kStretch, kFinish};
            defaults.captions.insert(kFinish, wizardText(QT_TRANSLATE_NOOP("CInstallerWizard", "Finish")));
            break;
        default:
            // Other installation pages get Back without the check; backClicked still does nothing
            // when no shown page lies below.
            defaults.row = {kStretch, kBack, kNext, kGap, kCancel};
            break;
        }
    } else if (OperationKind::isMaintenance(m_operType)) {
        // Maintenance pages other than these three get an empty default row.
        if (id == PAGE_MAINTENANCE) {
            defaults.row = {kStretch, kCancel};
            // The Next caption is stored even though this row has no Next: outside installations
            // the page's own row comes first, so a Next there carries the caption.
            if (m_operType == CInstallationController::OPERATION_TYPE_UNINSTALL)
                defaults.captions.insert(kNext, wizardText(QT_TRANSLATE_NOOP("CInstallerWizard", "Continue")));
        } else if (id == PAGE_PROGRESS) {
            defaults.row = {kStretch, kBack, kNext, kCancel};
        } else if (id == PAGE_FINISHED) {
            defaults.row = {kStretch, kFinish};
            defaults.captions.insert(kFinish, wizardText(QT_TRANSLATE_NOOP("CInstallerWizard", "Finish")));
        }
    } else {
        // Neither an installation nor maintenance.
        if (id == PAGE_LANGUAGE_SELECTION || id == PAGE_WELCOME) {
            defaults.row = {kStretch, kNext, kCancel};
        } else if (id == PAGE_DOWNLOAD) {
            defaults.row = {kStretch, kFinish};
            defaults.captions.insert(kFinish, wizardText(QT_TRANSLATE_NOOP("CInstallerWizard", "Finish")));
        } else {
            defaults.row = {kStretch, kCancel};
        }
    }

    // An installation keeps a page's own row and captions; other runs add
    // the default row after it.
    const bool useDefaults = !installType || row.isEmpty();
    // Outside installations the row is the page's row, then the defaults; for example, a page row
    // of Help on the maintenance page gives Help, Stretch, Cancel.
    if (useDefaults)
        row += defaults.row;
    // Without a page the row is computed but stored nowhere.
    if (!target)
        return;
    // An installation page with its own row keeps its own captions too.
    if (useDefaults) {
        for (auto it = defaults.captions.constBegin(); it != defaults.captions.constEnd(); ++it)
            target->setButtonText(it.key(), it.value());
    }
    // Stored in the page; updatePage reads it back with the captions when the page becomes
    // current.
    target->setButtonLayout(row);
}

// Updates stay off while the bar is rewritten and are turned on again on both returns.
void CInstallerWizard::updatePage()
{
    setUpdatesEnabled(false);
    CInstallerWizardPage* current = currentPage();
    if (!current || !m_pButtons) {
        setUpdatesEnabled(true);
        return;
    }
    setHeaderTitle(current->title());
    // Applying the bar again (a language switch, a page's own update) leaves
    // the keyboard where the person put it on the page.
    QWidget* focused = window()->focusWidget();
    const bool keepFocus = focused && current->isAncestorOf(focused) && focused->isVisibleTo(window()) &&
                           focused->isEnabled();
    QList<int> own;
    current->pageButtonLayout(own);
    setDefaultButton(current->defaultButton());
    // A row the page supplies itself wins over the one updateButtonLayout stored.
    setButtonLayout(own.isEmpty() ? current->buttonLayout() : own);
    // Laying out the bar hands the default and the positive look back to
    // Next and Exit; the page's own default takes them again.
    setDefaultButton(current->defaultButton());

    const QMap<int, QString>& texts = current->buttonTexts();
    for (auto it = texts.constBegin(); it != texts.constEnd(); ++it)
        setButtonText(it.key(), it.value());
    const QMap<int, bool>& enabled = current->buttonEnabledStates();
    for (auto it = enabled.constBegin(); it != enabled.constEnd(); ++it)
        setButtonEnabled(it.key(), it.value());
    const QMap<int, bool>& visible = current->buttonVisibleStates();
    // Only false entries act: a button marked visible is left as the layout made it.
    for (auto it = visible.constBegin(); it != visible.constEnd(); ++it) {
        if (!it.value())
            hideButton(it.key());
    }
    // Only now is the default button enabled and shown as the page wants it.
    if (keepFocus)
        focused->setFocus(Qt::OtherFocusReason);
    else
        setFocusToButton(current->defaultButton());
    drawDefaultButton();
    setUpdatesEnabled(true);
}

// Ids from RetryUpdateCheck up to the bar's slot count go to customButtonClicked; any other id is
// dropped.
void CInstallerWizard::handleButtonClicked(CIxoWizardButtons::WizardButton which)
{
    switch (which) {
    case CIxoWizardButtons::Cancel:
        cancelClicked();
        break;
    case CIxoWizardButtons::Back:
        backClicked();
        break;
    case CIxoWizardButtons::Next:
        nextClicked();
        break;
    case CIxoWizardButtons::Exit:
        finishClicked();
        break;
    case CIxoWizardButtons::Help:
        helpClicked();
        break;
    default:
        if (isCustomButton(which))
            customButtonClicked(which);
        break;
    }
}

// Each custom id maps to one signal for the main window; ids without a case do nothing.
void CInstallerWizard::customButtonClicked(CIxoWizardButtons::WizardButton which)
{
    switch (static_cast<int>(which)) {
    case RetryUpdateCheck:
        emit restartUpdateCheck();
        break;
    case StartDownloadedInstaller:
        emit startDownloadedExe();
        break;
    case RetryDownload:
        emit restartUpdateDownload();
        break;
    default:
        break;
    }
}

bool CInstallerWizard::isRestartChoiceShown() const
{
    const CInstallerWizardPage* current = currentPage();
    return m_bRebootRequired && current && !current->isSkipped() && current->offersRestartChoice();
}

void CInstallerWizard::finishClicked()
{
    // Only the choice on the page the user is looking at counts: a restart
    // page never shown (or passed through) has chosen nothing.
    CInstallerWizardPage* current = currentPage();
    // restartNow can be true only when a reboot is required, because isRestartChoiceShown checks
    // m_bRebootRequired.
    const bool restartNow = isRestartChoiceShown() && current->isRestartNow();
    emit accepted(m_bRebootRequired, restartNow);
}

void CInstallerWizard::helpClicked()
{
    // Help asks the main window for a download.
    emit download();
}

void CInstallerWizard::cancelClicked()
{
    // While disableCancel is in force a click does nothing; releaseCancel lifts this.
    if (m_bCancelEnabled)
        emit rejected();
}

// Blocks both the click and Escape. releaseCancel resets only the flag, so the button's enabled
// state is left to whoever sets it next.
void CInstallerWizard::disableCancel()
{
    setButtonEnabled(kCancel, false);
    m_bCancelEnabled = false;
}

void CInstallerWizard::pressButton(int which)
{
    // As a click: through the bar's guard against double clicks.
    if (QPushButton* pressed = button(which))
        pressed->click();
}

void CInstallerWizard::releaseCancel()
{
    m_bCancelEnabled = true;
}

void CInstallerWizard::drawDefaultButton()
{
    if (!m_pButtons)
        return;
    // The window's own focus, also while a box of ours has the keys: the
    // bar looks the same before and after the box.
    auto* focused = qobject_cast<QPushButton*>(window()->focusWidget());
    // A focused push button counts only if it lies inside the wizard and is visible and enabled;
    // otherwise the page default is drawn.
    if (focused && (!isAncestorOf(focused) || !focused->isVisibleTo(window()) || !focused->isEnabled()))
        focused = nullptr;
    CInstallerWizardPage* current = currentPage();
    const int pageDefault = current ? current->defaultButton() : -1;
    QPushButton* drawn = focused;
    if (!drawn && pageDefault >= 0)
        drawn = button(pageDefault);

    // Exactly one bar button, the drawn one, becomes default and Positive; every other bar button
    // becomes Negative.
    for (QPushButton* shown : m_pButtons->findChildren<QPushButton*>()) {
        shown->setDefault(shown == drawn);
        if (auto* gradient = qobject_cast<CIxoGradientButton*>(shown))
            gradient->setButtonType(shown == drawn ? CIxoGradientButton::Positive : CIxoGradientButton::Negative);
    }
    // A page button lifted earlier gets its saved look back once something else is drawn.
    if (m_pFocusDrawn && m_pFocusDrawn != drawn) {
        m_pFocusDrawn->setButtonType(static_cast<CIxoGradientButton::ButtonType>(m_focusDrawnRestingType));
        m_pFocusDrawn = nullptr;
    }
    auto* onPage = qobject_cast<CIxoGradientButton*>(focused);
    // A focused page button outside the bar is lifted to Positive, and its own type is kept for
    // restoring.
    if (onPage && !m_pButtons->isAncestorOf(onPage) && m_pFocusDrawn != onPage) {
        m_pFocusDrawn = onPage;
        m_focusDrawnRestingType = onPage->buttonType();
        onPage->setButtonType(CIxoGradientButton::Positive);
    }
}

void CInstallerWizard::followFocus(QWidget* old, QWidget* now)
{
    // Redraws only when the focus leaves or enters a widget inside the wizard.
    if ((old && isAncestorOf(old)) || (now && isAncestorOf(now)))
        drawDefaultButton();
}

bool CInstallerWizard::isOnScreen(int which) const
{
    QPushButton* shown = m_pButtons ? m_pButtons->button(static_cast<CIxoWizardButtons::WizardButton>(which)) : nullptr;
    // A button Return or Escape may press: it exists, is visible and is enabled.
    return shown && shown->isVisible() && shown->isEnabled();
}

bool CInstallerWizard::eventFilter(QObject* watched, QEvent* event)
{
    // A consumed key press stops here; any other event goes on to the watched object.
    if (event->type() == QEvent::KeyPress && handleKeyPress(static_cast<QKeyEvent*>(event)))
        return true;
    return QFrame::eventFilter(watched, event);
}

// Returns true when the key was handled and must not reach the focused widget.
bool CInstallerWizard::handleKeyPress(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    // Keypad Enter carries KeypadModifier and is treated as unmodified; any other modifier, as in
    // Shift+Return, leaves the key alone.
    const bool keypadEnter = (modifiers & Qt::KeypadModifier) && key == Qt::Key_Enter;
    if (modifiers != Qt::NoModifier && !keypadEnter)
        return false;

    if (key == Qt::Key_Escape) {
        QPushButton* cancel = m_pButtons ? m_pButtons->button(CIxoWizardButtons::Cancel) : nullptr;
        // Escape with Cancel available emits rejected but returns false, so the key still reaches
        // the focused widget.
        if (cancel && cancel->isVisible() && cancel->isEnabled() && m_bCancelEnabled) {
            emit rejected();
            return false;
        }
        CInstallerWizardPage* current = currentPage();
        const int escape = current ? current->escapeButton() : -1;
        // Otherwise the page's escape button is pressed, if it has one on screen, and the key is
        // consumed.
        if (escape < 0 || !isOnScreen(escape))
            return false;
        pressButton(escape);
        return true;
    }
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        CInstallerWizardPage* current = currentPage();
        if (!current)
            return false;
        const int defaultId = current->defaultButton();
        int target = -1;
        // The last button in the page's row that holds the focus and is on screen wins; ids
        // outside 0 to kButtonSlots-1 are skipped.
        for (int listed : current->buttonLayout()) {
            if (listed < 0 || listed >= CIxoWizardButtons::kButtonSlots)
                continue;
            QPushButton* candidate = button(listed);
            if (candidate && candidate->hasFocus() && isOnScreen(listed))
                target = listed;
        }
        // A page without a default (-1) swallows Return entirely, even on a focused button.
        if (defaultId == -1)
            return true;
        if (target != -1) {
            pressButton(target);
            return true;
        }
        // Return presses only a button the user can see and press.
        if (!isOnScreen(defaultId))
            return false;
        pressButton(defaultId);
        return true;
    }
    event->ignore();
    return false;
}
