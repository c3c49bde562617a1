// Menus with their drop-shadow frame on a real X server (the test command
// starts Xvfb, which has no compositing manager): the shadow window follows
// the menu but stays unmapped, since nothing would blend it, and ten menus
// opened and closed leave no window behind, in Qt or on the server.

#include "Platform/WindowSystem/QtWindowSystem.h"
#include "Platform/WindowSystem/WinWindowClasses.h"
#include "UI-WidgetLibrary-Style/Application/IxoShadowFrame.h"
#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include "tests/support/XServerTest.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMenu>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

using namespace WinWindows;

namespace {

// The server's top-level windows, mapped or not.
int serverWindowCount()
{
    QProcess process;
    process.start(QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-children")});
    if (!process.waitForFinished(10000))
        return -1;
    const QString out = QString::fromLocal8Bit(process.readAllStandardOutput());
    return out.count(QRegularExpression(QStringLiteral("(?m)^\\s+0x[0-9a-f]+ ")));
}

void savePicture(const QString& state, const QRect& area)
{
    const QString folder = qEnvironmentVariable("BRELT_SCREENSHOT_DIR");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    const QPixmap shown = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
    EXPECT_TRUE(shown.save(QDir(folder).filePath(QStringLiteral("ShadowFrameUnderXvfb-%1.png").arg(state))));
}

// QTest's waiting macros return quietly outside a QTest run; this one
// answers whether the condition came true in time.
template <typename Condition>
bool waitUntil(Condition condition, int milliseconds = 3000)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds)
            return false;
        QTest::qWait(20);
    }
    return true;
}

} // namespace

TEST(ShadowFrameUnderXvfb, AMenuOpenedAndClosedTenTimesLeavesNoStrayWindow)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    EXPECT_FALSE(CQtWindowSystem::translucencyWorks());
    {
        // Qt makes its own helper windows on the server with the first window.
        QWindow first;
        first.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&first));
    }
    QApplication::processEvents();
    const int qtWindowsBefore = QGuiApplication::allWindows().size();
    const int serverWindowsBefore = serverWindowCount();
    ASSERT_GE(serverWindowsBefore, 0);

    for (int round = 0; round < 10; ++round) {
        SCOPED_TRACE(round);
        auto* menu = new QMenu;
        for (const char* text : {"Open", "Save as...", "Close"})
            menu->addAction(QString::fromLatin1(text));
        menu->popup(QPoint(100 + 10 * round, 80));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        const auto* frame = menu->findChild<CIxoShadowFrame*>();
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(frame->shadowWindow(), nullptr);
        EXPECT_TRUE(waitUntil([&] { return IsWindowVisible(frame->shadowWindow()) != FALSE; }));
        // Placed around the menu, but never mapped without compositing.
        const QWindow* shadow = windowOf(frame->shadowWindow());
        const QMargins m = frame->shadowMargins();
        EXPECT_TRUE(waitUntil([&] { return shadow->geometry() == menu->geometry().marginsAdded(m); }))
            << shadow->geometry().x() << "," << shadow->geometry().y() << " " << shadow->geometry().width() << "x"
            << shadow->geometry().height();
        EXPECT_FALSE(shadow->isVisible());
        if (round == 0)
            savePicture(QStringLiteral("menu-open"), menu->geometry().marginsAdded(QMargins(30, 30, 30, 40)));

        menu->hide();
        EXPECT_TRUE(waitUntil([&] { return !IsWindowVisible(frame->shadowWindow()); }));
        delete menu;
        QApplication::processEvents();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_EQ(CIxoShadowFrame::hook(), nullptr);
    EXPECT_EQ(QGuiApplication::allWindows().size(), qtWindowsBefore);
    EXPECT_TRUE(waitUntil([&] { return serverWindowCount() == serverWindowsBefore; }))
        << serverWindowCount() << " windows on the server, " << serverWindowsBefore << " before";
}

int main(int argc, char** argv)
{
    return runTestsOnXServer(argc, argv, [] {
        QApplication::setStyle(new CIxoWindowsStyle(QStringLiteral(":/InstallerStyle/Resources/")));
    });
}
