/*
 * Mirrors the model's top-level rows as view items stacked in a zero-spaced vertical layout on the
 * background widget, so the layout position of an item is its row. Model signals either patch the
 * layout in place (inserts, removals, data changes) or rebuild it (layout changes, resets, moves),
 * and selection-model signals mark items as selected, give them focus and scroll to them. Mouse
 * and key presses become calls on the selection model, and the changes come back to the items
 * through those signals. The scene expects its parent to be a QGraphicsView: without one, rebuild
 * and fitToView only warn. After any change in item count, fitToView pins the layout's width to
 * the viewport.
 */
#include "GraphicsItemListScene.h"

#include "IxoGraphicsListItems.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QScrollBar>

namespace {

// Walks up from the hit item and returns the first item, itself included, that is a view item
// widget. A press on a child such as a row's text therefore finds its row. A press on the
// background alone gives null.
CIxoAbstractViewItem* viewItemOf(QGraphicsItem* item)
{
    for (; item; item = item->parentItem()) {
        if (auto* widget = item->isWidget() ? static_cast<QGraphicsWidget*>(item) : nullptr) {
            if (auto* viewItem = qobject_cast<CIxoAbstractViewItem*>(widget))
                return viewItem;
        }
    }
    return nullptr;
}

} // namespace

bool graphicsListHas(const void* object, const char* name)
{
    if (!object)
        qWarning().noquote() << "graphics-view list: missing" << name;
    return object != nullptr;
}

QSizeF CGraphicsListLayout::sizeHint(Qt::SizeHint which, const QSizeF& constraint) const
{
    return QGraphicsLinearLayout::sizeHint(which, constraint);
}

CBackgroundWidget::CBackgroundWidget()
    : QGraphicsWidget(nullptr)
{
}

// Each resize of the background, for example when added items grow the layout, refits the scene
// rect; outside a list scene the cast gives null and nothing is refitted.
void CBackgroundWidget::resizeEvent(QGraphicsSceneResizeEvent* event)
{
    QGraphicsWidget::resizeEvent(event);
    if (auto* listScene = qobject_cast<CGraphicsProxyScene*>(scene()))
        listScene->fitToView();
}

CGraphicsProxyScene::CGraphicsProxyScene(QAbstractItemModel* model, CIxoAbstractViewItemFactory* factory,
                                         QObject* parent)
    : QGraphicsScene(parent)
    , m_pModel(model)
    , m_pBackground(new CBackgroundWidget)
    , m_pLayout(new CGraphicsListLayout(Qt::Vertical, m_pBackground))
    , m_pFactory(factory)
{
    // Zero margins and spacing make the rows touch, so each item's y is the sum of the heights
    // above it.
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    addItem(m_pBackground);
    if (m_pModel) {
        connect(m_pModel, &QAbstractItemModel::layoutChanged, this, &CGraphicsProxyScene::onLayoutChanged);
        connect(m_pModel, &QAbstractItemModel::rowsAboutToBeInserted, this, &CGraphicsProxyScene::onRowsAboutToBeInserted);
        connect(m_pModel, &QAbstractItemModel::rowsInserted, this, &CGraphicsProxyScene::onRowsInserted);
        connect(m_pModel, &QAbstractItemModel::rowsAboutToBeRemoved, this, &CGraphicsProxyScene::onRowsAboutToBeRemoved);
        connect(m_pModel, &QAbstractItemModel::rowsRemoved, this, &CGraphicsProxyScene::onRowsRemoved);
        connect(m_pModel, &QAbstractItemModel::dataChanged, this, &CGraphicsProxyScene::onDataChanged);
        // A reset or a move changes rows without the signals above.
        connect(m_pModel, &QAbstractItemModel::modelReset, this, &CGraphicsProxyScene::onModelReset);
        connect(m_pModel, &QAbstractItemModel::rowsMoved, this, &CGraphicsProxyScene::onRowsMoved);
        connect(m_pModel, &QObject::destroyed, this, &CGraphicsProxyScene::onModelDestroyed);
    }
    // The selection model exists before the first rebuild, which reads its selection.
    setSelectionModel(new QItemSelectionModel(m_pModel, this));
    rebuild(false);
}

CGraphicsProxyScene::~CGraphicsProxyScene() = default;

