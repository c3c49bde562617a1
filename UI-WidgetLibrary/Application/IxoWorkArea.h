#pragma once
// Where top-level windows of the library may be placed: the work area (the
// screen without the task bar and docked bars) of the monitor that holds a
// point, asked of the window system.

#include <QPoint>
#include <QRect>

// The monitor that holds the point, or the primary monitor when none does.
// An empty rectangle when the window system knows no monitor.
QRect ixoWorkAreaAt(const QPoint& point);
