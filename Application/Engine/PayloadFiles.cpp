#include "Application/Engine/PayloadFiles.h"

#include <unistd.h>

namespace PayloadFiles {

MappedFile::MappedFile(const QString& path)
    : m_file(path)
{
    if (m_file.open(QIODevice::ReadOnly) && m_file.size() > 0)
        m_data = m_file.map(0, m_file.size());
}

MappedFile::MappedFile(const QFileDevice& openFile)
{
    const int descriptor = openFile.isOpen() ? ::dup(openFile.handle()) : -1;
    if (descriptor < 0)
        return;
    if (!m_file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        return;
    }
    if (m_file.size() > 0)
        m_data = m_file.map(0, m_file.size());
}

MappedFile::~MappedFile()
{
    if (m_data)
        m_file.unmap(m_data);
}

} // namespace PayloadFiles
