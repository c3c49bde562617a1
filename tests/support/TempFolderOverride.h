#pragma once
// Moves the process's temporary folder (TMPDIR) into a folder of the test's
// own for the object's life, so that parallel tests and earlier runs never
// share what lands there; the folder is made when missing.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

class TempFolderOverride
{
public:
    explicit TempFolderOverride(const QString& folder)
        : m_previous(qgetenv("TMPDIR"))
    {
        QDir().mkpath(folder);
        qputenv("TMPDIR", QFile::encodeName(folder));
    }
    ~TempFolderOverride()
    {
        if (m_previous.isNull())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", m_previous);
    }
    TempFolderOverride(const TempFolderOverride&) = delete;
    TempFolderOverride& operator=(const TempFolderOverride&) = delete;

private:
    QByteArray m_previous;
};
