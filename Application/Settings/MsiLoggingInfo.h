#pragma once
// How the Windows Installer logs a package: the log-mode bits of the
// configuration's LOGGINGSTRING and whether the log is appended to.

#include <QtGlobal>

struct msiLoggingInfo_t {
    bool append = false;
    quint32 mode = 0;
};

// Windows Installer log-mode bits.
enum : quint32 {
    INSTALLLOGMODE_FATALEXIT = 0x1,
    INSTALLLOGMODE_ERROR = 0x2,
    INSTALLLOGMODE_WARNING = 0x4,
    INSTALLLOGMODE_USER = 0x8,
    INSTALLLOGMODE_INFO = 0x10,
    INSTALLLOGMODE_RESOLVESOURCE = 0x40,
    INSTALLLOGMODE_OUTOFDISKSPACE = 0x80,
    INSTALLLOGMODE_ACTIONSTART = 0x100,
    INSTALLLOGMODE_ACTIONDATA = 0x200,
    INSTALLLOGMODE_PROPERTYDUMP = 0x400,
    INSTALLLOGMODE_COMMONDATA = 0x800,
    INSTALLLOGMODE_VERBOSE = 0x1000,
    INSTALLLOGMODE_EXTRADEBUG = 0x2000,
};
