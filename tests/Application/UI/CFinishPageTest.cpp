/*
 * Checks the installer's finish page. Each case builds a fresh wizard through the fixture, gives a
 * CFinishPage its results with setResults, enters it at id 9, then checks the result, saving a
 * picture of each state. What it checks is the title, body and failure line, the icons, the
 * consent and remove-files boxes, and the wizard's visible buttons. The main table maps result
 * sets to the texts and controls they produce, and the second test repeats the key sentences in
 * sample translations. Later tests check when consent may be stored, that the remove-files box is
 * ticked again on each entry, that the privacy link opens a modal details dialog whose policy link
 * leaves only through ExternalLinkTestControl, and how the static joinNames builds a list.
 */
#include "Application/UI/CFinishPage.h"
#include "Application/UI/CPrivacyDetailsDialog.h"
#include "CommonWidgets/Application/testing/ExternalLinkTestControl.h"
#include "tests/support/QtPrinters.h"
#include "tests/Application/UI/PageFixture.h"
#include "tests/Application/UI/SampleTranslation.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include "UI-WidgetLibrary/Application/IxoCheckBox.h"
#include "UI-WidgetLibrary/Application/IxoGradientButton.h"
#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"
#include "tests/support/ui/IsolatedName.h"

#include <QApplication>
#include <QLabel>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

using FinishPageTest = PageFixture;

// Fields are in setResults' argument order, so brace rows fill them positionally. For example,
// {{name}, {}, false, false, false, true} sets only consentGiven, and a seventh value replaces
// application.
struct Results {
    QStringList installed;
    QStringList failed;
    bool removeChecked = false;
    bool removeOffered = false;
    bool nextInsteadOfStart = false;
    bool consentGiven = false;
    // Rows that leave this out keep the default. The add-on rows set it to the add-on's name, or
    // to a null QString, which leaves the body empty and makes the main caption "Exit".
    QString application = QStringLiteral("Brelt Dorod");  // the one Finish starts
};

// Reads one pixel, at (5, 24), of the "resultIcon" label's pixmap and calls the icon "ok" when its
// green channel beats its red. The answer therefore rests on the artwork at that point.
bool isOkIcon(CFinishPage* page)
{
    const QImage icon = page->findChild<QLabel*>("resultIcon")->pixmap(Qt::ReturnByValue).toImage();
    return qGreen(icon.pixel(5, 24)) > qRed(icon.pixel(5, 24));
}

} // namespace

