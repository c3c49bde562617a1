#pragma once
// Rules for the names of archive entries. Payloads and patch archives come
// from outside, so a name must stay a relative path below the folder it is
// written to, and name the same file on Windows as here: absolute names,
// ".." parts, over-long names, device names, streams and parts that Windows
// would trim are refused.

#include <QString>

namespace PayloadEntryName {

// Longest entry name, in bytes of UTF-8, that an entry record can hold.
constexpr int kMaxLength = 259;

// The name with "\" turned into "/" (archives may use either).
QString withSlashes(const QString& name);

// Why name is refused, for the trace; empty when it is a non-empty
// relative name within kMaxLength ("/" and "\" count alike) whose parts
// are neither "..", a device ("CON", "aux.txt", "COM0" to "LPT9", or COM
// and LPT with a superscript 1 to 3), a stream ("name:stream"), nor end in
// a dot or a blank.
QString whyUnsafe(const QString& name);

// Why one part of a path is refused: "..", a device ("CON", "aux.txt",
// "COM1"), a drive or a stream (":"), or a part that ends in a dot or a
// blank (Windows trims those); empty when it is none of them.
QString whyPartUnsafe(const QString& part);

// True when whyUnsafe has nothing to say.
bool isSafe(const QString& name);

// The key under which two names would land on the same file of a Windows
// file system: separators alike, letter case ignored.
QString collisionKey(const QString& name);

// True when path, once cleaned, still lies inside folder.
bool liesInside(const QString& folder, const QString& path);

} // namespace PayloadEntryName
