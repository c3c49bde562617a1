/*
 * Runs a QLocalSocket on a private QThread. The plain QObject m_context is moved to that thread,
 * and each public call runs its work there through onOwnThread, blocking the caller until the work
 * is done. The socket is created by the first connectToServer and reused by later ones. The
 * destructor deletes it on that thread before quitting and joining the thread.
 */
#include "Application/Engine/CLauncherConnection.h"

#include <QLocalSocket>
#include <QMetaObject>

CLauncherConnection::CLauncherConnection()
    : m_context(std::make_unique<QObject>())
{
    m_thread.setObjectName(QStringLiteral("LauncherConnection"));
    m_context->moveToThread(&m_thread);
    m_thread.start();
}

CLauncherConnection::~CLauncherConnection()
{
    onOwnThread([this] {
        if (!m_socket)
            return;
        m_socket->disconnectFromServer();
        m_socket->close();
        delete m_socket;
        m_socket = nullptr;
    });
    m_thread.quit();
    m_thread.wait();
}

template <typename Work>
void CLauncherConnection::onOwnThread(Work work)
{
    // Work runs directly when already on the socket's thread; a BlockingQueuedConnection to one's
    // own thread would deadlock.
    if (QThread::currentThread() == &m_thread)
        work();
    else
        QMetaObject::invokeMethod(m_context.get(), work, Qt::BlockingQueuedConnection);
}

bool CLauncherConnection::connectToServer(const QString& serverName, int waitMs)
{
    bool valid = false;
    // Capturing by reference is sound only because the call blocks until the lambda has finished.
    onOwnThread([&] {
        if (!m_socket)
            m_socket = new QLocalSocket;
        m_socket->connectToServer(serverName, QIODevice::ReadWrite);
        if (m_socket->state() == QLocalSocket::ConnectingState)
            m_socket->waitForConnected(waitMs);
        valid = m_socket->isValid();
    });
    return valid;
}

bool CLauncherConnection::isValid()
{
    bool valid = false;
    onOwnThread([&] { valid = m_socket && m_socket->isValid(); });
    return valid;
}

void CLauncherConnection::send(const QByteArray& bytes)
{
    onOwnThread([&] {
        if (!m_socket || !m_socket->isOpen())
            return;
        m_socket->write(bytes);
        m_socket->flush();
    });
}
