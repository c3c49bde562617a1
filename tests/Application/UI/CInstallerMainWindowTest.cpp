/*
 * Drives the installer main window through MainWindowFixture: a fake controller emits signals,
 * deliver() lets queued signals arrive, and the tests read back visibility, the wizard, the
 * message boxes m_boxes records and answers, the calls FakeController logs, and how the run ended
 * through m_runEnd. Table-driven tests call TearDown and SetUp before each case so every case
 * starts from a fresh fixture. Answers to boxes are queued before the step that raises the box,
 * because a box can be asked and answered inside that step. The last test installs a table
 * translator to check how the product name is translated.
 */
#include "tests/Application/UI/MainWindowFixture.h"

#include "Application/UI/CInstallerStyle.h"
#include "Application/UI/CInstallerWizard.h"
#include "Platform/WinSync.h"
#include "UI-WidgetLibrary/Application/IxoDialog.h"
#include "tests/Application/UI/WizardTestPage.h"
#include "tests/support/ui/UiFacts.h"
#include "tests/support/widgets/WidgetScreenshot.h"
#include "tests/support/ui/IsolatedName.h"

#include <QApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTranslator>

#include <functional>

using MainWindowTest = MainWindowFixture;

namespace {

// Records the change events that reach the window's changeEvent.
class CTitleProbeWindow : public CInstallerMainWindow
{
public:
    // Event types in the order changeEvent received them; the tests only check whether a type is
    // present.
    QList<QEvent::Type> changes;

protected:
    // Records first and then forwards, so the list holds the event whatever the base class does
    // with it.
    void changeEvent(QEvent* event) override
    {
        changes.append(event->type());
        CInstallerMainWindow::changeEvent(event);
    }
};

// True when tail matches the last tail.size() entries of calls, in order; e.g. calls {A,B,C} with
// tail {B,C} compares mid(1) = {B,C}. A calls list shorter than tail gives false, so an empty log
// fails any non-empty tail.
bool endsWith(const QStringList& calls, const QStringList& tail)
{
    // The size check runs first so mid never gets a start position below zero.
    return calls.size() >= tail.size() && calls.mid(calls.size() - tail.size()) == tail;
}

} // namespace

// A file-copy type and its finish leave the window hidden with no wizard; only the install type
// builds the wizard and shows the window.
TEST_F(MainWindowTest, StaysHiddenUntilTheWizardIsBuilt)
{
    makeWiredWindow();
    deliver();
    EXPECT_FALSE(m_window->isVisible());
    emit m_controller->operationTypeDetected(CInstallationController::OPERATION_TYPE_FILE_COPY, false);
    emit m_controller->filecopyFinished(true);
    deliver();
    // A finished copy alone does not show the window or build a wizard.
    EXPECT_FALSE(m_window->isVisible()) << "the copy runs behind the hidden window";
    EXPECT_EQ(m_window->wizard(), nullptr);

    detect(CInstallationController::OPERATION_TYPE_INSTALL);
    ASSERT_NE(m_window->wizard(), nullptr);
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_EQ(m_window->wizard()->operationType(), CInstallationController::OPERATION_TYPE_INSTALL);
    saveScreenshot(m_window.get(), QStringLiteral("installation-frame"));

    // A page in the frame, under the window's caption.
    CInstallerWizard* wizard = m_window->wizard();
    // Page 0 is replaced by a test page, so the title read through headerTitle comes from that
    // page.
    wizard->setPage(0, new CWizardTestPage(wizard, nullptr, QStringLiteral("Choose your language")));
    wizard->jumpToPage(0);
    EXPECT_EQ(wizard->headerTitle(), QStringLiteral("Choose your language"));
    saveScreenshot(m_window.get(), QStringLiteral("installation-first-page"));
}

