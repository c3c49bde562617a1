// The pages with two columns, shown in the real window with the installer's
// own style and artwork: everything must fit the page area and no text may be
// cut off.

#include "tests/Application/UI/MainWindowFixture.h"
#include "tests/Application/UI/PageFit.h"

#include "Application/UI/CFinishPage.h"
#include "Application/UI/CInstallerWizard.h"
#include "Application/UI/CProgressPage.h"
#include "Application/UI/CTeaserWidget.h"
#include "Application/UI/FaderWidget.h"
#include "Application/UI/WizardPageIds.h"
#include "Application/Engine/TeaserText.h"
#include "UI-WidgetLibrary/Application/IxoOverlappingLabel.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QFile>
#include <QLabel>
#include <QPainter>

using C = CInstallationController;

namespace {

// Builds a teaser with one text, under id 1033, and a picture filled with one colour; sampleTeaser
// starts from it and keeps its picture.
teaserUiInfo_t backupTeaser()
{
    QPixmap picture(128, 112);
    picture.fill(QColor(0x1f, 0x4e, 0x8c));
    teaserUiInfo_t teaser;
    teaser.picture = picture;
    // The same pixmap is used for right-to-left layouts, so a picture is shown in either text
    // direction.
    teaser.pictureRtl = picture;
    // No header of its own: the whole text is header and body.
    teaser.texts.insert(1033, QStringLiteral("Back up contacts, messages and photos from your phone with one click."));
    return teaser;
}

// The progress page on screen with its first teaser faded in; null (with a
// failed expectation) when the page or its teaser is missing.
CProgressPage* showProgressWithItsTeaser(CInstallerWizard* wizard)
{
    wizard->jumpToPage(WizardPageIds::PAGE_PROGRESS);
    MainWindowFixture::deliver();
    auto* progress = qobject_cast<CProgressPage*>(wizard->currentPage());
    EXPECT_NE(progress, nullptr);
    // A page without teasers means the script's teaser never reached it; returning null lets the
    // caller's ASSERT_NE stop the test rather than dereference it.
    if (!progress || !progress->hasTeasers()) {
        ADD_FAILURE() << "the progress page shows no teaser";
        return nullptr;
    }
    // Closing the current fader ends the fade-in, so the teaser's labels are at their final place
    // before fit checks and screenshots; a null fader means nothing is fading.
    if (auto* fader = progress->teaserWidget()->currentFader())
        fader->close();
    // A second delivery lets the closed fader and any resulting layout change be processed.
    MainWindowFixture::deliver();
    return progress;
}

// A teaser of the sample with its texts as the engine reads them.
teaserUiInfo_t sampleTeaser(const QString& textFile)
{
    teaserUiInfo_t teaser = backupTeaser();
    QFile file(QStringLiteral(BRELT_SAMPLE_TEASERS_DIR) + textFile);
    // If the file cannot be opened, the backup text under 1033 stays, so the caller's check on the
    // case's language catches a missing file only for languages other than 1033.
    if (file.open(QIODevice::ReadOnly))
        teaser.texts = TeaserText::parse(file.readAll());
    return teaser;
}

} // namespace

