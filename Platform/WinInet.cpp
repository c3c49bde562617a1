/*
 * Answers the internet calls with a table of handles, each a shared record kept under one mutex
 * and looked up by its own address. InternetOpenW makes a root record that holds the agent and the
 * time-out. InternetOpenUrlW starts a transfer on the network thread and blocks until headers
 * arrive or the transfer fails; on success it records a URL handle that shares the transfer. The
 * query and read calls read that transfer under its mutex. InternetCloseHandle drops the record
 * and closes its transfer, and when no handle is left it stops the network thread.
 */
#include "Platform/WinInet.h"

#include "Platform/WinInetTransfer.h"
#include "Platform/WinNetwork.h"
#include "Platform/WinSystem.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <cstring>
#include <unordered_map>

namespace WinInet {

namespace {

// Used when no time-out has been set and when 0 is set; it bounds each wait for headers or body
// data to one minute.
constexpr DWORD kDefaultTimeoutMs = 60000;

enum class kind_t { Root, Url };

struct handle_t {
    kind_t kind = kind_t::Root;
    QString agent;
    // Atomic because InternetSetOptionW may change it while another thread reads it for a wait.
    std::atomic<DWORD> timeoutMs{kDefaultTimeoutMs};
    std::shared_ptr<WinInetTransfer::transfer_t> transfer;
};

QMutex g_handlesMutex;
// Keyed by the record's own address, which is the handle the caller gets; an entry owns its record
// until InternetCloseHandle erases it.
std::unordered_map<HINTERNET, std::shared_ptr<handle_t>> g_handles;

struct lastResponse_t {
    DWORD error = 0;
    QString text;
};
// Per thread, so a failed open on one thread never shows up in another thread's
// InternetGetLastResponseInfoW; only failOpen writes it.
thread_local lastResponse_t t_lastResponse;

HINTERNET remember(const std::shared_ptr<handle_t>& handle)
{
    QMutexLocker lock(&g_handlesMutex);
    g_handles.emplace(handle.get(), handle);
    return handle.get();
}

std::shared_ptr<handle_t> find(HINTERNET handle, kind_t kind)
{
    // The shared pointer is copied under the lock, so the record stays alive for this caller even
    // if another thread closes the handle meanwhile.
    std::shared_ptr<handle_t> found;
    {
        QMutexLocker lock(&g_handlesMutex);
        const auto it = g_handles.find(handle);
        if (it != g_handles.end())
            found = it->second;
    }
    if (!found) {
        WinSystem::SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    if (found->kind != kind) {
        WinSystem::SetLastError(ERROR_INTERNET_INCORRECT_HANDLE_TYPE);
        return nullptr;
    }
    return found;
}

// InternetOpenUrlW sends every failure after its root lookup through here, so only those failures
// reach InternetGetLastResponseInfoW; an unknown root handle sets only the last error.
HINTERNET failOpen(DWORD error, const QString& text)
{
    t_lastResponse.error = error;
    t_lastResponse.text = text;
    WinSystem::SetLastError(error);
    return nullptr;
}

} // namespace

HINTERNET InternetOpenW(const QString& agent, DWORD accessType, const QString& /*proxy*/,
                        const QString& /*proxyBypass*/, DWORD /*flags*/)
{
    if (accessType != INTERNET_OPEN_TYPE_PRECONFIG && accessType != INTERNET_OPEN_TYPE_DIRECT) {
        WinSystem::SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    // Requests trust the machine's roots (read as each URL is opened); when
    // the machine holds any, the host's roots join them and are read
    // meanwhile, off the caller's thread.
    WinNetwork::PreloadHostTlsRoots();
    auto handle = std::make_shared<handle_t>();
    handle->agent = agent;
    return remember(handle);
}

BOOL InternetSetOptionW(HINTERNET handle, DWORD option, const void* buffer, DWORD bufferLength)
{
    // A handle of either kind is accepted: the root lookup runs first and the URL lookup second,
    // so for an unknown handle the error left is the one from the second lookup.
    std::shared_ptr<handle_t> found = find(handle, kind_t::Root);
    if (!found)
        found = find(handle, kind_t::Url);
    if (!found)
        return FALSE;
    if (option != INTERNET_OPTION_CONNECT_TIMEOUT) {
        WinSystem::SetLastError(ERROR_INTERNET_INVALID_OPTION);
        return FALSE;
    }
    if (!buffer || bufferLength != sizeof(DWORD)) {
        WinSystem::SetLastError(ERROR_INTERNET_BAD_OPTION_LENGTH);
        return FALSE;
    }
    DWORD value = 0;
    std::memcpy(&value, buffer, sizeof(value));
    // Setting 0 brings back 60000 ms. A root's value reaches only URL handles opened after the
    // change, because each one copies it when it opens.
    found->timeoutMs = value ? value : kDefaultTimeoutMs;
    return TRUE;
}

HINTERNET InternetOpenUrlW(HINTERNET internet, const QString& url, const QString& /*headers*/,
                           DWORD /*headersLength*/, DWORD /*flags*/, std::uintptr_t /*context*/)
{
    const std::shared_ptr<handle_t> root = find(internet, kind_t::Root);
    if (!root)
        return nullptr;
    const QUrl address(url, QUrl::StrictMode);
    if (!address.isValid() || address.host().isEmpty())
        return failOpen(ERROR_INTERNET_INVALID_URL, QStringLiteral("The URL is invalid."));
    const QString scheme = address.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return failOpen(ERROR_INTERNET_UNRECOGNIZED_SCHEME, QStringLiteral("The URL scheme is not supported."));

    // The roots as the machine holds them now, as the update library's
    // downloads trust them: without roots of its own, Qt's default trust.
    WinNetwork::LoadMachineTlsRoots();
    auto transfer = std::make_shared<WinInetTransfer::transfer_t>();
    if (!WinInetTransfer::start(transfer, address, root->agent))
        return failOpen(ERROR_INTERNET_CANNOT_CONNECT, QStringLiteral("The network thread is not running."));
    const DWORD timeoutMs = root->timeoutMs;
    if (!WinInetTransfer::waitForHeaders(transfer, timeoutMs)) {
        WinInetTransfer::close(transfer);
        return failOpen(ERROR_INTERNET_TIMEOUT, QStringLiteral("The operation timed out."));
    }
    DWORD error = 0;
    QString text;
    {
        QMutexLocker lock(&transfer->mutex);
        // After the wait the transfer either has headers or has finished without them. The second
        // case fails with the transfer's own error, or with 12031 when none was recorded.
        if (!transfer->headers) {
            error = transfer->error ? transfer->error : ERROR_INTERNET_CONNECTION_RESET;
            text = transfer->errorText;
        }
    }
    if (error) {
        WinInetTransfer::close(transfer);
        return failOpen(error, text);
    }
    auto handle = std::make_shared<handle_t>();
    handle->kind = kind_t::Url;
    // The URL handle keeps its own copy of the time-out; InternetSetOptionW on it changes only
    // this handle.
    handle->timeoutMs = timeoutMs;
    handle->transfer = transfer;
    return remember(handle);
}

BOOL HttpQueryInfoW(HINTERNET request, DWORD infoLevel, void* buffer, DWORD* bufferLength, DWORD* index)
{
    const std::shared_ptr<handle_t> found = find(request, kind_t::Url);
    if (!found)
        return FALSE;
    if (!bufferLength) {
        WinSystem::SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    qint64 value = -1;
    {
        QMutexLocker lock(&found->transfer->mutex);
        // The low word selects the header and the high bits hold modifiers: 0x20000013 asks for
        // the status as a number.
        switch (infoLevel & 0xFFFF) {
        case HTTP_QUERY_CONTENT_LENGTH:
            value = found->transfer->contentLength;
            break;
        case HTTP_QUERY_STATUS_CODE:
            value = found->transfer->status;
            break;
        default:
            WinSystem::SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
    }
    // A negative value means the answer lacked the header, as when there is no Content-Length.
    if (value < 0) {
        WinSystem::SetLastError(ERROR_HTTP_HEADER_NOT_FOUND);
        return FALSE;
    }
    if (infoLevel & HTTP_QUERY_FLAG_NUMBER) {
        // For a short or null buffer the answer is ERROR_INSUFFICIENT_BUFFER with *bufferLength
        // set to 4, so the caller can retry with that size.
        if (!buffer || *bufferLength < sizeof(DWORD)) {
            *bufferLength = sizeof(DWORD);
            WinSystem::SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return FALSE;
        }
        // A length above 4294967295 is clamped to that maximum rather than wrapped.
        const DWORD number = DWORD(qMin<qint64>(value, 0xFFFFFFFF));
        std::memcpy(buffer, &number, sizeof(number));
        *bufferLength = sizeof(DWORD);
    } else {
        const QString text = QString::number(value);
        // Counted in UTF-16 bytes with the null: status 404 is three characters, so 8 bytes are
        // needed and 6 are reported on success.
        const DWORD needed = DWORD((text.size() + 1) * 2);
        if (!buffer || *bufferLength < needed) {
            *bufferLength = needed;
            WinSystem::SetLastError(ERROR_INSUFFICIENT_BUFFER);
            return FALSE;
        }
        std::memcpy(buffer, text.utf16(), needed);
        *bufferLength = needed - 2;
    }
    if (index)
        *index = 0;
    return TRUE;
}

namespace {

// Waits for body data; FALSE with the error when there is none to come.
BOOL waitForBody(const handle_t& handle, bool* atEnd)
{
    // The handle's time-out bounds this single wait, so each chunk of a slow body gets a fresh
    // limit.
    switch (WinInetTransfer::waitForData(handle.transfer, handle.timeoutMs)) {
    case WinInetTransfer::waited_t::Data:
        *atEnd = false;
        return TRUE;
    case WinInetTransfer::waited_t::End:
        *atEnd = true;
        return TRUE;
    // The reply finished with an error and nothing is left to read, so the transfer's code becomes
    // the last error.
    case WinInetTransfer::waited_t::Failed: {
        QMutexLocker lock(&handle.transfer->mutex);
        WinSystem::SetLastError(handle.transfer->error);
        return FALSE;
    }
    case WinInetTransfer::waited_t::TimedOut:
        break;
    }
    WinSystem::SetLastError(ERROR_INTERNET_TIMEOUT);
    return FALSE;
}

} // namespace

BOOL InternetQueryDataAvailable(HINTERNET file, DWORD* available, DWORD /*flags*/, std::uintptr_t /*context*/)
{
    const std::shared_ptr<handle_t> found = find(file, kind_t::Url);
    if (!found)
        return FALSE;
    if (!available) {
        WinSystem::SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    bool atEnd = false;
    if (!waitForBody(*found, &atEnd))
        return FALSE;
    QMutexLocker lock(&found->transfer->mutex);
    *available = atEnd ? 0 : DWORD(found->transfer->pending.size());
    return TRUE;
}

BOOL InternetReadFile(HINTERNET file, void* buffer, DWORD bytesToRead, DWORD* bytesRead)
{
    const std::shared_ptr<handle_t> found = find(file, kind_t::Url);
    if (!found)
        return FALSE;
    if (!bytesRead || (!buffer && bytesToRead)) {
        WinSystem::SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *bytesRead = 0;
    // A zero-byte read answers TRUE at once without waiting, even on a transfer that has failed.
    if (bytesToRead == 0)
        return TRUE;
    bool atEnd = false;
    if (!waitForBody(*found, &atEnd))
        return FALSE;
    // At the end of the data the answer is TRUE with *bytesRead left at 0, which is how a caller's
    // read loop stops.
    if (atEnd)
        return TRUE;
    const QByteArray bytes = WinInetTransfer::take(found->transfer, bytesToRead);
    std::memcpy(buffer, bytes.constData(), size_t(bytes.size()));
    *bytesRead = DWORD(bytes.size());
    return TRUE;
}

BOOL InternetGetLastResponseInfoW(DWORD* error, QString* text, DWORD* textLength)
{
    if (!error || !textLength) {
        WinSystem::SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    *error = t_lastResponse.error;
    const DWORD length = DWORD(t_lastResponse.text.size());
    // *textLength counts the null: a text of 19 characters needs at least 20, and a smaller value
    // is set to 20 before the call fails.
    if (!text || *textLength <= length) {
        *textLength = length + 1;
        WinSystem::SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return FALSE;
    }
    *text = t_lastResponse.text;
    *textLength = length;
    return TRUE;
}

BOOL InternetCloseHandle(HINTERNET handle)
{
    // The entry is erased under the lock before anything else, so a second close of the same
    // handle finds nothing and fails with ERROR_INVALID_HANDLE.
    std::shared_ptr<handle_t> found;
    {
        QMutexLocker lock(&g_handlesMutex);
        const auto it = g_handles.find(handle);
        if (it != g_handles.end()) {
            found = it->second;
            g_handles.erase(it);
        }
    }
    if (!found) {
        WinSystem::SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (found->transfer)
        WinInetTransfer::close(found->transfer);
    // Only the table's count decides this: closing a URL handle while its root is still open keeps
    // the thread running.
    bool last = false;
    {
        QMutexLocker lock(&g_handlesMutex);
        last = g_handles.empty();
    }
    // Nothing left to serve: the network threads end now rather than in the
    // middle of the program's own end.
    if (last)
        WinInetTransfer::stopNetworkThread();
    return TRUE;
}

BOOL InternetGetConnectedState(DWORD* flags, DWORD /*reserved*/)
{
    DWORD alive = 0;
    // The answer starts as offline and changes only when the profile reports a live network. A
    // live network with neither LAN nor WAN answers 0, and since only the offline bit decides,
    // that counts as connected.
    DWORD answer = INTERNET_CONNECTION_OFFLINE;
    if (WinNetwork::IsNetworkAlive(&alive)) {
        answer = 0;
        if (alive & WinNetwork::NETWORK_ALIVE_LAN)
            answer |= INTERNET_CONNECTION_LAN;
        if (alive & WinNetwork::NETWORK_ALIVE_WAN)
            answer |= INTERNET_CONNECTION_MODEM;
    }
    if (flags)
        *flags = answer;
    return answer & INTERNET_CONNECTION_OFFLINE ? FALSE : TRUE;
}

} // namespace WinInet
