#pragma once
// Paths and file replacement of the web-update core. Its paths are written
// the Windows way ("\"); the file system here takes "/".

#include "Platform/WinTypes.h"

#include <QByteArray>
#include <QString>

namespace CoreFiles {

QString withBackslash(const QString& path);
QString localPath(QString path);
// root + "Installer\Teasers\", created with its parents when missing.
QString teaserFolder(const QString& root);

enum class temp_t {
    FreshOnly, // a temporary file left from before makes the replace fail
    Overwrite,
};

// Writes bytes to path + ".temp" and puts that file in place of path in one
// step, so the old file stays whole until the new one is. Our temporary
// file is removed after a failure. On failure *stage is "CreateFile",
// "WriteFile" or "MoveFile" and *error a Windows error code.
bool replaceWhole(const QString& path, const QByteArray& bytes, temp_t temp, QString* stage, DWORD* error);

} // namespace CoreFiles
