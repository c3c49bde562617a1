// What the Windows layer loads: the id table, the title-bar images and the
// Windows image slots, gradient records, scroll-bar pieces and margins.

#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"
#include "UI-WidgetLibrary-Style/Application/StyleCache.h"
#include "UI-WidgetLibrary-Style/Application/StyleIds.h"

#include <QDir>

using namespace WindowsImage;
using StyleIds::custom;

namespace {

// Chooses the loader for a plain id-table row. IconRow rows go to loadStateIconRow with a base
// name; PixmapRow rows go to loadPixmapRow with one file name.
enum RowKind { IconRow, PixmapRow };

// One entry of the id table: the id the image is stored under, its loader, and a path relative to
// the images root. One file can appear under several ids.
struct IdRow {
    // Either a small plain number or a value from custom().
    int id;
    RowKind kind;
    const char* name;
};

// The plain rows of the id table: a state icon or one file into the pixmap table.
const IdRow kIdRows[] = {
    {0, PixmapRow, "MainWindow/titleBarIcon.png"},
    {1, IconRow, "MainWindow/CaptionButton-Minimize"},
    {2, IconRow, "MainWindow/CaptionButton-Maximize"},
    {3, IconRow, "MainWindow/CaptionButton-Close"},
    {4, IconRow, "MainWindow/CaptionButton-Restore"},
    {14, IconRow, "CommonIcons/ICON_Trash"},
    {custom(1), PixmapRow, "CommonIcons/ICON_BtProblem48x48.png"},
    {custom(2), PixmapRow, "CommonIcons/ICON_BtNo48x48.png"},
    {custom(4), IconRow, "Buttons/BUTTON-Close"},
    {custom(6), IconRow, "SecondaryButton/Default/SecondaryButton"},
    {custom(8), IconRow, "CommonIcons/ICON_Warning"},
    {custom(9), IconRow, "CommonIcons/ICON_Cancel"},
    {custom(0xA), IconRow, "CommonIcons/Save"},
    {custom(0xB), IconRow, "CommonIcons/ICON_Delete"},
    {custom(0xC), PixmapRow, "CommonIcons/Icon_Error48x48.png"},
    {custom(0xD), PixmapRow, "DnD/DnD_Bubble.png"},
    {custom(0xE), PixmapRow, "DnD/DnD_Copy.png"},
    {custom(0xF), PixmapRow, "DnD/DnD_Move.png"},
    {custom(0x10), PixmapRow, "DnD/DnD_NotAllowed.png"},
    {custom(0x11), PixmapRow, "DnD/DnD_Paper.png"},
    {custom(0x12), PixmapRow, "DnD/MouseCursor.png"},
    {custom(0x13), IconRow, "CommonIcons/ICON_Filter"},
    {custom(0x14), PixmapRow, "DnD/DnD_semitrans_bubble.png"},
    {custom(0x15), PixmapRow, "DnD/DnD_semitrans_Move.png"},
    {custom(0x16), PixmapRow, "DnD/DnD_semitrans_Copy.png"},
    {custom(0x17), PixmapRow, "DnD/DnD_semitrans_NotAllowed.png"},
    {custom(0x1A), PixmapRow, "CommonIcons/ICON_Warning48x48.png"},
    {custom(0x1C), IconRow, "CommonIcons/ICON_Ok"},
    {custom(0x1D), IconRow, "Buttons/BUTTON-Close"},
    {custom(0x1E), PixmapRow, "CommonIcons/ICON_NoSim48x48.png"},
    {custom(0x20), IconRow, "CommonIcons/ICON_Calendar"},
    {custom(0x21), IconRow, "CommonIcons/ICON_Bookmark"},
    {custom(0x22), IconRow, "CommonIcons/ICON_Notes"},
    {custom(0x23), IconRow, "CommonIcons/ICON_General"},
    {custom(0x24), IconRow, "CommonIcons/ICON_Internet"},
    {custom(0x25), IconRow, "CommonIcons/ICON_Device"},
    {custom(0x26), IconRow, "CommonIcons/ICON_Sync"},
    {custom(0x27), IconRow, "CommonIcons/ICON_Ok"},
    {custom(0x28), PixmapRow, "CommonIcons/Icon_OK48x48.png"},
    {custom(0x29), IconRow, "Buttons/BUTTON-CreateMessage"},
    {custom(0x2A), IconRow, "Buttons/BUTTON-Close"},
    {custom(0x2B), IconRow, "CommonIcons/BUTTON-CloseWhite"},
    {custom(0x2C), IconRow, "Buttons/BUTTON-Expand_Add"},
    {custom(0x2D), IconRow, "Buttons/BUTTON-Expand_AddWhite"},
    {custom(0x2E), IconRow, "Buttons/BUTTON-Collapse"},
    {custom(0x2F), IconRow, "Buttons/BUTTON-CollapseWhite"},
    {custom(0x30), IconRow, "Buttons/BUTTON-Help"},
    {custom(0x31), IconRow, "Buttons/BUTTON-Info"},
    {custom(0x32), PixmapRow, "Backgrounds/about_header_bg.png"},
    {custom(0x33), PixmapRow, "CommonIcons/ICON_UsbProblem48x48.png"},
    {custom(0x34), IconRow, "CommonIcons/ICON_DeviceSettings"},
    {custom(0x35), PixmapRow, "CommonIcons/ICON_BreltVezur48x48.png"},
    {custom(0x36), PixmapRow, "CommonIcons/ICON_BreltVezur-Install48x48.png"},
    {custom(0x37), PixmapRow, "CommonIcons/ICON_NoBluetooth16x16.png"},
    {custom(0x38), IconRow, "CommonIcons/ICON_Error"},
    {custom(0x39), IconRow, "Buttons/BUTTON-Play"},
    {custom(0x3A), IconRow, "Buttons/BUTTON-Pause"},
    {custom(0x3B), PixmapRow, "CommonIcons/ICON_Bluetooth19x25.png"},
    {custom(0x3C), PixmapRow, "CommonIcons/ICON_Usb16x16.png"},
    {custom(0x3D), PixmapRow, "CommonIcons/ICON_UsbDrm16x16.png"},
    {custom(0x3E), IconRow, "CommonIcons/TRIANGLE"},
    {custom(0x3F), IconRow, "CommonIcons/ICON_Info"},
    {custom(0x40), PixmapRow, "CommonIcons/ICON_Info48x48.png"},
    {custom(0x41), PixmapRow, "CommonIcons/ICON_Memorycard26x26.png"},
    {custom(0x42), PixmapRow, "CommonIcons/ICON_Bluetooth19x25.png"},
    {custom(0x43), IconRow, "Buttons/BUTTON-Maximize"},
    {custom(0x44), PixmapRow, "CommonIcons/ICON_Info_SUBICON.png"},
    {custom(0x45), IconRow, "CommonIcons/ICON_Link"},
    {custom(0x46), PixmapRow, "CommonIcons/DefaultPhone_32x32.png"},
    {custom(0x47), PixmapRow, "CommonIcons/DefaultPhone_48x48.png"},
    {custom(0x48), PixmapRow, "CommonIcons/DefaultPhone_70x70.png"},
    {custom(0x49), PixmapRow, "CommonIcons/DefaultPhone_70x70_disabled.png"},
    {custom(0x4A), IconRow, "CommonIcons/DefaultPhone_70x70"},
    {custom(0x4B), PixmapRow, "CommonIcons/DefaultPhone_160x160.png"},
    {custom(0x4C), PixmapRow, "CommonIcons/ICON_MassMemory24x24.png"},
    {custom(0x4D), PixmapRow, "CommonIcons/Search_normal.png"},
    {custom(0x4E), PixmapRow, "CommonIcons/Windows80x80.png"},
    {custom(0x4F), PixmapRow, "CommonShadows/Wizard_Shadow-phone180x31.png"},
    {custom(0x50), PixmapRow, "CommonShadows/Wizard_Shadow-phone_and_subicon180x31.png"},
    {custom(0x51), PixmapRow, "CommonIcons/ICONS-WizardSubIcon-USBConnection.png"},
    {custom(0x64), IconRow, "Contacts/ICON_Contact"},
    {custom(0x65), IconRow, "Contacts/ICON_ContactGroup"},
    {custom(0x66), IconRow, "Contacts/ICON_Contacts"},
    {custom(0x67), IconRow, "Contacts/ICON_Contacts-RecentlyUpdated"},
    {custom(0x6E), PixmapRow, "Backup/ICON_Backup48x48.png"},
    {custom(0x6F), PixmapRow, "Backup/ICON_Backup-withoutDevice48x48.png"},
    {custom(0x70), PixmapRow, "Backup/ICON_Updatep48x48.png"},
    {custom(0x71), PixmapRow, "Backup/ICON_Update-withoutDevice48x48.png"},
    {custom(0x72), PixmapRow, "Backup/ICON_Restore48x48.png"},
    {custom(0x73), PixmapRow, "Backup/ICON_Restore-withoutDevice48x48.png"},
    {custom(0x74), IconRow, "Backup/ICON_Pim"},
    {custom(0x75), PixmapRow, "Backup/ICON_ApplicationsClose_NORMAL.png"},
    {custom(0x78), PixmapRow, "Battery/ICON_BatterySemi19x25.png"},
    {custom(0x79), PixmapRow, "Battery/ICON_BatteryCharge19x25.png"},
    {custom(0x7A), PixmapRow, "Battery/ICON_BatteryEmpty19x25.png"},
    {custom(0x7B), PixmapRow, "Battery/ICON_BatteryFull19x25.png"},
    {custom(0x7C), PixmapRow, "Battery/ICON_BatteryLow48x48.png"},
    {custom(0x7D), PixmapRow, "Battery/ICON_BatteryCharging16x16.png"},
    {custom(0x7E), PixmapRow, "Battery/ICON_BatteryCharging26x26.png"},
    {custom(0x7F), PixmapRow, "Battery/ICON_BatteryCharging48x48.png"},
    {custom(0x82), IconRow, "DRM/ICON_Drm_Expired"},
    {custom(0x83), IconRow, "DRM/ICON_Drm_ExpiredForbid"},
    {custom(0x84), IconRow, "DRM/ICON_Drm_Removed"},
    {custom(0x85), IconRow, "DRM/ICON_Drm_Valid"},
    {custom(0x8C), IconRow, "Maps/ICON_Maps"},
    {custom(0x8D), PixmapRow, "Maps/ICON_Maps32x32.png"},
    {custom(0x8E), PixmapRow, "Maps/ICON_Maps48x48.png"},
    {custom(0x8F), PixmapRow, "Maps/ICON_Maps-Updated118x55.png"},
    {custom(0x90), IconRow, "Maps/ICON_Maps-Updated"},
    {custom(0x91), IconRow, "Maps/ICON_Maps-VoiceGuidance"},
    {custom(0x92), IconRow, "Maps/ICON_Maps-Africa"},
    {custom(0x93), IconRow, "Maps/ICON_Maps-All"},
    {custom(0x94), IconRow, "Maps/ICON_Maps-Americas"},
    {custom(0x95), IconRow, "Maps/ICON_Maps-Asia"},
    {custom(0x96), IconRow, "Maps/ICON_Maps-Australia"},
    {custom(0x97), IconRow, "Maps/ICON_Maps-Europe"},
    {custom(0x98), IconRow, "Maps/ICON_Maps-Landmarks"},
    {custom(0x99), IconRow, "Maps/ICON_Maps-Licenses"},
    {custom(0xA0), IconRow, "Messages/ICON_Messages"},
    {custom(0xA1), IconRow, "Messages/ICON_Messages-Drafts"},
    {custom(0xA2), IconRow, "Messages/ICON_Messages-SmartGroup"},
    {custom(0xA3), IconRow, "Messages/ICON_Messages-Inbox"},
    {custom(0xA4), IconRow, "Messages/ICON_Messages-Sent"},
    {custom(0xA5), PixmapRow, "Messages/ICON_Messages-Warning48x48.png"},
    {custom(0xA6), IconRow, "Messages/TOOLBAR_ICON-MESSAGES-ByContact"},
    {custom(0xA7), IconRow, "Messages/TOOLBAR_ICON-MESSAGES-ByDate"},
    {custom(0xAA), IconRow, "Music/ICON_Music"},
    {custom(0xAB), IconRow, "Music/ICON_Music-Downloads"},
    {custom(0xAC), IconRow, "Music/ICON_Music-FindMusic"},
    {custom(0xAD), IconRow, "Music/ICON_Music-Playlist"},
    {custom(0xAE), IconRow, "Music/ICON_Music-RecentlyAdded"},
    {custom(0xAF), PixmapRow, "Music/ICON_MusicPlayer_Muted.png"},
    {custom(0xB0), PixmapRow, "Music/ICON_MusicPlayer_Mute.png"},
    {custom(0xB4), IconRow, "Photos/ICON_Photos"},
    {custom(0xB5), IconRow, "Photos/ICON_Photos-Photos"},
    {custom(0xB6), IconRow, "Photos/ICON_Photos-Album"},
    {custom(0xB7), IconRow, "Photos/ICON_Photos-RecentlyAdded"},
    {custom(0xB8), IconRow, "Photos/ICON_Photos-Videos"},
    {custom(0xB9), IconRow, "Photos/TOOLBAR_ICON-PHOTOS-Grid"},
    {custom(0xBA), IconRow, "Photos/TOOLBAR_ICON-PHOTOS-Fullscreen"},
    {custom(0xBB), IconRow, "Photos/TOOLBAR_ICON-PHOTOS-SingleItem"},
    {custom(0xBC), IconRow, "Photos/TOOLBAR_ICON-PHOTOS-RotateLeft"},
    {custom(0xBD), IconRow, "Photos/TOOLBAR_ICON-PHOTOS-RotateRight"},
    {custom(0xBE), IconRow, "MainWindow/CaptionButton-Close"},
    {custom(0xC8), IconRow, "Care/ICON_DeviceInfoTools"},
    {custom(0xC9), IconRow, "Care/ICON_PurchaseHistory"},
    {custom(0xCA), IconRow, "Care/ICON_Support"},
    {custom(0xCB), IconRow, "Care/ICON_InstalledApplications"},
    {custom(0xD2), IconRow, "Store/ICON_Store-All_16x16"},
    {custom(0xD3), IconRow, "Store/ICON_Store-Apps_16x16"},
    {custom(0xD4), IconRow, "Store/ICON_Store-Games_16x16"},
    {custom(0xD5), IconRow, "Store/ICON_Store-MusicVideos_16x16"},
    {custom(0xD6), IconRow, "Store/ICON_Store-Personalization_16x16"},
    {custom(0xD7), IconRow, "Store/TOOLBAR_ICON-STORE-MostPopular"},
    {custom(0xD8), IconRow, "Store/TOOLBAR_ICON-STORE-Newest"},
};

// Rows that fill slots or do more than one thing.
const int kSpecialIds[] = {custom(0), custom(3), custom(7), custom(0x18), custom(0x1B), custom(0x1F)};

// An index into m_images->images and the file loaded into that slot, relative to the images root.
struct SlotFile {
    int slot;
    const char* name;
};

// Image slots in load order.
const SlotFile kSlotFiles[] = {
    {FrameTopLeft, "MainWindow/mainframeTopL.png"},
    {FrameTopMiddle, "MainWindow/mainframeTopM.png"},
    {FrameTopRight, "MainWindow/mainframeTopR.png"},
    {MenuBackground, "Menu/menu_bg.png"},
    {FrameBottomLeft, "MainWindow/mainframeBottomL.png"},
    {FrameBottomMiddle, "MainWindow/mainframeBottomM.png"},
    {FrameBottomRight, "MainWindow/mainframeBottomR.png"},
    {TextLinkHover, "SecondaryButton/TextLink/textlink_MOUSEOVER.png"},
    {TextLinkWhiteHover, "SecondaryButton/TextLink/textlinkwhite_MOUSEOVER.png"},
    {VerticalMakkara, "Backgrounds/vertical_makkara.png"},
    {Bridge, "Bridge/bridge.png"},
    {ResizeHandle, "MainWindow/ResizeHandle.png"},
    {DialogShadow, "Dialog/DialogShadow.png"},
    {LineEditBorderActive, "LineEdit/border_active.png"},
    {LineEditBorderActiveIn, "LineEdit/border_active_in.png"},
    {WizardTop, "SecondaryWindow/WizardTop.png"},
    {TabViewTop, "SecondaryWindow/TabViewTop.png"},
    {BottomGrayEdge, "SecondaryWindow/Bottom-GrayEdge.png"},
    {DialogCaptionLeft, "Dialog/Dialog_UpperL.png"},
    {DialogCaptionMiddle, "Dialog/Dialog_UpperM.png"},
    {DialogCaptionRight, "Dialog/Dialog_UpperR.png"},
    {DialogMiddleLeft, "Dialog/Dialog_MiddleL.png"},
    {DialogMiddleMiddle, "Dialog/Dialog_Middle.png"},
    {DialogMiddleRight, "Dialog/Dialog_MiddleR.png"},
    {DialogBottomLeft, "Dialog/Dialog_BottomL.png"},
    {DialogBottomMiddle, "Dialog/Dialog_BottomM.png"},
    {DialogBottomRight, "Dialog/Dialog_BottomR.png"},
    {RecipientPopup, "Backgrounds/recipient_popup.png"},
    {ComboBoxNormal, "ComboBox/ComboBox_NORMAL.png"},
    {ComboBoxPressed, "ComboBox/ComboBox_PRESSED.png"},
    {ComboBoxMouseOver, "ComboBox/ComboBox_MOUSEOVER.png"},
    {DownloadButtonNormal, "Buttons/DownloadButton_NORMAL.png"},
    {DownloadButtonPressed, "Buttons/DownloadButton_PRESSED.png"},
    {DownloadButtonMouseOver, "Buttons/DownloadButton_MOUSEOVER.png"},
    {SpinUpNormal, "SpinBox/SPINBOX_Button_Up_NORMAL.png"},
    {SpinUpPressed, "SpinBox/SPINBOX_Button_Up_PRESSED.png"},
    {SpinUpMouseOver, "SpinBox/SPINBOX_Button_Up_MOUSEOVER.png"},
    {SpinDownNormal, "SpinBox/SPINBOX_Button_Down_NORMAL.png"},
    {SpinDownPressed, "SpinBox/SPINBOX_Button_Down_PRESSED.png"},
    {SpinDownMouseOver, "SpinBox/SPINBOX_Button_Down_MOUSEOVER.png"},
    {SpinBackground, "SpinBox/SPINBOX_Background.png"},
    {ProgressBarBackground, "ProgressBar/progbar_bg.png"},
    {ProgressBarProgress, "ProgressBar/progbar_progress.png"},
    {ProgressBarBusyPattern, "ProgressBar/progbar_busy_pattern.png"},
    {ProgressBarV2Background, "ProgressBar/ProgressBarV2_bg.png"},
    {ProgressBarV2Fill, "ProgressBar/ProgressBarV2_fill.png"},
    {ProgressBarV2FillCap, "ProgressBar/ProgressBarV2_fillcap.png"},
    {ProgressBarV2Busy, "ProgressBar/ProgressBarV2_busy.png"},
    {ProgressBarV2Highlight, "ProgressBar/ProgressBarV2_hilight.png"},
    {ProgressBarV2Glow, "ProgressBar/ProgressBarV2_glow.png"},
    {ActionToolTipLeft, "ActionToolTip/ActionToolTip_Left.png"},
    {ActionToolTipMiddle, "ActionToolTip/ActionToolTip_Middle.png"},
    {ActionToolTipRight, "ActionToolTip/ActionToolTip_Right.png"},
    {ActionToolTipPointer, "ActionToolTip/ActionToolTip_Pointer.png"},
    {ToolTip, "ToolTip/ToolTip.png"},
    {ToolTipBackground, "ToolTip/ToolTip_bg.png"},
    {ToolTipArrowUp, "ToolTip/ToolTip_Arrow_Up.png"},
    {ToolTipArrowDown, "ToolTip/ToolTip_Arrow_Down.png"},
    {ToolTipArrowLeft, "ToolTip/ToolTip_Arrow_Left.png"},
    {ToolTipArrowRight, "ToolTip/ToolTip_Arrow_Right.png"},
    {ToolTipArrowed, "ToolTip/ToolTip_Arrowed.png"},
    {MusicProgressBackground, "Music/music_player_progress_bg.png"},
    {MusicProgressFill, "Music/music_player_progress_fill.png"},
    {ProgressBarV2BackgroundSecond, "ProgressBar/ProgressBarV2_bg.png"},
    {VideoBackgroundNormal, "VideoPlayer/background_NORMAL.png"},
    {VideoBackgroundPressed, "VideoPlayer/background_PRESSED.png"},
    {VideoBackgroundMouseOver, "VideoPlayer/background_MOUSEOVER.png"},
    {FullScreenVideosBackground, "VideoPlayer/fullscreen/FullScreen-VideosBackground.png"},
    {FullScreenProgressHandle, "VideoPlayer/fullscreen/FullScreen-ProgressHandle.png"},
    {FullScreenProgressHandlePressed, "VideoPlayer/fullscreen/FullScreen-ProgressHandle_PRESSED.png"},
    {FullScreenPhotosBackground, "VideoPlayer/fullscreen/FullScreen-PhotosBackground.png"},
    {MenuHighlight, "Menu/menu_highlight.png"},
    {SubMenuArrowNormal, "Menu/arrow_to_right_normal.png"},
    {SubMenuArrowSelected, "Menu/arrow_to_right_selected.png"},
    {SubMenuArrowDisabled, "Menu/arrow_to_right_disabled.png"},
    {MenuButtonArrow, "MenuButton/arrow_down.png"},
    {MenuButtonArrowPressed, "MenuButton/arrow_down_pressed.png"},
    {PaneHeaderGradient, "PaneHeader/PaneHeaderGradient.png"},
    {InfoStripe, "Backgrounds/infostripe_bg.png"},
    {ToastBackground, "Toast/Background.png"},
    {SliderGrooveFill, "Slider/Groove_fill.png"},
    {CarouselHandle, "Splitters/carouselHandle.png"},
    {BridgeHighlight, "Bridge/Bridge_mouseover_and_selected_bg.png"},
    {TabSelected, "TabWidget/tab_selected.png"},
    {TabUnselected, "TabWidget/tab_unselected.png"},
    {HomeBackground, "Backgrounds/home_bg.png"},
    {HomeBackgroundMouseOver, "Backgrounds/home_bg_mouseover.png"},
    {SyncNormal, "SyncButton/sync_NORMAL.png"},
    {SyncPressed, "SyncButton/sync_PRESSED.png"},
    {SyncMouseOver, "SyncButton/sync_MOUSEOVER.png"},
    {SyncWrenchNormal, "SyncButton/sync_wrench_NORMAL.png"},
    {SyncWrenchPressed, "SyncButton/sync_wrench_PRESSED.png"},
    {SyncWrenchMouseOver, "SyncButton/sync_wrench_MOUSEOVER.png"},
    {RestoreArrow, "RestoreToolTip/restore_arrow.png"},
    {HoverHandle, "Splitters/hoverHandle.png"},
};

// Button b fills three slots from FullScreenButton0 + b * 3 and one focused slot at
// FullScreenFocused0 + b. This order must therefore match the header's Play, Previous, Next,
// Pause, Rotate, Exit list.
const char* const kFullScreenButtons[] = {"Play", "Previous", "Next", "Pause", "Rotate", "Exit"};

// An index into m_images->scrollBar and the file for that piece, relative to the ScrollBar folder.
struct ScrollFile {
    int piece;
    const char* name;
};

// Scroll-bar pieces in load order, each into its place in its group.
const ScrollFile kScrollFiles[] = {
    {MiniBase0, "Mini/MiniScrollbar-Vertical-Base_NORMAL.png"},
    {MiniBase0 + 1, "Mini/MiniScrollbar-Vertical-Base_DISABLED.png"},
    {MiniBar0, "Mini/MiniScrollbar-Vertical-Bar_NORMAL.png"},
    {MiniBar0 + 1, "Mini/MiniScrollbar-Vertical-Bar_MOUSEOVER.png"},
    {MiniBar0 + 2, "Mini/MiniScrollbar-Vertical-Bar_PRESSED.png"},
    {MiniBar0 + 3, "Mini/MiniScrollbar-Vertical-Bar_DISABLED.png"},
    {BaseUpper0, "Common/Scrollbar-Vertical-BaseUpper_NORMAL.png"},
    {BaseUpper0 + 1, "Common/Scrollbar-Vertical-BaseUpper_DISABLED.png"},
    {BaseMiddle0, "Common/Scrollbar-Vertical-BaseMiddle_NORMAL.png"},
    {BaseMiddle0 + 1, "Common/Scrollbar-Vertical-BaseMiddle_DISABLED.png"},
    {BaseBottom0, "Common/Scrollbar-Vertical-BaseBottom_NORMAL.png"},
    {BaseBottom0 + 1, "Common/Scrollbar-Vertical-BaseBottom_DISABLED.png"},
    {BarUpper0 + 1, "Common/Scrollbar-Vertical-BarUpper_DISABLED.png"},
    {BarUpper0 + 3, "Common/Scrollbar-Vertical-BarUpper_PRESSED.png"},
    {BarUpper0 + 2, "Common/Scrollbar-Vertical-BarUpper_MOUSEOVER.png"},
    {BarUpper0, "Common/Scrollbar-Vertical-BarUpper_NORMAL.png"},
    {BarMiddle0 + 1, "Common/Scrollbar-Vertical-BarMiddle_DISABLED.png"},
    {BarMiddle0 + 3, "Common/Scrollbar-Vertical-BarMiddle_PRESSED.png"},
    {BarMiddle0 + 2, "Common/Scrollbar-Vertical-BarMiddle_MOUSEOVER.png"},
    {BarMiddle0, "Common/Scrollbar-Vertical-BarMiddle_NORMAL.png"},
    {BarBottom0 + 1, "Common/Scrollbar-Vertical-BarBottom_DISABLED.png"},
    {BarBottom0 + 3, "Common/Scrollbar-Vertical-BarBottom_PRESSED.png"},
    {BarBottom0 + 2, "Common/Scrollbar-Vertical-BarBottom_MOUSEOVER.png"},
    {BarBottom0, "Common/Scrollbar-Vertical-BarBottom_NORMAL.png"},
    {ButtonDown0, "Common/Scrollbar-Vertical-ButtonDown_NORMAL.png"},
    {ButtonDown0 + 1, "Common/Scrollbar-Vertical-ButtonDown_MOUSEOVER.png"},
    {ButtonDown0 + 2, "Common/Scrollbar-Vertical-ButtonDown_PRESSED.png"},
    {ButtonDown0 + 3, "Common/Scrollbar-Vertical-ButtonDown_DISABLED.png"},
    {ButtonUp0, "Common/Scrollbar-Vertical-ButtonUp_NORMAL.png"},
    {ButtonUp0 + 1, "Common/Scrollbar-Vertical-ButtonUp_MOUSEOVER.png"},
    {ButtonUp0 + 2, "Common/Scrollbar-Vertical-ButtonUp_PRESSED.png"},
    {ButtonUp0 + 3, "Common/Scrollbar-Vertical-ButtonUp_DISABLED.png"},
};

// Pattern s fills the eight slots from SpinnerFrame0 + s * 8, so its position is colour * 4 + size
// as the header describes. The white 24-pixel pattern is entry 5 and lands at SpinnerFrame0 + 40
// to + 47. %1 is the frame-number placeholder handed to loadNumberedFrames.
const char* const kSpinnerPatterns[] = {
    "WaitAnimation/SpinnerBlack%1-16x16.png", "WaitAnimation/SpinnerBlack%1-24x24.png",
    "WaitAnimation/SpinnerBlack%1-32x32.png", "WaitAnimation/SpinnerBlack%1-48x48.png",
    "WaitAnimation/SpinnerWhite%1-16x16.png", "WaitAnimation/SpinnerWhite%1-24x24.png",
    "WaitAnimation/SpinnerWhite%1-32x32.png", "WaitAnimation/SpinnerWhite%1-48x48.png",
};

} // namespace