// Fully silent: the operation starts at once, the window stays hidden, and a wizard is still
// built, because the last check dereferences it.
TEST_F(MainWindowTest, AFullySilentRunStartsAtOnceAndNeverShows)
{
    // Starting from a default-constructed mode leaves SILENT_FULLY as the only flag set.
    FakeController::script().silentMode = installerSilentMode_t();
    FakeController::script().silentMode.flags[SILENT_FULLY] = true;
    makeWiredWindow();
    detect(CInstallationController::OPERATION_TYPE_ADDON_CONFIGURATION);
    EXPECT_FALSE(m_window->isVisible());
    // Exactly one StartOperation call, with 3, even though the detected type was the addon
    // configuration.
    EXPECT_EQ(FakeController::callsNamed(QStringLiteral("StartOperation")), QStringList({"StartOperation(3)"}));
    EXPECT_EQ(m_window->wizard()->operationType(), CInstallationController::OPERATION_TYPE_INSTALL) << "type 5 is kept as 3";
}

// The window's size is fixed, and requests to maximise or go full screen do not change it.
TEST_F(MainWindowTest, KeepsItsFixedSizeCentredOnThePrimaryScreen)
{
    makeWiredWindow();
    // Worked centre: QRect::center of a 553x382 rectangle at (x, y) is (x+276, y+190), so x =
    // 399-276 = 123 and y = 299-190 = 109.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    ASSERT_EQ(screen.size(), QSize(800, 600)) << "the offscreen platform's screen";
    // Size, minimum and maximum are all equal, so a layout or the user cannot resize the window.
    EXPECT_EQ(m_window->size(), QSize(553, 382));
    EXPECT_EQ(m_window->minimumSize(), QSize(553, 382));
    EXPECT_EQ(m_window->maximumSize(), QSize(553, 382));
    // Centre (399, 299) of the screen's rectangle is the window's centre.
    EXPECT_EQ(m_window->pos(), QPoint(123, 109));

    detect(CInstallationController::OPERATION_TYPE_INSTALL);
    // Both requests come after the wizard has shown the window; deliver() lets the resulting state
    // changes arrive before the checks.
    m_window->showMaximized();
    m_window->showFullScreen();
    deliver();
    EXPECT_EQ(m_window->size(), QSize(553, 382));
    EXPECT_FALSE(m_window->isMaximized());
    EXPECT_FALSE(m_window->isFullScreen());
    // The title bar offers no maximise button either.
    EXPECT_FALSE(m_window->windowFlags() & Qt::WindowMaximizeButtonHint);
}

// A title change never reaches changeEvent, whether it comes from setWindowTitle or is sent
// directly.
TEST_F(MainWindowTest, ATitleChangeNeverReachesTheFrame)
{
    CTitleProbeWindow window;
    window.setWindowTitle(QStringLiteral("Installer"));
    window.setWindowTitle(QStringLiteral("Something else"));
    EXPECT_FALSE(window.changes.contains(QEvent::WindowTitleChange));
    QEvent change(QEvent::WindowTitleChange);
    // sendEvent returns true even though changes stays without the type, so the event is accepted
    // before it gets to changeEvent.
    EXPECT_TRUE(QApplication::sendEvent(&window, &change));
    EXPECT_FALSE(window.changes.contains(QEvent::WindowTitleChange));
}

