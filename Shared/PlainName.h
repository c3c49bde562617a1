#pragma once
// Names that come from outside and become one part of a path.

#include <QString>

namespace PlainName {

// True for a plain file or folder name: not empty, not "." or "..", no
// "/", "\" or ":", no control character, no device name ("CON",
// "com1.exe") and no closing dot or blank.
bool isPlain(const QString& name);

} // namespace PlainName
