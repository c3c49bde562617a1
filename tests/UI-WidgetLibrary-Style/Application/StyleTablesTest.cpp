// What each layer loads into its tables and slots, by id and by slot.

#include "tests/UI-WidgetLibrary-Style/Application/StyleTest.h"

#include "UI-WidgetLibrary-Style/Application/StyleIds.h"
#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include <memory>

using StyleIds::custom;

namespace {

// Bit flags, so a case can combine modes with |; for example N | A | S is 1 + 2 + 4 = 7, and the
// mask from modesOf is compared to that number.
enum Mode { N = 1, A = 2, S = 4, D = 8, ON = 16 };

// Which of the icon's modes hold a picture.
int modesOf(const QIcon& icon)
{
    // Each check asks one mode and state pair for its sizes; an empty list means no picture was
    // added for that pair. Only the Normal mode is probed in the On state, so an On picture in
    // another mode sets no bit.
    int modes = 0;
    if (!icon.availableSizes(QIcon::Normal, QIcon::Off).isEmpty())
        modes |= N;
    if (!icon.availableSizes(QIcon::Active, QIcon::Off).isEmpty())
        modes |= A;
    if (!icon.availableSizes(QIcon::Selected, QIcon::Off).isEmpty())
        modes |= S;
    if (!icon.availableSizes(QIcon::Disabled, QIcon::Off).isEmpty())
        modes |= D;
    if (!icon.availableSizes(QIcon::Normal, QIcon::On).isEmpty())
        modes |= ON;
    return modes;
}

// Mean gray level of the pixels that are more than half opaque, so transparent padding around a
// spinner frame does not pull the mean toward black.
int meanOpaqueGray(const QImage& source)
{
    // Converted first so that qAlpha reads a real alpha channel whatever format the pixmap had.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    long sum = 0, count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 128) {
                sum += qGray(image.pixel(x, y));
                ++count;
            }
        }
    }
    // Returns -1 when no pixel is opaque enough, which sits below any real mean of 0 to 255.
    // Integer division truncates: a sum of 511 over 2 pixels gives 255.
    return count ? int(sum / count) : -1;
}

class StyleTablesTest : public StyleTest
{
protected:
    void SetUp() override
    {
        StyleTest::SetUp();
        // The style is built only after StyleTest::SetUp has pointed the settings at a temporary
        // store and forgotten the stored language, so it never reads a language left by an earlier
        // test.
        m_style = std::make_unique<CIxoWindowsStyle>(installerRoot());
    }
    void TearDown() override
    {
        // The style is destroyed before the base class removes the temporary settings directory
        // and clears the language again.
        m_style.reset();
        StyleTest::TearDown();
    }
    std::unique_ptr<CIxoWindowsStyle> m_style;
};

// One expected table row: the mode mask from modesOf, the size reported by iconSize, and a text
// printed when a check fails.
struct IconCase {
    int id;
    int modes;
    QSize size;
    const char* what;
};

TEST_F(StyleTablesTest, WindowsIconRowsFindTheirFilesByTheWindowsRule)
{
    const IconCase cases[] = {
        {3, N | A | S, {30, 24}, "title-bar close: _NORMAL, _MOUSEOVER, _PRESSED, no disabled file"},
        {1, N | A | S, {30, 24}, "minimize"},
        {custom(0xBE), N | A | S, {30, 24}, "caption close"},
        {custom(4), N | A | S, {16, 16}, "BUTTON-Close finds NORMAL.png, MOUSEOVER.png and DOWN.png"},
        {custom(0x2A), N | A | S, {16, 16}, "asked twice, same row"},
        {custom(0xA), N | A, {16, 16}, "lower-case Save_normal.png and Save_hover.png"},
        {custom(6), N | A | S | D, {16, 16}, "lower-case secondary button files"},
        {custom(7), N | A | S | D, {8, 12}, "secondary arrow"},
        {custom(0x1C), N | A | S, {16, 16}, "ICON_Ok's _SELECTED.png is the selected mode"},
        {custom(0xA7), N | A | D | ON, {24, 24}, "a TOOLBAR icon's _SELECTED.png is the on state"},
        {custom(0xB9), N | A | D | ON, {24, 24}, "photos tool bar"},
        {14, N | A | S, {16, 16}, "trash"},
        {custom(0x31), N | A | S, {16, 16}, "BUTTON-InfoNORMAL.png hides the common 12 x 13 row"},
        {custom(0x19), N, {48, 48}, "window icon: the last of 16 and 48"},
        {custom(0x1B), N, {70, 70}, "DefaultPhone: the last of 32, 48 and 70"},
    };
    const CIxoStyleTables& tables = m_style->windowsTables();
    for (const IconCase& c : cases) {
        // ASSERT rather than EXPECT ends the test at a missing row, so mode and size are never
        // checked against a row that is not there.
        ASSERT_TRUE(tables.hasIcon(c.id)) << c.what;
        EXPECT_EQ(modesOf(tables.icon(c.id)), c.modes) << c.what;
        EXPECT_EQ(tables.iconSize(c.id), c.size) << c.what;
    }
    EXPECT_EQ(tables.icon(custom(0x19)).availableSizes(), (QList<QSize>{QSize(16, 16), QSize(48, 48)}));
}

