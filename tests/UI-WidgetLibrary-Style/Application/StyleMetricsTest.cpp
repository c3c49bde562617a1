// Pixel metrics and content sizes of both layers.

#include "tests/UI-WidgetLibrary-Style/Application/StyleLayersTest.h"

#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"

#include <QApplication>
#include <QStyleOption>
#include <QToolButton>

namespace {

using StyleMetricsTest = StyleLayersTest;

struct MetricCase {
    unsigned metric;
    const char* role;
    int windows;
    int common;
};

TEST_F(StyleMetricsTest, MetricsByRoleInBothLayers)
{
    // -1 in a column: what Qt's Windows style answers; -2: not checked (Qt's
    // answer reads the layer's own frame width).
    const MetricCase cases[] = {
        {QStyle::PM_MenuButtonIndicator, "", 13, -1},
        {QStyle::PM_ButtonShiftHorizontal, "", 0, 0},
        {QStyle::PM_DefaultFrameWidth, "textedit", 2, 2},
        {QStyle::PM_DefaultFrameWidth, "lineeditor", 3, 3},
        {QStyle::PM_DefaultFrameWidth, "frame", 2, 0},
        {QStyle::PM_SpinBoxFrameWidth, "", 1, -2},
        {QStyle::PM_SliderLength, "", 16, 16},
        {QStyle::PM_MenuPanelWidth, "menu.combobox", 0, -2},
        {QStyle::PM_MenuPanelWidth, "menu", 1, -2},
        {QStyle::PM_MenuBarHMargin, "", 15, -1},
        {QStyle::PM_MenuVMargin, "", 0, -1},
        {QStyle::PM_IndicatorWidth, "", 16, -1},
        {QStyle::PM_IndicatorHeight, "", 20, -1},
        {QStyle::PM_ExclusiveIndicatorHeight, "", 16, -1},
        {QStyle::PM_SmallIconSize, "", 16, 16},
        {QStyle::PM_CheckBoxLabelSpacing, "", 10, 12},
        {QStyle::PM_RadioButtonLabelSpacing, "", 10, -1},
        {QStyle::PM_SizeGripSize, "", 12, 12},
        {QStyle::PM_ScrollBarExtent, "", 15, 15},
        {QStyle::PM_TitleBarHeight, "window.dialog", 30, -1},
        {QStyle::PM_TitleBarHeight, "frame.secondary.top", 30, -1},
        {QStyle::PM_CustomBase + 0, "", 100, 100},
        {QStyle::PM_CustomBase + 1, "", 45, 45},
        {QStyle::PM_CustomBase + 2, "", 8, 8},
        {QStyle::PM_CustomBase + 3, "", 65, 65},
        {QStyle::PM_CustomBase + 4, "", 12, 12},
        // The action tool tip: its pointer piece's height (body and arrow),
        // and the widths of the pointer and both ends.
        {QStyle::PM_CustomBase + 5, "", 36, 36},
        {QStyle::PM_CustomBase + 6, "", 44, 44},
        {QStyle::PM_CustomBase + 7, "", -1, -1},
        {QStyle::PM_CustomBase + 8, "", 28, 28},
        {QStyle::PM_CustomBase + 9, "", 0, 0}, // the phased bar's middle image is not shipped
        {QStyle::PM_CustomBase + 10, "", 7, 7},
        {QStyle::PM_CustomBase + 11, "", 11, 11},
        {QStyle::PM_CustomBase + 12, "", 10, 10},
        {QStyle::PM_CustomBase + 13, "", 41, 41},
        {QStyle::PM_CustomBase + 14, "", 7, 7},
        {QStyle::PM_CustomBase + 15, "", 6, 6},
        {QStyle::PM_CustomBase + 16, "", 8, 8},
        {QStyle::PM_CustomBase + 17, "", 7, 15},
        {QStyle::PM_CustomBase + 18, "", -1, -1},
        {QStyle::PM_CustomBase + 19, "", 12, 12},
        {QStyle::PM_CustomBase + 20, "button.secondary", 4, 4},
        {QStyle::PM_CustomBase + 20, "button.secondary.user", 12, 4},
        {QStyle::PM_CustomBase + 20, "button.secondary.sync_info_detail", 10, 4},
        {QStyle::PM_CustomBase + 20, "button.gradient.Black", 10, 10},
        {QStyle::PM_CustomBase + 21, "", -1, -1},
        {QStyle::PM_CustomBase + 22, "", 0, -1},
        {QStyle::PM_CustomBase + 23, "", 40, -1},
        {QStyle::PM_CustomBase + 24, "", 180, -1},
        {QStyle::PM_CustomBase + 25, "", 40, -1},
        {QStyle::PM_CustomBase + 26, "", 0, 0},
        {QStyle::PM_CustomBase + 27, "", 5, 5},
        {QStyle::PM_CustomBase + 28, "", 60, -1},
        {QStyle::PM_CustomBase + 29, "", 150, -1},
        {QStyle::PM_CustomBase + 30, "", -1, -1},
    };
    for (const MetricCase& c : cases) {
        QWidget* widget = roled(QLatin1String(c.role));
        const auto metric = QStyle::PixelMetric(c.metric);
        const int qt = m_qt->pixelMetric(metric, nullptr, widget);
        const QString label = QStringLiteral("metric 0x%1 role \"%2\"").arg(c.metric, 0, 16).arg(QLatin1String(c.role));
        EXPECT_EQ(m_windows->pixelMetric(metric, nullptr, widget), c.windows == -1 ? qt : c.windows) << qPrintable(label);
        if (c.common != -2) {
            EXPECT_EQ(m_common->pixelMetric(metric, nullptr, widget), c.common == -1 ? qt : c.common) << qPrintable(label);
        }
    }
}

TEST_F(StyleMetricsTest, TextEditFrameIsWiderOnlyWithItsBackgroundShown)
{
    QWidget* edit = roled(QStringLiteral("textedit"));
    edit->setProperty("backgroundVisible", true);
    EXPECT_EQ(m_windows->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit), 6);
    EXPECT_EQ(m_common->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit), 6);
    edit->setProperty("backgroundVisible", false);
    EXPECT_EQ(m_windows->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit), 2);
}

