#pragma once
// Settings from a configuration text and UTF-16LE files, for the web-update
// core's tests.

#include "Application/Settings/CInstallationSettings.h"
#include "Application/Settings/CUtf16LineBuffer.h"
#include "tests/support/Utf16Text.h"

#include <QDir>
#include <QFile>

#include <memory>

// "\n" becomes CR LF, as in the configuration files.
inline QString windowsLines(QString text)
{
    return text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

inline std::unique_ptr<CInstallationSettings> settingsWith(const QString& text)
{
    auto settings = std::make_unique<CInstallationSettings>();
    CUtf16LineBuffer reader(utf16WithByteOrderMark(windowsLines(text)));
    settings->LoadConfiguration(reader);
    return settings;
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
