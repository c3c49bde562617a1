// The compiled-in resource set against what the style and the installer
// load: names found with their sizes, names that must stay absent, the
// case decoys, the folder counts, fonts and the icon file.

#include "UI-WidgetLibrary-Style/Application/StyleResources.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QImage>
#include <QImageReader>
#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Checks the compiled-in resource tree under kRoot against what the style and the installer expect
// to load. allResourceFiles registers the resources and walks the tree into root-relative names
// like "Images/Menu/menu.png", the same form resourceImage takes. Some tests load listed names and
// check presence or pinned sizes. Others walk the whole list to compare sizes written in names,
// counts per folder and totals per file type. The rest check nine-slice margins, shadow alpha
// falloff, caption glyph placement, that each font file loads, and the sizes inside the icon file.
const QString kRoot = QStringLiteral(":/InstallerStyle/Resources/");

// A missing or unreadable file gives a null QImage, whose width and height are 0, so size and
// margin checks on a missing name fail as well.
QImage resourceImage(const QString& name)
{
    return QImage(kRoot + name);
}

// Registers the resources itself, so it also works where no fixture has run. Each path the
// iterator yields has the root prefix cut off, e.g.
// ":/InstallerStyle/Resources/Images/Menu/menu.png" becomes "Images/Menu/menu.png". The order
// follows the iterator and is not sorted.
QStringList allResourceFiles()
{
    registerStyleResources();
    QStringList names;
    QDirIterator it(kRoot, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        names << it.next().mid(kRoot.size());
    return names;
}

class ResourceSetTest : public ::testing::Test
{
protected:
    // Registering before every test lets the tests look up paths directly without walking the tree
    // first.
    void SetUp() override { registerStyleResources(); }
};

TEST_F(ResourceSetTest, ImagesTheInstallerShowsHaveTheirPinnedSizes)
{
    const struct {
        const char* name;
        int width, height;
    } cases[] = {
        {"InstallerImages/splash_without_version.png", 191, 149},
        {"InstallerImages/Loader_sequence_00000.png", 22, 22},
        {"Images/ScrollBar/Common/Scrollbar-Vertical-BaseUpper_NORMAL.png", 15, 10},
        {"Images/CommonIcons/Info_12x13.png", 12, 13},
        {"Images/MainWindow/ixo_16x16.png", 16, 16},
        {"Images/MainWindow/ixo_48x48.png", 48, 48},
        {"Images/CommonIcons/DefaultPhone_70x70.png", 70, 70},
        {"Images/Backgrounds/standard_window_bottom.png", 48, 24},
    };
    for (const auto& c : cases) {
        const QImage image = resourceImage(QLatin1String(c.name));
        // ASSERT ends the whole test at the first missing image, so the remaining cases go
        // unchecked until that one is present.
        ASSERT_FALSE(image.isNull()) << c.name;
        EXPECT_EQ(image.size(), QSize(c.width, c.height)) << c.name;
    }
}

// A size written into a name ("_48x48", "61x53", "-24x24") is the image's size.
TEST_F(ResourceSetTest, EverySizeWrittenInANameIsTheImagesSize)
{
    // Takes a width and a height separated by "x", e.g. "Icon_Note16x16_warning.png" gives 16 by
    // 16 and "IconShadow80x7.png" gives 80 by 7.
    static const QRegularExpression kSize(QStringLiteral("(\\d+)x(\\d+)"));
    int checked = 0;
    for (const QString& name : allResourceFiles()) {
        if (!name.endsWith(QLatin1String(".png")))
            continue;
        // Only the file name is searched, not its folders. When a name holds several matches, the
        // loop below keeps the last one.
        QRegularExpressionMatchIterator matches = kSize.globalMatch(name.section(QLatin1Char('/'), -1));
        QRegularExpressionMatch last;
        while (matches.hasNext())
            last = matches.next();
        // Names with no size in them, such as "menu.png", are skipped and not counted.
        if (!last.hasMatch())
            continue;
        const QSize expected(last.captured(1).toInt(), last.captured(2).toInt());
        EXPECT_EQ(resourceImage(name).size(), expected) << qPrintable(name);
        ++checked;
    }
    // A floor on how many sized names were compared, so an empty walk or a regex that never
    // matches cannot pass by checking nothing.
    EXPECT_GE(checked, 64 + 20);
}

TEST_F(ResourceSetTest, NamesTheStyleFindsExist)
{
    const char* const found[] = {
        // Case decoys and the naming rules' edge cases.
        "Images/GradientButton/Black_NORMAL.png", "Images/GradientButton/White_DISABLED.png",
        "Images/MainWindow/CaptionButton-Close-NORMAL.png", "Images/MainWindow/CaptionButton-Close-MOUSEOVER.png",
        "Images/MainWindow/CaptionButton-Close-DOWN.png", "Images/MainWindow/CaptionButton-Close_NORMAL.png",
        "Images/MainWindow/CaptionButton-Minimize_PRESSED.png", "Images/CommonIcons/Save_normal.png",
        "Images/SecondaryButton/Default/SecondaryButton_normal.png",
        "Images/SecondaryButton/Default/SecondaryButton_MOUSEOVER.png",
        "Images/CommonIcons/ICON_Cancel_Normal.png", "Images/Messages/TOOLBAR_ICON-MESSAGES-ByDate_SELECTED.png",
        "Images/CommonIcons/ICON_Ok_SELECTED.png", "Images/Buttons/BUTTON-CloseNORMAL.png",
        "Images/Buttons/BUTTON-CloseMOUSEOVER.png", "Images/Buttons/BUTTON-InfoNORMAL.png",
        "Images/CommonIcons/ICON_Trash_NORMAL.png", "Images/SecondaryButton/Arrow/ArrowRight_normal.png",
        "Images/SecondaryButton/TextLink/textlink_MOUSEOVER.png", "Images/Bridge/BrandStripe.png",
        "Images/Menu/menu.png", "Images/ComboBox/ListShadow.png", "Images/MainWindow/mainframe-shadow.png",
        "Images/Dialog/DialogShadow.png", "Images/Dialog/Dialog_UpperL.png", "Images/Dialog/Dialog_Middle.png",
        "Images/Dialog/Dialog_BottomR.png", "Images/MainWindow/titleBarIcon.png",
        // The installer's own images.
        "InstallerImages/Icon_info.png", "InstallerImages/Icon_Repair.png", "InstallerImages/IconShadow80x7.png",
        "InstallerImages/ProgressPageSplitter.png", "InstallerImages/Icon_Uninstall.png",
        "InstallerImages/Icon_OK.png", "InstallerImages/Icon_Failed.png",
        "InstallerImages/Icon_icon-shadow128x15.png", "InstallerImages/Icon_Note16x16_warning.png",
        "InstallerImages/Icon_IxoPlayer61x53.png",
    };
    // Presence here means the image decodes, not just that a file of that name exists.
    for (const char* name : found)
        EXPECT_FALSE(resourceImage(QLatin1String(name)).isNull()) << name;

    // Two colours times four sizes times eight frames gives 64 names, e.g.
    // "Images/WaitAnimation/SpinnerBlack1-16x16.png". This matches the 64 the folder count test
    // expects for WaitAnimation, and every one of these names also goes through the size-in-name
    // test.
    for (const char* colour : {"Black", "White"}) {
        for (const char* size : {"16x16", "24x24", "32x32", "48x48"}) {
            for (int frame = 1; frame <= 8; ++frame) {
                // Chained arg calls each fill the lowest remaining placeholder: %1 gets the
                // colour, %2 the frame and %3 the size.
                const QString name = QStringLiteral("Images/WaitAnimation/Spinner%1%2-%3.png")
                                         .arg(QLatin1String(colour)).arg(frame).arg(QLatin1String(size));
                EXPECT_FALSE(resourceImage(name).isNull()) << qPrintable(name);
            }
        }
    }
}

TEST_F(ResourceSetTest, NamesTheStyleMustNotFindAreAbsent)
{
    // Several entries differ from required names only in case or separator. For example
    // "SecondaryButton_NORMAL.png" must be absent while "SecondaryButton_normal.png" must load, so
    // a lookup that folds case would fail here.
    QStringList absent = {
        "Images/SecondaryButton/TextLink/textlinkwhite_MOUSEOVER.png",
        "Images/SecondaryButton/TextLink/textlink/textlink_hover.png",
        "Images/SecondaryButton/TextLink/textlink/textlinkwhite_hover.png",
        "Images/ToolTip/ToolTip_bg.png", "Images/VideoPlayer/background_NORMAL.png",
        "Images/VideoPlayer/background_PRESSED.png", "Images/OptionGroup/SPLIT-BUTTON-splitter.png",
        "Images/CommonIcons/Icon_Error48x48.png", "Images/CommonIcons/ICON_Warning48x48.png",
        "Images/CommonIcons/ICON_NoSim48x48.png", "Images/CommonIcons/Icon_OK48x48.png",
        "Images/Backgrounds/about_header_bg.png",
"Images/CommonIcons/ICON_UsbProblem48x48.png",
        "Images/CommonIcons/ICON_BreltVezur48x48.png", "Images/CommonIcons/ICON_BreltVezur-Install48x48.png",
        "Images/CommonIcons/ICON_NoBluetooth16x16.png", "Images/CommonIcons/ICON_Usb16x16.png",
        "Images/CommonIcons/ICON_UsbDrm16x16.png", "Images/CommonIcons/ICON_Info48x48.png",
        "Images/CommonIcons/ICON_Memorycard26x26.png", "Images/CommonIcons/ICON_Info_SUBICON.png",
        "Images/CommonIcons/DefaultPhone_70x70_disabled.png", "Images/CommonIcons/DefaultPhone_160x160.png",
        "Images/CommonIcons/ICON_MassMemory24x24.png", "Images/CommonIcons/Windows80x80.png",
        "Images/CommonIcons/ICONS-WizardSubIcon-USBConnection.png", "Images/Backup/ICON_Updatep48x48.png",
        "Images/Backup/ICON_ApplicationsClose_NORMAL.png", "Images/Battery/ICON_BatteryCharging16x16.png",
        "Images/Battery/ICON_BatteryCharging26x26.png", "Images/Music/ICON_MusicPlayer_Muted.png",
        "Images/Music/ICON_MusicPlayer_Mute.png",
        // Found only by the Windows rule, never by the common one.
        "Images/CommonIcons/Save_NORMAL.png", "Images/CommonIcons/SaveNORMAL.png",
        "Images/MainWindow/CaptionButton-Close-_PRESSED.png", "Images/MainWindow/CaptionButton-Close-_DOWN.png",
        "Images/SecondaryButton/Default/SecondaryButton_NORMAL.png",
        "Images/SecondaryButton/Arrow/ArrowRight_NORMAL.png",
    };
    // Six suffixes times two controls gives twelve names, e.g.
    // "Images/CheckBox/CheckboxWHITE_OFF_NORMAL.png".
    for (const char* suffix : {"_OFF_NORMAL", "_OFF_MOUSEOVER", "_OFF_DISABLED", "_ON_NORMAL", "_ON_MOUSEOVER", "_ON_DISABLED"}) {
        absent << QStringLiteral("Images/CheckBox/CheckboxWHITE%1.png").arg(QLatin1String(suffix))
               << QStringLiteral("Images/RadioButton/RadiobuttonWHITE%1.png").arg(QLatin1String(suffix));
    }
    // Seven buttons times two states gives fourteen names, e.g. "FullScreen-Play_PRESSED.png". The
    // two-argument arg fills %1 and %2 in one pass.
    for (const char* button : {"Play", "Previous", "Next", "Pause", "Rotate", "Exit", "ProgressHandle"}) {
        for (const char* suffix : {"_PRESSED", "_MOUSEOVER"})
            absent << QStringLiteral("Images/VideoPlayer/fullscreen/FullScreen-%1%2.png").arg(QLatin1String(button), QLatin1String(suffix));
    }
    for (const char* part : {"ActiveLEFT", "ActiveMIDDLE", "ActiveRIGHT", "PassiveLEFT", "PassiveMIDDLE", "PassiveRIGHT", "Separator", "MouseOver"})
        absent << QStringLiteral("Images/PhasedProgressBar/BAR_%1.png").arg(QLatin1String(part));
    // Six positions times four states gives 24 names, e.g. "button_left_selected_MOUSEOVER.png".
    for (const char* position : {"left", "middle", "right", "left_selected", "middle_selected", "right_selected"}) {
        for (const char* state : {"_NORMAL", "_PRESSED", "_MOUSEOVER", "_DISABLED"})
            absent << QStringLiteral("Images/OptionGroup/button_%1%2.png").arg(QLatin1String(position), QLatin1String(state));
    }
    for (const char* state : {"_NORMAL", "_PRESSED", "_MOUSEOVER"})
        absent << QStringLiteral("Images/SyncButton/smallsync%1.png").arg(QLatin1String(state));
    // These lowercase state names must be absent, while the uppercase "Black_NORMAL.png" and
    // "White_DISABLED.png" are required by the test above.
    for (const char* kind : {"Black", "White", "Toolbar"}) {
        for (const char* state : {"normal", "disabled", "hover", "pressed"})
            absent << QStringLiteral("Images/GradientButton/%1_%2.png").arg(QLatin1String(kind), QLatin1String(state));
    }
    // Frames 0 to 7 in both spellings, e.g. "progress0.png" and "White/progress0White.png".
    for (int frame = 0; frame < 8; ++frame) {
        absent << QStringLiteral("Images/WaitAnimation/progress%1.png").arg(frame)
               << QStringLiteral("Images/WaitAnimation/White/progress%1White.png").arg(frame);
    }
    // Checked with QFile::exists rather than by loading, so a file that is present but does not
    // decode still fails the check.
    for (const QString& name : absent)
        EXPECT_FALSE(QFile::exists(kRoot + name)) << qPrintable(name);

    // Folders the style names that the set lacks.
    for (const char* folder : {"Images/Care", "Images/Store", "Images/CommonShadows"})
        EXPECT_FALSE(QFileInfo::exists(kRoot + QLatin1String(folder))) << folder;
}

// A caption button's glyph keeps its place and size in every state, so it
// does not jump when the mouse comes over it.
TEST_F(ResourceSetTest, CaptionGlyphsKeepTheirSizeInEveryState)
{
    // The glyph: pixels at least half as far from the background beside it as
    // its strongest pixel, so edge smoothing counts alike on any background.
    const auto glyphBox = [](const QImage& image) {
        // The reference colour is sampled 3 pixels in from the left edge at half height, a point
        // the test expects to be plain background beside the glyph.
        const QColor background = image.pixelColor(3, image.height() / 2);
        // The sum of absolute differences over red, green, blue and alpha, so it ranges from 0 to
        // 1020.
        const auto distance = [&](int x, int y) {
            const QColor c = image.pixelColor(x, y);
            return qAbs(c.red() - background.red()) + qAbs(c.green() - background.green())
                   + qAbs(c.blue() - background.blue()) + qAbs(c.alpha() - background.alpha());
        };
        // Ignores a 3-pixel border, e.g. a 20 by 20 image is scanned from (3,3) to (16,16).
        const QRect inner = image.rect().adjusted(3, 3, -3, -3);
        int strongest = 0;
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x)
                strongest = qMax(strongest, distance(x, y));
        QRect box;
        for (int y = inner.top(); y <= inner.bottom(); ++y)
            for (int x = inner.left(); x <= inner.right(); ++x)
                if (distance(x, y) * 2 >= strongest && strongest > 0)
                    box |= QRect(x, y, 1, 1);
        return box;
    };
    for (const char* button : {"Close", "Minimize", "Maximize", "Restore"}) {
        const QString stem = QStringLiteral("Images/MainWindow/CaptionButton-%1").arg(QLatin1String(button));
        const QRect normal = glyphBox(resourceImage(stem + QStringLiteral("_NORMAL.png")));
        ASSERT_TRUE(normal.isValid()) << button;
        // Both spellings of the states are compared with "_NORMAL", the underscore set and the
        // hyphen set, and each is required to load.
        for (const char* state : {"_MOUSEOVER", "_PRESSED", "-NORMAL", "-MOUSEOVER", "-DOWN"}) {
            const QRect box = glyphBox(resourceImage(stem + QLatin1String(state) + QStringLiteral(".png")));
            // Within the pixel or two that smoothing against another background gives.
            EXPECT_LE(qAbs(box.width() - normal.width()), 2) << button << state;
            EXPECT_LE(qAbs(box.height() - normal.height()), 2) << button << state;
            // The centres may drift apart by at most two pixels in x plus y together.
            EXPECT_LE((box.center() - normal.center()).manhattanLength(), 2) << button << state;
        }
    }
}

