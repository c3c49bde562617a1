// How a run ends: the restart choice the user saw decides, every page set
// shows its real result, closing the window follows Cancel's latch and
// does on a result page what Finish does, and a failure leaves nothing
// running behind the maintenance page.

#include "tests/Application/UI/MainWindowFixture.h"

#include "Application/UI/CCompletePage.h"
#include "Application/UI/CFinishPage.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CProgressPage.h"
#include "Application/UI/CRestartPage.h"
#include "UI-WidgetLibrary/Application/IxoCaptionMenuBar.h"
#include "UI-WidgetLibrary/Application/IxoRadioButton.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ui/IsolatedName.h"
#include "tests/support/widgets/FocusDescription.h"
#include "tests/support/widgets/WidgetScreenshot.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <ostream>

using C = CInstallationController;
using namespace WizardPageIds;

namespace {

// How the test reaches the running operation.
enum class road_t {
    Installation,  // the installation's (or patch update's) progress page
    Repair,        // the maintenance page's repair choice
    Uninstall,     // the maintenance page's uninstall choice
    Addon,         // the maintenance page's add-on choice
};

bool closeButtonEnabled(CInstallerMainWindow* window)
{
    QAction* close = window->captionMenuBar() ? window->captionMenuBar()->commandAction(CIxoCaptionMenuBar::Close)
                                              : nullptr;
    return close && close->isEnabled();
}

QVector<selectionItemInfo_t> sampleAddons()
{
    selectionItemInfo_t player;
    player.installationId = QStringLiteral("{B4F3FA12-2FCE-4018-AF59-02DB1AB6DB68}");
    player.name = QStringLiteral("Brelt Ixo Player");
    player.selectable = true;
    return {player};
}

struct restartCase_t {
    const char* name;
    C::operationType type;
    road_t road;
    bool vista64;
    const char* choice;  // "now", "later", or empty when no choice is offered
    int choicePage;      // where Finish is pressed
    const char* boxAnswer;  // the restart question's answer; empty: not asked
    QStringList calls;   // after Finish
    // The choice made and Finish pressed by keys alone: Shift+Tab from
    // Finish, Down for "later", then Return.
    bool byKeys = false;
};

void PrintTo(const restartCase_t& c, std::ostream* out)
{
    *out << c.name;
}

struct resultCase_t {
    const char* name;
    C::operationType type;
    const char* outcome;  // finished or failed
    QStringList succeeded;
    int result;
    const char* title;
};

void PrintTo(const resultCase_t& c, std::ostream* out)
{
    *out << c.name;
}

struct closeCase_t {
    const char* name;
    road_t road;
    bool reboot;
    bool vista64;
    int page;             // where the window is closed
    int pageAfter;        // the page then on screen; -1: the run ended
    const char* boxAnswer;  // the restart question's answer; empty: not asked
    QStringList calls;    // after the close
    // The caption's close drawn enabled on the page, and on the page after;
    // where closing is ignored it is drawn disabled.
    bool closeEnabled = true;
    bool closeEnabledAfter = true;
};

void PrintTo(const closeCase_t& c, std::ostream* out)
{
    *out << c.name;
}

} // namespace

class RunEndingFixture : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The user's presses come at a person's pace, never as a double click.
        m_doubleClickInterval = QApplication::doubleClickInterval();
        QApplication::setDoubleClickInterval(0);
    }

    void TearDown() override
    {
        QApplication::setDoubleClickInterval(m_doubleClickInterval);
        MainWindowFixture::TearDown();
    }

    // The operation of the road runs; its progress page is on screen.
    void startOperation(C::operationType type, road_t road)
    {
        FakeController::script().addons = sampleAddons();
        makeWiredWindow();
        detect(road == road_t::Installation ? type : C::OPERATION_TYPE_MAINTENANCE);
        CInstallerWizard* wizard = m_window->wizard();
        ASSERT_NE(wizard, nullptr);
        switch (road) {
        case road_t::Installation:
            if (wizard->currentId() != PAGE_PROGRESS)
                wizard->switchToPage(PAGE_PROGRESS);
            break;
        case road_t::Repair:
            m_window->initRepair();
            break;
        case road_t::Uninstall:
            m_window->initUninstall();
            break;
        case road_t::Addon:
            m_window->initAddonInstall();
            break;
        }
        deliver();
        ASSERT_EQ(wizard->currentId(), PAGE_PROGRESS);
        ASSERT_EQ(FakeController::countOf(QStringLiteral("StartOperation")), 1);
    }

    // A button of the bar as the user presses it: only one on the screen.
    void press(int which)
    {
        QPushButton* button = m_window->wizard()->button(which);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << which;
        ASSERT_TRUE(button->isEnabled()) << which;
        button->click();
        deliver();
    }

    // A key as the user types it, to the widget with the focus.
    static void typeKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr) << "nothing has the keyboard focus";
        QTest::keyClick(target, key, modifiers);
        deliver();
    }

    static std::string describeFocus() { return describeWidget(QApplication::focusWidget()); }

