// Item-list rows, bridge tool buttons and tabs as both layers draw them:
// what reaches the primitives (check indicator, focus frame), the pixels of
// the row's fill, separator and text, the button's background and icon, the
// tab's image, and pictures of each.

#include "tests/UI-WidgetLibrary-Style/Application/StyleTest.h"

#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "tests/support/widgets/WidgetScreenshot.h"

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QProxyStyle>
#include <QStandardItemModel>
#include <QTabBar>
#include <QToolButton>

#include <memory>

namespace {

// The layer under test behind a proxy that records the primitives and
// controls the layer asks of itself.
class RecordingProxy : public QProxyStyle
{
public:
    // The state and rectangle are copied when the primitive is requested, so each record keeps
    // what the layer passed even if the option is reused afterwards.
    struct Record {
        QStyle::PrimitiveElement primitive;
        QStyle::State state;
        QRect rect;
        QColor background; // focus frames
    };
    using QProxyStyle::QProxyStyle;

    // Because QProxyStyle makes itself the base style's proxy, primitives the layer requests
    // through proxy() also come through here and get recorded.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        Record record{element, option->state, option->rect, QColor()};
        // The background is filled in only for focus-rect options; every other record keeps an
        // invalid QColor.
        if (const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option))
            record.background = focus->backgroundColor;
        primitives.append(record);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        // One entry is recorded per tab label drawn; an empty QSize marks a tab without an icon.
        if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option); tab && element == CE_TabBarTabLabel)
            tabIconSizes.append(tab->icon.isNull() ? QSize() : tab->iconSize);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
    QList<Record> recordsOf(QStyle::PrimitiveElement element) const
    {
        QList<Record> found;
        for (const Record& record : primitives) {
            if (record.primitive == element)
                found << record;
        }
        return found;
    }

    // These members are mutable because the QStyle overrides that fill them are const. Tests clear
    // primitives before each case they count.
    mutable QList<Record> primitives;
    mutable QList<QSize> tabIconSizes;
};

// The colours are kept far apart, at least 40 per channel, so hasColour can tell text, highlighted
// text and background apart. kSeparator is never put in a palette; it is the colour the style is
// expected to draw on its own.
const QColor kBase(255, 255, 255);
const QColor kAlternate(230, 240, 255);
const QColor kText(0, 0, 255);
const QColor kHighlightedText(255, 0, 0);
const QColor kHighlight(40, 90, 160);
const QColor kSeparator(221, 221, 221);

enum class Layer { Windows, Common };

class ItemDrawingTest : public StyleTest, public ::testing::WithParamInterface<Layer>
{
protected:
    void SetUp() override
    {
        StyleTest::SetUp();
        // The parameter picks the layer under test. QProxyStyle takes ownership of the layer
        // passed to it, so resetting m_style deletes both.
        QStyle* layer = GetParam() == Layer::Windows ? static_cast<QStyle*>(new CIxoWindowsStyle(installerRoot()))
                                                     : new CIxoCommonStyle(installerRoot());
        m_style = std::make_unique<RecordingProxy>(layer);
        m_model.setColumnCount(1);
        for (int row = 0; row < 4; ++row)
            m_model.appendRow(new QStandardItem(QStringLiteral("Row %1").arg(row)));
        m_view.setModel(&m_model);
        m_view.setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.itemlist.view"));
        m_view.setAlternatingRowColors(true);
    }
    void TearDown() override
    {
        // The proxy and its layer are destroyed before the base fixture's own teardown runs.
        m_style.reset();
        StyleTest::TearDown();
    }

    // Each row is 240 x 32. The font is fixed, so text widths are the same on every machine, and
    // the palette uses the distinct colours above, so pixels can be classified.
    CItemListRowStyleOption row(int index, QStyle::State state = QStyle::State_Enabled | QStyle::State_Active) const
    {
        CItemListRowStyleOption option;
        option.rect = QRect(0, 0, 240, 32);
        option.state = state;
        option.index = m_model.index(index, 0);
        option.text = QStringLiteral("Row %1").arg(index);
        option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        option.features = QStyleOptionViewItem::HasDisplay;
        option.font = QFont(QStringLiteral("DejaVu Sans"), 10);
        option.fontMetrics = QFontMetrics(option.font);
        option.palette.setColor(QPalette::Base, kBase);
        option.palette.setColor(QPalette::AlternateBase, kAlternate);
        option.palette.setColor(QPalette::Text, kText);
        option.palette.setColor(QPalette::HighlightedText, kHighlightedText);
        option.palette.setColor(QPalette::Highlight, kHighlight);
        return option;
    }