// close() returns false in every case; the page shown decides whether a cancel question is asked
// and whether the run ends.
TEST_F(MainWindowTest, ClosingFollowsThePageOnScreen)
{
    struct closeCase_t {
        int page;
        const char* answer;  // to the cancel question; null: no question expected
        bool expectClosed;
        bool expectRunEnded;
    };
    // On a result page the close ends the run as Finish does (the window
    // hides), never by closing the window alone.
    const closeCase_t cases[] = {
        {10, nullptr, false, false},
        {9, nullptr, false, true},
        {11, nullptr, false, true},
        {8, "No", false, false},
        {4, "Yes", false, true},
    };
    for (const closeCase_t& c : cases) {
        // A fresh fixture for each case, so boxes, run-end records and the window from the
        // previous page do not carry over.
        TearDown();
        SetUp();
        makeWiredWindow();
        detect(CInstallationController::OPERATION_TYPE_INSTALL);
        CInstallerWizard* wizard = m_window->wizard();
        ASSERT_NE(wizard, nullptr);
        // The page id under test is set to a plain test page and jumped to, so only the id decides
        // how closing behaves.
        wizard->setPage(c.page, new CWizardTestPage(wizard, nullptr, QStringLiteral("page")));
        wizard->jumpToPage(c.page);
        // The answer is queued before close() because the question is asked during close(), with
        // no deliver() in between.
        if (c.answer)
            m_boxes->answerNext(QString::fromLatin1(c.answer));

        const bool closed = m_window->close();

        EXPECT_EQ(closed, c.expectClosed) << "page " << c.page;
        // One box exactly when the case gives an answer; pages without an answer must ask nothing.
        EXPECT_EQ(m_boxes->seen().size(), c.answer ? 1 : 0) << "page " << c.page;
        if (c.answer && !m_boxes->seen().isEmpty()) {
            EXPECT_EQ(m_boxes->seen().at(0).title, QStringLiteral("Cancel installation?"));
            EXPECT_EQ(m_boxes->seen().at(0).buttons, QStringList({"Yes", "No"}));
        }
        EXPECT_EQ(m_runEnd->ended(), c.expectRunEnded) << "page " << c.page;
        if (c.expectRunEnded) {
            // An ended run releases the controller and then exits with code 0, in that order and
            // as the last two calls.
            EXPECT_TRUE(endsWith(FakeController::calls(), {"ReleaseController()", "ApplicationExit(0)"}))
                << qPrintable(FakeController::calls().join(QLatin1Char(' ')));
        }
    }
}

// Wiring starts the controller once; the controller's signals are queued, so their effects show
// only after deliver().
TEST_F(MainWindowTest, TheControllerIsWiredAndStartedOnce)
{
    makeWiredWindow();
    EXPECT_EQ(FakeController::countOf(QStringLiteral("StartController")), 1);
    emit m_controller->graphicFolderDetected(QStringLiteral("cache/Installer/Graphics"));
    emit m_controller->languageDetected(1031);
    EXPECT_EQ(m_window->graphicsFolder(), QString()) << "queued: nothing before the event loop runs";
    deliver();
    EXPECT_EQ(m_window->graphicsFolder(), QStringLiteral("cache/Installer/Graphics"));
    // The language id is passed on unchanged to the controller's setLanguage, once.
    EXPECT_EQ(FakeController::callsNamed(QStringLiteral("setLanguage")), QStringList({"setLanguage(1031)"}));
}

