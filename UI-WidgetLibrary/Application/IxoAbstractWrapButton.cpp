#include "UI-WidgetLibrary/Application/IxoAbstractWrapButton.h"

#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtMath>

class CIxoAbstractWrapButtonPrivate : public CIxoWidgetPrivate
{
public:
    explicit CIxoAbstractWrapButtonPrivate(CIxoAbstractWrapButton* owner)
        : CIxoWidgetPrivate(owner), q(owner)
    {
    }

    virtual QRect labelRect() const;
    bool isRichText() const;
    // The label's text for a width; *tip becomes the whole text as it reads
    // when the result is shorter, else empty.
    QString elidedText(const QFontMetrics& metrics, int width, QString* tip) const;
    // Where the label's text stands, in the button.
    QRect shownTextRect() const;
    virtual QRect labelGeometry() const { return label ? label->geometry() : QRect(); }
    QSize sizeFromLabel(const QSize& size) const;
    // Height of the label's text at the label's width, kept until the width,
    // text, font or wrapping changes.
    int cachedHeightForWidth(int labelWidth);
    void forgetHeight()
    {
        cachedHeight = -1;
        cachedWidth = -1;
    }

    CIxoAbstractWrapButton* q;
    CWrapLabel* label = nullptr;
    int cachedHeight = -1;
    int cachedWidth = -1;
    int lastPaintWidth = -1;
    QString text;
    Qt::TextElideMode elideMode = Qt::ElideRight;
};

static int focusHMargin(const QWidget* w)
{
    return w->style()->pixelMetric(QStyle::PM_FocusFrameHMargin);
}

static int focusVMargin(const QWidget* w)
{
    return w->style()->pixelMetric(QStyle::PM_FocusFrameVMargin);
}

QRect CIxoAbstractWrapButtonPrivate::labelRect() const
{
    // Inside the focus frame's room, which the size hints keep around the
    // label: the frame never runs over the text.
    const int indent = q->labelIndent();
    const int hm = focusHMargin(q);
    const int vm = focusVMargin(q);
    const QRect logical(QPoint(indent + hm, vm), QPoint(q->width() - 1 - hm, q->height() - 1 - vm));
    return QStyle::visualRect(q->layoutDirection(), q->rect(), logical);
}

bool CIxoAbstractWrapButtonPrivate::isRichText() const
{
    return label->textFormat() == Qt::RichText
           || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
}

QString CIxoAbstractWrapButtonPrivate::elidedText(const QFontMetrics& metrics, int width, QString* tip) const
{
    if (!isRichText()) {
        const QString elided = metrics.elidedText(text, elideMode, width);
        *tip = elided != text ? text : QString();
        return elided;
    }
    // Rich text is elided as it reads, not as it is written: the characters
    // that stay keep their formatting and links.
    QTextDocument document;
    document.setDefaultFont(label->font());
    document.setHtml(text);
    const QString reads = document.toPlainText();
    const QString elided = metrics.elidedText(reads, elideMode, width);
    if (elided == reads) {
        tip->clear();
        return text;
    }
    *tip = reads;
    int kept = 0;
    while (kept < elided.size() && kept < reads.size() && elided.at(kept) == reads.at(kept))
        ++kept;
    const int keptAtEnd = qMax(0, elided.size() - kept - 1);
    QTextCursor cursor(&document);
    cursor.setPosition(kept);
    cursor.setPosition(reads.size() - keptAtEnd, QTextCursor::KeepAnchor);
    cursor.insertText(QString(QChar(0x2026)));
    return document.toHtml();
}

QRect CIxoAbstractWrapButtonPrivate::shownTextRect() const
{
    const QRect room = label->contentsRect();
    const Qt::Alignment alignment = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (isRichText()) {
        // Laid out as the label lays out rich text: a document at the
        // label's width when it wraps, bold and all.
        QTextDocument document;
        document.setDefaultFont(label->font());
        document.setDocumentMargin(0);
        document.setHtml(label->text());
        if (label->wordWrap())
            document.setTextWidth(room.width());
        const QSize size(qCeil(document.idealWidth()), qCeil(document.size().height()));
        return QStyle::alignedRect(Qt::LeftToRight, alignment, size, room).translated(label->pos());
    }
    int flags = int(alignment);
    if (label->wordWrap())
        flags |= Qt::TextWordWrap;
    return label->fontMetrics().boundingRect(room, flags, label->text()).translated(label->pos());
}

QSize CIxoAbstractWrapButtonPrivate::sizeFromLabel(const QSize& size) const
{
    if (label && !label->text().isEmpty())
        return QSize(size.width() + q->labelIndent() + 2 * focusHMargin(q),
                     size.height() + 2 * focusVMargin(q));
    return q->indicatorSize();
}

