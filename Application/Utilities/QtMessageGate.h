#pragma once
// Decides which of Qt's messages reach the program's output (stderr). Debug
// and info messages are trace lines, and so is everything in the
// diagnostics category (kDiagnosticsCategory): they pass only while
// installerLoggingEnabled is on (command-line TEST). Warnings and errors
// pass always. The gate sits in front of the handler that was installed
// before it and puts that one back when it goes; one gate at a time.

#include <QtGlobal>

class CQtMessageGate
{
public:
    // Category of messages that only help whoever looks into the program,
    // whatever their type (for example a library's own set-up failures).
    static constexpr const char* kDiagnosticsCategory = "brelt.diagnostics";

    CQtMessageGate();
    ~CQtMessageGate();
    CQtMessageGate(const CQtMessageGate&) = delete;
    CQtMessageGate& operator=(const CQtMessageGate&) = delete;

    static bool passes(QtMsgType type, const char* category, bool tracing);
};
