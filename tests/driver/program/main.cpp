// The engine driver: runs the installation engine on a given installer file
// with the installer's command line and prints what it reports. The help
// text (--help) documents the options, the output and the exit codes.

#include "tests/driver/program/CEngineDriver.h"
#include "tests/driver/program/CErrorScript.h"
#include "tests/driver/program/DriverOptions.h"
#include "tests/driver/program/MachineRootCheck.h"
#include "tests/support/TestEnvironment.h"

#include "Application/Utilities/QtMessageGate.h"
#include "Platform/testing/ProcessTestControl.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <stdio.h>
#include <cstdlib>
#include <vector>

namespace {

int usageError(const QString& message)
{
    std::fprintf(stderr, "engine_driver: %s\nTry engine_driver --help.\n", qPrintable(message));
    return DRIVER_EXIT_USAGE;
}

} // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int index = 1; index < argc; ++index)
        arguments.append(QString::fromLocal8Bit(argv[index]));
    driverOptions_t options;
    QString error;
    if (!parseDriverArguments(arguments, options, error))
        return usageError(error);
    if (options.help) {
        std::fputs(qPrintable(driverHelpText()), stdout);
        return DRIVER_EXIT_END;
    }
    CErrorScript script;
    if (!options.errorScript.isEmpty() && !script.load(options.errorScript, error))
        return usageError(error);
    if (!options.selectionFile.isEmpty()) {
        QMap<QString, QPair<bool, bool> > fromFile;
        if (!loadSelectionFile(options.selectionFile, fromFile, error))
            return usageError(error);
        for (auto it = options.selection.cbegin(); it != options.selection.cend(); ++it)
            fromFile.insert(it.key(), it.value());
        options.selection = fromFile;
    }
    const QFileInfo installer(options.installerFile);
    if (!installer.isFile())
        return usageError(QStringLiteral("no installer file %1").arg(options.installerFile));
    options.installerFile = installer.absoluteFilePath();

    // The application sees the installer's command line: the installer's
    // file first, then its options.
    std::vector<QByteArray> installerArgv{options.installerFile.toLocal8Bit()};
    for (const QString& argument : qAsConst(options.installerArguments))
        installerArgv.push_back(argument.toLocal8Bit());
    std::vector<char*> installerArgvPointers;
    for (QByteArray& argument : installerArgv)
        installerArgvPointers.push_back(argument.data());
    installerArgvPointers.push_back(nullptr);
    int installerArgc = int(installerArgv.size());

    const QString machineProblem = MachineRootCheck::problem();
    if (!machineProblem.isEmpty())
        std::fprintf(stderr, "engine_driver: %s\n", qPrintable(machineProblem));

    // The engine's trace lines reach stderr only with TEST, as in the
    // installer.
    CQtMessageGate messageGate;
    // No window and no display: the offscreen platform unless one is set.
    prepareTestEnvironment();
    QApplication app(installerArgc, installerArgvPointers.data());
    ProcessTestControl::setModuleFileName(options.installerFile);

    QFile output;
    if (!output.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered))
        return usageError(QStringLiteral("cannot write to the standard output"));
    int exitCode = DRIVER_EXIT_FAILURE;
    {
        CEngineDriver driver(options, script, &output);
        QObject::connect(&driver, &CEngineDriver::finished, &app, &QCoreApplication::exit, Qt::QueuedConnection);
        driver.start();
        exitCode = app.exec();
        if (driver.isControllerStuck()) {
            // Its thread never stopped: the controller cannot be destroyed,
            // so the process ends without the orderly way out.
            output.flush();
            std::fflush(stdout);
            std::_Exit(exitCode);
        }
    }
    return exitCode;
}
