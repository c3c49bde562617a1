// The web installer of the sample: the check, a newer version found, its
// download and the question when the user cancels it.

#include "tests/gallery/GalleryTest.h"

#include "Application/UI/CDownloadPage.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CLanguagePage2.h"
#include "UI-WidgetLibrary/Application/IxoProgressBar.h"
#include "tests/support/ui/IsolatedName.h"

#include <QLabel>

using namespace WizardPageIds;

// The web update flow runs through two pages: the language page checks for an update, and the
// download page downloads it once the user presses Next.
TEST_F(GalleryTest, AWebUpdateFoundAndDownloaded)
{
    startFlow(QStringLiteral("web-update"));
    newRun();
    // A web installation opens on the language page, and it waits in Checking until the controller
    // reports what it found.
    detect(C::OPERATION_TYPE_WEB_INSTALLATION);
    ASSERT_EQ(currentPage(), PAGE_LANGUAGE_SELECTION);
    auto* start = qobject_cast<CLanguagePage2*>(wizard()->currentPage());
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->state(), CLanguagePage2::Checking);
    picture(QStringLiteral("checking"));

    emit m_controller->wuFound(true, false, QStringLiteral("2.5.14"), QStringLiteral("2.6.0"), QStringLiteral("85"));
    // deliver() lets the page handle the emitted signal before its state is read; without it the
    // page would still be in Checking.
    deliver();
    ASSERT_EQ(start->state(), CLanguagePage2::DownloadNeeded);
    picture(QStringLiteral("found"));

    press(CIxoWizardButtons::Next);
    ASSERT_EQ(currentPage(), PAGE_DOWNLOAD);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("downloadUpdates")), 1);
    auto* download = qobject_cast<CDownloadPage*>(wizard()->currentPage());
    ASSERT_NE(download, nullptr);
    emit m_controller->wuProgress(35);
    // The three parts come out as "About 1 minute 20 seconds left", so the zero first part is left
    // out of the text.
    emit m_controller->wuEstimatedTimeLeft(0, 1, 20);
    deliver();
    EXPECT_EQ(download->progressBar()->value(), 35);
    EXPECT_EQ(download->timeLeftLabel()->text(), QStringLiteral("About 1 minute 20 seconds left"));
    EXPECT_EQ(readable(wizard()->headerTitle()), QStringLiteral("Brelt Dorod"));
    picture(QStringLiteral("downloading"));

    // Cancel asks; No goes on downloading.
    answerBox(QStringLiteral("No"), QStringLiteral("download-cancel-question"));
    // The answer is set before the press, so the cancel question is answered No.
    press(CIxoWizardButtons::Cancel);
    // No CancelOperation request was made and the run did not end, so the download goes on.
    EXPECT_EQ(FakeController::countOf(QStringLiteral("CancelOperation")), 0);
    EXPECT_FALSE(m_runEnd->ended());

    emit m_controller->wuProgress(100);
    emit m_controller->fullWebUpdateDownloaded();
    deliver();
    EXPECT_EQ(download->state(), CDownloadPage::Finished);
    picture(QStringLiteral("downloaded"));
    // After the download, this custom button must send exactly one startToExecuteDownload request.
    pressCustom(6);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("startToExecuteDownload")), 1);
}
