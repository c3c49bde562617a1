// The flows of a first installation of the sample: with and without the
// add-on, ending with a restart request, failing, and cancelled.

#include "tests/gallery/GalleryTest.h"

#include "Application/UI/CCompletePage.h"
#include "Application/UI/CFinishPage.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CMaintenancePage.h"
#include "Application/UI/CProgressPage.h"
#include "Application/UI/CRestartPage.h"
#include "Application/UI/CSelectionPage.h"
#include "Application/UI/CSelectionWidget.h"
#include "Platform/WinSync.h"
#include "UI-WidgetLibrary/Application/IxoCheckBox.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "UI-WidgetLibrary/Application/IxoProgressBar.h"
#include "UI-WidgetLibrary/Application/IxoRadioButton.h"

using namespace WizardPageIds;

namespace {

// Adds two steps shared by the installation flows. installUpToProgress drives a fresh run to the
// progress page, and installationEnds only emits the engine's end signals, so it assumes a run
// that is already on that page.
class InstallationGallery : public GalleryTest
{
protected:
    // From the language page through the selection and the licence to
    // the running installation at 40 %, each page pictured.
    void installUpToProgress(bool withPlayer, const SampleAnswers::language_t* language = nullptr)
    {
        // A null language leaves the choice to newRun; the German case passes its own entry.
        newRun(language);
        detect(C::OPERATION_TYPE_ADDON_CONFIGURATION);
        ASSERT_EQ(currentPage(), PAGE_LANGUAGE_SELECTION);
        picture(QStringLiteral("language"));

        press(CIxoWizardButtons::Next);
        ASSERT_EQ(currentPage(), PAGE_SELECTION);
        auto* selection = qobject_cast<CSelectionPage*>(wizard()->currentPage());
        ASSERT_NE(selection, nullptr);
        CSelectionWidget* player = selection->row(SampleAnswers::playerId());
        ASSERT_NE(player, nullptr);
        // Clicked rather than set, so the widget's own handlers run as they would for a user's
        // tick.
        if (!withPlayer)
            player->installCheckBox()->click();
        EXPECT_EQ(player->installCheckBox()->isChecked(), withPlayer);
        picture(QStringLiteral("selection"));

        press(CIxoWizardButtons::Next);
        ASSERT_EQ(currentPage(), PAGE_LICENSE);
        // Next on the selection page hands the choice to the controller exactly once; the recorded
        // call contains the add-on id followed by "=false" when it was unticked.
        EXPECT_EQ(FakeController::callsNamed(QStringLiteral("setSelectionInfo")).size(), 1);
        EXPECT_TRUE(FakeController::callsNamed(QStringLiteral("setSelectionInfo"))
                        .value(0)
                        .contains(SampleAnswers::playerId() + (withPlayer ? QStringLiteral("=true")
                                                                          : QStringLiteral("=false"))));
        picture(QStringLiteral("licence"));

        press(CIxoWizardButtons::Next);
        ASSERT_EQ(currentPage(), PAGE_PROGRESS);
        // Next on the licence page starts exactly one operation, with argument 3, the same
        // argument the maintenance add-on case expects.
        EXPECT_EQ(FakeController::callsNamed(QStringLiteral("StartOperation")), QStringList({"StartOperation(3)"}));
        auto* progress = qobject_cast<CProgressPage*>(wizard()->currentPage());
        ASSERT_NE(progress, nullptr);
        // The teasers come from sampleTeaser() in the run's script.
        EXPECT_TRUE(progress->hasTeasers());
        // The range is set to 0..10000 and then 4000 is reported, so the bar should read 4000 out
        // of 10000.
        emit m_controller->installProgressReset(0, 10000);
        emit m_controller->currentProductNameChanged(SampleAnswers::suiteName());
        emit m_controller->installProgress(4000);
        // Every emit in these tests is followed by deliver() before any widget is read.
        deliver();
        EXPECT_EQ(progress->progressBar()->value(), 4000);
        picture(QStringLiteral("progress"));
    }

    // The engine ends the installation with these products installed.
    void installationEnds(const QStringList& installed, bool restartNeeded)
    {
        // The script is changed before the end signals are emitted, so whatever the window asks of
        // the engine at the end gets these results.
        SampleAnswers::installed(FakeController::script(), installed);
        FakeController::script().rebootRequired = restartNeeded;
        // 10000 fills the range that installUpToProgress set.
        emit m_controller->installProgress(10000);
        emit m_controller->installEnd(true);
        deliver();
    }
};

} // namespace

