#pragma once
// The frameless, styled dialog every dialog of the system is built on: the
// style shapes it (SH_WindowFrame_Mask) and the dialog paints its
// background; it recognises its "contentFrame" and "bottomFrame", widens
// itself so that a header label fits, and centres itself on its parent, the
// main frame or the screen when shown. Its title bar is a
// CIxoDialogTitleBar child that the subclass creates.

#include "Platform/WindowSystem/WinWindows.h"
#include "UI-WidgetLibrary/Application/IxoDialogTitleBar.h"

#include <QDialog>

class CIxoDialogPrivate;
class QFrame;

class CIxoDialog : public QDialog
{
    Q_OBJECT

public:
    enum Color {
        Gray = CIxoDialogTitleBar::Gray,
        Purple = CIxoDialogTitleBar::Purple,
        Blue = CIxoDialogTitleBar::Blue,
        Yellow = CIxoDialogTitleBar::Yellow,
        Green = CIxoDialogTitleBar::Green
    };

    // The flags only matter while the QDialog part is built: every dialog
    // ends up frameless.
    explicit CIxoDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CIxoDialog() override;

    void setTitleBarColor(Color color);
    // Blue without a title bar.
    Color titleBarColor() const;

    QFrame* contentFrame() const;
    QFrame* bottomFrame() const;
    CIxoDialogTitleBar* titleBar() const;

    void setAlwaysOnTop(bool onTop);
    bool isAlwaysOnTop() const;

protected:
    // The window's own title (task bar, window list) from a text written to
    // be read inside the dialog: without the direction isolates that keep a
    // name in order within a sentence, which a task bar may draw as boxes.
    void setWindowTitleFromText(const QString& text);

    void childEvent(QChildEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Native messages: the dialog consumes none.
    virtual bool winEvent(WinWindows::MSG* message, long* result);
    // Sizes the dialog when it is shown, before it is centred: header labels
    // widen it to fit, then it takes its layout's size. A dialog that keeps
    // its own size rules replaces this.
    virtual void fitToContents();

private:
    void centreOnReferenceWindow();

    CIxoDialogPrivate* d = nullptr;
};
