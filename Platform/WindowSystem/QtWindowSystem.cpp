/*
 * Answers the Win32-shaped CWindowSystem calls from Qt. Each HWND is treated as a QWindow,
 * geometry comes from QWindow and QScreen, and moves, resizes and raising go to Qt or the
 * platform. A style word is split in two: the bits Qt has a flag or state for are rebuilt from the
 * QWindow on every read, and the rest are kept per HWND in m_extraStyle. Extended styles are only
 * stored, in m_exStyle. The Windows version comes from GetVersionEx and composition from WinDwm,
 * and composition is reported off before Vista.
 */
#include "Platform/WindowSystem/QtWindowSystem.h"

#include "Platform/WinDwm.h"
#include "Platform/WinSystem.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

using namespace WinWindows;

namespace {

// Converts Qt's inclusive corners to a RECT whose right and bottom lie one past the last pixel:
// QRect(10, 20, 100, 50) becomes {10, 20, 110, 70}, where QRect::right() would give 109.
RECT toRect(const QRect& r)
{
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

QWindow* windowFor(HWND hwnd)
{
    // Every method here passes its handle through this, and windowOf only casts it, so the HWND
    // must be a QWindow pointer.
    return windowOf(hwnd);
}

// The style bits Qt's flags and state stand for.
LONG styleOf(const QWindow* window)
{
    const Qt::WindowFlags flags = window->flags();
    LONG style = 0;
    // A frameless window reports WS_POPUP and any other reports WS_CAPTION | WS_THICKFRAME, so
    // exactly one frame kind is always present.
    if (flags & Qt::FramelessWindowHint)
        style |= WS_POPUP;
    else
        style |= WS_CAPTION | WS_THICKFRAME;
    if (flags & Qt::WindowSystemMenuHint)
        style |= WS_SYSMENU;
    if (flags & Qt::WindowMinimizeButtonHint)
        style |= WS_MINIMIZEBOX;
    if (flags & Qt::WindowMaximizeButtonHint)
        style |= WS_MAXIMIZEBOX;
    // Maximized and minimized come from the live window state, never from a value written through
    // setWindowLong.
    if (window->windowStates() & Qt::WindowMaximized)
        style |= WS_MAXIMIZE;
    if (window->windowStates() & Qt::WindowMinimized)
        style |= WS_MINIMIZE;
    return style;
}

// Maps a WMSZ_ sizing edge to Qt edges; any other value gives empty edges, which beginSystemResize
// treats as refusal.
Qt::Edges edgesOf(int edge)
{
    switch (edge) {
    case WMSZ_LEFT: return Qt::LeftEdge;
    case WMSZ_RIGHT: return Qt::RightEdge;
    case WMSZ_TOP: return Qt::TopEdge;
    case WMSZ_TOPLEFT: return Qt::TopEdge | Qt::LeftEdge;
    case WMSZ_TOPRIGHT: return Qt::TopEdge | Qt::RightEdge;
    case WMSZ_BOTTOM: return Qt::BottomEdge;
    case WMSZ_BOTTOMLEFT: return Qt::BottomEdge | Qt::LeftEdge;
    case WMSZ_BOTTOMRIGHT: return Qt::BottomEdge | Qt::RightEdge;
    default: return Qt::Edges();
    }
}

} // namespace

int CQtWindowSystem::windowsVersion() const
{
    WinSystem::OSVERSIONINFOEX info;
    info.dwOSVersionInfoSize = WinSystem::OSVERSIONINFOEX_SIZE;
    // When the version cannot be read, the answer is WV_WINDOWS7.
    if (!WinSystem::GetVersionEx(&info))
        return WV_WINDOWS7;
    // Packs major and minor into one number: 5.1 gives 51 and 6.1 gives 61, while anything above
    // 61, such as 10.0 giving 100, lands on WV_WINDOWS8.
    const DWORD version = info.dwMajorVersion * 10 + info.dwMinorVersion;
    if (version < 52)
        return WV_XP;
    if (version == 52)
        return WV_2003;
    if (version == 60)
        return WV_VISTA;
    if (version == 61)
        return WV_WINDOWS7;
    return WV_WINDOWS8;
}

bool CQtWindowSystem::hasDesktopWindowManager() const
{
    // Relies on the WV_ values rising with the version, so Vista and every later one count.
    return windowsVersion() >= WV_VISTA;
}

HRESULT CQtWindowSystem::isCompositionEnabled(BOOL* enabled)
{
    // The desktop window manager's own answer, the one the style reads too.
    *enabled = FALSE;
    // Before Vista the output stays FALSE and the call still succeeds, so callers see composition
    // off rather than an error.
    if (!hasDesktopWindowManager())
        return S_OK;
    return WinDwm::DwmIsCompositionEnabled(enabled);
}

HRESULT CQtWindowSystem::extendFrameIntoClientArea(HWND, const MARGINS&)
{
    // Qt draws no glass: with composition on the call succeeds and the
    // window keeps its own painting.
    BOOL enabled = FALSE;
    // The query's HRESULT is not checked; only the BOOL, preset to FALSE, decides the answer.
    isCompositionEnabled(&enabled);
    return enabled ? S_OK : DWM_E_COMPOSITIONDISABLED;
}

bool CQtWindowSystem::windowLong(HWND hwnd, int index, LONG* value)
{
    const QWindow* window = windowFor(hwnd);
    // GWL_STYLE joins the Qt-derived bits with the stored remainder; QHash::value gives 0 for a
    // window never written.
    if (index == GWL_STYLE) {
        *value = styleOf(window) | m_extraStyle.value(hwnd);
        return true;
    }
    if (index == GWL_EXSTYLE) {
        *value = m_exStyle.value(hwnd);
        return true;
    }
    return false;
}

bool CQtWindowSystem::setWindowLong(HWND hwnd, int index, LONG value)
{
    QWindow* window = windowFor(hwnd);
    if (index == GWL_EXSTYLE) {
        m_exStyle.insert(hwnd, value);
        return true;
    }
    if (index != GWL_STYLE)
        return false;
    // Only the maximize, minimize and system-menu bits are pushed into Qt's flags; frame and state
    // bits in value are not applied.
    Qt::WindowFlags flags = window->flags();
    flags.setFlag(Qt::WindowMaximizeButtonHint, value & WS_MAXIMIZEBOX);
    flags.setFlag(Qt::WindowMinimizeButtonHint, value & WS_MINIMIZEBOX);
    flags.setFlag(Qt::WindowSystemMenuHint, value & WS_SYSMENU);
    // Comparing first leaves the window's flags untouched when the write changes none of them.
    if (flags != window->flags())
        window->setFlags(flags);
    // Strips every bit styleOf derives, so later reads take those bits from Qt: writing
    // WS_MAXIMIZE to a normal window is not remembered.
    m_extraStyle.insert(hwnd, value & ~(WS_MAXIMIZEBOX | WS_MINIMIZEBOX | WS_SYSMENU | WS_MAXIMIZE | WS_MINIMIZE
                                        | WS_POPUP | WS_CAPTION | WS_THICKFRAME));
    return true;
}

bool CQtWindowSystem::setWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    QWindow* window = windowFor(hwnd);
    if (!(flags & SWP_NOMOVE))
        window->setFramePosition(QPoint(x, y));
    if (!(flags & SWP_NOSIZE)) {
        const QMargins frame = window->frameMargins();
        // cx and cy are outer sizes, but resize takes the client size: cx 800 with 8-pixel side
        // margins gives a width of 784.
        window->resize(cx - frame.left() - frame.right(), cy - frame.top() - frame.bottom());
    }
    // Placing a window beside its owner is the window manager's job, which
    // keeps an owned window with its owner; anything else goes to the top.
    if (!(flags & SWP_NOZORDER) && !(insertAfter && window->transientParent() == windowOf(insertAfter)))
        window->raise();
    return true;
}

