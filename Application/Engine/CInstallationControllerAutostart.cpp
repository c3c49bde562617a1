// The end of the wizard for the user at the desktop: the programs to start
// once after a restart, the restart itself, or the programs to start now as
// that user.

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Engine/CLauncherConnection.h"
#include "Application/Settings/CInstallationSettings.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinFiles.h"
#include "Platform/WinSecurity.h"
#include "Platform/WinShutdown.h"
#include "Platform/WinSync.h"
#include "Platform/WinSystem.h"

#include <QFile>
#include <QMutexLocker>

namespace {

// The folder of a program path: up to its last separator ("\" as Windows
// writes it, "/" as Qt does); empty when it has none.
QString folderOf(const QString& program)
{
    // The cut is the later of the two separators. In a mixed path such as "C:\Apps/tool.exe", the
    // backslash is at 2 and the slash at 7, so the folder is "C:\Apps".
    const int cut = qMax(program.lastIndexOf(QLatin1Char('\\')), program.lastIndexOf(QLatin1Char('/')));
    if (cut < 0)
        return QString();
    // A separator at index 0, as in "/tool.exe", is kept as the folder so that the result is not
    // empty. In every other case the separator itself is dropped, so "C:\Apps\tool.exe" gives
    // "C:\Apps".
    return cut == 0 ? program.left(1) : program.left(cut);
}

} // namespace

// The entry is read under m_mutex and its index is checked against the current count. A caller
// that read the count earlier under a separate lock therefore gets false, not an out-of-range
// read, when the settings shrank or went away in between.
bool CInstallationController::readAutostart(unsigned index, autostartInfo_t& entry)
{
    QMutexLocker lock(&m_mutex);
    return m_pSettings && index < m_pSettings->GetNumberOfAutostarts() && m_pSettings->GetAutostart(index, entry);
}

// Entries marked for the restart case are resolved to their installed program path. Each path is
// sent to the launcher process when its socket is live; otherwise it is kept in the settings as a
// run-once start.
void CInstallationController::StoreAutostart()
{
    {
        // The lock is held only for this check. Nothing is impersonated when autorun is disabled,
        // when there are no entries or when there are no settings.
        QMutexLocker lock(&m_mutex);
        if (!m_pSettings || m_pSettings->IsAutorunDisabled() || m_pSettings->GetNumberOfAutostarts() == 0)
            return;
    }
    // Component paths are looked up as the desktop user. The loop below leaves only by break or
    // continue, so RevertImpersonation at the end is always reached after this call.
    CInstallerUtils::ImpersonateExplorerUser();
    for (unsigned index = 0;; ++index) {
        {
            // The count is read again on each pass under the lock instead of being kept, so the
            // loop stops when the settings are dropped or shrink.
            QMutexLocker lock(&m_mutex);
            if (!m_pSettings || index >= m_pSettings->GetNumberOfAutostarts())
                break;
        }
        autostartInfo_t entry;
        if (!readAutostart(index, entry) || !entry.includeInReboot)
            continue;
        QString path;
        if (!CInstallationPackageHandler::GetComponentPath(entry.productCode, entry.componentCode, path) ||
            path.isEmpty())
            continue;
        if (m_pLauncherSocket && m_pLauncherSocket->isValid()) {
            // Path and command line travel as one UTF-8 text joined by a semicolon. For example,
            // "C:\App\a.exe" with "-q" is sent as "ADD_STORE_AUTOSTART=C:\App\a.exe;-q".
            m_pLauncherSocket->send(
                TextFill::fill(QStringLiteral("ADD_STORE_AUTOSTART=%1;%2"), path, entry.commandLine).toUtf8());
            InstallerTrace::detail(QStringLiteral("CInstallationController::StoreAutostart() -> Sending to Launcher: %1 %2"),
                                   path, entry.commandLine);
        } else {
            QMutexLocker lock(&m_mutex);
            if (m_pSettings)
                m_pSettings->AddRunOnceAutostart(path, entry.commandLine);
        }
    }
    CInstallerUtils::RevertImpersonation();
}

