#include "tests/e2e/support/X11Test.h"
#include "tests/support/OpenGlStack.h"

#include <QImage>
#include <QProcess>

// The tools every end-to-end test stands on, checked on a small window of
// our own: a failing installer test then points at the installer.
class X11ToolsTest : public X11Test
{
protected:
    // The probe window started with the arguments; its window, or empty.
    QString startProbe(QProcess& probe, const QStringList& arguments = {})
    {
        probe.setProcessEnvironment(environment());
        probe.start(QStringLiteral(E2E_PROBE_WINDOW), arguments);
        if (!probe.waitForStarted(10000))
            return QString();
        return xdo().waitForWindow(QStringLiteral("^Probe window$"));
    }
};

TEST_F(X11ToolsTest, KeysTypedThroughTheServerReachTheFocusedWindow)
{
    QProcess probe;
    const QString window = startProbe(probe);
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
    const QString window = startProbe(probe);
    ASSERT_FALSE(window.isEmpty()) << xdo().error().toStdString();
    const QRect frame = xdo().geometry(window);
    ASSERT_EQ(QSize(300, 120), frame.size());
    // The button fills the lower half of the window.
    ASSERT_TRUE(xdo().click(window, 150, 90)) << xdo().error().toStdString();
    ASSERT_TRUE(probe.waitForFinished(20000));
    EXPECT_EQ(0, probe.exitCode());
    EXPECT_FALSE(xdo().windowExists(QStringLiteral("^Probe window$")));
}

// Each key comes at a person's pace after the one before, within one call
// and from one call to the next: the installer drops a second Return that
// follows the last within half the double-click time. The times are the
// server's, as the program reads them.
TEST_F(X11ToolsTest, KeysComeAtAPersonsPace)
{
    QProcess probe;
    const QString window = startProbe(probe, {QStringLiteral("--key-times")});
    ASSERT_FALSE(window.isEmpty()) << xdo().error().toStdString();
    ASSERT_TRUE(xdo().focus(window)) << xdo().error().toStdString();
    ASSERT_TRUE(xdo().key(QStringLiteral("a b"))) << xdo().error().toStdString();
    ASSERT_TRUE(xdo().key(QStringLiteral("c"))) << xdo().error().toStdString();
    ASSERT_TRUE(xdo().key(QStringLiteral("Return"))) << xdo().error().toStdString();
    ASSERT_TRUE(probe.waitForFinished(20000));
    EXPECT_EQ(0, probe.exitCode());
    const QList<QByteArray> lines = probe.readAllStandardOutput().trimmed().split('\n');
    ASSERT_EQ(5, lines.size()) << probe.readAllStandardError().toStdString();
    EXPECT_EQ("abc", lines.last().toStdString());
    for (int i = 1; i < 4; ++i) {
        const qint64 gap = lines.at(i).mid(4).toLongLong() - lines.at(i - 1).mid(4).toLongLong();
        EXPECT_GE(gap, XdoTool::kPersonsPaceMs) << "key " << i << " came " << gap << " ms after the one before";
    }
}

// The probe stands for every helper window the tests open on a server:
// made with the test environment, it draws without the OpenGL stack.
TEST_F(X11ToolsTest, TheProbeWindowBringsNoOpenGlStack)
{
    QProcess probe;
    const QString window = startProbe(probe);
    ASSERT_FALSE(window.isEmpty()) << xdo().error().toStdString();
    const QStringList mapped = openGlStackMappedBy(probe.processId());
    EXPECT_TRUE(mapped.isEmpty()) << mapped.join(QLatin1Char(' ')).toStdString();
    ASSERT_TRUE(xdo().click(window, 150, 90)) << xdo().error().toStdString();
    ASSERT_TRUE(probe.waitForFinished(20000));
    EXPECT_EQ(0, probe.exitCode());
}

TEST_F(X11ToolsTest, TheScreenPictureShowsTheWholeScreen)
{
    const QString path = picturePath(QStringLiteral("empty"));
    ASSERT_TRUE(grabScreen(path));
    const QImage picture(path);
    EXPECT_EQ(QSize(1280, 1024), picture.size());
}
