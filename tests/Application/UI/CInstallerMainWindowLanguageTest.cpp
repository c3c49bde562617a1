/*
 * Checks how CInstallerMainWindow changes language. switchTo writes the wanted file, id and code
 * into FakeController's script, calls setLanguage and delivers the queued work. The tests cover
 * loading each language once while restyling each time, right-to-left layout, caption height under
 * each language's style, a language named before the wizard exists, a missing translation, header
 * titles that follow page titles, a single tool-tip filter, a window without a controller, and the
 * header updating on the bare LanguageChange event.
 */
#include "tests/Application/UI/MainWindowFixture.h"

#include "Application/UI/CInstallerStyle.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CWelcomePage.h"
#include "UI-WidgetLibrary/Application/IxoCaptionMenuBar.h"
#include "UI-WidgetLibrary/Application/IxoToolTip.h"
#include "UI-WidgetLibrary/Application/IxoRadioButton.h"
#include "tests/support/ui/UiFacts.h"
#include "tests/support/widgets/WidgetScreenshot.h"
#include "tests/support/ui/IsolatedName.h"

#include <QApplication>
#include <QLabel>
#include <QStyleFactory>

namespace {

class LanguageTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // The fake controller looks for language files in the folder given by the build's test
        // define.
        FakeController::script().languageFolder = QStringLiteral(BRELT_TEST_LANGUAGE_DIR);
    }
    void TearDown() override
    {
        // Restores left-to-right, which the Hebrew and Arabic switches set for the whole
        // application.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        MainWindowFixture::TearDown();
    }

    // The script must hold the file, id and code before setLanguage, because the fake controller
    // answers from it. The file name is "installer_2_5_" followed by the code.
    void switchTo(uint languageId, const char* fileCode)
    {
        FakeController::script().languageFile = QStringLiteral("installer_2_5_") + QLatin1String(fileCode);
        FakeController::script().currentLanguageId = languageId;
        FakeController::script().currentLanguageCode = QLatin1String(fileCode);
        m_window->setLanguage(languageId);
        deliver();
    }

    // The window with its wizard on the welcome page, an update offered.
    CWelcomePage* showWelcomePage()
    {
        // Builds the window with its controller wired in, detects an installation and puts a
        // welcome page at id 1.
        makeWiredWindow();
        detect(CInstallationController::OPERATION_TYPE_INSTALL);
        CInstallerWizard* wizard = m_window->wizard();
        auto* page = new CWelcomePage(wizard, false, 0, false);
        wizard->setPage(1, page);
        wizard->jumpToPage(1);
        page->wuResult(true, false);
        deliver();
        return page;
    }

    static int toolTipFilters()
    {
        // Counts the CIxoToolTip objects that are direct children of the application.
        return qApp->findChildren<CIxoToolTip*>(QString(), Qt::FindDirectChildrenOnly).size();
    }
};

} // namespace

TEST_F(LanguageTest, TheSameLanguageTwiceLoadsOnceAndStylesBothTimes)
{
    makeWiredWindow();
    switchTo(1031, "ger");
    const QStyle* first = QApplication::style();
    switchTo(1031, "ger");
    // The second switch to the same id loads no file, yet the controller hears both switches, and
    // a fresh CInstallerStyle is set each time.
    EXPECT_EQ(FakeController::countOf(QStringLiteral("getLanguageFileInfo")), 1);
    EXPECT_EQ(FakeController::countOf(QStringLiteral("setLanguage")), 2) << "the controller hears both";
    EXPECT_NE(QApplication::style(), first) << "a new style each time";
    EXPECT_NE(qobject_cast<CInstallerStyle*>(QApplication::style()), nullptr);
    EXPECT_EQ(QCoreApplication::translate("CInstallerUtils", "German"), QStringLiteral("Deutsch"));
}

TEST_F(LanguageTest, ArabicAndHebrewLayOutRightToLeft)
{
    struct Case {
        uint id;
        const char* code;
        Qt::LayoutDirection direction;
    };
    // The order alternates directions, so nearly every switch flips the layout.
    const Case cases[] = {
        {1037, "heb", Qt::RightToLeft}, {1033, "eng-us", Qt::LeftToRight}, {1025, "ara", Qt::RightToLeft},
        {1031, "ger", Qt::LeftToRight}, {1036, "fre", Qt::LeftToRight},
    };
    CWelcomePage* page = showWelcomePage();
    for (const Case& c : cases) {
        switchTo(c.id, c.code);
        EXPECT_EQ(QApplication::layoutDirection(), c.direction) << c.id;
        EXPECT_EQ(page->layoutDirection(), c.direction) << c.id;
        // The application's "CurrentLanguage" property holds the file code of the language in
        // force.
        EXPECT_EQ(qApp->property("CurrentLanguage").toString(), QLatin1String(c.code)) << c.id;
        saveScreenshot(m_window.get(), QStringLiteral("language-welcome-") + QLatin1String(c.code));
    }
}

