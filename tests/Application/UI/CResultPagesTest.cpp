/*
 * Drives the installer's two result pages, the restart page and the complete page, through a
 * fixture that gives each test its own temporary machine root, so the Windows version and 64-bit
 * flag the pages read can be set per test. Each test builds a page and enters it at a fixed id, 10
 * for the restart page and 11 for the complete page. It then checks the texts, the radio choice,
 * the visible wizard buttons and their captions, and saves a picture. The machine root must be
 * overridden before the base fixture sets up and cleared after it tears down.
 */
#include "Application/UI/CCompletePage.h"
#include "Application/UI/CRestartPage.h"
#include "tests/Application/UI/PageFixture.h"

#include "Platform/testing/MachineTestControl.h"
#include "UI-WidgetLibrary/Application/IxoRadioButton.h"
#include "tests/support/ui/IsolatedName.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// A machine of its own for each test, so that the Windows version can be
// chosen.
class ResultPageTest : public PageFixture {
protected:
    void SetUp() override
    {
        // If the temporary directory could not be created, the ASSERT ends the test here, before
        // the root override is pointed at an unusable path.
        ASSERT_TRUE(m_machine.isValid());
        // The override is set before the base SetUp, so whatever that setup builds already reads
        // the temporary machine.
        MachineTestControl::setRootOverride(m_machine.path());
        PageFixture::SetUp();
    }
    void TearDown() override
    {
        PageFixture::TearDown();
        // Cleared last, with an empty string, so the base fixture's teardown still runs against
        // the temporary machine.
        MachineTestControl::setRootOverride(QString());
    }
    // Always reports a 64-bit version 6 system; the flag picks only the minor number, so
    // setVista64(true) gives 6.0 and setVista64(false) gives 6.1.
    void setVista64(bool vista64)
    {
        MachineTestControl::setProfileValue("Version/Major", 6);
        MachineTestControl::setProfileValue("Version/Minor", vista64 ? 0 : 1);
        MachineTestControl::setProfileValue("System/Is64Bit", true);
    }

    // Created with the fixture and removed with it, so no test sees another test's profile values.
    QTemporaryDir m_machine;
};

const QString kRestartNote = "Before you can use the application, you must restart your computer.";
const QString kWizardNote = "Click Finish to start a wizard, which will guide you to make the most of your new "
                            "application in a few easy steps.";

} // namespace

TEST_F(ResultPageTest, EveryEntryOfTheRestartPageStartsWithRestartNow)
{
    // The product name is set before entering, so the first closing text already names it
    // alongside the default Restart now choice.
    auto* page = new CRestartPage(m_pWizard, false, 0, false);
    page->setProductName("Brelt Dorod");
    enter(10, page);
    EXPECT_EQ(page->noteText(), kRestartNote);
    EXPECT_EQ(page->restartNowButton()->text(), "Yes, I want to restart my computer now (highly recommended).");
    EXPECT_EQ(page->restartLaterButton()->text(), "No, I will restart my computer later.");
    EXPECT_EQ(readable(page->closingText()), "Click Finish to close the installer and restart your computer. Brelt Dorod "
                                   "will open automatically once you're back.");
    EXPECT_TRUE(page->isRestartNow());
    EXPECT_EQ(visibleButtons(), QList<int>({CIxoWizardButtons::Exit}));
    EXPECT_EQ(buttonText(CIxoWizardButtons::Exit), "Finish");
    picture("restart-now");

    page->restartLaterButton()->click();
    EXPECT_FALSE(page->isRestartNow());
    EXPECT_TRUE(page->restartLaterButton()->isChecked());
    // The last sentence says what Finish does now.
    EXPECT_EQ(readable(page->closingText()), "Click Finish to close the installer without restarting your computer. "
                                             "Restart it before you use Brelt Dorod.");
    picture("restart-later");
    // Picking Restart now again restores the first wording, so the closing text follows the radio
    // choice in both directions.
    page->restartNowButton()->click();
    EXPECT_TRUE(readable(page->closingText()).startsWith("Click Finish to close the installer and restart"));

    // Leaving for page 11 and coming back re-enters page 10, and the closing text is rebuilt from
    // the name set while the page was away, so "Connect" replaces "Brelt Dorod".
    m_pWizard->jumpToPage(11);
    page->setProductName("Connect");
    m_pWizard->jumpToPage(10);
    EXPECT_TRUE(page->isRestartNow());
    EXPECT_TRUE(readable(page->closingText()).contains("Connect will open automatically"));
}

