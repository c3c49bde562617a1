/*
 * Keeps a shortcut-visibility flag on the private object, exposed as a property. On Windows XP it
 * watches each resize: a resize to exactly the stretched screen size is undone, either by
 * restoring the previous size or, if that size was also stretched, by asking the menu to recompute
 * its own size.
 */
#include "UI-WidgetLibrary/Application/IxoMenu.h"

#include "Platform/WindowSystem/WinWindows.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

class CIxoMenuPrivate : public CIxoWidgetPrivate
{
public:
    using CIxoWidgetPrivate::CIxoWidgetPrivate;

    bool shortcutsVisible = true;
};

CIxoMenu::CIxoMenu(QWidget* parent, bool shortcutsVisible)
    : QMenu(parent)
{
    d = new CIxoMenuPrivate(this);
    d->shortcutsVisible = shortcutsVisible;
    setAttribute(Qt::WA_Hover);
}

CIxoMenu::~CIxoMenu()
{
    delete d;
    d = nullptr;
}

bool CIxoMenu::shortcutsVisible() const { return d->shortcutsVisible; }

void CIxoMenu::setShortcutsVisible(bool visible) { d->shortcutsVisible = visible; }

void CIxoMenu::resizeEvent(QResizeEvent* event)
{
    QMenu::resizeEvent(event);
    if (WinWindows::WindowsVersion() != WinWindows::WV_XP)
        return;
    // Prefers the screen under the menu's centre and falls back to the menu's own screen. With
    // neither, the resize stands.
    QScreen* holder = QGuiApplication::screenAt(geometry().center());
    if (!holder)
        holder = screen();
    if (!holder)
        return;
    // Qt on XP stretches a menu to right - left by bottom - top of the
    // screen, one pixel short in each direction.
    const QRect area = holder->geometry();
    const QSize stretched(area.right() - area.left(), area.bottom() - area.top());
    if (event->size() != stretched)
        return;
    // When the old size was also the stretched one, there is no good size to go back to, so the
    // menu recomputes its size instead.
    if (event->oldSize() == stretched)
        adjustSize();
    else
        resize(event->oldSize());
}
