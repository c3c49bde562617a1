#include "UI-WidgetLibrary/Application/IxoStandardWindow.h"

#include "Platform/WinSystem.h"

#include "UI-WidgetLibrary/Application/IxoCaptionMenuBar.h"
#include "UI-WidgetLibrary/Application/IxoDwmFunctions.h"
#include "UI-WidgetLibrary/Application/IxoNativeWindow.h"
#include "UI-WidgetLibrary/Application/IxoResizeFrame.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoWindowPrivate.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleHintReturnMask>
#include <QStyleOption>
#include <QVBoxLayout>

#include <cstdlib>
#include <memory>

using namespace WinWindows;

namespace {

constexpr UINT kTaskBarWindowMenu = WM_POPUPSYSTEMMENU;

// Dims everything below the caption while a modal dialog blocks the window.
class CLayerWidget : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, 60));
    }
};

int ntVersion()
{
    return WindowsVersion() & WV_NT_based;
}

struct MonitorAreas {
    RECT monitor;
    RECT work;
};

bool monitorAreas(HWND hwnd, DWORD which, MonitorAreas* areas)
{
    MONITORINFOEX info;
    info.cbSize = MONITORINFOEX_SIZE;
    if (!GetMonitorInfo(MonitorFromWindow(hwnd, which), &info))
        return false;
    areas->monitor = info.rcMonitor;
    areas->work = info.rcWork;
    return true;
}

// Zero when the window system cannot tell.
void borderWidths(HWND hwnd, int* bx, int* by)
{
    WINDOWINFO info;
    info.cbSize = sizeof(WINDOWINFO);
    if (!GetWindowInfo(hwnd, &info)) {
        *bx = *by = 0;
        return;
    }
    *bx = int(info.cxWindowBorders);
    *by = int(info.cyWindowBorders);
}

} // namespace

class CIxoStandardWindowPrivate : public CIxoWindowPrivate
{
public:
    using CIxoWindowPrivate::CIxoWindowPrivate;

    QSizeGrip* sizeGrip = nullptr;
    CIxoResizeFrame* resizeFrame = nullptr;
    QWidget* layer = nullptr;
    CIxoCaptionMenuBar* captionBar = nullptr;
};

CIxoStandardWindow::CIxoStandardWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    d = new CIxoStandardWindowPrivate(this);

    CIxoDwmFunctions& dwm = CIxoDwmFunctions::instance();
    dwm.resolve();
    const bool vistaOrLater = ntVersion() >= WV_VISTA;
    if (vistaOrLater && dwm.isCompositionEnabled) {
        BOOL enabled = FALSE;
        if (dwm.isCompositionEnabled(&enabled) == S_OK)
            d->setCompositionEnabled(enabled != FALSE);
    }
    if (dwm.extendFrameIntoClientArea && d->isCompositionEnabled()) {
        MARGINS glass;
        glass.cxLeftWidth = glass.cxRightWidth = glass.cyTopHeight = glass.cyBottomHeight = -1;
        dwm.extendFrameIntoClientArea(ixoNativeWindow(this), &glass);
    }

    if (!vistaOrLater) {
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::FramelessWindowHint)
                       & ~(Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                           | Qt::WindowCloseButtonHint));
    } else if (d->isCompositionEnabled()) {
        setWindowFlags(windowFlags() | Qt::Window);
    } else {
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
    }

    setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.window.main"));

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(central);

    auto* caption = new CIxoCaptionMenuBar(this);
    setMenuBar(caption);
    caption->setWindowHints(flags);
    const bool ok = connect(caption, &CIxoCaptionMenuBar::buttonClicked, this, &CIxoStandardWindow::onTitleButtonClicked);
    Q_ASSERT_X(ok, "CIxoStandardWindow::CIxoStandardWindow", "connect() failed");
    Q_UNUSED(ok);

    d->layer = new CLayerWidget(this);
    d->layer->hide();

    if (flags & Qt::WindowMaximizeButtonHint) {
        d->resizeFrame = new CIxoResizeFrame(this);
        d->resizeFrame->attach(this);
        d->sizeGrip = new QSizeGrip(this);
        d->sizeGrip->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.window.main.sizeGrip"));
        const int grip = style()->pixelMetric(QStyle::PM_SizeGripSize);
        d->sizeGrip->resize(grip, grip);
        placeSizeGrip();
    }
    updateWindowMask();
}

