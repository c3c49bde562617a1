// The launcher that started the run from removable media: its connection
// and the messages it gets.

#include "Application/Engine/CInstallationController.h"
#include "Application/Engine/CLauncherConnection.h"
#include "Shared/InstallerTrace.h"
#include "Platform/SocketPath.h"

// Keeps the connection only when it succeeds. On failure the unique_ptr destroys it, and
// m_pLauncherSocket and m_bLauncherConnected stay as they were.
void CInstallationController::connectLauncher()
{
    auto connection = std::make_unique<CLauncherConnection>();
    const QString server = SocketPath::forLocalServer(QStringLiteral("Launcher"));
    // An empty socket path skips the connect attempt. The wait is m_waits.launcherConnectMs, cast
    // to int.
    if (server.isEmpty() || !connection->connectToServer(server, int(m_waits.launcherConnectMs))) {
        InstallerTrace::write(QStringLiteral("CInstallationController::run() Launcher connection failed!"));
        return;
    }
    m_pLauncherSocket = std::move(connection);
    m_bLauncherConnected = true;
    InstallerTrace::write(QStringLiteral("CInstallationController::run() Launcher connection ok"));
}

void CInstallationController::sendLauncherMessage(const QString& message)
{
    // With no connection, or one that is no longer valid, the message is dropped without a trace.
    // The text goes out as UTF-8 bytes.
    if (!m_pLauncherSocket || !m_pLauncherSocket->isValid())
        return;
    m_pLauncherSocket->send(message.toUtf8());
}

void CInstallationController::deleteMMCFiles()
{
    const QString method = QStringLiteral("CInstallationController::deleteMMCFiles()");
    InstallerTrace::start(method);
    // The remove request goes out only over a valid socket. The END trace is written either way.
    if (m_pLauncherSocket && m_pLauncherSocket->isValid()) {
        m_pLauncherSocket->send(QByteArrayLiteral("INSTALLATION_FINISHED, REMOVE_FILES"));
        InstallerTrace::write(method + QStringLiteral(" -> Launcher issued to delete installation files"));
    }
    InstallerTrace::write(method + QStringLiteral(" END"));
}
