#pragma once
// Test control of the process stand-in. Only tests (and the engine driver,
// which plays the installer) include this.

#include <QString>
#include <QStringList>

namespace ProcessTestControl {

// The file that GetModuleFileName(null) names from now on, for every thread
// of this process; an empty path gives the running binary back.
void setModuleFileName(const QString& path);

// The arguments after the program path that GetCommandLine gives from now
// on (an empty list: none).
void setArguments(const QStringList& arguments);

// The running binary's own file and arguments again.
void reset();

} // namespace ProcessTestControl
