#pragma once
// A list of short entries, each a text with an optional detail and icon: a
// remove icon for removable entries, an information icon (its tip is the
// detail) for information entries. Clicking the remove icon, or Delete on
// selected removable rows, takes the entry out and hands it over with
// itemRemoved.

#include "UI-WidgetLibrary/Application/IxoItemListModel.h"

#include <QFrame>

class CIxoItemListPrivate;
class CIxoItemListView;

class CIxoItemList : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QString com_brelt_qstyleRole READ styleRole)

public:
    explicit CIxoItemList(QWidget* parent = nullptr);
    ~CIxoItemList() override;

    QString styleRole() const { return QStringLiteral("ixo.commonuilibrary.listwidget"); }
    // The list takes ownership.
    void addItem(IxoListItem* item);
    // Takes the entry out, announces it while it is still valid, then
    // deletes it; nothing for an entry the list does not hold.
    void removeItem(IxoListItem* item);
    // Removes and deletes every entry, without signals.
    void clear();
    QList<IxoListItem*> items() const;
    // -1: rows follow their contents.
    void setRowHeight(int height);

    CIxoItemListView* view() const;
    CIxoItemListModel* model() const;

signals:
    // From a click or the Delete key the entry is the receiver's to delete;
    // from removeItem it is deleted once the signal returns.
    void itemRemoved(IxoListItem* item);

public slots:
    void onClicked(const QModelIndex& index);

private:
    CIxoItemListPrivate* d;
};
