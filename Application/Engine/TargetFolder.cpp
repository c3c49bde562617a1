#include "Application/Engine/TargetFolder.h"

#include "Platform/WinFiles.h"

#include <QDir>

namespace TargetFolder {

bool isUsable(const QString& folder)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return false;
    if (QDir::cleanPath(folder).size() > kMaxLength)
        return false;
    const UINT drive = WinFiles::GetDriveType(folder);
    return drive != WinFiles::DRIVE_UNKNOWN && drive != WinFiles::DRIVE_NO_ROOT_DIR && drive != WinFiles::DRIVE_CDROM;
}

QString belowProgramFiles(const QString& programFiles, const QString& folder)
{
    const QString root = QDir::cleanPath(programFiles);
    const QString path = QDir::cleanPath(root + QLatin1Char('/') + folder);
    // No folder at all leaves Program Files itself, as before.
    if ((path != root && !path.startsWith(root + QLatin1Char('/'))) || !isUsable(path))
        return QString();
    return path;
}

} // namespace TargetFolder
