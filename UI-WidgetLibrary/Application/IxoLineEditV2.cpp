/*
 * Extends QLineEdit with a clear button at the trailing edge and an optional filter pixmap at the
 * leading edge. Both are children that layoutButtons places on show, on resize and on icon
 * changes. A private object holds the children and flags, and event() skips its own handling while
 * that object does not exist. paintEvent draws the frame through the overridable paintFrame and
 * the guide text, then lets QLineEdit draw the text. Size hints grow by the visible icons plus a
 * margin, and input-method events keep a composing flag that hides the guide text.
 */
#include "UI-WidgetLibrary/Application/IxoLineEditV2.h"

#include "UI-WidgetLibrary/Application/IxoEditContextMenu.h"
#include "UI-WidgetLibrary/Application/IxoLineEditCommon.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoStyleSharing.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QToolButton>
#include <QVariant>

class CIxoLineEditV2Private : public CIxoWidgetPrivate
{
public:
    explicit CIxoLineEditV2Private(CIxoLineEditV2* owner)
        : CIxoWidgetPrivate(owner), filterLabel(new QLabel(owner)), clearButton(new QToolButton(owner))
    {
        // The cursor stays the arrow until mouseMoveEvent finds the pointer over the text area.
        owner->unsetCursor();
        // QLineEdit draws no frame of its own; paintEvent paints it through paintFrame instead.
        owner->setFrame(false);
        // The filter repaints the edit when the button gains or loses focus, and resets the cursor
        // when the pointer enters the button.
        clearButton->installEventFilter(owner);
        filterLabel->hide();
        clearButton->setIcon(QApplication::style()->standardIcon(IxoStyle::SP_LineEditClear));
        clearButton->setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.toolbutton.icononly"));
        clearButton->setObjectName(QStringLiteral("CIxoLineEditV2::clearButton"));
        // The button stays hidden until setIcon gives it an icon.
        clearButton->hide();
        // A click empties the edit; under auto-hide, the resulting textChanged then hides the
        // button again.
        const bool ok = QObject::connect(clearButton, &QToolButton::clicked, owner, &QLineEdit::clear);
        Q_ASSERT_X(ok, "CIxoLineEditV2Private::CIxoLineEditV2Private", "connect() failed");
        Q_UNUSED(ok);
        clearButton->setToolTip(IxoLineEditCommon::clearToolTip());
    }

    QLabel* filterLabel;
    QToolButton* clearButton;
    bool iconAutoHide = false;
    QString guideText;
    bool filterLook = false;
    bool hasFilterPixmap = false;
    // True while an input method holds pre-edit text, which text() does not contain yet.
    bool composing = false;
};

CIxoLineEditV2::CIxoLineEditV2(QWidget* parent) : QLineEdit(parent)
{
    // Children announce themselves while the private object is being made.
    d = new CIxoLineEditV2Private(this);
    setProperty("com_brelt_fontRole", QStringLiteral("widgetlibrary.lineedit.textfield.text"));
    setAttribute(Qt::WA_Hover);
    setAttribute(Qt::WA_MouseTracking);
}

CIxoLineEditV2::~CIxoLineEditV2()
{
    delete d;
    d = nullptr;
}

bool CIxoLineEditV2::iconAutoHide() const
{
    return d->iconAutoHide;
}

void CIxoLineEditV2::setIconAutoHide(bool bOn)
{
    d->iconAutoHide = bOn;
    if (bOn) {
        // UniqueConnection keeps repeated calls from connecting the slot twice, and the direct
        // call matches the button to the current text.
        connect(this, &QLineEdit::textChanged, this, &CIxoLineEditV2::onButtonAutoHide, Qt::UniqueConnection);
        onButtonAutoHide(text());
    } else {
        // Switching auto-hide off leaves the button as it last was.
        disconnect(this, &QLineEdit::textChanged, this, &CIxoLineEditV2::onButtonAutoHide);
    }
}

void CIxoLineEditV2::onButtonAutoHide(const QString& text)
{
    // Without an icon the button is left as it is; with one, it shows only while there is text.
    if (!d->clearButton->icon().isNull())
        d->clearButton->setVisible(!text.isEmpty());
}

