/*
 * Runs HTTP(S) downloads for queued job records on one dedicated thread that holds a single
 * CTransferWorker. startJob opens a fresh partial file and issues a GET. readyRead drives onData,
 * which checks the status and Content-Length once and then appends bytes and tracks progress.
 * finished drives onFinished, which sorts the outcome into transferred, error or transient error.
 * A transient error sets a timer that queues the job again until its no-progress time runs out.
 * Each transfer remembers the record's generation, so callbacks for a job changed in the meantime
 * release the transfer instead of touching the record.
 */
#include "Platform/TransferWorker.h"

#include "Platform/WinNetwork.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <limits>

#include <fcntl.h>
#include <unistd.h>

namespace TransferService {

namespace {

// What a reply may hold before it stops reading from the connection.
const qint64 kReadBufferBytes = 1024 * 1024;

// The lazily created thread and worker, both guarded by g_instanceMutex.
QMutex g_instanceMutex;
QThread* g_thread = nullptr;
CTransferWorker* g_worker = nullptr;

// Registered with qAddPostRoutine, so transfers are stopped and the thread is joined when
// QCoreApplication is destroyed.
void shutdownAtExit()
{
    CTransferWorker::shutdown();
}

// "http=http://host:port https=..." or "host:port" for every scheme.
QNetworkProxy overrideProxy(const QString& list, const QString& scheme)
{
    const QStringList entries = list.split(QRegularExpression(QStringLiteral("[ ;]")), Qt::SkipEmptyParts);
    for (const QString& entry : entries) {
        QString address = entry;
        const int equals = entry.indexOf(QLatin1Char('='));
        if (equals >= 0) {
            if (entry.left(equals).compare(scheme, Qt::CaseInsensitive) != 0)
                continue;
            address = entry.mid(equals + 1);
        }
        const QUrl url = QUrl::fromUserInput(address);
        if (url.host().isEmpty())
            continue;
        return QNetworkProxy(QNetworkProxy::HttpProxy, url.host(), quint16(url.port(80)));
    }
    return QNetworkProxy(QNetworkProxy::NoProxy);
}

// OVERRIDE reads the job's list, PRECONFIG takes the first system proxy for the URL, and any other
// usage connects directly.
QNetworkProxy proxyFor(const jobRecord_t& job, const QUrl& url)
{
    QNetworkProxy proxy(QNetworkProxy::NoProxy);
    if (job.proxyUsage == WinBits::BG_JOB_PROXY_USAGE_OVERRIDE) {
        proxy = overrideProxy(job.proxyList, url.scheme());
    } else if (job.proxyUsage == WinBits::BG_JOB_PROXY_USAGE_PRECONFIG) {
        const QList<QNetworkProxy> proxies = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url));
        if (!proxies.isEmpty())
            proxy = proxies.first();
    }
    // Credentials are attached only when a proxy was actually chosen.
    if (proxy.type() != QNetworkProxy::NoProxy && !job.proxyUser.isNull()) {
        proxy.setUser(job.proxyUser);
        proxy.setPassword(job.proxyPassword);
    }
    return proxy;
}

// Any status of 500 or above counts as transient whatever the error; otherwise only the listed
// connection-level errors do.
bool isTransient(QNetworkReply::NetworkError error, int status)
{
    if (status >= 500)
        return true;
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // the connection time-out
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

// How long the server asked not to be tried again (Retry-After: seconds or
// an HTTP date), in the service's milliseconds; 0 when it asked nothing.
qint64 retryAfterMs(const QNetworkReply* reply, int secondMs)
{
    // Example with secondMs 1000: "120" gives 120000. A date 2.3 s ahead gives ms 2300, then
    // (2300+999)/1000 = 3 seconds, then 3000. A past date or a negative number gives 0.
    const QByteArray value = reply->rawHeader("Retry-After").trimmed();
    if (value.isEmpty())
        return 0;
    bool number = false;
    qint64 seconds = value.toLongLong(&number);
    if (!number) {
        const QDateTime at = QDateTime::fromString(QString::fromLatin1(value), Qt::RFC2822Date);
        if (!at.isValid())
            return 0;
        // Up to the next whole second: what is left of the current one
        // counts, or the server would be asked before its time.
        const qint64 ms = QDateTime::currentDateTimeUtc().msecsTo(at);
        seconds = ms > 0 ? (ms + 999) / 1000 : 0;
    }
    // Seconds are capped at 2^31 before the multiply, so the product stays well within qint64.
    return qBound<qint64>(0, seconds, qint64(1) << 31) * secondMs;
}

int delayMs(qint64 ms)
{
    // QTimer takes an int, so longer delays are cut to INT_MAX and negative ones to 0.
    return int(qBound<qint64>(0, ms, std::numeric_limits<int>::max()));
}

} // namespace

