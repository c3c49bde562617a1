/*
 * Builds the main window's parts in the constructor and then keeps two things in step: the minimum
 * size and the mask on the splitter's second pane. Work-area changes on any screen, including
 * screens added later, go through onAvailableGeometryChanged, which derives the minimum from the
 * work area under the window's centre. updateContentMask runs again on each resize, show and
 * layout request. A file-local pointer remembers the newest window for instance(); it is set at
 * the end of construction and cleared only by that same window's destructor.
 */
#include "IxoMainWindow.h"

#include "IxoStyleContract.h"
#include "IxoWidgetPrivate.h"
#include "IxoWorkArea.h"

#include <QGuiApplication>
#include <QLayout>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {

// The preferred minimum size. When a work area is smaller, the minimum shrinks by the shortfall,
// but by no more than kMaxShrink. For example, a work area 900 wide is 124 short, so the width
// shrinks by 100 to 924; one 500 tall is 76 short, so the height shrinks by 76 to 500.
constexpr int kWidth = 1024;
constexpr int kHeight = 576;
constexpr int kMaxShrink = 100;

// The static is returned by reference so that the constructor and destructor can assign it
// directly.
CIxoMainWindow*& newestWindow()
{
    static CIxoMainWindow* window = nullptr;
    return window;
}

} // namespace

class CIxoMainWindowPrivate : public CIxoWidgetPrivate
{
public:
    using CIxoWidgetPrivate::CIxoWidgetPrivate;

    CIxoMainToolBar* m_pToolBar = nullptr;
    // Held as a plain QWidget pointer; brandStripe() casts it back.
    QWidget* m_pBrandStripe = nullptr;
    QStatusBar* m_pStatusBar = nullptr;
    CIxoSplitter* m_pSplitter = nullptr;
};

CIxoMainToolBar::CIxoMainToolBar(QWidget* parent)
    : QToolBar(parent)
{
}

void CIxoMainToolBar::contextMenuEvent(QContextMenuEvent*)
{
}

CIxoBrandStripe::CIxoBrandStripe(QWidget* parent)
    : QWidget(parent)
{
}

void CIxoBrandStripe::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    CBrandStripeStyleOption option;
    option.initFrom(this);
    // Insets the painted area by one pixel on the left and right before the style draws the
    // stripe.
    option.rect.adjust(1, 0, -1, 0);
    style()->drawPrimitive(QStyle::PE_Frame, &option, &painter, this);
}

