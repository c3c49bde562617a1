#pragma once
// The installer's trace lines: entry ("<Class::Method> START"), exit
// ("<Class::Method> END, retCode = <code>") and detail lines whose "%1"
// placeholders are filled in one pass. They reach Qt's debug output as
// UTF-8 text, only while installerLoggingEnabled is on (command-line TEST).

#include "Shared/TextFill.h"

#include <QString>

#include <atomic>

extern std::atomic<bool> installerLoggingEnabled;

namespace InstallerTrace {

// Writes the text as it stands; nothing while tracing is off or the text is empty.
void write(const QString& text);

void start(const QString& method);
void end(const QString& method, qint64 retCode);

template <typename... Args>
void detail(const QString& pattern, const Args&... args)
{
    if (installerLoggingEnabled.load(std::memory_order_relaxed))
        write(TextFill::fill(pattern, args...));
}

} // namespace InstallerTrace
