/*
 * Serves the files of one folder over plain HTTP or TLS on a loopback port, from a thread of its
 * own, and can be told per path to misbehave. start launches the thread, moves a context object
 * into it and creates the listening server there. Each connection passes through accept; handle
 * then gathers its head, records the request and gives it to answer, which picks a fault reply or
 * sends the file. The test thread and the server thread share the faults, the requests, the pace,
 * the credentials and the served count under one mutex.
 */
#include "tests/support/LocalHttpServer.h"

#include <QDateTime>
#include <QDir>
#include <functional>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QThread>
#include <QTimer>

namespace {

struct faultEntry_t {
    LocalHttpServer::Fault fault = LocalHttpServer::Fault::None;
    QString argument;
};

// Hands each accepted descriptor to onConnection, so the caller builds the socket instead of it
// being queued as a pending connection.
class CTestTcpServer : public QTcpServer
{
public:
    std::function<void(qintptr)> onConnection;

protected:
    void incomingConnection(qintptr descriptor) override { onConnection(descriptor); }
};

} // namespace

class LocalHttpServer::Core
{
public:
    QString folder;
    // Counts answered requests, not connections: served rises in handle, and accept drops any new
    // connection once the limit is reached.
    int maxRequests = 200;
    // After this many milliseconds the server stops listening; connections already open go on.
    int lifetimeMs = 60000;

    QThread thread;
    QObject* context = nullptr; // lives in the thread
    CTestTcpServer* server = nullptr;
    quint16 port = 0;
    bool tls = false;
    QSslCertificate certificate;
    QSslKey key;

    // Guards the fields from here down, which the test thread sets or reads while the server
    // thread uses them.
    mutable QMutex mutex;
    QHash<QString, faultEntry_t> faults;
    QList<request_t> requests;
    int slowChunk = 1024;
    int slowPauseMs = 20;
    QString proxyUser;
    QString proxyPassword;
    int served = 0;

    void accept(qintptr descriptor);
    void handle(QTcpSocket* socket, QByteArray* buffer);
    void answer(QTcpSocket* socket, const request_t& request);
    // announced: the Content-Length to claim; -1 for the file's size + extra.
    void sendFile(QTcpSocket* socket, const QString& path, bool announce, qint64 extra, qint64 announced = -1);
    // Sends the body in pieces up to stopAt (the whole body: then closes).
    void sendSlow(QTcpSocket* socket, const QByteArray& body, int stopAt);
    static void reply(QTcpSocket* socket, const QByteArray& status, const QByteArray& body,
                      const QByteArray& extraHeaders = QByteArray());
};

// Wraps the descriptor in a socket owned by context, so deleting context in stop also ends every
// connection; a descriptor the socket refuses is dropped without any reply.
void LocalHttpServer::Core::accept(qintptr descriptor)
{
    QTcpSocket* socket = nullptr;
    if (tls) {
        auto* ssl = new QSslSocket(context);
        if (!ssl->setSocketDescriptor(descriptor)) {
            delete ssl;
            return;
        }
        ssl->setLocalCertificate(certificate);
        ssl->setPrivateKey(key);
        ssl->setPeerVerifyMode(QSslSocket::VerifyNone);
        ssl->startServerEncryption();
        socket = ssl;
    } else {
        socket = new QTcpSocket(context);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
    }
    {
        QMutexLocker lock(&mutex);
        // Past the limit the connection is reset at once and gets no answer.
        if (served >= maxRequests) {
            socket->abort();
            socket->deleteLater();
            return;
        }
    }
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, context, [this, socket, buffer] { handle(socket, buffer.get()); });
    QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
}

