// Sub-element and sub-control rectangles of both layers, mirrored for
// right-to-left layouts.

#include "tests/UI-WidgetLibrary-Style/Application/StyleLayersTest.h"

#include <QApplication>
#include <QPushButton>
#include <QStyleOption>

namespace {

using StyleGeometryTest = StyleLayersTest;

// Builds a rectangle from inclusive corner coordinates, the way QRect's left, top, right and
// bottom read. For example, corners(15, 5, 84, 22) is 70 x 18.
QRect corners(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Both indicators are expected at the leading edge, whatever the widget's role.
TEST_F(StyleGeometryTest, CheckIndicatorsSitAtTheLeadingEdgeTwoPixelsLow)
{
    const struct {
        QStyle::SubElement element;
        Qt::LayoutDirection direction;
        QRect expected;
    } cases[] = {
        // 16 x 16 in 100 x 20: centred at top 2, then 2 lower.
        {QStyle::SE_CheckBoxIndicator, Qt::LeftToRight, QRect(0, 4, 16, 16)},
        {QStyle::SE_CheckBoxIndicator, Qt::RightToLeft, QRect(84, 4, 16, 16)},
        {QStyle::SE_RadioButtonIndicator, Qt::LeftToRight, QRect(0, 4, 16, 16)},
        {QStyle::SE_RadioButtonIndicator, Qt::RightToLeft, QRect(84, 4, 16, 16)},
    };
    QStyleOptionButton option;
    // Indicators are 16 x 16 in a 100 x 20 option. Centred vertically at (20 - 16) / 2 = 2, then 2
    // lower gives top 4. Right-to-left puts the left edge at 100 - 16 = 84.
    option.rect = QRect(0, 0, 100, 20);
    for (const auto& c : cases) {
        // Only the direction changes between rows; the same option is reused.
        option.direction = c.direction;
        EXPECT_EQ(m_windows->subElementRect(c.element, &option, roled(QStringLiteral("anything"))), c.expected)
            << c.element << " " << c.direction;
    }
}

// Contents start past the 16-pixel indicator and 12 pixels of spacing, at x 28. The 16-pixel icon
// is centred in 30 at y (30 - 16) / 2 = 7.
TEST_F(StyleGeometryTest, CheckBoxContentsClickAndFocusRectangles)
{
    QWidget* check = roled(QStringLiteral("checkbox"));
    CCheckBoxFocusStyleOption option;
    option.rect = QRect(0, 0, 200, 30);
    option.iconSize = QSize(16, 16);
    // Indicator 16 wide and 12 of spacing, icon centred vertically.
    EXPECT_EQ(m_windows->subElementRect(QStyle::SE_CheckBoxContents, &option, check), QRect(28, 7, 16, 16));
    option.direction = Qt::RightToLeft;
    // Mirrored: 200 - 28 - 16 = 156.
    EXPECT_EQ(m_windows->subElementRect(QStyle::SE_CheckBoxContents, &option, check), QRect(156, 7, 16, 16));
    option.direction = Qt::LeftToRight;
    // The radio button's click area is the whole option rectangle.
    EXPECT_EQ(m_windows->subElementRect(QStyle::SE_RadioButtonClickRect, &option, roled(QStringLiteral("radiobutton"))),
              option.rect);

    // The focus margins are read from the style, so the expected focus rectangle follows whatever
    // margins it reports.
    const int h = m_windows->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, check);
    const int v = m_windows->pixelMetric(QStyle::PM_FocusFrameVMargin, &option, check);
    // With focusAroundContents set, the focus rectangle is the contents rectangle grown by those
    // margins on every side.
    option.focusAroundContents = true;
    EXPECT_EQ(m_windows->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, check),
              QRect(28, 7, 16, 16).adjusted(-h, -v, h, v));
    // Without the flag, or from a plain option, the common layer answers.
    QStyleOptionButton plain;
    plain.rect = option.rect;
    plain.iconSize = option.iconSize;
    // A plain QStyleOptionButton cannot carry the flag, so the Windows layer gives the common
    // layer's answer.
    EXPECT_EQ(m_windows->subElementRect(QStyle::SE_CheckBoxFocusRect, &plain, check),
              m_windows->CIxoCommonStyle::subElementRect(QStyle::SE_CheckBoxFocusRect, &plain, check));
    // Contents need a button option.
    QStyleOption other;
    other.rect = option.rect;
    // A bare QStyleOption is not a button option, so the contents rectangle is null.
    EXPECT_TRUE(m_windows->subElementRect(QStyle::SE_CheckBoxContents, &other, check).isNull());
}

