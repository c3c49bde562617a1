#pragma once
// Transfer-service area of the stand-in: the background transfer service's
// copy manager and its download jobs, reached through
// WinCom::CoCreateInstance(CLSID_BackgroundCopyManager, ...) after
// WinCom::CoInitializeEx on the calling thread. Jobs really download over
// HTTP(S) on the service's own thread and are kept in the machine root
// ("TransferService/jobs.json"), so that a later process finds the jobs an
// earlier one left behind. See Platform/README.md for what the stand-in
// plays and where it stops.

#include "Platform/WinCom.h"
#include "Platform/WinTypes.h"

#include <QDateTime>
#include <QString>

namespace WinBits {

extern const GUID CLSID_BackgroundCopyManager;
extern const GUID IID_IBackgroundCopyManager;
extern const GUID IID_IBackgroundCopyJob;
extern const GUID IID_IBackgroundCopyJob2;
extern const GUID IID_IBackgroundCopyJob4;
extern const GUID IID_IBackgroundCopyJob5;

enum BG_JOB_STATE {
    BG_JOB_STATE_QUEUED = 0,
    BG_JOB_STATE_CONNECTING = 1,
    BG_JOB_STATE_TRANSFERRING = 2,
    BG_JOB_STATE_SUSPENDED = 3,
    BG_JOB_STATE_ERROR = 4,
    BG_JOB_STATE_TRANSIENT_ERROR = 5,
    BG_JOB_STATE_TRANSFERRED = 6,
    BG_JOB_STATE_ACKNOWLEDGED = 7,
    BG_JOB_STATE_CANCELLED = 8,
};

enum BG_JOB_TYPE { BG_JOB_TYPE_DOWNLOAD = 0 };
enum BG_JOB_PRIORITY { BG_JOB_PRIORITY_FOREGROUND = 0, BG_JOB_PRIORITY_HIGH = 1, BG_JOB_PRIORITY_NORMAL = 2,
                       BG_JOB_PRIORITY_LOW = 3 };
enum BG_JOB_PROXY_USAGE { BG_JOB_PROXY_USAGE_PRECONFIG = 0, BG_JOB_PROXY_USAGE_NO_PROXY = 1,
                          BG_JOB_PROXY_USAGE_OVERRIDE = 2 };
enum BG_AUTH_TARGET { BG_AUTH_TARGET_SERVER = 1, BG_AUTH_TARGET_PROXY = 2 };
enum BG_AUTH_SCHEME { BG_AUTH_SCHEME_BASIC = 1 };
// Of the job properties only the download bound is played.
enum BITS_JOB_PROPERTY_ID { BITS_JOB_PROPERTY_MAX_DOWNLOAD_SIZE = 5 };

constexpr DWORD BG_JOB_ENUM_ALL_USERS = 0x1;
constexpr DWORD BG_JOB_DISABLE_BRANCH_CACHE = 0x4;
constexpr quint64 BG_SIZE_UNKNOWN = ~quint64(0);

constexpr HRESULT BG_E_NOT_FOUND = static_cast<HRESULT>(0x80200001u);
constexpr HRESULT BG_E_INVALID_STATE = static_cast<HRESULT>(0x80200002u);
constexpr HRESULT BG_E_EMPTY = static_cast<HRESULT>(0x80200003u);
constexpr HRESULT BG_E_TOO_MANY_FILES = static_cast<HRESULT>(0x80200008u);
constexpr HRESULT BG_E_MISSING_FILE_SIZE = static_cast<HRESULT>(0x80200011u);
// The job's answer is larger than its BITS_JOB_PROPERTY_MAX_DOWNLOAD_SIZE.
constexpr HRESULT BG_E_MAX_DOWNLOAD_SIZE_LIMIT_REACHED = static_cast<HRESULT>(0x80200067u);
// 0x80190000 + the HTTP status of a refused request.
constexpr HRESULT BG_E_HTTP_ERROR_BASE = static_cast<HRESULT>(0x80190000u);
constexpr HRESULT E_ACCESSDENIED = static_cast<HRESULT>(0x80070005u);
// HRESULT_FROM_WIN32(ERROR_SERVICE_DISABLED): the service cannot start.
constexpr HRESULT HRESULT_SERVICE_DISABLED = static_cast<HRESULT>(0x80070422u);
// A server certificate the machine does not trust.
constexpr HRESULT HRESULT_CERT_UNTRUSTED = static_cast<HRESULT>(0x800B0109u);
constexpr HRESULT HRESULT_CONNECTION_FAILED = static_cast<HRESULT>(0x80072EFDu);

struct BG_JOB_PROGRESS {
    quint64 BytesTotal = BG_SIZE_UNKNOWN;
    quint64 BytesTransferred = 0;
    DWORD FilesTotal = 0;
    DWORD FilesTransferred = 0;
};

// UTC times; TransferCompletionTime is null until the file arrived.
struct BG_JOB_TIMES {
    QDateTime CreationTime;
    QDateTime ModificationTime;
    QDateTime TransferCompletionTime;
};

// A null user name or password stands for "no value".
// The value of a job property: Uint64 for the download bound.
struct BITS_JOB_PROPERTY_VALUE {
    quint64 Uint64 = 0;
};

struct BG_AUTH_CREDENTIALS {
    BG_AUTH_TARGET Target = BG_AUTH_TARGET_PROXY;
    BG_AUTH_SCHEME Scheme = BG_AUTH_SCHEME_BASIC;
    QString UserName;
    QString Password;
};

class IBackgroundCopyJob : public WinCom::IUnknown
{
public:
    // IID_IBackgroundCopyJob, 2, 4 or 5: S_OK with one more reference in
    // *object; E_NOINTERFACE otherwise.
    virtual HRESULT QueryInterface(const GUID& interfaceId, void** object) = 0;
    // One file per job: remote http(s) URL, local absolute path in an
    // existing folder ("\" or "/").
    virtual HRESULT AddFile(const QString& remoteUrl, const QString& localName) = 0;
    virtual HRESULT Resume() = 0;
    virtual HRESULT Suspend() = 0;
    // Stops the transfer and removes its temporary file; the job goes.
    virtual HRESULT Cancel() = 0;
    // Moves the transferred file to its local name; the job goes.
    virtual HRESULT Complete() = 0;
    virtual HRESULT GetState(BG_JOB_STATE* state) = 0;
    virtual HRESULT GetProgress(BG_JOB_PROGRESS* progress) = 0;
    virtual HRESULT GetTimes(BG_JOB_TIMES* times) = 0;
    virtual HRESULT GetDisplayName(QString* name) = 0;
    virtual HRESULT GetId(GUID* id) = 0;
    // The error of a job in the error or transient-error state (0 else).
    virtual HRESULT GetErrorCode(HRESULT* code) = 0;
    virtual HRESULT SetNoProgressTimeout(ULONG seconds) = 0;
    virtual HRESULT SetPriority(BG_JOB_PRIORITY priority) = 0;
    // Override lists "http=http://host:port" and "https=..." (or one
    // "host:port" for both); the other usages take no list.
    virtual HRESULT SetProxySettings(BG_JOB_PROXY_USAGE usage, const QString& proxyList,
                                     const QString& bypassList) = 0;
};

class IBackgroundCopyJob2 : public IBackgroundCopyJob
{
public:
    // Only proxy credentials with the basic scheme are played.
    virtual HRESULT SetCredentials(const BG_AUTH_CREDENTIALS* credentials) = 0;
};

class IBackgroundCopyJob4 : public IBackgroundCopyJob2
{
public:
    virtual HRESULT SetPeerCachingFlags(DWORD flags) = 0;
};

class IBackgroundCopyJob5 : public IBackgroundCopyJob4
{
public:
    // BITS_JOB_PROPERTY_MAX_DOWNLOAD_SIZE: the most bytes the job may take
    // (0 for no bound); an answer announced or grown beyond it puts the job
    // into the error state with BG_E_MAX_DOWNLOAD_SIZE_LIMIT_REACHED, and
    // nothing beyond it is written. Set before the transfer starts.
    virtual HRESULT SetProperty(BITS_JOB_PROPERTY_ID id, BITS_JOB_PROPERTY_VALUE value) = 0;
    virtual HRESULT GetProperty(BITS_JOB_PROPERTY_ID id, BITS_JOB_PROPERTY_VALUE* value) = 0;
};

class IEnumBackgroundCopyJobs : public WinCom::IUnknown
{
public:
    virtual HRESULT GetCount(ULONG* count) = 0;
    // One job at a time: S_OK with the job, S_FALSE at the end.
    virtual HRESULT Next(ULONG count, IBackgroundCopyJob** job, ULONG* fetched) = 0;
};

class IBackgroundCopyManager : public WinCom::IUnknown
{
public:
    virtual HRESULT CreateJob(const QString& displayName, BG_JOB_TYPE type, GUID* jobId,
                              IBackgroundCopyJob** job) = 0;
    // The jobs of the current user (all jobs of the machine root).
    virtual HRESULT EnumJobs(DWORD flags, IEnumBackgroundCopyJobs** jobs) = 0;
};

} // namespace WinBits