// Without a program that starts after the restart the page promises none.
TEST_F(ResultPageTest, TheRestartPageNamesNoProgramWhenNoneStarts)
{
    auto* page = new CRestartPage(m_pWizard, false, 0, false);
    page->setProductName(QString());
    enter(10, page);
    // Compared as returned, so the empty-name wording must match exactly, with no second sentence
    // in either choice.
    EXPECT_EQ(page->closingText(), "Click Finish to close the installer and restart your computer.");
    picture("restart-nothing-starts");
    page->restartLaterButton()->click();
    EXPECT_EQ(page->closingText(), "Click Finish to close the installer without restarting your computer.");
}

TEST_F(ResultPageTest, FinishHandsTheRestartChoiceToTheMainWindow)
{
    // Reboot required is set before the page is built. The test expects accepted's first argument
    // true to match it, and the second false for the Restart later choice made below.
    m_pWizard->setRebootRequired(true);
    auto* page = new CRestartPage(m_pWizard, false, 0, false);
    enter(10, page);
    QSignalSpy accepted(m_pWizard, &CInstallerWizard::accepted);
    page->restartLaterButton()->click();
    m_pWizard->button(CIxoWizardButtons::Exit)->click();
    ASSERT_EQ(accepted.count(), 1);
    EXPECT_EQ(accepted.first().at(0).toBool(), true);
    EXPECT_EQ(accepted.first().at(1).toBool(), false);
}