// Each row is checked against both layers with the same expectation, so the two layers agree on
// progress-bar contents.
TEST_F(StyleGeometryTest, ProgressBarContentsByRole)
{
    QStyleOptionProgressBar bar;
    bar.rect = QRect(0, 0, 200, 30);
    QStyleOption other;
    other.rect = bar.rect;
    // The band is 15 high in a 30-high bar; (30 - 15) / 2 = 7.5, and the expected top is 8.
    // Without a progress-bar option, an empty role, or the "phased" role, the result is null. The
    // "music.player" role expects an 8-high, zero-width rectangle even from a bare option.
    const struct {
        const char* role;
        const QStyleOption* option;
        QRect expected;
    } cases[] = {
        // A band as high as the 15-pixel groove, centred.
        {"progressbar", &bar, QRect(0, 8, 200, 15)},
        {"progressbar", &other, QRect()},
        {"progressbar.music.player", &other, QRect(0, 0, 0, 8)},
        {"", &bar, QRect()},
        {"progressbar.phased", &bar, QRect()},
    };
    for (const auto& c : cases) {
        QWidget* widget = roled(QLatin1String(c.role));
        EXPECT_EQ(m_windows->subElementRect(QStyle::SE_ProgressBarContents, c.option, widget), c.expected) << c.role;
        EXPECT_EQ(m_common->subElementRect(QStyle::SE_ProgressBarContents, c.option, widget), c.expected) << c.role;
    }
}

TEST_F(StyleGeometryTest, PushButtonContentsOfGradientButtons)
{
    QStyleOptionButton button;
    button.rect = QRect(0, 0, 100, 30);
    QWidget* black = roled(QStringLiteral("button.gradient.Black"));
    // In a 100 x 30 button, the contents are inset 15 on each side, 5 at the top and 7 at the
    // bottom. The focus rectangle is inset 6, 7 and 6 horizontally and vertically.
    EXPECT_EQ(m_windows->subElementRect(QStyle::SE_PushButtonContents, &button, black), corners(15, 5, 84, 22));
    EXPECT_EQ(m_windows->subElementRect(QStyle::SE_PushButtonFocusRect, &button, black), corners(6, 7, 93, 22));

    QWidget* tool = roled(QStringLiteral("button.gradient.Tool"));
    button.icon = QIcon(QPixmap(8, 8));
    // In the Windows layer, a Tool button with an icon and no text gets the whole rectangle, while
    // the common layer keeps the usual inset.
    EXPECT_EQ(m_windows->subElementRect(QStyle::SE_PushButtonContents, &button, tool), button.rect);
    EXPECT_EQ(m_common->subElementRect(QStyle::SE_PushButtonContents, &button, tool), corners(15, 5, 84, 22));
    button.text = QStringLiteral("Go");
    // Once the button has text, the Tool button is inset like the Black one.
    EXPECT_EQ(m_windows->subElementRect(QStyle::SE_PushButtonContents, &button, tool), corners(15, 5, 84, 22));

    setCurrentLanguageSetting(QStringLiteral("ara"));
    // The styles are rebuilt so they read the Arabic language just stored; the Black button's
    // contents then span y 0 to 28.
    makeStyles();
    EXPECT_EQ(m_windows->subElementRect(QStyle::SE_PushButtonContents, &button, black), corners(15, 0, 84, 28));
    QWidget* sync = roled(QStringLiteral("button.syncall"));
    // Up by 2 in all over Qt's answer in the Windows layer, by 1 in the common one.
    EXPECT_EQ(m_windows->subElementRect(QStyle::SE_PushButtonContents, &button, sync),
              m_windows->QWindowsStyle::subElementRect(QStyle::SE_PushButtonContents, &button, sync).translated(0, -2));
    EXPECT_EQ(m_common->subElementRect(QStyle::SE_PushButtonContents, &button, sync),
              m_common->QWindowsStyle::subElementRect(QStyle::SE_PushButtonContents, &button, sync).translated(0, -1));
}

