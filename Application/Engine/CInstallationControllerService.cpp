// The installer service: created from the product cache for one run, reached
// through its pipe with one-line requests, stopped and deleted at the end.

#include "Application/Engine/CInstallationController.h"
#include "Application/Settings/SegmentRecords.h"
#include "Shared/InstallerTrace.h"
#include "Platform/WinPipes.h"
#include "Platform/WinServices.h"
#include "Platform/WinSystem.h"

#include <QElapsedTimer>
#include <QMutexLocker>
#include <QThread>

#include <cstdio>

using namespace WinServices;

namespace {

// Used as both the service name and its display name, and removeInstallerService opens the service
// by this same name, so creating and removing must agree on it.
const QString kServiceName = QStringLiteral("Installer Service");
// openServicePipe opens and waits on this name, then checks which process serves it before any
// request is sent.
const QString kPipeName = QStringLiteral("\\\\.\\pipe\\installerservicepipe");
const QString kCreate = QStringLiteral("CInstallationController::createInstallerService()");
const QString kRemove = QStringLiteral("CInstallationController::removeInstallerService()");
// Each failed CreateFile is followed by one WaitNamedPipe. A failed wait ends the tries early, so
// at most five opens are tried.
constexpr int kPipeOpenAttempts = 5;
// A request with its terminating null fills at most this many UTF-16 units.
constexpr int kRequestUnits = 1024;
// One ReadFile takes at most this many bytes, which is 1024 UTF-16 units. In message mode a longer
// reply fails with ERROR_MORE_DATA and its rest is drained.
constexpr DWORD kReplyBytes = 2048;
// The interval between PeekNamedPipe polls. The reply deadline is checked between polls, so a
// timeout is seen at most about one interval late.
constexpr unsigned long kReplyPollMs = 5;

QString lastError()
{
    // Gives the code as decimal text for trace lines. It must be called right after the failing
    // call, before another call replaces the code.
    return QString::number(WinSystem::GetLastError());
}

QString handleText(const void* handle)
{
    return QString::number(quintptr(handle));
}

// The UTF-16LE units of a reply up to its first null.
QString replyText(const QByteArray& bytes)
{
    // An odd trailing byte is dropped by the halving: 7 bytes read give 3 units.
    QString text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData()), bytes.size() / 2);
    // The service's message may end in a null and carry bytes after it. For example, "ok\0" plus
    // padding yields "ok".
    const int nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

// Takes an open handle to the same-named service. It returns that handle when the registered
// program is binaryPath. Otherwise it deletes and closes that service and creates a new one,
// returning the new handle or null. The caller owns whatever is returned.
SC_HANDLE ownServiceOrNone(SC_HANDLE manager, SC_HANDLE existing, const QString& binaryPath)
{
    // The service runs as LocalSystem: one left with another program (an
    // earlier cache, or someone else's) is never started or asked anything.
    QString existingPath;
    // The comparison is exact, quotes included: a path differing only in case or quoting counts as
    // another program. A failed query leaves existingPath empty, which also leads to replacement.
    if (QueryServiceBinaryPath(existing, &existingPath) && existingPath == binaryPath)
        return existing;
    InstallerTrace::detail(kCreate + QStringLiteral(" the existing service runs another program (%1), replacing it"),
                           existingPath);
    // A failed delete is only traced. CreateService below then meets a name that is still taken.
    if (!DeleteService(existing))
        InstallerTrace::write(kCreate + QStringLiteral(" DeleteService failed, ec = ") + lastError());
    // The old handle is closed on every path here, so the caller may only use the returned handle.
    CloseServiceHandle(existing);
    // A service that still runs is only marked for deletion: its name stays
    // taken, and the run goes on without a service.
    SC_HANDLE service = CreateService(manager, kServiceName, kServiceName, SERVICE_ALL_ACCESS,
                                      SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL,
                                      binaryPath);
    if (!service)
        InstallerTrace::write(kCreate + QStringLiteral(" CreateService() failed, ec: ") + lastError());
    return service;
}

} // namespace

