// What the common layer loads when it is built: its image slots, gradient
// records, table rows and nine-slice margins.

#include "UI-WidgetLibrary-Style/Application/Style.h"
#include "UI-WidgetLibrary-Style/Application/StyleCache.h"
#include "UI-WidgetLibrary-Style/Application/StyleIds.h"

using namespace CommonImage;
using StyleIds::custom;

namespace {

// Pairs an index with a file name relative to imagesPath(); kSlotFiles uses it for image slots,
// and kDragImages reuses it for ids passed to custom().
struct SlotFile {
    int slot;
    const char* name;
};

// In load order. Groups of slots are filled from their first slot on.
const SlotFile kSlotFiles[] = {
    {BrandStripe, "Bridge/BrandStripe.png"},
    {FrameTopLeft, "MainWindow/mainframeTopL.png"},
    {FrameTopMiddle, "MainWindow/mainframeTopM.png"},
    {FrameTopRight, "MainWindow/mainframeTopR.png"},
    {FrameBottomLeft, "MainWindow/mainframeBottomL.png"},
    {FrameBottomMiddle, "MainWindow/mainframeBottomM.png"},
    {FrameBottomRight, "MainWindow/mainframeBottomR.png"},
    {TitleBarIcon, "MainWindow/titleBarIcon.png"},
    {VerticalMakkara, "Backgrounds/vertical_makkara.png"},
    {Bridge, "Bridge/bridge.png"},
    {ResizeHandle, "MainWindow/ResizeHandle.png"},
    {MainWindowShadow, "MainWindow/mainframe-shadow.png"},
    {LineEditBorderActive, "LineEdit/border_active.png"},
    {LineEditBorderActiveIn, "LineEdit/border_active_in.png"},
    {FilterNormal, "Filter/filter_normal.png"},
    {FilterHighlight, "Filter/filter_highlight.png"},
    {FilterBoxBackground, "Filter/filter_box_bg.png"},
    {WizardTop, "SecondaryWindow/WizardTop.png"},
    {TabViewTop, "SecondaryWindow/TabViewTop.png"},
    {BottomGrayEdge, "SecondaryWindow/Bottom-GrayEdge.png"},
    {PhonePaneBall, "Carousel/phonepaneBall.png"},
    {RecipientPopup, "Backgrounds/recipient_popup.png"},
    {ComboBoxNormal, "ComboBox/ComboBox_NORMAL.png"},
    {ComboBoxPressed, "ComboBox/ComboBox_PRESSED.png"},
    {ComboBoxMouseOver, "ComboBox/ComboBox_MOUSEOVER.png"},
    {ListShadow, "ComboBox/ListShadow.png"},
    {DownloadButtonNormal, "Buttons/DownloadButton_NORMAL.png"},
    {DownloadButtonPressed, "Buttons/DownloadButton_PRESSED.png"},
    {DownloadButtonMouseOver, "Buttons/DownloadButton_MOUSEOVER.png"},
    {ProgressBarBackground, "ProgressBar/progbar_bg.png"},
    {ProgressBarProgress, "ProgressBar/progbar_progress.png"},
    {ProgressBarBusyPattern, "ProgressBar/progbar_busy_pattern.png"},
    {ProgressBarV2Background, "ProgressBar/ProgressBarV2_bg.png"},
    {ProgressBarV2Fill, "ProgressBar/ProgressBarV2_fill.png"},
    {ProgressBarV2FillCap, "ProgressBar/ProgressBarV2_fillcap.png"},
    {ProgressBarV2Busy, "ProgressBar/ProgressBarV2_busy.png"},
    {PhasedCurrentDark0, "PhasedProgressBar/CurrentDark_left.png"},
    {PhasedCurrentDark0 + 1, "PhasedProgressBar/CurrentDark_middle.png"},
    {PhasedCurrentDark0 + 2, "PhasedProgressBar/CurrentDark_right.png"},
    {PhasedCurrentLight0, "PhasedProgressBar/CurrentLight_left.png"},
    {PhasedCurrentLight0 + 1, "PhasedProgressBar/CurrentLight_middle.png"},
    {PhasedCurrentLight0 + 2, "PhasedProgressBar/CurrentLight_right.png"},
    {PhasedPast0, "PhasedProgressBar/Past_left.png"},
    {PhasedPast0 + 1, "PhasedProgressBar/Past_middle.png"},
    {PhasedPast0 + 2, "PhasedProgressBar/Past_right.png"},
    {PhasedFuture0, "PhasedProgressBar/Future_left.png"},
    {PhasedFuture0 + 1, "PhasedProgressBar/Future_middle.png"},
    {PhasedFuture0 + 2, "PhasedProgressBar/Future_right.png"},
    {PhasedActiveLeft, "PhasedProgressBar/BAR_ActiveLEFT.png"},
    {PhasedActiveMiddle, "PhasedProgressBar/BAR_ActiveMIDDLE.png"},
    {PhasedActiveRight, "PhasedProgressBar/BAR_ActiveRIGHT.png"},
    {PhasedPassiveLeft, "PhasedProgressBar/BAR_PassiveLEFT.png"},
    {PhasedPassiveMiddle, "PhasedProgressBar/BAR_PassiveMIDDLE.png"},
    {PhasedPassiveRight, "PhasedProgressBar/BAR_PassiveRIGHT.png"},
    {PhasedSeparator, "PhasedProgressBar/BAR_Separator.png"},
    {PhasedMouseOver, "PhasedProgressBar/BAR_MouseOver.png"},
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
    {Menu, "Menu/menu.png"},
    {MenuHighlight, "Menu/menu_highlight.png"},
    {SubMenuArrowNormal, "Menu/arrow_to_right_normal.png"},
    {SubMenuArrowSelected, "Menu/arrow_to_right_selected.png"},
    {SubMenuArrowDisabled, "Menu/arrow_to_right_disabled.png"},
    {MenuButtonArrow, "MenuButton/arrow_down.png"},
    {MenuButtonArrowPressed, "MenuButton/arrow_down_pressed.png"},
    {PaneHeaderBackground, "Backgrounds/pane_header_bg.png"},
    {TextHighlightBubble, "Backgrounds/textHighlightBubble.png"},
    {OptionGroupSplitter, "OptionGroup/SPLIT-BUTTON-splitter.png"},
    {ToastBackground, "Toast/Background.png"},
    {CarouselHandle, "Splitters/carouselHandle.png"},
    {HoverHandle, "Splitters/hoverHandle.png"},
    {BridgeHighlight, "Bridge/Bridge_mouseover_and_selected_bg.png"},
    {TabSelected, "TabWidget/tab_selected.png"},
    {TabUnselected, "TabWidget/tab_unselected.png"},
    {HomeBackground, "Backgrounds/home_bg.png"},
    {HomeBackgroundMouseOver, "Backgrounds/home_bg_mouseover.png"},
    {SyncNormal, "SyncButton/sync_NORMAL.png"},
    {SyncPressed, "SyncButton/sync_PRESSED.png"},
    {SyncMouseOver, "SyncButton/sync_MOUSEOVER.png"},
    {SmallSyncNormal, "SyncButton/smallsync_NORMAL.png"},
    {SmallSyncPressed, "SyncButton/smallsync_PRESSED.png"},
    {SmallSyncMouseOver, "SyncButton/smallsync_MOUSEOVER.png"},
    {RestoreArrow, "RestoreToolTip/restore_arrow.png"},
};

// One gradient kind: its file-name word and two colours, passed to loadGradientStates() as the
// first and second QColor.
struct GradientRow {
    const char* kind;
    int red, green, blue;   // first colour
    int red2, green2, blue2; // second colour
};

} // namespace