// The name is a base path under the images root, and the Windows naming scheme decides which state
// files are read for it. The result goes into the shared tables under id.
void CIxoWindowsStyle::loadStateIconRow(const char* name, int id)
{
    StyleImageLoading::loadStateIconRow(&m_tables, imagesPath() + QLatin1String(name), StateIconNaming::Windows, id);
}

// Stores a row built from the full file path, keyed by id in the pixmap table.
void CIxoWindowsStyle::loadPixmapRow(const char* name, int id)
{
    m_tables.pixmapRows.insert(id, CIxoLazyTableRow::pixmap(imagesPath() + QLatin1String(name)));
}

// Six ids are handled by hand first. Every other id is looked up in kIdRows, where the first row
// with that id picks the loader. An id that is neither special nor in the table loads nothing.
void CIxoWindowsStyle::loadImageForId(int id)
{
    using namespace StyleImageLoading;
    const QString images = imagesPath();
    // custom(0) fills the three shadow slots, for menus, list popups and main windows, in one
    // call.
    if (id == custom(0)) {
        loadInto(&m_images->images[MenuShadow], images + QStringLiteral("Menu/menu.png"));
        loadInto(&m_images->images[ListShadow], images + QStringLiteral("ComboBox/ListShadow.png"));
        loadInto(&m_images->images[MainWindowShadow], images + QStringLiteral("MainWindow/mainframe-shadow.png"));
        return;
    }
    if (id == custom(3)) {
        // The spinner frames are loaded only once. A set first frame slot is taken to mean all 64
        // slots are already filled.
        if (m_images->images[SpinnerFrame0].isSet())
            return;
        for (int set = 0; set < 8; ++set)
            loadNumberedFrames(&m_images->images[SpinnerFrame0 + set * 8], images + QLatin1String(kSpinnerPatterns[set]), 1, 8);
        return;
    }
    if (id == custom(7)) {
        // custom(7) is added to the mirrored ids before its arrow row is loaded.
        m_tables.mirroredIds.insert(custom(7));
        loadStateIconRow("SecondaryButton/Arrow/ArrowRight", id);
        return;
    }
    if (id == custom(0x18)) {
        loadInto(&m_images->images[TextHighlightBubble], images + QStringLiteral("Backgrounds/textHighlightBubble.png"));
        return;
    }
    if (id == custom(0x1B)) {
        // The default phone image is registered at three sizes under the one id.
        loadSizedImage(&m_tables, images + QStringLiteral("CommonIcons/DefaultPhone"), id,
                       {QSize(32, 32), QSize(48, 48), QSize(70, 70)});
        return;
    }
    if (id == custom(0x1F)) {
        // The brand stripe goes into a slot of the common layer, not into the Windows slot table.
        loadInto(commonImageSlot(CommonImage::BrandStripe), images + QStringLiteral("Bridge/BrandStripe.png"));
        return;
    }
    // A linear scan, so when an id appears twice only its first row counts.
    for (const IdRow& row : kIdRows) {
        if (row.id != id)
            continue;
        if (row.kind == IconRow)
            loadStateIconRow(row.name, id);
        else
            loadPixmapRow(row.name, id);
        return;
    }
}

