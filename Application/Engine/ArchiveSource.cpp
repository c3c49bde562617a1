/*
 * Reads a byte range of a regular file with pread at absolute positions, so no file offset is
 * shared between callers. open or attach records the descriptor and file size, setStart moves the
 * start of the range, and readAt and findMarker do the reading. close resets every field, and open
 * and attach both call it first, so reusing an object drops the previous file.
 */
#include "Application/Engine/ArchiveSource.h"
#include "Application/Engine/PayloadMarker.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

CArchiveSource::~CArchiveSource()
{
    close();
}

void CArchiveSource::close()
{
    // Only a descriptor that open() made is closed; an attached one stays with its caller.
    if (m_fd >= 0 && m_bOwned)
        ::close(m_fd);
    m_fd = -1;
    m_bOwned = false;
    m_nFileSize = 0;
    m_nStart = 0;
    m_nSize = 0;
}

bool CArchiveSource::open(const QString& path)
{
    close();
    if (path.isEmpty())
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    if (!attach(fd)) {
        ::close(fd);
        return false;
    }
    // Set only after attach succeeds: attach calls close() itself, which clears the flag, and a
    // failed attach leaves the descriptor to be closed above.
    m_bOwned = true;
    return true;
}

bool CArchiveSource::attach(int fd)
{
    close();
    struct stat info {};
    if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    m_fd = fd;
    m_nFileSize = info.st_size;
    m_nSize = static_cast<uint64_t>(info.st_size);
    return true;
}

bool CArchiveSource::setStart(int64_t offset)
{
    if (m_fd < 0 || offset < 0 || offset > m_nFileSize)
        return false;
    m_nStart = offset;
    // Example: a 1000-byte file with offset 200 gives a range of 800 bytes, read from absolute
    // position 200 on.
    m_nSize = static_cast<uint64_t>(m_nFileSize - offset);
    return true;
}

int64_t CArchiveSource::findMarker() const
{
    if (m_fd < 0)
        return -1;
    // Pieces overlap by one marker length less one byte, so a marker that
    // straddles two pieces is still found.
    constexpr int64_t kPiece = int64_t(1) << 20;
    std::vector<char> piece(static_cast<size_t>(kPiece));
    // The loop runs only while at least one whole marker fits before the end of the file. With a
    // file of exactly one piece, it runs once and the break below ends it.
    for (int64_t at = 0; at + PayloadMarker::kSize <= m_nFileSize; at += kPiece - (PayloadMarker::kSize - 1)) {
        const int64_t length = qMin(kPiece, m_nFileSize - at);
        int64_t got = 0;
        while (got < length) {
            const ssize_t n = ::pread(m_fd, piece.data() + got, static_cast<size_t>(length - got), at + got);
            if (n < 0 && errno == EINTR)
                continue;
            // A short read or a read error yields -1, the same answer as no marker.
            if (n <= 0)
                return -1;
            got += n;
        }
        const qint64 found = PayloadMarker::find(piece.data(), length);
        if (found >= 0)
            return at + found;
        // This piece reached the end of the file; stepping on would only rescan its overlapping
        // tail.
        if (at + length >= m_nFileSize)
            break;
    }
    return -1;
}

bool CArchiveSource::readAt(uint64_t offset, void* buffer, size_t size) const
{
    // Written as size > m_nSize - offset so that the check cannot overflow once offset <= m_nSize
    // holds. A zero size inside the range reads nothing and succeeds.
    if (m_fd < 0 || offset > m_nSize || size > m_nSize - offset)
        return false;
    auto* bytes = static_cast<char*>(buffer);
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(m_fd, bytes + got, size - got, static_cast<off_t>(m_nStart + offset + got));
        // A read interrupted by a signal is retried. End of file (0) or any other error fails the
        // whole read, even after part of the buffer was filled.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        got += static_cast<size_t>(n);
    }
    return true;
}
