/*
 * Asks the window system for monitor records. The work area and whole rectangle come from one
 * monitor-info query at a point, falling back to the primary monitor, and the index comes from
 * scanning the monitor list. Rectangles are turned into inclusive edges.
 */
#include "UI-WidgetLibrary/Application/IxoWorkArea.h"

#include "Platform/WindowSystem/WinWindows.h"
#include "Platform/WindowSystem/WindowSystem.h"

namespace {

// Right and bottom edges of the window system's rectangles are exclusive.
QRect toRect(const WinWindows::RECT& r)
{
    // For example, left 0 and right 1920 become x from 0 to 1919.
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

bool monitorInfoAt(const QPoint& point, WinWindows::MONITORINFOEX* info)
{
    const WinWindows::POINT at{point.x(), point.y()};
    // A point outside every monitor gets the primary one.
    WinWindows::HMONITOR monitor = WinWindows::MonitorFromPoint(at, WinWindows::MONITOR_DEFAULTTOPRIMARY);
    info->cbSize = 40; // the plain record, without the device name
    return monitor && WinWindows::GetMonitorInfo(monitor, info);
}

} // namespace

QRect ixoWorkAreaAt(const QPoint& point)
{
    WinWindows::MONITORINFOEX info;
    return monitorInfoAt(point, &info) ? toRect(info.rcWork) : QRect();
}

QRect ixoMonitorAt(const QPoint& point)
{
    WinWindows::MONITORINFOEX info;
    return monitorInfoAt(point, &info) ? toRect(info.rcMonitor) : QRect();
}

int ixoMonitorIndexAt(const QPoint& point)
{
    const QList<CWindowSystem::Monitor> monitors = WindowSystem::current().monitors();
    int primary = -1;
    // The first monitor holding the point wins; the primary is noted on the way in case none does,
    // and the first in the list stands in when none is primary.
    for (int i = 0; i < monitors.size(); ++i) {
        if (toRect(monitors[i].monitor).contains(point))
            return i;
        if (monitors[i].primary && primary < 0)
            primary = i;
    }
    return primary >= 0 ? primary : (monitors.isEmpty() ? -1 : 0);
}
