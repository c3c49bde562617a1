// The controller's thread, its command queue and its life from start to
// destruction.

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Engine/CUnpacker.h"
#include "Shared/InstallerTrace.h"
#include "Platform/testing/DebugTestControl.h"
#include "tests/Application/Engine/ControllerTestAccess.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/QtMessageCapture.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <atomic>
#include <thread>

using Access = CInstallationControllerTestAccess;
using Controller = CInstallationController;

namespace {

// Each controller wait is set to 100 ms. This keeps shutdown quick and stays well below the 400 ms
// hold used by the overrun test.
controllerWaits_t shortWaits()
{
    return shortControllerWaits(100);
}

} // namespace

// Each test runs with installer logging switched on, because several of them look for the
// controller's logged messages through QtMessageCapture.
class ControllerLifetimeTest : public MachineRootTest
{
protected:
    void SetUp() override
    {
        MachineRootTest::SetUp();
        // exchange hands back the old value, so TearDown can restore exactly what was there
        // before. A test that switches logging off (the settings race) then cannot leak into the
        // next one.
        m_previousLogging = installerLoggingEnabled.exchange(true);
    }
    void TearDown() override
    {
        installerLoggingEnabled.store(m_previousLogging);
        MachineRootTest::TearDown();
    }

    // Declared before any controller, so that it outlives them.
    CommandRecorder m_recorder;

private:
    // This holds the logging state from before SetUp, and TearDown writes it back.
    bool m_previousLogging = false;
};

// Init is held, so every post below is queued before any of it runs. This makes the recorded order
// the queue order, not a race with the thread.
TEST_F(ControllerLifetimeTest, TakesCommandsInOrderAndSkipsOutOfRange)
{
    Controller controller(shortWaits());
    m_recorder.attach(controller);
    // Everything is queued behind init before anything runs.
    m_recorder.holdCommand(Controller::COMMAND_INIT);
    controller.StartController();
    Access::post(controller, 10);
    // Neither 14 nor -1 appears in the expected list, so a posted command outside the accepted
    // range is dropped without running.
    Access::post(controller, 14);
    Access::post(controller, -1);
    // The scan results arrive as command 9 in the expected list.
    Access::postScanResults(controller);
    for (Controller::operationType type :
         {Controller::OPERATION_TYPE_INSTALL, Controller::OPERATION_TYPE_MINOR_UPGRADE,
          Controller::OPERATION_TYPE_UNINSTALL, Controller::OPERATION_TYPE_REPAIR,
          Controller::OPERATION_TYPE_PATCH_UPDATE}) {
        // As if the operation before had ended: a start is refused while
        // one is queued.
        Access::setOperationOngoing(controller, false);
        // Each start posts one command. Install and minor upgrade both give 3, uninstall gives 5,
        // repair gives 7 and patch update gives 11.
        controller.StartOperation(type);
    }
    controller.startToExecuteDownload();
    Access::startForcedUnpack(controller);
    // A marker behind everything: once it is taken, all before it were.
    Access::post(controller, 12);
    // Release comes only once init is really held. Releasing earlier could let init finish before
    // the later posts were queued.
    ASSERT_TRUE(m_recorder.waitUntilHeld());
    m_recorder.release();

    // Eleven is init plus the ten accepted commands. The two out-of-range posts are not counted.
    ASSERT_TRUE(m_recorder.waitForCount(11));
    // Traced: init 1, post 10, scan 9, install 3, minor upgrade 3, uninstall 5, repair 7, patch
    // update 11, download 13, forced unpack 2, marker 12.
    EXPECT_EQ(m_recorder.commands(), (QList<int>{1, 10, 9, 3, 3, 5, 7, 11, 13, 2, 12}));
    // Each StartOperation overwrites the type, so the last one, patch update, is what remains.
    EXPECT_EQ(Access::operationType(controller), int(Controller::OPERATION_TYPE_PATCH_UPDATE));
}

// None of these type values posts a command, including the negative one.
TEST_F(ControllerLifetimeTest, OperationTypesThatStartNothingPostNothing)
{
    Controller controller(shortWaits());
    m_recorder.attach(controller);
    controller.StartController();
    // Casting plain ints lets the loop also pass values that match no named operation.
    for (int type : {0, 1, 2, 5, 8, 9, 11, 12, -3})
        controller.StartOperation(Controller::operationType(type));
    // The marker goes behind the starts. Once it is recorded, anything those starts had posted
    // would already show between 1 and 12.
    Access::post(controller, 12);
    ASSERT_TRUE(m_recorder.waitForCount(2));
    EXPECT_EQ(m_recorder.commands(), (QList<int>{1, 12}));
}

