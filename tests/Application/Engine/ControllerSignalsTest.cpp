// What the user interface and the run's objects exchange with the
// controller: meta types, requests, slots and the signals they give.

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Engine/CUnpacker.h"
#include "Platform/testing/DebugTestControl.h"
#include "tests/Application/Engine/ControllerTestAccess.h"
#include "tests/support/MachineRootTest.h"

#include <QMetaType>
#include <QSignalSpy>

using Access = CInstallationControllerTestAccess;
using Controller = CInstallationController;

namespace {

controllerWaits_t shortWaits()
{
    return shortControllerWaits(2000);
}

} // namespace

class ControllerSignalsTest : public MachineRootTest
{
protected:
    // Starts the run and waits until init was taken, so that the run's
    // objects exist.
    void start(Controller& controller)
    {
        // Attaching before StartController is needed; otherwise the init command could be missed
        // and waitForCount(1) would time out.
        m_recorder.attach(controller);
        controller.StartController();
        ASSERT_TRUE(m_recorder.waitForCount(1));
    }

    CommandRecorder m_recorder;
};

TEST_F(ControllerSignalsTest, ArgumentTypesAreRegisteredBeforeAnyConnection)
{
    Controller controller(shortWaits());
    // Constructing the controller is enough to register these types. Each name must match Qt's
    // normalized spelling, such as the space in "QPair<bool,bool> >".
    for (const char* name :
         {"CInstallationController::operationType", "installerSilentMode_t", "errorInfo_t*", "teaserUiInfo_t",
          "QVector<teaserUiInfo_t>", "productUpdateInfo_t", "QVector<productUpdateInfo_t>", "iuReturnValue_t",
          "QMap<QString,QPair<bool,bool> >"})
        EXPECT_NE(QMetaType::type(name), int(QMetaType::UnknownType)) << name;
}

TEST_F(ControllerSignalsTest, OperationTypeCrossesThreadsQueued)
{
    Controller controller(shortWaits());
    QObject receiver;
    QList<int> received;
    QObject::connect(&controller, &Controller::operationTypeDetected, &receiver,
                     [&](Controller::operationType type, bool) { received.append(type); }, Qt::QueuedConnection);
    // A queued connection carries the argument through the meta-type system, so this delivery
    // after processEvents also relies on the registration checked above.
    emit controller.operationTypeDetected(Controller::OPERATION_TYPE_UNINSTALL, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(received, QList<int>{Controller::OPERATION_TYPE_UNINSTALL});
}

TEST_F(ControllerSignalsTest, CancelWhileIdleAndThenContinueReportCancelAndPostNothing)
{
    Controller controller(shortWaits());
    start(controller);
    // An install whose operation already ended.
    Access::setOperationType(controller, Controller::OPERATION_TYPE_INSTALL);
    QSignalSpy cancelled(&controller, &Controller::installCanceled);

    // With no operation ongoing, cancel reports installCanceled at once.
    controller.CancelOperation();
    EXPECT_EQ(cancelled.count(), 1);

    Access::setOperationOngoing(controller, true);
    // Once the operation is marked ongoing, a continue after that cancel emits installCanceled
    // again and clears the ongoing flag instead of posting a continue command.
    Access::postContinue(controller);
    EXPECT_EQ(cancelled.count(), 2);
    EXPECT_FALSE(Access::operationOngoing(controller));

    // The marker shows that nothing else was queued: the recorded commands are only init (1) and
    // the marker (9).
    Access::post(controller, Controller::COMMAND_SCAN_UPDATE_INFOS);
    ASSERT_TRUE(m_recorder.waitForCount(2));
    EXPECT_EQ(m_recorder.commands(), (QList<int>{1, 9}));
}

TEST_F(ControllerSignalsTest, CancelDuringAPackageAsksTheHandler)
{
    Controller controller(shortWaits());
    start(controller);
    QSignalSpy cancelled(&controller, &Controller::installCanceled);
    Access::setOperationOngoing(controller, true);
    // With an operation ongoing, the cancel goes to the package handler instead, so no
    // installCanceled is emitted here.
    controller.CancelOperation();
    EXPECT_EQ(cancelled.count(), 0);
    EXPECT_TRUE(Access::packageHandler(controller)->IsCancelled());
}

TEST_F(ControllerSignalsTest, ContinueFollowsTheRunningOperation)
{
    const struct {
        Controller::operationType type;
        QList<int> commands; // init, the start command, the continue command, the marker
    } cases[] = {
        {Controller::OPERATION_TYPE_INSTALL, {1, 3, 4, 9}},
        {Controller::OPERATION_TYPE_MINOR_UPGRADE, {1, 3, 4, 9}},
        {Controller::OPERATION_TYPE_UNINSTALL, {1, 5, 6, 9}},
        {Controller::OPERATION_TYPE_REPAIR, {1, 7, 8, 9}},
        {Controller::OPERATION_TYPE_PATCH_UPDATE, {1, 11, 12, 9}},
        {Controller::OPERATION_TYPE_MAINTENANCE, {1, 9}},
    };
    // Maintenance posts neither a start nor a continue command, so only init and the marker are
    // recorded. Every other type posts its own pair, for example 7 then 8 for repair.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        CommandRecorder recorder;
        Controller controller(shortWaits());
        recorder.attach(controller);
        controller.StartController();
        controller.StartOperation(c.type);
        Access::postContinue(controller);
        Access::post(controller, Controller::COMMAND_SCAN_UPDATE_INFOS);
        ASSERT_TRUE(recorder.waitForCount(c.commands.size()));
        EXPECT_EQ(recorder.commands(), c.commands);
    }
}

