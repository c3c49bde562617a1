/*
 * Drives the download page through its outcomes inside a wizard built by PageFixture, calling the
 * page's slots directly as the download engine would. Each test builds the wizard for an operation
 * type, creates the page, sets its margins and enters it before calling the slots. The tests then
 * check the visible text, progress bar, time-left label, spinner and default button. The button
 * row the page asks for through pageButtonLayout is compared against lists made of
 * CIxoWizardButtons constants and plain button numbers. The last test loads sample translations to
 * check the singular and plural forms of the time left.
 */
#include "Application/UI/CDownloadPage.h"
#include "tests/Application/UI/PageFixture.h"
#include "tests/Application/UI/SampleTranslation.h"

#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "UI-WidgetLibrary/Application/IxoProgressBar.h"
#include "UI-WidgetLibrary/Application/IxoSpinnerWidget.h"
#include "tests/support/ui/IsolatedName.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>

namespace {

using DownloadPageTest = PageFixture;

const int kStretch = CIxoWizardButtons::Stretch;
const int kGap = CIxoWizardButtons::Spacing;
const int kCancel = CIxoWizardButtons::Cancel;
const int kBack = CIxoWizardButtons::Back;
const int kExit = CIxoWizardButtons::Exit;

// pageButtonLayout fills the list it is given, so it starts empty here and holds only the page's
// row.
QList<int> rowOf(CDownloadPage* page)
{
    QList<int> row;
    page->pageButtonLayout(row);
    return row;
}

} // namespace

TEST_F(DownloadPageTest, EachOutcomeShowsItsTextAndButtons)
{
    // Each case pairs an operation type and mandatory flag with the page slot to call, plus the
    // state, text, row and default button expected after that call.
    struct Case {
        const char* state;
        int operType;
        bool mandatory;
        void (CDownloadPage::*outcome)();
        int expectedState;
        QString shown;  // the message or the failure detail
        QList<int> row;
        int defaultButton;
    };
    const QString lostMandatory = QStringLiteral(
        "There's a problem with downloading, because it seems you're not connected to the internet. Make sure that "
        "the connection is working and try again.");
    const QString lostOptional = QStringLiteral(
        "There was a problem with the connection to the internet and downloading could not be completed. Make sure "
        "the connection is working and try again.");
    const QString unknownSignature = QStringLiteral(
        "There's a problem with installing this file, because it has an unknown signature that isn't recognized by "
        "Brelt. Please try again later.");
    // The same downloadFailed call gives the optional text with Back under type 3 when not
    // mandatory, but the other text without Back when mandatory or under type 11.
    const Case cases[] = {
        {"web-finished", 11, false, &CDownloadPage::wuFinishedForFullPackage, 1,
         "Finished downloading Brelt Dorod. To start installing it, click Install.", {kStretch, 6}, 6},
        {"install-finished", 3, false, &CDownloadPage::wuFinishedForFullPackage, 1,
         "Download complete. Brelt Installer must be restarted in order to continue with the installation. Click "
         "Restart to restart the installer and to proceed to the license agreement.",
         {kStretch, kExit}, kExit},
        {"install-failed", 3, false, &CDownloadPage::downloadFailed, 2, lostOptional,
         {kStretch, kBack, 7, kGap, kCancel}, 7},
        {"install-failed-mandatory", 3, true, &CDownloadPage::downloadFailed, 2, lostMandatory,
         {kStretch, 7, kGap, kCancel}, 7},
        {"web-failed", 11, false, &CDownloadPage::downloadFailed, 2, lostMandatory, {kStretch, 7, kGap, kCancel}, 7},
        {"install-cancelled", 3, false, &CDownloadPage::wuCancelled, 3, "Download cancelled.",
         {kStretch, kBack, kCancel}, kCancel},
        {"web-bad-signature", 11, false, &CDownloadPage::downloadFailedInvalidSignature, 5, unknownSignature,
         {kStretch, kExit}, kExit},
        {"web-starting", 11, false, &CDownloadPage::startingToExecute, 4, "Preparing to install Brelt Dorod...",
         {kStretch, kExit}, kExit},
    };
    for (const Case& c : cases) {
        // Each case gets its own wizard and page, built for that case's type.
        makeWizard(c.operType);
        auto* page = new CDownloadPage(m_pWizard, true, -1, false);
        page->setMandatory(c.mandatory);
        page->setContentsMargins(25, 0, 25, 25);
    enter(2, page);
        (page->*c.outcome)();
        EXPECT_EQ(page->state(), c.expectedState) << c.state;
        // States 2 and 5 put their text in the failure detail label; every other state uses the
        // message label.
        const bool failure = c.expectedState == 2 || c.expectedState == 5;
        QLabel* shown = failure ? page->failureDetailLabel() : page->messageLabel();
        EXPECT_EQ(readable(shown->text()), c.shown) << c.state;
        EXPECT_TRUE(shown->isVisible()) << c.state;
        // The progress bar is hidden after every outcome in the table.
        EXPECT_FALSE(page->progressBar()->isVisible()) << c.state;
        EXPECT_EQ(rowOf(page), c.row) << c.state;
        EXPECT_EQ(page->defaultButton(), c.defaultButton) << c.state;
        // The page's default wears the bar's default look, as Next does.
        auto* shownDefault = qobject_cast<CIxoGradientButton*>(m_pWizard->button(c.defaultButton));
        ASSERT_NE(shownDefault, nullptr) << c.state;
        EXPECT_TRUE(shownDefault->isDefault()) << c.state;
        // The default must also be a gradient button of the Positive type; if the cast yields
        // null, the case fails here.
        EXPECT_EQ(shownDefault->buttonType(), CIxoGradientButton::Positive) << c.state;
        picture(QStringLiteral("download-%1").arg(c.state));
    }
}

