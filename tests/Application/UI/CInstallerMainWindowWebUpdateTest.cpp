/*
 * These tests drive a wired main window through a fake controller: they emit controller signals,
 * call deliver() before checking anything, press wizard buttons by id, and then check the page
 * states, the window's operation, the calls the fake recorded and how the run ended.
 * WebInstallerRun::downloadStarted brings a web-installer run to the download page with one
 * download requested, and most of its tests go on from there. Tests that use WebUpdateWindowTest
 * start from a fresh window and pick the operation type themselves. Screenshots are saved at the
 * steps worth looking at.
 */
#include "tests/Application/UI/MainWindowFixture.h"
#include "tests/Application/UI/PageFit.h"

#include "Application/UI/CDownloadPage.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CLanguagePage2.h"
#include "UI-WidgetLibrary/Application/IxoCaptionMenuBar.h"
#include "UI-WidgetLibrary/Application/IxoComboBox.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "UI-WidgetLibrary/Application/IxoProgressBar.h"
#include "UI-WidgetLibrary/Application/IxoRadioButton.h"
#include "tests/support/widgets/WidgetScreenshot.h"
#include "tests/support/ui/IsolatedName.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

namespace {

// Short names for the two operation types that detect() and startedByTheLauncher() are given most
// often below.
const auto kWeb = CInstallationController::OPERATION_TYPE_WEB_INSTALLATION;
const auto kInstall = CInstallationController::OPERATION_TYPE_INSTALL;

// Joins the last count calls the fake recorded with spaces; with calls "a b c" and count 2, mid(1)
// gives "b c", and qMax keeps the start at 0 when fewer than count calls exist.
QString tail(int count)
{
    const QStringList calls = FakeController::calls();
    return calls.mid(qMax(0, calls.size() - count)).join(QLatin1Char(' '));
}

// qobject_cast yields null when the page is missing or of another class, so callers assert
// non-null before they use the result.
CLanguagePage2* startPage(CInstallerMainWindow* window)
{
    return qobject_cast<CLanguagePage2*>(window->wizard()->page(WizardPageIds::PAGE_LANGUAGE_SELECTION));
}

CDownloadPage* downloadPage(CInstallerMainWindow* window)
{
    return qobject_cast<CDownloadPage*>(window->wizard()->page(WizardPageIds::PAGE_DOWNLOAD));
}

// Takes a plain int so that tests can press ids such as 5, 6 and 7 as well as the named buttons;
// it calls the wizard's handler directly rather than clicking the widget.
void click(CInstallerWizard* wizard, int button)
{
    wizard->handleButtonClicked(static_cast<CIxoWizardButtons::WizardButton>(button));
}

// The page's own default wears the bar's default look, as Next does.
void expectDefaultLook(CInstallerWizard* wizard, int button)
{
    // An ASSERT failing inside this void helper returns from the helper only; the calling test
    // carries on with the failure recorded.
    auto* shown = qobject_cast<CIxoGradientButton*>(wizard->button(button));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_TRUE(shown->isDefault());
    EXPECT_EQ(shown->buttonType(), CIxoGradientButton::Positive) << shown->text().toStdString();
}

// Reads the caption bar's Close action; a missing action counts as disabled.
bool closeButtonEnabled(CInstallerMainWindow* window)
{
    QAction* close = window->captionMenuBar()->commandAction(CIxoCaptionMenuBar::Close);
    return close && close->isEnabled();
}

} // namespace

// The launcher start emits operationTypeDetected with true as its second argument, unlike
// AResultSentBeforeTheWizardExistedIsNotWaitedFor, which passes false.
class WebUpdateWindowTest : public MainWindowFixture {
protected:
    // The launcher started the installer: its first page checks the web.
    void startedByTheLauncher(CInstallationController::operationType type)
    {
        emit m_controller->operationTypeDetected(type, true);
        deliver();
    }
};