// main builds the window with its controller: the engine starts before the
// style and fonts are made, and the user gets the same first page as from
// a window wired once built, with the same requests to the engine.
TEST_F(MainWindowTest, BuiltWithItsControllerTheWindowStartsTheEngineFirstAndShowsTheSameFirstPage)
{
    // page stays -1 when no wizard appears, so the ASSERT_GE on the wired run fails in that case.
    struct run_t {
        bool styledAtStart = false;
        int page = -1;
        QStringList calls;
        QImage picture;
    };
    const auto firstPage = [this](bool withController) {
        run_t run;
        // Runs inside StartController: it records whether the installer style already existed and
        // emits the three start-up signals at once.
        FakeController::script().onStart = [&run](CInstallationController* controller) {
            run.styledAtStart = qobject_cast<CInstallerStyle*>(QApplication::style()) != nullptr;
            // What the engine sends once its init is done, as soon as it can.
            emit controller->graphicFolderDetected(QString());
            emit controller->languageDetected(1033);
            emit controller->operationTypeDetected(CInstallationController::OPERATION_TYPE_INSTALL, false);
        };
        if (withController) {
            // Passing the controller to the constructor, instead of makeWiredWindow, is the only
            // difference between the two runs.
            m_window = std::make_unique<CInstallerMainWindow>(m_controller.get());
            m_window->setWindowTitle(QStringLiteral("Installer"));
        } else {
            makeWiredWindow();
        }
        deliver();
        // Without a wizard the run returns early with empty calls and a null picture.
        if (!m_window->wizard())
            return run;
        run.page = m_window->wizard()->currentId();
        run.calls = FakeController::calls();
        // Captured after deliver() so both pictures show the settled first page; the images are
        // compared pixel for pixel.
        run.picture = m_window->grab().toImage();
        saveScreenshot(m_window.get(), withController ? QStringLiteral("built-with-controller")
                                                      : QStringLiteral("wired-once-built"));
        return run;
    };
    const run_t wired = firstPage(false);
    // Reset between the runs, so the built run is measured on a fresh fixture and compared with
    // the wired one.
    TearDown();
    SetUp();
    const run_t built = firstPage(true);

    EXPECT_TRUE(wired.styledAtStart);
    // Building with the controller starts the engine before the style exists, unlike wiring after
    // construction.
    EXPECT_FALSE(built.styledAtStart) << "the engine started only after the style was made";
    ASSERT_GE(wired.page, 0) << "no wizard";
    EXPECT_EQ(built.page, wired.page);
    EXPECT_EQ(built.calls, wired.calls);
    EXPECT_FALSE(built.picture.isNull());
    EXPECT_TRUE(built.picture == wired.picture) << "the first pages look different";
}

// A null controller must not start anything.
TEST_F(MainWindowTest, WithoutAControllerNothingStarts)
{
    m_window = std::make_unique<CInstallerMainWindow>();
    m_window->setController(nullptr);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("StartController")), 0);
}

// A forced unpack ends the run with exit code 0, once, after releasing the controller.
TEST_F(MainWindowTest, TheEndOfAForcedUnpackReleasesTheControllerBeforeTheRunEnds)
{
    makeWiredWindow();
    emit m_controller->forcedUnpackFinished();
    deliver();
    ASSERT_EQ(m_runEnd->exitCodes(), QList<int>({0}));
    EXPECT_TRUE(endsWith(FakeController::calls(), {"ReleaseController()", "ApplicationExit(0)"}))
        << qPrintable(FakeController::calls().join(QLatin1Char(' ')));
}

TEST_F(MainWindowTest, AnInitialisationErrorIsShownThenTheRunEnds)
{
    CUiFacts facts;
    // Registers system text for 1603 so the box text can be checked for it.
    facts.setSystemMessage(1603, QStringLiteral("Fatal error during installation."));
    makeWiredWindow();
    m_boxes->answerNext(QStringLiteral("OK"));
    // The extra string is expected to appear in the box text alongside the system message.
    emit m_controller->initError(1603u, QStringLiteral("Brelt Dorod"));
    deliver();
    ASSERT_EQ(m_boxes->seen().size(), 1);
    EXPECT_EQ(m_boxes->seen().at(0).title, QStringLiteral("Something's gone wrong"));
    EXPECT_TRUE(m_boxes->seen().at(0).text.contains(QStringLiteral("Fatal error during installation.")))
        << qPrintable(m_boxes->seen().at(0).text);
    EXPECT_TRUE(m_boxes->seen().at(0).text.contains(QStringLiteral("Brelt Dorod")));
    // After an init error the UI stays disabled and the exit code is the error code itself.
    EXPECT_FALSE(m_window->isUiEnabled());
    // The run did nothing: its code says it failed.
    EXPECT_TRUE(endsWith(FakeController::calls(), {"ReleaseController()", "ApplicationExit(1603)"}));

    // A later operation type is ignored: no window appears.
    detect(CInstallationController::OPERATION_TYPE_INSTALL);
    // Once the run has ended, a later operation type does not build a wizard or show the window.
    EXPECT_EQ(m_window->wizard(), nullptr);
    EXPECT_FALSE(m_window->isVisible());
}

