/*
 * Implements the copy manager, the job objects and the job enumerator on top of shared job records
 * kept in CJobStore, together with the test-control hooks. Each CJob wraps a JobPtr, and every
 * read or write of that record takes the store's mutex. Changes are saved through store.save()
 * while the store still holds the record. Resume, Suspend and Cancel bump the record's generation
 * and release the lock, then hand the job id to the CTransferWorker thread: Resume queues
 * startJob, while Suspend and Cancel block until stopJob has run. Entry points call ensureLoaded
 * first, so the store matches the current machine root before any record is touched.
 */
#include "Platform/TransferService.h"

#include "Platform/ComRefCounted.h"
#include "Platform/MachineRoot.h"
#include "Platform/TransferJobStore.h"
#include "Platform/TransferWorker.h"
#include "Platform/testing/TransferTestControl.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>
#include <QUrl>
#include <QUuid>

#include <atomic>
#include <cstdio>

namespace WinBits {

// {4991D34B-80A1-4291-83B6-3328366B9097}
const GUID CLSID_BackgroundCopyManager = {0x4991D34B, 0x80A1, 0x4291, {0x83, 0xB6, 0x33, 0x28, 0x36, 0x6B, 0x90, 0x97}};
// {5CE34C0D-0DC9-4C1F-897C-DAA1B78CEE7C}
const GUID IID_IBackgroundCopyManager = {0x5CE34C0D, 0x0DC9, 0x4C1F, {0x89, 0x7C, 0xDA, 0xA1, 0xB7, 0x8C, 0xEE, 0x7C}};
// {37668D37-507E-4160-9316-26306D150B12}
const GUID IID_IBackgroundCopyJob = {0x37668D37, 0x507E, 0x4160, {0x93, 0x16, 0x26, 0x30, 0x6D, 0x15, 0x0B, 0x12}};
// {54B50739-686F-45EB-9DFF-D6A9A0FAA9AF}
const GUID IID_IBackgroundCopyJob2 = {0x54B50739, 0x686F, 0x45EB, {0x9D, 0xFF, 0xD6, 0xA9, 0xA0, 0xFA, 0xA9, 0xAF}};
// {659CDEAE-489E-11D9-A9CD-000D56965251}
const GUID IID_IBackgroundCopyJob4 = {0x659CDEAE, 0x489E, 0x11D9, {0xA9, 0xCD, 0x00, 0x0D, 0x56, 0x96, 0x52, 0x51}};
// {E847030C-BBBA-4657-AF6D-484AA42BF1FE}
const GUID IID_IBackgroundCopyJob5 = {0xE847030C, 0xBBBA, 0x4657, {0xAF, 0x6D, 0x48, 0x4A, 0xA4, 0x2B, 0xF1, 0xFE}};

} // namespace WinBits

