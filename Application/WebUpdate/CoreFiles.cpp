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

DWORD openError(const QFile& file)
{
    // Windows refuses to open a folder for writing.
    if (QFileInfo(file.fileName()).isDir())
        return ERROR_ACCESS_DENIED;
    if (file.exists())
        return ERROR_FILE_EXISTS_CODE;
    return file.error() == QFileDevice::PermissionsError ? ERROR_ACCESS_DENIED : ERROR_PATH_NOT_FOUND;
}

} // namespace

QString withBackslash(const QString& path)
{
    return path.endsWith(QLatin1Char('\\')) || path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('\\');
}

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

bool createForWriting(QFile* file, const QString& path, DWORD* error)
{
    const QByteArray name = QFile::encodeName(localPath(path));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int code = errno;
        if (code == EACCES || code == EPERM || code == EROFS)
            *error = ERROR_ACCESS_DENIED;
        else if (code == ENOENT || code == ENOTDIR)
            *error = ERROR_PATH_NOT_FOUND;
        else
            *error = ERROR_WRITE_FAULT;
        return false;
    }
    if (!file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        *error = ERROR_WRITE_FAULT;
        return false;
    }
    return true;
}

bool replaceWhole(const QString& path, const QByteArray& bytes, temp_t temp, QString* stage, DWORD* error)
{
    const QString target = localPath(path);
    QFile out(target + QStringLiteral(".temp"));
    const QIODevice::OpenMode mode =
        QIODevice::WriteOnly | (temp == temp_t::FreshOnly ? QIODevice::NewOnly : QIODevice::Truncate);
    if (!out.open(mode)) {
        *stage = QStringLiteral("CreateFile");
        *error = temp == temp_t::FreshOnly && out.exists() ? ERROR_FILE_EXISTS_CODE : openError(out);
        return false;
    }
    const bool written = out.write(bytes) == bytes.size() && out.flush();
    out.close();
    if (!written) {
        *stage = QStringLiteral("WriteFile");
        *error = ERROR_WRITE_FAULT;
        out.remove();
        return false;
    }
    if (std::rename(QFile::encodeName(out.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        *stage = QStringLiteral("MoveFile");
        *error = errno == EACCES ? ERROR_ACCESS_DENIED : ERROR_WRITE_FAULT;
        out.remove();
        return false;
    }
    return true;
}

} // namespace CoreFiles