TEST_F(StyleMetricsTest, LanguageChangesFontAndLayoutMetrics)
{
    const struct {
        const char* language;
        int windows11, common11, windows28, windows29;
    } cases[] = {
        {"", 11, 11, 60, 150},
        {"ara", 13, 12, 30, 250},
        {"jpn", 11, 13, 30, 250},
        {"vie", 11, 11, 60, 150},
        {"hin", 11, 11, 30, 250},
    };
    for (const auto& c : cases) {
        setCurrentLanguageSetting(QLatin1String(c.language));
        makeStyles();
        EXPECT_EQ(m_windows->pixelMetric(customMetric(11)), c.windows11) << c.language;
        EXPECT_EQ(m_windows->pixelMetric(customMetric(12)), c.windows11 - 1) << c.language;
        EXPECT_EQ(m_common->pixelMetric(customMetric(11)), c.common11) << c.language;
        EXPECT_EQ(m_windows->pixelMetric(customMetric(28)), c.windows28) << c.language;
        EXPECT_EQ(m_windows->pixelMetric(customMetric(29)), c.windows29) << c.language;
    }
}

TEST_F(StyleMetricsTest, ScrollBarMetricsFollowOrientationAndRole)
{
    const struct {
        const char* role;
        Qt::Orientation orientation;
        int extent, sliderMin;
    } cases[] = {
        {"scrollbar", Qt::Vertical, 15, 20},
        {"scrollbar", Qt::Horizontal, 15, 30},
        {"scrollbar.mini", Qt::Vertical, 8, 16},
        {"scrollbar.mini", Qt::Horizontal, 8, 16},
    };
    for (const auto& c : cases) {
        QWidget* bar = roled(QLatin1String(c.role));
        QStyleOptionSlider option;
        option.orientation = c.orientation;
        const QString label = QStringLiteral("%1 %2").arg(QLatin1String(c.role)).arg(int(c.orientation));
        EXPECT_EQ(m_windows->pixelMetric(QStyle::PM_ScrollBarExtent, &option, bar), c.extent) << qPrintable(label);
        EXPECT_EQ(m_windows->pixelMetric(QStyle::PM_ScrollBarSliderMin, &option, bar), c.sliderMin) << qPrintable(label);
    }
    // Without a slider option the common layer answers.
    QWidget* mini = roled(QStringLiteral("scrollbar.mini"));
    EXPECT_EQ(m_windows->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, mini), 15);
    EXPECT_EQ(m_windows->pixelMetric(QStyle::PM_ScrollBarSliderMin, nullptr, mini),
              m_qt->pixelMetric(QStyle::PM_ScrollBarSliderMin, nullptr, mini));
}

