/*
 * Tests CLanguagePage2, the page entered at id 0. It waits for the result of the update check and
 * then sets its state, message, spinner, language box and button row. Each test builds a wizard
 * with an operation type, adds the page and usually the follower pages 2 and 3, and enters page 0.
 * It then feeds wuResult, checkFailed, restartWebCheck or alreadyInstalledForWebInstaller in place
 * of the engine. Results are read through the page's accessors, the fixture's button helpers and
 * nextId, and picture saves a screenshot of most states. The last test repeats the failure texts
 * under sample translations.
 */
#include "Application/UI/CLanguagePage2.h"
#include "tests/support/QtPrinters.h"
#include "tests/Application/UI/PageFixture.h"
#include "tests/Application/UI/SampleTranslation.h"
#include "tests/Application/UI/WizardTestPage.h"

#include "UI-WidgetLibrary/Application/IxoComboBox.h"
#include "UI-WidgetLibrary/Application/IxoRadioButton.h"
#include "UI-WidgetLibrary/Application/IxoSpinnerWidget.h"
#include "tests/support/ui/IsolatedName.h"

#include <QApplication>
#include <QPushButton>

#include <QLabel>
#include <QSignalSpy>

namespace {

using StartPageTest = PageFixture;

// Shorthands for the button ids compared with visibleButtons and passed to the button helpers.
const int kNext = CIxoWizardButtons::Next;
const int kCancel = CIxoWizardButtons::Cancel;
const int kExit = CIxoWizardButtons::Exit;

// The pages the start page can lead to.
void addFollowers(CInstallerWizard* wizard)
{
    // Without pages 2 and 3, nextId would have no target for the download path or the selection
    // path; these pages keep no journal.
    wizard->setPage(2, new CWizardTestPage(wizard, nullptr, QStringLiteral("download")));
    wizard->setPage(3, new CWizardTestPage(wizard, nullptr, QStringLiteral("selection")));
}

QMap<uint, QString> offered()
{
    // Only the ids matter: the names are empty, yet the box shows English (US) for 1033, so it
    // names the languages from their ids.
    return {{1031u, QString()}, {1033u, QString()}, {1036u, QString()}};
}

} // namespace

TEST_F(StartPageTest, TheCheckResultChoosesTheState)
{
    struct Case {
        const char* state;
        int operType;
        bool found;
        bool mandatory;
        int expectedState;
        QString message;
        QString nextText;  // empty: Next is not in the row
        bool downloadNext;
    };
    const Case cases[] = {
        {"install-latest", 3, false, false, 1,
         "You are installing the latest version (2.5.1) with the best features and performance.", "Install", false},
        {"install-newer-offered", 3, true, false, 3, "A newer version is available. Want it?", "Download", true},
        {"install-mandatory", 3, true, true, 4,
         "Mandatory updates must be downloaded before continuing with the installation.", "Download", true},
        {"web-download", 11, true, false, 4,
         "To download the latest version of Brelt Dorod (2.6.0) from the web, just click Download.", "Download",
         true},
        {"web-not-found", 11, false, false, 5, "Not connected to the internet", "", true},
    };
    for (const Case& c : cases) {
        makeWizard(c.operType);
        auto* page = new CLanguagePage2(m_pWizard, false, -1, false, true);
        page->setLanguages(offered(), 1033u);
        addFollowers(m_pWizard);
        page->setContentsMargins(25, 0, 25, 25);
    // Entering the page puts it in state 0 with Next disabled until a result arrives.
    enter(0, page);
        EXPECT_EQ(page->state(), 0) << c.state;
        EXPECT_FALSE(isButtonEnabled(kNext)) << c.state;
        picture(QStringLiteral("start-%1-checking").arg(c.operType == 11 ? "web" : "install"));
        page->wuResult(c.found, c.mandatory, QStringLiteral("2.5.1.340"), QStringLiteral("2.6.0"),
                       QStringLiteral("85"));
        // Runs pending events so anything the result posts is applied before the checks.
        QApplication::processEvents();
        EXPECT_EQ(page->state(), c.expectedState) << c.state;
        EXPECT_EQ(readable(page->messageLabel()->text()), c.message) << c.state;
        EXPECT_TRUE(page->messageLabel()->isVisible()) << c.state;
        EXPECT_FALSE(page->spinner()->isVisible()) << c.state;
        if (c.nextText.isEmpty()) {
            EXPECT_FALSE(visibleButtons().contains(kNext)) << c.state;
        } else {
            EXPECT_EQ(buttonText(kNext), c.nextText) << c.state;
            EXPECT_TRUE(isButtonEnabled(kNext)) << c.state;
        }
        EXPECT_EQ(page->isDownloadSelected(), c.downloadNext) << c.state;
        // The download choice alone picks the follower: 2 when download is chosen, 3 otherwise.
        EXPECT_EQ(m_pWizard->nextId(), c.downloadNext ? 2 : 3) << c.state;
        picture(QStringLiteral("start-%1").arg(c.state));
    }
}

