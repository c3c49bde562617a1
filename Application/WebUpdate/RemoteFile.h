#pragma once
// Reading one remote text or file through the internet calls, as the
// configuration check and the teaser download do.

#include "Platform/WinInet.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QString>

namespace RemoteFile {

// The longest text we take in one piece; a larger announced length is
// refused rather than allocated.
constexpr DWORD kMaxTextBytes = 64 * 1024 * 1024;

WinInet::HINTERNET open(WinInet::HINTERNET internet, const QString& url);
// The announced Content-Length; false (GetLastError set) when there is none.
bool contentLength(WinInet::HINTERNET file, DWORD* length);
// Reads exactly length bytes, all of them before the deadline. False
// (GetLastError set, bytes empty) when a read fails, the answer ends before
// length bytes came, the deadline passes first (12002), or the length is
// beyond kMaxTextBytes. The deadline is looked at before each read, and a
// read waits no longer than the handle's time-out: a server that drips its
// bytes is given up at the deadline, a silent one after that time-out.
bool readAnnounced(WinInet::HINTERNET file, DWORD length, const QDeadlineTimer& deadline, QByteArray* bytes);
// A server's error answer: an error status, or one of the "not found"
// page titles in any letter case in the text up to its first 0 byte.
bool isErrorAnswer(WinInet::HINTERNET file, const QByteArray& bytes);

} // namespace RemoteFile
