/*
 * Takes install, uninstall, repair and patch requests, turns each into a package target plus a
 * quoted property command line, and hands it to a worker owned by the shared private object. A
 * request overwrites the shared request block and then wakes the worker with an event; the
 * request's answer is whatever that wake returns. A handler built without a worker installs no
 * message hooks and fails every request at once. Cancelling is a shared flag that each new request
 * clears. On destruction the owner is detached first and the worker is asked to stop, never
 * killed.
 */
#include "Application/Engine/CInstallationPackageHandler.h"
#include "Application/Engine/CInstallationPackageHandlerPrivate.h"
#include "Shared/CachePath.h"
#include "Application/Engine/InstallerMessageHandler.h"
#include "Shared/TargetOs.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinMsi.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A request traces its START on entry and its END with the answer.
class RequestTrace
{
public:
    // Tracing starts as soon as the object is made, so declaring it first in a method covers the
    // whole request.
    explicit RequestTrace(const char* method)
        : m_method(QLatin1String(method))
    {
        InstallerTrace::start(m_method);
    }
    // Returns the answer unchanged so a caller can write return trace.end(x); the trace records it
    // as 1 or 0.
    bool end(bool answer)
    {
        InstallerTrace::end(m_method, answer ? 1 : 0);
        return answer;
    }

private:
    QString m_method;
};

// Every request on a product package tells it, last, where the installer runs from.
void AppendInstallerExe(QString& commandLine, const QString& installerExeDir, const QString& installerExe)
{
    // AppendProperty skips empty values, so an empty folder or name leaves that property out
    // entirely.
    CInstallationPackageHandler::AppendProperty(commandLine, QStringLiteral("INSTALLEREXEDIR"), installerExeDir);
    CInstallationPackageHandler::AppendProperty(commandLine, QStringLiteral("INSTALLEREXE"), installerExe);
}

} // namespace

CInstallationPackageHandler::CInstallationPackageHandler(HWND parent, bool withWorker,
                                                         const packageHandlerWaits_t& waits)
    : QObject(nullptr)
    , m_hWndParent(parent)
    , m_pPrivate(std::make_shared<CInstallationPackageHandlerPrivate>(this, waits))
{
    // The registration lets errorInfo_t pointers travel through queued signal connections from the
    // worker thread.
    qRegisterMetaType<errorInfo_t*>("errorInfo_t*");
    // Without a worker, no UI hooks are set and HasWorker stays false, so SubmitRequest refuses
    // every request.
    if (!withWorker)
        return;
    // The package engine's own dialogs are switched off; its messages go to
    // InstallerMessageHandler, filtered by kInstallerMessageFilter, with the private object's
    // context.
    WinMsi::MsiSetInternalUI(WinMsi::INSTALLUILEVEL_NONE, &m_hWndParent);
    WinMsi::MsiSetExternalUI(&InstallerMessageHandler, kInstallerMessageFilter, m_pPrivate->Context());
    m_pPrivate->StartWorker();
    // Starts the worker from a default-constructed logging setup until SetLoggingInfo supplies
    // one.
    m_pPrivate->UpdateRequest([](pkgHandlerRequest_t& request) { request.logging = msiLoggingInfo_t(); });
}

CInstallationPackageHandler::~CInstallationPackageHandler()
{
    // From here on the worker emits nothing, whatever it is doing.
    m_pPrivate->DetachOwner();
    if (!m_pPrivate->HasWorker())
        return;
    if (m_pPrivate->StopWorker()) {
        InstallerTrace::write(QStringLiteral(
            "CInstallationPackageHandler::~CInstallationPackageHandler(): Installation thread closed successfully"));
    } else {
        InstallerTrace::write(QStringLiteral("CInstallationPackageHandler::~CInstallationPackageHandler(): "
                                             "Installation thread didn't repsponse to termination, killing it..."));
        // A thread is never killed: it finishes its job on its own.
        InstallerTrace::write(QStringLiteral("CInstallationPackageHandler::~CInstallationPackageHandler(): "
                                             "Installation thread left to finish on its own"));
    }
}

BOOL CInstallationPackageHandler::GetVersionExW(WinSystem::OSVERSIONINFOEX* info)
{
    return WinSystem::GetVersionEx(info);
}

void CInstallationPackageHandler::GetNativeSystemInfo(WinSystem::SYSTEM_INFO* info)
{
    TargetOs::nativeSystemInfo(info);
}

void CInstallationPackageHandler::AppendProperty(QString& commandLine, const QString& key, const QString& value)
{
    if (value.isEmpty())
        return;
    // Example: key INSTALLDIR with value C:\App appends ` INSTALLDIR="C:\App"`, with a leading
    // space as separator.
    commandLine += QLatin1Char(' ') + key + QStringLiteral("=\"") + value + QLatin1Char('"');
}

