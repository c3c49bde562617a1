/*
 * Exercises the fake window system directly, without Qt windows. The fixture installs a fake for
 * each test and reaches it through fake(), whose settings and failure flags the tests change to
 * steer what the WinWindows calls answer. Handles are addresses of local ints or made-up values,
 * and the fake keys its windows by them. Cases cover choosing a monitor for a point or a window,
 * work areas shrunk by a task bar on any edge, style words and their failures, system move and
 * resize requests, and loading the window manager library.
 */
#include "Platform/WindowSystem/testing/WindowSystemTestControl.h"

#include "Platform/WinSystem.h"

#include <gtest/gtest.h>

using namespace WinWindows;

namespace {

class WindowSystemFake : public ::testing::Test {
protected:
    WindowSystemTestControl::ScopedFake m_system;
    CFakeWindowSystem& fake() { return m_system.fake; }

    // Reads a monitor's full rect and, when asked, its work area and flags. A failed
    // GetMonitorInfo is recorded with EXPECT rather than ASSERT, since the helper must still
    // return a rect.
    static RECT monitorRect(HMONITOR monitor, RECT* work = nullptr, DWORD* flags = nullptr)
    {
        MONITORINFOEX info;
        info.cbSize = MONITORINFOEX_SIZE;
        EXPECT_TRUE(GetMonitorInfo(monitor, &info));
        if (work)
            *work = info.rcWork;
        if (flags)
            *flags = info.dwFlags;
        return info.rcMonitor;
    }
};

// The tests use this as the primary screen without adding it; right and bottom are exclusive.
const RECT kPrimary{0, 0, 1920, 1080};
// Sits right of the primary and is 56 pixels shorter, so points right of x 1920 with y from 1024
// to 1079 lie on no monitor.
const RECT kSecond{1920, 0, 3200, 1024};

} // namespace

TEST_F(WindowSystemFake, PicksTheMonitorOfAPointByTheFallbackAsked)
{
    fake().addScreen(kSecond);
    // (1919, 1079) is the primary's last pixel and (1920, 0) the second's first. (2500, 1050)
    // falls in the gap under the second screen: null by default, the primary when asked, and the
    // second as nearest, being 26 pixels below it.
    const struct {
        POINT point;
        DWORD flags;
        const RECT* expected; // null: no monitor
    } cases[] = {
        {{100, 100}, MONITOR_DEFAULTTONULL, &kPrimary},
        {{1919, 1079}, MONITOR_DEFAULTTONULL, &kPrimary},
        {{1920, 0}, MONITOR_DEFAULTTONULL, &kSecond},
        {{2500, 1050}, MONITOR_DEFAULTTONULL, nullptr},
        {{2500, 1050}, MONITOR_DEFAULTTOPRIMARY, &kPrimary},
        {{2500, 1050}, MONITOR_DEFAULTTONEAREST, &kSecond},
        {{-300, 500}, MONITOR_DEFAULTTONEAREST, &kPrimary},
        {{5000, 10}, MONITOR_DEFAULTTONEAREST, &kSecond},
    };
    for (const auto& c : cases) {
        const HMONITOR monitor = MonitorFromPoint(c.point, c.flags);
        if (!c.expected) {
            EXPECT_EQ(monitor, nullptr) << c.point.x << "," << c.point.y;
            continue;
        }
        ASSERT_NE(monitor, nullptr) << c.point.x << "," << c.point.y;
        EXPECT_EQ(monitorRect(monitor), *c.expected) << c.point.x << "," << c.point.y;
    }
}

