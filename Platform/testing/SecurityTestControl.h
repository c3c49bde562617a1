#pragma once
// Test control of the process and token stand-in. Only tests include this.

#include "Platform/WinTypes.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace SecurityTestControl {

struct startedProcess_t {
    DWORD processId = 0;
    // "own" (this process's token) or "shell" (a token of the desktop shell).
    QString token;
    DWORD integrity = 0;
    QString program;
    QStringList arguments;
    QString currentDirectory;
};

// The processes this machine started through CreateProcess and
// CreateProcessWithTokenW, in order.
QList<startedProcess_t> startedProcesses();

// The calling thread's identity: empty for its own, else "shell" or "own"
// and the token's level, as "shell:0x2000".
QString impersonation();

// The attributes last set on a privilege of a token (0 when never set).
DWORD privilegeAttributes(HANDLE token, const QString& name);

// Process, thread and token handles not closed yet.
int openHandles();

// This process's privileges and the calling thread's impersonation as at
// the start.
void reset();

} // namespace SecurityTestControl
