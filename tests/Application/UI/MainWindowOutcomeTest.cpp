/*
 * Checks how the main window turns the installer engine's events into what the user sees and what
 * the fake controller is asked to do. It covers the engine's questions and the answer written
 * back, the end of each operation (the run exits or a result page stays), the order of controller
 * calls when the wizard finishes, fatal notices, the error texts for each code and the finish
 * page's boxes. Each test fills the fake controller's script, wires a window through the fixture
 * and drives it by calling its slots or emitting controller signals. deliver() lets queued events
 * run between steps. The results are read from the controller's recorded call list and the boxes
 * the watcher saw.
 */
#include "tests/Application/UI/MainWindowFixture.h"

#include "Application/UI/CFinishPage.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/WebAddresses.h"
#include "UI-WidgetLibrary/Application/IxoCheckBox.h"
#include "Platform/WinSync.h"
#include "tests/support/ui/UiFacts.h"
#include "tests/support/widgets/WidgetScreenshot.h"
#include "tests/support/ui/IsolatedName.h"
#include "tests/support/QtMessageCapture.h"
#include "Shared/InstallerTrace.h"

#include <QTimer>

#include <atomic>
#include <functional>
#include <thread>

using C = CInstallationController;

namespace {

// One engine question: its message id, style and record text; the button the test presses; the
// buttons the box must offer; the result that must come back; and a text the box must show.
struct questionCase_t {
    int msgId;
    quint32 style;
    const char* recordText;
    const char* pressed;
    QStringList buttons;
    int answer;
    const char* shownText;
};

// The installer's trace lines are written while it lives.
struct tracing_t {
    // The global trace flag is on for exactly this object's lifetime. The destructor clears it
    // even when an assertion leaves the test early.
    tracing_t() { installerLoggingEnabled.store(true); }
    ~tracing_t() { installerLoggingEnabled.store(false); }
};

// Joins the last count recorded calls with spaces. With fewer calls than count, it gives them all;
// for calls A B C, tail(2) is "B C".
QString tail(int count)
{
    const QStringList calls = FakeController::calls();
    return calls.mid(qMax(0, calls.size() - count)).join(QLatin1Char(' '));
}

} // namespace

class WindowsInstallerQuestionTest : public MainWindowFixture, public ::testing::WithParamInterface<questionCase_t> {
};

TEST_P(WindowsInstallerQuestionTest, TheBoxOffersTheStylesButtonsAndAnswersThePressedOne)
{
    const questionCase_t& c = GetParam();
    makeWiredWindow();
    detect(C::OPERATION_TYPE_INSTALL);
    // The event travels in info, so the test can tell whether the window set it after the answer.
    // A wait with a time-out of 0 that returns 0 shows it was already set.
    HANDLE event = WinSync::CreateEvent(FALSE, FALSE);
    errorInfo_t info;
    info.msgId = c.msgId;
    info.msgText = QString::fromUtf8(c.recordText);
    info.hEvent = event;
    info.style = c.style;
    // The answer is queued before the signal, so the box is answered as soon as it opens.
    m_boxes->answerNext(QString::fromLatin1(c.pressed));
    emit m_controller->installerError(&info);
    deliver();
    ASSERT_EQ(m_boxes->seen().size(), 1);
    EXPECT_EQ(m_boxes->seen().at(0).buttons, c.buttons);
    EXPECT_TRUE(readable(m_boxes->seen().at(0).text).contains(QString::fromUtf8(c.shownText)))
        << qPrintable(m_boxes->seen().at(0).text);
    // The window writes the pressed button's result into info.
    EXPECT_EQ(info.result, c.answer);
    EXPECT_EQ(WinSync::WaitForSingleObject(event, 0), 0u);
    WinSync::CloseHandle(event);
}

