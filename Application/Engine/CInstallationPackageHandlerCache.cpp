// Cache maintenance of the package handler.

#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "Application/Utilities/InstallerTrace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

void CInstallationPackageHandler::RemoveFilesAndFolder(const QString& path)
{
    InstallerTrace::detail(QStringLiteral("CInstallationPackageHandler::RemoveFilesAndFolder(%1)"), path);
    QDir folder(path);
    const QFileInfoList entries =
        folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // A link is removed as a file: what it points to is not the cache's.
        if (entry.isDir() && !entry.isSymLink()) {
            RemoveFilesAndFolder(entry.absoluteFilePath());
            continue;
        }
        const QString file = entry.absoluteFilePath();
        // Linux would let the running installer delete its own file, which
        // lies in the cache when it runs as its cached copy.
        bool removed = false;
        if (!CInstallerUtils::IsProgramFile(file)) {
            if (!entry.isSymLink())
                QFile::setPermissions(file, entry.permissions() | QFileDevice::WriteUser);
            removed = QFile::remove(file);
        }
        if (!removed)
            InstallerTrace::detail(
                QStringLiteral("CInstallationPackageHandler::RemoveFilesAndFolder() unable to remove file: %1"), file);
    }
    if (!QDir().rmdir(path))
        InstallerTrace::detail(QStringLiteral("CInstallationPackageHandler::RemoveFilesAndFolder unable to remove dir: %1"),
                               path);
}
