/*
 * Maps caption command ids 1 to 6 to translated texts and ids 1 to 4 to standard title bar
 * pixmaps. It also adds native window styles through the WinWindows wrappers. QT_TRANSLATE_NOOP3
 * marks the texts for the translation tools, and they are translated at lookup under the same
 * context.
 */
#include "IxoCaptionCommands.h"

#include "Platform/WindowSystem/WinWindows.h"

#include <QCoreApplication>
#include <QWidget>
#include <QWindow>

namespace {

constexpr LONG kExToolWindow = 0x00000080;
constexpr LONG kExAppWindow = 0x00040000;

struct SourceText {
    const char* text;
    const char* comment;
};

struct CommandText {
    int id;
    SourceText source;
};

// A linear lookup over these six entries; any other id gives an empty string.
const CommandText kCommandTexts[] = {
    {1, QT_TRANSLATE_NOOP3("Dialog caption", "Close", "Tooltip/menu item for the close button in the caption")},
    {2, QT_TRANSLATE_NOOP3("Dialog caption", "Minimise", "Tooltip/menu item for the minimize button in the caption")},
    {3, QT_TRANSLATE_NOOP3("Dialog caption", "Maximise", "Tooltip/menu item for the maximize button in the caption")},
    {4, QT_TRANSLATE_NOOP3("Dialog caption", "Restore", "Tooltip/menu item for the restore button in the caption")},
    {5, QT_TRANSLATE_NOOP3("Dialog caption", "Move", "Menu item for the moving the window in the system menu")},
    {6, QT_TRANSLATE_NOOP3("Dialog caption", "Resize", "Menu item for the resizing the window in the system menu")},
};

} // namespace

QString ixoCaptionCommandText(int id)
{
    for (const CommandText& entry : kCommandTexts) {
        if (entry.id == id)
            return QCoreApplication::translate("Dialog caption", entry.source.text, entry.source.comment);
    }
    return QString();
}

QStyle::StandardPixmap ixoCaptionCommandPixmap(int id)
{
    switch (id) {
    case 1: return QStyle::SP_TitleBarCloseButton;
    case 2: return QStyle::SP_TitleBarMinButton;
    case 3: return QStyle::SP_TitleBarMaxButton;
    case 4: return QStyle::SP_TitleBarNormalButton;
    // Move, resize and unknown ids have no title bar picture.
    default: return QStyle::SP_CustomBase;
    }
}

void ixoOfferCaptionCommands(QWidget* window, Qt::WindowFlags hints)
{
    QWindow* native = window ? window->windowHandle() : nullptr;
    // Needs a native window; a null widget, or one without windowHandle(), is left alone.
    if (!native)
        return;
    const HWND hwnd = WinWindows::handleOf(native);
    LONG added = 0;
    // The maximise hint adds both boxes, the minimise hint alone adds only the minimise box, and
    // no hint adds nothing.
    if (hints & Qt::WindowMaximizeButtonHint)
        added = WinWindows::WS_MINIMIZEBOX | WinWindows::WS_MAXIMIZEBOX;
    else if (hints & Qt::WindowMinimizeButtonHint)
        added = WinWindows::WS_MINIMIZEBOX;
    if (added)
        WinWindows::SetWindowLong(hwnd, WinWindows::GWL_STYLE, WinWindows::GetWindowLong(hwnd, WinWindows::GWL_STYLE) | added);
    const LONG exStyle = WinWindows::GetWindowLong(hwnd, WinWindows::GWL_EXSTYLE);
    // The tool-window bit is always cleared and the app-window bit always set, whatever the hints.
    WinWindows::SetWindowLong(hwnd, WinWindows::GWL_EXSTYLE, (exStyle & ~kExToolWindow) | kExAppWindow);
}
