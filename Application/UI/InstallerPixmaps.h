#pragma once
// The installer's own pictures, which its style answers as standard pixmaps
// above the style library's ids.

#include <QPixmap>

class QWidget;

namespace InstallerPixmaps {

constexpr unsigned int kBase = 0xE1000000u;

enum id_t {
    IconInfo = 0,
    IconRepair = 1,           // 61 x 53
    IconShadow80x7 = 2,
    ProgressPageSplitter = 3, // 14 x 196
    IconUninstall = 4,        // 61 x 53
    IconOk = 5,               // 48 x 48
    IconFailed = 6,           // 48 x 48
    IconShadow128x15 = 7,
    IconNoteWarning16 = 8,
    IconAddon61x53 = 9,
};

// The picture from the widget's style (the application's without a widget);
// null when the style has none.
QPixmap pixmap(id_t id, const QWidget* widget);

} // namespace InstallerPixmaps
