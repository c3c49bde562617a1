/*
 * Answers the running program's own file path and command line, and converts between an argument
 * list and a single Windows-style command line. The ProcessTestControl functions can replace the
 * program file and the argument list by writing the same mutex-guarded globals that programFile
 * and GetCommandLine read, and reset returns to the values from QCoreApplication. quoted writes
 * every argument after the program path in the form CommandLineToArgv reads back, and
 * GetCommandLine puts the program path itself in quotes.
 */
#include "Platform/WinProcess.h"

#include "Platform/WinFolders.h"
#include "Platform/testing/ProcessTestControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

namespace WinProcess {

namespace {

QMutex g_mutex;
// Empty means no override; setModuleFileName fills it.
QString g_programFile;
QStringList g_arguments;
// Kept apart from g_arguments so that a test can set an empty argument list, which differs from no
// override.
bool g_argumentsSet = false;

QString programFile()
{
    {
        QMutexLocker lock(&g_mutex);
        if (!g_programFile.isEmpty())
            return g_programFile;
    }
    // The real executable's path when no test named one.
    return QCoreApplication::applicationFilePath();
}

// One argument written so that CommandLineToArgv gives it back unchanged.
QString quoted(const QString& argument)
{
    // Plain arguments pass unchanged; an empty one is still quoted as "" so that it does not
    // vanish.
    if (!argument.isEmpty() && !argument.contains(QRegularExpression(QStringLiteral("[ \t\"]"))))
        return argument;
    QString result = QStringLiteral("\"");
    int backslashes = 0;
    for (const QChar c : argument) {
        if (c == QLatin1Char('\\')) {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        if (c == QLatin1Char('"'))
            result += QString(2 * backslashes + 1, QLatin1Char('\\'));
        else
            result += QString(backslashes, QLatin1Char('\\'));
        backslashes = 0;
        result += c;
    }
    // Doubled before the closing quote.
    result += QString(2 * backslashes, QLatin1Char('\\'));
    result += QLatin1Char('"');
    return result;
}

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

QString GetCommandLine()
{
    QStringList arguments;
    {
        QMutexLocker lock(&g_mutex);
        // Without an override, the real arguments minus the program itself.
        arguments = g_argumentsSet ? g_arguments : QCoreApplication::arguments().mid(1);
    }
    // The program path is always quoted, as Windows starts programs.
    QString line = QLatin1Char('"') + QDir::toNativeSeparators(programFile()) + QLatin1Char('"');
    for (const QString& argument : qAsConst(arguments))
        line += QLatin1Char(' ') + quoted(argument);
    return line;
}

QStringList CommandLineToArgv(const QString& commandLine)
{
    QStringList arguments;
    int i = 0;
    const int n = commandLine.size();

    // The program path: quotes only group, backslashes are literal.
    QString program;
    bool inQuotes = false;
    // Stops at the first blank outside quotes; e.g. "C:\Program Files\a.exe" -x gives C:\Program
    // Files\a.exe with its backslashes kept.
    for (; i < n; ++i) {
        const QChar c = commandLine.at(i);
        if (c == QLatin1Char('"')) {
            inQuotes = !inQuotes;
            continue;
        }
        if (!inQuotes && isBlank(c))
            break;
        program += c;
    }
    // Added even for an empty command line, so the result is never an empty list.
    arguments << program;

    while (true) {
        // Runs of blanks are skipped, so only a quoted pair such as "" gives an empty argument.
        while (i < n && isBlank(commandLine.at(i)))
            ++i;
        if (i >= n)
            break;
        QString argument;
        inQuotes = false;
        while (i < n) {
            const QChar c = commandLine.at(i);
            if (c == QLatin1Char('\\')) {
                int backslashes = 0;
                while (i < n && commandLine.at(i) == QLatin1Char('\\')) {
                    ++backslashes;
                    ++i;
                }
                if (i < n && commandLine.at(i) == QLatin1Char('"')) {
                    // E.g. three backslashes and a quote give one backslash and a literal quote;
                    // two backslashes and a quote give one backslash, and the quote then toggles
                    // quoting.
                    argument += QString(backslashes / 2, QLatin1Char('\\'));
                    if (backslashes % 2) {
                        argument += QLatin1Char('"');
                        ++i;
                    }
                } else {
                    argument += QString(backslashes, QLatin1Char('\\'));
                }
                // i already points past the backslashes, and past an escaped quote, so the loop
                // goes on without advancing.
                continue;
            }
            if (c == QLatin1Char('"')) {
                // A doubled quote inside quotes is a literal one.
                if (inQuotes && i + 1 < n && commandLine.at(i + 1) == QLatin1Char('"')) {
                    argument += QLatin1Char('"');
                    i += 2;
                    continue;
                }
                inQuotes = !inQuotes;
                ++i;
                continue;
            }
            if (!inQuotes && isBlank(c))
                break;
            argument += c;
            ++i;
        }
        arguments << argument;
    }
    return arguments;
}

QString SystemProgramPath(const QString& name)
{
    // A name with a folder part is returned as given; e.g. cmd becomes the system folder followed
    // by /cmd.exe.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return name;
    QString system;
    WinFolders::SHGetFolderPath(WinFolders::CSIDL_SYSTEM, &system);
    const QString file = name.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive) ? name : name + QLatin1String(".exe");
    return system + QLatin1Char('/') + file;
}

DWORD GetModuleFileName(WinSystem::HMODULE module, QString* fileName)
{
    // Any non-null module gets an empty path and so ERROR_MOD_NOT_FOUND.
    const QString path = module ? QString() : programFile();
    if (path.isEmpty() || !fileName) {
        WinSystem::SetLastError(ERROR_MOD_NOT_FOUND);
        return 0;
    }
    *fileName = path;
    // The length in QChars, not in bytes.
    return static_cast<DWORD>(path.size());
}

} // namespace WinProcess

namespace ProcessTestControl {

void setModuleFileName(const QString& path)
{
    // Stored absolute and cleaned, so a relative path is taken from the current folder at this
    // call; empty clears the override.
    const QString absolute = path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QMutexLocker lock(&WinProcess::g_mutex);
    WinProcess::g_programFile = absolute;
}

void setArguments(const QStringList& arguments)
{
    QMutexLocker lock(&WinProcess::g_mutex);
    WinProcess::g_arguments = arguments;
    WinProcess::g_argumentsSet = true;
}

void reset()
{
    QMutexLocker lock(&WinProcess::g_mutex);
    WinProcess::g_programFile.clear();
    WinProcess::g_arguments.clear();
    WinProcess::g_argumentsSet = false;
}

} // namespace ProcessTestControl
