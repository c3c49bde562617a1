// The installer service through the controller: the real service program
// over the real pipe, its requests byte for byte and how replies are read,
// and every way the service or its pipe can fail the installer.

#include "Application/Engine/CInstallationController.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/CUtf16LineBuffer.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinPipes.h"
#include "Platform/WinRegistry.h"
#include "Platform/WinServices.h"
#include "Platform/testing/RegistryTestControl.h"
#include "Platform/testing/ServicesTestControl.h"
#include "tests/Application/Engine/ControllerTestAccess.h"
#include "tests/support/QtMessageCapture.h"
#include "tests/support/SigningTest.h"
#include "tests/support/Utf16Text.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QThread>

#include <atomic>
#include <thread>

using Access = CInstallationControllerTestAccess;

namespace {

// The name the service's pipe is served under; the busy-pipe and squatter tests open or create it
// themselves so that they compete with the controller for it.
const QString kPipeName = QStringLiteral("\\\\.\\pipe\\installerservicepipe");

// The exact wire form of a request: the text as UTF-16 little endian, then two zero bytes as a
// 16-bit terminator. For example, "unpin: " has 7 characters and gives 14 + 2 = 16 bytes. The
// result is compared with what requests() decodes from the service's journal.
QByteArray requestBytes(const QString& text)
{
    return utf16LittleEndian(text) + QByteArray(2, '\0');
}

// True when any captured trace line holds part anywhere in it. The tests use it for traces whose
// tail is not asserted, such as the error code after "ec: " or a message only partly quoted.
bool traced(const QtMessageCapture& capture, const QString& part)
{
    for (const QString& line : capture.lines())
        if (line.contains(part))
            return true;
    return false;
}

} // namespace

// Each test starts with logging on, a fresh trace capture, a freshly copied and signed service
// program, and a controller with short waits. TearDown removes the service, so no service or
// process is left on the machine for the next test.
class InstallerServiceTest : public SigningTest
{
protected:
    void SetUp() override
    {
        SigningTest::SetUp();
        // The assertions read the controller's traces through m_capture, so logging is turned on
        // here and turned off again in TearDown.
        installerLoggingEnabled = true;
        m_capture = std::make_unique<QtMessageCapture>();
        // The folder name has a space in it, so the tests can check that the service's binary path
        // is quoted.
        m_program = serviceProgram(QStringLiteral("Product Cache/Installer/InstallerService.exe"), true);
        // No sleep after the service starts, up to 5 s to wait for the pipe, and 10 s each for a
        // stop and for a reply. Tests that probe these timings build their own controller through
        // makeController.
        controllerWaits_t waits = shortControllerWaits(20000);
        waits.serviceStartSleepMs = 0;
        waits.servicePipeWaitMs = 5000;
        waits.serviceStopMs = 10000;
        waits.serviceReplyMs = 10000;
        makeController(waits);
    }

    void TearDown() override
    {
        // The service is removed while its controller still exists; the guard covers a controller
        // that was never made.
        if (m_controller)
            Access::removeInstallerService(*m_controller);
        // The controller goes before the capture and before logging is turned off, so any trace it
        // writes as it ends still has a capture to go to.
        m_controller.reset();
        m_capture.reset();
        installerLoggingEnabled = false;
        SigningTest::TearDown();
    }

    // Replaces the controller with one that uses other waits. Any earlier controller's service is
    // removed first, so the new controller does not meet it as a service that already exists. The
    // expected signer is the test PKI's signer. Target OS 4 is a level at which pinning is
    // allowed; see PinningNeedsWindows7AndTheService, where 3 is refused.
    void makeController(const controllerWaits_t& waits)
    {
        if (m_controller)
            Access::removeInstallerService(*m_controller);
        m_controller = std::make_unique<CInstallationController>(waits);
        Access::setExpectedSigner(*m_controller, TestSigning::subjectNameMd5(m_pki.signer));
        Access::setTargetOS(*m_controller, 4);
    }

    // The service program under the work folder, signed by the test PKI.
    QString serviceProgram(const QString& relative, bool sign)
    {
        const QString path = workPath(relative);
        QDir().mkpath(QFileInfo(path).path());
        // Any old copy is removed first, because QFile::copy does not overwrite an existing file.
        QFile::remove(path);
        EXPECT_TRUE(QFile::copy(QStringLiteral(INSTALLER_SERVICE), path));
        // Only the "unsigned program" case passes false, so that the controller refuses the
        // program.
        if (sign) {
            EXPECT_TRUE(TestSigning::sign(path, m_pki));
        }
        return path;
    }

