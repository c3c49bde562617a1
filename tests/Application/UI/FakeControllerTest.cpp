/*
 * Checks that the controller test double logs each call by name and arguments in call order,
 * answers its getters from the shared script, and counts as the current instance only while it is
 * alive. The script and the log are static, so reset() must come first to drop what earlier tests
 * left behind.
 */
#include "tests/support/ui/FakeController.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(FakeControllerTest, RecordsCallsInOrderAndAnswersFromTheScript)
{
    FakeController::reset();
    FakeController::script().buildType = 0;
    FakeController::script().mainPackageVersion = QStringLiteral("2.5.1");
    {
        CInstallationController controller;
        EXPECT_EQ(FakeController::current(), &controller);
        controller.StartController();
        EXPECT_EQ(controller.getBuildType(), 0);
        EXPECT_EQ(controller.getMainPackageVersion(), QStringLiteral("2.5.1"));
        controller.StartOperation(CInstallationController::OPERATION_TYPE_UNINSTALL);
        controller.setSelectionInfo({{QStringLiteral("main"), {true, false}}});
        controller.ReleaseController();
    }
    EXPECT_EQ(FakeController::current(), nullptr);
    EXPECT_EQ(FakeController::destroyedCount(), 1);
    // The constructor and destructor are in the log too, so the list covers the object's whole
    // lifetime. The operation type is logged as its integer value.
    EXPECT_EQ(FakeController::calls(),
              QStringList({"CInstallationController()", "StartController()", "getBuildType()",
                           "getMainPackageVersion()", "StartOperation(6)", "setSelectionInfo(\"main=true/false\")",
                           "ReleaseController()", "~CInstallationController()"}));
}
