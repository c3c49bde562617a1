/*
 * Tests for the language page: it lists the offered language ids by their names, makes the
 * preselected id the current row, and announces one language through languageChanged when the
 * wizard leaves it. Each test builds the page on the fixture's wizard, fills it with setLanguages,
 * enters it as page 0 and then checks the rows, the Next button or the signal. Leaving is done by
 * jumping to page 4 (or by Return onto page 3), and that is the only moment an announcement is
 * expected. Rows and announcements are compared by language id and by the displayed name, which
 * always ends in kMark.
 */
#include "Application/UI/CLanguagePage.h"
#include "tests/Application/UI/PageFixture.h"
#include "tests/Application/UI/WizardTestPage.h"
#include "tests/support/ui/IsolatedName.h"

#include <QLabel>
#include <QListView>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

namespace {

using LanguagePageTest = PageFixture;

// Every row text the page produces ends in this one character, so the expected row names are all
// built as name plus kMark.
const QString kMark = QString(QChar(0x200E));

// Maps each id to an empty name; the page supplies the names itself, as the Russian entry read
// back from languages() shows.
QMap<uint, QString> offered(std::initializer_list<uint> ids)
{
    QMap<uint, QString> languages;
    for (uint id : ids)
        languages.insert(id, QString());
    return languages;
}

QStringList rowsOf(QListView* list)
{
    QStringList rows;
    // Reads the display text of column 0 for every row of the list's model, top to bottom.
    for (int row = 0; row < list->model()->rowCount(); ++row)
        rows.append(list->model()->index(row, 0).data().toString());
    return rows;
}

void clickRow(QListView* list, int row)
{
    // A real click both moves the current index and emits clicked; the helper does both so the
    // page sees the same sequence.
    const QModelIndex index = list->model()->index(row, 0);
    list->setCurrentIndex(index);
    emit list->clicked(index);
}

} // namespace

TEST_F(LanguagePageTest, TheListShowsTheLanguagesWithThePreselectedOneCurrent)
{
    auto* page = new CLanguagePage(m_pWizard, false, -1, false);
    // Six ids with 1036 preselected; the rows come out sorted by name, not by id, which puts
    // French at row 1.
    page->setLanguages(offered({1031u, 1033u, 1036u, 1049u, 1041u, 1046u}), 1036u);
    page->setContentsMargins(25, 0, 25, 25);
    enter(0, page);
    EXPECT_EQ(rowsOf(page->listView()), QStringList({"English (US)" + kMark, "French" + kMark, "German" + kMark,
                                                     "Japanese" + kMark, "Portuguese (Brazil)" + kMark,
                                                     "Russian" + kMark}));
    EXPECT_EQ(page->listView()->currentIndex().row(), 1);
    EXPECT_EQ(page->languages().value(1049u), "Russian" + kMark);
    QList<QLabel*> labels = page->findChildren<QLabel*>();
    QStringList texts;
    // Collects every label on the page so each expected text can be found without depending on
    // which label holds it.
    for (QLabel* label : labels)
        texts.append(readable(label->text()));
    EXPECT_TRUE(texts.contains("Let's start installing Brelt Dorod."));
    EXPECT_TRUE(texts.contains("Select your language:"));
    EXPECT_TRUE(isButtonEnabled(CIxoWizardButtons::Next));
    EXPECT_EQ(buttonText(CIxoWizardButtons::Next), "Install");
    EXPECT_TRUE(page->listView()->hasFocus());
    picture("preselected");
    // The engine names its language once the page is up: the list keeps
    // the keyboard.
    m_pWizard->setLanguage(1036u, "fre");
    // Focus must still be on the list after the language change re-sets the page's texts.
    EXPECT_TRUE(page->listView()->hasFocus()) << "the language's texts took the keyboard from the list";
}

TEST_F(LanguagePageTest, LeavingAnnouncesTheChosenRowsLanguage)
{
    auto* page = new CLanguagePage(m_pWizard, false, -1, false);
    page->setLanguages(offered({1031u, 1033u, 1036u}), 1033u);
    enter(0, page);
    QSignalSpy changed(page, &CLanguagePage::languageChanged);
    // Ids 1031, 1033 and 1036 sort as English (US), French, German, so row 2 is 1031.
    clickRow(page->listView(), 2); // German
    picture("german-chosen");
    m_pWizard->jumpToPage(4);
    // Clicking alone announces nothing; the single emission comes from leaving the page for page
    // 4.
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().toUInt(), 1031u);
    EXPECT_EQ(page->currentLanguageId(), 1031u);
}

TEST_F(LanguagePageTest, WithoutACurrentRowNextWaitsForAClick)
{
    auto* page = new CLanguagePage(m_pWizard, false, -1, false);
    page->setLanguages(offered({1031u, 1033u}), 1036u); // preselection not offered
    enter(0, page);
    // With a preselection that matches no row there is no current row, and Next stays disabled
    // until a row is clicked.
    EXPECT_EQ(page->listView()->currentIndex().row(), -1);
    EXPECT_FALSE(isButtonEnabled(CIxoWizardButtons::Next));
    picture("nothing-selected");
    clickRow(page->listView(), 0);
    EXPECT_TRUE(isButtonEnabled(CIxoWizardButtons::Next));
}

