#include "CommonWidgets/Application/ExternalLink.h"

#include "CommonWidgets/Application/testing/ExternalLinkTestControl.h"
#include "CommonUtilities/Application/CDebugInfo.h"

#include <QDesktopServices>

namespace {

bool g_recording = false;
QList<QUrl> g_recorded;

} // namespace

namespace ExternalLink {

bool isOpenable(const QUrl& link)
{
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
    if (g_recording) {
        g_recorded.append(link);
        return true;
    }
    return QDesktopServices::openUrl(link);
}

} // namespace ExternalLink

namespace ExternalLinkTestControl {

void startRecording()
{
    g_recording = true;
    g_recorded.clear();
}

QList<QUrl> opened() { return g_recorded; }

void stopRecording()
{
    g_recording = false;
    g_recorded.clear();
}

} // namespace ExternalLinkTestControl
