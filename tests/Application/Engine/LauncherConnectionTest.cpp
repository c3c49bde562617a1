// The launcher's local socket: the exact bytes of each message, a launcher
// that does not listen, and the removable-media flag that depends on it.

#include "Application/Engine/CInstallationController.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Shared/InstallerTrace.h"
#include "Platform/SocketPath.h"
#include "tests/Application/Engine/ControllerTestAccess.h"
#include "tests/support/MachineRootTest.h"
#include "tests/support/QtMessageCapture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>

#include <memory>
#include <thread>

using Access = CInstallationControllerTestAccess;

namespace {

// Plays the launcher: listens on "Launcher" of the machine and keeps every
// byte it is sent, in order.
class LauncherStandIn
{
public:
    // Listens at the platform path for the local server name "Launcher", the name the controller
    // connects to.
    bool listen() { return m_server.listen(SocketPath::forLocalServer(QStringLiteral("Launcher"))); }

    // What arrived once count bytes did or the time ran out.
    QByteArray received(int count, int waitMs = 5000)
    {
        // Processes events, takes new connections and reads from every client so far, until count
        // bytes have arrived or waitMs has passed. The bytes pile up across calls, so a later call
        // returns earlier messages too, and EachMessageIsItsBareText expects the whole stream at
        // its end.
        QElapsedTimer timer;
        timer.start();
        while (m_bytes.size() < count && timer.elapsed() < waitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            m_server.waitForNewConnection(5);
            while (QLocalSocket* client = m_server.nextPendingConnection())
                m_clients.push_back(client);
            for (QLocalSocket* client : m_clients) {
                client->waitForReadyRead(5);
                m_bytes += client->readAll();
            }
        }
        return m_bytes;
    }

private:
    QLocalServer m_server;
    // Pending connections are children of m_server, so they are freed with it.
    std::vector<QLocalSocket*> m_clients;
    QByteArray m_bytes;
};

} // namespace

class LauncherConnectionTest : public MachineRootTest
{
protected:
    void SetUp() override
    {
        MachineRootTest::SetUp();
        installerLoggingEnabled = true;
        m_capture = std::make_unique<QtMessageCapture>();
        m_controller = std::make_unique<CInstallationController>(shortControllerWaits(20000));
        // The fixture's settings serve as the run objects; they are detached in TearDown before
        // the controller is destroyed.
        Access::setRunObjects(*m_controller, &m_settings, nullptr, nullptr);
        Access::setMmcPath(*m_controller, QStringLiteral("E:\\"));
    }
    void TearDown() override
    {
        if (m_controller)
            Access::setRunObjects(*m_controller, nullptr, nullptr, nullptr);
        m_controller.reset();
        m_capture.reset();
        installerLoggingEnabled = false;
        MachineRootTest::TearDown();
    }

    // Counts the trace lines that hold text, for checks that a trace appears exactly once or
    // never.
    int linesWith(const QString& text) const { return m_capture->lines().filter(text).size(); }

    CInstallationSettings m_settings;
    std::unique_ptr<QtMessageCapture> m_capture;
    std::unique_ptr<CInstallationController> m_controller;
};

TEST_F(LauncherConnectionTest, EachMessageIsItsBareText)
{
    LauncherStandIn launcher;
    ASSERT_TRUE(launcher.listen());
    Access::connectLauncher(*m_controller);
    ASSERT_TRUE(Access::launcherConnected(*m_controller));
    EXPECT_TRUE(m_capture->contains(QStringLiteral("CInstallationController::run() Launcher connection ok")));

    Access::sendLauncherMessage(*m_controller, QStringLiteral("INSTALLER_UI_READY"));
    // Messages go out as bare bytes, with no separator or terminator; 18 is the length of
    // "INSTALLER_UI_READY".
    EXPECT_EQ(launcher.received(18), QByteArray("INSTALLER_UI_READY"));

    m_controller->deleteMMCFiles();
    EXPECT_TRUE(m_capture->contains(
        QStringLiteral("CInstallationController::deleteMMCFiles() -> Launcher issued to delete installation files")));
    // With a launcher connected, the MMC installation flag is set to true in the settings.
    EXPECT_TRUE(m_controller->setMMCInstallationFlag());
    EXPECT_TRUE(m_capture->contains(QStringLiteral(
        "CInstallationController::setMMCInstallationFlag() setting MMC installation flag for CDC to true")));
    EXPECT_TRUE(m_capture->contains(
        QStringLiteral("CInstallationSettings::SetMMCInstallationFlag() setting MMC/CD installation to: true")));

    // The controller's end says the run is over.
    Access::setRunObjects(*m_controller, nullptr, nullptr, nullptr);
    // Destroying the controller sends the last message, so the three messages arrive as one
    // stream.
    m_controller.reset();
    const QByteArray expected("INSTALLER_UI_READY"
                              "INSTALLATION_FINISHED, REMOVE_FILES"
                              "INSTALLATION_FINISHED");
    EXPECT_EQ(launcher.received(expected.size()), expected);
}

