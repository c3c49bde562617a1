#pragma once
// Where top-level windows of the library may be placed: the work area (the
// screen without the task bar and docked bars) of the monitor that holds a
// point, asked of the window system.

#include <QPoint>
#include <QRect>

// The monitor that holds the point, or the primary monitor when none does.
// An empty rectangle when the window system knows no monitor.
QRect ixoWorkAreaAt(const QPoint& point);

// The whole monitor that holds the point, or the primary monitor when none
// does; empty when the window system knows no monitor.
QRect ixoMonitorAt(const QPoint& point);

// Position of the monitor that holds the point among the window system's
// monitors (the primary one when none holds it); -1 without monitors.
int ixoMonitorIndexAt(const QPoint& point);
