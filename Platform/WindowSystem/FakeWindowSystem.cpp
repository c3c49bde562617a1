/*
 * CFakeWindowSystem keeps windows, monitors, the taskbar and composition state in memory and
 * writes each call the code under test makes into a journal, so the order of calls can be checked.
 * Flags such as createWindowFails, setWindowLongFails, windowInfoFails and compositionQueryResult
 * make single calls fail. Windows live in m_windows keyed by handle, and zOrder lists them with
 * index 0 on top. Methods such as moveWindow, resizeWindow, showWindowBySystem and
 * activateApplication play the system's part: they change the stored state first, then send the
 * message through WinWindows::SendMessage, so handlers see the new state.
 */
#include "Platform/WindowSystem/testing/WindowSystemTestControl.h"

#include "Platform/WindowSystem/WinWindowClasses.h"

using namespace WinWindows;

namespace {

// Lowercase and unpadded: 255 gives "0xff".
QString hex(long long value)
{
    return QStringLiteral("0x") + QString::number(value, 16);
}

} // namespace

// One 1920x1080 primary screen with a 40-pixel bottom taskbar, so the work area is 0,0,1920,1040.
CFakeWindowSystem::CFakeWindowSystem()
{
    setSingleScreen(RECT{0, 0, 1920, 1080}, ABE_BOTTOM, 40);
}

// Replaces every screen with one. The taskbar strip is cut from the chosen edge and any other edge
// counts as bottom: ABE_LEFT with thickness 50 on 0,0,1920,1080 gives a taskbar of 0,0,50,1080 and
// a work area of 50,0,1920,1080. Thickness 0 leaves the work area equal to the monitor and reports
// no taskbar.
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

// Added screens are not primary, take nothing off their work area, and are numbered after the
// count, so the second is DISPLAY2.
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

// The call is journaled even when it fails, and a failure leaves *enabled untouched.
HRESULT CFakeWindowSystem::isCompositionEnabled(BOOL* enabled)
{
    journal << QStringLiteral("DwmIsCompositionEnabled");
    if (compositionQueryResult != S_OK)
        return compositionQueryResult;
    *enabled = composition ? TRUE : FALSE;
    return S_OK;
}

// Margins are journaled left, right, top, bottom; with composition off the window is not changed.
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

// Any index but GWL_STYLE or GWL_EXSTYLE gives false with *value untouched.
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
    // Journaled before the failure check, so failed attempts still appear; the cast to quint32
    // makes a style such as 0x80000000 print as unsigned hex rather than negative.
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

// Z-order is handled before geometry and insertAfter is not journaled. Without flags, rect
// 10,10,110,60 with x 0, y 0, cx 200, cy 100 becomes 0,0,200,100; SWP_NOMOVE keeps the position
// and SWP_NOSIZE the size.
bool CFakeWindowSystem::setWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    journal << QStringLiteral("SetWindowPos %1 %2 %3 %4 %5").arg(x).arg(y).arg(cx).arg(cy).arg(hex(flags));
    if (!(flags & SWP_NOZORDER) && insertAfter)
        placeBelow(hwnd, insertAfter);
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

// The client rect is the window rect inset by the borders on each side: 0,0,200,100 with borders
// of 8 gives 8,8,192,92.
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

// An unknown handle gives false with *rect untouched.
bool CFakeWindowSystem::windowRect(HWND hwnd, RECT* rect) const
{
    if (!m_windows.contains(hwnd))
        return false;
    *rect = m_windows.value(hwnd).rect;
    return true;
}

// Without a taskbar both outputs are left untouched.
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

// Journaled, then answers whatever the test set.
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

// Message, wParam and lParam are journaled in hex.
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

// The journal shows the count before it is cleared; the result says whether any moves were queued.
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

// ---- Class windows, z-order and the messages the system sends ----

QList<HWND> CFakeWindowSystem::classWindows() const
{
    // Only windows with a non-empty className count.
    QList<HWND> found;
    for (auto it = m_windows.constBegin(); it != m_windows.constEnd(); ++it) {
        if (!it->className.isEmpty())
            found << it.key();
    }
    return found;
}

// An above that is not yet in the list goes to the bottom first; hwnd is removed before the index
// is looked up, so its old place cannot shift the insertion point.
void CFakeWindowSystem::placeBelow(HWND hwnd, HWND above)
{
    if (!zOrder.contains(above))
        zOrder.append(above);
    zOrder.removeAll(hwnd);
    zOrder.insert(zOrder.indexOf(above) + 1, hwnd);
}

// The rect keeps its size, and WM_MOVE carries the client origin: a move to 100,50 with borders of
// 8 sends 108,58.
void CFakeWindowSystem::moveWindow(HWND hwnd, int x, int y)
{
    Window& w = window(hwnd);
    w.rect = RECT{x, y, x + (w.rect.right - w.rect.left), y + (w.rect.bottom - w.rect.top)};
    WinWindows::SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(x + int(w.borderX), y + int(w.borderY)));
}

// WM_SIZE carries the outer size, with kind as wParam.
void CFakeWindowSystem::resizeWindow(HWND hwnd, int width, int height, WPARAM kind)
{
    Window& w = window(hwnd);
    w.rect.right = w.rect.left + width;
    w.rect.bottom = w.rect.top + height;
    WinWindows::SendMessage(hwnd, WM_SIZE, kind, MAKELPARAM(width, height));
}

