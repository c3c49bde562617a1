// Style hints, window masks and the library's size, colour, margin and
// font-role queries, in both layers.

#include "tests/UI-WidgetLibrary-Style/Application/StyleLayersTest.h"

#include "tests/support/widgets/WidgetScreenshot.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

#include <iterator>
#include <QStyleOption>

namespace {

using StyleHintsTest = StyleLayersTest;

// Turns n into the hint number n places above SH_CustomBase. The tests compare the library's named
// hints with these numbers, so renumbering a named hint fails here.
QStyle::StyleHint customHint(int n)
{
    return QStyle::StyleHint(QStyle::SH_CustomBase + n);
}

// Pixels left out at the left and the right of one row of the mask.
QPair<int, int> rowInsets(const QRegion& mask, int y, int width)
{
    // Walks in from the left edge until it meets the first pixel the mask contains. For a row the
    // mask leaves out entirely, both counts end at width. For example, on a 200-wide mask whose
    // row 0 starts at x = 5, left is 5.
    int left = 0;
    while (left < width && !mask.contains(QPoint(left, y)))
        ++left;
    // Does the same walk from the right edge, testing column width - 1 - right, so right counts
    // the pixels cut at the right end.
    int right = 0;
    while (right < width && !mask.contains(QPoint(width - 1 - right, y)))
        ++right;
    return qMakePair(left, right);
}

// Both layers must give the same fixed answers for these two hints. For SH_UnderlineShortcut in
// the common layer and custom hint 6 in the Windows layer, the test only requires that the answer
// equals what Qt's own Windows style gives.
TEST_F(StyleHintsTest, StandardHintsOfBothLayers)
{
    const struct {
        QStyle::StyleHint hint;
        int value;
    } cases[] = {
        {QStyle::SH_EtchDisabledText, 0},
        {QStyle::SH_ToolTipLabel_Opacity, 235},
    };
    for (const auto& c : cases) {
        // The hint number is streamed into the failure message, so the failing case can be found
        // in the table.
        EXPECT_EQ(m_windows->styleHint(c.hint), c.value) << c.hint;
        EXPECT_EQ(m_common->styleHint(c.hint), c.value) << c.hint;
    }
    EXPECT_EQ(m_common->styleHint(QStyle::SH_UnderlineShortcut), m_qt->styleHint(QStyle::SH_UnderlineShortcut));
    EXPECT_EQ(m_windows->styleHint(customHint(6)), m_qt->styleHint(customHint(6)));
}

TEST_F(StyleHintsTest, ShortcutsShowWhileAltIsHeld)
{
    // The empty role leaves the style-role property unset, so the target is a plain widget.
    QWidget* target = roled(QString());
    // The value before Alt is pressed is recorded because the test does not assume the hint starts
    // at 0; the release must bring back exactly this value.
    const int before = m_windows->styleHint(QStyle::SH_UnderlineShortcut);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
    // The event filter is called directly rather than by posting the event, so the Windows layer
    // sees the Alt press without a window or an event loop. While Alt is held, the hint must read
    // 1.
    m_windows->eventFilter(target, &press);
    EXPECT_EQ(m_windows->styleHint(QStyle::SH_UnderlineShortcut), 1);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
    m_windows->eventFilter(target, &release);
    EXPECT_EQ(m_windows->styleHint(QStyle::SH_UnderlineShortcut), before);
}

// Colours travel packed in the hint's int answer; the inner loop casts that answer back to QRgb
// and compares it in both layers.
TEST_F(StyleHintsTest, ColoursAndTextMargins)
{
    // By name; the number is what the suite's applications ask for.
    const struct {
        QStyle::StyleHint hint;
        int number;
        QRgb colour;
    } colours[] = {
        {IxoStyle::SH_SecondaryTextColour, 1, qRgba(131, 131, 131, 255)},
        {IxoStyle::SH_PaleGreenColour, 2, qRgba(218, 238, 214, 255)},
        {IxoStyle::SH_LightGrayColour, 3, qRgba(242, 242, 242, 255)},
    };
    const QStyle* layers[] = {m_windows.get(), m_common.get()};
    for (const auto& c : colours) {
        // Pins each colour's name to its number: the secondary text colour is custom hint 1, pale
        // green is 2 and light grey is 3.
        EXPECT_EQ(c.hint, customHint(c.number));
        for (const QStyle* style : layers)
            EXPECT_EQ(QRgb(style->styleHint(c.hint)), c.colour) << c.number;
    }
    // The other named hints are pinned to numbers 0, 4 and 5.
    EXPECT_EQ(IxoStyle::SH_PixmapSize, customHint(0));
    EXPECT_EQ(IxoStyle::SH_TextMargins, customHint(4));
    EXPECT_EQ(IxoStyle::SH_FontRole, customHint(5));
    QWidget* iconized = roled(QStringLiteral("lineedit.iconized"));
    CTextMarginsHintReturn margins;
    // Without a return object the margins have nowhere to go, so the query answers 0 even for the
    // iconized line edit.
    EXPECT_EQ(m_windows->styleHint(IxoStyle::SH_TextMargins, nullptr, iconized, nullptr), 0);
    // With a return object, the query answers 1 and writes 3 pixels on each side.
    EXPECT_EQ(m_windows->styleHint(IxoStyle::SH_TextMargins, nullptr, iconized, &margins), 1);
    EXPECT_EQ(QList<int>({margins.left, margins.top, margins.right, margins.bottom}), QList<int>({3, 3, 3, 3}));
    CTextMarginsHintReturn other;
    // For a plain "lineedit" role, the common layer answers 0 and leaves the record's left margin
    // at 0.
    EXPECT_EQ(m_common->styleHint(IxoStyle::SH_TextMargins, nullptr, roled(QStringLiteral("lineedit")), &other), 0);
    EXPECT_EQ(other.left, 0);
}

TEST_F(StyleHintsTest, PixmapSizeQueryAnswersFromEachLayersTable)
{
    // The record carries the pixmap id being asked about; a successful query writes that pixmap's
    // size into it.
    CPixmapSizeHintReturn icon(IxoStyle::SP_ApplicationIcon);
    EXPECT_EQ(m_windows->styleHint(IxoStyle::SH_PixmapSize, nullptr, nullptr, &icon), 1);
    EXPECT_EQ(icon.size, QSize(48, 48));

    // Each layer answers from its own table: the information icon is 16 x 16
    // in the Windows table and 12 x 13 in the common one.
    CPixmapSizeHintReturn windowsInfo(IxoStyle::SP_ItemListInformation);
    CPixmapSizeHintReturn commonInfo(IxoStyle::SP_ItemListInformation);
    EXPECT_EQ(m_windows->styleHint(IxoStyle::SH_PixmapSize, nullptr, nullptr, &windowsInfo), 1);
    EXPECT_EQ(m_common->styleHint(IxoStyle::SH_PixmapSize, nullptr, nullptr, &commonInfo), 1);
    EXPECT_EQ(windowsInfo.size, QSize(16, 16));
    EXPECT_EQ(commonInfo.size, QSize(12, 13));

    // The id is one that neither table holds: the query answers 0 and the size reads (-1, -1).
    CPixmapSizeHintReturn unknown(StyleIds::custom(0x7777));
    EXPECT_EQ(m_windows->styleHint(IxoStyle::SH_PixmapSize, nullptr, nullptr, &unknown), 0);
    EXPECT_EQ(unknown.size, QSize(-1, -1));
}

TEST_F(StyleHintsTest, FontRoleQueryFillsTheRecord)
{
    CFontRoleHintReturn record;
    // The role string is the key the query looks up; a bolded role is expected to come back as a
    // bold font.
    record.fontRole = QStringLiteral("installer.page.text.bolded");
    EXPECT_EQ(m_windows->styleHint(IxoStyle::SH_FontRole, nullptr, nullptr, &record), 1);
    EXPECT_TRUE(record.font.bold());
    // A null return object gives 0, because there is no record to read a role from or to fill.
    EXPECT_EQ(m_windows->styleHint(IxoStyle::SH_FontRole, nullptr, nullptr, nullptr), 0);
    CFontRoleHintReturn empty;
    // A record whose role was never set gives 0 in the common layer.
    EXPECT_EQ(m_common->styleHint(IxoStyle::SH_FontRole, nullptr, nullptr, &empty), 0);
}

TEST_F(StyleHintsTest, MainWindowMaskRoundsAllFourCorners)
{
    // The "window.main" role selects the Windows layer's mask, which has four rounded corners.
    QWidget* window = roled(QStringLiteral("window.main"));
    QStyleOption option;
    option.rect = QRect(0, 0, 200, 100);
    QStyleHintReturnMask mask;
    // ASSERT rather than EXPECT, so the row checks below never read a region that was never
    // filled.
    ASSERT_EQ(m_windows->styleHint(QStyle::SH_WindowFrame_Mask, &option, window, &mask), 1);
    const struct {
        int row;
        int inset;
    } rows[] = {{0, 5}, {99, 5}, {1, 3}, {98, 3}, {2, 2}, {97, 2}, {3, 1}, {4, 1}, {95, 1}, {96, 1}, {5, 0}, {50, 0}, {94, 0}};
    // On a 200 x 100 window, rows 0 to 4 lose 5, 3, 2, 1 and 1 pixels on each side. Rows 99 to 95
    // mirror them, and every row from 5 to 94 is whole.
    for (const auto& r : rows)
        EXPECT_EQ(rowInsets(mask.region, r.row, 200), qMakePair(r.inset, r.inset)) << r.row;

    // The common layer rounds only the top-left corner at the top.
    QStyleHintReturnMask common;
    ASSERT_EQ(m_common->styleHint(QStyle::SH_WindowFrame_Mask, &option, window, &common), 1);
    // In the common layer, row 0 loses 4 pixels at the left and none at the right. The last row
    // loses 4 at both ends, and row 4 is already whole.
    EXPECT_EQ(rowInsets(common.region, 0, 200), qMakePair(4, 0));
    EXPECT_EQ(rowInsets(common.region, 99, 200), qMakePair(4, 4));
    EXPECT_EQ(rowInsets(common.region, 4, 200), qMakePair(0, 0));
}

TEST_F(StyleHintsTest, MasksByRole)
{
    QStyleOption option;
    option.rect = QRect(0, 0, 120, 60);
    const struct {
        const char* role;
        int windowsTop, windowsTopRight, windowsBottom, commonTop; // insets of row 0 and the last row
    } cases[] = {
        {"window.secondary", 6, 0, 6, 6},
        {"window.dialog", 5, 5, 5, 6},
        {"itemlist", 3, 3, 3, 3},
        {"gradient.dynamic", 0, 0, 9, 0},
        {"listpopup.view.frame", 0, 0, 0, 0},
        {"menu.combobox", 0, 0, 0, 0},
        {"menu", 0, 0, 2, -1},
    };
    // The rect is 120 x 60, so row 59 is the last row. The bottom row is expected to be cut
    // equally at both ends, while row 0 keeps separate left and right insets. The "window.dialog"
    // case cuts 5 at both top corners; the "gradient.dynamic" case cuts only its bottom corners,
    // by 9.
    for (const auto& c : cases) {
        QWidget* widget = roled(QLatin1String(c.role));
        QStyleHintReturnMask mask;
        ASSERT_EQ(m_windows->styleHint(QStyle::SH_WindowFrame_Mask, &option, widget, &mask), 1) << c.role;
        EXPECT_EQ(rowInsets(mask.region, 0, 120), qMakePair(c.windowsTop, c.windowsTopRight)) << c.role;
        EXPECT_EQ(rowInsets(mask.region, 59, 120), qMakePair(c.windowsBottom, c.windowsBottom)) << c.role;
        QStyleHintReturnMask common;
        // The answer is kept so that it can be compared with Qt's answer in the menu case. The
        // other cases check only the common region's top-left inset.
        const int answered = m_common->styleHint(QStyle::SH_WindowFrame_Mask, &option, widget, &common);
        if (c.commonTop < 0) {
            // The common layer has no menu mask of its own.
            EXPECT_EQ(answered, m_qt->styleHint(QStyle::SH_Menu_Mask, &option, widget, &common)) << c.role;
        } else {
            EXPECT_EQ(rowInsets(common.region, 0, 120).first, c.commonTop) << c.role;
        }
    }
}

TEST_F(StyleHintsTest, MaskQueriesWithoutWhatTheyNeed)
{
    QWidget* window = roled(QStringLiteral("window.main"));
    QStyleOption option;
    option.rect = QRect(0, 0, 50, 50);
    QStyleHintReturnMask mask;
    // No widget: Qt's answer.
    EXPECT_EQ(m_windows->styleHint(QStyle::SH_WindowFrame_Mask, &option, nullptr, &mask),
              m_qt->styleHint(QStyle::SH_WindowFrame_Mask, &option, nullptr, &mask));
    // A return object that is not a mask.
    QStyleHintReturnVariant variant;
    // A variant return object is not a mask, so both layers answer 0 instead of writing into it.
    EXPECT_EQ(m_windows->styleHint(QStyle::SH_WindowFrame_Mask, &option, window, &variant), 0);
    EXPECT_EQ(m_common->styleHint(QStyle::SH_WindowFrame_Mask, &option, window, &variant), 0);
    // SH_Menu_Mask with no return object answers 0 from the Windows layer.
    EXPECT_EQ(m_windows->styleHint(QStyle::SH_Menu_Mask, &option, window, nullptr), 0);
    // An unknown role goes to Qt.
    QStyleHintReturnMask unknown;
    // Each side builds its own fresh widget with the "frame" role, so neither call sees state left
    // by the other.
    EXPECT_EQ(m_windows->styleHint(QStyle::SH_WindowFrame_Mask, &option, roled(QStringLiteral("frame")), &unknown),
              m_qt->styleHint(QStyle::SH_WindowFrame_Mask, &option, roled(QStringLiteral("frame")), &unknown));
}

} // namespace

