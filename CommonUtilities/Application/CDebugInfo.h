#pragma once
// The shared logger of the maker's libraries. A caller names its module
// (registered once for a small id), a message type, the source line and
// file, the message and the function; the logger writes one tab-separated
// line with a time stamp and a thread tag to the debugger output and, while
// file logging is on, to the log file. A per-module mask chooses which
// types reach the log file.
//
// Until commonUtilitiesRegisterLogger runs, only Error messages pass, and
// the debugger output gets their text alone.

#include "CommonUtilities/Application/CommonUtilitiesGlobal.h"

#include <QString>

class COMMONUTILITIES_EXPORT CDebugInfo
{
public:
    // Bit values; a module's mask is tested against them. Unknown (8) is
    // accepted and never reaches the log file.
    enum EDebugType {
        DebugTypeInfo = 1,
        DebugTypeWarning = 2,
        DebugTypeError = 4,
        DebugTypeUnknown = 8,
    };

    // The texts are 8-bit and read as Latin-1.
    static void printDebug(int moduleId, EDebugType type, int line, const char* file, const char* message,
                           const char* function);
    static void printDebug(int moduleId, EDebugType type, int line, const char* file, const QString& message,
                           const char* function);

    // An Info line whose message is "Begin" or "End".
    static void printDebugBegin(int moduleId, int line, const char* file, const char* function);
    static void printDebugEnd(int moduleId, int line, const char* file, const char* function);

    // The module's id (its place in order of registration), -1 for a null
    // name. A new module gets the mask 0x07 and the configuration file is
    // rewritten.
    static int registerPluginToLogger(const char* moduleName);

    // Whether file logging (FILELOG) is on.
    static bool DebugLoggingEnabled();

    // The id of the module "CommonUtilities", registered on first use.
    static int commonUtilitiesPluginId();
};

// Sets the logger up: reads "debug_conf.txt" beside the executable (or, when
// it is missing, the registry value "FileLogLevel" and writes the file),
// chooses the log file in the temporary folder and writes its first line.
COMMONUTILITIES_EXPORT void commonUtilitiesRegisterLogger();