TEST_F(FinishPageTest, TheResultsTellWhatWasInstalledAndWhatFailed)
{
    // The expected outcome for one result set. buttons lists the ids of the visible wizard
    // buttons, and an empty mainCaption skips the caption check.
    struct Case {
        const char* state;
        Results results;
        bool okIcon;
        QString title;
        QString body;
        QString failure;  // empty: the line is not shown
        bool warningIcon;
        bool consentShown;
        QList<int> buttons;
        QString mainCaption;
    };
    // Every row but "next-instead-of-start" shows only the Exit button, which carries the start
    // caption, or "Exit" when there is nothing to start.
    const QList<int> exitOnly{CIxoWizardButtons::Exit};
    const Case cases[] = {
        {"suite-installed", {{"Brelt Dorod"}, {}}, true, "Brelt Dorod 2.5.1 successfully installed",
         "Just click Start Brelt Dorod to get going.", "", false, true, exitOnly, "Start Brelt Dorod"},
        // The version is one product's: with several names it names none.
        {"three-installed", {{"Brelt Dorod", "Connect", "Player"}, {}}, true,
         "Brelt Dorod, Connect and Player successfully installed", "Just click Start Brelt Dorod to get going.",
         "", false, true, exitOnly, "Start Brelt Dorod"},
        {"suite-and-addon-installed", {{"Brelt Dorod", "Brelt Ixo Player"}, {}}, true,
         "Brelt Dorod and Brelt Ixo Player successfully installed", "Just click Start Brelt Dorod to get going.", "",
         false, true, exitOnly, "Start Brelt Dorod"},
        {"nothing-installed", {{}, {"Connect", "Player"}}, false, "Installation failed.",
         "Installation of Connect and Player failed", "", false, false, exitOnly, "Exit"},
        {"some-failed", {{"Brelt Dorod"}, {"Player"}}, true, "Brelt Dorod 2.5.1 successfully installed",
         "Just click Start Brelt Dorod to get going.", "Installation of Player failed", true, true, exitOnly,
         "Start Brelt Dorod"},
        {"suite-not-installed", {{"Connect"}, {}}, true, "Connect 2.5.1 successfully installed",
         "Just click Start Brelt Dorod to get going.", "", false, false, exitOnly, "Start Brelt Dorod"},
        {"consent-already-given", {{"Brelt Dorod"}, {}, false, false, false, true}, true,
         "Brelt Dorod 2.5.1 successfully installed", "Just click Start Brelt Dorod to get going.", "", false, false,
         exitOnly, "Start Brelt Dorod"},
        {"next-instead-of-start", {{"Brelt Dorod"}, {}, false, false, true}, true,
         "Brelt Dorod 2.5.1 successfully installed", "Just click Next to get going.", "", false, true,
         {CIxoWizardButtons::Next}, ""},
        // An add-on alone: the page names it, and what Finish starts.
        {"addon-with-program", {{"Brelt Ixo Player"}, {}, false, false, false, false, "Brelt Ixo Player"}, true,
         "Brelt Ixo Player 2.5.1 successfully installed", "Just click Start Brelt Ixo Player to get going.", "", false,
         false, exitOnly, "Start Brelt Ixo Player"},
        {"addon-without-program", {{"Brelt Ixo Player"}, {}, false, false, false, false, QString()}, true,
         "Brelt Ixo Player 2.5.1 successfully installed", "", "", false, false, exitOnly, "Exit"},
    };
    for (const Case& c : cases) {
        // A new wizard for each case, so no page or state from the previous row carries over.
        makeWizard(3);
        auto* page = new CFinishPage(m_pWizard, true, 0, false);
        // The version passed has four parts, but the single-name titles expect "2.5.1". Only three
        // parts reach the title, and a title with several names carries none.
        page->setResults(c.results.application, c.results.installed, c.results.failed, c.results.removeChecked,
                         c.results.removeOffered, c.results.nextInsteadOfStart, c.results.consentGiven, "2.5.1.77");
        enter(9, page);
        EXPECT_EQ(isOkIcon(page), c.okIcon) << c.state;
        EXPECT_EQ(readable(page->titleText()), c.title) << c.state;
        EXPECT_EQ(readable(page->bodyText()), c.body) << c.state;
        // The check is loose when no failure line is expected or nothing was installed. A hidden
        // line or an empty text both pass. In "nothing-installed" the failed names go into the
        // body instead.
        if (c.failure.isEmpty() || c.results.installed.isEmpty()) {
            EXPECT_TRUE(!page->isFailureLineShown() || page->failureText().isEmpty()) << c.state;
        } else {
            EXPECT_TRUE(page->isFailureLineShown()) << c.state;
            EXPECT_EQ(readable(page->failureText()), c.failure) << c.state;
        }
        EXPECT_EQ(page->isWarningIconShown(), c.warningIcon) << c.state;
        // The consent box and the privacy link appear together. By the table, that happens only
        // when the application is among the installed names and consent was not given before.
        EXPECT_EQ(page->consentBox()->isVisible(), c.consentShown) << c.state;
        EXPECT_EQ(page->privacyLink()->isVisible(), c.consentShown) << c.state;
        EXPECT_EQ(visibleButtons(), c.buttons) << c.state;
        // "next-instead-of-start" shows no Exit button, so its caption is not read.
        if (!c.mainCaption.isEmpty()) {
            EXPECT_EQ(readable(buttonText(CIxoWizardButtons::Exit)), c.mainCaption) << c.state;
        }
        // Saves a screenshot named after the row's state.
        picture(c.state);
    }
}