TEST_F(LauncherConnectionTest, WithoutALauncherNothingIsSent)
{
    // The connection is tried once; it fails with a single trace, and no socket is kept.
    Access::connectLauncher(*m_controller);
    EXPECT_FALSE(Access::launcherConnected(*m_controller));
    EXPECT_FALSE(Access::hasLauncherSocket(*m_controller));
    EXPECT_EQ(linesWith(QStringLiteral("CInstallationController::run() Launcher connection failed!")), 1);

    // A launcher that starts listening later hears nothing: there is no retry.
    LauncherStandIn late;
    ASSERT_TRUE(late.listen());
    Access::sendLauncherMessage(*m_controller, QStringLiteral("INSTALLER_UI_READY"));
    m_controller->deleteMMCFiles();
    EXPECT_EQ(linesWith(QStringLiteral("Launcher issued")), 0);
    // Without a launcher the call still succeeds, but it sets the flag to false.
    EXPECT_TRUE(m_controller->setMMCInstallationFlag());
    EXPECT_EQ(linesWith(QStringLiteral("flag for CDC to true")), 0);
    EXPECT_TRUE(m_capture->contains(
        QStringLiteral("CInstallationSettings::SetMMCInstallationFlag() setting MMC/CD installation to: false")));
    Access::setRunObjects(*m_controller, nullptr, nullptr, nullptr);
    m_controller.reset();
    // Waits at most 300 ms and expects no bytes at all, not even the end message.
    EXPECT_EQ(late.received(1, 300), QByteArray());
}

TEST_F(LauncherConnectionTest, TheConnectionOutlivesTheControllerThreadAndItsEndIsTheLastMessage)
{
    LauncherStandIn launcher;
    ASSERT_TRUE(launcher.listen());
    Access::connectLauncher(*m_controller);
    ASSERT_TRUE(Access::launcherConnected(*m_controller));

    // The controller thread is busy with a command when the controller goes,
    // and sends to the launcher once the quit is queued behind it.
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    CInstallationController* controller = m_controller.get();
    // Blocks the controller thread inside a command until it is released, then sends through the
    // connection from that thread.
    Access::setCommandHook(*controller, [&](int) {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return released; });
        Access::sendLauncherMessage(*controller, QStringLiteral("STILL_WORKING"));
    });
    controller->start();
    // Any posted command runs the hook, so the thread is now blocked.
    Access::post(*controller, CInstallationController::COMMAND_NONE);

    // Polls for up to 1000 × 10 ms = 10 s for the quit that the destructor queues, then lets the
    // hook finish.
    std::thread releaser([&] {
        // Released only once the destructor asked the thread to quit.
        for (int i = 0; i < 1000 && !Access::queuedCommands(*controller).contains(CInstallationController::COMMAND_QUIT); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::lock_guard<std::mutex> lock(mutex);
        released = true;
        changed.notify_all();
    });
    Access::setRunObjects(*m_controller, nullptr, nullptr, nullptr);
    // The destructor queues the quit behind the blocked command. The expected order shows that the
    // connection stays open for the thread's message and that the end message is sent last.
    m_controller.reset();
    releaser.join();
    const QByteArray expected("STILL_WORKING"
                              "INSTALLATION_FINISHED");
    EXPECT_EQ(launcher.received(expected.size(), 2000), expected);
}
