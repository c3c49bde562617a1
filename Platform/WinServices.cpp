/*
 * Keeps a table of services in a JSON file under the machine root, shared by every process using
 * that root, and implements the service-manager calls over it. Each operation goes through
 * withTable, which takes a cross-process file lock, loads the table, checks recorded processes
 * against /proc, runs the operation and saves the table if it changed. A service process is known
 * by its pid together with its start time, so a reused pid does not count as the service. Handles
 * are heap objects tracked in a mutex-guarded set, valid only in the process that made them until
 * CloseServiceHandle. StartService spawns the program with the machine root and service name in
 * its environment, then polls until the program, through RegisterServiceCtrlHandler and
 * SetServiceStatus, reports RUNNING or its process ends.
 */
#include "Platform/WinServices.h"
#include "Platform/MachineRoot.h"
#include "Platform/ProgramFile.h"
#include "Platform/WinProcess.h"
#include "Platform/WinSystem.h"
#include "Platform/testing/ServicesTestControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcessEnvironment>
#include <QSaveFile>
#include <QThread>

#include <cerrno>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace WinServices {

// The kind decides which calls accept a handle: Manager comes from OpenSCManager with an empty
// name, Service from CreateService or OpenService, Status from RegisterServiceCtrlHandler. The
// name is looked up case-insensitively on every call, so a handle can outlive its service.
struct ServiceHandle {
    enum Kind { Manager, Service, Status } kind;
    QString name;
};

namespace {

// StartService gives up with ERROR_SERVICE_REQUEST_TIMEOUT after this long; kWaitHintMs is
// reported only in the two pending states.
constexpr int kStartTimeoutMs = 30000;
constexpr DWORD kWaitHintMs = 100;

std::mutex g_handleMutex;
// Every handle given out and not yet closed; a pointer is dereferenced only after it is found
// here.
std::unordered_set<ServiceHandle*> g_handles;

// One service as stored in the JSON file. A pid of 0 means no process; pidStart is that process's
// start time from /proc, and deletePending keeps the entry until its process ends.
struct ServiceEntry {
    QString name;
    QString displayName;
    QString binaryPath;
    DWORD serviceType = 0;
    DWORD startType = 0;
    DWORD errorControl = 0;
    DWORD state = SERVICE_STOPPED;
    DWORD pid = 0;
    qint64 pidStart = 0;
    bool deletePending = false;
};

using Table = QList<ServiceEntry>;

// Lets lambdas and callers write "return fail(code)" to set the last error and report failure in
// one step.
BOOL fail(DWORD code)
{
    WinSystem::SetLastError(code);
    return FALSE;
}

QString tableFile()
{
    return Machine::filePath(QStringLiteral("services/services.json"));
}

// The start time of a running process (its field 22 in /proc), -1 for a
// process that does not run or is a zombie.
qint64 processStart(DWORD pid)
{
    if (pid == 0)
        return -1;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = stat.readAll();
    // The command name in parentheses may itself hold spaces or ')', so the last ')' is used.
    // After skipping ") ", index 0 is the state (field 3), so index 19 is field 22, and at least
    // 20 fields are needed.
    const int close = text.lastIndexOf(')');
    if (close < 0)
        return -1;
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    // A zombie (Z) or dead (X) process counts as not running even while its pid still has a /proc
    // entry.
    if (fields.size() < 20 || fields.at(0) == "Z" || fields.at(0) == "X")
        return -1;
    return fields.at(19).toLongLong();
}

bool entryProcessRuns(const ServiceEntry& entry)
{
    // Both pid and start time must match, so a pid reused by some unrelated process is not taken
    // for the service.
    return entry.pid != 0 && processStart(entry.pid) == entry.pidStart;
}

// A missing or unreadable file gives an empty table, and so does unparsable JSON, since a null
// document yields an empty object. Missing fields read as 0 or false; numbers are stored as
// doubles and cast back.
Table load()
{
    Table table;
    QFile file(tableFile());
    if (!file.open(QIODevice::ReadOnly))
        return table;
    const QJsonArray services = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("services")).toArray();
    for (const QJsonValue& value : services) {
        const QJsonObject o = value.toObject();
        ServiceEntry entry;
        entry.name = o.value(QStringLiteral("name")).toString();
        entry.displayName = o.value(QStringLiteral("displayName")).toString();
        entry.binaryPath = o.value(QStringLiteral("binaryPath")).toString();
        entry.serviceType = DWORD(o.value(QStringLiteral("serviceType")).toDouble());
        entry.startType = DWORD(o.value(QStringLiteral("startType")).toDouble());
        entry.errorControl = DWORD(o.value(QStringLiteral("errorControl")).toDouble());
        entry.state = DWORD(o.value(QStringLiteral("state")).toDouble());
        entry.pid = DWORD(o.value(QStringLiteral("processId")).toDouble());
        entry.pidStart = qint64(o.value(QStringLiteral("processStart")).toDouble());
        entry.deletePending = o.value(QStringLiteral("deletePending")).toBool();
        table.append(entry);
    }
    return table;
}