// The worker is moved to its thread before the thread starts, so its slots, timers and reply
// signals all run there.
CTransferWorker* CTransferWorker::instance()
{
    QMutexLocker lock(&g_instanceMutex);
    if (!g_worker) {
        g_thread = new QThread();
        g_thread->setObjectName(QStringLiteral("TransferService"));
        g_worker = new CTransferWorker();
        g_worker->moveToThread(g_thread);
        g_thread->start();
        qAddPostRoutine(shutdownAtExit);
    }
    return g_worker;
}

// Must not run on the worker thread, since the blocking call to its own thread would deadlock.
// Deleting follows wait(), so no worker slot is still running.
void CTransferWorker::shutdown()
{
    QMutexLocker lock(&g_instanceMutex);
    if (!g_worker)
        return;
    QMetaObject::invokeMethod(g_worker, "stopAll", Qt::BlockingQueuedConnection);
    g_thread->quit();
    g_thread->wait();
    delete g_worker;
    delete g_thread;
    g_worker = nullptr;
    g_thread = nullptr;
}

void CTransferWorker::startJob(const QString& id)
{
    // A job that already has a live transfer is not started twice.
    if (m_transfers.contains(id))
        return;
    CJobStore& store = CJobStore::instance();
    QMutexLocker lock(&store.mutex);
    const JobPtr job = store.find(id);
    if (!job || job->state != WinBits::BG_JOB_STATE_QUEUED)
        return;
    // A resume does not ask the server sooner than it asked to be asked:
    // the job waits, within its no-progress time.
    const qint64 waitMs = job->notBeforeMs - CJobStore::nowMs();
    if (waitMs > 0) {
        const qint64 leftMs =
            qint64(job->noProgressTimeout) * store.secondMs - (CJobStore::nowMs() - job->lastProgressMs);
        scheduleRetry(job, job->generation, delayMs(qMin(waitMs, leftMs)));
        return;
    }
    if (!WinNetwork::IsNetworkAlive(nullptr)) {
        // With no network the try counts as transient, so it is retried within the no-progress
        // time.
        transientLocked(job, WinBits::HRESULT_CONNECTION_FAILED);
        return;
    }
    // The partial file lies beside the target, where others may write: each
    // try makes it new, never opened through a link. Whatever stands at its
    // name (our partial file of a try before, or a link put there
    // meanwhile) goes itself.
    const QByteArray tempName = QFile::encodeName(job->tempName);
    ::unlink(tempName.constData());
    const int fd = ::open(tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    auto* file = new QFile();
    // If QFile does not take the descriptor, it is closed here and the job fails with
    // E_ACCESSDENIED.
    if (fd < 0 || !file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        if (fd >= 0)
            ::close(fd);
        delete file;
        failLocked(job, WinBits::E_ACCESSDENIED);
        return;
    }
    job->state = WinBits::BG_JOB_STATE_CONNECTING;
    job->bytesTransferred = 0;
    // The size stays unknown until onData sees Content-Length. Each try starts from byte 0.
    job->bytesTotal = WinBits::BG_SIZE_UNKNOWN;
    job->modified = QDateTime::currentDateTimeUtc();
    // The new generation is stored in the transfer, so only callbacks of this try act on the
    // record.
    ++job->generation;
    const QUrl url(job->remoteUrl);

    transfer_t transfer;
    transfer.job = job;
    transfer.generation = job->generation;
    transfer.file = file;
    // One manager per transfer, so each job's proxy applies only to its own request.
    transfer.manager = new QNetworkAccessManager(this);
    transfer.manager->setProxy(proxyFor(*job, url));
    // Read under the lock; the network setup below runs after the lock is released.
    const int connectionTimeout = store.connectionTimeoutMs;
    store.save();
    lock.unlock();

    WinNetwork::LoadMachineTlsRoots();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    // Follows redirects, but not from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    // A stall longer than this aborts the reply with OperationCanceledError, which isTransient
    // treats as transient.
    request.setTransferTimeout(connectionTimeout);
    transfer.reply = transfer.manager->get(request);
    // Without a bound Qt reads ahead of the writes into memory, up to the
    // whole file.
    transfer.reply->setReadBufferSize(kReadBufferBytes);
    // The lambdas find the transfer by id, so after release their lookup fails and they return.
    connect(transfer.reply, &QNetworkReply::readyRead, this, [this, id] { onData(id); });
    connect(transfer.reply, &QNetworkReply::finished, this, [this, id] { onFinished(id); });
    m_transfers.insert(id, transfer);
}

// The first call that carries data decides the status and size. Later calls only append. Progress
// lives in memory; the store is saved only on state changes.
void CTransferWorker::onData(const QString& id)
{
    auto it = m_transfers.find(id);
    if (it == m_transfers.end() || !it->reply)
        return;
    transfer_t& transfer = *it;
    CJobStore& store = CJobStore::instance();
    QMutexLocker lock(&store.mutex);
    const JobPtr job = transfer.job;
    if (job->generation != transfer.generation || !store.holds(job)) {
        lock.unlock();
        release(id);
        return;
    }
    if (!transfer.sized) {
        const int status = transfer.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status >= 300) {
            // The body of a refusal is no part of the file.
            transfer.reply->readAll();
            return;
        }
        const QVariant length = transfer.reply->header(QNetworkRequest::ContentLengthHeader);
        if (!length.isValid()) {
            failLocked(job, WinBits::BG_E_MISSING_FILE_SIZE);
            lock.unlock();
            release(id);
            return;
        }
        job->bytesTotal = length.toULongLong();
        if (job->maxDownloadSize != 0 && job->bytesTotal > job->maxDownloadSize) {
            // Refused as announced: not a byte of it is written.
            failLocked(job, WinBits::BG_E_MAX_DOWNLOAD_SIZE_LIMIT_REACHED);
            lock.unlock();
            release(id);
            return;
        }
        transfer.sized = true;
        job->state = WinBits::BG_JOB_STATE_TRANSFERRING;
        store.save();
    }
    const QByteArray data = transfer.reply->readAll();
    if (!data.isEmpty()) {
        // Example: with a limit of 1000, 900 bytes written and a 200-byte chunk, 1100 exceeds the
        // limit and the job fails without writing the chunk.
        if (job->maxDownloadSize != 0 && job->bytesTransferred + quint64(data.size()) > job->maxDownloadSize) {
            failLocked(job, WinBits::BG_E_MAX_DOWNLOAD_SIZE_LIMIT_REACHED);
            lock.unlock();
            release(id);
            return;
        }
        if (transfer.file->write(data) != data.size()) {
            failLocked(job, HRESULT_FROM_WIN32(ERROR_WRITE_FAULT));
            lock.unlock();
            release(id);
            return;
        }
        job->bytesTransferred += quint64(data.size());
        // A high-water mark: every try restarts at 0, so re-downloading bytes an earlier try
        // already had is not progress. Example: after an earlier 500 bytes, lastProgressMs moves
        // only at byte 501.
        if (job->bytesTransferred > job->mostTransferred) {
            job->mostTransferred = job->bytesTransferred;
            job->lastProgressMs = CJobStore::nowMs();
        }
    }
}

