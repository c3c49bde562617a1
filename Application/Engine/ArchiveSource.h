#pragma once
// Read-only access to a byte range of a file through pread: the archive
// behind the payload marker, or a whole archive file. Nothing is mapped and
// nothing is read that is not asked for. The file may be opened here or
// handed in already open (the caller keeps it open for as long as this
// source lives, and closes it itself).

#include <QString>

#include <cstddef>
#include <cstdint>

class CArchiveSource
{
public:
    CArchiveSource() = default;
    ~CArchiveSource();
    CArchiveSource(const CArchiveSource&) = delete;
    CArchiveSource& operator=(const CArchiveSource&) = delete;

    // Opens path for reading; the range is the whole file.
    bool open(const QString& path);
    // Uses an open descriptor without taking it over.
    bool attach(int fd);
    // Narrows the range to [offset, end of file); offsets below are relative to it.
    bool setStart(int64_t offset);

    // Offset of the first payload marker in the file, or -1. Reads the file
    // in pieces from its start and stops at the first match.
    int64_t findMarker() const;

    // Exactly size bytes at offset (relative to the range); false when they
    // are not all there. Safe from several threads at once.
    bool readAt(uint64_t offset, void* buffer, size_t size) const;

    uint64_t size() const { return m_nSize; }
    bool isOpen() const { return m_fd >= 0; }

private:
    void close();

    int m_fd = -1;
    bool m_bOwned = false;
    int64_t m_nFileSize = 0;
    int64_t m_nStart = 0;
    uint64_t m_nSize = 0;
};
