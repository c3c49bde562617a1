/*
 * Reads, expands and sets this process's environment variables, matching names without regard to
 * case through hostName, which scans the host environment on every call. A test hook makes every
 * SetEnvironmentVariable fail with a chosen code.
 */
#include "Platform/WinEnvironment.h"

#include "Platform/WinFolders.h"
#include "Platform/WinSystem.h"
#include "Platform/testing/EnvironmentTestControl.h"

#include <QProcessEnvironment>

#include <atomic>

namespace WinEnvironment {

namespace {

// ERROR_SUCCESS means no injected failure; any other code fails every SetEnvironmentVariable until
// reset.
std::atomic<DWORD> g_setVariableFailure{ERROR_SUCCESS};

// The name under which the host keeps the variable: an exact match first,
// else one that differs only in case; empty when there is none.
QString hostName(const QString& name)
{
    const QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (environment.contains(name))
        return name;
    const QStringList names = environment.keys();
    for (const QString& candidate : names) {
        if (candidate.compare(name, Qt::CaseInsensitive) == 0)
            return candidate;
    }
    return QString();
}

} // namespace

QString ExpandEnvironmentStrings(const QString& text)
{
    QString expanded;
    int position = 0;
    while (position < text.size()) {
        const int open = text.indexOf(QLatin1Char('%'), position);
        const int close = open < 0 ? -1 : text.indexOf(QLatin1Char('%'), open + 1);
        // Without a closing % the rest is copied as written, so "50%" stays "50%".
        if (close < 0) {
            expanded += text.mid(position);
            break;
        }
        expanded += text.mid(position, open - position);
        const QString reference = text.mid(open, close - open + 1);
        // For "a%Path%b" the reference is "%Path%" and hostName may give "PATH". An unknown name
        // or "%%" stays verbatim, and its closing % is consumed, so in "%X%Y%" with X unset the
        // second % opens nothing.
        const QString name = hostName(reference.mid(1, reference.size() - 2));
        if (reference.size() > 2 && !name.isEmpty())
            expanded += QString::fromLocal8Bit(qgetenv(name.toLocal8Bit().constData()));
        else
            expanded += reference;
        position = close + 1;
    }
    // An empty text, never a null one: a null value would remove a variable.
    return expanded.isNull() ? QStringLiteral("") : expanded;
}

DWORD GetEnvironmentVariable(const QString& name, QString* value)
{
    const QString existing = name.isEmpty() ? QString() : hostName(name);
    QString text;
    if (!existing.isEmpty()) {
        text = QString::fromLocal8Bit(qgetenv(existing.toLocal8Bit().constData()));
    } else if (name.compare(QLatin1String("ProgramFiles"), Qt::CaseInsensitive) != 0 ||
               WinFolders::SHGetFolderPath(WinFolders::CSIDL_PROGRAM_FILES, &text) != S_OK) {
        WinSystem::SetLastError(ERROR_ENVVAR_NOT_FOUND);
        return 0;
    }
    if (value)
        *value = text;
    // Counts UTF-16 units without a terminator; an existing empty variable also answers 0, with no
    // error set.
    return static_cast<DWORD>(text.size());
}

BOOL SetEnvironmentVariable(const QString& name, const QString& value)
{
    const DWORD failure = g_setVariableFailure.load();
    if (failure != ERROR_SUCCESS) {
        WinSystem::SetLastError(failure);
        return FALSE;
    }
    if (name.isEmpty() || name.contains(QLatin1Char('='))) {
        WinSystem::SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const QString existing = hostName(name);
    // Setting "Path" replaces the host's PATH under that name; a new name keeps the caller's
    // spelling.
    const QByteArray hostVariable = (existing.isEmpty() ? name : existing).toLocal8Bit();
    const bool done = value.isNull() ? qunsetenv(hostVariable.constData())
                                     : qputenv(hostVariable.constData(), value.toLocal8Bit());
    if (!done) {
        WinSystem::SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return FALSE;
    }
    return TRUE;
}

} // namespace WinEnvironment

namespace EnvironmentTestControl {

void setSetVariableFailure(DWORD errorCode)
{
    WinEnvironment::g_setVariableFailure.store(errorCode);
}

} // namespace EnvironmentTestControl
