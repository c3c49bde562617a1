/*
 * Answers process, token, privilege and session calls from profile values in the machine root
 * rather than from a live system. Handles from OpenProcess, OpenProcessToken and DuplicateTokenEx
 * are heap SecurityObjects registered in g_objects until CloseHandle, and objectOf checks both
 * registration and kind. Impersonation and the token for a process start are thread-local, while
 * privileges enabled on this process's own token go into a shared set that SecurityState reports.
 * Starts are appended as JSON lines to processes/started.log, which SecurityTestControl reads
 * back. Calls that check a Failures/<name> profile flag fail with ERROR_ACCESS_DENIED when it is
 * set.
 */
#include "Platform/WinSecurity.h"
#include "Platform/MachineRoot.h"
#include "Platform/SecurityState.h"
#include "Platform/WinProcess.h"
#include "Platform/WinSystem.h"
#include "Platform/testing/SecurityTestControl.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>

#include <functional>
#include <map>
#include <mutex>
#include <set>

#include <unistd.h>

namespace WinSecurity {

namespace {

// One record per open process or token handle. access holds the rights asked for at open time,
// which later calls check. privileges belongs to this handle alone, and a duplicate copies it.
struct SecurityObject {
    enum Kind { Process, Thread, Token } kind;
    DWORD pid = 0;
    bool self = false;
    // The level as the profile writes it: a number, "unreadable" or
    // "nosubauthority".
    QString integrity;
    DWORD access = 0;
    TOKEN_TYPE type = TokenPrimary;
    QMap<QString, DWORD> privileges;
};

struct processInfo_t {
    DWORD pid = 0;
    QString name;
    DWORD session = 0;
    QString integrity;
    // openable and tokenOpenable decide whether OpenProcess and OpenProcessToken succeed for this
    // process.
    bool openable = false;
    bool tokenOpenable = false;
    bool self = false;
};

// Per thread: set by ImpersonateLoggedOnUser, cleared by RevertToSelf.
struct impersonation_t {
    bool active = false;
    bool self = false;
    QString integrity;
};

// The token a start on this thread gets; none means this process's own.
struct startToken_t {
    // set is true only while CreateProcessWithTokenW runs its CreateProcess, and
    // recordProcessStart reads it on the same thread.
    bool set = false;
    bool self = true;
    DWORD integrity = 0;
};

// Guards g_objects, g_enabledPrivileges, g_wtsMemory and the objects' privileges maps; the
// thread_local state needs no lock.
std::mutex g_mutex;
std::set<SecurityObject*> g_objects;
std::set<QString> g_enabledPrivileges;
// Arrays from the WTSEnumerate calls, keyed by the pointer handed out, each with the deleter that
// WTSFreeMemory runs.
std::map<void*, std::function<void()> > g_wtsMemory;
thread_local impersonation_t t_impersonation;
thread_local startToken_t t_startToken;

// A fixed value that FindWindow hands out and GetWindowThreadProcessId recognises; it is never
// dereferenced.
const HWND kShellWindow = reinterpret_cast<HWND>(quintptr(0x10010));

// A privilege's LUID LowPart is its index here plus 2, so LowPart runs from 2 to 20:
// SeCreateGlobalPrivilege is 2 and SeDebugPrivilege is 6.
const char* const kPrivileges[] = {
    "SeCreateGlobalPrivilege", "SeBackupPrivilege", "SeCreatePagefilePrivilege", "SeCreateSymbolicLinkPrivilege",
    "SeDebugPrivilege", "SeImpersonatePrivilege", "SeIncreaseBasePriorityPrivilege", "SeIncreaseQuotaPrivilege",
    "SeLoadDriverPrivilege", "SeManageVolumePrivilege", "SeProfileSingleProcessPrivilege",
    "SeRemoteShutdownPrivilege", "SeRestorePrivilege", "SeSecurityPrivilege", "SeSystemEnvironmentPrivilege",
    "SeSystemProfilePrivilege", "SeSystemtimePrivilege", "SeTakeOwnershipPrivilege", "SeShutdownPrivilege",
};

// Sets the last error and answers FALSE; functions that return a handle call it and then answer
// null themselves.
BOOL fail(DWORD code)
{
    WinSystem::SetLastError(code);
    return FALSE;
}

bool failureInjected(const char* name)
{
    return Machine::profileFlag(QStringLiteral("Failures/") + QLatin1String(name));
}

QString profileText(const QString& key)
{
    return Machine::profileValue(key).toString().trimmed();
}

processInfo_t selfProcess()
{
    processInfo_t info;
    info.pid = DWORD(::getpid());
    info.name = QStringLiteral("Installer.exe");
    // Session and integrity are read from the profile on every call, so a test can change them
    // between calls.
    info.session = DWORD(Machine::profileInt(QStringLiteral("Processes/SelfSession")));
    info.integrity = profileText(QStringLiteral("Processes/SelfIntegrity"));
    info.openable = true;
    info.tokenOpenable = true;
    info.self = true;
    return info;
}

bool shellProcess(processInfo_t* info)
{
    // There is no shell process unless the Processes/Shell flag is set. Its self field keeps the
    // default false.
    if (!Machine::profileFlag(QStringLiteral("Processes/Shell")))
        return false;
    info->pid = DWORD(Machine::profileInt(QStringLiteral("Processes/ShellProcessId")));
    info->name = profileText(QStringLiteral("Processes/ShellName"));
    info->session = DWORD(Machine::profileInt(QStringLiteral("Processes/ShellSession")));
    info->integrity = profileText(QStringLiteral("Processes/ShellIntegrity"));
    info->openable = Machine::profileFlag(QStringLiteral("Processes/ShellOpenable"));
    info->tokenOpenable = Machine::profileFlag(QStringLiteral("Processes/ShellTokenOpenable"));
    return true;
}

// "name:session:id" entries separated by blanks; they cannot be opened.
QList<processInfo_t> otherProcesses()
{
    QList<processInfo_t> list;
    // Example: "svc.exe:0:400" gives name svc.exe, session 0 and pid 400. An entry without exactly
    // three parts is skipped, and a number that fails to parse becomes 0.
    const QStringList entries = profileText(QStringLiteral("Processes/Others")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        const QStringList parts = entry.split(QLatin1Char(':'));
        if (parts.size() != 3)
            continue;
        processInfo_t info;
        info.name = parts.at(0);
        info.session = parts.at(1).toUInt();
        info.pid = parts.at(2).toUInt();
        list.append(info);
    }
    return list;
}

// In the order the system enumerates them: others, the shell, this process.
QList<processInfo_t> allProcesses()
{
    QList<processInfo_t> list = otherProcesses();
    processInfo_t shell;
    if (shellProcess(&shell))
        list.append(shell);
    list.append(selfProcess());
    return list;
}

// The profile is read afresh, and the first match in enumeration order wins. pid 0 never matches,
// so entries whose id failed to parse cannot be found.
bool findProcess(DWORD pid, processInfo_t* info)
{
    for (const processInfo_t& process : allProcesses()) {
        if (process.pid == pid && pid != 0) {
            *info = process;
            return true;
        }
    }
    return false;
}

SecurityObject* newObject(SecurityObject::Kind kind, DWORD pid)
{
    auto* object = new SecurityObject;
    object->kind = kind;
    object->pid = pid;
    return object;
}

HANDLE addObject(SecurityObject* object)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    g_objects.insert(object);
    return object;
}

SecurityObject* objectOf(HANDLE handle, SecurityObject::Kind kind)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto* object = static_cast<SecurityObject*>(handle);
    // A pointer that is not registered, or a handle of another kind, gives null.
    return g_objects.count(object) && object->kind == kind ? object : nullptr;
}

