/*
 * Holds the logger's process-wide state: on/off flags, a registry of module names with matching
 * masks whose index is the module id, the GUI thread's id, and folder paths that can be
 * overridden. Every registry access takes one mutex, while the flags are atomics read without it.
 * The test-control functions reset all of this state, including the configuration path and the log
 * file, and set the path overrides.
 */
#include "CommonUtilities/Application/LoggerState.h"
#include "CommonUtilities/Application/LoggerInternal.h"
#include "CommonUtilities/Application/testing/LoggerTestControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

namespace {

// One lock around every access to the module registry, so that a lookup and
// the append that follows it are one step and ids never change meaning.
QMutex g_registryMutex;
// Names and masks run in parallel: index i of each belongs to module id i, and both only grow
// until a test reset.
QStringList g_moduleNames;
QVector<quint32> g_moduleMasks;

std::atomic<DWORD> g_guiThreadId{0};

QMutex g_pathMutex;
QString g_applicationDirOverride;
QString g_tempOverride;

} // namespace

namespace LoggerState {

std::atomic<bool> registered{false};
std::atomic<bool> fileLog{false};
std::atomic<bool> messageOnlyOut{true};
std::atomic<bool> messageOnlyFile{false};
std::atomic<int> commonUtilitiesId{-1};

// With "A" and "B" registered, "B" returns 1 with *appended false, while "C" is appended with the
// given mask and returns 2; the mask of an existing name is left unchanged.
int findOrAppendModule(const QString& name, quint32 mask, bool* appended)
{
    QMutexLocker lock(&g_registryMutex);
    const int existing = g_moduleNames.indexOf(name);
    if (appended)
        *appended = existing < 0;
    if (existing >= 0)
        return existing;
    g_moduleNames.append(name);
    g_moduleMasks.append(mask);
    return g_moduleNames.size() - 1;
}

QString moduleName(int id)
{
    QMutexLocker lock(&g_registryMutex);
    return id >= 0 && id < g_moduleNames.size() ? g_moduleNames.at(id) : QStringLiteral("UnknownPlugin");
}

quint32 moduleMask(int id)
{
    QMutexLocker lock(&g_registryMutex);
    return id >= 0 && id < g_moduleMasks.size() ? g_moduleMasks.at(id) : 0;
}

void setModuleMask(int id, quint32 mask)
{
    QMutexLocker lock(&g_registryMutex);
    if (id >= 0 && id < g_moduleMasks.size())
        g_moduleMasks[id] = mask;
}

QVector<QPair<QString, quint32>> modules()
{
    QMutexLocker lock(&g_registryMutex);
    QVector<QPair<QString, quint32>> result;
    for (int i = 0; i < g_moduleNames.size(); ++i)
        result.append(qMakePair(g_moduleNames.at(i), g_moduleMasks.at(i)));
    return result;
}

bool claimIsGuiThread(DWORD threadId)
{
    DWORD expected = 0;
    // Only the first caller wins the exchange from 0. A later caller fails, receives the stored id
    // in expected, and counts as the GUI thread only if it is that same thread.
    if (g_guiThreadId.compare_exchange_strong(expected, threadId))
        return true;
    return expected == threadId;
}

QString applicationDirPath()
{
    {
        QMutexLocker lock(&g_pathMutex);
        // An empty override means no override, so setting an empty path brings back the Qt
        // default.
        if (!g_applicationDirOverride.isEmpty())
            return g_applicationDirOverride;
    }
    // The lock is released before this call, so only the override read is guarded.
    return QCoreApplication::applicationDirPath();
}

QString tempPath()
{
    {
        QMutexLocker lock(&g_pathMutex);
        if (!g_tempOverride.isEmpty())
            return g_tempOverride;
    }
    return QDir::tempPath();
}

} // namespace LoggerState

void set_plugin_mask(int moduleId, quint32 mask)
{
    LoggerState::setModuleMask(moduleId, mask);
}

namespace LoggerTestControl {

void reset()
{
    LoggerState::registered = false;
    LoggerState::fileLog = false;
    LoggerState::messageOnlyOut = true;
    LoggerState::messageOnlyFile = false;
    LoggerState::commonUtilitiesId = -1;
    {
        QMutexLocker lock(&g_registryMutex);
        g_moduleNames.clear();
        g_moduleMasks.clear();
    }
    // Cleared so that the next thread to log is taken as the GUI thread again.
    g_guiThreadId = 0;
    LoggerConfiguration::reset();
    LogFile::reset();
}

void setApplicationDirPath(const QString& path)
{
    QMutexLocker lock(&g_pathMutex);
    g_applicationDirOverride = path;
}

void setTempPath(const QString& path)
{
    QMutexLocker lock(&g_pathMutex);
    g_tempOverride = path;
}

QString configurationPath()
{
    return LoggerConfiguration::configurationPath();
}

QString logPath()
{
    return LogFile::logPath();
}

bool isLogFileOpen()
{
    return LogFile::isOpen();
}

} // namespace LoggerTestControl
