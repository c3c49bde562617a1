#include "UI-WidgetLibrary/Application/IxoOverlappingLabel.h"

#include "UI-WidgetLibrary/Application/DrawUtils.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"
#include "UI-WidgetLibrary/Application/LabelSizing.h"

#include <QPainter>

class CIxoOverlappingLabelPrivate : public CIxoWidgetPrivate
{
public:
    using CIxoWidgetPrivate::CIxoWidgetPrivate;

    Qt::Alignment alignment = Qt::Alignment(QFlag(Qt::AlignLeft | Qt::TextWordWrap));
    QString text;
    int lineSpacing = 0;
};

namespace {

// Room kept on the sides of right-to-left text, whose wrapped lines the
// drawing shifts by half an "x".
int xWidth(const QFontMetrics& metrics)
{
    return metrics.horizontalAdvance(QLatin1Char('x'));
}

} // namespace

CIxoOverlappingLabel::CIxoOverlappingLabel(QWidget* parent)
    : QWidget(parent)
{
    d = new CIxoOverlappingLabelPrivate(this);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::Label);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

CIxoOverlappingLabel::~CIxoOverlappingLabel()
{
    delete d;
    d = nullptr;
}

QString CIxoOverlappingLabel::styleRole() const
{
    return QStringLiteral("ixo.commonuilibrary.custom.overlappinglabel");
}

QString CIxoOverlappingLabel::text() const { return d->text; }

void CIxoOverlappingLabel::setText(const QString& text)
{
    d->text = text;
    updateGeometry();
    update();
}

int CIxoOverlappingLabel::lineSpacing() const { return d->lineSpacing; }

void CIxoOverlappingLabel::setLineSpacing(int spacing)
{
    if (spacing >= fontMetrics().height() - 1)
        return;
    d->lineSpacing = spacing;
    updateGeometry();
    update();
}

Qt::Alignment CIxoOverlappingLabel::alignment() const { return d->alignment; }

void CIxoOverlappingLabel::setAlignment(Qt::Alignment alignment)
{
    d->alignment = alignment;
    updateGeometry();
    update();
}

// Lines may overlap, but never by more than a whole line.
int CIxoOverlappingLabel::effectiveLineSpacing(const QFontMetrics& metrics) const
{
    const int lineHeight = metrics.lineSpacing();
    return d->lineSpacing + lineHeight < 0 ? -lineHeight : d->lineSpacing;
}

QRect CIxoOverlappingLabel::textBounds(const QFontMetrics& metrics, const QRect& rect) const
{
    // Measured as drawn: a word too long for a line breaks inside it.
    Q_UNUSED(metrics); // the label's own font, which every caller measures with
    return CommonUILibrary::textWrapBounds(font(), rect, static_cast<int>(d->alignment) | Qt::TextWordWrap,
                                           labelSizingText(d->text));
}

int CIxoOverlappingLabel::heightWithSpacing(const QFontMetrics& metrics, const QRect& bounds) const
{
    int height = qMax(bounds.height(), 0);
    // n wrapped lines measure n line spacings less one leading; dividing by
    // the bare font height would miscount them when the leading is not zero.
    const int lines = metrics.lineSpacing() > 0 ? (bounds.height() + metrics.leading()) / metrics.lineSpacing() : 0;
    if (lines >= 2)
        height += (lines - 1) * effectiveLineSpacing(metrics);
    return height;
}

QSize CIxoOverlappingLabel::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const QRect bounds = textBounds(metrics, QRect(0, 0, width(), height()));
    QSize size(bounds.width(), heightWithSpacing(metrics, bounds));
    if (layoutDirection() == Qt::RightToLeft)
        size.rwidth() += xWidth(metrics);
    size.rheight() += 4;
    return size;
}

QSize CIxoOverlappingLabel::minimumSizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    // One pixel wide, so that the text breaks at every word (and no word
    // inside itself).
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, 1, 0), static_cast<int>(d->alignment) | Qt::TextWordWrap, labelSizingText(d->text));
    QSize size(bounds.width(), metrics.height());
    if (layoutDirection() == Qt::RightToLeft)
        size.rwidth() += xWidth(metrics);
    size.rheight() += 4;
    return size;
}

int CIxoOverlappingLabel::heightForWidth(int width) const
{
    const QFontMetrics metrics(font());
    if (layoutDirection() == Qt::RightToLeft)
        width -= xWidth(metrics);
    const QRect bounds = textBounds(metrics, QRect(0, 0, width, 0));
    return qMax(heightWithSpacing(metrics, bounds) + 4, 0);
}

void CIxoOverlappingLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect rect(0, 0, width(), height());
    if (layoutDirection() == Qt::RightToLeft) {
        const int half = xWidth(fontMetrics()) / 2;
        rect.adjust(half, 0, -half, 0);
    }
    CommonUILibrary::drawTextWithLineSpacing(&painter, rect, static_cast<int>(d->alignment) | Qt::TextWordWrap,
                                             d->text, effectiveLineSpacing(fontMetrics()));
}
