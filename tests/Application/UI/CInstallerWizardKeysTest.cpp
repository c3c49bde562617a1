#include "tests/Application/UI/WizardFixture.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using WizardKeysTest = WizardFixture;

namespace {

struct keyCase_t {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    int defaultButton;
    int focusedButton;      // -1: none
    bool disableDefault;
    int expectedId;         // current id afterwards
    int expectedRejected;
    bool expectedPassedOn;  // the window saw the key
};

} // namespace

TEST_F(WizardKeysTest, ReturnEnterAndEscapeFollowTheCurrentPage)
{
    const keyCase_t cases[] = {
        {"Return presses the default", Qt::Key_Return, Qt::NoModifier, 2, -1, false, 3, 0, false},
        {"Enter presses the default", Qt::Key_Enter, Qt::NoModifier, 2, -1, false, 3, 0, false},
        {"keypad Enter with Ctrl", Qt::Key_Enter, Qt::KeypadModifier | Qt::ControlModifier, 2, -1, false, 3, 0,
         false},
        {"Return on the focused Cancel", Qt::Key_Return, Qt::NoModifier, 2, 0, false, 0, 1, false},
        {"default -1 swallows Return", Qt::Key_Return, Qt::NoModifier, -1, 0, false, 0, 0, false},
        {"disabled default lets Return pass", Qt::Key_Return, Qt::NoModifier, 2, -1, true, 0, 0, true},
        {"Shift+Return passes untouched", Qt::Key_Return, Qt::ShiftModifier, 2, -1, false, 0, 0, true},
        {"Ctrl+Return passes untouched", Qt::Key_Return, Qt::ControlModifier, 2, -1, false, 0, 0, true},
        {"Escape cancels and passes on", Qt::Key_Escape, Qt::NoModifier, 2, -1, false, 0, 1, true},
        {"Shift+Escape passes untouched", Qt::Key_Escape, Qt::ShiftModifier, 2, -1, false, 0, 0, true},
        {"other keys pass on", Qt::Key_A, Qt::NoModifier, 2, -1, false, 0, 0, true},
    };
    for (const keyCase_t& c : cases) {
        makeWizard();
        registerPages(QStringLiteral("0 3"));
        m_pWizard->setOperationType(OperationType(3));
        testPage(0)->setDefaultButton(c.defaultButton);
        if (c.disableDefault)
            testPage(0)->setButtonEnabled(c.defaultButton, false);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get())) << c.name;
        if (c.focusedButton == -1 && QApplication::focusWidget()) {
            // No listed button has the focus (it would be pressed instead).
            QApplication::focusWidget()->clearFocus();
        } else if (c.focusedButton != -1) {
            m_pWizard->button(c.focusedButton)->setFocus(Qt::OtherFocusReason);
            ASSERT_TRUE(m_pWizard->button(c.focusedButton)->hasFocus()) << c.name;
        }
        QSignalSpy rejected(m_pWizard, &CInstallerWizard::rejected);

        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        QApplication::sendEvent(m_window.get(), &press);

        EXPECT_EQ(m_pWizard->currentId(), c.expectedId) << c.name;
        EXPECT_EQ(rejected.count(), c.expectedRejected) << c.name;
        EXPECT_EQ(m_window->keysSeen.contains(c.key), c.expectedPassedOn) << c.name;
    }
}

TEST_F(WizardKeysTest, EscapeDoesNothingWhileCancelIsNotShown)
{
    registerPages(QStringLiteral("8 9"));
    m_pWizard->setOperationType(OperationType(3));
    m_pWizard->setStartId(9);
    m_window->show();
    QSignalSpy rejected(m_pWizard, &CInstallerWizard::rejected);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &escape);
    EXPECT_EQ(rejected.count(), 0);
}

namespace {

// The window shown and active with the language-like page 0 current; the
// focus on Next, as the wizard gives it, or on nothing at all.
void showActive(KeyRecordingWindow* window, CInstallerWizard* wizard, bool focusOnNext)
{
    window->show();
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    if (focusOnNext) {
        wizard->button(CIxoWizardButtons::Next)->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(wizard->button(CIxoWizardButtons::Next)->hasFocus());
    } else if (QApplication::focusWidget()) {
        QApplication::focusWidget()->clearFocus();
    }
}

// A key press as the keyboard sends it: to the widget with the focus, else
// to the window.
void pressKey(QWidget* window, int key, bool autoRepeat)
{
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(target, &release);
}

// Longer than the bar's guard against double clicks.
void waitOutTheGuard()
{
    QTest::qWait(QApplication::doubleClickInterval() / 2 + 50);
}

} // namespace

