#pragma once
// Shared helpers of the update library's tests.

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

inline QString updaterFixture(const QString& name)
{
    return QString::fromLocal8Bit(qgetenv("BRELT_SOURCE_DIR")) + QStringLiteral("/tests/fixtures/updater/") + name;
}

// Writes the text as a file in the folder; answers its path.
inline QString writeText(const QString& folder, const QString& name, const QByteArray& text)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    file.write(text);
    return path;
}

// n bytes of a pattern that shows any shift or loss.
inline QByteArray patternBytes(int n)
{
    QByteArray bytes(n, '\0');
    for (int i = 0; i < n; ++i)
        bytes[i] = char((i * 131 + i / 251) & 0xFF);
    return bytes;
}