class WebInstallerRun : public WebUpdateWindowTest {
protected:
    // A web installer that found a newer version and went on to download it.
    void downloadStarted()
    {
        makeWiredWindow();
        detect(kWeb);
        ASSERT_NE(startPage(m_window.get()), nullptr);
        ASSERT_NE(downloadPage(m_window.get()), nullptr);
        // The second argument is false here; AMandatoryResultReachesTheDownloadPage passes true
        // and expects the download page to report isMandatory().
        emit m_controller->wuFound(true, false, QStringLiteral("2.5.1"), QStringLiteral("2.6.0"),
                                   QStringLiteral("85"));
        deliver();
        // Only from DownloadNeeded does Next lead to the download page, so a different state stops
        // the setup here instead of failing later tests in odd ways.
        ASSERT_EQ(startPage(m_window.get())->state(), CLanguagePage2::DownloadNeeded);
        saveScreenshot(m_window.get(), QStringLiteral("window-web-offer"));
        click(m_window->wizard(), CIxoWizardButtons::Next);
        deliver();
        ASSERT_EQ(m_window->wizard()->currentId(), WizardPageIds::PAGE_DOWNLOAD);
        // Exactly one download request after setup; the retry test counts on this when it expects
        // 2 after Retry.
        ASSERT_EQ(FakeController::countOf(QStringLiteral("downloadUpdates")), 1);
        ASSERT_EQ(m_window->operation(), CInstallerMainWindow::WuDownloading);
    }
};

TEST_F(WebInstallerRun, ACompleteTrustedDownloadIsHandedOver)
{
    downloadStarted();
    emit m_controller->wuProgress(60);
    deliver();
    EXPECT_EQ(downloadPage(m_window.get())->progressBar()->value(), 60);
    saveScreenshot(m_window.get(), QStringLiteral("window-web-downloading"));
    emit m_controller->fullWebUpdateDownloaded();
    deliver();
    EXPECT_EQ(downloadPage(m_window.get())->state(), CDownloadPage::Finished);
    EXPECT_EQ(m_window->operation(), CInstallerMainWindow::Idle);
    // Button 6 is the download page's start button once the file has arrived, and it must be the
    // default.
    expectDefaultLook(m_window->wizard(), 6);
    saveScreenshot(m_window.get(), QStringLiteral("window-web-downloaded"));
    click(m_window->wizard(), 6);
    deliver();
    EXPECT_EQ(FakeController::countOf(QStringLiteral("startToExecuteDownload")), 1);
    EXPECT_EQ(downloadPage(m_window.get())->state(), CDownloadPage::Starting);
    // Pressing start alone does not end the run; the end waits for downloadedExeStarted below.
    EXPECT_FALSE(m_runEnd->ended());
    // The engine tells the window that the installer runs: the window ends
    // the run, as every run ends.
    emit m_controller->downloadedExeStarted();
    deliver();
    EXPECT_EQ(m_runEnd->exitCodes(), QList<int>({0}));
    // The controller is released before the application exits with 0, and these are the last two
    // recorded calls.
    EXPECT_EQ(tail(2), QStringLiteral("ReleaseController() ApplicationExit(0)"));
}

// The web installer's header names the product on each of its pages.
TEST_F(WebInstallerRun, EachPageIsHeadedByTheProduct)
{
    makeWiredWindow();
    detect(kWeb);
    CInstallerWizard* wizard = m_window->wizard();
    ASSERT_EQ(wizard->currentId(), WizardPageIds::PAGE_LANGUAGE_SELECTION);
    // The streamed word names the stage that failed, since the same title is checked three times.
    EXPECT_EQ(readable(wizard->headerTitle()), QStringLiteral("Brelt Dorod")) << "checking";
    emit m_controller->wuFound(true, false, QStringLiteral("2.5.1"), QStringLiteral("2.6.0"), QStringLiteral("85"));
    deliver();
    EXPECT_EQ(readable(wizard->headerTitle()), QStringLiteral("Brelt Dorod")) << "found";
    saveScreenshot(m_window.get(), QStringLiteral("window-web-headed-offer"));
    click(wizard, CIxoWizardButtons::Next);
    deliver();
    ASSERT_EQ(wizard->currentId(), WizardPageIds::PAGE_DOWNLOAD);
    EXPECT_EQ(readable(wizard->headerTitle()), QStringLiteral("Brelt Dorod")) << "downloading";
    saveScreenshot(m_window.get(), QStringLiteral("window-web-headed-download"));
}

