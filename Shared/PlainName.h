#pragma once
// Names that come from outside and become one part of a path.

#include <QString>

namespace PlainName {

// True for a plain file or folder name: not empty, not "." or "..", no
// "/", "\" or ":" and no control character.
bool isPlain(const QString& name);

} // namespace PlainName
