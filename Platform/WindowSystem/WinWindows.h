#pragma once
// Window-system area of the stand-in: desktop composition and frame
// extension, window style words, placement, monitors and their work areas,
// window borders, the task bar, system move and resize, the system menu,
// queued mouse moves, layered windows (mask and opacity) and the Windows
// version the window code branches on.
//
// The calls go to the installed window system: on Linux one built on Qt
// alone (QScreen, QWindow), in tests a recording fake
// (testing/WindowSystemTestControl.h). A window handle (HWND) is the
// QWindow* of a top-level window.

#include "Platform/WinTypes.h"

#include <QRegion>
#include <QString>

class QWindow;

namespace WinWindows {

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using HMONITOR = void*;
using HMENU = void*;
using HMODULE = void*;
using FARPROC = void (*)();

struct POINT {
    LONG x = 0;
    LONG y = 0;
};

struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

inline bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
inline bool operator!=(const RECT& a, const RECT& b) { return !(a == b); }

struct MSG {
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

struct WINDOWPOS {
    HWND hwnd = nullptr;
    HWND hwndInsertAfter = nullptr;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
};

struct MINMAXINFO {
    POINT ptReserved;
    POINT ptMaxSize;
    POINT ptMaxPosition;
    POINT ptMinTrackSize;
    POINT ptMaxTrackSize;
};

struct MONITORINFOEX {
    DWORD cbSize = 0;
    RECT rcMonitor;
    RECT rcWork;
    DWORD dwFlags = 0;
    QString szDevice;
};

struct WINDOWINFO {
    DWORD cbSize = 0;
    RECT rcWindow;
    RECT rcClient;
    DWORD dwStyle = 0;
    DWORD dwExStyle = 0;
    UINT cxWindowBorders = 0;
    UINT cyWindowBorders = 0;
};

struct MARGINS {
    int cxLeftWidth = 0;
    int cxRightWidth = 0;
    int cyTopHeight = 0;
    int cyBottomHeight = 0;
};

struct APPBARDATA {
    DWORD cbSize = 0;
    HWND hWnd = nullptr;
    UINT uCallbackMessage = 0;
    UINT uEdge = 0;
    RECT rc;
    LPARAM lParam = 0;
};

// Messages.
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_GETMINMAXINFO = 0x0024;
constexpr UINT WM_WINDOWPOSCHANGING = 0x0046;
constexpr UINT WM_NCCALCSIZE = 0x0083;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_POPUPSYSTEMMENU = 0x0313;
constexpr UINT WM_DWMCOMPOSITIONCHANGED = 0x031E;

// System commands (WM_SYSCOMMAND); SC_SIZE is followed by the edge 1..8
// (WMSZ_LEFT ... WMSZ_BOTTOMRIGHT).
constexpr WPARAM SC_SIZE = 0xF000;
constexpr WPARAM SC_MOVE = 0xF010;
constexpr WPARAM WMSZ_LEFT = 1;
constexpr WPARAM WMSZ_RIGHT = 2;
constexpr WPARAM WMSZ_TOP = 3;
constexpr WPARAM WMSZ_TOPLEFT = 4;
constexpr WPARAM WMSZ_TOPRIGHT = 5;
constexpr WPARAM WMSZ_BOTTOM = 6;
constexpr WPARAM WMSZ_BOTTOMLEFT = 7;
constexpr WPARAM WMSZ_BOTTOMRIGHT = 8;

// Window style word.
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr LONG WS_MAXIMIZEBOX = 0x00010000;
constexpr LONG WS_MINIMIZEBOX = 0x00020000;
constexpr LONG WS_THICKFRAME = 0x00040000;
constexpr LONG WS_SYSMENU = 0x00080000;
constexpr LONG WS_MAXIMIZE = 0x01000000;
constexpr LONG WS_CAPTION = 0x00C00000;
constexpr LONG WS_MINIMIZE = 0x20000000;
constexpr LONG WS_POPUP = static_cast<LONG>(0x80000000u);
constexpr LONG WS_EX_LAYERED = 0x00080000;

// SetWindowPos.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;

// Monitors.
constexpr DWORD MONITOR_DEFAULTTONULL = 0;
constexpr DWORD MONITOR_DEFAULTTOPRIMARY = 1;
constexpr DWORD MONITOR_DEFAULTTONEAREST = 2;
constexpr DWORD MONITORINFOF_PRIMARY = 1;
constexpr DWORD MONITORINFOEX_SIZE = 104;

// The task bar.
constexpr DWORD ABM_GETTASKBARPOS = 0x00000005;
constexpr UINT ABE_LEFT = 0;
constexpr UINT ABE_TOP = 1;
constexpr UINT ABE_RIGHT = 2;
constexpr UINT ABE_BOTTOM = 3;

// PeekMessage.
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

// Layered windows.
constexpr DWORD LWA_ALPHA = 0x00000002;

// Loading libraries from the system folder only.
constexpr DWORD LOAD_LIBRARY_SEARCH_SYSTEM32 = 0x00000800;

// Result of the desktop window manager beside S_OK and E_INVALIDARG.
constexpr HRESULT DWM_E_COMPOSITIONDISABLED = static_cast<HRESULT>(0x80263001u);

// Windows versions as the window code compares them (NT family).
constexpr int WV_XP = 0x0030;
constexpr int WV_2003 = 0x0040;
constexpr int WV_VISTA = 0x0080;
constexpr int WV_WINDOWS7 = 0x0090;
constexpr int WV_WINDOWS8 = 0x00a0;
constexpr int WV_NT_based = 0x00f0;
int WindowsVersion();

// The handle of a top-level window (its QWindow), null for none.
inline HWND handleOf(QWindow* window) { return window; }
QWindow* windowOf(HWND hwnd);

// Desktop window manager, found at run time in "dwmapi.dll" (absent before
// Vista).
using PFN_DwmIsCompositionEnabled = HRESULT (*)(BOOL* enabled);
using PFN_DwmExtendFrameIntoClientArea = HRESULT (*)(HWND hwnd, const MARGINS* margins);
// Loads a library. With LOAD_LIBRARY_SEARCH_SYSTEM32 only the system folder
// is searched; a bare name without that flag is refused
// (ERROR_INVALID_PARAMETER): an elevated program never picks a library up
// from its own or the current folder.
HMODULE LoadLibraryEx(const QString& name, HANDLE reserved, DWORD flags);
FARPROC GetProcAddress(HMODULE module, const char* name);

LONG GetWindowLong(HWND hwnd, int index);
// Answers the previous value; 0 with the last error set on failure.
LONG SetWindowLong(HWND hwnd, int index, LONG value);
BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL GetWindowInfo(HWND hwnd, WINDOWINFO* info);

HMONITOR MonitorFromWindow(HWND hwnd, DWORD flags);
HMONITOR MonitorFromPoint(POINT point, DWORD flags);
BOOL GetMonitorInfo(HMONITOR monitor, MONITORINFOEX* info);

// ABM_GETTASKBARPOS: the task bar's edge and rectangle; 0 when there is no
// task bar.
std::uintptr_t SHAppBarMessage(DWORD message, APPBARDATA* data);

BOOL GetCursorPos(POINT* point);
BOOL ReleaseCapture();
// WM_SYSCOMMAND with SC_MOVE or SC_SIZE + edge starts the window system's
// own move or resize of the window; FALSE when it cannot, and the caller
// moves or resizes the window itself. Other messages are delivered to the
// window later.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Null when the window has no system menu.
HMENU GetSystemMenu(HWND hwnd, BOOL revert);
// Only WM_MOUSEMOVE is known: with PM_REMOVE the window's queued mouse moves
// are dropped. TRUE when one was there.
BOOL PeekMessage(MSG* msg, HWND hwnd, UINT filterMin, UINT filterMax, UINT remove);

// Layered windows: the window's shape (an empty region: the whole window)
// and its opacity.
int SetWindowRgn(HWND hwnd, const QRegion& region, BOOL redraw);
BOOL SetLayeredWindowAttributes(HWND hwnd, DWORD colourKey, BYTE alpha, DWORD flags);

} // namespace WinWindows
