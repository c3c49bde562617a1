/*
 * Turns QDialog into the library's frameless dialog: the constructor sets its style role and
 * frameless flags, the style's window mask shapes it on every resize, and paintEvent fills the
 * body and draws its two side edges. Children named contentFrame and bottomFrame get style roles
 * as they are added and are cached in the private object, where the frame getters look before
 * searching by name. On each show, fitToContents runs before centreOnReferenceWindow, so the
 * dialog is placed at its final size.
 */
#include "UI-WidgetLibrary/Application/IxoDialog.h"

#include "UI-WidgetLibrary/Application/IxoDialogHeaderFitting.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoWindowPrivate.h"
#include "UI-WidgetLibrary/Application/IxoWorkArea.h"

#include <QApplication>
#include <QChildEvent>
#include <QFrame>
#include <QPainter>
#include <QPointer>
#include <QStyleHintReturnMask>
#include <QStyleOption>
#include <QWindow>

// Guarded pointers: a destroyed frame or title bar reads as null and is looked up again.
class CIxoDialogPrivate : public CIxoWindowPrivate
{
public:
    using CIxoWindowPrivate::CIxoWindowPrivate;

    QPointer<QWidget> contentFrame;
    QPointer<QWidget> bottomFrame;
    QPointer<CIxoDialogTitleBar> titleBar;
};

namespace {

const char kContentFrameName[] = "contentFrame";
const char kBottomFrameName[] = "bottomFrame";
constexpr int kContentSideMargin = 40;

// A cached QFrame is returned at once. A cached widget of that name that is not a frame gives null
// without a search. With an empty cache, the name is searched among all descendants and a hit is
// cached.
QFrame* cachedFrame(const QDialog* dialog, QPointer<QWidget>& cache, const char* name)
{
    if (auto* frame = qobject_cast<QFrame*>(cache.data()))
        return frame;
    if (cache)
        return nullptr; // a widget of that name that is no frame
    QFrame* found = dialog->findChild<QFrame*>(QLatin1String(name));
    if (found)
        cache = found;
    return found;
}

// The top-level window a parentless dialog centres on: the main frame, or
// else the first visible top-level window that is not the active one.
QWidget* referenceWindowWithoutParent(const QWidget* dialog)
{
    QWidget* candidate = nullptr;
    const QWidgetList windows = QApplication::topLevelWidgets();
    // For other windows A (active), B, C in that order, A is taken, then replaced by B because A
    // is active, and B stays. With A as the only other window, A is returned.
    for (QWidget* window : windows) {
        if (window->isHidden() || window == dialog)
            continue;
        if (qstrcmp(window->metaObject()->className(), "CMainFrame") == 0)
            return window;
        if (!candidate || candidate == QApplication::activeWindow())
            candidate = window;
    }
    return candidate;
}

} // namespace

CIxoDialog::CIxoDialog(QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags | Qt::Dialog)
{
    d = new CIxoDialogPrivate(this);
    setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.window.dialog"));
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    // Replaces the flags handed to QDialog above, whatever the caller passed.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
}

CIxoDialog::~CIxoDialog()
{
    delete d;
    d = nullptr;
}

void CIxoDialog::setWindowTitleFromText(const QString& text)
{
    QString title;
    title.reserve(text.size());
    // Example: a sentence with a file name wrapped in FSI and PDI keeps the name and the words
    // around it, without the two marks.
    for (const QChar c : text) {
        // LRI, RLI, FSI and PDI.
        if (c.unicode() < 0x2066 || c.unicode() > 0x2069)
            title.append(c);
    }
    setWindowTitle(title);
}

void CIxoDialog::setTitleBarColor(Color color)
{
    // The cached bar if there is one, else a search of all descendants whose result is not cached.
    // The two colour enums share values, so the cast keeps the colour.
    CIxoDialogTitleBar* bar = d->titleBar ? d->titleBar.data() : findChild<CIxoDialogTitleBar*>();
    if (bar)
        bar->setColor(CIxoDialogTitleBar::Color(color));
}

CIxoDialog::Color CIxoDialog::titleBarColor() const
{
    CIxoDialogTitleBar* bar = d->titleBar ? d->titleBar.data() : findChild<CIxoDialogTitleBar*>();
    return bar ? Color(bar->color()) : Blue;
}

QFrame* CIxoDialog::contentFrame() const { return cachedFrame(this, d->contentFrame, kContentFrameName); }

QFrame* CIxoDialog::bottomFrame() const { return cachedFrame(this, d->bottomFrame, kBottomFrameName); }

CIxoDialogTitleBar* CIxoDialog::titleBar() const
{
    // The const getter fills the cache through d, which can be written behind the pointer.
    if (!d->titleBar)
        d->titleBar = findChild<CIxoDialogTitleBar*>();
    return d->titleBar;
}

