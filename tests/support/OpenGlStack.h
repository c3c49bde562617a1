#pragma once
// Whether a process has the window system's OpenGL stack mapped: Qt's GLX
// integration, a DRI driver, a GLX vendor library or the LLVM that software
// drivers compile with. None of our programs draws with OpenGL, and some of
// those drivers keep blocks they never free, which the leak check reports.
// Qt's own libraries link the OpenGL dispatch libraries, which load no
// driver: those are not counted.

#include <QStringList>

// The paths of the OpenGL stack's files that the process maps (read from
// /proc/<pid>/maps); empty when none, or a line naming why they could not
// be read.
QStringList openGlStackMappedBy(qint64 processId);
