// The worker's Windows Installer jobs: install, uninstall, repair and patch.
// Each switches the log on or off, makes one blocking call and ends with
// exactly one of finish or operationFailed.

#include "Application/Engine/CInstallationPackageHandlerPrivate.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinMsi.h"

#include <QFile>

namespace {

// The mode that _RepairPackage hands to MsiReinstallProduct: the package, shortcut, user-data,
// machine-data, older-file, missing-file and repair flags together.
constexpr DWORD kRepairMode = WinMsi::REINSTALLMODE_PACKAGE | WinMsi::REINSTALLMODE_SHORTCUT
    | WinMsi::REINSTALLMODE_USERDATA | WinMsi::REINSTALLMODE_MACHINEDATA | WinMsi::REINSTALLMODE_FILEOLDERVERSION
    | WinMsi::REINSTALLMODE_FILEMISSING | WinMsi::REINSTALLMODE_REPAIR; // 0x787

// Appended to the command lines of the install and uninstall calls; the patch job writes EXTUI=1
// into its own fixed command line instead.
const QString kExtUi = QStringLiteral(" EXTUI=1");

} // namespace

// With no log file named, logging is switched off (mode 0, empty path), so a log that an earlier
// request switched on does not carry over into this call; otherwise the request's mode is used,
// and the file is appended to when logging.append is set.
void CInstallationPackageHandlerPrivate::_EnableLog(const pkgHandlerRequest_t& request)
{
    if (request.logFile.isEmpty()) {
        WinMsi::MsiEnableLog(0, QString(), 0);
        return;
    }
    InstallerTrace::write(QStringLiteral("Log to file: ") + request.logFile);
    WinMsi::MsiEnableLog(request.logging.mode, request.logFile,
                         request.logging.append ? WinMsi::INSTALLLOGATTRIBUTES_APPEND : 0);
}

// Turns one Windows Installer result into one outcome signal: success and reboot-initiated give
// finish(false), reboot-required gives finish(true), and a missing patch target counts as
// finish(false) for a patch only. Every other result gives operationFailed.
void CInstallationPackageHandlerPrivate::_EmitOutcome(UINT result, bool patch, bool install)
{
    switch (result) {
    case ERROR_SUCCESS:
    case ERROR_SUCCESS_REBOOT_INITIATED:
        Emit([](CInstallationPackageHandler* h) { emit h->finish(false); });
        return;
    case ERROR_SUCCESS_REBOOT_REQUIRED:
        Emit([](CInstallationPackageHandler* h) { emit h->finish(true); });
        return;
    case ERROR_PATCH_TARGET_NOT_FOUND:
        if (patch) {
            Emit([](CInstallationPackageHandler* h) { emit h->finish(false); });
            return;
        }
        break;
    default:
        break;
    }
    // A cancel at an out-of-disk-space message is reported as 0.
    const uint code = install && m_bOutOfDiskSpace.load() ? 0 : result;
    // cancelAnswered goes out before operationFailed, so a receiver learns that the stop was
    // answered before it sees the failure; it is sent only for a user exit during a call in which
    // a stop was answered.
    if (code == ERROR_INSTALL_USEREXIT && m_bStopAnswered.load())
        Emit([](CInstallationPackageHandler* h) { emit h->cancelAnswered(); });
    Emit([code](CInstallationPackageHandler* h) { emit h->operationFailed(code); });
}

// Each job calls this before its blocking call; uninstall and repair call it only after their
// product code passed the check.
void CInstallationPackageHandlerPrivate::_StartCall()
{
    // Answers count for the call they were given in.
    m_bStopAnswered.store(false);
}

