/*
 * Formats validator messages with a severity prefix, counts warnings and errors, and writes each
 * message as one line to a wide stream that the log does not own.
 */
#include "Application/Settings/CEventLog.h"

#include <iostream>
#include <string>

CEventLog::CEventLog(std::wostream* stream)
    : m_pStream(stream ? stream : &std::wcout)
{
}

CEventLog::~CEventLog() = default;

void CEventLog::Write(int severity, int /*reserved*/, const QString& text)
{
    QString line;
    if (severity == VALIDATOR_WARNING) {
        line = QStringLiteral("WARNING: ");
        ++m_nWarningCount;
    } else if (severity == VALIDATOR_ERROR || severity == VALIDATOR_ERROR_MAINPACKAGE) {
        line = QStringLiteral("ERROR: ");
        ++m_nErrorCount;
    }
    line += text;
    *m_pStream << line.toStdWString() << std::endl;
}
