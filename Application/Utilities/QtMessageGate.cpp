/*
 * Installs a process-wide Qt message handler that filters each message through
 * CQtMessageGate::passes. Messages that pass go to the handler that was installed before it, or to
 * stderr when there was none. The constructor saves that earlier handler in g_next, and the
 * destructor reinstalls it.
 */
#include "Application/Utilities/QtMessageGate.h"

#include "Shared/InstallerTrace.h"

#include <QString>

#include <cstdio>
#include <cstring>

namespace {

QtMessageHandler g_next = nullptr;

void forward(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_next) {
        g_next(type, context, message);
        return;
    }
    // Without an earlier handler the message is formatted with Qt's message pattern and flushed at
    // once.
    const QByteArray line = qFormatLogMessage(type, context, message).toLocal8Bit();
    std::fprintf(stderr, "%s\n", line.constData());
    std::fflush(stderr);
}

void gate(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (CQtMessageGate::passes(type, context.category, installerLoggingEnabled.load(std::memory_order_relaxed)))
        forward(type, context, message);
}

} // namespace

CQtMessageGate::CQtMessageGate()
{
    g_next = qInstallMessageHandler(gate);
}

CQtMessageGate::~CQtMessageGate()
{
    // g_next stays: a message of a thread still ending goes on to it.
    qInstallMessageHandler(g_next);
}

bool CQtMessageGate::passes(QtMsgType type, const char* category, bool tracing)
{
    if (tracing || type == QtCriticalMsg || type == QtFatalMsg)
        return true;
    if (type == QtDebugMsg || type == QtInfoMsg)
        return false;
    // A warning passes unless its category is exactly the diagnostics one; strcmp is reached only
    // with a non-null category.
    return !category || std::strcmp(category, kDiagnosticsCategory) != 0;
}