    // This is the step under test in most cases. Its outcome is seen only through hasServicePipe,
    // services(), the journal and the traces.
    void create() { Access::createInstallerService(*m_controller, m_program); }

    // An "Installer Service" left on the machine before the run, running
    // the program given.
    static bool registerService(const QString& program, bool start)
    {
        // Goes straight to the service API, not through the controller, and uses the same name,
        // quoted binary path and demand start as the controller's own service. The result is true
        // only if the service was created and, when start is asked for, also started. The handles
        // are closed either way.
        WinServices::SC_HANDLE manager =
            WinServices::OpenSCManager(QString(), QString(), WinServices::SC_MANAGER_ALL_ACCESS);
        WinServices::SC_HANDLE service = WinServices::CreateService(
            manager, QStringLiteral("Installer Service"), QStringLiteral("Installer Service"),
            WinServices::SERVICE_ALL_ACCESS, WinServices::SERVICE_WIN32_OWN_PROCESS,
            WinServices::SERVICE_DEMAND_START, WinServices::SERVICE_ERROR_NORMAL,
            QLatin1Char('"') + program + QLatin1Char('"'));
        const bool ok = service && (!start || WinServices::StartService(service));
        if (service)
            WinServices::CloseServiceHandle(service);
        WinServices::CloseServiceHandle(manager);
        return ok;
    }

    // What the service received, each request's bytes.
    QList<QByteArray> requests() const
    {
        QList<QByteArray> list;
        // The service program writes one hex line per request to this journal under the machine
        // root. If there is no file, no request arrived, and the list is empty.
        QFile journal(machinePath(QStringLiteral("InstallerService/requests.log")));
        if (!journal.open(QIODevice::ReadOnly))
            return list;
        // Each line that is not empty is decoded from hex back to raw bytes, so comparisons with
        // requestBytes are byte for byte. The trailing newline leaves an empty last piece, which
        // is skipped.
        for (const QByteArray& line : journal.readAll().split('\n')) {
            if (!line.isEmpty())
                list.append(QByteArray::fromHex(line));
        }
        return list;
    }

    QList<ServicesTestControl::serviceRecord_t> services() const { return ServicesTestControl::services(); }

    CInstallationController& controller() { return *m_controller; }

    std::unique_ptr<QtMessageCapture> m_capture;
    std::unique_ptr<CInstallationController> m_controller;
    QString m_program;
};

