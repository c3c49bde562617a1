/*
 * Implements list rows for a graphics scene. A factory makes standard items, and each reads its
 * text and icon from a model index, paints them and, on its first paint, gets a selectable text
 * child. A process-wide map ties each held text item to its holder. takeTextItem moves an item
 * away from a holder scrolled out of the first view, never across scenes. Both classes'
 * destructors remove their map entries, so the map never names a deleted item.
 */
#include "IxoGraphicsListItems.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsView>
#include <QIcon>
#include <QMap>
#include <QModelIndex>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionGraphicsItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Each text item a standard item holds, to its holder. GUI thread only.
QMap<CGraphicsTextItem*, CIxoStandardItem*>& textItemOwners()
{
    // Keys and values are plain pointers; only adoptTextItem adds entries, and only takeTextItem
    // and the two destructors remove them.
    static QMap<CGraphicsTextItem*, CIxoStandardItem*> owners;
    return owners;
}

int iconSide()
{
    // The icon side comes from the application style, so the size hint, the pixmap and the text
    // offset all follow one metric.
    return QApplication::style()->pixelMetric(QStyle::PM_ListViewIconSize, nullptr, nullptr);
}

} // namespace

CIxoAbstractViewItem::CIxoAbstractViewItem(QGraphicsItem* parent)
    : QGraphicsWidget(parent)
{
}

CIxoAbstractViewItemFactory::CIxoAbstractViewItemFactory(QObject* parent)
    : QObject(parent)
{
}

CIxoStandardViewItemFactory::CIxoStandardViewItemFactory(QObject* parent)
    : CIxoAbstractViewItemFactory(parent)
{
}

CIxoAbstractViewItem* CIxoStandardViewItemFactory::createItem(QGraphicsItem* parent)
{
    return new CIxoStandardItem(parent);
}

CIxoStandardItem::CIxoStandardItem(QGraphicsItem* parent)
    : CIxoAbstractViewItem(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Children are clipped to the row's shape, so the text item never paints outside the row.
    setFlags(ItemIsSelectable | ItemIsFocusable | ItemClipsChildrenToShape);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed, QSizePolicy::DefaultType);
}

CIxoStandardItem::~CIxoStandardItem()
{
    // The text item dies with this item as its child; the map must never
    // name either of them afterwards.
    if (m_pTextItem)
        textItemOwners().remove(m_pTextItem);
}

int CIxoStandardItem::heldTextItemCount()
{
    return textItemOwners().size();
}

void CIxoStandardItem::setIndex(const QModelIndex& index)
{
    const int s = iconSide();
    m_text = index.data(Qt::DisplayRole).toString();
    // The icon is rendered once at the icon side, in its Normal, On state.
    m_pixmap = index.data(Qt::DecorationRole).value<QIcon>().pixmap(QSize(s, s), QIcon::Normal, QIcon::On);
    // A held text item shows the row's text from now on, not its old one.
    if (m_pTextItem)
        showTextIn(m_pTextItem);
    updateGeometry();
    update();
}

void CIxoStandardItem::showTextIn(CGraphicsTextItem* item) const
{
    // Model data: shown as written, never read as markup.
    item->setPlainText(m_text);
}

bool CIxoStandardItem::event(QEvent* event)
{
    return QGraphicsWidget::event(event);
}

void CIxoStandardItem::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
}

QSizeF CIxoStandardItem::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    if (which != Qt::MinimumSize && which != Qt::PreferredSize)
        return QGraphicsWidget::sizeHint(which, constraint);
    const int s = iconSide();
    const QFontMetrics metrics(font());
    const QRect textRect = metrics.boundingRect(m_text);
    // Width is text plus icon plus 5 px; for example, 80 px of text with 16 px icons gives 101.
    // The result is never less than the constraint.
    const qreal width = textRect.width() + s + 5;
    // Height is the tallest of the line height, the text height and the icon side.
    const qreal height = qMax(qMax(metrics.height(), textRect.height()), s);
    return QSizeF(qMax(width, constraint.width()), qMax(height, constraint.height()));
}

QVariant CIxoStandardItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    // Only a newly selected item scrolls itself into view, with no margin.
    if (change == ItemSelectedHasChanged && value.toBool())
        ensureVisible(boundingRect(), 0, 0);
    return QGraphicsWidget::itemChange(change, value);
}

void CIxoStandardItem::focusInEvent(QFocusEvent* event)
{
    ensureVisible(boundingRect(), 0, 0);
    QGraphicsWidget::focusInEvent(event);
}

