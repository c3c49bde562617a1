#pragma once
// The library's full application main window: a frameless standard window
// with a fixed tool bar, a brand stripe, a horizontal splitter taking the
// rest and a status bar, painted by the style with a separate bottom strip.
// Its minimum size follows the work area of the screen it stands on.

#include "IxoStandardWindow.h"

#include <QToolBar>

#include "IxoSplitter.h"

class CIxoMainWindowPrivate;
class QScreen;
class QStatusBar;

// A tool bar that never shows the toolkit's tool-bar context menu.
class CIxoMainToolBar : public QToolBar
{
public:
    explicit CIxoMainToolBar(QWidget* parent = nullptr);

protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
};

// A strip painted entirely by the style.
class CIxoBrandStripe : public QWidget
{
    Q_OBJECT

public:
    explicit CIxoBrandStripe(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class CIxoMainWindow : public CIxoStandardWindow
{
    Q_OBJECT

public:
    explicit CIxoMainWindow(QWidget* parent = nullptr);
    ~CIxoMainWindow() override;

    CIxoMainToolBar* toolBar() const;
    CIxoBrandStripe* brandStripe() const;
    CIxoSplitter* splitter() const;
    QStatusBar* mainStatusBar() const;
    void showStatusBar();
    void hideStatusBar();

    // The most recently built main window that still exists, or null.
    static CIxoMainWindow* instance();

public slots:
    // Keeps the minimum size within the work area of the window's screen;
    // screen is the position of the screen whose work area changed.
    void onAvailableGeometryChanged(int screen);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateContentMask();
    void trackScreen(QScreen* screen);

    CIxoMainWindowPrivate* d = nullptr;
};
