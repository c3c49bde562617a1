/*
 * Scans a process's memory map for files of the OpenGL stack and lists each matching path once.
 * When the map cannot be opened, the single entry is the reason, so a non-empty list alone does
 * not mean the stack is mapped.
 */
#include "tests/support/OpenGlStack.h"

#include <QFile>

QStringList openGlStackMappedBy(qint64 processId)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(processId));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("cannot read %1: %2").arg(maps.fileName(), maps.errorString())};
    QStringList mapped;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const int slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QByteArray path = line.mid(slash);
        if (path.contains("xcbglintegrations") || path.contains("/dri/") || path.contains("libGLX_")
            || path.contains("libLLVM"))
            mapped << QString::fromLocal8Bit(path);
    }
    mapped.removeDuplicates();
    return mapped;
}