// The same style with two different presses gives two results. Id 1605 offers other buttons than
// id -1 with the same style. Ids 25008 and 25005 use texts of their own, filled from the record's
// numbered fields; for 25005, fields 2, 3 and 4 become "Maps", "Runtime" and "4.8" in the
// sentence.
INSTANTIATE_TEST_SUITE_P(Styles, WindowsInstallerQuestionTest, ::testing::Values(
    questionCase_t{-1, 6, "Files are in use.", "Retry", {"Cancel", "Retry", "Ignore"}, 10, "Files are in use."},
    questionCase_t{-1, 6, "Files are in use.", "Ignore", {"Cancel", "Retry", "Ignore"}, 11, "Files are in use."},
    questionCase_t{-1, 2, "Disk error.", "Ignore", {"Abort", "Retry", "Ignore"}, 5, "Disk error."},
    questionCase_t{1605, 2, "Only for this user.", "Cancel", {"Cancel", "Retry", "Ignore"}, 3, "Only for this user."},
    // An id without its own text shows the record's text, markup kept as text
    // (the box is read as the user sees it).
    questionCase_t{1309, 0, "Cannot read <b>C:\\a.cab</b>", "OK", {"OK"}, 1, "Cannot read <b>C:\\a.cab</b>"},
    questionCase_t{25008, 0, "1: 25008 2: Brelt <i>Dorod</i> 3: x", "OK", {"OK"}, 1,
                   "This version of Brelt <i>Dorod</i> is already installed on this PC."},
    questionCase_t{25005, 1, "1: 25005 2: Maps 3: Runtime 4: 4.8", "Cancel", {"OK", "Cancel"}, 2,
                   "Maps installation requires that Runtime 4.8 or later is installed"}));

// No event is given here. The timer is armed before the call because installerError runs the box
// itself, and the timer fires while the box is open; its time-out must leave 1 as the result.
TEST_F(MainWindowFixture, AQuestionClosedByTheTimeOutAnswersOne)
{
    makeWiredWindow();
    detect(C::OPERATION_TYPE_INSTALL);
    errorInfo_t info;
    info.msgId = -1;
    info.msgText = QStringLiteral("Waiting");
    info.style = 4;
    QTimer::singleShot(200, m_window.get(), [this] { m_window->installerErrorTimeout(0); });
    m_window->installerError(&info);
    EXPECT_EQ(info.result, 1);
}

TEST_F(MainWindowFixture, TheEnginesThreadWaitsWhileTheUserAnswers)
{
    makeWiredWindow();
    detect(C::OPERATION_TYPE_INSTALL);
    HANDLE event = WinSync::CreateEvent(FALSE, FALSE);
    errorInfo_t info;
    info.msgId = -1;
    info.msgText = QStringLiteral("Continue?");
    info.hEvent = event;
    info.style = 4;
    // The atomic is written on the engine's thread and read on the test's thread.
    std::atomic<int> seen{-1};
    // Like the engine, this thread queues the signal onto the controller's thread and then blocks
    // on the event for up to 10 s. It reads the result only if the event was set.
    std::thread engine([&] {
        QMetaObject::invokeMethod(m_controller.get(), [&] { emit m_controller->installerError(&info); },
                                  Qt::QueuedConnection);
        if (WinSync::WaitForSingleObject(event, 10000) == 0)
            seen = info.result;
    });
    // The queued signal runs only while the test's thread handles events. waitForBox must
    // therefore see the box arrive, and the queued answer closes it.
    m_boxes->answerNext(QStringLiteral("Yes"));
    EXPECT_TRUE(m_boxes->waitForBox());
    // The thread is joined before seen is read, so its value is final.
    engine.join();
    EXPECT_EQ(seen.load(), 6);
    WinSync::CloseHandle(event);
}

// One end of a run. runEnds expects the controller released once. pageShown is the page the wizard
// must stay on, or -1 when the run ends without one.
struct outcomeCase_t {
    C::operationType type;
    // finished, finished-nothing (nothing installed), cancelled, failed,
    // failed-addon (the main product installed, an add-on after it failed);
    // a comma between two: the second operation started from the result
    // page after the first ended.
    const char* outcome;
    bool runEnds;
    int pageShown;
    bool fullySilent = false;  // SILENT=1: nobody could leave through a result page
    uint failureCode = 1603;   // what the engine reports with a failure
    int exitCode = 0;          // of the run, left through the result page when it stays
    const char* traced = "";   // a trace line the run writes, when not empty
};

