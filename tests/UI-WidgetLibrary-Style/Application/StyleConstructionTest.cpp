// Construction of both style layers: the language's font settings, the
// screen scale and the composition query from the stand-in, and the small
// shared helpers.

#include "tests/UI-WidgetLibrary-Style/Application/StyleTest.h"

#include "UI-WidgetLibrary-Style/Application/StyleColorTable.h"
#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include "Platform/testing/SystemTestControl.h"

#include <QApplication>
#include <QFontInfo>
#include <QWidget>

#include <memory>

namespace {

// Adds nothing to StyleTest; it only gives the construction tests their own suite name and the
// fixture's setup and teardown.
class StyleConstructionTest : public StyleTest
{
};

// Each row is built from a clean slate: no stored setting, then the row's setting and application
// property, then a fresh style whose two layers are checked separately. The rows show that codes
// are matched case-sensitively: "JPN" and "Ara" are reported as given but get no deltas, sizes or
// family. An empty setting behaves like no setting.
TEST_F(StyleConstructionTest, LanguageSetsTheFontSettingsOfEachLayer)
{
    // Inputs first, then each layer's expectations. The "ara" row shows the layers differing:
    // delta 1 in the common layer, 2 in the Windows layer, with Tahoma as the Windows family.
    const struct {
        const char* setting;  // "Current Language" in the settings store, nullptr: absent
        const char* property; // the application's "CurrentLanguage", nullptr: absent
        // Code and size delta expected from the common layer; the fields after them are what the
        // Windows layer reports.
        const char* commonCode;
        int commonDelta;
        const char* windowsCode;
        // The minimum point size is 0 in every row that sets no minimum, such as "jpn", and 10 or
        // 11 only for "hin", "vie" and the two Chinese codes.
        int windowsDelta, minimumPointSize;
        const char* family;
    } cases[] = {
        {nullptr, nullptr, "", 0, "", 0, 0, ""},
        {"jpn", nullptr, "jpn", 2, "jpn", 0, 0, ""},
        {"ara", nullptr, "ara", 1, "ara", 2, 0, "Tahoma"},
        {"tha", nullptr, "tha", 2, "tha", 0, 0, "Tahoma"},
        {"hin", nullptr, "hin", 0, "hin", 0, 10, "Mangal"},
        {"vie", nullptr, "vie", 0, "vie", 0, 11, ""},
        {"chi-sc", nullptr, "chi-sc", 2, "chi-sc", 2, 10, ""},
        {"chi-hk", nullptr, "chi-hk", 2, "chi-hk", 2, 10, ""},
        {"JPN", nullptr, "JPN", 0, "JPN", 0, 0, ""},
        {"Ara", nullptr, "Ara", 0, "Ara", 0, 0, ""},
        {"", nullptr, "", 0, "", 0, 0, ""},
        // The common layer ignores the property; the setting wins over it.
        {nullptr, "hin", "", 0, "hin", 0, 10, "Mangal"},
        {"vie", "ara", "vie", 0, "vie", 0, 11, ""},
    };
    // The setting is removed first in every case, so one row's language cannot leak into the next.
    for (const auto& c : cases) {
        removeCurrentLanguageSetting();
        if (c.setting)
            setCurrentLanguageSetting(QLatin1String(c.setting));
        // An invalid QVariant removes the dynamic property rather than storing an empty string, so
        // the "absent" rows truly have no property.
        qApp->setProperty("CurrentLanguage", c.property ? QVariant(QLatin1String(c.property)) : QVariant());
        // A new style per row, because the expectations are read from the style as constructed
        // under that row's language.
        const CIxoWindowsStyle style(installerRoot());
        // The label is "setting/property", with "-" for whichever is absent. For example, the
        // property-only row prints "-/hin" next to any failed expectation.
        const QString label = QStringLiteral("%1/%2").arg(QLatin1String(c.setting ? c.setting : "-"),
                                                          QLatin1String(c.property ? c.property : "-"));
        EXPECT_EQ(style.commonLanguageCode(), QLatin1String(c.commonCode)) << qPrintable(label);
        EXPECT_EQ(style.commonFontSizeDelta(), c.commonDelta) << qPrintable(label);
        EXPECT_EQ(style.languageCode(), QLatin1String(c.windowsCode)) << qPrintable(label);
        EXPECT_EQ(style.fontSizeDelta(), c.windowsDelta) << qPrintable(label);
        EXPECT_EQ(style.minimumPointSize(), c.minimumPointSize) << qPrintable(label);
        EXPECT_EQ(style.fontFamilyOverride(), QLatin1String(c.family)) << qPrintable(label);
    }
}

// The scale is the vertical resolution over 96: 120 / 96 = 1.25 and 144 / 96 = 1.5. A differing
// horizontal value does not change it, and a failing GetDC falls back to 1.0 even at 144.
TEST_F(StyleConstructionTest, ScreenScaleFollowsTheVerticalResolution)
{
    const struct {
        const char* profile;
        double scale;
    } cases[] = {
        {"System/ScreenDpi=96", 1.0},
        {"System/ScreenDpi=120", 1.25},
        {"System/ScreenDpi=144", 1.5},
        {"System/ScreenDpiX=120;System/ScreenDpiY=96", 1.0},
        {"System/ScreenDpiX=96;System/ScreenDpiY=120", 1.25},
        {"System/ScreenDpi=144;Failures/GetDC=true", 1.0},
    };
    for (const auto& c : cases) {
        // All four keys are cleared before each row, so a key that an earlier row set, such as the
        // GetDC failure, does not carry over.
        for (const char* key : {"System/ScreenDpi", "System/ScreenDpiX", "System/ScreenDpiY", "Failures/GetDC"})
            clearProfile(QLatin1String(key));
        // The profile text is split on ';' into "key=value" entries, letting one row set several
        // keys.
        setProfile(QString::fromLatin1(c.profile).split(QLatin1Char(';')));
        // dpiScale is static, so it is queried without building a style.
        EXPECT_DOUBLE_EQ(CIxoWindowsStyle::dpiScale(), c.scale) << c.profile;
    }
}

TEST_F(StyleConstructionTest, DialogShadowMarginsFollowDesktopComposition)
{
    // Composition on: the main window's shadow margins are expected to be zero; off: 14 on every
    // side.
    setProfile(QStringLiteral("System/DesktopComposition"), true);
    {
        // Scoped so this style is destroyed before the profile changes and the second style is
        // built.
        const CIxoWindowsStyle style(installerRoot());
        EXPECT_TRUE(CIxoWindowsStyle::isCompositionEnabled());
        EXPECT_EQ(style.tableMargins(StyleMargins::MainWindowShadow), QMargins(0, 0, 0, 0));
    }
    setProfile(QStringLiteral("System/DesktopComposition"), false);
    const CIxoWindowsStyle style(installerRoot());
    EXPECT_FALSE(CIxoWindowsStyle::isCompositionEnabled());
    EXPECT_EQ(style.tableMargins(StyleMargins::MainWindowShadow), QMargins(14, 14, 14, 14));
}

// An elevated program must never load a planted copy of the library.
TEST_F(StyleConstructionTest, CompositionLibraryLoadsOnceAndFromTheSystemFolderOnly)
{
    // Called first and its result discarded, so the later call reports only the loads made while
    // the two styles below are constructed.
    SystemTestControl::takeLibraryLoads();
    {
        const CIxoWindowsStyle first(installerRoot());
        const CIxoWindowsStyle second(installerRoot());
    }
    const QStringList loads = SystemTestControl::takeLibraryLoads();
    // Two styles are built but at most one load may happen, and any load must carry the
    // system-folder label.
    EXPECT_LE(loads.size(), 1);
    for (const QString& load : loads)
        EXPECT_EQ(load, QStringLiteral("dwmapi (system folder)"));
}

TEST_F(StyleConstructionTest, OnWindowsXpTheCompositionQueryIsNeverResolved)
{
    // A fresh process: the query, once found, stays for the life of a process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The body runs in a child process ("threadsafe" re-executes the test binary), so no query
    // resolved earlier in this process can affect it. The child reports through its exit code: 0
    // only if composition is off, nothing was loaded and the shadow margins are 14. std::_Exit
    // ends the child without running destructors or atexit handlers.
    EXPECT_EXIT(
        {
            setProfile(QStringList{QStringLiteral("Version/Major=5"), QStringLiteral("Version/Minor=1")});
            SystemTestControl::takeLibraryLoads();
            const CIxoWindowsStyle style(installerRoot());
            const bool ok = !CIxoWindowsStyle::isCompositionEnabled() && SystemTestControl::takeLibraryLoads().isEmpty()
                            && style.tableMargins(StyleMargins::MainWindowShadow) == QMargins(14, 14, 14, 14);
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// Pages ask for the Windows families; on this system they resolve to free ones.
TEST_F(StyleConstructionTest, WindowsFontFamiliesMapToInstalledFreeFamilies)
{
    // The style is constructed before the substitutes are queried, and it stays alive while every
    // row is checked.
    const CIxoWindowsStyle style(installerRoot());
    const struct {
        const char* family;
        const char* resolved;
    } cases[] = {{"Segoe UI", "Open Sans"}, {"Tahoma", "DejaVu Sans"}, {"Mangal", "DejaVu Sans"}};
    for (const auto& c : cases) {
        // Qt keeps substitutes in lower case.
        EXPECT_EQ(QFont::substitutes(QLatin1String(c.family)).value(0), QString::fromLatin1(c.resolved).toLower()) << c.family;
        // QFontInfo reports the family that font matching actually chose, so this checks the
        // resolved family and not just the substitution entry.
        EXPECT_EQ(QFontInfo(QFont(QLatin1String(c.family), 10)).family(), QLatin1String(c.resolved)) << c.family;
    }
}

TEST_F(StyleConstructionTest, LayoutHelpersMirrorOnlyInRightToLeftApplications)
{
    // A 2 x 1 image whose two pixels differ, so a horizontal mirror shows up as a change in pixel
    // 0.
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, 0xFFFF0000);
    image.setPixel(1, 0, 0xFF0000FF);
    const QPixmap pixmap = QPixmap::fromImage(image);

    // Left-to-right: pixel 0 keeps the left pixel's colour, for both the pixmap and the image
    // helper.
    EXPECT_EQ(CIxoCommonStyle::pixmapForLayout(pixmap).toImage().pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(CIxoCommonStyle::imageForLayout(image).pixel(0, 0), 0xFFFF0000u);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // Right-to-left: pixel 0 now holds what was the right pixel, so the helpers mirror
    // horizontally.
    EXPECT_EQ(CIxoCommonStyle::pixmapForLayout(pixmap).toImage().pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(CIxoCommonStyle::imageForLayout(image).pixel(0, 0), 0xFF0000FFu);
    // The application-wide direction is restored so later tests run left-to-right.
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

// Without State_Enabled the index is 3 whatever else is set. When enabled, Sunken beats MouseOver:
// both together give 1, not 2.
TEST_F(StyleConstructionTest, ImageStateIndexOrdersNormalPressedMouseOverDisabled)
{
    const struct {
        QStyle::State state;
        int index;
    } cases[] = {
        {QStyle::State_Enabled, 0},
        {QStyle::State_Enabled | QStyle::State_Sunken, 1},
        {QStyle::State_Enabled | QStyle::State_MouseOver, 2},
        {QStyle::State_Enabled | QStyle::State_Sunken | QStyle::State_MouseOver, 1},
        {QStyle::State_Sunken, 3},
        {QStyle::State_None, 3},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CIxoCommonStyle::imageStateIndex(c.state), c.index) << int(c.state);
}

TEST_F(StyleConstructionTest, StyleRoleIsThePropertyWithoutItsPrefix)
{
    const struct {
        const char* property;
        const char* role;
    } cases[] = {
        {"ixo.commonuilibrary.window.dialog", "window.dialog"},
        {"ixo.commonuilibrary.", ""},
        {"IXO.commonuilibrary.window.main", ""},
        {"other.window.main", ""},
        {nullptr, ""},
    };
    // The prefix "ixo.commonuilibrary." is stripped only when it matches exactly and
    // case-sensitively. Any other prefix, or no property at all, gives an empty role; the prefix
    // alone gives an empty role as well.
    for (const auto& c : cases) {
        QWidget widget;
        if (c.property)
            widget.setProperty("com_brelt_qstyleRole", QLatin1String(c.property));
        EXPECT_EQ(CIxoCommonStyle::styleRoleOf(&widget), QLatin1String(c.role)) << (c.property ? c.property : "-");
    }
    // A null widget yields a null QString, not only an empty one.
    EXPECT_EQ(CIxoCommonStyle::styleRoleOf(nullptr), QString());
}

TEST_F(StyleConstructionTest, ColourTableAccessorsOfEachLayer)
{
    CIxoWindowsStyle style(installerRoot());
    // Index 15 has no row.
    EXPECT_EQ(style.tableColor(StyleColor::Accent), QColor(0, 153, 187));
    // Row 15 of the colour table is empty, so an invalid QColor comes back. Margin row 99 likewise
    // returns default QMargins.
    EXPECT_FALSE(style.tableColor(15).isValid());
    EXPECT_EQ(style.tableMargins(99), QMargins());
    // addColors both adds a missing row (15) and replaces an existing one (Accent) in the Windows
    // layer's table.
    style.addColors({{15, Qt::red}, {StyleColor::Accent, Qt::blue}});
    EXPECT_EQ(style.tableColor(15), QColor(Qt::red));
    EXPECT_EQ(style.tableColor(StyleColor::Accent), QColor(Qt::blue));
    // The common layer keeps its own copy.
    EXPECT_FALSE(style.commonColor(15).isValid());
    EXPECT_EQ(style.commonColor(StyleColor::Accent), QColor(0, 153, 187));
}

// The table accessors answer for the style as built, whichever layer's type
// the caller holds; the common layer's own tables stay its own.
TEST_F(StyleConstructionTest, ThroughTheCommonLayersTypeAWindowsStyleAnswersFromItsOwnTables)
{
    CIxoWindowsStyle windows(installerRoot());
    // A base-class reference to the Windows style, so every call below goes through the common
    // layer's interface.
    CIxoCommonStyle& style = windows;
    // Rows the two layers hold differently.
    using namespace StyleMargins;
    // For each listed row, asking through the base reference gives the Windows layer's margins.
    for (int row : {MainWindowShadow, SyncButton, WrenchSyncButton, ArrowedToolTipFrame, DialogShadow})
        EXPECT_EQ(style.tableMargins(row), windows.windowsTables().marginsOf(row)) << row;
    // SyncButton is a row the layers hold differently, so this shows the base reference does not
    // fall back to the common table.
    EXPECT_NE(style.tableMargins(SyncButton), style.commonMargins(SyncButton));
    EXPECT_EQ(&style.styleTables(), &windows.windowsTables());
    // Colours added through the base reference land in the Windows tables; the common layer's copy
    // stays without row 15.
    style.addColors({{15, Qt::red}});
    EXPECT_EQ(windows.windowsTables().color(15), QColor(Qt::red));
    EXPECT_FALSE(style.commonColor(15).isValid());

    const CIxoCommonStyle common(installerRoot());
    // A plain common style's active tables are its own common tables; its SyncButton margins are
    // 14, 0, 14, 0.
    EXPECT_EQ(&common.styleTables(), &common.commonTables());
    EXPECT_EQ(common.tableMargins(StyleMargins::SyncButton), QMargins(14, 0, 14, 0));
}

// The installer builds a style after every change of language: a later style
// of either layer takes the pictures, tables and colours decoded for the first.
TEST_F(StyleConstructionTest, ALaterStyleSharesWhatTheFirstDecoded)
{
    const CIxoWindowsStyle first(installerRoot());
    const CIxoWindowsStyle second(installerRoot());
    const CIxoCommonStyle common(installerRoot());
    // Equal cacheKey values mean the second style holds the same pixmap data as the first, not a
    // second decoding.
    EXPECT_EQ(second.windowsImage(WindowsImage::DialogShadow).cacheKey(),
              first.windowsImage(WindowsImage::DialogShadow).cacheKey());
    EXPECT_EQ(second.windowsTables().icon(3).cacheKey(), first.windowsTables().icon(3).cacheKey());
    // isSharedWith means the colour containers share one implicitly shared copy. Writing to one,
    // as addColors does, detaches it, which is how the earlier test's additions stayed within a
    // single layer.
    EXPECT_TRUE(second.windowsTables().colors.isSharedWith(first.windowsTables().colors));
    // The common layer of a separate style shares the same colour data as the first Windows style.
    EXPECT_TRUE(common.commonTables().colors.isSharedWith(first.windowsTables().colors));
    // The same file read by both layers is decoded once.
    EXPECT_FALSE(common.commonImage(CommonImage::FrameTopLeft).isNull());
    // The common frame corner and the Windows frame corner come from the same file, so their cache
    // keys are expected to match.
    EXPECT_EQ(common.commonImage(CommonImage::FrameTopLeft).cacheKey(),
              first.windowsImage(WindowsImage::FrameTopLeft).cacheKey());
}

} // namespace

namespace {

// The language is read once per process; a change written through the
// setting reaches the style built after it.
TEST_F(StyleConstructionTest, ALanguageWrittenBetweenTwoStylesReachesTheSecond)
{
    setCurrentLanguageSetting(QStringLiteral("jpn"));
    // A temporary style, destroyed at the end of the statement; with "jpn" stored, its common
    // layer reports a delta of 2, matching the table test.
    EXPECT_EQ(CIxoWindowsStyle(installerRoot()).commonFontSizeDelta(), 2);
    setCurrentLanguageSetting(QStringLiteral("ara"));
    {
        const CIxoWindowsStyle style(installerRoot());
        EXPECT_EQ(style.languageCode(), QStringLiteral("ara"));
        EXPECT_EQ(style.fontSizeDelta(), 2);
        // Building the style leaves the stored setting as written.
        EXPECT_EQ(QSettings().value(QStringLiteral("Current Language")).toString(), QStringLiteral("ara"));
    }
    removeCurrentLanguageSetting();
    qApp->setProperty("CurrentLanguage", QStringLiteral("hin"));
    const CIxoWindowsStyle style(installerRoot());
    // With only the property set, the common layer reports no language while the Windows layer
    // takes "hin". Building the style does not store the property's value as a setting.
    EXPECT_EQ(style.commonLanguageCode(), QString());
    EXPECT_EQ(style.languageCode(), QStringLiteral("hin"));
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Current Language")));
}

} // namespace
