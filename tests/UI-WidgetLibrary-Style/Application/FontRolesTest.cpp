// Font roles of both style layers: a role, the Windows version and the
// language in; family, size, weight, italic, colours and line spacing out.

#include "UI-WidgetLibrary-Style/Application/FontRoles.h"
#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"

#include "tests/support/QtMessageCapture.h"

#include <QFont>
#include <QPalette>

#include <gtest/gtest.h>

namespace {

// Layer chooses which entry point lookUp calls: Common calls FontRoles::applyCommon and Windows
// calls FontRoles::applyWindows.
enum Layer { Common, Windows };

// Language holds the per-language inputs that contextOf copies into a FontRoleContext. The rows
// below show their effect. With kArabicWindows, header.label goes from 16 points to 18 (delta 2)
// and takes Tahoma. With kHindi it stays at 16 (delta 0, minimum 10 is below 16) and takes Mangal.
struct Language {
    const char* code;
    int delta;
    int minimumPointSize;
    const char* family;
};
// kNone has zero delta and minimum, so rows that use it show each role's own result without
// language adjustments.
const Language kNone{"", 0, 0, ""};
const Language kHindi{"hin", 0, 10, "Mangal"};
const Language kArabicWindows{"ara", 2, 0, "Tahoma"};
const Language kArabicCommon{"ara", 1, 0, ""};
const Language kChineseWindows{"chi-sc", 2, 10, ""};
const Language kJapaneseCommon{"jpn", 2, 0, ""};

// Builds the context a lookup needs from a Language and the beforeVista flag. The colours always
// come from defaultColorTable, so the colour test's expectations are values of that table.
FontRoleContext contextOf(const Language& language, bool beforeVista)
{
    FontRoleContext context;
    context.beforeVista = beforeVista;
    context.languageCode = QLatin1String(language.code);
    context.fontSizeDelta = language.delta;
    context.minimumPointSize = language.minimumPointSize;
    context.languageFamily = QLatin1String(language.family);
    context.colors = defaultColorTable();
    return context;
}

// Every lookup starts from this font. A row that expects "DejaVu Sans" therefore shows that the
// role left the family alone, and 10 points is the base that deltas are added to. For example,
// nolibrary.a.b.c with kArabicCommon (delta 1) gives 11.
QFont startFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(10);
    return font;
}

// Result holds the return value of one apply call together with the font, palette and line spacing
// that the call may have changed.
struct Result {
    bool answer;
    QFont font;
    QPalette palette;
    int lineSpacing;
};

// Each call starts from a fresh font, palette and spacing, so nothing one case changes can leak
// into the next. lineSpacing is the incoming value that the role may overwrite.
Result lookUp(Layer layer, const char* role, const Language& language = kNone, bool beforeVista = false,
              int lineSpacing = 0)
{
    // The palette is built from one colour and Qt derives the rest. The colour test compares
    // against a palette built the same way to show which colours a role did not set.
    Result result{false, startFont(), QPalette(QColor(10, 20, 30)), lineSpacing};
    const FontRoleContext context = contextOf(language, beforeVista);
    const QString text = QLatin1String(role);
    // Both entry points take the palette, font and spacing by reference and report through their
    // return value whether the role was applied.
    result.answer = layer == Common ? FontRoles::applyCommon(text, result.palette, result.font, result.lineSpacing, context)
                                    : FontRoles::applyWindows(text, result.palette, result.font, result.lineSpacing, context);
    return result;
}

const QColor kC25(131, 131, 131);
const QColor kC26(51, 51, 51);

