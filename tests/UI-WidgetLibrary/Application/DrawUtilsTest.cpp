/*
 * Checks the drawing helpers by rendering into off-screen images and reading exact pixels, sizes
 * and alpha values back. Inputs are built in known colour bands or solid fills, so each expected
 * value traces to where the helper must have placed it. The fixture supplies the recording test
 * style. Its font roles and standard pixmaps, such as the badge bubble, are what the helpers read.
 * Several tests line their results up in a CGallery and save it as a screenshot for inspection.
 */
#include "UI-WidgetLibrary/Application/DrawUtils.h"

#include "UI-WidgetLibrary/Application/IxoCheckBox.h"

#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"
#include "tests/support/QtMessageCapture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/widgets/WidgetTest.h"

#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>

using namespace CommonUILibrary;

namespace {

// A pixmap in bands: left 7 columns red, right 7 green, the middle blue;
// top 7 rows darker than the rest when rows is true.
QPixmap bandedSource(bool rows)
{
    QImage image(21, 21, QImage::Format_ARGB32);
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 21; ++x) {
            // The 21-pixel side splits into three 7-pixel bands: columns 0–6 red, 7–13 blue, 14–20
            // green.
            QColor colour = x < 7 ? Qt::red : x >= 14 ? Qt::green : Qt::blue;
            if (rows && y < 7)
                colour = colour.darker(200);
            // With rows set, the bottom band, rows 14–20, turns yellow across all three columns.
            // Every bottom corner of a nine-slice then reads yellow.
            if (rows && y >= 14)
                colour = Qt::yellow;
            image.setPixelColor(x, y, colour);
        }
    }
    return QPixmap::fromImage(image);
}

QImage drawNine(const QPixmap& source, const QSize& size, const QMargins& slices)
{
    QImage target(size, QImage::Format_ARGB32);
    // The white fill makes any area the helper leaves undrawn read as white, never as
    // uninitialised memory.
    target.fill(Qt::white);
    QPainter painter(&target);
    drawNinePatchPixmap(&painter, source, target.rect(), slices);
    return target;
}

// Shows pictures side by side for the screenshots.
class CGallery : public QWidget {
public:
    void add(const QPixmap& pixmap, const QString& caption = QString())
    {
        // The layout is made on the first add. adjustSize after each add keeps the gallery as wide
        // as its pictures for the screenshot.
        if (!layout())
            new QHBoxLayout(this);
        auto* label = new QLabel(this);
        label->setPixmap(pixmap);
        label->setToolTip(caption);
        layout()->addWidget(label);
        adjustSize();
    }
    void add(const QImage& image) { add(QPixmap::fromImage(image)); }
};

// Opaque colour at a pixel, in 8 bits per channel.
QRgb rgbAt(const QImage& image, int x, int y)
{
    // pixel() includes alpha, and the expectations compare against QColor::rgb(), which is fully
    // opaque. This matches only because every source here is opaque.
    return image.pixel(x, y);
}

int countPixels(const QImage& image, const std::function<bool(QColor)>& match)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += match(image.pixelColor(x, y)) ? 1 : 0;
    }
    return count;
}

// First and last row holding a dark pixel.
QPair<int, int> inkRows(const QImage& image)
{
    // Both rows stay -1 for an image with no dark pixel.
    int first = -1;
    int last = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).lightness() < 128) {
                if (first < 0)
                    first = y;
                last = y;
                // Stops at the first dark pixel of a row. first is kept from the earliest such
                // row, while last moves down with every later one.
                break;
            }
        }
    }
    return {first, last};
}

} // namespace

using DrawUtilsTest = WidgetTest;

