// Pixel metrics and content sizes of both layers.

#include "tests/UI-WidgetLibrary-Style/Application/StyleLayersTest.h"

#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"

#include <QApplication>
#include <QStyleOption>
#include <QToolButton>

namespace {

using namespace IxoStyle;
using namespace StyleIds;
using StyleMetricsTest = StyleLayersTest;

// One table row: the metric, the role given to the probe widget, and the expected answers of the
// Windows and common layers. In the answer columns, -1 means Qt's Windows answer and -2 means not
// checked.
struct MetricCase {
    unsigned metric;
    const char* role;
    int windows;
    int common;
};

// Like MetricCase, except that number is the expected offset from PM_CustomBase, which the loop
// below checks against the named metric.
struct CustomMetricCase {
    QStyle::PixelMetric metric;
    unsigned number;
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
    };
    // The library's own metrics, by name; the number is what the suite's
    // applications ask for.
    const CustomMetricCase customCases[] = {
        {PM_WindowBottomStripHeight, 0x00, "", 100, 100},
        {PM_MainToolBarHeight, 0x01, "", 45, 45},
        {PM_WaitAnimationFrameCount, 0x02, "", 8, 8},
        {PM_DialogBottomFrameHeight, 0x03, "", 65, 65},
        {PM_CarouselBallHeight, 0x04, "", 12, 12},
        // The action tool tip: its pointer piece's height (body and arrow),
        // and the widths of the pointer and both ends.
        {PM_ActionToolTipHeight, 0x05, "", 36, 36},
        {PM_ActionToolTipMinimumWidth, 0x06, "", 44, 44},
        {PM_ArrowToolTipOffset, 0x07, "", -1, -1},
        {PM_PaneHeaderHeight, 0x08, "", 28, 28},
        {PM_PhasedBarMiddleHeight, 0x09, "", 0, 0}, // the phased bar's middle image is not shipped
        {PM_ProgressBarTextGap, 0x0A, "", 7, 7},
        {PM_LargerTextSize, 0x0B, "", 11, 11},
        {PM_LargeTextSize, 0x0C, "", 10, 10},
        {PM_SuiteSharedLength, 0x0D, "", 41, 41},
        {PM_SplitterMaskedRows, 0x0E, "", 7, 7},
        {PM_SplitterHandleWidth, 0x0F, "", 6, 6},
        {PM_SuiteCommonLength, 0x10, "", 8, 8},
        {PM_LineEditFilterMargin, 0x11, "", 7, 15},
        {PM_ArrowToolTipDepth, 0x12, "", -1, -1},
        {PM_IndicatorIconSpacing, 0x13, "", 12, 12},
        {PM_ButtonIconTextSpacing, 0x14, "button.secondary", 4, 4},
        {PM_ButtonIconTextSpacing, 0x14, "button.secondary.user", 12, 4},
        {PM_ButtonIconTextSpacing, 0x14, "button.secondary.sync_info_detail", 10, 4},
        {PM_ButtonIconTextSpacing, 0x14, "button.gradient.Black", 10, 10},
        {customMetric(0x15), 0x15, "", -1, -1}, // no metric of this number
        {PM_FullScreenToolBarWidth, 0x16, "", 0, -1},
        {PM_VideosBackgroundHeight, 0x17, "", 40, -1},
        {PM_FullScreenSeekLength, 0x18, "", 180, -1},
        {PM_FullScreenToolBarHeight, 0x19, "", 40, -1},
        {PM_MainSplitterTopMargin, 0x1A, "", 0, 0},
        {PM_BrandStripeHeight, 0x1B, "", 5, 5},
        {PM_CompactLanguageGap, 0x1C, "", 60, -1},
        {PM_CompactLanguageWidth, 0x1D, "", 150, -1},
        {customMetric(0x1E), 0x1E, "", -1, -1}, // nor of any above the last
    };
    // Makes one probe widget per call (an empty role leaves it without the property) and asks Qt's
    // style first. That answer replaces -1 in either column, and a common value of -2 skips the
    // common layer. For example, PM_MenuButtonIndicator must be 13 in the Windows layer and
    // whatever Qt answers in the common one.
    const auto check = [this](QStyle::PixelMetric metric, const QString& label, const char* role, int windows,
                              int common) {
        QWidget* widget = roled(QLatin1String(role));
        const int qt = m_qt->pixelMetric(metric, nullptr, widget);
        const QString where = QStringLiteral("%1 role \"%2\"").arg(label, QLatin1String(role));
        EXPECT_EQ(m_windows->pixelMetric(metric, nullptr, widget), windows == -1 ? qt : windows) << qPrintable(where);
        if (common != -2) {
            EXPECT_EQ(m_common->pixelMetric(metric, nullptr, widget), common == -1 ? qt : common) << qPrintable(where);
        }
    };
    for (const MetricCase& c : cases)
        check(QStyle::PixelMetric(c.metric), QStringLiteral("metric 0x%1").arg(c.metric, 0, 16), c.role, c.windows,
              c.common);
    for (const CustomMetricCase& c : customCases) {
        const QString label = QStringLiteral("custom metric 0x%1").arg(c.number, 0, 16);
        // Checks the name-to-number binding; for example, PM_ButtonIconTextSpacing must equal
        // PM_CustomBase + 0x14.
        EXPECT_EQ(unsigned(c.metric), unsigned(QStyle::PM_CustomBase) + c.number) << qPrintable(label);
        check(c.metric, label, c.role, c.windows, c.common);
    }
}

