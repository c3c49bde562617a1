// The installer service of the stand-in: runs as the service that the
// installer creates, serves the pipe "\\.\pipe\installerservicepipe" with
// one instance, and ends on the stop control (SIGTERM). Without its pipe
// (another process holds the name) it stays running until stopped. On a
// machine root that a process owns (BRELT_MACHINE_OWNER_PID, set by the
// tests) it also ends when that process ends.

#include "Platform/WinPipes.h"
#include "Platform/WinServices.h"
#include "Platform/WinSystem.h"
#include "Platform/tools/installer-service/ServiceRequests.h"

#include <QCoreApplication>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <thread>

#include <poll.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

const QString kPipeName = QStringLiteral("\\\\.\\pipe\\installerservicepipe");
constexpr DWORD kRequestBytes = 65536;

std::atomic<bool> g_stopping{false};

void serve(HANDLE pipe)
{
    while (!g_stopping.load()) {
        if (!WinPipes::ConnectNamedPipe(pipe) && WinSystem::GetLastError() != WinPipes::ERROR_PIPE_CONNECTED)
            return;
        for (;;) {
            QByteArray request;
            if (!WinPipes::ReadFile(pipe, kRequestBytes, &request))
                break;
            QByteArray reply;
            if (ServiceRequests::handle(request, &reply))
                WinPipes::WriteFile(pipe, reply, nullptr);
        }
        WinPipes::DisconnectNamedPipe(pipe);
    }
}

// Stops this service like the stop control once the owner has ended, so
// that a test that dies before its clean-up leaves no service behind.
void watchOwner(pid_t owner)
{
    const int owned = int(::syscall(SYS_pidfd_open, owner, 0));
    if (owned < 0) {
        // Where the kernel or a sandbox refuses the descriptor, the owner
        // is asked after now and then instead.
        bool gone = errno == ESRCH;
        while (!gone && !g_stopping.load()) {
            ::usleep(200000);
            gone = ::kill(owner, 0) != 0 && errno == ESRCH;
        }
        if (gone)
            ::kill(::getpid(), SIGTERM);
        return;
    }
    pollfd ended{owned, POLLIN, 0};
    while (!g_stopping.load()) {
        if (::poll(&ended, 1, 200) > 0) {
            ::kill(::getpid(), SIGTERM);
            break;
        }
    }
    ::close(owned);
}

} // namespace

int main(int argc, char* argv[])
{
    // The stop control is taken by one thread alone.
    sigset_t stopSignal;
    sigemptyset(&stopSignal);
    sigaddset(&stopSignal, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignal, nullptr);

    QCoreApplication application(argc, argv);
    const QString serviceName = qEnvironmentVariable("BRELT_SERVICE_NAME");
    WinServices::SERVICE_STATUS_HANDLE status = WinServices::RegisterServiceCtrlHandler(serviceName);
    if (!status) {
        std::fprintf(stderr, "InstallerService: not started as a service\n");
        return 1;
    }
    const HANDLE pipe = WinPipes::CreateNamedPipe(
        kPipeName, WinPipes::PIPE_ACCESS_DUPLEX,
        WinPipes::PIPE_TYPE_MESSAGE | WinPipes::PIPE_READMODE_MESSAGE | WinPipes::PIPE_WAIT, 1, 4096, 4096, 0);
    if (pipe == INVALID_HANDLE_VALUE)
        std::fprintf(stderr, "InstallerService: cannot create its pipe, ec = %u\n", WinSystem::GetLastError());

    std::thread stopper([pipe, &stopSignal] {
        int signal = 0;
        sigwait(&stopSignal, &signal);
        g_stopping.store(true);
        if (pipe != INVALID_HANDLE_VALUE)
            WinPipes::CancelIoEx(pipe);
    });

    bool isOwned = false;
    const pid_t owner = pid_t(qEnvironmentVariableIntValue("BRELT_MACHINE_OWNER_PID", &isOwned));
    std::thread ownerWatch;
    if (isOwned && owner > 0)
        ownerWatch = std::thread(watchOwner, owner);

    WinServices::SERVICE_STATUS running;
    running.dwServiceType = WinServices::SERVICE_WIN32_OWN_PROCESS;
    running.dwCurrentState = WinServices::SERVICE_RUNNING;
    running.dwControlsAccepted = WinServices::SERVICE_ACCEPT_STOP;
    WinServices::SetServiceStatus(status, running);

    if (pipe != INVALID_HANDLE_VALUE) {
        serve(pipe);
        // Ended by a failure rather than the stop control: release the stopper.
        if (!g_stopping.load())
            ::kill(::getpid(), SIGTERM);
    }
    stopper.join();
    if (ownerWatch.joinable())
        ownerWatch.join();
    if (pipe != INVALID_HANDLE_VALUE)
        WinPipes::CloseHandle(pipe);
    WinServices::CloseServiceHandle(status);
    return 0;
}
