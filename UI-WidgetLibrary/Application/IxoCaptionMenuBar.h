#pragma once
// The caption of the frameless standard window: the window's caption
// buttons and title painted at the bar's outer end, dragging the window by
// the bar, the window menu on a right click and maximise or restore on a
// double click. It never acts on the window itself: every command leaves it
// as buttonClicked(id), which the window carries out.
//
// Command ids: 1 close, 2 minimise, 3 maximise, 4 restore, 5 move, 6 size.

#include <QMenuBar>
#include <QRect>

class CIxoCaptionMenuBarPrivate;
class QMenu;

class CIxoCaptionMenuBar : public QMenuBar
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)

public:
    enum Command { Close = 1, Minimise = 2, Maximise = 3, Restore = 4, Move = 5, Size = 6 };

    explicit CIxoCaptionMenuBar(QWidget* parent = nullptr);
    ~CIxoCaptionMenuBar() override;

    QString styleRole() const;

    // The window's flags; refreshes the buttons for its current state.
    void setWindowHints(Qt::WindowFlags hints);
    Qt::WindowFlags windowHints() const;
    // Disabling wins over everything else until enabled again; refreshes the
    // buttons with the window's current state and as not blocked.
    void setButtonEnabled(int id, bool enabled);
    // Which buttons show and which commands are enabled for the window's
    // state and whether a modal dialog blocks it.
    void updateButtons(Qt::WindowStates state, bool blocked);

    // Does not repaint by itself.
    void setTitle(const QString& title);
    QString title() const;

    // The window geometry saved when the bar started moving the window
    // itself, or a null rectangle; clears it.
    QRect takeRestoreGeometry();

    // A new window menu (restore, move, size, minimise, maximise, close);
    // the caller runs and deletes it.
    QMenu* createSystemMenu();

    // The command's action, null when there is none (tests, the window).
    QAction* commandAction(int id) const;
    // The rectangle of a painted button, null when it is not painted.
    QRect buttonRect(int id) const;

signals:
    void buttonClicked(int buttonId);

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool menuActive() const;
    CIxoCaptionMenuBarPrivate* d = nullptr;
};
