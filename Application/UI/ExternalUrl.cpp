/*
 * Opens addresses through a replaceable opener: a function set by setOpener answers each call, and
 * without one QDesktopServices opens the address.
 */
#include "Application/UI/ExternalUrl.h"

#include <QDesktopServices>

namespace ExternalUrl {

namespace {
opener_t& currentOpener()
{
    static opener_t opener;
    return opener;
}
} // namespace

bool open(const QUrl& url)
{
    if (currentOpener())
        return currentOpener()(url);
    return QDesktopServices::openUrl(url);
}

void setOpener(opener_t opener)
{
    currentOpener() = std::move(opener);
}

} // namespace ExternalUrl
