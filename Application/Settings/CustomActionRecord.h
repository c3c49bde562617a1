#pragma once
// One custom action of the configuration, a [CUSTOMACTION] segment: a program
// run before or after installing, repairing or uninstalling. The settings
// keep one copy per phase that EXECUTE names.

#include "Application/Settings/SegmentRecords.h"

#include <QString>

// The phase lists, in this order; the EXECUTE word of each is its name in
// upper case.
enum caPhase_t : int {
    CA_PHASE_BEFORE_INSTALL = 0,
    CA_PHASE_AFTER_INSTALL = 1,
    CA_PHASE_BEFORE_REPAIR = 2,
    CA_PHASE_AFTER_REPAIR = 3,
    CA_PHASE_BEFORE_UNINSTALL = 4,
    CA_PHASE_AFTER_UNINSTALL = 5,
    CA_PHASE_COUNT = 6,
};

// The values are those of a segment that names no key.
struct customActionInfo_t {
    // "PKG" and a position in the package list; the number alone once the
    // settings have matched the action to the running system.
    QString affectedPackage;
    // The product code of that package, filled by the same match.
    QString affectedProductCode;
    // Set by the engine for actions of an add-on configuration.
    QString addonInstallationId;
    // The phase words, in any case and with any separators.
    QString execute;
    QString fileName;
    QString commandLine;
    QString acceptedReturnValues;
    QString ignoreReturnValue;
    QString errorId;
    // Set by the engine: the program's folder in the cache.
    QString programFolder;
    int platform = PLATFORM_ANY;
    // Empty: every system.
    targetOsSet_t targetOSs;
    // Seconds; drives the action's pseudo-progress.
    int estimatedDuration = 0;
    bool ignoreInRebootCase = false;
    QString componentProductCode;
    QString componentCode;
};
