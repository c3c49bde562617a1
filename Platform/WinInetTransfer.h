#pragma once
// One HTTP(S) transfer of the internet stand-in: started and fed on the
// network thread, waited for and read by the caller's thread.

#include "Platform/WinTypes.h"

#include <QByteArray>
#include <QMutex>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWaitCondition>

#include <memory>

class QNetworkReply;

namespace WinInetTransfer {

struct transfer_t {
    QMutex mutex;
    QWaitCondition changed;
    bool headers = false;     // the final answer's headers are in
    bool finished = false;    // the network side is done
    bool moreInReply = false; // the reply still holds bytes not yet in pending
    bool closed = false;      // the caller let go
    DWORD error = 0;          // transport failure (not an HTTP status)
    QString errorText;
    int status = 0;
    qint64 contentLength = -1;
    QByteArray pending;
    QPointer<QNetworkReply> reply; // network thread only
};

enum class waited_t { Data, End, Failed, TimedOut };

// Starts a GET on the network thread; false when that thread cannot run.
bool start(const std::shared_ptr<transfer_t>& transfer, const QUrl& url, const QString& agent);
// Waits up to timeoutMs for the headers; false on time-out.
bool waitForHeaders(const std::shared_ptr<transfer_t>& transfer, DWORD timeoutMs);
// Waits up to timeoutMs for body bytes or the end.
waited_t waitForData(const std::shared_ptr<transfer_t>& transfer, DWORD timeoutMs);
// Takes up to n pending bytes (and lets the network side read on).
QByteArray take(const std::shared_ptr<transfer_t>& transfer, qint64 n);
// Drops the transfer; its connection is aborted on the network thread.
void close(const std::shared_ptr<transfer_t>& transfer);
// Ends the network thread (and the access manager's own thread) when no
// handle needs it any more; the next transfer starts it again.
void stopNetworkThread();

} // namespace WinInetTransfer
