#pragma once
// The entries of the item list: one text with an optional detail and a kind
// (removable, information or plain) each, in five columns. The model owns
// the entries it holds.

#include <QAbstractListModel>
#include <QList>
#include <QMetaType>
#include <QString>

struct IxoListItem
{
    enum Kind { Plain = 0, Removable = 1, Information = 2 };

    QString text;
    // The detail column, or for an information entry the tip of its icon.
    QString detail;
    int kind = Plain;
};

// itemRemoved carries the entry, also across queued connections.
Q_DECLARE_METATYPE(IxoListItem*)

class CIxoItemListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role { DetailRole = Qt::UserRole + 1, RemovableRole = Qt::UserRole + 2, InformationRole = Qt::UserRole + 3 };
    static const int kColumnCount = 5;
    static const int kIconColumn = 3;

    explicit CIxoItemListModel(QObject* parent = nullptr);
    ~CIxoItemListModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Takes the entries out without deleting them.
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    // Takes ownership.
    void addItem(IxoListItem* item);
    // Takes the entry out and deletes it; nothing for an entry not held.
    void removeItem(IxoListItem* item);
    // Takes the entry out without deleting it; false for an entry not held.
    bool takeItem(IxoListItem* item);
    // Removes and deletes every entry.
    void clear();
    IxoListItem* itemAt(int row) const;
    QList<IxoListItem*> items() const { return m_items; }

private:
    QList<IxoListItem*> m_items;
};
