#pragma once
// The drop shadow of a frameless top-level widget (a menu, a list popup, a
// dialog or secondary window): a separate click-through layered window just
// behind the widget and a little larger, showing the style's shadow image
// stretched around the widget's shape. It follows the widget through one
// message hook shared by all frames of the GUI thread. The style's polish
// makes one per qualifying widget, as the widget's child, so it dies with it.

#include "Platform/WindowSystem/WinWindowClasses.h"

#include <QHash>
#include <QMargins>
#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QRegion>

class QTimeLine;
class QWidget;

class CIxoShadowFrame : public QObject
{
    Q_OBJECT

public:
    // Without a widget the frame stays inert; with a null shadow image it
    // draws nothing.
    explicit CIxoShadowFrame(QWidget* widget);
    ~CIxoShadowFrame() override;

    void setImageMargins(int left, int top, int right, int bottom);
    void setShadowMargins(int left, int top, int right, int bottom);
    void setImageMargins(const QMargins& margins) { m_imageMargins = margins; }
    void setShadowMargins(const QMargins& margins) { m_shadowMargins = margins; }
    QMargins imageMargins() const { return m_imageMargins; }
    QMargins shadowMargins() const { return m_shadowMargins; }

    bool isShadowVisible() const;
    QRect parentGeometry() const;
    // Null until made and after the window was destroyed.
    HWND shadowWindow() const { return m_hShadow; }
    bool isMainWindowFrame() const { return m_bMainWindow; }
    bool fades() const { return m_bFade; }
    // The hook all frames share; null while no frame exists.
    static WinWindows::HHOOK hook() { return s_hHook; }

public Q_SLOTS:
    void show();
    void hide();
    void fadeShowShadow();
    void fadeIn();
    void onFadeUpdated(int alpha);

private:
    void setupShadow(QWidget* widget);
    void createShadowWindow(QWidget* widget);
    // Follows the widget's messages from now on.
    void listen(QWidget* widget);
    // rect: the widget in screen coordinates; null: its window's rectangle now.
    void updateLayeredShadow(const QRect& rect, int alpha);
    QRegion shadowRegion(const QSize& widgetSize) const;
    void moveShadow(int x, int y);
    HWND widgetWindow() const;
    QRect widgetWindowRect() const;
    void handleMessage(const WinWindows::CWPSTRUCT& message);

    static WinWindows::LRESULT hookProcedure(int code, WinWindows::WPARAM wParam, WinWindows::LPARAM lParam);
    static WinWindows::LRESULT shadowWindowProcedure(HWND hwnd, UINT message, WinWindows::WPARAM wParam,
                                                     WinWindows::LPARAM lParam);
    static CIxoShadowFrame* frameOfWindow(HWND hwnd);

    HWND m_hShadow = nullptr;
    bool m_bMainWindow = false;
    QPixmap m_pxmShadow;
    QMargins m_imageMargins{14, 10, 14, 10};
    QMargins m_shadowMargins{14, 10, 14, 10};
    QWidget* m_pWidget = nullptr;
    QTimeLine* m_pFadeTimeLine = nullptr;
    bool m_bFade = false;

    static WinWindows::HHOOK s_hHook;
    static QHash<QWidget*, CIxoShadowFrame*> s_widgetFrames;
    static QHash<HWND, CIxoShadowFrame*> s_windowFrames;
};