// Three separate states are pinned: a row that exists with a null icon and a 0 x 0 size, a pixmap
// row that exists but is null, and ids with no row at all, where hasIcon and hasPixmap are false.
TEST_F(StyleTablesTest, WindowsRowsWithoutFilesStayEmpty)
{
    const CIxoStyleTables& tables = m_style->windowsTables();
    const int emptyIcons[] = {custom(9), custom(0x2B), custom(0x34), custom(0x3A), custom(0x3E), custom(0x3F),
                              custom(0x4A), custom(0x74), custom(0x82), custom(0x85), custom(0xC8), custom(0xCB),
                              custom(0xD2), custom(0xD8)};
    for (int id : emptyIcons) {
        // std::hex prints the failing id in hexadecimal.
        ASSERT_TRUE(tables.hasIcon(id)) << std::hex << id;
        EXPECT_TRUE(tables.icon(id).isNull()) << std::hex << id;
        EXPECT_EQ(tables.iconSize(id), QSize(0, 0)) << std::hex << id;
    }
    const int nullPixmaps[] = {custom(0xC),  custom(0x1A), custom(0x1E), custom(0x28), custom(0x32), custom(0x33),
                               custom(0x35), custom(0x36), custom(0x37), custom(0x3C), custom(0x3D), custom(0x40),
                               custom(0x41), custom(0x44), custom(0x49), custom(0x4B), custom(0x4C), custom(0x4E),
                               custom(0x4F), custom(0x50), custom(0x51), custom(0x70), custom(0x75), custom(0x7D),
                               custom(0x7E), custom(0xAF), custom(0xB0)};
    for (int id : nullPixmaps) {
        ASSERT_TRUE(tables.hasPixmap(id)) << std::hex << id;
        EXPECT_TRUE(tables.pixmap(id).isNull()) << std::hex << id;
    }
    // Rows that have no entry at all.
    EXPECT_FALSE(tables.hasPixmap(custom(0x8D)));
    for (int id : {custom(5), custom(0x52)}) {
        EXPECT_FALSE(tables.hasPixmap(id));
        EXPECT_FALSE(tables.hasIcon(id));
    }
}

TEST_F(StyleTablesTest, WindowsPixmapRowsHoldTheirImages)
{
    const struct {
        int id;
        QSize size;
    } cases[] = {
        {0, {16, 16}},           {custom(1), {48, 48}},    {custom(0xD), {24, 24}},  {custom(0x17), {24, 24}},
        {custom(0x3B), {19, 25}}, {custom(0x42), {19, 25}}, {custom(0x48), {70, 70}}, {custom(0x4D), {16, 16}},
        {custom(0x8E), {48, 48}}, {custom(0x8F), {118, 55}}, {custom(0xA5), {48, 48}}, {custom(0x7F), {48, 48}},
    };
    // A pixmap that failed to load is null and has size 0 x 0, so a missing file shows up here as
    // a size mismatch.
    for (const auto& c : cases)
        EXPECT_EQ(m_style->windowsTables().pixmap(c.id).size(), c.size) << std::hex << c.id;
}

