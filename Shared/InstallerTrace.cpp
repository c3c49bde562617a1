/*
 * Writes trace lines to Qt's debug output while the shared flag is on; start and end build the
 * fixed START and END lines from a method name and a return code.
 */
#include "Shared/InstallerTrace.h"

#include <QtGlobal>

std::atomic<bool> installerLoggingEnabled{false};

namespace InstallerTrace {

void write(const QString& text)
{
    if (!installerLoggingEnabled.load(std::memory_order_relaxed) || text.isEmpty())
        return;
    // The text is an argument, never the format.
    qDebug("%s", text.toUtf8().constData());
}

void start(const QString& method)
{
    write(method + QStringLiteral(" START"));
}

void end(const QString& method, qint64 retCode)
{
    write(method + QStringLiteral(" END, retCode = ") + QString::number(retCode));
}

} // namespace InstallerTrace