TEST_F(ResourceSetTest, FoldersHoldTheirCountsOfFiles)
{
    // Keys are the first folder below "Images". Files in deeper folders, such as
    // "SecondaryButton/TextLink/...", count towards their top folder.
    const QMap<QString, int> expected = {
        {"ActionToolTip", 4}, {"Backgrounds", 9}, {"Backup", 6}, {"Battery", 6}, {"Bridge", 4},
        {"Buttons", 27}, {"Carousel", 1}, {"CheckBox", 6}, {"ComboBox", 4}, {"CommonIcons", 43},
        {"Contacts", 8}, {"DRM", 8}, {"Dialog", 11}, {"DnD", 10}, {"Filter", 7}, {"GradientButton", 16},
        {"LineEdit", 3}, {"MainWindow", 36}, {"Maps", 25}, {"Menu", 13}, {"MenuButton", 2}, {"Messages", 19},
        {"Music", 12}, {"OptionGroup", 6}, {"PaneHeader", 1}, {"PhasedProgressBar", 12}, {"PhoneInfoPane", 9},
        {"Photos", 30}, {"ProgressBar", 9}, {"RadioButton", 6}, {"RestoreToolTip", 1}, {"ScrollBar", 38},
        {"SecondaryButton", 12}, {"SecondaryWindow", 8}, {"Slider", 9}, {"SpinBox", 7}, {"Splitters", 2},
        {"SyncButton", 6}, {"TabWidget", 2}, {"Toast", 1}, {"ToolTip", 6}, {"VideoPlayer", 32},
        {"WaitAnimation", 64},
    };
    QMap<QString, int> counted;
    int pngs = 0, icons = 0, fonts = 0;
    for (const QString& name : allResourceFiles()) {
        if (name.endsWith(QLatin1String(".png")))
            ++pngs;
        else if (name.endsWith(QLatin1String(".ico")))
            ++icons;
        else if (name.endsWith(QLatin1String(".ttf")))
            ++fonts;
        const QStringList parts = name.split(QLatin1Char('/'));
        // A path needs at least three parts to count, e.g. "Images/Menu/menu.png" counts under
        // "Menu". A file lying directly in "Images" counts nowhere, and so do Fonts files.
        // InstallerImages files count under that name at any depth.
        if (parts.first() == QLatin1String("Images") && parts.size() > 2)
            ++counted[parts.at(1)];
        else if (parts.first() == QLatin1String("InstallerImages"))
            ++counted[parts.first()];
    }
    // take removes the InstallerImages entry, so the remaining map can be compared whole with
    // expected, which has no such key.
    EXPECT_EQ(counted.take(QStringLiteral("InstallerImages")), 21);
    EXPECT_EQ(counted, expected);
    // Every picture lies in one of the folders above; the icon file is the
    // one that is not a PNG.
    int inFolders = 21;
    // 21 installer files plus the sum of the expected counts gives every file in the counted
    // folders. Since the .ico lies in InstallerImages, subtracting it leaves the PNGs. Any other
    // file type inside these folders would break the equality.
    for (int count : expected)
        inFolders += count;
    EXPECT_EQ(pngs, inFolders - icons);
    EXPECT_EQ(icons, 1);
    // Ten .ttf files, the same ten the font test loads. Licence texts are counted in none of the
    // three totals.
    EXPECT_EQ(fonts, 10);
}