private:
    int m_doubleClickInterval = 0;
};

class RestartChoiceTest : public RunEndingFixture, public ::testing::WithParamInterface<restartCase_t> {
};

TEST_P(RestartChoiceTest, TheChoiceOnThePageTheUserSawDecides)
{
    const restartCase_t& c = GetParam();
    useVista64(c.vista64);
    FakeController::script().rebootRequired = true;
    FakeController::script().succeeded =
        QStringList({c.road == road_t::Addon ? QStringLiteral("Brelt Ixo Player") : QStringLiteral("Brelt Dorod")});
    ASSERT_NO_FATAL_FAILURE(startOperation(c.type, c.road));
    CInstallerWizard* wizard = m_window->wizard();
    if (c.byKeys) {
        // The person at the keyboard has the window all along; past the
        // point of no return Cancel, which held the focus, is disabled.
        QApplication::setActiveWindow(m_window.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
        emit m_controller->operationCannotCancel();
        deliver();
    }
    m_window->operationFinished();
    deliver();
    // The finish page of a run that needs a restart leads on to the choice.
    if (wizard->currentId() == PAGE_FINISHED && qobject_cast<CFinishPage*>(wizard->currentPage())) {
        ASSERT_NO_FATAL_FAILURE(press(CIxoWizardButtons::Next));
    }
    ASSERT_EQ(wizard->currentId(), c.choicePage);

    CIxoRadioButton* now = nullptr;
    CIxoRadioButton* later = nullptr;
    if (auto* restart = qobject_cast<CRestartPage*>(wizard->currentPage())) {
        now = restart->restartNowButton();
        later = restart->restartLaterButton();
    } else if (auto* complete = qobject_cast<CCompletePage*>(wizard->currentPage())) {
        now = complete->restartNowButton();
        later = complete->restartLaterButton();
    }
    ASSERT_NE(now, nullptr);
    const QString choice = QString::fromLatin1(c.choice);
    EXPECT_EQ(now->isVisible(), !choice.isEmpty());
    EXPECT_EQ(later->isVisible(), !choice.isEmpty());
    if (c.byKeys) {
        ASSERT_EQ(QApplication::focusWidget(), wizard->button(CIxoWizardButtons::Exit));
        // Back from Finish into the group: the focus lands on the choice
        // that is selected.
        ASSERT_NO_FATAL_FAILURE(typeKey(Qt::Key_Backtab, Qt::ShiftModifier));
        EXPECT_TRUE(now->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), now) << describeFocus();
        EXPECT_TRUE(saveScreenshot(m_window.get(), QStringLiteral("back-to-the-choice")));
        if (choice == QLatin1String("later")) {
            ASSERT_NO_FATAL_FAILURE(typeKey(Qt::Key_Down));
            EXPECT_TRUE(later->isChecked());
            EXPECT_FALSE(now->isChecked());
            EXPECT_EQ(QApplication::focusWidget(), later) << describeFocus();
            // Out to Finish and back: the choice made holds the focus.
            ASSERT_NO_FATAL_FAILURE(typeKey(Qt::Key_Tab));
            EXPECT_EQ(QApplication::focusWidget(), wizard->button(CIxoWizardButtons::Exit)) << describeFocus();
            ASSERT_NO_FATAL_FAILURE(typeKey(Qt::Key_Backtab, Qt::ShiftModifier));
            EXPECT_EQ(QApplication::focusWidget(), later) << describeFocus();
        }
    } else if (choice == QLatin1String("later")) {
        later->click();
    } else if (choice == QLatin1String("now")) {
        now->click();
    }
    EXPECT_TRUE(saveScreenshot(m_window.get(), QStringLiteral("choice")));

    if (*c.boxAnswer)
        m_boxes->answerNext(QString::fromLatin1(c.boxAnswer));
    const int before = FakeController::calls().size();
    if (c.byKeys) {
        ASSERT_NO_FATAL_FAILURE(typeKey(Qt::Key_Return));
    } else {
        ASSERT_NO_FATAL_FAILURE(press(CIxoWizardButtons::Exit));
    }
    EXPECT_EQ(actionsSince(before), c.calls);
    ASSERT_EQ(m_boxes->seen().size(), *c.boxAnswer ? 1 : 0);
    if (*c.boxAnswer) {
        EXPECT_EQ(m_boxes->seen().at(0).title, QStringLiteral("Restart needed"));
        // Return keeps the machine running.
        EXPECT_EQ(m_boxes->seen().at(0).defaultButton, QStringLiteral("Later"));
    }
}

