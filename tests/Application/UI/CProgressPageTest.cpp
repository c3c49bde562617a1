/*
 * Tests for the progress page: its title names the operation and the product, its bar follows the
 * engine's progress, and it may show rotating teasers beside the progress column. Each test enters
 * the page as page 8, then drives it through the wizard's progress calls, cancelClicked or
 * setTeaserInfo, and checks titles, the bar, the buttons or the teaser panel. A teaser is usable
 * only with both a picture and a right-to-left picture and a text; only usable teasers are
 * counted, and the panel shows only when the page is built with teasers enabled and has at least
 * one of them.
 */
#include "Application/UI/CProgressPage.h"
#include "Application/UI/FaderWidget.h"
#include "Application/UI/CTeaserWidget.h"
#include "tests/Application/UI/PageFixture.h"
#include "tests/Application/UI/WizardTestPage.h"
#include "tests/support/ui/IsolatedName.h"

#include "UI-WidgetLibrary/Application/IxoProgressBar.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>

namespace {

using ProgressPageTest = PageFixture;

QPixmap teaserPicture(const QColor& colour)
{
    // A 128 by 112 fill with a lighter circle inside the square at (30, 20) to (90, 80), so the
    // colour at a point tells which part is shown.
    QPixmap picture(128, 112);
    picture.fill(colour);
    QPainter painter(&picture);
    painter.setBrush(colour.lighter(150));
    painter.drawEllipse(30, 20, 60, 60);
    return picture;
}

// Texts are keyed by 1033 only; passing false leaves the right-to-left picture empty and an empty
// text leaves no text, and either makes the teaser unusable.
teaserUiInfo_t teaser(const QColor& colour, const QString& text, bool withRtl = true)
{
    teaserUiInfo_t info;
    info.picture = teaserPicture(colour);
    if (withRtl)
        info.pictureRtl = teaserPicture(colour.darker(200));
    if (!text.isEmpty())
        info.texts.insert(1033u, text);
    return info;
}

} // namespace

TEST_F(ProgressPageTest, TheTitleNamesTheOperationAndTheProduct)
{
    const struct {
        int operType;
        QString title;
    } cases[] = {
        {3, "Installing " + isolated("Brelt Dorod")}, {4, "Installing " + isolated("Brelt Dorod")},
        {10, "Installing " + isolated("Brelt Dorod")}, {7, "Repairing " + isolated("Brelt Dorod")},
        {6, "Uninstalling " + isolated("Brelt Dorod")},
    };
    for (const auto& c : cases) {
        makeWizard(c.operType);
        auto* page = new CProgressPage(false, m_pWizard, false, 0, false);
        enter(8, page);
        EXPECT_EQ(page->titleText(), c.title) << c.operType;
        EXPECT_EQ(page->hintText(), "This may take a few minutes");
        if (c.operType == 7)
            picture("repairing");
    }
}

// The product named stays named over a retranslation (a language change,
// entering the page again) until another is named; no name is the suite.
TEST_F(ProgressPageTest, TheProductBeingProcessedShowsUntilAnotherIsNamed)
{
    auto* page = new CProgressPage(false, m_pWizard, false, 0, false);
    enter(8, page);
    EXPECT_EQ(page->titleText(), "Installing " + isolated("Brelt Dorod"));
    page->setProductName("Connectivity Driver");
    EXPECT_EQ(page->titleText(), "Installing " + isolated("Connectivity Driver"));
    picture("product-named");
    page->retranslateStrings();
    // Retranslating rebuilds the title from the stored product name, so the named product stays.
    EXPECT_EQ(page->titleText(), "Installing " + isolated("Connectivity Driver"));
    // An empty name brings back the default product in the title.
    page->setProductName(QString());
    EXPECT_EQ(page->titleText(), "Installing " + isolated("Brelt Dorod"));
}

TEST_F(ProgressPageTest, EnteringShowsTheBusyBarAndTheEngineValuesFollow)
{
    auto* page = new CProgressPage(false, m_pWizard, false, 0, false);
    enter(8, page);
    CIxoProgressBar* bar = page->progressBar();
    EXPECT_EQ(bar->minimum(), 0);
    // A range of 0 to 0 draws the bar as busy until the engine sends its first range.
    EXPECT_EQ(bar->maximum(), 0); // busy until the first range
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(bar->width(), 178);

    m_pWizard->operationProgressReset(0, 10000);
    // 2500 of the range 0 to 10000 is a quarter, hence the picture's name.
    m_pWizard->operationProgress(2500);
    EXPECT_EQ(bar->maximum(), 10000);
    EXPECT_EQ(bar->value(), 2500);
    picture("quarter-done");
    m_pWizard->operationProgress(10000);
    EXPECT_EQ(bar->value(), 10000);
}

