#pragma once
// Opening a link of a shown text outside the program, the one way every
// window of the installer does it. Texts the installer shows carry records
// of other programs and files from disk, so only web and mail links leave
// the program; any other scheme (file, a program path, ...) is refused with
// a trace line.

#include <QUrl>

#include <functional>

namespace ExternalLink {

using opener_t = std::function<bool(const QUrl& link)>;

// http, https and mailto.
bool isOpenable(const QUrl& link);
// Opens an openable link with the desktop's handler; false when the link
// was refused or could not be opened.
bool open(const QUrl& link);
// Replaces the desktop's handler (links are still checked first); an empty
// function restores it. Tests record links this way.
void setOpener(opener_t opener);

} // namespace ExternalLink
