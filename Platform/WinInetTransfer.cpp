/*
 * Runs HTTP requests on a lazily started network thread and hands their results to blocking
 * callers through a shared transfer record. Work reaches the thread as queued closures. There, the
 * reply's signal handlers take the transfer's mutex, mark the headers, move body bytes into the
 * held buffer up to a limit, record the outcome and wake the condition the caller waits on. The
 * caller's side waits on that condition with a deadline, takes bytes and asks the thread to move
 * more. It closes a transfer by marking it and leaving the abort and release of the reply to a job
 * on the thread.
 */
#include "Platform/WinInetTransfer.h"

#include "Platform/WinInet.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMutexLocker>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QThread>

#include <functional>
#include <memory>

namespace WinInetTransfer {

namespace {

// Bytes held for the caller per transfer; the rest waits in the socket.
constexpr qint64 kPendingLimit = 1024 * 1024;

// The network thread's access manager for the TLS trust a request is made
// with. Qt keeps a server's connection, with the trust it was opened with,
// for the manager's later requests to that server: a root added to or taken
// from the machine would go unnoticed. So a change of trust brings a new
// manager; the one left behind ends with its last reply.
class TrustedManagers
{
public:
    explicit TrustedManagers(QObject* owner)
        : m_owner(owner)
    {
    }

    // The whole configuration is compared: the same trust reuses the manager, any difference
    // replaces it, and the first call always creates one.
    QNetworkAccessManager* forTrust(const QSslConfiguration& trust)
    {
        if (m_current && trust == m_trust)
            return m_current;
        retire(m_current);
        m_current = new QNetworkAccessManager(m_owner);
        m_trust = trust;
        return m_current;
    }

private:
    // Only direct child replies are counted, the ones this manager created. With none, the manager
    // is deleted at once; otherwise it goes when its last reply is destroyed, so two replies in
    // flight set the count to 2.
    static void retire(QNetworkAccessManager* manager)
    {
        if (!manager)
            return;
        const QList<QNetworkReply*> replies =
            manager->findChildren<QNetworkReply*>(QString(), Qt::FindDirectChildrenOnly);
        if (replies.isEmpty()) {
            manager->deleteLater();
            return;
        }
        auto left = std::make_shared<int>(replies.size());
        for (QNetworkReply* reply : replies) {
            QObject::connect(reply, &QObject::destroyed, manager, [manager, left] {
                if (--*left == 0)
                    manager->deleteLater();
            });
        }
    }

    QObject* m_owner;
    QNetworkAccessManager* m_current = nullptr;
    QSslConfiguration m_trust;
};

// The thread all transfers run on, with its access managers.
class NetworkThread : public QThread
{
public:
    void run() override
    {
        // The managers are the context's children and end with it.
        QObject context;
        // Both live on this thread's stack and are published under the lock only while exec runs.
        // The pointers are cleared before they go out of scope, so post refuses work from then on.
        TrustedManagers managers(&context);
        {
            QMutexLocker lock(&m_mutex);
            m_managers = &managers;
            m_context = &context;
            m_ready.wakeAll();
        }
        exec();
        QMutexLocker lock(&m_mutex);
        m_managers = nullptr;
        m_context = nullptr;
    }

    void startAndWait()
    {
        QMutexLocker lock(&m_mutex);
        start();
        // The lock is taken before start, so run cannot publish before this wait begins and its
        // wake cannot be missed.
        while (!m_context)
            m_ready.wait(&m_mutex);
    }