// "Later" chosen on the page is the answer: nothing asks again.
INSTANTIATE_TEST_SUITE_P(PageSets, RestartChoiceTest, ::testing::Values(
    restartCase_t{"installation_now", C::OPERATION_TYPE_INSTALL, road_t::Installation, false, "now", PAGE_RESTART, "",
                  {"setCDC(true)", "setMMCInstallationFlag()", "StoreAutostart()", "Reboot()", "ReleaseController()", "ApplicationExit(0)"}},
    restartCase_t{"installation_later", C::OPERATION_TYPE_INSTALL, road_t::Installation, false, "later", PAGE_RESTART, "",
                  {"setCDC(true)", "setMMCInstallationFlag()", "StoreAutostart()", "ReleaseController()", "ApplicationExit(0)"}},
    restartCase_t{"installation_vista64_now", C::OPERATION_TYPE_INSTALL, road_t::Installation, true, "now", PAGE_FINISHED, "",
                  {"setMMCInstallationFlag()", "StoreAutostart()", "Reboot()", "ReleaseController()", "ApplicationExit(0)"}},
    restartCase_t{"installation_vista64_later", C::OPERATION_TYPE_INSTALL, road_t::Installation, true, "later", PAGE_FINISHED, "",
                  {"setMMCInstallationFlag()", "StoreAutostart()", "ReleaseController()", "ApplicationExit(0)"}},
    restartCase_t{"patch_update_later", C::OPERATION_TYPE_PATCH_UPDATE, road_t::Installation, false, "later", PAGE_RESTART, "",
                  {"setCDC(true)", "setMMCInstallationFlag()", "StoreAutostart()", "ReleaseController()", "ApplicationExit(0)"}},
    restartCase_t{"patch_update_vista64_later", C::OPERATION_TYPE_PATCH_UPDATE, road_t::Installation, true, "later", PAGE_FINISHED, "",
                  {"setMMCInstallationFlag()", "StoreAutostart()", "ReleaseController()", "ApplicationExit(0)"}},
    restartCase_t{"patch_update_vista64_now", C::OPERATION_TYPE_PATCH_UPDATE, road_t::Installation, true, "now", PAGE_FINISHED, "",
                  {"setMMCInstallationFlag()", "StoreAutostart()", "Reboot()", "ReleaseController()", "ApplicationExit(0)"}},
    restartCase_t{"repair_now", C::OPERATION_TYPE_REPAIR, road_t::Repair, false, "now", PAGE_COMPLETED, "",
                  {"Reboot()", "ReleaseController()", "ApplicationExit(0)"}},
    restartCase_t{"repair_later", C::OPERATION_TYPE_REPAIR, road_t::Repair, false, "later", PAGE_COMPLETED, "",
                  {"ReleaseController()", "ApplicationExit(0)"}},
    // The add-on's finish page leads on to a restart page of its own.
    restartCase_t{"addon_now", C::OPERATION_TYPE_INSTALL, road_t::Addon, false, "now", PAGE_RESTART, "",
                  {"setMMCInstallationFlag()", "StoreAutostart()", "Reboot()", "ReleaseController()", "ApplicationExit(0)"}},
    // The removal's result page offers no choice: the restart is asked for.
    restartCase_t{"uninstall", C::OPERATION_TYPE_UNINSTALL, road_t::Uninstall, false, "", PAGE_COMPLETED, "Restart",
                  {"Reboot()", "ReleaseController()", "ApplicationExit(0)"}},
    restartCase_t{"installation_later_by_keys", C::OPERATION_TYPE_INSTALL, road_t::Installation, false, "later",
                  PAGE_RESTART, "",
                  {"setCDC(true)", "setMMCInstallationFlag()", "StoreAutostart()", "ReleaseController()", "ApplicationExit(0)"},
                  true},
    restartCase_t{"installation_vista64_now_by_keys", C::OPERATION_TYPE_INSTALL, road_t::Installation, true, "now",
                  PAGE_FINISHED, "",
                  {"setMMCInstallationFlag()", "StoreAutostart()", "Reboot()", "ReleaseController()", "ApplicationExit(0)"},
                  true},
    restartCase_t{"installation_vista64_later_by_keys", C::OPERATION_TYPE_INSTALL, road_t::Installation, true, "later",
                  PAGE_FINISHED, "",
                  {"setMMCInstallationFlag()", "StoreAutostart()", "ReleaseController()", "ApplicationExit(0)"}, true},
    restartCase_t{"repair_later_by_keys", C::OPERATION_TYPE_REPAIR, road_t::Repair, false, "later", PAGE_COMPLETED, "",
                  {"ReleaseController()", "ApplicationExit(0)"}, true}),
    [](const ::testing::TestParamInfo<restartCase_t>& info) { return std::string(info.param.name); });

