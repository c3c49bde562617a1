/*
 * Table tests for three helpers: ApplicationNames::join, LanguageList::fill and inOrder, and
 * PrivacyDetailsText::html. The join cases show that only the last gap takes the and-word and that
 * a separator other than ", " drops it. The LanguageList cases cover the display names written
 * back into the map, their order, the preselected row, how a refill keeps an order shown before,
 * and how duplicate names keep the smallest id while a debug line is captured. The privacy case
 * checks the paragraph count and where the policy link sits.
 */
#include "Application/UI/ApplicationNames.h"
#include "Application/UI/LanguageList.h"
#include "Application/UI/PrivacyDetailsText.h"
#include "tests/support/QtMessageCapture.h"

#include <gtest/gtest.h>

namespace {
// The Unicode left-to-right mark, which fill appends to every language name.
const QString kMark = QString(QChar(0x200E));
}

TEST(ApplicationNames, JoinsWithCommasAndAndBeforeTheLast)
{
    struct Case {
        QStringList names;
        QString comma;
        QString andWord;
        QString expected;
    };
    // Cases: an empty list gives an empty string; a single name is returned unchanged; commas
    // inside names are not taken as separators.
    const Case cases[] = {
        {{}, ", ", " and ", ""},
        {{"Brelt Dorod"}, ", ", " and ", "Brelt Dorod"},
        {{"Brelt Dorod", "Connect"}, ", ", " and ", "Brelt Dorod and Connect"},
        {{"Brelt Dorod", "Connect", "Player"}, ", ", " and ", "Brelt Dorod, Connect and Player"},
        // A comma inside a name stays where it is.
        {{"Brelt Dorod", "Maps, Europe"}, ", ", " and ", "Brelt Dorod and Maps, Europe"},
        {{"Maps, Europe", "Music", "Player"}, ", ", " and ", "Maps, Europe, Music and Player"},
        {{"A", "B", "C"}, QString::fromUtf8("\u3001"), QString::fromUtf8("\u548c"),
         QString::fromUtf8("A\u3001B\u3001C")}, // a translation without ", " gets no "and"
    };
    for (const Case& c : cases)
        EXPECT_EQ(ApplicationNames::join(c.names, c.comma, c.andWord), c.expected) << c.expected.toStdString();
}

TEST(LanguageList, RowsAreNamesInLowerCaseOrderWithTheCurrentOneSelected)
{
    // The names start empty; fill writes each id's name into the map, as the last check for 1031
    // shows.
    QMap<uint, QString> languages{{1031u, ""}, {1033u, ""}, {1036u, ""}, {1049u, ""}};
    const LanguageList::rows_t rows = LanguageList::fill(&languages, 1036u);
    // Trace: sorted by lower-case name, the ids are 1033, 1036, 1031 and 1049, so the current id
    // 1036 lands on row 1.
    EXPECT_EQ(rows.names, QStringList({"English (US)" + kMark, "French" + kMark, "German" + kMark,
                                       "Russian" + kMark}));
    EXPECT_EQ(rows.ids, QList<uint>({1033u, 1036u, 1031u, 1049u}));
    EXPECT_EQ(rows.currentRow, 1);
    EXPECT_EQ(languages.value(1031u), "German" + kMark);
}