// Only a text edit with backgroundVisible set gets the 6-pixel frame. Setting the property back to
// false returns the Windows layer to the 2 it gives in the role table.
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
        int windowsLarger, commonLarger, compactGap, compactWidth;
    } cases[] = {
        {"", 11, 11, 60, 150},
        {"ara", 13, 12, 30, 250},
        {"jpn", 11, 13, 30, 250},
        {"vie", 11, 11, 60, 150},
        {"hin", 11, 11, 30, 250},
    };
    for (const auto& c : cases) {
        // The layers are rebuilt after the language setting changes, because the fixture builds
        // them once in SetUp before any setting is made.
        setCurrentLanguageSetting(QLatin1String(c.language));
        makeStyles();
        EXPECT_EQ(m_windows->pixelMetric(PM_LargerTextSize), c.windowsLarger) << c.language;
        // In every case the Windows layer's large size is one below its larger size; for example,
        // Arabic gives 13 and 12.
        EXPECT_EQ(m_windows->pixelMetric(PM_LargeTextSize), c.windowsLarger - 1) << c.language;
        // The common layer can differ from the Windows layer: 12 against 13 for Arabic, and 13
        // against 11 for Japanese.
        EXPECT_EQ(m_common->pixelMetric(PM_LargerTextSize), c.commonLarger) << c.language;
        // Arabic, Japanese and Hindi take the compact layout (gap 30, width 250); the default and
        // Vietnamese keep 60 and 150.
        EXPECT_EQ(m_windows->pixelMetric(PM_CompactLanguageGap), c.compactGap) << c.language;
        EXPECT_EQ(m_windows->pixelMetric(PM_CompactLanguageWidth), c.compactWidth) << c.language;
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
        // Orientation matters only for the regular bar's slider minimum: 20 vertical and 30
        // horizontal. The mini bar gives 8 and 16 either way.
        option.orientation = c.orientation;
        const QString label = QStringLiteral("%1 %2").arg(QLatin1String(c.role)).arg(int(c.orientation));
        EXPECT_EQ(m_windows->pixelMetric(QStyle::PM_ScrollBarExtent, &option, bar), c.extent) << qPrintable(label);
        EXPECT_EQ(m_windows->pixelMetric(QStyle::PM_ScrollBarSliderMin, &option, bar), c.sliderMin) << qPrintable(label);
    }
    // Without a slider option the common layer answers.
    QWidget* mini = roled(QStringLiteral("scrollbar.mini"));
    // Without a slider option, the mini role is ignored: the extent is the regular 15 and the
    // slider minimum is Qt's.
    EXPECT_EQ(m_windows->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, mini), 15);
    EXPECT_EQ(m_windows->pixelMetric(QStyle::PM_ScrollBarSliderMin, nullptr, mini),
              m_qt->pixelMetric(QStyle::PM_ScrollBarSliderMin, nullptr, mini));
}

