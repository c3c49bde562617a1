#pragma once
// The desktop window manager's entry points, found at run time and shared by
// every window of the process (the standard window and the window private
// base). A missing library or entry point (Windows XP) stays null and the
// step that needs it is left out.

#include "Platform/WindowSystem/WinWindows.h"

struct CIxoDwmFunctions {
    WinWindows::PFN_DwmIsCompositionEnabled isCompositionEnabled = nullptr;
    WinWindows::PFN_DwmExtendFrameIntoClientArea extendFrameIntoClientArea = nullptr;

    static CIxoDwmFunctions& instance();

    // Looks up each entry point that is still missing. The library comes from
    // the system folder only: an elevated program never loads it from its
    // own or the current folder.
    void resolve();
    // Tests: back to nothing resolved.
    void forget();
};