TEST_F(StyleGeometryTest, ItemRowsCheckIndicatorTextAndBadge)
{
    QWidget* list = roled(QStringLiteral("itemlist.view"));
    CItemListRowStyleOption row;
    row.rect = QRect(0, 0, 300, 40);
    // No check indicator without the HasCheckIndicator feature.
    EXPECT_TRUE(m_windows->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &row, list).isNull());
    row.features |= QStyleOptionViewItem::HasCheckIndicator;
    // The indicator sits 10 from the left edge, and (40 - 16) / 2 = 12 from the top.
    EXPECT_EQ(m_windows->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &row, list), QRect(10, 12, 16, 16));

    QWidget* popup = roled(QStringLiteral("listpopup.view"));
    // In a list popup the text is inset 7 horizontally in the Windows layer and 3 in the common
    // layer, which also trims the last row.
    EXPECT_EQ(m_windows->subElementRect(QStyle::SE_ItemViewItemText, &row, popup), corners(7, 0, 292, 39));
    EXPECT_EQ(m_common->subElementRect(QStyle::SE_ItemViewItemText, &row, popup), corners(3, 0, 296, 38));

    // The suite's applications ask for these by number.
    EXPECT_EQ(StyleIds::SE_RowBadge, QStyle::SE_CustomBase + 0);
    EXPECT_EQ(StyleIds::SE_InsetContents, QStyle::SE_CustomBase + 1);
    EXPECT_EQ(IxoStyle::SE_BadgeText, QStyle::SE_CustomBase + 2);
    // The badge (16 x 16) sits 10 pixels from the row's far end, only when flagged.
    EXPECT_TRUE(m_windows->subElementRect(StyleIds::SE_RowBadge, &row, list).isNull());
    row.rowBadge = true;
    // The badge is placed 10 pixels from the row's far end: 300 - 10 - 16 = 274. Right-to-left, it
    // is placed 10 from the left.
    EXPECT_EQ(m_windows->subElementRect(StyleIds::SE_RowBadge, &row, list), QRect(274, 12, 16, 16));
    row.direction = Qt::RightToLeft;
    EXPECT_EQ(m_windows->subElementRect(StyleIds::SE_RowBadge, &row, list), QRect(10, 12, 16, 16));
    QStyleOptionViewItem plain;
    plain.rect = row.rect;
    // A plain view-item option gives no badge, even with the same rectangle.
    EXPECT_TRUE(m_windows->subElementRect(StyleIds::SE_RowBadge, &plain, list).isNull());

    EXPECT_EQ(m_windows->subElementRect(StyleIds::SE_InsetContents, &plain, list), corners(11, 8, 288, 29));
    // In the common layer, SE_BadgeText with a plain option spans the full width and stops two
    // rows short of the bottom.
    EXPECT_EQ(m_common->subElementRect(IxoStyle::SE_BadgeText, &plain, list), corners(0, 0, 299, 37));
}

