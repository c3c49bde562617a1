#pragma once
// Test control of the window system: a recording fake that tests drive
// (screens, work areas, a task bar on any edge, composition on and off,
// every Windows version the window code branches on), and the journal of
// libraries the window code loaded. Only tests include this.

#include "Platform/WindowSystem/WindowSystem.h"

#include <QHash>
#include <QImage>
#include <QStringList>

class CFakeWindowSystem : public CWindowSystem {
public:
    struct Window {
        WinWindows::RECT rect{0, 0, 400, 300};
        LONG style = WinWindows::WS_POPUP | WinWindows::WS_SYSMENU;
        LONG exStyle = 0;
        UINT borderX = 0;
        UINT borderY = 0;
        bool windowInfoFails = false;
        bool setWindowLongFails = false;
        bool systemMenu = true;
        int queuedMouseMoves = 0;
        QRegion region;
        BYTE alpha = 255;
        WinWindows::MARGINS frameExtension;
        bool frameExtended = false;
        // Shown, class style, and what a class window of ours carries.
        bool visible = false;
        DWORD classStyle = 0;
        QString className; // empty: not one of ours
        HWND owner = nullptr;
        QImage picture; // the last layered picture
        BYTE pictureAlpha = 0;
    };

    // Windows 7 with composition on, one 1920 x 1080 screen with a
    // 40-pixel task bar at the bottom.
    CFakeWindowSystem();

    // Settings.
    int version = WinWindows::WV_WINDOWS7;
    bool composition = true;
    HRESULT compositionQueryResult = S_OK; // nonzero: the query fails
    bool desktopWindowManager = true; // false: "dwmapi" is missing (as on XP)
    QList<Monitor> screens;
    bool taskBarPresent = true;
    UINT taskBarEdge = WinWindows::ABE_BOTTOM;
    WinWindows::RECT taskBarRect{0, 1040, 1920, 1080};
    WinWindows::POINT cursor{100, 100};
    bool systemMoveWorks = true;
    bool systemResizeWorks = true;

    // One screen with the task bar of the given thickness on an edge
    // (ABE_*); the work area is the rest.
    void setSingleScreen(const WinWindows::RECT& monitor, UINT edge, int thickness);
    // Adds another screen (not primary) whose work area is the whole screen.
    void addScreen(const WinWindows::RECT& monitor);

    Window& window(HWND hwnd) { return m_windows[hwnd]; }
    bool hasWindow(HWND hwnd) const { return m_windows.contains(hwnd); }

    // ---- Class windows, z-order and the messages the system sends ----
    bool createWindowFails = false;
    bool screenContextFails = false;
    bool memoryContextFails = false;
    // True while a message hook is installed.
    bool watchingMessages = false;
    // Top first. Windows enter when first placed, shown or made.
    QList<HWND> zOrder;
    // The class windows of ours alive now.
    QList<HWND> classWindows() const;
    // What the system does and tells the hooks (and the window's procedure):
    // WM_MOVE with the new origin, WM_SIZE with the kind and the size,
    // WM_SHOWWINDOW, WM_ACTIVATEAPP to every window, WM_EXITSIZEMOVE.
    void moveWindow(HWND hwnd, int x, int y);
    void resizeWindow(HWND hwnd, int width, int height, WinWindows::WPARAM kind);
    void showWindowBySystem(HWND hwnd, bool show);
    void activateApplication(bool active);
    void endSizeMove(HWND hwnd);
    // Raises a window to the top; the windows it owns keep their place
    // beside it.
    void raiseWindow(HWND hwnd);
    // The top-level window is gone; the class windows it owned go with it.
    void destroyTopLevel(HWND hwnd);

    // What the window code asked, one line per call that changes something
    // ("SetWindowPos x y cx cy flags", "PostMessage 0x112 0xf010", ...).
    QStringList journal;

    int windowsVersion() const override;
    bool hasDesktopWindowManager() const override;
    HRESULT isCompositionEnabled(BOOL* enabled) override;
    HRESULT extendFrameIntoClientArea(HWND hwnd, const WinWindows::MARGINS& margins) override;
    bool windowLong(HWND hwnd, int index, LONG* value) override;
    bool setWindowLong(HWND hwnd, int index, LONG value) override;
    bool setWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) override;
    bool windowInfo(HWND hwnd, WinWindows::WINDOWINFO* info) override;
    QList<Monitor> monitors() const override;
    bool windowRect(HWND hwnd, WinWindows::RECT* rect) const override;
    bool taskBar(UINT* edge, WinWindows::RECT* rect) const override;
    bool cursorPos(WinWindows::POINT* point) const override;
    bool releaseCapture() override;
    bool beginSystemMove(HWND hwnd) override;
    bool beginSystemResize(HWND hwnd, int edge) override;
    bool postMessage(const WinWindows::MSG& message) override;
    bool hasSystemMenu(HWND hwnd) const override;
    bool dropQueuedMouseMoves(HWND hwnd) override;
    bool setWindowRegion(HWND hwnd, const QRegion& region) override;
    bool setWindowAlpha(HWND hwnd, BYTE alpha) override;
    HWND createWindow(const WindowRequest& request) override;
    void destroyWindow(HWND hwnd) override;
    bool showWindow(HWND hwnd, bool show) override;
    bool isWindowVisible(HWND hwnd) const override;
    bool classStyle(HWND hwnd, DWORD* style) const override;
    bool setClassStyle(HWND hwnd, DWORD style) override;
    bool screenContextAvailable() const override;
    bool memoryContextAvailable() const override;
    bool updateLayeredWindow(HWND hwnd, const QPoint& position, const QImage& picture, BYTE alpha) override;
    void setMessageWatch(bool on) override;

private:
    void placeBelow(HWND hwnd, HWND above);
    QHash<HWND, Window> m_windows;
    std::uintptr_t m_nextHandle = 0x7f0000000000;
};

namespace WindowSystemTestControl {

// Makes the window system answer from the fake (not owned) until
// uninstall(); null goes back to the Qt one.
void install(CWindowSystem* system);
void uninstall();

// Libraries loaded through WinWindows::LoadLibraryEx, as "<name> from
// <folder searched>".
QStringList libraryLoads();
void clearLibraryLoads();

// Installs a fake for the lifetime of the object.
class ScopedFake {
public:
    ScopedFake() { install(&fake); }
    ~ScopedFake() { uninstall(); }
    ScopedFake(const ScopedFake&) = delete;
    ScopedFake& operator=(const ScopedFake&) = delete;
    CFakeWindowSystem fake;
};

} // namespace WindowSystemTestControl
