#include "CommonUtilities/Application/BoundedFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace BoundedFile {

namespace {
// What one byte array can hold, with room to spare.
constexpr qint64 kLargestRead = qint64(1) << 30;
} // namespace

result_t check(const QString& path, qint64 maxBytes)
{
    return read(path, maxBytes, nullptr);
}

result_t read(const QString& path, qint64 maxBytes, QByteArray* bytes)
{
    if (bytes)
        bytes->clear();
    if (path.isEmpty())
        return Missing;
    const QByteArray native = QFile::encodeName(path);
    // Non-blocking: opening a pipe for reading would wait for a writer.
    const int fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? Missing : Unreadable;
    struct stat info;
    result_t result = Read;
    if (::fstat(fd, &info) != 0)
        result = Unreadable;
    else if (!S_ISREG(info.st_mode))
        result = NotRegular;
    else if (info.st_size > qMin(maxBytes, kLargestRead))
        result = TooLarge;
    QByteArray content;
    if (result == Read && bytes) {
        content.resize(int(info.st_size));
        qint64 done = 0;
        // A file that grows while it is read is cut at the size it had.
        while (done < info.st_size) {
            const ssize_t got = ::read(fd, content.data() + done, size_t(info.st_size - done));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            done += got;
        }
        if (done != info.st_size)
            result = Unreadable;
    }
    ::close(fd);
    if (result == Read && bytes)
        *bytes = content;
    return result;
}

} // namespace BoundedFile