TEST_F(DownloadPageTest, WhileTheInstallerStartsTheOnlyButtonIsADisabledInstall)
{
    makeWizard(11);
    auto* page = new CDownloadPage(m_pWizard, true, -1, false);
    page->setContentsMargins(25, 0, 25, 25);
    enter(2, page);
    // A finished download followed by startingToExecute leaves only the Exit button, relabelled
    // Install and disabled, while the spinner shows.
    page->wuFinishedForFullPackage();
    page->startingToExecute();
    EXPECT_EQ(visibleButtons(), QList<int>{kExit});
    EXPECT_EQ(buttonText(kExit), QStringLiteral("Install"));
    EXPECT_FALSE(isButtonEnabled(kExit));
    EXPECT_TRUE(page->spinner()->isVisible());
}

TEST_F(DownloadPageTest, ProgressAndTimeLeftFollowTheEngine)
{
    makeWizard(11);
    auto* page = new CDownloadPage(m_pWizard, true, -1, false);
    page->setContentsMargins(25, 0, 25, 25);
    enter(2, page);
    EXPECT_EQ(readable(page->headingLabel()->text()), QStringLiteral("Downloading Brelt Dorod..."));
    // Before any estimate arrives, the label holds the generic wait text and only Cancel is
    // offered, enabled.
    EXPECT_EQ(page->timeLeftLabel()->text(), QStringLiteral("This may take a few minutes."));
    EXPECT_EQ(visibleButtons(), QList<int>{kCancel});
    EXPECT_TRUE(isButtonEnabled(kCancel));
    picture(QStringLiteral("download-web-started"));

    // No translation is loaded in this test, and the expected texts use the "(s)" forms.
    struct Estimate {
        int hours, minutes, seconds;
        QString text;  // empty: hidden, the old text kept
    };
    const Estimate estimates[] = {
        {1, 0, 12, "About 1 hour(s) 0 minute(s) left"},
        {0, 5, 7, "About 5 minute(s) 7 second(s) left"},
        {0, 0, 9, "About 9 second(s) left"},
        {0, 0, 0, ""},
    };
    QString last;
    // Traced: the all-zero row hides the label, yet its text stays "About 9 second(s) left" from
    // the row before.
    for (const Estimate& e : estimates) {
        page->wuEstimatedTimeLeft(e.hours, e.minutes, e.seconds);
        EXPECT_EQ(page->timeLeftLabel()->isVisible(), !e.text.isEmpty()) << e.hours << e.minutes << e.seconds;
        if (!e.text.isEmpty())
            last = e.text;
        EXPECT_EQ(page->timeLeftLabel()->text(), last);
        // Progress is set only on the five-minute row, so the screenshot shows both the bar and an
        // estimate.
        if (e.minutes == 5) {
            page->wuProgress(42);
            EXPECT_EQ(page->progressBar()->value(), 42);
            picture(QStringLiteral("download-web-progress"));
        }
    }
    page->wuEstimatedTimeLeft(0, 2, 0);
    // wuFinished hides the label even right after a non-zero estimate.
    page->wuFinished(0);
    EXPECT_FALSE(page->timeLeftLabel()->isVisible());
}