// QSaveFile writes a temporary file and commit renames it over the table, so a reader never sees
// half a file; false when opening or committing fails.
bool save(const Table& table)
{
    QJsonArray services;
    for (const ServiceEntry& entry : table) {
        services.append(QJsonObject{{QStringLiteral("name"), entry.name},
                                    {QStringLiteral("displayName"), entry.displayName},
                                    {QStringLiteral("binaryPath"), entry.binaryPath},
                                    {QStringLiteral("serviceType"), double(entry.serviceType)},
                                    {QStringLiteral("startType"), double(entry.startType)},
                                    {QStringLiteral("errorControl"), double(entry.errorControl)},
                                    {QStringLiteral("state"), double(entry.state)},
                                    {QStringLiteral("processId"), double(entry.pid)},
                                    {QStringLiteral("processStart"), double(entry.pidStart)},
                                    {QStringLiteral("deletePending"), entry.deletePending}});
    }
    QSaveFile file(tableFile());
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QJsonDocument(QJsonObject{{QStringLiteral("services"), services}}).toJson());
    return file.commit();
}

// A service whose process ended is stopped; one marked for deletion goes.
bool refresh(Table& table)
{
    bool changed = false;
    // Walks backwards so removeAt does not skip the entry after a removed one.
    for (int i = table.size() - 1; i >= 0; --i) {
        ServiceEntry& entry = table[i];
        // A process that ended or whose pid was reused turns the service stopped.
        if (entry.pid != 0 && !entryProcessRuns(entry)) {
            entry.pid = 0;
            entry.pidStart = 0;
            entry.state = SERVICE_STOPPED;
            changed = true;
        }
        // Also corrects a pending or running state left without any process, for example from an
        // edited file.
        if (entry.pid == 0 && entry.state != SERVICE_STOPPED) {
            entry.state = SERVICE_STOPPED;
            changed = true;
        }
        // The deletion DeleteService put off for a running service happens here, once its process
        // is gone.
        if (entry.deletePending && entry.pid == 0) {
            table.removeAt(i);
            changed = true;
        }
    }
    return changed;
}

