#pragma once
// The transfer service's jobs: their records, the lock that guards them and
// their file in the machine root ("TransferService/jobs.json").

#include "Platform/WinBits.h"

#include <QDateTime>
#include <QList>
#include <QMutex>
#include <QString>

#include <memory>

namespace TransferService {

struct jobRecord_t {
    QString id; // QUuid text in braces
    QString displayName;
    WinBits::BG_JOB_STATE state = WinBits::BG_JOB_STATE_SUSPENDED;
    QDateTime created;
    QDateTime modified;
    QDateTime completed;
    QString remoteUrl;
    QString localName; // "/" separators
    QString tempName;  // the partial file beside the local name
    quint64 bytesTotal = WinBits::BG_SIZE_UNKNOWN;
    quint64 bytesTransferred = 0;
    ULONG noProgressTimeout = 1209600; // seconds: fourteen days, as the service sets
    int priority = WinBits::BG_JOB_PRIORITY_NORMAL;
    int proxyUsage = WinBits::BG_JOB_PROXY_USAGE_PRECONFIG;
    QString proxyList;
    QString bypassList;
    // Proxy credentials live in memory only.
    QString proxyUser;
    QString proxyPassword;
    DWORD peerCachingFlags = 0;
    // The most bytes the job may take; 0 for no bound.
    quint64 maxDownloadSize = 0;
    // Monotonic milliseconds before which the server asked not to be tried
    // again (its Retry-After); 0 when it asked nothing.
    qint64 notBeforeMs = 0;
    HRESULT error = 0;
    // Monotonic milliseconds of the last progress (or resume): bytes beyond
    // the most an earlier attempt reached.
    qint64 lastProgressMs = 0;
    quint64 mostTransferred = 0;
    // Changes whenever a transfer of the job starts or is stopped, so that
    // late events of an earlier transfer are dropped.
    int generation = 0;
};

using JobPtr = std::shared_ptr<jobRecord_t>;

class CJobStore
{
public:
    static CJobStore& instance();

    // Everything below is called with mutex held.
    QMutex mutex;

    // Loads the jobs of the current machine root when another root was
    // loaded before; answers the records of the root left behind (their
    // transfers have to stop).
    QList<JobPtr> ensureLoaded();
    QList<JobPtr>& jobs() { return m_jobs; }
    JobPtr find(const QString& id) const;
    bool holds(const JobPtr& job) const { return m_jobs.contains(job); }
    void remove(const JobPtr& job) { m_jobs.removeAll(job); }
    // Writes the jobs of the loaded root (whole or not at all).
    void save();
    // Forgets the loaded root; answers the records that were loaded.
    QList<JobPtr> forget();

    static qint64 nowMs();

    int retryDelayMs = 600000;
    int secondMs = 1000;
    int connectionTimeoutMs = 60000;

private:
    QString m_root;
    QList<JobPtr> m_jobs;
};

} // namespace TransferService
