/*
 * Emulates Windows named pipes with Unix-domain SOCK_SEQPACKET sockets, so each send arrives as
 * one record and message boundaries survive. Every HANDLE given out is the address of a PipeHandle
 * owned by g_handles, and servers are kept by pipe name in g_servers; g_mutex guards both maps.
 * The first CreateNamedPipe for a name binds the socket and starts an acceptor thread. That thread
 * checks the client's user and one handshake byte, hands the connection to a free instance and
 * signals g_changed, which ConnectNamedPipe waits on. Reads and writes go straight to the
 * connection, CancelIoEx and CloseHandle end blocked calls through each handle's eventfd and the
 * condition variable, and closing the last instance stops the acceptor and removes the socket
 * file.
 */
#include "Platform/WinPipes.h"
#include "Platform/MachineRoot.h"
#include "Platform/SocketPath.h"
#include "Platform/WinSystem.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace WinPipes {

namespace {

// Wire: every data message is 'M' followed by its bytes, so that an empty
// message differs from the end of the connection. A client opens with one
// byte: 'C' to connect to an instance, 'P' to ask whether one is free; the
// server answers 'A' accepted, 'F' free, 'B' busy or 'D' denied.
constexpr char kData = 'M';
constexpr char kConnect = 'C';
constexpr char kProbe = 'P';
constexpr char kAccepted = 'A';
constexpr char kFree = 'F';
constexpr char kBusy = 'B';
constexpr char kDenied = 'D';
// How long either side waits for the one handshake byte; a silent peer yields 0, which no branch
// treats as an accepted or free answer.
constexpr int kHandshakeMs = 5000;
// The time-out WaitNamedPipe uses for NMPWAIT_USE_DEFAULT_WAIT.
constexpr int kDefaultWaitMs = 50;
// Reported by WriteFile, ReadFile and PeekNamedPipe on a server instance that has no client yet.
constexpr DWORD ERROR_PIPE_LISTENING = 536;

struct PipeServer;

// State behind one HANDLE, either a client connection or one server instance; the HANDLE value is
// this object's own address.
struct PipeHandle {
    bool server = false;
    // Client: the connection. Server instance: the client's connection, -1
    // while the instance is free. Guarded by g_mutex for instances.
    int fd = -1;
    // Eventfd written by CancelIoEx and CloseHandle to end a poll in receiveMessage; it is never
    // read back, so once written every later wait on it returns at once.
    int wakeFd = -1;
    // Set by CancelIoEx and never cleared; it ends ConnectNamedPipe's wait.
    bool cancelled = false;
    // Set by CloseHandle under g_mutex; it also ends ConnectNamedPipe's wait.
    bool closed = false;
    // Only decides whether ReadFile answers ERROR_MORE_DATA while part of a message is left.
    DWORD readMode = PIPE_READMODE_BYTE;
    // Client only: the server's pid from SO_PEERCRED at connect time, 0 if that lookup failed.
    DWORD serverPid = 0;
    // Server instance only: keeps its PipeServer alive as long as the instance exists.
    std::shared_ptr<PipeServer> pipe;
    // The rest of a message that a short read left.
    std::mutex readMutex;
    QByteArray pending;