TEST_F(StyleGeometryTest, LineEditContentsLeaveRoomForFilterAndButton)
{
    QStyleOptionFrame option;
    option.rect = QRect(0, 0, 200, 24);
    QWidget* editor = roled(QStringLiteral("lineeditor"));
    // Neither a filter picture nor a button: 7 on each side.
    EXPECT_EQ(m_common->subElementRect(QStyle::SE_LineEditContents, &option, editor), corners(7, 0, 192, 23));
    EXPECT_EQ(m_windows->subElementRect(QStyle::SE_LineEditContents, &option, editor), corners(7, 0, 192, 23));

    editor->setProperty("filterPixmap", QPixmap(20, 20));
    editor->setProperty("icon", QIcon());
    editor->setProperty("iconSize", QSize(14, 14));
    // The button only counts once it is visible, and in Qt a child reports visible only after its
    // parent is shown too, hence both show calls.
    auto* clear = new QPushButton(editor);
    clear->show();
    editor->show();
    // The filter picture and the button narrow the contents to x 28 to 177.
    EXPECT_EQ(m_common->subElementRect(QStyle::SE_LineEditContents, &option, editor), corners(28, 0, 177, 23));
    option.direction = Qt::RightToLeft;
    // Right-to-left mirrors within 0..199: 199 - 177 = 22 and 199 - 28 = 171.
    EXPECT_EQ(m_common->subElementRect(QStyle::SE_LineEditContents, &option, editor), corners(22, 0, 171, 23));
    clear->hide();
    option.direction = Qt::LeftToRight;
    // With the button hidden, the right edge returns to the plain 7-pixel margin (192); the filter
    // picture still keeps the left edge at 28.
    EXPECT_EQ(m_common->subElementRect(QStyle::SE_LineEditContents, &option, editor), corners(28, 0, 192, 23));

    // Other roles get the whole rectangle; no option, nothing.
    EXPECT_EQ(m_common->subElementRect(QStyle::SE_LineEditContents, &option, roled(QStringLiteral("x"))), option.rect);
    // With a null option the result is a null rectangle.
    EXPECT_TRUE(m_common->subElementRect(QStyle::SE_LineEditContents, nullptr, editor).isNull());
}

TEST_F(StyleGeometryTest, FrameContentsGrowByOnePerLayer)
{
    QStyleOptionFrame frame;
    frame.rect = QRect(0, 0, 100, 50);
    QWidget* plain = roled(QString());
    // Each layer grows Qt's frame contents: 1 pixel on every side in the common layer, 2 in the
    // Windows layer.
    EXPECT_EQ(m_common->subElementRect(QStyle::SE_FrameContents, &frame, plain),
              m_common->QWindowsStyle::subElementRect(QStyle::SE_FrameContents, &frame, plain).adjusted(-1, -1, 1, 1));
    EXPECT_EQ(m_windows->subElementRect(QStyle::SE_FrameContents, &frame, plain),
              m_windows->QWindowsStyle::subElementRect(QStyle::SE_FrameContents, &frame, plain).adjusted(-2, -2, 2, 2));
    QWidget* list = roled(QStringLiteral("listwidget"));
    // For the list widget role, the Windows layer's shaped-frame contents start 4 pixels lower
    // than the common layer's.
    EXPECT_EQ(m_windows->subElementRect(QStyle::SE_ShapedFrameContents, &frame, list).top(),
              m_common->subElementRect(QStyle::SE_ShapedFrameContents, &frame, list).top() + 4);
}

// A sub-control paired with the rectangle expected for it; the scroll-bar, spin-box and combo-box
// tests share it.
struct ScrollCase {
    QStyle::SubControl control;
    QRect expected;
};

TEST_F(StyleGeometryTest, VerticalScrollBarLayout)
{
    QWidget* bar = roled(QStringLiteral("scrollbar"));
    QStyleOptionSlider option;
    option.rect = QRect(0, 0, 15, 200);
    option.orientation = Qt::Vertical;
    option.minimum = 0;
    option.maximum = 100;
    option.pageStep = 10;
    // The buttons take 0..15 and 184..199, leaving 170 pixels between them.
    option.sliderPosition = 0;
    // len 170; slider 170 x 10 / 110 = 15, raised to 20.
    const ScrollCase cases[] = {
        {QStyle::SC_ScrollBarSlider, corners(0, 15, 14, 34)},
        {QStyle::SC_ScrollBarGroove, corners(0, 17, 14, 180)},
        {QStyle::SC_ScrollBarAddLine, corners(0, 184, 14, 199)},
        {QStyle::SC_ScrollBarSubLine, corners(0, 0, 14, 15)},
        {QStyle::SC_ScrollBarSubPage, corners(0, 15, 14, 14)},
        {QStyle::SC_ScrollBarAddPage, corners(0, 35, 14, 184)},
    };
    for (const ScrollCase& c : cases)
        EXPECT_EQ(m_windows->subControlRect(QStyle::CC_ScrollBar, &option, c.control, bar), c.expected) << c.control;
    // At the maximum, the 20-pixel slider ends at 184: it starts at 15 + (170 - 20) = 165.
    option.sliderPosition = 100;
    EXPECT_EQ(m_windows->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar),
              corners(0, 165, 14, 184));
    // An empty range: the slider fills the bar between its buttons.
    option.maximum = 0;
    // With range 0, the slider length is 170 x 10 / 10 = 170, covering 15 to 184.
    EXPECT_EQ(m_windows->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar),
              corners(0, 15, 14, 184));
    // A huge range always gets the smallest slider.
    option.maximum = 1 << 30;
    option.pageStep = 1 << 29;
    option.sliderPosition = 0;
    EXPECT_EQ(m_windows->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar),
              corners(0, 15, 14, 34));
}

