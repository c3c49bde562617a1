#pragma once
// Synchronous internet calls of the stand-in: real HTTP(S) through Qt
// network on a thread of its own, blocking for the caller. Servers are
// trusted by the machine's TLS roots (as the update library's downloads);
// certificate errors are never ignored. Redirects are followed unless they
// lead from https to http. A server's error status (404, 500, ...) still
// opens the URL and its page is readable, as on Windows.

#include "Platform/WinTypes.h"

#include <QString>

#include <cstdint>

namespace WinInet {

using HINTERNET = void*;

constexpr DWORD INTERNET_OPEN_TYPE_PRECONFIG = 0;
constexpr DWORD INTERNET_OPEN_TYPE_DIRECT = 1;
constexpr DWORD INTERNET_FLAG_RELOAD = 0x80000000;
constexpr DWORD INTERNET_OPTION_CONNECT_TIMEOUT = 2;

constexpr DWORD HTTP_QUERY_CONTENT_LENGTH = 5;
constexpr DWORD HTTP_QUERY_STATUS_CODE = 19;
constexpr DWORD HTTP_QUERY_FLAG_NUMBER = 0x20000000;

constexpr DWORD INTERNET_CONNECTION_MODEM = 0x01;
constexpr DWORD INTERNET_CONNECTION_LAN = 0x02;
constexpr DWORD INTERNET_CONNECTION_OFFLINE = 0x20;

constexpr DWORD ERROR_INTERNET_TIMEOUT = 12002;
constexpr DWORD ERROR_INTERNET_INVALID_URL = 12005;
constexpr DWORD ERROR_INTERNET_UNRECOGNIZED_SCHEME = 12006;
constexpr DWORD ERROR_INTERNET_NAME_NOT_RESOLVED = 12007;
constexpr DWORD ERROR_INTERNET_INVALID_OPTION = 12009;
constexpr DWORD ERROR_INTERNET_BAD_OPTION_LENGTH = 12010;
constexpr DWORD ERROR_INTERNET_INCORRECT_HANDLE_TYPE = 12018;
constexpr DWORD ERROR_INTERNET_CANNOT_CONNECT = 12029;
constexpr DWORD ERROR_INTERNET_CONNECTION_ABORTED = 12030;
constexpr DWORD ERROR_INTERNET_CONNECTION_RESET = 12031;
constexpr DWORD ERROR_HTTP_HEADER_NOT_FOUND = 12150;
constexpr DWORD ERROR_HTTP_REDIRECT_FAILED = 12156;
constexpr DWORD ERROR_INTERNET_SECURE_FAILURE = 12175;

// The root handle. Access types PRECONFIG and DIRECT; the connect time-out
// starts at 60000 ms.
HINTERNET InternetOpenW(const QString& agent, DWORD accessType, const QString& proxy, const QString& proxyBypass,
                        DWORD flags);

// INTERNET_OPTION_CONNECT_TIMEOUT (a 4-byte value in ms) on a root or URL
// handle: the limit for connecting and receiving the answer's headers, and
// for each wait for body data. 0 keeps the 60000 ms default.
BOOL InternetSetOptionW(HINTERNET handle, DWORD option, const void* buffer, DWORD bufferLength);

// Opens an http or https URL on a root handle and waits for the answer's
// headers. Null on failure: 12029 cannot connect, 12002 time-out, 12175 TLS failure, 12156 refused
// redirect, 12005/12006 bad URL.
HINTERNET InternetOpenUrlW(HINTERNET internet, const QString& url, const QString& headers, DWORD headersLength,
                           DWORD flags, std::uintptr_t context);

// HTTP_QUERY_CONTENT_LENGTH or HTTP_QUERY_STATUS_CODE; with
// HTTP_QUERY_FLAG_NUMBER a DWORD (*bufferLength at least 4), else UTF-16
// text with its terminating null (*bufferLength in bytes, without it on
// return). 12150 when the answer has no such header; ERROR_INSUFFICIENT_BUFFER
// with the size needed.
BOOL HttpQueryInfoW(HINTERNET request, DWORD infoLevel, void* buffer, DWORD* bufferLength, DWORD* index);

// Waits for body data; *available 0 at the end of the data.
BOOL InternetQueryDataAvailable(HINTERNET file, DWORD* available, DWORD flags, std::uintptr_t context);

// Reads up to bytesToRead bytes once some are there; TRUE with 0 bytes at the
// end of the data; FALSE when the transfer broke (12030, 12031, 12002).
BOOL InternetReadFile(HINTERNET file, void* buffer, DWORD bytesToRead, DWORD* bytesRead);

// The error code and text of the calling thread's last failed open.
// *textLength is the buffer in characters, the null included; it receives
// the length of the text. ERROR_INSUFFICIENT_BUFFER when it does not fit.
BOOL InternetGetLastResponseInfoW(DWORD* error, QString* text, DWORD* textLength);

BOOL InternetCloseHandle(HINTERNET handle);

// From the machine profile, as IsNetworkAlive: LAN and/or MODEM (for WAN)
// while online; FALSE with INTERNET_CONNECTION_OFFLINE otherwise.
BOOL InternetGetConnectedState(DWORD* flags, DWORD reserved);

} // namespace WinInet