TEST_F(DrawUtilsTest, NineSliceKeepsCornersAndStretchesTheRest)
{
    const QPixmap source = bandedSource(true);
    // 60 × 40 with 7-pixel slices: the corners stay 7 × 7 and the 7 × 7 centre stretches to 46 ×
    // 26. So x = 53 (60 − 7) is the right corner's first column, and x = 8 and x = 52 lie in the
    // stretched middle.
    const QImage large = drawNine(source, QSize(60, 40), QMargins(7, 7, 7, 7));
    // Corners unscaled: the 7-pixel bands keep their width and height.
    EXPECT_EQ(rgbAt(large, 6, 6), QColor(Qt::red).darker(200).rgb());
    EXPECT_EQ(rgbAt(large, 53, 6), QColor(Qt::green).darker(200).rgb());
    EXPECT_EQ(rgbAt(large, 0, 39), QColor(Qt::yellow).rgb());
    // The middle stretched over the rest.
    EXPECT_EQ(rgbAt(large, 30, 20), QColor(Qt::blue).rgb());
    EXPECT_EQ(rgbAt(large, 8, 20), QColor(Qt::blue).rgb());
    EXPECT_EQ(rgbAt(large, 52, 20), QColor(Qt::blue).rgb());
    // The left edge band at x = 3 and the right one at x = 57 keep their source colours over the
    // stretched rows.
    EXPECT_EQ(rgbAt(large, 3, 20), QColor(Qt::red).rgb());
    EXPECT_EQ(rgbAt(large, 57, 20), QColor(Qt::green).rgb());

    // Smaller than the slices: edges and centre have no area and are left
    // out; the corners overlap, the last drawn (bottom-right) on top.
    const QImage small = drawNine(source, QSize(10, 10), QMargins(7, 7, 7, 7));
    // 10 × 10 is smaller than two 7-pixel slices, so the corners start at 0 and 3 on each axis and
    // overlap. The bottom-right corner covers 3–9 both ways, which is why (5, 5) is already
    // yellow.
    EXPECT_EQ(rgbAt(small, 0, 0), QColor(Qt::red).darker(200).rgb());
    EXPECT_EQ(rgbAt(small, 5, 5), QColor(Qt::yellow).rgb());
    EXPECT_EQ(rgbAt(small, 9, 9), QColor(Qt::yellow).rgb());
    EXPECT_EQ(countPixels(small, [](QColor c) { return c == QColor(Qt::blue); }), 0);

    // Caps only: with no top or bottom slice the left cap, the right cap
    // and the centre make up the whole picture.
    const QImage caps = drawNine(bandedSource(false), QSize(50, 10), QMargins(7, 0, 7, 0));
    for (int y : {0, 5, 9}) {
        EXPECT_EQ(rgbAt(caps, 0, y), QColor(Qt::red).rgb());
        EXPECT_EQ(rgbAt(caps, 6, y), QColor(Qt::red).rgb());
        EXPECT_EQ(rgbAt(caps, 25, y), QColor(Qt::blue).rgb());
        EXPECT_EQ(rgbAt(caps, 43, y), QColor(Qt::green).rgb());
    }
    // Called with no painter; the test needs it only to return.
    drawNinePatchPixmap(nullptr, source, QRect(0, 0, 10, 10), QMargins(7, 7, 7, 7));

    CGallery gallery;
    gallery.add(large);
    gallery.add(small);
    gallery.add(caps);
    saveScreenshot(&gallery, QStringLiteral("large-small-caps"));
}

TEST_F(DrawUtilsTest, NumberBadgesGrowWithTheirText)
{
    const QPixmap bubble = testStyle()->standardPixmap(IxoStyle::SP_BadgeBubble);
    const QPixmap one = numberBadgePixmap(7, false);
    // Six digits widen the badge past the bubble's width, while its height stays the bubble's
    // height.
    const QPixmap many = numberBadgePixmap(123456, false);
    const QPixmap alternate = numberBadgePixmap(7, true);

    EXPECT_EQ(one.height(), bubble.height());
    EXPECT_EQ(one.width(), bubble.width());
    EXPECT_EQ(many.height(), bubble.height());
    EXPECT_GT(many.width(), bubble.width());

    const QImage manyImage = many.toImage();
    // Both caps and the stretched middle show the bubble.
    const QColor red(0xd0, 0x30, 0x30);
    // x = 4 lies in the left cap, the midpoint in the stretched middle and width − 5 in the right
    // cap. All three must read the bubble's red at row 4.
    for (int x : {4, many.width() / 2, many.width() - 5})
        EXPECT_EQ(manyImage.pixelColor(x, 4), red) << "x " << x;
    // The number is written in the role's colour (white) on it.
    EXPECT_GT(countPixels(manyImage, [](QColor c) { return c.lightness() > 200 && c.alpha() == 255; }), 20);
    // Passing true selects the other bubble, which reads blue at (3, 9).
    EXPECT_EQ(alternate.toImage().pixelColor(3, 9), QColor(0x30, 0x60, 0xd0));

    QPixmap icon(8, 8);
    icon.fill(Qt::yellow);
    const QPixmap iconBadge = iconBadgePixmap(icon);
    EXPECT_EQ(iconBadge.size(), bubble.size());
    // (6, 6) and (12, 12) both read yellow, so the 8-pixel icon is drawn over both points of the
    // bubble.
    EXPECT_EQ(iconBadge.toImage().pixelColor(6, 6), QColor(Qt::yellow));
    EXPECT_EQ(iconBadge.toImage().pixelColor(12, 12), QColor(Qt::yellow));

    CGallery gallery;
    gallery.add(one);
    gallery.add(many);
    gallery.add(alternate);
    gallery.add(iconBadge);
    saveScreenshot(&gallery, QStringLiteral("badges"));
}

