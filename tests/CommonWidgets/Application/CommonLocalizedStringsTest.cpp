/*
 * Tests the common localized strings. getString maps each numeric id to its source text, and an
 * installed translator can replace that text according to context, source and comment.
 * getListString joins items with a separator and a pattern for the last pair. SampleCatalogue
 * installs a compiled sample translation for the lifetime of one test, so each test starts without
 * any translation.
 */
#include "CommonWidgets/Application/CommonLocalizedStrings.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

using CommonStrings::ECommonLocalizedString;
using CommonStrings::getListString;
using CommonStrings::getString;

namespace {

QString text(int id)
{
    // Casts a plain number into the enum so that the cases can name strings by id.
    return getString(static_cast<ECommonLocalizedString>(id));
}

struct SourceCase
{
    int id;
    const char* expected; // UTF-8
};

// Installs the sample catalogue for the test's lifetime.
class SampleCatalogue
{
public:
    SampleCatalogue()
    {
        // The translator is installed only when load succeeds, and tests assert loaded before
        // relying on it.
        loaded = translator.load(QStringLiteral(BRELT_COMMON_TEXTS_SAMPLE_QM));
        if (loaded)
            QCoreApplication::installTranslator(&translator);
    }
    // removeTranslator runs in the destructor body, before the translator member itself is
    // destroyed.
    ~SampleCatalogue() { QCoreApplication::removeTranslator(&translator); }
    bool loaded = false;

private:
    QTranslator translator;
};

} // namespace

TEST(CommonStrings, WithoutCatalogueEveryIdGivesItsSourceText)
{
    // Id 0 gives an empty text, two ids may share a text (186 and 187 do), and leading or trailing
    // spaces, newlines and placeholders must come back unchanged.
    const SourceCase cases[] = {
        {0, ""},
        {1, "&View"},
        {26, "Brelt Dorod"},
        {35, "OK"},
        {36, "Cancel"},
        {55, "Later"},
        {73, "Cancelling... "},
        {83, ", "},
        {84, "%1 and %2"},
        {147, "Keep your device calendar and tasks up to date with %1,(%2,%3)?"},
        {166, " (added)"},
        {178, "Microsoft Outlook"},
        {186, "Internet Explorer"},
        {187, "Internet Explorer"},
        {274, "C\xc3\xb4te d\xe2\x80\x99Ivoire"},
        {400, "S\xc3\xa3o Tom\xc3\xa9 and Pr\xc3\xadncipe"},
        {453, "%1 for operators"},
        {460, "\nWait until the operation is complete or cancel it."},
        {599, "last"},
    };
    for (const SourceCase& c : cases)
        EXPECT_EQ(text(c.id), QString::fromUtf8(c.expected)) << "id " << c.id;
}

TEST(CommonStrings, EveryIdUpToTheLastHasAText)
{
    // Starts at 1 because id 0 is the empty text checked in the test above.
    for (int id = 1; id <= CommonStrings::LastCommonString; ++id)
        EXPECT_FALSE(text(id).isEmpty()) << "id " << id;
}

TEST(CommonStrings, CatalogueTranslatesByContextSourceAndComment)
{
    SampleCatalogue catalogue;
    ASSERT_TRUE(catalogue.loaded);
    // Matching uses the comment as well as the source, so two entries with the same source can
    // translate differently. An id with no entry falls back to its source text.
    const SourceCase cases[] = {
        {35, "Selv\xc3\xa4"},           // the comment picks the right one of two "OK"
        {36, "Peruuta"},                // "Button text", not "Menu text"
        {2, "&Tiedosto"},
        {293, "Suomi"},
        {274, "Norsunluurannikko"},     // UTF-8 key with U+2019
        {400, "S\xc3\xa3o Tom\xc3\xa9 ja Pr\xc3\xadncipe"}, // Latin-1 key
        {460, "\nOdota, kunnes toiminto on valmis, tai peruuta se."},
        {453, "%1 operaattoreille"},
        {37, "Setup Sync"},             // no translation: the source text
    };
    for (const SourceCase& c : cases)
        EXPECT_EQ(text(c.id), QString::fromUtf8(c.expected)) << "id " << c.id;
}

TEST(CommonStrings, OtherVendorsNamesAreNeverTranslated)
{
    SampleCatalogue catalogue;
    ASSERT_TRUE(catalogue.loaded);
    // Ids 178 to 187 are product names of other vendors. The array is indexed by id - 178, so its
    // ten entries must stay in id order.
    const char* const names[] = {"Microsoft Outlook", "Outlook", "Microsoft Outlook Express", "Outlook Express",
                                 "Mozilla Firefox", "Firefox", "Mozilla Thunderbird", "Thunderbird",
                                 "Internet Explorer", "Internet Explorer"};
    for (int id = 178; id <= 187; ++id)
        EXPECT_EQ(text(id), QString::fromUtf8(names[id - 178])) << "id " << id;
}

TEST(CommonStrings, TextsFollowTheInstalledCatalogueAtOnce)
{
    {
        SampleCatalogue catalogue;
        ASSERT_TRUE(catalogue.loaded);
        // getString follows the installed translator at each call: inside the scope the text is
        // translated, and once the catalogue's destructor has run the same call gives the source
        // text.
        EXPECT_EQ(getString(CommonStrings::CancelButton), QStringLiteral("Peruuta"));
    }
    EXPECT_EQ(getString(CommonStrings::CancelButton), QStringLiteral("Cancel"));
}

TEST(CommonStrings, ListsJoinWithSeparatorAndTheLastItemPattern)
{
    struct ListCase
    {
        QStringList items;
        const char* expected;
    };
    // From the cases: no items give an empty text and one item comes back alone. The last two
    // items are joined by the "%1 and %2" pattern and earlier ones by ", ". Empty items keep their
    // place.
    const ListCase cases[] = {
        {{}, ""},
        {{"a"}, "a"},
        {{"a", "b"}, "a and b"},
        {{"a", "b", "c"}, "a, b and c"},
        {{"Outlook", "", "Firefox", "Mail"}, "Outlook, , Firefox and Mail"},
    };
    for (const ListCase& c : cases)
        EXPECT_EQ(getListString(c.items), QString::fromUtf8(c.expected)) << c.expected;
}
