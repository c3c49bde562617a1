/*
 * Lays a masked child widget over a window so that only a two-pixel ring along the window's edges
 * takes the mouse, and turns presses on that ring into resizes. attach() parents the ring and
 * watches the window. eventFilter() then reshapes or hides the ring on the window's Resize and
 * WindowStateChange events, and routes the ring's mouse events to updateCursor(), press() and
 * resizeStep(). press() hands the drag to the window system by posting a size command when it can;
 * otherwise resizeStep() sets the window geometry from pointer travel. While the pointer is over
 * the ring, this object keeps one entry of its own on the application's override cursor stack.
 */
#include "UI-WidgetLibrary/Application/IxoResizeFrame.h"

#include "Platform/WindowSystem/WinWindows.h"
#include "UI-WidgetLibrary/Application/IxoNativeWindow.h"

#include <QApplication>
#include <QCursor>
#include <QLayout>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QWidget>
#include <QWindow>

CIxoResizeFrame::CIxoResizeFrame(QObject* parent)
    : QObject(parent)
    , m_pFrame(new QWidget)
{
    // The ring's own events reach eventFilter() from the start; the window's events only reach it
    // after attach().
    m_pFrame->installEventFilter(this);
}

CIxoResizeFrame::~CIxoResizeFrame()
{
    releaseCursor();
    // The QPointer is null once the window it was attached to has deleted the ring.
    if (!m_pFrame)
        return;
    m_pFrame->removeEventFilter(this);
    // Never attached: nobody else owns the ring.
    if (!m_pFrame->parent())
        delete m_pFrame.data();
}

void CIxoResizeFrame::attach(QWidget* window)
{
    if (!window)
        return;
    m_pWindow = window;
    m_pFrame->setParent(window);
    m_pFrame->show();
    m_pFrame->raise();
    // Without mouse tracking the ring would get MouseMove only while a button is held, so the
    // cursor could not follow hover.
    m_pFrame->setAttribute(Qt::WA_MouseTracking);
    // A maximized window starts with the ring inactive; WindowStateChange keeps this flag in step
    // afterwards.
    m_bResizable = !(window->windowState() & Qt::WindowMaximized);
    window->installEventFilter(this);
}

// Each test overrides the one before, so corners win over single edges. Top|Right passes the first
// three tests and ends as SizeBDiagCursor, Top|Left ends as SizeFDiagCursor, and Top|Bottom, on a
// window shorter than twice the grip, stays SizeVerCursor.
Qt::CursorShape CIxoResizeFrame::cursorShapeFor(int edges)
{
    Qt::CursorShape shape = Qt::ArrowCursor;
    if (edges & (Top | Bottom))
        shape = Qt::SizeVerCursor;
    if (edges & (Left | Right))
        shape = Qt::SizeHorCursor;
    if (((edges & Top) && (edges & Right)) || ((edges & Bottom) && (edges & Left)))
        shape = Qt::SizeBDiagCursor;
    if (edges == (Top | Left) || edges == (Bottom | Right))
        shape = Qt::SizeFDiagCursor;
    return shape;
}

unsigned CIxoResizeFrame::sizeCommandFor(int edges)
{
    // Right, and every combination not listed (zero included), falls through to WMSZ_RIGHT.
    // Bottom|Left, for example, yields SC_SIZE + WMSZ_BOTTOMLEFT.
    WinWindows::WPARAM edge = WinWindows::WMSZ_RIGHT;
    switch (edges) {
    case Top | Left: edge = WinWindows::WMSZ_TOPLEFT; break;
    case Top | Right: edge = WinWindows::WMSZ_TOPRIGHT; break;
    case Top: edge = WinWindows::WMSZ_TOP; break;
    case Left: edge = WinWindows::WMSZ_LEFT; break;
    case Bottom | Left: edge = WinWindows::WMSZ_BOTTOMLEFT; break;
    case Bottom | Right: edge = WinWindows::WMSZ_BOTTOMRIGHT; break;
    case Bottom: edge = WinWindows::WMSZ_BOTTOM; break;
    default: break;
    }
    return unsigned(WinWindows::SC_SIZE + edge);
}

