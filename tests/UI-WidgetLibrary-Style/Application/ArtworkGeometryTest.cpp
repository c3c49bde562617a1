// The style's own pictures against the geometry the drawing puts them in:
// left and right frame pieces mirror each other, a dialog's pieces fill the
// rectangle its mask leaves and draw its edge, the page pictures come at
// the sizes the pages lay out.

#include "UI-WidgetLibrary-Style/Application/StyleResources.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

const QString kImages = QStringLiteral(":/InstallerStyle/Resources/Images/");

QImage image(const QString& name)
{
    registerStyleResources();
    return QImage(kImages + name).convertToFormat(QImage::Format_ARGB32);
}

int channelDistance(QRgb a, QRgb b)
{
    return qMax(qMax(qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b))),
                qMax(qAbs(qBlue(a) - qBlue(b)), qAbs(qAlpha(a) - qAlpha(b))));
}

// Pixels of the left piece that differ from the right piece seen in a mirror.
int unmirroredPixels(const QImage& left, const QImage& right)
{
    const QImage mirrored = right.mirrored(true, false);
    int count = 0;
    for (int y = 0; y < left.height(); ++y)
        for (int x = 0; x < left.width(); ++x)
            if (channelDistance(left.pixel(x, y), mirrored.pixel(x, y)) > 8)
                ++count;
    return count;
}

TEST(ArtworkGeometryTest, LeftAndRightFramePiecesMirrorEachOther)
{
    const char* const pairs[][2] = {
        {"MainWindow/mainframeTopL.png", "MainWindow/mainframeTopR.png"},
        {"MainWindow/mainframeBottomL.png", "MainWindow/mainframeBottomR.png"},
        {"Dialog/Dialog_UpperL.png", "Dialog/Dialog_UpperR.png"},
        {"Dialog/Dialog_MiddleL.png", "Dialog/Dialog_MiddleR.png"},
        {"Dialog/Dialog_BottomL.png", "Dialog/Dialog_BottomR.png"},
    };
    for (const auto& pair : pairs) {
        const QImage left = image(QLatin1String(pair[0]));
        const QImage right = image(QLatin1String(pair[1]));
        ASSERT_FALSE(left.isNull()) << pair[0];
        ASSERT_EQ(left.size(), right.size()) << pair[0];
        EXPECT_EQ(unmirroredPixels(left, right), 0) << pair[0] << " / " << pair[1];
    }
}

// The main window's and the dialogs' masks leave out 5, 3, 2, 1, 1 pixels
// at the ends of their first and last rows. The frame pieces at the corners
// draw on exactly that staircase: nothing of the art is cut off, no pixel of
// the window beside it shows, and the edge runs on round the corner.
TEST(ArtworkGeometryTest, CornerPiecesFollowTheWindowsRoundedMask)
{
    const int insets[] = {5, 3, 2, 1, 1};
    const struct {
        const char* name;
        bool top, left;
        int shift; // columns drawn outside the window (the dialog's caption row)
    } pieces[] = {
        {"MainWindow/mainframeTopL.png", true, true, 0},  {"MainWindow/mainframeTopR.png", true, false, 0},
        {"Dialog/Dialog_UpperL.png", true, true, 1},      {"Dialog/Dialog_UpperR.png", true, false, 1},
        {"Dialog/Dialog_BottomL.png", false, true, 0},    {"Dialog/Dialog_BottomR.png", false, false, 0},
        {"MainWindow/mainframeBottomL.png", false, true, 0}, {"MainWindow/mainframeBottomR.png", false, false, 0},
    };
    for (const auto& piece : pieces) {
        const QImage art = image(QLatin1String(piece.name));
        ASSERT_FALSE(art.isNull()) << piece.name;
        for (int row = 0; row < 7; ++row) {
            const int y = piece.top ? row : art.height() - 1 - row;
            const int inset = row < 5 ? insets[row] : 0;
            for (int column = 0; column + piece.shift < art.width(); ++column) {
                const int x = piece.left ? column + piece.shift : art.width() - 1 - column - piece.shift;
                const int alpha = qAlpha(art.pixel(x, y));
                if (column < inset)
                    EXPECT_EQ(alpha, 0) << piece.name << " (" << x << ", " << y << ") lies outside the mask";
                else
                    EXPECT_EQ(alpha, 255) << piece.name << " (" << x << ", " << y << ") lies inside the mask";
            }
            // The row's outermost pixel inside the mask is the frame's edge.
            const int edge = piece.left ? inset + piece.shift : art.width() - 1 - inset - piece.shift;
            EXPECT_LT(QColor::fromRgba(art.pixel(edge, y)).lightness(), 225) << piece.name << " row " << y;
        }
    }
}

