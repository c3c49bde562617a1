/*
 * A scoped logger for widget tests. The constructor resets the shared logger, points its
 * application and temporary folders into a new QTemporaryDir, starts capturing debugger output and
 * registers the logger, and the destructor undoes these steps. count and lines read the captured
 * output while the object lives.
 */
#pragma once
// Trace lines of the shared logger as a test reads them.

#include "CommonUtilities/Application/CDebugInfo.h"
#include "CommonUtilities/Application/testing/LoggerTestControl.h"
#include "Platform/testing/DebugTestControl.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

// A registered logger whose debugger output the test reads.
class CapturedLog
{
public:
    CapturedLog()
    {
        LoggerTestControl::reset();
        // folder is constructed before this body runs, so its path already exists, and it is
        // destroyed only after the destructor body has cleared the path overrides.
        QDir(folder.path()).mkpath(QStringLiteral("app"));
        QDir(folder.path()).mkpath(QStringLiteral("temp"));
        LoggerTestControl::setApplicationDirPath(folder.filePath(QStringLiteral("app")));
        LoggerTestControl::setTempPath(folder.filePath(QStringLiteral("temp")));
        DebugTestControl::startCapture();
        commonUtilitiesRegisterLogger();
    }
    ~CapturedLog()
    {
        DebugTestControl::stopCapture();
        LoggerTestControl::reset();
        LoggerTestControl::setApplicationDirPath(QString());
        LoggerTestControl::setTempPath(QString());
    }
    int count(const QString& text) const
    {
        // Counts matching lines, not occurrences: a line that holds text twice counts once.
        int n = 0;
        for (const QString& line : DebugTestControl::captured())
            n += line.contains(text) ? 1 : 0;
        return n;
    }
    QStringList lines() const { return DebugTestControl::captured(); }

private:
    QTemporaryDir folder;
};

