/*
 * Holds the item list's entries as one flat list of owned pointers, each row showing one entry
 * across five columns. data returns the same text for every column and adds roles for the detail
 * and the kind, and the delegate chooses per column. The model is read-only: setData always
 * refuses. removeRows and takeItem take entries out and hand them to the caller. removeItem, clear
 * and the destructor delete them.
 */
#include "UI-WidgetLibrary/Application/IxoItemListModel.h"

#include <QCoreApplication>

CIxoItemListModel::CIxoItemListModel(QObject* parent) : QAbstractListModel(parent) {}

CIxoItemListModel::~CIxoItemListModel()
{
    // Deletes every entry still held; entries already taken out are the caller's.
    qDeleteAll(m_items);
}

int CIxoItemListModel::rowCount(const QModelIndex& /*parent*/) const
{
    return m_items.size();
}

int CIxoItemListModel::columnCount(const QModelIndex& /*parent*/) const
{
    return kColumnCount;
}

QVariant CIxoItemListModel::data(const QModelIndex& index, int role) const
{
    // An invalid index or an out-of-range row gives an empty variant for every role.
    const IxoListItem* item = index.isValid() ? itemAt(index.row()) : nullptr;
    if (!item)
        return QVariant();
    switch (role) {
    // Every column returns the entry's text; the delegate decides which column shows it.
    case Qt::DisplayRole:
        return item->text;
    case Qt::ToolTipRole:
        // Only the icon column has a tip: an information entry shows its detail, a removable one
        // shows a translated "Remove", and a plain one shows none.
        if (index.column() != kIconColumn)
            return QVariant();
        if (item->kind == IxoListItem::Information)
            return item->detail;
        if (item->kind == IxoListItem::Removable)
            return QCoreApplication::translate("Button tooltip", "Remove",
                                               "Tooltip for a button that removes the selected list item.");
        return QVariant();
    case DetailRole:
        // An information entry's detail serves as its tip, so it is kept out of the detail column.
        return item->kind == IxoListItem::Information ? QString() : item->detail;
    case RemovableRole:
        return item->kind == IxoListItem::Removable;
    case InformationRole:
        return item->kind == IxoListItem::Information;
    default:
        return QVariant();
    }
}

bool CIxoItemListModel::setData(const QModelIndex& /*index*/, const QVariant& /*value*/, int /*role*/)
{
    return false;
}

Qt::ItemFlags CIxoItemListModel::flags(const QModelIndex& index) const
{
    // Rows can be selected but not edited.
    if (!index.isValid())
        return Qt::ItemIsEnabled;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

bool CIxoItemListModel::removeRows(int row, int count, const QModelIndex& parent)
{
    // With 3 entries, row 2 with count 2 fails because 2 + 2 > 3, while count 0 succeeds without
    // signalling views.
    if (row < 0 || count < 0 || row + count > m_items.size())
        return false;
    if (count == 0)
        return true;
    beginRemoveRows(parent, row, row + count - 1);
    // The pointers are only dropped from the list; the entries now belong to whoever asked.
    m_items.erase(m_items.begin() + row, m_items.begin() + row + count);
    endRemoveRows();
    return true;
}

void CIxoItemListModel::addItem(IxoListItem* item)
{
    // An entry is held once: held twice it would be deleted twice.
    if (!item || m_items.contains(item))
        return;
    // Appended as the new last row, e.g. row 2 when two entries are held.
    const int row = m_items.size();
    beginInsertRows(QModelIndex(), row, row);
    m_items.append(item);
    endInsertRows();
}

bool CIxoItemListModel::takeItem(IxoListItem* item)
{
    // Only the first occurrence is found, which is enough because addItem refuses duplicates.
    const int row = m_items.indexOf(item);
    if (row < 0)
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    m_items.removeAt(row);
    endRemoveRows();
    return true;
}

void CIxoItemListModel::removeItem(IxoListItem* item)
{
    if (takeItem(item))
        delete item;
}

void CIxoItemListModel::clear()
{
    // A reset rather than a row removal, so views rebuild from the now empty list.
    beginResetModel();
    qDeleteAll(m_items);
    m_items.clear();
    endResetModel();
}

IxoListItem* CIxoItemListModel::itemAt(int row) const
{
    // Null for a row outside 0 to size - 1.
    return (row >= 0 && row < m_items.size()) ? m_items.at(row) : nullptr;
}