class MainWindowOutcomeTest : public MainWindowFixture, public ::testing::WithParamInterface<outcomeCase_t> {
};

TEST_P(MainWindowOutcomeTest, TheOutcomeEndsTheRunOrShowsTheResultPage)
{
    const outcomeCase_t& c = GetParam();
    // The main product counts as installed unless an outcome clears this list.
    FakeController::script().succeeded = QStringList({"Brelt Dorod"});
    // The flag to show errors is off in every case.
    FakeController::script().silentMode.flags[SILENT_SHOW_ERRORS] = false;
    // A fully silent run clears every silent flag and then sets only SILENT_FULLY.
    if (c.fullySilent) {
        for (bool& flag : FakeController::script().silentMode.flags)
            flag = false;
        FakeController::script().silentMode.flags[SILENT_FULLY] = true;
    }
    // The capture and the trace flag live until the test ends, so the endRun lines written along
    // the way are kept.
    QtMessageCapture trace;
    const tracing_t tracing;
    makeWiredWindow();
    detect(c.type);
    ASSERT_NE(m_window->wizard(), nullptr);
    // A maintenance starts through initUninstall. Other types go straight to the progress page,
    // unless fully silent, which stays where detection left it.
    if (c.type == C::OPERATION_TYPE_MAINTENANCE)
        m_window->initUninstall();
    else if (!c.fullySilent)
        m_window->wizard()->switchToPage(WizardPageIds::PAGE_PROGRESS);
    deliver();
    // "failed,finished" gives two outcomes. The second runs after going Back from the result page
    // and starting again, and the last one decides the exit code.
    const QStringList outcomes = QString::fromLatin1(c.outcome).split(QLatin1Char(','));
    for (int i = 0; i < outcomes.size(); ++i) {
        const QString& outcome = outcomes.at(i);
        if (i > 0) {
            // Again from the result page: Back to the maintenance choice.
            m_window->wizard()->backClicked();
            m_window->initUninstall();
            deliver();
        }
        if (outcome == QLatin1String("cancelled")) {
            m_window->operationCanceled();
        } else if (outcome == QLatin1String("failed")) {
            // A failure empties the succeeded list, so nothing counts as installed. failed-addon
            // keeps the main product and leaves the add-on pending.
            FakeController::script().succeeded.clear();
            m_window->operationFailed(c.failureCode);
        } else if (outcome == QLatin1String("failed-addon")) {
            FakeController::script().pending = QStringList({"Brelt Ixo Player"});
            m_window->operationFailed(c.failureCode);
        } else {
            if (outcome == QLatin1String("finished-nothing"))
                FakeController::script().succeeded.clear();
            m_window->operationFinished();
        }
        deliver();
    }
    // ReleaseController is counted over the whole run: once when the run ends, never when a result
    // page stays.
    EXPECT_EQ(FakeController::countOf(QStringLiteral("ReleaseController")), c.runEnds ? 1 : 0);
    if (c.runEnds) {
        // Release and then exit must be the last two calls.
        EXPECT_EQ(tail(2), QStringLiteral("ReleaseController() ApplicationExit(%1)").arg(c.exitCode));
    }
    // A result page that stays must be the expected one. Its finish button ends the run, so the
    // exit must be the last call.
    if (c.pageShown >= 0) {
        EXPECT_EQ(m_window->wizard()->currentId(), c.pageShown);
        // The result page's last button ends the run.
        m_window->wizard()->finishClicked();
        deliver();
        EXPECT_EQ(tail(1), QStringLiteral("ApplicationExit(%1)").arg(c.exitCode));
    }
    // An empty traced string means no trace line is checked.
    if (*c.traced) {
        EXPECT_TRUE(trace.contains(QString::fromUtf8(c.traced))) << qPrintable(trace.lines().join(QLatin1Char('\n')));
    }
}