TEST_F(StyleGeometryTest, HorizontalScrollBarLayoutAndMirroring)
{
    QWidget* bar = roled(QStringLiteral("scrollbar"));
    QStyleOptionSlider option;
    option.rect = QRect(0, 0, 200, 15);
    option.orientation = Qt::Horizontal;
    option.maximum = 100;
    option.pageStep = 100;
    // A page step equal to the range gives a slider of 170 x 100 / 200 = 85, halfway along the
    // track.
    option.sliderPosition = 50;
    // len 170, slider 85, start 15 + 43 (42.5 rounded).
    const ScrollCase cases[] = {
        {QStyle::SC_ScrollBarSubLine, corners(0, 0, 15, 14)},
        {QStyle::SC_ScrollBarAddLine, corners(184, 0, 199, 14)},
        {QStyle::SC_ScrollBarSlider, corners(58, 0, 142, 14)},
        {QStyle::SC_ScrollBarSubPage, corners(15, 0, 57, 14)},
        {QStyle::SC_ScrollBarAddPage, corners(143, 0, 184, 14)},
        {QStyle::SC_ScrollBarGroove, corners(15, 0, 184, 14)},
    };
    for (const ScrollCase& c : cases)
        EXPECT_EQ(m_windows->subControlRect(QStyle::CC_ScrollBar, &option, c.control, bar), c.expected) << c.control;
    option.direction = Qt::RightToLeft;
    // Right-to-left mirrors every part within 0..199: SubLine moves to 199 - 15 = 184.
    EXPECT_EQ(m_windows->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSubLine, bar),
              corners(184, 0, 199, 14));
    // The slider's 58..142 becomes 199 - 142 = 57 to 199 - 58 = 141.
    EXPECT_EQ(m_windows->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar),
              corners(57, 0, 141, 14));
}

TEST_F(StyleGeometryTest, MiniScrollBarHasNoButtonsAndTheAddPageWinsTheSharedRow)
{
    QWidget* bar = roled(QStringLiteral("scrollbar.mini"));
    QStyleOptionSlider option;
    option.rect = QRect(0, 0, 8, 100);
    option.orientation = Qt::Vertical;
    option.maximum = 100;
    option.pageStep = 100;
    option.sliderPosition = 0;
    // Slider 100 x 100 / 200 = 50 at 0.
    EXPECT_EQ(m_windows->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar), corners(0, 0, 7, 49));
    // AddPage starts on row 49, the slider's last row, so the two overlap on that row.
    EXPECT_EQ(m_windows->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddPage, bar), corners(0, 49, 6, 98));
    EXPECT_TRUE(m_windows->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarAddLine, bar).isNull());
    EXPECT_EQ(m_windows->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar), option.rect);

    // A point on the shared row 49 hits AddPage; one row up, it hits the slider.
    EXPECT_EQ(m_windows->hitTestComplexControl(QStyle::CC_ScrollBar, &option, QPoint(3, 49), bar), QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(m_windows->hitTestComplexControl(QStyle::CC_ScrollBar, &option, QPoint(3, 48), bar), QStyle::SC_ScrollBarSlider);

    // Range and page step both 0: the slider is the whole bar.
    option.maximum = 0;
    option.pageStep = 0;
    // Range and page step are both 0, leaving nothing to divide by; the slider is expected to span
    // all 100 pixels.
    EXPECT_EQ(m_windows->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar), corners(0, 0, 7, 99));
}

