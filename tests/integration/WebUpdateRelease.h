#pragma once
// A newer release of the sample on a web-update server's folder: the update
// file named after the sample's installation id, and the release's
// installer, a script that records the arguments it was started with in
// the machine root ("started.txt").

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace WebUpdateRelease {

// The sample's installation id as the update file's name carries it.
inline QString updateFileName()
{
    return QStringLiteral("44B351A1-2043-4F57-A017-AF32D4856A85.xml");
}

inline QString installerName()
{
    return QStringLiteral("Setup.exe");
}

inline QByteArray updateFile(const QString& version, const QString& sizeBytes = QStringLiteral("2048"))
{
    return QStringLiteral("<TRUXWebUpdate><Release><Version>%1</Version><Size>%2</Size><CustomData>ixo_vezur_update"
                          "</CustomData><Languages><Default><FileName>%3</FileName></Default></Languages>"
                          "</Release></TRUXWebUpdate>")
        .arg(version, sizeBytes, installerName())
        .toUtf8();
}

// The script, padded so that a slow server takes a while to send it.
inline QByteArray recordingInstaller(int padding = 0)
{
    return QByteArrayLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$BRELT_MACHINE_ROOT/started.txt\"\nexit 0\n") +
           QByteArray(padding, '#');
}

// Writes the update file and the (unsigned) installer into the folder;
// the installer's path, empty when a file could not be written.
inline QString serve(const QString& folder, const QString& version, int padding = 0)
{
    QDir().mkpath(folder);
    const auto write = [](const QString& path, const QByteArray& bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    };
    const QString installer = QDir(folder).filePath(installerName());
    if (!write(QDir(folder).filePath(updateFileName()), updateFile(version)) ||
        !write(installer, recordingInstaller(padding)))
        return QString();
    return installer;
}

// Changes one byte of the script after it was signed: the exit code.
inline bool tamper(const QString& installer)
{
    QFile file(installer);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const int at = bytes.indexOf("exit 0");
    if (at < 0)
        return false;
    bytes[at + 5] = '7';
    return file.seek(0) && file.write(bytes) == bytes.size();
}

} // namespace WebUpdateRelease