// Fills m_images and m_tables from files under imagesPath() in a fixed order: single slots, slot
// groups by computed index, gradients, sized images, state-icon rows, drag pixmaps and finally the
// margin table.
void CIxoCommonStyle::loadImages()
{
    using namespace StyleImageLoading;
    // The lambda binds m_tables, the images path and the common naming, so each call below names
    // only a file and an id.
    const QString images = imagesPath();
    auto loadStateIconRow = [&](const char* name, int id) {
        StyleImageLoading::loadStateIconRow(&m_tables, images + QLatin1String(name), StateIconNaming::Common, id);
    };
    // Slots with no entry in kSlotFiles are filled by the loops below or by the copy that follows;
    // the enum's groups are reached through their first slot plus an offset.
    for (const SlotFile& file : kSlotFiles)
        loadInto(&m_images->images[file.slot], images + QLatin1String(file.name));
    // The hover arrow has no file of its own and takes the selected arrow's image; this must
    // follow the loop, or it would copy a slot not yet loaded.
    m_images->images[SubMenuArrowHover] = m_images->images[SubMenuArrowSelected];

    // Six indicator states per kind, in the enum's order of off then on, with suffixes from
    // kIndicatorSuffixes; index i lands at CheckBox0 + i and at RadioButton0 + i.
    for (int i = 0; i < 6; ++i) {
        loadInto(&m_images->images[CheckBox0 + i], images + QStringLiteral("CheckBox/Checkbox") + QLatin1String(kIndicatorSuffixes[i]));
        loadInto(&m_images->images[RadioButton0 + i],
                 images + QStringLiteral("RadioButton/Radiobutton") + QLatin1String(kIndicatorSuffixes[i]));
    }
    // The enum reserves eight slots for each wait-animation colour, matching the count of 8 passed
    // here.
    loadNumberedFrames(&m_images->images[WaitFrameBlack0], images + QStringLiteral("WaitAnimation/progress%1.png"), 0, 8);
    loadNumberedFrames(&m_images->images[WaitFrameWhite0], images + QStringLiteral("WaitAnimation/White/progress%1White.png"), 0, 8);

    // Option group: three positions, four states each; the selected ones three states each.
    const char* const positions[] = {"left", "middle", "right"};
    const char* const states[] = {"_NORMAL.png", "_PRESSED.png", "_MOUSEOVER.png", "_DISABLED.png"};
    // Example: the middle pressed button is p = 1, s = 1, slot OptionGroup0 + 5; the right
    // selected mouse-over is OptionGroupSelected0 + 2 * 3 + 2, the ninth and last slot of that
    // group, which is why selected buttons stop before the disabled state.
    for (int p = 0; p < 3; ++p) {
        for (int s = 0; s < 4; ++s) {
            loadInto(&m_images->images[OptionGroup0 + p * 4 + s],
                     images + QStringLiteral("OptionGroup/button_%1").arg(QLatin1String(positions[p])) + QLatin1String(states[s]));
        }
        for (int s = 0; s < 3; ++s) {
            loadInto(&m_images->images[OptionGroupSelected0 + p * 3 + s],
                     images + QStringLiteral("OptionGroup/button_%1_selected").arg(QLatin1String(positions[p]))
                         + QLatin1String(states[s]));
        }
    }
    // Slider handle and groove use all four states, matching the four slots the enum keeps for
    // each.
    for (int s = 0; s < 4; ++s) {
        loadInto(&m_images->images[SliderHandle0 + s], images + QStringLiteral("Slider/Handle") + QLatin1String(states[s]));
        loadInto(&m_images->images[SliderGroove0 + s], images + QStringLiteral("Slider/Groove") + QLatin1String(states[s]));
    }

    // Gradient records; the state words are lower case here.
    static const GradientRow kGradients[CommonGradientKindCount] = {
        {"Black", 138, 138, 138, 67, 67, 67},
        {"White", 255, 255, 255, 225, 225, 225},
        {"Toolbar", 255, 255, 255, 225, 225, 225},
    };
    static const char* const kWords[GradientStateCount] = {"normal", "pressed", "hover", "disabled"};
    // Each of the CommonGradientKindCount kinds goes into its own slot k of m_images->gradients,
    // with its word, the four lower-case state words and its two colours.
    for (int k = 0; k < CommonGradientKindCount; ++k) {
        const GradientRow& row = kGradients[k];
        loadGradientStates(m_images->gradients[k], images, row.kind, kWords, QColor(row.red, row.green, row.blue),
                           QColor(row.red2, row.green2, row.blue2));
    }

    // The phone image is requested in three square sizes; the info icon passes an empty size list
    // and a full file name.
    loadSizedImage(&m_tables, images + QStringLiteral("CommonIcons/DefaultPhone"), custom(0x1B),
                   {QSize(32, 32), QSize(48, 48), QSize(70, 70)});
    loadSizedImage(&m_tables, images + QStringLiteral("CommonIcons/Info_12x13.png"), custom(0x31), {});

    // Ids are either plain numbers, as for the caption buttons and the trash icon, or passed
    // through custom().
    loadStateIconRow("SecondaryWindow/close_alone_dark", custom(4));
    loadStateIconRow("MainWindow/CaptionButton-Close-", custom(0xBE));
    // The close caption file is loaded twice, under custom(0xBE) and under id 3.
    loadStateIconRow("MainWindow/CaptionButton-Close-", 3);
    loadStateIconRow("MainWindow/CaptionButton-Minimize-", 1);
    loadStateIconRow("MainWindow/CaptionButton-Maximize-", 2);
    loadStateIconRow("MainWindow/CaptionButton-Restore-", 4);
    // The ids of the four caption buttons and of the right arrow are added to mirroredIds; unite()
    // keeps ids already there, and custom(7) is named here before its row is loaded further down.
    m_tables.mirroredIds.unite({3, 1, 2, 4, custom(7)});
    loadStateIconRow("CommonIcons/close_alone_light", custom(0x2A));
    // The text-link hover images are single pixmap rows, not state-icon rows.
    m_tables.pixmapRows.insert(custom(5), CIxoLazyTableRow::pixmap(images + QStringLiteral("SecondaryButton/TextLink/textlink/textlink_hover.png")));
    m_tables.pixmapRows.insert(custom(0x52),
                               CIxoLazyTableRow::pixmap(images + QStringLiteral("SecondaryButton/TextLink/textlink/textlinkwhite_hover.png")));
    loadStateIconRow("SecondaryButton/Default/SecondaryButton", custom(6));
    loadStateIconRow("SecondaryButton/Arrow/ArrowRight", custom(7));
    loadStateIconRow("CommonIcons/add_17x17", custom(0x2C));
    loadStateIconRow("CommonIcons/Save", custom(0xA));
    loadStateIconRow("CommonIcons/Delete", custom(0xB));
    loadStateIconRow("CommonIcons/Help", custom(0x30));
    loadStateIconRow("CommonIcons/Cancel", custom(9));
    loadStateIconRow("CommonIcons/trash_16x16", 14);
    loadStateIconRow("CommonIcons/progress_done", custom(0x1C));

    static const SlotFile kDragImages[] = {
        {0xD, "DnD/DnD_Bubble.png"},           {0xE, "DnD/DnD_Copy.png"},
        {0xF, "DnD/DnD_Move.png"},             {0x10, "DnD/DnD_NotAllowed.png"},
        {0x11, "DnD/DnD_Paper.png"},           {0x12, "DnD/MouseCursor.png"},
        {0x14, "DnD/DnD_semitrans_bubble.png"}, {0x15, "DnD/DnD_semitrans_Move.png"},
        {0x16, "DnD/DnD_semitrans_Copy.png"},  {0x17, "DnD/DnD_semitrans_NotAllowed.png"},
    };
    // Drag-and-drop pixmaps go into pixmapRows under custom() ids taken from the slot field.
    for (const SlotFile& drag : kDragImages)
        m_tables.pixmapRows.insert(custom(drag.slot), CIxoLazyTableRow::pixmap(images + QLatin1String(drag.name)));

    // QMargins takes left, top, right, bottom: the main window shadow keeps 18 at each side, 10
    // above and 32 below, and the menu shadow uses the same margins.
    m_tables.margins.insert(StyleMargins::MainWindowShadow, QMargins(18, 10, 18, 32));
    m_tables.margins.insert(StyleMargins::LineEditBorder, QMargins(10, 10, 10, 10));
    m_tables.margins.insert(StyleMargins::ComboBox, QMargins(12, 0, 25, 0));
    m_tables.margins.insert(StyleMargins::ListPopupShadow, QMargins(7, 6, 7, 11));
    m_tables.margins.insert(StyleMargins::DownloadButton, QMargins(9, 9, 9, 9));
    m_tables.margins.insert(StyleMargins::ToolTipFrame, QMargins(9, 5, 8, 11));
    m_tables.margins.insert(StyleMargins::ArrowedToolTipFrame, QMargins(17, 15, 17, 19));
    m_tables.margins.insert(StyleMargins::MenuShadow, QMargins(18, 10, 18, 32));
    // The sync button writes its row and the small sync button writes the same
    // row again; the second value stands.
    m_tables.margins.insert(StyleMargins::SyncButton, QMargins(13, 13, 13, 13));
    m_tables.margins.insert(StyleMargins::SyncButton, QMargins(14, 0, 14, 0));
    // After the two inserts above, SyncButton ends with 14 at each side and 0 above and below.
    m_tables.margins.insert(StyleMargins::RestoreToolTip, QMargins(35, 0, 20, 0));
}