TEST_F(StyleGeometryTest, SpinBoxAndComboBoxParts)
{
    QStyleOptionSpinBox spin;
    spin.rect = QRect(0, 0, 100, 27);
    // The expected rectangles below therefore hold for both directions.
    spin.direction = Qt::RightToLeft; // spin-box parts are never mirrored
    const ScrollCase spinCases[] = {
        {QStyle::SC_SpinBoxFrame, corners(0, 0, 72, 26)},
        {QStyle::SC_SpinBoxUp, corners(74, 0, 84, 12)},
        {QStyle::SC_SpinBoxDown, corners(76, 13, 86, 25)},
        {QStyle::SC_SpinBoxEditField, corners(12, 5, 71, 20)},
    };
    for (const ScrollCase& c : spinCases)
        EXPECT_EQ(m_windows->subControlRect(QStyle::CC_SpinBox, &spin, c.control, nullptr), c.expected) << c.control;

    QStyleOptionComboBox combo;
    combo.rect = QRect(0, 0, 150, 30);
    // The combo-box frame is 24 high and sits at the bottom of the 30-high rectangle.
    EXPECT_EQ(m_windows->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxFrame, nullptr), QRect(0, 6, 150, 24));
    EXPECT_EQ(m_windows->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxEditField, nullptr),
              corners(10, 9, 128, 24));
    combo.direction = Qt::RightToLeft;
    // The edit field mirrors within 0..149: 149 - 128 = 21 and 149 - 10 = 139.
    EXPECT_EQ(m_windows->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxEditField, nullptr),
              corners(21, 9, 139, 24));
    // The Windows popup is the common layer's popup inset 7 horizontally and 3 vertically.
    EXPECT_EQ(m_windows->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxListBoxPopup, nullptr),
              m_common->subControlRect(QStyle::CC_ComboBox, &combo, QStyle::SC_ComboBoxListBoxPopup, nullptr)
                  .adjusted(7, 3, -7, -3));

    QStyleOptionTitleBar title;
    title.rect = QRect(0, 0, 300, 30);
    title.subControls = QStyle::SC_All;
    title.titleBarFlags = Qt::WindowSystemMenuHint | Qt::WindowTitleHint;
    // The Windows layer's system-menu button is the common one moved 4 right and 2 down.
    EXPECT_EQ(m_windows->subControlRect(QStyle::CC_TitleBar, &title, QStyle::SC_TitleBarSysMenu, nullptr),
              m_common->subControlRect(QStyle::CC_TitleBar, &title, QStyle::SC_TitleBarSysMenu, nullptr).translated(4, 2));
}

TEST_F(StyleGeometryTest, SliderLeavesRoomForItsIcons)
{
    QWidget* slider = roled(QStringLiteral("slider"));
    QStyleOptionSlider option;
    option.rect = QRect(0, 0, 200, 20);
    option.orientation = Qt::Horizontal;
    option.maximum = 100;
    option.sliderPosition = 0;
    // Without icon properties the groove spans the full 200 pixels.
    const QRect plainGroove = m_common->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
    EXPECT_EQ(plainGroove.left(), 0);
    EXPECT_EQ(plainGroove.right(), 199);

    slider->setProperty("minimumIcon", QPixmap(10, 10));
    slider->setProperty("maximumIcon", QPixmap(20, 20));
    const QRect groove = m_common->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, slider);
    // Each icon takes its width plus 2: the 10-pixel minimum icon gives left 12, and the 20-pixel
    // maximum icon gives right 199 - 22 = 177.
    EXPECT_EQ(groove.left(), 12);
    EXPECT_EQ(groove.right(), 177);
    const QRect handle = m_common->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider);
    EXPECT_EQ(handle.left(), 12);
    EXPECT_EQ(handle.width(), 16);
    option.sliderPosition = 100;
    // span 200 - 12 - 22 - 16 = 150.
    EXPECT_EQ(m_common->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).left(), 162);
    option.direction = Qt::RightToLeft;
    // Right-to-left, the maximum end is on the left, so at the maximum the handle sits just past
    // the 22 pixels of the maximum icon. The Windows layer gives the same answer.
    EXPECT_EQ(m_common->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).left(), 22);
    EXPECT_EQ(m_windows->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).left(), 22);
}

} // namespace