TEST_F(ResultPageTest, TheCompletePageTellsEachOutcome)
{
    // One row per outcome: the wizard's operation type and the page's result code go in. The
    // title, body, note, restart radios, visible buttons and the Exit button's caption are what
    // the page must show for that pair.
    struct Case {
        const char* state;
        int operType;
        int result;
        bool reboot;
        bool vista64;
        QString title;
        QString text;
        QString note;
        bool restartChoice;
        QList<int> buttons;
        QString finishCaption;
    };
    const QList<int> finishOnly{CIxoWizardButtons::Exit};
    // In these rows the Exit button is the one captioned Cancel, so the list holds Back and Exit
    // and no separate cancel button.
    const QList<int> backAndCancel{CIxoWizardButtons::Back, CIxoWizardButtons::Exit};
    const Case cases[] = {
        {"installed", 3, 0, false, false, "Brelt Dorod installed",
         "Brelt Dorod has been successfully installed on your computer.", kWizardNote, false, finishOnly, "Finish"},
        {"installed-vista64", 4, 0, false, true, "Brelt Dorod installed",
         "Brelt Dorod has been successfully installed on your computer.", "", false, finishOnly, "Finish"},
        {"installed-with-restart", 10, 0, true, true, "Brelt Dorod installed",
         "Brelt Dorod has been successfully installed on your computer.", kRestartNote, true, finishOnly, "Finish"},
        {"not-installed", 3, 1, false, false, "Brelt Dorod not installed",
         "Brelt Dorod was not installed on your computer.", "", false, finishOnly, "Exit"},
        {"installation-cancelled", 3, 2, false, false, "Brelt Dorod not installed",
         "Brelt Dorod was not installed on your computer.", "", false, backAndCancel, "Cancel"},
        {"repaired-with-restart", 7, 0, true, false, "Brelt Dorod repaired",
         "Brelt Dorod has been successfully repaired.", kRestartNote, true, finishOnly, "Finish"},
        {"repaired", 7, 0, false, false, "Brelt Dorod repaired",
         "Brelt Dorod has been successfully repaired. Click Finish to finish the repair.", "", false, finishOnly,
         "Finish"},
        {"repair-cancelled", 7, 2, false, false, "Brelt Dorod not repaired",
         "Brelt Dorod repair was cancelled. Click Back to go to the maintenance menu and complete the repair.",
         "Click Cancel to exit without completing the repair.", false, backAndCancel, "Cancel"},
        {"repair-failed", 7, 1, true, false, "Brelt Dorod not repaired",
         "Brelt Dorod repair failed. Click Back to go to the maintenance menu and complete the repair.",
         "Click Cancel to exit without completing the repair.", false, backAndCancel, "Cancel"},
        {"uninstalled", 6, 0, false, false, "Brelt Dorod uninstalled",
         "Brelt Dorod has been successfully uninstalled. Click Finish to finish the uninstallation.", "", false,
         finishOnly, "Finish"},
        {"uninstall-cancelled", 6, 2, false, false, "Brelt Dorod not uninstalled",
         "Brelt Dorod uninstallation was cancelled. Click Back to go to the maintenance menu and complete the "
         "uninstallation.",
         "Click Cancel to exit without completing the uninstallation.", false, backAndCancel, "Cancel"},
        {"uninstall-failed", 6, 1, false, false, "Brelt Dorod not uninstalled",
         "Brelt Dorod uninstallation failed. Click Back to go to the maintenance menu to retry the uninstallation.",
         "Click Cancel to exit without completing the uninstallation.", false, backAndCancel, "Cancel"},
        {"unknown-type", 9, 0, false, false, "", "", "", false, finishOnly, "Finish"},
    };
    // Each row builds its wizard with its own operation type first. setRebootRequired comes after
    // makeWizard so it lands on that row's wizard, and the profile version is set before the page
    // is entered.
    for (const Case& c : cases) {
        makeWizard(c.operType);
        setVista64(c.vista64);
        m_pWizard->setRebootRequired(c.reboot);
        auto* page = new CCompletePage(m_pWizard, false, 0, false);
        page->setResult(c.result);
        enter(11, page);
        EXPECT_EQ(readable(page->titleText()), c.title) << c.state;
        EXPECT_EQ(readable(page->text()), c.text) << c.state;
        EXPECT_EQ(page->noteText(), c.note) << c.state;
        // The radios appear only where a reboot follows success: "repair-failed" also needs a
        // reboot, but with result 1 it shows none.
        EXPECT_EQ(page->restartNowButton()->isVisible(), c.restartChoice) << c.state;
        EXPECT_EQ(page->restartLaterButton()->isVisible(), c.restartChoice) << c.state;
        if (c.restartChoice) {
            EXPECT_TRUE(page->isRestartNow()) << c.state;
            EXPECT_EQ(page->restartNowButton()->text(), "I want to restart my computer now (highly recommended)");
        }
        EXPECT_EQ(visibleButtons(), c.buttons) << c.state;
        EXPECT_EQ(buttonText(CIxoWizardButtons::Exit), c.finishCaption) << c.state;
        // The result label must carry the object name resultIcon; a 48 by 48 pixmap is expected
        // for every outcome, the unknown type included.
        const QPixmap icon = page->findChild<QLabel*>("resultIcon")->pixmap(Qt::ReturnByValue);
        EXPECT_EQ(icon.size(), QSize(48, 48)) << c.state;
        // Success shows the green stand-in, failure the red one.
        EXPECT_EQ(qGreen(icon.toImage().pixel(5, 24)) > qRed(icon.toImage().pixel(5, 24)), c.result == 0) << c.state;
        picture(c.state);

        // Escape presses the button captioned Cancel, as the note says;
        // where the page offers no Cancel it presses nothing.
        QSignalSpy accepted(m_pWizard, &CInstallerWizard::accepted);
        QSignalSpy rejected(m_pWizard, &CInstallerWizard::rejected);
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // sendEvent delivers synchronously, so the spies already hold any emission when counted.
        // The "installation-cancelled" row, captioned Cancel, expects one acceptance;
        // "not-installed", captioned Exit, expects none.
        QApplication::sendEvent(m_window.get(), &escape);
        EXPECT_EQ(accepted.count(), c.finishCaption == "Cancel" ? 1 : 0) << c.state;
        // Escape is expected never to emit rejected; even the Cancel rows end through accepted.
        EXPECT_EQ(rejected.count(), 0) << c.state;
    }
}

TEST_F(ResultPageTest, BackFromACancelledRepairLeadsToTheMaintenancePage)
{
    makeWizard(7);
    QStringList journal;
    auto* maintenance = new CRestartPage(m_pWizard, false, 0, false); // any page stands in at 5
    // Page 5 is registered and made the start page, and Back from the cancelled repair on page 11
    // is expected to land on it.
    m_pWizard->setPage(5, maintenance);
    m_pWizard->setStartId(5);
    auto* page = new CCompletePage(m_pWizard, false, 0, false);
    page->setResult(2);
    enter(11, page);
    // Next is hidden but keeps its place: a gap between Back and Cancel.
    EXPECT_TRUE(m_pWizard->button(CIxoWizardButtons::Next) == nullptr
                || m_pWizard->button(CIxoWizardButtons::Next)->isHidden());
    m_pWizard->button(CIxoWizardButtons::Back)->click();
    EXPECT_EQ(m_pWizard->currentId(), 5);
}
