/*
 * Feeds native window messages to a CIxoStandardWindow through winEvent and checks its answers
 * against a fake window system. It covers the maximised size and position in WM_GETMINMAXINFO, and
 * how WM_WINDOWPOSCHANGING pushes half-screen and maximised windows past their 8-pixel borders and
 * keeps the Qt state in step. It also covers the window menu, WM_MOVE, WM_SHOWWINDOW and other
 * messages. The fixture sets the fake's version, composition and screens before making each window
 * and clears the DWM function singleton. send wraps one message in a MSG and returns whether
 * winEvent handled it.
 */
#include "UI-WidgetLibrary/Application/IxoStandardWindow.h"

#include "Platform/WindowSystem/testing/WindowSystemTestControl.h"
#include "UI-WidgetLibrary/Application/IxoDwmFunctions.h"
#include "UI-WidgetLibrary/Application/IxoNativeWindow.h"
#include "tests/UI-WidgetLibrary/Application/WindowTestHelpers.h"
#include "tests/support/widgets/WidgetTest.h"

#include <functional>
#include <memory>

using namespace WinWindows;
using namespace WindowTest;

namespace {

// Flags for a top-level window with minimise and maximise buttons.
const Qt::WindowFlags kResizable = Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
// The fake's border width and height for every window made here; the 8 and 16 in the expected
// values below come from this value.
constexpr int kBorder = 8;

using ScreenSetup = std::function<void(CFakeWindowSystem&)>;

// Filled by collectWarning while it is installed as the message handler, and cleared by each case
// that reads it.
QStringList warnings;

void collectWarning(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtWarningMsg)
        warnings << text;
}

// An auto-hide bar takes no space, so the work area is the whole monitor, while the bar itself is
// a 2-pixel strip at the given edge.
void autoHide(CFakeWindowSystem& fake, UINT edge, const RECT& bar)
{
    fake.screens[0].work = fake.screens[0].monitor;
    fake.taskBarPresent = true;
    fake.taskBarEdge = edge;
    fake.taskBarRect = bar;
}

class StandardWindowMessagesTest : public WidgetTest {
protected:
    void TearDown() override
    {
        // The window goes first, while the fake window system the fixture owns still exists; then
        // the DWM singleton is cleared so no cached state reaches the next test.
        window.reset();
        CIxoDwmFunctions::instance().forget();
        WidgetTest::TearDown();
    }

    // A resizable window on the fake with 8-pixel borders, made after the
    // fake's screens are set up (composition is read at construction).
    HWND makeWindow(int version, bool composition, const ScreenSetup& setup = nullptr)
    {
        // Clearing the DWM singleton first lets the new window read the version and composition
        // just set on the fake.
        CIxoDwmFunctions::instance().forget();
        windows.fake.version = version;
        windows.fake.composition = composition;
        // One 1920 x 1080 screen with a 40-pixel task bar at the bottom.
        windows.fake.setSingleScreen(RECT{0, 0, 1920, 1080}, ABE_BOTTOM, 40);
        if (setup)
            setup(windows.fake);
        window = std::make_unique<CIxoStandardWindow>(nullptr, kResizable);
        window->setMinimumSize(320, 240);
        const HWND hwnd = ixoNativeWindow(window.get());
        // The borders are set on the fake's record of the native handle, so they affect every
        // message sent afterwards.
        windows.fake.window(hwnd).borderX = kBorder;
        windows.fake.window(hwnd).borderY = kBorder;
        return hwnd;
    }

    // Returns winEvent's answer. When the caller passes no result pointer, the result goes to a
    // local and is dropped.
    bool send(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, long* result = nullptr)
    {
        MSG msg{hwnd, message, wParam, lParam};
        long ignored = 0;
        return window->winEvent(&msg, result ? result : &ignored);
    }

    WindowSystemTestControl::ScopedFake windows;
    std::unique_ptr<CIxoStandardWindow> window;
};

} // namespace

