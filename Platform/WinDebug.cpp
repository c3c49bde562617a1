/*
 * Writes debugger text to stderr only when BRELT_DEBUG_OUTPUT is set to something other than 0,
 * and keeps a copy for tests while a capture runs; one mutex orders writers and the capture calls,
 * so two texts never interleave.
 */
#include "Platform/WinDebug.h"
#include "Platform/testing/DebugTestControl.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

#include <cstdio>

namespace {

QMutex g_sinkMutex;
bool g_capturing = false;
QStringList g_captured;

bool debuggerListening()
{
    const QByteArray value = qgetenv("BRELT_DEBUG_OUTPUT");
    return !value.isEmpty() && value != "0";
}

} // namespace

namespace WinDebug {

void OutputDebugString(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    QMutexLocker lock(&g_sinkMutex);
    // Captured before the listening check, so tests see the text whether or not stderr gets it.
    if (g_capturing)
        g_captured.append(text);
    // Without a debugger the text goes nowhere, as on the real system.
    if (!debuggerListening())
        return;
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stderr);
    if (!bytes.endsWith('\n'))
        std::fputc('\n', stderr);
    std::fflush(stderr);
}

} // namespace WinDebug

namespace DebugTestControl {

void startCapture()
{
    QMutexLocker lock(&g_sinkMutex);
    g_capturing = true;
    g_captured.clear();
}

QStringList captured()
{
    QMutexLocker lock(&g_sinkMutex);
    return g_captured;
}

void stopCapture()
{
    QMutexLocker lock(&g_sinkMutex);
    g_capturing = false;
    g_captured.clear();
}

} // namespace DebugTestControl