// Strictly larger leaves at least one pixel for the stretched middle. For example,
// mainframe-shadow with 18 and 18 side margins needs a width of at least 37.
TEST_F(ResourceSetTest, NineSliceImagesAreLargerThanTheirMargins)
{
    const struct {
        const char* name;
        int left, top, right, bottom;
    } cases[] = {
        {"MainWindow/mainframe-shadow.png", 18, 10, 18, 32}, {"Dialog/DialogShadow.png", 18, 18, 18, 18},
        {"ComboBox/ListShadow.png", 7, 6, 7, 11},           {"Menu/menu.png", 18, 10, 18, 32},
        {"LineEdit/border_active.png", 10, 10, 10, 10},     {"LineEdit/border_active_in.png", 10, 10, 10, 10},
        {"ComboBox/ComboBox_NORMAL.png", 12, 0, 25, 0},     {"Buttons/DownloadButton_NORMAL.png", 9, 9, 9, 9},
        {"ToolTip/ToolTip.png", 9, 5, 8, 11},               {"ToolTip/ToolTip_Arrowed.png", 18, 18, 18, 18},
        {"SyncButton/sync_NORMAL.png", 14, 13, 14, 13},     {"RestoreToolTip/restore_arrow.png", 35, 0, 20, 0},
        // The menu's frame, the toast, the pop-up and the tab.
        {"Menu/menu_bg.png", 10, 10, 10, 10},               {"Toast/Background.png", 40, 46, 40, 46},
        {"Backgrounds/recipient_popup.png", 28, 28, 28, 28}, {"TabWidget/tab_selected.png", 9, 9, 9, 0},
        {"TabWidget/tab_unselected.png", 9, 9, 9, 0},       {"Backgrounds/home_bg.png", 18, 20, 18, 22},
        {"Backgrounds/home_bg_mouseover.png", 18, 20, 18, 22}, {"Backgrounds/textHighlightBubble.png", 5, 0, 5, 0},
        {"SecondaryWindow/Bottom-GrayEdge.png", 18, 0, 18, 0}, {"SpinBox/SPINBOX_Background.png", 16, 2, 0, 4},
        {"SecondaryButton/TextLink/textlink_MOUSEOVER.png", 6, 4, 6, 4},
        {"VideoPlayer/background_MOUSEOVER.png", 5, 2, 5, 1},
        // The glass progress bar.
        {"ProgressBar/ProgressBarV2_bg.png", 6, 0, 6, 0},  {"ProgressBar/ProgressBarV2_fill.png", 6, 0, 6, 0},
        {"ProgressBar/ProgressBarV2_hilight.png", 6, 0, 6, 0},
        // Combo box states and the download buttons as tool-bar bevels.
        {"ComboBox/ComboBox_PRESSED.png", 12, 0, 25, 0},    {"ComboBox/ComboBox_MOUSEOVER.png", 12, 0, 25, 0},
        {"Buttons/DownloadButton_NORMAL.png", 15, 5, 15, 5}, {"Buttons/DownloadButton_PRESSED.png", 15, 5, 15, 5},
        {"Buttons/DownloadButton_MOUSEOVER.png", 15, 5, 15, 5},
        // Slider grooves, both layers.
        {"Slider/Groove_NORMAL.png", 8, 0, 8, 0},           {"Slider/Groove_fill.png", 8, 0, 8, 0},
    };
    for (const auto& c : cases) {
        const QImage image = resourceImage(QStringLiteral("Images/") + QLatin1String(c.name));
        EXPECT_GT(image.width(), c.left + c.right) << c.name;
        EXPECT_GT(image.height(), c.top + c.bottom) << c.name;
    }
    // Every gradient-button picture carries its bevel's margins.
    for (const char* kind : {"Black", "White", "Selected", "Toolbar"}) {
        for (const char* state : {"NORMAL", "DISABLED", "MOUSEOVER", "PRESSED"}) {
            const QString name = QStringLiteral("Images/GradientButton/%1_%2.png").arg(QLatin1String(kind), QLatin1String(state));
            const QImage image = resourceImage(name);
            EXPECT_GT(image.width(), 20) << qPrintable(name);
            EXPECT_GT(image.height(), 20) << qPrintable(name);
        }
    }
    // The splash only has to exceed fixed bounds here; its exact 191 by 149 is pinned in the first
    // test.
    const QImage splash = resourceImage(QStringLiteral("InstallerImages/splash_without_version.png"));
    EXPECT_GT(splash.width(), 80);
    EXPECT_GT(splash.height(), 92);
}