QString privilegeName(const LUID& luid)
{
    const DWORD index = luid.LowPart;
    // Example: LowPart 6 gives kPrivileges[4], SeDebugPrivilege. Values below 2 or above 20 give
    // an empty name.
    if (index < 2 || index - 2 >= sizeof(kPrivileges) / sizeof(kPrivileges[0]))
        return QString();
    return QLatin1String(kPrivileges[index - 2]);
}

DWORD levelOf(const QString& integrity)
{
    bool ok = false;
    // Base 0 reads "0x10" as hex and "16" as decimal. "unreadable", "nosubauthority" and empty
    // text all give 0.
    const DWORD level = integrity.toUInt(&ok, 0);
    return ok ? level : 0;
}

} // namespace

DWORD GetCurrentProcessId()
{
    return DWORD(::getpid());
}

HWND FindWindow(const QString& className, const QString& /*windowName*/)
{
    processInfo_t shell;
    // Only class "Progman" matches, and only when the ShellWindow flag is set and a shell process
    // exists; the window name is ignored.
    if (className == QLatin1String("Progman") && Machine::profileFlag(QStringLiteral("Processes/ShellWindow")) &&
        shellProcess(&shell))
        return kShellWindow;
    fail(ERROR_FILE_NOT_FOUND);
    return nullptr;
}

