// The Service Control Manager: the table in the machine root, starting the
// real service program, stopping it, deletion while it runs, and no service
// left behind by a test.

#include "Platform/WinServices.h"
#include "Platform/WinSystem.h"
#include "Platform/testing/ServicesTestControl.h"
#include "tests/support/MachineRootTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

using namespace WinServices;

namespace {

// One name serves every test. The first test shows that a second service of this name cannot be
// created while one exists.
const QString kService = QStringLiteral("Installer Service");

} // namespace

class WinServicesTest : public MachineRootTest
{
protected:
    // The manager is opened after the machine root is set up and closed before it is torn down,
    // since the service table lives in that root.
    void SetUp() override
    {
        MachineRootTest::SetUp();
        m_manager = OpenSCManager(QString(), QString(), SC_MANAGER_ALL_ACCESS);
        ASSERT_NE(m_manager, nullptr);
    }
    void TearDown() override
    {
        CloseServiceHandle(m_manager);
        MachineRootTest::TearDown();
    }

    // The service program in a folder whose name has a blank.
    QString program()
    {
        // The service program built at INSTALLER_SERVICE is copied there on each call and its new
        // path is returned.
        QDir().mkpath(workPath(QStringLiteral("Program Files")));
        const QString path = workPath(QStringLiteral("Program Files/InstallerService.exe"));
        QFile::copy(QStringLiteral(INSTALLER_SERVICE), path);
        return path;
    }

    SC_HANDLE create(const QString& binaryPath)
    {
        return CreateService(m_manager, kService, kService, SERVICE_ALL_ACCESS, SERVICE_WIN32_OWN_PROCESS,
                             SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL, binaryPath);
    }

    // Returns dwCurrentState from the extended status and, when pid is given, writes the service's
    // process id into it.
    DWORD stateOf(SC_HANDLE service, DWORD* pid = nullptr)
    {
        SERVICE_STATUS_PROCESS status;
        EXPECT_TRUE(QueryServiceStatusEx(service, SC_STATUS_PROCESS_INFO, &status));
        if (pid)
            *pid = status.dwProcessId;
        return status.dwCurrentState;
    }

    // Polls every 10 ms for up to 1000 rounds, about ten seconds, until the service reports
    // SERVICE_STOPPED.
    bool waitStopped(SC_HANDLE service)
    {
        for (int i = 0; i < 1000; ++i) {
            if (stateOf(service) == SERVICE_STOPPED)
                return true;
            QThread::msleep(10);
        }
        return false;
    }

    SC_HANDLE m_manager = nullptr;
};

TEST_F(WinServicesTest, AServiceRunsItsProgramUntilItIsStopped)
{
    // The path is quoted because its folder name has a blank. A second create of the same name
    // fails with ERROR_SERVICE_EXISTS whatever its path.
    SC_HANDLE service = create(QLatin1Char('"') + program() + QLatin1Char('"'));
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(create(QStringLiteral("\"/x\"")), nullptr);
    EXPECT_EQ(WinSystem::GetLastError(), DWORD(ERROR_SERVICE_EXISTS));
    EXPECT_EQ(stateOf(service), SERVICE_STOPPED);

    // The start returns with the service running. Its process is alive right after, and a second
    // start fails with ERROR_SERVICE_ALREADY_RUNNING.
    ASSERT_TRUE(StartService(service));
    DWORD pid = 0;
    EXPECT_EQ(stateOf(service, &pid), SERVICE_RUNNING);
    EXPECT_TRUE(ServicesTestControl::processAlive(pid));
    EXPECT_FALSE(StartService(service));
    EXPECT_EQ(WinSystem::GetLastError(), DWORD(ERROR_SERVICE_ALREADY_RUNNING));

    SERVICE_STATUS status;
    // Stopping does not wait for the end: the call reports SERVICE_STOP_PENDING with a non-zero
    // wait hint, and waitStopped polls until the state changes.
    ASSERT_TRUE(ControlService(service, SERVICE_CONTROL_STOP, &status));
    EXPECT_EQ(status.dwCurrentState, SERVICE_STOP_PENDING);
    EXPECT_GT(status.dwWaitHint, 0u);
    EXPECT_TRUE(waitStopped(service));
    EXPECT_FALSE(ServicesTestControl::processAlive(pid));
    // A stopped service refuses another stop with ERROR_SERVICE_NOT_ACTIVE.
    EXPECT_FALSE(ControlService(service, SERVICE_CONTROL_STOP, &status));
    EXPECT_EQ(WinSystem::GetLastError(), DWORD(ERROR_SERVICE_NOT_ACTIVE));

    // Deleting a stopped service removes it from the table at once, while this handle is still
    // open.
    ASSERT_TRUE(DeleteService(service));
    EXPECT_TRUE(ServicesTestControl::services().isEmpty());
    CloseServiceHandle(service);
}