TEST_F(StyleMetricsTest, MainTitleBarHeightIsTheLargerOfFontAndScaledImage)
{
    QWidget* window = roled(QStringLiteral("window.main"));
    const QFont original = QApplication::font();
    // The strip's picture is 22 high: a small font leaves it its scaled
    // height (27 at 120 DPI), the application's font its own height + 8.
    const struct {
        const char* dpi;
        int fontPixels; // 0: the application's font
        int expected;   // 0: the font's height + 8
    } cases[] = {
        {"96", 8, 22},
        {"120", 8, 27},
        {"144", 8, 33},
        {"96", 0, 0},
        {"96", 60, 0},
    };
    for (const auto& c : cases) {
        setProfile(QStringLiteral("System/ScreenDpi"), QLatin1String(c.dpi));
        QFont font = original;
        if (c.fontPixels)
            font.setPixelSize(c.fontPixels);
        QApplication::setFont(font);
        const int expected = c.expected ? c.expected : QFontMetrics(font).height() + 8;
        EXPECT_EQ(m_windows->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), expected) << c.dpi;
    }
    QApplication::setFont(original);
}

TEST_F(StyleMetricsTest, ArrowToolTipOffsetAndDepth)
{
    CIxoStyleOptionArrowToolTip option;
    option.rect = QRect(0, 0, 200, 50);
    const struct {
        int orientation;
        Qt::Alignment alignment;
        int windowsOffset, commonOffset, depth;
    } cases[] = {
        // Vertical: d = 101/2 - 14/2 - 10 = 83; margins left and right 18 (common 17).
        {Qt::Vertical, Qt::AlignLeft, 65, 66, 7},
        {Qt::Vertical, Qt::AlignRight, -65, -66, 7},
        {Qt::Vertical, Qt::AlignHCenter, 0, 0, 7},
        // Horizontal: d = 51/2 - 14/2 - 10 = 8; margins top 18 (15), bottom 18 (19).
        {Qt::Horizontal, Qt::AlignTop, 10, 7, 3},
        {Qt::Horizontal, Qt::AlignBottom, -10, -11, 3},
        {Qt::Horizontal, Qt::AlignVCenter, 0, 0, 3},
    };
    for (const auto& c : cases) {
        option.orientation = c.orientation;
        option.alignment = c.alignment;
        EXPECT_EQ(m_windows->pixelMetric(customMetric(7), &option), c.windowsOffset) << c.orientation << " " << int(c.alignment);
        EXPECT_EQ(m_common->pixelMetric(customMetric(7), &option), c.commonOffset) << c.orientation << " " << int(c.alignment);
        EXPECT_EQ(m_windows->pixelMetric(customMetric(18), &option), c.depth);
    }
    // A plain option is not an arrow tool tip.
    QStyleOption plain;
    EXPECT_EQ(m_windows->pixelMetric(customMetric(18), &plain), m_qt->pixelMetric(customMetric(18), &plain));
}

TEST_F(StyleMetricsTest, FullScreenToolBarSizes)
{
    CFullScreenToolBarStyleOption bar;
    bar.mode = 0;
    EXPECT_EQ(m_windows->pixelMetric(customMetric(22), &bar), 32 + 32 + 32 + 320 + 32 + 32);
    bar.mode = 1;
    EXPECT_EQ(m_windows->pixelMetric(customMetric(22), &bar), 32 + 32 + 320 + 32 + 32);

    QStyleOption option;
    EXPECT_EQ(m_windows->pixelMetric(QStyle::PM_SmallIconSize, &option, roled(QStringLiteral("button.fullscreen_toolbar.next"))), 32);
    EXPECT_EQ(m_windows->pixelMetric(QStyle::PM_ButtonIconSize, &option, roled(QStringLiteral("button.fullscreen_toolbar.zoomBar"))), 320);
    EXPECT_EQ(m_windows->pixelMetric(QStyle::PM_ButtonIconSize, &option, roled(QStringLiteral("button.other"))), 16);
    auto* play = roledAs<QToolButton>(QStringLiteral("button.fullscreen_toolbar.play"));
    EXPECT_EQ(m_windows->pixelMetric(QStyle::PM_ButtonIconSize, &option, play), 32);
    // Not a tool button: the common layer's 16.
    EXPECT_EQ(m_windows->pixelMetric(QStyle::PM_ButtonIconSize, &option, roled(QStringLiteral("button.fullscreen_toolbar.play"))), 16);
}

struct SizeCase {
    QStyle::ContentsType type;
    const char* role;
    QSize contents;
    QSize windows;
    QSize common; // (-2, -2): Qt's answer
};

