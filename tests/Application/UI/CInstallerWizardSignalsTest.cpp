/*
 * Checks the signals CInstallerWizard emits as pages change and buttons are pressed. Each test
 * uses WizardFixture's wizard, its window, the journal the test pages write to, and QSignalSpy
 * counts. The flows cover entering pages in order and sending a page's selection when it is left.
 * They also cover restarting a download on the same page, Finish with its restart choice, Cancel
 * once disabled, and the language and header title. Spies are set up just before the steps whose
 * signals are counted.
 */
#include "tests/Application/UI/WizardFixture.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>

using WizardSignalsTest = WizardFixture;

namespace {

using selection_t = QMap<QString, QPair<bool, bool> >;

} // namespace

TEST_F(WizardSignalsTest, PageChangesAnnounceTheNewIdTheOperationAndTheTeasersOnce)
{
    registerPages(QStringLiteral("1 3 4 8"));
    m_pWizard->setOperationType(OperationType(3));
    QSignalSpy changes(m_pWizard, &CInstallerWizard::currentIdChanged);
    QSignalSpy teasers(m_pWizard, &CInstallerWizard::updateTeasers);
    QSignalSpy started(m_pWizard, &CInstallerWizard::startOperation);

    m_window->show();           // enters 1
    m_pWizard->nextClicked();   // 3
    m_pWizard->backClicked();   // 1
    m_pWizard->nextClicked();   // 3
    m_pWizard->nextClicked();   // 4
    m_pWizard->nextClicked();   // 8

    // Going back to 1 and forward again still announces every id, six in all, while updateTeasers
    // and startOperation each fire once over the whole run.
    QList<int> ids;
    for (const QList<QVariant>& emitted : changes)
        ids.append(emitted.at(0).toInt());
    EXPECT_EQ(ids, QList<int>({1, 3, 1, 3, 4, 8}));
    EXPECT_EQ(teasers.count(), 1);
    EXPECT_EQ(started.count(), 1);
}

TEST_F(WizardSignalsTest, LeavingTheSelectionPageSendsItsChoiceInBothDirections)
{
    registerPages(QStringLiteral("0 3 4"));
    m_pWizard->setOperationType(OperationType(3));
    CWizardTestPage* selection = testPage(3);
    selection->hasSelection = true;
    selection->selection = {{QStringLiteral("main"), {true, false}}, {QStringLiteral("player"), {false, true}}};
    QSignalSpy sent(m_pWizard, &CInstallerWizard::selectionInfo);

    m_window->show();
    m_pWizard->nextClicked();  // 0 -> 3
    EXPECT_EQ(sent.count(), 0);
    m_pWizard->nextClicked();  // 3 -> 4
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.at(0).at(0).value<selection_t>(), selection->selection);
    // Entering 3 sends nothing and Back from 4 into 3 sends nothing, but leaving 3 backwards to 0
    // sends the map a second time.
    m_pWizard->backClicked();  // 4 -> 3
    m_pWizard->backClicked();  // 3 -> 0
    EXPECT_EQ(sent.count(), 2);

    // A page under id 3 that holds no selection sends nothing.
    selection->hasSelection = false;
    m_pWizard->nextClicked();
    m_pWizard->nextClicked();
    EXPECT_EQ(sent.count(), 2);
}

TEST_F(WizardSignalsTest, NextOnTheDownloadPageRestartsTheDownloadInPlace)
{
    registerPages(QStringLiteral("0 2 3"));
    m_pWizard->setOperationType(OperationType(11));
    testPage(0)->downloadSelected = true;
    QSignalSpy downloads(m_pWizard, &CInstallerWizard::download);
    QSignalSpy changes(m_pWizard, &CInstallerWizard::currentIdChanged);
    m_window->show();
    m_journal.clear();

    // The download choice on 0 leads Next to 2, which emits download and resets page 2.
    m_pWizard->nextClicked();
    EXPECT_EQ(m_pWizard->currentId(), 2);
    EXPECT_EQ(downloads.count(), 1);
    EXPECT_TRUE(m_journal.contains(QStringLiteral("p2:reset")));
    const int changesBefore = changes.count();

    m_journal.clear();
    // Next on page 2 keeps it there: it emits download again and resets the page, with no cleanup,
    // init or id change.
    m_pWizard->nextClicked();
    EXPECT_EQ(m_pWizard->currentId(), 2);
    EXPECT_EQ(downloads.count(), 2);
    EXPECT_EQ(changes.count(), changesBefore) << "the page did not change";
    EXPECT_EQ(m_journal, QStringList({"p2:reset"}));
    saveScreenshot(m_window.get(), QStringLiteral("download-page"));
}