TEST_F(WinServicesTest, AServiceDeletedWhileItRunsGoesWhenItStops)
{
    SC_HANDLE service = create(QLatin1Char('"') + program() + QLatin1Char('"'));
    ASSERT_TRUE(StartService(service));
    // Deleting a running service only marks it. The entry stays with deletePending set, and both a
    // new create of the name and a start fail with ERROR_SERVICE_MARKED_FOR_DELETE.
    ASSERT_TRUE(DeleteService(service));
    ASSERT_EQ(ServicesTestControl::services().size(), 1);
    EXPECT_TRUE(ServicesTestControl::services().at(0).deletePending);
    EXPECT_EQ(create(QStringLiteral("\"/x\"")), nullptr);
    EXPECT_EQ(WinSystem::GetLastError(), DWORD(ERROR_SERVICE_MARKED_FOR_DELETE));

    // A marked service can still be opened and stopped. After it stops the entry is gone, and
    // OpenService answers ERROR_SERVICE_DOES_NOT_EXIST.
    SC_HANDLE opened = OpenService(m_manager, kService, SERVICE_ALL_ACCESS);
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(StartService(opened));
    EXPECT_EQ(WinSystem::GetLastError(), DWORD(ERROR_SERVICE_MARKED_FOR_DELETE));
    SERVICE_STATUS status;
    ASSERT_TRUE(ControlService(opened, SERVICE_CONTROL_STOP, &status));
    EXPECT_TRUE(waitStopped(opened));
    EXPECT_TRUE(ServicesTestControl::services().isEmpty());
    EXPECT_EQ(OpenService(m_manager, kService, SERVICE_ALL_ACCESS), nullptr);
    EXPECT_EQ(WinSystem::GetLastError(), DWORD(ERROR_SERVICE_DOES_NOT_EXIST));
    CloseServiceHandle(opened);
    CloseServiceHandle(service);
}

