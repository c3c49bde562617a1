/*
 * Serves LoadString from an in-memory string table that stays empty unless ResourcesTestControl
 * fills it; g_tableMutex guards the table for both.
 */
#include "Platform/WinResources.h"
#include "Platform/testing/ResourcesTestControl.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex g_tableMutex;
QHash<UINT, QString> g_strings;

} // namespace

namespace WinResources {

int LoadString(HINSTANCE /*instance*/, UINT id, QString& out, int bufferMax)
{
    out.clear();
    if (bufferMax <= 1)
        return 0;
    QMutexLocker lock(&g_tableMutex);
    const auto it = g_strings.constFind(id);
    if (it == g_strings.constEnd())
        return 0;
    // Example: bufferMax 5 with "Hello world" gives "Hell" and answers 4.
    out = it->left(bufferMax - 1);
    return out.size();
}

} // namespace WinResources

namespace ResourcesTestControl {

void setString(UINT id, const QString& text)
{
    QMutexLocker lock(&g_tableMutex);
    g_strings.insert(id, text);
}

void reset()
{
    QMutexLocker lock(&g_tableMutex);
    g_strings.clear();
}

} // namespace ResourcesTestControl