TEST_F(InstallerServiceTest, TheServiceRunsTheSignedProgramQuotedAndServesEachRequest)
{
    create();
    ASSERT_TRUE(Access::hasServicePipe(controller()));
    const auto list = services();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.at(0).name, QStringLiteral("Installer Service"));
    // The quotes keep the space in "Product Cache" from splitting the path.
    EXPECT_EQ(list.at(0).binaryPath, QLatin1Char('"') + m_program + QLatin1Char('"'));
    EXPECT_EQ(list.at(0).startType, WinServices::SERVICE_DEMAND_START);
    EXPECT_EQ(list.at(0).state, WinServices::SERVICE_RUNNING);
    EXPECT_TRUE(m_capture->contains(
        QStringLiteral("CInstallationController::createInstallerService() Service pipe opened successfully")));

    // The arguments hold ';', spaces and quotes, which the request below carries through
    // unescaped.
    EXPECT_TRUE(controller().executeAsStandardUser(QStringLiteral("/bin/true"), QStringLiteral("-x;y \"z\"")));
    EXPECT_TRUE(controller().writeToCurrentUserRegistry(QStringLiteral("SOFTWARE\\Brelt\\Test"),
                                                        QStringLiteral("Name"), QStringLiteral("a;b")));
    // The preset text shows that a get overwrites the caller's string. For a missing value the get
    // still succeeds and leaves an empty string.
    QString value = QStringLiteral("caller's text");
    EXPECT_TRUE(controller().getFromCurrentUserRegistry(QStringLiteral("SOFTWARE\\Brelt\\Test"),
                                                        QStringLiteral("Name"), value));
    EXPECT_EQ(value, QStringLiteral("a;b"));
    value = QStringLiteral("caller's text");
    EXPECT_TRUE(controller().getFromCurrentUserRegistry(QStringLiteral("SOFTWARE\\Brelt\\Test"),
                                                        QStringLiteral("Missing"), value));
    EXPECT_EQ(value, QString());

    // The requests in the order they were sent. The fields come after the verb and are joined with
    // ';', with no escaping, so the value "a;b" adds a separator of its own.
    EXPECT_EQ(requests(), (QList<QByteArray>{
                              requestBytes(QStringLiteral("launch: /bin/true;-x;y \"z\"")),
                              requestBytes(QStringLiteral("registry set: SOFTWARE\\Brelt\\Test;Name;a;b")),
                              requestBytes(QStringLiteral("registry get: SOFTWARE\\Brelt\\Test;Name")),
                              requestBytes(QStringLiteral("registry get: SOFTWARE\\Brelt\\Test;Missing")),
                          }));
    // The service logs each launch with tab-separated fields; the program and its argument string
    // arrive unchanged.
    QFile launched(machinePath(QStringLiteral("InstallerService/launched.log")));
    ASSERT_TRUE(launched.open(QIODevice::ReadOnly));
    EXPECT_TRUE(launched.readAll().contains("\t/bin/true\t-x;y \"z\""));
    // Reading the value from the current user's hive shows that the service really wrote it, not
    // just that it answered.
    DWORD type = 0;
    QByteArray data;
    ASSERT_TRUE(RegistryTestControl::readRawValue(WinRegistry::HKEY_CURRENT_USER, QStringLiteral("SOFTWARE\\Brelt\\Test"),
                                                  QStringLiteral("Name"), &type, &data));
    EXPECT_EQ(WinRegistry::stringFromData(data), QStringLiteral("a;b"));
    EXPECT_TRUE(m_capture->contains(QStringLiteral("CInstallationController::executeAsStandardUser() ReadFile() ok, "
                                                   "reply: launch ok")));
    // retCode 1 is the true that executeAsStandardUser returned above.
    EXPECT_TRUE(m_capture->contains(QStringLiteral("CInstallationController::executeAsStandardUser() END, retCode = 1")));
}

// As the table shows, a launch and a registry set succeed only when the reply holds a lowercase
// "ok" somewhere: "it went ok, really" passes and "OK" fails. A registry get succeeds on any
// reply, even an empty one, and takes the reply's text as the value.
TEST_F(InstallerServiceTest, RepliesAreReadAsThePartsOfTheProtocolSay)
{
    struct replyCase_t {
        const char* reply;
        bool launch;
        bool registrySet;
        bool registryGet;
    };
    const replyCase_t cases[] = {
        {"ok", true, true, true},
        {"it went ok, really", true, true, true},
        {"OK", false, false, true},
        {"failed", false, false, true},
        {"", false, false, true},
    };
    create();
    ASSERT_TRUE(Access::hasServicePipe(controller()));
    // One service and one pipe serve all the cases; only the reply profile changes between them.
    for (const replyCase_t& replyCase : cases) {
        SCOPED_TRACE(replyCase.reply);
        setProfile(QStringLiteral("InstallerService/Reply"), QString::fromLatin1(replyCase.reply));
        EXPECT_EQ(controller().executeAsStandardUser(QStringLiteral("/bin/true"), QString()), replyCase.launch);
        EXPECT_EQ(controller().writeToCurrentUserRegistry(QStringLiteral("K"), QStringLiteral("N"), QStringLiteral("V")),
                  replyCase.registrySet);
        QString value = QStringLiteral("before");
        EXPECT_EQ(controller().getFromCurrentUserRegistry(QStringLiteral("K"), QStringLiteral("N"), value),
                  replyCase.registryGet);
        // Every get, whatever its reply, returns the reply text itself as the value.
        EXPECT_EQ(value, QString::fromLatin1(replyCase.reply));
    }
}

