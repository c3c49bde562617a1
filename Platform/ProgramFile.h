#pragma once
// Windows runs any program file; Linux only one with execute permission.
// The stand-in's process starts (services, processes) give a program file
// its owner's execute permission before they start it.

#include <QString>

namespace ProgramFile {

// True when the file exists and can be executed now.
bool makeRunnable(const QString& path);

} // namespace ProgramFile