TEST_F(StandardWindowMessagesTest, MinMaxInfoKeepsAMaximisedWindowOnTheWorkArea)
{
    struct Case {
        const char* name;
        int version;
        bool composition;
        ScreenSetup setup;
        POINT maxSize;
        POINT maxPosition;
    };
    const RECT screen{0, 0, 1920, 1080};
    // Without composition on 7 or Vista, the maximised window is 16 pixels larger each way and
    // stands 8 pixels out: 1936 x 1056 at (-8, -8), or at (-8, 32) under a 40-pixel top bar. With
    // composition, or on XP, it fills the work area exactly. An auto-hide bar keeps one pixel
    // clear at its edge: 1079 high at the bottom, y 1 at the top, x -7 on the left.
    const Case cases[] = {
        {"7 without composition", WV_WINDOWS7, false, nullptr, {1936, 1056}, {-8, -8}},
        {"7 with composition", WV_WINDOWS7, true, nullptr, {1920, 1040}, {0, 0}},
        {"xp", WV_XP, false, nullptr, {1920, 1040}, {0, 0}},
        {"xp with a top task bar", WV_XP, false, [&](CFakeWindowSystem& f) { f.setSingleScreen(screen, ABE_TOP, 40); },
         {1920, 1040}, {0, 40}},
        {"vista without composition, top task bar", WV_VISTA, false,
         [&](CFakeWindowSystem& f) { f.setSingleScreen(screen, ABE_TOP, 40); }, {1936, 1056}, {-8, 32}},
        {"8 with composition, top task bar", WV_WINDOWS8, true,
         [&](CFakeWindowSystem& f) { f.setSingleScreen(screen, ABE_TOP, 40); }, {1920, 1040}, {0, 0}},
        {"auto-hide bottom", WV_WINDOWS7, true, [](CFakeWindowSystem& f) { autoHide(f, ABE_BOTTOM, {0, 1078, 1920, 1080}); },
         {1920, 1079}, {0, 0}},
        {"auto-hide top", WV_WINDOWS7, true, [](CFakeWindowSystem& f) { autoHide(f, ABE_TOP, {0, 0, 1920, 2}); },
         {1920, 1080}, {0, 1}},
        {"auto-hide left", WV_WINDOWS7, false, [](CFakeWindowSystem& f) { autoHide(f, ABE_LEFT, {0, 0, 2, 1080}); },
         {1936, 1096}, {-7, -8}},
        {"right task bar", WV_WINDOWS7, true, [&](CFakeWindowSystem& f) { f.setSingleScreen(screen, ABE_RIGHT, 40); },
         {1879, 1080}, {0, 0}},
        {"no task bar", WV_WINDOWS7, true, [&](CFakeWindowSystem& f) { f.setSingleScreen(screen, ABE_BOTTOM, 0); },
         {1920, 1080}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND hwnd = makeWindow(c.version, c.composition, c.setup);
        MINMAXINFO info;
        long result = -1;
        // The handler claims the message and reports result 0.
        EXPECT_TRUE(send(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info), &result));
        EXPECT_EQ(result, 0);
        EXPECT_EQ(info.ptMaxSize.x, c.maxSize.x);
        EXPECT_EQ(info.ptMaxSize.y, c.maxSize.y);
        EXPECT_EQ(info.ptMaxPosition.x, c.maxPosition.x);
        EXPECT_EQ(info.ptMaxPosition.y, c.maxPosition.y);
        // In every case here the minimum track size follows the window's 320 x 240 minimum size.
        EXPECT_EQ(info.ptMinTrackSize.x, 320);
        EXPECT_EQ(info.ptMinTrackSize.y, 240);
    }
}

TEST_F(StandardWindowMessagesTest, MinMaxInfoCountsBordersAsZeroWhenTheWindowInfoFails)
{
    const HWND hwnd = makeWindow(WV_WINDOWS7, false);
    // When the window info fails, the borders count as zero, so even without composition the
    // maximised window matches the 1920 x 1040 work area at (0, 0).
    windows.fake.window(hwnd).windowInfoFails = true;
    MINMAXINFO info;
    EXPECT_TRUE(send(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info)));
    EXPECT_EQ(info.ptMaxSize.x, 1920);
    EXPECT_EQ(info.ptMaxSize.y, 1040);
    EXPECT_EQ(info.ptMaxPosition.x, 0);
    EXPECT_EQ(info.ptMaxPosition.y, 0);
}