TEST_F(WinServicesTest, StartFailuresAreReported)
{
    struct startCase_t {
        const char* name;
        QString binaryPath;
        DWORD error;
    };
    const QString path = program();
    QFile text(workPath(QStringLiteral("ends.sh")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // A script that exits at once, so the started process ends before it runs as a service.
    text.write("#!/bin/sh\nexit 0\n");
    text.close();
    const startCase_t cases[] = {
        {"missing program", QStringLiteral("\"/no/such/program.exe\""), DWORD(ERROR_FILE_NOT_FOUND)},
        // Unquoted, the path ends at its first blank.
        {"unquoted path with a blank", path, DWORD(ERROR_FILE_NOT_FOUND)},
        {"program that ends before it runs", text.fileName(), ERROR_PROCESS_ABORTED},
    };
    // Each failed start leaves the service stopped and deletable, so the next case can create the
    // same name again.
    for (const startCase_t& startCase : cases) {
        SCOPED_TRACE(startCase.name);
        SC_HANDLE service = create(startCase.binaryPath);
        ASSERT_NE(service, nullptr);
        EXPECT_FALSE(StartService(service));
        EXPECT_EQ(WinSystem::GetLastError(), startCase.error);
        EXPECT_EQ(stateOf(service), SERVICE_STOPPED);
        EXPECT_TRUE(DeleteService(service));
        CloseServiceHandle(service);
    }
}

TEST_F(WinServicesTest, OnlyAnAdministratorReachesTheManager)
{
    // Without administrator rights the manager cannot be opened. OpenService given a nullptr
    // manager then answers ERROR_INVALID_HANDLE.
    setProfile(QStringLiteral("System/Administrator"), false);
    EXPECT_EQ(OpenSCManager(QString(), QString(), SC_MANAGER_ALL_ACCESS), nullptr);
    EXPECT_EQ(WinSystem::GetLastError(), DWORD(ERROR_ACCESS_DENIED));
    EXPECT_EQ(OpenService(nullptr, kService, SERVICE_ALL_ACCESS), nullptr);
    EXPECT_EQ(WinSystem::GetLastError(), DWORD(ERROR_INVALID_HANDLE));
}

// No service process of a test's machine outlives the test: the clean-up
// also finds those the table no longer names, and a service ends by itself
// with the process that owns its machine root.

TEST_F(WinServicesTest, TheCleanUpEndsAServiceTheTableNoLongerNames)
{
    SC_HANDLE service = create(QLatin1Char('"') + program() + QLatin1Char('"'));
    ASSERT_TRUE(StartService(service));
    DWORD pid = 0;
    stateOf(service, &pid);
    // The handle is closed without stopping the service, so its process stays running for the
    // clean-up to find.
    CloseServiceHandle(service);
    EXPECT_EQ(ServicesTestControl::serviceProcesses(), QList<DWORD>{pid});
    // A test that replaced the machine's service table.
    ASSERT_TRUE(QFile::remove(machinePath(QStringLiteral("services/services.json"))));
    ASSERT_TRUE(ServicesTestControl::services().isEmpty());
    // killAll ends the process even though services() is now empty, and afterwards
    // serviceProcesses lists none.
    ServicesTestControl::killAll();
    EXPECT_FALSE(ServicesTestControl::processAlive(pid));
    EXPECT_TRUE(ServicesTestControl::serviceProcesses().isEmpty());
}

TEST_F(WinServicesTest, AServiceEndsWithTheOwnerOfItsMachine)
{
    // Runs twice: once with the owner ended before StartService, and once with the owner ended
    // while the service runs.
    for (const bool ownerGoneBeforeTheStart : {false, true}) {
        SCOPED_TRACE(ownerGoneBeforeTheStart ? "owner gone before the start" : "owner ends later");
        QProcess owner;
        // The owner is a sleep process whose pid goes into BRELT_MACHINE_OWNER_PID before the
        // service is started.
        owner.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        ASSERT_TRUE(owner.waitForStarted());
        qputenv("BRELT_MACHINE_OWNER_PID", QByteArray::number(owner.processId()));
        if (ownerGoneBeforeTheStart) {
            owner.kill();
            owner.waitForFinished();
        }
        SC_HANDLE service = create(QLatin1Char('"') + program() + QLatin1Char('"'));
        ASSERT_NE(service, nullptr);
        // The start may see the service run or already end.
        StartService(service);
        if (!ownerGoneBeforeTheStart) {
            // The 300 ms pause lets the service be seen running before its owner is killed.
            QThread::msleep(300);
            EXPECT_EQ(stateOf(service), SERVICE_RUNNING);
            owner.kill();
            owner.waitForFinished();
        }
        // In both rounds the service stops by itself and leaves no process, and it is deleted so
        // the next round can create the name again.
        EXPECT_TRUE(waitStopped(service));
        EXPECT_TRUE(ServicesTestControl::serviceProcesses().isEmpty());
        EXPECT_TRUE(DeleteService(service));
        CloseServiceHandle(service);
    }
}
