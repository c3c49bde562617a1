// The configuration file and the other UTF-16LE texts of the payload: read
// from the payload or from beside the program, with a copy kept in the
// product cache folder for later runs from the cache.

#include "Application/Engine/CUnpacker.h"
#include "Application/Engine/PayloadArchive.h"
#include "Shared/PayloadEntryName.h"
#include "Shared/CachePath.h"
#include "Shared/SafeWrite.h"
#include "Application/Settings/CUtf16LineBuffer.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>

#include <cerrno>

namespace {

// A relative path is read below the program's folder, an absolute one as it is.
QString diskPath(const QString& programFolder, const QString& relativePath, const QString& fileName)
{
    const QString relative = PayloadEntryName::withSlashes(relativePath);
    const QString folder = QDir::isRelativePath(relative) ? PayloadEntryName::withSlashes(programFolder) : QString();
    return folder + relative + fileName;
}

// The Windows code a failed copy would have answered.
DWORD windowsError(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
        return ERROR_ACCESS_DENIED;
    case EBUSY:
        return WinFiles::ERROR_SHARING_VIOLATION;
    case ENOSPC:
        return ERROR_DISK_FULL;
    default:
        return ERROR_WRITE_FAULT;
    }
}

} // namespace

int CUnpacker::UnpackConfigurationFile(QString fileName, QString relativePath, CUtf16LineBuffer* buffer,
                                       QString targetFolder, bool replaceCached)
{
    InstallerTrace::start(QStringLiteral("CUnpacker::UnpackConfigurationFile()"));
    int result = ResultOk;
    // The name also names the cached copy: one plain name only.
    if (fileName.isEmpty() || fileName == QLatin1String("Installer_0.txt") || !buffer ||
        !CachePath::IsPlainName(fileName)) {
        InstallerTrace::end(QStringLiteral("CUnpacker::UnpackInstallConfiguration() "), result);
        return result;
    }
    InstallerTrace::write(QStringLiteral("Configuration file: ") + fileName);

    bool found = false;
    bool readFromDisk = true;
    if (IsPacked()) {
        InstallerTrace::write(QStringLiteral("Packed configuration"));
        InstallerTrace::write(QStringLiteral("strFileName: ") + fileName);
        InstallerTrace::write(QStringLiteral("strRelativePath: ") + relativePath);
        // Beside the cached copy anyone may have put a file: only one that
        // this installer wrote into the secured cache is read from there;
        // otherwise the signed payload's own entry is.
        bool besideCopy = false;
        if (IsRunningCopiedVersion()) {
            const QString besidePath = diskPath(m_strExeDir, relativePath, fileName);
            QByteArray bytes;
            if (!m_strCacheRoot.isEmpty() &&
                SafeWrite::readSecured(m_strCacheRoot, besidePath, &bytes, kMaxTextSize)) {
                *buffer = CUtf16LineBuffer(bytes);
                found = true;
                besideCopy = true;
            } else if (QFileInfo::exists(besidePath)) {
                InstallerTrace::detail(QStringLiteral("CUnpacker::UnpackConfigurationFile() %1 is not secured, not used"),
                                       besidePath);
            }
            readFromDisk = false;
        }
        if (!besideCopy) {
            QMutexLocker lock(&m_cs);
            const QString payloadPath = relativePath.isEmpty() ? fileName : relativePath + fileName;
            InstallerTrace::write(QStringLiteral("strConfigFilePath: ") + payloadPath);
            // Decoded once, straight into the caller's buffer.
            const PayloadArchive::textRead_t read =
                PayloadArchive::readText(payloadPath, kMaxTextSize, &buffer->data());
            if (read == PayloadArchive::TextRead) {
                found = true;
                readFromDisk = false;
            } else if (read == PayloadArchive::TextTooLarge) {
                // The caller keeps what it had; nothing is cached.
                InstallerTrace::detail(
                    QStringLiteral("CUnpacker::UnpackConfigurationFile() the text is larger than %1 bytes: %2"),
                    kMaxTextSize, payloadPath);
                result = ResultReadFailed;
                readFromDisk = false;
            }
        }
    }

    QString sourcePath;
    if (readFromDisk && result == ResultOk) {
        InstallerTrace::write(QStringLiteral("Unpacked configuration"));
        sourcePath = diskPath(m_strExeDir, relativePath, fileName);
        if (!QFileInfo::exists(sourcePath) && !m_strAlternativeRoot.isEmpty())
            sourcePath = PayloadEntryName::withSlashes(m_strAlternativeRoot + relativePath) + fileName;
        InstallerTrace::detail(QStringLiteral("CUnpacker::UnpackConfigurationFile() opening file: %1"), sourcePath);
        QFile file(QDir::cleanPath(sourcePath));
        if (QFileInfo(file).isFile() && file.open(QIODevice::ReadOnly)) {
            // One byte more than the cap tells a text that is too large.
            const QByteArray bytes = file.read(kMaxTextSize + 1);
            if (bytes.size() > kMaxTextSize) {
                InstallerTrace::detail(
                    QStringLiteral("CUnpacker::UnpackConfigurationFile() the text is larger than %1 bytes: %2"),
                    kMaxTextSize, sourcePath);
                result = ResultReadFailed;
            } else {
                *buffer = CUtf16LineBuffer(bytes);
                found = true;
                InstallerTrace::detail(
                    QStringLiteral("CUnpacker::UnpackConfigurationFile() succesfully read %1 bytes from file: %2"),
                    buffer->data().size(), sourcePath);
            }
        } else {
            InstallerTrace::detail(QStringLiteral("CUnpacker::UnpackConfigurationFile() failed to open file: %1"), sourcePath);
        }
    }

    // A run from the cached copy never writes the cache; a file found
    // nowhere leaves the cached copy as it was.
    if (!IsRunningCopiedVersion() && !m_strProductCache.isEmpty() && found && result == ResultOk) {
        const QString cacheFolder = targetFolder.isEmpty()
                                        ? m_strProductCache + PayloadEntryName::withSlashes(relativePath)
                                        : PayloadEntryName::withSlashes(targetFolder);
        const QString cachePath = QDir::cleanPath(cacheFolder) + QLatin1Char('/') + fileName;
        // The copy is renamed over the old one, read-only or not: no
        // attribute is changed on whatever the name points to.
        if (replaceCached && QFileInfo::exists(cachePath)) {
            WinFiles::DeleteFile(cachePath);
            if (QFileInfo::exists(cachePath))
                QThread::msleep(500);
        }
        // The buffer holds the file whole, from the payload or from disk.
        const QByteArray& data = buffer->data();
        int error = 0;
        const bool written = writeToCache(cachePath, reinterpret_cast<const unsigned char*>(data.constData()),
                                          static_cast<quint64>(data.size()), &error);
        if (!written && IsPacked()) {
            InstallerTrace::write(QStringLiteral("Installer can't write to config file in cache!"));
        } else if (!written) {
            // A protected or busy target counts as copied, as before.
            const DWORD code = windowsError(error);
            if (code != WinFiles::ERROR_FILE_EXISTS && code != ERROR_ACCESS_DENIED &&
                code != WinFiles::ERROR_SHARING_VIOLATION) {
                InstallerTrace::write(QStringLiteral("CUnpacker::UnpackConfigurationFile() CopyFileEx failed, ec = ") +
                                      QString::number(code));
                InstallerTrace::write(
                    QStringLiteral("CUnpacker::UnpackConfigurationFile() CopyFileEx failed for source: ") + sourcePath);
                result = ResultCacheCopyFailed;
            }
        }
    }
    InstallerTrace::end(QStringLiteral("CUnpacker::UnpackInstallConfiguration() "), result);
    return result;
}