// The shutdown privilege is enabled on the process token, then a restart is requested with a
// software-installation reason. The result is true only when ExitWindowsEx accepted the request.
bool CInstallationController::Reboot()
{
    using namespace WinSecurity;
    HANDLE token = nullptr;
    if (!OpenProcessToken(WinSystem::GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &token)) {
        InstallerTrace::detail(QStringLiteral("CInstallationController::Reboot() OpenProcessToken() failed, ec: %1"),
                               WinSystem::GetLastError());
        return false;
    }
    bool initiated = false;
    LUID shutdown;
    if (!LookupPrivilegeValue(QString(), QStringLiteral("SeShutdownPrivilege"), &shutdown)) {
        InstallerTrace::write(QStringLiteral("LookupPrivilegeValue() failed!"));
    } else if (!AdjustTokenPrivileges(token, FALSE, shutdown, SE_PRIVILEGE_ENABLED)) {
        InstallerTrace::write(QStringLiteral("AdjustTokenPrivileges() failed!"));
    } else if (WinShutdown::ExitWindowsEx(WinShutdown::EWX_REBOOT, WinShutdown::SHTDN_REASON_MAJOR_SOFTWARE |
                                                                       WinShutdown::SHTDN_REASON_MINOR_INSTALLATION)) {
        InstallerTrace::write(QStringLiteral("Reboot initiated succesfully"));
        initiated = true;
    } else {
        InstallerTrace::write(QStringLiteral("ExitWindowsEx() failed!"));
    }
    // The token is closed on every path once it was opened, whichever step before failed.
    CloseHandle(token);
    return initiated;
}

// Entries marked for the no-restart case are started now as the desktop user, each with its own
// folder as the working directory. The previous working directory is restored at the end.
void CInstallationController::OpenAutolaunchApplications()
{
    const QString method = QStringLiteral("CInstallationController::OpenAutolaunchApplications()");
    InstallerTrace::start(method);
    unsigned count = 0;
    bool haveSettings = false;
    {
        QMutexLocker lock(&m_mutex);
        haveSettings = m_pSettings != nullptr;
        // The count is taken once. readAutostart still checks each index, so if the list gets
        // shorter later, the missing entries are only skipped.
        count = haveSettings ? m_pSettings->GetNumberOfAutostarts() : 0;
    }
    if (!haveSettings) {
        InstallerTrace::write(method + QStringLiteral(" no valid settings"));
        InstallerTrace::write(method + QStringLiteral(" END"));
        return;
    }
    const QString previousFolder = WinFiles::GetCurrentDirectory();
    InstallerTrace::write(method + QStringLiteral(" number of autolaunches: ") + QString::number(count));
    for (unsigned index = 0; index < count; ++index) {
        autostartInfo_t entry;
        if (!readAutostart(index, entry) || !entry.includeInNoReboot)
            continue;
        QString path;
        if (!CInstallationPackageHandler::GetComponentPath(entry.productCode, entry.componentCode, path) ||
            path.isEmpty())
            continue;
        const QString folder = folderOf(path);
        if (folder.isEmpty())
            continue;
        // The program's folder becomes the process working directory before either way of starting
        // it is tried.
        WinFiles::SetCurrentDirectory(folder);
        if (executeAsStandardUser(path, entry.commandLine))
            continue;
        // This fallback is reached only when the standard-user start failed. The path is quoted
        // and the arguments follow, so "C:\App\a.exe" with "-q" becomes "\"C:\App\a.exe\" -q".
        const QString commandLine = TextFill::fill(QStringLiteral("\"%1\" %2"), path, entry.commandLine);
        InstallerTrace::write(method + QStringLiteral(" executeAsStandardUser() failed try "
                                                      "m_installerUtils.CreateProcessWithExplorerIL()"));
        WinProcess::PROCESS_INFORMATION started;
        CInstallerUtils::CreateProcessWithExplorerIL(QString(), commandLine, &started);
        // Nothing waits for the program: its handles go at once.
        if (started.hProcess)
            WinSync::CloseHandle(started.hProcess);
        if (started.hThread)
            WinSync::CloseHandle(started.hThread);
    }
    WinFiles::SetCurrentDirectory(previousFolder);
    InstallerTrace::write(method + QStringLiteral(" END"));
}

// The result is true as soon as any entry, whatever its restart flags, resolves to a path that
// exists on disk. The lookup's own result is not used: an empty path stands for a failed lookup.
bool CInstallationController::hasAutolaunchApplication(CInstallationSettings* settings)
{
    if (!settings)
        return false;
    for (unsigned index = 0; index < settings->GetNumberOfAutostarts(); ++index) {
        autostartInfo_t entry;
        if (!settings->GetAutostart(index, entry))
            continue;
        QString path;
        CInstallationPackageHandler::GetComponentPath(entry.productCode, entry.componentCode, path);
        if (!path.isEmpty() && QFile::exists(path))
            return true;
    }
    return false;
}
