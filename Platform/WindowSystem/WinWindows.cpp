/*
 * Implements Win32 calls for windows, monitors, library loading and system move or resize. Each
 * checks its arguments, sets the last error on failure and forwards to WindowSystem::current().
 * Monitor handles are positions in the monitor list plus one, so a handle names whatever monitor
 * sits at that position when it is used. LoadLibraryEx accepts only bare names searched in the
 * system folder and records each accepted name in a mutex-guarded list that
 * WindowSystemTestControl reads back. Only dwmapi.dll, and only with a desktop window manager,
 * yields a module, whose two functions GetProcAddress hands out.
 */
#include "Platform/WindowSystem/WinWindows.h"

#include "Platform/WinSystem.h"
#include "Platform/WindowSystem/WindowSystem.h"
#include "Platform/WindowSystem/testing/WindowSystemTestControl.h"

#include <QMutex>
#include <QMutexLocker>
#include <QWindow>

#include <climits>
#include <cstring>

namespace {

struct Module {
    const char* name;
};
// Its address is the HMODULE for dwmapi.dll, and GetProcAddress recognises the module by that
// address.
const Module kDwmApi{"dwmapi.dll"};

QMutex g_loadsMutex;
// Shared with the test-control functions and touched only under g_loadsMutex.
QStringList g_libraryLoads;

HRESULT dwmIsCompositionEnabled(BOOL* enabled)
{
    if (!enabled)
        return E_INVALIDARG;
    return WindowSystem::current().isCompositionEnabled(enabled);
}

HRESULT dwmExtendFrameIntoClientArea(HWND hwnd, const WinWindows::MARGINS* margins)
{
    if (!hwnd || !margins)
        return E_INVALIDARG;
    return WindowSystem::current().extendFrameIntoClientArea(hwnd, *margins);
}

WinWindows::HMONITOR monitorHandle(int index)
{
    // Index plus one, so the first monitor is handle 1 and no valid handle is null.
    return reinterpret_cast<WinWindows::HMONITOR>(static_cast<std::intptr_t>(index + 1));
}

bool contains(const WinWindows::RECT& r, const WinWindows::POINT& p)
{
    // Right and bottom are exclusive: a point at x = right lies outside.
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

long long distanceSquared(const WinWindows::RECT& r, const WinWindows::POINT& p)
{
    // Distance to the nearest pixel inside, with right - 1 as the last column: for left 0, right
    // 1920 and x 2000, dx is 81.
    const long long dx = p.x < r.left ? r.left - p.x : p.x >= r.right ? p.x - r.right + 1 : 0;
    const long long dy = p.y < r.top ? r.top - p.y : p.y >= r.bottom ? p.y - r.bottom + 1 : 0;
    return dx * dx + dy * dy;
}

long long overlap(const WinWindows::RECT& a, const WinWindows::RECT& b)
{
    const long long w = qMin(a.right, b.right) - qMax(a.left, b.left);
    const long long h = qMin(a.bottom, b.bottom) - qMax(a.top, b.top);
    // Zero when the rectangles only touch or lie apart.
    return w > 0 && h > 0 ? w * h : 0;
}

int primaryIndex(const QList<CWindowSystem::Monitor>& monitors)
{
    for (int i = 0; i < monitors.size(); ++i) {
        if (monitors[i].primary)
            return i;
    }
    // With no monitor marked primary the first one is used; -1 comes only from an empty list.
    return monitors.isEmpty() ? -1 : 0;
}

WinWindows::HMONITOR fallbackMonitor(const QList<CWindowSystem::Monitor>& monitors, const WinWindows::POINT& point, DWORD flags)
{
    // Only these two flags have a fallback; any other, such as MONITOR_DEFAULTTONULL, gives null.
    if (flags == WinWindows::MONITOR_DEFAULTTOPRIMARY) {
        const int primary = primaryIndex(monitors);
        return primary < 0 ? nullptr : monitorHandle(primary);
    }
    if (flags == WinWindows::MONITOR_DEFAULTTONEAREST) {
        int nearest = -1;
        long long best = LLONG_MAX;
        for (int i = 0; i < monitors.size(); ++i) {
            const long long d = distanceSquared(monitors[i].monitor, point);
            // The strict comparison keeps the earlier monitor when two are equally near.
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        return nearest < 0 ? nullptr : monitorHandle(nearest);
    }
    return nullptr;
}

} // namespace

namespace WinWindows {

int WindowsVersion()
{
    return WindowSystem::current().windowsVersion();
}

QWindow* windowOf(HWND hwnd)
{
    return static_cast<QWindow*>(hwnd);
}

HMODULE LoadLibraryEx(const QString& name, HANDLE, DWORD flags)
{
    // Names are compared in lower case with .dll supplied, so DwmApi becomes dwmapi.dll.
    QString wanted = name.toLower();
    if (!wanted.endsWith(QLatin1String(".dll")))
        wanted += QLatin1String(".dll");
    // A path, or a call without LOAD_LIBRARY_SEARCH_SYSTEM32, fails here and is not recorded.
    if (!(flags & LOAD_LIBRARY_SEARCH_SYSTEM32) || wanted.contains(QLatin1Char('/'))
        || wanted.contains(QLatin1Char('\\'))) {
        WinSystem::SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    {
        QMutexLocker lock(&g_loadsMutex);
        // The name is recorded before the lookup, so a name that then fails with
        // ERROR_MOD_NOT_FOUND still appears in libraryLoads.
        g_libraryLoads << wanted + QStringLiteral(" from the system folder");
    }
    if (wanted == QLatin1String(kDwmApi.name) && WindowSystem::current().hasDesktopWindowManager())
        return const_cast<Module*>(&kDwmApi);
    WinSystem::SetLastError(ERROR_MOD_NOT_FOUND);
    return nullptr;
}

FARPROC GetProcAddress(HMODULE module, const char* name)
{
    if (module != &kDwmApi || !name) {
        WinSystem::SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // The local functions are cast to FARPROC, and a caller must cast them back to their exact
    // signatures.
    if (std::strcmp(name, "DwmIsCompositionEnabled") == 0)
        return reinterpret_cast<FARPROC>(&dwmIsCompositionEnabled);
    if (std::strcmp(name, "DwmExtendFrameIntoClientArea") == 0)
        return reinterpret_cast<FARPROC>(&dwmExtendFrameIntoClientArea);
    WinSystem::SetLastError(ERROR_PROC_NOT_FOUND);
    return nullptr;
}

LONG GetWindowLong(HWND hwnd, int index)
{
    LONG value = 0;
    if (!hwnd || !WindowSystem::current().windowLong(hwnd, index, &value)) {
        WinSystem::SetLastError(ERROR_INVALID_HANDLE);
        return 0;
    }
    return value;
}

LONG SetWindowLong(HWND hwnd, int index, LONG value)
{
    LONG previous = 0;
    CWindowSystem& system = WindowSystem::current();
    // The old value is read first, so an index windowLong does not know fails before anything is
    // written.
    if (!hwnd || !system.windowLong(hwnd, index, &previous) || !system.setWindowLong(hwnd, index, value)) {
        WinSystem::SetLastError(ERROR_ACCESS_DENIED);
        return 0;
    }
    // A previous value of 0 is told apart from a failure by the last error.
    WinSystem::SetLastError(ERROR_SUCCESS);
    return previous;
}

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    if (!hwnd) {
        WinSystem::SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return WindowSystem::current().setWindowPos(hwnd, insertAfter, x, y, cx, cy, flags) ? TRUE : FALSE;
}

BOOL GetWindowInfo(HWND hwnd, WINDOWINFO* info)
{
    if (!hwnd || !info || !WindowSystem::current().windowInfo(hwnd, info)) {
        WinSystem::SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    info->cbSize = sizeof(WINDOWINFO);
    return TRUE;
}

HMONITOR MonitorFromPoint(POINT point, DWORD flags)
{
    const QList<CWindowSystem::Monitor> monitors = WindowSystem::current().monitors();
    for (int i = 0; i < monitors.size(); ++i) {
        // The first monitor containing the point wins, in list order.
        if (contains(monitors[i].monitor, point))
            return monitorHandle(i);
    }
    return fallbackMonitor(monitors, point, flags);
}

HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags)
{
    CWindowSystem& system = WindowSystem::current();
    const QList<CWindowSystem::Monitor> monitors = system.monitors();
    RECT rect;
    // Without a window or its rectangle, the primary is answered for every flag except
    // MONITOR_DEFAULTTONULL.
    if (!hwnd || !system.windowRect(hwnd, &rect)) {
        const int primary = primaryIndex(monitors);
        return flags == MONITOR_DEFAULTTONULL || primary < 0 ? nullptr : monitorHandle(primary);
    }
    int best = -1;
    long long bestArea = 0;
    for (int i = 0; i < monitors.size(); ++i) {
        const long long area = overlap(monitors[i].monitor, rect);
        // The largest overlap wins, the earlier monitor on a tie: a window 300 pixels wide on one
        // monitor and 500 on the next, at equal height, gets the next.
        if (area > bestArea) {
            bestArea = area;
            best = i;
        }
    }
    if (best >= 0)
        return monitorHandle(best);
    // With no overlap at all, the window's centre goes through the same fallback as a point.
    const POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    return fallbackMonitor(monitors, centre, flags);
}

BOOL GetMonitorInfo(HMONITOR monitor, MONITORINFOEX* info)
{
    constexpr DWORD kMonitorInfoSize = 40;
    // 40 is the size of the plain monitor info, and only the extended size also receives the
    // device name.
    if (!info || (info->cbSize != MONITORINFOEX_SIZE && info->cbSize != kMonitorInfoSize))
        return FALSE;
    const QList<CWindowSystem::Monitor> monitors = WindowSystem::current().monitors();
    // Undoes monitorHandle's plus one, so null and out-of-range handles fail.
    const std::intptr_t index = reinterpret_cast<std::intptr_t>(monitor) - 1;
    if (index < 0 || index >= monitors.size())
        return FALSE;
    const CWindowSystem::Monitor& found = monitors[int(index)];
    info->rcMonitor = found.monitor;
    info->rcWork = found.work;
    info->dwFlags = found.primary ? MONITORINFOF_PRIMARY : 0;
    if (info->cbSize == MONITORINFOEX_SIZE)
        info->szDevice = found.device;
    return TRUE;
}

std::uintptr_t SHAppBarMessage(DWORD message, APPBARDATA* data)
{
    if (message != ABM_GETTASKBARPOS || !data)
        return 0;
    UINT edge = 0;
    RECT rect;
    if (!WindowSystem::current().taskBar(&edge, &rect))
        return 0;
    data->uEdge = edge;
    data->rc = rect;
    return 1;
}

BOOL GetCursorPos(POINT* point)
{
    return point && WindowSystem::current().cursorPos(point) ? TRUE : FALSE;
}

BOOL ReleaseCapture()
{
    return WindowSystem::current().releaseCapture() ? TRUE : FALSE;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!hwnd) {
        WinSystem::SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    CWindowSystem& system = WindowSystem::current();
    if (message == WM_SYSCOMMAND) {
        // A system command keeps extra data in its low four bits, here the WMSZ_ edge: SC_SIZE |
        // WMSZ_BOTTOMRIGHT splits into SC_SIZE and WMSZ_BOTTOMRIGHT.
        const WPARAM command = wParam & 0xFFF0;
        if (command == SC_MOVE)
            return system.beginSystemMove(hwnd) ? TRUE : FALSE;
        if (command == SC_SIZE) {
            const int edge = int(wParam & 0x000F);
            // An edge outside WMSZ_LEFT..WMSZ_BOTTOMRIGHT, including 0, fails without reaching the
            // window system.
            if (edge < int(WMSZ_LEFT) || edge > int(WMSZ_BOTTOMRIGHT))
                return FALSE;
            return system.beginSystemResize(hwnd, edge) ? TRUE : FALSE;
        }
    }
    // Every other message and system command goes to the window system's postMessage.
    return system.postMessage(MSG{hwnd, message, wParam, lParam}) ? TRUE : FALSE;
}

HMENU GetSystemMenu(HWND hwnd, BOOL)
{
    // The window handle doubles as its system-menu handle.
    return hwnd && WindowSystem::current().hasSystemMenu(hwnd) ? hwnd : nullptr;
}

BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove)
{
    // Serves only the call that removes queued WM_MOUSEMOVE for one window; any other filter
    // answers FALSE.
    if (!hwnd || filterMin != WM_MOUSEMOVE || filterMax != WM_MOUSEMOVE || !(remove & PM_REMOVE))
        return FALSE;
    if (!WindowSystem::current().dropQueuedMouseMoves(hwnd))
        return FALSE;
    if (msg)
        *msg = MSG{hwnd, WM_MOUSEMOVE, 0, 0};
    return TRUE;
}

int SetWindowRgn(HWND hwnd, const QRegion& region, BOOL)
{
    return hwnd && WindowSystem::current().setWindowRegion(hwnd, region) ? 1 : 0;
}

BOOL SetLayeredWindowAttributes(HWND hwnd, DWORD, BYTE alpha, DWORD flags)
{
    // LWA_ALPHA is required, and the colour key is ignored.
    if (!hwnd || !(flags & LWA_ALPHA))
        return FALSE;
    return WindowSystem::current().setWindowAlpha(hwnd, alpha) ? TRUE : FALSE;
}

} // namespace WinWindows

namespace WindowSystemTestControl {

QStringList libraryLoads()
{
    QMutexLocker lock(&g_loadsMutex);
    // Returns a copy taken under the lock.
    return g_libraryLoads;
}

void clearLibraryLoads()
{
    QMutexLocker lock(&g_loadsMutex);
    g_libraryLoads.clear();
}

} // namespace WindowSystemTestControl
