#pragma once
// Window classes and window procedures, the extra window bytes, the
// call-window-procedure hook of a thread, showing without activation, and
// layered windows that show a per-pixel-alpha picture.
//
// The rules the calls share (class table, extra bytes, hooks, the order in
// which a message reaches hooks and procedure, owned windows dying with
// their owner) live here; the installed window system makes and shows the
// native windows. A device context is not modelled as memory: GetDC and
// CreateCompatibleDC only say whether one can be had (a test can refuse
// them), and UpdateLayeredWindow takes the premultiplied picture itself.

#include "Platform/WindowSystem/WinWindows.h"

#include <QImage>
#include <QString>

namespace WinWindows {

using LONG_PTR = std::intptr_t;
using ATOM = WORD;
using HHOOK = void*;
using HDC = void*;
using WNDPROC = LRESULT (*)(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
using HOOKPROC = LRESULT (*)(int code, WPARAM wParam, LPARAM lParam);

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};

struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = nullptr;
    QString lpszClassName;
};

struct CREATESTRUCT {
    void* lpCreateParams = nullptr;
    HINSTANCE hInstance = nullptr;
    HWND hwndParent = nullptr;
    int cy = 0;
    int cx = 0;
    int y = 0;
    int x = 0;
    LONG style = 0;
    QString lpszClass;
    DWORD dwExStyle = 0;
};

// What a WH_CALLWNDPROC hook receives as lParam.
struct CWPSTRUCT {
    LPARAM lParam = 0;
    WPARAM wParam = 0;
    UINT message = 0;
    HWND hwnd = nullptr;
};

struct BLENDFUNCTION {
    BYTE BlendOp = 0;
    BYTE BlendFlags = 0;
    BYTE SourceConstantAlpha = 255;
    BYTE AlphaFormat = 0;
};

// Messages.
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_EXITSIZEMOVE = 0x0232;

// WM_SIZE kinds.
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;

// Class styles and GetClassLong.
constexpr int GCL_STYLE = -26;
constexpr DWORD CS_PARENTDC = 0x0080;
constexpr DWORD CS_DROPSHADOW = 0x00020000;

// Extended window styles of a layered, click-through tool popup.
constexpr LONG WS_EX_TRANSPARENT = 0x00000020;
constexpr LONG WS_EX_TOOLWINDOW = 0x00000080;
constexpr LONG WS_EX_NOACTIVATE = 0x08000000;

// ShowWindow.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNOACTIVATE = 4;

// Hooks.
constexpr int WH_CALLWNDPROC = 4;
constexpr int HC_ACTION = 0;

// UpdateLayeredWindow.
constexpr DWORD ULW_ALPHA = 0x00000002;
constexpr BYTE AC_SRC_OVER = 0x00;
constexpr BYTE AC_SRC_ALPHA = 0x01;

constexpr DWORD ERROR_INVALID_INDEX = 1413;
constexpr DWORD ERROR_CANNOT_FIND_WND_CLASS = 1407;
constexpr DWORD ERROR_CLASS_ALREADY_EXISTS = 1410;
constexpr DWORD ERROR_INVALID_HOOK_HANDLE = 1404;

inline WORD LOWORD(LPARAM value) { return WORD(value & 0xFFFF); }
inline WORD HIWORD(LPARAM value) { return WORD((value >> 16) & 0xFFFF); }
inline int GET_X_LPARAM(LPARAM value) { return int(short(LOWORD(value))); }
inline int GET_Y_LPARAM(LPARAM value) { return int(short(HIWORD(value))); }
inline LPARAM MAKELPARAM(int low, int high) { return LPARAM(DWORD(WORD(low)) | (DWORD(WORD(high)) << 16)); }

HINSTANCE GetModuleHandle(const QString& name);

// 0 with ERROR_CLASS_ALREADY_EXISTS when the name is taken.
ATOM RegisterClass(const WNDCLASS& windowClass);
// Sends WM_CREATE (lParam: the CREATESTRUCT) to the class's procedure before
// it returns; null when the class is unknown or the window system refuses.
HWND CreateWindowEx(DWORD exStyle, const QString& className, const QString& title, LONG style, int x, int y,
                    int width, int height, HWND owner, HMENU menu, HINSTANCE instance, void* param);
// Destroys the windows it owns first; each procedure sees WM_DESTROY.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);

// Index 0 and up address the class's extra window bytes, which hold a
// pointer-sized value when the class asked for that many; the negative
// indexes are those of GetWindowLong.
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value);
LONG_PTR GetWindowLongPtr(HWND hwnd, int index);

// GCL_STYLE of any top-level window.
DWORD GetClassLong(HWND hwnd, int index);
DWORD SetClassLong(HWND hwnd, int index, LONG value);

// threadId: the thread whose messages the hook sees (GetCurrentThreadId).
HHOOK SetWindowsHookEx(int idHook, HOOKPROC proc, HINSTANCE module, DWORD threadId);
// Every hook of the thread sees every message, so passing it on answers 0.
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
BOOL UnhookWindowsHookEx(HHOOK hook);
// Runs the thread's hooks, then the window's procedure when it has one of
// ours. The window systems deliver what happens to windows through it.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Answers whether the window was visible before.
BOOL ShowWindow(HWND hwnd, int command);
BOOL IsWindowVisible(HWND hwnd);
BOOL GetWindowRect(HWND hwnd, RECT* rect);

// Null when the screen cannot be drawn on.
HDC GetDC(HWND hwnd);
int ReleaseDC(HWND hwnd, HDC dc);
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);

// Shows the picture (premultiplied alpha) at the point with the size, times
// the blend's constant alpha.
BOOL UpdateLayeredWindow(HWND hwnd, HDC screen, const POINT* destination, const SIZE* size, const QImage& picture,
                         const POINT* source, DWORD colourKey, const BLENDFUNCTION* blend, DWORD flags);

} // namespace WinWindows