// A shadow is clear where its window lies and fades out towards its edge.
TEST_F(ResourceSetTest, ShadowsFadeOutAroundAClearCentre)
{
    const struct {
        const char* name;
        int left, top, right, bottom;
    } cases[] = {
        {"MainWindow/mainframe-shadow.png", 18, 10, 18, 32},
        {"Dialog/DialogShadow.png", 18, 18, 18, 18},
        {"ComboBox/ListShadow.png", 7, 6, 7, 11},
    };
    for (const auto& c : cases) {
        // Converting to ARGB32 makes qAlpha read a real alpha value whatever format the file
        // decodes to.
        const QImage image = resourceImage(QStringLiteral("Images/") + QLatin1String(c.name))
                                 .convertToFormat(QImage::Format_ARGB32);
        ASSERT_FALSE(image.isNull()) << c.name;
        // The window's area inside the margins, with inclusive corners. For mainframe-shadow in a
        // W by H image it runs from (18,10) to (W-19, H-33).
        const QRect window(QPoint(c.left, c.top), QPoint(image.width() - c.right - 1, image.height() - c.bottom - 1));
        EXPECT_EQ(qAlpha(image.pixel(window.center())), 0) << c.name;
        // Below the window's bottom edge, alpha falls from the edge outwards.
        const int x = window.center().x();
        // With a bottom margin of 32 the three samples are rows H-32, H-16 and H-1: the first
        // shadow row, halfway out and the outermost row.
        const int nearEdge = qAlpha(image.pixel(x, window.bottom() + 1));
        const int farther = qAlpha(image.pixel(x, window.bottom() + c.bottom / 2 + 1));
        const int outside = qAlpha(image.pixel(x, image.height() - 1));
        EXPECT_GT(nearEdge, farther) << c.name;
        EXPECT_GE(farther, outside) << c.name;
        EXPECT_GT(nearEdge, 0) << c.name;
        // The outermost row must be nearly clear, under 20 of 255.
        EXPECT_LT(outside, 20) << c.name;
    }
}

