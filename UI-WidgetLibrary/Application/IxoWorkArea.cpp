#include "UI-WidgetLibrary/Application/IxoWorkArea.h"

#include "Platform/WindowSystem/WinWindows.h"

QRect ixoWorkAreaAt(const QPoint& point)
{
    const WinWindows::POINT at{point.x(), point.y()};
    WinWindows::HMONITOR monitor = WinWindows::MonitorFromPoint(at, WinWindows::MONITOR_DEFAULTTOPRIMARY);
    WinWindows::MONITORINFOEX info;
    info.cbSize = 40; // the plain record, without the device name
    if (!monitor || !WinWindows::GetMonitorInfo(monitor, &info))
        return QRect();
    // Right and bottom edges are exclusive.
    const WinWindows::RECT& work = info.rcWork;
    return QRect(QPoint(work.left, work.top), QPoint(work.right - 1, work.bottom - 1));
}
