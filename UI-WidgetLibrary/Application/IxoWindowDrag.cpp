/*
 * Implements the drag. start records the press point and whether the window may move. follow
 * either posts the window system's own move command or shifts the window by the mouse's delta,
 * keeping the geometry from before the first shift until takeGeometryBeforeMove collects it.
 */
#include "UI-WidgetLibrary/Application/IxoWindowDrag.h"

#include "Platform/WindowSystem/WinWindows.h"

#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace {

constexpr WinWindows::WPARAM kHitCaption = 2;

} // namespace

void CIxoWindowDrag::start(const QWidget* window, const QPoint& globalPos)
{
    // A null window still arms the drag; a maximized one does not.
    m_active = !window || !(window->windowState() & Qt::WindowMaximized);
    m_lastGlobal = globalPos;
}

CIxoWindowDrag::step_t CIxoWindowDrag::follow(QWidget* window, const QMouseEvent* event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        m_active = false;
        return ButtonUp;
    }
    if (!m_active)
        return NotDragging;
    // The last point is updated even when nothing moves, so a later move never jumps by the
    // distance covered meanwhile.
    const QPoint delta = event->globalPos() - m_lastGlobal;
    m_lastGlobal = event->globalPos();
    if (!window || !window->isWindow())
        return NotDragging;
    if (!window->testAttribute(Qt::WA_DontShowOnScreen) && window->windowHandle()) {
        WinWindows::ReleaseCapture();
        if (WinWindows::PostMessage(WinWindows::handleOf(window->windowHandle()), WinWindows::WM_SYSCOMMAND,
                                    WinWindows::SC_MOVE | kHitCaption, 0))
            return SystemMove;
    }
    // Off screen, or where the window system cannot move it: move it here.
    if (m_geometryBeforeMove.isNull())
        m_geometryBeforeMove = window->geometry();
    window->move(window->pos() + delta);
    return MovedHere;
}

QRect CIxoWindowDrag::takeGeometryBeforeMove()
{
    const QRect saved = m_geometryBeforeMove;
    m_geometryBeforeMove = QRect();
    return saved;
}