    bool post(const std::function<void(TrustedManagers*)>& work)
    {
        QMutexLocker lock(&m_mutex);
        if (!m_context)
            return false;
        TrustedManagers* managers = m_managers;
        // Queued to the context object, which lives on the network thread, so the work runs there;
        // the managers pointer is read under the lock first.
        return QMetaObject::invokeMethod(m_context, [managers, work] { work(managers); }, Qt::QueuedConnection);
    }

private:
    QMutex m_mutex;
    QWaitCondition m_ready;
    TrustedManagers* m_managers = nullptr;
    QObject* m_context = nullptr;
};

QMutex g_threadMutex;
NetworkThread* g_thread = nullptr;
bool g_stopRegistered = false;

bool post(const std::function<void(TrustedManagers*)>& work)
{
    QMutexLocker lock(&g_threadMutex);
    // Created on first use, and again after stopNetworkThread has cleared it; startAndWait returns
    // only once the new thread accepts work.
    if (!g_thread) {
        g_thread = new NetworkThread;
        g_thread->startAndWait();
        // At the latest the thread ends with the application.
        if (QCoreApplication::instance() && !g_stopRegistered) {
            qAddPostRoutine(stopNetworkThread);
            g_stopRegistered = true;
        }
    }
    return g_thread->post(work);
}

bool isHttpStatusError(QNetworkReply::NetworkError code)
{
    // Qt's codes for HTTP 4xx statuses lie in the first range and those for 5xx in the second. A
    // 404 gives ContentNotFoundError, which is inside the first range.
    return (code >= QNetworkReply::ContentAccessDenied && code <= QNetworkReply::UnknownContentError)
           || (code >= QNetworkReply::InternalServerError && code <= QNetworkReply::UnknownServerError);
}

DWORD errorCode(QNetworkReply::NetworkError code)
{
    switch (code) {
    case QNetworkReply::ConnectionRefusedError:
        return WinInet::ERROR_INTERNET_CANNOT_CONNECT;
    case QNetworkReply::HostNotFoundError:
        return WinInet::ERROR_INTERNET_NAME_NOT_RESOLVED;
    case QNetworkReply::TimeoutError:
        return WinInet::ERROR_INTERNET_TIMEOUT;
    case QNetworkReply::RemoteHostClosedError:
        return WinInet::ERROR_INTERNET_CONNECTION_ABORTED;
    case QNetworkReply::SslHandshakeFailedError:
        return WinInet::ERROR_INTERNET_SECURE_FAILURE;
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return WinInet::ERROR_HTTP_REDIRECT_FAILED;
    case QNetworkReply::ProtocolUnknownError:
        return WinInet::ERROR_INTERNET_UNRECOGNIZED_SCHEME;
    default:
        // Any code not listed, such as the cancellation caused by abort, is reported as 12031.
        return WinInet::ERROR_INTERNET_CONNECTION_RESET;
    }
}

// Network thread, transfer locked.
void noteHeaders(transfer_t& transfer, QNetworkReply* reply)
{
    if (transfer.headers)
        return;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!status.isValid())
        return;
    // A redirect that is being followed is not the answer.
    if (status.toInt() / 100 == 3 && reply->hasRawHeader("Location") && !reply->isFinished())
        return;
    transfer.headers = true;
    transfer.status = status.toInt();
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // A missing Content-Length becomes -1, which HttpQueryInfoW reports as
    // ERROR_HTTP_HEADER_NOT_FOUND.
    transfer.contentLength = length.isValid() ? length.toLongLong() : -1;
    transfer.changed.wakeAll();
}

// Network thread, transfer locked.
void pump(transfer_t& transfer, QNetworkReply* reply)
{
    // Only the room left under the limit is filled: with 900 KiB already held, just 124 KiB more
    // is read and the rest stays in the reply.
    const qint64 space = kPendingLimit - transfer.pending.size();
    if (space > 0 && reply->bytesAvailable() > 0)
        transfer.pending += reply->read(space);
    // Set after the read, so waitForData can tell whether a finished reply still has bytes for a
    // later pump.
    transfer.moreInReply = reply->bytesAvailable() > 0;
    transfer.changed.wakeAll();
}

void startOnNetworkThread(TrustedManagers* managers, const std::shared_ptr<transfer_t>& transfer, const QUrl& url,
                          const QString& agent)
{
    // The trust the caller set for this request.
    const QSslConfiguration trust = QSslConfiguration::defaultConfiguration();
    QNetworkRequest request(url);
    request.setSslConfiguration(trust);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setHeader(QNetworkRequest::UserAgentHeader, agent);
    {
        QMutexLocker lock(&transfer->mutex);
        // A transfer that was closed while this job waited in the queue never starts a request.
        if (transfer->closed)
            return;
    }
    QNetworkReply* reply = managers->forTrust(trust)->get(request);
    // The reply buffers no more than the held-bytes limit, so a slow reader holds back the socket
    // instead of growing memory.
    reply->setReadBufferSize(kPendingLimit);
    {
        QMutexLocker lock(&transfer->mutex);
        transfer->reply = reply;
    }
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [transfer, reply] {
        QMutexLocker lock(&transfer->mutex);
        noteHeaders(*transfer, reply);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [transfer, reply] {
        QMutexLocker lock(&transfer->mutex);
        noteHeaders(*transfer, reply);
        pump(*transfer, reply);
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [transfer, reply] {
        QMutexLocker lock(&transfer->mutex);
        noteHeaders(*transfer, reply);
        const QNetworkReply::NetworkError code = reply->error();
        // An error status still has its page; only a broken transfer fails.
        if (code != QNetworkReply::NoError && !(transfer->headers && isHttpStatusError(code)) && !transfer->error) {
            transfer->error = errorCode(code);
            transfer->errorText = reply->errorString();
        }
        // The pump runs before finished is set, so a waiter woken at the end already sees the last
        // bytes held.
        pump(*transfer, reply);
        transfer->finished = true;
        transfer->changed.wakeAll();
    });
}

} // namespace

void stopNetworkThread()
{
    NetworkThread* thread = nullptr;
    {
        QMutexLocker lock(&g_threadMutex);
        thread = g_thread;
        // g_thread is cleared under the lock and the join happens outside it, so a post made
        // during the stop starts a fresh thread.
        g_thread = nullptr;
    }
    if (thread) {
        thread->quit();
        thread->wait();
        delete thread;
    }
}

bool start(const std::shared_ptr<transfer_t>& transfer, const QUrl& url, const QString& agent)
{
    return post([transfer, url, agent](TrustedManagers* managers) {
        startOnNetworkThread(managers, transfer, url, agent);
    });
}

bool waitForHeaders(const std::shared_ptr<transfer_t>& transfer, DWORD timeoutMs)
{
    // The deadline is fixed once, so repeated wakes never stretch the whole wait beyond timeoutMs.
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&transfer->mutex);
    while (!transfer->headers && !transfer->finished) {
        if (!transfer->changed.wait(&transfer->mutex, deadline))
            return false;
    }
    return true;
}