    // Runs when the last shared_ptr goes, which can be after CloseHandle while another thread
    // still holds one from lookup, so the descriptors stay open during that thread's call.
    ~PipeHandle()
    {
        if (fd >= 0)
            ::close(fd);
        if (wakeFd >= 0)
            ::close(wakeFd);
    }
};

// One listening socket per pipe name in this process, shared by all of that name's instances.
struct PipeServer {
    QString name;
    QString path;
    int listenFd = -1;
    int wakeFd = -1;
    DWORD maxInstances = 1;
    // Raw pointers. CloseHandle removes each one before its handle can be destroyed, and the
    // acceptor reads the list only under g_mutex.
    std::vector<PipeHandle*> instances;
    // Runs acceptClients with a raw pointer to this server; closeServer joins it before the server
    // can be freed.
    std::thread acceptor;
};

std::mutex g_mutex;
std::condition_variable g_changed;
// Owns every open handle, keyed by the object's own address, which is the HANDLE returned to
// callers.
std::map<HANDLE, std::shared_ptr<PipeHandle> > g_handles;
// Servers by lower-case pipe name; an entry lives from the first CreateNamedPipe to the
// CloseHandle of the name's last instance.
std::map<QString, std::shared_ptr<PipeServer> > g_servers;

// Sets the last error and returns FALSE, so callers can write return fail(code).
BOOL fail(DWORD code)
{
    WinSystem::SetLastError(code);
    return FALSE;
}

// Copies the shared_ptr under the lock, so the handle outlives a concurrent CloseHandle for the
// rest of the caller's call; unknown handles give null.
std::shared_ptr<PipeHandle> lookup(HANDLE handle)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    auto found = g_handles.find(handle);
    return found == g_handles.end() ? nullptr : found->second;
}

HANDLE registerHandle(const std::shared_ptr<PipeHandle>& handle)
{
    std::lock_guard<std::mutex> lock(g_mutex);
    HANDLE key = handle.get();
    g_handles[key] = handle;
    return key;
}

// "\\.\pipe\<name>" to <name>; empty when the name is not of that form.
QString pipeName(const QString& fullName)
{
    const QString prefix = QStringLiteral("\\\\.\\pipe\\");
    if (!fullName.startsWith(prefix, Qt::CaseInsensitive))
        return QString();
    const QString name = fullName.mid(prefix.size());
    if (name.isEmpty() || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char('/')))
        return QString();
    // Lower-cased so that names differing only in case reach the same server and socket file.
    return name.toLower();
}

bool fillAddress(const QString& path, sockaddr_un* address)
{
    const QByteArray encoded = QFile::encodeName(path);
    // sun_path must keep room for the terminating zero, so a path of exactly sizeof(sun_path)
    // bytes is refused; zeroing the whole address first supplies that terminator.
    if (path.isEmpty() || size_t(encoded.size()) >= sizeof(address->sun_path))
        return false;
    *address = sockaddr_un{};
    address->sun_family = AF_UNIX;
    std::copy(encoded.begin(), encoded.end(), address->sun_path);
    return true;
}

// A connected socket to the pipe's server, or -1 with the error code.
int connectTo(const QString& path, DWORD* error)
{
    sockaddr_un address;
    if (!fillAddress(path, &address)) {
        *error = ERROR_FILE_NOT_FOUND;
        return -1;
    }
    const int fd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        *error = ERROR_NOT_ENOUGH_MEMORY;
        return -1;
    }
    // Every connect failure, a refused connect to a left-over socket file included, is reported as
    // ERROR_FILE_NOT_FOUND.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        *error = ERROR_FILE_NOT_FOUND;
        return -1;
    }
    return fd;
}