// The caption is as high as the installer's style says for the language in
// force, however the window came to be made: under the program's first
// style, or after another window left the installer's style behind.
TEST_F(LanguageTest, TheCaptionIsAsHighAsTheStyleOfTheLanguageSays)
{
    struct Case {
        uint id;
        const char* code;
    };
    const Case cases[] = {{1033, "eng-us"}, {1031, "ger"}, {1037, "heb"}, {1025, "ara"}, {1033, "eng-us"}};
    for (int window = 0; window < 2; ++window) {
        // The first window starts under Fusion. The second is built after the first window's
        // switches left the installer's style in place.
        if (window == 0)
            QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        showWelcomePage();
        CIxoCaptionMenuBar* caption = m_window->captionMenuBar();
        ASSERT_NE(caption, nullptr);
        for (const Case& c : cases) {
            switchTo(c.id, c.code);
            // The expected height is asked of whatever style is current, with the caption as the
            // widget.
            const int expected = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, caption);
            EXPECT_EQ(caption->height(), expected) << "window " << window << ", " << c.code;
            // The wizard's top edge sits exactly at the caption's height inside the window.
            EXPECT_EQ(m_window->wizard()->mapTo(m_window.get(), QPoint(0, 0)).y(), expected)
                << "window " << window << ", " << c.code << ": the wizard starts under the caption";
            saveScreenshot(m_window.get(), QStringLiteral("caption-window%1-").arg(window) + QLatin1String(c.code));
        }
    }
}

// The engine names the language before the window builds its wizard; the
// wizard, which asks for the same language again, still learns its code.
TEST_F(LanguageTest, ALanguageNamedBeforeTheWizardReachesIt)
{
    makeWiredWindow();
    FakeController::script().languageFile = QStringLiteral("installer_2_5_ger");
    FakeController::script().defaultLanguageId = 1031;
    FakeController::script().currentLanguageId = 1031;
    FakeController::script().currentLanguageCode = QStringLiteral("ger");
    // The language is announced while the window has no wizard yet, as the ASSERT below confirms.
    emit m_controller->languageDetected(1031);
    deliver();
    ASSERT_EQ(m_window->wizard(), nullptr);
    detect(CInstallationController::OPERATION_TYPE_INSTALL);
    ASSERT_NE(m_window->wizard(), nullptr);
    // The wizard built later still knows the code and the id that were announced before it
    // existed.
    EXPECT_EQ(m_window->wizard()->language(), QStringLiteral("ger"));
    EXPECT_EQ(m_window->wizard()->languageId(), 1031u);
    EXPECT_EQ(qApp->property("CurrentLanguage").toString(), QStringLiteral("ger"));
    saveScreenshot(m_window.get(), QStringLiteral("language-named-first"));
}

TEST_F(LanguageTest, AMissingTranslationIsReportedAndShowsTheSourceTexts)
{
    // Collects the debugger output written while it is alive.
    CUiFacts facts;
    CWelcomePage* page = showWelcomePage();
    switchTo(1031, "ger");
    // Proves German took effect, so that falling back to the source text below means something.
    ASSERT_NE(page->currentChoice()->text(), QStringLiteral("Install the current version"));

    switchTo(1040, "missing");
    EXPECT_TRUE(facts.debuggerOutput().contains(
        QStringLiteral("CInstallerMainWindow::setLanguage() failed to load installer_2_5_missing from %1\n")
            .arg(QStringLiteral(BRELT_TEST_LANGUAGE_DIR))))
        << facts.debuggerOutput().join(QLatin1Char('|')).toStdString();
    // After the failed load the welcome page shows its source text again.
    EXPECT_EQ(page->currentChoice()->text(), QStringLiteral("Install the current version"));
    EXPECT_EQ(readable(m_window->wizard()->headerTitle()), QStringLiteral("Brelt Dorod 1.0.0"));
}

