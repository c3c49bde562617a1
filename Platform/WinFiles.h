#pragma once
// File-system area of the stand-in: free space of a volume and the few file
// calls whose Windows error codes our code looks at. Files are the host's
// own, below whatever folder the caller names.

#include "Platform/WinTypes.h"

#include <QString>
#include <QtGlobal>

namespace WinFiles {

constexpr DWORD ERROR_NOT_READY = 21;

// Free and total bytes of the volume that holds the existing folder
// `directory`. FALSE with ERROR_PATH_NOT_FOUND for a folder that does not
// exist. The profile can fix the free bytes ("Disk/FreeBytes") or make the
// query fail with ERROR_NOT_READY ("Failures/GetDiskFreeSpaceEx").
BOOL GetDiskFreeSpaceEx(const QString& directory, quint64* freeBytesAvailable, quint64* totalBytes,
                        quint64* totalFreeBytes);

} // namespace WinFiles
