#pragma once
// The silent-mode flags of the command line's SILENT option. Flag 0 is the
// fully silent run; each other flag lets one page or kind of message through.

#include <QtGlobal>

enum silentModeFlag_t : int {
    SILENT_FULLY = 0,
    SILENT_SHOW_LANGUAGE_AND_DOWNLOAD = 1, // G
    SILENT_SHOW_ERRORS = 2,                // E
    SILENT_SHOW_SELECTION = 3,             // W
    SILENT_SHOW_LICENCE = 4,               // L
    SILENT_FLAG_R = 5,
    SILENT_FLAG_M = 6,
    SILENT_SHOW_PROGRESS = 7,              // P
    SILENT_SHOW_FINISH = 8,                // F
    SILENT_FLAG_I = 9,
    SILENT_FLAG_T = 10,
    SILENT_FLAG_C = 11,
    SILENT_FLAG_COUNT = 12,
};

// Without a SILENT option every page is shown.
struct installerSilentMode_t {
    bool flags[SILENT_FLAG_COUNT] = {false, true, true, true, true, true,
                                     true,  true, true, true, true, true};
};