TEST_F(WebInstallerRun, ABadSignatureIsToldAndNothingStarts)
{
    downloadStarted();
    emit m_controller->fullWebUpdateCorruptedInvalidSignature();
    deliver();
    EXPECT_EQ(downloadPage(m_window.get())->state(), CDownloadPage::InvalidSignature);
    EXPECT_TRUE(downloadPage(m_window.get())->failureDetailLabel()->isVisible());
    EXPECT_EQ(m_window->operation(), CInstallerMainWindow::Idle);
    saveScreenshot(m_window.get(), QStringLiteral("window-web-bad-signature"));
    // The start button of a finished download does nothing for a refused file.
    click(m_window->wizard(), 6);
    // Exit still ends the run, so a refused file leaves the user only the way out.
    click(m_window->wizard(), CIxoWizardButtons::Exit);
    deliver();
    EXPECT_EQ(FakeController::countOf(QStringLiteral("startToExecuteDownload")), 0);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("startDownloadedInstaller")), 0);
    EXPECT_TRUE(m_runEnd->ended());
}

TEST_F(WebInstallerRun, AFileRefusedAfterAGoodOneStartsNothing)
{
    downloadStarted();
    emit m_controller->fullWebUpdateDownloaded();
    // Both signals are emitted before a single deliver(), so the window handles the good result
    // and then the refusal back to back; the refusal must win.
    emit m_controller->fullWebUpdateCorruptedInvalidSignature();
    deliver();
    click(m_window->wizard(), CIxoWizardButtons::Exit);
    deliver();
    EXPECT_EQ(FakeController::countOf(QStringLiteral("startDownloadedInstaller")), 0);
}

TEST_F(WebInstallerRun, ALostConnectionOffersRetryWhichDownloadsAgain)
{
    downloadStarted();
    emit m_controller->wuProgress(30);
    emit m_controller->fullWebUpdateCorrupted();
    deliver();
    EXPECT_EQ(downloadPage(m_window.get())->state(), CDownloadPage::Failed);
    // A lost connection is shown on the page itself, with no message box.
    EXPECT_TRUE(m_boxes->seen().isEmpty());
    expectDefaultLook(m_window->wizard(), 7);
    saveScreenshot(m_window.get(), QStringLiteral("window-web-connection-lost"));
    // Button 7 is the failed page's retry: it requests the download again and brings the page and
    // window back to downloading.
    click(m_window->wizard(), 7);
    deliver();
    EXPECT_EQ(FakeController::countOf(QStringLiteral("downloadUpdates")), 2);
    EXPECT_EQ(downloadPage(m_window.get())->state(), CDownloadPage::Downloading);
    EXPECT_EQ(m_window->operation(), CInstallerMainWindow::WuDownloading);
}

TEST_F(WebInstallerRun, ACancelledDownloadIsShownAndIdle)
{
    downloadStarted();
    emit m_controller->wuCancelled();
    deliver();
    EXPECT_EQ(downloadPage(m_window.get())->state(), CDownloadPage::Cancelled);
    EXPECT_EQ(m_window->operation(), CInstallerMainWindow::Idle);
}

TEST_F(WebInstallerRun, TheCloseButtonIsLockedWhileTheEngineMustNotBeInterrupted)
{
    downloadStarted();
    EXPECT_TRUE(closeButtonEnabled(m_window.get()));
    // While the engine must not be interrupted, both the caption Close and the wizard's Cancel are
    // turned off.
    emit m_controller->operationCannotCancel();
    deliver();
    EXPECT_FALSE(closeButtonEnabled(m_window.get()));
    EXPECT_FALSE(m_window->wizard()->isCancelEnabled());
    // The close button follows the wizard's Cancel: both stay off.
    emit m_controller->operationCanCancel();
    deliver();
    EXPECT_FALSE(closeButtonEnabled(m_window.get()));
    EXPECT_FALSE(m_window->wizard()->isCancelEnabled());
}