void CIxoWindowsStyle::loadTitleBarImages()
{
    // Loads exactly the ids in kIdRows that are not below zero. loadWindowsImages loads only the
    // ones below zero, so it is this call that loads these ids.
    for (int id : {1, 0, 2, 3, 4, 14})
        loadImageForId(id);
}

// In debug builds, each slot in first to first + count whose pixmap is null raises an assertion
// naming that slot. The range must be DialogShadow alone or lie within the nine frame slots
// starting at DialogCaptionLeft, because kConditions is indexed from there.
void CIxoWindowsStyle::checkDialogImages(int first, int count) const
{
#ifndef QT_NO_DEBUG
    // The dialog frame cannot be drawn without these; the build ships them
    // all. A root without any images (the plug-in's) is not a fault: its
    // styles simply draw nothing from images.
    if (!QDir(imagesPath()).exists())
        return;
    // One text per frame slot, in slot order from DialogCaptionLeft: caption row, then middle row,
    // then bottom row, each left, middle, right.
    static const char* const kConditions[] = {
        "!m_mDialogCaptions[ LEFT ].isNull()", "!m_mDialogCaptions[MIDDLE].isNull()",
        "!m_mDialogCaptions[RIGHT ].isNull()", "!m_mDialogMiddle[ LEFT ].isNull()",
        "!m_mDialogMiddle[MIDDLE].isNull()",   "!m_mDialogMiddle[RIGHT ].isNull()",
        "!m_mDialogBottom[ LEFT ].isNull()",   "!m_mDialogBottom[MIDDLE].isNull()",
        "!m_mDialogBottom[RIGHT ].isNull()",
    };
    // Slots whose pixmap loaded are skipped; only null ones are reported.
    for (int slot = first; slot < first + count; ++slot) {
        if (!m_images->images[slot].pixmap().isNull())
            continue;
        // DialogShadow has its own text. Any other slot is looked up from DialogCaptionLeft, so
        // DialogMiddleMiddle, at offset 4, reports the middle row's MIDDLE entry.
        const char* condition =
            slot == DialogShadow ? "!m_pxmDialogShadow.isNull()" : kConditions[slot - DialogCaptionLeft];
        // qt_assert reports the failed condition with this file and line, as a failed Q_ASSERT
        // would.
        qt_assert(condition, __FILE__, __LINE__);
    }
#else
    // Release builds check nothing.
    Q_UNUSED(first);
    Q_UNUSED(count);
#endif
}

