/*
 * Runs one external program to its end with stdout and stderr merged, so a failure report holds
 * everything it printed.
 */
#include "tests/support/ToolRun.h"

#include <QProcess>

bool runTool(const QString& program, const QStringList& arguments, QString* error, const QString& workingFolder,
             int waitMs)
{
    QProcess process;
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // waitForFinished is false when the program never started or outlived waitMs; a crash counts
    // as failure too.
    if (!process.waitForFinished(waitMs) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        if (error)
            *error = program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll())
                     + process.errorString();
        return false;
    }
    return true;
}