TEST_F(InstallerServiceTest, WithoutTheServiceEveryRequestFailsAtOnce)
{
    struct failureCase_t {
        const char* name;
        std::function<void()> prepare;
        const char* trace;
    };
    // The first two cases change the program. The last two set machine profile flags, which the
    // end of the loop puts back.
    const failureCase_t cases[] = {
        {"unsigned program",
         [this] { m_program = serviceProgram(QStringLiteral("Unsigned/InstallerService.exe"), false); },
         "CInstallationController::createInstallerService() the service program is not trusted"},
        {"program that cannot start",
         [this] {
             const QString path = workPath(QStringLiteral("NotAProgram/InstallerService.exe"));
             QDir().mkpath(QFileInfo(path).path());
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             file.write("not a program");
             file.close();
             EXPECT_TRUE(TestSigning::sign(path, m_pki));
             m_program = path;
         },
         "CInstallationController::createInstallerService() StartService() failed, ec: "},
        {"no administrator", [this] { setProfile(QStringLiteral("System/Administrator"), false); },
         "CInstallationController::createInstallerService() StartService() failed, ec: 6"},
        {"message mode refused", [this] { setProfile(QStringLiteral("Failures/SetNamedPipeHandleState"), true); },
         "CInstallationController::createInstallerService() SetNamedPipeHandleState() failed! Ec: 5"},
    };
    // Each case starts from SetUp's signed program; without this, a program changed by one case
    // would carry over to the next.
    const QString signedProgram = m_program;
    for (const failureCase_t& failureCase : cases) {
        SCOPED_TRACE(failureCase.name);
        m_program = signedProgram;
        failureCase.prepare();
        create();
        EXPECT_FALSE(Access::hasServicePipe(controller()));
        EXPECT_TRUE(traced(*m_capture, QString::fromLatin1(failureCase.trace)));
        EXPECT_FALSE(controller().executeAsStandardUser(QStringLiteral("/bin/true"), QString()));
        EXPECT_TRUE(m_capture->contains(
            QStringLiteral("CInstallationController::executeAsStandardUser() service connection not available!")));
        QString value = QStringLiteral("before");
        EXPECT_FALSE(controller().getFromCurrentUserRegistry(QStringLiteral("K"), QStringLiteral("N"), value));
        // Even a failed get clears the caller's value.
        EXPECT_EQ(value, QString());
        // After removal there must be no service left and an empty journal, which proves that no
        // request reached any service.
        Access::removeInstallerService(controller());
        EXPECT_TRUE(services().isEmpty());
        EXPECT_TRUE(requests().isEmpty());
        // Restores administrator rights and message mode for the next case, whichever flag this
        // case changed.
        setProfile(QStringLiteral("System/Administrator"), true);
        setProfile(QStringLiteral("Failures/SetNamedPipeHandleState"), false);
    }
}

TEST_F(InstallerServiceTest, AStartFailureDeletesTheServiceAndKeepsAnEarlierPipe)
{
    create();
    ASSERT_TRUE(Access::hasServicePipe(controller()));
    // value(0) gives a default record if the list is empty, so this read cannot go out of range.
    const DWORD firstPid = services().value(0).processId;

    // The service exists and runs: it is opened, its start fails with 1056
    // and it is marked for deletion; the first pipe goes on serving.
    create();
    EXPECT_TRUE(m_capture->contains(
        QStringLiteral("CInstallationController::createInstallerService() CreateService() failed, ec: 1073")));
    EXPECT_TRUE(m_capture->contains(
        QStringLiteral("CInstallationController::createInstallerService() StartService() failed, ec: 1056")));
    // Still a single record: the second create made no new service, and the unchanged process id
    // shows that no new process started.
    ASSERT_EQ(services().size(), 1);
    EXPECT_TRUE(services().at(0).deletePending);
    EXPECT_EQ(services().at(0).processId, firstPid);
    EXPECT_TRUE(controller().executeAsStandardUser(QStringLiteral("/bin/true"), QString()));

    // The pending deletion completes on removal, and the first service's process is gone.
    Access::removeInstallerService(controller());
    EXPECT_TRUE(services().isEmpty());
    EXPECT_FALSE(ServicesTestControl::processAlive(firstPid));
}

// A stopped service with the same program is found through CreateService's failure and is started,
// so the controller gets a working pipe.
TEST_F(InstallerServiceTest, AStoppedServiceThatExistsIsReused)
{
    ASSERT_TRUE(registerService(m_program, false));

    create();
    EXPECT_TRUE(m_capture->contains(
        QStringLiteral("CInstallationController::createInstallerService() CreateService() failed, ec: 1073")));
    EXPECT_TRUE(Access::hasServicePipe(controller()));
    EXPECT_TRUE(controller().executeAsStandardUser(QStringLiteral("/bin/true"), QString()));
}

