// Custom actions run as real child processes on the package handler's
// worker, and the component-path query over the installed products.

#include "Application/Engine/CInstallationPackageHandler.h"
#include "Shared/InstallerTrace.h"
#include "PackageHandlerRecorder.h"
#include "Platform/WinMsi.h"
#include "Platform/WinProcess.h"
#include "Platform/testing/MsiTestControl.h"
#include "tests/support/CustomActionStub.h"
#include "tests/support/InstalledProduct.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/QtMessageCapture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <memory>

// Runs custom actions through a handler built with its worker thread, and watches its signals
// through a PackageHandlerRecorder.
class CustomActionJobTest : public MachineRootTest
{
protected:
    void SetUp() override
    {
        MachineRootTest::SetUp();
        // Turned on so the handler's trace lines reach QtMessageCapture; TearDown turns it off
        // again.
        installerLoggingEnabled = true;
        createHandler(packageHandlerWaits_t());
    }
    void TearDown() override
    {
        // The handler goes before its recorder.
        m_handler.reset();
        m_recorder.reset();
        installerLoggingEnabled = false;
        MachineRootTest::TearDown();
    }

    void createHandler(const packageHandlerWaits_t& waits)
    {
        // The old recorder goes first; the assignment then destroys the old handler, and a new
        // recorder is attached to the new handler.
        m_recorder.reset();
        m_handler = std::make_unique<CInstallationPackageHandler>(nullptr, true, waits);
        m_recorder = std::make_unique<PackageHandlerRecorder>(m_handler.get());
    }

    customActionInfo_t action(const QString& fileName, const QString& commandLine)
    {
        customActionInfo_t ca;
        // Every action looks for its program under this one folder of the work path, which is
        // where the tests place their stubs.
        ca.programFolder = workPath(QStringLiteral("Cache/CustomActions/"));
        ca.fileName = fileName;
        ca.commandLine = commandLine;
        return ca;
    }

    // The exit code that caComplete reported, once.
    quint64 completion()
    {
        EXPECT_TRUE(m_recorder->waitFor(QStringLiteral("caComplete")));
        const QList<handlerSignal_t> completions = m_recorder->named(QStringLiteral("caComplete"));
        EXPECT_EQ(1, completions.size());
        // quint64(-1) stands in when no signal came; it matches none of the exit codes the tests
        // expect.
        return completions.isEmpty() ? quint64(-1) : completions.first().value;
    }

    // True once the stub at program recorded its start.
    static bool waitForStart(const QString& program)
    {
        QElapsedTimer waited;
        waited.start();
        // Polls every 10 ms for up to 20 seconds; the result is true only if exactly one run was
        // recorded.
        while (stubRuns(program).isEmpty() && waited.elapsed() < 20000)
            QThread::msleep(10);
        return stubRuns(program).size() == 1;
    }

    std::unique_ptr<CInstallationPackageHandler> m_handler;
    std::unique_ptr<PackageHandlerRecorder> m_recorder;
};

TEST_F(CustomActionJobTest, TheProgramsExitCodeAndArgumentsComeThroughIntact)
{
    QtMessageCapture capture;
    const QString program = workPath(QStringLiteral("Cache/CustomActions/Setup Tool.exe"));
    placeStub(program, {3010, 0});
    const customActionInfo_t ca =
        action(QStringLiteral("Setup Tool.exe"), QStringLiteral("/q \"C:\\Program Files\\Brelt\" say\\\"hi\\\" /L=1031"));
    ASSERT_TRUE(m_handler->ExecCA(ca));
    EXPECT_EQ(3010u, completion());

    const QList<QStringList> runs = stubRuns(program);
    ASSERT_EQ(1, runs.size());
    // The quoted path arrives as one argument, and say\"hi\" arrives as say"hi".
    EXPECT_EQ((QStringList{QStringLiteral("/q"), QStringLiteral("C:\\Program Files\\Brelt"), QStringLiteral("say\"hi\""),
                           QStringLiteral("/L=1031")}),
              runs.first());
    // The traced command is the program in quotes, one space, then the command line unchanged.
    const QString command = QLatin1Char('"') + program + QStringLiteral("\" ") + ca.commandLine;
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationPackageHandler::_ExecCA(), strCmd: ") + command));
    EXPECT_TRUE(capture.contains(
        QStringLiteral("CInstallationPackageHandler::_ExecCA(), WaitForSingleObject() finished, waitRes: 0")));
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationPackageHandler::_ExecCA(), finished with exit code: 3010")));
    EXPECT_TRUE(capture.contains(
        QStringLiteral("CInstallationPackageHandler::_ExecCA(), emit pHandler->caComplete(dwExitCode = 3010)")));
}