// Steps in order: check the program file, open the service manager, create or reuse the service,
// start it, learn its process id, then open the pipe and store it as m_hServicePipe. Any failure
// before the last step leaves m_hServicePipe as it was.
void CInstallationController::createInstallerService(const QString& path)
{
    InstallerTrace::start(TextFill::fill(QStringLiteral("CInstallationController::createInstallerService(path: %1)"),
                                         path));
    // The service runs as LocalSystem: only the maker's own program may be it.
    bool undecided = false;
    LONG status = 0;
    // An empty path is rejected before the check. Only the boolean result of IsFileTrusted
    // decides; undecided is not consulted.
    if (path.isEmpty() || !m_installerUtils.IsFileTrusted(path, &undecided, &status)) {
        InstallerTrace::detail(kCreate + QStringLiteral(" the service program is not trusted, status: %1"), status);
        InstallerTrace::write(kCreate + QStringLiteral(" END"));
        return;
    }

    SC_HANDLE manager = OpenSCManager(QString(), QString(), SC_MANAGER_ALL_ACCESS);
    InstallerTrace::detail(kCreate + QStringLiteral(" OpenSCManager() returned: %1"), handleText(manager));
    // Quoted: a path with blanks must not be read as a shorter program.
    const QString binaryPath = QLatin1Char('"') + path + QLatin1Char('"');
    SC_HANDLE service = CreateService(manager, kServiceName, kServiceName, SERVICE_ALL_ACCESS,
                                      SERVICE_WIN32_OWN_PROCESS, SERVICE_DEMAND_START, SERVICE_ERROR_NORMAL,
                                      binaryPath);
    if (!service) {
        const DWORD error = WinSystem::GetLastError();
        InstallerTrace::detail(kCreate + QStringLiteral(" CreateService() failed, ec: %1"), error);
        // Only a taken name leads to reuse. Any other CreateService error leaves service null.
        if (error == ERROR_SERVICE_EXISTS) {
            service = OpenService(manager, kServiceName, SERVICE_ALL_ACCESS);
            if (!service)
                InstallerTrace::write(kCreate + QStringLiteral(" OpenService failed, ec = ") + lastError());
            else
                service = ownServiceOrNone(manager, service, binaryPath);
        }
    }

    // A service that does not start is deleted, so the next run creates it afresh instead of
    // reusing it.
    if (!StartService(service)) {
        InstallerTrace::detail(kCreate + QStringLiteral(" StartService() failed, ec: %1"), lastError());
        if (!DeleteService(service))
            InstallerTrace::write(kCreate + QStringLiteral(" DeleteService failed, ec = ") + lastError());
    } else {
        // A fixed pause before connecting lets the service create its pipe. WaitNamedPipe in
        // openServicePipe covers a slower start.
        QThread::msleep(m_waits.serviceStartSleepMs);
        SERVICE_STATUS_PROCESS running;
        const DWORD servicePid =
            QueryServiceStatusEx(service, SC_STATUS_PROCESS_INFO, &running) ? running.dwProcessId : 0;
        const HANDLE pipe = openServicePipe(servicePid);
        if (pipe != INVALID_HANDLE_VALUE) {
            // The old pipe is replaced under the same mutex that exchangeServiceRequest holds for
            // a whole exchange. An exchange in progress therefore never loses its handle midway.
            QMutexLocker lock(&m_servicePipeMutex);
            closeServicePipeLocked();
            m_hServicePipe = pipe;
        }
    }

    // Only the handle is closed here: the service stays installed and running until
    // removeInstallerService.
    if (service)
        CloseServiceHandle(service);
    if (manager)
        CloseServiceHandle(manager);
    InstallerTrace::write(kCreate + QStringLiteral(" END"));
}

