#include "tests/Application/UI/MainWindowFixture.h"

#include "Application/UI/CInstallerStyle.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CWelcomePage.h"
#include "UI-WidgetLibrary/Application/IxoToolTip.h"
#include "UI-WidgetLibrary/Application/IxoRadioButton.h"
#include "tests/support/ui/UiFacts.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QApplication>
#include <QLabel>

namespace {

// A page whose title is one of the installer's translated texts.
class CTitledWelcomePage : public CWelcomePage
{
public:
    using CWelcomePage::CWelcomePage;
    void retranslateStrings() override
    {
        CWelcomePage::retranslateStrings();
        setTitle(tr("Install the current version"));
    }
};

class LanguageTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        FakeController::script().languageFolder = QStringLiteral(BRELT_TEST_LANGUAGE_DIR);
    }
    void TearDown() override
    {
        QApplication::setLayoutDirection(Qt::LeftToRight);
        MainWindowFixture::TearDown();
    }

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
        makeWiredWindow();
        detect(CInstallationController::OPERATION_TYPE_INSTALL);
        CInstallerWizard* wizard = m_window->wizard();
        auto* page = new CTitledWelcomePage(wizard, false, 0, false);
        wizard->setPage(1, page);
        wizard->jumpToPage(1);
        page->wuResult(true, false);
        deliver();
        return page;
    }

    static int toolTipFilters()
    {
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
    const Case cases[] = {
        {1037, "heb", Qt::RightToLeft}, {1033, "eng-us", Qt::LeftToRight}, {1025, "ara", Qt::RightToLeft},
        {1031, "ger", Qt::LeftToRight}, {1036, "fre", Qt::LeftToRight},
    };
    CWelcomePage* page = showWelcomePage();
    for (const Case& c : cases) {
        switchTo(c.id, c.code);
        EXPECT_EQ(QApplication::layoutDirection(), c.direction) << c.id;
        EXPECT_EQ(page->layoutDirection(), c.direction) << c.id;
        EXPECT_EQ(qApp->property("CurrentLanguage").toString(), QLatin1String(c.code)) << c.id;
    }
}

TEST_F(LanguageTest, AMissingTranslationIsReportedAndShowsTheSourceTexts)
{
    CUiFacts facts;
    CWelcomePage* page = showWelcomePage();
    switchTo(1031, "ger");
    ASSERT_NE(page->currentChoice()->text(), QStringLiteral("Install the current version"));

    switchTo(1040, "missing");
    EXPECT_TRUE(facts.debuggerOutput().contains(
        QStringLiteral("CInstallerMainWindow::setLanguage() failed to load installer_2_5_missing from %1\n")
            .arg(QStringLiteral(BRELT_TEST_LANGUAGE_DIR))))
        << facts.debuggerOutput().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(page->currentChoice()->text(), QStringLiteral("Install the current version"));
    EXPECT_EQ(m_window->wizard()->headerTitle(), QStringLiteral("Install the current version"));
}

TEST_F(LanguageTest, TheHeaderFollowsThePageTitleAfterASwitch)
{
    CWelcomePage* page = showWelcomePage();
    saveScreenshot(m_window.get(), QStringLiteral("language-welcome-english"));
    switchTo(1031, "ger");
    EXPECT_EQ(page->title(), page->currentChoice()->text());
    EXPECT_NE(page->title(), QStringLiteral("Install the current version"));
    EXPECT_EQ(m_window->wizard()->headerTitle(), page->title());
    saveScreenshot(m_window.get(), QStringLiteral("language-welcome-german"));

    switchTo(1037, "heb");
    EXPECT_EQ(m_window->wizard()->headerTitle(), page->title());
    EXPECT_EQ(m_window->wizard()->layoutDirection(), Qt::RightToLeft);
    saveScreenshot(m_window.get(), QStringLiteral("language-welcome-hebrew"));

    switchTo(1025, "ara");
    EXPECT_EQ(m_window->wizard()->headerTitle(), page->title());
    saveScreenshot(m_window.get(), QStringLiteral("language-welcome-arabic"));
}

TEST_F(LanguageTest, OneToolTipFilterAfterSeveralSwitches)
{
    makeWiredWindow();
    switchTo(1031, "ger");
    switchTo(1037, "heb");
    switchTo(1033, "eng-us");
    switchTo(1033, "eng-us");
    EXPECT_EQ(toolTipFilters(), 1);
    // The window icon comes from the style applied last.
    EXPECT_FALSE(m_window->windowIcon().isNull());
    EXPECT_FALSE(QApplication::windowIcon().isNull());
}

TEST_F(LanguageTest, WithoutAControllerNothingChanges)
{
    m_window = std::make_unique<CInstallerMainWindow>();
    const QStyle* before = QApplication::style();
    m_window->setLanguage(1037);
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
    EXPECT_EQ(QApplication::style(), before);
}
