/*
 * Centres a window on the primary screen's full geometry: it builds a rectangle of the window's
 * size around the screen's centre and moves the window to that rectangle's top-left corner.
 */
#include "Application/UI/ScreenPlacement.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

namespace ScreenPlacement {

void centreOnPrimaryScreen(QWidget* window)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!window || !screen)
        return;
    const QRect full = screen->geometry();
    // right() and bottom() are inclusive, so a screen spanning 0 to 1919 centres at (0 + 1919) / 2
    // = 959.
    const QPoint centre((full.left() + full.right()) / 2, (full.top() + full.bottom()) / 2);
    QRect placed(QPoint(0, 0), window->size());
    placed.moveCenter(centre);
    window->move(placed.topLeft());
}

} // namespace ScreenPlacement
