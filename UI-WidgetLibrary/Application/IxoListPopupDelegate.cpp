/*
 * Draws popup list rows with a separator line above every row but the first, one or several lines
 * of text per item, and tool tips for texts that were elided. sizeHint gives every row the height
 * of the item with the most line breaks. mostLineBreaks counts that once per model and counts
 * again after forgetLineBreaks runs on any change signal of that model. fitLine serves both
 * painting branches and may widen a line's rectangle slightly before eliding.
 */
#include "UI-WidgetLibrary/Application/IxoListPopupDelegate.h"

#include "UI-WidgetLibrary/Application/IxoContent.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

const int kMinimumLineHeight = 19;
// A text this much wider than its place may borrow 3 pixels on each side
// before it is elided.
const int kWidenBelow = 14;
const int kWiden = 3;

// The rectangle a single line is drawn in and the line as drawn.
void fitLine(const QWidget* widget, QRect& rect, QString& line, Qt::TextElideMode mode)
{
    // Without a widget, the line and the rect are left unchanged.
    if (!widget)
        return;
    const QFontMetrics fm = widget->fontMetrics();
    const int over = fm.horizontalAdvance(line) - rect.width();
    // Example: a 105-pixel line in a 100-pixel rect is 5 over, so the rect grows to 106 and the
    // line is drawn whole. At 14 or more over, it is elided in the original width.
    if (over > 0 && over < kWidenBelow)
        rect.adjust(-kWiden, 0, kWiden, 0);
    line = fm.elidedText(line, mode, rect.width());
}

} // namespace

CIxoListPopupDelegate::CIxoListPopupDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QSize CIxoListPopupDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (!index.isValid())
        return QSize(0, 0);
    // Each line is at least 19 pixels high. Example: a 15-pixel font and at most 2 breaks make
    // every row 57 high, single-line rows included.
    const int lineHeight = qMax(option.fontMetrics.height(), kMinimumLineHeight);
    int height = lineHeight;
    if (const QAbstractItemModel* model = index.model()) {
        const int most = mostLineBreaks(model);
        if (most > 0)
            height = lineHeight * (most + 1);
    }
    return QSize(option.rect.width(), height);
}

int CIxoListPopupDelegate::mostLineBreaks(const QAbstractItemModel* model) const
{
    // A new model replaces the connections to the old one and drops the cached count.
    if (model != m_pCountedModel) {
        for (const QMetaObject::Connection& connection : qAsConst(m_modelConnections))
            disconnect(connection);
        m_modelConnections.clear();
        m_pCountedModel = model;
        m_mostLineBreaks = -1;
        // connect is not const, so this const method reaches it through a non-const pointer.
        auto* self = const_cast<CIxoListPopupDelegate*>(this);
        m_modelConnections = {
            connect(model, &QAbstractItemModel::dataChanged, self, &CIxoListPopupDelegate::forgetLineBreaks),
            connect(model, &QAbstractItemModel::rowsInserted, self, &CIxoListPopupDelegate::forgetLineBreaks),
            connect(model, &QAbstractItemModel::rowsRemoved, self, &CIxoListPopupDelegate::forgetLineBreaks),
            connect(model, &QAbstractItemModel::rowsMoved, self, &CIxoListPopupDelegate::forgetLineBreaks),
            connect(model, &QAbstractItemModel::modelReset, self, &CIxoListPopupDelegate::forgetLineBreaks),
            connect(model, &QAbstractItemModel::layoutChanged, self, &CIxoListPopupDelegate::forgetLineBreaks),
        };
    }
    // Only column 0 of the top-level rows is counted, by newline characters in each row's display
    // text.
    if (m_mostLineBreaks < 0) {
        int most = 0;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = model->data(model->index(row, 0), Qt::DisplayRole).toString();
            most = qMax(most, int(text.count(QLatin1Char('\n'))));
        }
        m_mostLineBreaks = most;
    }
    return m_mostLineBreaks;
}

void CIxoListPopupDelegate::forgetLineBreaks()
{
    m_mostLineBreaks = -1;
}

