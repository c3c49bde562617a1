// The firewall rules of the installed suite: added after an installation,
// deleted after a removal, each by one netsh command run through cmd.

#include "Application/Engine/CInstallationController.h"
#include "Application/Utilities/CInstallerUtils.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinFolders.h"
#include "Platform/ProcessGroup.h"
#include "Platform/WinProcess.h"

namespace {

// Returns the shell folder with every trailing separator stripped, so the "%1\..." templates join
// with exactly one backslash. For example "C:\Program Files (x86)\" becomes "C:\Program Files
// (x86)".
QString folder(int csidl)
{
    QString path;
    WinFolders::SHGetFolderPath(csidl, &path);
    while (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
        path.chop(1);
    return path;
}

} // namespace

bool CInstallationController::addFirewallRules()
{
    // On 64-bit Windows the x86 variants are chosen, so both rule paths point into the 32-bit
    // Program Files folders.
    const bool is64Bit = CInstallerUtils::Is64BitWindows();
    const QString programs = folder(is64Bit ? WinFolders::CSIDL_PROGRAM_FILESX86 : WinFolders::CSIDL_PROGRAM_FILES);
    const QString common =
        folder(is64Bit ? WinFolders::CSIDL_PROGRAM_FILES_COMMONX86 : WinFolders::CSIDL_PROGRAM_FILES_COMMON);
    // The result reflects only the second rule's command, as runFirewallCommands reports the last
    // outcome.
    return runFirewallCommands({
        TextFill::fill(QStringLiteral("cmd /c netsh advfirewall firewall add rule name=\"Brelt Dorod\" dir=in "
                                      "action=allow program=\"%1\\brelt\\brelt vezur\\breltsuite.exe\" "
                                      "description=\"Brelt Dorod\" enable=yes profile=any"),
                       programs),
        TextFill::fill(QStringLiteral("cmd /c netsh advfirewall firewall add rule name=\"Brelt Service Layer Host "
                                      "Process\" dir=in action=allow program=\"%1\\brelt\\service "
                                      "layer\\a\\kvd_host_process.exe\" description=\"Brelt Service Layer Host "
                                      "Process\" enable=yes profile=any"),
                       common),
    });
}

bool CInstallationController::deleteFirewallRules()
{
    // Three names are deleted, one of which addFirewallRules does not add. Only the last delete
    // decides the result.
    return runFirewallCommands({
        QStringLiteral("cmd /c netsh advfirewall firewall delete rule name=\"Brelt Dorod\""),
        QStringLiteral("cmd /c netsh advfirewall firewall delete rule name=\"Brelt Ixo Dorod 2\""),
        QStringLiteral("cmd /c netsh advfirewall firewall delete rule name=\"Brelt Service Layer Host Process\""),
    });
}

// Runs each command in turn, going on after a failure. It returns whether the last one ended
// normally with exit code 0, and an empty list returns false.
bool CInstallationController::runFirewallCommands(const QStringList& commandLines)
{
    bool succeeded = false;
    for (const QString& commandLine : commandLines) {
        // Quoted pieces such as name="…" become single arguments with the quotes removed. QProcess
        // re-quotes them when it builds the Windows command line.
        const QStringList parts = QProcess::splitCommand(commandLine);
        // cmd with the netsh it starts: a hanging command ends whole.
        ProcessGroup process;
        // The tools' answers are for a console, which the installer has none of.
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        // cmd is the system's own, never one found elsewhere.
        process.setProgram(WinProcess::SystemProgramPath(parts.value(0)));
        // Element 0 is the program ("cmd") and the rest, starting with "/c", are its arguments.
        process.setArguments(parts.mid(1));
        process.start();
        // The start has no time limit; only the finish is bounded by m_waits.firewallCommandMs. A
        // process that never started leaves ended false and is not running, so it counts as failed
        // without a kill.
        bool ended = process.waitForStarted(-1) && process.waitForFinished(int(m_waits.firewallCommandMs));
        if (!ended && process.state() != QProcess::NotRunning) {
            // A tool that hangs must not hold the installer.
            InstallerTrace::detail(QStringLiteral("execution did not end within %1 ms: %2"), m_waits.firewallCommandMs,
                                   commandLine);
            // Ends cmd together with the netsh it spawned, rather than only cmd.
            process.killAll();
            ended = false;
        }
        // Overwritten on every pass, so an earlier failure is lost if a later command succeeds.
        succeeded = ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (succeeded)
            InstallerTrace::detail(QStringLiteral("execution succeeded %1"), int(process.exitStatus()));
        else
            InstallerTrace::detail(QStringLiteral("execution failed error: %1, exit status: %2"), int(process.error()),
                                   int(process.exitStatus()));
    }
    return succeeded;
}