QIcon CIxoLineEditV2::icon() const
{
    return d->clearButton->icon();
}

void CIxoLineEditV2::setIcon(const QIcon& icon)
{
    // A null icon hides the button. With auto-hide on, showing the button is left to text changes.
    if (icon.isNull())
        d->clearButton->hide();
    d->clearButton->setIcon(icon);
    if (!d->iconAutoHide)
        d->clearButton->show();
}

QPixmap CIxoLineEditV2::filterPixmap() const
{
    return d->hasFilterPixmap ? d->filterLabel->pixmap(Qt::ReturnByValue) : QPixmap();
}

void CIxoLineEditV2::setFilterPixmap(const QPixmap& pixmap)
{
    // This flag, not the label, decides what filterPixmap returns and whether grownHint uses the
    // filter margin.
    d->hasFilterPixmap = !pixmap.isNull();
    d->filterLabel->setVisible(d->hasFilterPixmap);
    d->filterLabel->setPixmap(pixmap);
    layoutButtons();
    repaint();
}

QSize CIxoLineEditV2::iconSize() const
{
    return d->clearButton->iconSize();
}

void CIxoLineEditV2::setIconSize(const QSize& size)
{
    d->clearButton->setIconSize(size);
    layoutButtons();
}

QString CIxoLineEditV2::guideText() const
{
    return d->guideText;
}

void CIxoLineEditV2::setGuideText(const QString& text)
{
    d->guideText = text;
    update();
}

bool CIxoLineEditV2::filterLook() const
{
    return d->filterLook;
}

void CIxoLineEditV2::setFilterLook(bool bOn)
{
    d->filterLook = bOn;
    d->filterLabel->setVisible(bOn);
    repaint();
}

QToolButton* CIxoLineEditV2::clearButton() const
{
    return d->clearButton;
}

QLabel* CIxoLineEditV2::filterLabel() const
{
    return d->filterLabel;
}

QRect CIxoLineEditV2::textRect() const
{
    QStyleOptionFrame option;
    initStyleOption(&option);
    // The option's rect is set to the whole widget, so the style returns the contents area of the
    // full frame.
    option.rect = rect();
    return style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
}

bool CIxoLineEditV2::isGuideTextShown() const
{
    // Pre-edit text counts as content, so the guide text is gone while composing even though
    // text() is still empty.
    return text().isEmpty() && !d->guideText.isEmpty() && !d->composing;
}

void CIxoLineEditV2::layoutButtons()
{
    // Example: width 200, height 30, margin 4 and a 16x16 icon place the button at x 179, y 7.
    // visualRect mirrors that position for right-to-left layouts.
    const int c = style()->pixelMetric(IxoStyle::PM_LineEditFilterMargin, nullptr, this);
    const QSize button = d->clearButton->iconSize();
    const QRect buttonRect(width() - 1 - c - button.width(), height() / 2 - button.height() / 2, button.width(),
                           button.height());
    d->clearButton->setGeometry(QStyle::visualRect(layoutDirection(), rect(), buttonRect));
    const QPixmap filter = d->filterLabel->pixmap(Qt::ReturnByValue);
    // The label is placed only when it holds a pixmap; filter look alone shows an unplaced label.
    if (!filter.isNull()) {
        const QRect filterRect(c, height() / 2 - filter.height() / 2, filter.width(), filter.height());
        d->filterLabel->setGeometry(QStyle::visualRect(layoutDirection(), rect(), filterRect));
    }
}

QSize CIxoLineEditV2::grownHint(QSize hint) const
{
    if (d->clearButton->isVisible()) {
        hint.rwidth() += d->clearButton->iconSize().width();
        hint.setHeight(qMax(hint.height(), d->clearButton->iconSize().height()));
    }
    const QPixmap filter = d->filterLabel->pixmap(Qt::ReturnByValue);
    if (d->filterLabel->isVisible() && !filter.isNull()) {
        hint.rwidth() += filter.width();
        hint.setHeight(qMax(hint.height(), filter.height()));
    }
    // Filter look or a filter pixmap uses the filter margin, otherwise the frame width is used.
    // Example: a 100x20 hint, a visible 16x16 button, a 12x12 filter and margin 4 give 136x28.
    const int m = (d->filterLook || d->hasFilterPixmap)
                      ? style()->pixelMetric(IxoStyle::PM_LineEditFilterMargin, nullptr, this)
                      : style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    return hint + QSize(2 * m, 2 * m);
}

