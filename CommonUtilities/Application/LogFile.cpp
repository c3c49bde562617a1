#include "CommonUtilities/Application/LoggerInternal.h"
#include "CommonUtilities/Application/LoggerState.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>

namespace {

const char kLogNamePattern[] = "debug_log%1.txt";
// At most this many old log files stay beside the new one.
constexpr int kOldLogsKept = 9;

QMutex g_logMutex; // around every log write and the log file's state
QString g_logPath;
QFile g_logFile;
quint32 g_linesWritten = 0;

QString logName(const QString& argument)
{
    return QString::fromLatin1(kLogNamePattern).arg(argument);
}

} // namespace

void prepare_log_file()
{
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
    const QString tempFolder = QDir::fromNativeSeparators(LoggerState::tempPath() + QDir::separator());
    QDir temp(tempFolder);

    temp.remove(logName(QString()));
    {
        QMutexLocker lock(&g_logMutex);
        g_logPath = tempFolder + logName(QStringLiteral("_%1").arg(stamp));
    }

    // Sorted by name is sorted by time stamp: the oldest go first.
    QStringList oldLogs = temp.entryList({logName(QStringLiteral("*"))}, QDir::Files, QDir::Name);
    while (oldLogs.size() > kOldLogsKept)
        temp.remove(oldLogs.takeFirst());
}

void write_log_line(const QString& line)
{
    QMutexLocker lock(&g_logMutex);
    if (!LoggerState::fileLog)
        return;
    if (!g_logFile.isOpen()) {
        g_logFile.setFileName(g_logPath);
        // Binary: the CR LF line end is written as it stands on every system.
        g_logFile.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    }
    if (g_logFile.isOpen())
        g_logFile.write(line.toLatin1() + "\r\n");
    // Closed after the 1st, 11th, 21st ... line, reopened by the next write.
    if (g_linesWritten++ % 10 == 0)
        g_logFile.close();
}

namespace LogFile {

QString logPath()
{
    QMutexLocker lock(&g_logMutex);
    return g_logPath;
}

bool isOpen()
{
    QMutexLocker lock(&g_logMutex);
    return g_logFile.isOpen();
}

void reset()
{
    QMutexLocker lock(&g_logMutex);
    g_logFile.close();
    g_logPath.clear();
    g_linesWritten = 0;
}

} // namespace LogFile
