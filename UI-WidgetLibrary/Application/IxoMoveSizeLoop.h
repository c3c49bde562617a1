#pragma once
// The window menu's move and size where the window system cannot do them:
// the window follows the pointer (move) or grows and shrinks with it from its
// bottom-right corner (size) until a click or Return; the arrow keys step it;
// Escape puts it back where it was.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QWidget>

class CIxoMoveSizeLoop : public QObject
{
    Q_OBJECT

public:
    enum Mode { Move, Size };

    // Owned by the window; ends by itself.
    static CIxoMoveSizeLoop* start(QWidget* window, Mode mode);

    bool isRunning() const { return m_bRunning; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CIxoMoveSizeLoop(QWidget* window, Mode mode);
    void follow(const QPoint& delta);
    void finish();

    QPointer<QWidget> m_pWindow;
    Mode m_mode;
    QRect m_startGeometry;
    QPoint m_lastGlobal;
    bool m_bRunning = false;
    bool m_bHadMouseTracking = false;
};
