#pragma once
// File-system area of the stand-in: free space of a volume and the few file
// calls whose Windows error codes our code looks at. Files are the host's
// own, below whatever folder the caller names. The read-only attribute is a
// file without write permission; Windows' refusal to replace or delete such
// a file is played even for a user the host would let through.

#include "Platform/WinTypes.h"

#include <QString>
#include <QtGlobal>

namespace WinFiles {

constexpr DWORD ERROR_NOT_READY = 21;
constexpr DWORD ERROR_SHARING_VIOLATION = 32;
constexpr DWORD ERROR_FILE_EXISTS = 80;
constexpr DWORD ERROR_DIRECTORY_INVALID = 267;

// What GetDriveType answers.
constexpr UINT DRIVE_UNKNOWN = 0;
constexpr UINT DRIVE_NO_ROOT_DIR = 1;
constexpr UINT DRIVE_REMOVABLE = 2;
constexpr UINT DRIVE_FIXED = 3;
constexpr UINT DRIVE_REMOTE = 4;
constexpr UINT DRIVE_CDROM = 5;
constexpr UINT DRIVE_RAMDISK = 6;

constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1;
constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFFu;

// Free and total bytes of the volume that holds the existing folder
// `directory`. FALSE with ERROR_PATH_NOT_FOUND for a folder that does not
// exist. The profile can fix the free bytes ("Disk/FreeBytes") or make the
// query fail with ERROR_NOT_READY ("Failures/GetDiskFreeSpaceEx").
BOOL GetDiskFreeSpaceEx(const QString& directory, quint64* freeBytesAvailable, quint64* totalBytes,
                        quint64* totalFreeBytes);

// The root of the volume that holds path (its nearest existing folder), with
// a closing separator: "C:\" on Windows, the host's mount point here.
BOOL GetVolumePathName(const QString& path, QString* volumePath);

// The kind of drive that holds path (Windows takes the drive's root; this
// takes any absolute path on it). The stand-in machine has one drive, its
// machine root: DRIVE_FIXED for a path inside it (".." taken into account),
// DRIVE_NO_ROOT_DIR for any other path, a relative one included.
UINT GetDriveType(const QString& path);

// INVALID_FILE_ATTRIBUTES (with ERROR_FILE_NOT_FOUND) for a missing path.
DWORD GetFileAttributes(const QString& path);
// Only FILE_ATTRIBUTE_READONLY has an effect.
BOOL SetFileAttributes(const QString& path, DWORD attributes);

// Copies a file; the new file appears whole or not at all. Errors: 2 missing
// source, 3 missing target folder, 80 target exists and failIfExists, 5 a
// read-only target, 32 a file held open by another program (tests), 29 a
// failed write.
BOOL CopyFile(const QString& existingFile, const QString& newFile, BOOL failIfExists);

// Errors: 2 missing, 5 read-only, 32 held open by another program (tests).
BOOL DeleteFile(const QString& path);

// The process's current folder ("/" between folders), and its change for
// the whole process (2 or 3 for a folder that does not exist).
QString GetCurrentDirectory();
BOOL SetCurrentDirectory(const QString& path);

} // namespace WinFiles