// A target folder the machine cannot hold: the box says so, and the run ends.
TEST_F(MainWindowTest, ATargetFolderThatIsNotValidIsShownThenTheRunEnds)
{
    // Code 161 comes with no extra string; the title is compared through readable() and the exit
    // code keeps 161.
    makeWiredWindow();
    m_boxes->answerNext(QStringLiteral("OK"));
    emit m_controller->initError(161u);
    deliver();
    ASSERT_EQ(m_boxes->seen().size(), 1);
    EXPECT_EQ(readable(m_boxes->seen().at(0).title), QStringLiteral("Cannot install Brelt Dorod"));
    EXPECT_TRUE(m_boxes->seen().at(0).text.contains(QStringLiteral("Given path is not valid. Please choose another path.")))
        << qPrintable(m_boxes->seen().at(0).text);
    EXPECT_TRUE(endsWith(FakeController::calls(), {"ReleaseController()", "ApplicationExit(161)"}));
}

// A run that was asked to be fully silent still shows why it could not
// start: the box is the only word the user gets.
TEST_F(MainWindowTest, AFullySilentRunStillShowsItsInitialisationError)
{
    // SILENT_FULLY does not suppress the init error box; the engine code 20131 becomes exit code
    // 1603.
    FakeController::script().silentMode = installerSilentMode_t();
    FakeController::script().silentMode.flags[SILENT_FULLY] = true;
    makeWiredWindow();
    m_boxes->answerNext(QStringLiteral("OK"));
    emit m_controller->initError(20131u, QStringLiteral("Brelt Dorod"));
    deliver();
    ASSERT_EQ(m_boxes->seen().size(), 1);
    EXPECT_EQ(m_boxes->seen().at(0).pressed, QStringLiteral("OK"));
    // The engine's own numbers are no Windows Installer codes.
    EXPECT_TRUE(endsWith(FakeController::calls(), {"ReleaseController()", "ApplicationExit(1603)"}));
}

// The silent web-update check answers only 0 or 1, whatever stops it.
TEST_F(MainWindowTest, TheWebUpdateChecksInitialisationErrorKeepsItsZero)
{
    // In web-update check mode an init error still shows a box, but the exit code stays 0.
    FakeController::script().checkWuMode = true;
    makeWiredWindow();
    m_boxes->answerNext(QStringLiteral("OK"));
    emit m_controller->initError(20123u);
    deliver();
    ASSERT_EQ(m_boxes->seen().size(), 1);
    EXPECT_TRUE(endsWith(FakeController::calls(), {"ReleaseController()", "ApplicationExit(0)"}));
}

// A Windows Installer question with style 4 shows Yes and No; the user's No is written to
// info.result as 7.
TEST_F(MainWindowTest, AWindowsInstallerQuestionIsAnsweredByTheUser)
{
    makeWiredWindow();
    detect(CInstallationController::OPERATION_TYPE_INSTALL);
    HANDLE event = WinSync::CreateEvent(FALSE, FALSE);
    errorInfo_t info;
    // msgId -1 is not one of the ids the table below treats specially, so the box shows the
    // record's own text.
    info.msgId = -1;
    info.msgText = QStringLiteral("A file is in use. Close it and retry?");
    info.hEvent = event;
    info.style = 4;  // Yes, No
    m_boxes->answerNext(QStringLiteral("No"));
    emit m_controller->installerError(&info);
    deliver();
    ASSERT_EQ(m_boxes->seen().size(), 1);
    EXPECT_EQ(m_boxes->seen().at(0).buttons, QStringList({"Yes", "No"}));
    EXPECT_EQ(info.result, 7);
    // A zero-timeout wait returning 0 shows the window set the event after writing the result.
    EXPECT_EQ(WinSync::WaitForSingleObject(event, 0), 0u) << "the engine's worker is woken";
    WinSync::CloseHandle(event);
}

