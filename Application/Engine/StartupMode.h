#pragma once
// The start-up mode of a run: bits from the command line or from the
// installed state of the main package.

enum startupMode_t : int {
    STARTUP_MODE_NONE = 0,
    // A related product newer than the main package, another product code.
    STARTUP_MODE_NEWER_INSTALLED = 0x1,
    // Nothing installed, or an older product under another product code.
    STARTUP_MODE_INSTALL = 0x2,
    // The same version under another product code; also the forced
    // uninstall (option X).
    STARTUP_MODE_SAME_VERSION = 0x4,
    // Option MAINTENANCE.
    STARTUP_MODE_MAINTENANCE_OPTION = 0x8,
    // The main package's product code itself is installed.
    STARTUP_MODE_MAINTENANCE = 0xC,
    STARTUP_MODE_FORCED_UNPACK = 0x10,
    STARTUP_MODE_CHECK_WU = 0x20,
    // Added to 1 and 12 while an add-on configuration can be installed.
    STARTUP_MODE_ADDONS_AVAILABLE = 0x40,
    STARTUP_MODE_PATCH_UPDATE = 0x80,
    STARTUP_MODE_WEB_INSTALLATION = 0x100,
    // An older version under the main package's product code.
    STARTUP_MODE_MINOR_UPGRADE = 0x200,
};
