/*
 * Records each broadcast sent through SendMessageTimeout as one line appended to the machine
 * root's broadcasts file; broadcasts() reads that same file back for tests. A lock file beside the
 * record keeps writers, including those in other processes, from interleaving their lines. Nothing
 * is delivered and nothing is waited for: the time-out is only written down.
 */
#include "Platform/WinMessages.h"
#include "Platform/MachineRoot.h"
#include "Platform/WinSystem.h"
#include "Platform/testing/MessagesTestControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTextStream>

namespace {

QString recordPath()
{
    return Machine::filePath(QStringLiteral("messages/broadcasts.txt"));
}

} // namespace

namespace WinMessages {

LONG SendMessageTimeout(HWND window, UINT message, quintptr wParam, const QString& lParam, UINT flags,
                        UINT timeoutMs, quintptr* result)
{
    if (window != HWND_BROADCAST) {
        WinSystem::SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const QString path = recordPath();
    // The messages folder must exist before the lock file or the record can be made in it.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QLockFile lock(path + QStringLiteral(".lock"));
    QFile file(path);
    if (!lock.lock() || !file.open(QIODevice::Append | QIODevice::Text)) {
        WinSystem::SetLastError(ERROR_WRITE_FAULT);
        return 0;
    }
    // The text goes last and is not a pattern: it may hold anything.
    const QString line = QStringLiteral("message=0x") + QStringLiteral("%1").arg(message, 4, 16, QLatin1Char('0')) +
                         QStringLiteral(" wParam=") + QString::number(wParam) + QStringLiteral(" flags=0x") +
                         QString::number(flags, 16) + QStringLiteral(" timeout=") + QString::number(timeoutMs) +
                         QStringLiteral(" lParam=") + lParam + QLatin1Char('\n');
    file.write(line.toUtf8());
    if (result)
        *result = 0;
    WinSystem::SetLastError(ERROR_SUCCESS);
    return 1;
}

} // namespace WinMessages

namespace MessagesTestControl {

QStringList broadcasts()
{
    QFile file(recordPath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringList();
    // A missing file gives an empty list; SkipEmptyParts drops the empty piece after the final
    // newline.
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace MessagesTestControl
