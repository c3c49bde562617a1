/*
 * Checks the WinWindows calls against real Qt windows and screens on the offscreen platform rather
 * than against a fake. Each test gets a fresh temporary directory as the machine root, so profile
 * values one test writes never reach another. The fixture sets this override before any test body
 * runs and clears it afterwards. The tests read monitors back from QScreen, derive the Windows
 * version and composition from profile values, and map style words, regions, opacity and positions
 * onto a QWindow.
 */
#include "Platform/WindowSystem/WinWindows.h"

#include "Platform/testing/MachineTestControl.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>

#include <gtest/gtest.h>

using namespace WinWindows;

namespace {

// The Qt window system on the offscreen platform, with a machine of its own.
class QtWindowSystem : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fails the test before the override is set, so a missing directory never becomes the
        // machine root.
        ASSERT_TRUE(m_root.isValid());
        MachineTestControl::setRootOverride(m_root.path());
    }
    void TearDown() override { MachineTestControl::setRootOverride(QString()); }

    QTemporaryDir m_root;
};

} // namespace

TEST_F(QtWindowSystem, MonitorsAreTheScreens)
{
    const QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    const QRect geometry = primary->geometry();
    MONITORINFOEX info;
    info.cbSize = MONITORINFOEX_SIZE;
    // One pixel inside the top-left corner lies on the primary screen whatever its origin;
    // MONITOR_DEFAULTTONULL makes a miss return null, which GetMonitorInfo then rejects.
    ASSERT_TRUE(GetMonitorInfo(MonitorFromPoint(POINT{geometry.x() + 1, geometry.y() + 1}, MONITOR_DEFAULTTONULL),
                               &info));
    // RECT's right and bottom are exclusive: a 1920-wide screen at x 0 gives right 1920, where
    // QRect::right() would give 1919.
    EXPECT_EQ(info.rcMonitor, (RECT{geometry.left(), geometry.top(), geometry.left() + geometry.width(),
                                    geometry.top() + geometry.height()}));
    EXPECT_EQ(info.dwFlags, MONITORINFOF_PRIMARY);
    EXPECT_EQ(info.szDevice, primary->name());
    // The offscreen screen has no docked bars, so no task bar.
    APPBARDATA bar;
    EXPECT_EQ(SHAppBarMessage(ABM_GETTASKBARPOS, &bar), 0u);
}

TEST_F(QtWindowSystem, VersionAndCompositionComeFromTheMachineProfile)
{
    const struct {
        int major;
        int minor;
        bool composition;
        int version;
        BOOL enabled;
        bool library;
    } cases[] = {
        {5, 1, true, WV_XP, FALSE, false},
        {6, 0, true, WV_VISTA, TRUE, true},
        {6, 1, false, WV_WINDOWS7, FALSE, true},
        {6, 2, true, WV_WINDOWS8, TRUE, true},
    };
    // Every row writes all three profile keys, so nothing carries over from the row before.
    for (const auto& c : cases) {
        MachineTestControl::setProfileValue(QStringLiteral("Version/Major"), c.major);
        MachineTestControl::setProfileValue(QStringLiteral("Version/Minor"), c.minor);
        MachineTestControl::setProfileValue(QStringLiteral("System/DesktopComposition"), c.composition);
        EXPECT_EQ(WindowsVersion(), c.version) << c.major << "." << c.minor;
        HMODULE dwm = LoadLibraryEx(QStringLiteral("dwmapi"), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        // On the 5.1 row the library is absent, so its composition value is never checked.
        EXPECT_EQ(dwm != nullptr, c.library);
        if (!dwm)
            continue;
        auto isEnabled = reinterpret_cast<PFN_DwmIsCompositionEnabled>(GetProcAddress(dwm, "DwmIsCompositionEnabled"));
        // 2 is neither TRUE nor FALSE, so a call that leaves the value unwritten fails the check.
        BOOL enabled = 2;
        EXPECT_EQ(isEnabled(&enabled), S_OK);
        EXPECT_EQ(enabled, c.enabled);
    }
}

TEST_F(QtWindowSystem, StyleWordMaskAndOpacityAreTheWindowsOwn)
{
    QWindow window;
    window.setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint);
    window.resize(200, 120);
    HWND hwnd = handleOf(&window);

    const LONG style = GetWindowLong(hwnd, GWL_STYLE);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_NE(GetSystemMenu(hwnd, FALSE), nullptr);

    // SetWindowLong answers the previous style, and the added bit must show up as the matching Qt
    // flag.
    EXPECT_EQ(SetWindowLong(hwnd, GWL_STYLE, style | WS_MAXIMIZEBOX), style);
    EXPECT_TRUE(window.flags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(GetWindowLong(hwnd, GWL_STYLE) & WS_MAXIMIZEBOX);

    EXPECT_EQ(SetWindowRgn(hwnd, QRegion(10, 10, 150, 80), TRUE), 1);
    EXPECT_EQ(window.mask(), QRegion(10, 10, 150, 80));
    EXPECT_TRUE(SetLayeredWindowAttributes(hwnd, 0, 128, LWA_ALPHA));
    // 128 of 255 gives an opacity of about 0.502.
    EXPECT_NEAR(window.opacity(), 128 / 255.0, 1e-9);
    // Without LWA_ALPHA in the flags the same call fails.
    EXPECT_FALSE(SetLayeredWindowAttributes(hwnd, 0, 128, 0));

    EXPECT_TRUE(SetWindowPos(hwnd, nullptr, 30, 40, 300, 200, SWP_NOZORDER));
    EXPECT_EQ(window.geometry(), QRect(30, 40, 300, 200));
    // Qt delivers mouse moves at once: nothing waits to be dropped.
    EXPECT_FALSE(PeekMessage(nullptr, hwnd, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
}