TEST_F(CustomActionJobTest, AProgramThatCannotStartReportsTheStartError)
{
    QtMessageCapture capture;
    ASSERT_TRUE(QDir().mkpath(workPath(QStringLiteral("Cache/CustomActions"))));
    // ExecCA still returns true, because the job was submitted; the start failure only shows in
    // the caComplete value.
    ASSERT_TRUE(m_handler->ExecCA(action(QStringLiteral("missing.exe"), QStringLiteral("/a"))));
    // Never 0: the operation must not count the action as done.
    EXPECT_EQ(quint64(ERROR_FILE_NOT_FOUND), completion());
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationPackageHandler::_ExecCA() failed (ec=2): "
                                                "The system cannot find the file specified.\r\n")));
    EXPECT_TRUE(capture.contains(
        QStringLiteral("CInstallationPackageHandler::_ExecCA(), emit pHandler->caComplete(dwExitCode = 2)")));
}

TEST_F(CustomActionJobTest, AProgramStillRunningAtTheLimitReportsTheTimeOut)
{
    packageHandlerWaits_t waits;
    waits.customActionMs = 200;
    // Rebuilds the handler, so the 200 ms custom-action limit replaces the default one.
    createHandler(waits);
    QtMessageCapture capture;
    const QString program = workPath(QStringLiteral("Cache/CustomActions/slow.exe"));
    placeStub(program, {0, 3000});
    const customActionInfo_t ca = action(QStringLiteral("slow.exe"), QStringLiteral("/wait"));
    ASSERT_TRUE(m_handler->ExecCA(ca));
    // The caComplete value is WAIT_TIMEOUT, not the program's own exit code.
    EXPECT_EQ(quint64(WAIT_TIMEOUT), completion());
    EXPECT_TRUE(capture.contains(QStringLiteral("CInstallationPackageHandler::_ExecCA(), wait timeout for: \"") +
                                 program + QStringLiteral("\" /wait")));
    // It was started and is left running.
    EXPECT_TRUE(waitForStart(program));
}

TEST_F(CustomActionJobTest, ACommandLineBeyondTheLimitIsRefusedNotCut)
{
    QtMessageCapture capture;
    const QString program = workPath(QStringLiteral("Cache/CustomActions/ca.exe"));
    placeStub(program);
    // The arguments alone are MAX_COMMAND_LINE characters, so with the quoted program in front the
    // line is over the limit, and the run is refused before any process starts.
    ASSERT_TRUE(m_handler->ExecCA(action(QStringLiteral("ca.exe"), QString(WinProcess::MAX_COMMAND_LINE, QLatin1Char('x')))));
    EXPECT_EQ(quint64(ERROR_FILENAME_EXCED_RANGE), completion());
    EXPECT_TRUE(stubRuns(program).isEmpty());
    bool traced = false;
    for (const QString& line : capture.lines())
        traced = traced || line.contains(QStringLiteral("is beyond the limit, not started"));
    EXPECT_TRUE(traced);

    // The longest command line that fits still runs.
    m_recorder->clear();
    const QString prefix = QLatin1Char('"') + program + QStringLiteral("\" ");
    ASSERT_TRUE(m_handler->ExecCA(
        action(QStringLiteral("ca.exe"), QString(WinProcess::MAX_COMMAND_LINE - 1 - prefix.size(), QLatin1Char('y')))));
    EXPECT_EQ(0u, completion());
    EXPECT_EQ(1, stubRuns(program).size());
}

TEST_F(CustomActionJobTest, AHandlerThatGoesStopsWaitingForItsProgram)
{
    QtMessageCapture capture;
    const QString program = workPath(QStringLiteral("Cache/CustomActions/long.exe"));
    placeStub(program, {0, 4000});
    ASSERT_TRUE(m_handler->ExecCA(action(QStringLiteral("long.exe"), QString())));
    ASSERT_TRUE(waitForStart(program));

    QElapsedTimer closing;
    closing.start();
    // The handler is destroyed while its program is still running; it has to return within 3000 ms
    // and send no caComplete.
    m_handler.reset();
    EXPECT_LT(closing.elapsed(), 3000);
    EXPECT_TRUE(capture.contains(QStringLiteral(
        "CInstallationPackageHandler::~CInstallationPackageHandler(): Installation thread closed successfully")));
    EXPECT_TRUE(m_recorder->named(QStringLiteral("caComplete")).isEmpty());
}