// In each of the sample's languages the title of several products speaks of
// them all (a plural verb where the language has one), and both ways on end
// their sentence.
TEST_F(FinishPageTest, TheSentencesReadRightInEveryLanguage)
{
    const struct {
        const char* language;
        const char* several;     // two products installed
        const char* nextBody;    // a restart comes first
        const char* startBody;   // the product starts on Finish
    } cases[] = {
        {"eng-us", "Brelt Dorod and Brelt Ixo Player successfully installed", "Just click Next to get going.",
         "Just click Start Brelt Dorod to get going."},
        {"ger", "Brelt Dorod und Brelt Ixo Player wurden erfolgreich installiert",
         "Klicken Sie einfach auf \u201eWeiter\u201c, um loszulegen.",
         "Klicken Sie einfach auf \u201eBrelt Dorod starten\u201c, um loszulegen."},
        {"fre", "Brelt Dorod et Brelt Ixo Player install\u00e9s avec succ\u00e8s",
         "Cliquez simplement sur Suivant pour commencer.",
         "Cliquez simplement sur D\u00e9marrer Brelt Dorod pour commencer."},
        {"ita", "Brelt Dorod e Brelt Ixo Player installati correttamente", "Fai clic su Avanti per iniziare.",
         "Fai clic su Avvia Brelt Dorod per iniziare."},
        {"spa", "Brelt Dorod y Brelt Ixo Player se han instalado correctamente",
         "Haga clic en Siguiente para empezar.", "Haga clic en Iniciar Brelt Dorod para empezar."},
        {"heb", "\u200fBrelt Dorod \u05d5Brelt Ixo Player \u05d4\u05d5\u05ea\u05e7\u05e0\u05d5 "
                "\u05d1\u05d4\u05e6\u05dc\u05d7\u05d4",
         "\u05e4\u05e9\u05d5\u05d8 \u05dc\u05d7\u05e5 \u05e2\u05dc '\u05d4\u05d1\u05d0' \u05db\u05d3\u05d9 "
         "\u05dc\u05d4\u05ea\u05d7\u05d9\u05dc.",
         "\u05e4\u05e9\u05d5\u05d8 \u05dc\u05d7\u05e5 \u05e2\u05dc '\u05d4\u05e4\u05e2\u05dc \u05d0\u05ea "
         "Brelt Dorod' \u05db\u05d3\u05d9 \u05dc\u05d4\u05ea\u05d7\u05d9\u05dc."},
        // The Arabic sentence is built around the names and needs no
        // agreement; its list separator is its own comma.
        {"ara", "\u062a\u0645 \u062a\u062b\u0628\u064a\u062a Brelt Dorod\u060c Brelt Ixo Player "
                "\u0628\u0646\u062c\u0627\u062d",
         "\u0645\u0627 \u0639\u0644\u064a\u0643 \u0633\u0648\u0649 \u0627\u0644\u0646\u0642\u0631 "
         "\u0641\u0648\u0642 \"\u0627\u0644\u062a\u0627\u0644\u064a\" \u0644\u0644\u0628\u062f\u0621.",
         "\u0645\u0627 \u0639\u0644\u064a\u0643 \u0633\u0648\u0649 \u0627\u0644\u0646\u0642\u0631 "
         "\u0641\u0648\u0642 \"\u0628\u062f\u0621 Brelt Dorod\" \u0644\u0644\u0628\u062f\u0621."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // Installs the sample language for this iteration only. The ASSERT ends the test if its
        // file could not be loaded, since every later comparison would then fail on the English
        // text.
        const SampleTranslation translation(c.language);
        ASSERT_TRUE(translation.isLoaded());

        makeWizard(3);
        auto* several = new CFinishPage(m_pWizard, true, 0, false);
        // Two installed names with the application first, so the title is the plural sentence
        // without a version, and the body offers to start the application.
        several->setResults("Brelt Dorod", {"Brelt Dorod", "Brelt Ixo Player"}, {}, false, false, false, false,
                            "2.5.14.2");
        enter(9, several);
        EXPECT_EQ(readable(several->titleText()), QString::fromUtf8(c.several));
        EXPECT_EQ(readable(several->bodyText()), QString::fromUtf8(c.startBody));
        picture(QStringLiteral("two-installed-") + QLatin1String(c.language));

        makeWizard(3);
        auto* restartFirst = new CFinishPage(m_pWizard, true, 0, false);
        // nextInsteadOfStart is true here, so the body points at Next rather than at a start
        // button.
        restartFirst->setResults("Brelt Dorod", {"Brelt Dorod"}, {}, false, false, true, false, "2.5.14.2");
        enter(9, restartFirst);
        EXPECT_EQ(readable(restartFirst->bodyText()), QString::fromUtf8(c.nextBody));
        picture(QStringLiteral("next-instead-of-start-") + QLatin1String(c.language));

        makeWizard(3);
    }
}

TEST_F(FinishPageTest, ConsentIsStoredOnlyWhenTheUserSawTheBox)
{
    struct Case {
        const char* name;
        QStringList installed;
        bool consentGiven;
        bool untick;
        bool store;
        bool value;
    };
    const Case cases[] = {
        {"shown and kept", {"Brelt Dorod"}, false, false, true, true},
        {"shown and unticked", {"Brelt Dorod"}, false, true, true, false},
        {"suite not installed", {"Connect"}, false, false, false, false},
        {"given before", {"Brelt Dorod"}, true, false, false, false},
        {"name differs in case", {"brelt dorod"}, false, false, false, false},
    };
    // Columns: installed names, whether consent was given before, whether the box is unticked,
    // whether consentToStore should return true, and the value it should report.
    for (const Case& c : cases) {
        makeWizard(3);
        auto* page = new CFinishPage(m_pWizard, true, 0, false);
        // Consent is tied to the application's name appearing exactly in the installed list. The
        // last row shows that a name differing only in case does not count.
        page->setResults("Brelt Dorod", c.installed, {}, false, false, false, c.consentGiven, "2.5");
        // The box reads as checked in every row, including those where it is not offered. Whether
        // a value is stored is decided by consentToStore, not by the tick alone.
        enter(9, page);
        // The box starts ticked whenever it is offered.
        EXPECT_TRUE(page->isConsentChecked()) << c.name;
        if (c.untick)
            page->consentBox()->click();
        // Starts from the opposite of the expected value, so the later check proves that
        // consentToStore wrote through the pointer.
        bool consent = !c.value;
        // Returns true only where the box was offered, and isConsentOffered agrees with it in
        // every row.
        EXPECT_EQ(page->consentToStore(&consent), c.store) << c.name;
        EXPECT_EQ(page->isConsentOffered(), c.store) << c.name;
        if (c.store) {
            EXPECT_EQ(consent, c.value) << c.name;
        }
    }
}

TEST_F(FinishPageTest, TheRemoveFilesBoxIsTickedAgainAtEveryEntry)
{
    auto* page = new CFinishPage(m_pWizard, true, 0, false);
    // removeChecked is passed as false, yet the box is ticked once the page is entered, so
    // entering the page sets the tick whatever value was given.
    page->setResults("Brelt Dorod", {"Brelt Dorod"}, {}, false, true, false, false, "2.5.1");
    enter(9, page);
    EXPECT_TRUE(page->removeFilesBox()->isVisible());
    EXPECT_TRUE(page->isRemoveFilesChecked());
    EXPECT_EQ(page->removeFilesBox()->text(), "Remove the installation files from your device to free space.");
    picture("remove-files-offered");
    page->removeFilesBox()->click();
    EXPECT_FALSE(page->isRemoveFilesChecked());
    // Leaving for page 11 and coming back re-enters page 9, which ticks the box again after the
    // click cleared it.
    m_pWizard->jumpToPage(11);
    m_pWizard->jumpToPage(9);
    EXPECT_TRUE(page->isRemoveFilesChecked());

    makeWizard(3);
    auto* notOffered = new CFinishPage(m_pWizard, true, 0, false);
    // removeOffered is false, so the box stays hidden and reads as unticked.
    notOffered->setResults("Brelt Dorod", {"Brelt Dorod"}, {}, false, false, false, false, "2.5.1");
    enter(9, notOffered);
    EXPECT_FALSE(notOffered->removeFilesBox()->isVisible());
    EXPECT_FALSE(notOffered->isRemoveFilesChecked());
}

TEST_F(FinishPageTest, TheLinkShowsThePrivacyDetails)
{
    auto* page = new CFinishPage(m_pWizard, true, 0, false);
    page->setResults("Brelt Dorod", {"Brelt Dorod"}, {}, false, false, false, false, "2.5.1");
    enter(9, page);
    EXPECT_EQ(page->privacyLink()->text(), "What's this?");

    QString shownText;
    QString closeCaption;
    bool sawDialog = false;
    QList<QUrl> openedLinks;
    // From here until stopRecording, opened() lists the URLs handed to ExternalLinkTestControl,
    // which lets the test check what the policy link opened.
    ExternalLinkTestControl::startRecording();
    // Runs from the event loop of the modal dialog that the click below opens and blocks in. It
    // reads the dialog, follows its policy link and closes it, so that the click returns.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CPrivacyDetailsDialog*>(QApplication::activeModalWidget());
        // With no modal dialog active, sawDialog stays false and the ASSERT after the click fails.
        if (!dialog)
            return;
        sawDialog = true;
        shownText = dialog->content()->toPlainText();
        closeCaption = dialog->closeButton()->text();
        // The policy link is opened outside, through the checked way out.
        const QTextCursor link = dialog->content()->document()->find(QStringLiteral("Brelt Privacy Policy"));
        EXPECT_FALSE(link.isNull());
        // Emits the anchor signal with the href found under the policy text, as a click on that
        // link would.
        emit dialog->content()->anchorClicked(QUrl(link.charFormat().anchorHref()));
        openedLinks = ExternalLinkTestControl::opened();
        // The form's width; the height stays within two thirds of the small
        // offscreen screen.
        EXPECT_EQ(dialog->width(), 483);
        // Only a lower bound on the height, because the maximum depends on the screen.
        EXPECT_GE(dialog->height(), 420);
        saveScreenshot(dialog, "privacy-details");
        dialog->closeButton()->click();
    });
    page->privacyLink()->click();
    ASSERT_TRUE(sawDialog);
    EXPECT_TRUE(shownText.startsWith("Improvement initiative")) << shownText.toStdString();
    EXPECT_TRUE(shownText.contains("in accordance with the Brelt Privacy Policy"));
    EXPECT_EQ(closeCaption, "Close");
    ExternalLinkTestControl::stopRecording();
    // Exactly one URL, the policy's, was handed out.
    EXPECT_EQ(openedLinks, QList<QUrl>({QUrl(QStringLiteral("https://www.brelt.com/privacy"))}));
}

