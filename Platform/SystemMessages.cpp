// The system's message texts of the error codes that the installer reports.

#include "Platform/WinSystem.h"
#include "Platform/testing/SystemTestControl.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

// The table is built once, on the first call, and never changes afterwards.
const QHash<DWORD, QString>& systemMessages()
{
    static const QHash<DWORD, QString> messages = {
        {ERROR_SUCCESS, QStringLiteral("The operation completed successfully.")},
        {ERROR_INVALID_FUNCTION, QStringLiteral("Incorrect function.")},
        {ERROR_FILE_NOT_FOUND, QStringLiteral("The system cannot find the file specified.")},
        {ERROR_PATH_NOT_FOUND, QStringLiteral("The system cannot find the path specified.")},
        {ERROR_ACCESS_DENIED, QStringLiteral("Access is denied.")},
        {ERROR_NOT_ENOUGH_MEMORY, QStringLiteral("Not enough memory resources are available to process this command.")},
        {ERROR_INVALID_PARAMETER, QStringLiteral("The parameter is incorrect.")},
        {ERROR_BAD_EXE_FORMAT, QStringLiteral("%1 is not a valid Win32 application.")},
        {ERROR_FILENAME_EXCED_RANGE, QStringLiteral("The filename or extension is too long.")},
        {WAIT_TIMEOUT, QStringLiteral("The wait operation timed out.")},
        {ERROR_PROCESS_ABORTED, QStringLiteral("The process terminated unexpectedly.")},
    };
    return messages;
}

// Texts tests put in place of the table's, or add.
QMutex g_overridesMutex;
// Guarded by g_overridesMutex, since tests and callers may use it from different threads.
QHash<DWORD, QString> g_overrides;

// Overrides are looked up first, so a test can replace a system text or add an unknown code. The
// lock is released before the table lookup because the table never changes.
bool lookUp(DWORD code, QString* text)
{
    {
        QMutexLocker lock(&g_overridesMutex);
        const auto it = g_overrides.constFind(code);
        if (it != g_overrides.constEnd()) {
            *text = it.value();
            return true;
        }
    }
    const auto it = systemMessages().constFind(code);
    if (it == systemMessages().constEnd())
        return false;
    *text = it.value();
    return true;
}

} // namespace

namespace SystemTestControl {

// Inserting a code that is already present replaces its earlier text.
void setSystemMessage(DWORD code, const QString& text)
{
    QMutexLocker lock(&g_overridesMutex);
    g_overrides.insert(code, text);
}

void clearSystemMessages()
{
    QMutexLocker lock(&g_overridesMutex);
    g_overrides.clear();
}

} // namespace SystemTestControl

namespace WinSystem {

// Only system message lookups are served; the language is ignored.
DWORD FormatMessage(DWORD flags, DWORD messageId, DWORD /*languageId*/, QString* buffer, DWORD size)
{
    if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM) || !buffer) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    QString found;
    if (!lookUp(messageId, &found)) {
        SetLastError(ERROR_MR_MID_NOT_FOUND);
        return 0;
    }
    // The trailing CR LF is included in the size check and in the returned count.
    const QString text = found + QStringLiteral("\r\n");
    // The size must exceed the text length. Example: "Access is denied." plus CR LF is 19
    // characters, so a size of 19 fails with ERROR_INSUFFICIENT_BUFFER and a size of 20 returns
    // 19.
    if (DWORD(text.size()) >= size) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    *buffer = text;
    return DWORD(text.size());
}

} // namespace WinSystem
