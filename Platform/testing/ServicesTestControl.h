#pragma once
// Test control of the service stand-in. Only tests include this.

#include "Platform/WinTypes.h"

#include <QList>
#include <QString>

namespace ServicesTestControl {

struct serviceRecord_t {
    QString name;
    QString binaryPath;
    DWORD startType = 0;
    DWORD state = 0;
    DWORD processId = 0;
    bool deletePending = false;
};

// The services of the machine, their states brought up to date.
QList<serviceRecord_t> services();

// Whether the process runs (a zombie counts as ended).
bool processAlive(DWORD processId);

// The running processes that were started as services of this machine root,
// or by such a service, found by their environment: also those the table no
// longer names.
QList<DWORD> serviceProcesses();

// Ends every service process of the machine (SIGKILL), those of the table
// and those of serviceProcesses(), and waits until they are gone; what a
// test leaves behind.
void killAll();

} // namespace ServicesTestControl