class VistaResultTest : public RunEndingFixture, public ::testing::WithParamInterface<resultCase_t> {
};

TEST_P(VistaResultTest, TheCompletePageShowsTheRealResult)
{
    const resultCase_t& c = GetParam();
    useVista64(true);
    FakeController::script().silentMode.flags[SILENT_SHOW_ERRORS] = false;
    FakeController::script().succeeded = c.succeeded;
    ASSERT_NO_FATAL_FAILURE(startOperation(c.type, road_t::Installation));
    if (QLatin1String(c.outcome) == QLatin1String("failed"))
        m_window->operationFailed(1603);
    else
        m_window->operationFinished();
    deliver();
    CInstallerWizard* wizard = m_window->wizard();
    ASSERT_EQ(wizard->currentId(), PAGE_FINISHED);
    auto* complete = qobject_cast<CCompletePage*>(wizard->currentPage());
    ASSERT_NE(complete, nullptr);
    EXPECT_TRUE(complete->isVisible());
    EXPECT_EQ(complete->result(), c.result);
    EXPECT_EQ(readable(complete->titleText()), QString::fromLatin1(c.title));
    EXPECT_TRUE(saveScreenshot(m_window.get(), QStringLiteral("result")));
    // Finish (or Exit) ends the run.
    ASSERT_NO_FATAL_FAILURE(press(CIxoWizardButtons::Exit));
    EXPECT_TRUE(m_runEnd->ended());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, VistaResultTest, ::testing::Values(
    resultCase_t{"installation_failed", C::OPERATION_TYPE_INSTALL, "failed", {}, CCompletePage::Failed, "Brelt Dorod not installed"},
    resultCase_t{"installation_nothing_installed", C::OPERATION_TYPE_INSTALL, "finished", {}, CCompletePage::Failed,
                 "Brelt Dorod not installed"},
    resultCase_t{"installation_finished", C::OPERATION_TYPE_INSTALL, "finished", {"Brelt Dorod"}, CCompletePage::Succeeded,
                 "Brelt Dorod installed"},
    resultCase_t{"patch_update_failed", C::OPERATION_TYPE_PATCH_UPDATE, "failed", {}, CCompletePage::Failed,
                 "Brelt Dorod not installed"}),
    [](const ::testing::TestParamInfo<resultCase_t>& info) { return std::string(info.param.name); });

using WindowCloseTest = RunEndingFixture;

TEST_F(WindowCloseTest, PastThePointOfNoReturnClosingDoesNothingAndTheCloseButtonAgrees)
{
    FakeController::script().succeeded = QStringList({"Brelt Dorod"});
    ASSERT_NO_FATAL_FAILURE(startOperation(C::OPERATION_TYPE_INSTALL, road_t::Installation));
    EXPECT_TRUE(closeButtonEnabled(m_window.get()));
    emit m_controller->operationCannotCancel();
    deliver();
    // A package ended; the next one may not be interrupted either.
    emit m_controller->operationCanCancel();
    deliver();
    EXPECT_FALSE(m_window->wizard()->isCancelEnabled());
    EXPECT_FALSE(closeButtonEnabled(m_window.get()));
    EXPECT_TRUE(saveScreenshot(m_window.get(), QStringLiteral("latched")));

    // Were the close to ask, Yes would cancel.
    m_boxes->answerNext(QStringLiteral("Yes"));
    EXPECT_FALSE(m_window->close());
    deliver();
    EXPECT_TRUE(m_boxes->seen().isEmpty());
    EXPECT_EQ(FakeController::countOf(QStringLiteral("CancelOperation")), 0);
    EXPECT_FALSE(m_runEnd->ended());
    EXPECT_EQ(m_window->wizard()->currentId(), PAGE_PROGRESS);

    // The operation ended: closing is offered again, as Finish.
    m_window->operationFinished();
    deliver();
    EXPECT_EQ(m_window->wizard()->currentId(), PAGE_FINISHED);
    EXPECT_TRUE(closeButtonEnabled(m_window.get()));
}