TEST_F(DrawUtilsTest, FitsTheBadgeFontToTheBubble)
{
    QPixmap narrow(5, 18);
    QFont large(QStringLiteral("DejaVu Sans"));
    large.setPointSize(40);

    // An empty text still leaves room for the caps.
    EXPECT_EQ(fitTextToPixmap(QString(), narrow, large), QRect(0, 0, 12, 18));
    // The font shrinks until it fits the height; the caller's font stays.
    const QRect fitted = fitTextToPixmap(QStringLiteral("88"), narrow, large);
    EXPECT_EQ(fitted.height(), 18);
    // Less than the 40-point advance plus the caps proves the font was made smaller to fit 18
    // pixels.
    EXPECT_LT(fitted.width(), QFontMetrics(large).horizontalAdvance(QStringLiteral("88")) + 12);
    EXPECT_EQ(large.pointSize(), 40);
    // Lower than any size: the font ends at size 1.
    QPixmap flat(5, 1);
    QFont one = large;
    one.setPointSize(1);
    // One pixel high fits no size, so fitting stops at 1 point. The width is then that font's
    // advance plus 12.
    EXPECT_EQ(fitTextToPixmap(QStringLiteral("88"), flat, large).width(),
              QFontMetrics(one).horizontalAdvance(QStringLiteral("88")) + 12);
    // A font in pixels is not fitted.
    QFont pixels(QStringLiteral("DejaVu Sans"));
    pixels.setPixelSize(60);
    // A pixel-sized font is measured as it is, 60 pixels, with the same 12-pixel allowance.
    EXPECT_EQ(fitTextToPixmap(QStringLiteral("88"), narrow, pixels).width(),
              QFontMetrics(pixels).horizontalAdvance(QStringLiteral("88")) + 12);
}

TEST_F(DrawUtilsTest, HtmlFontSpanClosesItsElement)
{
    testStyle()->setFontRole(QStringLiteral("installer.page.header.label"),
                             {QStringLiteral("DejaVu Serif"), 15, QFont::Bold, QColor(0x12, 0x34, 0x56), 0});
    testStyle()->setFontRole(QStringLiteral("installer.page.odd.label"),
                             {QStringLiteral("DejaVu Sans"), 9, 63, QColor(1, 2, 3), 0});
    EXPECT_EQ(htmlFontSpan(QStringLiteral("installer.page.header.label"), QStringLiteral("Welcome")),
              QStringLiteral("<font style=\"color: #123456; font-family: DejaVu Serif; font-size: 15pt; "
                             "font-weight: bold\">Welcome</font>"));
    // A weight with no keyword in the span is written as a number.
    EXPECT_TRUE(htmlFontSpan(QStringLiteral("installer.page.odd.label"), QStringLiteral("x"))
                    .contains(QStringLiteral("font-weight: 504")));
    // %1 stays in the output, so the text is inserted as it is and never used as a format string.
    EXPECT_EQ(wrapInHtml(QStringLiteral("a%1b")), QStringLiteral("<html><body>a%1b</body></html>"));

    // Rendered, only the span takes the role's font and colour.
    QTextDocument document;
    document.setHtml(wrapInHtml(htmlFontSpan(QStringLiteral("installer.page.header.label"), QStringLiteral("Welcome"))
                                + QStringLiteral(" and the rest")));
    const QTextBlock block = document.firstBlock();
    bool sawSpan = false;
    bool sawRest = false;
    // The span's fragment must carry the role's colour, family and point size, while the text
    // after </font> must not. Together they show the element is closed.
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat format = fragment.charFormat();
        if (fragment.text().contains(QStringLiteral("Welcome"))) {
            sawSpan = true;
            EXPECT_EQ(format.foreground().color(), QColor(0x12, 0x34, 0x56));
            EXPECT_EQ(format.fontFamily(), QStringLiteral("DejaVu Serif"));
            EXPECT_EQ(format.fontPointSize(), 15);
        }
        if (fragment.text().contains(QStringLiteral("the rest"))) {
            sawRest = true;
            EXPECT_NE(format.foreground().color(), QColor(0x12, 0x34, 0x56));
            EXPECT_NE(format.fontFamily(), QStringLiteral("DejaVu Serif"));
        }
    }
    EXPECT_TRUE(sawSpan);
    EXPECT_TRUE(sawRest);

    QLabel label;
    label.setText(wrapInHtml(htmlFontSpan(QStringLiteral("installer.page.header.label"), QStringLiteral("Welcome"))
                             + QStringLiteral(" and the rest in the label's own font")));
    label.adjustSize();
    saveScreenshot(&label, QStringLiteral("span-then-plain"));
}