TEST_F(WebUpdateWindowTest, AResultSentBeforeTheWizardExistedIsNotWaitedFor)
{
    makeWiredWindow();
    // The engine sends its held result right behind the operation type.
    emit m_controller->operationTypeDetected(kWeb, false);
    emit m_controller->wuFound(true, false, QStringLiteral("2.5.1"), QStringLiteral("2.6.0"), QStringLiteral("5"));
    deliver();
    // The page exists, yet the result sent with the operation type did not settle it: the window
    // issued its own check and is still checking.
    ASSERT_NE(startPage(m_window.get()), nullptr);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("CheckWebUpdate")), 1);
    EXPECT_EQ(m_window->operation(), CInstallerMainWindow::WuChecking);
    // The page's own check answers.
    emit m_controller->wuFound(true, false, QStringLiteral("2.5.1"), QStringLiteral("2.6.0"), QStringLiteral("5"));
    deliver();
    EXPECT_EQ(startPage(m_window.get())->state(), CLanguagePage2::DownloadNeeded);
}

TEST_F(WebUpdateWindowTest, NothingFoundOffersRetryWhichChecksAgain)
{
    makeWiredWindow();
    detect(kWeb);
    saveScreenshot(m_window.get(), QStringLiteral("window-web-checking"));
    emit m_controller->wuFound(false, false, QString(), QString(), QString());
    deliver();
    EXPECT_EQ(startPage(m_window.get())->state(), CLanguagePage2::NoConnection);
    // Button 5 is the start page's Retry; pressing it sends a second CheckWebUpdate and puts the
    // page back to Checking.
    click(m_window->wizard(), 5);
    deliver();
    EXPECT_EQ(FakeController::countOf(QStringLiteral("CheckWebUpdate")), 2);
    EXPECT_EQ(startPage(m_window.get())->state(), CLanguagePage2::Checking);
}

TEST_F(WebUpdateWindowTest, FinishAfterACompleteDownloadStartsTheInstallerAndAFailedStartIsShown)
{
    for (bool starts : {true, false}) {
        // Each pass gets a fresh fixture and fake; the first TearDown undoes the SetUp that gtest
        // already ran, and gtest's own TearDown closes the last pass.
        TearDown();
        SetUp();
        // The fake's script decides whether starting the downloaded installer succeeds on this
        // pass.
        FakeController::script().startDownloadedInstallerResult = starts;
        makeWiredWindow();
        startedByTheLauncher(kInstall);
        emit m_controller->fullWebUpdateDownloaded();
        deliver();
        // Queues the answer for the box that a failed start shows; when the start succeeds no box
        // appears, as the check on seen() shows.
        m_boxes->answerNext(QStringLiteral("OK"));
        m_window->wizardFinished(false, false);
        // The engine's word that the installer runs comes after: the run
        // ends once.
        if (starts)
            emit m_controller->downloadedExeStarted();
        deliver();
        EXPECT_EQ(FakeController::countOf(QStringLiteral("startDownloadedInstaller")), 1) << starts;
        EXPECT_EQ(m_boxes->seen().size(), starts ? 0 : 1) << starts;
        // Either way the run ends exactly once with code 0.
        EXPECT_EQ(m_runEnd->exitCodes(), QList<int>({0})) << starts;
    }
}

TEST_F(WebUpdateWindowTest, AMandatoryResultReachesTheDownloadPage)
{
    makeWiredWindow();
    startedByTheLauncher(kInstall);
    emit m_controller->wuFound(true, true, QStringLiteral("2.5.1"), QStringLiteral("2.6.0"), QStringLiteral("5"));
    deliver();
    EXPECT_TRUE(downloadPage(m_window.get())->isMandatory());
    EXPECT_EQ(startPage(m_window.get())->state(), CLanguagePage2::DownloadNeeded);
    expectPageFits(startPage(m_window.get()));
    saveScreenshot(m_window.get(), QStringLiteral("installation-update-required"));
}