bool CQtWindowSystem::windowInfo(HWND hwnd, WINDOWINFO* info)
{
    const QWindow* window = windowFor(hwnd);
    const QMargins frame = window->frameMargins();
    info->rcWindow = toRect(window->frameGeometry());
    info->rcClient = toRect(window->geometry());
    LONG style = 0;
    windowLong(hwnd, GWL_STYLE, &style);
    info->dwStyle = DWORD(style);
    info->dwExStyle = DWORD(m_exStyle.value(hwnd));
    // The horizontal border is the thinner side margin, never below 0; the vertical one takes only
    // the bottom margin and leaves the top out.
    info->cxWindowBorders = UINT(qMax(0, qMin(frame.left(), frame.right())));
    info->cyWindowBorders = UINT(qMax(0, frame.bottom()));
    return true;
}

QList<CWindowSystem::Monitor> CQtWindowSystem::monitors() const
{
    QList<Monitor> found;
    const QScreen* primary = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        Monitor monitor;
        monitor.monitor = toRect(screen->geometry());
        monitor.work = toRect(screen->availableGeometry());
        monitor.primary = screen == primary;
        monitor.device = screen->name();
        // The primary screen goes to index 0 and the rest keep Qt's order; monitor handles in
        // WinWindows.cpp are positions in this list.
        if (monitor.primary)
            found.prepend(monitor);
        else
            found.append(monitor);
    }
    return found;
}

