#pragma once
// Files the unpacker reads whole. Writing goes through SafeWrite.h.

#include <QFile>
#include <QString>

namespace PayloadFiles {

// A file mapped read-only for as long as this object lives; data() is null
// when the file cannot be opened or is empty.
class MappedFile
{
public:
    explicit MappedFile(const QString& path);
    // The same file as the open one (its own descriptor), whatever its path
    // names by now.
    explicit MappedFile(const QFileDevice& openFile);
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
