#pragma once
// Files the unpacker writes and reads whole. A written file appears complete
// or not at all: it is written beside its target and renamed over it, so a
// failed write never leaves a partial file or destroys the previous one.

#include <QFile>
#include <QString>

namespace PayloadFiles {

struct writeResult_t
{
    bool ok = false;      // the whole file is in place
    bool opened = false;  // the file could be opened for writing
    int error = 0;        // QFileDevice::FileError of the failed step
};

// Creates the target's folder with its parents and writes size bytes; a
// program (".exe") can be started afterwards.
writeResult_t writeWhole(const QString& path, const unsigned char* data, quint64 size);

// Copies source to target, replacing an existing target.
bool copyReplacing(const QString& source, const QString& target);

// A file mapped read-only for as long as this object lives; data() is null
// when the file cannot be opened or is empty.
class MappedFile
{
public:
    explicit MappedFile(const QString& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const char* data() const { return reinterpret_cast<const char*>(m_data); }
    qint64 size() const { return m_data ? m_file.size() : 0; }

private:
    QFile m_file;
    uchar* m_data = nullptr;
};

} // namespace PayloadFiles