// Fills the whole Windows layer in one pass: the id rows and special ids, the named slots, the
// grouped slots, the gradient records, the scroll-bar files, and the margin table.
void CIxoWindowsStyle::loadWindowsImages()
{
    using namespace StyleImageLoading;
    const QString images = imagesPath();

    for (const IdRow& row : kIdRows) {
        // Only rows with ids below zero are loaded here, and custom(0x8D) is left out. The rows
        // not below zero come through loadTitleBarImages.
        if (row.id < 0 && row.id != custom(0x8D))
            loadImageForId(row.id);
    }
    // The special ids are loaded after the table. custom(3) is what loads the spinner frames here.
    for (int id : kSpecialIds)
        loadImageForId(id);

    for (const SlotFile& file : kSlotFiles) {
        // Each check runs right after the files it covers: the shadow after its own file, and the
        // nine frame slots once DialogBottomRight, the last of them in kSlotFiles, is loaded.
        // Moving those entries in the list would check slots that are not yet loaded.
        loadInto(&m_images->images[file.slot], images + QLatin1String(file.name));
        if (file.slot == DialogShadow)
            checkDialogImages(DialogShadow, 1);
        else if (file.slot == DialogBottomRight)
            checkDialogImages(DialogCaptionLeft, 9);
    }
    // SubMenuArrowHover has no file of its own and shares the selected arrow's image. This line
    // must come after the loop that loads SubMenuArrowSelected.
    m_images->images[SubMenuArrowHover] = m_images->images[SubMenuArrowSelected];
    // The image is registered at 16 and 48 pixels under custom(0x19).
    loadSizedImage(&m_tables, images + QStringLiteral("MainWindow/ixo"), custom(0x19), {QSize(16, 16), QSize(48, 48)});

    for (int b = 0; b < 6; ++b) {
        // For Pause (b = 3), the normal, pressed and mouse-over images land at FullScreenButton0 +
        // 9, + 10 and + 11, and the focused image at FullScreenFocused0 + 3.
        const QString base = images + QStringLiteral("VideoPlayer/fullscreen/FullScreen-") + QLatin1String(kFullScreenButtons[b]);
        loadInto(&m_images->images[FullScreenButton0 + b * 3], base + QStringLiteral(".png"));
        loadInto(&m_images->images[FullScreenButton0 + b * 3 + 1], base + QStringLiteral("_PRESSED.png"));
        loadInto(&m_images->images[FullScreenButton0 + b * 3 + 2], base + QStringLiteral("_MOUSEOVER.png"));
        loadInto(&m_images->images[FullScreenFocused0 + b], base + QStringLiteral("-focused.png"));
    }
    // The order is normal, pressed, mouse-over, disabled, the header's order for the slider
    // groups, so state s lands at the group's start + s.
    const char* const states[] = {"_NORMAL.png", "_PRESSED.png", "_MOUSEOVER.png", "_DISABLED.png"};
    for (int s = 0; s < 4; ++s) {
        loadInto(&m_images->images[SliderHandle0 + s], images + QStringLiteral("Slider/Handle") + QLatin1String(states[s]));
        loadInto(&m_images->images[SliderGroove0 + s], images + QStringLiteral("Slider/Groove") + QLatin1String(states[s]));
    }
    for (int i = 0; i < 6; ++i) {
        // Suffix i fills the i-th slot of each six-image indicator group. The white radio set
        // lives in the common layer's slots, not in the Windows slots.
        const QString suffix = QLatin1String(StyleImageLoading::kIndicatorSuffixes[i]);
        loadInto(&m_images->images[CheckBox0 + i], images + QStringLiteral("CheckBox/Checkbox") + suffix);
        loadInto(&m_images->images[CheckBoxWhite0 + i], images + QStringLiteral("CheckBox/CheckboxWHITE") + suffix);
        loadInto(&m_images->images[RadioButton0 + i], images + QStringLiteral("RadioButton/Radiobutton") + suffix);
        loadInto(commonImageSlot(static_cast<CommonImage::Slot>(CommonImage::RadioButtonWhite0 + i)),
                 images + QStringLiteral("RadioButton/RadiobuttonWHITE") + suffix);
    }

    // Gradient records: Black takes the dark colours, the other kinds the light ones.
    static const char* const kKinds[GradientKindCount] = {"Black", "White", "Selected", "Toolbar"};
    static const char* const kWords[GradientStateCount] = {"NORMAL", "PRESSED", "MOUSEOVER", "DISABLED"};
    // kKinds and kWords are indexed by gradient kind and state number, so their order must follow
    // those enumerations, with Black at GradientBlack.
    for (int k = 0; k < GradientKindCount; ++k) {
        const bool black = k == GradientBlack;
        loadGradientStates(m_images->gradients[k], images, kKinds[k], kWords,
                           black ? QColor(138, 138, 138) : QColor(255, 255, 255),
                           black ? QColor(67, 67, 67) : QColor(225, 225, 225));
    }

    // Each file goes to a fixed piece index, so the table's order does not decide where it lands.
    // Bar pieces are ordered normal, disabled, mouse-over, pressed, while buttons are normal,
    // mouse-over, pressed, disabled, as the header states.
    for (const ScrollFile& file : kScrollFiles)
        m_images->scrollBar[file.piece].setFile(images + QStringLiteral("ScrollBar/") + QLatin1String(file.name));

    // Without composition the dialog's shadow is drawn from its image's borders.
    m_tables.margins.insert(StyleMargins::MainWindowShadow,
                            isCompositionEnabled() ? QMargins(0, 0, 0, 0) : QMargins(14, 14, 14, 14));
    m_tables.margins.insert(StyleMargins::DialogShadow, QMargins(18, 18, 18, 18));
    m_tables.margins.insert(StyleMargins::LineEditBorder, QMargins(10, 10, 10, 10));
    m_tables.margins.insert(StyleMargins::ComboBox, QMargins(12, 0, 25, 0));
    m_tables.margins.insert(StyleMargins::ListPopupShadow, QMargins(7, 6, 7, 11));
    m_tables.margins.insert(StyleMargins::DownloadButton, QMargins(9, 9, 9, 9));
    // This margin, the arrowed one below and RestoreToolTip are the nine-slice borders
    // drawToolTipPanel uses for the plain, arrowed and restore tool tips.
    m_tables.margins.insert(StyleMargins::ToolTipFrame, QMargins(9, 5, 8, 11));
    m_tables.margins.insert(StyleMargins::ArrowedToolTipFrame, QMargins(18, 18, 18, 18));
    m_tables.margins.insert(StyleMargins::VideoPlayerBackground, QMargins(0, 0, 0, 0));
    m_tables.margins.insert(StyleMargins::MenuShadow, QMargins(18, 10, 18, 32));
    m_tables.margins.insert(StyleMargins::SyncButton, QMargins(13, 13, 13, 13));
    m_tables.margins.insert(StyleMargins::WrenchSyncButton, QMargins(13, 13, 1, 13));
    // drawToolTipPanel swaps this margin's left and right for right-to-left layouts.
    m_tables.margins.insert(StyleMargins::RestoreToolTip, QMargins(35, 0, 20, 0));
    // The four caption-button ids join custom(7) among the mirrored ids.
    m_tables.mirroredIds.unite({3, 1, 2, 4});
}