class CloseOnTheResultPageTest : public RunEndingFixture, public ::testing::WithParamInterface<closeCase_t> {
};

TEST_P(CloseOnTheResultPageTest, ClosingKeepsThePagesChoicesAndStartsNothing)
{
    const closeCase_t& c = GetParam();
    useVista64(c.vista64);
    FakeController::script().rebootRequired = c.reboot;
    FakeController::script().succeeded = QStringList({"Brelt Dorod"});
    ASSERT_NO_FATAL_FAILURE(startOperation(C::OPERATION_TYPE_INSTALL, c.road));
    m_window->operationFinished();
    deliver();
    ASSERT_EQ(m_window->wizard()->currentId(), c.page);
    EXPECT_EQ(closeButtonEnabled(m_window.get()), c.closeEnabled);
    EXPECT_TRUE(saveScreenshot(m_window.get(), QStringLiteral("before-close")));
    if (*c.boxAnswer)
        m_boxes->answerNext(QString::fromLatin1(c.boxAnswer));
    const int before = FakeController::calls().size();
    m_window->close();
    deliver();
    EXPECT_EQ(actionsSince(before), c.calls);
    ASSERT_EQ(m_boxes->seen().size(), *c.boxAnswer ? 1 : 0);
    if (*c.boxAnswer) {
        EXPECT_EQ(m_boxes->seen().at(0).title, QStringLiteral("Restart needed"));
        EXPECT_EQ(m_boxes->seen().at(0).defaultButton, QStringLiteral("Later"));
    }
    EXPECT_EQ(m_runEnd->ended(), c.pageAfter == -1);
    EXPECT_EQ(m_window->isVisible(), c.pageAfter != -1);
    if (c.pageAfter != -1) {
        EXPECT_EQ(m_window->wizard()->currentId(), c.pageAfter);
        EXPECT_EQ(closeButtonEnabled(m_window.get()), c.closeEnabledAfter);
        EXPECT_TRUE(saveScreenshot(m_window.get(), QStringLiteral("after-close")));
    }
}

INSTANTIATE_TEST_SUITE_P(Pages, CloseOnTheResultPageTest, ::testing::Values(
    // Closing is not "Start Brelt Dorod": the choices are kept, nothing starts.
    closeCase_t{"finish_page", road_t::Installation, false, false, PAGE_FINISHED, -1, "",
                {"setCDC(true)", "setMMCInstallationFlag()", "ReleaseController()", "ApplicationExit(0)"}},
    // The finish page of a run that needs a restart: on to the choice.
    closeCase_t{"finish_page_restart", road_t::Installation, true, false, PAGE_FINISHED, PAGE_RESTART, "", {}, true,
                false},
    // Only Finish carries the choice on the screen.
    closeCase_t{"vista64_restart_choice", road_t::Installation, true, true, PAGE_FINISHED, PAGE_FINISHED, "", {}, false,
                false},
    closeCase_t{"repair_complete_page", road_t::Repair, false, false, PAGE_COMPLETED, -1, "",
                {"ReleaseController()", "ApplicationExit(0)"}},
    closeCase_t{"repair_restart_choice", road_t::Repair, true, false, PAGE_COMPLETED, PAGE_COMPLETED, "", {}, false,
                false},
    // The removal's page offers no choice: the question, Later by default.
    closeCase_t{"uninstall_restart", road_t::Uninstall, true, false, PAGE_COMPLETED, -1, "Later",
                {"ReleaseController()", "ApplicationExit(0)"}}),
    [](const ::testing::TestParamInfo<closeCase_t>& info) { return std::string(info.param.name); });

using AfterAFailureTest = RunEndingFixture;

