#pragma once
// The caption of a frameless main window: a draggable bar with the
// window's menu bar, its title and the buttons Minimise, Restore, Maximise
// and Close, and a system menu on a right click. Every command leaves as
// buttonClicked(id) with the caption command ids, for the window to carry
// out; the buttons and menu entries follow the window's state.

#include "IxoDraggableTitleBar.h"

class CIxoMainTitleBarPrivate;
class QMenu;
class QMenuBar;
class QToolButton;

class CIxoMainTitleBar : public CIxoDraggableTitleBar
{
    Q_OBJECT

public:
    explicit CIxoMainTitleBar(QWidget* parent = nullptr, QMenuBar* menuBar = nullptr);
    ~CIxoMainTitleBar() override;

    void setTitle(const QString& title);
    QString title() const;
    void setMenuBar(QMenuBar* menuBar);
    QMenuBar* menuBar() const;
    void setButtonFlags(Qt::WindowFlags flags);
    Qt::WindowFlags buttonFlags() const;
    void setButtonEnabled(int id, bool enabled);

    // The caption button of a command (1 close, 2 minimise, 3 maximise,
    // 4 restore), or null.
    QToolButton* button(int id) const;
    // The action of any command 1..6, or null.
    QAction* action(int id) const;
    // This bar's own system menu.
    QMenu* ownSystemMenu() const;

    // The system menu of the most recently built title bar that still
    // exists, or null.
    static QMenu* systemMenu();

    QString styleRole() const override;

signals:
    void buttonClicked(int id);

public slots:
    void onButtonVisibilityChange();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    CIxoMainTitleBarPrivate* d = nullptr;
};
