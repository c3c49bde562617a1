#pragma once
// A small HTTP(S) server for tests: listens on 127.0.0.1 on a free port, on
// a thread of its own, serves the files of one folder and plays faults on
// request for chosen paths. It also answers as an HTTP proxy (requests in
// absolute form), optionally demanding basic proxy credentials. Bounded in
// requests and lifetime; it stops by itself and with its destructor.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class LocalHttpServer
{
public:
    enum class Fault {
        None,
        Stall,       // reads the request and never answers
        StallAfterStart, // as Slow for the first half of the body, then holds the connection
        Slow,        // sends the body in small pieces with pauses
        WrongLength, // announces more bytes than it sends, then closes
        ShortChunked, // announces 1000 bytes more than its chunked body, which ends in order, holds
        NoLength,    // sends the body without Content-Length, then closes
        NotFound,    // 404, with the argument as its page when given
        ServerError, // 500
        Unavailable, // 503, with "Retry-After: <argument>" when given
        UnderstatedLength, // announces the argument's number of bytes (1000 without), sends the whole file
        Redirect,    // 302 to the argument, with a small body
        Fail,        // closes the connection without an answer
    };

    struct request_t {
        QByteArray method;
        QByteArray target; // as written: a path, or an absolute URL through the proxy
        QMap<QByteArray, QByteArray> headers; // lower-case names
        qint64 receivedMs = 0; // when it was read, ms since the epoch
    };

    explicit LocalHttpServer(const QString& folder, int maxRequests = 200, int lifetimeMs = 60000);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Plain HTTP, or HTTPS with the server's certificate and key (PEM).
    bool start();
    bool startTls(const QString& certificatePath, const QString& keyPath);
    void stop();

    quint16 port() const;
    // A loopback port on which nothing listens.
    static quint16 closedPort();
    // "http(s)://127.0.0.1:<port>/" + path
    QUrl url(const QString& path) const;

    void setFault(const QString& path, Fault fault, const QString& argument = QString());
    void setSlowPace(int chunkBytes, int pauseMs);
    void requireProxyCredentials(const QString& user, const QString& password);

    QList<request_t> requests() const;
    int requestCount(const QString& path) const;

private:
    class Core;
    std::unique_ptr<Core> m_core;
};
