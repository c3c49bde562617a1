// A started operation until its end: a cancel while an item or the start
// steps run is reported once, after the running work ended; a second start
// is refused while one is queued or runs; every end stops both tickers.

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CInstallationPackageHandler.h"
#include "tests/Application/Engine/ControllerTestAccess.h"
#include "tests/Application/Engine/InstalledStateTestSupport.h"
#include "tests/support/CustomActionStub.h"
#include "tests/support/QtPrinters.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>

using Access = CInstallationControllerTestAccess;
using Controller = CInstallationController;

namespace {

operationItem_t actionItem(const QString& folder, const QString& fileName, int estimatedDuration = 0)
{
    operationItem_t item;
    item.type = OPERATION_CUSTOM_ACTION;
    item.customAction.programFolder = folder;
    item.customAction.fileName = fileName;
    item.customAction.estimatedDuration = estimatedDuration;
    return item;
}

bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 20000)
{
    QElapsedTimer waited;
    waited.start();
    while (!condition() && waited.elapsed() < timeoutMs) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return condition();
}

} // namespace

class ControllerCancelTest : public InstalledStateTest
{
protected:
    void TearDown() override
    {
        if (m_controller)
            Access::setRunObjects(*m_controller, nullptr, nullptr, nullptr);
        m_controller.reset();
        m_workerHandler.reset();
        InstalledStateTest::TearDown();
    }

    // A controller without its thread, on settings of one package and a
    // package handler whose worker runs programs.
    Controller& makeController()
    {
        m_settings = settingsFromText(QStringLiteral("[GENERAL]\nINSTALLATIONID=%1\nMAINPACKAGE=PKG1\n[PKG1]\n"
                                                     "PACKAGENAME=App.msi\nPACKAGEDIRECTORY=App\nPRODUCTCODE=%2\n"
                                                     "UPGRADECODE=%3\nVERSION=1.0\n")
                                          .arg(guid("ID"), guid("App"), guid("AppU")));
        m_workerHandler = std::make_unique<CInstallationPackageHandler>(nullptr, true);
        m_controller = std::make_unique<Controller>(shortControllerWaits(2000));
        Access::setRunObjects(*m_controller, m_settings.get(), m_workerHandler.get(), nullptr);
        QObject::connect(m_workerHandler.get(), &CInstallationPackageHandler::caComplete, m_controller.get(),
                         &Controller::caComplete);
        return *m_controller;
    }

    std::unique_ptr<CInstallationSettings> m_settings;
    std::unique_ptr<CInstallationPackageHandler> m_workerHandler;
    std::unique_ptr<Controller> m_controller;
};

// The user cancels while a custom action's program runs: nothing is
// reported until the program ended, then the operation ends cancelled,
// once, and nothing more is posted.
TEST_F(ControllerCancelTest, CancelWhileACustomActionRunsIsReportedOnceAfterItEnded)
{
    for (int duration : {0, 30}) {
        SCOPED_TRACE(duration);
        Controller& controller = makeController();
        const QString folder = workPath(QStringLiteral("Actions%1/").arg(duration));
        placeStub(folder + QStringLiteral("Slow.exe"), stubOrders_t{0, 1500});
        controller.StartOperation(Controller::OPERATION_TYPE_INSTALL);
        Access::addOperation(controller, actionItem(folder, QStringLiteral("Slow.exe"), duration));
        Access::addOperation(controller, packageItem(guid("App")));
        QSignalSpy cancelled(&controller, &Controller::installCanceled);
        QSignalSpy completed(m_workerHandler.get(), &CInstallationPackageHandler::caComplete);

        Access::execCurrentOperation(controller);
        ASSERT_TRUE(waitUntil([&] { return !stubRuns(folder + QStringLiteral("Slow.exe")).isEmpty(); }));
        controller.CancelOperation();
        EXPECT_EQ(cancelled.count(), 0) << "reported while the program still runs";

        ASSERT_TRUE(waitUntil([&] { return cancelled.count() > 0; }));
        EXPECT_EQ(completed.count(), 1) << "reported before the program ended";
        QCoreApplication::processEvents();
        EXPECT_EQ(cancelled.count(), 1);
        EXPECT_EQ(Access::currentOperation(controller), 1);
        EXPECT_EQ(Access::queuedCommands(controller), QList<int>{Controller::COMMAND_INSTALL_INIT});
        EXPECT_FALSE(Access::operationOngoingFlag(controller));
        EXPECT_FALSE(Access::caWatch(controller)->isRunning());
        Access::setRunObjects(controller, nullptr, nullptr, nullptr);
    }
}

// Between two items (the continue posted, or an unpack step that runs on
// the controller thread) the operation still runs: the cancel is reported
// once, at the next step.
TEST_F(ControllerCancelTest, CancelBetweenItemsIsReportedOnceAtTheNextStep)
{
    Controller& controller = makeController();
    controller.StartOperation(Controller::OPERATION_TYPE_UNINSTALL);
    Access::addOperation(controller, packageItem(guid("App")));
    Access::addOperation(controller, packageItem(guid("App")));
    QSignalSpy cancelled(&controller, &Controller::installCanceled);
    QSignalSpy ended(&controller, &Controller::installEnd);

    controller.finish(false);
    controller.CancelOperation();
    EXPECT_EQ(cancelled.count(), 0);
    Access::execCurrentOperation(controller);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(ended.count(), 0);
    EXPECT_FALSE(Access::operationOngoingFlag(controller));
}