// A failed operation ends the run with the code of its failure (1603 when
// the engine has none a script knows); success and the user's own cancel
// end it with 0.
INSTANTIATE_TEST_SUITE_P(ByType, MainWindowOutcomeTest, ::testing::Values(
    outcomeCase_t{C::OPERATION_TYPE_INSTALL, "cancelled", true, -1},
    outcomeCase_t{C::OPERATION_TYPE_PATCH_UPDATE, "cancelled", true, -1},
    outcomeCase_t{C::OPERATION_TYPE_MAINTENANCE, "cancelled", false, 11},
    outcomeCase_t{C::OPERATION_TYPE_INSTALL, "finished", false, 9},
    outcomeCase_t{C::OPERATION_TYPE_INSTALL, "finished-nothing", false, 9, false, 0, 1603},
    outcomeCase_t{C::OPERATION_TYPE_INSTALL, "failed", false, 9, false, 1603, 1603},
    outcomeCase_t{C::OPERATION_TYPE_INSTALL, "failed", false, 9, false, 1618, 1618},
    // The user saw the error of Windows Installer already: no code came.
    outcomeCase_t{C::OPERATION_TYPE_INSTALL, "failed", false, 9, false, 0, 1603},
    // The installer's own number of missing installation files.
    outcomeCase_t{C::OPERATION_TYPE_INSTALL, "failed", false, 9, false, 20129, 1603},
    outcomeCase_t{C::OPERATION_TYPE_MAINTENANCE, "failed", false, 11, false, 1603, 1603},
    outcomeCase_t{C::OPERATION_TYPE_REPAIR, "failed", false, 11, false, 1603, 1603},
    outcomeCase_t{C::OPERATION_TYPE_MAINTENANCE, "failed,finished", false, 11, false, 1603, 0},
    outcomeCase_t{C::OPERATION_TYPE_MAINTENANCE, "failed,cancelled", false, 11, false, 1603, 0},
    outcomeCase_t{C::OPERATION_TYPE_INSTALL, "finished", true, -1, true},
    outcomeCase_t{C::OPERATION_TYPE_INSTALL, "finished-nothing", true, -1, true, 0, 1603},
    outcomeCase_t{C::OPERATION_TYPE_INSTALL, "failed", true, -1, true, 1603, 1603},
    outcomeCase_t{C::OPERATION_TYPE_INSTALL, "failed", true, -1, true, 0, 1603},
    outcomeCase_t{C::OPERATION_TYPE_UNINSTALL, "failed", true, -1, true, 1605, 1605},
    outcomeCase_t{C::OPERATION_TYPE_ADDON_INSTALL, "failed", true, -1, true, 1603, 1603},
    outcomeCase_t{C::OPERATION_TYPE_PATCH_UPDATE, "failed", true, -1, true, 1603, 1603},
    // The main product is installed and runs; only an optional add-on
    // failed: the run follows the main product, and the trace names the
    // add-on.
    outcomeCase_t{C::OPERATION_TYPE_INSTALL, "failed-addon", false, 9, false, 1603, 0,
                  "CInstallerMainWindow::endRun() the main product is installed; not installed: Brelt Ixo Player "
                  "(1603)"},
    outcomeCase_t{C::OPERATION_TYPE_INSTALL, "failed-addon", true, -1, true, 1603, 0,
                  "CInstallerMainWindow::endRun() the main product is installed; not installed: Brelt Ixo Player "
                  "(1603)"},
    outcomeCase_t{C::OPERATION_TYPE_MINOR_UPGRADE, "failed-addon", true, -1, true, 1618, 0},
    // A repair is no installation: a part that failed fails it.
    outcomeCase_t{C::OPERATION_TYPE_REPAIR, "failed-addon", false, 11, false, 1603, 1603},
    // A package that stopped by itself with 1602 ("user exit") while nobody
    // cancelled failed with that code, as any other failure; an add-on's
    // under the installed main product as an add-on's failure.
    outcomeCase_t{C::OPERATION_TYPE_INSTALL, "failed", false, 9, false, 1602, 1602},
    outcomeCase_t{C::OPERATION_TYPE_INSTALL, "failed", true, -1, true, 1602, 1602},
    outcomeCase_t{C::OPERATION_TYPE_REPAIR, "failed", false, 11, false, 1602, 1602},
    outcomeCase_t{C::OPERATION_TYPE_UNINSTALL, "failed", true, -1, true, 1602, 1602},
    outcomeCase_t{C::OPERATION_TYPE_PATCH_UPDATE, "failed", true, -1, true, 1602, 1602},
    outcomeCase_t{C::OPERATION_TYPE_INSTALL, "failed-addon", true, -1, true, 1602, 0,
                  "CInstallerMainWindow::endRun() the main product is installed; not installed: Brelt Ixo Player "
                  "(1602)"}));