// Returns a pipe handle in message read mode, owned by the caller, or INVALID_HANDLE_VALUE when it
// cannot open the pipe or the checks below refuse it.
HANDLE CInstallationController::openServicePipe(DWORD serviceProcessId)
{
    HANDLE pipe = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < kPipeOpenAttempts; ++attempt) {
        pipe = WinPipes::CreateFile(kPipeName, WinPipes::GENERIC_READ | WinPipes::GENERIC_WRITE, 0,
                                    WinPipes::OPEN_EXISTING, 0);
        if (pipe != INVALID_HANDLE_VALUE) {
            InstallerTrace::write(kCreate + QStringLiteral(" Service pipe opened successfully"));
            break;
        }
        InstallerTrace::write(kCreate + QStringLiteral(" Pipe is busy?, starting to wait for 20 secs ") + lastError());
        // On success the loop tries CreateFile again. A wait that fails or expires ends the loop
        // with pipe still invalid.
        if (!WinPipes::WaitNamedPipe(kPipeName, m_waits.servicePipeWaitMs)) {
            InstallerTrace::write(kCreate + QStringLiteral(" Could not open service pipe!"));
            break;
        }
    }
    if (pipe == INVALID_HANDLE_VALUE)
        return pipe;

    // Anyone may create the pipe's name first: only the service itself is
    // trusted with the requests.
    DWORD serverPid = 0;
    // For example, if the service has process 4120 and the pipe is served by 3876, the connection
    // is refused and closed.
    if (!WinPipes::GetNamedPipeServerProcessId(pipe, &serverPid) || serverPid == 0 || serverPid != serviceProcessId) {
        InstallerTrace::detail(kCreate + QStringLiteral(" the pipe's server (process %1) is not the service (process "
                                                        "%2), connection refused"),
                               serverPid, serviceProcessId);
        WinPipes::CloseHandle(pipe);
        return INVALID_HANDLE_VALUE;
    }
    // Message mode makes each ReadFile return one whole reply. exchangeServiceRequest relies on
    // this to tell a complete reply from a too long one.
    const DWORD mode = WinPipes::PIPE_READMODE_MESSAGE;
    if (!WinPipes::SetNamedPipeHandleState(pipe, &mode, nullptr, nullptr)) {
        InstallerTrace::write(kCreate + QStringLiteral(" SetNamedPipeHandleState() failed! Ec: ") + lastError());
        WinPipes::CloseHandle(pipe);
        return INVALID_HANDLE_VALUE;
    }
    return pipe;
}

// The caller must hold m_servicePipeMutex. A second call is a no-op, because the handle is reset
// after closing.
void CInstallationController::closeServicePipeLocked()
{
    if (m_hServicePipe == INVALID_HANDLE_VALUE)
        return;
    WinPipes::CloseHandle(m_hServicePipe);
    m_hServicePipe = INVALID_HANDLE_VALUE;
}

// The pipe is closed first, under its mutex, so no request can use it while the service is stopped
// and deleted.
void CInstallationController::removeInstallerService()
{
    InstallerTrace::start(kRemove);
    QElapsedTimer elapsed;
    // The stop budget m_waits.serviceStopMs is counted from here, so closing the pipe and opening
    // the manager use up part of it.
    elapsed.start();
    {
        QMutexLocker lock(&m_servicePipeMutex);
        closeServicePipeLocked();
    }
    SC_HANDLE manager = OpenSCManager(QString(), QString(), SC_MANAGER_ALL_ACCESS);
    // Without a manager the service is not touched and only the END trace follows.
    SC_HANDLE service = manager ? OpenService(manager, kServiceName, SERVICE_ALL_ACCESS) : nullptr;
    if (service) {
        SERVICE_STATUS stopStatus;
        // If the stop control fails, the wait is skipped and the service goes straight to
        // deletion.
        if (ControlService(service, SERVICE_CONTROL_STOP, &stopStatus)) {
            SERVICE_STATUS_PROCESS ssp;
            ssp.dwCurrentState = stopStatus.dwCurrentState;
            ssp.dwWaitHint = stopStatus.dwWaitHint;
            while (ssp.dwCurrentState != SERVICE_STOPPED) {
                // The wait hint from the service manager serves as the sleep. A hint of 0 polls
                // without pause, bounded only by the timeout.
                QThread::msleep(ssp.dwWaitHint);
                if (!QueryServiceStatusEx(service, SC_STATUS_PROCESS_INFO, &ssp)) {
                    InstallerTrace::detail(kRemove + QStringLiteral(" QueryServiceStatusEx failed (%1)\n"), lastError());
                    break;
                }
                if (ssp.dwCurrentState == SERVICE_STOPPED) {
                    InstallerTrace::write(kRemove + QStringLiteral(" Service stopped successfully\n"));
                    break;
                }
                // For example, with serviceStopMs 3000 and a hint of 1000, about three queries run
                // before the wait is given up.
                if (elapsed.elapsed() > qint64(m_waits.serviceStopMs)) {
                    InstallerTrace::write(kRemove + QStringLiteral(" Wait timed out\n"));
                    std::fputs("Wait timed out\n", stdout);
                    std::fflush(stdout);
                    break;
                }
            }
            InstallerTrace::detail(kRemove + QStringLiteral(" ssp.dwCurrentState: %1\n"), ssp.dwCurrentState);
        }
        // Deletion runs also after a timeout or a failed status query.
        if (!DeleteService(service))
            InstallerTrace::detail(kRemove + QStringLiteral(" DeleteService failed (%1)\n"), lastError());
        CloseServiceHandle(service);
    }
    if (manager)
        CloseServiceHandle(manager);
    InstallerTrace::write(kRemove + QStringLiteral(" END"));
}

