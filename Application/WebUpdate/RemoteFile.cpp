/*
 * Opens a URL, asks for the length the server announces, reads exactly that many bytes within one
 * deadline, and judges whether the answer is a server error. A caller opens, takes the length,
 * reads, then checks the bytes. Every failure on the read path leaves the buffer empty and sets
 * the thread's last error, so the caller has one code to report.
 */
#include "Application/WebUpdate/RemoteFile.h"

#include "Platform/WinSystem.h"

namespace RemoteFile {

using namespace WinInet;

HINTERNET open(HINTERNET internet, const QString& url)
{
    // INTERNET_FLAG_RELOAD fetches from the server rather than the cache, so each check sees the
    // current remote file.
    return InternetOpenUrlW(internet, url, QString(), 0, INTERNET_FLAG_RELOAD, 0);
}

bool contentLength(HINTERNET file, DWORD* length)
{
    DWORD size = sizeof(DWORD);
    // size tells the call that the buffer holds one DWORD, and HTTP_QUERY_FLAG_NUMBER returns the
    // header as a number instead of text.
    return HttpQueryInfoW(file, HTTP_QUERY_CONTENT_LENGTH | HTTP_QUERY_FLAG_NUMBER, length, &size, nullptr) != FALSE;
}

bool readAnnounced(HINTERNET file, DWORD length, const QDeadlineTimer& deadline, QByteArray* bytes)
{
    if (length > kMaxTextBytes) {
        WinSystem::SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return false;
    }
    *bytes = QByteArray(int(length), '\0');
    DWORD offset = 0;
    while (offset < length) {
        // One time for the whole text, however its bytes trickle in.
        if (deadline.hasExpired()) {
            bytes->clear();
            WinSystem::SetLastError(ERROR_INTERNET_TIMEOUT);
            return false;
        }
        DWORD read = 0;
        if (!InternetReadFile(file, bytes->data() + offset, length - offset, &read)) {
            bytes->clear();
            return false;
        }
        // The answer ended before the length it announced: a broken-off
        // body, never one to fill up and take as whole.
        if (read == 0) {
            bytes->clear();
            WinSystem::SetLastError(ERROR_INTERNET_CONNECTION_ABORTED);
            return false;
        }
        offset += read;
    }
    return true;
}

bool isErrorAnswer(HINTERNET file, const QByteArray& bytes)
{
    DWORD status = 0;
    DWORD size = sizeof(status);
    // A status query that fails falls through to the text check instead of counting as an error.
    if (HttpQueryInfoW(file, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) && status >= 400)
        return true;
    const QString text = QString::fromLatin1(bytes.constData()).toLower();
    return text.contains(QLatin1String("<title>not found</title>"))
           || text.contains(QLatin1String("<title>404 not found</title>"))
           || text.contains(QLatin1String("<title>the page cannot be found</title>"));
}

} // namespace RemoteFile