// Rich text takes its paragraphs left to right unless its markup says
// otherwise: the wrapped text runs in the application's direction, whatever
// its first letters are.
TEST_F(DrawUtilsTest, WrappedTextRunsInTheApplicationsDirection)
{
    // The name is wrapped in Unicode isolate marks, so it cannot decide the direction of the
    // paragraph around it.
    const QString isolatedName = QChar(0x2068) + QStringLiteral("Brelt Dorod") + QChar(0x2069);
    // The three texts begin with Latin letters, with the isolated name, and with the UTF-8 word.
    // Each must still take the application's direction.
    const QString texts[] = {
        QStringLiteral("Brelt Dorod<br>") + QString::fromUtf8("\xd7\x97\xd7\x9c\xd7\xa7"),
        isolatedName + QStringLiteral("<br>") + QString::fromUtf8("\xd7\x97\xd7\x9c\xd7\xa7"),
        QString::fromUtf8("\xd7\x97\xd7\x9c\xd7\xa7 ") + isolatedName,
    };
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        QApplication::setLayoutDirection(direction);
        for (const QString& text : texts) {
            QTextDocument document;
            document.setHtml(wrapInHtml(text));
            EXPECT_EQ(document.firstBlock().textDirection(), direction) << text.toStdString();
        }
    }
    // Restores left-to-right so later tests do not inherit the right-to-left setting.
    QApplication::setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(wrapInHtml(QStringLiteral("a%1b")), QStringLiteral("<html><body>a%1b</body></html>"));
}

// A role sized in pixels has no point size: the span keeps the pixels, and
// the rich text of a wrapping check box is laid out without complaint.
TEST_F(DrawUtilsTest, HtmlFontSpanOfAPixelSizedRoleKeepsItsPixels)
{
    CRecordingTestStyle::FontRole pixels{QStringLiteral("DejaVu Sans"), 9, QFont::Bold, QColor(0x12, 0x34, 0x56), 0};
    // The role keeps a point size of 9, yet the span must write 21px. The pixel size wins when it
    // is set.
    pixels.pixelSize = 21;
    testStyle()->setFontRole(QStringLiteral("installer.page.text.bolded"), pixels);
    testStyle()->setFontRole(QStringLiteral("installer.page.text.hinttext"),
                             {QStringLiteral("DejaVu Sans"), 9, QFont::Normal, QColor(1, 2, 3), 0});
    const QString big = htmlFontSpan(QStringLiteral("installer.page.text.bolded"), QStringLiteral("Brelt Dorod"));
    EXPECT_EQ(big, QStringLiteral("<font style=\"color: #123456; font-family: DejaVu Sans; font-size: 21px; "
                                  "font-weight: bold\">Brelt Dorod</font>"));

    // Captures Qt's messages from here on; the list must still be empty after the check box is
    // laid out and shown.
    QtMessageCapture capture;
    const QString text =
        wrapInHtml(big + QStringLiteral("<br>")
                   + htmlFontSpan(QStringLiteral("installer.page.text.hinttext"), QStringLiteral("Version 2.5")));
    QTextDocument document;
    document.setHtml(text);
    bool sawBig = false;
    for (auto it = document.firstBlock().begin(); !it.atEnd(); ++it) {
        if (it.fragment().text() == QStringLiteral("Brelt Dorod")) {
            sawBig = true;
            EXPECT_EQ(it.fragment().charFormat().font().pixelSize(), 21);
        }
    }
    EXPECT_TRUE(sawBig);

    CIxoCheckBox box;
    box.setWordWrap(true);
    box.setText(text);
    const int height = box.heightForWidth(300);
    // The wrapped box must be at least as tall as the 21-pixel first line plus one line of 9-point
    // text.
    EXPECT_GE(height, 21 + QFontMetrics(QFont(QStringLiteral("DejaVu Sans"), 9)).height());
    box.resize(300, height);
    ASSERT_TRUE(ControlTest::showAndWait(&box));
    EXPECT_EQ(capture.lines(), QStringList());
    saveScreenshot(&box, QStringLiteral("pixel-sized-first-line"));
}