TEST_F(MainWindowFixture, TheSampleTeasersShowTheirHeaderAboveTheirBody)
{
    // Each case pairs a sample file with a language id and the code passed to speakSample; the id
    // is also the default language and must be a key of the parsed texts.
    struct Case {
        const char* file;
        uint language;
        const char* code;
    };
    const Case cases[] = {
        {"Teaser1.txt", 1033, "eng-us"}, {"Teaser2.txt", 1033, "eng-us"}, {"Teaser3.txt", 1033, "eng-us"},
        {"Teaser1.txt", 1031, "ger"},    {"Teaser2.txt", 1031, "ger"},    {"Teaser3.txt", 1031, "ger"},
    };
    for (const Case& c : cases) {
        // For "Teaser1.txt" and "eng-us", chopped(4) drops ".txt" and the name becomes
        // "Teaser1-eng-us", used for the trace and the screenshot.
        const QString name = QStringLiteral("%1-%2").arg(QLatin1String(c.file).chopped(4), QLatin1String(c.code));
        SCOPED_TRACE(name.toStdString());
        // Each case starts from a fresh script and builds its own window, so one case's teaser or
        // language cannot leak into the next.
        FakeController::reset();
        FakeController::script_t& script = FakeController::script();
        speakSample(c.language, c.code);
        script.defaultLanguageId = static_cast<int>(c.language);
        script.teasers = {sampleTeaser(QLatin1String(c.file))};
        ASSERT_TRUE(script.teasers.first().texts.contains(c.language));
        makeWiredWindow();
        detect(C::OPERATION_TYPE_INSTALL);
        CInstallerWizard* wizard = m_window->wizard();
        ASSERT_NE(wizard, nullptr);
        CProgressPage* progress = showProgressWithItsTeaser(wizard);
        ASSERT_NE(progress, nullptr);

        auto* header = progress->findChild<CIxoOverlappingLabel*>(QStringLiteral("teaserHeader"));
        auto* body = progress->findChild<QLabel*>(QStringLiteral("teaserText"));
        ASSERT_NE(header, nullptr);
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(header->text().isEmpty());
        EXPECT_FALSE(body->text().isEmpty());
        // Unequal texts catch the whole teaser text landing in both labels.
        EXPECT_NE(header->text().toStdString(), body->text().toStdString()) << "the text is shown twice";
        EXPECT_FALSE(header->text().contains(QLatin1Char(';')));
        EXPECT_FALSE(body->text().contains(QLatin1Char(';')));
        // Both tops are mapped into the progress page's coordinates because the labels may have
        // different parents; a smaller y means the header is higher.
        EXPECT_LT(header->mapTo(progress, QPoint(0, 0)).y(), body->mapTo(progress, QPoint(0, 0)).y());
        expectPageFits(progress);
        saveScreenshot(m_window.get(), QStringLiteral("teaser-") + name);
        // The window is destroyed before the next case rebuilds it from that case's script.
        m_window.reset();
    }
}

TEST_F(MainWindowFixture, TheTwoColumnPagesFitTheRealWindow)
{
    FakeController::script().mainPackageVersion = QStringLiteral("2.5.14.3");
    FakeController::script().teasers = {backupTeaser()};
    FakeController::script().succeeded = QStringList{QStringLiteral("Brelt Dorod"), QStringLiteral("Brelt Ixo Player")};
    FakeController::script().autostartProduct = QStringLiteral("Brelt Dorod");
    FakeController::script().resultVersion = QStringLiteral("2.5.14.3");
    makeWiredWindow();
    detect(C::OPERATION_TYPE_INSTALL);
    CInstallerWizard* wizard = m_window->wizard();
    ASSERT_NE(wizard, nullptr);

    CProgressPage* progress = showProgressWithItsTeaser(wizard);
    ASSERT_NE(progress, nullptr);
    QLabel* splitter = progress->findChild<QLabel*>(QStringLiteral("splitterLabel"));
    ASSERT_NE(splitter, nullptr);
    // A label taller than it is wide stands as a vertical line, which shows the page is in its
    // two-column layout.
    EXPECT_GT(splitter->height(), splitter->width()) << "the splitter stands between the columns";
    // geometry().right() is the splitter's last pixel column, so the teaser must start strictly to
    // its right.
    EXPECT_GT(progress->teaserWidget()->x(), splitter->geometry().right());
    expectPageFits(progress);
    saveScreenshot(m_window.get(), QStringLiteral("progress-with-teaser"));

    // If the wizard does not move to the finish page by itself, the test jumps there, so this test
    // checks the finish page's fit, not the transition.
    emit m_controller->installEnd(true);
    deliver();
    if (wizard->currentId() != WizardPageIds::PAGE_FINISHED)
        wizard->jumpToPage(WizardPageIds::PAGE_FINISHED);
    deliver();
    auto* finish = qobject_cast<CFinishPage*>(wizard->currentPage());
    ASSERT_NE(finish, nullptr);
    expectPageFits(finish);
    saveScreenshot(m_window.get(), QStringLiteral("finish"));
}