TEST_F(StyleMetricsTest, MainTitleBarHeightIsTheLargerOfFontAndScaledImage)
{
    QWidget* window = roled(QStringLiteral("window.main"));
    // The application font is process-wide, so it is saved here and restored after the loop to
    // keep it from leaking into later tests.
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
        // The 22-pixel picture scales with the DPI: 22 at 96, 22 * 120 / 96 = 27.5 shown as 27 at
        // 120, and 22 * 144 / 96 = 33 at 144.
        setProfile(QStringLiteral("System/ScreenDpi"), QLatin1String(c.dpi));
        QFont font = original;
        if (c.fontPixels)
            font.setPixelSize(c.fontPixels);
        QApplication::setFont(font);
        // With expected 0, the font wins; a 60-pixel font, for instance, is taller than any scaled
        // picture here.
        const int expected = c.expected ? c.expected : QFontMetrics(font).height() + 8;
        EXPECT_EQ(m_windows->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), expected) << c.dpi;
    }
    QApplication::setFont(original);
}

TEST_F(StyleMetricsTest, ArrowToolTipOffsetAndDepth)
{
    CIxoStyleOptionArrowToolTip option;
    // A 200 x 50 tool tip; the table's own comments trace the offsets for this rect.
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
        EXPECT_EQ(m_windows->pixelMetric(PM_ArrowToolTipOffset, &option), c.windowsOffset)
            << c.orientation << " " << int(c.alignment);
        EXPECT_EQ(m_common->pixelMetric(PM_ArrowToolTipOffset, &option), c.commonOffset)
            << c.orientation << " " << int(c.alignment);
        // The depth depends only on orientation: 7 vertical and 3 horizontal, whatever the
        // alignment.
        EXPECT_EQ(m_windows->pixelMetric(PM_ArrowToolTipDepth, &option), c.depth);
    }
    // A plain option is not an arrow tool tip.
    QStyleOption plain;
    // A plain option makes the Windows layer give the same answer Qt's style gives for that metric
    // number.
    EXPECT_EQ(m_windows->pixelMetric(PM_ArrowToolTipDepth, &plain), m_qt->pixelMetric(PM_ArrowToolTipDepth, &plain));
}

TEST_F(StyleMetricsTest, FullScreenToolBarSizes)
{
    CFullScreenToolBarStyleOption bar;
    bar.mode = 0;
    // Mode 0 adds six parts: five 32-pixel parts and a 320-pixel part, 480 in all. Mode 1 drops
    // one 32-pixel part, giving 448.
    EXPECT_EQ(m_windows->pixelMetric(PM_FullScreenToolBarWidth, &bar), 32 + 32 + 32 + 320 + 32 + 32);
    bar.mode = 1;
    EXPECT_EQ(m_windows->pixelMetric(PM_FullScreenToolBarWidth, &bar), 32 + 32 + 320 + 32 + 32);

    QStyleOption option;
    // The fullscreen toolbar roles set the icon sizes; any other button role gets 16.
    EXPECT_EQ(m_windows->pixelMetric(QStyle::PM_SmallIconSize, &option, roled(QStringLiteral("button.fullscreen_toolbar.next"))), 32);
    EXPECT_EQ(m_windows->pixelMetric(QStyle::PM_ButtonIconSize, &option, roled(QStringLiteral("button.fullscreen_toolbar.zoomBar"))), 320);
    EXPECT_EQ(m_windows->pixelMetric(QStyle::PM_ButtonIconSize, &option, roled(QStringLiteral("button.other"))), 16);
    // roledAs creates a real QToolButton, because the 32-pixel play icon is given only to a tool
    // button carrying the role.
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
    // (-2, -2) marks Qt's answer, so that (-1, -1), the invalid size, can itself be an expected
    // answer.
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
        // For the sentinel, Qt's style is asked with the same option, contents and widget.
        const QSize common = c.common == qt ? m_qt->sizeFromContents(c.type, &plain, c.contents, widget) : c.common;
        EXPECT_EQ(m_common->sizeFromContents(c.type, &plain, c.contents, widget), common) << qPrintable(label);
    }
}