// One way the wizard can end. The name becomes the test's name. An empty restartAnswer means no
// box is expected. calls lists, in order, the controller calls made from wizardFinished on.
struct finishCase_t {
    const char* name;
    bool rebootRequired;
    bool restartNow;
    const char* restartAnswer;  // empty: no box expected
    bool vista64;
    QStringList calls;
};

class WizardFinishedTest : public MainWindowFixture, public ::testing::WithParamInterface<finishCase_t> {
};

TEST_P(WizardFinishedTest, FinishingCallsTheControllerInOrderThenEnds)
{
    const finishCase_t& c = GetParam();
    FakeController::script().succeeded = QStringList({"Brelt Dorod"});
    // The platform is chosen before the window is made.
    useVista64(c.vista64);
    makeWiredWindow();
    detect(C::OPERATION_TYPE_INSTALL);
    m_window->operationFinished();
    // An answer is only queued when a restart box is expected.
    if (*c.restartAnswer)
        m_boxes->answerNext(QString::fromLatin1(c.restartAnswer));
    // Calls recorded before wizardFinished are cut off, so only its own calls are compared.
    const int before = FakeController::calls().size();
    m_window->wizardFinished(c.rebootRequired, c.restartNow);
    EXPECT_EQ(FakeController::calls().mid(before), c.calls);
    ASSERT_EQ(m_boxes->seen().size(), *c.restartAnswer ? 1 : 0);
    if (*c.restartAnswer) {
        EXPECT_EQ(m_boxes->seen().at(0).pressed, QString::fromLatin1(c.restartAnswer))
            << qPrintable(m_boxes->seen().at(0).buttons.join(QLatin1Char(',')));
    }
    // The window must be hidden once the wizard has finished.
    EXPECT_FALSE(m_window->isVisible());
}

// The generator turns each case's name into the test's name. gtest needs these names unique and
// made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Ends, WizardFinishedTest, ::testing::Values(
    finishCase_t{"no_restart", false, false, "", false,
        {"setCDC(true)", "setMMCInstallationFlag()", "OpenAutolaunchApplications()", "ReleaseController()", "ApplicationExit(0)"}},
    finishCase_t{"restart_now", true, true, "", false,
        {"setCDC(true)", "setMMCInstallationFlag()", "StoreAutostart()", "Reboot()", "ReleaseController()", "ApplicationExit(0)"}},
    finishCase_t{"restart_box_restart", true, false, "Restart", false,
        {"setCDC(true)", "setMMCInstallationFlag()", "StoreAutostart()", "Reboot()", "ReleaseController()", "ApplicationExit(0)"}},
    finishCase_t{"restart_box_later", true, false, "Later", false,
        {"setCDC(true)", "setMMCInstallationFlag()", "StoreAutostart()", "ReleaseController()", "ApplicationExit(0)"}},
    // 64-bit Vista: the complete page asks no consent, and nothing installed
    // is started.
    finishCase_t{"vista64_no_restart", false, false, "", true,
        {"setMMCInstallationFlag()", "ReleaseController()", "ApplicationExit(0)"}},
    finishCase_t{"vista64_restart_now", true, true, "", true,
        {"setMMCInstallationFlag()", "StoreAutostart()", "Reboot()", "ReleaseController()", "ApplicationExit(0)"}}),
    [](const ::testing::TestParamInfo<finishCase_t>& info) { return std::string(info.param.name); });

