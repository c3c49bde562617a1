/*
 * Checks how CInstallerWizard moves between pages: which id nextId and prevId choose, where Back
 * lands, how a run passes through skipped pages, the start page and the id-to-name table. Most
 * tests run a table of cases. Each case rebuilds the wizard with makeWizard, registers pages from
 * a string of ids, and places it with jumpToPage before the call under test. Ids written with s in
 * those strings are the ones the expectations pass over as skipped.
 */
#include "tests/Application/UI/WizardFixture.h"

#include <QSignalSpy>

using WizardNavigationTest = WizardFixture;

namespace {

struct nextCase_t {
    const char* pages;
    int current;
    int downloadPage;  // the page whose download choice is selected, or -1
    int expectedNext;
};

struct backCase_t {
    const char* pages;
    int operType;
    int startId;  // -1: none stored
    int current;
    int expectedAfterBack;
};

} // namespace

TEST_F(WizardNavigationTest, NextIdFollowsRegisteredPagesAndTheDownloadChoice)
{
    // Page 2 is reached only when the download choice is set: 0 2 3 4 from 0 gives 2, while 0 2 3
    // gives 3. Otherwise the next registered id above the current one is taken, and the last page,
    // 8 in 0 8, gives -1.
    const nextCase_t cases[] = {
        {"0 3 4 8 9", 0, -1, 3},
        {"0 2 3 4", 0, 0, 2},
        {"0 2 3", 0, -1, 3},
        {"0 4 8", 0, -1, 4},
        {"1 2 3", 1, 1, 2},
        {"1 3", 1, 1, 3},
        {"1 4", 1, -1, 4},
        {"5 8 9", 5, -1, 8},
        {"8 11", 8, -1, 11},
        {"0 8", 8, -1, -1},
        {"4 12", 4, -1, 12},
    };
    for (const nextCase_t& c : cases) {
        makeWizard();
        registerPages(QString::fromLatin1(c.pages));
        if (c.downloadPage != -1)
            testPage(c.downloadPage)->downloadSelected = true;
        m_pWizard->jumpToPage(c.current);
        EXPECT_EQ(m_pWizard->nextId(), c.expectedNext) << c.pages << " from " << c.current;
    }
}

TEST_F(WizardNavigationTest, PrevIdIsTheNearestPageBelowAndZeroOnTheFirstPage)
{
    registerPages(QStringLiteral("0 3 4 8"));
    EXPECT_EQ(m_pWizard->prevId(), -1) << "before any page";
    // 11 is not registered, yet prevId still gives 8, the nearest registered id below it; page 0
    // gives itself.
    const QList<QPair<int, int> > cases = {{0, 0}, {3, 0}, {4, 3}, {8, 4}, {11, 8}};
    for (const auto& c : cases) {
        m_pWizard->jumpToPage(c.first);
        EXPECT_EQ(m_pWizard->prevId(), c.second) << "from " << c.first;
    }
    // In a fresh wizard with nothing registered below 3, prevId on 3 gives -1 rather than 0.
    makeWizard();
    registerPages(QStringLiteral("3 4"));
    m_pWizard->jumpToPage(3);
    EXPECT_EQ(m_pWizard->prevId(), -1);
}

TEST_F(WizardNavigationTest, BackPassesSkippedPagesAndKeepsTheLicenceAndMaintenanceRules)
{
    // Back from 4 in 0 3s 4 goes past the skipped 3 to 0, and in 3s 4 it stays on 4. With types 6
    // and 7 and a stored start id 5, Back from 9 or 11 returns to 5; without a stored id it stays
    // on 9.
    const backCase_t cases[] = {
        {"0 3 4 8", 3, -1, 4, 3},
        {"0 3s 4", 3, -1, 4, 0},
        {"1 3s 4", 3, -1, 4, 1},
        {"3s 4", 3, -1, 4, 4},
        {"0 3s 8", 3, -1, 8, 0},
        {"0 2s 3s 8", 4, -1, 8, 0},
        {"5 8 9", 6, 5, 9, 5},
        {"5 8 9 11", 7, 5, 11, 5},
        {"5 8 9", 6, -1, 9, 9},
        {"3 4 8", 11, -1, 8, 4},
        // Back lands on the nearest page that is shown; with none below,
        // the wizard stays where it is.
        {"0s 3", 3, -1, 3, 3},
        {"5s 8", 6, 5, 8, 8},
        {"0s 3s 4", 3, -1, 4, 4},
        {"0 3s 4s 8", 3, -1, 8, 0},
    };
    for (const backCase_t& c : cases) {
        makeWizard();
        registerPages(QString::fromLatin1(c.pages));
        m_pWizard->setOperationType(OperationType(c.operType));
        if (c.startId != -1)
            m_pWizard->setStartId(c.startId);
        m_pWizard->jumpToPage(c.current);
        m_pWizard->backClicked();
        EXPECT_EQ(m_pWizard->currentId(), c.expectedAfterBack) << c.pages << " type " << c.operType;
    }
}

