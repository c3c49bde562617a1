#pragma once
// The library's popup menu: it tells the style whether to draw the keyboard
// shortcuts of its items, and on Windows XP undoes Qt stretching it to one
// pixel less than the screen.

#include <QMenu>

class CIxoMenuPrivate;

class CIxoMenu : public QMenu
{
    Q_OBJECT
    Q_PROPERTY(bool shortcutsVisible READ shortcutsVisible WRITE setShortcutsVisible DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit CIxoMenu(QWidget* parent = nullptr, bool shortcutsVisible = true);
    ~CIxoMenu() override;

    bool shortcutsVisible() const;
    // Takes effect at the next paint.
    void setShortcutsVisible(bool visible);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    CIxoMenuPrivate* d = nullptr;
};
