// The signed sample installer started as a user starts it, on a real X
// server (Xvfb): its window appears, of the installer's size, centred.

#include "tests/integration/SampleInstallerTest.h"
#include "tests/integration/XvfbServer.h"
#include "tests/support/XdoTool.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace {

// Upper bound, in milliseconds, for every wait in these tests: on a window, on an error box and on
// the end of a run.
const int kWaitMs = 120000;

// Copies the caller's whole environment, points it at the given X display and drops any inherited
// QT_QPA_PLATFORM. The grab tool then picks its own platform, and startInstaller sets the variable
// again explicitly.
QProcessEnvironment displayEnvironment(const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

// The screen of the display as "SampleInstallerOnXTest.<state>.png" in
// BRELT_SCREENSHOT_DIR, when that names a folder.
void saveScreen(const QString& display, const QString& state)
{
    // Without the variable, no picture is taken and nothing fails.
    const QString pictures = qEnvironmentVariable("BRELT_SCREENSHOT_DIR");
    if (pictures.isEmpty())
        return;
    QDir().mkpath(pictures);
    QProcess grab;
    grab.setProcessEnvironment(displayEnvironment(display));
    // The tool named by SCREEN_GRAB_TOOL reaches the display through DISPLAY and gets the
    // picture's path as its only argument.
    grab.start(QStringLiteral(SCREEN_GRAB_TOOL),
               {QDir(pictures).filePath(QStringLiteral("SampleInstallerOnXTest.%1.png").arg(state))});
    // A fatal failure here only returns from saveScreen; the calling test goes on to its own
    // checks.
    ASSERT_TRUE(grab.waitForFinished(30000));
    EXPECT_EQ(grab.exitCode(), 0) << grab.readAllStandardError().toStdString();
}

bool haveXTools()
{
    // Both programs must be found on PATH, otherwise the X tests are skipped rather than failed.
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

} // namespace

class SampleInstallerWindowTest : public SampleInstallerTest
{
protected:
    // Starts the sample installer on the display with this test's machine.
    void startInstaller(QProcess& installer, const QString& display, const QStringList& arguments = {})
    {
        QProcessEnvironment environment = displayEnvironment(display);
        environment.insert(QStringLiteral("BRELT_MACHINE_ROOT"), machineRoot());
        // An empty display means there is no X server, so Qt draws offscreen, as the unpack-only
        // run does; with a display, the xcb platform is forced.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           display.isEmpty() ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
        // The sanitizer build of the program leaves Qt's own objects at exit.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        installer.setProcessEnvironment(environment);
        // Merged channels let the readAll calls in failure messages show everything the program
        // printed, whichever stream it used.
        installer.setProcessChannelMode(QProcess::MergedChannels);
        installer.start(sampleInstaller(), arguments);
        ASSERT_TRUE(installer.waitForStarted(10000));
    }
};

// The same on a private X server of its own, with the demo machine.
class SampleInstallerOnXTest : public SampleInstallerWindowTest
{
protected:
    void SetUp() override
    {
        SampleInstallerWindowTest::SetUp();
        // GTEST_SKIP in SetUp skips the test body, and the demo machine and the server are never
        // set up.
        if (!haveXTools())
            GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/install-deps.sh installs them)";
        useDemoMachine();
        // The display name has the form ":N"; the server stops when the fixture is destroyed.
        m_display = m_server.start();
        ASSERT_FALSE(m_display.isEmpty()) << "Xvfb did not start";
    }

    CXvfbServer m_server;
    QString m_display;
};

TEST_F(SampleInstallerOnXTest, ItShowsItsWindowCentred)
{
    const QString& display = m_display;
    QProcess installer;
    startInstaller(installer, display);

    const XdoTool xdo = XdoTool::onDisplay(display);
    // The anchored pattern matches only a window titled exactly "Installer", not a box whose title
    // merely contains the word.
    const QString window = xdo.waitForWindow(QStringLiteral("^Installer$"), kWaitMs);
    // The state is read as soon as the window appears, so a program that showed its window and
    // then quit is still caught by the check below.
    const bool running = installer.state() == QProcess::Running;
    ASSERT_FALSE(window.isEmpty()) << "no installer window; the program said: "
                                   << installer.readAll().toStdString();
    EXPECT_TRUE(running);

    const QRect geometry = xdo.geometry(window);
    // The Xvfb screen is 800 x 600, so centring gives x = (800 − 553) / 2 = 123.5, cut to 123, and
    // y = (600 − 382) / 2 = 109.
    EXPECT_EQ(geometry.width(), 553);
    EXPECT_EQ(geometry.height(), 382);
    EXPECT_EQ(geometry.x(), 123);
    EXPECT_EQ(geometry.y(), 109);
    saveScreen(display, QStringLiteral("first-window"));

    // The installer waits for the user, so the test ends it itself.
    installer.kill();
    installer.waitForFinished(10000);
}

TEST_F(SampleInstallerOnXTest, AnInitialisationErrorReachesTheScreenAndTheRunEndsAsAFailure)
{
    setProfile(QStringLiteral("System/Administrator"), false);
    const QString& display = m_display;
    QProcess installer;
    startInstaller(installer, display);

    const XdoTool xdo = XdoTool::onDisplay(display);
    const QString box = xdo.waitForWindow(QStringLiteral("^Administrator rights needed$"), kWaitMs);
    ASSERT_FALSE(box.isEmpty()) << "no error box; the program said: " << installer.readAll().toStdString();
    // Checked once, right after the box appeared, with no waiting.
    EXPECT_FALSE(xdo.windowExists(QStringLiteral("^Installer$"))) << "the main window stays hidden";
    saveScreen(display, QStringLiteral("initialisation-error"));

    // Pressing Return on the focused box dismisses it. On failure, xdo.error() holds the tool's
    // complaint.
    ASSERT_TRUE(xdo.focus(box) && xdo.key(QStringLiteral("Return"))) << xdo.error().toStdString();
    ASSERT_TRUE(installer.waitForFinished(kWaitMs)) << "the run did not end after the box";
    // A normal exit, not a crash. The exit code checked next is cut to its low byte, so 1603
    // arrives as 1603 & 0xFF = 67.
    EXPECT_EQ(installer.exitStatus(), QProcess::NormalExit);
    // Nothing was installed: 1603, as far as the low eight bits reach here.
    EXPECT_EQ(installer.exitCode(), 1603 & 0xFF);
}

TEST_F(SampleInstallerWindowTest, AnUnpackOnlyRunEndsByItselfWithZero)
{
    useDemoMachine();
    const QString target = workPath(QStringLiteral("unpacked"));
    QProcess installer;
    // Without a display the run uses the offscreen platform. The /U= argument gives the unpack
    // target, and no window is awaited.
    startInstaller(installer, QString(), {QStringLiteral("/U=") + target});
    ASSERT_TRUE(installer.waitForFinished(kWaitMs)) << "the run did not end";
    EXPECT_EQ(installer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(installer.exitCode(), 0) << installer.readAll().toStdString();
    // The unpacked tree holds the installer's own program under the target folder.
    EXPECT_TRUE(QFileInfo::exists(QDir(target).filePath(QStringLiteral("Installer.exe"))));
}
