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

// The dialog's window mask is its whole rectangle: a corner the art leaves
// clear would show the window's own background there.
TEST(ArtworkGeometryTest, DialogPiecesCoverEveryPixelOfTheirRectangle)
{
    for (const char* name : {"Dialog/Dialog_UpperL.png", "Dialog/Dialog_UpperM.png", "Dialog/Dialog_UpperR.png",
                             "Dialog/Dialog_MiddleL.png", "Dialog/Dialog_Middle.png", "Dialog/Dialog_MiddleR.png",
                             "Dialog/Dialog_BottomL.png", "Dialog/Dialog_BottomM.png", "Dialog/Dialog_BottomR.png"}) {
        const QImage piece = image(QLatin1String(name));
        ASSERT_FALSE(piece.isNull()) << name;
        int clear = 0;
        for (int y = 0; y < piece.height(); ++y)
            for (int x = 0; x < piece.width(); ++x)
                if (qAlpha(piece.pixel(x, y)) < 255)
                    ++clear;
        EXPECT_EQ(clear, 0) << name;
    }
}

// Over a white page the caption and button rows show their sides: every
// row of their side pieces carries the frame's edge in its outer column.
TEST(ArtworkGeometryTest, DialogCaptionAndButtonRowsDrawTheEdge)
{
    const struct {
        const char* name;
        bool left;
    } sides[] = {
        {"Dialog/Dialog_UpperL.png", true},  {"Dialog/Dialog_BottomL.png", true},
        {"Dialog/Dialog_UpperR.png", false}, {"Dialog/Dialog_BottomR.png", false},
    };
    for (const auto& side : sides) {
        const QImage piece = image(QLatin1String(side.name));
        ASSERT_FALSE(piece.isNull()) << side.name;
        const int x = side.left ? 0 : piece.width() - 1;
        for (int y = 0; y < piece.height(); ++y) {
            const QColor c = QColor::fromRgba(piece.pixel(x, y));
            // Clearly darker than the white page beside it.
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