TEST_F(AfterAFailureTest, CancelOnTheMaintenancePageEndsTheRunWithoutCancellingAnything)
{
    ASSERT_NO_FATAL_FAILURE(startOperation(C::OPERATION_TYPE_REPAIR, road_t::Repair));
    EXPECT_EQ(m_window->operation(), CInstallerMainWindow::Repairing);
    // Past the point of no return, then the repair fails.
    emit m_controller->operationCannotCancel();
    deliver();
    m_boxes->answerNext(QStringLiteral("OK"));
    m_window->operationFailed(1603);
    deliver();
    CInstallerWizard* wizard = m_window->wizard();
    ASSERT_EQ(wizard->currentId(), PAGE_COMPLETED);
    EXPECT_EQ(m_window->operation(), CInstallerMainWindow::Idle);
    ASSERT_NO_FATAL_FAILURE(press(CIxoWizardButtons::Back));
    ASSERT_EQ(wizard->currentId(), PAGE_MAINTENANCE);
    EXPECT_TRUE(saveScreenshot(m_window.get(), QStringLiteral("maintenance-after-failure")));

    m_boxes->answerNext(QStringLiteral("Yes"));
    ASSERT_NO_FATAL_FAILURE(press(CIxoWizardButtons::Cancel));
    ASSERT_EQ(m_boxes->seen().size(), 2);
    EXPECT_NE(m_boxes->seen().at(1).title, QStringLiteral("Cancel repair?"));
    EXPECT_EQ(FakeController::countOf(QStringLiteral("CancelOperation")), 0);
    EXPECT_TRUE(m_runEnd->ended());
}

TEST_F(AfterAFailureTest, ACancelledAddonInstallationShowsThatItIsCancelling)
{
    ASSERT_NO_FATAL_FAILURE(startOperation(C::OPERATION_TYPE_INSTALL, road_t::Addon));
    EXPECT_EQ(m_window->operation(), CInstallerMainWindow::Installing);
    m_boxes->answerNext(QStringLiteral("Yes"));
    ASSERT_NO_FATAL_FAILURE(press(CIxoWizardButtons::Cancel));
    EXPECT_EQ(FakeController::countOf(QStringLiteral("CancelOperation")), 1);
    auto* progress = qobject_cast<CProgressPage*>(m_window->wizard()->currentPage());
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->titleText(), QStringLiteral("Cancelling..."));
    QPushButton* cancel = m_window->wizard()->button(CIxoWizardButtons::Cancel);
    ASSERT_NE(cancel, nullptr);
    EXPECT_FALSE(cancel->isEnabled());
    EXPECT_TRUE(saveScreenshot(m_window.get(), QStringLiteral("addon-cancelling")));
}

namespace {

// How far the run goes before the page is looked at.
enum class stage_t {
    Offered,    // the wizard's first page
    Running,    // the progress page
    Finished,
    Failed,
    Cancelled,
    NextAfterFinished,  // Next on the finish page (to the restart choice)
};

struct defaultCase_t {
    const char* name;
    C::operationType type;
    road_t road;
    stage_t stage;
    bool reboot;
    bool vista64;
    int page;
    int drawnDefault;      // the bar's button Return presses; -1: none
    const char* boxAnswer;  // the question Return brings, if any
    int tabs;              // Tab presses first (negative: Shift+Tab)
};

void PrintTo(const defaultCase_t& c, std::ostream* out)
{
    *out << c.name;
}

} // namespace

class DefaultButtonTest : public RunEndingFixture, public ::testing::WithParamInterface<defaultCase_t> {
};

