/*
 * Builds the frameless main window: it picks the window flags and glass from the desktop
 * composition state, then installs a caption menu bar. Its content sits in a zero-margin vertical
 * column inside the central widget. A hidden dimming layer shows between WindowBlocked and
 * WindowUnblocked. event() keeps the mask, layer and caption buttons in step only while the menu
 * bar is a caption bar. The caption's button ids drive maximise, restore, move and size through
 * native window calls.
 */
#include "UI-WidgetLibrary/Application/IxoStandardWindow.h"

#include "UI-WidgetLibrary/Application/IxoCaptionMenuBar.h"
#include "UI-WidgetLibrary/Application/IxoDwmFunctions.h"
#include "UI-WidgetLibrary/Application/IxoMoveSizeLoop.h"
#include "UI-WidgetLibrary/Application/IxoNativeWindow.h"
#include "UI-WidgetLibrary/Application/IxoResizeFrame.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoStandardWindowPrivate.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleHintReturnMask>
#include <QStyleOption>
#include <QVBoxLayout>
#include <QWindow>


using namespace WinWindows;

namespace {

// Dims everything below the caption while a modal dialog blocks the window.
class CLayerWidget : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Black at alpha 60 of 255 darkens the content but leaves it visible.
        painter.fillRect(rect(), QColor(0, 0, 0, 60));
    }
};

} // namespace

CIxoStandardWindow::CIxoStandardWindow(QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    d = new CIxoStandardWindowPrivate(this);

    CIxoDwmFunctions& dwm = CIxoDwmFunctions::instance();
    // Resolves the optional desktop composition functions; each one stays null when it can't be
    // found, so each is tested before it is called.
    dwm.resolve();
    const bool vistaOrLater = CIxoStandardWindowPrivate::ntVersion() >= WV_VISTA;
    if (vistaOrLater && dwm.isCompositionEnabled) {
        BOOL enabled = FALSE;
        // The composition state is taken only when the call reports S_OK; otherwise the private
        // default stands.
        if (dwm.isCompositionEnabled(&enabled) == S_OK)
            d->setCompositionEnabled(enabled != FALSE);
    }
    if (dwm.extendFrameIntoClientArea && d->isCompositionEnabled()) {
        MARGINS glass;
        // Margins of -1 extend the glass over the whole client area.
        glass.cxLeftWidth = glass.cxRightWidth = glass.cyTopHeight = glass.cyBottomHeight = -1;
        dwm.extendFrameIntoClientArea(ixoNativeWindow(this), &glass);
    }

    // Before Vista the window is frameless and drops every title-bar hint, because the caption bar
    // draws them.
    if (!vistaOrLater) {
        setWindowFlags((windowFlags() | Qt::CustomizeWindowHint | Qt::FramelessWindowHint)
                       & ~(Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                           | Qt::WindowCloseButtonHint));
    } else if (d->isCompositionEnabled()) {
        setWindowFlags(windowFlags() | Qt::Window);
    } else {
        // Without composition the given flags are replaced rather than extended.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint);
    }

    setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.window.main"));

    // addContentWidget and addContentLayout fill this column, with no margins and no spacing
    // between items.
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(central);

    auto* caption = new CIxoCaptionMenuBar(this);
    // Goes through this class's setMenuBar, so d->captionBar is set before the lines below use it.
    setMenuBar(caption);
    // The caption gets the construction flags, which decide its buttons.
    caption->setWindowHints(flags);
    const bool ok = connect(caption, &CIxoCaptionMenuBar::buttonClicked, this, &CIxoStandardWindow::onTitleButtonClicked);
    Q_ASSERT_X(ok, "CIxoStandardWindow::CIxoStandardWindow", "connect() failed");
    Q_UNUSED(ok);

    // Created hidden; it shows only on WindowBlocked.
    d->layer = new CLayerWidget(this);
    d->layer->hide();

    // Only a window with the maximise hint gets the resize frame and size grip; otherwise both
    // stay null and placeSizeGrip does nothing.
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
    // Adds nothing when the central widget has been replaced by one without a QVBoxLayout.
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
    // Null for any other kind of menu bar, which turns off all caption handling in event().
    d->captionBar = qobject_cast<CIxoCaptionMenuBar*>(menuBar);
}

