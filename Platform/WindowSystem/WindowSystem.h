#pragma once
// The window system behind WinWindows: one implementation on Qt alone
// (QtWindowSystem.h) and a recording fake for tests
// (testing/WindowSystemTestControl.h). WinWindows.cpp keeps the rules that
// are the same for both (monitor choice, record sizes, library loading).

#include "Platform/WindowSystem/WinWindows.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

class CWindowSystem {
public:
    struct Monitor {
        WinWindows::RECT monitor; // the whole screen
        WinWindows::RECT work; // without the task bar and docked bars
        bool primary = false;
        QString device;
    };

    virtual ~CWindowSystem();

    // WinWindows::WV_* value.
    virtual int windowsVersion() const = 0;
    // The desktop window manager's library exists (Vista and later).
    virtual bool hasDesktopWindowManager() const = 0;
    virtual HRESULT isCompositionEnabled(BOOL* enabled) = 0;
    virtual HRESULT extendFrameIntoClientArea(HWND hwnd, const WinWindows::MARGINS& margins) = 0;

    virtual bool windowLong(HWND hwnd, int index, LONG* value) = 0;
    virtual bool setWindowLong(HWND hwnd, int index, LONG value) = 0;
    virtual bool setWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) = 0;
    virtual bool windowInfo(HWND hwnd, WinWindows::WINDOWINFO* info) = 0;

    // The first one is the primary monitor.
    virtual QList<Monitor> monitors() const = 0;
    virtual bool windowRect(HWND hwnd, WinWindows::RECT* rect) const = 0;
    virtual bool taskBar(UINT* edge, WinWindows::RECT* rect) const = 0;

    virtual bool cursorPos(WinWindows::POINT* point) const = 0;
    virtual bool releaseCapture() = 0;
    virtual bool beginSystemMove(HWND hwnd) = 0;
    // edge: WinWindows::WMSZ_*.
    virtual bool beginSystemResize(HWND hwnd, int edge) = 0;
    virtual bool postMessage(const WinWindows::MSG& message) = 0;
    virtual bool hasSystemMenu(HWND hwnd) const = 0;
    virtual bool dropQueuedMouseMoves(HWND hwnd) = 0;

    virtual bool setWindowRegion(HWND hwnd, const QRegion& region) = 0;
    virtual bool setWindowAlpha(HWND hwnd, BYTE alpha) = 0;

    // ---- Windows of our own classes (WinWindowClasses.h) ----
    struct WindowRequest {
        QString className;
        DWORD exStyle = 0;
        LONG style = 0;
        QRect rect;
        HWND owner = nullptr;
    };
    // A native window for a class window; null when it cannot be made.
    virtual HWND createWindow(const WindowRequest& request) = 0;
    // Only windows createWindow made.
    virtual void destroyWindow(HWND hwnd) = 0;
    virtual bool showWindow(HWND hwnd, bool show) = 0;
    virtual bool isWindowVisible(HWND hwnd) const = 0;
    // GCL_STYLE of a window.
    virtual bool classStyle(HWND hwnd, DWORD* style) const = 0;
    virtual bool setClassStyle(HWND hwnd, DWORD style) = 0;
    // Whether a screen or memory device context can be had now.
    virtual bool screenContextAvailable() const = 0;
    virtual bool memoryContextAvailable() const = 0;
    // picture: premultiplied alpha; shown at position with its own size.
    virtual bool updateLayeredWindow(HWND hwnd, const QPoint& position, const QImage& picture, BYTE alpha) = 0;
    // While on, the window system tells WinWindows::SendMessage what happens
    // to top-level windows (moves, sizes, showing, the application's
    // activation). On while a message hook is installed.
    virtual void setMessageWatch(bool on) = 0;
    // ---- end of windows of our own classes ----
};

namespace WindowSystem {
// The installed window system: the Qt one unless a test installed another.
CWindowSystem& current();
// A window system tells this when a top-level window is gone: the class
// windows it owned are destroyed with it.
void windowDestroyed(HWND hwnd);
} // namespace WindowSystem