TEST_F(DrawUtilsTest, UnknownFontRoleLeavesTheWidgetsFont)
{
    QLabel label;
    QFont own(QStringLiteral("DejaVu Sans Mono"));
    own.setPointSize(17);
    label.setFont(own);
    QFont font;
    QPalette palette;
    // The role name is unknown to the test style, so the font is taken from the label: 17 points,
    // monospace family.
    resolveFontRole(&font, &palette, QStringLiteral("widgetlibrary.none.normal.label"), &label);
    EXPECT_EQ(font.pointSize(), 17);
    EXPECT_EQ(font.family(), own.family());
}

TEST_F(DrawUtilsTest, MemoryBudgetScalesBothWays)
{
    // 200 × 100 × 4 bytes = 80000. A budget of 20000 is a quarter of that area, so each side
    // halves and the width becomes 100. A budget of 320000 doubles each side to 400, and a budget
    // of 0 gives null.
    QImage image(200, 100, QImage::Format_ARGB32); // 80000 bytes raw
    image.fill(Qt::gray);
    const struct {
        uint budget;
        int width; // 0: null
    } cases[] = {{20000, 100}, {80000, 200}, {320000, 400}, {0, 0}};
    for (const auto& c : cases) {
        const QImage scaled = scaleImageToMemorySize(image, c.budget);
        EXPECT_EQ(scaled.isNull() ? 0 : scaled.width(), c.width) << "budget " << c.budget;
    }
    EXPECT_TRUE(scaleImageToMemorySize(QImage(), 1000).isNull());
}

TEST_F(DrawUtilsTest, ShrinksUntilTheEncodedImageFits)
{
    QImage noisy(300, 200, QImage::Format_RGB32);
    for (int y = 0; y < noisy.height(); ++y) {
        for (int x = 0; x < noisy.width(); ++x)
            noisy.setPixel(x, y, qRgb((x * 37 + y * 11) % 256, (x * y) % 256, (x ^ y) % 256));
    }
    QByteArray encoded;
    encodeImage(noisy, "PNG", &encoded);
    ASSERT_GT(encoded.size(), 20000);

    // A budget equal to the current encoded size needs no shrinking, so the size is unchanged.
    const QImage same = shrinkImageToByteSize(noisy, uint(encoded.size()), "PNG");
    EXPECT_EQ(same.size(), noisy.size());

    // 20000 bytes forces at least one reduction. The result must encode within that budget and
    // still have width.
    const QImage shrunk = shrinkImageToByteSize(noisy, 20000, "PNG");
    QByteArray shrunkBytes;
    encodeImage(shrunk, "PNG", &shrunkBytes);
    EXPECT_LE(shrunkBytes.size(), 20000);
    EXPECT_LT(shrunk.width(), noisy.width());
    EXPECT_GT(shrunk.width(), 0);
}

