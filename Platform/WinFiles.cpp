/*
 * Implements file and volume queries with Qt on the host file system, reporting failures through
 * WinSystem::SetLastError. Profile settings can force GetDiskFreeSpaceEx to fail or fix its free
 * byte count, and a set of held paths, filled by FilesTestControl, makes CopyFile and DeleteFile
 * fail with a sharing violation as if another process had the file open. Paths in that set are
 * normalized by key so different spellings of one file match.
 */
#include "Platform/WinFiles.h"
#include "Platform/MachineRoot.h"
#include "Platform/WinSystem.h"
#include "Platform/testing/FilesTestControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QSet>
#include <QStorageInfo>

namespace {

QMutex g_heldMutex;
QSet<QString> g_heldFiles;

QString key(const QString& path)
{
    // Absolute and cleaned: "./a/../b.txt" run from /w and "/w/b.txt" give the same key.
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool isHeld(const QString& path)
{
    QMutexLocker lock(&g_heldMutex);
    return g_heldFiles.contains(key(path));
}

// The mode bits, not what the current user may do: root may write anything.
bool isReadOnly(const QFileInfo& info)
{
    return info.isFile() &&
           !(info.permissions() & (QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther));
}

BOOL fail(DWORD code)
{
    WinSystem::SetLastError(code);
    return FALSE;
}

} // namespace

namespace WinFiles {

BOOL GetDiskFreeSpaceEx(const QString& directory, quint64* freeBytesAvailable, quint64* totalBytes,
                        quint64* totalFreeBytes)
{
    if (Machine::profileFlag(QStringLiteral("Failures/GetDiskFreeSpaceEx")))
        return fail(ERROR_NOT_READY);
    const QFileInfo folder(directory);
    if (directory.isEmpty() || !folder.isDir())
        return fail(ERROR_PATH_NOT_FOUND);
    const QStorageInfo volume(folder.absoluteFilePath());
    if (!volume.isValid())
        return fail(ERROR_NOT_READY);
    quint64 available = static_cast<quint64>(volume.bytesAvailable());
    quint64 free = static_cast<quint64>(volume.bytesFree());
    // A profile Disk/FreeBytes value replaces both free counts, and text that is not a number
    // parses as 0; the total stays the volume's real size.
    const QString fixed = Machine::profileValue(QStringLiteral("Disk/FreeBytes")).toString().trimmed();
    if (!fixed.isEmpty()) {
        available = fixed.toULongLong();
        free = available;
    }
    if (freeBytesAvailable)
        *freeBytesAvailable = available;
    if (totalBytes)
        *totalBytes = static_cast<quint64>(volume.bytesTotal());
    if (totalFreeBytes)
        *totalFreeBytes = free;
    WinSystem::SetLastError(ERROR_SUCCESS);
    return TRUE;
}

BOOL GetVolumePathName(const QString& path, QString* volumePath)
{
    if (path.isEmpty() || !volumePath)
        return fail(ERROR_INVALID_PARAMETER);
    QString existing = QFileInfo(path).absoluteFilePath();
    // Climbs to the nearest existing folder: for /data/new/file.txt with only /data present it
    // stops at /data; at the root path() returns the path itself, which ends the loop.
    while (!QFileInfo(existing).isDir() && existing != QFileInfo(existing).path())
        existing = QFileInfo(existing).path();
    const QStorageInfo volume(existing);
    if (!volume.isValid())
        return fail(ERROR_PATH_NOT_FOUND);
    QString root = volume.rootPath();
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    *volumePath = root;
    WinSystem::SetLastError(ERROR_SUCCESS);
    return TRUE;
}

UINT GetDriveType(const QString& path)
{
    if (path.isEmpty() || !QDir::isAbsolutePath(path))
        return DRIVE_NO_ROOT_DIR;
    const QString root = QDir::cleanPath(Machine::rootPath());
    const QString clean = QDir::cleanPath(path);
    // With root /m, "/m/x" is fixed but "/mx" is not, thanks to the appended separator.
    return clean == root || clean.startsWith(root + QLatin1Char('/')) ? DRIVE_FIXED : DRIVE_NO_ROOT_DIR;
}

DWORD GetFileAttributes(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        WinSystem::SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_FILE_ATTRIBUTES;
    }
    // Folders are never read-only, since isReadOnly looks only at files; a file with no attribute
    // left answers FILE_ATTRIBUTE_NORMAL.
    DWORD attributes = info.isDir() ? FILE_ATTRIBUTE_DIRECTORY : 0;
    if (isReadOnly(info))
        attributes |= FILE_ATTRIBUTE_READONLY;
    return attributes ? attributes : FILE_ATTRIBUTE_NORMAL;
}

BOOL SetFileAttributes(const QString& path, DWORD attributes)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return fail(ERROR_FILE_NOT_FOUND);
    // Folders accept any attributes unchanged.
    if (info.isDir())
        return TRUE;
    QFileDevice::Permissions permissions = info.permissions();
    const QFileDevice::Permissions write = QFileDevice::WriteOwner | QFileDevice::WriteUser;
    // Setting read-only clears every write bit; clearing it restores only the owner's, so group
    // and other write stay off.
    if (attributes & FILE_ATTRIBUTE_READONLY)
        permissions &= ~(write | QFileDevice::WriteGroup | QFileDevice::WriteOther);
    else
        permissions |= write;
    return QFile::setPermissions(path, permissions) ? TRUE : fail(ERROR_ACCESS_DENIED);
}

