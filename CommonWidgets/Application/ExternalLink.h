#pragma once
// Opening a link of a shown text outside the program. Texts the installer
// shows carry records of other programs, so only web and mail links leave
// the program; any other scheme (file, a program path, ...) is refused with
// a trace line.

#include <QUrl>

namespace ExternalLink {

// http, https and mailto.
bool isOpenable(const QUrl& link);
// Opens an openable link with the desktop's handler; false when the link
// was refused or could not be opened.
bool open(const QUrl& link);

} // namespace ExternalLink
