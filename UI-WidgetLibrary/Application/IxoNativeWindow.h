#pragma once
// The window-system handle of a widget's top-level window, created when the
// window has none yet; null without a widget.

#include "Platform/WindowSystem/WinWindows.h"

class QWidget;

HWND ixoNativeWindow(QWidget* widget);
