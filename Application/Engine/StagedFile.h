#pragma once
// The one place where the unpacker's files come into being: written beside
// their target under a temporary name and renamed over it once complete, so
// a target is whole, or absent, or keeps what it held before. A staged file
// that is not committed is removed by its owner.

#include <QString>

#include <cstddef>

class CStagedFile
{
public:
    explicit CStagedFile(const QString& target);
    ~CStagedFile();
    CStagedFile(const CStagedFile&) = delete;
    CStagedFile& operator=(const CStagedFile&) = delete;

    // Creates the temporary file in the target's folder, which must exist.
    bool open();
    bool write(const void* data, size_t size);
    // Closes the temporary file; with sync its bytes reach the disk first.
    bool close(bool sync);
    // Renames the closed temporary file over the target.
    bool commit();
    // Closes and removes the temporary file.
    void discard();

    bool opened() const { return m_bOpened; }
    const QString& target() const { return m_target; }
    // QFileDevice::FileError of the step that failed.
    int error() const { return m_nError; }

private:
    QString m_target;
    QString m_temporary;
    int m_fd = -1;
    bool m_bOpened = false;
    int m_nError = 0;
};

namespace StagedFiles {

// Flushes everything written to the file system that holds path to the disk.
bool syncFileSystem(const QString& path);

} // namespace StagedFiles
