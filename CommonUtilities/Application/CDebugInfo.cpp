/*
 * Builds the logger's lines and sends them to the debugger output and the log file. Module names,
 * masks and flags come from LoggerState, and file writes go through write_log_line. printDebug and
 * the Begin/End helpers share fullLine for the long form, and flags read on each call decide
 * whether a given output gets the full line or the message alone. Registering a module appends it
 * to the shared registry and rewrites the configuration file only when the name is new.
 */
#include "CommonUtilities/Application/CDebugInfo.h"
#include "CommonUtilities/Application/LoggerInternal.h"
#include "CommonUtilities/Application/LoggerState.h"

#include "Platform/WinDebug.h"
#include "Platform/WinSync.h"

#include <QTime>
#include <QtDebug>

namespace {

QString typeText(int type)
{
    switch (type) {
    case CDebugInfo::DebugTypeInfo:
        return QStringLiteral("Info,\t");
    case CDebugInfo::DebugTypeWarning:
        return QStringLiteral("Warning,\t");
    case CDebugInfo::DebugTypeError:
        return QStringLiteral("ERROR,\t");
    default:
        return QStringLiteral("Unknown,\t");
    }
}

QString threadTag()
{
    const DWORD threadId = WinSync::GetCurrentThreadId();
    // The first thread that ever logs is taken as the GUI thread. Any other thread shows its id
    // right-aligned in five places, for example "Thread   812,".
    if (LoggerState::claimIsGuiThread(threadId))
        return QStringLiteral("Thread [GUI],\t");
    return QStringLiteral("Thread %1,\t").arg(threadId, 5);
}

// "[time]\tmodule\ttype,\tthread,\tLine n,\tfile,\tfunction():\tmessage".
// Concatenated, not formatted: the texts may hold anything, and a line has
// no length limit.
QString fullLine(int moduleId, int type, int line, const QString& file, const QString& function,
                 const QString& message)
{
    return QLatin1Char('[') + QTime::currentTime().toString(QStringLiteral("HH:mm:ss:zzz")) + QLatin1Char(']')
           + QLatin1Char('\t') + LoggerState::moduleName(moduleId) + QLatin1Char('\t') + typeText(type)
           + threadTag() + QStringLiteral("Line ") + QString::number(line) + QStringLiteral(",\t") + file
           + QStringLiteral(",\t") + function + QStringLiteral("():\t") + message;
}

bool maskAllows(int moduleId, int type)
{
    // A type passes when its bit is set in the module's mask: mask 0x05 passes Info (1) and Error
    // (4) but not Warning (2), and an unknown id has mask 0 and passes nothing.
    return (LoggerState::moduleMask(moduleId) & static_cast<quint32>(type)) != 0;
}

void printBeginOrEnd(int moduleId, int line, const char* file, const char* function, const QString& word)
{
    // Begin and End lines are dropped entirely until the logger is set up or file logging is on.
    if (!LoggerState::registered && !LoggerState::fileLog)
        return;
    const QString functionName = QString::fromLatin1(function);
    QString text = fullLine(moduleId, CDebugInfo::DebugTypeInfo, line, QString::fromLatin1(file), functionName,
                            word + QLatin1Char('\n'));
    if (LoggerState::messageOnlyOut)
        WinDebug::OutputDebugString(functionName + QStringLiteral("():\t") + word + QLatin1Char('\n'));
    else
        WinDebug::OutputDebugString(text);
    // The line break was added for the debugger output; it is cut before the file write, which
    // adds its own CR LF.
    text.chop(1);
    if (maskAllows(moduleId, CDebugInfo::DebugTypeInfo))
        write_log_line(text);
}

} // namespace

void CDebugInfo::printDebug(int moduleId, EDebugType type, int line, const char* file, const char* message,
                            const char* function)
{
    const bool isError = type == DebugTypeError;
    // Errors always go on; other types need the logger set up or file logging on.
    if (!isError && !LoggerState::registered && !LoggerState::fileLog)
        return;
    // The flags are read once, so the composing and the routing below see the same values.
    const bool fileLog = LoggerState::fileLog;
    const bool messageOnlyOut = LoggerState::messageOnlyOut;
    const bool messageOnlyFile = LoggerState::messageOnlyFile;
    const QString messageText = QString::fromLatin1(message);

    QString text;
    // The full line is composed only when some output uses it: an error, a file write in full
    // form, or debugger output in full form. Otherwise text stays empty.
    if (isError || (fileLog && !messageOnlyFile) || !messageOnlyOut) {
        text = fullLine(moduleId, type, line, QString::fromLatin1(file), QString::fromLatin1(function), messageText)
                   .trimmed()
               + QLatin1Char('\n');
    }

    WinDebug::OutputDebugString(messageOnlyOut ? messageText.trimmed() + QLatin1Char('\n') : text);

    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);

    // Errors reach write_log_line whatever the module's mask, and they keep the full line even in
    // message-only file mode. write_log_line itself writes only while file logging is on.
    if (isError) {
        write_log_line(text);
    } else if (fileLog) {
        // In message-only file mode, the untrimmed message replaces the full line.
        if (messageOnlyFile)
            text = messageText;
        if (type != DebugTypeUnknown && maskAllows(moduleId, type))
            write_log_line(text);
    }
}

void CDebugInfo::printDebug(int moduleId, EDebugType type, int line, const char* file, const QString& message,
                            const char* function)
{
    // The 8-bit form reads Latin-1, so convert to it (characters outside
    // it become "?").
    printDebug(moduleId, type, line, file, message.toLatin1().constData(), function);
}

void CDebugInfo::printDebugBegin(int moduleId, int line, const char* file, const char* function)
{
    printBeginOrEnd(moduleId, line, file, function, QStringLiteral("Begin"));
}

void CDebugInfo::printDebugEnd(int moduleId, int line, const char* file, const char* function)
{
    printBeginOrEnd(moduleId, line, file, function, QStringLiteral("End"));
}

int CDebugInfo::registerPluginToLogger(const char* moduleName)
{
    if (!moduleName)
        return -1;
    const QString name = QString::fromLatin1(moduleName);
    bool appended = false;
    const int id = LoggerState::findOrAppendModule(name, LoggerState::kDefaultMask, &appended);
    // A name seen before returns its old id, with no rewrite of the configuration file and no
    // trace line.
    if (!appended)
        return id;
    update_configuration_info();
    const QString text = QStringLiteral("CDebugInfo::RegisterPluginToLogger(): Plugin name is %1 (ID = %2)")
                             .arg(name, QString::number(id));
    qDebug("%s", text.toUtf8().constData());
    return id;
}

bool CDebugInfo::DebugLoggingEnabled()
{
    return LoggerState::fileLog;
}

int CDebugInfo::commonUtilitiesPluginId()
{
    // Two threads that meet here unregistered both call registerPluginToLogger, but
    // findOrAppendModule gives them the same id.
    int id = LoggerState::commonUtilitiesId;
    if (id < 0) {
        id = registerPluginToLogger("CommonUtilities");
        LoggerState::commonUtilitiesId = id;
    }
    return id;
}