TEST_F(InstallationGallery, FirstInstallationWithoutTheAddOn)
{
    startFlow(QStringLiteral("first-installation"));
    installUpToProgress(false);
    installationEnds({SampleAnswers::suiteName()}, false);
    ASSERT_EQ(currentPage(), PAGE_FINISHED);
    auto* finish = qobject_cast<CFinishPage*>(wizard()->currentPage());
    ASSERT_NE(finish, nullptr);
    // Only the suite was installed, so the body must not name the add-on.
    EXPECT_FALSE(finish->bodyText().contains(SampleAnswers::playerName()));
    picture(QStringLiteral("finish"));

    press(CIxoWizardButtons::Exit);
    EXPECT_EQ(m_runEnd->exitCodes(), QList<int>({0}));
    // installed() made the suite the autostart product, so Exit opens the autostart applications
    // once.
    EXPECT_EQ(FakeController::countOf(QStringLiteral("OpenAutolaunchApplications")), 1);
}

TEST_F(InstallationGallery, InstallationWithTheAddOn)
{
    startFlow(QStringLiteral("installation-with-addon"));
    installUpToProgress(true);
    installationEnds({SampleAnswers::suiteName(), SampleAnswers::playerName()}, false);
    ASSERT_EQ(currentPage(), PAGE_FINISHED);
    auto* finish = qobject_cast<CFinishPage*>(wizard()->currentPage());
    ASSERT_NE(finish, nullptr);
    EXPECT_TRUE(finish->titleText().contains(SampleAnswers::playerName())) << finish->titleText().toStdString();
    picture(QStringLiteral("finish"));
    press(CIxoWizardButtons::Exit);
    EXPECT_EQ(m_runEnd->exitCodes(), QList<int>({0}));

    // In German the two products take a plural verb.
    const SampleAnswers::language_t* german = nullptr;
    // Scans the whole table for the entry with code "ger"; the table has only one.
    for (const SampleAnswers::language_t& language : SampleAnswers::languages()) {
        if (qstrcmp(language.code, "ger") == 0)
            german = &language;
    }
    ASSERT_NE(german, nullptr);
    // Starts a second run inside the same test, this time in German; installUpToProgress calls
    // newRun itself.
    installUpToProgress(true, german);
    installationEnds({SampleAnswers::suiteName(), SampleAnswers::playerName()}, false);
    ASSERT_EQ(currentPage(), PAGE_FINISHED);
    finish = qobject_cast<CFinishPage*>(wizard()->currentPage());
    ASSERT_NE(finish, nullptr);
    EXPECT_TRUE(finish->titleText().endsWith(QStringLiteral(" wurden erfolgreich installiert")))
        << finish->titleText().toStdString();
    picture(QStringLiteral("finish-ger"));
}

TEST_F(InstallationGallery, AnInstallationThatNeedsARestart)
{
    startFlow(QStringLiteral("restart-request"));
    installUpToProgress(true);
    installationEnds({SampleAnswers::suiteName(), SampleAnswers::playerName()}, true);
    ASSERT_EQ(currentPage(), PAGE_FINISHED);
    picture(QStringLiteral("finish-restart-needed"));

    // Next leads on to the restart page here because rebootRequired was set to true before the
    // end.
    press(CIxoWizardButtons::Next);
    ASSERT_EQ(currentPage(), PAGE_RESTART);
    auto* restart = qobject_cast<CRestartPage*>(wizard()->currentPage());
    ASSERT_NE(restart, nullptr);
    // Restart now is the choice the page starts with.
    EXPECT_TRUE(restart->restartNowButton()->isChecked());
    picture(QStringLiteral("restart-now"));
    restart->restartLaterButton()->click();
    deliver();
    picture(QStringLiteral("restart-later"));

    // Later on the page is the answer: nothing asks again.
    press(CIxoWizardButtons::Exit);
    // No message box was shown, the autostart is stored once and nothing reboots.
    EXPECT_EQ(m_boxes->seen().size(), 0);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("StoreAutostart")), 1);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("Reboot")), 0);
    EXPECT_EQ(m_runEnd->exitCodes(), QList<int>({0}));
}

