/*
 * Looks up installer pictures as standard pixmaps of the widget's style, or of the application's
 * without a widget.
 */
#include "Application/UI/InstallerPixmaps.h"

#include <QApplication>
#include <QStyle>
#include <QWidget>

namespace InstallerPixmaps {

QPixmap pixmap(id_t id, const QWidget* widget)
{
    QStyle* style = widget ? widget->style() : QApplication::style();
    if (!style)
        return QPixmap();
    // The id is offset by kBase, so IconOk asks for kBase + 5, with the widget passed for context.
    return style->standardPixmap(static_cast<QStyle::StandardPixmap>(kBase + static_cast<unsigned int>(id)),
                                 nullptr, widget);
}

} // namespace InstallerPixmaps