TEST_F(LanguageTest, TheHeaderFollowsThePageTitleAfterASwitch)
{
    // Titles that change with the language: the operator build's product
    // title of an installation, and the progress title of an uninstallation.
    struct Case {
        CInstallationController::operationType type;
        int buildType;
        QList<int> pages;
        const char* english;
        const char* german;
        const char* hebrew;
    };
    const Case cases[] = {
        {CInstallationController::OPERATION_TYPE_INSTALL, 3, {0, 4}, "Brelt Dorod 2.5.14 for operators",
         "Brelt Dorod 2.5.14 für Betreiber", "\u200fBrelt Dorod 2.5.14 למפעילים"},
        {CInstallationController::OPERATION_TYPE_UNINSTALL, 2, {8}, "Uninstall Brelt Dorod",
         "Brelt Dorod deinstallieren", "הסר את Brelt Dorod"},
    };
    // With four version parts, the titles below show only "2.5.14".
    FakeController::script().mainPackageVersion = QStringLiteral("2.5.14.3");
    for (const Case& c : cases) {
        FakeController::script().buildType = c.buildType;
        makeWiredWindow();
        detect(c.type);
        CInstallerWizard* wizard = m_window->wizard();
        ASSERT_NE(wizard, nullptr);
        for (int id : c.pages) {
            wizard->jumpToPage(id);
            deliver();
            ASSERT_EQ(wizard->currentId(), id);
            const struct {
                uint language;
                const char* code;
                const char* title;
            } steps[] = {{1033, "eng-us", c.english},
                         {1031, "ger", c.german},
                         {1037, "heb", c.hebrew},
                         {1033, "eng-us", c.english}};
            for (const auto& step : steps) {
                switchTo(step.language, step.code);
                EXPECT_EQ(readable(wizard->headerTitle()).toStdString(), step.title) << c.type << " page " << id;
                // The page's title, the wizard's header and the window's title for that id all
                // match after each switch.
                EXPECT_EQ(wizard->currentPage()->title(), wizard->headerTitle()) << c.type << " page " << id;
                EXPECT_EQ(m_window->getPageTitle(id), wizard->headerTitle());
            }
        }
        // Drops the window before the next case builds one with a different build type.
        m_window.reset();
    }
}

TEST_F(LanguageTest, APageWithoutATitleOfTheOperationKeepsItsOwn)
{
    // After a repair is chosen its result page (11) carries the title it
    // was added with; the operation's titles name none for it.
    makeWiredWindow();
    detect(CInstallationController::OPERATION_TYPE_MAINTENANCE);
    // Adds the repair pages, among them id 11.
    m_window->initRepair();
    CInstallerWizard* wizard = m_window->wizard();
    wizard->jumpToPage(11);
    deliver();
    ASSERT_EQ(wizard->currentId(), 11);
    // The window names no title for page 11, so the page keeps the title it was added with.
    ASSERT_TRUE(m_window->getPageTitle(11).isEmpty());
    const QString before = wizard->currentPage()->title();
    ASSERT_FALSE(before.isEmpty());

    switchTo(1031, "ger");
    EXPECT_EQ(wizard->currentPage()->title(), before);
    EXPECT_EQ(wizard->headerTitle(), before);
}

TEST_F(LanguageTest, OneToolTipFilterAfterSeveralSwitches)
{
    makeWiredWindow();
    switchTo(1031, "ger");
    switchTo(1037, "heb");
    switchTo(1033, "eng-us");
    switchTo(1033, "eng-us");
    // Repeating switches, including the same language twice, leaves one tool-tip filter on the
    // application.
    EXPECT_EQ(toolTipFilters(), 1);
    // The window icon comes from the style applied last.
    EXPECT_FALSE(m_window->windowIcon().isNull());
    EXPECT_FALSE(QApplication::windowIcon().isNull());
}

TEST_F(LanguageTest, WithoutAControllerNothingChanges)
{
    // A window made without a controller. Even a right-to-left language then changes neither the
    // direction nor the style.
    m_window = std::make_unique<CInstallerMainWindow>();
    const QStyle* before = QApplication::style();
    m_window->setLanguage(1037);
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(QApplication::style(), before);
}

// A maintenance run hears its language after its type: the wizard already
// stands, in English. When the new language reaches the pages, the header
// speaks it too, before anything else (a paint, a page picture) can run.
TEST_F(LanguageTest, TheHeaderChangesLanguageWithThePage)
{
    makeWiredWindow();
    detect(CInstallationController::OPERATION_TYPE_MAINTENANCE);
    CInstallerWizard* wizard = m_window->wizard();
    ASSERT_NE(wizard, nullptr);
    ASSERT_EQ(wizard->headerTitle(), QStringLiteral("Maintenance"));

    FakeController::script().languageFile = QStringLiteral("installer_2_5_ger");
    FakeController::script().currentLanguageId = 1031;
    FakeController::script().currentLanguageCode = QStringLiteral("ger");
    m_window->setLanguage(1031);
    // Only the language change itself: the application passes it on to
    // its windows, which pass it to their widgets.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The second call delivers the LanguageChange events that the first round posted to the
    // windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QStringList texts;
    for (QLabel* label : wizard->currentPage()->findChildren<QLabel*>())
        texts << readable(label->text());
    ASSERT_TRUE(texts.contains(QStringLiteral("Hier können Sie Brelt Dorod reparieren oder die Anwendung deinstallieren.")))
        << texts.join(QStringLiteral(" | ")).toStdString();
    // The header is already German before any other queued work has run.
    EXPECT_EQ(wizard->headerTitle(), QStringLiteral("Wartung"));
    saveScreenshot(m_window.get(), QStringLiteral("maintenance-in-german"));
    // Running the remaining queued work leaves the header in German.
    deliver();
    EXPECT_EQ(wizard->headerTitle(), QStringLiteral("Wartung"));
}