TEST_F(StyleTablesTest, WindowsMarginsAndMirroredIds)
{
    using namespace StyleMargins;
    const struct {
        Row row;
        int number;
        QMargins margins;
    } cases[] = {
        {DialogShadow, 13, {18, 18, 18, 18}},
        {LineEditBorder, 9, {10, 10, 10, 10}},
        {ComboBox, 1, {12, 0, 25, 0}},
        {ListPopupShadow, 2, {7, 6, 7, 11}},
        {DownloadButton, 10, {9, 9, 9, 9}},
        {ToolTipFrame, 7, {9, 5, 8, 11}},
        {ArrowedToolTipFrame, 8, {18, 18, 18, 18}},
        {VideoPlayerBackground, 12, {0, 0, 0, 0}},
        {MenuShadow, 11, {18, 10, 18, 32}},
        {SyncButton, 3, {13, 13, 13, 13}},
        {WrenchSyncButton, 4, {13, 13, 1, 13}},
        {RestoreToolTip, 5, {35, 0, 20, 0}},
    };
    for (const auto& c : cases) {
        // The enum value of each row is pinned to its number as well, so renumbering StyleMargins
        // fails here before any margin is compared.
        EXPECT_EQ(int(c.row), c.number);
        EXPECT_EQ(m_style->tableMargins(c.row), c.margins) << c.number;
    }
    EXPECT_EQ(m_style->windowsTables().mirroredIds, (QSet<int>{1, 2, 3, 4, custom(7)}));
}

TEST_F(StyleTablesTest, WindowsSlotsGradientsSpinnersAndScrollBars)
{
    using namespace WindowsImage;
    // The loop walks every enum value from DialogCaptionLeft to DialogBottomRight inclusive, so it
    // depends on the dialog frame slots being contiguous.
    for (int slot = DialogCaptionLeft; slot <= DialogBottomRight; ++slot)
        EXPECT_FALSE(m_style->windowsImage(static_cast<Slot>(slot)).isNull()) << slot;
    for (Slot slot : {DialogShadow, MenuShadow, ListShadow, MainWindowShadow, TextHighlightBubble, TextLinkHover})
        EXPECT_FALSE(m_style->windowsImage(slot).isNull()) << slot;
    // Absent files: the white check boxes, the tool-tip background, two video backgrounds.
    for (Slot slot : {CheckBoxWhite0, ToolTipBackground, TextLinkWhiteHover, VideoBackgroundNormal,
                      VideoBackgroundPressed, FullScreenProgressHandlePressed})
        EXPECT_TRUE(m_style->windowsImage(slot).isNull()) << slot;
    EXPECT_FALSE(m_style->windowsImage(VideoBackgroundMouseOver).isNull());
    // Equal cache keys mean both slots share one pixmap's data, not just two images that look
    // alike.
    EXPECT_EQ(m_style->windowsImage(SubMenuArrowHover).cacheKey(), m_style->windowsImage(SubMenuArrowSelected).cacheKey());

    // Spinner frame (colour x 4 + size) x 8 + frame - 1.
    const int pixels[] = {16, 24, 32, 48};
    // There are 2 colours, 4 sizes and 8 frames, so 64 consecutive slots are checked.
    for (int colour = 0; colour < 2; ++colour) {
        for (int size = 0; size < 4; ++size) {
            for (int frame = 0; frame < 8; ++frame) {
                // For example colour 1, size 2 (32 pixels), frame 3 gives SpinnerFrame0 + (4 + 2)
                // * 8 + 3 = SpinnerFrame0 + 51. Colour 1 begins at offset 32, which is the slot
                // compared below.
                const QPixmap image = m_style->windowsImage(static_cast<Slot>(SpinnerFrame0 + (colour * 4 + size) * 8 + frame));
                EXPECT_EQ(image.size(), QSize(pixels[size], pixels[size])) << colour << size << frame;
            }
        }
    }
    // The white frames are drawn lighter than the black ones.
    EXPECT_GT(meanOpaqueGray(m_style->windowsImage(static_cast<Slot>(SpinnerFrame0 + 32)).toImage()),
              meanOpaqueGray(m_style->windowsImage(SpinnerFrame0).toImage()) + 100);

    // The kind count comes from the Windows layer and the state count from the common layer; every
    // one of these combinations must have an image.
    for (int kind = 0; kind < CIxoWindowsStyle::GradientKindCount; ++kind) {
        for (int state = 0; state < CIxoCommonStyle::GradientStateCount; ++state) {
            const GradientButtonImage_t record = m_style->windowsGradient(static_cast<CIxoWindowsStyle::GradientKind>(kind),
                                                                          static_cast<CIxoCommonStyle::GradientState>(state));
            EXPECT_FALSE(record.image.isNull()) << kind << state;
        }
    }
    const GradientButtonImage_t blackPressed = m_style->windowsGradient(CIxoWindowsStyle::GradientBlack, CIxoCommonStyle::GradientPressed);
    EXPECT_EQ(blackPressed.first, QColor(67, 67, 67));
    EXPECT_EQ(blackPressed.second, QColor(138, 138, 138));
    const GradientButtonImage_t selectedDisabled =
        m_style->windowsGradient(CIxoWindowsStyle::GradientSelected, CIxoCommonStyle::GradientDisabled);
    EXPECT_EQ(selectedDisabled.first, QColor(255, 255, 255, 102));
    EXPECT_EQ(selectedDisabled.second, QColor(225, 225, 225, 102));

    // Each piece comes as a pair whose horizontal image has the vertical image's width and height
    // swapped: 15 x 10 against 10 x 15.
    const RotatedImagePair_t upper = m_style->scrollBarPiece(BaseUpper0);
    EXPECT_EQ(upper.vertical.size(), QSize(15, 10));
    EXPECT_EQ(upper.horizontal.size(), QSize(10, 15));
    for (int piece = 0; piece < ScrollPieceCount; ++piece)
        EXPECT_FALSE(m_style->scrollBarPiece(static_cast<ScrollPiece>(piece)).vertical.isNull()) << piece;
    // Bar pieces lie normal, disabled, mouse-over, pressed: pressed is the darkest.
    const QImage normal = m_style->scrollBarPiece(BarMiddle0).vertical;
    // Offset 3 from BarMiddle0 is the pressed piece, following the order normal, disabled,
    // mouse-over, pressed; only one pixel of each image is compared.
    const QImage pressed = m_style->scrollBarPiece(static_cast<ScrollPiece>(BarMiddle0 + 3)).vertical;
    EXPECT_LT(qGray(pressed.pixel(7, 5)), qGray(normal.pixel(7, 5)));
}