TEST_F(InstallerServiceTest, AnExistingServiceOfAnotherProgramIsReplacedByOurs)
{
    // The same service program, signed even, but in a place of its own: the
    // name alone does not make it ours.
    const QString elsewhere = serviceProgram(QStringLiteral("Elsewhere/InstallerService.exe"), true);
    // Registered stopped, so the controller is able to change its program.
    ASSERT_TRUE(registerService(elsewhere, false));

    create();
    EXPECT_TRUE(traced(*m_capture, QStringLiteral("CInstallationController::createInstallerService() the existing service "
                                                  "runs another program")));
    ASSERT_EQ(services().size(), 1);
    // The existing record now runs the program the controller was given.
    EXPECT_EQ(services().at(0).binaryPath, QLatin1Char('"') + m_program + QLatin1Char('"'));
    EXPECT_TRUE(Access::hasServicePipe(controller()));
    EXPECT_TRUE(controller().executeAsStandardUser(QStringLiteral("/bin/true"), QString()));
}

TEST_F(InstallerServiceTest, AnExistingServiceOfAnotherProgramThatRunsIsNeverUsed)
{
    // Another program serves under the service's name and cannot be replaced
    // while it runs: the installer goes on without a service.
    const QString elsewhere = serviceProgram(QStringLiteral("Elsewhere/InstallerService.exe"), true);
    ASSERT_TRUE(registerService(elsewhere, true));

    create();
    EXPECT_FALSE(Access::hasServicePipe(controller()));
    EXPECT_FALSE(controller().executeAsStandardUser(QStringLiteral("/bin/true"), QString()));
    // No pipe was opened, so nothing reached the other program.
    EXPECT_TRUE(requests().isEmpty());
    // No record at all carries the controller's program: it neither replaced the running service
    // nor added another one.
    for (const auto& record : services())
        EXPECT_NE(record.binaryPath, QLatin1Char('"') + m_program + QLatin1Char('"'));
}

TEST_F(InstallerServiceTest, ABusyPipeIsOpenedAfterTheWait)
{
    // Another client holds the service's only pipe instance until the
    // installer found it busy.
    std::atomic<bool> stop{false};
    // Keeps trying to open the pipe as soon as it exists, to hold it. Once the controller traces
    // that it found the pipe busy and started to wait, the thread waits 50 ms more and closes its
    // handle, so the controller's wait can succeed.
    std::thread holder([&] {
        HANDLE pipe = INVALID_HANDLE_VALUE;
        // stop ends both loops if the controller finishes first, so join cannot hang.
        while (!stop.load() && pipe == INVALID_HANDLE_VALUE) {
            pipe = WinPipes::CreateFile(kPipeName, WinPipes::GENERIC_READ | WinPipes::GENERIC_WRITE, 0,
                                        WinPipes::OPEN_EXISTING, 0);
            QThread::msleep(1);
        }
        while (!stop.load() && !traced(*m_capture, QStringLiteral("Pipe is busy?, starting to wait for 20 secs 231")))
            QThread::msleep(5);
        // The 50 ms make sure the controller is inside its wait when the pipe is freed.
        QThread::msleep(50);
        if (pipe != INVALID_HANDLE_VALUE)
            WinPipes::CloseHandle(pipe);
    });
    controllerWaits_t waits = shortControllerWaits(20000);
    // The 300 ms sleep after start lets the holder take the pipe before the controller's first
    // attempt to open it.
    waits.serviceStartSleepMs = 300;
    waits.servicePipeWaitMs = 10000;
    makeController(waits);
    create();
    // Set only after create returns, so a holder that never connected stops its loops now.
    stop.store(true);
    holder.join();
    EXPECT_TRUE(Access::hasServicePipe(controller()));
    const QStringList lines = m_capture->lines();
    // Exactly one success trace and one busy trace: the pipe opened on the one attempt after the
    // wait.
    EXPECT_EQ(lines.count(QStringLiteral("CInstallationController::createInstallerService() Service pipe opened "
                                         "successfully")),
              1);
    EXPECT_EQ(lines.filter(QStringLiteral("Pipe is busy?")).size(), 1);
    EXPECT_TRUE(controller().executeAsStandardUser(QStringLiteral("/bin/true"), QString()));
}

