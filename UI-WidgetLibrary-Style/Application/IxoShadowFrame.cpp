/*
 * Gives a widget's top-level native window a separate layered popup that draws a nine-slice shadow
 * pixmap around it, after turning off the system's own shadow. Two static maps track frames by
 * widget and by shadow window, and a thread-wide call-window hook exists while any frame is in the
 * widget map. The shadow window is created once the widget has a native window, either at
 * construction or on a later show. show and hide place and redraw it, and menus can fade it
 * through the layered window's constant alpha.
 */
#include "UI-WidgetLibrary-Style/Application/IxoShadowFrame.h"

#include "Platform/WinSync.h"
#include "UI-WidgetLibrary-Style/Application/PixmapHelpers.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimeLine>
#include <QWidget>
#include <QWindow>

using namespace WinWindows;

namespace {

const char kClassName[] = "ShadowWnd";
const char kMainWindowRole[] = "ixo.commonuilibrary.window.main";
// The widget's own extended-style bit that would keep a system frame shadow.
constexpr LONG kExStyleSystemShadow = 0x00800000;
constexpr int kFadeMilliseconds = 120;

QRect toInclusiveRect(const RECT& r)
{
    // Windows rectangles exclude right and bottom, so (0,0,100,50) becomes (0,0)–(99,49), which is
    // 100 by 50 pixels.
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

} // namespace

HHOOK CIxoShadowFrame::s_hHook = nullptr;
QHash<QWidget*, CIxoShadowFrame*> CIxoShadowFrame::s_widgetFrames;
QHash<HWND, CIxoShadowFrame*> CIxoShadowFrame::s_windowFrames;

CIxoShadowFrame::CIxoShadowFrame(QWidget* widget)
    : QObject(widget)
    , m_pWidget(widget)
{
    if (!widget)
        return;
    // Main windows are recognised by their style role and never get a shadow; show and the
    // destructor return early for them.
    m_bMainWindow = widget->property(IxoStyle::kStyleRoleProperty).toString() == QLatin1String(kMainWindowRole);
    // Only menus fade, and only when the application enables menu fading.
    m_bFade = qobject_cast<QMenu*>(widget) && QApplication::isEffectEnabled(Qt::UI_FadeMenu);
    // A null pixmap makes show return at once and updateLayeredShadow draw nothing.
    m_pxmShadow = QApplication::style()->standardPixmap(QStyle::SP_CustomBase, nullptr, widget);
    if (!m_bMainWindow)
        setupShadow(widget);
}

CIxoShadowFrame::~CIxoShadowFrame()
{
    // Frames for main windows or without a widget were never put in the maps.
    if (!m_pWidget || m_bMainWindow)
        return;
    s_widgetFrames.remove(m_pWidget);
    // The hook is shared by all listening frames, so it is removed only when the last one leaves
    // the map.
    if (s_widgetFrames.isEmpty() && s_hHook) {
        UnhookWindowsHookEx(s_hHook);
        s_hHook = nullptr;
    }
    if (m_hShadow)
        DestroyWindow(m_hShadow);
    // Nothing may point at a frame that is gone, even when the window
    // system could not destroy its window.
    for (auto it = s_windowFrames.begin(); it != s_windowFrames.end();) {
        if (it.value() == this)
            it = s_windowFrames.erase(it);
        else
            ++it;
    }
    m_pxmShadow = QPixmap();
}

void CIxoShadowFrame::setImageMargins(int left, int top, int right, int bottom)
{
    m_imageMargins = QMargins(left, top, right, bottom);
}

void CIxoShadowFrame::setShadowMargins(int left, int top, int right, int bottom)
{
    m_shadowMargins = QMargins(left, top, right, bottom);
}

bool CIxoShadowFrame::isShadowVisible() const
{
    return m_hShadow && IsWindowVisible(m_hShadow);
}

QRect CIxoShadowFrame::parentGeometry() const
{
    return m_pWidget ? m_pWidget->geometry() : QRect();
}

void CIxoShadowFrame::setupShadow(QWidget* widget)
{
    // The time line runs frames 0 to 255 over 120 ms, and each frame is used directly as the
    // shadow's alpha.
    if (m_bFade) {
        m_pFadeTimeLine = new QTimeLine(kFadeMilliseconds, this);
        m_pFadeTimeLine->setFrameRange(0, 255);
        connect(m_pFadeTimeLine, &QTimeLine::frameChanged, this, &CIxoShadowFrame::onFadeUpdated);
    }
    // A widget without its native window yet gets both when it first shows:
    // making the window here, during polish, would change how the widget
    // shows, activates and takes focus.
    if (widgetWindow())
        createShadowWindow(widget);
    else
        listen(widget);
}

void CIxoShadowFrame::listen(QWidget* widget)
{
    // A second frame for the same widget replaces the first; the hook is installed only once.
    s_widgetFrames.insert(widget, this);
    if (!s_hHook)
        s_hHook = SetWindowsHookEx(WH_CALLWNDPROC, &CIxoShadowFrame::hookProcedure, nullptr,
                                   WinSync::GetCurrentThreadId());
}

void CIxoShadowFrame::createShadowWindow(QWidget* widget)
{
    // The system's own drop shadow would show beside this one.
    HWND window = widgetWindow();
    // Clearing the class style affects every window of that class; the extended-style bit affects
    // only this window.
    SetClassLong(window, GCL_STYLE, LONG(GetClassLong(window, GCL_STYLE) & ~CS_DROPSHADOW));
    SetWindowLong(window, GWL_EXSTYLE, GetWindowLong(window, GWL_EXSTYLE) & ~kExStyleSystemShadow);

    WNDCLASS windowClass;
    windowClass.style = CS_PARENTDC;
    windowClass.lpfnWndProc = &CIxoShadowFrame::shadowWindowProcedure;
    // Room for the frame's address whatever the pointer size.
    windowClass.cbWndExtra = int(sizeof(LONG_PTR));
    windowClass.hInstance = GetModuleHandle(QString());
    windowClass.lpszClassName = QLatin1String(kClassName);
    RegisterClass(windowClass);

    // A no-activate, click-through tool window owned by the widget's window; the frame's address
    // is passed as the creation parameter.
    m_hShadow = CreateWindowEx(DWORD(WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TOOLWINDOW | WS_EX_TRANSPARENT),
                               QLatin1String(kClassName), QString(), WS_POPUP, 0, 0, 1, 1, window, nullptr,
                               windowClass.hInstance, this);
    // s_windowFrames holds only windows that were actually created.
    if (m_hShadow)
        s_windowFrames.insert(m_hShadow, this);
    // Without a window the frame still listens, so that the next show can
    // try again.
    listen(widget);
}

HWND CIxoShadowFrame::widgetWindow() const
{
    // Never makes one: the window is the widget's own business.
    return m_pWidget ? handleOf(m_pWidget->window()->windowHandle()) : nullptr;
}

QRect CIxoShadowFrame::widgetWindowRect() const
{
    RECT rect;
    if (!GetWindowRect(widgetWindow(), &rect))
        return QRect();
    return toInclusiveRect(rect);
}

// The shadow covers the widget grown by the margins, minus the style's frame mask moved by the
// top-left margins. With margins of 8 and a 100×50 widget, this is 116×66 with the 100×50 shape
// cut out at (8,8). An empty mask gives an empty region.
QRegion CIxoShadowFrame::shadowRegion(const QSize& widgetSize) const
{
    QStyleOption option;
    option.rect = QRect(QPoint(0, 0), widgetSize);
    QStyleHintReturnMask mask;
    QApplication::style()->styleHint(QStyle::SH_WindowFrame_Mask, &option, m_pWidget, &mask);
    if (mask.region.isEmpty())
        return QRegion();
    const QMargins& m = m_shadowMargins;
    const QRegion all(0, 0, widgetSize.width() + m.left() + m.right(), widgetSize.height() + m.top() + m.bottom());
    return all.subtracted(mask.region.translated(m.left(), m.top()));
}

void CIxoShadowFrame::updateLayeredShadow(const QRect& widgetRect, int alpha)
{
    if (!m_hShadow || m_pxmShadow.isNull())
        return;
    // A null rect means the widget window's current screen rectangle.
    const QRect rect = widgetRect.isNull() ? widgetWindowRect() : widgetRect;
    if (rect.isEmpty())
        return;
    const QMargins& m = m_shadowMargins;
    // A widget at (200,100) sized 100×50 with margins of 8 gives a shadow window at (192,92) sized
    // 116×66.
    const POINT destination{rect.left() - m.left(), rect.top() - m.top()};
    const SIZE size{rect.width() + m.left() + m.right(), rect.height() + m.top() + m.bottom()};
    HDC screen = GetDC(nullptr);
    if (!screen)
        return;
    HDC memory = CreateCompatibleDC(screen);
    if (!memory) {
        ReleaseDC(nullptr, screen);
        return;
    }
    const QRegion region = shadowRegion(rect.size());
    QImage picture(size.cx, size.cy, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setClipRegion(region);
        drawNineSlicePixmap(&painter, m_pxmShadow, picture.rect(), m_imageMargins);
    }
    BLENDFUNCTION blend;
    blend.BlendOp = AC_SRC_OVER;
    // The alpha is clamped to 0–255 and applied as a constant on top of the picture's per-pixel
    // alpha.
    blend.SourceConstantAlpha = BYTE(qBound(0, alpha, 255));
    blend.AlphaFormat = AC_SRC_ALPHA;
    const POINT source{0, 0};
    UpdateLayeredWindow(m_hShadow, screen, &destination, &size, picture, &source, 0, &blend, ULW_ALPHA);
    // The window region matches the painted region, which excludes the widget's own shape.
    SetWindowRgn(m_hShadow, region, FALSE);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
}

void CIxoShadowFrame::moveShadow(int x, int y)
{
    if (!m_hShadow)
        return;
    // Inserting after the widget's window keeps the shadow directly beneath it in z order; the
    // size is left as it is.
    SetWindowPos(m_hShadow, widgetWindow(), x - m_shadowMargins.left(), y - m_shadowMargins.top(), 0, 0,
                 SWP_NOSIZE | SWP_NOACTIVATE);
}

void CIxoShadowFrame::show()
{
    if (!m_pWidget || m_bMainWindow || m_pxmShadow.isNull())
        return;
    if (!m_hShadow && widgetWindow())
        createShadowWindow(m_pWidget);
    if (!m_hShadow)
        return;
    RECT shadow;
    RECT widget;
    // The shadow is redrawn only when it does not already surround the widget by exactly the
    // margins.
    if (GetWindowRect(m_hShadow, &shadow) && GetWindowRect(widgetWindow(), &widget)) {
        const QMargins& m = m_shadowMargins;
        const bool placed = shadow.left + m.left() == widget.left && shadow.right - m.right() == widget.right
                            && shadow.top + m.top() == widget.top && shadow.bottom - m.bottom() == widget.bottom;
        if (!placed)
            updateLayeredShadow(toInclusiveRect(widget), 255);
    }
    if (m_bFade)
        fadeShowShadow();
    else
        ShowWindow(m_hShadow, SW_SHOWNOACTIVATE);
}

void CIxoShadowFrame::fadeShowShadow()
{
    if (!m_pFadeTimeLine || !m_hShadow)
        return;
    // Restarting from time 0 makes a show during a running fade begin again from transparent.
    m_pFadeTimeLine->stop();
    m_pFadeTimeLine->setCurrentTime(0);
    updateLayeredShadow(QRect(), 0);
    ShowWindow(m_hShadow, SW_SHOWNOACTIVATE);
    m_pFadeTimeLine->start();
}

void CIxoShadowFrame::fadeIn()
{
}

void CIxoShadowFrame::onFadeUpdated(int alpha)
{
    updateLayeredShadow(QRect(), alpha);
}

void CIxoShadowFrame::hide()
{
    if (!m_hShadow)
        return;
    // Stopping the time line keeps a pending frame from redrawing the shadow after it is hidden.
    if (m_bFade && m_pFadeTimeLine) {
        m_pFadeTimeLine->stop();
        updateLayeredShadow(m_pWidget->geometry(), 0);
    }
    ShowWindow(m_hShadow, SW_HIDE);
}
