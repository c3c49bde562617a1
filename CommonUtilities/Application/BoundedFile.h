#pragma once
// Reading a file that came from outside the program: only a regular file
// (never a pipe or a device, which could block or never end) and only up
// to a size the caller can afford.

#include <QByteArray>
#include <QString>

namespace BoundedFile {

enum result_t {
    Read = 0,
    Missing,
    NotRegular,
    TooLarge,
    Unreadable,
};

// The whole file into *bytes when it is a regular file of at most maxBytes.
// The file is opened without waiting for a writer and checked as opened,
// so a name swapped for a pipe meanwhile is refused too.
result_t read(const QString& path, qint64 maxBytes, QByteArray* bytes);

// What read would answer, without reading.
result_t check(const QString& path, qint64 maxBytes);

} // namespace BoundedFile
