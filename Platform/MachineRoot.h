#pragma once
// The machine root: the one folder that holds all state of the stand-in
// machine. BRELT_MACHINE_ROOT names it; without it a folder under the
// user's data folder serves.

#include <QString>
#include <QVariant>

namespace Machine {

// The machine root, created on first use; never ends with "/".
QString rootPath();

// A path below the machine root ("ProgramData", "registry/HKLM.ini", ...).
QString filePath(const QString& relative);

// The machine profile (machine.ini in the root): "Section/Key" to value,
// with the documented default for every key the stand-in reads.
QVariant profileValue(const QString& key);
bool profileFlag(const QString& key);
int profileInt(const QString& key);

// Changes whenever this process points the stand-in at another root or
// writes the profile through the test control. A value derived from the
// profile may be kept in memory while this and BRELT_MACHINE_ROOT stay the
// same (the profile describes the machine, which does not change under a
// running program).
quint64 profileGeneration();

} // namespace Machine