TEST_F(WebUpdateWindowTest, TheSilentCheckEndsWithNoughtWhenNothingIsFound)
{
    makeWiredWindow();
    detect(CInstallationController::OPERATION_TYPE_CHECK_WU);
    emit m_controller->wuFound(false, false, QString(), QString(), QString());
    deliver();
    EXPECT_EQ(m_runEnd->exitCodes(), QList<int>({0}));
    // The silent check with nothing found ends before any wizard is built.
    EXPECT_EQ(m_window->wizard(), nullptr);
}

TEST_F(WebInstallerRun, OnlyAFinishedStatusOfOneTakesTheWizardBack)
{
    downloadStarted();
    // A finished status of 0 leaves the download page in place; only 1 takes the wizard back to
    // the start page and leaves the window idle.
    emit m_controller->wuFinished(0);
    deliver();
    EXPECT_EQ(m_window->wizard()->currentId(), WizardPageIds::PAGE_DOWNLOAD);
    emit m_controller->wuFinished(1);
    deliver();
    EXPECT_EQ(m_window->wizard()->currentId(), WizardPageIds::PAGE_LANGUAGE_SELECTION);
    EXPECT_EQ(m_window->operation(), CInstallerMainWindow::Idle);
}

// An installation that cannot reach the update server says so and offers
// Retry; the user may also install the version at hand.
TEST_F(WebUpdateWindowTest, AnInstallationTheLauncherStartedTellsOfAnUnreachableServerAndGoesOn)
{
    makeWiredWindow();
    startedByTheLauncher(kInstall);
    CLanguagePage2* page = startPage(m_window.get());
    ASSERT_NE(page, nullptr);
    CInstallerWizard* wizard = m_window->wizard();
    EXPECT_EQ(wizard->currentId(), WizardPageIds::PAGE_LANGUAGE_SELECTION);
    EXPECT_EQ(page->state(), CLanguagePage2::Checking);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("CheckWebUpdate")), 1);
    EXPECT_EQ(m_window->operation(), CInstallerMainWindow::WuChecking);
    // Next stays disabled while the check runs.
    EXPECT_FALSE(wizard->button(CIxoWizardButtons::Next)->isEnabled());
    // The spinner's line reads whole in the real window.
    EXPECT_TRUE(page->statusLabel()->isVisible());
    expectPageFits(page);
    saveScreenshot(m_window.get(), QStringLiteral("installation-web-checking"));

    // What the engine sends when the update server cannot be reached.
    emit m_controller->wuCheckFailed(9);
    // The same "nothing found" result that later gives Latest gives NoConnection here, because
    // wuCheckFailed came first; the error code itself is not checked.
    emit m_controller->wuFound(false, false, QStringLiteral("1.0.0"), QString(), QString());
    deliver();
    EXPECT_EQ(page->state(), CLanguagePage2::NoConnection);
    EXPECT_TRUE(page->messageLabel()->text().startsWith(QStringLiteral("Couldn't check for a newer version")));
    EXPECT_EQ(m_window->operation(), CInstallerMainWindow::Idle);
    // Button 5 is Retry; it is shown but is not the default, so Return presses Install.
    ASSERT_NE(wizard->button(5), nullptr);
    EXPECT_TRUE(wizard->button(5)->isVisible());
    // One button drawn as the default: Install, which Return presses.
    expectDefaultLook(wizard, CIxoWizardButtons::Next);
    auto* retry = qobject_cast<CIxoGradientButton*>(wizard->button(5));
    ASSERT_NE(retry, nullptr);
    EXPECT_FALSE(retry->isDefault());
    EXPECT_NE(retry->buttonType(), CIxoGradientButton::Positive);
    EXPECT_TRUE(wizard->button(CIxoWizardButtons::Next)->isEnabled());
    EXPECT_EQ(wizard->buttonText(CIxoWizardButtons::Next), QStringLiteral("Install"));
    expectPageFits(page);
    saveScreenshot(m_window.get(), QStringLiteral("installation-no-update-server"));

    // Retry checks again; this time the server answers: nothing newer.
    click(wizard, 5);
    deliver();
    EXPECT_EQ(FakeController::countOf(QStringLiteral("CheckWebUpdate")), 2);
    EXPECT_EQ(page->state(), CLanguagePage2::Checking);
    EXPECT_EQ(m_window->operation(), CInstallerMainWindow::WuChecking);
    emit m_controller->wuFound(false, false, QStringLiteral("1.0.0"), QString(), QString());
    deliver();
    EXPECT_EQ(page->state(), CLanguagePage2::Latest);
    saveScreenshot(m_window.get(), QStringLiteral("installation-latest-after-retry"));

    // From Latest, Next goes straight to the licence page without any download request.
    click(wizard, CIxoWizardButtons::Next);
    deliver();
    EXPECT_EQ(wizard->currentId(), WizardPageIds::PAGE_LICENSE);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("downloadUpdates")), 0);
}