int CIxoAbstractWrapButtonPrivate::cachedHeightForWidth(int labelWidth)
{
    if (cachedHeight == -1 || cachedWidth != labelWidth) {
        cachedHeight = label->heightForWidth(labelWidth);
        cachedWidth = labelWidth;
    }
    return cachedHeight;
}

CWrapLabel::CWrapLabel(QWidget* parent)
    : QLabel(parent, Qt::WindowFlags())
{
    const bool bOk = connect(this, &QLabel::linkActivated, this, &CWrapLabel::onLinkClicked);
    Q_ASSERT_X(bOk, "CWrapLabel::CWrapLabel", "connect() failed");
    Q_UNUSED(bOk);
    if (QApplication::layoutDirection() == Qt::RightToLeft)
        alignFor(Qt::RightToLeft);
}

void CWrapLabel::alignFor(Qt::LayoutDirection direction)
{
    // The text stands next to the indicator: on the right in a right-to-left
    // layout, else where a label puts it; centred in height either way, as
    // the indicator's place is reckoned.
    setAlignment((direction == Qt::RightToLeft ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft)
                 | Qt::AlignVCenter);
}

void CWrapLabel::onLinkClicked(const QString& /*strLink*/)
{
    m_bLinkClicked = true;
}

bool CWrapLabel::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: {
        const bool bResult = QLabel::event(e);
        if (!m_bLinkClicked) {
            // Not a link: let the button underneath take the click.
            e->ignore();
            return false;
        }
        m_bLinkClicked = false;
        // The link took the click: the button must neither toggle nor stay
        // pressed from the press that reached it.
        e->accept();
        if (auto* button = qobject_cast<QAbstractButton*>(parentWidget()))
            button->setDown(false);
        return bResult;
    }
    case QEvent::ContextMenu:
        e->ignore();
        return true;
    case QEvent::LayoutDirectionChange:
        // Every change counts, not only the direction the label was made in.
        alignFor(layoutDirection());
        return QLabel::event(e);
    default:
        return QLabel::event(e);
    }
}

CIxoAbstractWrapButton::CIxoAbstractWrapButton(QWidget* parent)
    : QAbstractButton(parent), d(new CIxoAbstractWrapButtonPrivate(this))
{
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label);
    setSizePolicy(policy);
    d->label = new CWrapLabel(this);
    d->label->setFocusPolicy(Qt::NoFocus);
    d->label->setVisible(true);
    d->label->installEventFilter(this);
    connect(d->label, &QLabel::linkActivated, this, &CIxoAbstractWrapButton::linkActivated);
    connect(d->label, &QLabel::linkHovered, this, &CIxoAbstractWrapButton::linkHovered);
}

CIxoAbstractWrapButton::~CIxoAbstractWrapButton()
{
    if (d->label)
        d->label->removeEventFilter(this);
    delete d;
    d = nullptr;
}

QLabel* CIxoAbstractWrapButton::label() const
{
    return d->label;
}

bool CIxoAbstractWrapButton::wordWrap() const
{
    return d->label->wordWrap();
}

void CIxoAbstractWrapButton::setWordWrap(bool bWrap)
{
    d->label->setWordWrap(bWrap);
    d->forgetHeight();
    d->lastPaintWidth = -1;
    updateGeometry();
    update();
}

QString CIxoAbstractWrapButton::text() const
{
    return d->text;
}

void CIxoAbstractWrapButton::setText(const QString& text)
{
    d->text = text;
    d->label->setText(text);
    // A new text lays out anew, even at the same width.
    d->forgetHeight();
    d->lastPaintWidth = -1;
    updateGeometry();
    update();
}

Qt::TextElideMode CIxoAbstractWrapButton::elideMode() const
{
    return d->elideMode;
}

void CIxoAbstractWrapButton::setElideMode(Qt::TextElideMode mode)
{
    d->elideMode = mode;
}

void CIxoAbstractWrapButton::initStyleOption(QStyleOptionButton* option) const
{
    if (!option)
        return;
    option->initFrom(this);
    option->text = d->text;
    option->icon = icon();
    option->iconSize = iconSize();
    if (isDown())
        option->state |= QStyle::State_Sunken;
    option->state |= isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (d->label->underMouse() || underMouse())
        option->state |= QStyle::State_MouseOver;
}

QSize CIxoAbstractWrapButton::sizeHint() const
{
    return d->sizeFromLabel(d->label->sizeHint());
}

QSize CIxoAbstractWrapButton::minimumSizeHint() const
{
    return d->sizeFromLabel(d->label->minimumSizeHint());
}

int CIxoAbstractWrapButton::heightForWidth(int width) const
{
    return d->label->heightForWidth(width - labelIndent() - 2 * focusHMargin(this))
           + 2 * focusVMargin(this);
}