TEST_F(StandardWindowMessagesTest, PositionChangesSnapHalvesAndMaximisedWindowsPastTheirBorders)
{
    struct Case {
        const char* name;
        int version;
        bool composition;
        ScreenSetup setup;
        RECT windowRect; // where the window stands (picks the monitor)
        bool maximisedStyle;
        WINDOWPOS pos;
        WINDOWPOS expected;
        bool answer;
    };
    const RECT screen{0, 0, 1920, 1080};
    const RECT onFirst{100, 100, 500, 400};
    const RECT onSecond{2000, 100, 2400, 400};
    // Adds a second 1920 x 1080 screen right of the first; the onSecond rectangle places the
    // window on it.
    const ScreenSetup twoScreens = [](CFakeWindowSystem& f) { f.addScreen(RECT{1920, 0, 3840, 1080}); };
    auto P = [](int x, int y, int cx, int cy, UINT flags = 0) {
        WINDOWPOS p;
        p.x = x;
        p.y = y;
        p.cx = cx;
        p.cy = cy;
        p.flags = flags;
        return p;
    };
    // Without composition on 7, a snap grows 8 pixels at top and bottom (height + 16). A left half
    // also shifts to x -8 at the same width; a right half keeps its x and grows 8 wider. A middle
    // window, Vista and SWP_NOSIZE are left alone. With composition the full work area loses its
    // bottom row (1040 to 1039), and a maximised window outside the screen goes to (0, 0).
    const Case cases[] = {
        {"no size", WV_WINDOWS7, false, nullptr, onFirst, false, P(0, 0, 960, 1040, SWP_NOSIZE),
         P(0, 0, 960, 1040, SWP_NOSIZE), false},
        {"left half", WV_WINDOWS7, false, nullptr, onFirst, false, P(0, 0, 960, 1040), P(-8, -8, 960, 1056), false},
        {"right half", WV_WINDOWS7, false, nullptr, onFirst, false, P(960, 0, 960, 1040), P(960, -8, 968, 1056), false},
        {"left half of a second screen", WV_WINDOWS7, false, twoScreens, onSecond, false, P(1920, 0, 960, 1080),
         P(1912, -8, 960, 1096), false},
        {"right half of a second screen", WV_WINDOWS7, false, twoScreens, onSecond, false, P(2880, 0, 960, 1080),
         P(2880, -8, 968, 1096), false},
        {"right half beside a left task bar", WV_WINDOWS7, false,
         [&](CFakeWindowSystem& f) { f.setSingleScreen(screen, ABE_LEFT, 40); }, onFirst, false, P(980, 0, 940, 1080),
         P(980, -8, 948, 1096), false},
        {"somewhere in the middle", WV_WINDOWS7, false, nullptr, onFirst, false, P(100, 100, 400, 300),
         P(100, 100, 400, 300), false},
        {"maximised", WV_WINDOWS7, false, nullptr, onFirst, true, P(0, 0, 1920, 1040), P(-8, -8, 1920, 1056), true},
        {"maximised on a second screen", WV_WINDOWS7, false, twoScreens, onSecond, true, P(1920, 0, 1920, 1080),
         P(1912, -8, 1920, 1096), true},
        {"vista leaves it alone", WV_VISTA, false, nullptr, onFirst, false, P(0, 0, 960, 1040), P(0, 0, 960, 1040), false},
        {"composition: the whole work area", WV_WINDOWS7, true, nullptr, onFirst, false, P(5, 5, 1920, 1040),
         P(0, 0, 1920, 1039), false},
        {"composition: maximised off the screen", WV_WINDOWS7, true, nullptr, onFirst, true, P(-32000, -32000, 400, 300),
         P(0, 0, 400, 300), false},
        {"composition: maximised beyond the right", WV_WINDOWS7, true, nullptr, onFirst, true, P(1920, 1040, 400, 300),
         P(0, 0, 400, 300), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND hwnd = makeWindow(c.version, c.composition, c.setup);
        // The window's current rectangle picks the monitor the request is measured against.
        windows.fake.window(hwnd).rect = c.windowRect;
        if (c.maximisedStyle)
            windows.fake.window(hwnd).style |= WS_MAXIMIZE;
        WINDOWPOS pos = c.pos;
        // The message counts as handled only for a maximised window without composition.
        EXPECT_EQ(send(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos)), c.answer);
        EXPECT_EQ(pos.x, c.expected.x);
        EXPECT_EQ(pos.y, c.expected.y);
        EXPECT_EQ(pos.cx, c.expected.cx);
        EXPECT_EQ(pos.cy, c.expected.cy);
    }
    const HWND hwnd = makeWindow(WV_WINDOWS7, false);
    // A null WINDOWPOS is not handled.
    EXPECT_FALSE(send(hwnd, WM_WINDOWPOSCHANGING, 0, 0));
}

