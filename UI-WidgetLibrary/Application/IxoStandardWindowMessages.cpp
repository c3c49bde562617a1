// The standard window's answers to the window system's messages: maximise
// to the work area, snapped halves, the task bar's window menu, moves under
// a top task bar.

#include "UI-WidgetLibrary/Application/IxoStandardWindow.h"

#include "Platform/WinSystem.h"
#include "UI-WidgetLibrary/Application/IxoCaptionMenuBar.h"
#include "UI-WidgetLibrary/Application/IxoNativeWindow.h"
#include "UI-WidgetLibrary/Application/IxoStandardWindowPrivate.h"

#include <QMenu>

#include <cstdlib>
#include <memory>

using namespace WinWindows;

namespace {

// Message the task bar sends to ask for the window menu.
constexpr UINT kTaskBarWindowMenu = WM_POPUPSYSTEMMENU;

// The whole monitor rectangle and its work area, the part left free by task bars.
struct MonitorAreas {
    RECT monitor;
    RECT work;
};

// Returns false and leaves areas untouched when GetMonitorInfo fails; which chooses the fallback
// monitor when the window is on none.
bool monitorAreas(HWND hwnd, DWORD which, MonitorAreas* areas)
{
    MONITORINFOEX info;
    info.cbSize = MONITORINFOEX_SIZE;
    if (!GetMonitorInfo(MonitorFromWindow(hwnd, which), &info))
        return false;
    areas->monitor = info.rcMonitor;
    areas->work = info.rcWork;
    return true;
}

// Zero when the window system cannot tell.
void borderWidths(HWND hwnd, int* bx, int* by)
{
    WINDOWINFO info;
    info.cbSize = sizeof(WINDOWINFO);
    if (!GetWindowInfo(hwnd, &info)) {
        *bx = *by = 0;
        return;
    }
    *bx = int(info.cxWindowBorders);
    *by = int(info.cyWindowBorders);
}

} // namespace

// A null message is never consumed. WM_SHOWWINDOW and WM_MOVE are only observed, so the default
// processing still runs.
bool CIxoStandardWindow::winEvent(MSG* message, long* result)
{
    if (!message)
        return false;
    switch (message->message) {
    case WM_SHOWWINDOW:
        onShowWindow();
        return false;
    case WM_GETMINMAXINFO:
        if (result)
            *result = 0;
        return onGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(message->lParam));
    case WM_WINDOWPOSCHANGING:
        return onWindowPosChanging(reinterpret_cast<WINDOWPOS*>(message->lParam));
    case kTaskBarWindowMenu:
        // The task bar's menu request is always consumed; the menu shows only when no modal dialog
        // blocks the window and the caption exists, and unique_ptr deletes it once exec returns.
        if (!d->layer->isVisible() && d->captionBar) {
            std::unique_ptr<QMenu> menu(d->captionBar->createSystemMenu());
            POINT cursor;
            GetCursorPos(&cursor);
            menu->exec(QPoint(cursor.x, cursor.y));
        }
        return true;
    case WM_MOVE:
        onMove(message->lParam);
        return false;
    default: {
        bool handled = false;
        // The private handler's answer counts only when it says it handled the message.
        const bool answer = d->winEvent(this, message, result, &handled);
        return handled ? answer : false;
    }
    }
}

void CIxoStandardWindow::onShowWindow()
{
    // Only Windows 7 or later without composition gets the maximise box style added.
    if (d->isCompositionEnabled() || CIxoStandardWindowPrivate::ntVersion() < WV_WINDOWS7)
        return;
    const HWND hwnd = ixoNativeWindow(this);
    const LONG style = GetWindowLong(hwnd, GWL_STYLE);
    // A zero return can also mean the old style was zero, so the last error tells failure apart.
    if (SetWindowLong(hwnd, GWL_STYLE, style | WS_MAXIMIZEBOX) == 0 && WinSystem::GetLastError() != 0)
        qWarning("CIxoStandardWindow: the window system refused the maximise box (!err)");
}

