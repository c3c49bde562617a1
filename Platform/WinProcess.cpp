#include "Platform/WinProcess.h"

#include "Platform/testing/ProcessTestControl.h"

#include <QCoreApplication>

#include <mutex>

namespace {

std::mutex g_moduleMutex;
QString g_moduleFileName;

} // namespace

namespace WinProcess {

QString GetModuleFileName()
{
    {
        std::lock_guard<std::mutex> lock(g_moduleMutex);
        if (!g_moduleFileName.isEmpty())
            return g_moduleFileName;
    }
    return QCoreApplication::applicationFilePath();
}

} // namespace WinProcess

namespace ProcessTestControl {

void setModuleFileName(const QString& path)
{
    std::lock_guard<std::mutex> lock(g_moduleMutex);
    g_moduleFileName = path;
}

} // namespace ProcessTestControl