TEST_F(StyleTablesTest, SpinnerFramesLoadOnlyOnce)
{
    // The cache key of frame 0 identifies the pixmap that was loaded at construction.
    const qint64 before = m_style->windowsImage(WindowsImage::SpinnerFrame0).cacheKey();
    // Loading the spinner's id again must leave frame 0's pixmap untouched, so the cache key stays
    // the same.
    m_style->loadImageForId(custom(3));
    EXPECT_EQ(m_style->windowsImage(WindowsImage::SpinnerFrame0).cacheKey(), before);
    // Other rows load again: the pixmap row is written anew.
    m_style->loadImageForId(custom(0x48));
    // The pixmap row, unlike the spinner frames, is loaded anew and must still hold its 70 x 70
    // image.
    EXPECT_EQ(m_style->windowsTables().pixmap(custom(0x48)).size(), QSize(70, 70));
}

TEST_F(StyleTablesTest, CommonRowsFindOnlyWhatTheCommonRuleNames)
{
    const IconCase cases[] = {
        {3, N | A, {30, 24}, "the dashed caption files: normal and mouse-over, never pressed"},
        {custom(0xBE), N | A, {30, 24}, "caption close"},
        {4, N | A, {30, 24}, "restore"},
        {custom(6), A, {16, 16}, "only _MOUSEOVER.png, whose size is kept"},
        {custom(7), A, {8, 12}, "arrow: only _MOUSEOVER.png"},
        {custom(0x1B), N, {70, 70}, "DefaultPhone at 70 x 70"},
        {custom(0x31), N, {12, 13}, "the 12 x 13 info icon"},
        {custom(0xA), 0, {0, 0}, "Save: lower-case files are unknown to the common rule"},
        {custom(4), 0, {0, 0}, "close_alone_dark"},
        {custom(0x2A), 0, {0, 0}, "close_alone_light"},
        {14, 0, {0, 0}, "trash_16x16"},
    };
    const CIxoStyleTables& tables = m_style->commonTables();
    for (const IconCase& c : cases) {
        ASSERT_TRUE(tables.hasIcon(c.id)) << c.what;
        EXPECT_EQ(modesOf(tables.icon(c.id)), c.modes) << c.what;
        EXPECT_EQ(tables.iconSize(c.id), c.size) << c.what;
    }
    EXPECT_TRUE(tables.pixmap(custom(5)).isNull());
    // In the common tables custom(0x52) has a pixmap row, but the row is null; the Windows tables
    // have no row for it.
    EXPECT_TRUE(tables.hasPixmap(custom(0x52)));
    EXPECT_TRUE(tables.pixmap(custom(0x52)).isNull());
    EXPECT_EQ(tables.pixmap(custom(0xE)).size(), QSize(24, 24));
    EXPECT_EQ(tables.mirroredIds, (QSet<int>{1, 2, 3, 4, custom(7)}));
}

