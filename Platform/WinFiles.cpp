#include "Platform/WinFiles.h"
#include "Platform/MachineRoot.h"
#include "Platform/WinSystem.h"

#include <QFileInfo>
#include <QStorageInfo>

namespace WinFiles {

BOOL GetDiskFreeSpaceEx(const QString& directory, quint64* freeBytesAvailable, quint64* totalBytes,
                        quint64* totalFreeBytes)
{
    if (Machine::profileFlag(QStringLiteral("Failures/GetDiskFreeSpaceEx"))) {
        WinSystem::SetLastError(ERROR_NOT_READY);
        return FALSE;
    }
    const QFileInfo folder(directory);
    if (directory.isEmpty() || !folder.isDir()) {
        WinSystem::SetLastError(ERROR_PATH_NOT_FOUND);
        return FALSE;
    }
    const QStorageInfo volume(folder.absoluteFilePath());
    if (!volume.isValid()) {
        WinSystem::SetLastError(ERROR_NOT_READY);
        return FALSE;
    }
    quint64 available = static_cast<quint64>(volume.bytesAvailable());
    quint64 free = static_cast<quint64>(volume.bytesFree());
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

} // namespace WinFiles