BOOL CopyFile(const QString& existingFile, const QString& newFile, BOOL failIfExists)
{
    QFile source(existingFile);
    if (!QFileInfo(existingFile).isFile() || !source.open(QIODevice::ReadOnly))
        return fail(ERROR_FILE_NOT_FOUND);
    const QFileInfo target(newFile);
    if (!target.absoluteDir().exists())
        return fail(ERROR_PATH_NOT_FOUND);
    if (target.exists()) {
        if (failIfExists)
            return fail(ERROR_FILE_EXISTS);
        if (target.isDir() || isReadOnly(target))
            return fail(ERROR_ACCESS_DENIED);
        if (isHeld(newFile))
            return fail(ERROR_SHARING_VIOLATION);
    }
    // QSaveFile writes a temporary file and replaces newFile only on commit, so a failed copy
    // leaves an existing target as it was.
    QSaveFile copy(newFile);
    if (!copy.open(QIODevice::WriteOnly))
        return fail(ERROR_ACCESS_DENIED);
    while (!source.atEnd()) {
        const QByteArray chunk = source.read(1 << 20);
        // An empty read before the end means a read error; the cancelled write makes the next
        // commit discard the temporary file.
        if (chunk.isEmpty() || copy.write(chunk) != chunk.size()) {
            copy.cancelWriting();
            copy.commit();
            return fail(ERROR_WRITE_FAULT);
        }
    }
    if (!copy.commit())
        return fail(ERROR_WRITE_FAULT);
    WinSystem::SetLastError(ERROR_SUCCESS);
    return TRUE;
}

BOOL DeleteFile(const QString& path)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile())
        return fail(info.isDir() ? ERROR_ACCESS_DENIED : ERROR_FILE_NOT_FOUND);
    if (isReadOnly(info))
        return fail(ERROR_ACCESS_DENIED);
    if (isHeld(path))
        return fail(ERROR_SHARING_VIOLATION);
    return QFile::remove(path) ? TRUE : fail(ERROR_ACCESS_DENIED);
}

QString GetCurrentDirectory()
{
    return QDir::currentPath();
}

BOOL SetCurrentDirectory(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isDir() || !QDir::setCurrent(path)) {
        // An existing path that is not a usable folder gives ERROR_DIRECTORY_INVALID.
        WinSystem::SetLastError(QFileInfo::exists(path) ? ERROR_DIRECTORY_INVALID : ERROR_FILE_NOT_FOUND);
        return FALSE;
    }
    return TRUE;
}

} // namespace WinFiles

namespace FilesTestControl {

void holdFile(const QString& path, bool held)
{
    QMutexLocker lock(&g_heldMutex);
    if (held)
        g_heldFiles.insert(key(path));
    else
        g_heldFiles.remove(key(path));
}

void releaseAllFiles()
{
    QMutexLocker lock(&g_heldMutex);
    g_heldFiles.clear();
}

} // namespace FilesTestControl