QGraphicsView* CGraphicsProxyScene::listView() const
{
    return qobject_cast<QGraphicsView*>(parent());
}

int CGraphicsProxyScene::itemCount() const
{
    return m_pLayout->count();
}

QItemSelectionModel* CGraphicsProxyScene::selectionModel() const
{
    return m_pSelectionModel;
}

CIxoAbstractViewItemFactory* CGraphicsProxyScene::itemFactory() const
{
    return m_pFactory;
}

void CGraphicsProxyScene::setSelectionModel(QItemSelectionModel* selectionModel)
{
    if (m_pSelectionModel)
        disconnect(m_pSelectionModel, nullptr, this, nullptr);
    m_pSelectionModel = selectionModel;
    if (!m_pSelectionModel)
        return;
    connect(m_pSelectionModel, &QItemSelectionModel::currentChanged, this, &CGraphicsProxyScene::onCurrentChanged);
    connect(m_pSelectionModel, &QItemSelectionModel::currentColumnChanged, this,
            &CGraphicsProxyScene::onCurrentColumnChanged);
    connect(m_pSelectionModel, &QItemSelectionModel::currentRowChanged, this, &CGraphicsProxyScene::onCurrentRowChanged);
    connect(m_pSelectionModel, &QItemSelectionModel::selectionChanged, this, &CGraphicsProxyScene::onSelectionChanged);
}

void CGraphicsProxyScene::setItemFactory(CIxoAbstractViewItemFactory* factory)
{
    CIxoAbstractViewItemFactory* previous = m_pFactory;
    m_pFactory = factory;
    // The rebuild runs first, so that the items are recreated from the new factory before the
    // previous factory can be deleted.
    rebuild(false);
    // Only the view's own default factory (a sibling of the scene) goes.
    if (previous && previous != factory && previous->parent() == parent())
        delete previous;
}

CIxoAbstractViewItem* CGraphicsProxyScene::createBoundItem(int row)
{
    if (!m_pFactory || !m_pModel)
        return nullptr;
    // Items are children of the background, so deleting the scene deletes them with it; the
    // factory may return null, and then no item is added for the row.
    CIxoAbstractViewItem* item = m_pFactory->createItem(m_pBackground);
    if (item)
        item->setIndex(m_pModel->index(row, 0));
    return item;
}

void CGraphicsProxyScene::rebuild(bool keepItems)
{
    QGraphicsView* view = listView();
    if (!graphicsListHas(view, "pView") || !graphicsListHas(m_pFactory, "m_pFactory") || !m_pModel)
        return;
    // Updates stay off while items are deleted and created, so the viewport is not repainted for
    // each one.
    view->viewport()->setUpdatesEnabled(false);
    const int rows = m_pModel->rowCount(QModelIndex());
    // The selection is read before any item changes, so that the reused items can get their rows'
    // state back.
    const QModelIndexList selected = m_pSelectionModel ? m_pSelectionModel->selectedIndexes() : QModelIndexList();

    if (!keepItems) {
        removeAllItems();
        for (int row = 0; row < rows; ++row) {
            if (CIxoAbstractViewItem* item = createBoundItem(row))
                m_pLayout->addItem(item);
        }
    } else {
        // Trims from the end, so that the positions of the items still to remove do not shift;
        // removeAt only detaches an item, and delete frees it. With 5 items and 3 rows, items 4
        // and 3 go.
        for (int i = m_pLayout->count() - 1; i >= rows; --i) {
            QGraphicsLayoutItem* item = m_pLayout->itemAt(i);
            m_pLayout->removeAt(i);
            delete item;
        }
        // New items are added unbound; the next loop binds them. With 3 items and 5 rows, two are
        // added here, then all five get rows 0 to 4.
        for (int i = m_pLayout->count(); i < rows; ++i) {
            if (CIxoAbstractViewItem* item = m_pFactory->createItem(m_pBackground))
                m_pLayout->addItem(item);
        }
        // Bounded by the count as well, since the factory may have returned null and left fewer
        // items than rows.
        for (int row = 0; row < rows && row < m_pLayout->count(); ++row) {
            auto* item = static_cast<CIxoAbstractViewItem*>(m_pLayout->itemAt(row));
            const QModelIndex index = m_pModel->index(row, 0);
            item->setIndex(index);
            // Rows may have moved under the items: each shows its row's state.
            item->setSelected(selected.contains(index));
        }
    }
    view->viewport()->setUpdatesEnabled(true);
}