// Per style and message id: the buttons shown, the default button and the number written to
// info.result.
TEST_F(MainWindowTest, WindowsInstallerQuestionsOfferTheButtonsOfTheirStyle)
{
    struct questionCase_t {
        const char* name;
        bool showErrors;  // silent flag E
        int msgId;
        uint style;
        QStringList buttons;  // empty: no box
        const char* defaultButton;
        const char* answer;
        int result;
    };
    // Buttons read left to right in the message box's fixed order.
    const questionCase_t cases[] = {
        {"ok", true, -1, 0, {"OK"}, "", "OK", 1},
        {"ok-cancel", true, -1, 1, {"OK", "Cancel"}, "", "Cancel", 2},
        {"abort-retry-ignore", true, -1, 2, {"Abort", "Retry", "Ignore"}, "", "Ignore", 5},
        {"files-in-use", true, 1605, 2, {"Cancel", "Retry", "Ignore"}, "", "Cancel", 3},
        {"retry-first", true, 25015, 2, {"Abort", "Retry"}, "Retry", "Retry", 4},
        {"yes-no-cancel", true, -1, 3, {"Yes", "No", "Cancel"}, "", "Yes", 6},
        {"retry-cancel", true, -1, 5, {"Cancel", "Retry"}, "", "Retry", 4},
        {"continue", true, -1, 6, {"Cancel", "Retry", "Ignore"}, "", "Ignore", 11},
        // Another program may use the files: yes, without asking.
        {"other-software", true, 25019, 4, {}, "", "", 6},
        // Without flag E nothing is asked and the engine gets 0.
        {"silent-abort-retry-ignore", false, -1, 2, {}, "", "", 0},
        {"silent-device-connected", false, 25015, 2, {}, "", "", 0},
        {"silent-other-software", false, 25019, 4, {}, "", "", 0},
    };
    for (const questionCase_t& c : cases) {
        TearDown();
        SetUp();
        // Only SILENT_SHOW_ERRORS varies; without it no box appears and the result is 0 whatever
        // the style or id.
        FakeController::script().silentMode.flags[SILENT_SHOW_ERRORS] = c.showErrors;
        makeWiredWindow();
        detect(CInstallationController::OPERATION_TYPE_INSTALL);
        HANDLE event = WinSync::CreateEvent(FALSE, FALSE);
        errorInfo_t info;
        info.msgId = c.msgId;
        info.msgText = QStringLiteral("The package asks: %1?").arg(QLatin1String(c.name));
        info.hEvent = event;
        info.style = c.style;
        // Preset to 99 so a case that expects 0 shows the window wrote the result.
        info.result = 99;
        // An empty answer marks a case with no box, so nothing is queued.
        if (*c.answer)
            m_boxes->answerNext(QString::fromLatin1(c.answer));
        emit m_controller->installerError(&info);
        deliver();
        ASSERT_EQ(m_boxes->seen().size(), c.buttons.isEmpty() ? 0 : 1) << c.name;
        if (!c.buttons.isEmpty()) {
            const modalBoxSeen_t& seen = m_boxes->seen().last();
            // 25015 has a title and text of its own; the others show the record.
            if (c.msgId == 25015) {
                // Id 25015 has its own title; the table's retry-first case also checks that Retry
                // is its default button.
                EXPECT_EQ(seen.title, QStringLiteral("Device connected")) << c.name;
            } else {
                EXPECT_EQ(seen.title, QStringLiteral("Something's gone wrong")) << c.name;
                EXPECT_EQ(seen.text, info.msgText) << c.name;
            }
            // Every box raised here has a blue title bar.
            EXPECT_EQ(seen.titleBarColour, int(CIxoDialog::Blue)) << c.name;
            EXPECT_EQ(seen.buttons, c.buttons) << c.name;
            if (*c.defaultButton) {
                EXPECT_EQ(seen.defaultButton, QString::fromLatin1(c.defaultButton)) << c.name;
            }
        }
        EXPECT_EQ(info.result, c.result) << c.name;
        // The event is set in every case, including those where no box was shown.
        EXPECT_EQ(WinSync::WaitForSingleObject(event, 0), 0u) << c.name << ": the engine's worker is woken";
        WinSync::CloseHandle(event);
    }
}

