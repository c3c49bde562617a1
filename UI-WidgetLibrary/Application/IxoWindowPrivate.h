#pragma once
// Base of the private objects of the library's top-level windows (dialog,
// standard window): it keeps whether desktop composition is on for the
// window and answers the native messages that depend on it. The standard
// window sets the flag; a dialog leaves it false.

#include "Platform/WindowSystem/WinWindows.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

class CIxoWindowPrivate : public CIxoWidgetPrivate {
public:
    explicit CIxoWindowPrivate(QWidget* owner);
    ~CIxoWindowPrivate() override;

    bool isCompositionEnabled() const { return m_bCompositionEnabled; }
    void setCompositionEnabled(bool enabled) { m_bCompositionEnabled = enabled; }

    // The native-message handler. The caller sets *handled to false; when
    // the handler sets it, the caller answers with the handler's answer,
    // otherwise it goes on with its own default. *result is never written.
    // WM_NCCALCSIZE: handled; answers the composition flag (with composition
    // the whole window is client area). WM_DWMCOMPOSITIONCHANGED: asks the
    // window manager again and, when it answers, fits the window (off) or
    // clears its mask and extends the frame over it (on); never handled.
    bool winEvent(QWidget* window, WinWindows::MSG* message, long* result, bool* handled);

protected:
    bool m_bCompositionEnabled = false;
};