// The user may install at once instead of retrying.
TEST_F(WebUpdateWindowTest, InstallAfterAFailedCheckGoesOnWithoutADownload)
{
    makeWiredWindow();
    startedByTheLauncher(kInstall);
    CInstallerWizard* wizard = m_window->wizard();
    // A different error code from the one in the previous test leads to the same NoConnection
    // state.
    emit m_controller->wuCheckFailed(11);
    emit m_controller->wuFound(false, false, QStringLiteral("1.0.0"), QString(), QString());
    deliver();
    ASSERT_EQ(startPage(m_window.get())->state(), CLanguagePage2::NoConnection);
    click(wizard, CIxoWizardButtons::Next);
    deliver();
    EXPECT_EQ(wizard->currentId(), WizardPageIds::PAGE_LICENSE);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("downloadUpdates")), 0);
}

TEST_F(WebUpdateWindowTest, BackFromTheSelectionPageReturnsToTheCheckWithoutDownloading)
{
    selectionItemInfo_t product;
    product.selectable = true;
    product.selected = true;
    for (const char* name : {"Maps", "Music"}) {
        // installationId and name take the same string; << appends a copy, so the script ends up
        // with two selected products.
        product.installationId = product.name = QString::fromLatin1(name);
        FakeController::script().products << product;
    }
    makeWiredWindow();
    startedByTheLauncher(CInstallationController::OPERATION_TYPE_ADDON_CONFIGURATION);
    CLanguagePage2* page = startPage(m_window.get());
    ASSERT_NE(page, nullptr);
    CInstallerWizard* wizard = m_window->wizard();
    emit m_controller->wuFound(true, false, QStringLiteral("1.0.0"), QStringLiteral("1.1.0"), QStringLiteral("40"));
    deliver();
    ASSERT_EQ(page->state(), CLanguagePage2::NewerOffered);
    // Keeping the current version turns Next into Install, and Next then leads to the selection
    // page, not the download.
    page->keepCurrentChoice()->click();
    EXPECT_EQ(wizard->buttonText(CIxoWizardButtons::Next), QStringLiteral("Install"));
    saveScreenshot(m_window.get(), QStringLiteral("installation-newer-version-kept"));
    // Every row of the offer keeps its height in the window.
    expectPageFits(page);
    // The combo box must not be squeezed below its own size hint.
    EXPECT_GE(page->comboBox()->height(), page->comboBox()->sizeHint().height());

    click(wizard, CIxoWizardButtons::Next);
    deliver();
    ASSERT_EQ(wizard->currentId(), WizardPageIds::PAGE_SELECTION);
    click(wizard, CIxoWizardButtons::Back);
    deliver();
    EXPECT_EQ(wizard->currentId(), WizardPageIds::PAGE_LANGUAGE_SELECTION);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("downloadUpdates")), 0);
    // Going back from selection neither starts nor resumes a download.
    EXPECT_NE(m_window->operation(), CInstallerMainWindow::WuDownloading);

    // The download choice still leads to the download.
    page->downloadChoice()->click();
    click(wizard, CIxoWizardButtons::Next);
    deliver();
    EXPECT_EQ(wizard->currentId(), WizardPageIds::PAGE_DOWNLOAD);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("downloadUpdates")), 1);
}