void CIxoStandardWindow::setCaptionButtonEnabled(Qt::WindowType hint, bool enabled)
{
    if (!d->captionBar)
        return;
    // Any hint other than close, minimise or maximise falls through to Restore.
    int id = CIxoCaptionMenuBar::Restore;
    if (hint == Qt::WindowCloseButtonHint)
        id = CIxoCaptionMenuBar::Close;
    else if (hint == Qt::WindowMinimizeButtonHint)
        id = CIxoCaptionMenuBar::Minimise;
    else if (hint == Qt::WindowMaximizeButtonHint)
        id = CIxoCaptionMenuBar::Maximise;
    d->captionBar->setButtonEnabled(id, enabled);
}

// Blocking is read from the layer's visibility, which only WindowBlocked and WindowUnblocked
// change.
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

// Default allows closing; subclasses override it to veto the close button.
bool CIxoStandardWindow::canClose() { return true; }

void CIxoStandardWindow::updateWindowMask()
{
    // Glass shows the rounded corners only through a translucent window; an
    // opaque one would show its square corners outside its rounded frame.
    if (d->isCompositionEnabled() && testAttribute(Qt::WA_TranslucentBackground)) {
        clearMask();
        return;
    }
    QStyleOption option;
    option.initFrom(this);
    QStyleHintReturnMask mask;
    // When the style gives no mask hint the current mask is left as it is.
    if (style()->styleHint(QStyle::SH_WindowFrame_Mask, &option, this, &mask))
        setMask(mask.region);
}

void CIxoStandardWindow::placeSizeGrip()
{
    if (!d->sizeGrip)
        return;
    // Bottom-right with a one-pixel inset, or bottom-left in right-to-left layouts: an
    // 800-pixel-wide window with a 16-pixel grip puts it at x = 783.
    const int x = QApplication::layoutDirection() == Qt::RightToLeft ? 0 : width() - d->sizeGrip->width() - 1;
    d->sizeGrip->move(x, height() - d->sizeGrip->height() - 1);
}

QRect CIxoStandardWindow::layerGeometry() const
{
    const QRect caption = d->captionBar ? d->captionBar->geometry() : QRect();
    // With the caption at rows 0–29 of a 600-pixel window, the layer starts at row 30 and is 570
    // rows tall.
    return QRect(QPoint(caption.left(), caption.bottom() + 1), QSize(width(), height() - caption.height()));
}

void CIxoStandardWindow::refreshCaption(bool blocked)
{
    if (d->captionBar)
        d->captionBar->updateButtons(windowState(), blocked);
}

