/*
 * Handles two window-system messages for a top-level window: the non-client size calculation,
 * marked as handled, and a change of desktop composition. On that change it reads the state again
 * through the DWM functions and reshapes the window. Every other message returns false.
 */
#include "UI-WidgetLibrary/Application/IxoWindowPrivate.h"

#include "UI-WidgetLibrary/Application/IxoDwmFunctions.h"
#include "UI-WidgetLibrary/Application/IxoNativeWindow.h"

#include <QWidget>

CIxoWindowPrivate::CIxoWindowPrivate(QWidget* owner)
    : CIxoWidgetPrivate(owner)
{
}

CIxoWindowPrivate::~CIxoWindowPrivate() = default;

bool CIxoWindowPrivate::winEvent(QWidget* window, WinWindows::MSG* message, long*, bool* handled)
{
    if (!message)
        return false;
    switch (message->message) {
    case WinWindows::WM_NCCALCSIZE:
        if (handled)
            *handled = true;
        // Handled is set either way; the return value follows the composition flag.
        return m_bCompositionEnabled;
    case WinWindows::WM_DWMCOMPOSITIONCHANGED: {
        const CIxoDwmFunctions& dwm = CIxoDwmFunctions::instance();
        // Without the query function the flag is left as it was.
        if (!dwm.isCompositionEnabled)
            return false;
        // The old flag seeds the value, and it is kept when the query fails.
        BOOL enabled = m_bCompositionEnabled ? TRUE : FALSE;
        if (dwm.isCompositionEnabled(&enabled) != S_OK)
            return false;
        m_bCompositionEnabled = enabled != FALSE;
        if (!window)
            return false;
        if (!m_bCompositionEnabled) {
            // Without composition the window resizes to fit its content.
            window->adjustSize();
        } else {
            // Only a translucent window shows the glass; an opaque one keeps its shape.
            if (window->testAttribute(Qt::WA_TranslucentBackground))
                window->clearMask();
            if (dwm.extendFrameIntoClientArea) {
                WinWindows::MARGINS glass;
                glass.cxLeftWidth = -1;
                dwm.extendFrameIntoClientArea(ixoNativeWindow(window), &glass);
            }
        }
        // Returns false even after acting on the message.
        return false;
    }
    default:
        return false;
    }
}
