/*
 * Keeps paths in backslash form and turns them into slash form for file system calls. teaserFolder
 * makes sure the teaser folder exists below a root. replaceWhole writes the bytes to a new .temp
 * file beside the target and renames it over the target, so the target is replaced as a whole. On
 * failure it reports the failed step and a Windows error code.
 */
#include "Application/WebUpdate/CoreFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace CoreFiles {

namespace {

constexpr DWORD ERROR_FILE_EXISTS_CODE = 80;

// Maps an open failure to a Windows code. A folder at the path is access denied, and so are
// permission, read-only and link refusals (ELOOP from O_NOFOLLOW). An existing file gives code 80,
// and anything else gives path not found.
DWORD openError(int code, const QString& path)
{
    // Windows refuses to open a folder for writing.
    if (QFileInfo(path).isDir())
        return ERROR_ACCESS_DENIED;
    if (code == EEXIST)
        return ERROR_FILE_EXISTS_CODE;
    if (code == EACCES || code == EPERM || code == EROFS || code == ELOOP)
        return ERROR_ACCESS_DENIED;
    return ERROR_PATH_NOT_FOUND;
}

} // namespace

// Either separator counts as an end: C:\App gets a backslash added, while C:/App/ stays as it is.
QString withBackslash(const QString& path)
{
    return path.endsWith(QLatin1Char('\\')) || path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('\\');
}

// C:\App\x becomes C:/App/x.
QString localPath(QString path)
{
    return path.replace(QLatin1Char('\\'), QLatin1Char('/'));
}

QString teaserFolder(const QString& root)
{
    const QString folder = withBackslash(root) + QStringLiteral("Installer\\Teasers\\");
    if (!QDir(localPath(folder)).exists())
        QDir().mkpath(localPath(folder));
    return folder;
}

// Without Overwrite an existing .temp file is not removed, so the O_EXCL open fails with the
// file-exists code.
bool replaceWhole(const QString& path, const QByteArray& bytes, temp_t temp, QString* stage, DWORD* error)
{
    const QString target = localPath(path);
    const QString tempPath = target + QStringLiteral(".temp");
    const QByteArray tempName = QFile::encodeName(tempPath);
    // A file left from before goes (a link itself, never its target); the
    // temporary file is always a new one, never written through a link.
    if (temp == temp_t::Overwrite && !QFileInfo(tempPath).isDir())
        ::unlink(tempName.constData());
    const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        *stage = QStringLiteral("CreateFile");
        *error = openError(errno, tempPath);
        return false;
    }
    QFile out;
    // AutoCloseHandle hands fd to out. If out never opened, fd is closed by hand below. The write
    // counts only when every byte went out and the flush succeeded.
    const bool written = out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle) &&
                         out.write(bytes) == bytes.size() && out.flush();
    if (out.isOpen())
        out.close();
    else
        ::close(fd);
    if (!written) {
        *stage = QStringLiteral("WriteFile");
        *error = ERROR_WRITE_FAULT;
        ::unlink(tempName.constData());
        return false;
    }
    // On POSIX, rename replaces the target in one step, so the target holds either the old bytes
    // or the new ones, never part of the new.
    if (std::rename(tempName.constData(), QFile::encodeName(target).constData()) != 0) {
        *stage = QStringLiteral("MoveFile");
        *error = errno == EACCES ? ERROR_ACCESS_DENIED : ERROR_WRITE_FAULT;
        ::unlink(tempName.constData());
        return false;
    }
    return true;
}

} // namespace CoreFiles
