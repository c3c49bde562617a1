#pragma once
// Folder texts of the package cache: "/" between folders, a closing "/";
// and the checks for names and paths that come from outside (the cache is
// writable by others, configurations name its folders).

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

// The path without closing "/" (but "/" itself).
QString withoutClosingSlash(QString path);

// The path with "/" for "\", cleaned of "." and "..", with a closing "/".
QString cleanFolder(const QString& path);

// Values that become folder names in the cache. A product code or an
// installation id is a GUID in braces: 38 characters, hexadecimal digits
// between the dashes.
bool IsValidGUID(const QString& text);
// A package folder or a file name: one name, without separators, drive
// colons or a "." / ".." of its own.
bool IsPlainName(const QString& text);
// An installation id names a folder of the cache: a GUID, or any plain name
// without ".." and control characters.
bool IsValidInstallationId(const QString& text);

// True when path (absolute, without ".." parts), with every link on its way
// resolved but its last name taken as it stands, lies strictly inside root
// resolved. A link at the last name thus counts as the link itself.
bool resolvesInside(const QString& path, const QString& root);

} // namespace CachePath
