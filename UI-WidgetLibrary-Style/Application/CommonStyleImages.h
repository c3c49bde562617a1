#pragma once
// The image slots of the common style layer, by name. Slots that belong
// together lie next to each other in the order their drawing indexes them
// (left, middle, right; normal, pressed, mouse-over; off then on states).

namespace CommonImage {

enum Slot {
    BrandStripe,
    FrameTopLeft, FrameTopMiddle, FrameTopRight,
    FrameBottomLeft, FrameBottomMiddle, FrameBottomRight,
    TitleBarIcon,
    VerticalMakkara,
    Bridge, ResizeHandle, MainWindowShadow,
    LineEditBorderActive, LineEditBorderActiveIn,
    FilterNormal, FilterHighlight, FilterBoxBackground,
    WizardTop, TabViewTop, BottomGrayEdge,
    PhonePaneBall, RecipientPopup,
    ComboBoxNormal, ComboBoxPressed, ComboBoxMouseOver,
    ListShadow,
    DownloadButtonNormal, DownloadButtonPressed, DownloadButtonMouseOver,
    WaitFrameBlack0, WaitFrameWhite0 = WaitFrameBlack0 + 8, WaitFramesEnd = WaitFrameWhite0 + 8,
    ProgressBarBackground = WaitFramesEnd, ProgressBarProgress, ProgressBarBusyPattern,
    ProgressBarV2Background, ProgressBarV2Fill, ProgressBarV2FillCap, ProgressBarV2Busy,
    // Phased progress bar: four groups of left, middle, right.
    PhasedCurrentDark0, PhasedCurrentLight0 = PhasedCurrentDark0 + 3, PhasedPast0 = PhasedCurrentLight0 + 3,
    PhasedFuture0 = PhasedPast0 + 3,
    PhasedActiveLeft = PhasedFuture0 + 3, PhasedActiveMiddle, PhasedActiveRight,
    PhasedPassiveLeft, PhasedPassiveMiddle, PhasedPassiveRight, PhasedSeparator, PhasedMouseOver,
    // Check indicators: off-normal, off-mouse-over, off-disabled, on-normal, on-mouse-over, on-disabled.
    CheckBox0, RadioButton0 = CheckBox0 + 6, RadioButtonWhite0 = RadioButton0 + 6,
    ActionToolTipLeft = RadioButtonWhite0 + 6, ActionToolTipMiddle, ActionToolTipRight, ActionToolTipPointer,
    ToolTip, ToolTipBackground, ToolTipArrowUp, ToolTipArrowDown, ToolTipArrowLeft, ToolTipArrowRight, ToolTipArrowed,
    MusicProgressBackground, MusicProgressFill,
    Menu, MenuHighlight,
    SubMenuArrowNormal, SubMenuArrowSelected, SubMenuArrowHover, SubMenuArrowDisabled,
    MenuButtonArrow, MenuButtonArrowPressed,
    PaneHeaderBackground, TextHighlightBubble,
    // Option group: left, middle, right, each normal, pressed, mouse-over, disabled; then the
    // selected ones, each normal, pressed, mouse-over.
    OptionGroup0, OptionGroupSelected0 = OptionGroup0 + 12, OptionGroupSplitter = OptionGroupSelected0 + 9,
    ToastBackground,
    SliderHandle0, SliderGroove0 = SliderHandle0 + 4,
    CarouselHandle = SliderGroove0 + 4, BridgeHighlight, TabSelected, TabUnselected, HomeBackground, HomeBackgroundMouseOver,
    SyncNormal, SyncPressed, SyncMouseOver, SmallSyncNormal, SmallSyncPressed, SmallSyncMouseOver,
    RestoreArrow, HoverHandle,
    SlotCount
};

} // namespace CommonImage
