#pragma once
// The package handler's request block, its events and the waits that its
// worker keeps.

#include "Application/Settings/MsiLoggingInfo.h"
#include "Platform/WinTypes.h"

#include <QString>

// The worker's events, in the order of its wait array.
enum pkgHandlerEvent_t {
    PKG_EVENT_SPARE = 0,
    PKG_EVENT_INSTALL = 1,
    PKG_EVENT_UNINSTALL = 2,
    PKG_EVENT_REPAIR = 3,
    PKG_EVENT_QUIT = 4,
    PKG_EVENT_CLEAN = 5,
    PKG_EVENT_CUSTOM_ACTION = 6,
    PKG_EVENT_PATCH = 7,
    PKG_EVENT_COUNT = 8
};

// Written completely by a request before its event is set; the job that the
// event starts reads it.
struct pkgHandlerRequest_t {
    QString productCode;
    QString packagePath;
    QString commandLine;
    QString logFile;
    msiLoggingInfo_t logging;
    QString cleanRoot;
    QString cleanKeepProductCode;
};

struct packageHandlerWaits_t {
    // An MSI error or warning waits this long for the UI's answer.
    DWORD errorAnswerMs = 300000;
    // The destructor waits this long for the worker to stop.
    DWORD workerQuitMs = 10000;
    // A custom-action program runs this long (10 hours) before the worker
    // stops waiting for it.
    DWORD customActionMs = 36000000;
};
