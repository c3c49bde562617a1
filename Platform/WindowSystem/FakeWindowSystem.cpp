#include "Platform/WindowSystem/testing/WindowSystemTestControl.h"

using namespace WinWindows;

namespace {

QString hex(long long value)
{
    return QStringLiteral("0x") + QString::number(value, 16);
}

} // namespace

CFakeWindowSystem::CFakeWindowSystem()
{
    setSingleScreen(RECT{0, 0, 1920, 1080}, ABE_BOTTOM, 40);
}

void CFakeWindowSystem::setSingleScreen(const RECT& monitor, UINT edge, int thickness)
{
    Monitor screen;
    screen.monitor = monitor;
    screen.work = monitor;
    screen.primary = true;
    screen.device = QStringLiteral("\\\\.\\DISPLAY1");
    taskBarEdge = edge;
    taskBarRect = monitor;
    switch (edge) {
    case ABE_LEFT:
        taskBarRect.right = monitor.left + thickness;
        screen.work.left = taskBarRect.right;
        break;
    case ABE_TOP:
        taskBarRect.bottom = monitor.top + thickness;
        screen.work.top = taskBarRect.bottom;
        break;
    case ABE_RIGHT:
        taskBarRect.left = monitor.right - thickness;
        screen.work.right = taskBarRect.left;
        break;
    default:
        taskBarRect.top = monitor.bottom - thickness;
        screen.work.bottom = taskBarRect.top;
        break;
    }
    taskBarPresent = thickness > 0;
    screens = {screen};
}

void CFakeWindowSystem::addScreen(const RECT& monitor)
{
    Monitor screen;
    screen.monitor = monitor;
    screen.work = monitor;
    screen.device = QStringLiteral("\\\\.\\DISPLAY") + QString::number(screens.size() + 1);
    screens.append(screen);
}

int CFakeWindowSystem::windowsVersion() const
{
    return version;
}

bool CFakeWindowSystem::hasDesktopWindowManager() const
{
    return desktopWindowManager;
}

HRESULT CFakeWindowSystem::isCompositionEnabled(BOOL* enabled)
{
    journal << QStringLiteral("DwmIsCompositionEnabled");
    if (compositionQueryResult != S_OK)
        return compositionQueryResult;
    *enabled = composition ? TRUE : FALSE;
    return S_OK;
}

HRESULT CFakeWindowSystem::extendFrameIntoClientArea(HWND hwnd, const MARGINS& margins)
{
    journal << QStringLiteral("DwmExtendFrameIntoClientArea %1 %2 %3 %4")
                   .arg(margins.cxLeftWidth)
                   .arg(margins.cxRightWidth)
                   .arg(margins.cyTopHeight)
                   .arg(margins.cyBottomHeight);
    if (!composition)
        return DWM_E_COMPOSITIONDISABLED;
    Window& w = window(hwnd);
    w.frameExtension = margins;
    w.frameExtended = true;
    return S_OK;
}

bool CFakeWindowSystem::windowLong(HWND hwnd, int index, LONG* value)
{
    const Window& w = window(hwnd);
    if (index == GWL_STYLE)
        *value = w.style;
    else if (index == GWL_EXSTYLE)
        *value = w.exStyle;
    else
        return false;
    return true;
}

bool CFakeWindowSystem::setWindowLong(HWND hwnd, int index, LONG value)
{
    Window& w = window(hwnd);
    journal << QStringLiteral("SetWindowLong %1 %2").arg(index).arg(hex(quint32(value)));
    if (w.setWindowLongFails)
        return false;
    if (index == GWL_STYLE)
        w.style = value;
    else if (index == GWL_EXSTYLE)
        w.exStyle = value;
    else
        return false;
    return true;
}

bool CFakeWindowSystem::setWindowPos(HWND hwnd, HWND, int x, int y, int cx, int cy, UINT flags)
{
    journal << QStringLiteral("SetWindowPos %1 %2 %3 %4 %5").arg(x).arg(y).arg(cx).arg(cy).arg(hex(flags));
    Window& w = window(hwnd);
    if (!(flags & SWP_NOMOVE)) {
        const LONG width = w.rect.right - w.rect.left;
        const LONG height = w.rect.bottom - w.rect.top;
        w.rect = RECT{x, y, x + width, y + height};
    }
    if (!(flags & SWP_NOSIZE)) {
        w.rect.right = w.rect.left + cx;
        w.rect.bottom = w.rect.top + cy;
    }
    return true;
}

bool CFakeWindowSystem::windowInfo(HWND hwnd, WINDOWINFO* info)
{
    const Window& w = window(hwnd);
    if (w.windowInfoFails)
        return false;
    info->rcWindow = w.rect;
    info->rcClient = RECT{LONG(w.rect.left + w.borderX), LONG(w.rect.top + w.borderY),
                          LONG(w.rect.right - w.borderX), LONG(w.rect.bottom - w.borderY)};
    info->dwStyle = DWORD(w.style);
    info->dwExStyle = DWORD(w.exStyle);
    info->cxWindowBorders = w.borderX;
    info->cyWindowBorders = w.borderY;
    return true;
}

QList<CWindowSystem::Monitor> CFakeWindowSystem::monitors() const
{
    return screens;
}

bool CFakeWindowSystem::windowRect(HWND hwnd, RECT* rect) const
{
    if (!m_windows.contains(hwnd))
        return false;
    *rect = m_windows.value(hwnd).rect;
    return true;
}

bool CFakeWindowSystem::taskBar(UINT* edge, RECT* rect) const
{
    if (!taskBarPresent)
        return false;
    *edge = taskBarEdge;
    *rect = taskBarRect;
    return true;
}

bool CFakeWindowSystem::cursorPos(POINT* point) const
{
    *point = cursor;
    return true;
}

bool CFakeWindowSystem::releaseCapture()
{
    journal << QStringLiteral("ReleaseCapture");
    return true;
}

bool CFakeWindowSystem::beginSystemMove(HWND)
{
    journal << QStringLiteral("SystemMove");
    return systemMoveWorks;
}

bool CFakeWindowSystem::beginSystemResize(HWND, int edge)
{
    journal << QStringLiteral("SystemResize %1").arg(edge);
    return systemResizeWorks;
}

bool CFakeWindowSystem::postMessage(const MSG& message)
{
    journal << QStringLiteral("PostMessage %1 %2 %3")
                   .arg(hex(message.message), hex(qint64(message.wParam)), hex(qint64(message.lParam)));
    return true;
}

bool CFakeWindowSystem::hasSystemMenu(HWND hwnd) const
{
    return m_windows.value(hwnd).systemMenu;
}

bool CFakeWindowSystem::dropQueuedMouseMoves(HWND hwnd)
{
    Window& w = window(hwnd);
    journal << QStringLiteral("DropMouseMoves %1").arg(w.queuedMouseMoves);
    const bool had = w.queuedMouseMoves > 0;
    w.queuedMouseMoves = 0;
    return had;
}

bool CFakeWindowSystem::setWindowRegion(HWND hwnd, const QRegion& region)
{
    window(hwnd).region = region;
    journal << QStringLiteral("SetWindowRgn %1").arg(region.rectCount());
    return true;
}

bool CFakeWindowSystem::setWindowAlpha(HWND hwnd, BYTE alpha)
{
    window(hwnd).alpha = alpha;
    journal << QStringLiteral("SetLayeredWindowAttributes %1").arg(alpha);
    return true;
}
