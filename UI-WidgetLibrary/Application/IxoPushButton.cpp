/*
 * A push button whose hit test covers its whole rectangle, so presses and releases anywhere inside
 * it count toward a click.
 */
#include "UI-WidgetLibrary/Application/IxoPushButton.h"

CIxoPushButton::CIxoPushButton(QWidget* parent) : QPushButton(parent) {}

CIxoPushButton::CIxoPushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

CIxoPushButton::CIxoPushButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent)
{
}

bool CIxoPushButton::hitButton(const QPoint& pos) const
{
    return rect().contains(pos);
}