CGraphicsTextItem* CIxoStandardItem::takeTextItem()
{
    auto& owners = textItemOwners();
    QGraphicsScene* scene = this->scene();
    const QList<QGraphicsView*> views = scene ? scene->views() : QList<QGraphicsView*>();
    // Without a view nothing is out of view: the item gets its own.
    if (owners.isEmpty() || views.isEmpty())
        return nullptr;
    QGraphicsView* view = views.first();
    const QRect viewport = view->viewport()->rect();
    for (auto it = owners.begin(); it != owners.end(); ++it) {
        CIxoStandardItem* owner = it.value();
        // The caller itself and items of another scene are never taken from.
        if (owner == this || owner->scene() != scene)
            continue;
        const QPoint corner = view->mapFromScene(owner->geometry().topLeft());
        // A holder is out of view when its top lies below the viewport or its bottom lies above
        // it; a partly visible holder keeps its item.
        if (corner.y() > viewport.bottom() || corner.y() + owner->size().height() < viewport.top()) {
            CGraphicsTextItem* item = it.key();
            // The old holder forgets the item and its map entry is erased before the item is
            // returned. The item stays the old holder's child until adoptTextItem reparents it.
            owner->m_pTextItem = nullptr;
            owners.erase(it);
            return item;
        }
    }
    return nullptr;
}

void CIxoStandardItem::adoptTextItem(CGraphicsTextItem* item)
{
    // Reparenting makes the item's position relative to this row.
    item->setParentItem(this);
    m_pTextItem = item;
    textItemOwners().insert(item, this);
}

void CIxoStandardItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const int s = iconSide();
    QGraphicsScene* scene = this->scene();
    // Highlight uses the active colours only while some item of the scene has focus.
    const QPalette::ColorGroup group = scene && scene->focusItem() ? QPalette::Active : QPalette::Inactive;
    if (isSelected())
        painter->fillRect(option->rect, option->palette.brush(group, QPalette::Highlight));
    painter->drawPixmap(QRect(5, 0, s, s), m_pixmap);
    const QPointF textPos(s + 10, 0);

    if (!m_pTextItem) {
        // Until a text item exists, the style draws the text, so this paint still shows it.
        QRect textRect = option->rect;
        textRect.setLeft(textRect.left() + s + 10);
        QApplication::style()->drawItemText(painter, textRect, Qt::TextSingleLine, option->palette, true, m_text,
                                            QPalette::NoRole);
        // A reused item keeps its interaction flags and margin; only a new one needs them set.
        CGraphicsTextItem* item = takeTextItem();
        if (!item) {
            item = new CGraphicsTextItem(this);
            item->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
            item->document()->setDocumentMargin(0);
        }
        adoptTextItem(item);
        showTextIn(item);
        item->setPos(textPos);
    }

    // The focus frame starts 2 px left of the text item, so it frames the text rather than the
    // icon.
    if (hasFocus() && m_pTextItem) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*option);
        focus.rect = option->rect.adjusted(1, 1, -1, -1);
        focus.rect.setLeft(int(m_pTextItem->x() - 2));
        focus.state |= QStyle::State_KeyboardFocusChange;
        QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, widget);
    }
    QGraphicsWidget::paint(painter, option, widget);
}

CGraphicsTextItem::CGraphicsTextItem(QGraphicsItem* parent)
    : QGraphicsTextItem(parent)
{
}

CGraphicsTextItem::~CGraphicsTextItem()
{
    // A text item deleted while held clears its holder's pointer, so the holder never paints or
    // hands on a dangling item. The pointer is cleared only if the holder still names this item.
    auto& owners = textItemOwners();
    const auto it = owners.find(this);
    if (it != owners.end()) {
        if (it.value()->m_pTextItem == this)
            it.value()->m_pTextItem = nullptr;
        owners.erase(it);
    }
}

void CGraphicsTextItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    QStyleOptionGraphicsItem copy(*option);
    // Clearing the focus state keeps the base class from drawing its own focus frame.
    copy.state &= ~QStyle::State_HasFocus;
    const bool selected = parentItem() && parentItem()->isSelected();
    const QColor colour =
        option->palette.brush(QPalette::Current, selected ? QPalette::HighlightedText : QPalette::WindowText).color();
    // The colour is set only when it differs, so painting does not keep changing it.
    if (colour != defaultTextColor())
        setDefaultTextColor(colour);
    QGraphicsTextItem::paint(painter, &copy, widget);
}

bool CGraphicsTextItem::sceneEvent(QEvent* event)
{
    // Losing focus, except to a popup such as the context menu, puts the cursor at the first block
    // and so drops the selection.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
        setTextCursor(QTextCursor(document()->firstBlock()));
    return QGraphicsTextItem::sceneEvent(event);
}

void CGraphicsTextItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event)
{
    // With no selection the event is ignored, so it goes on to what lies below.
    if (textCursor().hasSelection())
        QGraphicsTextItem::contextMenuEvent(event);
    else
        event->ignore();
}
