/*
 * Holds the process's one table of desktop window manager entry points, filled lazily from dwmapi.
 */
#include "UI-WidgetLibrary/Application/IxoDwmFunctions.h"

CIxoDwmFunctions& CIxoDwmFunctions::instance()
{
    // Created on first use; C++ runs the static's initialisation once.
    static CIxoDwmFunctions functions;
    return functions;
}

void CIxoDwmFunctions::resolve()
{
    // Once both pointers are set, a call returns without loading the library.
    if (isCompositionEnabled && extendFrameIntoClientArea)
        return;
    WinWindows::HMODULE library =
        WinWindows::LoadLibraryEx(QStringLiteral("dwmapi"), nullptr, WinWindows::LOAD_LIBRARY_SEARCH_SYSTEM32);
    if (!library)
        return;
    // Each pointer is looked up only while it is null, so one found earlier is kept.
    if (!extendFrameIntoClientArea)
        extendFrameIntoClientArea = reinterpret_cast<WinWindows::PFN_DwmExtendFrameIntoClientArea>(
            WinWindows::GetProcAddress(library, "DwmExtendFrameIntoClientArea"));
    if (!isCompositionEnabled)
        isCompositionEnabled = reinterpret_cast<WinWindows::PFN_DwmIsCompositionEnabled>(
            WinWindows::GetProcAddress(library, "DwmIsCompositionEnabled"));
}

void CIxoDwmFunctions::forget()
{
    isCompositionEnabled = nullptr;
    extendFrameIntoClientArea = nullptr;
}
