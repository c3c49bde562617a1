#pragma once
// Opening a web or mail address with the system's program. Tests put a
// recorder in its place.

#include <QUrl>

#include <functional>

namespace ExternalUrl {

using opener_t = std::function<bool(const QUrl& url)>;

bool open(const QUrl& url);

// Replaces the system's opener; an empty function restores it.
void setOpener(opener_t opener);

} // namespace ExternalUrl
