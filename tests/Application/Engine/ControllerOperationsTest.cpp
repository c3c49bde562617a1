// The execution of single items and the finishing steps, driven directly on
// the controller without its thread: what each item kind leads to, and
// what ends an operation.

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CUnpacker.h"
#include "Platform/testing/ProcessTestControl.h"
#include "tests/Application/Engine/ControllerTestAccess.h"
#include "tests/Application/Engine/InstalledStateTestSupport.h"
#include "tests/support/PayloadBuilder.h"
#include "tests/support/QtPrinters.h"

#include <QDir>
#include <QSignalSpy>

using Access = CInstallationControllerTestAccess;
using Controller = CInstallationController;

namespace {

operationItem_t item(int type, const QString& productCode = QString())
{
    operationItem_t entry;
    entry.type = type;
    entry.productCode = productCode;
    return entry;
}

} // namespace

class ControllerOperationsTest : public InstalledStateTest
{
protected:
    void SetUp() override
    {
        InstalledStateTest::SetUp();
        m_settings = settingsFromText(QStringLiteral("[GENERAL]\nINSTALLATIONID=%3\nMANUFACTURER=Brelt\n"
                                                     "MAINPACKAGE=PKG1\n[PKG1]\nPACKAGENAME=App.msi\n"
                                                     "PACKAGEDIRECTORY=App\nPRODUCTCODE=%1\nUPGRADECODE=%2\n"
                                                     "VERSION=1.0\n")
                                          .arg(guid("App"), guid("AppU"), guid("ID")));
        Access::setRunObjects(m_controller, m_settings.get(), &m_handler, &m_unpacker);
        Access::setOperationType(m_controller, Controller::OPERATION_TYPE_INSTALL);
    }
    void TearDown() override
    {
        Access::setRunObjects(m_controller, nullptr, nullptr, nullptr);
        ProcessTestControl::reset();
        InstalledStateTest::TearDown();
    }

    Controller m_controller{shortControllerWaits(2000)};
    CUnpacker m_unpacker;
    std::unique_ptr<CInstallationSettings> m_settings;
};

TEST_F(ControllerOperationsTest, EndsOfTheList)
{
    // Past the last item: the operation is over.
    QSignalSpy ended(&m_controller, &Controller::installEnd);
    QSignalSpy cancelled(&m_controller, &Controller::installCanceled);
    Access::execCurrentOperation(m_controller);
    ASSERT_EQ(ended.count(), 1);
    EXPECT_TRUE(ended.at(0).at(0).toBool());

    // A cancel stops before the next item.
    Access::addOperation(m_controller, item(OPERATION_PKG, guid("App")));
    Access::setCancelled(m_controller, true);
    Access::execCurrentOperation(m_controller);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(Access::operationOngoingFlag(m_controller));
}

// The package's files cannot be brought into the package cache: the
// installation fails with the unpack step's error.
TEST_F(ControllerOperationsTest, PackageFilesThatCannotBeUnpackedFailTheInstallation)
{
    PayloadBuilder builder(workPath(QStringLiteral("payload")));
    builder.addFile(QStringLiteral("Installer/Configuration.icf"), "config");
    builder.addFile(QStringLiteral("Packages/App/Setup/App.msi"), "app msi");
    const QString program = workPath(QStringLiteral("Setup.exe"));
    ASSERT_TRUE(builder.build(program)) << qPrintable(builder.errorText());
    ProcessTestControl::setModuleFileName(program);
    ASSERT_EQ(0, m_unpacker.Init(nullptr));
    m_unpacker.SetTargetRoot(machinePath(QStringLiteral("ProgramData/BreltInstallerCache/")), guid("ID"), guid("App"));
    // Not enough room on the disk, for the package item and for an unpack item.
    setProfile(QStringLiteral("Disk/FreeBytes"), 0);
    const struct {
        int type;
        uint code;
    } cases[] = {{OPERATION_PKG, 20128u}, {OPERATION_UNPACK_PKG, 20128u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        packageNamed(*m_settings, QStringLiteral("App.msi"))->unpacked = false;
        Controller controller(shortControllerWaits(2000));
        Access::setRunObjects(controller, m_settings.get(), &m_handler, &m_unpacker);
        Access::setOperationType(controller, Controller::OPERATION_TYPE_INSTALL);
        Access::addOperation(controller, item(c.type, guid("App")));
        QSignalSpy fatal(&controller, &Controller::fatalError);
        Access::execCurrentOperation(controller);
        ASSERT_EQ(fatal.count(), 1);
        EXPECT_EQ(fatal.at(0).at(0).toUInt(), c.code);
        EXPECT_FALSE(Access::operationOngoingFlag(controller));
        EXPECT_TRUE(MsiTestControl::journal().isEmpty());
        Access::setRunObjects(controller, nullptr, nullptr, nullptr);
    }
}

// A custom action marked to be left out when a restart is pending ends at
// once with 0, and the next item follows.
TEST_F(ControllerOperationsTest, ActionLeftOutWhenARestartIsPending)
{
    operationItem_t action = item(OPERATION_CUSTOM_ACTION);
    action.customAction.fileName = QStringLiteral("Cleanup.exe");
    action.customAction.ignoreInRebootCase = true;
    Access::addOperation(m_controller, action);
    Access::addOperation(m_controller, item(OPERATION_PKG, guid("App")));
    Access::setReboot(m_controller, true);
    Access::execCurrentOperation(m_controller);
    EXPECT_EQ(Access::currentOperation(m_controller), 1);
    EXPECT_EQ(Access::queuedCommands(m_controller), QList<int>{Controller::COMMAND_CONTINUE_INSTALL});
    EXPECT_TRUE(m_controller.isRebootRequired());
}

TEST_F(ControllerOperationsTest, FinishingStepsAfterTheLastItem)
{
    Access::addOperation(m_controller, item(OPERATION_PKG, guid("App")));
    QSignalSpy ended(&m_controller, &Controller::installEnd);
    // Items left: not the end yet.
    EXPECT_FALSE(Access::lastOperation(m_controller));
    EXPECT_EQ(ended.count(), 0);

    // A removal takes the removable-media flag away.
    ASSERT_TRUE(m_settings->SetMMCInstallationFlag(true));
    Access::setOperationType(m_controller, Controller::OPERATION_TYPE_UNINSTALL);
    Access::setCurrentOperation(m_controller, 1);
    EXPECT_TRUE(Access::lastOperation(m_controller));
    ASSERT_EQ(ended.count(), 1);
    EXPECT_TRUE(ended.at(0).at(0).toBool());
    EXPECT_FALSE(m_settings->RemoveMMCInstallationFlag()) << "the flag is gone already";
}
