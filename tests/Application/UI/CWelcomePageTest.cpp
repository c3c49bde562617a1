/*
 * Tests CWelcomePage on a PageFixture wizard, entering the page and then feeding it update-check
 * results through wuResult(found, forced). Entering starts the checking state, with its message
 * and running animation and only Cancel shown. A result then chooses the message, whether the
 * download and current-version choices appear, the Next caption and the download selection. The
 * choices change the caption only while their page is the current one, and Back appears only when
 * the wizard holds a page before this one.
 */
#include "Application/UI/CWelcomePage.h"
#include "tests/Application/UI/PageFixture.h"

#include "UI-WidgetLibrary/Application/IxoAnimationWidget.h"
#include "UI-WidgetLibrary/Application/IxoRadioButton.h"
#include "tests/support/ui/IsolatedName.h"

#include <QApplication>
#include <QLabel>

namespace {

using WelcomePageTest = PageFixture;

// Button identifiers passed to the fixture's button queries; visibleButtons reports them in the
// order the test expects them.
constexpr int kCancel = 0;
constexpr int kBack = 1;
constexpr int kNext = 2;

} // namespace

TEST_F(WelcomePageTest, ChecksFirstAndStartsTheAnimationOnce)
{
    // The page is created with the fixture's wizard as parent, so each test leaves no page of its
    // own to free.
    auto* page = new CWelcomePage(m_pWizard, false, 0, false);
    enter(1, page);
    EXPECT_EQ(page->state(), CWelcomePage::StateChecking);
    EXPECT_EQ(page->messageLabel()->text(), QStringLiteral("Checking the web for the latest version"));
    EXPECT_TRUE(page->progressAnimation()->isVisible());
    EXPECT_TRUE(page->progressAnimation()->isRunning());
    EXPECT_FALSE(page->downloadChoice()->isVisible());
    EXPECT_FALSE(isButtonEnabled(kNext));
    // While checking, Cancel is the only button shown and Next stays disabled.
    EXPECT_EQ(visibleButtons(), QList<int>({kCancel}));
    picture(QStringLiteral("checking"));

    // With the animation stopped by hand, a second initializePage leaves it stopped, so the
    // animation is started only on the first entry.
    page->progressAnimation()->stop();
    page->initializePage();
    EXPECT_FALSE(page->progressAnimation()->isRunning()) << "a second entry does not restart it";
}

TEST_F(WelcomePageTest, TheResultChoosesTextChoicesAndNextCaption)
{
    struct Case {
        const char* state;
        bool found;
        bool forced;
        const char* message;
        bool choicesShown;
        const char* nextText;
        bool downloadSelected;
    };
    // A forced update hides the choices and offers Download only; an offered update shows both
    // choices with Download preselected; no update gives Next with nothing selected.
    const Case cases[] = {
        {"forced-update", true, true,
         "Mandatory updates must be downloaded before continuing with the installation.", false, "Download", true},
        {"update-offered", true, false,
         "There is an updated version of Brelt Dorod available. What would you like to do?", true, "Download", true},
        {"latest-version", false, false, "You are installing the latest version of Brelt Dorod.", false, "Next",
         false},
    };
    for (const Case& c : cases) {
        // A fresh wizard per case keeps pages and button captions from an earlier case out of the
        // next one.
        makeWizard(3);
        auto* page = new CWelcomePage(m_pWizard, false, 0, false);
        enter(1, page);
        page->wuResult(c.found, c.forced);
        // Pending events run before visibility and captions are read.
        QApplication::processEvents();
        EXPECT_EQ(readable(page->messageLabel()->text()), QLatin1String(c.message)) << c.state;
        EXPECT_EQ(page->downloadChoice()->isVisible(), c.choicesShown) << c.state;
        EXPECT_EQ(page->currentChoice()->isVisible(), c.choicesShown) << c.state;
        EXPECT_FALSE(page->progressAnimation()->isVisible()) << c.state;
        EXPECT_TRUE(isButtonEnabled(kNext)) << c.state;
        EXPECT_EQ(buttonText(kNext), QLatin1String(c.nextText)) << c.state;
        EXPECT_EQ(page->isDownloadSelected(), c.downloadSelected) << c.state;
        // Neither the download size nor its unfilled number is shown.
        const QList<QLabel*> labels = page->findChildren<QLabel*>();
        // A visible label must never show a raw "%1" placeholder left unfilled.
        for (const QLabel* label : labels)
            EXPECT_FALSE(label->isVisible() && label->text().contains(QLatin1String("%1"))) << c.state;
        // The message starts at the same place whatever stands beside it.
        EXPECT_GE(page->messageLabel()->x(), 35) << c.state;
        picture(QLatin1String(c.state));
    }
}

TEST_F(WelcomePageTest, TheCurrentVersionChoiceTurnsDownloadBackToNext)
{
    auto* page = new CWelcomePage(m_pWizard, false, 0, false);
    enter(1, page);
    // An offered update starts with Download selected, so the clicks below move the caption from
    // Download to Next and back.
    page->wuResult(true, false);
    page->currentChoice()->click();
    EXPECT_EQ(buttonText(kNext), QStringLiteral("Next"));
    EXPECT_FALSE(page->isDownloadSelected());
    page->downloadChoice()->click();
    EXPECT_EQ(buttonText(kNext), QStringLiteral("Download"));

    // A later "nothing found" forgets the choice.
    page->wuResult(false, false);
    EXPECT_FALSE(page->isDownloadSelected());
}

TEST_F(WelcomePageTest, AChoiceOnAnotherPageChangesNoButton)
{
    auto* page = new CWelcomePage(m_pWizard, false, 0, false);
    // The page is registered at id 1 but a different page at id 3 is the one entered, so this page
    // is not the current one.
    m_pWizard->setPage(1, page);
    enter(3, new CWelcomePage(m_pWizard, false, 0, false));
    const QString before = buttonText(kNext);
    page->wuResult(true, false);
    // Clicking a choice on a page that is not current leaves the Next caption as it was.
    page->currentChoice()->click();
    EXPECT_EQ(buttonText(kNext), before);
}

TEST_F(WelcomePageTest, BackIsOfferedOnlyAfterALanguagePage)
{
    // Back is expected only when a page exists at id 0; the two expected lists give the order in
    // which the buttons show.
    for (bool withLanguagePage : {false, true}) {
        makeWizard(3);
        if (withLanguagePage)
            m_pWizard->setPage(0, new CWelcomePage(m_pWizard, false, 0, false));
        auto* page = new CWelcomePage(m_pWizard, false, 0, false);
        enter(1, page);
        page->wuResult(false, false);
        QApplication::processEvents();
        const QList<int> expected = withLanguagePage ? QList<int>({kBack, kNext, kCancel}) : QList<int>({kNext, kCancel});
        EXPECT_EQ(visibleButtons(), expected) << withLanguagePage;
    }
}
