#include "Platform/WinNetwork.h"

#include "Platform/MachineRoot.h"
#include "Platform/testing/NetworkTestControl.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <openssl/crypto.h>

#include <memory>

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

// The host's roots are read once per process, on a worker thread when a
// caller only announces that it will need them.
enum class hostRoots_t { Unread, Reading, Read };

QMutex g_tlsMutex;
QWaitCondition g_hostRootsRead;
hostRoots_t g_hostRootsState = hostRoots_t::Unread;
QList<QSslCertificate> g_hostRoots;
Qt::HANDLE g_hostRootsReader = nullptr;
int g_hostRootsDelayMs = 0;
// Qt's default configuration as it was before it was first changed here: it
// leaves the host's roots to OpenSSL's lookup in the hashed folder at the
// handshake, which Qt does only while no CA list was set. Taken at first
// use: made when the program loads, it would start the TLS library in every
// program of the stand-in.
std::unique_ptr<QSslConfiguration> g_pristine;

QDir machineTlsRootsFolder()
{
    return QDir(Machine::filePath(QStringLiteral("trust/tls-roots")));
}

QStringList machineTlsRootFiles(const QDir& folder)
{
    return folder.entryList({QStringLiteral("*.pem")}, QDir::Files, QDir::Name);
}

bool machineHoldsTlsRoots()
{
    return !machineTlsRootFiles(machineTlsRootsFolder()).isEmpty();
}

void readHostRoots()
{
    int delayMs = 0;
    {
        QMutexLocker lock(&g_tlsMutex);
        delayMs = g_hostRootsDelayMs;
    }
    if (delayMs > 0)
        QThread::msleep(static_cast<unsigned long>(delayMs));
    const QList<QSslCertificate> roots = QSslConfiguration::systemCaCertificates();
    QMutexLocker lock(&g_tlsMutex);
    g_hostRoots = roots;
    g_hostRootsReader = QThread::currentThreadId();
    g_hostRootsState = hostRoots_t::Read;
    g_hostRootsRead.wakeAll();
}

} // namespace

void PreloadHostTlsRoots()
{
    if (!machineHoldsTlsRoots())
        return;
    {
        QMutexLocker lock(&g_tlsMutex);
        if (g_hostRootsState != hostRoots_t::Unread)
            return;
        g_hostRootsState = hostRoots_t::Reading;
    }
    // The application waits for the global pool as it ends. The task frees
    // the OpenSSL state it made on the pool's thread: that thread may end
    // only after OpenSSL's own clean-up at exit, which then no longer frees
    // a thread's state.
    QThreadPool::globalInstance()->start([] {
        readHostRoots();
        OPENSSL_thread_stop();
    });
}

namespace {

// With the lock held: returns once the host's roots are read.
void awaitHostRootsLocked(QMutexLocker& lock)
{
    if (g_hostRootsState == hostRoots_t::Unread) {
        g_hostRootsState = hostRoots_t::Reading;
        lock.unlock();
        readHostRoots();
        lock.relock();
    }
    while (g_hostRootsState != hostRoots_t::Read)
        g_hostRootsRead.wait(&g_tlsMutex);
}

} // namespace

void AwaitHostTlsRoots()
{
    if (!machineHoldsTlsRoots())
        return;
    QMutexLocker lock(&g_tlsMutex);
    awaitHostRootsLocked(lock);
}

void LoadMachineTlsRoots()
{
    const QDir folder = machineTlsRootsFolder();
    const QStringList names = machineTlsRootFiles(folder);
    QMutexLocker lock(&g_tlsMutex);
    if (!g_pristine)
        g_pristine = std::make_unique<QSslConfiguration>(QSslConfiguration::defaultConfiguration());
    if (names.isEmpty()) {
        QSslConfiguration::setDefaultConfiguration(*g_pristine);
        return;
    }
    awaitHostRootsLocked(lock);
    QList<QSslCertificate> roots = g_hostRoots;
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            roots += QSslCertificate::fromDevice(&file, QSsl::Pem);
    }
    QSslConfiguration configuration = *g_pristine;
    configuration.setCaCertificates(roots);
    QSslConfiguration::setDefaultConfiguration(configuration);
}

} // namespace WinNetwork

namespace NetworkTestControl {

void forgetHostTlsRoots()
{
    QMutexLocker lock(&WinNetwork::g_tlsMutex);
    while (WinNetwork::g_hostRootsState == WinNetwork::hostRoots_t::Reading)
        WinNetwork::g_hostRootsRead.wait(&WinNetwork::g_tlsMutex);
    WinNetwork::g_hostRootsState = WinNetwork::hostRoots_t::Unread;
    WinNetwork::g_hostRoots.clear();
    WinNetwork::g_hostRootsReader = nullptr;
}

void setHostTlsRootsDelayMs(int ms)
{
    QMutexLocker lock(&WinNetwork::g_tlsMutex);
    WinNetwork::g_hostRootsDelayMs = ms;
}

Qt::HANDLE hostTlsRootsReader()
{
    QMutexLocker lock(&WinNetwork::g_tlsMutex);
    return WinNetwork::g_hostRootsReader;
}

} // namespace NetworkTestControl
