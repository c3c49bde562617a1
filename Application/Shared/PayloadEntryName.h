#pragma once
// Rules for the names of archive entries. Payloads and patch archives come
// from outside, so a name must stay a relative path below the folder it is
// written to: absolute names, ".." parts and over-long names are refused.

#include <QString>

namespace PayloadEntryName {

// Longest entry name, in bytes of UTF-8, that an entry record can hold.
constexpr int kMaxLength = 259;

// The name with "\" turned into "/" (archives may use either).
QString withSlashes(const QString& name);

// True for a non-empty relative name without ".." parts and within
// kMaxLength; "/" and "\" count alike.
bool isSafe(const QString& name);

// True when path, once cleaned, still lies inside folder.
bool liesInside(const QString& folder, const QString& path);

} // namespace PayloadEntryName
