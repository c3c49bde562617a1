#include "Platform/WinNetwork.h"

#include "Platform/MachineRoot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace WinNetwork {

BOOL IsNetworkAlive(DWORD* flags)
{
    DWORD answer = 0;
    if (Machine::profileFlag(QStringLiteral("System/NetworkAlive"))) {
        const QString kind =
            Machine::profileValue(QStringLiteral("System/NetworkConnection")).toString().trimmed().toUpper();
        if (kind.contains(QLatin1String("LAN")))
            answer |= NETWORK_ALIVE_LAN;
        if (kind.contains(QLatin1String("WAN")))
            answer |= NETWORK_ALIVE_WAN;
    }
    if (flags)
        *flags = answer;
    return answer != 0 ? TRUE : FALSE;
}

namespace {

QMutex g_tlsMutex;
bool g_haveHostRoots = false;
QList<QSslCertificate> g_hostRoots;

} // namespace

void LoadMachineTlsRoots()
{
    QMutexLocker lock(&g_tlsMutex);
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    if (!g_haveHostRoots) {
        g_hostRoots = QSslConfiguration::systemCaCertificates();
        g_haveHostRoots = true;
    }
    QList<QSslCertificate> roots = g_hostRoots;
    const QDir folder(Machine::filePath(QStringLiteral("trust/tls-roots")));
    for (const QString& name : folder.entryList({QStringLiteral("*.pem")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            roots += QSslCertificate::fromDevice(&file, QSsl::Pem);
    }
    configuration.setCaCertificates(roots);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

} // namespace WinNetwork

namespace {

// A program on Windows finds the machine's trusted roots without asking.
void loadTlsRootsAtStart()
{
    WinNetwork::LoadMachineTlsRoots();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(loadTlsRootsAtStart)