// Each row gives the expected family and size of one role in one context. Its size is either a
// point size or a pixel size, never both.
TEST(FontRolesTest, RolesGiveFamilySizeWeightAndSpacing)
{
    const struct {
        Layer layer;
        const char* role;
        Language language;
        bool beforeVista;
        const char* family;
        // QFont reports -1 from pointSizeF while a pixel size is set, and -1 from pixelSize while
        // a point size is set, so each row checks both fields.
        double pointSize; // -1: pixel-sized
        int pixelSize; // -1: point-sized
        bool bold;
        int lineSpacing;
    } cases[] = {
        {Windows, "installer.page.text.hinttext", kNone, false, "Segoe UI", -1, 12, false, 0},
        {Windows, "installer.page.text.hinttext", kNone, true, "Tahoma", -1, 12, false, 0},
        {Windows, "installer.page.header.label", kNone, true, "Segoe UI", 16, -1, false, 0},
        {Windows, "installer.page.header.alphaLabel", kNone, false, "Segoe UI", 14, -1, false, 0},
        {Windows, "installer.page.text.bolded", kNone, false, "Segoe UI", -1, 12, true, 0},
        {Windows, "installer.page.header.bolded", kNone, false, "Segoe UI", 16, -1, true, 0},
        // A fifth part changes nothing for the installer's roles; further parts are ignored.
        {Windows, "installer.page.text.bolded.extra", kNone, false, "Segoe UI", -1, 12, true, 0},
        {Windows, "installer.page.header.label.blue.more", kNone, true, "Segoe UI", 16, -1, false, 0},
        {Windows, "installer.page.header.italic", kNone, false, "Segoe UI", 16, -1, false, 0},
        {Windows, "installer.teaser.content.header", kNone, true, "Segoe UI", -1, 18, false, 0},
        {Windows, "installer.teaser.content.text", kNone, true, "Tahoma", -1, 11, false, 0},
        // A language's minimum size turns a pixel size into points; its family wins.
        {Windows, "installer.page.text.normal", kHindi, false, "Mangal", 10, -1, false, 0},
        {Windows, "installer.page.header.label", kHindi, false, "Mangal", 16, -1, false, 0},
        {Windows, "installer.page.header.label", kArabicWindows, false, "Tahoma", 18, -1, false, 0},
        // The language's delta is added to point sizes only.
        {Windows, "installer.page.text.normal", kArabicWindows, false, "Tahoma", -1, 12, false, 0},
        {Windows, "common.dialog.header.label", kNone, false, "Segoe UI", 28, -1, false, -10},
        {Windows, "common.dialog.header.label.x", kNone, false, "Segoe UI", 28, -1, false, -10},
        {Common, "common.dialog.header.label", kNone, false, "Segoe UI", 18, -1, false, -10},
        {Common, "common.dialog.body.normal", kJapaneseCommon, false, "DejaVu Sans", 14, -1, false, 0},
        {Windows, "common.dialog.body.normal", kNone, false, "Segoe UI", 10, -1, false, 0},
        // The common layer sets bold for radio labels; the Windows layer has no row.
        {Common, "widgetlibrary.button.radio.label", kNone, false, "DejaVu Sans", 10, -1, true, 0},
        {Windows, "widgetlibrary.button.radio.label", kNone, false, "Segoe UI", 10, -1, false, 0},
        {Common, "widgetlibrary.tooltip.normal.label", kNone, false, "DejaVu Sans", 8, -1, false, 0},
        {Windows, "widgetlibrary.tooltip.normal.label", kNone, false, "Segoe UI", 8, -1, false, 0},
        {Windows, "widgetlibrary.checkbox.normal.label", kNone, false, "Segoe UI", 9, -1, false, 0},
        {Common, "widgetlibrary.button.gradient.label", kNone, false, "DejaVu Sans", 12, -1, true, 0},
        {Windows, "widgetlibrary.button.gradient.label", kNone, false, "Segoe UI", 9, -1, false, 0},
        {Common, "widgetlibrary.button.secondary.textlink", kNone, false, "Segoe UI", 11, -1, true, 0},
        {Windows, "widgetlibrary.button.secondary.default", kNone, false, "Segoe UI", 10, -1, false, 0},
        {Windows, "widgetlibrary.combobox.frame.text", kNone, false, "Segoe UI", 10, -1, false, 0},
        {Windows, "widgetlibrary.combobox.other.text", kNone, false, "Segoe UI", 10, -1, false, 0},
        // A variant no row names and no "any" row: only the closing steps.
        {Windows, "widgetlibrary.itemlist.bottom.label", kNone, false, "Segoe UI", 10, -1, false, 0},
        // Unknown library: both deltas, upright, not bold, the default family.
        {Common, "nolibrary.a.b.c", kArabicCommon, false, "DejaVu Sans", 11, -1, false, 0},
        {Windows, "nolibrary.a.b.c", kArabicWindows, false, "Tahoma", 12, -1, false, 0},
        {Common, "common.mainframe.button.syncall", kArabicCommon, false, "DejaVu Sans", 8, -1, true, 0},
        {Common, "common.mainframe.button.syncall", kChineseWindows, false, "DejaVu Sans", 11, -1, true, 0},
        {Windows, "common.mainframe.button.syncall", kChineseWindows, false, "Segoe UI", 10, -1, false, 0},
        {Windows, "common.mainframe.button.syncall_wrench", kNone, false, "Segoe UI", 9, -1, false, 0},
        {Common, "common.pane.content.emptytitle", kNone, false, "Segoe UI", 15, -1, false, -9},
        {Windows, "common.pane.content.emptytitle", kNone, true, "Segoe UI", 13, -1, false, -9},
        {Common, "common.pane.content.moreinfo", kNone, false, "Segoe UI", 10, -1, false, -6},
        {Windows, "common.pane.content.moreinfo", kNone, true, "Tahoma", 8, -1, false, -6},
        {Windows, "common.pane.content.other", kNone, true, "Tahoma", 10, -1, false, 0},
        {Common, "common.dashboard.notify.title", kNone, false, "Segoe UI", 12.4, -1, false, -12},
        {Windows, "common.pane.items.bold_text", kNone, false, "Segoe UI", -1, 12, true, 0},
        {Windows, "common.wizard.checklist.item", kNone, false, "Segoe UI", 10, -1, true, 0},
    };
    // Every row is checked with the default line spacing of 0, so a nonzero expected spacing means
    // the role set it.
    for (const auto& c : cases) {
        const Result r = lookUp(c.layer, c.role, c.language, c.beforeVista);
        // The label names the layer, role and language code, with "xp" for pre-Vista, so a failing
        // row can be found among the many cases.
        const std::string label = std::string(c.layer == Common ? "common " : "windows ") + c.role + " " + c.language.code
            + (c.beforeVista ? " xp" : "");
        EXPECT_TRUE(r.answer) << label;
        EXPECT_EQ(r.font.family(), QLatin1String(c.family)) << label;
        EXPECT_DOUBLE_EQ(r.font.pointSizeF(), c.pointSize) << label;
        EXPECT_EQ(r.font.pixelSize(), c.pixelSize) << label;
        EXPECT_EQ(r.font.weight(), c.bold ? QFont::Bold : QFont::Normal) << label;
        // startFont is upright, so any italic result here would come from the role itself. Italic
        // handling is covered by its own test below.
        EXPECT_FALSE(r.font.italic()) << label;
        EXPECT_EQ(r.lineSpacing, c.lineSpacing) << label;
    }
}

