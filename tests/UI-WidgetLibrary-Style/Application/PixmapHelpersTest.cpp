/*
 * Checks the pixmap and image helpers: nine-slice drawing, mirroring, flipping, tinting, mnemonic
 * stripping, icon mirroring and overlays, and reflections. The shared input is a 9 × 9 image of
 * nine solid 3 × 3 cells, so the colour of any output pixel shows which source cell it came from.
 * paintNineSlice draws onto a transparent canvas, so pixels the helper leaves alone keep alpha 0.
 * Each test builds its own images, so the tests do not depend on each other.
 */
#include "UI-WidgetLibrary-Style/Application/PixmapHelpers.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace {

// A 9 x 9 picture in nine 3 x 3 cells of distinct colours, so each slice
// shows where it went.
QImage cellImage()
{
    // ARGB32 keeps alpha, so cell colours come through with full opacity.
    QImage image(9, 9, QImage::Format_ARGB32);
    // Each inner row of the table is one row of cells. Dividing by 3 maps a pixel to its cell, so
    // pixel (4, 7) takes colours[2][1].
    const QRgb colours[3][3] = {{0xFFFF0000, 0xFF00FF00, 0xFF0000FF},
                                {0xFFFFFF00, 0xFF00FFFF, 0xFFFF00FF},
                                {0xFF800000, 0xFF008000, 0xFF000080}};
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x)
            image.setPixel(x, y, colours[y / 3][x / 3]);
    }
    return image;
}

// The canvas starts fully transparent, so any pixel outside the slices keeps alpha 0.
QImage paintNineSlice(const QSize& canvas, const QRect& target, const QMargins& margins)
{
    QImage result(canvas, QImage::Format_ARGB32);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    drawNineSlice(&painter, cellImage(), target, margins);
    return result;
}

TEST(PixmapHelpers, NineSliceAtTheImagesOwnSizeCopiesIt)
{
    // With the target equal to the source size and 3-pixel margins, every slice maps one to one,
    // so the output equals the input exactly.
    const QImage painted = paintNineSlice(QSize(9, 9), QRect(0, 0, 9, 9), QMargins(3, 3, 3, 3));
    EXPECT_EQ(painted, cellImage());
}

