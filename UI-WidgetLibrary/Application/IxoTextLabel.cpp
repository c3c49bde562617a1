/*
 * Implements the style-painted label. Most setters store into the private part and call update;
 * setText also calls updateGeometry, because the text drives the size hints. paintEvent hands
 * text, alignment, fade and shadow to the style as a CTextLabelStyleOption under CE_TextLabel, so
 * the look of fade and shadow belongs to the style. The size hints measure the text with the
 * widget's font metrics. The automatic tool tip shows the whole text only when the text is wider
 * than the label.
 */
#include "UI-WidgetLibrary/Application/IxoTextLabel.h"

#include "UI-WidgetLibrary/Application/IxoContent.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"
#include "UI-WidgetLibrary/Application/LabelSizing.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

class CIxoTextLabelPrivate : public CIxoWidgetPrivate
{
public:
    using CIxoWidgetPrivate::CIxoWidgetPrivate;

    QString text;
    bool fade = false;
    bool shadow = false;
    bool fadeTextToolTip = false;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    double opacity = 1.0;
};

namespace {

int twoCharacterWidth(const QFontMetrics& metrics)
{
    // Width of "XX" in the given metrics, the label's floor width.
    return metrics.size(Qt::TextShowMnemonic, QStringLiteral("XX")).width();
}

} // namespace

CIxoTextLabel::CIxoTextLabel(QWidget* parent)
    : QWidget(parent)
{
    d = new CIxoTextLabelPrivate(this);
    setMinimumWidth(twoCharacterWidth(fontMetrics()));
}

CIxoTextLabel::~CIxoTextLabel()
{
    delete d;
    d = nullptr;
}

QString CIxoTextLabel::styleRole() const
{
    return QStringLiteral("ixo.commonuilibrary.custom.shadowlabel");
}

QString CIxoTextLabel::text() const { return d->text; }

void CIxoTextLabel::setText(const QString& text)
{
    d->text = text;
    updateGeometry();
    update();
}

bool CIxoTextLabel::fade() const { return d->fade; }

void CIxoTextLabel::setFade(bool enabled)
{
    d->fade = enabled;
    update();
}

bool CIxoTextLabel::shadow() const { return d->shadow; }

void CIxoTextLabel::setShadow(bool enabled)
{
    d->shadow = enabled;
    update();
}

bool CIxoTextLabel::fadeTextToolTip() const { return d->fadeTextToolTip; }

void CIxoTextLabel::setFadeTextToolTip(bool enabled) { d->fadeTextToolTip = enabled; }

Qt::Alignment CIxoTextLabel::alignment() const { return d->alignment; }

void CIxoTextLabel::setAlignment(Qt::Alignment alignment)
{
    d->alignment = alignment;
    update();
}

double CIxoTextLabel::opacity() const { return d->opacity; }

void CIxoTextLabel::setOpacity(double opacity) { d->opacity = opacity; }

QSize CIxoTextLabel::sizeHint() const
{
    ensurePolished();
    QStyleOption option;
    option.initFrom(this);
    // Measured without wrapping in an unbounded rectangle, so the width is that of the longest
    // line of labelSizingText's version of the text.
    const QRect bounds = option.fontMetrics.boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
                                                         static_cast<int>(d->alignment), labelSizingText(d->text));
    return QSize(bounds.width(), qMax(bounds.height(), 0));
}

QSize CIxoTextLabel::minimumSizeHint() const
{
    QSize size = sizeHint();
    // A fading label may shrink to two characters' width; without fade, the minimum width is the
    // full text width.
    if (d->fade)
        size.setWidth(twoCharacterWidth(fontMetrics()));
    return size;
}

int CIxoTextLabel::heightForWidth(int width) const
{
    // Measured with word wrap added to the alignment, on the raw text and not on the sizing text.
    return QFontMetrics(font())
        .boundingRect(QRect(0, 0, width, QWIDGETSIZE_MAX), static_cast<int>(d->alignment | Qt::TextWordWrap), d->text)
        .height();
}

bool CIxoTextLabel::event(QEvent* event)
{
    // The label offers its own text only when no explicit tool tip is set, and only if the text is
    // wider than the label, such as 180 pixels of text in a 120-pixel label; the event still goes
    // on to QWidget::event.
    if (event->type() == QEvent::ToolTip && d->fadeTextToolTip && toolTip().isEmpty()) {
        if (fontMetrics().horizontalAdvance(d->text) > width())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), IxoContent::richFromPlain(d->text), this);
    }
    return QWidget::event(event);
}

void CIxoTextLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The opacity is set on the painter, so it reaches everything the style draws.
    painter.setOpacity(d->opacity);
    CTextLabelStyleOption option;
    option.initFrom(this);
    option.fade = d->fade;
    option.shadow = d->shadow;
    option.text = d->text;
    option.alignment = d->alignment;
    style()->drawControl(IxoStyle::CE_TextLabel, &option, &painter, this);
}