CIxoStandardWindow::~CIxoStandardWindow()
{
    delete d;
    d = nullptr;
}

void CIxoStandardWindow::addContentWidget(QWidget* widget)
{
    auto* column = centralWidget() ? qobject_cast<QVBoxLayout*>(centralWidget()->layout()) : nullptr;
    if (column)
        column->addWidget(widget);
}

void CIxoStandardWindow::addContentLayout(QLayout* layout)
{
    auto* column = centralWidget() ? qobject_cast<QVBoxLayout*>(centralWidget()->layout()) : nullptr;
    if (column)
        column->addLayout(layout);
}

void CIxoStandardWindow::setMenuBar(QMenuBar* menuBar)
{
    QMainWindow::setMenuBar(menuBar);
    d->captionBar = qobject_cast<CIxoCaptionMenuBar*>(menuBar);
}

void CIxoStandardWindow::setCaptionButtonEnabled(Qt::WindowType hint, bool enabled)
{
    if (!d->captionBar)
        return;
    int id = CIxoCaptionMenuBar::Restore;
    if (hint == Qt::WindowCloseButtonHint)
        id = CIxoCaptionMenuBar::Close;
    else if (hint == Qt::WindowMinimizeButtonHint)
        id = CIxoCaptionMenuBar::Minimise;
    else if (hint == Qt::WindowMaximizeButtonHint)
        id = CIxoCaptionMenuBar::Maximise;
    d->captionBar->setButtonEnabled(id, enabled);
}

bool CIxoStandardWindow::isBlocked() const { return d->layer->isVisible(); }

bool CIxoStandardWindow::isCompositionEnabled() const { return d->isCompositionEnabled(); }

void CIxoStandardWindow::resetFrame()
{
    const CIxoDwmFunctions& dwm = CIxoDwmFunctions::instance();
    if (dwm.extendFrameIntoClientArea) {
        const MARGINS none;
        dwm.extendFrameIntoClientArea(ixoNativeWindow(this), &none);
    }
}

CIxoCaptionMenuBar* CIxoStandardWindow::captionMenuBar() const { return d->captionBar; }

bool CIxoStandardWindow::canClose() { return true; }

void CIxoStandardWindow::updateWindowMask()
{
    if (d->isCompositionEnabled())
        return;
    QStyleOption option;
    option.initFrom(this);
    QStyleHintReturnMask mask;
    if (style()->styleHint(QStyle::SH_WindowFrame_Mask, &option, this, &mask))
        setMask(mask.region);
}

void CIxoStandardWindow::placeSizeGrip()
{
    if (!d->sizeGrip)
        return;
    const int x = QApplication::layoutDirection() == Qt::RightToLeft ? 0 : width() - d->sizeGrip->width() - 1;
    d->sizeGrip->move(x, height() - d->sizeGrip->height() - 1);
}

QRect CIxoStandardWindow::layerGeometry() const
{
    const QRect caption = d->captionBar->geometry();
    return QRect(QPoint(caption.left(), caption.bottom() + 1), QSize(width(), height() - caption.height()));
}

void CIxoStandardWindow::refreshCaption(bool blocked)
{
    d->captionBar->updateButtons(windowState(), blocked);
}

bool CIxoStandardWindow::event(QEvent* event)
{
    if (d->captionBar) {
        switch (event->type()) {
        case QEvent::Move:
            updateWindowMask();
            break;
        case QEvent::Resize:
            if (d->layer->isVisible())
                d->layer->setGeometry(layerGeometry());
            break;
        case QEvent::Show:
            updateWindowMask();
            refreshCaption(d->layer->isVisible());
            break;
        case QEvent::WindowTitleChange:
            d->captionBar->setTitle(windowTitle());
            break;
        case QEvent::StyleChange:
            if (d->sizeGrip) {
                const int grip = style()->pixelMetric(QStyle::PM_SizeGripSize);
                d->sizeGrip->resize(grip, grip);
            }
            break;
        case QEvent::WindowBlocked:
            d->layer->setGeometry(layerGeometry());
            d->layer->raise();
            d->layer->show();
            refreshCaption(true);
            break;
        case QEvent::WindowUnblocked:
            d->layer->hide();
            refreshCaption(false);
            break;
        case QEvent::WindowStateChange:
            refreshCaption(d->layer->isVisible());
            break;
        default:
            break;
        }
    }
    return QMainWindow::event(event);
}