TEST_F(StyleMetricsTest, ContentSizesByRole)
{
    const QSize qt(-2, -2);
    const QSize invalid(-1, -1);
    const SizeCase cases[] = {
        {QStyle::CT_PushButton, "button.gradient.Black", {50, 20}, {81, 37}, {81, 37}},
        {QStyle::CT_ToolButton, "button.secondary", {50, 20}, {62, 24}, {50, 20}},
        {QStyle::CT_ToolButton, "toolbutton.icononly", {16, 16}, {28, 20}, {16, 16}},
        // The resource set holds no option-group image under the name the
        // style asks for: the segment keeps its contents' size, not 0 x 0.
        {QStyle::CT_PushButton, "button.optiongroup.first", {50, 20}, {50, 20}, {50, 20}},
        {QStyle::CT_PushButton, "button.bridge", {10, 10}, {32, 32}, {32, 32}},
        // The common margins of id 3 have no height, so any font adds 2 there.
        {QStyle::CT_PushButton, "button.dashboard", {40, 50}, {50, 46}, {50, 48}},
        {QStyle::CT_PushButton, "button.syncall", {40, 20}, invalid, invalid},
        {QStyle::CT_PushButton, "button.downloadmap", {40, 20}, invalid, invalid},
        {QStyle::CT_ComboBox, "", {100, 20}, {157, 24}, qt},
        {QStyle::CT_ComboBox, "", {1, 1}, {60, 24}, qt},
        {QStyle::CT_ProgressBar, "progressbar", {100, 5}, invalid, invalid},
        {QStyle::CT_ProgressBar, "progressbar.music.player", {100, 5}, {100, 8}, {100, 8}},
        {QStyle::CT_LineEdit, "lineedit.textfield", {80, 30}, {80, 21}, {80, 21}},
        {QStyle::CT_MenuItem, "menu", {80, 30}, invalid, qt},
    };
    QStyleOption plain;
    for (const SizeCase& c : cases) {
        QWidget* widget = roled(QLatin1String(c.role));
        const QString label = QStringLiteral("type %1 role \"%2\"").arg(int(c.type)).arg(QLatin1String(c.role));
        EXPECT_EQ(m_windows->sizeFromContents(c.type, &plain, c.contents, widget), c.windows) << qPrintable(label);
        const QSize common = c.common == qt ? m_qt->sizeFromContents(c.type, &plain, c.contents, widget) : c.common;
        EXPECT_EQ(m_common->sizeFromContents(c.type, &plain, c.contents, widget), common) << qPrintable(label);
    }
}

TEST_F(StyleMetricsTest, ContentSizesThatReadTheOption)
{
    QStyleOptionButton button;
    button.fontMetrics = QFontMetrics(QApplication::font());
    button.text = QStringLiteral("Download maps");
    const QFontMetrics& fm = button.fontMetrics;

    QWidget* download = roled(QStringLiteral("button.downloadmap"));
    const QSize downloadSize(fm.horizontalAdvance(button.text) + 18, fm.height() + 6);
    EXPECT_EQ(m_windows->sizeFromContents(QStyle::CT_PushButton, &button, {}, download), downloadSize.expandedTo({32, 32}));

    QWidget* sync = roled(QStringLiteral("button.syncall"));
    EXPECT_EQ(m_windows->sizeFromContents(QStyle::CT_PushButton, &button, {}, sync),
              (fm.tightBoundingRect(button.text).size() + QSize(30, 10)).expandedTo({26, 26}));
    EXPECT_EQ(m_common->sizeFromContents(QStyle::CT_PushButton, &button, {}, sync),
              (fm.boundingRect(button.text).size() + QSize(14, 6)).expandedTo({28, 0}));

    EXPECT_EQ(m_windows->sizeFromContents(QStyle::ContentsType(QStyle::CT_CustomBase + 1), &button, {}, nullptr),
              fm.size(Qt::AlignHCenter | Qt::AlignVCenter, button.text) + QSize(26, 13));

    // A radio button without text is its indicator; with text Qt measures it.
    QStyleOptionButton radio;
    EXPECT_EQ(m_windows->sizeFromContents(QStyle::CT_RadioButton, &radio, {}, nullptr), QSize(16, 16));
    radio.text = QStringLiteral("Repair");
    EXPECT_NE(m_windows->sizeFromContents(QStyle::CT_RadioButton, &radio, {40, 14}, nullptr), QSize(16, 16));

    QStyleOptionProgressBar bar;
    bar.fontMetrics = fm;
    QWidget* progress = roled(QStringLiteral("progressbar"));
    EXPECT_EQ(m_windows->sizeFromContents(QStyle::CT_ProgressBar, &bar, {100, 5}, progress), QSize(100, 15));
    bar.textVisible = true;
    bar.text = QStringLiteral("50 %");
    EXPECT_EQ(m_windows->sizeFromContents(QStyle::CT_ProgressBar, &bar, {100, 5}, progress),
              QSize(100, 15 + fm.boundingRect(bar.text).height()));
    EXPECT_EQ(m_common->sizeFromContents(QStyle::CT_ProgressBar, &bar, {100, 5}, roled(QStringLiteral("progressbar.phased"))),
              QSize(100, 27 + fm.boundingRect(bar.text).height()));
    EXPECT_EQ(m_common->sizeFromContents(QStyle::CT_ProgressBar, &bar, {100, 50}, roled(QStringLiteral("other"))),
              QSize(100, 50));

    QStyleOptionSpinBox spin;
    const QSize qtSpin = m_qt->sizeFromContents(QStyle::CT_SpinBox, &spin, {40, 14}, nullptr);
    EXPECT_EQ(m_windows->sizeFromContents(QStyle::CT_SpinBox, &spin, {40, 14}, nullptr), QSize(qtSpin.width() + 15, 27));
}

