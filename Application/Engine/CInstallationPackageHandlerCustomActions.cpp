// Custom actions: a program run as a child process on the worker and
// waited for, and the path of an installed component, which a custom
// action may name instead of a program of its own.

#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Engine/CInstallationPackageHandlerPrivate.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinMsi.h"
#include "Platform/WinProcess.h"
#include "Platform/WinSync.h"

namespace {

constexpr DWORD kMessageTextLength = 700;
constexpr DWORD kComponentPathLength = 260;
constexpr DWORD kLanguageNeutral = 0;

// The system's text of an error code; empty when it has none.
QString systemMessage(DWORD code)
{
    QString text;
    if (WinSystem::FormatMessage(WinSystem::FORMAT_MESSAGE_FROM_SYSTEM | WinSystem::FORMAT_MESSAGE_IGNORE_INSERTS,
                                 code, kLanguageNeutral, &text, kMessageTextLength) == 0)
        text.clear();
    return text;
}

} // namespace

bool CInstallationPackageHandler::ExecCA(customActionInfo_t info)
{
    // Without its folder the program would be looked for in the current
    // folder and on the search path: run nothing rather than something else.
    if (info.programFolder.isEmpty()) {
        InstallerTrace::detail(QStringLiteral("CInstallationPackageHandler::ExecCA() no program folder for: %1"),
                               info.fileName);
        return false;
    }
    pkgHandlerRequest_t request;
    request.commandLine =
        TextFill::fill(QStringLiteral("\"%1%2\" %3"), info.programFolder, info.fileName, info.commandLine);
    return SubmitRequest("CInstallationPackageHandler::ExecCA()", PKG_EVENT_CUSTOM_ACTION, request.commandLine,
                         request);
}

void CInstallationPackageHandlerPrivate::_ExecCA(const pkgHandlerRequest_t& request)
{
    const QString method = QStringLiteral("CInstallationPackageHandler::_ExecCA()");
    const QString& command = request.commandLine;
    DWORD exitCode = 0;
    InstallerTrace::detail(QStringLiteral("CInstallationPackageHandler::_ExecCA(), strCmd: %1"), command);

    WinProcess::STARTUPINFO startup;
    startup.cb = WinProcess::STARTUPINFO_SIZE;
    WinProcess::PROCESS_INFORMATION process;
    BOOL started = FALSE;
    DWORD startError = ERROR_SUCCESS;
    if (command.size() >= WinProcess::MAX_COMMAND_LINE) {
        // Cutting it would run the program with other arguments.
        InstallerTrace::detail(method + QStringLiteral(" command line of %1 characters is beyond the limit, "
                                                       "not started"),
                               command.size());
        startError = ERROR_FILENAME_EXCED_RANGE;
    } else {
        started = WinProcess::CreateProcess(QString(), command, FALSE, 0, &startup, &process);
        if (!started)
            startError = WinSystem::GetLastError();
    }

    if (started) {
        const HANDLE waits[2] = {process.hProcess, m_hAbandon};
        const DWORD waited = WinSync::WaitForMultipleObjects(m_hAbandon ? 2 : 1, waits, FALSE, m_waits.customActionMs);
        InstallerTrace::detail(
            QStringLiteral("CInstallationPackageHandler::_ExecCA(), WaitForSingleObject() finished, waitRes: %1"),
            waited);
        if (waited == WAIT_TIMEOUT) {
            // The program is left running; the operation goes on without it.
            InstallerTrace::detail(QStringLiteral("CInstallationPackageHandler::_ExecCA(), wait timeout for: %1"),
                                   command);
            exitCode = WAIT_TIMEOUT;
        } else if (waited == WAIT_OBJECT_0 + 1) {
            // The handler goes: nobody waits for the outcome any more.
            InstallerTrace::detail(method + QStringLiteral(" handler closed, leaving running: %1"), command);
            exitCode = WAIT_TIMEOUT;
        } else {
            if (!WinProcess::GetExitCodeProcess(process.hProcess, &exitCode))
                exitCode = WinSystem::GetLastError();
            InstallerTrace::detail(QStringLiteral("CInstallationPackageHandler::_ExecCA(), finished with exit code: %1"),
                                   exitCode);
        }
    } else {
        const QString text = startError != ERROR_SUCCESS ? systemMessage(startError) : QString();
        InstallerTrace::detail(QStringLiteral("CInstallationPackageHandler::_ExecCA() failed (ec=%1): %2"), startError,
                               text);
        // A program that did not run never counts as successful.
        exitCode = startError != ERROR_SUCCESS ? startError : ERROR_INVALID_FUNCTION;
    }
    if (process.hProcess)
        WinSync::CloseHandle(process.hProcess);
    if (process.hThread)
        WinSync::CloseHandle(process.hThread);

    InstallerTrace::detail(
        QStringLiteral("CInstallationPackageHandler::_ExecCA(), emit pHandler->caComplete(dwExitCode = %1)"), exitCode);
    Emit([exitCode](CInstallationPackageHandler* h) { emit h->caComplete(exitCode); });
}

bool CInstallationPackageHandler::GetComponentPath(const QString& productCode, const QString& componentCode,
                                                   QString& path)
{
    const QString method = QStringLiteral("CInstallationPackageHandler::GetComponentPath()");
    InstallerTrace::start(method);
    QString buffer;
    DWORD size = kComponentPathLength;
    WinMsi::INSTALLSTATE state = WinMsi::MsiGetComponentPath(productCode, componentCode, &buffer, &size);
    // A path longer than the first buffer is asked for again in full.
    if (state == WinMsi::INSTALLSTATE_MOREDATA) {
        ++size;
        state = WinMsi::MsiGetComponentPath(productCode, componentCode, &buffer, &size);
    }
    InstallerTrace::write(QStringLiteral("MsiGetComponentPath() returned: ") + QString::number(state));
    path = buffer;
    const bool local = state == WinMsi::INSTALLSTATE_LOCAL;
    InstallerTrace::end(method, local ? 1 : 0);
    return local;
}
