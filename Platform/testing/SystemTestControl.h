#pragma once
// Test control of the system area. Only tests include this.

#include "Platform/WinTypes.h"

#include <QString>
#include <QStringList>

namespace SystemTestControl {

// The libraries asked for since the last call, in order, each as its name,
// followed by " (system folder)" when only the system folder was searched.
QStringList takeLibraryLoads();

// The system's text of a code, in place of the built-in table's (or added
// to it), until clearSystemMessages.
void setSystemMessage(DWORD code, const QString& text);
void clearSystemMessages();

} // namespace SystemTestControl
