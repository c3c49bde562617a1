/*
 * Reads files whole through read-only memory maps and writes whole files through CStagedFile,
 * creating the target's folders first. copyReplacing joins the two by mapping a source and writing
 * its bytes to a target.
 */
#include "Application/Engine/PayloadFiles.h"
#include "Application/Engine/StagedFile.h"

#include <QDir>
#include <QFileInfo>

namespace PayloadFiles {

writeResult_t writeWhole(const QString& path, const unsigned char* data, quint64 size)
{
    writeResult_t result;
    QDir().mkpath(QFileInfo(path).absolutePath());
    CStagedFile file(path);
    if (!file.open()) {
        result.error = file.error();
        return result;
    }
    result.opened = true;
    result.ok = file.write(data, static_cast<size_t>(size)) && file.close(true) && file.commit();
    if (!result.ok)
        result.error = file.error();
    return result;
}

bool copyReplacing(const QString& source, const QString& target)
{
    const MappedFile input(source);
    // An empty or unreadable source maps to null, so copyReplacing returns false for it rather
    // than writing an empty target.
    if (!input.data())
        return false;
    return writeWhole(target, reinterpret_cast<const unsigned char*>(input.data()),
                      static_cast<quint64>(input.size())).ok;
}

MappedFile::MappedFile(const QString& path)
    : m_file(path)
{
    if (m_file.open(QIODevice::ReadOnly) && m_file.size() > 0)
        m_data = m_file.map(0, m_file.size());
}

MappedFile::~MappedFile()
{
    if (m_data)
        m_file.unmap(m_data);
}

} // namespace PayloadFiles