// No thread is started. StartOperation clears the operation list by itself, so two added items
// leave a count of 0.
TEST_F(ControllerLifetimeTest, StartOperationResetsTheOperationList)
{
    Controller controller(shortWaits());
    Access::addOperation(controller);
    Access::addOperation(controller);
    controller.StartOperation(Controller::OPERATION_TYPE_REPAIR);
    EXPECT_EQ(Access::operationCount(controller), 0);
}

// Quit ends the loop from every state; what stands behind it in the queue
// is never executed.
TEST_F(ControllerLifetimeTest, QuitEndsTheLoopFromEveryState)
{
    enum state_t { Unstarted, Idle, Running, Queued };
    for (state_t state : {Unstarted, Idle, Running, Queued}) {
        SCOPED_TRACE(int(state));
        // Recorder and controller are made fresh in each round. The recorder is declared first, so
        // it is destroyed after the controller it watches.
        CommandRecorder recorder;
        Controller controller(shortWaits());
        recorder.attach(controller);
        switch (state) {
        case Unstarted:
            // Release comes before start, so the run ends before init. The expected list for this
            // state is empty.
            controller.ReleaseController();
            controller.StartController();
            break;
        case Idle:
            controller.StartController();
            // Waiting for init's record makes sure the loop is idle when the quit arrives.
            ASSERT_TRUE(recorder.waitForCount(1));
            controller.ReleaseController();
            break;
        case Running:
            // The install's first command (3) is held mid-run. The quit and the repair are then
            // queued behind it, and the repair's 7 must never show.
            recorder.holdCommand(Controller::COMMAND_INSTALL_INIT);
            controller.StartController();
            controller.StartOperation(Controller::OPERATION_TYPE_INSTALL);
            ASSERT_TRUE(recorder.waitUntilHeld());
            controller.ReleaseController();
            controller.StartOperation(Controller::OPERATION_TYPE_REPAIR);
            recorder.release();
            break;
        case Queued:
            // Init is held while the install start is queued ahead of the quit. The install's 3
            // still runs, and only the repair posted after the quit is skipped.
            recorder.holdCommand(Controller::COMMAND_INIT);
            controller.StartController();
            ASSERT_TRUE(recorder.waitUntilHeld());
            controller.StartOperation(Controller::OPERATION_TYPE_INSTALL);
            controller.ReleaseController();
            controller.StartOperation(Controller::OPERATION_TYPE_REPAIR);
            recorder.release();
            break;
        }
        // Every state must let the run end within 10 s.
        ASSERT_TRUE(controller.wait(10000));
        // Indexed by the enum's value: Unstarted 0, Idle 1, Running 2, Queued 3.
        const QList<QList<int>> expected = {{}, {1}, {1, 3}, {1, 3}};
        EXPECT_EQ(recorder.commands(), expected[state]);
    }
}

TEST_F(ControllerLifetimeTest, DestructorStopsARunningController)
{
    // The capture is made outside the inner scope so it still records the destructor's messages.
    QtMessageCapture capture;
    {
        Controller controller(shortWaits());
        m_recorder.attach(controller);
        controller.StartController();
        // Waiting for init makes sure the thread is running when the scope ends. That is what
        // sends the destructor down its release path.
        ASSERT_TRUE(m_recorder.waitForCount(1));
    }
    EXPECT_TRUE(capture.contains(QStringLiteral(
        "CInstallationController::~CInstallationController() thread still running calling ReleaseController()")));
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationController::run() END")));
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationController::~CInstallationController() END")));
}