TEST_F(InstallerServiceTest, APipeServedByAnotherProcessIsRefused)
{
    // This test process takes the pipe's name before the service starts.
    const HANDLE squatter = WinPipes::CreateNamedPipe(
        kPipeName, WinPipes::PIPE_ACCESS_DUPLEX, WinPipes::PIPE_TYPE_MESSAGE | WinPipes::PIPE_READMODE_MESSAGE, 1,
        4096, 4096, 0);
    ASSERT_NE(squatter, INVALID_HANDLE_VALUE);
    create();
    EXPECT_FALSE(Access::hasServicePipe(controller()));
    // Only the start of the message is matched. On failure, every createInstallerService line is
    // printed to help find the cause.
    EXPECT_TRUE(traced(*m_capture, QStringLiteral("CInstallationController::createInstallerService() the pipe's server")))
        << qPrintable(m_capture->lines().filter(QStringLiteral("createInstallerService")).join(QLatin1Char('\n')));
    EXPECT_FALSE(controller().writeToCurrentUserRegistry(QStringLiteral("K"), QStringLiteral("N"), QStringLiteral("secret")));
    DWORD available = 0;
    // A failed peek or no waiting bytes both pass: the squatter must not have received the value.
    EXPECT_FALSE(WinPipes::PeekNamedPipe(squatter, &available, nullptr) && available > 0);
    WinPipes::CloseHandle(squatter);
}

TEST_F(InstallerServiceTest, AServiceThatNeverRepliesIsGivenUp)
{
    controllerWaits_t waits = shortControllerWaits(20000);
    waits.serviceStartSleepMs = 0;
    waits.serviceReplyMs = 200;
    makeController(waits);
    // With this flag the service takes requests but never answers, and the controller waits only
    // 200 ms for a reply.
    setProfile(QStringLiteral("InstallerService/NoReply"), true);
    create();
    ASSERT_TRUE(Access::hasServicePipe(controller()));
    EXPECT_FALSE(controller().executeAsStandardUser(QStringLiteral("/bin/true"), QString()));
    EXPECT_TRUE(m_capture->contains(QStringLiteral(
        "CInstallationController::executeAsStandardUser() no reply within 200 ms, the service connection is closed")));
    // After the timeout the connection is closed, so later requests fail without being sent, and
    // the journal holds only the first one.
    EXPECT_FALSE(Access::hasServicePipe(controller()));
    EXPECT_FALSE(controller().writeToCurrentUserRegistry(QStringLiteral("K"), QStringLiteral("N"), QStringLiteral("V")));
    EXPECT_EQ(requests().size(), 1);

    // It still stops when asked.
    const DWORD pid = services().value(0).processId;
    // The service still obeys a stop after ignoring requests, and its process ends.
    Access::removeInstallerService(controller());
    EXPECT_TRUE(m_capture->contains(
        QStringLiteral("CInstallationController::removeInstallerService() Service stopped successfully\n")));
    EXPECT_TRUE(services().isEmpty());
    EXPECT_FALSE(ServicesTestControl::processAlive(pid));
}

// "launch: /bin/true;" has 18 characters, so 1005 'a's make a 1023-character request. With its
// terminator that is 1024 characters, or 2048 bytes, and it is sent. One more 'a' makes 1024
// characters of text, and that request is refused before sending.
TEST_F(InstallerServiceTest, ARequestTooLongForTheBufferIsNotSent)
{
    create();
    const QString arguments(1023 - QStringLiteral("launch: /bin/true;").size(), QLatin1Char('a'));
    EXPECT_TRUE(controller().executeAsStandardUser(QStringLiteral("/bin/true"), arguments));
    EXPECT_FALSE(controller().executeAsStandardUser(QStringLiteral("/bin/true"), arguments + QLatin1Char('a')));
    EXPECT_TRUE(m_capture->contains(QStringLiteral(
        "CInstallationController::executeAsStandardUser() request of 1024 characters is too long, not sent")));
    ASSERT_EQ(requests().size(), 1);
    // The journal keeps the terminator, so the one request sent is 1024 characters, that is 2048
    // bytes.
    EXPECT_EQ(requests().at(0).size(), 1024 * 2);
    // The connection goes on.
    EXPECT_TRUE(controller().executeAsStandardUser(QStringLiteral("/bin/true"), QString()));
}