bool CIxoStandardWindow::event(QEvent* event)
{
    // Everything is gated on the caption bar; the event still always reaches QMainWindow.
    if (d->captionBar) {
        switch (event->type()) {
        case QEvent::Move:
            updateWindowMask();
            break;
        case QEvent::Resize:
            // Resized only while visible; WindowBlocked sets the geometry again before it shows.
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
            // Raised so it covers content widgets added after it.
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
    // The caption's area is filled with the window colour, inset 10 pixels at each end.
    painter.fillRect(QRect(QPoint(c.left() + 10, c.top()), QPoint(c.right() - 10, c.bottom())), window);

    // The style keeps the picture decoded.
    const QPixmap strip = style()->standardPixmap(IxoStyle::SP_StandardWindowBottom, nullptr, this);
    // The bottom strip is drawn from the bottom row of the content.
    const int y0 = r.bottom();
    if (!strip.isNull()) {
        const int sw = strip.width();
        const int sh = strip.height() + 1;
        // Three pieces: the left half at x 0, the column at sw/2 stretched over the middle, and
        // the right half at w - sw/2. For a strip 20 wide, these are 10 pixels at 0, one source
        // column over w - 20 pixels from 10, and 10 pixels at w - 10. Each is drawn one row taller
        // than the strip.
        painter.drawPixmap(QRect(0, y0, sw / 2, sh), strip, QRect(0, 0, sw / 2, strip.height()));
        painter.drawPixmap(QRect(sw / 2, y0, w - sw, sh), strip, QRect(sw / 2, 0, 1, strip.height()));
        painter.drawPixmap(QRect(w - sw / 2, y0, sw / 2, sh), strip, QRect(sw / 2, 0, sw / 2, strip.height()));
    }
    // Fills between the caption and the strip, inside the one-pixel side lines.
    painter.fillRect(QRect(QPoint(1, c.bottom() + 1), QPoint(r.right() - 1, y0 - 1)), window);

    painter.setPen(palette().color(QPalette::Mid));
    // The side lines run from the caption's bottom down to 11 pixels above the window's bottom.
    painter.drawLine(0, c.bottom(), 0, h - 11);
    painter.drawLine(r.right(), c.bottom(), w - 1, h - 11);
}

void CIxoStandardWindow::restoreTo(const QRect& geometry)
{
    // The Qt state is cleared first, then the native window gets the exact outer rectangle.
    setWindowState(windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    SetWindowPos(ixoNativeWindow(this), nullptr, geometry.x(), geometry.y(), geometry.width(), geometry.height(),
                 SWP_NOZORDER);
}

// Windows itself places a maximised or restored window; a window system
// without a window manager (a bare X server) leaves it where it was, so the
// window takes the place it asks for in its min-max info, or its normal
// geometry, itself.
void CIxoStandardWindow::placeAsMaximised()
{
    const HWND hwnd = ixoNativeWindow(this);
    MINMAXINFO info;
    // Asks this window's own winEvent for the min-max answer, without going through the window
    // system.
    MSG ask{hwnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info)};
    long result = 0;
    if (!winEvent(&ask, &result))
        return;
    const QRect target(info.ptMaxPosition.x, info.ptMaxPosition.y, info.ptMaxSize.x, info.ptMaxSize.y);
    // The window moves only to a valid target that differs from where the frame already is.
    if (target.isValid() && frameGeometry() != target)
        SetWindowPos(hwnd, nullptr, target.x(), target.y(), target.width(), target.height(), SWP_NOZORDER);
}

void CIxoStandardWindow::placeAsNormal()
{
    const QRect normal = normalGeometry();
    // Nothing is done for an invalid normal geometry, a window already there, or one that is still
    // maximised.
    if (!normal.isValid() || geometry() == normal || (windowState() & Qt::WindowMaximized))
        return;
    // normalGeometry excludes the frame while SetWindowPos takes the outer rectangle, so the frame
    // margins are added back.
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QRect target = normal.marginsAdded(frame);
    SetWindowPos(ixoNativeWindow(this), nullptr, target.x(), target.y(), target.width(), target.height(), SWP_NOZORDER);
}

void CIxoStandardWindow::startSystemCommand(WPARAM command)
{
    // Minimised or maximised windows are not moved or sized.
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))
        return;
    // Mouse capture is released so the window system's move or size loop can take the mouse.
    ReleaseCapture();
    // If posting the system command fails, the library's own move/size loop runs instead.
    if (!PostMessage(ixoNativeWindow(this), WM_SYSCOMMAND, command, 0))
        CIxoMoveSizeLoop::start(this, command == SC_MOVE ? CIxoMoveSizeLoop::Move : CIxoMoveSizeLoop::Size);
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
        // With composition the pre-maximise geometry is kept so that Restore can put the window
        // back exactly.
        if (d->isCompositionEnabled())
            m_restoreGeometry = geometry();
        showMaximized();
        placeAsMaximised();
        break;
    case CIxoCaptionMenuBar::Restore: {
        const Qt::WindowStates state = windowState();
        // Restoring a window minimised from the maximised state takes it back to maximised.
        if ((state & Qt::WindowMinimized) && (state & Qt::WindowMaximized)) {
            showMaximized();
            break;
        }
        // The caption's restore geometry is fetched on every restore, before the branches below.
        const QRect dragged = d->captionBar ? d->captionBar->takeRestoreGeometry() : QRect();
        if (d->isCompositionEnabled() && (state & Qt::WindowMaximized)) {
            // A remembered geometry wins and is used once; the drag geometry comes next; otherwise
            // showNormal and placeAsNormal run.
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
        placeAsNormal();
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