    QImage paintRow(const QStyleOption& option, const QWidget* widget = nullptr)
    {
        QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
        // The image starts as kBase, so anything the style does not paint reads as kBase. This is
        // why hasColour ignores exact kBase pixels.
        image.fill(kBase);
        QPainter painter(&image);
        // Without an explicit widget, the row is drawn for m_view, which carries the item-list
        // role.
        m_style->drawControl(QStyle::CE_ItemViewItem, &option, &painter, widget ? widget : &m_view);
        return image;
    }

    static bool hasColour(const QImage& image, const QColor& colour, const QRect& area)
    {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                // A pixel counts as a match when each channel lies within 39 of the target and the
                // pixel is not exactly kBase. For example, kHighlight (40, 90, 160) never matches
                // kText (0, 0, 255), since its red already differs by 40.
                if (qAbs(pixel.red() - colour.red()) < 40 && qAbs(pixel.green() - colour.green()) < 40
                    && qAbs(pixel.blue() - colour.blue()) < 40 && pixel != kBase)
                    return true;
            }
        }
        return false;
    }

    std::unique_ptr<RecordingProxy> m_style;
    QStandardItemModel m_model;
    QListView m_view;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(BothLayers, ItemDrawingTest, ::testing::Values(Layer::Windows, Layer::Common),
                         [](const ::testing::TestParamInfo<Layer>& info) {
                             // These names become the suffix of every test instance, for example
                             // BothLayers/ItemDrawingTest.X/Windows.
                             return info.param == Layer::Windows ? std::string("Windows") : std::string("Common");
                         });

TEST_P(ItemDrawingTest, EvenRowsOfAnAlternatingListTakeTheAlternateBase)
{
    const struct {
        int index;
        bool alternating;
        QColor corner;
    } cases[] = {{0, true, kAlternate}, {1, true, kBase}, {2, true, kAlternate}, {0, false, kBase}};
    for (const auto& c : cases) {
        m_view.setAlternatingRowColors(c.alternating);
        EXPECT_EQ(paintRow(row(c.index)).pixelColor(230, 28), c.corner) << c.index << " " << c.alternating;
    }
}

TEST_P(ItemDrawingTest, TheSeparatorRunsAlongTheTopOfEveryRowButTheFirst)
{
    m_view.setAlternatingRowColors(false);
    CItemListRowStyleOption second = row(1);
    second.separator = true;
    const QImage image = paintRow(second);
    // The separator spans x 3 to 236 of the 240-pixel row, an inset of 3 at each end; x 2 and 237
    // must still be background.
    EXPECT_EQ(image.pixelColor(3, 0), kSeparator);
    EXPECT_EQ(image.pixelColor(236, 0), kSeparator);
    EXPECT_EQ(image.pixelColor(2, 0), kBase);
    EXPECT_EQ(image.pixelColor(237, 0), kBase);

    CItemListRowStyleOption first = row(0);
    first.separator = true;
    // The first row gets no separator even when asked for one, and the second row gets none when
    // the flag is unset.
    EXPECT_EQ(paintRow(first).pixelColor(100, 0), kBase);
    EXPECT_EQ(paintRow(row(1)).pixelColor(100, 0), kBase);
}

