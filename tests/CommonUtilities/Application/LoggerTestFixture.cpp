/*
 * Implements the LoggerTest fixture. SetUp points the shared logger's application and temporary
 * folders into the test's work folder, and restart clears those folders and the logger state and
 * starts capturing the debugger output. The helpers write debug_conf.txt and read it, and the
 * current log, back as lists of CR LF separated lines. fullLine builds the pattern that one
 * formatted GUI-thread log line must match. TearDown undoes the overrides so that later tests find
 * the logger unconfigured.
 */
#include "tests/CommonUtilities/Application/LoggerTestFixture.h"

#include "CommonUtilities/Application/testing/LoggerTestControl.h"
#include "Platform/testing/DebugTestControl.h"

#include <QDir>
#include <QFile>

void LoggerTest::SetUp()
{
    MachineRootTest::SetUp();
    // The folder paths are set before restart, which deletes and recreates those same folders.
    LoggerTestControl::setApplicationDirPath(applicationDir());
    LoggerTestControl::setTempPath(tempDir());
    restart();
}

void LoggerTest::TearDown()
{
    // Capture stops and the logger resets before the path overrides are cleared, and the base
    // teardown runs last, reversing the order of SetUp.
    DebugTestControl::stopCapture();
    LoggerTestControl::reset();
    LoggerTestControl::setApplicationDirPath(QString());
    LoggerTestControl::setTempPath(QString());
    MachineRootTest::TearDown();
}

void LoggerTest::restart()
{
    // The logger is reset first; then both folders are deleted and recreated empty, so there is no
    // debug_conf.txt and no log file left from before.
    LoggerTestControl::reset();
    QDir(applicationDir()).removeRecursively();
    QDir(tempDir()).removeRecursively();
    QDir().mkpath(applicationDir());
    QDir().mkpath(tempDir());
    DebugTestControl::startCapture();
}

QString LoggerTest::applicationDir() const
{
    return workPath(QStringLiteral("app"));
}

QString LoggerTest::tempDir() const
{
    return workPath(QStringLiteral("temp"));
}

QString LoggerTest::configurationPath() const
{
    return QDir(applicationDir()).filePath(QStringLiteral("debug_conf.txt"));
}

void LoggerTest::writeConfiguration(const QStringList& lines)
{
    QFile file(configurationPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Lines are joined with CR LF and one more CR LF ends the last line, and the text is stored in
    // the local 8-bit encoding that configurationLines reads back. An empty list gives a file
    // holding only CR LF.
    file.write((lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLocal8Bit());
}

namespace {

// The CR LF separated lines of a file (none when it cannot be read).
QStringList crLfLines(const QString& path, QString (*decode)(const QByteArray&))
{
    QFile file(path);
    // logPath may be empty while no log file exists, and that is handled the same way as a failed
    // open.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QStringList();
    QStringList lines = decode(file.readAll()).split(QStringLiteral("\r\n"));
    // A file that ends in CR LF splits into a trailing empty piece, dropped here. Only one is
    // removed, so "a\r\nb\r\n" gives a and b, and "a\r\n\r\n" gives a and one empty line.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

QStringList LoggerTest::configurationLines() const
{
    // Decoded as local 8-bit to match writeConfiguration.
    return crLfLines(configurationPath(), [](const QByteArray& bytes) { return QString::fromLocal8Bit(bytes); });
}

QStringList LoggerTest::logLines() const
{
    // Decoded as Latin-1, so each byte of the log becomes exactly one character.
    return crLfLines(LoggerTestControl::logPath(), [](const QByteArray& bytes) { return QString::fromLatin1(bytes); });
}

QStringList LoggerTest::debuggerOutput() const
{
    return DebugTestControl::captured();
}

int LoggerTest::registerWith(const QStringList& rows)
{
    writeConfiguration(rows);
    commonUtilitiesRegisterLogger();
    // CommonUtilities registers before Mod, so with a fresh logger Mod's id comes after it.
    return CDebugInfo::registerPluginToLogger("Mod");
}

QString LoggerTest::typeText(int type)
{
    // The tab after each word belongs to the text so that fullLine can append it directly. Any
    // other type value gives Unknown.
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

QRegularExpression LoggerTest::fullLine(const QString& module, int type, int line, const QString& file,
                                        const QString& function, const QString& message)
{
    const QString pattern = QStringLiteral("^\\[\\d{2}:\\d{2}:\\d{2}:\\d{3}\\]\\t")
                            + QRegularExpression::escape(module + QLatin1Char('\t') + typeText(type)
                                                         + QStringLiteral("Thread [GUI],\tLine ")
                                                         + QString::number(line) + QStringLiteral(",\t") + file
                                                         + QStringLiteral(",\t") + function
                                                         + QStringLiteral("():\t") + message)
                            + QLatin1Char('$');
    return QRegularExpression(pattern);
}