waited_t waitForData(const std::shared_ptr<transfer_t>& transfer, DWORD timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    QMutexLocker lock(&transfer->mutex);
    // Waits while nothing is held and the reply may still yield bytes; a finished reply that still
    // holds bytes waits for a pump.
    while (transfer->pending.isEmpty() && !(transfer->finished && !transfer->moreInReply)) {
        if (!transfer->changed.wait(&transfer->mutex, deadline))
            return waited_t::TimedOut;
    }
    if (!transfer->pending.isEmpty())
        return waited_t::Data;
    // With nothing held, the end counts as clean unless an error was recorded.
    return transfer->error ? waited_t::Failed : waited_t::End;
}

QByteArray take(const std::shared_ptr<transfer_t>& transfer, qint64 n)
{
    QByteArray bytes;
    bool more = false;
    {
        QMutexLocker lock(&transfer->mutex);
        bytes = transfer->pending.left(int(qMin<qint64>(n, transfer->pending.size())));
        transfer->pending.remove(0, bytes.size());
        // More can come while the reply runs or still holds bytes. Only then is a pump posted, so
        // the room just freed is filled without waiting for the next readyRead.
        more = transfer->moreInReply || !transfer->finished;
    }
    if (more) {
        post([transfer](TrustedManagers*) {
            QMutexLocker lock(&transfer->mutex);
            if (transfer->reply && !transfer->closed)
                pump(*transfer, transfer->reply);
        });
    }
    return bytes;
}

void close(const std::shared_ptr<transfer_t>& transfer)
{
    {
        QMutexLocker lock(&transfer->mutex);
        // Marked and woken at once on the caller's side, so a start job still in the queue sees
        // the mark; the reply itself is handled by a job on its own thread.
        transfer->closed = true;
        transfer->changed.wakeAll();
    }
    post([transfer](TrustedManagers*) {
        QNetworkReply* reply = nullptr;
        {
            QMutexLocker lock(&transfer->mutex);
            reply = transfer->reply;
            transfer->reply = nullptr;
        }
        if (reply) {
            // Disconnecting first keeps abort's finished signal from recording an error or pumping
            // into a closed transfer.
            QObject::disconnect(reply, nullptr, nullptr, nullptr);
            if (!reply->isFinished())
                reply->abort();
            reply->deleteLater();
        }
    });
}

} // namespace WinInetTransfer