DWORD GetWindowThreadProcessId(HWND window, DWORD* processId)
{
    processInfo_t shell;
    // Only kShellWindow is known, and only while the shell process exists. Otherwise *processId
    // and the result are 0 and the last error is ERROR_INVALID_HANDLE.
    const bool known = window == kShellWindow && shellProcess(&shell);
    if (processId)
        *processId = known ? shell.pid : 0;
    if (!known)
        fail(ERROR_INVALID_HANDLE);
    return known ? shell.pid : 0;
}

HANDLE OpenProcess(DWORD desiredAccess, BOOL /*inheritHandle*/, DWORD processId)
{
    processInfo_t info;
    // An unknown pid answers ERROR_INVALID_PARAMETER, and a known but unopenable one answers
    // ERROR_ACCESS_DENIED.
    if (!findProcess(processId, &info)) {
        fail(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!info.openable) {
        fail(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    auto* object = newObject(SecurityObject::Process, info.pid);
    object->self = info.self;
    object->integrity = info.integrity;
    object->access = desiredAccess;
    return addObject(object);
}

BOOL OpenProcessToken(HANDLE process, DWORD desiredAccess, HANDLE* token)
{
    if (!token)
        return fail(ERROR_INVALID_PARAMETER);
    processInfo_t info;
    // The current-process pseudo handle needs no OpenProcess, and only this path honours the
    // OpenProcessToken failure flag.
    if (process == WinSystem::GetCurrentProcess()) {
        info = selfProcess();
        if (failureInjected("OpenProcessToken"))
            return fail(ERROR_ACCESS_DENIED);
    } else {
        SecurityObject* opened = objectOf(process, SecurityObject::Process);
        // The process is looked up in the profile again, so a process that has since left the
        // profile gives ERROR_INVALID_HANDLE.
        if (!opened || !findProcess(opened->pid, &info))
            return fail(ERROR_INVALID_HANDLE);
    }
    if (!info.tokenOpenable)
        return fail(ERROR_ACCESS_DENIED);
    auto* object = newObject(SecurityObject::Token, info.pid);
    object->self = info.self;
    object->integrity = info.integrity;
    object->access = desiredAccess;
    *token = addObject(object);
    return TRUE;
}

BOOL DuplicateTokenEx(HANDLE token, DWORD desiredAccess, void* /*attributes*/, SECURITY_IMPERSONATION_LEVEL /*level*/,
                      TOKEN_TYPE type, HANDLE* newToken)
{
    SecurityObject* source = objectOf(token, SecurityObject::Token);
    if (!source || !newToken)
        return fail(ERROR_INVALID_HANDLE);
    // The source needs TOKEN_DUPLICATE. The copy keeps self, integrity and the privileges map but
    // takes the new access and token type.
    if (!(source->access & TOKEN_DUPLICATE) || failureInjected("DuplicateTokenEx"))
        return fail(ERROR_ACCESS_DENIED);
    auto* object = new SecurityObject(*source);
    object->access = desiredAccess;
    object->type = type;
    *newToken = addObject(object);
    return TRUE;
}

BOOL GetTokenInformation(HANDLE token, TOKEN_INFORMATION_CLASS informationClass, QByteArray* information,
                         DWORD informationLength, DWORD* returnLength)
{
    SecurityObject* object = objectOf(token, SecurityObject::Token);
    if (!object)
        return fail(ERROR_INVALID_HANDLE);
    if (informationClass != TokenIntegrityLevel || !(object->access & TOKEN_QUERY))
        return fail(informationClass != TokenIntegrityLevel ? ERROR_INVALID_PARAMETER : ERROR_ACCESS_DENIED);
    if (object->integrity.compare(QLatin1String("unreadable"), Qt::CaseInsensitive) == 0)
        return fail(ERROR_ACCESS_DENIED);
    // S-1-16-<level>, or a label without sub-authorities.
    QByteArray sid;
    const bool noSubAuthority = object->integrity.compare(QLatin1String("nosubauthority"), Qt::CaseInsensitive) == 0;
    // The SID layout is a revision byte, a sub-authority count, six identifier-authority bytes,
    // then each sub-authority as 4 little-endian bytes. That makes 12 bytes with the level, or 8
    // without it.
    sid.append(char(1));
    sid.append(char(noSubAuthority ? 0 : 1));
    sid.append(QByteArray("\0\0\0\0\0\x10", 6));
    if (!noSubAuthority) {
        const DWORD level = levelOf(object->integrity);
        for (int shift = 0; shift < 32; shift += 8)
            sid.append(char((level >> shift) & 0xFF));
    }
    // The length is reported before the buffer check, so a first call with no buffer learns the
    // size: 12, answered with ERROR_INSUFFICIENT_BUFFER.
    if (returnLength)
        *returnLength = DWORD(sid.size());
    if (!information || informationLength < DWORD(sid.size()))
        return fail(ERROR_INSUFFICIENT_BUFFER);
    *information = sid;
    return TRUE;
}

const BYTE* GetSidSubAuthorityCount(const QByteArray& sid)
{
    // Points at byte 1 inside sid, so the pointer is valid only while that QByteArray lives
    // unchanged; a SID shorter than 8 bytes gives null.
    return sid.size() >= 8 ? reinterpret_cast<const BYTE*>(sid.constData() + 1) : nullptr;
}

DWORD GetSidSubAuthority(const QByteArray& sid, DWORD index)
{
    // Example: index 0 reads bytes 8 to 11, so a level of 0x1234 stored as 34 12 00 00 gives
    // 0x1234. Index 1 on a 12-byte SID falls outside and answers 0 without setting an error.
    const int offset = 8 + int(index) * 4;
    if (offset + 4 > sid.size())
        return 0;
    DWORD value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | BYTE(sid.at(offset + i));
    return value;
}

BOOL LookupPrivilegeValue(const QString& /*systemName*/, const QString& name, LUID* luid)
{
    if (!luid)
        return fail(ERROR_INVALID_PARAMETER);
    if (failureInjected("LookupPrivilegeValue"))
        return fail(ERROR_ACCESS_DENIED);
    // The name comparison ignores case; the LUID is the table index plus 2, matching
    // privilegeName.
    for (DWORD i = 0; i < sizeof(kPrivileges) / sizeof(kPrivileges[0]); ++i) {
        if (name.compare(QLatin1String(kPrivileges[i]), Qt::CaseInsensitive) == 0) {
            luid->LowPart = i + 2;
            luid->HighPart = 0;
            return TRUE;
        }
    }
    return fail(ERROR_NO_SUCH_PRIVILEGE);
}

BOOL AdjustTokenPrivileges(HANDLE token, BOOL /*disableAll*/, const LUID& luid, DWORD attributes)
{
    SecurityObject* object = objectOf(token, SecurityObject::Token);
    if (!object)
        return fail(ERROR_INVALID_HANDLE);
    const QString name = privilegeName(luid);
    if (name.isEmpty())
        return fail(ERROR_NO_SUCH_PRIVILEGE);
    if (!(object->access & TOKEN_ADJUST_PRIVILEGES) || failureInjected("AdjustTokenPrivileges"))
        return fail(ERROR_ACCESS_DENIED);
    std::lock_guard<std::mutex> lock(g_mutex);
    // The attributes are recorded on this handle alone; disableAll is ignored.
    object->privileges[name] = attributes;
    // The process's own token is one: its privileges hold for every handle.
    if (object->self && object->kind == SecurityObject::Token) {
        // The handle's self flag also survives DuplicateTokenEx, so a duplicate of the own token
        // changes the shared set too. Any attributes without SE_PRIVILEGE_ENABLED remove the
        // privilege.
        if (attributes & SE_PRIVILEGE_ENABLED)
            g_enabledPrivileges.insert(name);
        else
            g_enabledPrivileges.erase(name);
    }
    WinSystem::SetLastError(ERROR_SUCCESS);
    return TRUE;
}

BOOL ImpersonateLoggedOnUser(HANDLE token)
{
    SecurityObject* object = objectOf(token, SecurityObject::Token);
    if (!object)
        return fail(ERROR_INVALID_HANDLE);
    // Both TOKEN_QUERY and TOKEN_DUPLICATE are needed. A second impersonation simply overwrites
    // this thread's record.
    if ((object->access & (TOKEN_QUERY | TOKEN_DUPLICATE)) != (TOKEN_QUERY | TOKEN_DUPLICATE) ||
        failureInjected("ImpersonateLoggedOnUser"))
        return fail(ERROR_ACCESS_DENIED);
    t_impersonation.active = true;
    t_impersonation.self = object->self;
    t_impersonation.integrity = object->integrity;
    return TRUE;
}

BOOL RevertToSelf()
{
    t_impersonation = impersonation_t();
    return TRUE;
}

BOOL CreateProcessWithTokenW(HANDLE token, DWORD /*logonFlags*/, const QString& applicationName,
                             const QString& commandLine, DWORD /*creationFlags*/, void* /*environment*/,
                             const QString& /*currentDirectory*/, const STARTUPINFO* startupInfo,
                             PROCESS_INFORMATION* processInformation)
{
    SecurityObject* object = objectOf(token, SecurityObject::Token);
    if (!object)
        return fail(ERROR_INVALID_HANDLE);
    // Only a primary token can start a process, so an impersonation duplicate answers
    // ERROR_BAD_TOKEN_TYPE.
    if (object->type != TokenPrimary)
        return fail(ERROR_BAD_TOKEN_TYPE);
    if (failureInjected("CreateProcessWithTokenW"))
        return fail(ERROR_ACCESS_DENIED);
    // The start token is visible only on this thread and only for the duration of CreateProcess.
    // It is reset afterwards whether or not the start succeeded.
    t_startToken.set = true;
    t_startToken.self = object->self;
    t_startToken.integrity = levelOf(object->integrity);
    const BOOL started = WinProcess::CreateProcess(applicationName, commandLine, FALSE, 0, startupInfo,
                                                   processInformation);
    t_startToken = startToken_t();
    return started;
}

BOOL WTSEnumerateSessions(HANDLE /*server*/, DWORD /*reserved*/, DWORD version, WTS_SESSION_INFO** sessions,
                          DWORD* count)
{
    if (version != 1 || !sessions || !count)
        return fail(ERROR_INVALID_PARAMETER);
    // Entries are "id:state" separated by blanks. Session 0 is named Services and every other
    // session Console.
    const QStringList entries =
        profileText(QStringLiteral("Processes/Sessions")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // One spare element keeps the allocation non-empty when there are no entries; *count tells how
    // many elements were filled.
    auto* list = new WTS_SESSION_INFO[size_t(entries.size()) + 1];
    DWORD n = 0;
    for (const QString& entry : entries) {
        list[n].SessionId = entry.section(QLatin1Char(':'), 0, 0).toUInt();
        list[n].State = WTS_CONNECTSTATE_CLASS(entry.section(QLatin1Char(':'), 1, 1).toInt());
        list[n].pWinStationName = list[n].SessionId == 0 ? QStringLiteral("Services") : QStringLiteral("Console");
        ++n;
    }
    *sessions = list;
    *count = n;
    std::lock_guard<std::mutex> lock(g_mutex);
    // Only arrays registered here can be freed by WTSFreeMemory.
    g_wtsMemory[list] = [list] { delete[] list; };
    return TRUE;
}

BOOL WTSEnumerateProcesses(HANDLE /*server*/, DWORD /*reserved*/, DWORD version, WTS_PROCESS_INFO** processes,
                           DWORD* count)
{
    if (version != 1 || !processes || !count)
        return fail(ERROR_INVALID_PARAMETER);
    const QList<processInfo_t> all = allProcesses();
    // Processes are listed in allProcesses order: others, then the shell, then this process.
    auto* list = new WTS_PROCESS_INFO[size_t(all.size()) + 1];
    DWORD n = 0;
    for (const processInfo_t& process : all) {
        list[n].SessionId = process.session;
        list[n].ProcessId = process.pid;
        list[n].pProcessName = process.name;
        ++n;
    }
    *processes = list;
    *count = n;
    std::lock_guard<std::mutex> lock(g_mutex);
    g_wtsMemory[list] = [list] { delete[] list; };
    return TRUE;
}

void WTSFreeMemory(void* memory)
{
    std::function<void()> release;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto found = g_wtsMemory.find(memory);
        // An unknown or already freed pointer is ignored.
        if (found == g_wtsMemory.end())
            return;
        release = found->second;
        g_wtsMemory.erase(found);
    }
    // The deleter runs after the lock is released.
    release();
}

BOOL CloseHandle(HANDLE handle)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto* object = static_cast<SecurityObject*>(handle);
    // Only security objects are known here, so any other handle answers ERROR_INVALID_HANDLE.
    if (!g_objects.count(object))
        return fail(ERROR_INVALID_HANDLE);
    g_objects.erase(object);
    delete object;
    return TRUE;
}

} // namespace WinSecurity

namespace SecurityState {

void recordProcessStart(DWORD processId, const QStringList& programAndArguments)
{
    using namespace WinSecurity;
    // A start counts as "own" unless CreateProcessWithTokenW set a token that is not this
    // process's. The integrity comes from that token, or from the profile's self integrity.
    const bool own = !t_startToken.set || t_startToken.self;
    const DWORD integrity = t_startToken.set ? t_startToken.integrity : levelOf(selfProcess().integrity);
    QDir().mkpath(Machine::filePath(QStringLiteral("processes")));
    QFile log(Machine::filePath(QStringLiteral("processes/started.log")));
    // If the log cannot be opened, the start goes unrecorded and nothing is reported.
    if (!log.open(QIODevice::Append))
        return;
    const QJsonObject line{{QStringLiteral("processId"), double(processId)},
                           {QStringLiteral("token"), own ? QStringLiteral("own") : QStringLiteral("shell")},
                           {QStringLiteral("integrity"), double(integrity)},
                           {QStringLiteral("program"), programAndArguments.value(0)},
                           {QStringLiteral("arguments"), QJsonArray::fromStringList(programAndArguments.mid(1))},
                           {QStringLiteral("currentDirectory"), QDir::currentPath()}};
    // One compact JSON object per line, which startedProcesses splits on newlines.
    log.write(QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n');
}

bool processPrivilegeEnabled(const QString& name)
{
    std::lock_guard<std::mutex> lock(WinSecurity::g_mutex);
    return WinSecurity::g_enabledPrivileges.count(name) > 0;
}

} // namespace SecurityState

namespace SecurityTestControl {

QList<startedProcess_t> startedProcesses()
{
    QList<startedProcess_t> list;
    QFile log(Machine::filePath(QStringLiteral("processes/started.log")));
    if (!log.open(QIODevice::ReadOnly))
        return list;
    for (const QByteArray& line : log.readAll().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        // Lines that do not parse to a non-empty object are skipped, including the empty one after
        // the final newline.
        if (o.isEmpty())
            continue;
        startedProcess_t process;
        process.processId = DWORD(o.value(QStringLiteral("processId")).toDouble());
        process.token = o.value(QStringLiteral("token")).toString();
        process.integrity = DWORD(o.value(QStringLiteral("integrity")).toDouble());
        process.program = o.value(QStringLiteral("program")).toString();
        for (const QJsonValue& argument : o.value(QStringLiteral("arguments")).toArray())
            process.arguments << argument.toString();
        process.currentDirectory = o.value(QStringLiteral("currentDirectory")).toString();
        list.append(process);
    }
    return list;
}

QString impersonation()
{
    // Reports only the calling thread's state, as "own:" or "shell:" followed by the token's
    // integrity text.
    const auto& current = WinSecurity::t_impersonation;
    if (!current.active)
        return QString();
    return (current.self ? QStringLiteral("own:") : QStringLiteral("shell:")) + current.integrity;
}

DWORD privilegeAttributes(HANDLE token, const QString& name)
{
    WinSecurity::SecurityObject* object = WinSecurity::objectOf(token, WinSecurity::SecurityObject::Token);
    std::lock_guard<std::mutex> lock(WinSecurity::g_mutex);
    // Answers 0 for an unknown handle or for a privilege never adjusted on it.
    return object ? object->privileges.value(name) : 0;
}

int openHandles()
{
    std::lock_guard<std::mutex> lock(WinSecurity::g_mutex);
    return int(WinSecurity::g_objects.size());
}

// Clears only the calling thread's impersonation and the shared enabled set. Open objects, their
// privileges and the start log stay.
void reset()
{
    WinSecurity::RevertToSelf();
    std::lock_guard<std::mutex> lock(WinSecurity::g_mutex);
    WinSecurity::g_enabledPrivileges.clear();
}

} // namespace SecurityTestControl
