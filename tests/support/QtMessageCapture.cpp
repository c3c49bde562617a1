#include "tests/support/QtMessageCapture.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

namespace {

QMutex g_mutex;
QStringList g_lines;
QtMessageHandler g_previous = nullptr;

void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    QMutexLocker lock(&g_mutex);
    g_lines.append(message);
}

} // namespace

QtMessageCapture::QtMessageCapture()
{
    QMutexLocker lock(&g_mutex);
    g_lines.clear();
    g_previous = qInstallMessageHandler(collect);
}

QtMessageCapture::~QtMessageCapture()
{
    qInstallMessageHandler(g_previous);
    QMutexLocker lock(&g_mutex);
    g_lines.clear();
}

QStringList QtMessageCapture::lines() const
{
    QMutexLocker lock(&g_mutex);
    return g_lines;
}

bool QtMessageCapture::contains(const QString& line) const
{
    return lines().contains(line);
}