TEST_F(WizardSignalsTest, JumpToPageShowsAResultPageWithoutStartingAnything)
{
    registerPages(QStringLiteral("0 2 3 8 9"));
    m_pWizard->setOperationType(OperationType(3));
    m_window->show();
    QSignalSpy started(m_pWizard, &CInstallerWizard::startOperation);
    QSignalSpy downloads(m_pWizard, &CInstallerWizard::download);
    QSignalSpy changes(m_pWizard, &CInstallerWizard::currentIdChanged);
    // Each jump announces its id but starts neither an operation nor a download; only the last
    // target, 9, is visible.
    for (int id : {8, 2, 9})
        m_pWizard->jumpToPage(id);
    EXPECT_EQ(started.count(), 0);
    EXPECT_EQ(downloads.count(), 0);
    EXPECT_EQ(changes.count(), 3);
    EXPECT_EQ(m_pWizard->currentId(), 9);
    EXPECT_FALSE(testPage(9)->isHidden());
    EXPECT_TRUE(testPage(8)->isHidden());
}

// The restart choice is read from the page Finish was pressed on: a
// restart page the user never saw (or a skipped one) chooses nothing.
TEST_F(WizardSignalsTest, FinishReportsTheRebootAndTheChoiceOfThePageOnScreen)
{
    // reboot goes to setRebootRequired; the two page flags set the choice of pages 9 and 10; the
    // last field is the expected second argument of accepted.
    struct finishCase_t {
        const char* pages;
        int current;
        bool reboot;
        bool nineChoosesNow;
        bool tenChoosesNow;
        bool expectedRestartNow;
    };
    // Restart now needs both a reboot and a now choice on the page Finish is pressed on. The
    // choice of 10 counts on 10, but not on 9 and not when 10 is skipped.
    const finishCase_t cases[] = {
        {"8 9", 9, false, false, false, false},
        {"8 9 10", 10, true, false, true, true},
        {"8 9 10", 10, true, false, false, false},
        {"8 9 10", 10, false, false, true, false},
        {"8 9", 9, true, false, false, false},
        // A complete page as page 9 with its own choice "later".
        {"8 9 10", 9, true, false, true, false},
        {"8 9 10", 9, true, true, false, true},
        {"8 9 10s", 10, true, false, true, false},
    };
    for (const finishCase_t& c : cases) {
        makeWizard();
        registerPages(QString::fromLatin1(c.pages));
        m_pWizard->setOperationType(OperationType(3));
        testPage(9)->restartNow = c.nineChoosesNow;
        if (CWizardTestPage* restart = testPage(10))
            restart->restartNow = c.tenChoosesNow;
        m_pWizard->setRebootRequired(c.reboot);
        QSignalSpy accepted(m_pWizard, &CInstallerWizard::accepted);
        m_pWizard->jumpToPage(c.current);
        // Jumping to a skipped last page already ends the run, so Exit is pressed only on a shown
        // page; either way accepted must fire exactly once.
        if (!testPage(c.current)->isSkipped())
            m_pWizard->handleButtonClicked(CIxoWizardButtons::Exit);
        ASSERT_EQ(accepted.count(), 1) << c.pages << " on " << c.current;
        EXPECT_EQ(accepted.at(0).at(0).toBool(), c.reboot);
        EXPECT_EQ(accepted.at(0).at(1).toBool(), c.expectedRestartNow) << c.pages << " on " << c.current;
    }
}

// A skipped page with nowhere to go ends the run as its Finish would; one
// whose row leads on with Next passes on.
TEST_F(WizardSignalsTest, ASkippedLastPageEndsTheRunAsItsFinishWould)
{
    struct lastCase_t {
        const char* pages;
        QList<int> nineRow;
        int expectedId;
    };
    // The row set with ownRow decides whether the skipped page 9 ends the run or passes on; page
    // 10 always gets the Finish row.
    const QList<int> finishRow = {CIxoWizardButtons::Stretch, CIxoWizardButtons::Exit};
    const QList<int> nextRow = {CIxoWizardButtons::Stretch, CIxoWizardButtons::Next};
    const lastCase_t cases[] = {
        {"4 9s", finishRow, 9},
        // Finish there ends the run: the restart page behind it is not entered.
        {"4 9s 10s", finishRow, 9},
        {"4 9s 10s", nextRow, 10},
    };
    for (const lastCase_t& c : cases) {
        makeWizard();
        registerPages(QString::fromLatin1(c.pages));
        m_pWizard->setOperationType(OperationType(3));
        testPage(9)->ownRow = c.nineRow;
        if (CWizardTestPage* restart = testPage(10))
            restart->ownRow = finishRow;
        m_pWizard->jumpToPage(4);
        QSignalSpy accepted(m_pWizard, &CInstallerWizard::accepted);
        // Next from 4 enters the skipped 9, whose row either stops there with accepted or carries
        // on to 10, which then accepts; every case expects one accepted.
        m_pWizard->nextClicked();
        EXPECT_EQ(accepted.count(), 1) << c.pages;
        EXPECT_EQ(m_pWizard->currentId(), c.expectedId) << c.pages;
    }
}

