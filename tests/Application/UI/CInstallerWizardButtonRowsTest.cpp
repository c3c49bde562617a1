/*
 * Checks the wizard's button bar: which button ids each page's row holds for an operation type,
 * which captions it carries, and how the bar shows that row. Rows are lists of button ids mixed
 * with the Stretch and Spacing markers S and G. A page may bring its own row, which the wizard
 * keeps or extends. Enable and visibility wishes that a page makes reach the bar only when the
 * page calls updateWizard, and going back to a page restores that page's own row and the bar's
 * captions.
 */
#include "tests/Application/UI/WizardFixture.h"

#include <QPushButton>

using WizardButtonRowsTest = WizardFixture;

namespace {

const int S = CIxoWizardButtons::Stretch;
const int G = CIxoWizardButtons::Spacing;

// One case: an operation type, the page ids to register, the page to show, the row the page brings
// itself (empty for none), and the row and captions expected afterwards.
struct rowCase_t {
    int operType;
    const char* pages;
    int page;
    QList<int> ownRow;
    QList<int> expectedRow;
    QMap<int, QString> expectedCaptions;
};

} // namespace

TEST_F(WizardButtonRowsTest, EachPageGetsTheRowOfItsOperationType)
{
    // Examples: type 3 with page 0 and no row of its own gives S, 2, G, 0 with button 2 reading
    // Install, while a page that brings S, 5 under type 6 ends up with S, 5, S, 0.
    const rowCase_t cases[] = {
        {3, "0 3 4 8 9", 0, {}, {S, 2, G, 0}, {{2, "Install"}}},
        {3, "0 3 4 8 9", 3, {}, {S, 1, 2, G, 0}, {}},
        {3, "0 3 4 8 9", 4, {}, {S, 1, 2, G, 0}, {{2, "I accept"}}},
        {4, "0s 3s 4 8", 4, {}, {S, 2, G, 0}, {{2, "I accept"}}},
        {3, "0 3 4 8 9", 8, {}, {S, 1, 2, G, 0}, {}},
        {3, "0 8 9", 9, {}, {S, 3}, {{3, "Finish"}}},
        {3, "0 8 10", 10, {}, {S, 3}, {{3, "Finish"}}},
        {3, "0 3 4", 4, {S, 5, 0}, {S, 5, 0}, {}},
        {6, "5 8 9", 5, {}, {S, 0}, {{2, "Continue"}}},
        {6, "5 8 9", 8, {}, {S, 1, 2, 0}, {}},
        {6, "5 8 9 11", 9, {}, {S, 3}, {{3, "Finish"}}},
        {6, "5 8 9 11", 11, {}, {}, {}},
        {6, "5 8", 5, {S, 5}, {S, 5, S, 0}, {{2, "Continue"}}},
        {7, "5 8 9", 5, {}, {S, 0}, {}},
        {2, "5 8 9", 9, {}, {S, 3}, {{3, "Finish"}}},
        {7, "5 8 11", 11, {S, 4}, {S, 4}, {}},
        {11, "0 2 3", 0, {}, {S, 2, 0}, {}},
        {11, "0 2 3", 2, {}, {S, 3}, {{3, "Finish"}}},
        {10, "3 8", 8, {}, {S, 0}, {}},
    };
    for (const rowCase_t& c : cases) {
        makeWizard();
        registerPages(QString::fromLatin1(c.pages));
        m_pWizard->setOperationType(OperationType(c.operType));
        // The page's own row is set before the jump, so the wizard sees it when it builds the row.
        testPage(c.page)->ownRow = c.ownRow;
        m_pWizard->jumpToPage(c.page);
        EXPECT_EQ(testPage(c.page)->buttonLayout(), c.expectedRow) << "type " << c.operType << " page " << c.page;
        EXPECT_EQ(testPage(c.page)->buttonTexts(), c.expectedCaptions) << "type " << c.operType << " page " << c.page;
    }
}

TEST_F(WizardButtonRowsTest, TheBarShowsThePageRowWithItsCaptionsAndStates)
{
    registerPages(QStringLiteral("0 3 4 8"));
    m_pWizard->setOperationType(OperationType(3));
    m_window->show();
    EXPECT_EQ(visibleButtons(), QList<int>({2, 0}));
    EXPECT_EQ(m_pWizard->buttonText(2), QStringLiteral("Install"));
    saveScreenshot(m_window.get(), QStringLiteral("language-row"));

    m_pWizard->jumpToPage(4);
    EXPECT_EQ(visibleButtons(), QList<int>({1, 2, 0}));
    EXPECT_EQ(m_pWizard->buttonText(2), QStringLiteral("I accept"));
    saveScreenshot(m_window.get(), QStringLiteral("licence-row"));

    // The page's wishes apply at the next update and last until then.
    testPage(4)->setButtonEnabled(2, false);
    testPage(4)->setButtonVisible(1, false);
    // Disabling through the page has no effect yet; Next stays enabled until updateWizard below.
    EXPECT_TRUE(m_pWizard->button(2)->isEnabled());
    testPage(4)->updateWizard();
    EXPECT_FALSE(m_pWizard->button(2)->isEnabled());
    EXPECT_EQ(visibleButtons(), QList<int>({2, 0}));
    saveScreenshot(m_window.get(), QStringLiteral("licence-next-disabled-back-hidden"));

    // Page 3 has its own default row; captions of buttons 0 to 4 go back
    // to the bar's own.
    m_pWizard->backClicked();
    // Back from page 4 lands on page 3, which was registered before it.
    EXPECT_EQ(m_pWizard->currentId(), 3);
    EXPECT_EQ(visibleButtons(), QList<int>({1, 2, 0}));
    EXPECT_EQ(m_pWizard->buttonText(2), QStringLiteral("Next"));
    EXPECT_TRUE(m_pWizard->button(2)->isEnabled());
}

TEST_F(WizardButtonRowsTest, AFinishedInstallationShowsOnlyFinish)
{
    registerPages(QStringLiteral("8 9"));
    m_pWizard->setOperationType(OperationType(3));
    // Starting at page 9 skips page 8, so the first row shown is the finish row.
    m_pWizard->setStartId(9);
    m_window->show();
    EXPECT_EQ(visibleButtons(), QList<int>({3}));
    EXPECT_EQ(m_pWizard->buttonText(3), QStringLiteral("Finish"));
    saveScreenshot(m_window.get(), QStringLiteral("finish-row"));
}