// The mutex is held across the write, the wait and the read, so requests from different threads
// never interleave and each reply belongs to its request. On false, reply is left untouched.
bool CInstallationController::exchangeServiceRequest(const QString& method, const QString& request, QString& reply)
{
    QMutexLocker lock(&m_servicePipeMutex);
    if (m_hServicePipe == INVALID_HANDLE_VALUE) {
        InstallerTrace::write(method + QStringLiteral(" service connection not available!"));
        return false;
    }
    // Cutting a request would change what it asks for.
    if (request.size() >= kRequestUnits) {
        InstallerTrace::detail(method + QStringLiteral(" request of %1 characters is too long, not sent"),
                               request.size());
        return false;
    }
    // Sent as raw UTF-16 units plus a two-byte null. For example, "unpin: " has 7 units and
    // becomes 16 bytes; the longest allowed request, 1023 units, becomes 2048 bytes.
    QByteArray message(reinterpret_cast<const char*>(request.utf16()), request.size() * 2);
    message.append(2, '\0');
    // The pipe stays open after a failed write.
    if (!WinPipes::WriteFile(m_hServicePipe, message, nullptr)) {
        InstallerTrace::write(method + QStringLiteral(" WriteFile() failed, ec ") + lastError());
        return false;
    }

    // A service that does not answer must not hold the installer: after the
    // wait the connection is given up, since a late reply would answer the
    // next request.
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        DWORD available = 0;
        // A failed peek also leaves the loop; the ReadFile below then reports the failure.
        if (!WinPipes::PeekNamedPipe(m_hServicePipe, &available, nullptr) || available > 0)
            break;
        if (waited.elapsed() >= qint64(m_waits.serviceReplyMs)) {
            InstallerTrace::detail(method + QStringLiteral(" no reply within %1 ms, the service connection is closed"),
                                   m_waits.serviceReplyMs);
            // After this, every request fails at once until createInstallerService opens a new
            // pipe.
            closeServicePipeLocked();
            return false;
        }
        QThread::msleep(kReplyPollMs);
    }

    QByteArray bytes;
    if (!WinPipes::ReadFile(m_hServicePipe, kReplyBytes, &bytes)) {
        const DWORD error = WinSystem::GetLastError();
        InstallerTrace::write(method + QStringLiteral(" ReadFile() failed, ec ") + QString::number(error));
        // The rest of a too long reply goes, so that the next reply is read
        // for the next request.
        QByteArray rest;
        // Chunks are read while each read fails with ERROR_MORE_DATA. The loop stops at the read
        // that completes the message or at any other error.
        while (error == ERROR_MORE_DATA && !WinPipes::ReadFile(m_hServicePipe, kReplyBytes, &rest) &&
               WinSystem::GetLastError() == ERROR_MORE_DATA) {
        }
        return false;
    }
    // reply is assigned only here, on a whole successful read.
    reply = replyText(bytes);
    InstallerTrace::detail(method + QStringLiteral(" ReadFile() ok, reply: %1"), reply);
    return true;
}

