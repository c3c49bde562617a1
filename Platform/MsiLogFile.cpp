/*
 * Writes the log of one installing call. open starts it with a timestamped header; message,
 * verbose and propertyDump add lines only when their bit is set in the mode given to open; close
 * adds the result and a footer. Every method checks isOpen first, so when open was skipped or
 * failed they all do nothing. Each line is flushed as soon as it is written, so the file holds
 * every line written up to any point.
 */
#include "Platform/MsiLogFile.h"
#include "Platform/WinMsi.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace {

QString label(UINT type)
{
    // Only the kind bits are compared, so flags or-ed into type, such as button and icon bits,
    // don't change the label; an unknown kind gives an empty label.
    switch (type & WinMsi::INSTALLMESSAGE_TYPEMASK) {
    case WinMsi::INSTALLMESSAGE_FATALEXIT: return QStringLiteral("Fatal exit");
    case WinMsi::INSTALLMESSAGE_ERROR: return QStringLiteral("Error");
    case WinMsi::INSTALLMESSAGE_WARNING: return QStringLiteral("Warning");
    case WinMsi::INSTALLMESSAGE_USER: return QStringLiteral("User");
    case WinMsi::INSTALLMESSAGE_INFO: return QStringLiteral("Info");
    case WinMsi::INSTALLMESSAGE_FILESINUSE: return QStringLiteral("Files in use");
    case WinMsi::INSTALLMESSAGE_RESOLVESOURCE: return QStringLiteral("Resolve source");
    case WinMsi::INSTALLMESSAGE_OUTOFDISKSPACE: return QStringLiteral("Out of disk space");
    case WinMsi::INSTALLMESSAGE_ACTIONSTART: return QStringLiteral("Action start");
    case WinMsi::INSTALLMESSAGE_ACTIONDATA: return QStringLiteral("Action data");
    case WinMsi::INSTALLMESSAGE_COMMONDATA: return QStringLiteral("Common data");
    case WinMsi::INSTALLMESSAGE_SHOWDIALOG: return QStringLiteral("Show dialog");
    case WinMsi::INSTALLMESSAGE_RMFILESINUSE: return QStringLiteral("Files in use (restart manager)");
    default: return QString();
    }
}

QString now()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy  hh:mm:ss"));
}

} // namespace

bool MsiLogFile::open(DWORD mode, const QString& path, DWORD attributes)
{
    // The file stays closed, so every later call does nothing, yet the answer is true since no log
    // was asked for.
    if (path.isEmpty() || mode == 0)
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    m_file.setFileName(path);
    QIODevice::OpenMode openMode = QIODevice::WriteOnly;
    // With the append attribute, earlier lines already at path are kept; otherwise the file starts
    // empty.
    openMode |= (attributes & WinMsi::INSTALLLOGATTRIBUTES_APPEND) ? QIODevice::Append : QIODevice::Truncate;
    if (!m_file.open(openMode))
        return false;
    m_mode = mode;
    line(QStringLiteral("=== Logging started: %1 ===").arg(now()));
    return true;
}

void MsiLogFile::message(UINT type, const QString& text, int answer, bool asks)
{
    // Progress, initialize and terminate messages are never logged: their
    // bits mean property dump, verbose and extra debug in a log mode.
    const UINT kind = type & WinMsi::INSTALLMESSAGE_TYPEMASK;
    if (!isOpen() || kind == WinMsi::INSTALLMESSAGE_PROGRESS || kind == WinMsi::INSTALLMESSAGE_INITIALIZE
        || kind == WinMsi::INSTALLMESSAGE_TERMINATE)
        return;
    // The kind, shifted down by 24 bits, selects one mode bit: a kind of 3 << 24 is logged only
    // when bit 3 of the mode is set.
    if (!(m_mode & (1u << (kind >> 24))))
        return;
    QString entry = label(type) + QStringLiteral(": ") + text;
    if (asks)
        entry += QStringLiteral(" [answer %1]").arg(answer);
    line(entry);
}

void MsiLogFile::verbose(const QString& text)
{
    if (isOpen() && (m_mode & WinMsi::INSTALLLOGMODE_VERBOSE))
        line(QStringLiteral("Verbose: ") + text);
}

void MsiLogFile::propertyDump(const QMap<QString, QString>& properties, const QStringList& hidden)
{
    if (!isOpen() || !(m_mode & WinMsi::INSTALLLOGMODE_PROPERTYDUMP))
        return;
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        // Matched by exact key; a hidden value is masked but its property name is still written.
        const QString value = hidden.contains(it.key()) ? QStringLiteral("**********") : it.value();
        line(QStringLiteral("Property(S): %1 = %2").arg(it.key(), value));
    }
}

void MsiLogFile::close(UINT result)
{
    if (!isOpen())
        return;
    line(QStringLiteral("Result: %1").arg(result));
    line(QStringLiteral("=== Logging stopped: %1 ===").arg(now()));
    m_file.close();
}

void MsiLogFile::line(const QString& text)
{
    m_file.write(text.toUtf8() + "\r\n");
    m_file.flush();
}
