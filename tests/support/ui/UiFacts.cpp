/*
 * Installs hooks for one test's life: links go to a list, and debugger output is captured. The
 * destructor removes the hooks, clears system messages and stops the capture.
 */
#include "tests/support/ui/UiFacts.h"

#include "Application/UI/InstallerFacts.h"
#include "CommonWidgets/Application/ExternalLink.h"
#include "Platform/testing/DebugTestControl.h"
#include "Platform/testing/SystemTestControl.h"

CUiFacts::CUiFacts()
{
    // Each opened URL is kept, and the caller is told the open succeeded or failed as the test
    // last set.
    ExternalLink::setOpener([this](const QUrl& url) {
        m_openedUrls.append(url);
        return m_bUrlOpenSucceeds;
    });
    DebugTestControl::startCapture();
}

CUiFacts::~CUiFacts()
{
    ExternalLink::setOpener({});
    InstallerFacts::setInstallerFileAge({});
    SystemTestControl::clearSystemMessages();
    DebugTestControl::stopCapture();
}

void CUiFacts::setInstallerFileAge(qint64 seconds)
{
    InstallerFacts::setInstallerFileAge([seconds]() { return seconds; });
}

void CUiFacts::setSystemMessage(DWORD code, const QString& text)
{
    SystemTestControl::setSystemMessage(code, text);
}

QStringList CUiFacts::debuggerOutput() const
{
    return DebugTestControl::captured();
}
