// The Qt side of class windows: a layered window is a frameless,
// click-through, never-focused translucent window that shows one picture;
// the message watch turns what happens to top-level windows into the
// messages the hooks expect.

#include "Platform/WindowSystem/QtWindowSystem.h"

#include "Platform/WindowSystem/WinWindowClasses.h"

#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QRasterWindow>
#include <QScreen>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

using namespace WinWindows;

namespace {

class CLayeredWindow : public QRasterWindow {
public:
    // A tool-tip window that takes no input or focus and has no frame or drop shadow.
    explicit CLayeredWindow(QWindow* owner)
    {
        setFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput
                 | Qt::WindowDoesNotAcceptFocus | Qt::NoDropShadowWindowHint);
        // The 8-bit alpha buffer is requested before the window is first created, so transparent
        // pixels blend with what lies beneath.
        QSurfaceFormat format = requestedFormat();
        format.setAlphaBufferSize(8);
        setFormat(format);
        // With an owner the window becomes its transient child for stacking.
        if (owner)
            setTransientParent(owner);
    }

    // Only schedules a repaint; updateLayeredWindow sets the geometry before this call.
    void setPicture(const QImage& picture, BYTE alpha)
    {
        m_picture = picture;
        m_alpha = alpha;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Source mode first clears every pixel to transparent, so nothing from the previous frame
        // stays; the picture is then blended at opacity alpha/255, so 128 gives about 0.5, drawn
        // unscaled at the top left.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(QRect(QPoint(0, 0), size()), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(m_alpha / 255.0);
        painter.drawImage(0, 0, m_picture);
    }

private:
    QImage m_picture;
    BYTE m_alpha = 255;
};

// The static_cast expects a handle made by createWindow; any other window's handle must not be
// passed.
CLayeredWindow* layeredOf(HWND hwnd)
{
    return static_cast<CLayeredWindow*>(windowOf(hwnd));
}

// Watches every top-level window of the application for the hooks.
class CMessageWatch : public QObject {
public:
    // A filter on the application object sees events sent to every object.
    CMessageWatch() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Every top-level window gets WM_ACTIVATEAPP, with wParam 1 only when the application is
        // active; the event is never consumed.
        if (event->type() == QEvent::ApplicationStateChange && watched == qApp) {
            const bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
            for (QWindow* window : QGuiApplication::topLevelWindows())
                SendMessage(handleOf(window), WM_ACTIVATEAPP, active ? 1 : 0, 0);
            return false;
        }
        auto* window = qobject_cast<QWindow*>(watched);
        // Child windows and other objects pass through without any message.
        if (!window || window->parent() || !window->isTopLevel())
            return false;
        HWND hwnd = handleOf(window);
        switch (event->type()) {
        case QEvent::Move:
            SendMessage(hwnd, WM_MOVE, 0, MAKELPARAM(window->x(), window->y()));
            break;
        case QEvent::Resize:
            SendMessage(hwnd, WM_SIZE, sizeKind(window), MAKELPARAM(window->width(), window->height()));
            break;
        // Only minimize and maximize send WM_SIZE here; other state changes send nothing.
        case QEvent::WindowStateChange:
            if (window->windowStates() & (Qt::WindowMinimized | Qt::WindowMaximized))
                SendMessage(hwnd, WM_SIZE, sizeKind(window), MAKELPARAM(window->width(), window->height()));
            break;
        case QEvent::Show:
            SendMessage(hwnd, WM_SHOWWINDOW, 1, 0);
            break;
        case QEvent::Hide:
            SendMessage(hwnd, WM_SHOWWINDOW, 0, 0);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // Minimized is checked first, so a window both minimized and maximized reports SIZE_MINIMIZED.
    static WPARAM sizeKind(const QWindow* window)
    {
        if (window->windowStates() & Qt::WindowMinimized)
            return SIZE_MINIMIZED;
        if (window->windowStates() & Qt::WindowMaximized)
            return SIZE_MAXIMIZED;
        return SIZE_RESTORED;
    }
};

} // namespace