namespace TransferService {

using namespace WinBits;

namespace {

// Copies the QUuid fields one to one, with Data4 taking all 8 bytes, so CreateJob and GetId report
// the same GUID for a record whose id string came from that uuid.
GUID toGuid(const QUuid& uuid)
{
    GUID guid;
    guid.Data1 = uuid.data1;
    guid.Data2 = uuid.data2;
    guid.Data3 = uuid.data3;
    for (int i = 0; i < 8; ++i)
        guid.Data4[i] = uuid.data4[i];
    return guid;
}

// Windows paths come with "\".
QString localPath(const QString& name)
{
    // Backslashes become "/" before cleanPath, so "C:\dir\..\a.txt" turns into "C:/a.txt". Without
    // the replace, cleanPath would not see the ".." as a separate component.
    QString path = name;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::cleanPath(path);
}

// On the worker's own thread the call is made directly, because a BlockingQueuedConnection to the
// current thread deadlocks. Otherwise the caller waits until release has run, so the transfer's
// file is closed before it continues; Cancel relies on this before removing the temp file.
void stopTransfer(const QString& id)
{
    CTransferWorker* worker = CTransferWorker::instance();
    if (QThread::currentThread() == worker->thread())
        worker->stopJob(id);
    else
        QMetaObject::invokeMethod(worker, "stopJob", Qt::BlockingQueuedConnection, Q_ARG(QString, id));
}

void stopAll()
{
    CTransferWorker* worker = CTransferWorker::instance();
    if (QThread::currentThread() == worker->thread())
        worker->stopAll();
    else
        QMetaObject::invokeMethod(worker, "stopAll", Qt::BlockingQueuedConnection);
}

// Loads the jobs of the current machine root; the transfers of another
// root stop. Called without the lock.
void ensureLoaded()
{
    CJobStore& store = CJobStore::instance();
    // The lock is dropped before stopAll because stopAll blocks on the worker thread, whose slots
    // take this same mutex; keeping it would deadlock.
    QMutexLocker lock(&store.mutex);
    const QList<JobPtr> left = store.ensureLoaded();
    lock.unlock();
    if (!left.isEmpty())
        stopAll();
}

// Several CJob objects may wrap the same record: the enumerator makes a new one on each Next. For
// that reason all job state lives in the shared record, never in the wrapper.
class CJob : public CRefCounted<IBackgroundCopyJob5>
{
public:
    explicit CJob(JobPtr job)
        : m_job(std::move(job))
    {
    }

    // Hands out the object only for the four job interface ids. The newest of them is granted only
    // when the profile flag is set. On any refusal *object stays null.
    HRESULT QueryInterface(const GUID& interfaceId, void** object) override
    {
        if (!object)
            return WinCom::E_POINTER;
        *object = nullptr;
        if (interfaceId != IID_IBackgroundCopyJob && interfaceId != IID_IBackgroundCopyJob2
            && interfaceId != IID_IBackgroundCopyJob4 && interfaceId != IID_IBackgroundCopyJob5)
            return WinCom::E_NOINTERFACE;
        // An older service's jobs have no properties.
        if (interfaceId == IID_IBackgroundCopyJob5
            && !Machine::profileFlag(QStringLiteral("Services/TransferJobProperties")))
            return WinCom::E_NOINTERFACE;
        // The caller receives the added reference on top of whatever references it already holds.
        AddRef();
        *object = static_cast<IBackgroundCopyJob5*>(this);
        return S_OK;
    }

    HRESULT AddFile(const QString& remoteUrl, const QString& localName) override
    {
        const QUrl url(remoteUrl);
        const QString scheme = url.scheme().toLower();
        if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
            return E_INVALIDARG;
        const QString local = localPath(localName);
        const QFileInfo info(local);
        if (local.isEmpty() || !info.isAbsolute() || info.fileName().isEmpty())
            return E_INVALIDARG;
        if (!info.absoluteDir().exists())
            return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
        QMutexLocker lock(&store().mutex);
        // A second AddFile reports BG_E_TOO_MANY_FILES before the state is checked, even on a job
        // that is no longer editable.
        if (!m_job->localName.isEmpty())
            return BG_E_TOO_MANY_FILES;
        if (!editable())
            return BG_E_INVALID_STATE;
        m_job->remoteUrl = url.toString(QUrl::FullyEncoded);
        m_job->localName = local;
        // The partial file sits in the target's own directory under "BIT" plus eight uppercase hex
        // digits of a fresh uuid. This keeps Complete's rename inside one directory.
        m_job->tempName = info.absoluteDir().filePath(
            QStringLiteral("BIT%1.tmp").arg(QUuid::createUuid().toString(QUuid::Id128).left(8).toUpper()));
        touchLocked();
        return S_OK;
    }