TEST_F(WizardSignalsTest, ButtonsAndRelaysBecomeTheirSignals)
{
    QSignalSpy rejected(m_pWizard, &CInstallerWizard::rejected);
    QSignalSpy downloads(m_pWizard, &CInstallerWizard::download);
    QSignalSpy check(m_pWizard, &CInstallerWizard::restartUpdateCheck);
    QSignalSpy exe(m_pWizard, &CInstallerWizard::startDownloadedExe);
    QSignalSpy again(m_pWizard, &CInstallerWizard::restartUpdateDownload);
    QSignalSpy reset(m_pWizard, &CInstallerWizard::progressReset);
    QSignalSpy progress(m_pWizard, &CInstallerWizard::progress);
    QSignalSpy finished(m_pWizard, &CInstallerWizard::finish);

    // These raw ids are cast straight into the enum; together they must yield exactly one of each
    // of the five spied button signals.
    for (int id : {0, 4, 5, 6, 7, 8, 9, 12})
        m_pWizard->handleButtonClicked(static_cast<CIxoWizardButtons::WizardButton>(id));
    // The relays pass their arguments on: the reset carries 10000 as its second argument and
    // progress carries 2500.
    m_pWizard->operationProgressReset(0, 10000);
    m_pWizard->operationProgress(2500);
    m_pWizard->operationFinished();

    EXPECT_EQ(rejected.count(), 1);
    EXPECT_EQ(downloads.count(), 1);
    EXPECT_EQ(check.count(), 1);
    EXPECT_EQ(exe.count(), 1);
    EXPECT_EQ(again.count(), 1);
    ASSERT_EQ(reset.count(), 1);
    EXPECT_EQ(reset.at(0).at(1).toUInt(), 10000u);
    ASSERT_EQ(progress.count(), 1);
    EXPECT_EQ(progress.at(0).at(0).toUInt(), 2500u);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(WizardSignalsTest, OnceCancelIsDisabledNeitherTheButtonNorEscapeCancels)
{
    registerPages(QStringLiteral("3 8 9"));
    m_pWizard->setOperationType(OperationType(3));
    m_window->show();
    QSignalSpy rejected(m_pWizard, &CInstallerWizard::rejected);
    m_pWizard->button(CIxoWizardButtons::Cancel)->click();
    EXPECT_EQ(rejected.count(), 1);

    // Once disableCancel is called, page 8 shows Cancel enabled again. Yet clicking it,
    // cancelClicked and Escape all leave rejected at one, so the wizard's own flag decides, not
    // the button.
    m_pWizard->disableCancel();
    EXPECT_FALSE(m_pWizard->button(CIxoWizardButtons::Cancel)->isEnabled());
    m_pWizard->nextClicked();  // page 8 shows an enabled Cancel again
    QPushButton* cancel = m_pWizard->button(CIxoWizardButtons::Cancel);
    ASSERT_TRUE(cancel->isEnabled());
    cancel->click();
    m_pWizard->cancelClicked();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(m_window.get(), &escape);
    EXPECT_EQ(rejected.count(), 1);
    EXPECT_FALSE(m_pWizard->isCancelEnabled());
}

TEST_F(WizardSignalsTest, LanguageIsStoredAndPublishedToTheApplication)
{
    registerPages(QStringLiteral("0"));
    m_window->show();
    // The wizard keeps both the id and the name and publishes the name as the application's
    // CurrentLanguage property.
    m_pWizard->setLanguage(1031, QStringLiteral("de"));
    EXPECT_EQ(m_pWizard->language(), QStringLiteral("de"));
    EXPECT_EQ(m_pWizard->languageId(), 1031u);
    EXPECT_EQ(qApp->property("CurrentLanguage").toString(), QStringLiteral("de"));
}

TEST_F(WizardSignalsTest, PagesFollowLanguageChangesAndTheirTitleFollowsIntoTheHeader)
{
    registerPages(QStringLiteral("0 3"));
    m_window->show();
    m_journal.clear();
    QEvent change(QEvent::LanguageChange);
    // Only the page that receives the LanguageChange event retranslates.
    QApplication::sendEvent(testPage(3), &change);
    EXPECT_EQ(m_journal, QStringList({"p3:retranslate"}));

    // A title change reaches the header only from the current page, and an empty header title is
    // ignored, keeping the page's title.
    testPage(3)->setTitle(QStringLiteral("not current"));
    EXPECT_EQ(m_pWizard->headerTitle(), QStringLiteral("p0"));
    testPage(0)->setTitle(QStringLiteral("Choose a language"));
    EXPECT_EQ(m_pWizard->headerTitle(), QStringLiteral("Choose a language"));
    m_pWizard->setHeaderTitle(QString());
    EXPECT_EQ(m_pWizard->headerTitle(), QStringLiteral("Choose a language"));
}