// A refill in another language keeps the rows where they were shown, with
// the current one by its id; other languages are sorted anew.
TEST(LanguageList, RowsKeepTheOrderShownBeforeWhenTheLanguagesAreTheSame)
{
    // The rows as shown before, with row 2 (1036) current.
    LanguageList::rows_t sorted;
    sorted.names = QStringList({"Allemand", "Anglais", "Français"});
    sorted.ids = {1031u, 1033u, 1036u};
    sorted.currentRow = 2;
    const struct {
        const char* name;
        QList<uint> order;
        QStringList names;
        int currentRow;
    } cases[] = {
        {"the same languages", {1033u, 1036u, 1031u}, {"Anglais", "Français", "Allemand"}, 1},
        {"one language more before", {1033u, 1036u, 1031u, 1040u}, sorted.names, 2},
        {"another language before", {1033u, 1036u, 1040u}, sorted.names, 2},
        {"nothing shown before", {}, sorted.names, 2},
    };
    // With the same set of ids, the rows follow the given order, so 1036 moves to row 1; an extra
    // id, a different id or an empty order leaves the sorted rows with row 2.
    for (const auto& c : cases) {
        const LanguageList::rows_t rows = LanguageList::inOrder(sorted, c.order);
        EXPECT_EQ(rows.names, c.names) << c.name;
        EXPECT_EQ(rows.currentRow, c.currentRow) << c.name;
        EXPECT_EQ(rows.ids.size(), rows.names.size()) << c.name;
    }
    LanguageList::rows_t none = sorted;
    none.currentRow = -1;
    // A missing current row stays -1 after reordering.
    EXPECT_EQ(LanguageList::inOrder(none, {1036u, 1033u, 1031u}).currentRow, -1);
}

TEST(LanguageList, ADuplicateNameKeepsOnlyTheSmallestIdAndTellsIt)
{
    struct Case {
        const char* name;
        QMap<uint, QString> languages;
        uint current;
        QList<uint> listed;
        int currentRow;
        int debugLines;
    };
    // For example, in the first case 9999 is dropped and 2057 stays on row 0 with one bug line;
    // when the dropped id is preselected, the current row is -1.
    const Case cases[] = {
        {"unknown id beside English (UK)", {{2057u, ""}, {9999u, ""}, {1033u, ""}}, 2057u, {2057u, 1033u}, 0, 1},
        {"the dropped id preselected", {{2057u, ""}, {9999u, ""}}, 9999u, {2057u}, -1, 1},
        {"two unknown ids", {{5000u, ""}, {6000u, ""}, {1031u, ""}}, 1031u, {5000u, 1031u}, 1, 1},
        {"preselection not offered", {{1031u, ""}, {1033u, ""}}, 1036u, {1033u, 1031u}, -1, 0},
        {"nothing offered", {}, 1033u, {}, -1, 0},
    };
    for (const Case& c : cases) {
        QMap<uint, QString> languages = c.languages;
        QtMessageCapture capture;
        const LanguageList::rows_t rows = LanguageList::fill(&languages, c.current);
        EXPECT_EQ(rows.ids, c.listed) << c.name;
        EXPECT_EQ(rows.currentRow, c.currentRow) << c.name;
        // Only lines with the bug prefix are counted, since the capture may hold other messages.
        int bugLines = 0;
        for (const QString& line : capture.lines())
            if (line.startsWith("ts file bug: already contains language "))
                ++bugLines;
        EXPECT_EQ(bugLines, c.debugLines) << c.name;
        // Each dropped id must still map to an empty name.
        for (uint id : c.languages.keys())
            if (!c.listed.contains(id)) {
                EXPECT_EQ(languages.value(id), QString()) << c.name << ": a dropped id keeps its entry";
            }
    }
}

TEST(PrivacyDetailsText, ParagraphsWithThePolicyLinkInTheThird)
{
    const QString html = PrivacyDetailsText::html(PrivacyDetailsText::policyAddress());
    EXPECT_TRUE(html.startsWith("<h3>Improvement initiative</h3><p>By taking part in Brelt's improvement"));
    EXPECT_EQ(html.count("<p>"), 4);
    // The link is located by the text around it: it ends the third paragraph, because the fourth
    // "<p>" follows it directly.
    EXPECT_TRUE(html.contains("in accordance with the <a href=\"" + PrivacyDetailsText::policyAddress()
                              + "\">Brelt Privacy Policy</a><p>If at any time"));
    EXPECT_TRUE(html.endsWith("go to Options > General > Privacy."));
}