void LocalHttpServer::Core::handle(QTcpSocket* socket, QByteArray* buffer)
{
    buffer->append(socket->readAll());
    // Nothing is answered until the blank line ending the head has arrived, and any body is
    // ignored.
    const int end = buffer->indexOf("\r\n\r\n");
    if (end < 0 || socket->property("answered").toBool())
        return;
    // The property turns later reads on the same connection into no-ops, so each connection is
    // answered once.
    socket->setProperty("answered", true);
    const QList<QByteArray> lines = buffer->left(end).split('\n');
    request_t request;
    request.receivedMs = QDateTime::currentMSecsSinceEpoch();
    // Parts missing from the request line come out empty; e.g. "GET /a.xml HTTP/1.1" gives method
    // GET and target /a.xml.
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        // Header names are lower-cased, and a line with nothing before its colon is skipped.
        if (colon > 0)
            request.headers.insert(lines.at(i).left(colon).trimmed().toLower(), lines.at(i).mid(colon + 1).trimmed());
    }
    {
        QMutexLocker lock(&mutex);
        ++served;
        requests.append(request);
    }
    answer(socket, request);
}

void LocalHttpServer::Core::reply(QTcpSocket* socket, const QByteArray& status, const QByteArray& body,
                                  const QByteArray& extraHeaders)
{
    // Every reply closes the connection; disconnectFromHost lets the bytes already written go out
    // first.
    socket->write("HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size())
                  + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body);
    socket->disconnectFromHost();
}

void LocalHttpServer::Core::answer(QTcpSocket* socket, const request_t& request)
{
    // An absolute URL as target is what a client sends to a proxy; its path is taken from the URL,
    // so the same file is served either way.
    const bool throughProxy = request.target.startsWith("http://") || request.target.startsWith("https://");
    QString path = QUrl::fromPercentEncoding(throughProxy ? QUrl(QString::fromUtf8(request.target)).path().toUtf8()
                                                          : request.target);
    if (path.startsWith(QLatin1Char('/')))
        path.remove(0, 1);
    faultEntry_t fault;
    QString user;
    QString password;
    {
        QMutexLocker lock(&mutex);
        fault = faults.value(path);
        user = proxyUser;
        password = proxyPassword;
    }
    // Credentials are demanded only for proxy-style requests, and only once
    // requireProxyCredentials has set a user.
    if (throughProxy && !user.isEmpty()) {
        // E.g. user u with password p must arrive as "Basic dTpw".
        const QByteArray expected = "Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64();
        if (request.headers.value("proxy-authorization") != expected) {
            reply(socket, "407 Proxy Authentication Required", "proxy credentials needed",
                  "Proxy-Authenticate: Basic realm=\"test\"\r\n");
            return;
        }
    }
    const QString file = QDir(folder).filePath(path);
    // A path holding ".." anywhere is treated as missing.
    const bool exists = !path.contains(QLatin1String("..")) && QFileInfo(file).isFile();
    // These faults answer before the file is looked up, so they also apply to paths with no file.
    switch (fault.fault) {
    case Fault::Stall:
        return;
    case Fault::Fail:
        socket->abort();
        return;
    case Fault::NotFound:
        reply(socket, "404 Not Found", fault.argument.isEmpty() ? QByteArray("not here") : fault.argument.toUtf8());
        return;
    case Fault::ServerError:
        reply(socket, "500 Internal Server Error", "broken");
        return;
    case Fault::Unavailable:
        reply(socket, "503 Service Unavailable", "busy",
              fault.argument.isEmpty() ? QByteArray() : "Retry-After: " + fault.argument.toUtf8() + "\r\n");
        return;
    case Fault::Redirect:
        reply(socket, "302 Found", "moved", "Location: " + fault.argument.toUtf8() + "\r\n");
        return;
    default:
        break;
    }
    if (!exists) {
        reply(socket, "404 Not Found", "not here");
        return;
    }
    // Slow sends the whole file at the set pace and then closes; StallAfterStart stops after half
    // the file and leaves the connection open.
    if (fault.fault == Fault::Slow || fault.fault == Fault::StallAfterStart) {
        QFile in(file);
        if (in.open(QIODevice::ReadOnly)) {
            const QByteArray body = in.readAll();
            sendSlow(socket, body, fault.fault == Fault::Slow ? body.size() : body.size() / 2);
        }
        return;
    }
    if (fault.fault == Fault::ShortChunked) {
        QFile in(file);
        if (in.open(QIODevice::ReadOnly)) {
            const QByteArray body = in.readAll();
            // The head announces both chunked encoding and a length 1000 bytes above the body, and
            // the single chunk's size is the body length in hex.
            socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\nTransfer-Encoding: chunked\r\nContent-Length: " +
                          QByteArray::number(body.size() + 1000) + "\r\n\r\n" + QByteArray::number(body.size(), 16) +
                          "\r\n" + body + "\r\n0\r\n\r\n");
            socket->disconnectFromHost();
        }
        return;
    }
    qint64 announced = -1;
    if (fault.fault == Fault::UnderstatedLength)
        announced = fault.argument.isEmpty() ? 1000 : fault.argument.toLongLong();
    sendFile(socket, file, fault.fault != Fault::NoLength, fault.fault == Fault::WrongLength ? 1000 : 0, announced);
}