void CGraphicsProxyScene::removeAllItems()
{
    // From the last item to the first, so that removeAt never shifts an item not yet visited.
    for (int i = m_pLayout->count() - 1; i >= 0; --i) {
        QGraphicsLayoutItem* item = m_pLayout->itemAt(i);
        m_pLayout->removeAt(i);
        delete item;
    }
}

void CGraphicsProxyScene::fitToView()
{
    QGraphicsView* view = listView();
    if (!graphicsListHas(view, "pView"))
        return;
    // Activating first brings the item geometry up to date, so that the background's bounding rect
    // is the current content height.
    m_pLayout->activate();
    const int vw = view->viewport()->width();
    const int vh = view->viewport()->height();
    const QRectF content = m_pLayout->count() > 0 ? m_pBackground->boundingRect() : QRectF();

    qreal width = -1;
    qreal height = vh;
    // The width anticipates the scroll bar that the new height brings or
    // takes away, so the items always fill the viewport's width.
    if (QScrollBar* bar = view->verticalScrollBar()) {
        // Example: viewport 400x300, a bar 15 wide and content 500 high with the bar hidden gives
        // height 500 and width 385, since the coming bar takes 15. Content 200 high with the bar
        // shown (viewport 385 wide) gives height 300 and width 400.
        const int barWidth = bar->sizeHint().width();
        if (vh > content.height()) {
            height = vh;
            width = bar->isVisible() ? vw + barWidth : vw;
        } else if (vh < content.height()) {
            height = content.height();
            width = bar->isVisible() ? vw : vw - barWidth;
        } else {
            height = vh;
            width = vw;
        }
    }
    // An equal minimum and maximum fix the layout's width, so every item gets exactly that width.
    m_pLayout->setMinimumWidth(width);
    m_pLayout->setMaximumWidth(width);
    setSceneRect(QRectF(m_pBackground->pos(), QSizeF(width, height)));
}

CIxoAbstractViewItem* CGraphicsProxyScene::itemFromIndex(const QModelIndex& index) const
{
    // Only the row is used as the layout position: the column and parent of the index are not
    // checked.
    if (!index.isValid() || index.row() >= m_pLayout->count())
        return nullptr;
    return static_cast<CIxoAbstractViewItem*>(m_pLayout->itemAt(index.row()));
}

QModelIndex CGraphicsProxyScene::indexFromItem(CIxoAbstractViewItem* item) const
{
    if (!m_pModel)
        return QModelIndex();
    // A linear search; the item's layout position is its row, and the index always has column 0.
    for (int i = 0; i < m_pLayout->count(); ++i) {
        if (m_pLayout->itemAt(i) == item)
            return m_pModel->index(i, 0);
    }
    return QModelIndex();
}

void CGraphicsProxyScene::onLayoutChanged()
{
    rebuild(false);
}

void CGraphicsProxyScene::onModelReset()
{
    rebuild(false);
    fitToView();
}

void CGraphicsProxyScene::onRowsMoved()
{
    rebuild(true);
}

void CGraphicsProxyScene::onModelDestroyed()
{
    // Nothing is left to show; no item may reach for the model again.
    removeAllItems();
    // fitToView only runs with a view; there it gives the empty scene the viewport's height.
    if (listView())
        fitToView();
}

// Nothing is prepared here; items are created in onRowsInserted, once the rows exist in the model.
void CGraphicsProxyScene::onRowsAboutToBeInserted(const QModelIndex&, int, int)
{
}

// The list shows top-level rows only: rows under a parent (a tree's child
// rows) never touch its items.
void CGraphicsProxyScene::onRowsInserted(const QModelIndex& parent, int first, int last)
{
    // Each new item goes in at its row's position, so the items below move down. Inserting rows 2
    // to 3 among 5 items puts the new items at positions 2 and 3, and the old items 2 to 4 move to
    // 5 to 7.
    if (parent.isValid() || !m_pModel || !graphicsListHas(m_pFactory, "m_pFactory"))
        return;
    for (int row = first; row <= last; ++row) {
        if (CIxoAbstractViewItem* item = createBoundItem(row))
            m_pLayout->insertItem(row, item);
    }
    fitToView();
}

