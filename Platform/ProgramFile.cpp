/*
 * Makes a regular file executable, adding owner execute permission only when it is not executable
 * already.
 */
#include "Platform/ProgramFile.h"

#include <QFile>
#include <QFileInfo>

namespace ProgramFile {

bool makeRunnable(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    if (info.isExecutable())
        return true;
    QFile::setPermissions(path, info.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    // The result of setPermissions is not checked, so the file is read again.
    return QFileInfo(path).isExecutable();
}

} // namespace ProgramFile