// The button drawn as the default (the dark one, with the focus) is the one
// Return presses, on every page in every state.
TEST_P(DefaultButtonTest, ReturnPressesTheButtonDrawnAsTheDefault)
{
    const defaultCase_t& c = GetParam();
    useVista64(c.vista64);
    FakeController::script().rebootRequired = c.reboot;
    FakeController::script().succeeded = QStringList({"Brelt Dorod"});
    FakeController::script().silentMode.flags[SILENT_SHOW_ERRORS] = false;
    if (c.stage == stage_t::Offered) {
        makeWiredWindow();
        detect(c.type);
    } else {
        ASSERT_NO_FATAL_FAILURE(startOperation(c.type, c.road));
    }
    switch (c.stage) {
    case stage_t::Finished:
    case stage_t::NextAfterFinished:
        m_window->operationFinished();
        break;
    case stage_t::Failed:
        m_window->operationFailed(1603);
        break;
    case stage_t::Cancelled:
        m_window->operationCanceled();
        break;
    default:
        break;
    }
    deliver();
    if (c.stage == stage_t::NextAfterFinished) {
        ASSERT_NO_FATAL_FAILURE(press(CIxoWizardButtons::Next));
    }
    CInstallerWizard* wizard = m_window->wizard();
    ASSERT_EQ(wizard->currentId(), c.page);
    QApplication::setActiveWindow(m_window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    for (int i = 0; i < qAbs(c.tabs); ++i) {
        QWidget* from = QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get();
        QTest::keyClick(from, Qt::Key_Tab, c.tabs < 0 ? Qt::ShiftModifier : Qt::NoModifier);
    }

    QList<int> drawnDefaults;
    QList<int> dark;
    for (int which = 0; which < CIxoWizardButtons::kButtonSlots; ++which) {
        QPushButton* shown = wizard->button(which);
        if (!shown || !shown->isVisible() || !shown->isEnabled())
            continue;
        if (shown->isDefault())
            drawnDefaults << which;
        auto* gradient = qobject_cast<CIxoGradientButton*>(shown);
        if (gradient && gradient->buttonType() == CIxoGradientButton::Positive)
            dark << which;
    }
    const QList<int> expected = c.drawnDefault == -1 ? QList<int>() : QList<int>{c.drawnDefault};
    EXPECT_EQ(drawnDefaults, expected);
    EXPECT_EQ(dark, expected);
    // A push button of the page (a maintenance choice) that holds the focus
    // is drawn dark as well; no other one is.
    QWidget* focused = QApplication::focusWidget();
    const bool pushOnPage = qobject_cast<QPushButton*>(focused) && wizard->currentPage()->isAncestorOf(focused);
    QList<QWidget*> darkOnPage;
    for (CIxoGradientButton* onPage : wizard->currentPage()->findChildren<CIxoGradientButton*>()) {
        if (onPage->isVisible() && onPage->buttonType() == CIxoGradientButton::Positive)
            darkOnPage << onPage;
    }
    EXPECT_EQ(darkOnPage, pushOnPage ? QList<QWidget*>{focused} : QList<QWidget*>());
    // The focus is on the default, unless the page's own first choice holds
    // it (the language list); a focused button of the bar is the default.
    const bool focusInBar = QApplication::focusWidget() && wizard->buttonBar()->isAncestorOf(QApplication::focusWidget());
    if (c.drawnDefault != -1 && (focusInBar || c.page != PAGE_LANGUAGE_SELECTION)) {
        EXPECT_EQ(QApplication::focusWidget(), wizard->button(c.drawnDefault)) << "the focus is elsewhere";
    }
    EXPECT_TRUE(saveScreenshot(m_window.get(), QStringLiteral("default")));

    QSignalSpy pressed(wizard->buttonBar(), &CIxoWizardButtons::buttonClicked);
    if (*c.boxAnswer)
        m_boxes->answerNext(QString::fromLatin1(c.boxAnswer));
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : m_window.get();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    if (QApplication::focusWidget())
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    deliver();
    if (c.drawnDefault == -1) {
        EXPECT_EQ(pressed.count(), 0);
    } else {
        ASSERT_EQ(pressed.count(), 1);
        EXPECT_EQ(pressed.first().at(0).value<CIxoWizardButtons::WizardButton>(), c.drawnDefault);
    }
    EXPECT_EQ(m_boxes->seen().size(), *c.boxAnswer ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(PagesAndStates, DefaultButtonTest, ::testing::Values(
    defaultCase_t{"language", C::OPERATION_TYPE_INSTALL, road_t::Installation, stage_t::Offered, false, false,
                  PAGE_LANGUAGE_SELECTION, CIxoWizardButtons::Next, "", 0},
    defaultCase_t{"progress", C::OPERATION_TYPE_INSTALL, road_t::Installation, stage_t::Running, false, false,
                  PAGE_PROGRESS, CIxoWizardButtons::Cancel, "No", 0},
    defaultCase_t{"finish_start", C::OPERATION_TYPE_INSTALL, road_t::Installation, stage_t::Finished, false, false,
                  PAGE_FINISHED, CIxoWizardButtons::Exit, "", 0},
    defaultCase_t{"finish_restart_needed", C::OPERATION_TYPE_INSTALL, road_t::Installation, stage_t::Finished, true,
                  false, PAGE_FINISHED, CIxoWizardButtons::Next, "", 0},
    defaultCase_t{"restart_choice", C::OPERATION_TYPE_INSTALL, road_t::Installation, stage_t::NextAfterFinished, true,
                  false, PAGE_RESTART, CIxoWizardButtons::Exit, "", 0},
    defaultCase_t{"finish_failed", C::OPERATION_TYPE_INSTALL, road_t::Installation, stage_t::Failed, false, false,
                  PAGE_FINISHED, CIxoWizardButtons::Exit, "", 0},
    defaultCase_t{"vista64_complete_restart", C::OPERATION_TYPE_INSTALL, road_t::Installation, stage_t::Finished, true,
                  true, PAGE_FINISHED, CIxoWizardButtons::Exit, "", 0},
    defaultCase_t{"addon_finish_restart_needed", C::OPERATION_TYPE_INSTALL, road_t::Addon, stage_t::Finished, true,
                  false, PAGE_FINISHED, CIxoWizardButtons::Next, "", 0},
    // The maintenance choice is made on the page; the bar has no default.
    defaultCase_t{"maintenance", C::OPERATION_TYPE_MAINTENANCE, road_t::Repair, stage_t::Offered, false, false,
                  PAGE_MAINTENANCE, -1, "", 0},
    defaultCase_t{"repaired", C::OPERATION_TYPE_REPAIR, road_t::Repair, stage_t::Finished, false, false,
                  PAGE_COMPLETED, CIxoWizardButtons::Exit, "", 0},
    defaultCase_t{"repair_failed", C::OPERATION_TYPE_REPAIR, road_t::Repair, stage_t::Failed, false, false,
                  PAGE_COMPLETED, CIxoWizardButtons::Exit, "", 0},
    defaultCase_t{"uninstall_cancelled", C::OPERATION_TYPE_UNINSTALL, road_t::Uninstall, stage_t::Cancelled, false,
                  false, PAGE_COMPLETED, CIxoWizardButtons::Exit, "", 0},
    // A push button that holds the focus is the default while it holds it;
    // when the focus goes back to the page, so does the default.
    defaultCase_t{"language_tab_to_cancel", C::OPERATION_TYPE_INSTALL, road_t::Installation, stage_t::Offered, false,
                  false, PAGE_LANGUAGE_SELECTION, CIxoWizardButtons::Cancel, "No", 2},
    defaultCase_t{"language_tab_back_to_the_list", C::OPERATION_TYPE_INSTALL, road_t::Installation,
                  stage_t::Offered, false, false, PAGE_LANGUAGE_SELECTION, CIxoWizardButtons::Next, "", 3},
    defaultCase_t{"repair_failed_back", C::OPERATION_TYPE_REPAIR, road_t::Repair, stage_t::Failed, false, false,
                  PAGE_COMPLETED, CIxoWizardButtons::Back, "", -1},
    defaultCase_t{"maintenance_tab_to_cancel", C::OPERATION_TYPE_MAINTENANCE, road_t::Repair, stage_t::Offered,
                  false, false, PAGE_MAINTENANCE, CIxoWizardButtons::Cancel, "No", 2}),
    [](const ::testing::TestParamInfo<defaultCase_t>& info) { return std::string(info.param.name); });

class FocusAfterTheErrorBoxTest : public RunEndingFixture, public ::testing::WithParamInterface<road_t> {
};

// After the error box of a failure the keys are the wizard's again: its
// window is active and the default of the result page holds the focus.
TEST_P(FocusAfterTheErrorBoxTest, TheResultPagesDefaultHoldsTheFocus)
{
    const road_t road = GetParam();
    FakeController::script().silentMode.flags[SILENT_SHOW_ERRORS] = true;
    ASSERT_NO_FATAL_FAILURE(
        startOperation(road == road_t::Installation ? C::OPERATION_TYPE_INSTALL : C::OPERATION_TYPE_REPAIR, road));
    QApplication::setActiveWindow(m_window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    m_boxes->answerNext(QStringLiteral("OK"));
    m_window->operationFailed(1603);
    deliver();
    ASSERT_EQ(m_boxes->seen().size(), 1);
    deliver();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_window.get())) << "the window stays inactive";
    QPushButton* exit = m_window->wizard()->button(CIxoWizardButtons::Exit);
    ASSERT_NE(exit, nullptr);
    QWidget* focused = QApplication::focusWidget();
    EXPECT_EQ(focused, exit) << (focused ? focused->metaObject()->className() : "no focus");
    EXPECT_TRUE(saveScreenshot(m_window.get(), QStringLiteral("after-the-box")));
}

INSTANTIATE_TEST_SUITE_P(Failures, FocusAfterTheErrorBoxTest, ::testing::Values(road_t::Installation, road_t::Repair),
                         [](const ::testing::TestParamInfo<road_t>& info) {
                             return std::string(info.param == road_t::Installation ? "installation" : "repair");
                         });