// A held key sends its press again and again; each repeat comes later than
// the buttons' guard against double clicks, yet the wizard moves one step.
TEST_F(WizardKeysTest, AHeldKeyMovesOneStepAtMost)
{
    const struct {
        const char* name;
        const char* picture;
        int key;
        bool focusOnNext;
        int expectedId;
        int expectedRejected;
    } cases[] = {
        {"Return with the focus on Next", "held-return-on-next", Qt::Key_Return, true, 3, 0},
        {"Return with the focus elsewhere", "held-return", Qt::Key_Return, false, 3, 0},
        {"Enter with the focus elsewhere", "held-enter", Qt::Key_Enter, false, 3, 0},
        {"Escape", "held-escape", Qt::Key_Escape, false, 0, 1},
    };
    for (const auto& c : cases) {
        makeWizard();
        registerPages(QStringLiteral("0 3 4 8"));
        m_pWizard->setOperationType(OperationType(3));
        showActive(m_window.get(), m_pWizard, c.focusOnNext);
        QSignalSpy rejected(m_pWizard, &CInstallerWizard::rejected);

        pressKey(m_window.get(), c.key, false);
        for (int repeat = 0; repeat < 3; ++repeat) {
            waitOutTheGuard();
            pressKey(m_window.get(), c.key, true);
        }

        EXPECT_EQ(m_pWizard->currentId(), c.expectedId) << c.name;
        EXPECT_EQ(rejected.count(), c.expectedRejected) << c.name;
        saveScreenshot(m_window.get(), QLatin1String(c.picture));
    }
}

// Return presses its button the way a click does: a second press within
// the guard's time of a click or a press is dropped as a double click.
TEST_F(WizardKeysTest, ReturnKeepsToTheButtonsGuardAgainstDoubleClicks)
{
    const struct {
        const char* name;
        bool clickFirst;
    } cases[] = {
        {"two presses of Return", false},
        {"a click on Next, then Return", true},
    };
    for (const auto& c : cases) {
        makeWizard();
        registerPages(QStringLiteral("0 3 4 8"));
        m_pWizard->setOperationType(OperationType(3));
        showActive(m_window.get(), m_pWizard, false);

        if (c.clickFirst)
            m_pWizard->button(CIxoWizardButtons::Next)->click();
        else
            pressKey(m_window.get(), Qt::Key_Return, false);
        ASSERT_EQ(m_pWizard->currentId(), 3) << c.name;
        if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        pressKey(m_window.get(), Qt::Key_Return, false);
        EXPECT_EQ(m_pWizard->currentId(), 3) << c.name << ": the second step came too soon";

        waitOutTheGuard();
        pressKey(m_window.get(), Qt::Key_Return, false);
        EXPECT_EQ(m_pWizard->currentId(), 4) << c.name << ": a later press goes on";
    }
}

// Two presses of Return close together are one press, judged by when they
// were pressed, not by when a busy program gets to them: the second may be
// handled long after the guard of the first ran out.
TEST_F(WizardKeysTest, PressesCloseTogetherCountOnceHoweverLateTheyAreHandled)
{
    makeWizard();
    registerPages(QStringLiteral("0 3 4 8"));
    m_pWizard->setOperationType(OperationType(3));
    showActive(m_window.get(), m_pWizard, false);
    const ulong guardMs = ulong(QApplication::doubleClickInterval() / 2);
    const auto pressAt = [this](ulong timestamp) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        press.setTimestamp(timestamp);
        QApplication::sendEvent(target, &press);
    };
    pressAt(100000);
    ASSERT_EQ(m_pWizard->currentId(), 3);
    waitOutTheGuard();
    pressAt(100000 + guardMs / 2);
    EXPECT_EQ(m_pWizard->currentId(), 3) << "the second press went on";
    pressAt(100000 + guardMs * 3);
    EXPECT_EQ(m_pWizard->currentId(), 4) << "a later press did not go on";
}

