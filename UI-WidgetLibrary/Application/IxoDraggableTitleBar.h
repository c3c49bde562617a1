#pragma once
// The caption strip of a frameless window: drawn by the style as a title
// bar, lit by a fading grey overlay while the mouse is over it, and moving
// its window (its parent widget, a top-level window) when dragged with the
// left button.

#include <QWidget>

class CIxoDraggableTitleBarPrivate;
class QState;
class QStateMachine;

class CIxoDraggableTitleBar : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole DESIGNABLE true SCRIPTABLE true STORED true)
    Q_PROPERTY(float background_opacity READ backgroundOpacity WRITE setBackgroundOpacity
                   NOTIFY backgroundOpacityChanged)

public:
    explicit CIxoDraggableTitleBar(QWidget* parent = nullptr);
    ~CIxoDraggableTitleBar() override;

    float backgroundOpacity() const { return m_backgroundOpacity; }
    void setBackgroundOpacity(float opacity);

    // True between a left press and its release (or the first move without
    // the left button).
    bool isPressed() const;

    virtual QString styleRole() const;

signals:
    void backgroundOpacityChanged();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitHeightToStyle();

    float m_backgroundOpacity = 0.0f;
    QState* m_pHoveredState = nullptr;
    QState* m_pNormalState = nullptr;
    QStateMachine* m_pStateMachine = nullptr;
    CIxoDraggableTitleBarPrivate* d = nullptr;
};