// Over a white page the caption and button rows show their sides: below
// and above the corners, every row of their side pieces carries the frame's
// edge in the window's outer column.
TEST(ArtworkGeometryTest, DialogCaptionAndButtonRowsDrawTheEdge)
{
    const struct {
        const char* name;
        bool left;
        int shift;
    } sides[] = {
        {"Dialog/Dialog_UpperL.png", true, 1},  {"Dialog/Dialog_BottomL.png", true, 0},
        {"Dialog/Dialog_UpperR.png", false, 1}, {"Dialog/Dialog_BottomR.png", false, 0},
    };
    for (const auto& side : sides) {
        const QImage piece = image(QLatin1String(side.name));
        ASSERT_FALSE(piece.isNull()) << side.name;
        const int x = side.left ? side.shift : piece.width() - 1 - side.shift;
        for (int y = 5; y < piece.height() - 5; ++y) {
            const QColor c = QColor::fromRgba(piece.pixel(x, y));
            EXPECT_EQ(c.alpha(), 255) << side.name << " row " << y;
            EXPECT_LT(c.lightness(), 225) << side.name << " row " << y;
        }
    }
}

TEST(ArtworkGeometryTest, PagePicturesComeAtTheSizesThePagesLayOut)
{
    registerStyleResources();
    const struct {
        const char* name;
        QSize size;
    } cases[] = {
        {"InstallerImages/Icon_OK.png", {48, 48}},
        {"InstallerImages/Icon_Failed.png", {48, 48}},
        {"InstallerImages/Icon_Repair.png", {61, 53}},
        {"InstallerImages/Icon_Uninstall.png", {61, 53}},
        {"InstallerImages/Icon_IxoPlayer61x53.png", {61, 53}},
        {"InstallerImages/IconShadow80x7.png", {80, 7}},
    };
    for (const auto& c : cases) {
        const QImage picture(QStringLiteral(":/InstallerStyle/Resources/") + QLatin1String(c.name));
        ASSERT_FALSE(picture.isNull()) << c.name;
        EXPECT_EQ(picture.size(), c.size) << c.name;
    }
}

// The maintenance page puts its 80 x 7 shadow at row 42 under a 61 x 53
// icon: the icon's body ends above the shadow's middle, so the shadow shows.
TEST(ArtworkGeometryTest, MaintenanceIconsStandAboveTheirShadow)
{
    registerStyleResources();
    for (const char* name : {"InstallerImages/Icon_Repair.png", "InstallerImages/Icon_Uninstall.png",
                             "InstallerImages/Icon_IxoPlayer61x53.png"}) {
        const QImage icon = QImage(QStringLiteral(":/InstallerStyle/Resources/") + QLatin1String(name))
                                .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(icon.isNull()) << name;
        // Below the shadow's middle row, at the icon's centre, nothing of the icon.
        for (int y = 46; y < icon.height(); ++y)
            EXPECT_LT(qAlpha(icon.pixel(icon.width() / 2 - 15, y)), 40) << name << " row " << y;
        // The icon's body is solid in its middle.
        EXPECT_EQ(qAlpha(icon.pixel(icon.width() / 2, 22)), 255) << name;
    }
}

} // namespace
