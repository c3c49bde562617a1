// cmd of the stand-in machine: "cmd /c <command>" runs the command's
// program from the folder cmd itself lies in (the machine's system folder)
// and ends with its exit code. The profile's "Cmd/DelayMs" makes it wait
// that long first, as a tool that hangs.

#include "Platform/MachineRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QThread>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments().mid(1);
    if (arguments.size() < 2 || arguments.at(0).compare(QLatin1String("/c"), Qt::CaseInsensitive) != 0) {
        std::fprintf(stderr, "cmd: only \"/c <command>\" is known here\n");
        return 1;
    }
    const int delay = Machine::profileInt(QStringLiteral("Cmd/DelayMs"));
    if (delay > 0)
        QThread::msleep(ulong(delay));
    QString program = arguments.at(1);
    if (!program.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive))
        program += QLatin1String(".exe");
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(program);
    if (program.contains(QLatin1Char('/')) || !QFileInfo(path).isFile()) {
        std::fprintf(stderr, "'%s' is not recognized as an internal or external command\n",
                     qPrintable(arguments.at(1)));
        return 9009;
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.start(path, arguments.mid(2));
    if (!process.waitForStarted(-1) || !process.waitForFinished(-1))
        return 1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : 1;
}
