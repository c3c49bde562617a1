#include "tests/Application/UI/WizardFixture.h"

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
        m_pWizard->m_operType = 3;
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
    m_pWizard->m_operType = 3;
    m_pWizard->setStartId(9);
    m_window->show();
    QSignalSpy rejected(m_pWizard, &CInstallerWizard::rejected);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &escape);
    EXPECT_EQ(rejected.count(), 0);
}

// A page that hides its default button (or a bar left without it) gives
// Return nothing to press.
TEST_F(WizardKeysTest, ReturnNeverPressesAButtonThatIsNotOnScreen)
{
    registerPages(QStringLiteral("0 3"));
    m_pWizard->m_operType = 3;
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
