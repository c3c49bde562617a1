// The Windows layer's standard pixmaps and icons by id, with the wait
// animation's spinner frames.

#include "UI-WidgetLibrary-Style/Application/platform/win/IxoWindowsStyle.h"

#include "UI-WidgetLibrary-Style/Application/PixmapHelpers.h"
#include "UI-WidgetLibrary-Style/Application/StyleIds.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

using namespace WindowsImage;

namespace {

// Each pair of colour and size owns eight consecutive spinner frame slots.
constexpr int kFramesPerSet = 8;
// Frame slots are ordered by colour first, then by size, then by frame. Together with
// kFramesPerSet, this gives the slot arithmetic in waitAnimationFrame.
constexpr int kSizesPerColour = 4;

// The spinner size that fills an area: 48, 32, 24 or else 16 pixels.
int spinnerSizeForArea(const QRect& rect)
{
    // The test is on area, not on each side. A 64x20 rect has an area of 1280, which is at least
    // 32*32 = 1024, so it gets index 2 even though it is only 20 pixels tall.
    const int area = rect.width() * rect.height();
    if (area >= 48 * 48)
        return 3;
    if (area >= 32 * 32)
        return 2;
    if (area >= 24 * 24)
        return 1;
    return 0;
}

} // namespace

QPixmap CIxoWindowsStyle::waitAnimationFrame(const QStyleOption* option) const
{
    const auto* animation = ixoRecordCast<const CAnimationStyleOption*>(option);
    if (!animation || animation->frameIndex < 0 || animation->frameIndex >= kFramesPerSet)
        return QPixmap();
    // A sizeIndex of -1 means the size is picked from the option's rect. Any other value is used
    // as given and is range-checked below.
    const int size = animation->sizeIndex == -1 ? spinnerSizeForArea(animation->rect) : animation->sizeIndex;
    // Sizes beyond the table are not frames of ours.
    if (size < 0 || size >= kSizesPerColour)
        return QPixmap();
    const int colour = animation->white ? 1 : 0;
    // For example, a white spinner at size 2 on frame 5 gives SpinnerFrame0 + (1*4 + 2)*8 + 5 =
    // SpinnerFrame0 + 53.
    const QPixmap frame =
        windowsImage(Slot(SpinnerFrame0 + (colour * kSizesPerColour + size) * kFramesPerSet + animation->frameIndex));
    return animation->direction == Qt::RightToLeft ? mirroredPixmap(frame) : frame;
}

QPixmap CIxoWindowsStyle::standardPixmap(StandardPixmap id, const QStyleOption* option, const QWidget* widget) const
{
    const int key = id;
    const CIxoStyleTables& tables = windowsTables();
    // The icon table is checked first, then the pixmap table, then the special ids, then the
    // common layer. A row in either table therefore overrides the cases below it.
    if (tables.hasIcon(key)) {
        return iconForLayout(tables, key, tables.icon(key))
            .pixmap(tables.iconSize(key), QIcon::Normal, QIcon::Off);
    }
    if (tables.hasPixmap(key))
        return tables.pixmap(key);
    if (id == StyleIds::SP_WindowShadow) {
        // The shadow follows the widget's role. Exact roles are tested before the ".dialog" and
        // ".secondary" substrings, and any other role gets the main window shadow.
        const QString role = styleRoleOf(widget);
        if (role == QLatin1String("menu"))
            return windowsImage(MenuShadow);
        if (role == QLatin1String("listpopup.view.frame") || role == QLatin1String("menu.combobox"))
            return windowsImage(ListShadow);
        if (role.contains(QLatin1String(".dialog")) || role.contains(QLatin1String(".secondary")))
            return windowsImage(DialogShadow);
        return windowsImage(MainWindowShadow);
    }
    if (id == IxoStyle::SP_WaitAnimationFrame) {
        // A null frame (no animation option, or indices out of range) falls through to the
        // remaining checks and finally to the common layer.
        const QPixmap frame = waitAnimationFrame(option);
        if (!frame.isNull())
            return frame;
    }
    if (id == StyleIds::SP_TextHighlightBubble)
        return windowsImage(TextHighlightBubble);
    return CIxoCommonStyle::standardPixmap(id, option, widget);
}

QIcon CIxoWindowsStyle::standardIconImplementation(QStyle::StandardPixmap id, const QStyleOption* option,
                                                   const QWidget* widget) const
{
    const CIxoStyleTables& tables = windowsTables();
    // Only this layer's own rows mirror here; the common layer mirrors its own.
    if (tables.hasIcon(id))
        return iconForLayout(tables, id, tables.icon(id));
    return CIxoCommonStyle::standardIconImplementation(id, option, widget);
}