TEST_F(InstallationGallery, AFailedInstallation)
{
    startFlow(QStringLiteral("failure"));
    installUpToProgress(true);

    // Windows Installer asks about a file in use; the user goes on.
    HANDLE answered = WinSync::CreateEvent(FALSE, FALSE);
    errorInfo_t question;
    question.msgId = -1;
    question.msgText = QStringLiteral("The file C:\\Program Files (x86)\\Brelt\\Dorod\\Dorod.exe is in use by another "
                                      "program. Close the program and press Retry, or Ignore to go on.");
    question.style = 2;
    // The window sets this event once it has written its answer into question.result.
    question.hEvent = answered;
    // The answer is queued before the signal, so the box that installerError raises gets Ignore
    // and is pictured under this name.
    answerBox(QStringLiteral("Ignore"), QStringLiteral("file-in-use-question"));
    emit m_controller->installerError(&question);
    deliver();
    // With Ignore chosen, the test expects the answer to be written back as 5.
    EXPECT_EQ(question.result, 5);
    // A zero-timeout wait returning 0, as with the Win32 call of the same name, shows the event
    // was already set when deliver() returned.
    EXPECT_EQ(WinSync::WaitForSingleObject(answered, 0), 0u);
    WinSync::CloseHandle(answered);

    // Then the installation fails: the error is told, the finish page
    // names what was not installed.
    FakeController::script().pending = QStringList({SampleAnswers::suiteName(), SampleAnswers::playerName()});
    answerBox(QStringLiteral("OK"), QStringLiteral("error"));
    emit m_controller->fatalError(1603);
    deliver();
    // Two boxes in all: the file-in-use question at index 0 and the fatal error at index 1.
    ASSERT_EQ(m_boxes->seen().size(), 2);
    EXPECT_TRUE(m_boxes->seen().at(1).text.contains(QStringLiteral("Fatal error during installation.")))
        << m_boxes->seen().at(1).text.toStdString();
    ASSERT_EQ(currentPage(), PAGE_FINISHED);
    auto* finish = qobject_cast<CFinishPage*>(wizard()->currentPage());
    ASSERT_NE(finish, nullptr);
    EXPECT_TRUE(finish->isFailureLineShown());
    picture(QStringLiteral("finish-failed"));
    press(CIxoWizardButtons::Exit);
    // The run's exit code is the fatal error's code, and after a failure nothing is autostarted.
    EXPECT_EQ(m_runEnd->exitCodes(), QList<int>({1603}));
    EXPECT_EQ(FakeController::countOf(QStringLiteral("OpenAutolaunchApplications")), 0);
}

TEST_F(InstallationGallery, CancellingAnInstallationAndARemoval)
{
    startFlow(QStringLiteral("cancel"));
    newRun();
    detect(C::OPERATION_TYPE_ADDON_CONFIGURATION);
    // Two presses of Next: the language page, then the selection page, to reach the licence.
    press(CIxoWizardButtons::Next);
    press(CIxoWizardButtons::Next);
    ASSERT_EQ(currentPage(), PAGE_LICENSE);
    picture(QStringLiteral("licence"));

    // Cancel before anything was installed asks first; No stays.
    answerBox(QStringLiteral("No"), QStringLiteral("licence-cancel-question"));
    press(CIxoWizardButtons::Cancel);
    // Answering No keeps the licence page, and the run does not end.
    EXPECT_EQ(currentPage(), PAGE_LICENSE);
    EXPECT_FALSE(m_runEnd->ended());

    press(CIxoWizardButtons::Next);
    ASSERT_EQ(currentPage(), PAGE_PROGRESS);
    emit m_controller->installProgressReset(0, 10000);
    emit m_controller->installProgress(2500);
    deliver();
    picture(QStringLiteral("progress"));

    // Cancel while installing: Yes asks the engine to roll back.
    answerBox(QStringLiteral("Yes"), QStringLiteral("progress-cancel-question"));
    press(CIxoWizardButtons::Cancel);
    // Answering Yes asks the engine to cancel exactly once.
    EXPECT_EQ(FakeController::countOf(QStringLiteral("CancelOperation")), 1);
    auto* progress = qobject_cast<CProgressPage*>(wizard()->currentPage());
    ASSERT_NE(progress, nullptr);
    // The progress page stays in its cancelling state until installCanceled arrives.
    EXPECT_TRUE(progress->isCancelling());
    picture(QStringLiteral("cancelling"));

    // A cancelled installation has nothing more to show: the run ends.
    emit m_controller->installCanceled();
    deliver();
    // A cancelled installation still ends with exit code 0.
    EXPECT_EQ(m_runEnd->exitCodes(), QList<int>({0}));

    // A removal cancelled on its way ends on the cancelled page.
    newRun();
    detect(C::OPERATION_TYPE_MAINTENANCE);
    ASSERT_EQ(currentPage(), PAGE_MAINTENANCE);
    auto* maintenance = qobject_cast<CMaintenancePage*>(wizard()->currentPage());
    ASSERT_NE(maintenance, nullptr);
    maintenance->uninstallButton()->click();
    deliver();
    ASSERT_EQ(currentPage(), PAGE_PROGRESS);
    emit m_controller->installProgressReset(0, 10000);
    emit m_controller->installProgress(3000);
    deliver();
    picture(QStringLiteral("removal-progress"));
    answerBox(QStringLiteral("Yes"), QStringLiteral("removal-cancel-question"));
    press(CIxoWizardButtons::Cancel);
    // The count is 1 again, not 2, so the new run starts with an empty call record.
    EXPECT_EQ(FakeController::countOf(QStringLiteral("CancelOperation")), 1);
    emit m_controller->installCanceled();
    deliver();
    // Unlike the cancelled installation, which ended the run, the cancelled removal shows the
    // complete page with the Cancelled result.
    ASSERT_EQ(currentPage(), PAGE_COMPLETED);
    auto* complete = qobject_cast<CCompletePage*>(wizard()->currentPage());
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->result(), CCompletePage::Cancelled);
    picture(QStringLiteral("removal-cancelled"));
}
