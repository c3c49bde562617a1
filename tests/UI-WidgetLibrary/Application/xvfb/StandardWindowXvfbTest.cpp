// A real standard window on an X server without a window manager (the test
// command starts Xvfb): the caption's maximise command fills the work area,
// and restore brings back the geometry the window had.

#include "UI-WidgetLibrary/Application/IxoCaptionMenuBar.h"
#include "UI-WidgetLibrary/Application/IxoStandardWindow.h"

#include "tests/support/XServerTest.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Grabs the whole primary screen (window 0) only when BRELT_SCREENSHOT_DIR is set, creating the
// folder if needed, and saves it as StandardWindowUnderXvfb-<state>.png.
void savePicture(const QString& state)
{
    const QString folder = qEnvironmentVariable("BRELT_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QPixmap shown = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(shown.save(QDir(folder).filePath(QStringLiteral("StandardWindowUnderXvfb-%1.png").arg(state))));
}

void command(CIxoStandardWindow& window, int id)
{
    // Triggers the caption menu bar's action for the command id, the same path a user's menu
    // choice takes.
    window.captionMenuBar()->commandAction(id)->trigger();
}

} // namespace

TEST(StandardWindowUnderXvfb, MaximisesToTheWorkAreaAndRestoresItsGeometry)
{
    // The test only means something on the X11 platform plugin, so any other platform fails here.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    // The hints give the window minimise and maximise buttons.
    CIxoStandardWindow window(nullptr, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    window.setWindowTitle(QStringLiteral("Installer"));
    window.addContentWidget(new QLabel(QStringLiteral("Welcome")));
    const QRect normal(100, 90, 553, 382);
    window.setGeometry(normal);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // The server applies the geometry asynchronously, so this waits up to five seconds for it to
    // settle before comparing.
    ASSERT_TRUE(QTest::qWaitFor([&]() { return window.geometry() == normal; }, 5000));
    savePicture(QStringLiteral("normal"));

    // The work area is read before maximising; the whole frame is compared with it, while restore
    // compares the client geometry.
    const QRect workArea = QGuiApplication::primaryScreen()->availableGeometry();
    command(window, CIxoCaptionMenuBar::Maximise);
    EXPECT_TRUE(QTest::qWaitFor([&]() { return window.frameGeometry() == workArea; }, 5000))
        << window.frameGeometry().x() << "," << window.frameGeometry().y() << " " << window.frameGeometry().width()
        << "x" << window.frameGeometry().height();
    EXPECT_TRUE(window.isMaximized());
    savePicture(QStringLiteral("maximised"));

    command(window, CIxoCaptionMenuBar::Restore);
    // Restore must bring back exactly the rect set at the start.
    EXPECT_TRUE(QTest::qWaitFor([&]() { return window.geometry() == normal; }, 5000))
        << window.geometry().x() << "," << window.geometry().y() << " " << window.geometry().width() << "x"
        << window.geometry().height();
    EXPECT_FALSE(window.isMaximized());
    savePicture(QStringLiteral("restored"));
}

int main(int argc, char** argv)
{
    return runTestsOnXServer(argc, argv);
}