TEST_F(WindowSystemFake, AWindowBelongsToTheMonitorItOverlapsMost)
{
    fake().addScreen(kSecond);
    // Addresses of locals serve as distinct handles.
    int a = 0, b = 0, c = 0;
    HWND mostlyRight = &a, mostlyLeft = &b, nowhere = &c;
    // 600 wide: 120 pixels on the primary and 480 on the second, so it belongs to the second.
    fake().window(mostlyRight).rect = RECT{1800, 100, 2400, 500};
    // 420 pixels on the primary and 80 on the second, so it belongs to the primary.
    fake().window(mostlyLeft).rect = RECT{1500, 100, 2000, 500};
    // Below both screens, so only the fallbacks find a monitor.
    fake().window(nowhere).rect = RECT{2600, 2000, 2800, 2100};

    RECT work;
    DWORD flags = 0;
    EXPECT_EQ(monitorRect(MonitorFromWindow(mostlyRight, MONITOR_DEFAULTTONULL), &work, &flags), kSecond);
    // The second screen has no task bar, so its work area is its whole rect.
    EXPECT_EQ(work, kSecond);
    EXPECT_EQ(flags, 0u);
    EXPECT_EQ(monitorRect(MonitorFromWindow(mostlyLeft, MONITOR_DEFAULTTONULL), &work, &flags), kPrimary);
    // The default task bar takes 40 pixels off the primary's bottom: 1080 - 40 = 1040.
    EXPECT_EQ(work, (RECT{0, 0, 1920, 1040}));
    EXPECT_EQ(flags, MONITORINFOF_PRIMARY);
    EXPECT_EQ(MonitorFromWindow(nowhere, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_EQ(monitorRect(MonitorFromWindow(nowhere, MONITOR_DEFAULTTOPRIMARY)), kPrimary);
    EXPECT_EQ(monitorRect(MonitorFromWindow(nowhere, MONITOR_DEFAULTTONEAREST)), kSecond);

    MONITORINFOEX wrongSize;
    wrongSize.cbSize = 12;
    // 12 matches neither structure size, so the call fails.
    EXPECT_FALSE(GetMonitorInfo(MonitorFromWindow(mostlyLeft, MONITOR_DEFAULTTONULL), &wrongSize));
    MONITORINFOEX plain;
    plain.cbSize = 40;
    // 40 is the size of the plain MONITORINFO, which the fake accepts but fills without a device
    // name.
    EXPECT_TRUE(GetMonitorInfo(MonitorFromWindow(mostlyLeft, MONITOR_DEFAULTTONULL), &plain));
    EXPECT_TRUE(plain.szDevice.isEmpty());
}

TEST_F(WindowSystemFake, TheTaskBarOnEachEdgeShrinksTheWorkArea)
{
    const struct {
        UINT edge;
        RECT taskBar;
        RECT work;
    } cases[] = {
        {ABE_BOTTOM, {0, 1040, 1920, 1080}, {0, 0, 1920, 1040}},
        {ABE_TOP, {0, 0, 1920, 40}, {0, 40, 1920, 1080}},
        {ABE_LEFT, {0, 0, 40, 1080}, {40, 0, 1920, 1080}},
        {ABE_RIGHT, {1880, 0, 1920, 1080}, {0, 0, 1880, 1080}},
    };
    for (const auto& c : cases) {
        // Rebuilds a single primary screen with a 40-pixel bar on the given edge; on the right
        // edge the bar starts at 1920 - 40 = 1880 and the work area ends there.
        fake().setSingleScreen(kPrimary, c.edge, 40);
        APPBARDATA bar;
        ASSERT_NE(SHAppBarMessage(ABM_GETTASKBARPOS, &bar), 0u);
        EXPECT_EQ(bar.uEdge, c.edge);
        EXPECT_EQ(bar.rc, c.taskBar);
        RECT work;
        monitorRect(MonitorFromPoint(POINT{500, 500}, MONITOR_DEFAULTTONULL), &work);
        EXPECT_EQ(work, c.work) << "edge " << c.edge;
    }
    fake().taskBarPresent = false;
    APPBARDATA none;
    EXPECT_EQ(SHAppBarMessage(ABM_GETTASKBARPOS, &none), 0u);
    // Message 0 answers 0 as well.
    EXPECT_EQ(SHAppBarMessage(0, &none), 0u);
}

TEST_F(WindowSystemFake, StyleWordsAnswerThePreviousValueOrAFailure)
{
    int window = 0;
    HWND hwnd = &window;
    fake().window(hwnd).style = WS_POPUP;
    // Answers the previous style, WS_POPUP.
    EXPECT_EQ(SetWindowLong(hwnd, GWL_STYLE, WS_POPUP | WS_MAXIMIZEBOX), WS_POPUP);
    EXPECT_EQ(WinSystem::GetLastError(), ERROR_SUCCESS);
    EXPECT_EQ(GetWindowLong(hwnd, GWL_STYLE), WS_POPUP | WS_MAXIMIZEBOX);

    // A previous value of 0 is no failure; the last error tells them apart.
    fake().window(hwnd).exStyle = 0;
    EXPECT_EQ(SetWindowLong(hwnd, GWL_EXSTYLE, WS_EX_LAYERED), 0);
    EXPECT_EQ(WinSystem::GetLastError(), ERROR_SUCCESS);
    fake().window(hwnd).setWindowLongFails = true;
    // A forced failure also answers 0, but sets the last error and leaves the style as it was.
    EXPECT_EQ(SetWindowLong(hwnd, GWL_STYLE, 0), 0);
    EXPECT_NE(WinSystem::GetLastError(), ERROR_SUCCESS);
    EXPECT_EQ(GetWindowLong(hwnd, GWL_STYLE), WS_POPUP | WS_MAXIMIZEBOX);

    fake().window(hwnd).borderX = 8;
    fake().window(hwnd).borderY = 8;
    WINDOWINFO info;
    ASSERT_TRUE(GetWindowInfo(hwnd, &info));
    // borderX comes back as cxWindowBorders.
    EXPECT_EQ(info.cxWindowBorders, 8u);
    fake().window(hwnd).windowInfoFails = true;
    EXPECT_FALSE(GetWindowInfo(hwnd, &info));

    EXPECT_TRUE(SetWindowPos(hwnd, nullptr, 10, 20, 0, 0, SWP_NOSIZE | SWP_NOZORDER));
    // SWP_NOSIZE keeps the 400 by 300 size the window already had, so only the origin moves.
    EXPECT_EQ(fake().window(hwnd).rect, (RECT{10, 20, 410, 320}));
    // The journal writes the flags in hex: SWP_NOSIZE 0x1 with SWP_NOZORDER 0x4 gives 0x5.
    EXPECT_TRUE(fake().journal.contains(QStringLiteral("SetWindowPos 10 20 0 0 0x5")));
}

TEST_F(WindowSystemFake, SystemMoveAndResizeStartOrLeaveItToTheCaller)
{
    int window = 0;
    HWND hwnd = &window;
    EXPECT_TRUE(PostMessage(hwnd, WM_SYSCOMMAND, SC_MOVE, 0));
    EXPECT_TRUE(PostMessage(hwnd, WM_SYSCOMMAND, SC_SIZE + WMSZ_BOTTOMRIGHT, 0));
    // WMSZ_BOTTOMRIGHT is 8, the edge the journal records for the resize.
    EXPECT_EQ(fake().journal, QStringList({QStringLiteral("SystemMove"), QStringLiteral("SystemResize 8")}));
    // No such edge.
    EXPECT_FALSE(PostMessage(hwnd, WM_SYSCOMMAND, SC_SIZE, 0));
    // Edges run from WMSZ_LEFT (1) to WMSZ_BOTTOMRIGHT (8), so 0 and 9 are refused.
    EXPECT_FALSE(PostMessage(hwnd, WM_SYSCOMMAND, SC_SIZE + 9, 0));
    // The platform cannot: the caller moves the window itself.
    fake().systemMoveWorks = false;
    fake().systemResizeWorks = false;
    EXPECT_FALSE(PostMessage(hwnd, WM_SYSCOMMAND, SC_MOVE, 0));
    EXPECT_FALSE(PostMessage(hwnd, WM_SYSCOMMAND, SC_SIZE + WMSZ_LEFT, 0));
    EXPECT_FALSE(PostMessage(nullptr, WM_SYSCOMMAND, SC_MOVE, 0));

    // Queued mouse moves are dropped once.
    fake().window(hwnd).queuedMouseMoves = 3;
    MSG dropped;
    // One call removes all three queued moves, so the next call finds none.
    EXPECT_TRUE(PeekMessage(&dropped, hwnd, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));
    EXPECT_EQ(dropped.message, WM_MOUSEMOVE);
    EXPECT_FALSE(PeekMessage(&dropped, hwnd, WM_MOUSEMOVE, WM_MOUSEMOVE, PM_REMOVE));

    EXPECT_NE(GetSystemMenu(hwnd, FALSE), nullptr);
    fake().window(hwnd).systemMenu = false;
    EXPECT_EQ(GetSystemMenu(hwnd, FALSE), nullptr);
}

TEST_F(WindowSystemFake, TheWindowManagerLibraryIsThereFromVistaOnAndOnlyFromTheSystemFolder)
{
    // Empties the load log so the count at the end covers this test only.
    WindowSystemTestControl::clearLibraryLoads();
    // Without LOAD_LIBRARY_SEARCH_SYSTEM32 the load is refused as an invalid parameter.
    EXPECT_EQ(LoadLibraryEx(QStringLiteral("dwmapi"), nullptr, 0), nullptr);
    EXPECT_EQ(WinSystem::GetLastError(), ERROR_INVALID_PARAMETER);
    // A full path is refused even with the system-folder flag.
    EXPECT_EQ(LoadLibraryEx(QStringLiteral("C:/Temp/dwmapi.dll"), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), nullptr);

    // The name matches regardless of case and of the .dll extension.
    HMODULE dwm = LoadLibraryEx(QStringLiteral("DwmApi"), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    ASSERT_NE(dwm, nullptr);
    auto isEnabled = reinterpret_cast<PFN_DwmIsCompositionEnabled>(GetProcAddress(dwm, "DwmIsCompositionEnabled"));
    auto extend = reinterpret_cast<PFN_DwmExtendFrameIntoClientArea>(GetProcAddress(dwm, "DwmExtendFrameIntoClientArea"));
    ASSERT_NE(isEnabled, nullptr);
    ASSERT_NE(extend, nullptr);
    // DwmFlush is not among the functions the fake library hands out.
    EXPECT_EQ(GetProcAddress(dwm, "DwmFlush"), nullptr);
    BOOL enabled = FALSE;
    EXPECT_EQ(isEnabled(&enabled), S_OK);
    EXPECT_EQ(enabled, TRUE);
    int window = 0;
    MARGINS glass;
    glass.cxLeftWidth = -1;
    // Succeeds while composition is on; switching it off makes the same call fail.
    EXPECT_EQ(extend(&window, &glass), S_OK);
    fake().composition = false;
    EXPECT_EQ(extend(&window, &glass), DWM_E_COMPOSITIONDISABLED);

    fake().desktopWindowManager = false;
    fake().version = WV_XP;
    // On XP without a window manager the load fails, though it is still recorded.
    EXPECT_EQ(LoadLibraryEx(QStringLiteral("dwmapi.dll"), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32), nullptr);
    EXPECT_EQ(WindowsVersion(), WV_XP);
    // Only the two system-folder loads of the bare name are recorded; the attempts refused for
    // their flag or path are not, and DwmApi is logged in lower case with .dll.
    EXPECT_EQ(WindowSystemTestControl::libraryLoads().size(), 2);
    for (const QString& load : WindowSystemTestControl::libraryLoads())
        EXPECT_EQ(load, QStringLiteral("dwmapi.dll from the system folder"));
}
