#pragma once
// The drag of a window by a bar of its own. A left press on the bar starts
// it, unless the window is maximized; each move hands the window to the
// window system's own move (as a press on the caption would) or, where
// that cannot be, moves it here by the mouse's way; a move without the left
// button held ends it, as a window manager's own move usually swallows the
// release.

#include <QPoint>
#include <QRect>

class QMouseEvent;
class QWidget;

class CIxoWindowDrag
{
public:
    enum step_t {
        ButtonUp,   // the left button is not held: no drag any more
        NotDragging,
        SystemMove, // the window system moves the window from here on
        MovedHere,
    };

    void start(const QWidget* window, const QPoint& globalPos);
    // Follows the mouse; the window must be a top-level one to move.
    step_t follow(QWidget* window, const QMouseEvent* event);
    void end() { m_active = false; }
    bool isActive() const { return m_active; }

    // The window's geometry before it was first moved here; null when it was
    // not. Cleared by the call.
    QRect takeGeometryBeforeMove();

private:
    bool m_active = false;
    QPoint m_lastGlobal;
    QRect m_geometryBeforeMove;
};
