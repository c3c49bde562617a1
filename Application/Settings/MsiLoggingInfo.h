#pragma once
// How the Windows Installer logs a package: the log-mode bits
// (WinMsi::INSTALLLOGMODE_*) of the configuration's LOGGINGSTRING and whether
// the log is appended to.

#include <QtGlobal>

struct msiLoggingInfo_t {
    bool append = false;
    quint32 mode = 0;
};