// After each position change, the Qt window state follows the native style and where the window
// lands.
TEST_F(StandardWindowMessagesTest, PositionChangesKeepTheWindowStateInStep)
{
    struct Case {
        const char* name;
        bool composition;
        Qt::WindowStates before;
        LONG style;
        RECT pos; // x, y, cx, cy
        Qt::WindowStates after;
    };
    // Without composition, covering the work area with WS_MAXIMIZE means maximised and landing
    // inside it clears the state. The parked position at -32000 minimises a maximised window but
    // leaves a normal one normal. With composition, the cases set WS_MAXIMIZE or WS_MINIMIZE to
    // reach those states.
    const Case cases[] = {
        {"covers the work area maximised", false, Qt::WindowNoState, WS_MAXIMIZE, {0, 0, 1920, 1040}, Qt::WindowMaximized},
        {"back within the work area", false, Qt::WindowMaximized, 0, {100, 100, 400, 300}, Qt::WindowNoState},
        {"parked outside", false, Qt::WindowMaximized, 0, {-32000, -32000, 160, 28}, Qt::WindowMinimized},
        {"normal stays normal", false, Qt::WindowNoState, 0, {-32000, -32000, 160, 28}, Qt::WindowNoState},
        {"composition: maximised", true, Qt::WindowNoState, WS_MAXIMIZE, {0, 0, 1920, 1040}, Qt::WindowMaximized},
        {"composition: minimised", true, Qt::WindowNoState, WS_MINIMIZE, {-32000, -32000, 160, 28}, Qt::WindowMinimized},
        {"composition: within", true, Qt::WindowMaximized, 0, {100, 100, 400, 300}, Qt::WindowNoState},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND hwnd = makeWindow(WV_WINDOWS7, c.composition);
        window->setWindowState(c.before);
        windows.fake.window(hwnd).style |= c.style;
        WINDOWPOS pos;
        pos.x = c.pos.left;
        pos.y = c.pos.top;
        pos.cx = c.pos.right;
        pos.cy = c.pos.bottom;
        // Only the resulting state is checked here, not the answer.
        send(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos));
        EXPECT_EQ(window->windowState(), c.after);
    }
}

TEST_F(StandardWindowMessagesTest, TheTaskBarsWindowMenuRequestOpensTheWindowMenuUnlessBlocked)
{
    const HWND hwnd = makeWindow(WV_WINDOWS7, false);
    window->resize(400, 300);
    window->show();
    QApplication::processEvents();
    // The fake cursor position is where the menu is expected to open.
    windows.fake.cursor = POINT{300, 200};
    bool answer = false;
    const CaughtMenu menu = catchMenu([&]() { answer = send(hwnd, WM_POPUPSYSTEMMENU, 0, 0); });
    EXPECT_TRUE(answer);
    ASSERT_TRUE(menu.opened);
    EXPECT_EQ(menu.className, QStringLiteral("CIxoMenu"));
    EXPECT_EQ(menu.pos, QPoint(300, 200));
    EXPECT_EQ(menu.texts.last(), QStringLiteral("Close"));

    // Once the window is blocked, the request is still claimed but no menu opens.
    QEvent blocked(QEvent::WindowBlocked);
    QApplication::sendEvent(window.get(), &blocked);
    ASSERT_TRUE(window->isBlocked());
    const CaughtMenu none = catchMenu([&]() { answer = send(hwnd, WM_POPUPSYSTEMMENU, 0, 0); });
    EXPECT_TRUE(answer);
    EXPECT_FALSE(none.opened);
}

