#pragma once
// The caption of the library's dialogs: a draggable title bar with a close
// button at the right, a right-click menu holding the same close action,
// and a colour that picks the style's variant and the close icon.

#include "UI-WidgetLibrary/Application/IxoDraggableTitleBar.h"

#include <QStyle>

class CIxoDialogTitleBarPrivate;
class QAction;
class QMenu;
class QToolButton;

class CIxoDialogTitleBar : public CIxoDraggableTitleBar
{
    Q_OBJECT
    Q_PROPERTY(Color color READ color WRITE setColor)
    Q_PROPERTY(bool closeButtonVisible READ isCloseButtonVisible WRITE setCloseButtonVisible)

public:
    enum Color { Gray = 0, Purple = 1, Blue = 2, Yellow = 3, Green = 4 };
    Q_ENUM(Color)

    // The close action closes the parent object (normally the dialog).
    explicit CIxoDialogTitleBar(QWidget* parent = nullptr);
    ~CIxoDialogTitleBar() override;

    void setColor(Color color);
    Color color() const;
    // Takes effect at the next show.
    void setCloseButtonVisible(bool visible);
    bool isCloseButtonVisible() const;

    QToolButton* closeButton() const;
    QMenu* menu() const;

    QString styleRole() const override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QToolButton* createCloseButton(QStyle::StandardPixmap pixmap, const QString& text);

    CIxoDialogTitleBarPrivate* d = nullptr;
};
