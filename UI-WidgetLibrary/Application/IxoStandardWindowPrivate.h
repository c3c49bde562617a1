#pragma once
// The standard window's private object: shared by the window's own code and
// its window-system message handlers.

#include "UI-WidgetLibrary/Application/IxoCaptionMenuBar.h"
#include "UI-WidgetLibrary/Application/IxoWindowPrivate.h"

#include <QPointer>

class CIxoResizeFrame;
class QSizeGrip;
class QWidget;

class CIxoStandardWindowPrivate : public CIxoWindowPrivate
{
public:
    using CIxoWindowPrivate::CIxoWindowPrivate;

    // The Windows version of the NT family (WinWindows::WV_*).
    static int ntVersion() { return WinWindows::WindowsVersion() & WinWindows::WV_NT_based; }

    QSizeGrip* sizeGrip = nullptr;
    CIxoResizeFrame* resizeFrame = nullptr;
    QWidget* layer = nullptr;
    // Guarded: replacing the window's menu widget deletes the caption.
    QPointer<CIxoCaptionMenuBar> captionBar;
};
