/*
 * Checks that CInstallerStyle serves kPixmapCount pictures at the ids from kFirstPixmapId on, each
 * at its own size; that offset 5 matches Icon_OK.png pixel for pixel; and that the first id past
 * the range, and any id under a missing resource root, gives a null pixmap.
 */
#include "Application/UI/CInstallerStyle.h"

#include <QImage>

#include <gtest/gtest.h>

TEST(InstallerStyleTest, TheTenPagePicturesComeAtTheirOwnSizesAndTheNextIdIsTheLibrarys)
{
    CInstallerStyle style(QStringLiteral(":/InstallerStyle/Resources/"));
    // Sizes are indexed by offset from kFirstPixmapId; more entries than kPixmapCount would not
    // compile.
    const QSize sizes[CInstallerStyle::kPixmapCount] = {
        {64, 64}, {61, 53}, {80, 7}, {14, 196}, {61, 53}, {48, 48}, {48, 48}, {128, 15}, {16, 16}, {61, 53},
    };
    for (unsigned int i = 0; i < CInstallerStyle::kPixmapCount; ++i) {
        const QPixmap picture =
            style.standardPixmap(static_cast<QStyle::StandardPixmap>(CInstallerStyle::kFirstPixmapId + i));
        ASSERT_FALSE(picture.isNull()) << "id offset " << i;
        EXPECT_EQ(picture.size(), sizes[i]) << "id offset " << i;
    }
    // Icon_OK, compared with the file itself (as the pixmap keeps it).
    const QImage ok = style.standardPixmap(static_cast<QStyle::StandardPixmap>(CInstallerStyle::kFirstPixmapId + 5))
                          .toImage()
                          .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Both sides are converted to the same format, so the images compare by pixels and not by
    // their stored formats.
    EXPECT_EQ(ok, QImage(QStringLiteral(":/InstallerStyle/Resources/InstallerImages/Icon_OK.png"))
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied));
    EXPECT_TRUE(style
                    .standardPixmap(static_cast<QStyle::StandardPixmap>(CInstallerStyle::kFirstPixmapId +
                                                                        CInstallerStyle::kPixmapCount))
                    .isNull());
}

TEST(InstallerStyleTest, AMissingPictureStaysNull)
{
    CInstallerStyle style(QStringLiteral(":/no/such/root/"));
    EXPECT_TRUE(style.standardPixmap(static_cast<QStyle::StandardPixmap>(CInstallerStyle::kFirstPixmapId)).isNull());
}