TEST_F(StyleMetricsTest, ContentSizesThatReadTheOption)
{
    QStyleOptionButton button;
    // The expectations below are computed from these same metrics, so they hold whatever the test
    // machine's font is.
    button.fontMetrics = QFontMetrics(QApplication::font());
    button.text = QStringLiteral("Download maps");
    const QFontMetrics& fm = button.fontMetrics;

    QWidget* download = roled(QStringLiteral("button.downloadmap"));
    // The download button is the text's advance plus 18 by its height plus 6, grown to at least 32
    // x 32.
    const QSize downloadSize(fm.horizontalAdvance(button.text) + 18, fm.height() + 6);
    EXPECT_EQ(m_windows->sizeFromContents(QStyle::CT_PushButton, &button, {}, download), downloadSize.expandedTo({32, 32}));

    QWidget* sync = roled(QStringLiteral("button.syncall"));
    // Sync-all uses the tight bounding box plus 30 by 10 in the Windows layer, with a minimum of
    // 26 x 26. The common layer uses the ordinary bounding box plus 14 by 6, with a minimum width
    // of 28.
    EXPECT_EQ(m_windows->sizeFromContents(QStyle::CT_PushButton, &button, {}, sync),
              (fm.tightBoundingRect(button.text).size() + QSize(30, 10)).expandedTo({26, 26}));
    EXPECT_EQ(m_common->sizeFromContents(QStyle::CT_PushButton, &button, {}, sync),
              (fm.boundingRect(button.text).size() + QSize(14, 6)).expandedTo({28, 0}));

    EXPECT_EQ(m_windows->sizeFromContents(CT_TextButton, &button, {}, nullptr),
              fm.size(Qt::AlignHCenter | Qt::AlignVCenter, button.text) + QSize(26, 13));

    // A radio button without text is its indicator; with text Qt measures it.
    QStyleOptionButton radio;
    // With no text, the radio button's size is just its 16 x 16 indicator.
    EXPECT_EQ(m_windows->sizeFromContents(QStyle::CT_RadioButton, &radio, {}, nullptr), QSize(16, 16));
    radio.text = QStringLiteral("Repair");
    EXPECT_NE(m_windows->sizeFromContents(QStyle::CT_RadioButton, &radio, {40, 14}, nullptr), QSize(16, 16));

    QStyleOptionProgressBar bar;
    bar.fontMetrics = fm;
    QWidget* progress = roled(QStringLiteral("progressbar"));
    // Without visible text, the bar is 15 high. Visible text adds its bounding height; the phased
    // role in the common layer starts from 27 instead.
    EXPECT_EQ(m_windows->sizeFromContents(QStyle::CT_ProgressBar, &bar, {100, 5}, progress), QSize(100, 15));
    bar.textVisible = true;
    bar.text = QStringLiteral("50 %");
    EXPECT_EQ(m_windows->sizeFromContents(QStyle::CT_ProgressBar, &bar, {100, 5}, progress),
              QSize(100, 15 + fm.boundingRect(bar.text).height()));
    EXPECT_EQ(m_common->sizeFromContents(QStyle::CT_ProgressBar, &bar, {100, 5}, roled(QStringLiteral("progressbar.phased"))),
              QSize(100, 27 + fm.boundingRect(bar.text).height()));
    // A role the common layer does not size keeps the given contents, 100 x 50.
    EXPECT_EQ(m_common->sizeFromContents(QStyle::CT_ProgressBar, &bar, {100, 50}, roled(QStringLiteral("other"))),
              QSize(100, 50));

    QStyleOptionSpinBox spin;
    const QSize qtSpin = m_qt->sizeFromContents(QStyle::CT_SpinBox, &spin, {40, 14}, nullptr);
    // The spin box is 15 wider than Qt's and always 27 high.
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
    // The item-list role adds 46 x 16 in the Windows layer and 23 x 8 in the common one, over the
    // same item without the role.
    EXPECT_EQ(m_windows->sizeFromContents(QStyle::CT_ItemViewItem, &item, {}, list), windowsPlain + QSize(46, 16));
    EXPECT_EQ(m_common->sizeFromContents(QStyle::CT_ItemViewItem, &item, {}, list), commonPlain + QSize(23, 8));
}