// A web-update check builds no wizard, calls CheckWebUpdate once and, when an update is found,
// ends with exit code 1 while staying hidden.
TEST_F(MainWindowTest, TheSilentUpdateCheckEndsWithOneWhenAnUpdateExists)
{
    makeWiredWindow();
    detect(CInstallationController::OPERATION_TYPE_CHECK_WU);
    EXPECT_EQ(m_window->wizard(), nullptr);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("CheckWebUpdate")), 1);
    emit m_controller->wuFound(true, false, QStringLiteral("1.0.0"), QStringLiteral("1.1.0"), QStringLiteral("12"));
    deliver();
    EXPECT_EQ(m_runEnd->exitCodes(), QList<int>({1}));
    EXPECT_FALSE(m_window->isVisible());
}

// Operation type none is handled as an init failure: one box, the run ends and no wizard is built.
TEST_F(MainWindowTest, TypeZeroIsAnInitialisationFailure)
{
    makeWiredWindow();
    m_boxes->answerNext(QStringLiteral("OK"));
    detect(CInstallationController::OPERATION_TYPE_NONE);
    EXPECT_EQ(m_boxes->seen().size(), 1);
    EXPECT_TRUE(m_runEnd->ended());
    // One ReleaseController shows the failure path and the type handling do not both end the run.
    EXPECT_EQ(FakeController::countOf(QStringLiteral("ReleaseController")), 1) << "the run ends once";
    EXPECT_EQ(m_window->wizard(), nullptr);
}

// With no system text for 20999, the number itself appears in the box text and the run still ends.
TEST_F(MainWindowTest, ACodeWithoutSystemTextStillReachesTheUserAsAnError)
{
    makeWiredWindow();
    m_boxes->answerNext(QStringLiteral("OK"));
    emit m_controller->initError(20999u);
    deliver();
    ASSERT_EQ(m_boxes->seen().size(), 1);
    EXPECT_TRUE(m_boxes->seen().at(0).text.contains(QStringLiteral("20999"))) << qPrintable(m_boxes->seen().at(0).text);
    EXPECT_TRUE(m_runEnd->ended());
}

// Each failure signal shows one box with its own title, text and button; only some of them end the
// run.
TEST_F(MainWindowTest, TheControllersFailureSignalsReachTheUserAsErrors)
{
    struct failureCase_t {
        const char* name;
        std::function<void(CInstallationController*)> emitFailure;
        bool runEnds;
        const char* title;
        const char* button;
    };
    const failureCase_t cases[] = {
        {"newer version installed", [](CInstallationController* c) { emit c->newerVersionInstalled(); }, true,
         "Already installed", "Close"},
        {"unknown start-up mode", [](CInstallationController* c) { emit c->unknownStartupMode(); }, true,
         "Initialisation failed", "OK"},
        {"operation failed", [](CInstallationController* c) { emit c->fatalError(1603u); }, false,
         "Something's gone wrong", "OK"},
    };
    for (const failureCase_t& c : cases) {
        TearDown();
        SetUp();
        makeWiredWindow();
        detect(CInstallationController::OPERATION_TYPE_INSTALL);
        m_boxes->answerNext(QString::fromLatin1(c.button));
        c.emitFailure(m_controller.get());
        deliver();
        ASSERT_EQ(m_boxes->seen().size(), 1) << c.name;
        EXPECT_EQ(m_boxes->seen().at(0).title, QString::fromLatin1(c.title)) << c.name;
        EXPECT_EQ(m_boxes->seen().at(0).pressed, QString::fromLatin1(c.button)) << c.name;
        EXPECT_FALSE(m_boxes->seen().at(0).text.isEmpty()) << c.name;
        EXPECT_EQ(m_runEnd->ended(), c.runEnds) << c.name;
    }
}

