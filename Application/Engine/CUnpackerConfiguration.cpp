// The configuration file and the other UTF-16LE texts of the payload: read
// from the payload or from beside the program, with a copy kept in the
// product cache folder for later runs from the cache.

#include "Application/Engine/CUnpacker.h"
#include "Application/Engine/CExtractedEntry.h"
#include "Application/Engine/PayloadEntryName.h"
#include "Application/Engine/PayloadFiles.h"
#include "Application/Settings/CUtf16LineBuffer.h"
#include "Application/Utilities/InstallerTrace.h"
#include "Platform/WinFiles.h"
#include "Platform/WinSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>

#include <new>

namespace {

// A relative path is read below the program's folder, an absolute one as it is.
QString diskPath(const QString& programFolder, const QString& relativePath, const QString& fileName)
{
    const QString relative = PayloadEntryName::withSlashes(relativePath);
    const QString folder = QDir::isRelativePath(relative) ? PayloadEntryName::withSlashes(programFolder) : QString();
    return folder + relative + fileName;
}

} // namespace

int CUnpacker::UnpackConfigurationFile(QString fileName, QString relativePath, CUtf16LineBuffer* buffer,
                                       QString targetFolder, bool replaceCached)
{
    InstallerTrace::start(QStringLiteral("CUnpacker::UnpackConfigurationFile()"));
    int result = ResultOk;
    if (fileName.isEmpty() || fileName == QLatin1String("Installer_0.txt") || !buffer) {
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
        const bool besideCopy =
            IsRunningCopiedVersion() && QFileInfo(diskPath(m_strExeDir, relativePath, fileName)).isFile();
        if (!besideCopy) {
            QMutexLocker lock(&m_cs);
            const QString payloadPath = relativePath.isEmpty() ? fileName : relativePath + fileName;
            InstallerTrace::write(QStringLiteral("strConfigFilePath: ") + payloadPath);
            const CExtractedEntry entry(payloadPath);
            if (entry.ok()) {
                QByteArray& data = buffer->data();
                const int before = data.size();
                try {
                    data.reserve(before + static_cast<int>(entry.size()));
                    data.append(reinterpret_cast<const char*>(entry.bytes()), static_cast<int>(entry.size()));
                    found = true;
                } catch (const std::bad_alloc&) {
                    // The caller keeps what it had; a partial text is never cached.
                    data.truncate(before);
                    result = ResultReadFailed;
                }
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
            *buffer = CUtf16LineBuffer(file.readAll());
            found = true;
            InstallerTrace::detail(QStringLiteral("CUnpacker::UnpackConfigurationFile() succesfully read %1 bytes from file: %2"),
                                   buffer->data().size(), sourcePath);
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
        QDir().mkpath(cacheFolder);
        const QString cachePath = QDir::cleanPath(cacheFolder) + QLatin1Char('/') + fileName;
        const DWORD attributes = WinFiles::GetFileAttributes(cachePath);
        if (attributes != WinFiles::INVALID_FILE_ATTRIBUTES && (attributes & WinFiles::FILE_ATTRIBUTE_READONLY))
            WinFiles::SetFileAttributes(cachePath, attributes & ~WinFiles::FILE_ATTRIBUTE_READONLY);
        if (replaceCached && QFileInfo::exists(cachePath)) {
            WinFiles::DeleteFile(cachePath);
            if (QFileInfo::exists(cachePath))
                QThread::msleep(500);
        }
        if (IsPacked()) {
            const QByteArray& data = buffer->data();
            if (!PayloadFiles::writeWhole(cachePath, reinterpret_cast<const unsigned char*>(data.constData()),
                                          static_cast<quint64>(data.size()))
                     .ok)
                InstallerTrace::write(QStringLiteral("Installer can't write to config file in cache!"));
        } else if (!WinFiles::CopyFile(sourcePath, cachePath, FALSE)) {
            const DWORD error = WinSystem::GetLastError();
            if (error != WinFiles::ERROR_FILE_EXISTS && error != ERROR_ACCESS_DENIED &&
                error != WinFiles::ERROR_SHARING_VIOLATION) {
                InstallerTrace::write(QStringLiteral("CUnpacker::UnpackConfigurationFile() CopyFileEx failed, ec = ") +
                                      QString::number(error));
                InstallerTrace::write(
                    QStringLiteral("CUnpacker::UnpackConfigurationFile() CopyFileEx failed for source: ") + sourcePath);
                result = ResultCacheCopyFailed;
            }
        }
    }
    InstallerTrace::end(QStringLiteral("CUnpacker::UnpackInstallConfiguration() "), result);
    return result;
}