int CUnpacker::UpdateConfigurationFile(QString fileName, QString relativePath, const QString& content)
{
    return writeConfigurationFile(QStringLiteral("CUnpacker::UpdateConfigurationFile()"), fileName, relativePath,
                                  content, false);
}

int CUnpacker::AppendConfigurationFile(QString fileName, QString relativePath, const QString& content)
{
    return writeConfigurationFile(QStringLiteral("CUnpacker::AppendConfigurationFile()"), fileName, relativePath,
                                  content, true);
}

int CUnpacker::writeConfigurationFile(const QString& method, const QString& fileName, const QString& relativePath,
                                      const QString& content, bool append)
{
    InstallerTrace::start(method);
    const QString relative = PayloadEntryName::withSlashes(relativePath);
    const QString folder = CachePath::withClosingSlash(
        (QDir::isRelativePath(relative) ? m_strProductCache : QString()) + relative);
    const QString path = folder + fileName;
    // Only into the secured cache, under a plain name.
    bool opened = !m_strCacheRoot.isEmpty() && CachePath::IsPlainName(fileName);
    QByteArray bytes;
    if (opened && append) {
        // The existing file, read through no link, is the start of the new one.
        QFile existing(path);
        opened = QFileInfo(path).isFile() && !QFileInfo(path).isSymLink() && existing.open(QIODevice::ReadOnly);
        if (opened)
            bytes = existing.readAll();
    } else if (opened) {
        bytes = QByteArray("\xff\xfe", 2);
    }
    bool written = false;
    int error = ENOENT;
    if (opened) {
        for (const QChar c : content) {
            const ushort unit = c.unicode();
            bytes.append(static_cast<char>(unit & 0xFF));
            bytes.append(static_cast<char>(unit >> 8));
        }
        SafeWrite::CSafeFile file(m_strCacheRoot, path, SafeWrite::Secured);
        opened = file.open();
        file.setReadOnly();
        written = opened && file.write(bytes.constData(), bytes.size()) && file.commit();
        error = file.error();
    }
    int result = ResultOk;
    if (!written) {
        const QString what = opened ? QStringLiteral("WriteFile") : QStringLiteral("CreateFile");
        InstallerTrace::write(method + QStringLiteral(" ") + what + QStringLiteral(" failed, ec = ") +
                              QString::number(windowsError(error)));
        InstallerTrace::write(method + QStringLiteral(" ") + what + QStringLiteral(" failed for source: ") + path);
        result = ResultCacheCopyFailed;
    }
    InstallerTrace::end(method + QStringLiteral(" "), result);
    return result;
}