TEST_P(ItemDrawingTest, TheCheckIndicatorLosesFocusAndHoverUnlessTheListMarksItHovered)
{
    if (GetParam() == Layer::Common)
        GTEST_SKIP() << "only the Windows layer places a check indicator in an item-list row";
    const struct {
        Qt::CheckState check;
        bool hovered;
        QStyle::State expected;
    } cases[] = {
        {Qt::Checked, false, QStyle::State_On},
        {Qt::Unchecked, false, QStyle::State_Off},
        {Qt::Checked, true, QStyle::State_On | QStyle::State_MouseOver},
    };
    for (const auto& c : cases) {
        CItemListRowStyleOption option =
            row(1, QStyle::State_Enabled | QStyle::State_Active | QStyle::State_HasFocus | QStyle::State_MouseOver);
        option.features |= QStyleOptionViewItem::HasCheckIndicator;
        option.checkState = c.check;
        option.checkHovered = c.hovered;
        m_style->primitives.clear();
        paintRow(option);
        const auto checks = m_style->recordsOf(QStyle::PE_IndicatorItemViewItemCheck);
        ASSERT_EQ(checks.size(), 1);
        // Only these four flags are compared. In every case State_HasFocus must be gone, and
        // State_MouseOver must survive only when checkHovered is set.
        const QStyle::State kept = QStyle::State_On | QStyle::State_Off | QStyle::State_MouseOver | QStyle::State_HasFocus;
        EXPECT_EQ(checks.first().state & kept, c.expected) << c.check << " " << c.hovered;
        EXPECT_EQ(checks.first().rect, m_style->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &m_view));
    }
}

TEST_P(ItemDrawingTest, TheTextTakesTheHighlightedColourOnlyWhenSelectedAndNotEdited)
{
    m_view.setAlternatingRowColors(false);
    const struct {
        QStyle::State state;
        QColor expected;
    } cases[] = {
        {QStyle::State_Enabled | QStyle::State_Active, kText},
        {QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected, kHighlightedText},
        {QStyle::State_Enabled | QStyle::State_Active | QStyle::State_Selected | QStyle::State_Editing, kText},
    };
    for (const auto& c : cases) {
        const QImage image = paintRow(row(1, c.state));
        // Only the left half (x 0 to 119) is searched, where the short "Row 1" text lies.
        EXPECT_TRUE(hasColour(image, c.expected, QRect(0, 0, 120, 32))) << c.state;
        const QColor other = c.expected == kText ? kHighlightedText : kText;
        EXPECT_FALSE(hasColour(image, other, QRect(0, 0, 120, 32))) << c.state;
    }
}

TEST_P(ItemDrawingTest, ALongTextIsElidedInsideItsRectangle)
{
    m_view.setAlternatingRowColors(false);
    CItemListRowStyleOption option = row(1);
    option.text = QString(60, QLatin1Char('W'));
    const QImage image = paintRow(option);
    // The text rectangle is shrunk by 4 on each side, so antialiased edges at its border do not
    // count.
    const QRect text = m_style->subElementRect(QStyle::SE_ItemViewItemText, &option, &m_view).adjusted(4, 4, -4, -4);
    EXPECT_TRUE(hasColour(image, kText, QRect(text.left(), 0, 40, 32)));
    // Text colour may appear in the first 40 columns of the text rectangle, but nowhere to its
    // right, so the 60 W's were cut short inside it.
    EXPECT_FALSE(hasColour(image, kText, QRect(text.right() + 1, 0, option.rect.right() - text.right(), 32)));
}

TEST_P(ItemDrawingTest, AShortTextIsDrawnWhole)
{
    m_view.setAlternatingRowColors(false);
    CItemListRowStyleOption option = row(1);
    option.text = QStringLiteral("Row number one");
    const QImage image = paintRow(option);
    int left = image.width();
    int right = -1;
    for (int x = 0; x < image.width(); ++x) {
        if (hasColour(image, kText, QRect(x, 0, 1, 32))) {
            left = qMin(left, x);
            right = x;
        }
    }
    // The span found must be at least the string's advance minus 4 pixels, which allows for side
    // bearings and faint antialiased edge columns.
    const int advance = QFontMetrics(option.font).horizontalAdvance(option.text);
    EXPECT_GE(right - left + 1, advance - 4) << left << ".." << right;
}