bool CIxoStandardWindow::onGetMinMaxInfo(MINMAXINFO* info)
{
    if (!info)
        return true;
    const HWND hwnd = ixoNativeWindow(this);
    MonitorAreas areas;
    // Always measured on the primary monitor. If that fails, only the minimum track size below is
    // set.
    if (monitorAreas(hwnd, MONITOR_DEFAULTTOPRIMARY, &areas)) {
        const RECT& w = areas.work;
        const RECT& m = areas.monitor;
        int bx = 0;
        int by = 0;
        borderWidths(hwnd, &bx, &by);
        const bool vistaOrLater = CIxoStandardWindowPrivate::ntVersion() >= WV_VISTA;
        const LONG workWidth = std::abs(w.right - w.left);
        const LONG workHeight = std::abs(w.bottom - w.top);
        if (vistaOrLater && !d->isCompositionEnabled()) {
            // Vista or later without composition: the invisible borders go outside the work area.
            // A 1920 × 1040 work area at (0, 0) with 8-pixel borders gives 1936 × 1056 at (-8,
            // -8).
            info->ptMaxSize = POINT{workWidth + 2 * bx, workHeight + 2 * by};
            info->ptMaxPosition = POINT{w.left - bx, w.top - by};
        } else if (!vistaOrLater) {
            // Before Vista the position is the work area's offset within the monitor.
            info->ptMaxPosition = POINT{std::abs(m.left - w.left), std::abs(m.top - w.top)};
            info->ptMaxSize = POINT{workWidth, workHeight};
        } else {
            info->ptMaxSize = POINT{workWidth, workHeight};
            info->ptMaxPosition = POINT{m.left, m.top};
        }
        // Leave a pixel free where an auto-hide task bar waits to slide in.
        APPBARDATA bar;
        bar.cbSize = sizeof(APPBARDATA);
        if (SHAppBarMessage(ABM_GETTASKBARPOS, &bar)) {
            // The bar's edge decides which side gives up one pixel: the size shrinks for a bottom
            // or right bar, and the position moves in for a top or left bar.
            if (bar.uEdge == ABE_BOTTOM && bar.rc.top < w.bottom)
                info->ptMaxSize.y -= 1;
            else if (bar.uEdge == ABE_TOP && bar.rc.bottom > w.top)
                info->ptMaxPosition.y += 1;
            else if (bar.uEdge == ABE_LEFT && bar.rc.right > w.left)
                info->ptMaxPosition.x += 1;
            else if (bar.uEdge == ABE_RIGHT && bar.rc.left == w.right)
                info->ptMaxSize.x -= 1;
        }
    }
    // Set even when the monitor query failed, so the widget's minimum size is always enforced.
    info->ptMinTrackSize = POINT{minimumWidth(), minimumHeight()};
    return true;
}

