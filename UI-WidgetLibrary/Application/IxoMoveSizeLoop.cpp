/*
 * start() creates a loop owned by the window, filters that window's events and grabs mouse and
 * keyboard. It returns the running loop instead if one already exists. Pointer moves and arrow
 * keys feed follow(), which either moves the window or resizes it. A click, Return, Escape,
 * deactivation or hiding calls finish(), which restores the window's settings and deletes the loop
 * later.
 */
#include "UI-WidgetLibrary/Application/IxoMoveSizeLoop.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLayout>
#include <QMouseEvent>

namespace {

// Pixels per arrow-key press, in either mode.
constexpr int kArrowStep = 8;

} // namespace

// Records the starting geometry for Escape, and the cursor position as the base for the first
// pointer delta.
CIxoMoveSizeLoop::CIxoMoveSizeLoop(QWidget* window, Mode mode)
    : QObject(window)
    , m_pWindow(window)
    , m_mode(mode)
    , m_startGeometry(window->geometry())
    , m_lastGlobal(QCursor::pos())
    , m_bRunning(true)
{
}

CIxoMoveSizeLoop* CIxoMoveSizeLoop::start(QWidget* window, Mode mode)
{
    if (!window)
        return nullptr;
    // One loop at a time per window.
    for (CIxoMoveSizeLoop* running : window->findChildren<CIxoMoveSizeLoop*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (running->isRunning())
            return running;
    }
    auto* loop = new CIxoMoveSizeLoop(window, mode);
    window->installEventFilter(loop);
    // Moves without a button reach the window only while it tracks the mouse.
    loop->m_bHadMouseTracking = window->hasMouseTracking();
    window->setMouseTracking(true);
    // The grabs send input to the window even when the pointer is outside it.
    window->grabMouse();
    window->grabKeyboard();
    return loop;
}

void CIxoMoveSizeLoop::follow(const QPoint& delta)
{
    if (m_mode == Move) {
        m_pWindow->move(m_pWindow->pos() + delta);
        return;
    }
    // In size mode, only the bottom-right corner moves. For example, 800×600 plus a delta of (8,
    // 0) asks for 808×600, which is then clamped to the window's minimum and maximum sizes.
    const QSize wanted = m_pWindow->size() + QSize(delta.x(), delta.y());
    m_pWindow->resize(QLayout::closestAcceptableSize(m_pWindow, wanted));
}

void CIxoMoveSizeLoop::finish()
{
    // Cleared first so that events still reaching the filter pass through, and so start() no
    // longer counts this loop as running.
    m_bRunning = false;
    if (m_pWindow) {
        m_pWindow->removeEventFilter(this);
        m_pWindow->setMouseTracking(m_bHadMouseTracking);
        m_pWindow->releaseMouse();
        m_pWindow->releaseKeyboard();
    }
    // deleteLater is needed because finish() is called from inside eventFilter.
    deleteLater();
}

bool CIxoMoveSizeLoop::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_bRunning || watched != m_pWindow)
        return false;
    switch (event->type()) {
    case QEvent::MouseMove: {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPos();
        follow(global - m_lastGlobal);
        m_lastGlobal = global;
        // Consumed input never reaches the window's own handlers while the loop runs.
        return true;
    }
    // Any mouse button ends the loop where it stands.
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
        finish();
        return true;
    case QEvent::KeyPress: {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: finish(); break;
        case Qt::Key_Escape:
            m_pWindow->setGeometry(m_startGeometry);
            finish();
            break;
        case Qt::Key_Left: follow(QPoint(-kArrowStep, 0)); break;
        case Qt::Key_Right: follow(QPoint(kArrowStep, 0)); break;
        case Qt::Key_Up: follow(QPoint(0, -kArrowStep)); break;
        case Qt::Key_Down: follow(QPoint(0, kArrowStep)); break;
        default: break;
        }
        // Every key press is consumed, including keys with no action here.
        return true;
    }
    case QEvent::KeyRelease:
        return true;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        finish();
        // The loop ends, but these events still reach the window.
        return false;
    default:
        return false;
    }
}
