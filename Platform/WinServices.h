#pragma once
// Service Control Manager of the stand-in. The service table lives in the
// machine root (services/services.json) and is shared by every process of
// the machine. Starting a service starts its program as a real process of
// its own (the binary path is a command line: the program, quoted when it
// holds blanks, then its arguments); the call returns once the program
// reported SERVICE_RUNNING through SetServiceStatus, or fails when it ended
// first. Stopping sends the program SIGTERM; the state is STOP_PENDING until
// the process is gone. A service deleted while it runs is marked for
// deletion and goes when its process ends.

#include "Platform/WinTypes.h"

#include <QString>

namespace WinServices {

struct ServiceHandle;
using SC_HANDLE = ServiceHandle*;

constexpr DWORD SC_MANAGER_ALL_ACCESS = 0xF003F;
constexpr DWORD SERVICE_ALL_ACCESS = 0xF01FF;
constexpr DWORD SERVICE_WIN32_OWN_PROCESS = 0x10;
constexpr DWORD SERVICE_AUTO_START = 2;
constexpr DWORD SERVICE_DEMAND_START = 3;
constexpr DWORD SERVICE_ERROR_NORMAL = 1;
constexpr DWORD SERVICE_CONTROL_STOP = 1;
constexpr DWORD SERVICE_ACCEPT_STOP = 1;
constexpr int SC_STATUS_PROCESS_INFO = 0;

constexpr DWORD SERVICE_STOPPED = 1;
constexpr DWORD SERVICE_START_PENDING = 2;
constexpr DWORD SERVICE_STOP_PENDING = 3;
constexpr DWORD SERVICE_RUNNING = 4;

constexpr DWORD ERROR_INVALID_SERVICE_CONTROL = 1052;
constexpr DWORD ERROR_SERVICE_REQUEST_TIMEOUT = 1053;
constexpr DWORD ERROR_SERVICE_ALREADY_RUNNING = 1056;
constexpr DWORD ERROR_SERVICE_DOES_NOT_EXIST = 1060;
constexpr DWORD ERROR_SERVICE_NOT_ACTIVE = 1062;
constexpr DWORD ERROR_SERVICE_MARKED_FOR_DELETE = 1072;
constexpr DWORD ERROR_SERVICE_EXISTS = 1073;

struct SERVICE_STATUS {
    DWORD dwServiceType = 0;
    DWORD dwCurrentState = 0;
    DWORD dwControlsAccepted = 0;
    DWORD dwWin32ExitCode = 0;
    DWORD dwServiceSpecificExitCode = 0;
    DWORD dwCheckPoint = 0;
    DWORD dwWaitHint = 0;
};

// The plain status and then the process's own fields.
struct SERVICE_STATUS_PROCESS : SERVICE_STATUS {
    DWORD dwProcessId = 0;
    DWORD dwServiceFlags = 0;
};

// Null with ERROR_ACCESS_DENIED when the profile's user is no administrator.
SC_HANDLE OpenSCManager(const QString& machineName, const QString& databaseName, DWORD desiredAccess);
// Null with ERROR_SERVICE_EXISTS, ERROR_SERVICE_MARKED_FOR_DELETE,
// ERROR_INVALID_HANDLE or ERROR_INVALID_PARAMETER (empty name or path).
// The account is LocalSystem when none is named.
SC_HANDLE CreateService(SC_HANDLE manager, const QString& serviceName, const QString& displayName,
                        DWORD desiredAccess, DWORD serviceType, DWORD startType, DWORD errorControl,
                        const QString& binaryPathName);
// Null with ERROR_SERVICE_DOES_NOT_EXIST.
SC_HANDLE OpenService(SC_HANDLE manager, const QString& serviceName, DWORD desiredAccess);
// Errors: ERROR_SERVICE_ALREADY_RUNNING, ERROR_SERVICE_MARKED_FOR_DELETE,
// ERROR_FILE_NOT_FOUND (the program is missing), ERROR_PROCESS_ABORTED (it
// ended before it reported running), ERROR_SERVICE_REQUEST_TIMEOUT.
BOOL StartService(SC_HANDLE service);
// Only SERVICE_CONTROL_STOP; ERROR_SERVICE_NOT_ACTIVE when it does not run.
BOOL ControlService(SC_HANDLE service, DWORD control, SERVICE_STATUS* status);
BOOL QueryServiceStatusEx(SC_HANDLE service, int infoLevel, SERVICE_STATUS_PROCESS* status);
// The service's binary path as it was registered.
BOOL QueryServiceBinaryPath(SC_HANDLE service, QString* binaryPathName);
BOOL DeleteService(SC_HANDLE service);
BOOL CloseServiceHandle(SC_HANDLE handle);

// The service program's side. The started program finds its service name
// in the environment variable BRELT_SERVICE_NAME. Null when this process is
// not that service's process.
using SERVICE_STATUS_HANDLE = ServiceHandle*;
SERVICE_STATUS_HANDLE RegisterServiceCtrlHandler(const QString& serviceName);
// Records the state (SERVICE_RUNNING once it serves). The stop control
// arrives as SIGTERM.
BOOL SetServiceStatus(SERVICE_STATUS_HANDLE handle, const SERVICE_STATUS& status);

} // namespace WinServices