TEST_F(InstallerServiceTest, RemovalStopsAndDeletesTheService)
{
    create();
    const DWORD pid = services().value(0).processId;
    ASSERT_TRUE(ServicesTestControl::processAlive(pid));
    Access::removeInstallerService(controller());
    EXPECT_FALSE(Access::hasServicePipe(controller()));
    EXPECT_TRUE(services().isEmpty());
    EXPECT_FALSE(ServicesTestControl::processAlive(pid));
    // The state traced after the stop is asserted exactly, newline included.
    EXPECT_TRUE(m_capture->contains(QStringLiteral("CInstallationController::removeInstallerService() ssp.dwCurrentState: 1\n")));

    // Nothing to remove: only the traces.
    Access::removeInstallerService(controller());
    EXPECT_TRUE(m_capture->contains(QStringLiteral("CInstallationController::removeInstallerService() END")));
}

// pins.ini is the service's own record of the pins. An unpin sends "unpin: " and takes the flags
// from what the service found pinned. A pin sends those flags back as words, each followed by a
// space, and the service marks them pinned again.
TEST_F(InstallerServiceTest, PinsAreRemovedAndPutBackAsTheServiceFoundThem)
{
    struct pinCase_t {
        bool taskbar;
        bool startMenu;
        const char* pinRequest;
    };
    const pinCase_t cases[] = {
        {true, false, "pin: taskbarpinned "},
        {false, true, "pin: startmenupinned "},
        {true, true, "pin: taskbarpinned startmenupinned "},
    };
    create();
    for (const pinCase_t& pinCase : cases) {
        SCOPED_TRACE(pinCase.pinRequest);
        // The journal is cleared so each case sees only its own two requests.
        QFile::remove(machinePath(QStringLiteral("InstallerService/requests.log")));
        {
            QSettings pins(machinePath(QStringLiteral("InstallerService/pins.ini")), QSettings::IniFormat);
            pins.setValue(QStringLiteral("Pins/Taskbar"), pinCase.taskbar);
            pins.setValue(QStringLiteral("Pins/StartMenu"), pinCase.startMenu);
        }
        Access::unpin(controller());
        EXPECT_EQ(Access::taskbarPinned(controller()), pinCase.taskbar);
        EXPECT_EQ(Access::startMenuPinned(controller()), pinCase.startMenu);
        EXPECT_TRUE(Access::pin(controller()));
        EXPECT_EQ(requests(), (QList<QByteArray>{requestBytes(QStringLiteral("unpin: ")),
                                                 requestBytes(QString::fromLatin1(pinCase.pinRequest))}));
        QSettings pins(machinePath(QStringLiteral("InstallerService/pins.ini")), QSettings::IniFormat);
        EXPECT_EQ(pins.value(QStringLiteral("Pins/Taskbar")).toBool(), pinCase.taskbar);
        EXPECT_EQ(pins.value(QStringLiteral("Pins/StartMenu")).toBool(), pinCase.startMenu);
    }
}

TEST_F(InstallerServiceTest, PinningNeedsWindows7AndTheService)
{
    create();
    // 3 is below the level at which pinning is allowed, so unpin and pin both refuse without
    // sending anything, and each traces the refusal once.
    Access::setTargetOS(controller(), 3);
    Access::unpin(controller());
    EXPECT_FALSE(Access::pin(controller()));
    EXPECT_TRUE(requests().isEmpty());
    EXPECT_EQ(m_capture->lines().count(
                  QStringLiteral("CInstallationController::unpin() pinning supported only from win 7 onwards")),
              1);
    EXPECT_EQ(m_capture->lines().count(
                  QStringLiteral("CInstallationController::pin() pinning supported only from win 7 onwards")),
              1);

    // Without a connection the flags stay as they were: nothing to pin.
    Access::setTargetOS(controller(), 4);
    // Without a connection the unpin fails with retCode 0, and both flags stay false.
    Access::removeInstallerService(controller());
    Access::unpin(controller());
    EXPECT_FALSE(Access::taskbarPinned(controller()));
    EXPECT_FALSE(Access::startMenuPinned(controller()));
    EXPECT_TRUE(m_capture->contains(QStringLiteral("CInstallationController::unpin() service connection not available!")));
    EXPECT_TRUE(m_capture->contains(QStringLiteral("CInstallationController::unpin() END, retCode = 0")));
}

