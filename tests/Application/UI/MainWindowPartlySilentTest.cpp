// A run with some pages switched off on the command line (/S= letters): the
// wizard never runs ahead of the operation, a skipped progress page waits
// unseen for its end, and a skipped last page ends the run as its Finish
// would.

#include "tests/Application/UI/MainWindowFixture.h"

#include "Application/UI/CFinishPage.h"
#include "Application/UI/CInstallerWizard.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QPushButton>

using C = CInstallationController;

namespace {

// The flags the SILENT option sets for these letters.
void silentLetters(const char* letters)
{
    installerSilentMode_t& mode = FakeController::script().silentMode;
    for (bool& flag : mode.flags)
        flag = false;
    const struct {
        char letter;
        int flag;
    } table[] = {{'G', SILENT_SHOW_LANGUAGE_AND_DOWNLOAD}, {'E', SILENT_SHOW_ERRORS}, {'W', SILENT_SHOW_SELECTION},
                 {'L', SILENT_SHOW_LICENCE}, {'P', SILENT_SHOW_PROGRESS}, {'F', SILENT_SHOW_FINISH}};
    for (const char* at = letters; *at; ++at) {
        for (const auto& entry : table) {
            if (entry.letter == *at)
                mode.flags[entry.flag] = true;
        }
    }
}

bool onScreen(CInstallerWizard* wizard, int button)
{
    QPushButton* shown = wizard->button(button);
    return shown && shown->isVisible();
}

struct partlySilent_t {
    const char* name;
    const char* letters;
    const char* outcome;  // finished or failed
    bool reboot;
    int resultPage;       // shown after the outcome; -1: the run ends
    QStringList callsAtEnd;  // after the outcome (and the restart box)
    const char* restartAnswer;  // empty: no box
};

void PrintTo(const partlySilent_t& c, std::ostream* out)
{
    *out << c.name;
}

} // namespace

class PartlySilentRunTest : public MainWindowFixture, public ::testing::WithParamInterface<partlySilent_t> {
};

TEST_P(PartlySilentRunTest, TheWizardWaitsForTheOperationAndEndsAsItsLastPageWould)
{
    const partlySilent_t& c = GetParam();
    silentLetters(c.letters);
    const bool finished = QLatin1String(c.outcome) == QLatin1String("finished");
    if (finished)
        FakeController::script().succeeded = QStringList({"Brelt Dorod"});
    FakeController::script().rebootRequired = c.reboot;
    makeWiredWindow();
    detect(C::OPERATION_TYPE_INSTALL);
    CInstallerWizard* wizard = m_window->wizard();
    ASSERT_NE(wizard, nullptr);
    ASSERT_TRUE(m_window->isVisible());

    // Language (when shown), then "I accept" on the licence.
    for (int step = 0; step < 3 && FakeController::countOf(QStringLiteral("StartOperation")) == 0; ++step) {
        wizard->handleButtonClicked(CIxoWizardButtons::Next);
        deliver();
    }
    ASSERT_EQ(FakeController::callsNamed(QStringLiteral("StartOperation")), QStringList({"StartOperation(3)"}));

    // The operation runs: the wizard stays with it, whatever is shown.
    EXPECT_EQ(wizard->currentId(), WizardPageIds::PAGE_PROGRESS);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("ReleaseController")), 0);
    for (int id : {WizardPageIds::PAGE_FINISHED, WizardPageIds::PAGE_RESTART})
        EXPECT_FALSE(wizard->page(id)->isVisible()) << id;
    // Only Cancel is offered while it runs: nothing else could move on.
    EXPECT_TRUE(onScreen(wizard, CIxoWizardButtons::Cancel));
    for (int button : {CIxoWizardButtons::Back, CIxoWizardButtons::Next, CIxoWizardButtons::Exit})
        EXPECT_FALSE(onScreen(wizard, button)) << button;
    EXPECT_TRUE(saveScreenshot(m_window.get(), QStringLiteral("running")));

    if (*c.restartAnswer)
        m_boxes->answerNext(QString::fromLatin1(c.restartAnswer));
    const int before = FakeController::calls().size();
    if (finished)
        m_window->operationFinished();
    else
        m_window->operationFailed(1603);
    deliver();

    if (c.resultPage >= 0) {
        EXPECT_EQ(wizard->currentId(), c.resultPage);
        EXPECT_TRUE(wizard->page(c.resultPage)->isVisible());
        EXPECT_FALSE(m_runEnd->ended());
        auto* finish = qobject_cast<CFinishPage*>(wizard->page(WizardPageIds::PAGE_FINISHED));
        ASSERT_NE(finish, nullptr);
        EXPECT_EQ(finish->titleText().contains(QStringLiteral("failed")), !finished) << qPrintable(finish->titleText());
        EXPECT_TRUE(saveScreenshot(m_window.get(), QStringLiteral("result")));
    } else {
        EXPECT_TRUE(m_runEnd->ended());
        EXPECT_FALSE(m_window->isVisible());
    }
    EXPECT_EQ(actionsSince(before), c.callsAtEnd);
    EXPECT_EQ(m_boxes->seen().size(), *c.restartAnswer ? 1 : 0);
    if (*c.restartAnswer && !m_boxes->seen().isEmpty()) {
        EXPECT_EQ(m_boxes->seen().at(0).title, QStringLiteral("Restart needed"));
    }
}

INSTANTIATE_TEST_SUITE_P(Letters, PartlySilentRunTest, ::testing::Values(
    // Without P: no progress page, but the finish page comes only with the result.
    partlySilent_t{"GLF_finished", "GLF", "finished", false, WizardPageIds::PAGE_FINISHED, {}, ""},
    partlySilent_t{"GLF_failed", "GLF", "failed", false, WizardPageIds::PAGE_FINISHED, {}, ""},
    // Without F: the run ends as the finish page's Finish would; a consent
    // the user never saw is not stored.
    partlySilent_t{"GLP_finished", "GLP", "finished", false, -1,
                   {"setMMCInstallationFlag()", "OpenAutolaunchApplications()", "ReleaseController()",
                    "ApplicationExit(0)"}, ""},
    // Nobody chose on the restart page: the restart is asked for, not done.
    partlySilent_t{"GLP_restart", "GLP", "finished", true, -1,
                   {"setMMCInstallationFlag()", "StoreAutostart()", "ReleaseController()", "ApplicationExit(0)"},
                   "Later"},
    // The failure's code ends the run.
    partlySilent_t{"GLP_failed", "GLP", "failed", false, -1, {"ReleaseController()", "ApplicationExit(1603)"}, ""},
    partlySilent_t{"L_finished", "L", "finished", false, -1,
                   {"setMMCInstallationFlag()", "OpenAutolaunchApplications()", "ReleaseController()",
                    "ApplicationExit(0)"}, ""}),
    [](const ::testing::TestParamInfo<partlySilent_t>& info) { return std::string(info.param.name); });