bool CIxoStandardWindow::onWindowPosChanging(WINDOWPOS* pos)
{
    if (!pos)
        return false;
    const HWND hwnd = ixoNativeWindow(this);
    const LONG style = GetWindowLong(hwnd, GWL_STYLE);
    const bool maximised = style & WS_MAXIMIZE;
    const Qt::WindowStates state = windowState();
    MonitorAreas areas;

    // Without composition this applies only on Windows 7 or later with a known monitor, and only
    // to moves that change the size.
    if (!d->isCompositionEnabled()) {
        if (CIxoStandardWindowPrivate::ntVersion() < WV_WINDOWS7 || !monitorAreas(hwnd, MONITOR_DEFAULTTONEAREST, &areas))
            return false;
        if (pos->flags & SWP_NOSIZE)
            return false;
        const RECT& w = areas.work;
        const int ww = w.right - w.left;
        const int wh = w.bottom - w.top;
        int bx = 0;
        int by = 0;
        borderWidths(hwnd, &bx, &by);

        // covers means the new rectangle takes up the whole work area; a maximised style then sets
        // the Qt maximised state.
        const bool covers = pos->x <= w.left && pos->y <= w.top && pos->cx >= ww && pos->cy >= wh;
        if (covers && maximised) {
            setWindowState((state & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) | Qt::WindowMaximized);
        } else if (!covers && state != Qt::WindowNoState && !maximised) {
            // A window leaving a non-normal state becomes normal if it fits inside the work area,
            // and otherwise minimised and inactive.
            const bool within = pos->x >= w.left && pos->y >= w.top && pos->cx <= ww && pos->cy <= wh;
            if (within)
                setWindowState(state & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
            else
                setWindowState((state & ~(Qt::WindowActive | Qt::WindowMaximized | Qt::WindowFullScreen))
                               | Qt::WindowMinimized);
        }

        // Snapped halves keep their invisible borders outside the work area.
        APPBARDATA bar;
        bar.cbSize = sizeof(APPBARDATA);
        const bool taskBarLeft = SHAppBarMessage(ABM_GETTASKBARPOS, &bar) && bar.uEdge == ABE_LEFT;
        // A left half at the work area's top-left corner, full work height: with 8-pixel borders,
        // (0, 0, 960, 1040) becomes (-8, -8, 960, 1056).
        if (pos->x == w.left && pos->y == w.top && pos->cy == wh) {
            pos->x = w.left - bx;
            pos->y = w.top - by;
            pos->cy = wh + 2 * by;
        } else if (((pos->x + pos->cx == ww || pos->x + pos->cx == w.right) && pos->y == w.top && pos->cy == wh)
                   || (taskBarLeft && pos->x + pos->cx == w.right && pos->y == w.top && pos->cy == w.bottom)) {
            // A right half keeps its x, moves up by the border and grows by one border in width
            // and two in height.
            pos->y = w.top - by;
            pos->cx = pos->cx + bx;
            pos->cy = wh + 2 * by;
        }
        if (maximised) {
            // A maximised window is pinned to the work area's corner minus the borders, and the
            // message is consumed.
            pos->x = w.left - bx;
            pos->y = w.top - by;
            return true;
        }
        return false;
    }

    if (!monitorAreas(hwnd, MONITOR_DEFAULTTOPRIMARY, &areas))
        return false;
    const RECT& w = areas.work;
    // With composition, a window exactly the work area's size is moved to the work area's origin
    // and made one row shorter.
    if (pos->cx == w.right - w.left && pos->cy == w.bottom - w.top) {
        pos->x = w.left;
        pos->y = w.top;
        pos->cy -= 1;
    }
    if (maximised) {
        // A maximised window lying wholly outside the work area on an axis is pulled back to the
        // work area's edge.
        if (pos->x >= w.right || pos->x + pos->cx <= w.left)
            pos->x = w.left;
        if (pos->y + pos->cy <= w.top || pos->y >= w.bottom)
            pos->y = w.top;
        setWindowState((state & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) | Qt::WindowMaximized);
    } else if (style & WS_MINIMIZE) {
        setWindowState((state & ~(Qt::WindowMaximized | Qt::WindowFullScreen)) | Qt::WindowMinimized);
    } else if (pos->x >= w.left && pos->y >= w.top && pos->x + pos->cx <= w.right && pos->y + pos->cy <= w.bottom) {
        setWindowState(state & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    }
    // Not consumed, so the window system still applies the changed position.
    return false;
}

void CIxoStandardWindow::onMove(LPARAM lParam)
{
    const HWND hwnd = ixoNativeWindow(this);
    // Only maximised windows are corrected.
    if (!(GetWindowLong(hwnd, GWL_STYLE) & WS_MAXIMIZE))
        return;
    MonitorAreas areas;
    if (!monitorAreas(hwnd, MONITOR_DEFAULTTOPRIMARY, &areas))
        return;
    // The position is packed as two signed 16-bit halves; the short cast keeps negative
    // coordinates on monitors left of or above the primary.
    const int x = static_cast<short>(lParam & 0xFFFF);
    const int y = static_cast<short>((lParam >> 16) & 0xFFFF);
    // A maximised window moved above the work area, under a top task bar, goes back to the work
    // area's top and keeps its x.
    if (y < areas.work.top)
        SetWindowPos(hwnd, nullptr, x, areas.work.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}