TEST_F(ControllerSignalsTest, ContinueCommandsWriteToTheDebuggerOutput)
{
    // Capture starts before the controller exists and is read only after the inner scope has
    // released the controller and waited for its run to end. That ensures the repair continue's
    // output has been written.
    DebugTestControl::startCapture();
    {
        Controller controller(shortWaits());
        start(controller);
        Access::post(controller, Controller::COMMAND_CONTINUE_REPAIR);
        ASSERT_TRUE(m_recorder.waitForCount(2));
        controller.ReleaseController();
        ASSERT_TRUE(controller.wait(10000));
    }
    EXPECT_TRUE(DebugTestControl::captured().contains(QStringLiteral("operContinue\n")));
    DebugTestControl::stopCapture();
}

// A package's 1602 ("user exit") is a cancellation only when the person
// stopped the operation; a package that stops by itself has failed with it.
TEST_F(ControllerSignalsTest, FailedPackageEndsTheOperation)
{
    // This records who stopped the operation before the package ended: nobody, an accepted cancel,
    // or an answer to the package's question.
    enum stop_t { Nobody, CancelAccepted, AnsweredToStop };
    const struct {
        uint code;
        bool userSawError;
        stop_t stoppedBy;
        int cancelled;
        int fatal; // -1: none
    } cases[] = {
        {1602, false, Nobody, 0, 1602},
        // The person saw a message and went on: the package stopped itself.
        {1602, true, Nobody, 0, 1602},
        {1602, false, CancelAccepted, 1, -1},
        {1602, true, CancelAccepted, 1, -1},
        // The person answered the package's question so that it stops.
        {1602, true, AnsweredToStop, 1, -1},
        {1603, false, Nobody, 0, 1603},
        {1603, true, Nobody, 0, 0},
        {1618, false, Nobody, 0, 1618},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.code << " seen " << c.userSawError << " stopped by " << c.stoppedBy);
        Controller controller(shortWaits());
        QSignalSpy canCancel(&controller, &Controller::operationCanCancel);
        QSignalSpy cancelled(&controller, &Controller::installCanceled);
        QSignalSpy fatal(&controller, &Controller::fatalError);
        QSignalSpy shown(&controller, &Controller::installerError);
        controller.StartOperation(Controller::OPERATION_TYPE_INSTALL);
        Access::setOperationOngoing(controller, true);
        errorInfo_t info;
        // userError marks that the person saw an error and forwards it as installerError, which
        // the shown spy counts.
        if (c.userSawError)
            controller.userError(&info);
        if (c.stoppedBy == CancelAccepted)
            controller.CancelOperation();
        else if (c.stoppedBy == AnsweredToStop)
            controller.cancelAnswered();
        // In one row, 1603 after a seen error gives fatalError(0), not 1603. 1602 with nobody
        // stopping stays a fatal 1602 even when the error was seen. In every row the ongoing flag
        // clears and operationCanCancel fires once.
        controller.operationFailed(c.code);
        EXPECT_FALSE(Access::operationOngoing(controller));
        EXPECT_EQ(canCancel.count(), 1);
        EXPECT_EQ(cancelled.count(), c.cancelled);
        ASSERT_EQ(fatal.count(), c.fatal < 0 ? 0 : 1);
        if (c.fatal >= 0) {
            EXPECT_EQ(fatal.at(0).at(0).toUInt(), uint(c.fatal));
        }
        EXPECT_EQ(shown.count(), c.userSawError ? 1 : 0);
    }
}

TEST_F(ControllerSignalsTest, StartOperationForgetsTheErrorTheUserSaw)
{
    Controller controller(shortWaits());
    QSignalSpy fatal(&controller, &Controller::fatalError);
    errorInfo_t info;
    controller.userError(&info);
    // StartOperation forgets the earlier userError, so the 1603 is reported as itself rather than
    // as the 0 of the seen-error row in the table above.
    controller.StartOperation(Controller::OPERATION_TYPE_REPAIR);
    controller.operationFailed(1603);
    ASSERT_EQ(fatal.count(), 1);
    EXPECT_EQ(fatal.at(0).at(0).toUInt(), 1603u);
}