// After the details were opened and closed, Return presses the button drawn
// as the default, as before: the page's start button, not the link again.
TEST_F(FinishPageTest, ReturnAfterThePrivacyDetailsPressesStart)
{
    auto* page = new CFinishPage(m_pWizard, true, 0, false);
    page->setResults("Brelt Dorod", {"Brelt Dorod"}, {}, false, false, false, false, "2.5.1");
    enter(9, page);
    // The window must be active so that focus and key events reach its widgets.
    QApplication::setActiveWindow(m_window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    // The wizard's Exit button carries the start caption. Its text has the name wrapped by
    // isolated().
    auto* start = qobject_cast<CIxoGradientButton*>(m_pWizard->button(CIxoWizardButtons::Exit));
    ASSERT_NE(start, nullptr);
    ASSERT_EQ(start->text(), "Start " + isolated("Brelt Dorod"));

    int opened = 0;
    // Polls every 20 ms for a modal details dialog, closes each one it finds and counts it. If
    // Return opened the details a second time, the count would reach 2.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&opened] {
        if (auto* dialog = qobject_cast<CPrivacyDetailsDialog*>(QApplication::activeModalWidget())) {
            ++opened;
            dialog->closeButton()->click();
        }
    });
    closer.start();
    // A person clicks the link with the mouse.
    QTest::mouseClick(page->privacyLink(), Qt::LeftButton);
    // The mouse click opened the dialog exactly once, and the timer closed it.
    ASSERT_EQ(opened, 1);
    // Brings the main window back to active after the dialog closed, so that the Return below
    // reaches a widget in the page.
    QApplication::setActiveWindow(m_window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    picture("after-privacy-details");

    QSignalSpy accepted(m_pWizard, &CInstallerWizard::accepted);
    QWidget* focus = QApplication::focusWidget();
    // Sends Return to the focused widget, or to the window if nothing has focus.
    QTest::keyClick(focus ? focus : m_window.get(), Qt::Key_Return);
    // Gives the timer time to close a dialog that Return might have opened, so the count below is
    // reliable.
    QTest::qWait(100);
    EXPECT_EQ(opened, 1) << "Return opened the details again";
    EXPECT_EQ(accepted.count(), 1) << "Return did not press Start";
    EXPECT_TRUE(start->isDefault());
}

TEST(FinishPageNames, JoinedInThePageLanguage)
{
    // An empty list gives an empty string. Two names are joined by "and", and longer lists use
    // commas with "and" before the last name and no comma before it.
    EXPECT_EQ(CFinishPage::joinNames({}), "");
    EXPECT_EQ(CFinishPage::joinNames({"A"}), "A");
    EXPECT_EQ(CFinishPage::joinNames({"A", "B"}), "A and B");
    EXPECT_EQ(CFinishPage::joinNames({"A", "B", "C"}), "A, B and C");
}
