// The message side of the shadow frames: the one hook that sees every
// message of the GUI thread's windows, and the shadow window's procedure.

#include "UI-WidgetLibrary-Style/Application/IxoShadowFrame.h"

#include <QWidget>
#include <QWindow>

using namespace WinWindows;

namespace {

// A shadow dims while another application is active.
constexpr int kInactiveAlpha = 125;

} // namespace

CIxoShadowFrame* CIxoShadowFrame::frameOfWindow(HWND hwnd)
{
    // Compares handles only: a window being torn down is never touched.
    for (auto it = s_widgetFrames.constBegin(); it != s_widgetFrames.constEnd(); ++it) {
        // Linear in the number of frames, once for every message the hook sees.
        if (WinWindows::handleOf(it.key()->windowHandle()) == hwnd)
            return it.value();
    }
    return nullptr;
}

LRESULT CIxoShadowFrame::hookProcedure(int code, WPARAM wParam, LPARAM lParam)
{
    // A negative code must go straight to the next hook; every path still passes the message on so
    // other hooks on the thread see it.
    if (code >= 0 && lParam) {
        const auto* message = reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (message->hwnd) {
            if (CIxoShadowFrame* frame = frameOfWindow(message->hwnd))
                frame->handleMessage(*message);
        }
    }
    return CallNextHookEx(s_hHook, code, wParam, lParam);
}

void CIxoShadowFrame::handleMessage(const CWPSTRUCT& message)
{
    switch (message.message) {
    case WM_MOVE:
        // The signed macros keep negative positions on screens left of or above the primary one.
        moveShadow(GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam));
        break;
    case WM_SIZE:
        if (message.wParam == SIZE_RESTORED) {
            if (IsWindowVisible(message.hwnd))
                show();
            RECT window;
            if (GetWindowRect(message.hwnd, &window)) {
                const QSize size(GET_X_LPARAM(message.lParam), GET_Y_LPARAM(message.lParam));
                // lParam carries the client size, joined here with the window's top-left corner;
                // the shadow is redrawn at full alpha.
                updateLayeredShadow(QRect(QPoint(window.left, window.top), size), 255);
            }
        } else if (message.wParam == SIZE_MINIMIZED || message.wParam == SIZE_MAXIMIZED) {
            hide();
        }
        break;
    case WM_SHOWWINDOW:
        if (message.wParam)
            show();
        else
            hide();
        break;
    case WM_ACTIVATEAPP:
        if (m_hShadow && IsWindowVisible(m_hShadow)) {
            RECT window;
            if (GetWindowRect(message.hwnd, &window))
                updateLayeredShadow(QRect(QPoint(window.left, window.top), QPoint(window.right - 1, window.bottom - 1)),
                                    message.wParam ? 255 : kInactiveAlpha);
        }
        break;
    case WM_EXITSIZEMOVE:
        if (m_hShadow) {
            RECT window;
            if (GetWindowRect(message.hwnd, &window))
                SetWindowRgn(m_hShadow, shadowRegion(QSize(window.right - window.left, window.bottom - window.top)),
                             FALSE);
        }
        break;
    default:
        break;
    }
}

LRESULT CIxoShadowFrame::shadowWindowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        // Keeps the creation parameter in the window's extra bytes at offset 0.
        SetWindowLongPtr(hwnd, 0, reinterpret_cast<LONG_PTR>(create ? create->lpCreateParams : nullptr));
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    case WM_DESTROY: {
        const auto found = s_windowFrames.find(hwnd);
        if (found != s_windowFrames.end()) {
            // Clears the frame's handle so shadowWindow() reads null once the window is gone.
            found.value()->m_hShadow = nullptr;
            s_windowFrames.erase(found);
        }
        return 0;
    }
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}