bool CQtWindowSystem::windowRect(HWND hwnd, RECT* rect) const
{
    *rect = toRect(windowFor(hwnd)->frameGeometry());
    return true;
}

bool CQtWindowSystem::taskBar(UINT* edge, RECT* rect) const
{
    // The task bar is the widest strip the primary screen's work area leaves
    // out; none when the work area is the whole screen.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return false;
    const QRect all = screen->geometry();
    const QRect work = screen->availableGeometry();
    struct Strip {
        UINT edge;
        QRect rect;
    };
    // Each strip runs from the work area's edge to the screen's edge, and when the work area
    // reaches that edge the corners cross and isValid rejects the strip. On a 1920x1080 screen
    // whose work area is 1920x1040 at the top, only the bottom strip is valid: 1920x40, starting
    // at y 1040.
    const Strip strips[] = {
        {ABE_BOTTOM, QRect(QPoint(all.left(), work.bottom() + 1), all.bottomRight())},
        {ABE_TOP, QRect(all.topLeft(), QPoint(all.right(), work.top() - 1))},
        {ABE_LEFT, QRect(all.topLeft(), QPoint(work.left() - 1, all.bottom()))},
        {ABE_RIGHT, QRect(QPoint(work.right() + 1, all.top()), all.bottomRight())},
    };
    const Strip* widest = nullptr;
    for (const Strip& strip : strips) {
        // The strict comparison keeps the earlier strip on a tie, so bottom wins over top, left
        // and right of equal area.
        if (strip.rect.isValid() && (!widest || strip.rect.width() * strip.rect.height()
                                                    > widest->rect.width() * widest->rect.height()))
            widest = &strip;
    }
    if (!widest)
        return false;
    *edge = widest->edge;
    *rect = toRect(widest->rect);
    return true;
}

bool CQtWindowSystem::cursorPos(POINT* point) const
{
    const QPoint pos = QCursor::pos();
    *point = POINT{pos.x(), pos.y()};
    return true;
}

bool CQtWindowSystem::releaseCapture()
{
    // Qt gives the pointer up itself when the platform takes a move or
    // resize over.
    return true;
}

bool CQtWindowSystem::beginSystemMove(HWND hwnd)
{
    return windowFor(hwnd)->startSystemMove();
}

bool CQtWindowSystem::beginSystemResize(HWND hwnd, int edge)
{
    const Qt::Edges edges = edgesOf(edge);
    // Empty edges short-circuit, so Qt is never asked to resize from an unknown edge.
    return edges && windowFor(hwnd)->startSystemResize(edges);
}

bool CQtWindowSystem::postMessage(const MSG&)
{
    // Qt has no native message queue to post to.
    return false;
}

bool CQtWindowSystem::hasSystemMenu(HWND hwnd) const
{
    return windowFor(hwnd)->flags() & Qt::WindowSystemMenuHint;
}

bool CQtWindowSystem::dropQueuedMouseMoves(HWND)
{
    // Qt delivers mouse moves at once; nothing waits in a queue.
    return false;
}

bool CQtWindowSystem::setWindowRegion(HWND hwnd, const QRegion& region)
{
    windowFor(hwnd)->setMask(region);
    return true;
}

bool CQtWindowSystem::setWindowAlpha(HWND hwnd, BYTE alpha)
{
    // Maps 0..255 onto Qt's 0.0..1.0 opacity: 128 gives about 0.502.
    windowFor(hwnd)->setOpacity(alpha / 255.0);
    return true;
}
