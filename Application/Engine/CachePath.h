#pragma once
// Folder texts of the package cache: "/" between folders, a closing "/".

#include <QString>

namespace CachePath {

// The folders below a cache root: the installer's files of each product,
// and the packages unpacked for installation.
constexpr char kProductCacheFolder[] = "ProductCache/";
constexpr char kPackageCacheFolder[] = "PackageCache/";

// The cache root below the common application-data folder, with a closing
// "/"; empty while the system cannot name that folder.
QString root();

// The path with a closing "/"; an empty path stays empty.
QString withClosingSlash(QString path);

// The path with "/" for "\", cleaned of "." and "..", with a closing "/".
QString cleanFolder(const QString& path);

} // namespace CachePath
