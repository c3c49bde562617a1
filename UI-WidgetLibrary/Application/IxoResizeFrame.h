#pragma once
// An invisible ring along the edges of a frameless window that the user can
// grab to resize it: it shows the matching resize cursor and hands the
// resize to the window system, or resizes the window itself where the window
// system cannot (a window not shown on screen, a height-for-width window, or
// a window system that refuses).

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>


class CIxoResizeFrame : public QObject
{
    Q_OBJECT

public:
    // Edges under the pointer.
    enum Edge { Top = 1, Left = 2, Right = 4, Bottom = 8 };

    explicit CIxoResizeFrame(QObject* parent = nullptr);
    ~CIxoResizeFrame() override;

    // Makes the ring part of the window; null does nothing.
    void attach(QWidget* window);

    // The ring (tests).
    QWidget* frameWidget() const { return m_pFrame; }
    int edges() const { return m_edges; }

    static Qt::CursorShape cursorShapeFor(int edges);
    // WM_SYSCOMMAND parameter (SC_SIZE plus the window system's edge code).
    static unsigned sizeCommandFor(int edges);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateCursor(const QPoint& pos);
    void releaseCursor();
    void press(const QPoint& globalPos);
    void resizeStep(const QPoint& globalPos, Qt::MouseButtons buttons);
    bool windowSystemCanResize() const;

    QPointer<QWidget> m_pWindow;
    // Dies with the window it was attached to, which may go first.
    QPointer<QWidget> m_pFrame;
    const int m_borderWidth = 2;
    const int m_gripSize = 18;
    bool m_bResizable = false;
    bool m_bNativeResizing = false;
    QPoint m_lastGlobal;
    bool m_bPressed = false;
    Qt::CursorShape m_cursorShape = Qt::ArrowCursor;
    // The ring has an override cursor of its own on the application's stack.
    bool m_bOwnCursor = false;
    int m_edges = 0;
};