void CGraphicsProxyScene::onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last)
{
    // Items are removed while the rows still exist, so that no item keeps an index to a row that
    // is gone.
    if (parent.isValid())
        return;
    // qMin keeps the loop inside the layout when it holds fewer items than the model has rows.
    // Removing rows 1 to 3 with 3 items visits only 2 and 1.
    for (int i = qMin(last, m_pLayout->count() - 1); i >= first; --i) {
        QGraphicsLayoutItem* item = m_pLayout->itemAt(i);
        m_pLayout->removeAt(i);
        delete item;
    }
}

void CGraphicsProxyScene::onRowsRemoved(const QModelIndex& parent, int first, int)
{
    if (parent.isValid() || !m_pModel)
        return;
    // Items from first onwards moved up, so they are bound again. Removing rows 1 to 2 of 5 gives
    // the item that showed row 3, now at position 1, the index of row 1.
    for (int i = first; i < m_pModel->rowCount(parent) && i < m_pLayout->count(); ++i)
        static_cast<CIxoAbstractViewItem*>(m_pLayout->itemAt(i))->setIndex(m_pModel->index(i, 0, parent));
    fitToView();
}

void CGraphicsProxyScene::onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (topLeft.parent().isValid() || !m_pModel)
        return;
    // Each item in the changed rows gets its index again; the changed columns are not looked at,
    // since each item is bound to column 0.
    for (int row = topLeft.row(); row <= bottomRight.row() && row < m_pLayout->count(); ++row)
        static_cast<CIxoAbstractViewItem*>(m_pLayout->itemAt(row))->setIndex(m_pModel->index(row, 0));
}

void CGraphicsProxyScene::onCurrentChanged(const QModelIndex& current, const QModelIndex&)
{
    CIxoAbstractViewItem* item = itemFromIndex(current);
    if (!item)
        return;
    // Focus goes to the item only when the scene already has a focus item, so that a programmatic
    // change of the current row does not pull keyboard focus into the list.
    if (focusItem())
        item->setFocus(Qt::OtherFocusReason);
    QGraphicsView* view = listView();
    if (view && view->viewport()) {
        m_pLayout->activate();
        // The rectangle starts at the item and is as large as the viewport. It fits only with the
        // item at the viewport's top, so the view scrolls the current row to the top where the
        // scene allows.
        view->ensureVisible(QRectF(item->pos(), QSizeF(view->viewport()->width(), view->viewport()->height())), 0, 0);
    }
}

void CGraphicsProxyScene::onCurrentColumnChanged(const QModelIndex&, const QModelIndex&)
{
}

void CGraphicsProxyScene::onCurrentRowChanged(const QModelIndex&, const QModelIndex&)
{
}

void CGraphicsProxyScene::onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    qDebug() << "CGraphicsProxyScene::onSelectionChanged:" << selected;
    const QModelIndexList chosen = selected.indexes();
    for (const QModelIndex& index : chosen) {
        if (CIxoAbstractViewItem* item = itemFromIndex(index))
            item->setSelected(true);
    }
    // Only the last newly selected row is scrolled into view.
    if (!chosen.isEmpty()) {
        if (CIxoAbstractViewItem* item = itemFromIndex(chosen.last()))
            item->ensureVisible(item->boundingRect(), 0, 0);
    }
    for (const QModelIndex& index : deselected.indexes()) {
        if (CIxoAbstractViewItem* item = itemFromIndex(index))
            item->setSelected(false);
    }
}

