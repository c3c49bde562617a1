#include "Application/Engine/PayloadFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace PayloadFiles {

writeResult_t writeWhole(const QString& path, const unsigned char* data, quint64 size)
{
    writeResult_t result;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = file.error();
        return result;
    }
    result.opened = true;
    const char* bytes = reinterpret_cast<const char*>(data);
    quint64 written = 0;
    while (written < size) {
        const qint64 n = file.write(bytes + written, static_cast<qint64>(size - written));
        if (n <= 0)
            break;
        written += static_cast<quint64>(n);
    }
    if (written != size) {
        result.error = file.error();
        file.cancelWriting();
        file.commit();
        return result;
    }
    result.ok = file.commit();
    if (!result.ok) {
        result.error = file.error();
        return result;
    }
    // Windows runs a program by its name; this machine needs the execute
    // permission for it.
    if (path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return result;
}

bool copyReplacing(const QString& source, const QString& target)
{
    const MappedFile input(source);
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