void LocalHttpServer::Core::sendFile(QTcpSocket* socket, const QString& path, bool announce, qint64 extra,
                                     qint64 announced)
{
    // The file is shared with the pump, which the socket's connections keep alive until the socket
    // is gone.
    auto in = std::make_shared<QFile>(path);
    if (!in->open(QIODevice::ReadOnly)) {
        reply(socket, "500 Internal Server Error", "unreadable");
        return;
    }
    QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n";
    if (announce)
        head += "Content-Length: " + QByteArray::number(announced >= 0 ? announced : in->size() + extra) + "\r\n";
    socket->write(head + "\r\n");
    // The body goes out in pieces as the socket drains: no file is held whole.
    auto pump = [socket, in] {
        // Each piece is at most 1 MiB, and reading pauses once 4 MiB are waiting unsent; every
        // bytesWritten resumes it.
        while (socket->bytesToWrite() < 4 * 1024 * 1024 && !in->atEnd()) {
            const QByteArray piece = in->read(1024 * 1024);
            if (piece.isEmpty())
                break;
            socket->write(piece);
        }
        // The close comes only when the file is read out and the socket has nothing left to write.
        if (in->atEnd() && socket->bytesToWrite() == 0 && socket->state() == QAbstractSocket::ConnectedState)
            socket->disconnectFromHost();
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, pump);
    if (auto* ssl = qobject_cast<QSslSocket*>(socket))
        QObject::connect(ssl, &QSslSocket::encryptedBytesWritten, socket, pump);
    pump();
}

void LocalHttpServer::Core::sendSlow(QTcpSocket* socket, const QByteArray& body, int stopAt)
{
    socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size())
                  + "\r\n\r\n");
    int chunk = 0;
    int pause = 0;
    {
        QMutexLocker lock(&mutex);
        // A chunk size of zero or less is raised to one byte, so the offset always advances.
        chunk = qMax(1, slowChunk);
        pause = slowPauseMs;
    }
    // The timer is the socket's child and is destroyed with it.
    auto* timer = new QTimer(socket);
    auto offset = std::make_shared<int>(0);
    // E.g. a 3000-byte body at 1024 bytes a tick with stopAt 1500: first 1024 bytes, then 476,
    // then the offset 2048 passes stopAt and the timer stops with the connection still open.
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, body, chunk, offset, stopAt] {
        socket->write(body.mid(*offset, qMin(chunk, stopAt - *offset)));
        *offset += chunk;
        if (*offset >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
        } else if (*offset >= stopAt) {
            // The rest never comes; the connection stays open.
            timer->stop();
        }
    });
    timer->start(pause);
}

