// The signed sample installer started as a user starts it, on a real X
// server (Xvfb): its window appears, of the installer's size, centred.

#include "tests/integration/SampleInstallerTest.h"
#include "tests/integration/XvfbServer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace {

const int kWaitMs = 120000;

QProcessEnvironment displayEnvironment(const QString& display)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), display);
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

// Runs xdotool on the display; its output, or empty on failure.
QString xdotool(const QString& display, const QStringList& arguments, int timeoutMs = 10000)
{
    QProcess tool;
    tool.setProcessEnvironment(displayEnvironment(display));
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        return QString();
    }
    return tool.exitCode() == 0 ? QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed() : QString();
}

// The screen of the display as "SampleInstallerOnXTest.<state>.png" in
// BRELT_SCREENSHOT_DIR, when that names a folder.
void saveScreen(const QString& display, const QString& state)
{
    const QString pictures = qEnvironmentVariable("BRELT_SCREENSHOT_DIR");
    if (pictures.isEmpty())
        return;
    QDir().mkpath(pictures);
    QProcess grab;
    grab.setProcessEnvironment(displayEnvironment(display));
    grab.start(QStringLiteral(SCREEN_GRAB_TOOL),
               {QDir(pictures).filePath(QStringLiteral("SampleInstallerOnXTest.%1.png").arg(state))});
    ASSERT_TRUE(grab.waitForFinished(30000));
    EXPECT_EQ(grab.exitCode(), 0) << grab.readAllStandardError().toStdString();
}

bool haveXTools()
{
    return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty() &&
           !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty();
}

// The first visible window whose name matches, waited for; empty when none
// came.
QString waitForWindow(const QString& display, const QString& namePattern)
{
    // xdotool gives up at once when a window it looks at goes away (the
    // splash closing, say): it is asked again until the time is up.
    const QDeadlineTimer deadline(kWaitMs);
    do {
        const QString found = xdotool(display,
                                      {QStringLiteral("search"), QStringLiteral("--sync"),
                                       QStringLiteral("--onlyvisible"), QStringLiteral("--name"), namePattern},
                                      int(qMax<qint64>(deadline.remainingTime(), 1)));
        if (!found.isEmpty())
            return found.section(QLatin1Char('\n'), 0, 0);
        QThread::msleep(100);
    } while (!deadline.hasExpired());
    return QString();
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
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           display.isEmpty() ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
        // The sanitizer build of the program leaves Qt's own objects at exit.
        environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
        installer.setProcessEnvironment(environment);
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
        if (!haveXTools())
            GTEST_SKIP() << "Xvfb and xdotool are needed (scripts/install-deps.sh installs them)";
        useDemoMachine();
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

    const QString window = waitForWindow(display, QStringLiteral("^Installer$"));
    const bool running = installer.state() == QProcess::Running;
    ASSERT_FALSE(window.isEmpty()) << "no installer window; the program said: "
                                   << installer.readAll().toStdString();
    EXPECT_TRUE(running);

    // "Position: 123,109 (screen: 0)" and "Geometry: 553x382".
    const QString geometry = xdotool(display, {QStringLiteral("getwindowgeometry"), window});
    const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Geometry: (\\d+)x(\\d+)")).match(geometry);
    const QRegularExpressionMatch place =
        QRegularExpression(QStringLiteral("Position: (\\d+),(\\d+)")).match(geometry);
    ASSERT_TRUE(size.hasMatch() && place.hasMatch()) << geometry.toStdString();
    EXPECT_EQ(size.captured(1).toInt(), 553);
    EXPECT_EQ(size.captured(2).toInt(), 382);
    EXPECT_EQ(place.captured(1).toInt(), 123);
    EXPECT_EQ(place.captured(2).toInt(), 109);
    saveScreen(display, QStringLiteral("first-window"));

    installer.kill();
    installer.waitForFinished(10000);
}

TEST_F(SampleInstallerOnXTest, AnInitialisationErrorReachesTheScreenAndTheRunEndsAsAFailure)
{
    setProfile(QStringLiteral("System/Administrator"), false);
    const QString& display = m_display;
    QProcess installer;
    startInstaller(installer, display);

    const QString box = waitForWindow(display, QStringLiteral("^Administrator rights needed$"));
    ASSERT_FALSE(box.isEmpty()) << "no error box; the program said: " << installer.readAll().toStdString();
    EXPECT_TRUE(xdotool(display, {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                  QStringLiteral("^Installer$")})
                    .isEmpty())
        << "the main window stays hidden";
    saveScreen(display, QStringLiteral("initialisation-error"));

    xdotool(display, {QStringLiteral("windowactivate"), QStringLiteral("--sync"), box});
    xdotool(display, {QStringLiteral("key"), QStringLiteral("--window"), box, QStringLiteral("Return")});
    ASSERT_TRUE(installer.waitForFinished(kWaitMs)) << "the run did not end after the box";
    EXPECT_EQ(installer.exitStatus(), QProcess::NormalExit);
    // Nothing was installed: 1603, as far as the low eight bits reach here.
    EXPECT_EQ(installer.exitCode(), 1603 & 0xFF);
}

TEST_F(SampleInstallerWindowTest, AnUnpackOnlyRunEndsByItselfWithZero)
{
    useDemoMachine();
    const QString target = workPath(QStringLiteral("unpacked"));
    QProcess installer;
    startInstaller(installer, QString(), {QStringLiteral("/U=") + target});
    ASSERT_TRUE(installer.waitForFinished(kWaitMs)) << "the run did not end";
    EXPECT_EQ(installer.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(installer.exitCode(), 0) << installer.readAll().toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(target).filePath(QStringLiteral("Installer.exe"))));
}
