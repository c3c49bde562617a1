/*
 * Routes every link the program opens through one check. isOpenable allows http, https and mailto;
 * open refuses the rest with a warning and hands allowed links to the installed opener or to the
 * desktop handler. The test control installs an opener that records links instead of opening them.
 */
#include "CommonWidgets/Application/ExternalLink.h"

#include "CommonWidgets/Application/testing/ExternalLinkTestControl.h"
#include "CommonUtilities/Application/CDebugInfo.h"

#include <QDesktopServices>

namespace {

ExternalLink::opener_t& currentOpener()
{
    static ExternalLink::opener_t opener;
    return opener;
}

QList<QUrl>& recorded()
{
    static QList<QUrl> links;
    return links;
}

} // namespace

namespace ExternalLink {

bool isOpenable(const QUrl& link)
{
    // The scheme is lowercased, so HTTPS or MailTo pass too.
    const QString scheme = link.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto");
}

bool open(const QUrl& link)
{
    if (!isOpenable(link)) {
        CDebugInfo::printDebug(CDebugInfo::commonUtilitiesPluginId(), CDebugInfo::DebugTypeWarning, __LINE__,
                               "IXO\\CommonWidgets\\Application\\ExternalLink",
                               QStringLiteral("Link not opened, scheme \"%1\" is not allowed").arg(link.scheme()),
                               "ExternalLink::open");
        return false;
    }
    // An installed opener replaces the desktop handler, and its answer is returned.
    if (currentOpener())
        return currentOpener()(link);
    return QDesktopServices::openUrl(link);
}

void setOpener(opener_t opener)
{
    currentOpener() = std::move(opener);
}

} // namespace ExternalLink

namespace ExternalLinkTestControl {

void startRecording()
{
    recorded().clear();
    // Records each allowed link and reports it as opened.
    ExternalLink::setOpener([](const QUrl& link) {
        recorded().append(link);
        return true;
    });
}

// Returned by value, so later recordings do not change a list already taken.
QList<QUrl> opened() { return recorded(); }

void stopRecording()
{
    // Restores the desktop handler before clearing the record.
    ExternalLink::setOpener({});
    recorded().clear();
}

} // namespace ExternalLinkTestControl