TEST_F(DownloadPageTest, RetryStartsAgainFromNothing)
{
    makeWizard(3);
    auto* page = new CDownloadPage(m_pWizard, true, -1, false);
    page->setContentsMargins(25, 0, 25, 25);
    enter(2, page);
    page->wuProgress(70);
    page->wuEstimatedTimeLeft(0, 1, 0);
    page->downloadFailed();
    // The spy is made after the failure, so it counts only the click below.
    QSignalSpy again(m_pWizard, &CInstallerWizard::restartUpdateDownload);
    // Button 7 is the default that the failure cases show; clicking it must emit
    // restartUpdateDownload exactly once.
    m_pWizard->handleButtonClicked(static_cast<CIxoWizardButtons::WizardButton>(7));
    EXPECT_EQ(again.count(), 1);
    page->resetPage();
    EXPECT_EQ(page->state(), 0);
    // After a reset the bar sits one below its minimum, not at zero, and the 70 set above is gone.
    EXPECT_EQ(page->progressBar()->value(), page->progressBar()->minimum() - 1);
    EXPECT_EQ(page->timeLeftLabel()->text(), QStringLiteral("This may take a few minutes."));
    EXPECT_TRUE(page->headingLabel()->isVisible());
    // The heading comes back with the updates text used under type 3, not the type 11 heading seen
    // in the test above.
    EXPECT_EQ(page->headingLabel()->text(), QStringLiteral("Downloading updates..."));
}

TEST_F(DownloadPageTest, OnceMandatoryAlwaysMandatory)
{
    // No makeWizard call here, so the page uses the fixture's wizard as it stands.
    auto* page = new CDownloadPage(m_pWizard, true, -1, false);
    page->setContentsMargins(25, 0, 25, 25);
    enter(2, page);
    page->setMandatory(true);
    // Once set, mandatory sticks: clearing it is ignored, so a later failure offers no Back.
    page->setMandatory(false);
    EXPECT_TRUE(page->isMandatory());
    page->downloadFailed();
    EXPECT_FALSE(rowOf(page).contains(kBack));
}

// Each amount of the time left reads in its own number: one minute, two
// minutes; in Arabic also the forms for two and for a few.
TEST_F(DownloadPageTest, TheTimeLeftSaysOneOrMany)
{
    struct Estimate {
        const char* language;
        int hours, minutes, seconds;
        const char* text;
    };
    // The German rows check singular and plural together in one text; the Arabic row checks the
    // dual form for two minutes.
    const Estimate estimates[] = {
        {"eng-us", 0, 1, 20, "About 1 minute 20 seconds left"},
        {"eng-us", 0, 2, 1, "About 2 minutes 1 second left"},
        {"eng-us", 1, 1, 0, "About 1 hour 1 minute left"},
        {"eng-us", 3, 0, 0, "About 3 hours 0 minutes left"},
        {"eng-us", 0, 0, 1, "About 1 second left"},
        {"eng-us", 0, 0, 45, "About 45 seconds left"},
        {"ger", 0, 1, 1, "Noch etwa 1 Minute 1 Sekunde"},
        {"ger", 2, 5, 0, "Noch etwa 2 Stunden 5 Minuten"},
        {"ara", 0, 2, 5, "يتبقى دقيقتان و5 ثوانٍ تقريبًا"},
    };
    makeWizard(11);
    auto* page = new CDownloadPage(m_pWizard, true, -1, false);
    page->setContentsMargins(25, 0, 25, 25);
    enter(2, page);
    for (const Estimate& e : estimates) {
        // A translation is built for each row, so each estimate is formatted in that row's
        // language, and the test stops if it cannot be loaded.
        const SampleTranslation translation(e.language);
        ASSERT_TRUE(translation.isLoaded()) << e.language;
        page->wuEstimatedTimeLeft(e.hours, e.minutes, e.seconds);
        EXPECT_EQ(page->timeLeftLabel()->text(), QString::fromUtf8(e.text))
            << e.language << " " << e.hours << ":" << e.minutes << ":" << e.seconds;
        // Only the one minute twenty seconds row is saved as a screenshot.
        if (e.minutes == 1 && e.seconds == 20)
            picture(QStringLiteral("download-one-minute"));
    }
}
