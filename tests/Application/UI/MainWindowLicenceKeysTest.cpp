// The licence page of the real window driven by the keyboard alone: Tab
// reaches "I accept", Space or Return on it goes on, and Return anywhere
// else on the page neither accepts nor cancels.

#include "tests/Application/UI/MainWindowFixture.h"

#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CLicensePage.h"
#include "Application/UI/WizardPageIds.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

using C = CInstallationController;

namespace {

// Fixture for the licence-page keyboard tests. It adds a way to reach the licence page with
// keyboard focus and a key press that goes wherever the focus is.
class LicenceKeysTest : public MainWindowFixture
{
protected:
    // The window on the licence page of an installation with the sample's
    // English agreement, active, with the page's own focus.
    CInstallerWizard* showLicence()
    {
        // The script is filled before the window is wired and the operation detected, so both of
        // them see this agreement folder, file naming and language.
        FakeController::script_t& script = FakeController::script();
        script.eulaFolder = QStringLiteral(BRELT_SAMPLE_EULA_DIR);
        script.eulaPrefix = QStringLiteral("Eula_");
        script.eulaFormat = QStringLiteral("htm");
        script.currentLanguageCode = QStringLiteral("eng-us");
        makeWiredWindow();
        detect(C::OPERATION_TYPE_ADDON_CONFIGURATION);
        // The helper returns null instead of asserting, because gtest's ASSERT macros can only be
        // used in functions that return void. The caller's ASSERT_NE then reports the failure.
        CInstallerWizard* wizard = m_window->wizard();
        if (!wizard)
            return nullptr;
        m_window->show();
        // Key clicks are sent to the focus widget, and a window only has one while it is active.
        // If the window does not become active within the wait's time-out, the helper gives up
        // with null.
        QApplication::setActiveWindow(m_window.get());
        if (!QTest::qWaitForWindowActive(m_window.get()))
            return nullptr;
        // The helper jumps straight to the licence page instead of walking through the earlier
        // ones. deliver() then lets the queued events run, so the page can take the focus it
        // starts with.
        wizard->jumpToPage(WizardPageIds::PAGE_LICENSE);
        deliver();
        return wizard;
    }

    // The key goes to whatever holds the focus, as a user's keyboard would, not to a widget the
    // test picks. A failed ASSERT here returns only from this helper; the test keeps running and
    // fails on its later checks.
    static void press(Qt::Key key)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "nothing has the keyboard focus";
        QTest::keyClick(target, key);
        deliver();
    }
};

QString describe(QWidget* widget)
{
    if (!widget)
        return QStringLiteral("(none)");
    QString text = QString::fromLatin1(widget->metaObject()->className());
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        text += QLatin1Char(' ') + button->text();
    return text;
}

} // namespace

// Focus starts on the agreement text. Both Return and the keypad's Enter are pressed there, and
// the page must stay, nothing may be rejected, and the run must not end.
TEST_F(LicenceKeysTest, ReturnOnTheAgreementNeitherAcceptsNorCancels)
{
    CInstallerWizard* wizard = showLicence();
    ASSERT_NE(wizard, nullptr);
    ASSERT_EQ(wizard->currentId(), WizardPageIds::PAGE_LICENSE);
    auto* page = qobject_cast<CLicensePage*>(wizard->currentPage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->agreementView()->hasFocus());
    // The spy exists before the key presses, so it counts any rejection they cause.
    QSignalSpy rejected(wizard, &CInstallerWizard::rejected);
    press(Qt::Key_Return);
    press(Qt::Key_Enter);
    EXPECT_EQ(wizard->currentId(), WizardPageIds::PAGE_LICENSE);
    EXPECT_EQ(rejected.count(), 0);
    EXPECT_FALSE(m_runEnd->ended());
    saveScreenshot(m_window.get(), QStringLiteral("licence-return-ignored"));
}

TEST_F(LicenceKeysTest, TabReachesIAcceptAndSpaceOrReturnGoesOn)
{
    // Each key gets a fresh window: the loop ends by resetting m_window, and showLicence builds a
    // new one.
    const Qt::Key keys[] = {Qt::Key_Space, Qt::Key_Return};
    for (Qt::Key key : keys) {
        SCOPED_TRACE(key == Qt::Key_Space ? "Space" : "Return");
        CInstallerWizard* wizard = showLicence();
        ASSERT_NE(wizard, nullptr);
        QPushButton* accept = wizard->button(CIxoWizardButtons::Next);
        ASSERT_NE(accept, nullptr);
        ASSERT_EQ(accept->text(), QStringLiteral("I accept"));
        ASSERT_TRUE(accept->isVisible());

        QStringList walked;
        // The limit of 40 presses stops a focus chain that never reaches the button from looping
        // forever. Each step records the widget reached and saves a screenshot numbered from 1.
        for (int i = 0; i < 40 && QApplication::focusWidget() != accept; ++i) {
            press(Qt::Key_Tab);
            walked << describe(QApplication::focusWidget());
            saveScreenshot(m_window.get(), QStringLiteral("licence-tab-%1").arg(i + 1));
        }
        ASSERT_EQ(QApplication::focusWidget(), accept) << "Tab went " << walked.join(QStringLiteral(", ")).toStdString();

        QSignalSpy rejected(wizard, &CInstallerWizard::rejected);
        press(key);
        // Only leaving the licence page is checked, not which page comes next.
        EXPECT_NE(wizard->currentId(), WizardPageIds::PAGE_LICENSE);
        EXPECT_EQ(rejected.count(), 0);
        m_window.reset();
    }
}

// The real window's first page, asked for a language it does not offer: no
// row is chosen, so Install waits, however the page came on the screen; the
// keyboard chooses a row and goes on in that language.
TEST_F(LicenceKeysTest, WithoutAPreselectedLanguageInstallWaitsForTheKeyboard)
{
    FakeController::script_t& script = FakeController::script();
    // The forced id is not among the two languages offered, so the page has no row to preselect.
    script.languages = {{1033, QString()}, {1031, QString()}};
    script.forcedLanguageId = 1049;
    makeWiredWindow();
    detect(C::OPERATION_TYPE_INSTALL);
    CInstallerWizard* wizard = m_window->wizard();
    ASSERT_NE(wizard, nullptr);
    QApplication::setActiveWindow(m_window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    deliver();
    ASSERT_EQ(wizard->currentId(), WizardPageIds::PAGE_LANGUAGE_SELECTION);
    QPushButton* install = wizard->button(CIxoWizardButtons::Next);
    EXPECT_FALSE(install->isEnabled()) << "Install is offered with no language chosen";
    saveScreenshot(m_window.get(), QStringLiteral("language-nothing-chosen"));

    // Down on the language list selects a row, and choosing a row is what enables Install.
    press(Qt::Key_Down);
    EXPECT_TRUE(install->isEnabled());
    saveScreenshot(m_window.get(), QStringLiteral("language-chosen-by-keyboard"));
    // The application's double-click interval passes between the key that chose the row and
    // Return.
    QTest::qWait(QApplication::doubleClickInterval());
    press(Qt::Key_Return);
    EXPECT_EQ(wizard->currentId(), WizardPageIds::PAGE_LICENSE);
}