    // A job that is already queued, connecting or transferring is left alone. Only suspended and
    // failed jobs are queued again. A job that is transferred, acknowledged or cancelled is
    // refused.
    HRESULT Resume() override
    {
        QMutexLocker lock(&store().mutex);
        switch (m_job->state) {
        case BG_JOB_STATE_CONNECTING:
        case BG_JOB_STATE_TRANSFERRING:
        case BG_JOB_STATE_QUEUED:
            return S_OK;
        case BG_JOB_STATE_SUSPENDED:
        case BG_JOB_STATE_ERROR:
        case BG_JOB_STATE_TRANSIENT_ERROR:
            break;
        default:
            return BG_E_INVALID_STATE;
        }
        if (m_job->localName.isEmpty())
            return BG_E_EMPTY;
        // A retry keeps counting the time without progress.
        if (m_job->state != BG_JOB_STATE_TRANSIENT_ERROR) {
            m_job->lastProgressMs = CJobStore::nowMs();
            m_job->mostTransferred = 0;
        }
        m_job->state = BG_JOB_STATE_QUEUED;
        m_job->error = 0;
        // The bump makes a pending retry timer and any in-flight transfer callbacks for the old
        // generation do nothing.
        ++m_job->generation;
        touchLocked();
        const QString id = m_job->id;
        lock.unlock();
        // The queued call runs after the lock is released. startJob checks again, under the lock,
        // that the job is still QUEUED.
        QMetaObject::invokeMethod(CTransferWorker::instance(), "startJob", Qt::QueuedConnection, Q_ARG(QString, id));
        return S_OK;
    }

    // Every non-final state may be suspended, an already suspended one included. The state is set
    // before the transfer is stopped, so a callback racing with the stop sees a changed generation
    // and releases instead of writing.
    HRESULT Suspend() override
    {
        QMutexLocker lock(&store().mutex);
        if (!editable())
            return BG_E_INVALID_STATE;
        m_job->state = BG_JOB_STATE_SUSPENDED;
        ++m_job->generation;
        touchLocked();
        const QString id = m_job->id;
        lock.unlock();
        stopTransfer(id);
        return S_OK;
    }

    // A transferred job that was never completed can still be cancelled. Removing the record first
    // makes touchLocked on any other wrapper of it stop saving.
    HRESULT Cancel() override
    {
        QMutexLocker lock(&store().mutex);
        if (m_job->state == BG_JOB_STATE_ACKNOWLEDGED || m_job->state == BG_JOB_STATE_CANCELLED)
            return BG_E_INVALID_STATE;
        m_job->state = BG_JOB_STATE_CANCELLED;
        ++m_job->generation;
        store().remove(m_job);
        store().save();
        const QString id = m_job->id;
        const QString temp = m_job->tempName;
        lock.unlock();
        stopTransfer(id);
        // The temp file is removed only after stopTransfer has closed and deleted the worker's
        // QFile for it.
        if (!temp.isEmpty())
            QFile::remove(temp);
        return S_OK;
    }

    // A failed rename returns E_ACCESSDENIED and leaves the job TRANSFERRED, so Complete can be
    // called again.
    HRESULT Complete() override
    {
        QMutexLocker lock(&store().mutex);
        if (m_job->state != BG_JOB_STATE_TRANSFERRED)
            return BG_E_INVALID_STATE;
        // One rename: the old file, if any, is replaced whole.
        if (std::rename(QFile::encodeName(m_job->tempName).constData(),
                        QFile::encodeName(m_job->localName).constData())
            != 0)
            return E_ACCESSDENIED;
        // Once acknowledged, the record leaves the store and is no longer listed by EnumJobs.
        m_job->state = BG_JOB_STATE_ACKNOWLEDGED;
        store().remove(m_job);
        store().save();
        return S_OK;
    }

    HRESULT GetState(BG_JOB_STATE* state) override
    {
        return readLocked(state, [this](BG_JOB_STATE& out) { out = m_job->state; });
    }

