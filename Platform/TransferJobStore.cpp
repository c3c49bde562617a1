/*
 * Keeps the transfer service's job records for the current machine root and stores them as JSON.
 * ensureLoaded() swaps in a new root's jobs and hands back the previous root's records after
 * forget() has raised their generation. save() writes every record, replacing the file whole.
 * toJson and fromJson convert the records, and a job that was mid-transfer comes back suspended.
 * Proxy credentials, peer caching flags, timing marks and generation are not written, so they
 * start at their defaults after a load.
 */
#include "Platform/TransferJobStore.h"

#include "Platform/MachineRoot.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace TransferService {

namespace {

QString storePath()
{
    return Machine::filePath(QStringLiteral("TransferService/jobs.json"));
}

// These are the states in which a transfer was running in some process.
bool isActive(WinBits::BG_JOB_STATE state)
{
    return state == WinBits::BG_JOB_STATE_QUEUED || state == WinBits::BG_JOB_STATE_CONNECTING
           || state == WinBits::BG_JOB_STATE_TRANSFERRING || state == WinBits::BG_JOB_STATE_TRANSIENT_ERROR;
}

QJsonObject toJson(const jobRecord_t& job)
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), job.id);
    o.insert(QStringLiteral("name"), job.displayName);
    o.insert(QStringLiteral("state"), int(job.state));
    o.insert(QStringLiteral("created"), job.created.toString(Qt::ISODateWithMs));
    o.insert(QStringLiteral("modified"), job.modified.toString(Qt::ISODateWithMs));
    o.insert(QStringLiteral("completed"), job.completed.toString(Qt::ISODateWithMs));
    o.insert(QStringLiteral("remote"), job.remoteUrl);
    o.insert(QStringLiteral("local"), job.localName);
    o.insert(QStringLiteral("temp"), job.tempName);
    // 64-bit counts are written as decimal text, because a JSON number is a double and loses
    // precision above 2^53.
    o.insert(QStringLiteral("total"), QString::number(job.bytesTotal));
    o.insert(QStringLiteral("transferred"), QString::number(job.bytesTransferred));
    o.insert(QStringLiteral("noProgressTimeout"), double(job.noProgressTimeout));
    o.insert(QStringLiteral("maxDownloadSize"), QString::number(job.maxDownloadSize));
    o.insert(QStringLiteral("priority"), job.priority);
    o.insert(QStringLiteral("proxyUsage"), job.proxyUsage);
    o.insert(QStringLiteral("proxyList"), job.proxyList);
    o.insert(QStringLiteral("bypassList"), job.bypassList);
    o.insert(QStringLiteral("error"), double(job.error));
    return o;
}

JobPtr fromJson(const QJsonObject& o)
{
    auto job = std::make_shared<jobRecord_t>();
    job->id = o.value(QStringLiteral("id")).toString();
    job->displayName = o.value(QStringLiteral("name")).toString();
    // A missing state reads as suspended, and any other value is clamped into 0..8.
    const int state = o.value(QStringLiteral("state")).toInt(WinBits::BG_JOB_STATE_SUSPENDED);
    job->state = static_cast<WinBits::BG_JOB_STATE>(qBound(0, state, 8));
    job->created = QDateTime::fromString(o.value(QStringLiteral("created")).toString(), Qt::ISODateWithMs);
    job->modified = QDateTime::fromString(o.value(QStringLiteral("modified")).toString(), Qt::ISODateWithMs);
    job->completed = QDateTime::fromString(o.value(QStringLiteral("completed")).toString(), Qt::ISODateWithMs);
    job->remoteUrl = o.value(QStringLiteral("remote")).toString();
    job->localName = o.value(QStringLiteral("local")).toString();
    job->tempName = o.value(QStringLiteral("temp")).toString();
    // A missing or unparsable count reads as 0, including a total that was unknown.
    job->bytesTotal = o.value(QStringLiteral("total")).toString().toULongLong();
    job->bytesTransferred = o.value(QStringLiteral("transferred")).toString().toULongLong();
    // A missing timeout takes the same fourteen-day default as a new record.
    job->noProgressTimeout = ULONG(o.value(QStringLiteral("noProgressTimeout")).toDouble(1209600));
    job->maxDownloadSize = o.value(QStringLiteral("maxDownloadSize")).toString().toULongLong();
    job->priority = o.value(QStringLiteral("priority")).toInt(WinBits::BG_JOB_PRIORITY_NORMAL);
    job->proxyUsage = o.value(QStringLiteral("proxyUsage")).toInt();
    job->proxyList = o.value(QStringLiteral("proxyList")).toString();
    job->bypassList = o.value(QStringLiteral("bypassList")).toString();
    // Going through qint64 lets a negative HRESULT, written as a negative double, come back with
    // its bits intact.
    job->error = HRESULT(qint64(o.value(QStringLiteral("error")).toDouble()));
    // The process that ran its transfer has ended: the job waits for a
    // Resume, as after a suspension.
    if (isActive(job->state))
        job->state = WinBits::BG_JOB_STATE_SUSPENDED;
    // A record without an id cannot be found, so it is dropped.
    if (job->id.isEmpty())
        return nullptr;
    return job;
}

} // namespace

CJobStore& CJobStore::instance()
{
    static CJobStore store;
    return store;
}

// Milliseconds since the first call in this process, shared by every caller.
qint64 CJobStore::nowMs()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return clock.elapsed();
}

QList<JobPtr> CJobStore::ensureLoaded()
{
    const QString root = Machine::rootPath();
    // The same root is already loaded, so there is nothing to stop and the list is empty.
    if (root == m_root)
        return {};
    // The previous root's records get their generation raised before the new root's jobs replace
    // them.
    QList<JobPtr> left = forget();
    m_root = root;
    QFile file(storePath());
    // A missing file or unreadable JSON leaves the root loaded with no jobs.
    if (file.open(QIODevice::ReadOnly)) {
        const QJsonArray array = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("jobs")).toArray();
        for (const QJsonValue& value : array) {
            if (JobPtr job = fromJson(value.toObject()))
                m_jobs.append(job);
        }
    }
    return left;
}

JobPtr CJobStore::find(const QString& id) const
{
    // A linear search that returns the first match.
    for (const JobPtr& job : m_jobs) {
        if (job->id == id)
            return job;
    }
    return nullptr;
}

void CJobStore::save()
{
    // With no root loaded nothing is written, so a forgotten store never overwrites a file.
    if (m_root.isEmpty())
        return;
    QJsonArray array;
    for (const JobPtr& job : m_jobs)
        array.append(toJson(*job));
    QJsonObject document;
    document.insert(QStringLiteral("jobs"), array);
    const QString path = storePath();
    // The folder has to exist before QSaveFile can create its temporary file there.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(document).toJson());
        // commit() replaces the file only when every write succeeded; otherwise the old file
        // stays.
        file.commit();
    }
}

QList<JobPtr> CJobStore::forget()
{
    QList<JobPtr> left = m_jobs;
    // The raised generation makes late events of these jobs' transfers get dropped.
    for (const JobPtr& job : left)
        ++job->generation;
    m_jobs.clear();
    m_root.clear();
    return left;
}

} // namespace TransferService
