// No service process of a test's machine outlives the test: the clean-up
// finds service processes the table no longer names, and a service ends by
// itself when the process that owns its machine root ends without cleaning
// up.

#include "Platform/WinServices.h"
#include "Platform/testing/ServicesTestControl.h"
#include "tests/support/MachineRootTest.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

using namespace WinServices;

// Each test gets a fresh machine root from MachineRootTest and a service control manager handle
// opened with full access. The base SetUp runs first and the base TearDown runs last, so the
// manager handle exists only while the root does.
class ServiceLeftoversTest : public MachineRootTest
{
protected:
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

    // Starts the service program as "Installer Service"; its process id.
    DWORD startService()
    {
        // The program is copied into the work folder and registered by that copy's path in quotes,
        // so a path holding spaces stays one command. The result of the copy is not checked.
        const QString program = workPath(QStringLiteral("InstallerService.exe"));
        QFile::copy(QStringLiteral(INSTALLER_SERVICE), program);
        SC_HANDLE service =
            CreateService(m_manager, QStringLiteral("Installer Service"), QStringLiteral("Installer Service"),
                          SERVICE_ALL_ACCESS, SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL,
                          QLatin1Char('"') + program + QLatin1Char('"'));
        EXPECT_NE(service, nullptr);
        EXPECT_TRUE(StartService(service));
        // The process id is read from the status right after StartService. The service handle is
        // closed before returning, so callers keep only the id.
        SERVICE_STATUS_PROCESS status;
        EXPECT_TRUE(QueryServiceStatusEx(service, SC_STATUS_PROCESS_INFO, &status));
        CloseServiceHandle(service);
        return status.dwProcessId;
    }

    // Polls every 20 ms until the process is gone. For example, ms = 10000 allows at most 500
    // checks, and true means the process ended within that budget.
    static bool endsWithin(DWORD pid, int ms)
    {
        for (int waited = 0; waited < ms; waited += 20) {
            if (!ServicesTestControl::processAlive(pid))
                return true;
            QThread::msleep(20);
        }
        return false;
    }

    SC_HANDLE m_manager = nullptr;
};

TEST_F(ServiceLeftoversTest, TheCleanUpEndsAServiceTheTableNoLongerNames)
{
    const DWORD pid = startService();
    ASSERT_NE(pid, 0u);
    // Before the table is removed, exactly one service process exists: the one just started.
    EXPECT_EQ(ServicesTestControl::serviceProcesses(), QList<DWORD>{pid});
    // A test that replaced the machine's service table.
    ASSERT_TRUE(QFile::remove(machinePath(QStringLiteral("services/services.json"))));
    ASSERT_TRUE(ServicesTestControl::services().isEmpty());
    ServicesTestControl::killAll();
    EXPECT_FALSE(ServicesTestControl::processAlive(pid));
    EXPECT_TRUE(ServicesTestControl::serviceProcesses().isEmpty());
}

TEST_F(ServiceLeftoversTest, AServiceEndsWithTheOwnerOfItsMachine)
{
    QProcess owner;
    owner.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    ASSERT_TRUE(owner.waitForStarted());
    // The owner's pid goes into this variable before startService, so the service it starts sees
    // it.
    qputenv("BRELT_MACHINE_OWNER_PID", QByteArray::number(owner.processId()));
    const DWORD pid = startService();
    ASSERT_NE(pid, 0u);
    // It runs as long as its owner does.
    QThread::msleep(500);
    EXPECT_TRUE(ServicesTestControl::processAlive(pid));

    owner.kill();
    owner.waitForFinished();
    // Allows up to 10 s for the service to notice that its owner died. Afterwards the table still
    // lists the one service, now in the stopped state rather than removed.
    EXPECT_TRUE(endsWithin(pid, 10000));
    ASSERT_EQ(ServicesTestControl::services().size(), 1);
    EXPECT_EQ(ServicesTestControl::services().first().state, DWORD(SERVICE_STOPPED));
}

TEST_F(ServiceLeftoversTest, AServiceWhoseOwnerIsAlreadyGoneEndsAtOnce)
{
    QProcess owner;
    owner.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    ASSERT_TRUE(owner.waitForStarted());
    qputenv("BRELT_MACHINE_OWNER_PID", QByteArray::number(owner.processId()));
    // The owner is killed before the service is even created, and the unquoted build path is
    // registered directly. StartService's result is not checked, because only the process count
    // below matters.
    owner.kill();
    owner.waitForFinished();
    SC_HANDLE service =
        CreateService(m_manager, QStringLiteral("Installer Service"), QStringLiteral("Installer Service"),
                      SERVICE_ALL_ACCESS, SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL,
                      QStringLiteral(INSTALLER_SERVICE));
    ASSERT_NE(service, nullptr);
    StartService(service);
    CloseServiceHandle(service);
    // Watches the whole list of service processes, since no pid is read here. It stops as soon as
    // the list is empty or after 10 s.
    for (int waited = 0; waited < 10000 && !ServicesTestControl::serviceProcesses().isEmpty(); waited += 20)
        QThread::msleep(20);
    EXPECT_TRUE(ServicesTestControl::serviceProcesses().isEmpty());
}
