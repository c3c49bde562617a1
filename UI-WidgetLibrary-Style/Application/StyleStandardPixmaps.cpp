// The common layer's standard pixmaps and icons by id.

#include "UI-WidgetLibrary-Style/Application/Style.h"

#include "UI-WidgetLibrary-Style/Application/PixmapHelpers.h"
#include "UI-WidgetLibrary-Style/Application/StyleCache.h"
#include "UI-WidgetLibrary-Style/Application/StyleIds.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QApplication>

// An icon is mirrored only in right-to-left layouts and only when its id is listed in the table's
// mirrored ids; the mirrored copy is built at 32x32.
QIcon CIxoCommonStyle::iconForLayout(const CIxoStyleTables& tables, int id, const QIcon& icon)
{
    if (QApplication::layoutDirection() == Qt::RightToLeft && tables.mirroredIds.contains(id))
        return mirroredIcon(icon, QSize(32, 32));
    return icon;
}

QPixmap CIxoCommonStyle::standardPixmap(StandardPixmap id, const QStyleOption* option, const QWidget* widget) const
{
    const int key = id;
    // Lookup order: the icon table, rendered at its table size, in Normal mode and Off state; then
    // the pixmap table; then the fixed ids below; then QWindowsStyle. A table entry therefore
    // overrides any special case below.
    if (m_tables.hasIcon(key)) {
        return iconForLayout(m_tables, key, m_tables.icon(key))
            .pixmap(m_tables.iconSize(key), QIcon::Normal, QIcon::Off);
    }
    if (m_tables.hasPixmap(key))
        return m_tables.pixmap(key);
    // The shadow depends on the widget's role: menus get the menu image, list popups and combo-box
    // menus the list shadow, and anything else the main-window shadow.
    if (id == StyleIds::SP_WindowShadow) {
        const QString role = styleRoleOf(widget);
        if (role == QLatin1String("menu"))
            return commonImage(CommonImage::Menu);
        if (role == QLatin1String("listpopup.view.frame") || role == QLatin1String("menu.combobox"))
            return commonImage(CommonImage::ListShadow);
        return commonImage(CommonImage::MainWindowShadow);
    }
    if (id == StyleIds::SP_TextHighlightBubble)
        return commonImage(CommonImage::TextHighlightBubble);
    if (id == StyleIds::SP_BrandStripe)
        return commonImage(CommonImage::BrandStripe);
    if (key == SP_TitleBarMenuButton)
        return commonImage(CommonImage::TitleBarIcon);
    // These two images are loaded by path through StyleCache, one under the images path and one
    // under the resource root.
    if (id == IxoStyle::SP_StandardWindowBottom)
        return StyleCache::pixmap(imagesPath() + QStringLiteral("Backgrounds/standard_window_bottom.png"));
    // The installer's own check mark, compiled in beside the style's images.
    if (id == IxoStyle::SP_CompletionMark)
        return StyleCache::pixmap(resourceRoot() + QStringLiteral("InstallerImages/Icon_OK.png"));
    // Reached by any id that neither table nor the fixed ids above cover.
    return QWindowsStyle::standardPixmap(id, option, widget);
}

QIcon CIxoCommonStyle::standardIcon(StandardPixmap id, const QStyleOption* option, const QWidget* widget) const
{
    return standardIconImplementation(id, option, widget);
}

QIcon CIxoCommonStyle::standardIconImplementation(QStyle::StandardPixmap id, const QStyleOption* option,
                                                  const QWidget* widget) const
{
    // Icons consult only the icon table, not the pixmap table or the fixed ids; any other id gets
    // Qt's Windows-style icon.
    if (m_tables.hasIcon(id))
        return iconForLayout(m_tables, id, m_tables.icon(id));
    return QWindowsStyle::standardIcon(id, option, widget);
}