void CIxoStandardWindow::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (d->sizeGrip) {
        placeSizeGrip();
        d->sizeGrip->raise();
    }
    updateWindowMask();
}

void CIxoStandardWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int w = width();
    const int h = height();
    const QRect r = centralWidget() ? centralWidget()->geometry() : rect();
    const QRect c = d->captionBar ? d->captionBar->geometry() : QRect();
    const QColor window = palette().color(QPalette::Window);

    // Clearing shows the glass only on a translucent window; an opaque
    // window of the stand-in would turn black instead.
    if (d->isCompositionEnabled() && testAttribute(Qt::WA_TranslucentBackground)) {
        painter.setCompositionMode(QPainter::CompositionMode_Clear);
        painter.fillRect(rect(), Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    painter.fillRect(QRect(QPoint(c.left() + 10, c.top()), QPoint(c.right() - 10, c.bottom())), window);

    const QPixmap strip(QStringLiteral(":/InstallerStyle/Resources/Images/Backgrounds/standard_window_bottom.png"));
    const int y0 = r.bottom();
    if (!strip.isNull()) {
        const int sw = strip.width();
        const int sh = strip.height() + 1;
        painter.drawPixmap(QRect(0, y0, sw / 2, sh), strip, QRect(0, 0, sw / 2, strip.height()));
        painter.drawPixmap(QRect(sw / 2, y0, w - sw, sh), strip, QRect(sw / 2, 0, 1, strip.height()));
        painter.drawPixmap(QRect(w - sw / 2, y0, sw / 2, sh), strip, QRect(sw / 2, 0, sw / 2, strip.height()));
    }
    painter.fillRect(QRect(QPoint(1, c.bottom() + 1), QPoint(r.right() - 1, y0 - 1)), window);

    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, c.bottom(), 0, h - 11);
    painter.drawLine(r.right(), c.bottom(), w - 1, h - 11);
}

void CIxoStandardWindow::restoreTo(const QRect& geometry)
{
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    SetWindowPos(ixoNativeWindow(this), nullptr, geometry.x(), geometry.y(), geometry.width(), geometry.height(),
                 SWP_NOZORDER);
}

void CIxoStandardWindow::startSystemCommand(WPARAM command)
{
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        return;
    ReleaseCapture();
    PostMessage(ixoNativeWindow(this), WM_SYSCOMMAND, command, 0);
}

void CIxoStandardWindow::onTitleButtonClicked(int buttonId)
{
    switch (buttonId) {
    case CIxoCaptionMenuBar::Close:
        if (canClose())
            close();
        break;
    case CIxoCaptionMenuBar::Minimise:
        showMinimized();
        break;
    case CIxoCaptionMenuBar::Maximise:
        if (d->isCompositionEnabled())
            m_restoreGeometry = geometry();
        showMaximized();
        break;
    case CIxoCaptionMenuBar::Restore: {
        const Qt::WindowStates state = windowState();
        if ((state & Qt::WindowMinimized) && (state & Qt::WindowMaximized)) {
            showMaximized();
            break;
        }
        const QRect dragged = d->captionBar ? d->captionBar->takeRestoreGeometry() : QRect();
        if (d->isCompositionEnabled() && (state & Qt::WindowMaximized)) {
            if (!m_restoreGeometry.isNull()) {
                restoreTo(m_restoreGeometry);
                m_restoreGeometry = QRect();
                break;
            }
            if (!dragged.isNull()) {
                restoreTo(dragged);
                break;
            }
        }
        showNormal();
        break;
    }
    case CIxoCaptionMenuBar::Move:
        startSystemCommand(SC_MOVE);
        break;
    case CIxoCaptionMenuBar::Size:
        startSystemCommand(SC_SIZE);
        break;
    default:
        break;
    }
}