bool CIxoAbstractWrapButton::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Resize:
    case QEvent::LayoutDirectionChange:
        d->label->setGeometry(d->labelRect());
        updateGeometry();
        break;
    case QEvent::PaletteChange:
        d->label->setPalette(palette());
        d->label->update();
        break;
    case QEvent::FontChange:
        d->label->setFont(font());
        d->forgetHeight();
        d->lastPaintWidth = -1;
        break;
    case QEvent::EnabledChange:
        d->label->setEnabled(isEnabled());
        break;
    default:
        break;
    }
    return QAbstractButton::event(e);
}

bool CIxoAbstractWrapButton::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == d->label && (e->type() == QEvent::Enter || e->type() == QEvent::Leave))
        update();
    return QAbstractButton::eventFilter(watched, e);
}

bool CIxoAbstractWrapButton::hitButton(const QPoint& pos) const
{
    const QRect geometry = d->label->geometry();
    int flags = 0;
    if (d->label->wordWrap())
        flags |= Qt::TextWordWrap;
    // Rich text is measured as it shows, without its markup.
    const QString shown = d->isRichText() ? QTextDocumentFragment::fromHtml(d->text).toPlainText() : d->text;
    const QRect br = d->label->fontMetrics().boundingRect(geometry, flags, shown);
    const QRect logical(QPoint(0, 0),
                        QPoint(labelIndent() + 2 * focusHMargin(this) + br.width() - 1, height() - 1));
    return QStyle::visualRect(layoutDirection(), rect(), logical).contains(pos);
}

void CIxoAbstractWrapButton::paintEvent(QPaintEvent* /*e*/)
{
    QStyleOptionButton o;
    initStyleOption(&o);
    const bool bHasText = !o.text.isEmpty();
    const bool bEnabledLook = o.palette.currentColorGroup() != QPalette::Disabled;
    const QSize ind = indicatorSize();
    int indicatorTop = o.rect.top() + (o.rect.height() - ind.height()) / 2;
    int referenceLine = o.rect.height() / 2;

    if (bHasText) {
        if (d->label->wordWrap()) {
            if (d->label->text() != o.text)
                d->label->setText(o.text);
        } else if (o.rect.width() != d->lastPaintWidth) {
            // Elide to the button's own width: a partial repaint (the label
            // repainting itself) must not shorten the text.
            d->lastPaintWidth = o.rect.width();
            QString tip;
            // The label's room: the button less the indent and the focus
            // frame's room on both sides.
            const int room = d->lastPaintWidth - labelIndent() - 2 * focusHMargin(this);
            const QString elided = d->elidedText(o.fontMetrics, room, &tip);
            if (d->label->text() != elided)
                d->label->setText(elided);
            d->label->setToolTip(tip);
        }
        const QRect g = d->labelGeometry();
        // The text block as the label lays it out at its own width: the
        // button's height for width measures a narrower label.
        const int th = d->cachedHeightForWidth(g.width());
        referenceLine = (g.top() + g.bottom()) / 2 - (th + 1) / 2 + (o.fontMetrics.height() + 1) / 2;
        indicatorTop = qMax(referenceLine - ind.height() / 2, 0);
    }

    QPainter painter(this);
    // The indicator carries the button's palette, and an enabled look (a
    // read-only box) draws it enabled whatever the style reads.
    QStyleOptionButton indicator;
    indicator.rect = QStyle::visualRect(layoutDirection(), rect(), QRect(QPoint(0, indicatorTop), ind));
    indicator.state = o.state;
    indicator.palette = o.palette;
    if (bEnabledLook)
        indicator.state |= QStyle::State_Enabled;
    style()->drawPrimitive(indicatorElement(), &indicator, &painter, this);

    if (!o.icon.isNull()) {
        const QSize iconSz = o.iconSize;
        const int top = qMax(referenceLine - iconSz.height() / 2, 0);
        const int left = o.rect.left() + ind.width() + iconSpacing();
        const QRect iconRect = QStyle::visualRect(layoutDirection(), rect(), QRect(QPoint(left, top), iconSz));
        const QPixmap pixmap =
            o.icon.pixmap(iconSz, bEnabledLook ? QIcon::Normal : QIcon::Disabled, QIcon::Off);
        painter.drawPixmap(iconRect, pixmap);
    }

    if ((o.state & QStyle::State_HasFocus) && bHasText) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(o);
        // Around the text with the focus margins' room, inside the button:
        // never through the text, never cut off.
        focus.rect = d->shownTextRect()
                         .adjusted(-focusHMargin(this), -focusVMargin(this), focusHMargin(this), focusVMargin(this))
                         .intersected(rect());
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}