TEST_F(ResourceSetTest, FontsAreRealFreeFontsWithTheirLicences)
{
    const struct {
        const char* file;
        const char* family;
    } cases[] = {
        {"BreltStandardMS/Brelt Standard Multi v2.1.ttf", "Open Sans"},
        {"BreltStandardMS/Brelt Standard Multi Bold Italic v1.1.ttf", "Open Sans"},
        {"BreltStandardMS/Brelt Standard Multi Bold v2.1.ttf", "Open Sans"},
        {"BreltStandardMS/Brelt Standard Multi Italic v1.1.ttf", "Open Sans"},
        {"BreltStandardMS/Brelt Standard Multi Light Italic v1.1.ttf", "Open Sans"},
        {"BreltStandardMS/Brelt Standard Multi Light v1.1.ttf", "Open Sans"},
        {"Roboto/Roboto-Regular.ttf", "Roboto"},
        {"Roboto/Roboto-Bold.ttf", "Roboto"},
        {"Roboto/Roboto-Light.ttf", "Roboto"},
        {"Roboto/Roboto-Medium.ttf", "Roboto"},
    };
    for (const auto& c : cases) {
        QFile file(kRoot + QStringLiteral("Fonts/") + QLatin1String(c.file));
        // Reading the file and adding it from bytes checks the data compiled into the resources,
        // not any font installed on the machine.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.file;
        const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
        ASSERT_GE(id, 0) << c.file;
        EXPECT_TRUE(QFontDatabase::applicationFontFamilies(id).contains(QLatin1String(c.family)))
            << c.file << " " << qPrintable(QFontDatabase::applicationFontFamilies(id).join(QLatin1Char(',')));
        // Each added font is removed again, so later tests see the application font database
        // without it.
        QFontDatabase::removeApplicationFont(id);
    }
    for (const char* licence : {"Fonts/BreltStandardMS/LICENSE.txt", "Fonts/Roboto/LICENSE.txt"}) {
        QFile file(kRoot + QLatin1String(licence));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << licence;
        // Each licence text must contain the phrase "Apache License".
        EXPECT_TRUE(file.readAll().contains("Apache License")) << licence;
    }
}

TEST_F(ResourceSetTest, TheIconFileHoldsTheWindowIconSizes)
{
    QImageReader reader(kRoot + QStringLiteral("InstallerImages/Ixo.ico"));
    ASSERT_TRUE(reader.canRead()) << qPrintable(reader.errorString());
    QList<QSize> sizes;
    // Every image in the file is read; sizes beyond the two required ones are allowed.
    for (int i = 0; i < reader.imageCount(); ++i) {
        reader.jumpToImage(i);
        sizes << reader.read().size();
    }
    // The same two sizes as the ixo_16x16 and ixo_48x48 PNGs pinned in the first test.
    EXPECT_TRUE(sizes.contains(QSize(16, 16)));
    EXPECT_TRUE(sizes.contains(QSize(48, 48)));
}

} // namespace