    HRESULT GetProgress(BG_JOB_PROGRESS* progress) override
    {
        return readLocked(progress, [this](BG_JOB_PROGRESS& out) {
            out.BytesTotal = m_job->bytesTotal;
            out.BytesTransferred = m_job->bytesTransferred;
            // A job holds at most one file (see AddFile), so both file counts are 0 or 1.
            out.FilesTotal = m_job->localName.isEmpty() ? 0 : 1;
            out.FilesTransferred =
                (m_job->state == BG_JOB_STATE_TRANSFERRED || m_job->state == BG_JOB_STATE_ACKNOWLEDGED) ? 1 : 0;
        });
    }

    HRESULT GetTimes(BG_JOB_TIMES* times) override
    {
        return readLocked(times, [this](BG_JOB_TIMES& out) {
            out.CreationTime = m_job->created;
            out.ModificationTime = m_job->modified;
            out.TransferCompletionTime = m_job->completed;
        });
    }

    HRESULT GetDisplayName(QString* name) override
    {
        return readLocked(name, [this](QString& out) { out = m_job->displayName; });
    }

    // Reads id without the lock. In the code shown, id is written only when the record is created.
    HRESULT GetId(GUID* id) override
    {
        if (!id)
            return WinCom::E_POINTER;
        *id = toGuid(QUuid(m_job->id));
        return S_OK;
    }

    HRESULT GetErrorCode(HRESULT* code) override
    {
        return readLocked(code, [this](HRESULT& out) { out = m_job->error; });
    }

    // Allowed in any state. The worker multiplies the value by store.secondMs, so it counts in the
    // service's seconds.
    HRESULT SetNoProgressTimeout(ULONG seconds) override
    {
        QMutexLocker lock(&store().mutex);
        m_job->noProgressTimeout = seconds;
        touchLocked();
        return S_OK;
    }

    HRESULT SetPriority(BG_JOB_PRIORITY priority) override
    {
        // Accepts any value from FOREGROUND to LOW inclusive, by enumerator order.
        if (priority < BG_JOB_PRIORITY_FOREGROUND || priority > BG_JOB_PRIORITY_LOW)
            return E_INVALIDARG;
        QMutexLocker lock(&store().mutex);
        m_job->priority = priority;
        touchLocked();
        return S_OK;
    }

    HRESULT SetProxySettings(BG_JOB_PROXY_USAGE usage, const QString& proxyList, const QString& bypassList) override
    {
        // OVERRIDE needs a non-empty proxy list. Every other usage needs both lists empty. For
        // example, PRECONFIG with "host:8080" returns E_INVALIDARG.
        const bool withList = usage == BG_JOB_PROXY_USAGE_OVERRIDE;
        if (usage < BG_JOB_PROXY_USAGE_PRECONFIG || usage > BG_JOB_PROXY_USAGE_OVERRIDE
            || withList == proxyList.isEmpty() || (!withList && !bypassList.isEmpty()))
            return E_INVALIDARG;
        QMutexLocker lock(&store().mutex);
        m_job->proxyUsage = usage;
        m_job->proxyList = proxyList;
        m_job->bypassList = bypassList;
        touchLocked();
        return S_OK;
    }

    // Only basic credentials for the proxy are taken. A null user name is stored as an empty but
    // non-null string, because the worker applies proxy credentials only when proxyUser is
    // non-null.
    HRESULT SetCredentials(const BG_AUTH_CREDENTIALS* credentials) override
    {
        if (!credentials || credentials->Scheme != BG_AUTH_SCHEME_BASIC)
            return E_INVALIDARG;
        if (credentials->Target != BG_AUTH_TARGET_PROXY)
            return E_INVALIDARG;
        QMutexLocker lock(&store().mutex);
        m_job->proxyUser = credentials->UserName.isNull() ? QString(QLatin1String("")) : credentials->UserName;
        m_job->proxyPassword = credentials->Password;
        return S_OK;
    }

