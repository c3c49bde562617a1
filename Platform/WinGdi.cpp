/*
 * Hands out one screen context, the address of a file-level int, which every call recognises by
 * that address; its resolution is read from the profile.
 */
#include "Platform/WinGdi.h"
#include "Platform/MachineRoot.h"

namespace WinGdi {

namespace {

int g_screen = 0;
HDC screenContext() { return &g_screen; }

int dpi(const QString& directionKey)
{
    // A blank direction key falls back to System/ScreenDpi, so ScreenDpiX 144 with a blank
    // ScreenDpiY answers 144 across and ScreenDpi down.
    if (!Machine::profileValue(directionKey).toString().trimmed().isEmpty())
        return Machine::profileInt(directionKey);
    return Machine::profileInt(QStringLiteral("System/ScreenDpi"));
}

} // namespace

HDC GetDC(HWND window)
{
    if (window || Machine::profileFlag(QStringLiteral("Failures/GetDC")))
        return nullptr;
    return screenContext();
}

int GetDeviceCaps(HDC context, int index)
{
    if (context != screenContext())
        return 0;
    if (index == LOGPIXELSX)
        return dpi(QStringLiteral("System/ScreenDpiX"));
    if (index == LOGPIXELSY)
        return dpi(QStringLiteral("System/ScreenDpiY"));
    return 0;
}

int ReleaseDC(HWND, HDC context)
{
    return context == screenContext() ? 1 : 0;
}

} // namespace WinGdi