void CIxoDialog::setAlwaysOnTop(bool onTop)
{
    const Qt::WindowFlags flags =
        onTop ? windowFlags() | Qt::WindowStaysOnTopHint : windowFlags() & ~Qt::WindowStaysOnTopHint;
    // setWindowFlags would hide a shown dialog, and hiding ends its exec():
    // a native window takes the new flag as it stands.
    if (QWindow* native = windowHandle()) {
        // overrideWindowFlags records the flags on the widget without recreating the native
        // window, and the QWindow applies them directly.
        overrideWindowFlags(flags);
        native->setFlags(flags);
        return;
    }
    setWindowFlags(flags);
}

bool CIxoDialog::isAlwaysOnTop() const { return windowFlags().testFlag(Qt::WindowStaysOnTopHint); }

void CIxoDialog::childEvent(QChildEvent* event)
{
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = event->child();
        // A child is recognised by the name it has when this event arrives. A frame named later is
        // still found by contentFrame() and bottomFrame() through the name search.
        const QString name = child->objectName();
        if (name == QLatin1String(kContentFrameName)) {
            child->setProperty(IxoStyle::kStyleRoleProperty,
                               QStringLiteral("ixo.commonuilibrary.window.dialog.contentFrame"));
            auto* widget = qobject_cast<QWidget*>(child);
            d->contentFrame = widget;
            // These 40-pixel sides match the margin the header fitting keeps on each side of its
            // wrapping area.
            if (widget)
                widget->setContentsMargins(kContentSideMargin, 0, kContentSideMargin, 0);
        } else if (name == QLatin1String(kBottomFrameName)) {
            child->setProperty(IxoStyle::kStyleRoleProperty,
                               QStringLiteral("ixo.commonuilibrary.window.dialog.bottomFrame"));
            // A bottomFrame that is not a QFrame is still cached, and bottomFrame() then answers
            // null.
            d->bottomFrame = qobject_cast<QWidget*>(child);
        }
    }
    QDialog::childEvent(event);
}

void CIxoDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Window));
    // The body's edge: the caption and button rows draw their own, and the
    // content frame's sides stand inside the dialog. Without it a dialog
    // over a white page would have no sides where no shadow shows.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawLine(0, 0, 0, height() - 1);
    painter.drawLine(width() - 1, 0, width() - 1, height() - 1);
}

void CIxoDialog::resizeEvent(QResizeEvent* event)
{
    QStyleOption option;
    option.initFrom(this);
    QStyleHintReturnMask mask;
    // A style that gives no mask leaves the current one in place.
    if (style()->styleHint(QStyle::SH_WindowFrame_Mask, &option, this, &mask))
        setMask(mask.region);
    QDialog::resizeEvent(event);
}

void CIxoDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Fitting comes first because centring uses the size it leaves.
    fitToContents();
    centreOnReferenceWindow();
}

void CIxoDialog::fitToContents()
{
    const QRect header = ixoFitDialogHeaders(this, this);
    if (header.isValid())
        setMinimumWidth(header.width());
    adjustSize();
    resize(size());
    updateGeometry();
}

void CIxoDialog::centreOnReferenceWindow()
{
    QWidget* reference = parentWidget() ? parentWidget()->window() : referenceWindowWithoutParent(this);
    // Starts at the origin with the dialog's size, and is moved so that its centre meets the
    // reference's. Example: a 400 by 300 dialog over a reference spanning 0 to 1279 by 0 to 799
    // gets centre (639, 399) and top-left (440, 250).
    QRect placed(QPoint(0, 0), size());
    QPoint centre(0, 0);
    if (reference) {
        centre = reference->frameGeometry().center();
        placed.moveCenter(centre);
    }
    const QRect area = ixoWorkAreaAt(centre);
    const bool referenceShown = !reference || !reference->isHidden();
    // The placement is kept only when it lies wholly in the work area, the reference is visible
    // and a centre was found. Without a reference the centre stays (0, 0), so that case always
    // falls through.
    if (area.contains(placed) && referenceShown && centre != QPoint(0, 0)) {
        setGeometry(placed);
        return;
    }
    // Otherwise the work area's centre is used, unless the reference is hidden but still within
    // the window system's range, in which case its own centre is used.
    centre = area.center();
    if (reference && reference->isHidden() && !reference->testAttribute(Qt::WA_OutsideWSRange))
        centre = reference->frameGeometry().center();
    placed.moveCenter(centre);
    setGeometry(placed);
}

bool CIxoDialog::winEvent(WinWindows::MSG*, long*)
{
    return false;
}
