#pragma once
// Process-wide state of the shared logger: the settings, the module
// registry and the GUI thread. Internal to the logger.

#include "Platform/WinTypes.h"

#include <QPair>
#include <QString>
#include <QVector>

#include <atomic>

namespace LoggerState {

constexpr quint32 kDefaultMask = 0x07;

// commonUtilitiesRegisterLogger ran; before it only Error messages pass.
extern std::atomic<bool> registered;
// FILELOG: lines go to the log file.
extern std::atomic<bool> fileLog;
// MSGONLYOUT: the debugger output gets the message alone.
extern std::atomic<bool> messageOnlyOut;
// MSGONLYFILE: the log file gets the message alone (not Error, Begin, End).
extern std::atomic<bool> messageOnlyFile;

// The id of "CommonUtilities" once it is known, else -1.
extern std::atomic<int> commonUtilitiesId;

// Looks the name up (case-sensitive) and appends it with the mask when it
// is new, in one step under the registry lock. *appended tells which.
int findOrAppendModule(const QString& name, quint32 mask, bool* appended);
// "UnknownPlugin" for an id outside the registry.
QString moduleName(int id);
// 0 for an id outside the registry.
quint32 moduleMask(int id);
void setModuleMask(int id, quint32 mask);
QVector<QPair<QString, quint32>> modules();

// True on the GUI thread: the first thread that asks claims it.
bool claimIsGuiThread(DWORD threadId);

// Where the executable and the temporary folder are (tests point them elsewhere).
QString applicationDirPath();
QString tempPath();

} // namespace LoggerState