TEST_F(StartPageTest, KeepingTheCurrentVersionLeadsToTheSelection)
{
    auto* page = new CLanguagePage2(m_pWizard, false, -1, false, true);
    page->setLanguages(offered(), 1033u);
    addFollowers(m_pWizard);
    page->setContentsMargins(25, 0, 25, 25);
    enter(0, page);
    // 12288 kilobytes is exactly 12 MB.
    page->wuResult(true, false, QStringLiteral("2.5.1"), QStringLiteral("2.6.0"), QStringLiteral("12288"));
    EXPECT_EQ(page->downloadSizeLabel()->text(), QStringLiteral("Download size: 12 MB"));
    // Keeping the current version turns Next into Install and nextId into 3; choosing the download
    // turns both back.
    page->keepCurrentChoice()->click();
    EXPECT_EQ(buttonText(kNext), QStringLiteral("Install"));
    EXPECT_FALSE(page->isDownloadSelected());
    EXPECT_EQ(m_pWizard->nextId(), 3);
    picture(QStringLiteral("start-install-keep-current"));
    page->downloadChoice()->click();
    EXPECT_EQ(buttonText(kNext), QStringLiteral("Download"));
    EXPECT_EQ(m_pWizard->nextId(), 2);
}

TEST_F(StartPageTest, OnlyTheFirstResultCounts)
{
    auto* page = new CLanguagePage2(m_pWizard, false, -1, false, true);
    page->setContentsMargins(25, 0, 25, 25);
    enter(0, page);
    // The second result, found and mandatory, would give state 4; it is ignored, so the state
    // stays 1 from the first.
    page->wuResult(false, false, QStringLiteral("2.5.1"), QString(), QString());
    page->wuResult(true, true, QStringLiteral("2.5.1"), QStringLiteral("2.6.0"), QStringLiteral("x"));
    EXPECT_EQ(page->state(), 1);
}

TEST_F(StartPageTest, ASizeThatIsNoNumberShowsNought)
{
    auto* page = new CLanguagePage2(m_pWizard, false, -1, false, true);
    page->setContentsMargins(25, 0, 25, 25);
    enter(0, page);
    // A size that does not parse as a number is shown as 0 MB.
    page->wuResult(true, false, QStringLiteral("2.5.1"), QStringLiteral("2.6.0"), QStringLiteral("lots"));
    EXPECT_EQ(page->downloadSizeLabel()->text(), QStringLiteral("Download size: 0 MB"));
}

TEST_F(StartPageTest, RetryChecksAgainWithTheSpinner)
{
    makeWizard(11);
    auto* page = new CLanguagePage2(m_pWizard, false, -1, false, true);
    page->setContentsMargins(25, 0, 25, 25);
    enter(0, page);
    // On the web, a result of nothing found leaves Cancel and button 5, labelled Retry, on screen.
    page->wuResult(false, false, QString(), QString(), QString());
    EXPECT_EQ(visibleButtons(), QList<int>{kCancel});
    EXPECT_EQ(m_pWizard->button(5)->text(), QStringLiteral("Retry"));
    EXPECT_TRUE(m_pWizard->button(5)->isVisible());
    QSignalSpy again(m_pWizard, &CInstallerWizard::restartUpdateCheck);
    // Button 5 only asks for a new check through restartUpdateCheck. The page goes back to
    // checking when restartWebCheck is called, here by the test in the engine's place.
    m_pWizard->handleButtonClicked(static_cast<CIxoWizardButtons::WizardButton>(5));
    EXPECT_EQ(again.count(), 1);
    page->restartWebCheck();
    EXPECT_EQ(page->state(), 0);
    EXPECT_TRUE(page->spinner()->isVisible());
    EXPECT_EQ(page->statusLabel()->text(), QStringLiteral("Checking for the latest version..."));
    page->alreadyInstalledForWebInstaller(QStringLiteral("2.6.0.12"));
    EXPECT_EQ(page->state(), 2);
    EXPECT_EQ(readable(page->messageLabel()->text()),
              QStringLiteral("You already have the latest version of Brelt Dorod (2.6.0\u200E) installed.")
                  .replace(QStringLiteral("Dorod ("), QStringLiteral("Dorod\u200E (")));
    EXPECT_EQ(visibleButtons(), QList<int>{kExit});
    EXPECT_EQ(buttonText(kExit), QStringLiteral("Finish"));
    picture(QStringLiteral("start-web-already-installed"));
}