TEST_F(StyleTablesTest, CommonMarginsAndSlots)
{
    // The Windows style is used through a CIxoCommonStyle reference, so these queries reach the
    // common layer's own tables and slots.
    const CIxoCommonStyle& common = *m_style;
    // The common layer's main-window shadow margins equal the Windows MenuShadow row (18, 10, 18,
    // 32), while its SyncButton and ArrowedToolTipFrame margins differ from the Windows rows.
    EXPECT_EQ(common.commonMargins(StyleMargins::MainWindowShadow), QMargins(18, 10, 18, 32));
    EXPECT_EQ(common.commonMargins(StyleMargins::SyncButton), QMargins(14, 0, 14, 0));
    EXPECT_EQ(common.commonMargins(StyleMargins::ArrowedToolTipFrame), QMargins(17, 15, 17, 19));
    // The Windows layer's own rows, and 6, which neither layer has.
    for (int row : {int(StyleMargins::WrenchSyncButton), 6, int(StyleMargins::VideoPlayerBackground),
                    int(StyleMargins::DialogShadow)})
        EXPECT_FALSE(m_style->commonTables().margins.contains(row)) << row;

    using namespace CommonImage;
    EXPECT_EQ(common.commonImage(SubMenuArrowHover).cacheKey(), common.commonImage(SubMenuArrowSelected).cacheKey());
    // The radio button's images do not replace the check box's.
    for (int i = 0; i < 6; ++i) {
        // There are six check-box slots and six radio-button slots, and all must hold images; the
        // six white radio-button slots stay null.
        EXPECT_FALSE(common.commonImage(static_cast<Slot>(CheckBox0 + i)).isNull()) << i;
        EXPECT_FALSE(common.commonImage(static_cast<Slot>(RadioButton0 + i)).isNull()) << i;
        EXPECT_TRUE(common.commonImage(static_cast<Slot>(RadioButtonWhite0 + i)).isNull()) << i;
    }
    // Comparing the last check-box image with the first radio image shows that loading the radio
    // button did not overwrite the check-box slots.
    EXPECT_NE(common.commonImage(static_cast<Slot>(CheckBox0 + 5)).toImage(),
              common.commonImage(RadioButton0).toImage());
    for (Slot slot : {PhasedActiveLeft, ToolTipBackground, static_cast<Slot>(OptionGroup0), OptionGroupSplitter,
                      SmallSyncNormal, static_cast<Slot>(WaitFrameBlack0), static_cast<Slot>(WaitFrameWhite0 + 7)})
        EXPECT_TRUE(common.commonImage(slot).isNull()) << slot;
    for (Slot slot : {BrandStripe, FrameTopLeft, MainWindowShadow, ListShadow, Menu, ToolTip, SyncNormal, RestoreArrow})
        EXPECT_FALSE(common.commonImage(slot).isNull()) << slot;

    // Lower-case state words find nothing; the colours travel all the same.
    for (int kind = 0; kind < CIxoCommonStyle::CommonGradientKindCount; ++kind) {
        for (int state = 0; state < CIxoCommonStyle::GradientStateCount; ++state)
            EXPECT_TRUE(common.commonGradient(static_cast<CIxoCommonStyle::GradientKind>(kind),
                                              static_cast<CIxoCommonStyle::GradientState>(state)).image.isNull());
    }
    const GradientButtonImage_t whiteDisabled = common.commonGradient(CIxoCommonStyle::GradientWhite, CIxoCommonStyle::GradientDisabled);
    EXPECT_EQ(whiteDisabled.first, QColor(255, 255, 255, 102));
    EXPECT_EQ(whiteDisabled.second, QColor(225, 225, 225, 102));
}

TEST_F(StyleTablesTest, ARootWithoutImagesLoadsNothing)
{
    // The style is built over a root with no images; only const queries are used on it.
    const CIxoWindowsStyle empty(QStringLiteral(":/IxoCommonStyle/"));
    EXPECT_TRUE(empty.windowsImage(WindowsImage::DialogShadow).isNull());
    EXPECT_TRUE(empty.commonImage(CommonImage::BrandStripe).isNull());
    // Without images, id 3 still yields an icon, but the icon is null.
    EXPECT_TRUE(empty.windowsTables().icon(3).isNull());
    // An id with a row in the installer's tables has none here, so rows are not created when
    // nothing is found for them.
    EXPECT_FALSE(empty.windowsTables().hasIcon(custom(0x19)));
    // Table colours still come through with no images present, so they do not depend on files
    // found under the root.
    EXPECT_EQ(empty.tableColor(26), QColor(51, 51, 51));
}

} // namespace