// A command that outlasts the destructor's wait is not cut off: the
// destructor says so, asks the run to cancel and waits until the command
// returns, so that nothing it works on is freed under it.
TEST_F(ControllerLifetimeTest, DestructorWaitsOutACommandThatOverrunsItsTime)
{
    QtMessageCapture capture;
    // The flag is set only after the destructor has returned. The releaser reads it after 400 ms,
    // so a false value shows the destructor was still waiting.
    std::atomic<bool> destroyed{false};
    std::thread releaser;
    {
        Controller controller(shortWaits());
        m_recorder.attach(controller);
        // The repair's first command is held so that it outlasts the destructor's 100 ms wait.
        m_recorder.holdCommand(Controller::COMMAND_REPAIR_INIT);
        controller.StartController();
        controller.StartOperation(Controller::OPERATION_TYPE_REPAIR);
        ASSERT_TRUE(m_recorder.waitUntilHeld());
        // The thread captures by reference and outlives the scope. It is joined only after the
        // flag is set.
        releaser = std::thread([&] {
            // Well past the destructor's wait of 100 ms.
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            EXPECT_FALSE(destroyed.load());
            m_recorder.release();
        });
    }
    destroyed.store(true);
    releaser.join();
    // A recorder that is no longer holding shows the held command was let go and returned.
    EXPECT_FALSE(m_recorder.holding());
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationController::~CInstallationController() thread did "
                                                "not stop in time, cancelling and waiting for it")));
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationController::run() END")));
}

TEST_F(ControllerLifetimeTest, RunningTickersStopWithTheController)
{
    QElapsedTimer timer;
    timer.start();
    {
        controllerWaits_t waits = shortWaits();
        // A 5000 ms quit wait is longer than the 3000 ms bound below. A ticker that sat out its
        // wait would fail the test.
        waits.tickerQuitMs = 5000;
        Controller controller(waits);
        controller.StartController();
        Access::caWatch(controller)->startTicking();
        Access::dummyWatch(controller)->startTicking();
        ASSERT_TRUE(Access::dummyWatch(controller)->isRunning());
    }
    // A ticker asked to stop ends at once rather than after its wait.
    EXPECT_LT(timer.elapsed(), 3000);
}

// The settings are read on the GUI thread while the run ends: the reads
// answer from the settings or as without settings, never from freed ones.
TEST_F(ControllerLifetimeTest, SettingsReadsRaceSafelyWithTheEndOfTheRun)
{
    Controller controller(shortWaits());
    m_recorder.attach(controller);
    controller.StartController();
    ASSERT_TRUE(m_recorder.waitForCount(1));

    installerSilentMode_t allShown;
    // Every flag is set to true, so a read that writes nothing can be told apart from one that
    // fills in settings.
    for (bool& flag : allShown.flags)
        flag = true;
    installerSilentMode_t mode = allShown;
    controller.getSilentMode(mode);
    // While the run lives, its settings clear flag 0.
    EXPECT_FALSE(mode.flags[0]) << "the run's settings answer while it runs";

    installerLoggingEnabled.store(false);
    controller.ReleaseController();
    // These reads spin for as long as the thread is ending, so they overlap the moment its
    // settings go away.
    while (controller.isRunning()) {
        installerSilentMode_t read = allShown;
        controller.getSilentMode(read);
        controller.getBuildType();
        controller.isCheckWuMode();
        controller.getMainPackageVersion();
        controller.isEmptyInstaller();
    }
    ASSERT_TRUE(controller.wait(10000));

    // Once the run is over, every getter falls back to its default. The handler and unpacker
    // pointers are null.
    mode = allShown;
    controller.getSilentMode(mode);
    EXPECT_TRUE(mode.flags[0]) << "without settings the record stays as it was";
    EXPECT_EQ(controller.getBuildType(), 0);
    EXPECT_FALSE(controller.isCheckWuMode());
    EXPECT_TRUE(controller.getMainPackageVersion().isEmpty());
    EXPECT_FALSE(controller.isEmptyInstaller());
    EXPECT_EQ(Access::packageHandler(controller), nullptr);
    EXPECT_EQ(Access::unpacker(controller), nullptr);
}

TEST_F(ControllerLifetimeTest, UserEventHoldsTheReceivingThread)
{
    Controller controller(shortWaits());
    // Each event's flag is preset to the opposite of the expected outcome. The check therefore
    // proves that the controller's handler set it.
    QEvent user(QEvent::User);
    user.ignore();
    QCoreApplication::sendEvent(&controller, &user);
    EXPECT_TRUE(user.isAccepted());
    // The next type after User is not taken by the controller, so it comes back not accepted.
    QEvent other(QEvent::Type(QEvent::User + 1));
    other.accept();
    QCoreApplication::sendEvent(&controller, &other);
    EXPECT_FALSE(other.isAccepted());
}