TEST_F(LanguagePageTest, LeavingWithoutARowAnnouncesTheStoredLanguageOrNothing)
{
    struct Case {
        const char* name;
        QMap<uint, QString> languages;
        uint preselected;
        // Holds the expected id as an int so -1 can mean that no signal is expected.
        int announced; // -1: nothing
    };
    // Both offered cases keep the stored preselection and announce it even though no row shows it:
    // 9999 is named like 2057, so only 2057 gets a row, yet 9999 is still announced. With
    // kNoLanguage, or with no languages at all, nothing is announced.
    const Case cases[] = {
        {"preselection not offered", offered({1031u, 1033u}), 1036u, 1036},
        {"preselection dropped as a duplicate", offered({2057u, 9999u}), 9999u, 9999},
        {"no preselection", offered({1031u, 1033u}), CLanguagePage::kNoLanguage, -1},
        {"no languages", {}, CLanguagePage::kNoLanguage, -1},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh wizard so one page's signal and rows do not leak into the next
        // case.
        makeWizard(3);
        auto* page = new CLanguagePage(m_pWizard, false, -1, false);
        page->setLanguages(c.languages, c.preselected);
        enter(0, page);
        QSignalSpy changed(page, &CLanguagePage::languageChanged);
        m_pWizard->jumpToPage(4);
        if (c.announced < 0) {
            EXPECT_EQ(changed.count(), 0) << c.name;
        } else {
            ASSERT_EQ(changed.count(), 1) << c.name;
            EXPECT_EQ(changed.first().first().toUInt(), uint(c.announced)) << c.name;
        }
    }
}

TEST_F(LanguagePageTest, ADuplicateRowAnnouncesTheListedId)
{
    auto* page = new CLanguagePage(m_pWizard, false, -1, false);
    // Unknown ids are named English (UK) as well: only the smallest is listed.
    page->setLanguages(offered({1000u, 2057u, 1033u}), CLanguagePage::kNoLanguage);
    enter(0, page);
    EXPECT_EQ(rowsOf(page->listView()), QStringList({"English (UK)" + kMark, "English (US)" + kMark}));
    QSignalSpy changed(page, &CLanguagePage::languageChanged);
    clickRow(page->listView(), 0);
    m_pWizard->jumpToPage(4);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().first().toUInt(), 1000u);
}

TEST_F(LanguagePageTest, RetranslatingRefillsTheListAndKeepsTheLanguage)
{
    auto* page = new CLanguagePage(m_pWizard, false, -1, false);
    page->setLanguages(offered({1031u, 1033u, 1036u}), 1036u);
    enter(0, page);
    // Retranslating rebuilds the rows; the count of 3 and the French current row show that the
    // rebuild kept both the contents and the selection.
    page->retranslateStrings();
    EXPECT_EQ(page->listView()->model()->rowCount(), 3);
    EXPECT_EQ(page->listView()->currentIndex().data().toString(), "French" + kMark);
}

// With no row preselected the keyboard alone chooses one: an arrow key
// highlights a row, which enables Next, and Return goes on in that language.
TEST_F(LanguagePageTest, WithoutAPreselectionTheKeyboardChoosesARow)
{
    auto* page = new CLanguagePage(m_pWizard, false, -1, false);
    page->setLanguages(offered({1031u, 1033u, 1036u}), CLanguagePage::kNoLanguage);
    // Page 3 is where Return leads, so currentId reaching 3 proves the keyboard moved the wizard
    // on.
    m_pWizard->setPage(3, new CWizardTestPage(m_pWizard, nullptr, QStringLiteral("selection")));
    enter(0, page);
    // Key clicks only reach the list once the window is active and the list has focus, so both are
    // asserted before any key is sent.
    QApplication::setActiveWindow(m_window.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    ASSERT_TRUE(page->listView()->hasFocus());
    // Nothing is highlighted, so nothing is chosen yet.
    EXPECT_FALSE(isButtonEnabled(CIxoWizardButtons::Next));
    picture("keyboard-nothing-chosen");

    QSignalSpy changed(page, &CLanguagePage::languageChanged);
    QTest::keyClick(page->listView(), Qt::Key_Down);
    QTest::keyClick(page->listView(), Qt::Key_Down);
    // Which row two Down presses reach is left to the view; the test reads back the highlighted
    // row and maps it to its id through rowIds.
    const QModelIndexList highlighted = page->listView()->selectionModel()->selectedRows();
    ASSERT_EQ(highlighted.size(), 1);
    EXPECT_TRUE(isButtonEnabled(CIxoWizardButtons::Next));
    picture("keyboard-row-chosen");

    QTest::keyClick(page->listView(), Qt::Key_Return);
    EXPECT_EQ(m_pWizard->currentId(), 3);
    ASSERT_EQ(changed.count(), 1);
    // Rows: English (US), French, German.
    const QList<uint> rowIds = {1033u, 1036u, 1031u};
    EXPECT_EQ(changed.first().first().toUInt(), rowIds.at(highlighted.first().row()));
}