// Names are compared without case, so "Foo" and "foo" are one service; -1 when absent.
int indexOf(const Table& table, const QString& name)
{
    for (int i = 0; i < table.size(); ++i)
        if (table.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Runs one operation on the table under the cross-process lock, the states
// brought up to date first; a changed table is written back atomically.
BOOL withTable(const std::function<BOOL(Table&, bool&)>& operation)
{
    QDir().mkpath(Machine::filePath(QStringLiteral("services")));
    QLockFile lock(tableFile() + QStringLiteral(".lock"));
    // The lock is held until the function returns; failing to get it is reported as
    // ERROR_ACCESS_DENIED.
    if (!lock.lock())
        return fail(ERROR_ACCESS_DENIED);
    Table table = load();
    bool changed = refresh(table);
    // The operation's changed flag starts as refresh's result, so state corrections are saved even
    // by read-only operations. On success the last error from before the operation is put back; on
    // failure the operation's own code stays.
    const DWORD before = WinSystem::GetLastError();
    const BOOL result = operation(table, changed);
    const DWORD error = WinSystem::GetLastError();
    // A failed save overrides the operation's result, even a successful one, with
    // ERROR_WRITE_FAULT.
    if (changed && !save(table))
        return fail(ERROR_WRITE_FAULT);
    WinSystem::SetLastError(result ? before : error);
    return result;
}

// Freed only by CloseServiceHandle; a handle never closed stays in the set.
ServiceHandle* newHandle(ServiceHandle::Kind kind, const QString& name)
{
    auto* handle = new ServiceHandle{kind, name};
    std::lock_guard<std::mutex> lock(g_handleMutex);
    g_handles.insert(handle);
    return handle;
}

bool isHandle(ServiceHandle* handle, ServiceHandle::Kind kind)
{
    std::lock_guard<std::mutex> lock(g_handleMutex);
    return handle && g_handles.count(handle) && handle->kind == kind;
}

// A null entry (service gone) reports stopped with own-process type. The wait hint is set only
// while start or stop is pending, and only a running service accepts a stop.
void fillStatus(const ServiceEntry* entry, SERVICE_STATUS_PROCESS* status)
{
    *status = SERVICE_STATUS_PROCESS{};
    status->dwServiceType = entry ? entry->serviceType : SERVICE_WIN32_OWN_PROCESS;
    status->dwCurrentState = entry ? entry->state : SERVICE_STOPPED;
    status->dwProcessId = entry ? entry->pid : 0;
    const DWORD state = status->dwCurrentState;
    status->dwWaitHint = (state == SERVICE_START_PENDING || state == SERVICE_STOP_PENDING) ? kWaitHintMs : 0;
    status->dwControlsAccepted = state == SERVICE_RUNNING ? SERVICE_ACCEPT_STOP : 0;
}

// Starts a program in a session of its own. Qt's detached start allocates
// memory in the forked child, which hangs for good when another thread held
// the allocator's lock at the fork; a spawned child runs none of our code
// before its program. A thread of its own reaps it when it ends.
pid_t spawnDetached(const QString& program, const QStringList& arguments, const QString& folder,
                    const QProcessEnvironment& environment)
{
    std::vector<std::string> texts{QFile::encodeName(program).toStdString()};
    for (const QString& argument : arguments)
        texts.push_back(argument.toLocal8Bit().toStdString());
    // All strings live in one vector: the first argumentCount are program and arguments, the rest
    // environment entries. Pointers into it are taken only after the last push_back, so no
    // reallocation moves them.
    const size_t argumentCount = texts.size();
    for (const QString& entry : environment.toStringList())
        texts.push_back(entry.toLocal8Bit().toStdString());
    std::vector<char*> argv;
    std::vector<char*> envp;
    for (size_t i = 0; i < texts.size(); ++i)
        (i < argumentCount ? argv : envp).push_back(&texts[i][0]);
    argv.push_back(nullptr);
    envp.push_back(nullptr);
    const QByteArray encodedFolder = QFile::encodeName(folder);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard input comes from /dev/null, descriptors 1 and 2 are inherited, and every descriptor
    // from 3 up is closed in the child, so it holds none of the caller's files or lock files.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, encodedFolder.constData());
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    // posix_spawn returns an error number rather than setting errno; argv[0] is the absolute path,
    // so no PATH search happens.
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    // The reaper waits once for this child, retrying only when interrupted, so the ended child
    // does not stay a zombie in this process.
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return pid;
}

// Starts the service's program; its process id and start time go to entry.
DWORD launch(ServiceEntry& entry)
{
    // The first word of the command line is the program and the rest are its arguments, with the
    // same splitting as WinProcess::CommandLineToArgv.
    const QStringList parts = WinProcess::CommandLineToArgv(entry.binaryPath);
    const QString program = parts.value(0);
    const QFileInfo info(program);
    if (program.isEmpty() || !info.isFile())
        return ERROR_FILE_NOT_FOUND;
    if (!ProgramFile::makeRunnable(program))
        return ERROR_ACCESS_DENIED;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These two variables tie the child to this machine root and service; serviceProcesses finds
    // service processes by them.
    environment.insert(QStringLiteral("BRELT_MACHINE_ROOT"), Machine::rootPath());
    environment.insert(QStringLiteral("BRELT_SERVICE_NAME"), entry.name);
    // The child runs in the program's own folder.
    const pid_t pid = spawnDetached(info.absoluteFilePath(), parts.mid(1), info.absolutePath(), environment);
    if (pid <= 0)
        return ERROR_FILE_NOT_FOUND;
    entry.pid = DWORD(pid);
    // The start time is read at once; if the child has already ended or is a zombie it is -1, and
    // the entry goes back to stopped with ERROR_PROCESS_ABORTED. Otherwise it stays START_PENDING
    // until the program reports.
    entry.pidStart = processStart(entry.pid);
    entry.state = SERVICE_START_PENDING;
    if (entry.pidStart < 0) {
        entry.pid = 0;
        entry.state = SERVICE_STOPPED;
        return ERROR_PROCESS_ABORTED;
    }
    return ERROR_SUCCESS;
}

} // namespace

// Only an administrator gets a manager handle; machine, database and access are ignored.
SC_HANDLE OpenSCManager(const QString& /*machineName*/, const QString& /*databaseName*/, DWORD /*desiredAccess*/)
{
    if (!WinSystem::IsUserAnAdmin()) {
        fail(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    return newHandle(ServiceHandle::Manager, QString());
}

SC_HANDLE CreateService(SC_HANDLE manager, const QString& serviceName, const QString& displayName,
                        DWORD /*desiredAccess*/, DWORD serviceType, DWORD startType, DWORD errorControl,
                        const QString& binaryPathName)
{
    if (!isHandle(manager, ServiceHandle::Manager)) {
        fail(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // A slash or backslash in the name and an empty binary path are rejected before the table is
    // touched.
    if (serviceName.isEmpty() || serviceName.contains(QLatin1Char('/')) || serviceName.contains(QLatin1Char('\\')) ||
        binaryPathName.isEmpty()) {
        fail(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const BOOL created = withTable([&](Table& table, bool& changed) {
        const int index = indexOf(table, serviceName);
        // A name already present, in any case, fails with ERROR_SERVICE_EXISTS, or with
        // ERROR_SERVICE_MARKED_FOR_DELETE while its deletion waits for its process.
        if (index >= 0)
            return fail(table.at(index).deletePending ? ERROR_SERVICE_MARKED_FOR_DELETE : ERROR_SERVICE_EXISTS);
        ServiceEntry entry;
        entry.name = serviceName;
        entry.displayName = displayName;
        entry.binaryPath = binaryPathName;
        entry.serviceType = serviceType;
        entry.startType = startType;
        entry.errorControl = errorControl;
        table.append(entry);
        changed = true;
        return TRUE;
    });
    // The handle is made only after the new entry was saved.
    return created ? newHandle(ServiceHandle::Service, serviceName) : nullptr;
}

SC_HANDLE OpenService(SC_HANDLE manager, const QString& serviceName, DWORD /*desiredAccess*/)
{
    if (!isHandle(manager, ServiceHandle::Manager)) {
        fail(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    // Existence is checked only at opening; a service deleted later leaves the handle in place,
    // and later calls report it gone.
    const BOOL found = withTable([&](Table& table, bool&) {
        return indexOf(table, serviceName) >= 0 ? TRUE : fail(ERROR_SERVICE_DOES_NOT_EXIST);
    });
    return found ? newHandle(ServiceHandle::Service, serviceName) : nullptr;
}

BOOL StartService(SC_HANDLE service)
{
    if (!isHandle(service, ServiceHandle::Service))
        return fail(ERROR_INVALID_HANDLE);
    // The name is copied out so the lambda does not read the handle.
    const QString name = service->name;
    const BOOL started = withTable([&](Table& table, bool& changed) {
        const int index = indexOf(table, name);
        if (index < 0)
            return fail(ERROR_SERVICE_DOES_NOT_EXIST);
        ServiceEntry& entry = table[index];
        if (entry.deletePending)
            return fail(ERROR_SERVICE_MARKED_FOR_DELETE);
        // After refresh a nonzero pid means a live process, so a second start fails.
        if (entry.pid != 0)
            return fail(ERROR_SERVICE_ALREADY_RUNNING);
        const DWORD error = launch(entry);
        // Saved even when launch fails, so its reverted fields are written back.
        changed = true;
        return error == ERROR_SUCCESS ? TRUE : fail(error);
    });
    if (!started)
        return FALSE;
    // Until the program reports that it runs, or ends first.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    // Each pass takes the lock again, which lets the started program's RegisterServiceCtrlHandler
    // and SetServiceStatus get it meanwhile; polling every 10 ms, the 30000 ms limit allows about
    // 3000 passes.
    for (;;) {
        DWORD state = SERVICE_STOPPED;
        withTable([&](Table& table, bool&) {
            const int index = indexOf(table, name);
            state = index < 0 ? SERVICE_STOPPED : table.at(index).state;
            return TRUE;
        });
        if (state == SERVICE_RUNNING)
            return TRUE;
        // Refresh turns the entry stopped when the program exits before reporting RUNNING.
        if (state == SERVICE_STOPPED)
            return fail(ERROR_PROCESS_ABORTED);
        if (std::chrono::steady_clock::now() >= deadline)
            return fail(ERROR_SERVICE_REQUEST_TIMEOUT);
        QThread::msleep(10);
    }
}

BOOL ControlService(SC_HANDLE service, DWORD control, SERVICE_STATUS* status)
{
    if (!isHandle(service, ServiceHandle::Service))
        return fail(ERROR_INVALID_HANDLE);
    // Only SERVICE_CONTROL_STOP is accepted.
    if (control != SERVICE_CONTROL_STOP)
        return fail(ERROR_INVALID_SERVICE_CONTROL);
    const QString name = service->name;
    return withTable([&](Table& table, bool& changed) {
        const int index = indexOf(table, name);
        if (index < 0)
            return fail(ERROR_SERVICE_DOES_NOT_EXIST);
        ServiceEntry& entry = table[index];
        if (entry.pid == 0)
            return fail(ERROR_SERVICE_NOT_ACTIVE);
        ::kill(pid_t(entry.pid), SIGTERM);
        // SIGTERM only asks the process to end; the state stays STOP_PENDING until refresh sees
        // the process gone.
        entry.state = SERVICE_STOP_PENDING;
        changed = true;
        if (status) {
            SERVICE_STATUS_PROCESS full;
            // The caller's SERVICE_STATUS receives the SERVICE_STATUS part of the full status.
            fillStatus(&entry, &full);
            *status = static_cast<const SERVICE_STATUS&>(full);
        }
        return TRUE;
    });
}

BOOL QueryServiceStatusEx(SC_HANDLE service, int infoLevel, SERVICE_STATUS_PROCESS* status)
{
    if (!isHandle(service, ServiceHandle::Service))
        return fail(ERROR_INVALID_HANDLE);
    if (infoLevel != SC_STATUS_PROCESS_INFO || !status)
        return fail(ERROR_INVALID_PARAMETER);
    const QString name = service->name;
    return withTable([&](Table& table, bool&) {
        // A service deleted meanwhile answers as stopped through its handle.
        const int index = indexOf(table, name);
        fillStatus(index < 0 ? nullptr : &table.at(index), status);
        return TRUE;
    });
}

BOOL QueryServiceBinaryPath(SC_HANDLE service, QString* binaryPathName)
{
    // A null output pointer is reported as ERROR_INVALID_HANDLE, like a bad handle.
    if (!isHandle(service, ServiceHandle::Service) || !binaryPathName)
        return fail(ERROR_INVALID_HANDLE);
    const QString name = service->name;
    return withTable([&](Table& table, bool&) {
        const int index = indexOf(table, name);
        if (index < 0)
            return fail(ERROR_SERVICE_DOES_NOT_EXIST);
        *binaryPathName = table.at(index).binaryPath;
        return TRUE;
    });
}

BOOL DeleteService(SC_HANDLE service)
{
    if (!isHandle(service, ServiceHandle::Service))
        return fail(ERROR_INVALID_HANDLE);
    const QString name = service->name;
    return withTable([&](Table& table, bool& changed) {
        const int index = indexOf(table, name);
        // An absent service and one already pending deletion give the same error.
        if (index < 0 || table.at(index).deletePending)
            return fail(ERROR_SERVICE_MARKED_FOR_DELETE);
        // A running service is only marked and removed by refresh after its process ends; a
        // stopped one goes at once.
        if (table.at(index).pid != 0)
            table[index].deletePending = true;
        else
            table.removeAt(index);
        changed = true;
        return TRUE;
    });
}

// Accepts a handle of any kind; the mutex is held through the delete, so isHandle cannot inspect
// it midway.
BOOL CloseServiceHandle(SC_HANDLE handle)
{
    std::lock_guard<std::mutex> lock(g_handleMutex);
    if (!handle || !g_handles.count(handle))
        return fail(ERROR_INVALID_HANDLE);
    g_handles.erase(handle);
    delete handle;
    return TRUE;
}

SERVICE_STATUS_HANDLE RegisterServiceCtrlHandler(const QString& serviceName)
{
    // Only the process the table records for this service may register, so a program not started
    // by StartService gets ERROR_SERVICE_DOES_NOT_EXIST.
    const DWORD self = DWORD(::getpid());
    const BOOL ours = withTable([&](Table& table, bool&) {
        const int index = indexOf(table, serviceName);
        return index >= 0 && table.at(index).pid == self ? TRUE : fail(ERROR_SERVICE_DOES_NOT_EXIST);
    });
    return ours ? newHandle(ServiceHandle::Status, serviceName) : nullptr;
}

BOOL SetServiceStatus(SERVICE_STATUS_HANDLE handle, const SERVICE_STATUS& status)
{
    if (!isHandle(handle, ServiceHandle::Status))
        return fail(ERROR_INVALID_HANDLE);
    const QString name = handle->name;
    const DWORD self = DWORD(::getpid());
    return withTable([&](Table& table, bool& changed) {
        const int index = indexOf(table, name);
        // Fails once this process is no longer the recorded one, for example after a stop.
        if (index < 0 || table.at(index).pid != self)
            return fail(ERROR_INVALID_HANDLE);
        // STOPPED is seen from the process's end.
        if (status.dwCurrentState != SERVICE_STOPPED)
            table[index].state = status.dwCurrentState;
        // Setting RUNNING here is what ends StartService's wait.
        changed = true;
        return TRUE;
    });
}

} // namespace WinServices

namespace ServicesTestControl {

// A snapshot taken under the lock, after refresh, so dead processes already show as stopped.
QList<serviceRecord_t> services()
{
    using namespace WinServices;
    QList<serviceRecord_t> records;
    withTable([&](Table& table, bool&) {
        for (const ServiceEntry& entry : table)
            records.append(serviceRecord_t{entry.name, entry.binaryPath, entry.startType, entry.state, entry.pid,
                                           entry.deletePending});
        return TRUE;
    });
    return records;
}

// True only for a process that runs and is not a zombie.
bool processAlive(DWORD processId)
{
    return WinServices::processStart(processId) >= 0;
}

// Scans the environment of every other process in /proc for the service variable and an exact
// match of this machine root; processes whose environment cannot be read are skipped.
QList<DWORD> serviceProcesses()
{
    const QByteArray root = QFile::encodeName(Machine::rootPath());
    const DWORD self = DWORD(::getpid());
    QList<DWORD> pids;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isNumber = false;
        const DWORD pid = entry.toUInt(&isNumber);
        if (!isNumber || pid == self)
            continue;
        QFile environment(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!environment.open(QIODevice::ReadOnly))
            continue;
        bool service = false;
        bool ofThisMachine = false;
        for (const QByteArray& variable : environment.readAll().split('\0')) {
            service = service || variable.startsWith("BRELT_SERVICE_NAME=");
            ofThisMachine = ofThisMachine || variable == "BRELT_MACHINE_ROOT=" + root;
        }
        if (service && ofThisMachine && processAlive(pid))
            pids.append(pid);
    }
    return pids;
}

// Kills the table's live service processes with SIGKILL, then any other process carrying this
// root's service variables.
void killAll()
{
    using namespace WinServices;
    QList<DWORD> pids;
    withTable([&](Table& table, bool&) {
        for (const ServiceEntry& entry : table)
            if (entry.pid != 0 && entryProcessRuns(entry)) {
                ::kill(pid_t(entry.pid), SIGKILL);
                pids.append(entry.pid);
            }
        return TRUE;
    });
    // Also a service process whose entry is gone, for example with a table
    // that a test replaced.
    for (DWORD pid : serviceProcesses()) {
        if (!pids.contains(pid)) {
            ::kill(pid_t(pid), SIGKILL);
            pids.append(pid);
        }
    }
    // Waits up to 500 passes of 10 ms, about 5 seconds, for each killed pid; a zombie already
    // counts as ended.
    for (DWORD pid : pids) {
        for (int i = 0; i < 500 && processAlive(pid); ++i)
            QThread::msleep(10);
    }
}

} // namespace ServicesTestControl
