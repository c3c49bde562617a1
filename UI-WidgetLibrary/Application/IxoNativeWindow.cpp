/*
 * Goes to the top-level window and calls winId() to force a native window when it has no QWindow
 * yet. It then asks WinWindows for the handle.
 */
#include "UI-WidgetLibrary/Application/IxoNativeWindow.h"

#include <QWidget>
#include <QWindow>

HWND ixoNativeWindow(QWidget* widget)
{
    if (!widget)
        return nullptr;
    QWidget* topLevel = widget->window();
    if (!topLevel->windowHandle())
        topLevel->winId();
    return WinWindows::handleOf(topLevel->windowHandle());
}