TEST_P(ItemDrawingTest, KeyboardFocusDrawsAFocusFrameOnTheRowsColour)
{
    const struct {
        QStyle::State state;
        QPalette::ColorRole background;
    } cases[] = {
        {QStyle::State_Enabled | QStyle::State_Active | QStyle::State_HasFocus | QStyle::State_Selected,
         QPalette::Highlight},
        {QStyle::State_Enabled | QStyle::State_Active | QStyle::State_HasFocus, QPalette::Window},
    };
    for (const auto& c : cases) {
        const CItemListRowStyleOption option = row(1, c.state);
        m_style->primitives.clear();
        paintRow(option);
        const auto frames = m_style->recordsOf(QStyle::PE_FrameFocusRect);
        ASSERT_EQ(frames.size(), 1);
        // The focus frame's background is the row's colour: Highlight when the row is selected,
        // Window otherwise, both taken from the Active group.
        EXPECT_EQ(frames.first().background, option.palette.color(QPalette::Active, c.background));
        EXPECT_EQ(frames.first().rect, m_style->subElementRect(QStyle::SE_ItemViewItemFocusRect, &option, &m_view));
    }
    m_style->primitives.clear();
    paintRow(row(1));
    // A row without State_HasFocus requests no focus frame at all.
    EXPECT_TRUE(m_style->recordsOf(QStyle::PE_FrameFocusRect).isEmpty());
}

TEST_P(ItemDrawingTest, TheRowBadgeShowsInItsRectangle)
{
    if (GetParam() == Layer::Common)
        GTEST_SKIP() << "the common layer's badge icon has no file, so its rows have no badge";
    m_view.setAlternatingRowColors(false);
    CItemListRowStyleOption option = row(1);
    option.rowBadge = true;
    // The badge area is the style's first custom sub-element; it must be valid before the two
    // paintings are compared inside it.
    const QRect badge = m_style->subElementRect(QStyle::SubElement(QStyle::SE_CustomBase), &option, &m_view);
    ASSERT_TRUE(badge.isValid());
    const QImage with = paintRow(option);
    option.rowBadge = false;
    const QImage without = paintRow(option);
    EXPECT_NE(with.copy(badge), without.copy(badge));
}

TEST_P(ItemDrawingTest, OtherRolesAndOtherOptionsAreNotDrawnAsItemListRows)
{
    QListView plain;
    plain.setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.listview"));
    plain.setAlternatingRowColors(false);
    m_view.setAlternatingRowColors(false);
    CItemListRowStyleOption option = row(1);
    option.separator = true;
    // A separator is requested, but under a different role the top edge must stay background.
    EXPECT_EQ(paintRow(option, &plain).pixelColor(100, 0), kBase);

    // A plain option under the item-list role draws nothing.
    QStyleOption wrong;
    wrong.rect = QRect(0, 0, 240, 32);
    wrong.state = QStyle::State_Enabled | QStyle::State_HasFocus;
    QImage blank(240, 32, QImage::Format_ARGB32_Premultiplied);
    blank.fill(kBase);
    // A bare QStyleOption is not a CItemListRowStyleOption, so the row must come out exactly as
    // the kBase fill.
    EXPECT_EQ(paintRow(wrong), blank);
}