TEST(PixmapHelpers, NineSliceKeepsCornersAndStretchesEdgesAndCentre)
{
    // On a 30 × 20 target, the corners keep columns 0–2 and 27–29 and rows 0–2 and 17–19, and the
    // middle source cells stretch across everything between.
    const QImage painted = paintNineSlice(QSize(30, 20), QRect(0, 0, 30, 20), QMargins(3, 3, 3, 3));
    // Corners keep their 3 x 3 size.
    EXPECT_EQ(painted.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(painted.pixel(2, 2), 0xFFFF0000u);
    EXPECT_EQ(painted.pixel(29, 0), 0xFF0000FFu);
    EXPECT_EQ(painted.pixel(0, 19), 0xFF800000u);
    EXPECT_EQ(painted.pixel(29, 19), 0xFF000080u);
    // Edges and centre fill the rest.
    EXPECT_EQ(painted.pixel(15, 1), 0xFF00FF00u);
    EXPECT_EQ(painted.pixel(1, 10), 0xFFFFFF00u);
    EXPECT_EQ(painted.pixel(15, 10), 0xFF00FFFFu);
    EXPECT_EQ(painted.pixel(28, 10), 0xFFFF00FFu);
    EXPECT_EQ(painted.pixel(15, 18), 0xFF008000u);
}

TEST(PixmapHelpers, NineSliceNarrowerThanItsMarginsSkipsTheMiddleColumn)
{
    // 4 pixels wide with 3 + 3 margins: no centre, top or bottom; the sides overlap.
    const QImage painted = paintNineSlice(QSize(10, 12), QRect(0, 0, 4, 12), QMargins(3, 3, 3, 3));
    EXPECT_EQ(painted.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(painted.pixel(3, 0), 0xFF0000FFu);
    EXPECT_EQ(painted.pixel(0, 6), 0xFFFFFF00u);
    EXPECT_EQ(painted.pixel(3, 6), 0xFFFF00FFu);
    // Column 5 is outside the 4-pixel target and stays transparent.
    EXPECT_EQ(qAlpha(painted.pixel(5, 6)), 0);
    for (int y = 0; y < 12; ++y)
        EXPECT_NE(painted.pixel(1, y), 0xFF00FFFFu) << y; // the centre colour never appears
}

TEST(PixmapHelpers, NineSliceWithAZeroMarginStretchesTheCentreToThatEdge)
{
    // A zero left margin gives no left column, so the centre and the top and bottom edges begin at
    // target x = 0, taken from source x = 0.
    const QImage painted = paintNineSlice(QSize(18, 18), QRect(0, 0, 18, 18), QMargins(0, 3, 3, 3));
    // No left column: the centre reaches x = 0 (its source starts at x = 0 too).
    EXPECT_EQ(painted.pixel(0, 9), 0xFFFFFF00u);
    EXPECT_EQ(painted.pixel(0, 0), 0xFFFF0000u); // top edge source starts at x = 0
    // The right margin is still 3, so column 17 shows the right-middle cell.
    EXPECT_EQ(painted.pixel(17, 9), 0xFFFF00FFu);
}

TEST(PixmapHelpers, NineSliceLeavesThePaintersHintsAsTheyWere)
{
    QImage canvas(20, 20, QImage::Format_ARGB32);
    QPainter painter(&canvas);
    // Set to values a nine-slice draw might change, so the checks below show that both hints are
    // restored.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.setRenderHint(QPainter::Antialiasing, true);
    drawNineSlice(&painter, cellImage(), QRect(0, 0, 20, 20), QMargins(3, 3, 3, 3));
    EXPECT_FALSE(painter.testRenderHint(QPainter::SmoothPixmapTransform));
    EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
    // A null painter is accepted, and the call returns without drawing.
    drawNineSlice(nullptr, cellImage(), QRect(0, 0, 20, 20), QMargins(3, 3, 3, 3)); // no painter: nothing
}

TEST(PixmapHelpers, MirrorFlipAndTint)
{
    const QPixmap source = QPixmap::fromImage(cellImage());
    // A horizontal mirror moves the top-right cell to (0, 0) and the bottom-left cell to (8, 8).
    const QImage mirrored = mirroredPixmap(source).toImage();
    EXPECT_EQ(mirrored.pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(mirrored.pixel(8, 8), 0xFF800000u);
    // The two flags choose horizontal and vertical mirroring: horizontal alone brings the
    // top-right cell to (0, 0), and vertical alone brings the bottom-left cell there.
    EXPECT_EQ(mirroredImage(cellImage(), true, false).pixel(0, 0), 0xFF0000FFu);
    EXPECT_EQ(mirroredImage(cellImage(), false, true).pixel(0, 0), 0xFF800000u);

    const QImage flipped = flippedPixmap(source).toImage();
    // Only the rows are reversed. A half turn would put the bottom-right cell at (0, 0), but here
    // it sits at (8, 0).
    EXPECT_EQ(flipped.pixel(0, 0), 0xFF800000u); // upside down, not turned
    EXPECT_EQ(flipped.pixel(8, 0), 0xFF000080u);

    QImage half(2, 1, QImage::Format_ARGB32);
    half.setPixel(0, 0, qRgba(10, 20, 30, 255));
    half.setPixel(1, 0, qRgba(0, 0, 0, 0));
    // An opaque pixel takes the tint colour in full, while a fully transparent pixel stays at
    // alpha 0, so the tint follows the source's alpha.
    const QImage tinted = tintedPixmap(QPixmap::fromImage(half), Qt::red).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(tinted.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(qAlpha(tinted.pixel(1, 0)), 0);
}

TEST(PixmapHelpers, StripMnemonicKeepsOneOfADoubledAmpersand)
{
    // A single & is removed, a doubled && keeps one &, and a trailing & with nothing after it is
    // dropped.
    const struct {
        const char* text;
        const char* stripped;
    } cases[] = {
        {"&File", "File"}, {"Save && &Quit", "Save & Quit"}, {"a&&b&c", "a&bc"}, {"none", "none"}, {"end&", "end"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(stripMnemonic(QLatin1String(c.text)), QLatin1String(c.stripped)) << c.text;
}

TEST(PixmapHelpers, MirroredIconUsesThirtyTwoPixelsForANegativeSize)
{
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(cellImage().scaled(32, 32)), QIcon::Normal, QIcon::Off);
    // A negative width in the requested size makes the helper use 32 pixels. The pixmap asked for
    // is mirrored, with the top-right cell at (0, 0).
    const QIcon mirrored = mirroredIcon(icon, QSize(-1, 16));
    const QImage image = mirrored.pixmap(QSize(32, 32)).toImage();
    EXPECT_EQ(image.size(), QSize(32, 32));
    EXPECT_EQ(image.pixel(0, 0), 0xFF0000FFu);
}

TEST(PixmapHelpers, OverlaidIconCentresTheOverlay)
{
    QPixmap base(16, 16);
    base.fill(Qt::white);
    QPixmap dot(4, 4);
    dot.fill(Qt::black);
    // A 4 × 4 overlay centred on 16 × 16 covers columns and rows 6–9. So (7, 7) is overlay black,
    // and (1, 1) is still base white.
    const QIcon result = overlaidIcon(QIcon(base), QIcon(dot), QSize(16, 16), QSize(4, 4), QIcon::Normal, QIcon::Off);
    const QImage image = result.pixmap(QSize(16, 16)).toImage();
    EXPECT_EQ(image.pixel(7, 7), 0xFF000000u);
    EXPECT_EQ(image.pixel(1, 1), 0xFFFFFFFFu);
}

TEST(PixmapHelpers, ReflectionFadesFromTheBottomRowDown)
{
    QImage source(4, 10, QImage::Format_ARGB32);
    source.fill(0xFF00FF00);
    for (int x = 0; x < 4; ++x)
        source.setPixel(x, 9, 0xFFFF0000); // the bottom row is red
    // A 5-row reflection of a 10-row source. Row 0 repeats the source's bottom row, and the rows
    // fade as they go down.
    const QImage reflection = reflectionPixmap(QPixmap::fromImage(source), 5).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(reflection.size(), QSize(4, 5));
    // The row that touched the bottom edge comes first, at about alpha 150.
    EXPECT_GT(qRed(reflection.pixel(1, 0)), 0);
    EXPECT_NEAR(qAlpha(reflection.pixel(1, 0)), 150, 20);
    EXPECT_LT(qAlpha(reflection.pixel(1, 4)), qAlpha(reflection.pixel(1, 1)));

    // Zero height or a null source gives a null result, and a height of 40 is clamped to the
    // source's 10 rows.
    EXPECT_TRUE(reflectionPixmap(QPixmap::fromImage(source), 0).isNull());
    EXPECT_TRUE(reflectionPixmap(QPixmap(), 5).isNull());
    EXPECT_EQ(reflectionPixmap(QPixmap::fromImage(source), 40).height(), 10);

    // The image version follows the same rules as the pixmap version.
    const QImage imageReflection = reflectionImage(source, 5);
    ASSERT_EQ(imageReflection.size(), QSize(4, 5));
    EXPECT_GT(qRed(imageReflection.pixel(1, 0)), 0);
    EXPECT_NEAR(qAlpha(imageReflection.pixel(1, 0)), 150, 20);
    EXPECT_EQ(qAlpha(imageReflection.pixel(1, 4)) < qAlpha(imageReflection.pixel(1, 1)), true);
    EXPECT_TRUE(reflectionImage(QImage(), 3).isNull());
}

} // namespace
