#pragma once
// Rows of the combo box's popup list: separators between rows, items of
// several lines (every row as high as the tallest), elided texts whose tool
// tip shows them whole.

#include <QList>
#include <QPointer>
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

private:
    // The most line breaks of any item of the model, counted once and again
    // only after the model changed: every row's size asks for it.
    int mostLineBreaks(const QAbstractItemModel* model) const;
    void forgetLineBreaks();

    mutable QPointer<const QAbstractItemModel> m_pCountedModel;
    mutable int m_mostLineBreaks = -1;
    mutable QList<QMetaObject::Connection> m_modelConnections;
};