TEST_P(ItemDrawingTest, TheBridgeButtonShowsItsIconOnTheBackgroundAndPicksItsPen)
{
    QToolButton button;
    button.setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.button.bridge"));
    QPixmap green(16, 16);
    green.fill(QColor(0, 200, 0));
    QStyleOptionToolButton option;
    option.rect = QRect(0, 0, 48, 48);
    option.icon = QIcon(green);
    option.iconSize = QSize(16, 16);
    // This marker colour lets the test tell afterwards whether the style left the disabled
    // button-text pen set on the painter.
    option.palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(1, 2, 3));

    const struct {
        QStyle::State state;
        bool iconGreen;
        bool disabledPen;
    } cases[] = {
        {QStyle::State_Enabled, true, true},
        {QStyle::State_Enabled | QStyle::State_On, true, false},
        {QStyle::State_None, false, true},
    };
    QList<int> backgroundTops;
    for (const auto& c : cases) {
        option.state = c.state;
        QImage image(48, 48, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setPen(QColor(9, 9, 9));
        painter.setOpacity(0.99);
        m_style->drawControl(QStyle::CE_ToolButtonLabel, &option, &painter, &button);
        // The style must restore the painter's opacity, which was deliberately set to 0.99 rather
        // than 1 so a reset to the default is caught.
        EXPECT_EQ(painter.opacity(), 0.99);
        EXPECT_EQ(painter.pen().color() == QColor(1, 2, 3), c.disabledPen) << c.state;
        painter.end();
        EXPECT_EQ(image.pixelColor(24, 24).green() > 150 && image.pixelColor(24, 24).red() < 60, c.iconGreen)
            << c.state << " " << image.pixelColor(24, 24).name().toStdString();
        int top = 0;
        // The scan stops at the first row where column 2 or column 24 has any alpha; that row is
        // the top of the drawn background.
        while (top < 48 && qAlpha(image.pixel(2, top)) == 0 && qAlpha(image.pixel(24, top)) == 0)
            ++top;
        backgroundTops << top;
    }
    // The background image is there, and the Windows layer's sits 2 pixels lower.
    const QPixmap background = QPixmap(installerRoot() + QStringLiteral("Images/Bridge/Bridge_mouseover_and_selected_bg.png"));
    ASSERT_FALSE(background.isNull());
    // For example, a 40-pixel-high background gives (48 - 40) / 2 = 4, so the Windows layer must
    // start at row 6 or lower. Only the first case, the plain enabled button, is checked.
    const int centredTop = (48 - background.height()) / 2;
    EXPECT_LT(backgroundTops.first(), 48);
    EXPECT_GE(backgroundTops.first(), centredTop + (GetParam() == Layer::Windows ? 2 : 0));
    EXPECT_LT(backgroundTops.first(), 24);
}