    HRESULT SetPeerCachingFlags(DWORD flags) override
    {
        QMutexLocker lock(&store().mutex);
        m_job->peerCachingFlags = flags;
        return S_OK;
    }

    // Only the maximum download size is supported, and only while the job is editable. The worker
    // treats 0 as no limit.
    HRESULT SetProperty(BITS_JOB_PROPERTY_ID id, BITS_JOB_PROPERTY_VALUE value) override
    {
        if (id != BITS_JOB_PROPERTY_MAX_DOWNLOAD_SIZE)
            return E_INVALIDARG;
        QMutexLocker lock(&store().mutex);
        if (!editable())
            return BG_E_INVALID_STATE;
        m_job->maxDownloadSize = value.Uint64;
        touchLocked();
        return S_OK;
    }

    HRESULT GetProperty(BITS_JOB_PROPERTY_ID id, BITS_JOB_PROPERTY_VALUE* value) override
    {
        if (id != BITS_JOB_PROPERTY_MAX_DOWNLOAD_SIZE)
            return E_INVALIDARG;
        return readLocked(value, [this](BITS_JOB_PROPERTY_VALUE& out) { out.Uint64 = m_job->maxDownloadSize; });
    }

private:
    // Shorthand for the process-wide store, whose mutex guards every record.
    static CJobStore& store() { return CJobStore::instance(); }
    // The getters: the caller's place is filled under the store's lock.
    template <typename Out, typename Fill>
    HRESULT readLocked(Out* out, const Fill& fill)
    {
        if (!out)
            return WinCom::E_POINTER;
        QMutexLocker lock(&store().mutex);
        fill(*out);
        return S_OK;
    }
    // False only for the three final states.
    bool editable() const
    {
        return m_job->state != BG_JOB_STATE_TRANSFERRED && m_job->state != BG_JOB_STATE_ACKNOWLEDGED
               && m_job->state != BG_JOB_STATE_CANCELLED;
    }
    // The caller must hold the mutex. Nothing is saved for a record the store no longer holds, so
    // a wrapper of a cancelled or completed job cannot write it back.
    void touchLocked()
    {
        m_job->modified = QDateTime::currentDateTimeUtc();
        if (store().holds(m_job))
            store().save();
    }

    JobPtr m_job;
};

// Holds a copy of the store's pointer list taken by EnumJobs. Later state changes on those records
// show through, but jobs created afterwards are not included.
class CJobEnumerator : public CRefCounted<IEnumBackgroundCopyJobs>
{
public:
    explicit CJobEnumerator(QList<JobPtr> jobs)
        : m_jobs(std::move(jobs))
    {
    }

    HRESULT GetCount(ULONG* count) override
    {
        if (!count)
            return WinCom::E_POINTER;
        *count = ULONG(m_jobs.size());
        return S_OK;
    }

    // Exactly one job per call. At the end it returns S_FALSE, with *job null and *fetched 0.
    HRESULT Next(ULONG count, IBackgroundCopyJob** job, ULONG* fetched) override
    {
        if (!job || count != 1)
            return E_INVALIDARG;
        *job = nullptr;
        if (fetched)
            *fetched = 0;
        if (m_next >= m_jobs.size())
            return S_FALSE;
        *job = new CJob(m_jobs.at(m_next++));
        if (fetched)
            *fetched = 1;
        return S_OK;
    }

private:
    QList<JobPtr> m_jobs;
    int m_next = 0;
};

class CManager : public CRefCounted<IBackgroundCopyManager>
{
public:
    // A new job is a download job with a non-empty name. It starts SUSPENDED and is saved at once.
    // ensureLoaded runs before the lock is taken because it locks the same mutex.
    HRESULT CreateJob(const QString& displayName, BG_JOB_TYPE type, GUID* jobId, IBackgroundCopyJob** job) override
    {
        if (!job || !jobId)
            return WinCom::E_POINTER;
        *job = nullptr;
        if (type != BG_JOB_TYPE_DOWNLOAD || displayName.isEmpty())
            return E_INVALIDARG;
        ensureLoaded();
        auto record = std::make_shared<jobRecord_t>();
        const QUuid uuid = QUuid::createUuid();
        // The braced string form of the uuid; GetId parses it back with QUuid(QString).
        record->id = uuid.toString();
        record->displayName = displayName;
        record->created = record->modified = QDateTime::currentDateTimeUtc();
        record->state = BG_JOB_STATE_SUSPENDED;
        CJobStore& store = CJobStore::instance();
        QMutexLocker lock(&store.mutex);
        store.jobs().append(record);
        store.save();
        *jobId = toGuid(uuid);
        *job = new CJob(record);
        return S_OK;
    }

