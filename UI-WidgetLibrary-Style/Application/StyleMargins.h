#pragma once
// The rows of the nine-slice margins tables (Style::tableMargins,
// commonMargins), by the frame image whose fixed borders each row holds.
// Each layer fills its own table; a row a layer does not fill reads as zero
// margins.

namespace StyleMargins {
enum Row : int {
    MainWindowShadow = 0, // the Windows layer's follows desktop composition
    ComboBox = 1,
    ListPopupShadow = 2, // list pop-ups and combo-box menus
    SyncButton = 3,
    WrenchSyncButton = 4, // Windows layer only
    RestoreToolTip = 5,
    ToolTipFrame = 7,
    ArrowedToolTipFrame = 8,
    LineEditBorder = 9,
    DownloadButton = 10,
    MenuShadow = 11,
    VideoPlayerBackground = 12, // Windows layer only
    DialogShadow = 13, // Windows layer only: dialogs and secondary windows
};
} // namespace StyleMargins