TEST_F(DrawUtilsTest, CopiesMirrorFlipCropAndRound)
{
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(Qt::white);
    image.setPixelColor(0, 0, Qt::red);
    const QPixmap source = QPixmap::fromImage(image);
    // Red starts at (0, 0) of the 4 × 2 image. Mirroring moves it to (3, 0) and flipping moves it
    // to (0, 1).
    EXPECT_EQ(mirrorPixmap(source).toImage().pixelColor(3, 0), QColor(Qt::red));
    EXPECT_EQ(flipPixmap(source).toImage().pixelColor(0, 1), QColor(Qt::red));

    QPixmap wide(300, 100);
    wide.fill(Qt::blue);
    // 300 × 100 already has ratio 3 and is kept. Ratio 1 crops the width to 100, and ratio 6 crops
    // the height to 50.
    EXPECT_EQ(cropToAspectRatio(wide, 3.0).size(), QSize(300, 100));
    EXPECT_EQ(cropToAspectRatio(wide, 1.0).size(), QSize(100, 100));
    EXPECT_EQ(cropToAspectRatio(wide, 6.0).size(), QSize(300, 50));
    EXPECT_EQ(scaleAndCrop(wide, QSize(50, 50)).size(), QSize(50, 50));
    EXPECT_EQ(scaleAndCrop(wide.toImage(), QSize(120, 20)).size(), QSize(120, 20));
    EXPECT_EQ(scaleToWidthAndCrop(wide, QSize(150, 20)).size(), QSize(150, 20));
    // Scaled to width 150, the 300 × 100 source is only 50 high. A taller target of 90 is not
    // filled, so the result stays 150 × 50.
    EXPECT_EQ(scaleToWidthAndCrop(wide, QSize(150, 90)).size(), QSize(150, 50));

    const QImage rounded = roundPixmapCorners(wide).toImage();
    // The outermost corner pixels are clear and their neighbours along the edge are about half
    // opaque. From (2, 2) inward the image is fully opaque.
    EXPECT_EQ(rounded.pixelColor(0, 0).alpha(), 0);
    EXPECT_EQ(rounded.pixelColor(299, 99).alpha(), 0);
    EXPECT_NEAR(rounded.pixelColor(1, 0).alpha(), 127, 1);
    EXPECT_NEAR(rounded.pixelColor(299, 98).alpha(), 127, 1);
    EXPECT_EQ(rounded.pixelColor(2, 2).alpha(), 255);
    EXPECT_TRUE(roundPixmapCorners(QPixmap()).isNull());

    QImage clear(2, 2, QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    EXPECT_EQ(withWhiteBackground(clear).pixelColor(1, 1), QColor(Qt::white));

    const QImage grey = grayscalePixmap(QPixmap::fromImage(image), 0.5f).toImage();
    const QColor redGrey = grey.pixelColor(0, 0);
    EXPECT_NEAR(redGrey.red(), 11 * 255 / 32, 1);
    EXPECT_EQ(redGrey.green(), redGrey.red());
    // Alpha near 127 is 255 × 0.5, and the equal red and green show the colour became grey.
    EXPECT_NEAR(redGrey.alpha(), 127, 1);
}

TEST_F(DrawUtilsTest, ReflectionFadesTheBottomRowsUpsideDown)
{
    QImage image(10, 20, QImage::Format_ARGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x)
            image.setPixelColor(x, y, y < 10 ? Qt::red : Qt::blue);

    // Rows 0–9 are red and 10–19 blue. A 5-row reflection takes the bottom blue rows upside down,
    // fading from about 150 alpha at its top row to 0 at its last.
    const QImage fromImage = reflection(image, 5);
    const QImage fromPixmap = reflection(QPixmap::fromImage(image), 5).toImage().convertToFormat(
        QImage::Format_ARGB32);
    ASSERT_EQ(fromImage.size(), QSize(10, 5));
    ASSERT_EQ(fromPixmap.size(), QSize(10, 5));
    for (const QImage& strip : {fromImage.convertToFormat(QImage::Format_ARGB32), fromPixmap}) {
        EXPECT_NEAR(strip.pixelColor(5, 0).alpha(), 150, 2);
        EXPECT_EQ(strip.pixelColor(5, 4).alpha(), 0);
        EXPECT_EQ(strip.pixelColor(5, 0).blue(), 255);
    }
    // Taller than the source: the whole source, upside down.
    const QImage whole = reflection(image, 50).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(whole.size(), QSize(10, 20));
    EXPECT_EQ(whole.pixelColor(5, 2).blue(), 255);
    EXPECT_EQ(whole.pixelColor(5, 15).red(), 255);
    EXPECT_TRUE(reflection(image, 0).isNull());
    EXPECT_TRUE(reflection(QPixmap(), 5).isNull());

    QImage framed = addSelectionFrame(QImage(20, 20, QImage::Format_ARGB32), QPalette(Qt::white), QPalette::Active);
    // (1, 10) lies in the frame, which takes the palette's Highlight for the given group.
    EXPECT_EQ(framed.pixelColor(1, 10), QPalette(Qt::white).color(QPalette::Active, QPalette::Highlight));
    EXPECT_TRUE(addSelectionFrame(QPixmap(), QPalette(), QPalette::Active).isNull());
}

TEST_F(DrawUtilsTest, OutlinedTextAndLineSpacing)
{
    QImage outlined(200, 60, QImage::Format_ARGB32);
    outlined.fill(Qt::white);
    {
        QPainter painter(&outlined);
        drawOutlinedText(&painter, QStringLiteral("DejaVu Sans"), outlined.size(), QStringLiteral("Outlined"),
                         QColor(255, 200, 0), QColor(0, 0, 160), 28, 2.0f, QMargins(6, 6, 6, 6));
    }
    // Enough yellow fill pixels and enough dark blue outline pixels must both be present, so both
    // the text and its outline were drawn.
    EXPECT_GT(countPixels(outlined, [](QColor c) { return c.red() > 230 && c.green() > 180 && c.blue() < 40; }), 50);
    EXPECT_GT(countPixels(outlined, [](QColor c) { return c.blue() > 120 && c.red() < 40; }), 50);

    const QString text = QStringLiteral("one two three four five six seven eight");
    auto linesOf = [&](int spacing) {
        QImage image(90, 160, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::black);
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 10));
        // The text is wider than 90 pixels, so it wraps over several lines. spacing adds that many
        // pixels between lines.
        drawTextWithLineSpacing(&painter, image.rect(), Qt::AlignLeft | Qt::TextWordWrap, text, spacing);
        return image;
    };
    const QImage tight = linesOf(0);
    const QImage loose = linesOf(10);
    const auto tightRows = inkRows(tight);
    const auto looseRows = inkRows(loose);
    ASSERT_GE(tightRows.first, 0);
    EXPECT_EQ(looseRows.first, tightRows.first);
    const int lineHeight = QFontMetrics(QFont(QStringLiteral("DejaVu Sans"), 10)).height();
    // Integer division counts the line gaps below the first ink row. Each gap moves the last ink
    // row down by the spacing, so spacing 10 adds 10 per gap while the first row stays put.
    const int extraLines = (tightRows.second - tightRows.first) / lineHeight;
    EXPECT_GE(extraLines, 2);
    EXPECT_EQ(looseRows.second - tightRows.second, 10 * extraLines);

    CGallery gallery;
    gallery.add(outlined);
    gallery.add(tight);
    gallery.add(loose);
    saveScreenshot(&gallery, QStringLiteral("outlined-tight-loose"));
}

