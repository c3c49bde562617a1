#pragma once
// Collects the configuration validator's messages: each goes to a wide
// output stream (standard output unless another is given) with its
// severity's prefix, and is counted as an error or a warning.

#include <QString>

#include <iosfwd>

enum validatorSeverity_t : int {
    VALIDATOR_WARNING = 1,
    VALIDATOR_ERROR = 2,
    // Used for a MAINPACKAGE value that names no package.
    VALIDATOR_ERROR_MAINPACKAGE = 3,
};

class CEventLog
{
public:
    // The stream is not owned; without one the log writes to std::wcout.
    explicit CEventLog(std::wostream* stream = nullptr);
    CEventLog(const CEventLog&) = default;
    CEventLog& operator=(const CEventLog&) = default;
    virtual ~CEventLog();

    // Severity 1 writes "WARNING: " before the text and counts a warning,
    // 2 and 3 "ERROR: " and count an error; any other writes the text alone
    // and counts nothing.
    void Write(int severity, int reserved, const QString& text);

    int GetErrorCount() const { return m_nErrorCount; }
    int GetWarningCount() const { return m_nWarningCount; }

private:
    int m_nErrorCount = 0;
    int m_nWarningCount = 0;
    std::wostream* m_pStream;
};
