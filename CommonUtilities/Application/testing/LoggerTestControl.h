#pragma once
// Test control of the shared logger. Only tests include this.

#include <QString>

namespace LoggerTestControl {

// Back to the state of a fresh process: nothing registered, initial
// settings, no modules, no GUI thread, no paths, the log file closed.
void reset();

// Stand-ins for the executable's folder and the temporary folder (empty:
// the real ones).
void setApplicationDirPath(const QString& path);
void setTempPath(const QString& path);

QString configurationPath();
QString logPath();
// Whether the log file is held open between writes.
bool isLogFileOpen();

} // namespace LoggerTestControl