// True only for a path strictly below the package cache folder; an empty path or an unknown cache
// root gives false.
bool CInstallationPackageHandler::IsInPackageCache(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QString root = CachePath::root();
    if (root.isEmpty())
        return false;
    const auto canonical = [](QString p) {
        p.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QFileInfo info(p);
        // An existing path is resolved through links; a missing one has no canonical path, so its
        // cleaned absolute path is used instead.
        return info.exists() ? info.canonicalFilePath() : QDir::cleanPath(info.absoluteFilePath());
    };
    const QString cache = canonical(root + QLatin1String(CachePath::kPackageCacheFolder));
    // The trailing slash stops a sibling such as PackagesOld, or the cache folder itself, from
    // matching; the comparison ignores case.
    return canonical(path).startsWith(cache + QLatin1Char('/'), Qt::CaseInsensitive);
}

bool CInstallationPackageHandler::SubmitRequest(const char* method, pkgHandlerEvent_t event, const QString& target,
                                                const pkgHandlerRequest_t& request)
{
    RequestTrace trace(method);
    // Cleared on every submission, so a cancel meant for an earlier request does not stop this
    // one.
    m_pPrivate->m_bCancel.store(false);
    // Nothing to work on, or no worker that would ever answer.
    if (target.isEmpty() || !m_pPrivate->HasWorker())
        return trace.end(false);
    // The caller's request replaces the block, but logging and the clean settings are carried
    // over, since they are set through separate calls.
    m_pPrivate->UpdateRequest([&](pkgHandlerRequest_t& block) {
        const msiLoggingInfo_t logging = block.logging;
        const QString cleanRoot = block.cleanRoot;
        const QString cleanKeep = block.cleanKeepProductCode;
        block = request;
        block.logging = logging;
        block.cleanRoot = cleanRoot;
        block.cleanKeepProductCode = cleanKeep;
    });
    return trace.end(m_pPrivate->Wake(event));
}

bool CInstallationPackageHandler::InstallPackage(const QString& packagePath, const QString& installDir,
                                                 const QString& installerExeDir, const QString& installerExe,
                                                 const QString& properties, const QString& transforms,
                                                 const QString& logFile, bool notifyCannotCancel)
{
    // Stored before the worker is woken, so the worker reads the value meant for this request.
    m_pPrivate->m_bNotifyCannotCancel.store(notifyCannotCancel);
    pkgHandlerRequest_t request;
    request.packagePath = packagePath;
    request.logFile = logFile;
    request.commandLine = properties;
    // The caller's properties come first; INSTALLDIR, Transforms and the installer location
    // follow, each only if non-empty.
    AppendProperty(request.commandLine, QStringLiteral("INSTALLDIR"), installDir);
    AppendProperty(request.commandLine, QStringLiteral("Transforms"), transforms);
    AppendInstallerExe(request.commandLine, installerExeDir, installerExe);
    return SubmitRequest("CInstallationPackageHandler::InstallPackage()", PKG_EVENT_INSTALL, packagePath, request);
}

bool CInstallationPackageHandler::UninstallPackage(const QString& productCode, const QString& installerExeDir,
                                                   const QString& properties, const QString& installerExe,
                                                   const QString& logFile, bool notifyCannotCancel)
{
    m_pPrivate->m_bNotifyCannotCancel.store(notifyCannotCancel);
    pkgHandlerRequest_t request;
    request.productCode = productCode;
    request.logFile = logFile;
    request.commandLine = properties;
    AppendInstallerExe(request.commandLine, installerExeDir, installerExe);
    // The product code, not a file, is the target here, so an empty code makes the request fail.
    return SubmitRequest("CInstallationPackageHandler::UninstallPackage()", PKG_EVENT_UNINSTALL, productCode, request);
}

bool CInstallationPackageHandler::RepairPackage(const QString& productCode, const QString& reinstallMode,
                                                const QString& properties, const QString& installerExeDir,
                                                const QString& installerExe, const QString& logFile)
{
    pkgHandlerRequest_t request;
    request.productCode = productCode;
    request.logFile = logFile;
    request.commandLine = properties;
    AppendProperty(request.commandLine, QStringLiteral("REINSTALLMODE"), reinstallMode);
    AppendInstallerExe(request.commandLine, installerExeDir, installerExe);
    return SubmitRequest("CInstallationPackageHandler::RepairPackage()", PKG_EVENT_REPAIR, productCode, request);
}

bool CInstallationPackageHandler::UpdatePackage(const QString& patchPath, const QString& logFile)
{
    pkgHandlerRequest_t request;
    request.packagePath = patchPath;
    request.logFile = logFile;
    // Set before the submission, so the worker's first progress report for the patch already uses
    // this mode.
    m_pPrivate->m_progress.SetHalve(true);
    return SubmitRequest("CInstallationPackageHandler::UpdatePackage()", PKG_EVENT_PATCH, patchPath, request);
}

void CInstallationPackageHandler::SetLoggingInfo(const msiLoggingInfo_t& logging)
{
    m_pPrivate->UpdateRequest([&](pkgHandlerRequest_t& request) { request.logging = logging; });
}

void CInstallationPackageHandler::CancelOperation()
{
    RequestTrace trace("CInstallationPackageHandler::CancelOperation()");
    // Only raises the shared flag; SubmitRequest clears it again, and the trace always records
    // success.
    m_pPrivate->m_bCancel.store(true);
    trace.end(true);
}

void CInstallationPackageHandler::ResetCancel()
{
    m_pPrivate->ResetCancel();
}

bool CInstallationPackageHandler::IsCancelled()
{
    return m_pPrivate->IsCancelled();
}