void CIxoListPopupDelegate::paint(QPainter* painter, const QStyleOptionViewItem& viewOption,
                                  const QModelIndex& index) const
{
    if (!index.isValid())
        return;
    // The style places the text by the item's own data, as for any styled row.
    QStyleOptionViewItem option(viewOption);
    initStyleOption(&option, index);
    // The pen is changed by the drawing below, so pen and brush are saved here and restored at the
    // end.
    const QPen savedPen = painter->pen();
    const QBrush savedBrush = painter->brush();
    // The parent supplies the style and the font when it is a widget; otherwise the application
    // style is used.
    const QWidget* widget = qobject_cast<const QWidget*>(parent());
    QStyle* style = widget ? widget->style() : QApplication::style();

    // The separator is a line in the AlternateBase colour along the top edge of each row after the
    // first.
    if (index.row() != 0) {
        painter->setPen(option.palette.color(QPalette::Current, QPalette::AlternateBase));
        painter->drawLine(option.rect.topLeft(), option.rect.topRight());
    }
    style->drawPrimitive(QStyle::PE_PanelItemViewRow, &option, painter, widget);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, painter, widget);
    QRect rect = style->subElementRect(QStyle::SE_ItemViewItemText, &option, widget);

    const QString text = index.data(Qt::DisplayRole).toString();
    const bool bEnabled = option.state & QStyle::State_Enabled;
    const bool bHighlighted = option.state & (QStyle::State_Selected | QStyle::State_HasFocus);
    const int breaks = text.count(QLatin1Char('\n'));
    if (breaks == 0) {
        QString line = text;
        fitLine(widget, rect, line, option.textElideMode);
        style->drawItemText(painter, rect, Qt::AlignLeft | Qt::AlignVCenter, option.palette, bEnabled, line,
                            bHighlighted ? QPalette::HighlightedText : QPalette::WindowText);
    } else {
        const int lineHeight = widget ? widget->fontMetrics().height() : option.fontMetrics.height();
        // The block of lines is centred vertically. With a 57-high rect, 2 breaks and 15-pixel
        // lines, it moves down (57 - 45) / 2 = 6.
        rect.translate(0, (rect.height() - (breaks + 1) * lineHeight) / 2);
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            QRect lineRect = rect;
            QString line = lines.at(i);
            fitLine(widget, lineRect, line, option.textElideMode);
            // The first line takes the window text colour and later lines the Light colour, unless
            // the row is selected or focused.
            const QPalette::ColorRole role = bHighlighted ? QPalette::HighlightedText
                                             : i == 0     ? QPalette::WindowText
                                                          : QPalette::Light;
            style->drawItemText(painter, lineRect, Qt::AlignLeft | Qt::AlignTop, option.palette, bEnabled, line,
                                role);
            rect.translate(0, lineHeight);
        }
    }
    painter->setPen(savedPen);
    painter->setBrush(savedBrush);
}

bool CIxoListPopupDelegate::helpEvent(QHelpEvent* e, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                                      const QModelIndex& index)
{
    if (!e || !pView)
        return false;
    if (e->type() != QEvent::ToolTip)
        return QAbstractItemDelegate::helpEvent(e, pView, option, index);
    // An explicit tool tip is shown as rich text whether or not the text is elided.
    const QVariant tip = index.data(Qt::ToolTipRole);
    if (tip.canConvert<QString>()) {
        QToolTip::showText(e->globalPos(), IxoContent::richFromPlain(tip.toString()), pView);
        return true;
    }
    const QVariant display = index.data(Qt::DisplayRole);
    if (!display.canConvert<QString>())
        return QAbstractItemDelegate::helpEvent(e, pView, option, index);
    const QString text = display.toString();
    QStyleOptionViewItem itemOption(option);
    initStyleOption(&itemOption, index);
    const QRect rect = pView->style()->subElementRect(QStyle::SE_ItemViewItemText, &itemOption, pView);
    // Otherwise the display text becomes a tool tip only when it would be elided in the item's
    // text rect; a fitting text hides any tip. Either way the event counts as handled.
    if (option.fontMetrics.elidedText(text, option.textElideMode, rect.width()) == text)
        QToolTip::hideText();
    else
        QToolTip::showText(e->globalPos(), IxoContent::richFromPlain(text), pView);
    return true;
}