TEST_F(ProgressPageTest, TheEndOfTheOperationMovesTheWizardOn)
{
    QStringList journal;
    auto* page = new CProgressPage(false, m_pWizard, false, 0, false);
    m_pWizard->setPage(9, new CWizardTestPage(m_pWizard, &journal, "finish"));
    enter(8, page);
    // The end of the operation moves the wizard to page 9 with no button press.
    m_pWizard->operationFinished();
    EXPECT_EQ(m_pWizard->currentId(), 9);
}

TEST_F(ProgressPageTest, TheRowIsCancelAloneAndCancelAsksTheWizardToStop)
{
    auto* page = new CProgressPage(false, m_pWizard, false, 0, false);
    enter(8, page);
    EXPECT_EQ(visibleButtons(), QList<int>({CIxoWizardButtons::Cancel}));
    // Cancel is also the default button, so Return triggers it.
    EXPECT_EQ(page->defaultButton(), CIxoWizardButtons::Cancel);
    QSignalSpy rejected(m_pWizard, &CInstallerWizard::rejected);
    m_pWizard->button(CIxoWizardButtons::Cancel)->click();
    EXPECT_EQ(rejected.count(), 1);
}

TEST_F(ProgressPageTest, CancellingDisablesCancelAndKeepsItsTitle)
{
    auto* page = new CProgressPage(false, m_pWizard, false, 0, false);
    enter(8, page);
    // Once cancelled, Cancel stays disabled and the title stays "Cancelling..." through later
    // renaming, retranslating and refreshes.
    page->cancelClicked();
    EXPECT_FALSE(isButtonEnabled(CIxoWizardButtons::Cancel));
    EXPECT_EQ(page->titleText(), "Cancelling...");
    EXPECT_EQ(page->hintText(), "This may take a few minutes");
    picture("cancelling");

    page->setProductName("Connectivity Driver");
    page->retranslateStrings();
    m_pWizard->updatePage(); // a later refresh of the bar
    EXPECT_EQ(page->titleText(), "Cancelling...");
    EXPECT_FALSE(isButtonEnabled(CIxoWizardButtons::Cancel));
}

TEST_F(ProgressPageTest, UsableTeasersRotateBesideTheProgress)
{
    // The first argument enables teasers; the page at 794 gets a usable teaser but false here and
    // hides it.
    auto* page = new CProgressPage(true, m_pWizard, false, 0, false);
    page->setTeaserInfo({teaser(QColor(0x2f, 0x80, 0xc8), "Your phone, in step;Contacts and calendar follow you."),
                         teaser(Qt::red, "No right-to-left picture", false),
                         teaser(QColor(0x3a, 0xa0, 0x3a), "Back up;Keep a copy of every photo."),
                         teaser(Qt::yellow, QString())});
    EXPECT_TRUE(page->hasTeasers());
    // The first and third teasers are complete; the second lacks its right-to-left picture and the
    // fourth its text, so 2 are counted.
    EXPECT_EQ(page->teaserWidget()->pictureCount(), 2); // only complete teasers, in pairs
    enter(8, page);
    EXPECT_TRUE(page->teaserWidget()->isVisible());
    EXPECT_TRUE(page->teaserWidget()->isRotating());
    EXPECT_EQ(page->teaserWidget()->languageId(), 1033u);
    ASSERT_NE(page->findChild<QLabel*>("splitterLabel"), nullptr);
    EXPECT_TRUE(page->findChild<QLabel*>("splitterLabel")->isVisible());
    // The panel stands right of the progress column.
    EXPECT_GT(page->teaserWidget()->x(), page->progressBar()->geometry().right());
    // The first teaser shows at once, without a fade.
    EXPECT_EQ(page->teaserWidget()->currentFader(), nullptr);
    picture("with-teasers");

    m_pWizard->jumpToPage(9);
    // Leaving the page stops the rotation.
    EXPECT_FALSE(page->teaserWidget()->isRotating()); // stopped when the page is left
}

