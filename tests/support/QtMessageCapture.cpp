/*
 * Swaps Qt's message handler for one that appends each message text and its category to two
 * parallel lists held in file-wide state and guarded by one mutex. The destructor puts the earlier
 * handler back. While a capture lives, messages are only collected and are not passed to the
 * earlier handler.
 */
#include "tests/support/QtMessageCapture.h"

#include <QMutex>
#include <QMutexLocker>
#include <QtGlobal>

namespace {

QMutex g_mutex;
QStringList g_lines;
QStringList g_categories;
QtMessageHandler g_previous = nullptr;

void collect(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    QMutexLocker lock(&g_mutex);
    g_lines.append(message);
    g_categories.append(QString::fromLatin1(context.category));
}

} // namespace

QtMessageCapture::QtMessageCapture()
{
    QMutexLocker lock(&g_mutex);
    g_lines.clear();
    g_categories.clear();
    g_previous = qInstallMessageHandler(collect);
}

QtMessageCapture::~QtMessageCapture()
{
    qInstallMessageHandler(g_previous);
    QMutexLocker lock(&g_mutex);
    g_lines.clear();
    g_categories.clear();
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

QString QtMessageCapture::categoryOf(const QString& line) const
{
    QMutexLocker lock(&g_mutex);
    const int index = g_lines.indexOf(line);
    // The index of the first match in the text list picks its entry in the parallel category list.
    return index < 0 ? QString() : g_categories.at(index);
}