TEST_P(ItemDrawingTest, TabsTakeTheirImageByStateMirroredRightToLeftAndTheFirstReachesOnePixelFurther)
{
    QTabBar bar;
    QStyleOptionTab tab;
    // The tab covers x 10 to 89 of a 100-wide image, so x 9 lies one pixel outside it on the left.
    tab.rect = QRect(10, 0, 80, 28);
    tab.shape = QTabBar::RoundedNorth;
    tab.state = QStyle::State_Enabled;
    const auto draw = [&](const QStyleOptionTab& option) {
        QImage image(100, 28, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        m_style->drawControl(QStyle::CE_TabBarTabShape, &option, &painter, &bar);
        return image;
    };
    tab.position = QStyleOptionTab::Middle;
    const QImage unselected = draw(tab);
    // A middle tab stays within its rectangle, leaving x 9 transparent, while its inside at x 50
    // is painted.
    EXPECT_EQ(qAlpha(unselected.pixel(9, 20)), 0);
    EXPECT_GT(qAlpha(unselected.pixel(50, 20)), 0);
    tab.state |= QStyle::State_Selected;
    const QImage selected = draw(tab);
    EXPECT_NE(selected, unselected);

    tab.position = QStyleOptionTab::Beginning;
    // The first tab reaches one pixel past its left edge, to x 9.
    EXPECT_GT(qAlpha(draw(tab).pixel(9, 20)), 0);
    tab.direction = Qt::RightToLeft;
    // In right-to-left layout the image is mirrored, so the extra pixel moves to the other side
    // and x 9 is transparent again.
    EXPECT_EQ(qAlpha(draw(tab).pixel(9, 20)), 0);
}

TEST_P(ItemDrawingTest, ATabsIconCarriesItsReflectionBelowIt)
{
    QTabBar bar;
    QPixmap icon(16, 16);
    icon.fill(QColor(200, 60, 0));
    QStyleOptionTab tab;
    tab.rect = QRect(0, 0, 100, 40);
    tab.state = QStyle::State_Enabled;
    tab.text = QStringLiteral("Tab");
    tab.icon = QIcon(icon);
    tab.iconSize = QSize(16, 16);
    QImage image(100, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    m_style->drawControl(QStyle::CE_TabBarTab, &tab, &painter, &bar);
    const int small = m_style->pixelMetric(QStyle::PM_SmallIconSize, &tab, &bar);
    ASSERT_EQ(m_style->tabIconSizes.size(), 1);
    // The label is drawn with a taller icon: for example, a small icon size of 16 gives 16 x 24,
    // leaving room below the icon for its reflection.
    EXPECT_EQ(m_style->tabIconSizes.first(), QSize(small, small + small / 2));
}

TEST_P(ItemDrawingTest, PicturesOfRowsButtonsAndTabs)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "no pictures asked for";
    m_view.setAlternatingRowColors(true);
    QImage sheet(520, 330, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    const QStyle::State on = QStyle::State_Enabled | QStyle::State_Active;
    struct RowCase {
        const char* label;
        QStyle::State state;
        bool check;
        bool badge;
    } rows[] = {
        {"normal", on, false, false},
        {"alternate-odd, separator", on, false, false},
        {"selected", on | QStyle::State_Selected, false, false},
        {"focus", on | QStyle::State_HasFocus, false, false},
        {"checked + badge", on, true, true},
        {"disabled", QStyle::State_None, true, false},
    };
    for (int i = 0; i < 6; ++i) {
        // Six rows reuse model rows 0 to 3 (i % 4 gives 0, 1, 2, 3, 0, 1), so alternation shows on
        // the sheet.
        CItemListRowStyleOption option = row(i % 4, rows[i].state);
        option.palette = m_view.palette();
        // Rows are 32 pixels high and placed 34 pixels apart, which leaves a 2-pixel gap between
        // neighbours.
        option.rect = QRect(10, 10 + i * 34, 260, 32);
        option.separator = true;
        // As a list whose selection covers the whole row.
        option.showDecorationSelected = true;
        option.rowBadge = rows[i].badge;
        option.text = QStringLiteral("Row %1: %2").arg(i).arg(QLatin1String(rows[i].label));
        if (rows[i].check) {
            option.features |= QStyleOptionViewItem::HasCheckIndicator;
            option.checkState = Qt::Checked;
        }
        m_style->drawControl(QStyle::CE_ItemViewItem, &option, &painter, &m_view);
    }

    QToolButton button;
    button.setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.button.bridge"));
    const QIcon icon(installerRoot() + QStringLiteral("Images/Bridge/bridge.png"));
    const QStyle::State states[] = {QStyle::State_Enabled, QStyle::State_Enabled | QStyle::State_MouseOver,
                                    QStyle::State_Enabled | QStyle::State_On, QStyle::State_None};
    for (int i = 0; i < 4; ++i) {
        QStyleOptionToolButton option;
        // The four button states are drawn side by side in 48-pixel cells, 52 pixels apart.
        option.rect = QRect(300 + i * 52, 20, 48, 48);
        option.state = states[i];
        option.icon = icon;
        option.iconSize = QSize(32, 32);
        m_style->drawControl(QStyle::CE_ToolButtonLabel, &option, &painter, &button);
    }

    QTabBar bar;
    QPixmap tabIcon(16, 16);
    tabIcon.fill(QColor(60, 120, 200));
    for (int i = 0; i < 3; ++i) {
        QStyleOptionTab tab;
        tab.initFrom(&bar);
        tab.rect = QRect(10 + i * 96, 250, 96, 40);
        tab.state = QStyle::State_Enabled | (i == 1 ? QStyle::State_Selected : QStyle::State_None);
        // The three tabs take the beginning, middle and end positions; the middle one is selected
        // and the last has no icon.
        tab.position = i == 0 ? QStyleOptionTab::Beginning : i == 2 ? QStyleOptionTab::End : QStyleOptionTab::Middle;
        tab.text = QStringLiteral("Tab %1").arg(i + 1);
        if (i != 2)
            tab.icon = QIcon(tabIcon);
        tab.iconSize = QSize(16, 16);
        tab.palette = bar.palette();
        m_style->drawControl(QStyle::CE_TabBarTab, &tab, &painter, &bar);
    }
    // The painter is ended before the sheet is turned into a pixmap, so the picture holds
    // everything drawn.
    painter.end();
    QLabel shown;
    shown.setPixmap(QPixmap::fromImage(sheet));
    shown.resize(sheet.size());
    EXPECT_TRUE(saveScreenshot(&shown, QStringLiteral("rows-buttons-tabs")));
}
