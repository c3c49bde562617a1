// The one place where a run ends: the controller's quit command, then the
// end of the event loop with the code of the run's outcome.

#include "Application/UI/CInstallerMainWindow.h"

#include "Application/UI/ApplicationExit.h"
#include "Shared/InstallerTrace.h"

void CInstallerMainWindow::endRun()
{
    // A downloaded installer the window started reports its start after
    // the run ended.
    if (m_bRunEnded)
        return;
    m_bRunEnded = true;
    const int code = RunOutcome::exitCode(m_outcome);
    if (RunOutcome::isPartlyInstalled(m_outcome))
        InstallerTrace::detail(
            QStringLiteral("CInstallerMainWindow::endRun() the main product is installed; not installed: %1 (%2)"),
            m_outcome.notInstalled.join(QStringLiteral(", ")), m_outcome.code);
    InstallerTrace::detail(QStringLiteral("CInstallerMainWindow::endRun() exit code: %1"), code);
    if (m_pController)
        m_pController->ReleaseController();
    ApplicationExit::exit(code);
}

void CInstallerMainWindow::closeApp()
{
    endRun();
}

void CInstallerMainWindow::downloadedInstallerStarted()
{
    // The downloaded installer goes on from here.
    m_outcome = runOutcome_t();
    endRun();
}
