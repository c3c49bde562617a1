#pragma once
// Screen device context of the stand-in: only what the screen-resolution
// query needs. The resolution comes from the profile ("System/ScreenDpi",
// or "System/ScreenDpiX" and "System/ScreenDpiY" for a screen whose two
// directions differ); "Failures/GetDC" makes the context unavailable.

#include "Platform/WinTypes.h"

namespace WinGdi {

using HDC = void*;

constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;

// The screen's context for a null window; null for any other window or when
// the profile asks for the failure.
HDC GetDC(HWND window);
// LOGPIXELSX or LOGPIXELSY of the screen context; 0 for anything else.
int GetDeviceCaps(HDC context, int index);
int ReleaseDC(HWND window, HDC context);

} // namespace WinGdi