TEST_F(StandardWindowMessagesTest, AMaximisedWindowMovedAboveTheWorkAreaComesBackUnderATopTaskBar)
{
    struct Case {
        const char* name;
        bool maximised;
        int x;
        int y;
        QStringList journal;
    };
    // Under a 40-pixel top bar, a maximised window whose y is above 40 is moved down to y 40 with
    // its x kept. One already at y 40, or not maximised, is left where it is.
    const Case cases[] = {
        {"above the work area", true, 5, 0, {QStringLiteral("SetWindowPos 5 40 0 0 0x5")}},
        {"left of the screen", true, -8, -8, {QStringLiteral("SetWindowPos -8 40 0 0 0x5")}},
        {"on the work area", true, 5, 40, {}},
        {"not maximised", false, 5, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND hwnd = makeWindow(WV_WINDOWS7, true, [](CFakeWindowSystem& f) {
            f.setSingleScreen(RECT{0, 0, 1920, 1080}, ABE_TOP, 40);
        });
        if (c.maximised)
            windows.fake.window(hwnd).style |= WS_MAXIMIZE;
        windows.fake.journal.clear();
        // WM_MOVE packs x into the low 16 bits and y into the high 16 bits, so -8 becomes 0xFFF8.
        // The -8 expected in the journal shows the handler reads both words as signed.
        const LPARAM lParam = LPARAM((quint32(quint16(c.y)) << 16) | quint16(c.x));
        // WM_MOVE is not claimed, even when the window is moved.
        EXPECT_FALSE(send(hwnd, WM_MOVE, 0, lParam));
        // Only the SetWindowPos entries of the fake's journal are compared.
        EXPECT_EQ(windows.fake.journal.filter(QStringLiteral("SetWindowPos")), c.journal);
    }
}

TEST_F(StandardWindowMessagesTest, ShowingOffersMaximiseWithoutCompositionOnSevenAndLater)
{
    struct Case {
        const char* name;
        int version;
        bool composition;
        bool refuses;
        bool maximiseBox;
    };
    // On show, only Windows 7 and 8 without composition gain WS_MAXIMIZEBOX. With composition or
    // on Vista the popup style stays without it, and a failing SetWindowLong leaves it off and
    // logs one warning.
    const Case cases[] = {
        {"7 without composition", WV_WINDOWS7, false, false, true},
        {"8 without composition", WV_WINDOWS8, false, false, true},
        {"7 with composition", WV_WINDOWS7, true, false, false},
        {"vista without composition", WV_VISTA, false, false, false},
        {"window system refuses", WV_WINDOWS7, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND hwnd = makeWindow(c.version, c.composition);
        windows.fake.window(hwnd).style = WS_POPUP;
        windows.fake.window(hwnd).setWindowLongFails = c.refuses;
        warnings.clear();
        // The warning collector is installed only around the send, and the previous handler is put
        // back afterwards.
        const QtMessageHandler previous = qInstallMessageHandler(&collectWarning);
        EXPECT_FALSE(send(hwnd, WM_SHOWWINDOW, 1, 0));
        qInstallMessageHandler(previous);
        EXPECT_EQ(bool(windows.fake.window(hwnd).style & WS_MAXIMIZEBOX), c.maximiseBox);
        // A refusal is reported, never passed over in silence.
        EXPECT_EQ(warnings.filter(QStringLiteral("refused the maximise box")).size(), c.refuses ? 1 : 0);
    }
}

TEST_F(StandardWindowMessagesTest, OtherMessagesGoToTheWindowBase)
{
    HWND hwnd = makeWindow(WV_WINDOWS7, true);
    // WM_NCCALCSIZE is claimed only with composition. Without composition, and for messages such
    // as WM_MOUSEMOVE, winEvent returns false.
    EXPECT_TRUE(send(hwnd, WM_NCCALCSIZE, 0, 0));
    hwnd = makeWindow(WV_WINDOWS7, false);
    EXPECT_FALSE(send(hwnd, WM_NCCALCSIZE, 0, 0));
    EXPECT_FALSE(send(hwnd, WM_MOUSEMOVE, 0, 0));
}

TEST_F(StandardWindowMessagesTest, WithoutAMonitorTheMessagesChangeNothingButTheMinimumSize)
{
    for (bool composition : {false, true}) {
        SCOPED_TRACE(composition);
        // Clearing the fake's screens leaves no monitor for the window.
        const HWND hwnd = makeWindow(WV_WINDOWS7, composition, [](CFakeWindowSystem& f) { f.screens.clear(); });
        windows.fake.window(hwnd).style |= WS_MAXIMIZE;
        MINMAXINFO info;
        // These seeded values must come back untouched; only the minimum track size is written.
        info.ptMaxSize = POINT{111, 222};
        info.ptMaxPosition = POINT{3, 4};
        EXPECT_TRUE(send(hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info)));
        EXPECT_EQ(info.ptMaxSize.x, 111);
        EXPECT_EQ(info.ptMaxSize.y, 222);
        EXPECT_EQ(info.ptMaxPosition.x, 3);
        EXPECT_EQ(info.ptMaxPosition.y, 4);
        EXPECT_EQ(info.ptMinTrackSize.x, 320);

        WINDOWPOS pos;
        pos.x = 0;
        pos.y = 0;
        pos.cx = 960;
        pos.cy = 1040;
        // The position request is neither claimed nor changed.
        EXPECT_FALSE(send(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&pos)));
        EXPECT_EQ(pos.x, 0);
        EXPECT_EQ(pos.y, 0);
        EXPECT_EQ(pos.cy, 1040);

        windows.fake.journal.clear();
        // With no monitor, WM_MOVE issues no SetWindowPos.
        EXPECT_FALSE(send(hwnd, WM_MOVE, 0, 0));
        EXPECT_TRUE(windows.fake.journal.filter(QStringLiteral("SetWindowPos")).isEmpty());
    }
}
