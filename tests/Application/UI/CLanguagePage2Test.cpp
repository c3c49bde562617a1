#include "Application/UI/CLanguagePage2.h"
#include "tests/Application/UI/PageFixture.h"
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

const int kNext = CIxoWizardButtons::Next;
const int kCancel = CIxoWizardButtons::Cancel;
const int kExit = CIxoWizardButtons::Exit;

// The pages the start page can lead to.
void addFollowers(CInstallerWizard* wizard)
{
    wizard->setPage(2, new CWizardTestPage(wizard, nullptr, QStringLiteral("download")));
    wizard->setPage(3, new CWizardTestPage(wizard, nullptr, QStringLiteral("selection")));
}

QMap<uint, QString> offered()
{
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
    enter(0, page);
        EXPECT_EQ(page->state(), 0) << c.state;
        EXPECT_FALSE(isButtonEnabled(kNext)) << c.state;
        picture(QStringLiteral("start-%1-checking").arg(c.operType == 11 ? "web" : "install"));
        page->wuResult(c.found, c.mandatory, QStringLiteral("2.5.1.340"), QStringLiteral("2.6.0"),
                       QStringLiteral("85"));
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
    page->wuResult(true, false, QStringLiteral("2.5.1"), QStringLiteral("2.6.0"), QStringLiteral("12288"));
    EXPECT_EQ(page->downloadSizeLabel()->text(), QStringLiteral("Download size: 12 MB"));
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
    page->wuResult(false, false, QStringLiteral("2.5.1"), QString(), QString());
    page->wuResult(true, true, QStringLiteral("2.5.1"), QStringLiteral("2.6.0"), QStringLiteral("x"));
    EXPECT_EQ(page->state(), 1);
}

TEST_F(StartPageTest, ASizeThatIsNoNumberShowsNought)
{
    auto* page = new CLanguagePage2(m_pWizard, false, -1, false, true);
    page->setContentsMargins(25, 0, 25, 25);
    enter(0, page);
    page->wuResult(true, false, QStringLiteral("2.5.1"), QStringLiteral("2.6.0"), QStringLiteral("lots"));
    EXPECT_EQ(page->downloadSizeLabel()->text(), QStringLiteral("Download size: 0 MB"));
}

TEST_F(StartPageTest, RetryChecksAgainWithTheSpinner)
{
    makeWizard(11);
    auto* page = new CLanguagePage2(m_pWizard, false, -1, false, true);
    page->setContentsMargins(25, 0, 25, 25);
    enter(0, page);
    page->wuResult(false, false, QString(), QString(), QString());
    EXPECT_EQ(visibleButtons(), QList<int>{kCancel});
    EXPECT_EQ(m_pWizard->button(5)->text(), QStringLiteral("Retry"));
    EXPECT_TRUE(m_pWizard->button(5)->isVisible());
    QSignalSpy again(m_pWizard, &CInstallerWizard::restartUpdateCheck);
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
    EXPECT_EQ(page->comboBox()->currentText(), QStringLiteral("English (US)"));
    EXPECT_TRUE(page->comboBox()->hasFocus());
    QSignalSpy changed(page, &CLanguagePage2::languageChanged);
    page->comboBox()->setCurrentIndex(page->comboBox()->findText(QStringLiteral("German")));
    emit page->comboBox()->textActivated(QStringLiteral("German"));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().toUInt(), 1031u);
    // The main window switches the wizard to the language at once; the box
    // keeps the keyboard, so that the arrows go on choosing.
    m_pWizard->setLanguage(1031u, QStringLiteral("ger"));
    EXPECT_TRUE(page->comboBox()->hasFocus()) << "the language switch took the keyboard from the box";
    picture(QStringLiteral("start-language-switched"));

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

// A check that could not reach the update server says so and offers Retry;
// an installation may also go on with the version it has. The engine's
// answer of nothing found that follows the failure changes nothing.
TEST_F(StartPageTest, ACheckThatCouldNotReachTheServerIsAnErrorWithRetry)
{
    const struct {
        const char* state;
        int operType;
        QString message;
        bool installOffered;
    } cases[] = {
        {"install-check-failed", 3,
         "Couldn't check for a newer version, because the update server could not be reached. Check your internet "
         "connection and click Retry, or click Install to install this version.",
         true},
        {"web-check-failed", 11, "Not connected to the internet", false},
    };
    for (const auto& c : cases) {
        makeWizard(c.operType);
        auto* page = new CLanguagePage2(m_pWizard, false, -1, false, true);
        page->setLanguages(offered(), 1033u);
        addFollowers(m_pWizard);
        page->setContentsMargins(25, 0, 25, 25);
        enter(0, page);
        page->checkFailed();
        page->wuResult(false, false, QStringLiteral("2.5.1"), QString(), QString());
        QApplication::processEvents();
        EXPECT_EQ(page->state(), CLanguagePage2::NoConnection) << c.state;
        EXPECT_EQ(page->messageLabel()->text(), c.message) << c.state;
        EXPECT_TRUE(page->messageLabel()->isVisible()) << c.state;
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
        retry->click();
        EXPECT_EQ(again.count(), 1) << c.state;
        page->restartWebCheck();
        EXPECT_EQ(page->state(), CLanguagePage2::Checking) << c.state;
        page->wuResult(true, false, QStringLiteral("2.5.1"), QStringLiteral("2.6.0"), QStringLiteral("1024"));
        EXPECT_NE(page->state(), CLanguagePage2::NoConnection) << c.state;
    }
}