LocalHttpServer::LocalHttpServer(const QString& folder, int maxRequests, int lifetimeMs)
    : m_core(std::make_unique<Core>())
{
    m_core->folder = folder;
    m_core->maxRequests = maxRequests;
    m_core->lifetimeMs = lifetimeMs;
}

LocalHttpServer::~LocalHttpServer()
{
    stop();
}

bool LocalHttpServer::start()
{
    Core* core = m_core.get();
    core->thread.setObjectName(QStringLiteral("LocalHttpServer"));
    core->thread.start();
    core->context = new QObject();
    core->context->moveToThread(&core->thread);
    bool listening = false;
    // The blocking call waits until the server exists in the thread, so listening and port are
    // already set when start returns.
    QMetaObject::invokeMethod(
        core->context,
        [core, &listening] {
            core->server = new CTestTcpServer();
            core->server->onConnection = [core](qintptr descriptor) { core->accept(descriptor); };
            listening = core->server->listen(QHostAddress::LocalHost, 0);
            core->port = core->server->serverPort();
            // It stops by itself.
            QTimer::singleShot(core->lifetimeMs, core->context, [core] { core->server->close(); });
        },
        Qt::BlockingQueuedConnection);
    return listening;
}

bool LocalHttpServer::startTls(const QString& certificatePath, const QString& keyPath)
{
    QFile certificate(certificatePath);
    QFile key(keyPath);
    if (!certificate.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
        return false;
    // The key must be an elliptic-curve key in PEM; anything else leaves it null, and start is
    // then not called.
    m_core->certificate = QSslCertificate(&certificate, QSsl::Pem);
    m_core->key = QSslKey(&key, QSsl::Ec, QSsl::Pem);
    if (m_core->certificate.isNull() || m_core->key.isNull())
        return false;
    m_core->tls = true;
    return start();
}

void LocalHttpServer::stop()
{
    Core* core = m_core.get();
    // A server that never started has nothing to tear down, and a second stop, such as the
    // destructor's after an explicit one, also returns here.
    if (!core->thread.isRunning())
        return;
    QMetaObject::invokeMethod(
        core->context,
        [core] {
            delete core->server;
            core->server = nullptr;
            // The connections are the context's children.
            delete core->context;
            core->context = nullptr;
        },
        Qt::BlockingQueuedConnection);
    core->thread.quit();
    core->thread.wait();
}

quint16 LocalHttpServer::port() const
{
    return m_core->port;
}

QUrl LocalHttpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("%1://127.0.0.1:%2/%3")
                    .arg(m_core->tls ? QStringLiteral("https") : QStringLiteral("http"))
                    .arg(m_core->port)
                    .arg(path));
}

void LocalHttpServer::setFault(const QString& path, Fault fault, const QString& argument)
{
    QMutexLocker lock(&m_core->mutex);
    m_core->faults.insert(path, faultEntry_t{fault, argument});
}

quint16 LocalHttpServer::closedPort()
{
    // The probe's port is free again once the probe is destroyed at return, so connecting to it is
    // refused unless something else takes it meanwhile.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

void LocalHttpServer::setSlowPace(int chunkBytes, int pauseMs)
{
    QMutexLocker lock(&m_core->mutex);
    m_core->slowChunk = chunkBytes;
    m_core->slowPauseMs = pauseMs;
}

void LocalHttpServer::requireProxyCredentials(const QString& user, const QString& password)
{
    QMutexLocker lock(&m_core->mutex);
    m_core->proxyUser = user;
    m_core->proxyPassword = password;
}

QList<LocalHttpServer::request_t> LocalHttpServer::requests() const
{
    QMutexLocker lock(&m_core->mutex);
    return m_core->requests;
}

int LocalHttpServer::requestCount(const QString& path) const
{
    QMutexLocker lock(&m_core->mutex);
    int count = 0;
    for (const request_t& request : m_core->requests) {
        if (request.target.endsWith("/" + path.toUtf8()) || request.target == path.toUtf8())
            ++count;
    }
    return count;
}
