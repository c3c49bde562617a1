/*
 * Puts the item list model and its table view into the frame and keeps the view's sizes in step
 * with the model's rows. The private object connects row insertions and removals to contents
 * resizing of rows and columns. A fixed row height, once set, is reapplied after each of these.
 * Entries come in through addItem and leave in one of three ways. removeItem and clear delete
 * them. A click on a removable entry's icon cell takes the entry out without deleting it and hands
 * it over with itemRemoved.
 */
#include "UI-WidgetLibrary/Application/IxoItemList.h"

#include "UI-WidgetLibrary/Application/IxoItemListView.h"
#include "UI-WidgetLibrary/Application/IxoWidgetPrivate.h"

#include <QHeaderView>
#include <QVBoxLayout>

class CIxoItemListPrivate : public CIxoWidgetPrivate
{
public:
    explicit CIxoItemListPrivate(CIxoItemList* owner)
        : CIxoWidgetPrivate(owner), model(new CIxoItemListModel(owner)), view(new CIxoItemListView(owner))
    {
        view->setContentsMargins(10, 10, 10, 10);
        view->setModel(model);
        // The connects are chained so that one failed connect trips the debug assertion; release
        // builds ignore the result.
        bool ok = QObject::connect(view, &QAbstractItemView::clicked, owner, &CIxoItemList::onClicked);
        ok = ok && QObject::connect(model, &QAbstractItemModel::rowsInserted, view, &QTableView::resizeRowsToContents);
        ok = ok && QObject::connect(model, &QAbstractItemModel::rowsInserted, view, &QTableView::resizeColumnsToContents);
        ok = ok && QObject::connect(model, &QAbstractItemModel::rowsRemoved, view, &QTableView::resizeRowsToContents);
        ok = ok && QObject::connect(model, &QAbstractItemModel::rowsRemoved, view, &QTableView::resizeColumnsToContents);
        // After the contents resizing above: a fixed height stays fixed.
        ok = ok && QObject::connect(model, &QAbstractItemModel::rowsRemoved, owner, [this] { applyRowHeight(); });
        Q_ASSERT_X(ok, "CIxoItemListPrivate::CIxoItemListPrivate", "connect() failed");
        Q_UNUSED(ok);

        // Column 1 takes the spare width, columns 2 and 3 follow their contents, and the edge
        // columns 0 and 4 keep a set width starting from the default of 0.
        QHeaderView* columns = view->horizontalHeader();
        columns->setSectionResizeMode(0, QHeaderView::Fixed);
        columns->setSectionResizeMode(1, QHeaderView::Stretch);
        columns->setSectionResizeMode(2, QHeaderView::ResizeToContents);
        columns->setSectionResizeMode(3, QHeaderView::ResizeToContents);
        columns->setSectionResizeMode(4, QHeaderView::Fixed);
        columns->setDefaultSectionSize(0);
        columns->setMinimumSectionSize(0);
        // A minimum of 0 lets rows shrink to whatever height the delegate asks for.
        QHeaderView* rows = view->verticalHeader();
        rows->setSectionResizeMode(QHeaderView::ResizeToContents);
        rows->setDefaultSectionSize(10);
        rows->setMinimumSectionSize(0);

        // The view fills the frame, with a 3-pixel top margin and 1 pixel elsewhere.
        auto* layout = new QVBoxLayout(owner);
        layout->addWidget(view);
        layout->setSpacing(0);
        layout->setContentsMargins(1, 3, 1, 1);
    }

    // Every row gets the fixed height, if one is set. Rows sized to their
    // contents would take it back at the next insertion or removal.
    void applyRowHeight()
    {
        // -1, the initial value, means rows keep following their contents.
        if (rowHeight < 0)
            return;
        // Fixed mode stops the header from recomputing heights on its own; the loop then covers
        // every current row.
        view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        for (int row = 0; row < model->rowCount(); ++row)
            view->setRowHeight(row, rowHeight);
    }

    CIxoItemListModel* model;
    CIxoItemListView* view;
    // Below 0 means no fixed height.
    int rowHeight = -1;
};

CIxoItemList::CIxoItemList(QWidget* parent) : QFrame(parent), d(new CIxoItemListPrivate(this)) {}

CIxoItemList::~CIxoItemList()
{
    delete d;
    d = nullptr;
}

void CIxoItemList::addItem(IxoListItem* item)
{
    // Null entries and entries already held are ignored, so the list never owns an entry twice.
    if (!item || d->model->items().contains(item))
        return;
    d->model->addItem(item);
    // The first information entry turns selection off and, unless a height was already set, fixes
    // rows at the font height plus 5, e.g. 16 + 5 = 21.
    if (item->kind == IxoListItem::Information) {
        d->view->setSelectionMode(QAbstractItemView::NoSelection);
        if (d->rowHeight < 0)
            d->rowHeight = d->view->fontMetrics().height() + 5;
    }
    // The insertion above has already resized rows to their contents, so the fixed height is put
    // back here, new row included.
    d->applyRowHeight();
}

void CIxoItemList::removeItem(IxoListItem* item)
{
    if (!d->model->takeItem(item))
        return;
    // Emitted before the delete, so receivers can still read the entry.
    emit itemRemoved(item);
    delete item;
}

void CIxoItemList::clear()
{
    // A model reset deletes the entries, and itemRemoved is not emitted.
    d->model->clear();
}

QList<IxoListItem*> CIxoItemList::items() const
{
    return d->model->items();
}

void CIxoItemList::setRowHeight(int height)
{
    // Applied at once to every existing row.
    d->rowHeight = height;
    d->applyRowHeight();
}

CIxoItemListView* CIxoItemList::view() const
{
    return d->view;
}

CIxoItemListModel* CIxoItemList::model() const
{
    return d->model;
}

void CIxoItemList::onClicked(const QModelIndex& index)
{
    // Only the icon cell of a removable entry removes it; other cells and invalid indexes do
    // nothing.
    if (index.column() != CIxoItemListModel::kIconColumn || !index.data(CIxoItemListModel::RemovableRole).toBool())
        return;
    // Fetched before the row goes, since the row number no longer points at it afterwards.
    IxoListItem* item = d->model->itemAt(index.row());
    // removeRows leaves the entry undeleted, so it passes to the signal's receiver.
    d->model->removeRows(index.row(), 1, index.parent());
    emit itemRemoved(item);
}
