// A real frameless top-level window on an X server (the test command starts
// Xvfb): the mask and the opacity set through the window system reach the
// server, as xwininfo and xprop read them back.

#include "Platform/WindowSystem/WinWindows.h"

#include "tests/support/XServerTest.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace WinWindows;

namespace {

// The window's shape as the server keeps it: its extents, or the whole
// window when it has none.
QRect windowShape(WId window, const QSize& size)
{
    const QString info = xToolOutput(QStringLiteral("xwininfo"), {QStringLiteral("-shape"), QStringLiteral("-id"),
                                                          QString::number(window)});
    if (info.contains(QStringLiteral("No window shape defined")))
        return QRect(QPoint(0, 0), size);
    const QRegularExpressionMatch m = QRegularExpression(
        QStringLiteral("Window shape extents:\\s+(\\d+)x(\\d+)\\+(-?\\d+)\\+(-?\\d+)")).match(info);
    if (!m.hasMatch()) {
        ADD_FAILURE() << "xwininfo said: " << info.toStdString();
        return QRect();
    }
    return QRect(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
}

// What the server shows around the window, when pictures are asked for.
void savePicture(const QString& state)
{
    const QString folder = qEnvironmentVariable("BRELT_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QPixmap shown = QGuiApplication::primaryScreen()->grabWindow(0, 40, 50, 220, 140);
    EXPECT_TRUE(shown.save(QDir(folder).filePath(QStringLiteral("FramelessWindowUnderXvfb-%1.png").arg(state))));
}

QString property(WId window, const char* name)
{
    return xToolOutput(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QLatin1String(name)})
        .trimmed();
}

} // namespace

TEST(FramelessWindowUnderXvfb, MaskAndOpacityReachTheXServer)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setGeometry(50, 60, 200, 120);
    window.setStyleSheet(QStringLiteral("background: #3060d0"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    HWND hwnd = handleOf(window.windowHandle());
    const WId id = window.winId();

    EXPECT_TRUE(GetWindowLong(hwnd, GWL_STYLE) & WS_POPUP);
    // No decorations asked of the window manager.
    const QString motif = property(id, "_MOTIF_WM_HINTS");
    EXPECT_TRUE(motif.contains(QRegularExpression(QStringLiteral("= 0x[0-9a-f]*[2367abef], 0x[0-9a-f]+, 0x0"))))
        << motif.toStdString();

    EXPECT_EQ(windowShape(id, window.size()), QRect(0, 0, 200, 120));
    savePicture(QStringLiteral("whole"));
    EXPECT_TRUE(property(id, "_NET_WM_WINDOW_OPACITY").contains(QStringLiteral("not found")));

    ASSERT_EQ(SetWindowRgn(hwnd, QRegion(10, 10, 150, 80), TRUE), 1);
    ASSERT_TRUE(SetLayeredWindowAttributes(hwnd, 0, 128, LWA_ALPHA));
    QTest::qWait(200);

    EXPECT_EQ(windowShape(id, window.size()), QRect(10, 10, 150, 80));
    savePicture(QStringLiteral("masked"));
    const QString opacity = property(id, "_NET_WM_WINDOW_OPACITY");
    const QRegularExpressionMatch value = QRegularExpression(QStringLiteral("= (\\d+)")).match(opacity);
    ASSERT_TRUE(value.hasMatch()) << opacity.toStdString();
    EXPECT_NEAR(value.captured(1).toDouble() / 4294967295.0, 128 / 255.0, 1e-6);

    // Back to the whole window and full opacity.
    ASSERT_EQ(SetWindowRgn(hwnd, QRegion(), TRUE), 1);
    ASSERT_TRUE(SetLayeredWindowAttributes(hwnd, 0, 255, LWA_ALPHA));
    QTest::qWait(200);
    EXPECT_EQ(windowShape(id, window.size()), QRect(0, 0, 200, 120));
}

int main(int argc, char** argv)
{
    return runTestsOnXServer(argc, argv);
}