QSize CIxoLineEditV2::sizeHint() const
{
    return grownHint(QLineEdit::sizeHint());
}

QSize CIxoLineEditV2::minimumSizeHint() const
{
    return grownHint(QLineEdit::minimumSizeHint());
}

void CIxoLineEditV2::mouseMoveEvent(QMouseEvent* e)
{
    // The I-beam shows only over the text area, never over the clear button or the filter pixmap.
    if (textRect().contains(e->pos()))
        setCursor(Qt::IBeamCursor);
    else
        unsetCursor();
    QLineEdit::mouseMoveEvent(e);
}

void CIxoLineEditV2::leaveEvent(QEvent* e)
{
    unsetCursor();
    QLineEdit::leaveEvent(e);
}

bool CIxoLineEditV2::eventFilter(QObject* watched, QEvent* e)
{
    // d is checked because the button's events can arrive before the private object is assigned or
    // after it is deleted.
    if (d && watched == d->clearButton) {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::FocusOut)
            repaint();
        else if (e->type() == QEvent::Enter)
            unsetCursor();
    }
    return QLineEdit::eventFilter(watched, e);
}

bool CIxoLineEditV2::event(QEvent* e)
{
    IxoStyleSharing::passStyleToChildren(this, e, QEvent::ChildAdded);
    // No private object while it is made and after it is gone.
    if (!d)
        return QLineEdit::event(e);
    switch (e->type()) {
    case QEvent::Show:
        // Without a selection, the start of the text is what shows first.
        if (!hasSelectedText())
            setCursorPosition(0);
        layoutButtons();
        break;
    case QEvent::InputMethod: {
        const QString preedit = static_cast<QInputMethodEvent*>(e)->preeditString();
        // The signal carries the pre-edit text too. The immediate repaint makes the guide text go
        // or return together with it.
        d->composing = !preedit.isEmpty();
        emit inputTextChanged(text() + preedit);
        repaint();
        break;
    }
    case QEvent::LanguageChange:
        // The tool tip is translated again when the language changes.
        d->clearButton->setToolTip(IxoLineEditCommon::clearToolTip());
        break;
    default:
        break;
    }
    return QLineEdit::event(e);
}

void CIxoLineEditV2::resizeEvent(QResizeEvent* e)
{
    QLineEdit::resizeEvent(e);
    layoutButtons();
}

void CIxoLineEditV2::paintFrame(QPainter* painter, const QStyleOptionFrame& option)
{
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, painter, this);
}

void CIxoLineEditV2::paintEvent(QPaintEvent* e)
{
    {
        // The painter lives in this inner scope, so it ends before QLineEdit::paintEvent opens its
        // own painter on the widget.
        QStyleOptionFrame option;
        option.initFrom(this);
        option.lineWidth = 1;
        option.features = QStyleOptionFrame::None;
        QPainter painter(this);
        paintFrame(&painter, option);
        if (isGuideTextShown()) {
            // The guide area is inset 3 pixels on each side and elided 6 pixels narrower still: a
            // 120-wide text rect gives a 114-wide area eliding at 108.
            const QRect area = textRect().adjusted(3, 0, -3, 0);
            IxoLineEditCommon::paintGuideText(&painter, this, area, area.width() - 6, d->guideText,
                                              int(alignment()), option.palette);
        }
    }
    QLineEdit::paintEvent(e);
}

void CIxoLineEditV2::contextMenuEvent(QContextMenuEvent* e)
{
    // The library's edit menu replaces QLineEdit's own.
    IxoEditContextMenu::execForLineEdit(this, e->globalPos());
}