// A newer version in place is nothing to do; a start-up the installer
// cannot go on from, or a critical error, is a failure.
TEST_F(MainWindowFixture, FatalNoticesEndTheRunAfterTheirBox)
{
    // Each notice calls one slot of the window, then names the button to press, a text the box
    // must contain and the run's exit code.
    const struct {
        const char* name;
        std::function<void(CInstallerMainWindow*)> notice;
        const char* button;
        const char* text;
        int exitCode;
    } cases[] = {
        {"newer-installed", [](CInstallerMainWindow* w) { w->newerVersionInstalled(); }, "Close",
         "is newer than the one being installed", 0},
        {"unknown-start", [](CInstallerMainWindow* w) { w->unknownStartupMode(); }, "OK", "Installer can not proceed.",
         1603},
        {"critical-error", [](CInstallerMainWindow* w) { w->customActionFailed(1605); }, "OK", "(code: 1605)", 1605},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop restarts the fixture for each case, so no box, call or window carries over from
        // the case before.
        TearDown();
        SetUp();
        // Each box that opens is saved as a screenshot named after its case.
        m_boxes->setBoxWatcher(
            [&c](QWidget* box) { saveScreenshot(box, QStringLiteral("notice-") + QLatin1String(c.name)); });
        makeWiredWindow();
        m_boxes->answerNext(QString::fromLatin1(c.button));
        c.notice(m_window.get());
        ASSERT_EQ(m_boxes->seen().size(), 1);
        EXPECT_TRUE(m_boxes->seen().at(0).text.contains(QString::fromLatin1(c.text)))
            << qPrintable(m_boxes->seen().at(0).text);
        // After the box is answered, the run must end: release, then exit with the case's code.
        EXPECT_EQ(tail(2), QStringLiteral("ReleaseController() ApplicationExit(%1)").arg(c.exitCode));
    }
}

// One code and the parameter passed with it as text, with the expected title, a part of the text
// and the start of the details. Empty details means the details must be empty.
struct errorTextCase_t {
    uint code;
    const char* parameter;
    const char* title;
    const char* textPart;
    const char* details;
    // The operation the user chose: a failure without a system text names it.
    C::operationType type = C::OPERATION_TYPE_NONE;
};

class ErrorTextTest : public MainWindowFixture, public ::testing::WithParamInterface<errorTextCase_t> {
};

TEST_P(ErrorTextTest, EachCodeHasItsTitleTextAndDetails)
{
    const errorTextCase_t& c = GetParam();
    // The fake system messages are set for this test. The one for 1603 has spaces before it and a
    // line break after, which the expected details leave out ("...during installation.<br>"). The
    // one for 4242 has angle brackets, which the text must show escaped.
    CUiFacts facts;
    facts.setSystemMessage(1603, QStringLiteral("  Fatal error during installation.\n"));
    facts.setSystemMessage(4242, QStringLiteral("The disk is <full>."));
    facts.setSystemMessage(2, QStringLiteral("The system cannot find the file specified."));
    makeWiredWindow();
    // NONE skips detection, so no operation is chosen.
    if (c.type != C::OPERATION_TYPE_NONE)
        detect(c.type);
    QString title;
    QString text;
    QString details;
    // The window fills all three out-parameters.
    m_window->getErrorTexts(c.code, QString::fromLatin1(c.parameter), title, text, details);
    EXPECT_EQ(readable(title), QString::fromLatin1(c.title));
    EXPECT_TRUE(readable(text).contains(QString::fromLatin1(c.textPart))) << qPrintable(text);
    // Only the start of the details is compared.
    if (*c.details) {
        EXPECT_TRUE(details.startsWith(QString::fromLatin1(c.details))) << qPrintable(details);
        // The details give the code once; a failed operation is the text's
        // to tell.
        EXPECT_FALSE(details.contains(QStringLiteral("operation failed"))) << qPrintable(details);
    } else {
        EXPECT_TRUE(details.isEmpty()) << qPrintable(details);
    }
}