bool CIxoStandardWindow::winEvent(MSG* message, long* result)
{
    if (!message)
        return false;
    switch (message->message) {
    case WM_SHOWWINDOW:
        onShowWindow();
        return false;
    case WM_GETMINMAXINFO:
        if (result)
            *result = 0;
        return onGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(message->lParam));
    case WM_WINDOWPOSCHANGING:
        return onWindowPosChanging(reinterpret_cast<WINDOWPOS*>(message->lParam));
    case kTaskBarWindowMenu:
        if (!d->layer->isVisible() && d->captionBar) {
            std::unique_ptr<QMenu> menu(d->captionBar->createSystemMenu());
            POINT cursor;
            GetCursorPos(&cursor);
            menu->exec(QPoint(cursor.x, cursor.y));
        }
        return true;
    case WM_MOVE:
        onMove(message->lParam);
        return false;
    default: {
        bool handled = false;
        const bool answer = d->winEvent(this, message, result, &handled);
        return handled ? answer : false;
    }
    }
}

void CIxoStandardWindow::onShowWindow()
{
    if (d->isCompositionEnabled() || ntVersion() < WV_WINDOWS7)
        return;
    const HWND hwnd = ixoNativeWindow(this);
    const LONG style = GetWindowLong(hwnd, GWL_STYLE);
    if (SetWindowLong(hwnd, GWL_STYLE, style | WS_MAXIMIZEBOX) == 0 && WinSystem::GetLastError() != 0)
        qWarning("CIxoStandardWindow: the window system refused the maximise box (!err)");
}

bool CIxoStandardWindow::onGetMinMaxInfo(MINMAXINFO* info)
{
    if (!info)
        return true;
    const HWND hwnd = ixoNativeWindow(this);
    MonitorAreas areas;
    if (monitorAreas(hwnd, MONITOR_DEFAULTTOPRIMARY, &areas)) {
        const RECT& w = areas.work;
        const RECT& m = areas.monitor;
        int bx = 0;
        int by = 0;
        borderWidths(hwnd, &bx, &by);
        const bool vistaOrLater = ntVersion() >= WV_VISTA;
        const LONG workWidth = std::abs(w.right - w.left);
        const LONG workHeight = std::abs(w.bottom - w.top);
        if (vistaOrLater && !d->isCompositionEnabled()) {
            info->ptMaxSize = POINT{workWidth + 2 * bx, workHeight + 2 * by};
            info->ptMaxPosition = POINT{w.left - bx, w.top - by};
        } else if (!vistaOrLater) {
            info->ptMaxPosition = POINT{std::abs(m.left - w.left), std::abs(m.top - w.top)};
            info->ptMaxSize = POINT{workWidth, workHeight};
        } else {
            info->ptMaxSize = POINT{workWidth, workHeight};
            info->ptMaxPosition = POINT{m.left, m.top};
        }
        // Leave a pixel free where an auto-hide task bar waits to slide in.
        APPBARDATA bar;
        bar.cbSize = sizeof(APPBARDATA);
        if (SHAppBarMessage(ABM_GETTASKBARPOS, &bar)) {
            if (bar.uEdge == ABE_BOTTOM && bar.rc.top < w.bottom)
                info->ptMaxSize.y -= 1;
            else if (bar.uEdge == ABE_TOP && bar.rc.bottom > w.top)
                info->ptMaxPosition.y += 1;
            else if (bar.uEdge == ABE_LEFT && bar.rc.right > w.left)
                info->ptMaxPosition.x += 1;
            else if (bar.uEdge == ABE_RIGHT && bar.rc.left == w.right)
                info->ptMaxSize.x -= 1;
        }
    }
    info->ptMinTrackSize = POINT{minimumWidth(), minimumHeight()};
    return true;
}