// Sends "launch: program;arguments", for example "launch: a.exe;-x". It succeeds only when the
// reply contains "ok" anywhere.
bool CInstallationController::executeAsStandardUser(const QString& program, const QString& arguments)
{
    const QString method = QStringLiteral("CInstallationController::executeAsStandardUser()");
    InstallerTrace::start(
        TextFill::fill(QStringLiteral("CInstallationController::executeAsStandardUser(path: %1)"), program));
    QString reply;
    const bool result =
        exchangeServiceRequest(method, TextFill::fill(QStringLiteral("launch: %1;%2"), program, arguments), reply) &&
        reply.contains(QLatin1String("ok"));
    InstallerTrace::end(method, result);
    return result;
}

// Sends "registry set: key;valueName;value". As with launch, the reply must contain "ok".
bool CInstallationController::writeToCurrentUserRegistry(const QString& key, const QString& valueName,
                                                         const QString& value)
{
    const QString method = QStringLiteral("CInstallationController::writeToCurrentUserRegistry()");
    InstallerTrace::start(TextFill::fill(
        QStringLiteral("CInstallationController::writeToCurrentUserRegistry(key: %1, valueName: %2, value: %3)"), key,
        valueName, value));
    QString reply;
    const bool result =
        exchangeServiceRequest(
            method, TextFill::fill(QStringLiteral("registry set: %1;%2;%3"), key, valueName, value), reply) &&
        reply.contains(QLatin1String("ok"));
    InstallerTrace::end(method, result);
    return result;
}

// value is cleared first, so a failed exchange leaves it empty. On success the whole reply, cut at
// its first null, is the value, with no "ok" check.
bool CInstallationController::getFromCurrentUserRegistry(const QString& key, const QString& valueName, QString& value)
{
    const QString method = QStringLiteral("CInstallationController::getFromCurrentUserRegistry()");
    // The traced value is the caller's content before it is cleared below.
    InstallerTrace::start(TextFill::fill(
        QStringLiteral("CInstallationController::getFromCurrentUserRegistry(key: %1, valueName: %2, value: %3)"), key,
        valueName, value));
    value.clear();
    QString reply;
    const bool result =
        exchangeServiceRequest(method, TextFill::fill(QStringLiteral("registry get: %1;%2"), key, valueName), reply);
    if (result)
        value = reply;
    InstallerTrace::end(method, result);
    return result;
}

// Records which pins the reply reports so that pin() can ask for them again. The flags keep their
// old values when no reply comes.
void CInstallationController::unpin()
{
    const QString method = QStringLiteral("CInstallationController::unpin()");
    InstallerTrace::start(method);
    // This relies on the order of the TARGET_OS_ values: every target below TARGET_OS_WIN7 is
    // skipped.
    if (m_targetOS < TARGET_OS_WIN7) {
        InstallerTrace::write(method + QStringLiteral(" pinning supported only from win 7 onwards"));
        InstallerTrace::write(method + QStringLiteral(" END"));
        return;
    }
    QString reply;
    const bool replied = exchangeServiceRequest(method, QStringLiteral("unpin: "), reply);
    if (replied) {
        m_bTaskbarPinned = reply.contains(QLatin1String("taskbarpinned"));
        m_bStartMenuPinned = reply.contains(QLatin1String("startmenupinned"));
    }
    InstallerTrace::end(method, replied);
}

// Builds its request from the flags unpin() stored, each keyword followed by a blank. With both
// set the request is "pin: taskbarpinned startmenupinned "; with neither it is "pin: ". Any reply
// counts as success; its content is not checked.
bool CInstallationController::pin()
{
    const QString method = QStringLiteral("CInstallationController::pin()");
    InstallerTrace::start(method);
    if (m_targetOS < TARGET_OS_WIN7) {
        InstallerTrace::write(method + QStringLiteral(" pinning supported only from win 7 onwards"));
        InstallerTrace::write(method + QStringLiteral(" END"));
        return false;
    }
    QString toPin;
    if (m_bTaskbarPinned)
        toPin += QStringLiteral("taskbarpinned ");
    if (m_bStartMenuPinned)
        toPin += QStringLiteral("startmenupinned ");
    InstallerTrace::detail(method + QStringLiteral(" toPin: %1"), toPin);
    QString reply;
    const bool replied = exchangeServiceRequest(method, TextFill::fill(QStringLiteral("pin: %1"), toPin), reply);
    InstallerTrace::end(method, replied);
    return replied;
}