// The links of the error texts are the addresses the pages open, kept in
// one place.
TEST_F(MainWindowFixture, ErrorTextsLinkTheInstallersOwnAddresses)
{
    // The expected links come from WebAddresses themselves, so the test follows any change to
    // them.
    const struct {
        uint code;
        QString address;
    } cases[] = {{1620, WebAddresses::downloadPage()},
                 {20130, WebAddresses::downloadPage()},
                 {20131, WebAddresses::certificateHelp()}};
    makeWiredWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        QString title;
        QString text;
        QString details;
        m_window->getErrorTexts(c.code, QString(), title, text, details);
        // The link must match the address exactly, as an opening anchor tag.
        EXPECT_TRUE(text.contains(QStringLiteral("<a href=\"%1\">").arg(c.address))) << qPrintable(text);
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, ErrorTextTest, ::testing::Values(
    errorTextCase_t{1620, "", "Problem with the installation file", "download the latest version", ""},
    errorTextCase_t{1620, "1603", "Problem with the installation file", "download the latest version",
                    "Error code: 0x643<br><br>Fatal error during installation.<br>"},
    errorTextCase_t{1620, "abc", "Problem with the installation file", "download",
                    "Error code: 0x0<br><br>"},
    // A start-up check failed, not an installation: a code without words
    // of the system is told as the check it came from, or alone.
    errorTextCase_t{1620, "-2147024891", "Problem with the installation file", "download",
                    "Error code: 0x80070005<br><br>The signature check of this installation file failed.<br>"},
    errorTextCase_t{1620, "-2146869232", "Problem with the installation file", "download",
                    "Error code: 0x80096010<br><br>The signature check of this installation file failed.<br>"},
    // The payload behind the program cannot be opened: the engine's code
    // for it is no system code, and the file is there.
    errorTextCase_t{1620, "2", "Problem with the installation file", "download",
                    "Error code: 0x2<br><br>The contents of this installation file could not be read.<br>"},
    errorTextCase_t{20130, "4243", "Problem with the installation file", "download", "Error code: 0x1093<br>"},
    errorTextCase_t{20127, "3", "Windows Service Pack 3 is needed", "First install Windows Service Pack 3 or later", ""},
    errorTextCase_t{20185, "Old <Maps>", "Cannot install Brelt Dorod",
                    "cannot be installed on a computer with Old &lt;Maps&gt;", ""},
    errorTextCase_t{4242, "", "Something's gone wrong", "The disk is &lt;full&gt;.<br><br>To fix this", "Error code: 4242"},
    errorTextCase_t{4243, "", "Something's gone wrong", "Installation operation failed with error code: 4243.",
                    "Error code: 4243"},
    errorTextCase_t{4243, "", "Something's gone wrong", "Repair operation failed with error code: 4243.",
                    "Error code: 4243", C::OPERATION_TYPE_REPAIR},
    errorTextCase_t{4243, "", "Something's gone wrong", "Uninstallation operation failed with error code: 4243.",
                    "Error code: 4243", C::OPERATION_TYPE_UNINSTALL}));

// What the finish page's two boxes hand to the controller when the wizard
// ends: the remove-files request only when ticked, the consent only when the
// user was shown its box.
struct finishChoiceCase_t {
    // One finish-page state: the succeeded products, whether consent was given before, whether
    // removable media files exist, which boxes to untick, and the calls expected from
    // wizardFinished on.
    const char* name;
    QStringList succeeded;
    bool consentAlreadyGiven;
    bool removableMedia;
    bool untickConsent;
    bool untickRemoveFiles;
    QStringList calls;
};