TEST_F(WizardNavigationTest, ASkippedChainIsEnteredAndLeftWithoutBeingShown)
{
    registerPages(QStringLiteral("0 3s 4s 8"));
    m_pWizard->setOperationType(OperationType(3));
    m_window->show();
    m_journal.clear();
    QSignalSpy changes(m_pWizard, &CInstallerWizard::currentIdChanged);
    QSignalSpy started(m_pWizard, &CInstallerWizard::startOperation);

    // One Next must initialise, mark skipped, show and clean up 3 and then 4 in turn before
    // entering 8, giving three id changes and one startOperation.
    m_pWizard->nextClicked();

    EXPECT_EQ(m_pWizard->currentId(), 8);
    EXPECT_EQ(m_journal, QStringList({"p0:cleanup", "p3:init", "p3:skipped", "p3:shown", "p3:cleanup", "p4:init",
                                      "p4:skipped", "p4:shown", "p4:cleanup", "p8:init", "p8:shown"}));
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes.at(0).at(0).toInt(), 3);
    EXPECT_EQ(changes.at(2).at(0).toInt(), 8);
    EXPECT_EQ(started.count(), 1);
    for (int id : {3, 4})
        EXPECT_TRUE(testPage(id)->isHidden()) << id;
    EXPECT_FALSE(testPage(8)->isHidden());
    saveScreenshot(m_window.get(), QStringLiteral("progress-after-skipped-pages"));
}

TEST_F(WizardNavigationTest, TheFirstShowEntersTheStartPage)
{
    registerPages(QStringLiteral("3 4 8"));
    m_pWizard->setStartId(7);  // not registered: ignored
    EXPECT_EQ(m_pWizard->startId(), 3);
    m_pWizard->setStartId(4);
    EXPECT_EQ(m_pWizard->startId(), 4);
    // 7 was ignored, so the start id stayed at the lowest registered id, 3, until 4 was set; the
    // first show enters 4 and the header takes its title p4.
    m_window->show();
    EXPECT_EQ(m_pWizard->currentId(), 4);
    EXPECT_EQ(m_pWizard->currentIdName(), QStringLiteral("PAGE_LICENSE"));
    EXPECT_EQ(m_pWizard->headerTitle(), QStringLiteral("p4"));
}

TEST_F(WizardNavigationTest, CurrentIdNameOutsideTheTableIsEmpty)
{
    EXPECT_EQ(m_pWizard->currentIdName(), QString());
    // 13 lies outside the name table and gives an empty name, while 12 gives PAGE_ERROR.
    m_pWizard->jumpToPage(13);
    EXPECT_EQ(m_pWizard->currentIdName(), QString());
    m_pWizard->jumpToPage(12);
    EXPECT_EQ(m_pWizard->currentIdName(), QStringLiteral("PAGE_ERROR"));
}

TEST_F(WizardNavigationTest, ARegisteredIdIsReplacedAndAddPageTakesTheNextFreeId)
{
    registerPages(QStringLiteral("3"));
    CWizardTestPage* second = new CWizardTestPage(m_pWizard, &m_journal, QStringLiteral("again"));
    m_pWizard->setPage(3, second);
    EXPECT_EQ(m_pWizard->page(3), second);
    // With only 3 taken, addPage returns 4, one past the highest id, not the free 0.
    EXPECT_EQ(m_pWizard->addPage(new CWizardTestPage(m_pWizard, &m_journal, QStringLiteral("added"))), 4);
    EXPECT_EQ(second->wizard(), m_pWizard);
    EXPECT_EQ(m_pWizard->page(5), nullptr);
}