// The state is set before the message so the handler sees it; a window missing from the z-order
// goes on top.
void CFakeWindowSystem::showWindowBySystem(HWND hwnd, bool show)
{
    window(hwnd).visible = show;
    if (!zOrder.contains(hwnd))
        zOrder.prepend(hwnd);
    WinWindows::SendMessage(hwnd, WM_SHOWWINDOW, show ? 1 : 0, 0);
}

// Sent to every window in m_windows, including windows without a class name.
void CFakeWindowSystem::activateApplication(bool active)
{
    for (HWND hwnd : m_windows.keys())
        WinWindows::SendMessage(hwnd, WM_ACTIVATEAPP, active ? 1 : 0, 0);
}

void CFakeWindowSystem::endSizeMove(HWND hwnd)
{
    WinWindows::SendMessage(hwnd, WM_EXITSIZEMOVE, 0, 0);
}

// Only windows owned directly by hwnd move with it, in their current order: with zOrder [A, O, H]
// and O owned by H, the result is [O, H, A].
void CFakeWindowSystem::raiseWindow(HWND hwnd)
{
    // The owned windows keep their order relative to the owner.
    QList<HWND> group;
    for (HWND other : qAsConst(zOrder)) {
        if (other == hwnd || m_windows.value(other).owner == hwnd)
            group << other;
    }
    if (!group.contains(hwnd))
        group.prepend(hwnd);
    for (HWND member : qAsConst(group))
        zOrder.removeAll(member);
    zOrder = group + zOrder;
}

// The entry still exists while windowDestroyed runs, and is dropped only afterwards.
void CFakeWindowSystem::destroyTopLevel(HWND hwnd)
{
    WindowSystem::windowDestroyed(hwnd);
    m_windows.remove(hwnd);
    zOrder.removeAll(hwnd);
}

// A failed create is still journaled. Handles step by 0x10 and are never reused.
HWND CFakeWindowSystem::createWindow(const WindowRequest& request)
{
    journal << QStringLiteral("CreateWindowEx %1 %2 %3 %4 %5 %6 %7")
                   .arg(request.className, hex(request.exStyle), hex(quint32(request.style)))
                   .arg(request.rect.x())
                   .arg(request.rect.y())
                   .arg(request.rect.width())
                   .arg(request.rect.height());
    if (createWindowFails)
        return nullptr;
    HWND hwnd = reinterpret_cast<HWND>(m_nextHandle);
    m_nextHandle += 0x10;
    Window& w = window(hwnd);
    const QRect r = request.rect;
    w.rect = RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    w.style = request.style;
    w.exStyle = LONG(request.exStyle);
    w.className = request.className;
    w.owner = request.owner;
    // An owned window starts above its owner.
    if (request.owner && zOrder.contains(request.owner))
        zOrder.insert(zOrder.indexOf(request.owner), hwnd);
    else
        zOrder.prepend(hwnd);
    return hwnd;
}

// Unlike destroyTopLevel, windowDestroyed is not called.
void CFakeWindowSystem::destroyWindow(HWND hwnd)
{
    journal << QStringLiteral("DestroyWindow");
    m_windows.remove(hwnd);
    zOrder.removeAll(hwnd);
}

// Visibility only; the z-order is not touched.
bool CFakeWindowSystem::showWindow(HWND hwnd, bool show)
{
    journal << QStringLiteral("ShowWindow %1").arg(show ? 1 : 0);
    window(hwnd).visible = show;
    return true;
}

bool CFakeWindowSystem::isWindowVisible(HWND hwnd) const
{
    return m_windows.value(hwnd).visible;
}

// An unknown handle reads the classStyle of a default Window and still answers true.
bool CFakeWindowSystem::classStyle(HWND hwnd, DWORD* style) const
{
    *style = m_windows.value(hwnd).classStyle;
    return true;
}

bool CFakeWindowSystem::setClassStyle(HWND hwnd, DWORD style)
{
    journal << QStringLiteral("SetClassLong %1").arg(hex(style));
    window(hwnd).classStyle = style;
    return true;
}

bool CFakeWindowSystem::screenContextAvailable() const
{
    return !screenContextFails;
}

bool CFakeWindowSystem::memoryContextAvailable() const
{
    return !memoryContextFails;
}

// The rect is taken from the position and the picture's size.
bool CFakeWindowSystem::updateLayeredWindow(HWND hwnd, const QPoint& position, const QImage& picture, BYTE alpha)
{
    journal << QStringLiteral("UpdateLayeredWindow %1 %2 %3 %4 %5")
                   .arg(position.x())
                   .arg(position.y())
                   .arg(picture.width())
                   .arg(picture.height())
                   .arg(alpha);
    Window& w = window(hwnd);
    w.rect = RECT{position.x(), position.y(), position.x() + picture.width(), position.y() + picture.height()};
    w.picture = picture;
    w.pictureAlpha = alpha;
    return true;
}

// Only stores the flag; nothing here sends messages because of it.
void CFakeWindowSystem::setMessageWatch(bool on)
{
    watchingMessages = on;
}