CIxoMainWindow::CIxoMainWindow(QWidget* parent)
    : CIxoStandardWindow(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
{
    d = new CIxoMainWindowPrivate(this);

    // Runs before any minimum size exists, so the unset branch applies whatever screen index is
    // found.
    onAvailableGeometryChanged(ixoMonitorIndexAt(geometry().center()));
    // Screens come and go while the program runs: each is tracked, and a
    // change is reported by the screen's place at that moment.
    for (QScreen* screen : QGuiApplication::screens())
        trackScreen(screen);
    const bool ok = connect(qApp, &QGuiApplication::screenAdded, this, &CIxoMainWindow::trackScreen);
    Q_ASSERT_X(ok, "CIxoMainWindow::CIxoMainWindow", "ok");
    // Q_ASSERT_X is compiled out in release builds; without this, ok would be reported as unused.
    Q_UNUSED(ok);

    // Comes after the minimum-size pass above, so this size replaces the one adjustSize chose
    // there.
    resize(1024, 680);

    d->m_pToolBar = new CIxoMainToolBar(this);
    d->m_pToolBar->setMovable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    d->m_pToolBar->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.window.main.toolBar"));
    // The tool bar's height is fixed to a style metric rather than following its contents.
    d->m_pToolBar->setFixedHeight(style()->pixelMetric(IxoStyle::PM_MainToolBarHeight, nullptr, d->m_pToolBar));
    addToolBar(Qt::TopToolBarArea, d->m_pToolBar);
    d->m_pToolBar->layout()->setContentsMargins(0, 0, 0, 0);

    auto* central = new QWidget(this);
    central->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    central->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* stripe = new CIxoBrandStripe(central);
    stripe->setObjectName(QStringLiteral("brandStripe"));
    stripe->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.window.main.brandStripe"));
    stripe->setFixedHeight(style()->pixelMetric(IxoStyle::PM_BrandStripeHeight));
    stripe->setContentsMargins(0, 0, 0, 0);
    column->addWidget(stripe);
    d->m_pBrandStripe = stripe;

    d->m_pSplitter = new CIxoSplitter(Qt::Horizontal, central);
    d->m_pSplitter->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.window.main.splitter"));
    d->m_pSplitter->setChildrenCollapsible(false);
    d->m_pSplitter->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // One pixel on the left and a style-chosen gap above separate the splitter from the stripe.
    d->m_pSplitter->setContentsMargins(1, style()->pixelMetric(IxoStyle::PM_MainSplitterTopMargin, nullptr, d->m_pSplitter),
                                       0, 0);
    column->addWidget(d->m_pSplitter);
    setCentralWidget(central);

    d->m_pStatusBar = new QStatusBar(this);
    d->m_pStatusBar->setSizeGripEnabled(false);
    d->m_pStatusBar->layout()->setContentsMargins(0, 0, 0, 0);
    d->m_pStatusBar->layout()->setSpacing(0);
    setStatusBar(d->m_pStatusBar);

    // The splitter has no panes yet, so this returns at once; event() applies the mask once panes
    // exist.
    updateContentMask();
    newestWindow() = this;
}

CIxoMainWindow::~CIxoMainWindow()
{
    // An older window going must not forget the newest one.
    if (newestWindow() == this)
        newestWindow() = nullptr;
    delete d;
    d = nullptr;
}

CIxoMainWindow* CIxoMainWindow::instance()
{
    return newestWindow();
}

CIxoMainToolBar* CIxoMainWindow::toolBar() const
{
    return d->m_pToolBar;
}

CIxoBrandStripe* CIxoMainWindow::brandStripe() const
{
    // The stored widget is always built as a CIxoBrandStripe, so this cast only fails if the
    // pointer is null.
    return qobject_cast<CIxoBrandStripe*>(d->m_pBrandStripe);
}

CIxoSplitter* CIxoMainWindow::splitter() const
{
    return d->m_pSplitter;
}

QStatusBar* CIxoMainWindow::mainStatusBar() const
{
    return d->m_pStatusBar;
}

void CIxoMainWindow::showStatusBar()
{
    statusBar()->show();
}

void CIxoMainWindow::hideStatusBar()
{
    statusBar()->hide();
}

// The lambda looks the screen's index up when the signal fires, because positions in the screen
// list shift as screens are added and removed. The connection has this window as its context, so
// it ends when the window is destroyed.
void CIxoMainWindow::trackScreen(QScreen* screen)
{
    const bool ok = connect(screen, &QScreen::availableGeometryChanged, this, [this, screen]() {
        onAvailableGeometryChanged(QGuiApplication::screens().indexOf(screen));
    });
    Q_ASSERT_X(ok, "CIxoMainWindow::trackScreen", "ok");
    Q_UNUSED(ok);
}

void CIxoMainWindow::onAvailableGeometryChanged(int screen)
{
    const QPoint centre = geometry().center();
    const QRect work = ixoWorkAreaAt(centre);
    const int widthDeficit = work.isValid() && work.width() < kWidth ? kWidth - work.width() : 0;
    const int heightDeficit = work.isValid() && work.height() < kHeight ? kHeight - work.height() : 0;
    const QSize minimum(kWidth - qMin(widthDeficit, kMaxShrink), kHeight - qMin(heightDeficit, kMaxShrink));
    const QSize current = minimumSize();
    const bool unset = current.width() < 1 || current.height() < 1;
    // The minimum is replaced when none is set yet, or when the changed screen is the one under
    // the window's centre and the computed value differs. Changes on other screens are ignored.
    if (unset || (screen == ixoMonitorIndexAt(centre) && minimum != current)) {
        setMinimumSize(minimum);
        // Lets the window fit its contents to the new minimum.
        adjustSize();
    }
}

// Hides the bottom rows of the second pane, counted by a style metric. For example, with a pane
// 300 tall and a metric of 2, rows 0 to 297 stay visible. Nothing happens without the private data
// or with fewer than two panes.
void CIxoMainWindow::updateContentMask()
{
    if (!d || !d->m_pSplitter || d->m_pSplitter->count() < 2)
        return;
    QWidget* second = d->m_pSplitter->widget(1);
    const int clear = style()->pixelMetric(IxoStyle::PM_SplitterMaskedRows);
    second->setMask(QRegion(0, 0, second->width(), second->height() - clear));
}

bool CIxoMainWindow::event(QEvent* event)
{
    switch (event->type()) {
    // The mask is built from the pane's size, so it is rebuilt whenever sizes may have changed.
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::LayoutRequest:
        updateContentMask();
        break;
    default:
        break;
    }
    return CIxoStandardWindow::event(event);
}

// Clears the whole window to transparent, then clips to the style's frame mask if it gives one.
// The frame fills all but the bottom b rows, and the bottom strip fills those rows. For example,
// with a height of 680 and b = 4, the frame is 676 tall and the strip covers rows 676 to 679.
void CIxoMainWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.fillRect(rect(), Qt::transparent);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    QStyleHintReturnMask mask;
    if (style()->styleHint(QStyle::SH_WindowFrame_Mask, &option, this, &mask))
        painter.setClipRegion(mask.region, Qt::ReplaceClip);

    const int b = style()->pixelMetric(IxoStyle::PM_WindowBottomStripHeight, &option, this);
    QStyleOption frame(option);
    frame.rect = option.rect.adjusted(0, 0, 0, -b);
    style()->drawPrimitive(QStyle::PE_Frame, &frame, &painter, this);
    QStyleOption strip(option);
    strip.rect = QRect(option.rect.left(), option.rect.bottom() - b + 1, option.rect.width(), b);
    style()->drawPrimitive(IxoStyle::PE_WindowBottomStrip, &strip, &painter, this);
}
