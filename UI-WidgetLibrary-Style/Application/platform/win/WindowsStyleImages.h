#pragma once
// The image slots of the Windows style layer, by name. Slots that belong
// together lie next to each other in the order their drawing indexes them.

namespace WindowsImage {

enum Slot {
    FrameTopLeft, FrameTopMiddle, FrameTopRight, MenuBackground,
    FrameBottomLeft, FrameBottomMiddle, FrameBottomRight,
    TextLinkHover, TextLinkWhiteHover,
    VerticalMakkara, Bridge, ResizeHandle,
    DialogShadow,
    LineEditBorderActive, LineEditBorderActiveIn,
    WizardTop, TabViewTop, BottomGrayEdge,
    // Dialog frame rows, each left, middle, right.
    DialogCaptionLeft, DialogCaptionMiddle, DialogCaptionRight,
    DialogMiddleLeft, DialogMiddleMiddle, DialogMiddleRight,
    DialogBottomLeft, DialogBottomMiddle, DialogBottomRight,
    RecipientPopup,
    ComboBoxNormal, ComboBoxPressed, ComboBoxMouseOver,
    DownloadButtonNormal, DownloadButtonPressed, DownloadButtonMouseOver,
    SpinUpNormal, SpinUpPressed, SpinUpMouseOver, SpinDownNormal, SpinDownPressed, SpinDownMouseOver, SpinBackground,
    ProgressBarBackground, ProgressBarProgress, ProgressBarBusyPattern,
    ProgressBarV2Background, ProgressBarV2Fill, ProgressBarV2FillCap, ProgressBarV2Busy,
    ProgressBarV2Highlight, ProgressBarV2Glow,
    // Check indicators: off-normal, off-mouse-over, off-disabled, on-normal, on-mouse-over, on-disabled.
    CheckBox0, CheckBoxWhite0 = CheckBox0 + 6, RadioButton0 = CheckBoxWhite0 + 6,
    ActionToolTipLeft = RadioButton0 + 6, ActionToolTipMiddle, ActionToolTipRight, ActionToolTipPointer,
    ToolTip, ToolTipBackground, ToolTipArrowUp, ToolTipArrowDown, ToolTipArrowLeft, ToolTipArrowRight, ToolTipArrowed,
    MusicProgressBackground, MusicProgressFill, ProgressBarV2BackgroundSecond,
    VideoBackgroundNormal, VideoBackgroundPressed, VideoBackgroundMouseOver,
    FullScreenVideosBackground,
    // Play, Previous, Next, Pause, Rotate, Exit; each normal, pressed, mouse-over.
    FullScreenButton0, FullScreenProgressHandle = FullScreenButton0 + 18, FullScreenProgressHandlePressed,
    FullScreenFocused0, FullScreenPhotosBackground = FullScreenFocused0 + 6,
    MenuHighlight, SubMenuArrowNormal, SubMenuArrowSelected, SubMenuArrowHover, SubMenuArrowDisabled,
    MenuButtonArrow, MenuButtonArrowPressed, PaneHeaderGradient, InfoStripe, ToastBackground,
    // Normal, pressed, mouse-over, disabled.
    SliderHandle0, SliderGroove0 = SliderHandle0 + 4, SliderGrooveFill = SliderGroove0 + 4,
    CarouselHandle, BridgeHighlight, TabSelected, TabUnselected, HomeBackground, HomeBackgroundMouseOver,
    SyncNormal, SyncPressed, SyncMouseOver, SyncWrenchNormal, SyncWrenchPressed, SyncWrenchMouseOver,
    RestoreArrow, HoverHandle,
    // The shadows of menus, list popups and main windows.
    MenuShadow, ListShadow, MainWindowShadow,
    TextHighlightBubble,
    // Spinner frames at (colour x 4 + size) x 8 + frame: colour 0 black, 1 white;
    // size 0, 1, 2, 3 for 16, 24, 32, 48 pixels.
    SpinnerFrame0, SlotCount = SpinnerFrame0 + 64
};

// The scroll-bar pieces, each a rotated pair.
enum ScrollPiece {
    MiniBase0,                     // normal, disabled
    MiniBar0 = MiniBase0 + 2,      // normal, mouse-over, pressed, disabled
    BaseUpper0 = MiniBar0 + 4,     // normal, disabled
    BaseMiddle0 = BaseUpper0 + 2,
    BaseBottom0 = BaseMiddle0 + 2,
    BarUpper0 = BaseBottom0 + 2,   // normal, disabled, mouse-over, pressed
    BarMiddle0 = BarUpper0 + 4,
    BarBottom0 = BarMiddle0 + 4,
    ButtonDown0 = BarBottom0 + 4,  // normal, mouse-over, pressed, disabled
    ButtonUp0 = ButtonDown0 + 4,
    ScrollPieceCount = ButtonUp0 + 4
};

} // namespace WindowsImage
