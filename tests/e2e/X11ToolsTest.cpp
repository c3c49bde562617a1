#include "tests/e2e/support/X11Test.h"

#include <QImage>
#include <QProcess>

// The tools every end-to-end test stands on, checked on a small window of
// our own: a failing installer test then points at the installer.
using X11ToolsTest = X11Test;

TEST_F(X11ToolsTest, KeysTypedThroughTheServerReachTheFocusedWindow)
{
    QProcess probe;
    probe.setProcessEnvironment(environment());
    probe.start(QStringLiteral(E2E_PROBE_WINDOW), QStringList());
    ASSERT_TRUE(probe.waitForStarted(10000));
    const QString window = xdo().waitForWindow(QStringLiteral("^Probe window$"));
    ASSERT_FALSE(window.isEmpty()) << xdo().error().toStdString();
    ASSERT_TRUE(xdo().focus(window)) << xdo().error().toStdString();
    ASSERT_TRUE(xdo().type(QStringLiteral("hello 42"))) << xdo().error().toStdString();
    ASSERT_TRUE(grabScreen(picturePath(QStringLiteral("typed"))));
    ASSERT_TRUE(xdo().key(QStringLiteral("Return"))) << xdo().error().toStdString();
    ASSERT_TRUE(probe.waitForFinished(20000));
    EXPECT_EQ(0, probe.exitCode());
    EXPECT_EQ("hello 42", probe.readAllStandardOutput().trimmed().toStdString());
}

TEST_F(X11ToolsTest, AClickAtAButtonPressesIt)
{
    QProcess probe;
    probe.setProcessEnvironment(environment());
    probe.start(QStringLiteral(E2E_PROBE_WINDOW), QStringList());
    ASSERT_TRUE(probe.waitForStarted(10000));
    const QString window = xdo().waitForWindow(QStringLiteral("^Probe window$"));
    ASSERT_FALSE(window.isEmpty()) << xdo().error().toStdString();
    const QRect frame = xdo().geometry(window);
    ASSERT_EQ(QSize(300, 120), frame.size());
    // The button fills the lower half of the window.
    ASSERT_TRUE(xdo().click(window, 150, 90)) << xdo().error().toStdString();
    ASSERT_TRUE(probe.waitForFinished(20000));
    EXPECT_EQ(0, probe.exitCode());
    EXPECT_FALSE(xdo().windowExists(QStringLiteral("^Probe window$")));
}

TEST_F(X11ToolsTest, TheScreenPictureShowsTheWholeScreen)
{
    const QString path = picturePath(QStringLiteral("empty"));
    ASSERT_TRUE(grabScreen(path));
    const QImage picture(path);
    EXPECT_EQ(QSize(1280, 1024), picture.size());
}