TEST_F(ProgressPageTest, TeasersStayAwayWithoutTheFlagOrWithoutUsableOnes)
{
    auto* hidden = new CProgressPage(false, m_pWizard, false, 0, false);
    hidden->setTeaserInfo({teaser(Qt::blue, "A;b")});
    enter(8, hidden);
    EXPECT_FALSE(hidden->hasTeasers());
    EXPECT_EQ(hidden->teaserWidget()->pictureCount(), 0);
    EXPECT_FALSE(hidden->teaserWidget()->isVisible());
    // The column stays centred.
    const QRect bar = hidden->progressBar()->geometry();
    // Without a panel the bar's centre must be within 2 pixels of the page's centre.
    EXPECT_NEAR(bar.center().x(), hidden->width() / 2, 2);
    picture("without-teasers");

    makeWizard(3);
    auto* unusable = new CProgressPage(true, m_pWizard, false, 0, false);
    // One teaser lacks its right-to-left picture and the other its text, so none is usable even
    // with teasers enabled.
    unusable->setTeaserInfo({teaser(Qt::blue, "A;b", false), teaser(Qt::red, QString())});
    enter(8, unusable);
    EXPECT_EQ(unusable->teaserWidget()->pictureCount(), 0);
    // Only usable teasers count: no splitter, no empty panel, the column
    // stays centred.
    EXPECT_FALSE(unusable->hasTeasers());
    QLabel* splitter = unusable->findChild<QLabel*>("splitterLabel");
    // The splitter may be absent or just hidden; either passes.
    EXPECT_TRUE(splitter == nullptr || !splitter->isVisible());
    EXPECT_FALSE(unusable->teaserWidget()->isVisible());
    EXPECT_FALSE(unusable->teaserWidget()->isRotating());
    EXPECT_NEAR(unusable->progressBar()->geometry().center().x(), unusable->width() / 2, 2);
    picture("only-unusable-teasers");
}

TEST_F(ProgressPageTest, TeasersThatComeWhileThePageShowsAppearBesideIt)
{
    auto* page = new CProgressPage(true, m_pWizard, false, 0, false);
    enter(8, page);
    EXPECT_NEAR(page->progressBar()->geometry().center().x(), page->width() / 2, 2);
    picture("before-the-teasers");

    page->setTeaserInfo({teaser(QColor(0x2f, 0x80, 0xc8), "Your phone, in step;Contacts and calendar follow you.")});
    // Processing events lets the page apply its new layout before the geometry is checked.
    QApplication::processEvents();
    // The column makes room only for a panel that is there.
    EXPECT_GT(page->teaserWidget()->x(), page->progressBar()->geometry().right());
    EXPECT_TRUE(page->teaserWidget()->isVisible());
    EXPECT_TRUE(page->teaserWidget()->isRotating());
    EXPECT_EQ(page->teaserWidget()->languageId(), 1033u);
    // The first teaser shows at once, without a fade.
    EXPECT_EQ(page->teaserWidget()->currentFader(), nullptr);
    picture("teasers-came-later");
}

TEST_F(ProgressPageTest, ThePanelOpensWithItsFirstTeaserShown)
{
    auto* page = new CProgressPage(true, m_pWizard, false, 0, false);
    page->setTeaserInfo({teaser(QColor(0x2f, 0x80, 0xc8), "Your phone, in step;Contacts and calendar follow you.")});
    enter(8, page);
    // What the page shows when it opens: the teaser, not an empty panel.
    auto* pictureLabel = page->teaserWidget()->findChild<QLabel*>("teaserPicture");
    const QImage shown = page->teaserWidget()->grab().toImage();
    // The test expects the plain fill colour here: (30, 40) lies outside the circle centred at
    // (60, 50) with radius 30, so it is not the lighter colour.
    const QPoint inPicture = pictureLabel->mapTo(page->teaserWidget(), QPoint(30, 40));
    EXPECT_EQ(shown.pixel(inPicture), qRgb(0x2f, 0x80, 0xc8));
    // The text label shows the part after the semicolon.
    EXPECT_EQ(page->teaserWidget()->findChild<QLabel*>("teaserText")->text(), "Contacts and calendar follow you.");
    picture("opened");
}

TEST_F(ProgressPageTest, TeaserPicturesFollowTheDirectionOfTheChosenLanguage)
{
    // The teasers come while the run's first language reads from the left;
    // the user then chooses one that reads from the right, and back.
    auto* page = new CProgressPage(true, m_pWizard, false, 0, false);
    teaserUiInfo_t info;
    info.picture = QPixmap(128, 112);
    info.picture.fill(Qt::red);
    info.pictureRtl = QPixmap(128, 112);
    info.pictureRtl.fill(Qt::blue);
    info.texts.insert(1033u, "A;b");
    page->setTeaserInfo({info});
    // Reads the pixel at (50, 50) of the picture the label holds; each picture is one flat colour,
    // red or blue.
    auto shownColour = [page]() {
        const QPixmap shown = page->teaserWidget()->findChild<QLabel*>("teaserPicture")->pixmap(Qt::ReturnByValue);
        return shown.toImage().pixel(50, 50);
    };
    // The application direction is set before entering, so the panel starts with the right-to-left
    // picture.
    QApplication::setLayoutDirection(Qt::RightToLeft);
    enter(8, page);
    EXPECT_EQ(shownColour(), qRgb(0, 0, 255));
    picture("right-to-left");
    QApplication::setLayoutDirection(Qt::LeftToRight);
    // A frame change picks the picture again for the current direction, now the left-to-right one.
    page->teaserWidget()->onFrameChange();
    EXPECT_EQ(shownColour(), qRgb(255, 0, 0));
}
