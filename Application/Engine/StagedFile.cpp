/*
 * Writes a file beside its target under a hidden, randomly named temporary and renames it over the
 * target on commit, so the target holds either its old contents or the complete new ones. Calls go
 * open, write, close (optionally syncing), then commit; discard, or the destructor, closes and
 * unlinks a temporary that was not committed. Each failing step records its QFileDevice error.
 */
#include "Application/Engine/StagedFile.h"

#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

CStagedFile::CStagedFile(const QString& target)
    : m_target(target)
{}

CStagedFile::~CStagedFile()
{
    // After a successful commit the temporary name is empty, so this removes nothing.
    discard();
}

bool CStagedFile::open()
{
    const QFileInfo info(m_target);
    // Example: target /opt/app/data.bin gives stem /opt/app/.data.bin. followed by a base-36
    // random number.
    const QString stem = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.');
    // A fresh name that nobody else holds; an existing file (or link) under
    // it is never opened.
    for (int attempt = 0; attempt < 16 && m_fd < 0; ++attempt) {
        m_temporary = stem + QString::number(QRandomGenerator::global()->generate64(), 36);
        m_fd = ::open(QFile::encodeName(m_temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW,
                      0666);
        // Only a name collision is retried; any other failure, such as a missing folder, ends the
        // loop at once.
        if (m_fd < 0 && errno != EEXIST)
            break;
    }
    if (m_fd < 0) {
        m_temporary.clear();
        m_nError = QFileDevice::OpenError;
        return false;
    }
    m_bOpened = true;
    return true;
}

bool CStagedFile::write(const void* data, size_t size)
{
    const auto* bytes = static_cast<const char*>(data);
    while (size > 0 && m_fd >= 0) {
        const ssize_t n = ::write(m_fd, bytes, size);
        // Partial writes advance the pointer; a zero or failing count stops with bytes left.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes += n;
        size -= static_cast<size_t>(n);
    }
    if (size > 0)
        m_nError = QFileDevice::WriteError;
    return size == 0;
}

bool CStagedFile::close(bool sync)
{
    if (m_fd < 0)
        return false;
    // Close runs even when syncing failed, so the descriptor is always released.
    const bool synced = !sync || ::fdatasync(m_fd) == 0;
    const bool closed = ::close(m_fd) == 0;
    m_fd = -1;
    if (!synced || !closed)
        m_nError = QFileDevice::WriteError;
    return synced && closed;
}

bool CStagedFile::commit()
{
    // Closes without syncing; callers wanting durability call close(true) first.
    if (m_fd >= 0 && !close(false))
        return false;
    if (m_temporary.isEmpty())
        return false;
    if (::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_target).constData()) != 0) {
        m_nError = QFileDevice::RenameError;
        return false;
    }
    // Clearing the name keeps discard from unlinking the renamed target.
    m_temporary.clear();
    return true;
}

void CStagedFile::discard()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(QFile::encodeName(m_temporary).constData());
        m_temporary.clear();
    }
}

namespace StagedFiles {

bool syncFileSystem(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::syncfs(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace StagedFiles