TEST_F(DrawUtilsTest, DragCursorsComeFromTheStyleMarkers)
{
    QWidget source;
    QDrag drag(&source);
    drag.setMimeData(new QMimeData);
    setDragAndDropCursors(&drag);
    const QPixmap copy = drag.dragCursor(Qt::CopyAction);
    const QPixmap move = drag.dragCursor(Qt::MoveAction);
    const QPixmap forbidden = drag.dragCursor(Qt::IgnoreAction);
    ASSERT_EQ(copy.size(), QSize(32, 42));
    // The link action is given the same cursor image as move.
    EXPECT_EQ(drag.dragCursor(Qt::LinkAction).toImage(), move.toImage());
    // The markers sit at (6, 16): green copy, blue move, red forbidden.
    EXPECT_EQ(copy.toImage().pixelColor(14, 18), QColor(0x20, 0x90, 0x40));
    EXPECT_EQ(move.toImage().pixelColor(14, 18), QColor(0x20, 0x60, 0xc0));
    EXPECT_EQ(forbidden.toImage().pixelColor(14, 18), QColor(0xc0, 0x20, 0x20));
    // The arrow at (-4, -2).
    EXPECT_EQ(copy.toImage().pixelColor(2, 8), QColor(Qt::black));

    CGallery gallery;
    gallery.add(copy);
    gallery.add(move);
    gallery.add(forbidden);
    saveScreenshot(&gallery, QStringLiteral("drag-cursors"));
}