TEST_F(StartPageTest, TheLanguageSwitchesAtOnceAndTheMinorUpgradeHasNoChoice)
{
    auto* page = new CLanguagePage2(m_pWizard, false, -1, false, true);
    page->setLanguages(offered(), 1033u);
    page->setContentsMargins(25, 0, 25, 25);
    enter(0, page);
    EXPECT_TRUE(page->comboBox()->isVisible());
    // 1033 is shown as English (US) and selected, and the box has the keyboard on entry.
    EXPECT_EQ(page->comboBox()->currentText(), QStringLiteral("English (US)"));
    EXPECT_TRUE(page->comboBox()->hasFocus());
    QSignalSpy changed(page, &CLanguagePage2::languageChanged);
    page->comboBox()->setCurrentIndex(page->comboBox()->findText(QStringLiteral("German")));
    // The index is set and then textActivated is emitted as a user's pick would, so exactly one
    // languageChanged must carry 1031 for German.
    emit page->comboBox()->textActivated(QStringLiteral("German"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().toUInt(), 1031u);
    // The main window switches the wizard to the language at once; the box
    // keeps the keyboard, so that the arrows go on choosing.
    m_pWizard->setLanguage(1031u, QStringLiteral("ger"));
    EXPECT_TRUE(page->comboBox()->hasFocus()) << "the language switch took the keyboard from the box";
    picture(QStringLiteral("start-language-switched"));

    // An upgrade of type 4, built with false as the last constructor argument, hides the language
    // box once the result is in.
    makeWizard(4);
    auto* upgrade = new CLanguagePage2(m_pWizard, false, -1, false, false);
    upgrade->setLanguages(offered(), 1033u);
    enter(0, upgrade);
    upgrade->wuResult(false, false, QStringLiteral("2.5.1"), QString(), QString());
    EXPECT_FALSE(upgrade->comboBox()->isVisible());
}

// The engine sends the size in kilobytes; the page shows megabytes.
TEST_F(StartPageTest, TheDownloadSizeIsShownInMegabytes)
{
    const struct {
        const char* kilobytes;
        const char* shown;
    } cases[] = {
        {"51200", "Download size: 50 MB"},
        {"52000", "Download size: 51 MB"},
        {"1", "Download size: 1 MB"},
        {"0", "Download size: 0 MB"},
        {"lots", "Download size: 0 MB"},
    };
    for (const auto& c : cases) {
        makeWizard(3);
        auto* page = new CLanguagePage2(m_pWizard, false, -1, false, true);
        page->setContentsMargins(25, 0, 25, 25);
        enter(0, page);
        page->wuResult(true, false, QStringLiteral("2.5.1"), QStringLiteral("2.6.0"), QLatin1String(c.kilobytes));
        EXPECT_EQ(page->downloadSizeLabel()->text(), QLatin1String(c.shown)) << c.kilobytes;
    }
    picture(QStringLiteral("start-install-download-size"));
}

// A failed check says what went wrong and offers Retry; an installation may
// also go on with the version it has. A server that could not be reached is
// told apart from one whose answer could not be used: there the connection
// is fine. The engine's answer of nothing found that follows the failure
// changes nothing.
TEST_F(StartPageTest, AFailedCheckIsAnErrorWithRetry)
{
    // Result 9 expects the words for an unreachable server and 22 those for an unusable answer.
    // Installations offer Install beside Retry; the web installer shows a title and a detail line
    // instead.
    const struct {
        const char* state;
        int operType;
        int result;
        QString message;
        QString detail;  // under the message; empty: none shown
        bool installOffered;
    } cases[] = {
        {"install-check-failed", 3, 9,
         "Couldn't check for a newer version, because the update server could not be reached. Check your internet "
         "connection and click Retry, or click Install to install this version.",
         "", true},
        {"install-answer-unusable", 3, 22,
         "Couldn't check for a newer version, because the answer from the update server can't be used. Click Retry "
         "to try again, or click Install to install this version.",
         "", true},
        {"web-check-failed", 11, 9, "Not connected to the internet",
         "There's a problem with downloading, because it seems you're not connected to the internet. Make sure that "
         "the connection is working and try again.",
         false},
        {"web-answer-unusable", 11, 22, "Couldn't check for the latest version",
         "The answer from the update server can't be used. Please try again later.", false},
    };
    for (const auto& c : cases) {
        makeWizard(c.operType);
        auto* page = new CLanguagePage2(m_pWizard, false, -1, false, true);
        page->setLanguages(offered(), 1033u);
        addFollowers(m_pWizard);
        page->setContentsMargins(25, 0, 25, 25);
        enter(0, page);
        // checkFailed comes first; the wuResult of nothing found that follows must not move the
        // page out of NoConnection.
        page->checkFailed(c.result);
        page->wuResult(false, false, QStringLiteral("2.5.1"), QString(), QString());
        QApplication::processEvents();
        EXPECT_EQ(page->state(), CLanguagePage2::NoConnection) << c.state;
        EXPECT_EQ(page->messageLabel()->text(), c.message) << c.state;
        EXPECT_TRUE(page->messageLabel()->isVisible()) << c.state;
        EXPECT_EQ(page->failureDetailLabel()->isVisible(), !c.detail.isEmpty()) << c.state;
        if (!c.detail.isEmpty()) {
            EXPECT_EQ(page->failureDetailLabel()->text(), c.detail) << c.state;
        }
        // Button 5 is the Retry button the page shows after a failure.
        QPushButton* retry = m_pWizard->button(5);
        ASSERT_NE(retry, nullptr);
        EXPECT_TRUE(retry->isVisible()) << c.state;
        EXPECT_EQ(retry->text(), QStringLiteral("Retry")) << c.state;
        // The one button drawn as the default: Install where it is offered.
        EXPECT_EQ(retry->isDefault(), !c.installOffered) << c.state;
        EXPECT_EQ(visibleButtons().contains(kNext), c.installOffered) << c.state;
        if (c.installOffered) {
            EXPECT_EQ(buttonText(kNext), QStringLiteral("Install")) << c.state;
            EXPECT_TRUE(isButtonEnabled(kNext)) << c.state;
            EXPECT_TRUE(m_pWizard->button(kNext)->isDefault()) << c.state;
            // Install goes on without a download.
            EXPECT_EQ(m_pWizard->nextId(), 3) << c.state;
        }
        EXPECT_TRUE(visibleButtons().contains(kCancel)) << c.state;
        picture(QStringLiteral("start-%1").arg(QLatin1String(c.state)));

        // Retry checks again; a later answer counts.
        QSignalSpy again(m_pWizard, &CInstallerWizard::restartUpdateCheck);
        // Clicking Retry only emits restartUpdateCheck. restartWebCheck is called by hand to put
        // the page back into Checking, after which a found result takes it out of NoConnection.
        retry->click();
        EXPECT_EQ(again.count(), 1) << c.state;
        page->restartWebCheck();
        EXPECT_EQ(page->state(), CLanguagePage2::Checking) << c.state;
        page->wuResult(true, false, QStringLiteral("2.5.1"), QStringLiteral("2.6.0"), QStringLiteral("1024"));
        EXPECT_NE(page->state(), CLanguagePage2::NoConnection) << c.state;
        // A later failure of the other kind is told in its own words.
        page->restartWebCheck();
        // Swaps the code, 9 for 22 and 22 for 9, so the new message must differ from the first.
        page->checkFailed(c.result == 22 ? 9 : 22);
        EXPECT_EQ(page->state(), CLanguagePage2::NoConnection) << c.state;
        EXPECT_NE(page->messageLabel()->text(), c.message) << c.state;
    }
}

// An answer of the update server that could not be used is told as such in
// each of the sample's languages, never as a missing connection.
TEST_F(StartPageTest, AnUnusableAnswerIsToldInEveryLanguage)
{
    const struct {
        const char* language;
        const char* installation;  // the message of an installation's page
        const char* webTitle;      // the web installer's message
        const char* webDetail;     // and the line under it
    } cases[] = {
        {"eng-us",
         "Couldn't check for a newer version, because the answer from the update server can't be used. Click Retry "
         "to try again, or click Install to install this version.",
         "Couldn't check for the latest version",
         "The answer from the update server can't be used. Please try again later."},
        {"ger",
         "Es konnte nicht nach einer neueren Version gesucht werden, da die Antwort des Update-Servers nicht "
         "verwendet werden kann. Klicken Sie auf „Wiederholen“, um es erneut zu versuchen, oder klicken Sie auf "
         "„Installieren“, um diese Version zu installieren.",
         "Es konnte nicht nach der neuesten Version gesucht werden",
         "Die Antwort des Update-Servers kann nicht verwendet werden. Bitte versuchen Sie es später erneut."},
        {"fre",
         "Impossible de rechercher une version plus récente, car la réponse du serveur de mise à jour est "
         "inutilisable. Cliquez sur Réessayer pour recommencer, ou cliquez sur Installer pour installer cette "
         "version.",
         "Impossible de rechercher la dernière version",
         "La réponse du serveur de mise à jour est inutilisable. Veuillez réessayer plus tard."},
        {"ita",
         "Impossibile cercare una versione più recente perché la risposta del server degli aggiornamenti non è "
         "utilizzabile. Fai clic su Riprova per tentare di nuovo, oppure fai clic su Installa per installare questa "
         "versione.",
         "Impossibile cercare la versione più recente",
         "La risposta del server degli aggiornamenti non è utilizzabile. Riprova più tardi."},
        {"spa",
         "No se ha podido buscar una versión más reciente porque la respuesta del servidor de actualizaciones no se "
         "puede usar. Haga clic en Reintentar para volver a intentarlo, o haga clic en Instalar para instalar esta "
         "versión.",
         "No se ha podido buscar la versión más reciente",
         "La respuesta del servidor de actualizaciones no se puede usar. Vuelva a intentarlo más tarde."},
        {"heb",
         "לא ניתן היה לחפש גרסה חדשה יותר, כי לא ניתן להשתמש בתשובה של שרת העדכונים. לחץ על 'נסה שוב' כדי "
         "לבדוק שוב, או לחץ על 'התקן' כדי להתקין גרסה זו.",
         "לא ניתן היה לחפש את הגרסה העדכנית ביותר",
         "לא ניתן להשתמש בתשובה של שרת העדכונים. נסה שוב מאוחר יותר."},
        {"ara",
         "تعذر البحث عن إصدار أحدث لأنه لا يمكن استخدام الرد الوارد من خادم التحديثات. انقر فوق \"إعادة "
         "المحاولة\" للمحاولة مرة أخرى، أو انقر فوق \"تثبيت\" لتثبيت هذا الإصدار.",
         "تعذر البحث عن أحدث إصدار",
         "لا يمكن استخدام الرد الوارد من خادم التحديثات. يرجى المحاولة مرة أخرى لاحقًا."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The translation stays loaded for the whole iteration, and both operation types are
        // checked under it.
        const SampleTranslation translation(c.language);
        ASSERT_TRUE(translation.isLoaded());
        for (int operType : {3, 11}) {
            makeWizard(operType);
            auto* page = new CLanguagePage2(m_pWizard, false, -1, false, true);
            page->setLanguages(offered(), 1033u);
            addFollowers(m_pWizard);
            page->setContentsMargins(25, 0, 25, 25);
            enter(0, page);
            // checkFailed alone, with no wuResult after it, is enough to put the texts on screen.
            page->checkFailed(22);
            QApplication::processEvents();
            if (operType == 3) {
                EXPECT_EQ(page->messageLabel()->text(), QString::fromUtf8(c.installation));
            } else {
                EXPECT_EQ(page->messageLabel()->text(), QString::fromUtf8(c.webTitle));
                EXPECT_EQ(page->failureDetailLabel()->text(), QString::fromUtf8(c.webDetail));
            }
            picture(QStringLiteral("start-%1-answer-unusable-%2")
                        .arg(operType == 3 ? "install" : "web", QLatin1String(c.language)));
        }
        // Replaces the wizard while this language's translation is still in scope, before it is
        // destroyed at the end of the iteration.
        makeWizard(3);
    }
}