// Platforms other than xcb are taken to blend; on xcb a non-null compositingenabled answer from
// the native interface counts as yes.
bool CQtWindowSystem::translucencyWorks()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return true;
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    QScreen* screen = QGuiApplication::primaryScreen();
    return native && screen && native->nativeResourceForScreen("compositingenabled", screen);
}

HWND CQtWindowSystem::createWindow(const WindowRequest& request)
{
    // Without an application no window can be made, so null is returned.
    if (!qApp)
        return nullptr;
    QWindow* owner = request.owner ? windowOf(request.owner) : nullptr;
    auto* window = new CLayeredWindow(owner);
    window->setGeometry(request.rect);
    HWND hwnd = handleOf(window);
    if (owner) {
        // Owned windows die with their owner; the layered window is the
        // context, so the connection goes when it does.
        HWND ownerHandle = handleOf(owner);
        // The layered window is the connection's context, so deleting it drops the connection; the
        // owner's handle is taken beforehand and passed to windowDestroyed when the owner goes.
        QObject::connect(owner, &QObject::destroyed, window,
                         [ownerHandle]() { WindowSystem::windowDestroyed(ownerHandle); });
    }
    return hwnd;
}

void CQtWindowSystem::destroyWindow(HWND hwnd)
{
    m_logicallyVisible.remove(hwnd);
    delete layeredOf(hwnd);
}

bool CQtWindowSystem::showWindow(HWND hwnd, bool show)
{
    QWindow* window = windowOf(hwnd);
    // Layered windows, and any window already recorded, keep a logical visibility that
    // isWindowVisible reports even when the window is not mapped.
    if (m_logicallyVisible.contains(hwnd) || dynamic_cast<CLayeredWindow*>(window)) {
        m_logicallyVisible.insert(hwnd, show);
        // Without blending the picture would show as a dark band: the window
        // keeps its state and stays unmapped.
        if (show && !translucencyWorks())
            return true;
    }
    window->setVisible(show);
    return true;
}

bool CQtWindowSystem::isWindowVisible(HWND hwnd) const
{
    const auto found = m_logicallyVisible.constFind(hwnd);
    if (found != m_logicallyVisible.constEnd())
        return found.value();
    return windowOf(hwnd)->isVisible();
}

bool CQtWindowSystem::classStyle(HWND hwnd, DWORD* style) const
{
    const QWindow* window = windowOf(hwnd);
    *style = window->flags() & Qt::NoDropShadowWindowHint ? 0 : CS_DROPSHADOW;
    return true;
}

bool CQtWindowSystem::setClassStyle(HWND hwnd, DWORD style)
{
    QWindow* window = windowOf(hwnd);
    const Qt::WindowFlags flags = window->flags();
    Qt::WindowFlags wanted = flags;
    // setFlags is called only when the shadow hint actually changes.
    wanted.setFlag(Qt::NoDropShadowWindowHint, !(style & CS_DROPSHADOW));
    if (wanted != flags)
        window->setFlags(wanted);
    return true;
}

bool CQtWindowSystem::screenContextAvailable() const
{
    return QGuiApplication::primaryScreen() != nullptr;
}

bool CQtWindowSystem::memoryContextAvailable() const
{
    return true;
}

bool CQtWindowSystem::updateLayeredWindow(HWND hwnd, const QPoint& position, const QImage& picture, BYTE alpha)
{
    CLayeredWindow* window = layeredOf(hwnd);
    window->setGeometry(QRect(position, picture.size()));
    window->setPicture(picture, alpha);
    return true;
}

void CQtWindowSystem::setMessageWatch(bool on)
{
    // A second switch-on creates no second watch; switching off deletes the watch, which removes
    // its filter.
    if (on && !m_messageWatch && qApp)
        m_messageWatch = new CMessageWatch;
    else if (!on) {
        delete m_messageWatch;
        m_messageWatch = nullptr;
    }
}