class FinishPageChoicesTest : public MainWindowFixture, public ::testing::WithParamInterface<finishChoiceCase_t> {
};

TEST_P(FinishPageChoicesTest, TheTickedBoxesReachTheControllerWhenTheWizardEnds)
{
    const finishChoiceCase_t& c = GetParam();
    FakeController::script().succeeded = c.succeeded;
    // removableMedia sets both the default of the remove-files box and whether the media folder
    // exists.
    FakeController::script().cdcAccepted = c.consentAlreadyGiven;
    FakeController::script().removeMediaFilesDefault = c.removableMedia;
    FakeController::script().removableMediaFolderExists = c.removableMedia;
    makeWiredWindow();
    detect(C::OPERATION_TYPE_INSTALL);
    m_window->operationFinished();
    deliver();
    // The page is fetched by its id before the wizard jumps to it.
    auto* finish = qobject_cast<CFinishPage*>(m_window->wizard()->page(WizardPageIds::PAGE_FINISHED));
    ASSERT_NE(finish, nullptr);
    m_window->wizard()->jumpToPage(WizardPageIds::PAGE_FINISHED);
    deliver();
    // The remove-files box must be visible exactly when there are removable media.
    EXPECT_EQ(finish->removeFilesBox()->isVisibleTo(finish), c.removableMedia);
    if (c.untickConsent)
        finish->consentBox()->setChecked(false);
    if (c.untickRemoveFiles)
        finish->removeFilesBox()->setChecked(false);
    // The screenshot must actually be saved.
    EXPECT_TRUE(saveScreenshot(m_window.get(), QStringLiteral("finish-page")));
    const int before = FakeController::calls().size();
    // No reboot is asked for, so the calls differ only by what the two boxes hand over.
    m_window->wizardFinished(false, false);
    EXPECT_EQ(FakeController::calls().mid(before), c.calls);
}

INSTANTIATE_TEST_SUITE_P(Boxes, FinishPageChoicesTest, ::testing::Values(
    finishChoiceCase_t{"consent_kept", {"Brelt Dorod"}, false, false, false, false,
        {"setCDC(true)", "setMMCInstallationFlag()", "OpenAutolaunchApplications()", "ReleaseController()", "ApplicationExit(0)"}},
    finishChoiceCase_t{"consent_declined", {"Brelt Dorod"}, false, false, true, false,
        {"setCDC(false)", "setMMCInstallationFlag()", "OpenAutolaunchApplications()", "ReleaseController()", "ApplicationExit(0)"}},
    // Given earlier: no box, nothing stored again.
    finishChoiceCase_t{"consent_given_before", {"Brelt Dorod"}, true, false, false, false,
        {"setMMCInstallationFlag()", "OpenAutolaunchApplications()", "ReleaseController()", "ApplicationExit(0)"}},
    // The suite itself was not installed: no box, no consent.
    finishChoiceCase_t{"suite_not_installed", {"Brelt Runtime 9.0 (x64)"}, false, false, false, false,
        {"setMMCInstallationFlag()", "OpenAutolaunchApplications()", "ReleaseController()", "ApplicationExit(0)"}},
    finishChoiceCase_t{"removable_media_kept_ticked", {"Brelt Dorod"}, false, true, false, false,
        {"deleteMMCFiles()", "setCDC(true)", "setMMCInstallationFlag()", "OpenAutolaunchApplications()", "ReleaseController()", "ApplicationExit(0)"}},
    finishChoiceCase_t{"removable_media_unticked", {"Brelt Dorod"}, false, true, false, true,
        {"setCDC(true)", "setMMCInstallationFlag()", "OpenAutolaunchApplications()", "ReleaseController()", "ApplicationExit(0)"}}),
    [](const ::testing::TestParamInfo<finishChoiceCase_t>& info) { return std::string(info.param.name); });