TEST_F(InstallerServiceTest, TheStatisticsConsentLivesInTheUsersHive)
{
    CInstallationSettings settings;
    CUtf16LineBuffer configuration(utf16WithByteOrderMark(QStringLiteral("[GENERAL]\r\nMANUFACTURER=Brelt\r\n")));
    settings.LoadSettings(configuration);
    // The controller gets these settings for the run; they are detached at the end because the
    // settings object lives on this test's stack.
    Access::setRunObjects(controller(), &settings, nullptr, nullptr);

    // Without the service nothing is stored and nothing can be read.
    controller().setCDC(true);
    EXPECT_FALSE(controller().isCDCAccepted());
    EXPECT_FALSE(RegistryTestControl::keyExists(WinRegistry::HKEY_CURRENT_USER,
                                                QStringLiteral("SOFTWARE\\Brelt\\Brelt Dorod\\CDC")));

    create();
    controller().setCDC(true);
    EXPECT_TRUE(controller().isCDCAccepted());
    DWORD type = 0;
    QByteArray data;
    ASSERT_TRUE(RegistryTestControl::readRawValue(WinRegistry::HKEY_CURRENT_USER,
                                                  QStringLiteral("SOFTWARE\\Brelt\\Brelt Dorod\\CDC"),
                                                  QStringLiteral("SendStatisticsToServer"), &type, &data));
    EXPECT_EQ(WinRegistry::stringFromData(data), QStringLiteral("true"));
    // A consent is stored as a registry-set request with the text "true".
    EXPECT_EQ(requests().value(0),
              requestBytes(QStringLiteral("registry set: SOFTWARE\\Brelt\\Brelt Dorod\\CDC;SendStatisticsToServer;true")));
    EXPECT_TRUE(m_capture->contains(QStringLiteral("CInstallationController::isCDCAccepted() END, retCode = 1")));

    controller().setCDC(false);
    EXPECT_FALSE(controller().isCDCAccepted());
    // Only the exact lowercase "true" counts as consent; "TRUE", written directly, is not
    // accepted.
    controller().writeToCurrentUserRegistry(QStringLiteral("SOFTWARE\\Brelt\\Brelt Dorod\\CDC"),
                                            QStringLiteral("SendStatisticsToServer"), QStringLiteral("TRUE"));
    EXPECT_FALSE(controller().isCDCAccepted());
    Access::setRunObjects(controller(), nullptr, nullptr, nullptr);
}

// Every operation that took the pins away puts them back at its end: the
// minor upgrade as the install and the patch update.
TEST_F(InstallerServiceTest, OperationsThatUnpinPinAgainAtTheirEnd)
{
    create();
    // Both operation types run the same unpin and then lastOperation.
    for (int type : {CInstallationController::OPERATION_TYPE_MINOR_UPGRADE,
                     CInstallationController::OPERATION_TYPE_PATCH_UPDATE}) {
        SCOPED_TRACE(type);
        QFile::remove(machinePath(QStringLiteral("InstallerService/requests.log")));
        {
            QSettings pins(machinePath(QStringLiteral("InstallerService/pins.ini")), QSettings::IniFormat);
            pins.setValue(QStringLiteral("Pins/Taskbar"), true);
            pins.setValue(QStringLiteral("Pins/StartMenu"), false);
        }
        Access::setOperationType(controller(), type);
        Access::unpin(controller());
        // lastOperation succeeds and sends the pin back, so the journal holds exactly the unpin
        // and one taskbar pin.
        EXPECT_TRUE(Access::lastOperation(controller()));
        EXPECT_EQ(requests(), (QList<QByteArray>{requestBytes(QStringLiteral("unpin: ")),
                                                 requestBytes(QStringLiteral("pin: taskbarpinned "))}));
        QSettings pins(machinePath(QStringLiteral("InstallerService/pins.ini")), QSettings::IniFormat);
        EXPECT_TRUE(pins.value(QStringLiteral("Pins/Taskbar")).toBool());
    }
}
