// Standard pixmaps and icons by id, the spinner frames and the right-to-left
// mirroring of both layers.

#include "tests/UI-WidgetLibrary-Style/Application/StyleLayersTest.h"

#include <QApplication>

namespace {

using StyleIds::custom;

// Checks which images the style's two layers, m_windows and m_common, return for standard pixmap
// and icon ids. Each result is compared with the expected resource file, and fileImage and imageOf
// convert both sides to premultiplied ARGB32 so the comparison is by pixel. A case with no file
// expects a null pixmap. Spinner tests pass a CAnimationStyleOption with a size index, a colour
// and a frame. Mirroring tests switch the application layout direction, and TearDown resets it to
// left-to-right so later tests start unmirrored.
QImage fileImage(const char* name)
{
    return QImage(QStringLiteral(":/InstallerStyle/Resources/Images/") + QLatin1String(name))
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Converts to the same format as fileImage, so equality compares pixels rather than formats.
QImage imageOf(const QPixmap& pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

class StandardPixmapsTest : public StyleLayersTest
{
protected:
    // The reset runs before the base teardown, even when a test fails partway.
    void TearDown() override
    {
        QApplication::setLayoutDirection(Qt::LeftToRight);
        StyleLayersTest::TearDown();
    }

    // Takes a plain int so custom ids can be passed, and casts it to StandardPixmap for the layer.
    QPixmap windowsPixmap(int id, const QStyleOption* option = nullptr, const QWidget* widget = nullptr)
    {
        return m_windows->standardPixmap(QStyle::StandardPixmap(id), option, widget);
    }
    QPixmap commonPixmap(int id, const QStyleOption* option = nullptr, const QWidget* widget = nullptr)
    {
        return m_common->standardPixmap(QStyle::StandardPixmap(id), option, widget);
    }
};

TEST_F(StandardPixmapsTest, WhatTheInstallerGetsById)
{
    const struct {
        int id;
        const char* file; // nullptr: a null pixmap
    } cases[] = {
        {0, "MainWindow/titleBarIcon.png"},
        {3, "MainWindow/CaptionButton-Close_NORMAL.png"},
        {14, "CommonIcons/ICON_Trash_NORMAL.png"},
        {custom(4), "Buttons/BUTTON-CloseNORMAL.png"},
        {custom(0x1D), "Buttons/BUTTON-CloseNORMAL.png"},
        {custom(0x2A), "Buttons/BUTTON-CloseNORMAL.png"},
        {custom(6), "SecondaryButton/Default/SecondaryButton_normal.png"},
        {custom(7), "SecondaryButton/Arrow/ArrowRight_normal.png"},
        {custom(0x18), "Backgrounds/textHighlightBubble.png"},
        {custom(0x19), "MainWindow/ixo_48x48.png"},
        {custom(0x1B), "CommonIcons/DefaultPhone_70x70.png"},
        {custom(0x1F), "Bridge/BrandStripe.png"},
        {custom(0x31), "Buttons/BUTTON-InfoNORMAL.png"},
        {custom(0xD), "DnD/DnD_Bubble.png"},
        {int(IxoStyle::SP_StandardWindowBottom), "Backgrounds/standard_window_bottom.png"},
        {custom(0x3E), nullptr},
        {custom(0x8D), nullptr},
        {custom(0x7777), nullptr},
    };
    for (const auto& c : cases) {
        const QPixmap pixmap = windowsPixmap(c.id);
        // A case with no file name expects a null pixmap.
        if (!c.file) {
            EXPECT_TRUE(pixmap.isNull()) << std::hex << c.id;
            continue;
        }
        // Asserted so that a missing image stops the test instead of being compared.
        ASSERT_FALSE(pixmap.isNull()) << std::hex << c.id;
        EXPECT_EQ(imageOf(pixmap), fileImage(c.file)) << std::hex << c.id << " " << c.file;
    }
    // Qt's own ids that no table holds come from Qt.
    EXPECT_FALSE(windowsPixmap(QStyle::SP_MessageBoxWarning).isNull());
    // The common layer's information row is its own 12 x 13 icon; its slots
    // answer the ids it has no row for.
    EXPECT_EQ(commonPixmap(custom(0x31)).size(), QSize(12, 13));
    // For these ids the common layer returns the same files as the windows layer.
    EXPECT_EQ(imageOf(commonPixmap(0)), fileImage("MainWindow/titleBarIcon.png"));
    EXPECT_EQ(imageOf(commonPixmap(custom(0x18))), fileImage("Backgrounds/textHighlightBubble.png"));
    EXPECT_EQ(imageOf(commonPixmap(custom(0x1F))), fileImage("Bridge/BrandStripe.png"));
    EXPECT_EQ(imageOf(commonPixmap(IxoStyle::SP_StandardWindowBottom)),
              fileImage("Backgrounds/standard_window_bottom.png"));
    // The message box's completion mark is the installer's own check mark.
    const QImage mark = QImage(QStringLiteral(":/InstallerStyle/Resources/InstallerImages/Icon_OK.png"))
                            .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Asserted so the equalities below cannot pass by comparing two null images.
    ASSERT_FALSE(mark.isNull());
    EXPECT_EQ(imageOf(windowsPixmap(IxoStyle::SP_CompletionMark)), mark);
    EXPECT_EQ(imageOf(commonPixmap(IxoStyle::SP_CompletionMark)), mark);
}

TEST_F(StandardPixmapsTest, ShadowImageByRole)
{
    const struct {
        const char* role;
        const char* windows;
        const char* common;
    } cases[] = {
        {"menu", "Menu/menu.png", "Menu/menu.png"},
        {"listpopup.view.frame", "ComboBox/ListShadow.png", "ComboBox/ListShadow.png"},
        {"menu.combobox", "ComboBox/ListShadow.png", "ComboBox/ListShadow.png"},
        {"window.dialog", "Dialog/DialogShadow.png", "MainWindow/mainframe-shadow.png"},
        {"frame.secondary", "Dialog/DialogShadow.png", "MainWindow/mainframe-shadow.png"},
        {"window.main", "MainWindow/mainframe-shadow.png", "MainWindow/mainframe-shadow.png"},
        {"", "MainWindow/mainframe-shadow.png", "MainWindow/mainframe-shadow.png"},
    };
    for (const auto& c : cases) {
        // Sets the role on a widget through the fixture; an empty role takes the default mainframe
        // shadow.
        QWidget* widget = roled(QLatin1String(c.role));
        EXPECT_EQ(imageOf(windowsPixmap(custom(0), nullptr, widget)), fileImage(c.windows)) << c.role;
        // Only the dialog and secondary-frame roles differ between the layers.
        EXPECT_EQ(imageOf(commonPixmap(custom(0), nullptr, widget)), fileImage(c.common)) << c.role;
    }
    // Without a widget there is no role.
    EXPECT_EQ(imageOf(windowsPixmap(custom(0))), fileImage("MainWindow/mainframe-shadow.png"));
}

TEST_F(StandardPixmapsTest, SpinnerFrameBySizeColourAndFrame)
{
    const struct {
        int sizeIndex;
        QSize rect;
        bool white;
        int frame;
        const char* file;
    } cases[] = {
        {-1, {24, 24}, false, 0, "WaitAnimation/SpinnerBlack1-24x24.png"},
        {-1, {23, 23}, false, 0, "WaitAnimation/SpinnerBlack1-16x16.png"},
        {-1, {100, 10}, false, 0, "WaitAnimation/SpinnerBlack1-24x24.png"},
        {-1, {32, 32}, false, 7, "WaitAnimation/SpinnerBlack8-32x32.png"},
        {-1, {48, 48}, true, 3, "WaitAnimation/SpinnerWhite4-48x48.png"},
        {0, {100, 100}, true, 1, "WaitAnimation/SpinnerWhite2-16x16.png"},
        {3, {0, 0}, false, 5, "WaitAnimation/SpinnerBlack6-48x48.png"},
    };
    for (const auto& c : cases) {
        CAnimationStyleOption option;
        option.rect = QRect(QPoint(0, 0), c.rect);
        option.sizeIndex = c.sizeIndex;
        option.white = c.white;
        option.frameIndex = c.frame;
        EXPECT_EQ(imageOf(windowsPixmap(custom(3), &option)), fileImage(c.file)) << c.file;
    }
}

TEST_F(StandardPixmapsTest, SpinnerRequestsOutOfRangeGetQtsAnswer)
{
    CAnimationStyleOption option;
    option.rect = QRect(0, 0, 24, 24);
    // Frame 8 and frame -1 are both null, so only frames 0 to 7 are accepted.
    option.frameIndex = 8;
    EXPECT_TRUE(windowsPixmap(custom(3), &option).isNull());
    option.frameIndex = -1;
    EXPECT_TRUE(windowsPixmap(custom(3), &option).isNull());
    option.frameIndex = 0;
    // Size indexes 4, -2 and 100 are all null, so only -1 and the indexes above 0 to 3 seen in the
    // cases pick a file.
    for (int size : {4, -2, 100}) {
        option.sizeIndex = size;
        EXPECT_TRUE(windowsPixmap(custom(3), &option).isNull()) << size;
    }
    EXPECT_TRUE(windowsPixmap(custom(3)).isNull());
    QStyleOption plain;
    plain.rect = option.rect;
    // A plain option is not a CAnimationStyleOption and gets no spinner frame.
    EXPECT_TRUE(windowsPixmap(custom(3), &plain).isNull());
    // The common layer gives no spinner even with a valid option.
    EXPECT_TRUE(commonPixmap(custom(3), &option).isNull());
}

TEST_F(StandardPixmapsTest, SpinnerMirrorsForARightToLeftOption)
{
    CAnimationStyleOption option;
    option.rect = QRect(0, 0, 24, 24);
    option.frameIndex = 2;
    const QImage plain = imageOf(windowsPixmap(custom(3), &option));
    option.direction = Qt::RightToLeft;
    const QImage mirrored = imageOf(windowsPixmap(custom(3), &option));
    // Asserted so that the equality below proves mirroring instead of passing on a symmetric
    // frame.
    ASSERT_NE(plain, mirrored) << "the frame is not symmetric";
    EXPECT_EQ(mirrored, plain.mirrored(true, false));
}

TEST_F(StandardPixmapsTest, RightToLeftLayoutMirrorsCaptionIconsAndTheArrowOnly)
{
    const int ids[] = {1, 2, 3, 4, custom(7), 0, 14, custom(4), custom(6), custom(0x31)};
    QMap<int, QImage> leftToRight;
    for (int id : ids)
        leftToRight.insert(id, imageOf(windowsPixmap(id)));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // Only these ids should flip; the rest must be unchanged under right-to-left.
    const QSet<int> mirrored = {1, 2, 3, 4, custom(7)};
    for (int id : ids) {
        const QImage expected = mirrored.contains(id) ? leftToRight.value(id).mirrored(true, false) : leftToRight.value(id);
        EXPECT_EQ(imageOf(windowsPixmap(id)), expected) << std::hex << id;
    }
    // Asserted so that the icon check below can tell a mirrored arrow from an unmirrored one.
    ASSERT_NE(leftToRight.value(custom(7)), leftToRight.value(custom(7)).mirrored(true, false)) << "the arrow is symmetric";
    // Icons mirror the same way, in every mode.
    const QIcon arrow = m_windows->standardIcon(QStyle::StandardPixmap(custom(7)));
    EXPECT_EQ(imageOf(arrow.pixmap(QSize(8, 12))), leftToRight.value(custom(7)).mirrored(true, false));
    const QIcon trash = m_windows->standardIcon(QStyle::StandardPixmap(14));
    // Trash is not in the mirrored set and stays as it was drawn left to right.
    EXPECT_EQ(imageOf(trash.pixmap(QSize(16, 16))), leftToRight.value(14));
}

TEST_F(StandardPixmapsTest, StandardIconsByIdAndFromQt)
{
    const QIcon window = m_windows->standardIcon(QStyle::StandardPixmap(custom(0x19)));
    // One custom icon id yields both a 16 × 16 and a 48 × 48 size.
    EXPECT_EQ(window.availableSizes(), QList<QSize>({QSize(16, 16), QSize(48, 48)}));
    // An id of the common table only, and one of Qt's.
    EXPECT_FALSE(m_windows->standardIcon(QStyle::SP_MessageBoxCritical).isNull());
    // An id that no table holds gives a null icon.
    EXPECT_TRUE(m_windows->standardIcon(QStyle::StandardPixmap(custom(0x7777))).isNull());
    EXPECT_EQ(m_common->standardIcon(QStyle::StandardPixmap(custom(0x31))).availableSizes(), QList<QSize>({QSize(12, 13)}));
    // The slot Qt 4 looked for answers the same.
    QIcon throughSlot;
    // Calls the slot by name with a direct connection. The call must succeed and give an icon with
    // the same sizes as standardIcon.
    ASSERT_TRUE(QMetaObject::invokeMethod(m_windows.get(), "standardIconImplementation", Qt::DirectConnection,
                                          Q_RETURN_ARG(QIcon, throughSlot),
                                          Q_ARG(QStyle::StandardPixmap, QStyle::StandardPixmap(custom(0x19))),
                                          Q_ARG(const QStyleOption*, nullptr), Q_ARG(const QWidget*, nullptr)));
    EXPECT_EQ(throughSlot.availableSizes(), window.availableSizes());
}

} // namespace