namespace {

// The masks of a few window roles side by side, magnified, so that a person
// can judge the corners.
TEST_F(StyleHintsTest, PictureOfWindowCorners)
{
    // Each mask pixel becomes a 6 x 6 block, and each window takes 24 + 2 columns. The two spare
    // columns leave a 12-pixel white gap after each window, so the sheet is 26 * 6 * 5 = 780 by
    // 144 pixels.
    const char* const roles[] = {"window.main", "window.secondary", "itemlist", "gradient.dynamic", "menu"};
    const int scale = 6;
    const QSize window(24, 24);
    QPixmap sheet((window.width() + 2) * scale * int(std::size(roles)), window.height() * scale);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int x = 0;
    for (const char* role : roles) {
        QStyleOption option;
        option.rect = QRect(QPoint(0, 0), window);
        QStyleHintReturnMask mask;
        // The five roles are drawn with the Windows layer only; the common layer's corners do not
        // appear in the picture.
        ASSERT_EQ(m_windows->styleHint(QStyle::SH_WindowFrame_Mask, &option, roled(QLatin1String(role)), &mask), 1) << role;
        for (int row = 0; row < window.height(); ++row) {
            for (int column = 0; column < window.width(); ++column) {
                if (mask.region.contains(QPoint(column, row)))
                    painter.fillRect(x + column * scale, row * scale, scale, scale, QColor(40, 70, 110));
            }
        }
        // Moves to the next window's slot, 156 pixels further right.
        x += (window.width() + 2) * scale;
    }
    // The painter is finished before the pixmap is handed to the label, so the label shows the
    // completed sheet.
    painter.end();
    QLabel label;
    label.setPixmap(sheet);
    label.resize(sheet.size());
    // The label wraps the sheet at its exact size, so the saved screenshot is the sheet alone.
    EXPECT_TRUE(saveScreenshot(&label, QStringLiteral("masks")));
}

} // namespace
