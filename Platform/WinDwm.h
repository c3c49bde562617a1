#pragma once
// Desktop window manager of the stand-in: whether desktop composition is on
// (profile "System/DesktopComposition"). Programs find the function at run
// time in "dwmapi.dll" (WinSystem::LoadLibraryEx), which exists from
// Windows Vista on.

#include "Platform/WinTypes.h"

namespace WinDwm {

using PFN_DwmIsCompositionEnabled = HRESULT (*)(BOOL* enabled);

// S_OK with *enabled set; E_INVALIDARG without a place for the answer.
HRESULT DwmIsCompositionEnabled(BOOL* enabled);

} // namespace WinDwm