bool CIxoStandardWindow::onWindowPosChanging(WINDOWPOS* pos)
{
    if (!pos)
        return false;
    const HWND hwnd = ixoNativeWindow(this);
    const LONG style = GetWindowLong(hwnd, GWL_STYLE);
    const bool maximised = style & WS_MAXIMIZE;
    const Qt::WindowStates state = windowState();
    MonitorAreas areas;

    if (!d->isCompositionEnabled()) {
        if (ntVersion() < WV_WINDOWS7 || !monitorAreas(hwnd, MONITOR_DEFAULTTONEAREST, &areas))
            return false;
        if (pos->flags & SWP_NOSIZE)
            return false;
        const RECT& w = areas.work;
        const int ww = w.right - w.left;
        const int wh = w.bottom - w.top;
        int bx = 0;
        int by = 0;
        borderWidths(hwnd, &bx, &by);

        const bool covers = pos->x <= w.left && pos->y <= w.top && pos->cx >= ww && pos->cy >= wh;
        if (covers && maximised) {
            setWindowState((state & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) | Qt::WindowMaximized);
        } else if (!covers && state != Qt::WindowNoState && !maximised) {
            const bool within = pos->x >= w.left && pos->y >= w.top && pos->cx <= ww && pos->cy <= wh;
            if (within)
                setWindowState(state & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
            else
                setWindowState((state & ~(Qt::WindowActive | Qt::WindowMaximized | Qt::WindowFullScreen))
                               | Qt::WindowMinimized);
        }

        // Snapped halves keep their invisible borders outside the work area.
        APPBARDATA bar;
        bar.cbSize = sizeof(APPBARDATA);
        const bool taskBarLeft = SHAppBarMessage(ABM_GETTASKBARPOS, &bar) && bar.uEdge == ABE_LEFT;
        if (pos->x == w.left && pos->y == w.top && pos->cy == wh) {
            pos->x = w.left - bx;
            pos->y = w.top - by;
            pos->cy = wh + 2 * by;
        } else if (((pos->x + pos->cx == ww || pos->x + pos->cx == w.right) && pos->y == w.top && pos->cy == wh)
                   || (taskBarLeft && pos->x + pos->cx == w.right && pos->y == w.top && pos->cy == w.bottom)) {
            pos->y = w.top - by;
            pos->cx = pos->cx + bx;
            pos->cy = wh + 2 * by;
        }
        if (maximised) {
            pos->x = w.left - bx;
            pos->y = w.top - by;
            return true;
        }
        return false;
    }

    if (!monitorAreas(hwnd, MONITOR_DEFAULTTOPRIMARY, &areas))
        return false;
    const RECT& w = areas.work;
    if (pos->cx == w.right - w.left && pos->cy == w.bottom - w.top) {
        pos->x = w.left;
        pos->y = w.top;
        pos->cy -= 1;
    }
    if (maximised) {
        if (pos->x >= w.right || pos->x + pos->cx <= w.left)
            pos->x = w.left;
        if (pos->y + pos->cy <= w.top || pos->y >= w.bottom)
            pos->y = w.top;
        setWindowState((state & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) | Qt::WindowMaximized);
    } else if (style & WS_MINIMIZE) {
        setWindowState((state & ~(Qt::WindowMaximized | Qt::WindowFullScreen)) | Qt::WindowMinimized);
    } else if (pos->x >= w.left && pos->y >= w.top && pos->x + pos->cx <= w.right && pos->y + pos->cy <= w.bottom) {
        setWindowState(state & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    }
    return false;
}

void CIxoStandardWindow::onMove(LPARAM lParam)
{
    const HWND hwnd = ixoNativeWindow(this);
    if (!(GetWindowLong(hwnd, GWL_STYLE) & WS_MAXIMIZE))
        return;
    MonitorAreas areas;
    if (!monitorAreas(hwnd, MONITOR_DEFAULTTOPRIMARY, &areas))
        return;
    const int x = static_cast<short>(lParam & 0xFFFF);
    const int y = static_cast<short>((lParam >> 16) & 0xFFFF);
    if (y < areas.work.top)
        SetWindowPos(hwnd, nullptr, x, areas.work.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}