void CGraphicsProxyScene::keyPressEvent(QKeyEvent* event)
{
    // In mode 1, or without a selection model, keys go to the scene's default handling and reach
    // the focus item.
    if (m_selectionMode == 1 || !m_pSelectionModel) {
        QGraphicsScene::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Ignored, so that Tab and Backtab go back to the view and move focus out of the list.
        event->ignore();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        const QModelIndex current = m_pSelectionModel->currentIndex();
        // At the first or last row, or with no current index, the sibling is invalid: nothing
        // changes, and the key is still consumed.
        const QModelIndex next = current.sibling(current.row() + (event->key() == Qt::Key_Up ? -1 : 1), current.column());
        if (next.isValid()) {
            // With Ctrl only the current index moves and the selection is kept; otherwise the next
            // row becomes the only selected row.
            const auto flags = (event->modifiers() & Qt::ControlModifier) ? QItemSelectionModel::Current
                                                                          : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Current;
            m_pSelectionModel->setCurrentIndex(next, flags);
        }
        return;
    }
    case Qt::Key_Space:
        if (event->modifiers() & Qt::ControlModifier) {
            if (CIxoAbstractViewItem* item = viewItemOf(focusItem())) {
                const QModelIndex index = indexFromItem(item);
                commitSelection();
                // The committed selection keeps any provisional selection before the focused row
                // is toggled; after this, break passes the key on to the focus item too.
                m_pSelectionModel->select(index, item->isSelected() ? QItemSelectionModel::Deselect : QItemSelectionModel::Select);
            }
        }
        break;
    default:
        break;
    }
    QGraphicsScene::keyPressEvent(event);
}

void CGraphicsProxyScene::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    QGraphicsItem* hit = itemAt(event->scenePos(), QTransform());
    CIxoAbstractViewItem* item = viewItemOf(hit);
    // A press on the background, or without a selection model, gets default handling.
    if (!hit || !item || !m_pSelectionModel) {
        QGraphicsScene::mousePressEvent(event);
        return;
    }
    const QModelIndex index = indexFromItem(item);
    // A press on a row that cannot be selected is swallowed whole, so even its children get none.
    if (!m_pModel || !(m_pModel->flags(index) & Qt::ItemIsSelectable))
        return;

    auto plainClick = [&]() {
        if (m_selectionMode != 1)
            m_pSelectionModel->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Current);
    };
    if (event->button() == Qt::LeftButton) {
        if (event->modifiers() & Qt::ControlModifier) {
            if (m_selectionMode != 1) {
                // A selection made with the Current flag is only provisional
                // and the next one replaces it: keep it before toggling.
                commitSelection();
                m_pSelectionModel->setCurrentIndex(index, item->isSelected()
                                                              ? QItemSelectionModel::Deselect | QItemSelectionModel::Current
                                                              : QItemSelectionModel::Select | QItemSelectionModel::Current);
            }
        } else if (!(event->modifiers() & Qt::ShiftModifier)) {
            // With Shift, a left press changes no selection.
            plainClick();
        }
    } else if (event->button() == Qt::RightButton) {
        // A right press on a selected row only moves the current index and keeps a multiple
        // selection; on any other row it selects that row alone.
        if (m_pSelectionModel->selectedIndexes().contains(index))
            m_pSelectionModel->setCurrentIndex(index, QItemSelectionModel::Current);
        else
            plainClick();
    }
    // A press on a child (the text) reaches it; one on the row itself ends here.
    if (hit != item)
        QGraphicsScene::mousePressEvent(event);
}

void CGraphicsProxyScene::commitSelection()
{
    if (m_pSelectionModel)
        m_pSelectionModel->select(QItemSelection(), QItemSelectionModel::Select);
}

void CGraphicsProxyScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event)
{
    // A double-click on empty scene space is dropped.
    if (itemAt(event->scenePos(), QTransform()))
        QGraphicsScene::mouseDoubleClickEvent(event);
}

void CGraphicsProxyScene::focusInEvent(QFocusEvent* event)
{
    QGraphicsScene::focusInEvent(event);
    if (!m_pSelectionModel)
        return;
    CIxoAbstractViewItem* item = itemFromIndex(m_pSelectionModel->currentIndex());
    // The current row's item gets focus unless it already has it or a child of it has it, so that
    // a child keeps its focus when the list gets focus back.
    if (item && !item->hasFocus() && !(focusItem() && item->isAncestorOf(focusItem())))
        item->setFocus(event->reason());
}

void CGraphicsProxyScene::focusOutEvent(QFocusEvent* event)
{
    QGraphicsScene::focusOutEvent(event);
    // With no focus item left, onCurrentChanged will not give items focus until the scene gets
    // focus again.
    if (QGraphicsItem* item = focusItem())
        item->clearFocus();
    update();
}
