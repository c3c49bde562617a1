/*
 * Gives each end-to-end test its own X server and xdotool driver, and runs the screen-grab and
 * window-close helper programs on that server. SetUp starts the display and builds the XdoTool
 * from its environment only after the server runs. TearDown takes a picture on failure, then
 * destroys the tool before the server. Pictures are named after the current test and a state.
 */
#include "tests/e2e/support/X11Test.h"

#include <QDir>
#include <QProcess>

#include <iostream>

void X11Test::SetUp()
{
    m_display = std::make_unique<XvfbDisplay>();
    // A fatal failure here ends SetUp before m_xdo is made, and gtest then skips the test body.
    ASSERT_TRUE(m_display->isRunning()) << m_display->error().toStdString();
    m_xdo = std::make_unique<XdoTool>(environment());
}

void X11Test::TearDown()
{
    // A grab needs a live server, so a test whose server never started saves no picture.
    if (HasFailure() && m_display && m_display->isRunning()) {
        const QString path = picturePath(QStringLiteral("failed"));
        if (grabScreen(path))
            std::cout << "Screen at the failure: " << path.toStdString() << std::endl;
    }
    m_xdo.reset();
    m_display.reset();
}

QProcessEnvironment X11Test::environment() const
{
    return m_display->environment();
}

bool X11Test::grabScreen(const QString& path) const
{
    QProcess grab;
    grab.setProcessEnvironment(environment());
    grab.setProcessChannelMode(QProcess::ForwardedChannels);
    grab.start(QStringLiteral(BRELT_X11_SCREEN_GRAB), {path});
    // Counts as success only when the helper exits normally with code 0 within 30 s.
    return grab.waitForFinished(30000) && grab.exitStatus() == QProcess::NormalExit && grab.exitCode() == 0;
}

bool X11Test::closeWindow(const QString& window) const
{
    QProcess close;
    close.setProcessEnvironment(environment());
    close.setProcessChannelMode(QProcess::ForwardedChannels);
    close.start(QStringLiteral(BRELT_X11_CLOSE_WINDOW), {window});
    return close.waitForFinished(30000) && close.exitStatus() == QProcess::NormalExit && close.exitCode() == 0;
}

QString X11Test::pictureFolder()
{
    QString folder = qEnvironmentVariable("BRELT_E2E_PICTURES");
    // If BRELT_BINARY_DIR is unset too, this becomes "/e2e-pictures".
    if (folder.isEmpty())
        folder = qEnvironmentVariable("BRELT_BINARY_DIR") + QStringLiteral("/e2e-pictures");
    QDir().mkpath(folder);
    return folder;
}

QString X11Test::picturePath(const QString& state) const
{
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Parameterised tests carry "/" in their names.
    const QString test = QStringLiteral("%1.%2").arg(QString::fromUtf8(info->test_suite_name()), QString::fromUtf8(info->name()));
    // For example, suite "A/B", test "Run/0" and state "failed" give
    // "<folder>/A_B.Run_0-failed.png".
    return QStringLiteral("%1/%2-%3.png").arg(pictureFolder(), QString(test).replace(QLatin1Char('/'), QLatin1Char('_')), state);
}