TEST_F(CustomActionJobTest, AHandlerWithoutWorkerRunsNothing)
{
    // Built with false: no worker, so ExecCA refuses the action and returns false.
    CInstallationPackageHandler queriesOnly(nullptr, false);
    const QString program = workPath(QStringLiteral("Cache/CustomActions/ca.exe"));
    placeStub(program);
    EXPECT_FALSE(queriesOnly.ExecCA(action(QStringLiteral("ca.exe"), QString())));
    // The pause gives a wrongly started stub time to record its run before the check.
    QThread::msleep(100);
    EXPECT_TRUE(stubRuns(program).isEmpty());
}

TEST_F(CustomActionJobTest, AnActionWithoutItsFolderRunsNothing)
{
    // The same name in the current folder must not be what runs.
    const QString here = QDir::currentPath();
    const QString folder = workPath(QStringLiteral("current"));
    const QString program = folder + QStringLiteral("/stray-ca.exe");
    placeStub(program);
    // A stub with the same name sits in the folder that is now current, so a lookup relative to
    // the current folder would run it.
    ASSERT_TRUE(QDir::setCurrent(folder));
    customActionInfo_t ca = action(QStringLiteral("stray-ca.exe"), QString());
    ca.programFolder.clear();
    const bool submitted = m_handler->ExecCA(ca);
    QThread::msleep(100);
    // The current folder is restored before the checks, so a failed expectation does not leave it
    // changed for later tests.
    QDir::setCurrent(here);
    EXPECT_FALSE(submitted);
    EXPECT_TRUE(stubRuns(program).isEmpty());
    EXPECT_TRUE(m_recorder->named(QStringLiteral("caComplete")).isEmpty());
}

TEST_F(CustomActionJobTest, ComponentPathOnlyForALocalComponent)
{
    const QString product = QStringLiteral("{B0000000-0000-0000-0000-000000000001}");
    msiProduct_t record = installedProductRecord(product, QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}"),
                                                 QStringLiteral("1.0"), QStringLiteral("Product"));
    // Component A gets no state entry; the row below expects INSTALLSTATE_LOCAL for it. B runs
    // from source, C is absent, and D is never registered.
    record.components.insert(QStringLiteral("{C0000000-0000-0000-0000-00000000000A}"), QStringLiteral("C:/App/a.exe"));
    record.components.insert(QStringLiteral("{C0000000-0000-0000-0000-00000000000B}"), QStringLiteral("D:/Src/b.exe"));
    record.components.insert(QStringLiteral("{C0000000-0000-0000-0000-00000000000C}"), QStringLiteral("C:/App/c.exe"));
    record.componentStates.insert(QStringLiteral("{C0000000-0000-0000-0000-00000000000B}"), WinMsi::INSTALLSTATE_SOURCE);
    record.componentStates.insert(QStringLiteral("{C0000000-0000-0000-0000-00000000000C}"), WinMsi::INSTALLSTATE_ABSENT);
    ASSERT_TRUE(MsiTestControl::addInstalledProduct(record));

    const struct {
        const char* what;
        QString component;
        bool found;
        QString path;
        int state;
    } rows[] = {
        {"installed local", QStringLiteral("{C0000000-0000-0000-0000-00000000000A}"), true, QStringLiteral("C:/App/a.exe"),
         WinMsi::INSTALLSTATE_LOCAL},
        {"run from source", QStringLiteral("{C0000000-0000-0000-0000-00000000000B}"), false,
         QStringLiteral("D:/Src/b.exe"), WinMsi::INSTALLSTATE_SOURCE},
        {"absent", QStringLiteral("{C0000000-0000-0000-0000-00000000000C}"), false, QString(),
         WinMsi::INSTALLSTATE_ABSENT},
        {"unknown", QStringLiteral("{C0000000-0000-0000-0000-00000000000D}"), false, QString(),
         WinMsi::INSTALLSTATE_UNKNOWN},
    };
    for (const auto& row : rows) {
        QtMessageCapture capture;
        // Pre-filled with "stale" to show that each call overwrites the out-parameter: a local
        // component gives its path, run-from-source gives its path but returns false, and absent
        // or unknown leave it empty.
        QString path = QStringLiteral("stale");
        EXPECT_EQ(row.found, CInstallationPackageHandler::GetComponentPath(product, row.component, path)) << row.what;
        EXPECT_EQ(row.path, path) << row.what;
        // The trace carries the raw install state number returned for each row.
        EXPECT_TRUE(capture.contains(QStringLiteral("MsiGetComponentPath() returned: ") + QString::number(row.state)))
            << row.what;
    }
}
