#pragma once
// The window system on Qt alone: screens from QScreen, windows are
// QWindows, system move and resize through the platform; what Qt cannot
// tell (the Windows version, composition) comes from the machine profile.

#include "Platform/WindowSystem/WindowSystem.h"

#include <QHash>

class CQtWindowSystem : public CWindowSystem {
public:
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

    // ---- Windows of our own classes (QtClassWindows.cpp) ----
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
    // Whether translucent windows blend with what lies below them: off
    // screen, or on an X server with a compositing manager.
    static bool translucencyWorks();
    // ---- end of windows of our own classes ----

private:
    // Shown state of class windows that stay unmapped because nothing
    // would blend them.
    QHash<HWND, bool> m_logicallyVisible;
    QObject* m_messageWatch = nullptr;
    // Style bits Qt has no flag for, kept per window.
    QHash<HWND, LONG> m_extraStyle;
    QHash<HWND, LONG> m_exStyle;
};
