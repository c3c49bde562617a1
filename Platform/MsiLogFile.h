#pragma once
// The log file of one installing call of the Windows Installer stand-in:
// a header, one line per message whose log-mode bit is on (with the answer
// for the messages that ask something), verbose notes, the property dump,
// and a footer with the call's result. UTF-8 with CRLF line ends.

#include "Platform/WinTypes.h"

#include <QFile>
#include <QMap>
#include <QString>

class MsiLogFile
{
public:
    MsiLogFile() = default;
    MsiLogFile(const MsiLogFile&) = delete;
    MsiLogFile& operator=(const MsiLogFile&) = delete;

    // No log when the path is empty or the mode 0 (answers true). False when
    // the file cannot be written.
    bool open(DWORD mode, const QString& path, DWORD attributes);
    bool isOpen() const { return m_file.isOpen(); }

    void message(UINT type, const QString& text, int answer, bool asks);
    void verbose(const QString& text);
    // Values of the properties named in hidden are written as asterisks.
    void propertyDump(const QMap<QString, QString>& properties, const QStringList& hidden);
    void close(UINT result);

private:
    void line(const QString& text);

    QFile m_file;
    DWORD m_mode = 0;
};