void CInstallationPackageHandlerPrivate::_InstallPackage(const pkgHandlerRequest_t& request)
{
    const QString method = QStringLiteral("CInstallationPackageHandler::_InstallPackage()");
    InstallerTrace::start(method);
    // Cleared before every install, so only an out-of-disk answer given during this call can turn
    // its failure into 0.
    m_bOutOfDiskSpace.store(false);
    _StartCall();
    if (request.packagePath.isEmpty()) {
        // The controller waits for an outcome: it gets one.
        Emit([](CInstallationPackageHandler* h) { emit h->operationFailed(ERROR_INVALID_PARAMETER); });
        InstallerTrace::end(method, ERROR_INVALID_PARAMETER);
        return;
    }
    const QString command = request.commandLine + kExtUi;
    _EnableLog(request);
    InstallerTrace::write(QStringLiteral("Calling MsiInstallProduct for: ") + request.packagePath);
    InstallerTrace::write(QStringLiteral("Command line: ") + command);
    // Blocks the worker until Windows Installer returns; only then is the outcome emitted.
    const UINT result = WinMsi::MsiInstallProduct(request.packagePath, command);
    InstallerTrace::write(QStringLiteral("MsiInstallProduct returned:") + QString::number(result));
    _EmitOutcome(result, false, true);
    InstallerTrace::end(method, result);
}

void CInstallationPackageHandlerPrivate::_UninstallPackage(const pkgHandlerRequest_t& request)
{
    if (request.productCode.isEmpty()) {
        Emit([](CInstallationPackageHandler* h) { emit h->operationFailed(ERROR_INVALID_PARAMETER); });
        return;
    }
    _StartCall();
    const QString command = request.commandLine + kExtUi;
    _EnableLog(request);
    InstallerTrace::write(QStringLiteral("Calling MsiConfigureProductEx for: ") + request.productCode);
    InstallerTrace::write(QStringLiteral("Command line: ") + command);
    // Uninstalls by setting the product to the absent state at the default install level.
    const UINT result = WinMsi::MsiConfigureProductEx(request.productCode, WinMsi::INSTALLLEVEL_DEFAULT,
                                                      WinMsi::INSTALLSTATE_ABSENT, command);
    InstallerTrace::write(QStringLiteral("MsiConfigureProduct returned:") + QString::number(result));
    _EmitOutcome(result, false, false);
}

void CInstallationPackageHandlerPrivate::_RepairPackage(const pkgHandlerRequest_t& request)
{
    if (request.productCode.isEmpty()) {
        Emit([](CInstallationPackageHandler* h) { emit h->operationFailed(ERROR_INVALID_PARAMETER); });
        return;
    }
    _StartCall();
    _EnableLog(request);
    InstallerTrace::write(QStringLiteral("Calling MsiReinstallProduct for: ") + request.productCode);
    // The reinstall call takes no properties: the command line is traced only.
    InstallerTrace::write(QStringLiteral("Command line: ") + request.commandLine);
    // This job emits no trace of the returned value, unlike the others; its outcome still goes
    // through _EmitOutcome.
    const UINT result = WinMsi::MsiReinstallProduct(request.productCode, kRepairMode);
    _EmitOutcome(result, false, false);
}

void CInstallationPackageHandlerPrivate::_UpdatePackage(const pkgHandlerRequest_t& request)
{
    _StartCall();
    _EnableLog(request);
    // Fixed for every patch: request.commandLine is not used here, unlike the other jobs.
    const QString command = QStringLiteral("REINSTALL=ALL REINSTALLMODE=omus EXTUI=1");
    InstallerTrace::write(QStringLiteral("Calling MsiApplyPatch for: ") + request.packagePath);
    InstallerTrace::detail(QStringLiteral("Command line: %1"), command);
    const UINT result =
        WinMsi::MsiApplyPatch(request.packagePath, QString(), WinMsi::INSTALLTYPE_DEFAULT, command);
    InstallerTrace::write(QStringLiteral("MsiApplyPatch returned:") + QString::number(result));
    // Only a patch of the package cache is ours to remove; one the user
    // named on the command line stays. It is gone before the outcome is told.
    if (CInstallationPackageHandler::IsInPackageCache(request.packagePath)) {
        if (!QFile::remove(request.packagePath))
            InstallerTrace::detail(
                QStringLiteral("CCInstallationPackageHandler::_UpdatePackage() failed to delete patch file: %1"),
                request.packagePath);
    } else if (!request.packagePath.isEmpty()) {
        InstallerTrace::detail(QStringLiteral("CInstallationPackageHandler::_UpdatePackage() keeps patch file "
                                              "outside the package cache: %1"),
                               request.packagePath);
    }
    // patch is true here, so ERROR_PATCH_TARGET_NOT_FOUND ends as finish(false) instead of a
    // failure.
    _EmitOutcome(result, true, false);
}