// Each row checks one palette colour role in all three groups. A disabled value built from the
// untouched palette means the role set only the active and inactive colours.
TEST(FontRolesTest, RolesSetTheTextColoursOfTheirGroups)
{
    // untouched is the same colour that lookUp builds its starting palette from.
    const QColor untouched(10, 20, 30);
    const struct {
        Layer layer;
        const char* role;
        QPalette::ColorRole colourRole;
        QColor active, inactive, disabled;
    } cases[] = {
        {Windows, "installer.page.text.hinttext", QPalette::WindowText, kC25, kC25, QPalette(untouched).color(QPalette::Disabled, QPalette::WindowText)},
        {Windows, "installer.page.header.label", QPalette::WindowText, kC26, kC26, kC26},
        {Windows, "common.wizard.header.label", QPalette::WindowText, QColor(0, 102, 170), QColor(0, 102, 170), QColor(0, 102, 170)},
        {Windows, "common.wizard.header.label.blue", QPalette::WindowText, QColor(255, 255, 255), QColor(255, 255, 255), QColor(255, 255, 255)},
        {Common, "common.wizard.header.label.blue", QPalette::WindowText, kC26, kC26, kC26},
        {Windows, "common.wizard.body.hinttext", QPalette::WindowText, kC25, kC25, QColor(131, 131, 131, 85)},
        {Windows, "common.dialog.header.label", QPalette::WindowText, QColor(0, 102, 170), QColor(0, 102, 170), QColor(0, 102, 170)},
        {Windows, "widgetlibrary.button.bridge.label", QPalette::WindowText, kC26, QColor(169, 169, 169), QPalette(untouched).color(QPalette::Disabled, QPalette::WindowText)},
        {Common, "widgetlibrary.button.bridge.label", QPalette::Shadow, QColor(Qt::transparent), QColor(Qt::transparent), QColor(Qt::transparent)},
        {Windows, "widgetlibrary.progressbar.normal.label", QPalette::Shadow, QColor(153, 153, 153, 125), QColor(153, 153, 153, 125), QColor(153, 153, 153, 125)},
        {Windows, "widgetlibrary.button.secondary.textlinkwhite", QPalette::ButtonText, Qt::white, Qt::white, QColor(131, 131, 131)},
        {Common, "widgetlibrary.button.secondary.textlinkwhite", QPalette::ButtonText, kC26, kC26, QPalette(untouched).color(QPalette::Disabled, QPalette::ButtonText)},
        {Windows, "common.pane.content.emptyinfo", QPalette::WindowText, QColor(178, 178, 178), QColor(178, 178, 178), QColor(178, 178, 178)},
        {Common, "common.pane.content.title", QPalette::WindowText, kC26, kC26, kC26},
    };
    // Colours are looked up with kNone and beforeVista false, so only the layer and the role vary.
    for (const auto& c : cases) {
        const Result r = lookUp(c.layer, c.role);
        const std::string label = std::string(c.layer == Common ? "common " : "windows ") + c.role;
        EXPECT_EQ(r.palette.color(QPalette::Active, c.colourRole), c.active) << label;
        EXPECT_EQ(r.palette.color(QPalette::Inactive, c.colourRole), c.inactive) << label;
        EXPECT_EQ(r.palette.color(QPalette::Disabled, c.colourRole), c.disabled) << label;
    }
}