// A timeout on a pending question makes the window emit closeMessageBox once.
TEST_F(MainWindowTest, ATimedOutQuestionIsClosed)
{
    makeWiredWindow();
    QSignalSpy closing(m_window.get(), &CInstallerMainWindow::closeMessageBox);
    emit m_controller->installerErrorTimeout(25000u);
    deliver();
    EXPECT_EQ(closing.count(), 1);
}

namespace {

// Translations of the window's texts from a table, as a loaded catalogue
// would give them.
class CTableTranslator : public QTranslator
{
public:
    // Holds source-to-translation pairs for the CInstallerMainWindow context only.
    explicit CTableTranslator(QMap<QString, QString> table) : m_table(std::move(table)) {}
    // Reports non-empty whatever the table holds, so it is handled like a catalogue with content.
    bool isEmpty() const override { return false; }
    // Looks the source text up in the table; other contexts and unknown texts get an empty string,
    // which means no translation.
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation) Q_UNUSED(n)
        if (qstrcmp(context, "CInstallerMainWindow") != 0)
            return QString();
        return m_table.value(QString::fromUtf8(source));
    }

private:
    QMap<QString, QString> m_table;
};

// A source text handed to translateWithProductName and the readable result expected for it.
struct productNameCase_t {
    const char* source;
    const char* expected;
};

} // namespace

class ProductNameTextTest : public MainWindowFixture, public ::testing::WithParamInterface<productNameCase_t> {
};

// Texts without % markers are looked up with the product name as a placeholder and the translated
// name put back; texts with their own markers are looked up as they stand.
TEST_P(ProductNameTextTest, TheNameIsLookedUpAsAPlaceholderOnlyInTextsWithoutMarkers)
{
    // The "Welcome to Brelt Dorod" entry must never be used: the expected result comes from
    // "Welcome to %1" with the translated name put in.
    CTableTranslator translator({
        {"Brelt Dorod", "Brelt Dorod (de)"},
        {"Something's gone wrong", "Etwas ist schiefgegangen"},
        {"Welcome to %1", "Willkommen bei %1"},
        {"Welcome to Brelt Dorod", "wrongly keyed with the name"},
        {"Before you can install Brelt Dorod, <a href=\"%1\">%2</a>.",
         "Bevor Sie Brelt Dorod installieren, <a href=\"%1\">%2</a>."},
    });
    // Installed before the window is built and removed before the checks, since the translator
    // lives on the stack and must not stay registered after the test.
    QCoreApplication::installTranslator(&translator);
    makeWiredWindow();
    const QString text = m_window->translateWithProductName(GetParam().source);
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(readable(text), QString::fromUtf8(GetParam().expected));
}

// E.g. "Install Brelt Dorod from %1." has its own marker and no table entry, so it comes back
// unchanged, name included.
INSTANTIATE_TEST_SUITE_P(Texts, ProductNameTextTest, ::testing::Values(
    productNameCase_t{"Something's gone wrong", "Etwas ist schiefgegangen"},
    productNameCase_t{"Welcome to Brelt Dorod", "Willkommen bei Brelt Dorod (de)"},
    // Without a translation the text keeps its words and gets the
    // translated name.
    productNameCase_t{"Goodbye from Brelt Dorod", "Goodbye from Brelt Dorod (de)"},
    productNameCase_t{"Brelt Dorod", "Brelt Dorod (de)"},
    // Markers of its own: translated as it stands, the link markers kept.
    productNameCase_t{"Before you can install Brelt Dorod, <a href=\"%1\">%2</a>.",
                      "Bevor Sie Brelt Dorod installieren, <a href=\"%1\">%2</a>."},
    productNameCase_t{"Install Brelt Dorod from %1.", "Install Brelt Dorod from %1."}));