void CTransferWorker::onFinished(const QString& id)
{
    auto it = m_transfers.find(id);
    if (it == m_transfers.end() || !it->reply)
        return;
    // Drains whatever arrived with finished. onData may release the transfer, so it is looked up
    // again.
    onData(id);
    it = m_transfers.find(id);
    if (it == m_transfers.end() || !it->reply)
        return;
    transfer_t& transfer = *it;
    const QNetworkReply::NetworkError error = transfer.reply->error();
    const int status = transfer.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The file is flushed and closed before the outcome is decided, so a TRANSFERRED job's partial
    // file is complete for Complete's rename.
    const bool flushed = transfer.file->flush();
    transfer.file->close();

    CJobStore& store = CJobStore::instance();
    QMutexLocker lock(&store.mutex);
    const JobPtr job = transfer.job;
    if (job->generation == transfer.generation && store.holds(job)) {
        // Any Retry-After on this reply replaces the previous wait; without one the wait is
        // cleared.
        job->notBeforeMs = 0;
        if (const qint64 askedMs = retryAfterMs(transfer.reply, store.secondMs))
            job->notBeforeMs = CJobStore::nowMs() + askedMs;
        if (error == QNetworkReply::SslHandshakeFailedError) {
            failLocked(job, WinBits::HRESULT_CERT_UNTRUSTED);
        } else if (isTransient(error, status)) {
            // Example: 503 records BG_E_HTTP_ERROR_BASE + 503; network errors without a server
            // status record HRESULT_CONNECTION_FAILED.
            transientLocked(job, status >= 500 ? WinBits::BG_E_HTTP_ERROR_BASE + status
                                               : WinBits::HRESULT_CONNECTION_FAILED);
        } else if (status >= 300 || (error != QNetworkReply::NoError && status >= 200)) {
            failLocked(job, WinBits::BG_E_HTTP_ERROR_BASE + status);
        } else if (error != QNetworkReply::NoError) {
            failLocked(job, WinBits::HRESULT_CONNECTION_FAILED);
        } else if (!transfer.sized) {
            // An empty body never reached readyRead.
            const QVariant length = transfer.reply->header(QNetworkRequest::ContentLengthHeader);
            // Content-Length 0 completes with an empty file. A non-zero length with no data
            // arriving is retried.
            if (!length.isValid())
                failLocked(job, WinBits::BG_E_MISSING_FILE_SIZE);
            else if (length.toULongLong() != 0)
                transientLocked(job, WinBits::HRESULT_CONNECTION_FAILED);
            else {
                job->bytesTotal = 0;
                job->state = WinBits::BG_JOB_STATE_TRANSFERRED;
                job->completed = QDateTime::currentDateTimeUtc();
            }
        } else if (!flushed) {
            failLocked(job, HRESULT_FROM_WIN32(ERROR_WRITE_FAULT));
        } else if (job->bytesTransferred != job->bytesTotal) {
            // Fewer or more bytes than announced counts as an interrupted connection and is
            // retried.
            transientLocked(job, WinBits::HRESULT_CONNECTION_FAILED);
        } else {
            job->state = WinBits::BG_JOB_STATE_TRANSFERRED;
            job->completed = QDateTime::currentDateTimeUtc();
            job->error = 0;
        }
        job->modified = QDateTime::currentDateTimeUtc();
        store.save();
    }
    lock.unlock();
    release(id);
}

