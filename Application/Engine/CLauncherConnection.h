#pragma once
// The connection to the product's launcher: a Qt local socket that lives on
// a thread of its own, so that the controller thread and the GUI thread
// both send through it. Every call returns once the owning thread did the
// work: a message is written and flushed before the sender goes on.

#include <QByteArray>
#include <QString>
#include <QThread>

#include <memory>

class QLocalSocket;

class CLauncherConnection
{
public:
    CLauncherConnection();
    // Disconnects and closes the socket, then ends its thread.
    ~CLauncherConnection();

    // Connects to the local server (a full socket path on this platform) and
    // waits up to waitMs for a connect that is still pending; true when the
    // socket is then valid.
    bool connectToServer(const QString& serverName, int waitMs);
    bool isValid();
    // Writes the bytes as they are (no terminator) and flushes; nothing when
    // the socket is not connected.
    void send(const QByteArray& bytes);

private:
    Q_DISABLE_COPY(CLauncherConnection)

    template <typename Work>
    void onOwnThread(Work work);

    QThread m_thread;
    std::unique_ptr<QObject> m_context;
    // Created, used and deleted on m_thread only.
    QLocalSocket* m_socket = nullptr;
};
