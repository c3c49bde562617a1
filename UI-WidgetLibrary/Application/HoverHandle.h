#pragma once
// The wide handle a splitter handle shows while the mouse is over it. It
// fades in and out, shows the split cursor while it is up, and reports a
// horizontal drag as moved(dx).

#include <QPoint>
#include <QWidget>

class CFadeEffect;

class CHoverHandle : public QWidget
{
    Q_OBJECT

public:
    // The handle it serves; the hover handle itself lives on the handle's
    // splitter's parent (or on the splitter when that has none).
    CHoverHandle(Qt::Orientation orientation, QWidget* handle);
    ~CHoverHandle() override;

    QWidget* handle() const { return m_pHandle; }
    double opacity() const { return m_dOpacity; }
    bool isPressed() const { return m_bPressed; }

signals:
    void moved(int movement);

public slots:
    // Fade instead of switching at once.
    void show();
    void hide();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    void restoreCursor();

    QWidget* m_pHandle;
    QPoint m_lastGlobalPos;
    CFadeEffect* m_pFade = nullptr;
    double m_dOpacity = 1.0;
    bool m_bOverrideCursorSet = false;
    bool m_bPressed = false;
};