TEST_F(StyleMetricsTest, MenuAndMenuBarSizes)
{
    QStyleOptionMenuItem item;
    item.menuItemType = QStyleOptionMenuItem::Separator;
    QWidget parent;
    // With the combo popup inside a 200-wide parent, a separator is 186 wide and 1 high.
    parent.resize(200, 100);
    QWidget* popup = roled(QStringLiteral("menu.combobox"));
    popup->setParent(&parent);
    const QSize separator = m_windows->sizeFromContents(QStyle::CT_MenuItem, &item, {30, 10}, popup);
    // The popup is unparented at once because it belongs to the fixture's list, and the stack-held
    // parent would otherwise delete it on leaving scope.
    popup->setParent(nullptr);
    EXPECT_EQ(separator, QSize(186, 1));
    item.menuItemType = QStyleOptionMenuItem::Normal;
    // A normal item in a popup marked as a submenu must not get the separator's width.
    popup->setProperty("subMenu", true);
    EXPECT_NE(m_windows->sizeFromContents(QStyle::CT_MenuItem, &item, {30, 10}, popup).width(), 186);

    QStyleOptionMenuItem bar;
    QWidget* window = roled(QStringLiteral("window.main"));
    const QSize barSize = m_windows->sizeFromContents(QStyle::CT_MenuBar, &bar, {5, 5}, window);
    EXPECT_GE(barSize.width(), 22);
    // The menu bar in the main window is as tall as that window's title bar, and at least 22 wide.
    EXPECT_EQ(barSize.height(), m_windows->pixelMetric(QStyle::PM_TitleBarHeight, &bar, window));

    // An empty menu (only its panel) has no size.
    QStyleOption menu;
    QWidget* combo = roled(QStringLiteral("menu.combobox"));
    // Contents of -1 x -1 yield 0 x 0. With real contents, the Windows layer is 2 taller than the
    // common one.
    EXPECT_EQ(m_windows->sizeFromContents(QStyle::CT_Menu, &menu, {-1, -1}, combo), QSize(0, 0));
    const QSize full = m_windows->sizeFromContents(QStyle::CT_Menu, &menu, {100, 40}, combo);
    EXPECT_EQ(full, m_common->sizeFromContents(QStyle::CT_Menu, &menu, {100, 40}, combo) + QSize(0, 2));
}

// The button's kinds reach the style through its style role, which is not
// the font role: the detail kind is ".sync_info_detail" there.
TEST_F(StyleMetricsTest, SecondaryButtonKindsGiveTheirIconSpacing)
{
    const struct {
        // Each button kind sets a style role; only the sync-detail kind (10) and the user-defined
        // kind (12) change the 4-pixel spacing.
        CIxoSecondaryButton::iconType type;
        int spacing;
    } cases[] = {
        {CIxoSecondaryButton::SyncDoneInfoDetail, 10},
        {CIxoSecondaryButton::UserDefined, 12},
        {CIxoSecondaryButton::TextLink, 4},
        {CIxoSecondaryButton::SyncDoneInfoHideShow, 4},
    };
    for (const auto& c : cases) {
        // A fresh button per case, so one case's style role cannot carry over to the next.
        CIxoSecondaryButton button;
        button.setButtonType(c.type);
        EXPECT_EQ(m_windows->pixelMetric(PM_ButtonIconTextSpacing, nullptr, &button), c.spacing)
            << c.type;
    }
}

} // namespace
