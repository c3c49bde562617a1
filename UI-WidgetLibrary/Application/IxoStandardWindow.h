#pragma once
// The frameless main-window base: it draws its own caption (the caption
// menu bar), keeps the behaviour of a native window by answering the window
// system's messages itself (maximise to the work area, half-screen snapping,
// the task bar's window menu, auto-hide task bars), uses desktop composition
// glass when it is on and the style's window shape when it is off, and dims
// its content while a modal dialog blocks it.
//
// Built with Qt::WindowMaximizeButtonHint it is resizable (resize ring and
// size grip); without it the size stays as the program sets it.

#include "Platform/WindowSystem/WinWindows.h"

#include <QMainWindow>
#include <QRect>

class CIxoCaptionMenuBar;
class CIxoStandardWindowPrivate;
class QLayout;
class QMenuBar;

class CIxoStandardWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit CIxoStandardWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CIxoStandardWindow() override;

    // Adds to the central widget's vertical layout (stretch 0).
    void addContentWidget(QWidget* widget);
    void addContentLayout(QLayout* layout);
    // Installs the menu bar and remembers it as the caption when it is one.
    void setMenuBar(QMenuBar* menuBar);
    // Close, minimise or maximise hint; any other value means restore.
    void setCaptionButtonEnabled(Qt::WindowType hint, bool enabled);

    // The dimming layer shows: a modal dialog blocks the window.
    bool isBlocked() const;
    bool isCompositionEnabled() const;
    // Takes the glass back to no frame extension.
    void resetFrame();

    // The caption bar, null when the menu bar is another one.
    CIxoCaptionMenuBar* captionMenuBar() const;

    // The window system's messages for this window. Answers true when the
    // message is consumed, with *result as its result.
    virtual bool winEvent(WinWindows::MSG* message, long* result);

    // Asked before the close button closes the window.
    virtual bool canClose();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void onTitleButtonClicked(int buttonId);

private:
    void updateWindowMask();
    void placeSizeGrip();
    QRect layerGeometry() const;
    void refreshCaption(bool blocked);
    void restoreTo(const QRect& geometry);
    void startSystemCommand(WinWindows::WPARAM command);

    bool onGetMinMaxInfo(WinWindows::MINMAXINFO* info);
    bool onWindowPosChanging(WinWindows::WINDOWPOS* pos);
    void onShowWindow();
    void onMove(WinWindows::LPARAM lParam);

    QRect m_restoreGeometry;
    CIxoStandardWindowPrivate* d = nullptr;
};