TEST_F(StyleMetricsTest, ItemListRowsAreLargerInEachLayer)
{
    QStyleOptionViewItem item;
    item.text = QStringLiteral("Row");
    item.features = QStyleOptionViewItem::HasDisplay;
    item.fontMetrics = QFontMetrics(QApplication::font());
    QWidget* plain = roled(QString());
    QWidget* list = roled(QStringLiteral("itemlist.view"));
    const QSize windowsPlain = m_windows->sizeFromContents(QStyle::CT_ItemViewItem, &item, {}, plain);
    const QSize commonPlain = m_common->sizeFromContents(QStyle::CT_ItemViewItem, &item, {}, plain);
    EXPECT_EQ(m_windows->sizeFromContents(QStyle::CT_ItemViewItem, &item, {}, list), windowsPlain + QSize(46, 16));
    EXPECT_EQ(m_common->sizeFromContents(QStyle::CT_ItemViewItem, &item, {}, list), commonPlain + QSize(23, 8));
}

TEST_F(StyleMetricsTest, MenuAndMenuBarSizes)
{
    QStyleOptionMenuItem item;
    item.menuItemType = QStyleOptionMenuItem::Separator;
    QWidget parent;
    parent.resize(200, 100);
    QWidget* popup = roled(QStringLiteral("menu.combobox"));
    popup->setParent(&parent);
    const QSize separator = m_windows->sizeFromContents(QStyle::CT_MenuItem, &item, {30, 10}, popup);
    popup->setParent(nullptr);
    EXPECT_EQ(separator, QSize(186, 1));
    item.menuItemType = QStyleOptionMenuItem::Normal;
    popup->setProperty("subMenu", true);
    EXPECT_NE(m_windows->sizeFromContents(QStyle::CT_MenuItem, &item, {30, 10}, popup).width(), 186);

    QStyleOptionMenuItem bar;
    QWidget* window = roled(QStringLiteral("window.main"));
    const QSize barSize = m_windows->sizeFromContents(QStyle::CT_MenuBar, &bar, {5, 5}, window);
    EXPECT_GE(barSize.width(), 22);
    EXPECT_EQ(barSize.height(), m_windows->pixelMetric(QStyle::PM_TitleBarHeight, &bar, window));

    // An empty menu (only its panel) has no size.
    QStyleOption menu;
    QWidget* combo = roled(QStringLiteral("menu.combobox"));
    EXPECT_EQ(m_windows->sizeFromContents(QStyle::CT_Menu, &menu, {-1, -1}, combo), QSize(0, 0));
    const QSize full = m_windows->sizeFromContents(QStyle::CT_Menu, &menu, {100, 40}, combo);
    EXPECT_EQ(full, m_common->sizeFromContents(QStyle::CT_Menu, &menu, {100, 40}, combo) + QSize(0, 2));
}

// The button's kinds reach the style through its style role, which is not
// the font role: the detail kind is ".sync_info_detail" there.
TEST_F(StyleMetricsTest, SecondaryButtonKindsGiveTheirIconSpacing)
{
    const struct {
        CIxoSecondaryButton::iconType type;
        int spacing;
    } cases[] = {
        {CIxoSecondaryButton::SyncDoneInfoDetail, 10},
        {CIxoSecondaryButton::UserDefined, 12},
        {CIxoSecondaryButton::TextLink, 4},
        {CIxoSecondaryButton::SyncDoneInfoHideShow, 4},
    };
    for (const auto& c : cases) {
        CIxoSecondaryButton button;
        button.setButtonType(c.type);
        EXPECT_EQ(m_windows->pixelMetric(QStyle::PixelMetric(QStyle::PM_CustomBase + 20), nullptr, &button), c.spacing)
            << c.type;
    }
}

} // namespace
