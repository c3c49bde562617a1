#pragma once
// Test control of the process stand-in. Only tests (and the engine driver,
// which plays the installer's part) include this.

#include <QString>

namespace ProcessTestControl {

// Makes GetModuleFileName answer this file; an empty path gives back the
// running program's real file.
void setModuleFileName(const QString& path);

} // namespace ProcessTestControl
