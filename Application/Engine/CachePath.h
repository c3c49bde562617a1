#pragma once
// Folder texts of the package cache: "/" between folders, a closing "/".

#include <QString>

namespace CachePath {

// The path with a closing "/"; an empty path stays empty.
QString withClosingSlash(QString path);

// The path with "/" for "\", cleaned of "." and "..", with a closing "/".
QString cleanFolder(const QString& path);

} // namespace CachePath