// Without a started operation a cancel is answered at once.
TEST_F(ControllerCancelTest, CancelWithoutAnOperationIsAnsweredAtOnce)
{
    Controller& controller = makeController();
    QSignalSpy cancelled(&controller, &Controller::installCanceled);
    controller.CancelOperation();
    EXPECT_EQ(cancelled.count(), 1);
}

class ControllerCancelThreadTest : public InstalledStateTest
{
protected:
    CommandRecorder m_recorder;
};

// The user cancels while the start steps of an install run: one
// installCanceled, from the start command.
TEST_F(ControllerCancelThreadTest, CancelDuringTheStartStepsIsReportedOnce)
{
    Controller controller(shortControllerWaits(2000));
    m_recorder.attach(controller);
    controller.StartController();
    ASSERT_TRUE(m_recorder.waitForCount(1));
    m_recorder.holdCommand(Controller::COMMAND_INSTALL_INIT);
    QSignalSpy cancelled(&controller, &Controller::installCanceled);
    controller.StartOperation(Controller::OPERATION_TYPE_INSTALL);
    ASSERT_TRUE(m_recorder.waitUntilHeld());
    controller.CancelOperation();
    EXPECT_EQ(cancelled.count(), 0);
    m_recorder.release();
    ASSERT_TRUE(waitUntil([&] { return cancelled.count() > 0; }));
    controller.ReleaseController();
    ASSERT_TRUE(controller.wait(10000));
    EXPECT_EQ(cancelled.count(), 1);
}

// A start while another start is queued or an operation runs is refused:
// the running operation keeps its type and list; after its end a start is
// taken again.
TEST_F(ControllerCancelThreadTest, SecondStartIsRefusedUntilTheOperationEnded)
{
    Controller controller(shortControllerWaits(2000));
    m_recorder.attach(controller);
    controller.StartController();
    ASSERT_TRUE(m_recorder.waitForCount(1));
    m_recorder.holdCommand(Controller::COMMAND_INSTALL_INIT);
    QSignalSpy ended(&controller, &Controller::installEnd);
    controller.StartOperation(Controller::OPERATION_TYPE_INSTALL);
    // Queued, and then taken.
    controller.StartOperation(Controller::OPERATION_TYPE_UNINSTALL);
    ASSERT_TRUE(m_recorder.waitUntilHeld());
    controller.StartOperation(Controller::OPERATION_TYPE_REPAIR);
    EXPECT_EQ(Access::operationType(controller), int(Controller::OPERATION_TYPE_INSTALL));
    EXPECT_TRUE(Access::queuedCommands(controller).isEmpty());
    m_recorder.release();
    // The install of nothing ends at once.
    ASSERT_TRUE(waitUntil([&] { return ended.count() > 0; }));

    controller.StartOperation(Controller::OPERATION_TYPE_REPAIR);
    Access::post(controller, Controller::COMMAND_SCAN_UPDATE_INFOS);
    ASSERT_TRUE(m_recorder.waitForCount(4));
    EXPECT_EQ(m_recorder.commands(), (QList<int>{1, 3, 7, 9}));
    controller.ReleaseController();
    ASSERT_TRUE(controller.wait(10000));
}

// However an operation ends, neither ticker goes on sending progress.
TEST_F(ControllerCancelTest, EveryEndOfAnOperationStopsBothTickers)
{
    const struct {
        const char* title;
        std::function<void(Controller&)> end;
    } cases[] = {
        {"package failed", [](Controller& c) { c.operationFailed(1603); }},
        {"package ended with 1602", [](Controller& c) { c.operationFailed(1602); }},
        {"cancelled at the next item",
         [](Controller& c) {
             Access::setCancelled(c, true);
             Access::execCurrentOperation(c);
         }},
        {"past the last item",
         [](Controller& c) {
             Access::setCurrentOperation(c, 2);
             Access::execCurrentOperation(c);
         }},
        {"finishing steps",
         [](Controller& c) {
             Access::setCurrentOperation(c, 2);
             Access::lastOperation(c);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        Controller& controller = makeController();
        controller.StartOperation(Controller::OPERATION_TYPE_REPAIR);
        Access::addOperation(controller, packageItem(guid("App")));
        Access::addOperation(controller, actionItem(workPath(QStringLiteral("none/")), QStringLiteral("A.exe"), 5));
        Access::startDummyProgress(controller);
        Access::startTimedProgress(controller, 5);
        ASSERT_TRUE(Access::dummyWatch(controller)->isRunning());
        ASSERT_TRUE(Access::caWatch(controller)->isRunning());
        c.end(controller);
        EXPECT_FALSE(Access::dummyWatch(controller)->isRunning());
        EXPECT_FALSE(Access::caWatch(controller)->isRunning());
        EXPECT_FALSE(Access::operationOngoingFlag(controller));
        Access::setRunObjects(controller, nullptr, nullptr, nullptr);
    }
}