// Waits until fd can be read (1), the wake descriptor fired (-1) or the time
// ran out (0). timeoutMs -1 waits without limit.
int waitReadable(int fd, int wakeFd, int timeoutMs)
{
    pollfd fds[2] = {{fd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
    const nfds_t count = wakeFd >= 0 ? 2 : 1;
    for (;;) {
        const int ready = ::poll(fds, count, timeoutMs);
        // A signal restarts the poll with the full time-out again.
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            return -1;
        if (ready == 0)
            return 0;
        // When both descriptors are ready the wake descriptor wins, so a cancelled handle stops
        // even with data waiting; a hang-up on fd counts as readable.
        if (count == 2 && (fds[1].revents & POLLIN))
            return -1;
        return 1;
    }
}

char readByte(int fd, int timeoutMs)
{
    // 0 stands for no byte (time-out, error or closed peer); none of the handshake codes is 0.
    if (waitReadable(fd, -1, timeoutMs) != 1)
        return 0;
    char byte = 0;
    const ssize_t n = ::recv(fd, &byte, 1, 0);
    return n == 1 ? byte : 0;
}

bool sendByte(int fd, char byte)
{
    // MSG_NOSIGNAL turns a send to a closed peer into a failed call instead of SIGPIPE.
    return ::send(fd, &byte, 1, MSG_NOSIGNAL) == 1;
}

std::shared_ptr<PipeHandle> newHandle(bool server)
{
    auto handle = std::make_shared<PipeHandle>();
    handle->server = server;
    // Nonblocking and never read, so after one wake it stays readable.
    handle->wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return handle;
}

void wake(int wakeFd)
{
    const uint64_t one = 1;
    if (wakeFd >= 0)
        (void)!::write(wakeFd, &one, sizeof(one));
}

// The connection a handle reads and writes: the client's, or the one the
// instance serves now (-1 while it waits for a client).
int connectionOf(PipeHandle& handle)
{
    if (!handle.server)
        return handle.fd;
    // The acceptor and DisconnectNamedPipe change an instance's fd under g_mutex, so it is read
    // under that lock; a client's fd does not change after CreateFile.
    std::lock_guard<std::mutex> lock(g_mutex);
    return handle.fd;
}

// One message from the connection into *message. 1 read, 0 end of the
// connection, -1 cancelled.
int receiveMessage(PipeHandle& handle, int fd, QByteArray* message)
{
    // Waits without limit; a wake and a poll failure both count as cancelled.
    if (waitReadable(fd, handle.wakeFd, -1) != 1)
        return -1;
    // One byte more than the largest message, for the 'M' prefix, so a full-size message fits in
    // one recv.
    QByteArray buffer(int(MAX_MESSAGE_BYTES) + 1, '\0');
    for (;;) {
        const ssize_t n = ::recv(fd, buffer.data(), size_t(buffer.size()), 0);
        if (n < 0 && errno == EINTR)
            continue;
        // recv gives 0 once the peer closed. E.g. a write of "hi" arrives as "Mhi", n = 3, and the
        // message is bytes 1 to 2; an empty write arrives as "M", n = 1, giving an empty message.
        if (n <= 0 || buffer.at(0) != kData)
            return 0;
        *message = buffer.mid(1, int(n) - 1);
        return 1;
    }
}

// Body of the acceptor thread; it loops until closeServer writes the server's wakeFd.
void acceptClients(PipeServer* server)
{
    for (;;) {
        if (waitReadable(server->listenFd, server->wakeFd, -1) != 1)
            return;
        const int fd = ::accept4(server->listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        // A failed accept, such as one for a client that already gave up, is skipped.
        if (fd < 0)
            continue;
        ucred peer{};
        socklen_t length = sizeof(peer);
        // Only a peer with this process's user id is let in; a failed credential lookup counts as
        // another user.
        const bool sameUser =
            ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::getuid();
        // Read before taking g_mutex, so a silent client stalls only the acceptor, for up to
        // kHandshakeMs, and not the calls that need the lock.
        const char hello = readByte(fd, kHandshakeMs);
        std::unique_lock<std::mutex> lock(g_mutex);
        PipeHandle* freeInstance = nullptr;
        for (PipeHandle* instance : server->instances) {
            if (instance->fd < 0 && !instance->closed) {
                freeInstance = instance;
                break;
            }
        }
        if (!sameUser) {
            sendByte(fd, kDenied);
        } else if (hello == kProbe) {
            sendByte(fd, freeInstance ? kFree : kBusy);
        } else if (hello == kConnect && freeInstance) {
            // The instance now owns fd, which is why this branch skips the close below; the notify
            // wakes ConnectNamedPipe.
            freeInstance->fd = fd;
            sendByte(fd, kAccepted);
            g_changed.notify_all();
            continue;
        } else {
            sendByte(fd, kBusy);
        }
        lock.unlock();
        ::close(fd);
    }
}

// Caller holds g_mutex. A socket file that nobody serves is left over.
bool servedByAnother(const QString& path)
{
    DWORD error = 0;
    // Only a socket with a live listener accepts the connect, so a refused connect marks a
    // left-over file that may be unlinked.
    const int fd = connectTo(path, &error);
    if (fd < 0)
        return false;
    ::close(fd);
    return true;
}

// Caller holds g_mutex. A name already open in this process returns its existing server, and the
// first call's instance limit stays in force.
std::shared_ptr<PipeServer> openServer(const QString& name, DWORD maxInstances, DWORD* error)
{
    auto found = g_servers.find(name);
    if (found != g_servers.end())
        return found->second;
    auto server = std::make_shared<PipeServer>();
    server->name = name;
    server->path = SocketPath::forPipe(name);
    // 0 is taken as 1, so CreateNamedPipe with maxInstances 0 allows one instance.
    server->maxInstances = maxInstances == 0 ? 1 : maxInstances;
    sockaddr_un address;
    if (!fillAddress(server->path, &address)) {
        *error = ERROR_BAD_PATHNAME;
        return nullptr;
    }
    if (servedByAnother(server->path)) {
        *error = ERROR_ACCESS_DENIED;
        return nullptr;
    }
    ::unlink(address.sun_path);
    server->listenFd = ::socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    if (server->listenFd < 0 || ::bind(server->listenFd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(server->listenFd, 16) != 0) {
        if (server->listenFd >= 0)
            ::close(server->listenFd);
        *error = ERROR_ACCESS_DENIED;
        return nullptr;
    }
    server->wakeFd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // The raw pointer stays valid because the server is kept in g_servers or by its instances
    // until closeServer joins the thread.
    server->acceptor = std::thread(acceptClients, server.get());
    g_servers[name] = server;
    return server;
}

// The last instance went: the pipe goes with it. Called without g_mutex.
void closeServer(const std::shared_ptr<PipeServer>& server)
{
    // The acceptor takes g_mutex for each client, so it has to be joined with the lock released;
    // CloseHandle calls this after its locked block.
    wake(server->wakeFd);
    if (server->acceptor.joinable())
        server->acceptor.join();
    ::close(server->listenFd);
    ::close(server->wakeFd);
    // Removes the socket file so the name can be served again.
    QFile::remove(server->path);
}

} // namespace

HANDLE CreateFile(const QString& name, DWORD /*desiredAccess*/, DWORD /*shareMode*/, DWORD /*creationDisposition*/,
                  DWORD /*flagsAndAttributes*/)
{
    const QString pipe = pipeName(name);
    if (pipe.isEmpty()) {
        fail(ERROR_BAD_PATHNAME);
        return INVALID_HANDLE_VALUE;
    }
    DWORD error = 0;
    const int fd = connectTo(SocketPath::forPipe(pipe), &error);
    if (fd < 0) {
        fail(error);
        return INVALID_HANDLE_VALUE;
    }
    // A failed send or no answer within kHandshakeMs leaves answer at 0, which is reported as
    // ERROR_PIPE_BUSY.
    const char answer = sendByte(fd, kConnect) ? readByte(fd, kHandshakeMs) : 0;
    if (answer != kAccepted) {
        ::close(fd);
        fail(answer == kDenied ? ERROR_ACCESS_DENIED : ERROR_PIPE_BUSY);
        return INVALID_HANDLE_VALUE;
    }
    auto handle = newHandle(false);
    handle->fd = fd;
    ucred peer{};
    socklen_t length = sizeof(peer);
    // On a connected socket SO_PEERCRED gives the credentials of the process that called listen,
    // that is the server.
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0)
        handle->serverPid = DWORD(peer.pid);
    return registerHandle(handle);
}

BOOL WaitNamedPipe(const QString& name, DWORD timeoutMs)
{
    const QString pipe = pipeName(name);
    if (pipe.isEmpty())
        return fail(ERROR_BAD_PATHNAME);
    const QString path = SocketPath::forPipe(pipe);
    const auto start = std::chrono::steady_clock::now();
    // NMPWAIT_USE_DEFAULT_WAIT (0) becomes 50 ms; the limit is not consulted for
    // NMPWAIT_WAIT_FOREVER.
    const qint64 limit = timeoutMs == NMPWAIT_USE_DEFAULT_WAIT ? kDefaultWaitMs : qint64(timeoutMs);
    for (;;) {
        DWORD error = 0;
        const int fd = connectTo(path, &error);
        // A server that went away ends the wait with the connect error instead of retrying.
        if (fd < 0)
            return fail(error);
        const char answer = sendByte(fd, kProbe) ? readByte(fd, kHandshakeMs) : 0;
        ::close(fd);
        if (answer == kFree)
            return TRUE;
        if (answer == kDenied)
            return fail(ERROR_ACCESS_DENIED);
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
        // One probe always runs before the time is checked; probes then repeat every 10 ms, e.g.
        // about three of them for timeoutMs 30 before ERROR_SEM_TIMEOUT.
        if (timeoutMs != NMPWAIT_WAIT_FOREVER && elapsed >= limit)
            return fail(ERROR_SEM_TIMEOUT);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

BOOL SetNamedPipeHandleState(HANDLE pipe, const DWORD* mode, const DWORD* /*maxCollectionCount*/,
                             const DWORD* /*collectDataTimeout*/)
{
    auto handle = lookup(pipe);
    if (!handle)
        return fail(ERROR_INVALID_HANDLE);
    // When Machine::profileFlag reports the flag, the call fails before mode is looked at.
    if (Machine::profileFlag(QStringLiteral("Failures/SetNamedPipeHandleState")))
        return fail(ERROR_ACCESS_DENIED);
    if (mode) {
        // Only the message bit is kept. E.g. PIPE_READMODE_MESSAGE | PIPE_WAIT (0x2) sets message
        // mode, 0x1 passes and is ignored, and 0x4 is refused.
        const DWORD readMode = *mode & PIPE_READMODE_MESSAGE;
        if ((*mode & ~(PIPE_READMODE_MESSAGE | 0x1u)) != 0)
            return fail(ERROR_INVALID_PARAMETER);
        // Under readMutex so the mode cannot change inside a ReadFile.
        std::lock_guard<std::mutex> lock(handle->readMutex);
        handle->readMode = readMode;
    }
    return TRUE;
}

BOOL GetNamedPipeServerProcessId(HANDLE pipe, DWORD* serverProcessId)
{
    auto handle = lookup(pipe);
    if (!handle || !serverProcessId)
        return fail(ERROR_INVALID_HANDLE);
    *serverProcessId = handle->server ? DWORD(::getpid()) : handle->serverPid;
    return TRUE;
}

BOOL WriteFile(HANDLE pipe, const QByteArray& data, DWORD* bytesWritten)
{
    if (bytesWritten)
        *bytesWritten = 0;
    auto handle = lookup(pipe);
    if (!handle)
        return fail(ERROR_INVALID_HANDLE);
    // Only the data is counted; the 'M' prefix makes the record one byte longer, which
    // receiveMessage's buffer allows for.
    if (DWORD(data.size()) > MAX_MESSAGE_BYTES)
        return fail(ERROR_INVALID_PARAMETER);
    // Not under readMutex, so a write can run while another thread reads the same handle.
    const int fd = connectionOf(*handle);
    if (fd < 0)
        return fail(handle->server ? ERROR_PIPE_LISTENING : ERROR_INVALID_HANDLE);
    const QByteArray message = QByteArray(1, kData) + data;
    for (;;) {
        const ssize_t n = ::send(fd, message.constData(), size_t(message.size()), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        // Anything short of the whole record, -1 after the peer closed included, is reported as
        // ERROR_NO_DATA.
        if (n != message.size())
            return fail(ERROR_NO_DATA);
        break;
    }
    if (bytesWritten)
        *bytesWritten = DWORD(data.size());
    return TRUE;
}

BOOL ReadFile(HANDLE pipe, DWORD bytesToRead, QByteArray* data)
{
    auto handle = lookup(pipe);
    if (!handle || !data)
        return fail(ERROR_INVALID_HANDLE);
    // Cleared first, so *data is empty on every failure.
    data->clear();
    // Serialises reads on the handle, so pending and the recv stay consistent.
    std::lock_guard<std::mutex> lock(handle->readMutex);
    if (handle->pending.isEmpty()) {
        const int fd = connectionOf(*handle);
        if (fd < 0)
            return fail(handle->server ? ERROR_PIPE_LISTENING : ERROR_INVALID_HANDLE);
        QByteArray message;
        const int received = receiveMessage(*handle, fd, &message);
        if (received < 0)
            return fail(ERROR_OPERATION_ABORTED);
        if (received == 0)
            return fail(ERROR_BROKEN_PIPE);
        handle->pending = message;
        // An empty message returns TRUE with no data, which is how a zero-length write is
        // received.
        if (message.isEmpty())
            return TRUE;
    }
    // E.g. a 10-byte message read with bytesToRead 4: in message mode the reads give 4 bytes with
    // ERROR_MORE_DATA, 4 more with ERROR_MORE_DATA, then 2 with TRUE; in byte mode the same three
    // reads each return TRUE.
    const int take = int(std::min<DWORD>(bytesToRead, DWORD(handle->pending.size())));
    *data = handle->pending.left(take);
    handle->pending.remove(0, take);
    if (!handle->pending.isEmpty() && handle->readMode == PIPE_READMODE_MESSAGE)
        return fail(ERROR_MORE_DATA);
    return TRUE;
}

BOOL PeekNamedPipe(HANDLE pipe, DWORD* totalBytesAvailable, DWORD* bytesLeftThisMessage)
{
    auto handle = lookup(pipe);
    if (!handle)
        return fail(ERROR_INVALID_HANDLE);
    DWORD available = 0;
    std::lock_guard<std::mutex> lock(handle->readMutex);
    // A part-read message is reported alone; later messages are not counted.
    if (!handle->pending.isEmpty()) {
        available = DWORD(handle->pending.size());
    } else {
        const int fd = connectionOf(*handle);
        if (fd < 0)
            return fail(handle->server ? ERROR_PIPE_LISTENING : ERROR_INVALID_HANDLE);
        // A zero time-out returns at once, leaving available 0 when nothing waits.
        if (waitReadable(fd, -1, 0) == 1) {
            QByteArray buffer(int(MAX_MESSAGE_BYTES) + 1, '\0');
            // MSG_PEEK leaves the record for the next ReadFile; the buffer has receiveMessage's
            // size, so a full record is seen.
            const ssize_t n = ::recv(fd, buffer.data(), size_t(buffer.size()), MSG_PEEK | MSG_DONTWAIT);
            // A readable socket that gives 0 bytes means the peer closed.
            if (n <= 0)
                return fail(ERROR_BROKEN_PIPE);
            // Minus the 'M' prefix, so an empty write peeks as 0.
            available = DWORD(n - 1);
        }
    }
    if (totalBytesAvailable)
        *totalBytesAvailable = available;
    if (bytesLeftThisMessage)
        *bytesLeftThisMessage = available;
    return TRUE;
}

HANDLE CreateNamedPipe(const QString& name, DWORD /*openMode*/, DWORD pipeMode, DWORD maxInstances,
                       DWORD /*outBufferSize*/, DWORD /*inBufferSize*/, DWORD /*defaultTimeoutMs*/)
{
    const QString pipe = pipeName(name);
    if (pipe.isEmpty()) {
        fail(ERROR_BAD_PATHNAME);
        return INVALID_HANDLE_VALUE;
    }
    // Held across openServer and the instance count, so two threads cannot both create the server
    // or exceed maxInstances.
    std::lock_guard<std::mutex> lock(g_mutex);
    DWORD error = 0;
    std::shared_ptr<PipeServer> server = openServer(pipe, maxInstances, &error);
    if (!server) {
        fail(error);
        return INVALID_HANDLE_VALUE;
    }
    // PIPE_UNLIMITED_INSTANCES (255) lifts the limit; otherwise with maxInstances 2 a third
    // CreateNamedPipe for the name fails.
    if (server->maxInstances != PIPE_UNLIMITED_INSTANCES && server->instances.size() >= server->maxInstances) {
        fail(ERROR_PIPE_BUSY);
        return INVALID_HANDLE_VALUE;
    }
    auto handle = newHandle(true);
    handle->pipe = server;
    // Only the read mode is taken from pipeMode.
    handle->readMode = (pipeMode & PIPE_READMODE_MESSAGE) ? PIPE_READMODE_MESSAGE : PIPE_READMODE_BYTE;
    // Listed before the lock is released, so the acceptor can hand it a client at once, even
    // before ConnectNamedPipe is called.
    server->instances.push_back(handle.get());
    g_handles[handle.get()] = handle;
    return handle.get();
}

BOOL ConnectNamedPipe(HANDLE pipe)
{
    auto handle = lookup(pipe);
    if (!handle || !handle->server)
        return fail(ERROR_INVALID_HANDLE);
    std::unique_lock<std::mutex> lock(g_mutex);
    // A client the acceptor attached before this call gives FALSE with ERROR_PIPE_CONNECTED,
    // though the connection is ready for use.
    if (handle->fd >= 0)
        return fail(ERROR_PIPE_CONNECTED);
    // Blocks without a time limit until the acceptor, CancelIoEx or CloseHandle notifies.
    g_changed.wait(lock, [&] { return handle->fd >= 0 || handle->cancelled || handle->closed; });
    // If a client arrived as well as a cancel or close, the client wins and the call succeeds.
    if (handle->fd < 0)
        return fail(ERROR_OPERATION_ABORTED);
    return TRUE;
}

BOOL DisconnectNamedPipe(HANDLE pipe)
{
    auto handle = lookup(pipe);
    if (!handle || !handle->server)
        return fail(ERROR_INVALID_HANDLE);
    // Same lock order as ReadFile (readMutex, then g_mutex in connectionOf), so the two cannot
    // deadlock or interleave on pending.
    std::lock_guard<std::mutex> readLock(handle->readMutex);
    std::lock_guard<std::mutex> lock(g_mutex);
    if (handle->fd >= 0) {
        ::shutdown(handle->fd, SHUT_RDWR);
        ::close(handle->fd);
        handle->fd = -1;
    }
    // Drops a part-read message so the next client does not get the previous one's bytes.
    handle->pending.clear();
    return TRUE;
}

BOOL CancelIoEx(HANDLE pipe)
{
    auto handle = lookup(pipe);
    if (!handle)
        return fail(ERROR_INVALID_HANDLE);
    std::lock_guard<std::mutex> lock(g_mutex);
    // Permanent: the flag and the eventfd stay set, so later blocking calls on the handle abort as
    // well.
    handle->cancelled = true;
    wake(handle->wakeFd);
    g_changed.notify_all();
    return TRUE;
}

BOOL CloseHandle(HANDLE pipe)
{
    std::shared_ptr<PipeHandle> handle;
    std::shared_ptr<PipeServer> lastOfPipe;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        auto found = g_handles.find(pipe);
        if (found == g_handles.end())
            return fail(ERROR_INVALID_HANDLE);
        handle = found->second;
        // Erased first, so new calls on this HANDLE fail with ERROR_INVALID_HANDLE while threads
        // already inside a call keep the object through their own shared_ptr.
        g_handles.erase(found);
        handle->closed = true;
        // A call blocked on the handle in another thread ends now.
        wake(handle->wakeFd);
        if (handle->fd >= 0)
            ::shutdown(handle->fd, SHUT_RDWR);
        g_changed.notify_all();
        if (handle->server) {
            auto& instances = handle->pipe->instances;
            instances.erase(std::remove(instances.begin(), instances.end(), handle.get()), instances.end());
            // Removing the last instance takes the name out of g_servers at once.
            if (instances.empty()) {
                lastOfPipe = handle->pipe;
                g_servers.erase(lastOfPipe->name);
            }
        }
    }
    // Outside the lock because closeServer joins the acceptor, which takes g_mutex.
    if (lastOfPipe)
        closeServer(lastOfPipe);
    return TRUE;
}

} // namespace WinPipes
