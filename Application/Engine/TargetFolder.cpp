#include "Application/Engine/TargetFolder.h"

#include "Platform/WinFiles.h"
#include "Shared/PayloadEntryName.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace TargetFolder {

bool isUsable(const QString& folder)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder))
        return false;
    const QString path = QDir::cleanPath(folder);
    if (path.size() > kMaxLength)
        return false;
    // Windows would open a device for a part, or trim its closing dot or
    // blank: the folder made would not be the one named. The drive's ":"
    // is its own.
    const bool withDrive = path.size() >= 2 && path.at(0).isLetter() && path.at(1) == QLatin1Char(':');
    const QStringList parts = path.mid(withDrive ? 2 : 0).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        if (!PayloadEntryName::whyPartUnsafe(part).isEmpty())
            return false;
    }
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

QStringList missingBelow(const QString& root, const QString& path)
{
    const QString top = QDir::cleanPath(root);
    QString folder = QDir::cleanPath(path);
    QStringList missing;
    while (folder.startsWith(top + QLatin1Char('/')) && !QFileInfo::exists(folder)) {
        missing.append(folder);
        folder = QFileInfo(folder).path();
    }
    return missing;
}

QStringList removeEmpty(const QStringList& folders)
{
    QStringList removed;
    for (const QString& folder : folders) {
        // A link put in its place is not the folder that was made.
        const QFileInfo info(folder);
        if (!info.isDir() || info.isSymLink())
            continue;
        // Removing a folder removes an empty one only.
        if (QDir().rmdir(folder))
            removed.append(folder);
    }
    return removed;
}

} // namespace TargetFolder
