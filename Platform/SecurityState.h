#pragma once
// What the process and token stand-in keeps for this process, read by the
// restart stand-in.

#include "Platform/WinTypes.h"

#include <QString>
#include <QStringList>

namespace SecurityState {

// Records a started process (processes/started.log in the machine root)
// with the token it got: this process's own, unless the calling thread is
// starting it with another token.
void recordProcessStart(DWORD processId, const QStringList& programAndArguments);

// Whether the privilege is enabled in this process's own token.
bool processPrivilegeEnabled(const QString& name);

} // namespace SecurityState