// An empty role must return false and leave font, palette and spacing exactly as given. Hindi and
// a spacing of 7 are used so that any language adjustment or spacing change would show.
TEST(FontRolesTest, AnEmptyRoleChangesNothing)
{
    for (const Layer layer : {Common, Windows}) {
        const Result r = lookUp(layer, "", kHindi, false, 7);
        EXPECT_FALSE(r.answer);
        EXPECT_EQ(r.font, startFont());
        EXPECT_EQ(r.palette, QPalette(QColor(10, 20, 30)));
        EXPECT_EQ(r.lineSpacing, 7);
    }
}

// The same font goes through both layers in turn. The Windows layer keeps the incoming italic,
// then the common layer clears it, so the order of the two calls matters.
TEST(FontRolesTest, AnItalicRoleStaysItalicOnlyOnAnItalicFont)
{
    QFont font = startFont();
    font.setItalic(true);
    QPalette palette;
    int spacing = 0;
    ASSERT_TRUE(FontRoles::applyWindows(QStringLiteral("installer.page.header.italic"), palette, font, spacing,
                                        contextOf(kNone, false)));
    EXPECT_TRUE(font.italic());
    // This call receives the font as the Windows layer left it, still italic.
    ASSERT_TRUE(FontRoles::applyCommon(QStringLiteral("installer.page.header.italic"), palette, font, spacing,
                                       contextOf(kNone, false)));
    EXPECT_FALSE(font.italic());
}

#ifdef QT_NO_DEBUG
// In a release build, a three-part role is refused: the call returns false, the font and spacing
// stay unchanged, and a warning is logged.
TEST(FontRolesTest, ARoleOfFewerThanFourPartsIsRefusedWithAWarning)
{
    for (const Layer layer : {Common, Windows}) {
        // A fresh capture for each layer, so each layer's own warning is checked.
        QtMessageCapture capture;
        const Result r = lookUp(layer, "widgetlibrary.checkbox.normal", kHindi, false, 7);
        EXPECT_FALSE(r.answer);
        EXPECT_EQ(r.font, startFont());
        EXPECT_EQ(r.lineSpacing, 7);
        // The captured lines are joined so the message is found whichever line holds it.
        EXPECT_TRUE(capture.lines().join(QLatin1Char('\n')).contains(QLatin1String("Font property must have 4 specifiers")));
    }
}
#else
// In a debug build, the same malformed roles end the process, and the death test matches the
// message printed.
TEST(FontRolesDeathTest, ARoleOfFewerThanFourPartsStopsADebugBuild)
{
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    EXPECT_DEATH(lookUp(Common, "widgetlibrary.checkbox.normal"), "Font property must have 4 specifiers");
    // A two-part role on the Windows layer is expected to fail with the parser's message rather
    // than the specifier-count one.
    EXPECT_DEATH(lookUp(Windows, "a.b"), "Style font property parser");
}
#endif

} // namespace