TEST_F(ControllerSignalsTest, PackageHandlerSignalsReachTheController)
{
    Controller controller(shortWaits());
    start(controller);
    CInstallationPackageHandler* handler = Access::packageHandler(controller);
    ASSERT_NE(handler, nullptr);
    QSignalSpy errors(&controller, &Controller::installerError);
    QSignalSpy timeouts(&controller, &Controller::installerErrorTimeout);
    QSignalSpy cannotCancel(&controller, &Controller::operationCannotCancel);

    EXPECT_FALSE(controller.isRebootRequired());
    // Each handler signal is checked right after its emit, so its effect on the controller must be
    // in place before emit returns.
    emit handler->rebootRequested();
    EXPECT_TRUE(controller.isRebootRequired());

    errorInfo_t info;
    emit handler->userError(&info);
    ASSERT_EQ(errors.count(), 1);
    // The controller forwards the same errorInfo_t pointer that the handler emitted.
    EXPECT_EQ(errors.at(0).at(0).value<errorInfo_t*>(), &info);

    emit handler->userErrorTimeout(25000);
    ASSERT_EQ(timeouts.count(), 1);
    EXPECT_EQ(timeouts.at(0).at(0).toUInt(), 25000u);

    emit handler->operationCannotCancel();
    EXPECT_EQ(cannotCancel.count(), 1);
}

TEST_F(ControllerSignalsTest, UnpackerSignalsAreForwarded)
{
    Controller controller(shortWaits());
    // Init itself ends the copy phase (here: the unsigned test program); it
    // waits until the forwarded signals are counted.
    m_recorder.holdCommand(Controller::COMMAND_INIT);
    start(controller);
    ASSERT_TRUE(m_recorder.waitUntilHeld());
    // The unpacker exists only once init has been taken, which the held command guarantees.
    // Releasing at the end lets that init go on.
    CUnpacker* unpacker = Access::unpacker(controller);
    ASSERT_NE(unpacker, nullptr);
    QSignalSpy started(&controller, &Controller::filecopyStart);
    QSignalSpy progressed(&controller, &Controller::filecopyProgress);
    QSignalSpy finished(&controller, &Controller::filecopyFinished);
    emit unpacker->unpackAllStart(12);
    emit unpacker->unpackAllProgress(5);
    emit unpacker->unpackAllFinished(true);
    ASSERT_EQ(started.count(), 1);
    EXPECT_EQ(started.at(0).at(0).toUInt(), 12u);
    ASSERT_EQ(progressed.count(), 1);
    EXPECT_EQ(progressed.at(0).at(0).toUInt(), 5u);
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    m_recorder.release();
}

// Command 2 runs the unpacker on the controller thread; its end comes back
// to the GUI thread: in the forced-unpack mode a failure is an init error,
// never forcedUnpackFinished.
TEST_F(ControllerSignalsTest, AForcedUnpackWithoutPayloadIsAnInitError)
{
    // Both startup modes run the same failing unpack; only the signal that reports the failure
    // differs.
    for (int mode : {0x10, 0x0C}) {
        SCOPED_TRACE(mode);
        CommandRecorder recorder;
        Controller controller(shortWaits());
        recorder.attach(controller);
        Access::setStartupMode(controller, mode);
        QSignalSpy forced(&controller, &Controller::forcedUnpackFinished);
        QSignalSpy copied(&controller, &Controller::filecopyFinished);
        QSignalSpy unpackFailed(&controller, qOverload<uint>(&Controller::initError));
        // The test program is not a signed installer: init ends at once.
        QSignalSpy initFailed(&controller, qOverload<uint, QString>(&Controller::initError));
        controller.StartController();
        ASSERT_TRUE(initFailed.wait(10000));
        // Clearing drops any filecopyFinished left from init, so only the forced unpack's is
        // counted.
        copied.clear();
        Access::startForcedUnpack(controller);
        // No payload in a test program: the unpacker reports false.
        QSignalSpy& expected = mode == 0x10 ? unpackFailed : copied;
        ASSERT_TRUE(expected.wait(10000));
        EXPECT_EQ(0, forced.count());
        ASSERT_EQ(copied.count(), mode == 0x10 ? 0 : 1);
        if (mode == 0x10) {
            EXPECT_EQ(20129u, unpackFailed.at(0).at(0).toUInt());
        } else {
            EXPECT_FALSE(copied.at(0).at(0).toBool());
        }
    }
}

TEST_F(ControllerSignalsTest, LanguageSetByTheUserInterface)
{
    Controller controller(shortWaits());
    uint id = 0;
    QString code = QStringLiteral("x");
    // Before any language is set, the id comes back as uint(-1) and the preset "x" is cleared, so
    // the call overwrites both out-parameters.
    controller.getCurrentLanguage(id, code);
    EXPECT_EQ(id, uint(-1));
    EXPECT_TRUE(code.isEmpty());

    controller.setLanguage(1031);
    controller.getCurrentLanguage(id, code);
    EXPECT_EQ(id, 1031u);
    // After setLanguage, the code is whatever CInstallerUtils gives for the same id, and it must
    // not be empty.
    EXPECT_EQ(code, CInstallerUtils().GetLanguageCode(1031));
    EXPECT_FALSE(code.isEmpty());
}