// The caller holds the mutex. The generation bump makes every outstanding callback and timer of
// this job do nothing.
void CTransferWorker::failLocked(const JobPtr& job, HRESULT error)
{
    job->state = WinBits::BG_JOB_STATE_ERROR;
    job->error = error;
    job->modified = QDateTime::currentDateTimeUtc();
    ++job->generation;
    CJobStore::instance().save();
}

// Example with secondMs 1000 and retryDelayMs 600000: timeout 1200 s and 100 s silent gives
// 1100000 ms left. With no server wait the delay is max(600000, negative) = 600000. Once silence
// reaches the limit, the error is final.
void CTransferWorker::transientLocked(const JobPtr& job, HRESULT error)
{
    CJobStore& store = CJobStore::instance();
    const qint64 silentMs = CJobStore::nowMs() - job->lastProgressMs;
    const qint64 limitMs = qint64(job->noProgressTimeout) * store.secondMs;
    if (silentMs >= limitMs) {
        failLocked(job, error);
        return;
    }
    job->state = WinBits::BG_JOB_STATE_TRANSIENT_ERROR;
    job->error = error;
    job->modified = QDateTime::currentDateTimeUtc();
    // The timer is tied to this generation; any later state change cancels its effect.
    const int generation = ++job->generation;
    store.save();
    const qint64 askedMs = job->notBeforeMs - CJobStore::nowMs();
    scheduleRetry(job, generation, delayMs(qMin(qMax<qint64>(store.retryDelayMs, askedMs), limitMs - silentMs)));
}

// The timer lives on the worker's thread. When it fires, it acts only if the job is unchanged
// since it was set.
void CTransferWorker::scheduleRetry(const JobPtr& job, int generation, int delayMs)
{
    QTimer::singleShot(delayMs, this, [this, job, generation] {
        CJobStore& store = CJobStore::instance();
        QMutexLocker lock(&store.mutex);
        // A transient error's retry, or a resumed job that waited for the
        // server's time.
        if (job->generation != generation
            || (job->state != WinBits::BG_JOB_STATE_TRANSIENT_ERROR && job->state != WinBits::BG_JOB_STATE_QUEUED)
            || !store.holds(job))
            return;
        const qint64 limitMs = qint64(job->noProgressTimeout) * store.secondMs;
        if (CJobStore::nowMs() - job->lastProgressMs >= limitMs) {
            // Keeps the error code of the last try as the final error.
            failLocked(job, job->error);
            return;
        }
        job->state = WinBits::BG_JOB_STATE_QUEUED;
        const QString id = job->id;
        // startJob takes the same mutex, so it is released first.
        lock.unlock();
        startJob(id);
    });
}

void CTransferWorker::release(const QString& id)
{
    // Taking the entry out first makes later callbacks for this id return at once.
    transfer_t transfer = m_transfers.take(id);
    if (transfer.reply) {
        // Disconnected before abort, because abort emits finished, which would otherwise re-enter
        // onFinished.
        transfer.reply->disconnect(this);
        transfer.reply->abort();
        // deleteLater, since release may be running inside one of this reply's own signals.
        transfer.reply->deleteLater();
    }
    if (transfer.manager)
        transfer.manager->deleteLater();
    delete transfer.file;
}

// Only drops the transfer. The record's state is left as the caller set it.
void CTransferWorker::stopJob(const QString& id)
{
    release(id);
}

void CTransferWorker::stopAll()
{
    // Works on a copy of the keys, because release removes entries from the map.
    const QStringList ids = m_transfers.keys();
    for (const QString& id : ids)
        release(id);
}

} // namespace TransferService