bool CIxoResizeFrame::windowSystemCanResize() const
{
    // A child widget or a window not shown on screen takes the manual path.
    if (!m_pWindow->isWindow() || m_pWindow->testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    // A height-for-width window also takes the manual path, where each size passes through
    // QLayout::closestAcceptableSize.
    const bool heightForWidth = m_pWindow->layout() ? m_pWindow->layout()->hasHeightForWidth()
                                                     : m_pWindow->sizePolicy().hasHeightForWidth();
    return !heightForWidth;
}

void CIxoResizeFrame::updateCursor(const QPoint& pos)
{
    if (!m_bResizable)
        return;
    // Until the window's first Resize has set a mask, the mask is empty and nothing happens here.
    const QRegion mask = m_pFrame->mask();
    if (!mask.contains(pos))
        return;
    const QRect r = mask.boundingRect();
    int edges = 0;
    // The bands are m_gripSize deep, measured from the mask's bounding rectangle. On a 400x300
    // window, pos (1,150) gives Left and SizeHorCursor, and pos (398,290) gives Bottom|Right and
    // SizeFDiagCursor.
    if (pos.y() <= r.top() + m_gripSize)
        edges |= Top;
    if (pos.y() >= r.bottom() - m_gripSize)
        edges |= Bottom;
    if (pos.x() <= r.left() + m_gripSize)
        edges |= Left;
    if (pos.x() >= r.right() - m_gripSize)
        edges |= Right;
    // m_edges changes only while the pointer is on the ring, so a drag that leaves the ring keeps
    // the edges chosen before the press.
    m_edges = edges;
    const Qt::CursorShape wanted = cursorShapeFor(edges);
    // The ring's cursor stands on top of whatever cursor the application
    // set (a wait cursor, say) and only ever replaces its own.
    if (!m_bOwnCursor) {
        QApplication::setOverrideCursor(QCursor(wanted));
        m_bOwnCursor = true;
        m_cursorShape = wanted;
    } else if (wanted != m_cursorShape) {
        QApplication::changeOverrideCursor(QCursor(wanted));
        m_cursorShape = wanted;
    }
}

void CIxoResizeFrame::releaseCursor()
{
    // Pops only the entry this object pushed, so the application's own override cursors stay
    // balanced.
    if (m_bOwnCursor)
        QApplication::restoreOverrideCursor();
    m_bOwnCursor = false;
    m_cursorShape = Qt::ArrowCursor;
}

void CIxoResizeFrame::press(const QPoint& globalPos)
{
    if (!m_bResizable)
        return;
    m_bPressed = true;
    m_lastGlobal = globalPos;
    // m_bPressed and m_lastGlobal are set first, so the manual path has a starting point when the
    // window system cannot or will not take over.
    if (!windowSystemCanResize())
        return;
    const HWND hwnd = ixoNativeWindow(m_pWindow);
    // Qt's mouse grab is dropped so that the window system's resize receives the drag.
    WinWindows::ReleaseCapture();
    // A successful post clears m_bPressed, so later moves on the ring do not also resize the
    // window here.
    if (WinWindows::PostMessage(hwnd, WinWindows::WM_SYSCOMMAND, sizeCommandFor(m_edges), 0)) {
        m_bPressed = false;
        m_bNativeResizing = true;
    }
    // Otherwise the window system refused: the moves that follow resize the
    // window here.
}

void CIxoResizeFrame::resizeStep(const QPoint& globalPos, Qt::MouseButtons buttons)
{
    if (!m_bPressed || !m_bResizable)
        return;
    // A window manager's resize may swallow the release.
    if (!(buttons & Qt::LeftButton)) {
        m_bPressed = false;
        return;
    }
    // While a window-system resize is marked, pending mouse moves for the ring's native window are
    // removed from the queue instead of being used to resize here.
    if (m_bNativeResizing && windowSystemCanResize() && m_pFrame->internalWinId()
        && WinWindows::GetSystemMenu(ixoNativeWindow(m_pWindow), FALSE)) {
        WinWindows::PeekMessage(nullptr, WinWindows::handleOf(m_pFrame->windowHandle()), WinWindows::WM_MOUSEMOVE,
                                WinWindows::WM_MOUSEMOVE, WinWindows::PM_REMOVE);
        return;
    }
    QSize size = m_pWindow->size();
    // The new size is the ring's current size plus the pointer travel since the last step,
    // reversed for Top and Left. With the Right edge, a 400-wide ring, last x 1000 and current x
    // 1010, the width becomes 410; with Top, height 300, last y 200 and current y 190, the height
    // becomes 310.
    if (m_edges & Top)
        size.setHeight(m_pFrame->height() + (m_lastGlobal.y() - globalPos.y()));
    if (m_edges & Bottom)
        size.setHeight(m_pFrame->height() + (globalPos.y() - m_lastGlobal.y()));
    if (m_edges & Left)
        size.setWidth(m_pFrame->width() + (m_lastGlobal.x() - globalPos.x()));
    if (m_edges & Right)
        size.setWidth(m_pFrame->width() + (globalPos.x() - m_lastGlobal.x()));
    size = QLayout::closestAcceptableSize(m_pWindow, size);

    const QRect frame(m_pFrame->mapToGlobal(QPoint(0, 0)), m_pFrame->size());
    QRect target(frame.topLeft(), size);
    // For Top and Left the opposite edge is pinned, so the window grows towards the pointer. The
    // ring is resized to the window on every Resize event, so its size stands for the window's
    // current size.
    if (m_edges & Top)
        target.moveBottom(frame.bottom());
    if (m_edges & Left)
        target.moveRight(frame.right());
    // Travel is counted per step, so the reference point moves with each applied geometry.
    m_lastGlobal = globalPos;
    m_pWindow->setGeometry(target);
}

bool CIxoResizeFrame::eventFilter(QObject* watched, QEvent* event)
{
    // A release on either watched object forgets the remembered shape while m_bOwnCursor stays
    // set, so the next updateCursor() re-applies its cursor even if the shape is the same.
    if (event->type() == QEvent::MouseButtonRelease)
        m_cursorShape = Qt::ArrowCursor;
    if (!m_pWindow)
        return false;
    if (watched == m_pFrame) {
        switch (event->type()) {
        case QEvent::Leave:
            // During a window-system resize the pointer may leave the ring while dragging, and the
            // override cursor is kept.
            if (!m_bNativeResizing)
                releaseCursor();
            break;
        case QEvent::MouseMove: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            // The step runs before the cursor update, so it uses the edges recorded before this
            // move.
            resizeStep(mouse->globalPos(), mouse->buttons());
            updateCursor(mouse->pos());
            break;
        }
        case QEvent::MouseButtonPress: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                press(mouse->globalPos());
            break;
        }
        case QEvent::MouseButtonRelease:
            m_bPressed = false;
            m_lastGlobal = QPoint();
            break;
        case QEvent::Enter:
            updateCursor(m_pFrame->mapFromGlobal(QCursor::pos()));
            break;
        default:
            break;
        }
    } else if (watched == m_pWindow) {
        if (event->type() == QEvent::Resize) {
            const QSize size = static_cast<QResizeEvent*>(event)->size();
            const int b = m_borderWidth;
            m_pFrame->resize(size);
            // The ring is the whole window minus the inner rectangle inset by m_borderWidth. For
            // 400x300 and width 2, the inner rectangle spans (2,2) to (397,297), which leaves two
            // pixels on every side.
            m_pFrame->setMask(QRegion(0, 0, size.width(), size.height())
                              - QRegion(QRect(QPoint(b, b), QPoint(size.width() - 1 - b, size.height() - 1 - b))));
            // The ring is raised again so that children added to the window stay beneath it. A
            // Resize also ends a marked window-system resize.
            m_pFrame->raise();
            m_bNativeResizing = false;
        } else if (event->type() == QEvent::WindowStateChange) {
            m_bResizable = !(m_pWindow->windowState() & Qt::WindowMaximized);
            m_pFrame->setVisible(m_bResizable);
        }
    }
    // Events are only observed and never consumed.
    return false;
}
