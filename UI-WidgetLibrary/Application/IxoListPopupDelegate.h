#pragma once
// Rows of the combo box's popup list: separators between rows, items of
// several lines (every row as high as the tallest), elided texts whose tool
// tip shows them whole.

#include <QStyledItemDelegate>

class CIxoListPopupDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CIxoListPopupDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

public slots:
    bool helpEvent(QHelpEvent* e, QAbstractItemView* pView, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;
};
