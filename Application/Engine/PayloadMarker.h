#pragma once
// The 16 bytes that separate the program image from its payload archive.
// They never stand in one piece in our own image: they are rebuilt at run
// time, so that the first occurrence in a program file is always the real
// one.

#include <QByteArray>

namespace PayloadMarker {

constexpr int kSize = 16;

QByteArray bytes();

// Offset of the first marker in data[0, size), or -1.
qint64 find(const char* data, qint64 size);

} // namespace PayloadMarker