    // The flags are ignored: every job in the store is enumerated.
    HRESULT EnumJobs(DWORD /*flags*/, IEnumBackgroundCopyJobs** jobs) override
    {
        if (!jobs)
            return WinCom::E_POINTER;
        ensureLoaded();
        CJobStore& store = CJobStore::instance();
        QMutexLocker lock(&store.mutex);
        *jobs = new CJobEnumerator(store.jobs());
        return S_OK;
    }
};

} // namespace

// Loads the store for the current root before the manager is handed out.
IBackgroundCopyManager* createManager()
{
    ensureLoaded();
    return new CManager();
}

} // namespace TransferService

namespace TransferTestControl {

using namespace TransferService;

// Appends a record in any given state and with any creation time, skipping the checks CreateJob
// makes. Returns the new id string.
QString addLeftoverJob(const QString& displayName, WinBits::BG_JOB_STATE state, const QDateTime& creationUtc)
{
    ensureLoaded();
    auto record = std::make_shared<jobRecord_t>();
    record->id = QUuid::createUuid().toString();
    record->displayName = displayName;
    record->state = state;
    record->created = record->modified = creationUtc;
    CJobStore& store = CJobStore::instance();
    QMutexLocker lock(&store.mutex);
    store.jobs().append(record);
    store.save();
    return record->id;
}

// The fields are copied under the lock, so the caller gets a snapshot that later transfers do not
// change.
QList<jobInfo_t> jobs()
{
    ensureLoaded();
    CJobStore& store = CJobStore::instance();
    QMutexLocker lock(&store.mutex);
    QList<jobInfo_t> list;
    for (const JobPtr& job : store.jobs()) {
        jobInfo_t info;
        info.id = job->id;
        info.displayName = job->displayName;
        info.state = job->state;
        info.creationTime = job->created;
        info.remoteUrl = job->remoteUrl;
        info.localName = job->localName;
        list.append(info);
    }
    return list;
}

// The worker reads these timings under the same mutex.
void setRetryDelayMs(int ms)
{
    QMutexLocker lock(&CJobStore::instance().mutex);
    CJobStore::instance().retryDelayMs = ms;
}

void setSecondMs(int ms)
{
    QMutexLocker lock(&CJobStore::instance().mutex);
    CJobStore::instance().secondMs = ms;
}

void setConnectionTimeoutMs(int ms)
{
    QMutexLocker lock(&CJobStore::instance().mutex);
    CJobStore::instance().connectionTimeoutMs = ms;
}

// Drops the loaded jobs and restores the default timings: a 600000 ms retry delay, 1000 ms per
// service second and a 60000 ms connection timeout. The lock is released before shutdown, which
// blocks on the worker thread's stopAll. instance() creates the worker again when it is next
// needed.
void reset()
{
    CJobStore& store = CJobStore::instance();
    QMutexLocker lock(&store.mutex);
    store.forget();
    store.retryDelayMs = 600000;
    store.secondMs = 1000;
    store.connectionTimeoutMs = 60000;
    lock.unlock();
    CTransferWorker::shutdown();
}

} // namespace TransferTestControl