// A held key the window system repeats comes as a release and a press of
// the same time; when the toolkit fails to pair them (a busy program reads
// the press late), the press is still the held key, however long after the
// first press it comes. So for every key that presses a button: Return and
// Enter press the default, Space the button with the focus (on its
// release), Escape asks to cancel.
TEST_F(WizardKeysTest, ARepeatTheToolkitDidNotPairIsStillTheHeldKey)
{
    const struct {
        const char* name;
        int key;
        bool focusOnNext;
        int idAfterRepeats;
        int rejectedAfterRepeats;
        int idAfterNewPress;
        int rejectedAfterNewPress;
    } cases[] = {
        {"Return", Qt::Key_Return, false, 3, 0, 4, 0},
        {"Enter", Qt::Key_Enter, false, 3, 0, 4, 0},
        {"Space on Next", Qt::Key_Space, true, 3, 0, 4, 0},
        {"Escape", Qt::Key_Escape, false, 0, 1, 0, 2},
    };
    ulong base = 200000;
    for (const auto& c : cases) {
        makeWizard();
        registerPages(QStringLiteral("0 3 4 8"));
        m_pWizard->setOperationType(OperationType(3));
        showActive(m_window.get(), m_pWizard, c.focusOnNext);
        QSignalSpy rejected(m_pWizard, &CInstallerWizard::rejected);
        const ulong guardMs = ulong(QApplication::doubleClickInterval() / 2);
        const auto keyAt = [&](QEvent::Type type, ulong timestamp) {
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get();
            QKeyEvent key(type, c.key, Qt::NoModifier, c.key == Qt::Key_Space ? QStringLiteral(" ") : QString());
            key.setTimestamp(timestamp);
            QApplication::sendEvent(target, &key);
        };
        base += 100000;
        keyAt(QEvent::KeyPress, base);
        // Space acts when it is let go; the server's first repeat lets it go.
        for (int repeat = 1; repeat <= 6; ++repeat) {
            waitOutTheGuard();
            const ulong repeatTime = base + guardMs * 3 + ulong(repeat) * 40;
            keyAt(QEvent::KeyRelease, repeatTime);
            keyAt(QEvent::KeyPress, repeatTime);
        }
        keyAt(QEvent::KeyRelease, base + guardMs * 3 + 400);
        EXPECT_EQ(m_pWizard->currentId(), c.idAfterRepeats) << c.name << ": the server's repeats went on";
        EXPECT_EQ(rejected.count(), c.rejectedAfterRepeats) << c.name;
        saveScreenshot(m_window.get(), QStringLiteral("unpaired-repeats-") + QString::number(c.key, 16));

        // Let go, a new press goes on.
        waitOutTheGuard();
        if (c.focusOnNext)
            m_pWizard->button(CIxoWizardButtons::Next)->setFocus(Qt::OtherFocusReason);
        else if (QApplication::focusWidget())
            QApplication::focusWidget()->clearFocus();
        keyAt(QEvent::KeyPress, base + guardMs * 10);
        keyAt(QEvent::KeyRelease, base + guardMs * 10 + 60);
        EXPECT_EQ(m_pWizard->currentId(), c.idAfterNewPress) << c.name << ": a new press after the release did not go on";
        EXPECT_EQ(rejected.count(), c.rejectedAfterNewPress) << c.name;
    }
}

// A page that hides its default button (or a bar left without it) gives
// Return nothing to press.
TEST_F(WizardKeysTest, ReturnNeverPressesAButtonThatIsNotOnScreen)
{
    registerPages(QStringLiteral("0 3"));
    m_pWizard->setOperationType(OperationType(3));
    testPage(0)->setDefaultButton(CIxoWizardButtons::Next);
    testPage(0)->setButtonVisible(CIxoWizardButtons::Next, false);
    m_window->show();
    QApplication::setActiveWindow(m_window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    if (QApplication::focusWidget())
        QApplication::focusWidget()->clearFocus();
    ASSERT_FALSE(m_pWizard->button(CIxoWizardButtons::Next)->isVisible());

    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &press);

    EXPECT_EQ(m_pWizard->currentId(), 0);
    EXPECT_TRUE(m_window->keysSeen.contains(Qt::Key_Return));
}
