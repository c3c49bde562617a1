#pragma once
// Reading one remote text or file through the internet calls, as the
// configuration check and the teaser download do.

#include "Platform/WinInet.h"

#include <QByteArray>
#include <QString>

namespace RemoteFile {

// The longest text we take in one piece; a larger announced length is
// refused rather than allocated.
constexpr DWORD kMaxTextBytes = 64 * 1024 * 1024;

WinInet::HINTERNET open(WinInet::HINTERNET internet, const QString& url);
// The announced Content-Length; false (GetLastError set) when there is none.
bool contentLength(WinInet::HINTERNET file, DWORD* length);
// Reads exactly length bytes. False (GetLastError set, bytes empty) when a
// read fails, the answer ends before length bytes came, or the length is
// beyond kMaxTextBytes.
bool readAnnounced(WinInet::HINTERNET file, DWORD length, QByteArray* bytes);
// A server's error answer: an error status, or one of the "not found"
// page titles in any letter case in the text up to its first 0 byte.
bool isErrorAnswer(WinInet::HINTERNET file, const QByteArray& bytes);

} // namespace RemoteFile
