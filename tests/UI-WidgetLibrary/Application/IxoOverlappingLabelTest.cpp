/*
 * Tests the word-wrapping label whose wrapped lines can be spread apart or pulled together down to
 * full overlap: its defaults, which spacings it keeps, the sizes it asks for and where its lines
 * land when painted. Size expectations are rebuilt from QFontMetrics::boundingRect with the same
 * wrap flags, plus the 4 pixels the label adds in height. Painting is checked by grabbing each
 * label and finding the first and last rows that hold any ink.
 */
#include "UI-WidgetLibrary/Application/IxoOverlappingLabel.h"

#include "tests/support/widgets/WidgetTest.h"

#include <QApplication>
#include <QImage>
#include <QMetaProperty>

using OverlappingLabelTest = WidgetTest;

namespace {

// Flags the expectations wrap text with, matching how the label wraps.
const int kWrapFlags = Qt::AlignLeft | Qt::TextWordWrap;

// Rows [first, last] that hold any pixel other than the background (taken
// from the bottom-right corner, which the text never reaches).
QPair<int, int> inkRows(const QImage& image)
{
    const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background) {
                // first is set once, at the topmost inked row, while last keeps moving down; each
                // row stops at its first inked pixel. With no ink at all the result is {-1, -1}.
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

// Applies the text and spacing, shows the label 120 pixels tall and returns what it painted; every
// call also saves a screenshot under the given state name.
QImage shown(CIxoOverlappingLabel& label, const QString& text, int spacing, const char* state)
{
    label.setText(text);
    label.setLineSpacing(spacing);
    // Narrow enough that a word fills a line.
    label.resize(label.fontMetrics().horizontalAdvance(QStringLiteral("Same")) + 6, 120);
    label.show();
    QApplication::processEvents();
    saveScreenshot(&label, state);
    return label.grab().toImage();
}

} // namespace

TEST_F(OverlappingLabelTest, StartsWordWrappedWithAHeightForWidthLabelPolicy)
{
    CIxoOverlappingLabel label;
    EXPECT_EQ(label.property("com_brelt_qstyleRole").toString(),
              QStringLiteral("ixo.commonuilibrary.custom.overlappinglabel"));
    EXPECT_EQ(static_cast<int>(label.alignment()), 0x1001);
    EXPECT_EQ(label.lineSpacing(), 0);
    EXPECT_TRUE(label.text().isEmpty());
    // The user property is what generic code reads and writes on a widget, here the text.
    EXPECT_EQ(label.metaObject()->userProperty().name(), QByteArray("text"));
    const QSizePolicy policy = label.sizePolicy();
    EXPECT_EQ(policy.horizontalPolicy(), QSizePolicy::Preferred);
    EXPECT_EQ(policy.verticalPolicy(), QSizePolicy::Preferred);
    EXPECT_EQ(policy.controlType(), QSizePolicy::Label);
    EXPECT_TRUE(policy.hasHeightForWidth());
}

TEST_F(OverlappingLabelTest, SpacingAboveTheFontHeightLessOneIsIgnored)
{
    CIxoOverlappingLabel label;
    const int height = label.fontMetrics().height();
    struct SpacingCase
    {
        int requested;
        int kept;
    };
    // The cases run in order on one label, so a refused value leaves the last kept one. With a
    // font height of 16: 3 is kept, 15 and 26 are refused and 3 stays, 14 is kept, and -200 is
    // kept as given.
    const SpacingCase cases[] = {
        {3, 3},
        {height - 1, 3},
        {height + 10, 3},
        {height - 2, height - 2},
        {-200, -200},
    };
    for (const SpacingCase& c : cases) {
        label.setLineSpacing(c.requested);
        EXPECT_EQ(label.lineSpacing(), c.kept) << "requested " << c.requested;
    }
}

TEST_F(OverlappingLabelTest, SizesAddTheSpacingBetweenWrappedLinesOnly)
{
    CIxoOverlappingLabel label;
    const QFontMetrics metrics = label.fontMetrics();
    const int lineHeight = metrics.lineSpacing();
    const QString threeLines = QStringLiteral("gamma gamma gamma");
    // Wide enough for one word per line only.
    const int narrow = metrics.horizontalAdvance(QStringLiteral("gamma")) + 2;
    const QRect wrapped = metrics.boundingRect(QRect(0, 0, narrow, 0), kWrapFlags, threeLines);
    // Guards the premise: if two words still fit on one line, the gap counts below would be wrong.
    ASSERT_GT(wrapped.height(), 2 * metrics.height()) << "the text must wrap into three lines";

    struct SizeCase
    {
        const char* name;
        QString text;
        int spacing;
        int expectedExtra;
    };
    // Three lines have two gaps, so the spacing counts twice: 6 adds 12, -4 takes 8. A request
    // more than a line below zero is clamped to minus the line spacing, so with a line spacing of
    // 15 the request -20 counts as -15 per gap, -30 in all. One line has no gap and gets nothing.
    const SizeCase cases[] = {
        {"no spacing", threeLines, 0, 0},
        {"spread", threeLines, 6, 2 * 6},
        {"pulled together", threeLines, -4, 2 * -4},
        {"overlap clamped to a full line", threeLines, -lineHeight - 5, 2 * -lineHeight},
        {"one line ignores spacing", QStringLiteral("gamma"), 6, 0},
    };
    for (const SizeCase& c : cases) {
        label.setText(c.text);
        label.setLineSpacing(c.spacing);
        // The base is the wrapped text without any spacing; each expectation adds the gaps and the
        // label's 4 pixels.
        const int base = metrics.boundingRect(QRect(0, 0, narrow, 0), kWrapFlags, c.text).height();
        EXPECT_EQ(label.heightForWidth(narrow), base + c.expectedExtra + 4) << c.name;
        // Resized to the narrow width so sizeHint, which takes no width, answers for the width
        // heightForWidth was asked about.
        label.resize(narrow, 10);
        EXPECT_EQ(label.sizeHint().height(), base + c.expectedExtra + 4) << c.name;
    }

    // The minimum breaks at every word and asks for a single line, spacing left out.
    label.setText(threeLines);
    label.setLineSpacing(6);
    const QRect everyWord = metrics.boundingRect(QRect(0, 0, 1, 0), kWrapFlags, threeLines);
    EXPECT_EQ(label.minimumSizeHint(), QSize(everyWord.width(), metrics.height() + 4));

    // Right to left keeps an "x" of room across.
    label.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(label.minimumSizeHint().width(), everyWord.width() + metrics.horizontalAdvance(QLatin1Char('x')));
}

TEST_F(OverlappingLabelTest, AnEmptyLabelAsksForThePlaceholderSize)
{
    CIxoOverlappingLabel label;
    label.resize(300, 40);
    const QFontMetrics metrics = label.fontMetrics();
    // With no text the label measures the placeholder "XXXX" in a 300 by 40 box, and both the hint
    // and height-for-width follow it, plus 4 in height.
    const QRect placeholder = metrics.boundingRect(QRect(0, 0, 300, 40), kWrapFlags, QStringLiteral("XXXX"));
    EXPECT_EQ(label.sizeHint(), QSize(placeholder.width(), placeholder.height() + 4));
    EXPECT_EQ(label.heightForWidth(300), placeholder.height() + 4);
}

TEST_F(OverlappingLabelTest, PaintsLinesApartOrExactlyOnTopOfEachOther)
{
    const QString twoLines = QStringLiteral("Same Same");
    CIxoOverlappingLabel single;
    // Every case gets its own label, so one spacing cannot carry over into the next.
    const QPair<int, int> one = inkRows(shown(single, QStringLiteral("Same"), 0, "one-line"));
    CIxoOverlappingLabel plain;
    const QPair<int, int> apart = inkRows(shown(plain, twoLines, 0, "two-lines"));
    CIxoOverlappingLabel spread;
    const QPair<int, int> wide = inkRows(shown(spread, twoLines, 8, "spread"));
    CIxoOverlappingLabel overlapping;
    const int lineHeight = overlapping.fontMetrics().lineSpacing();
    // Asks for five pixels more overlap than a whole line.
    const QPair<int, int> stacked = inkRows(shown(overlapping, twoLines, -lineHeight - 5, "stacked"));

    ASSERT_GE(one.first, 0);
    EXPECT_EQ(apart.first, one.first);
    // Two lines start at the same row as one line but end lower.
    EXPECT_GT(apart.second, one.second);
    // Only the second line moves, so spacing 8 pushes the last inked row down by exactly 8.
    EXPECT_EQ(wide.second - apart.second, 8);
    // Clamped to a whole line: the second line covers the first.
    EXPECT_EQ(stacked, one);
}
