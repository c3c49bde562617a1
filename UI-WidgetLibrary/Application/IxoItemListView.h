#pragma once
// The borderless table view of the item list and the delegate that paints
// its five columns: edge, text, detail, remove or information icon, edge.

#include <QIcon>
#include <QStyledItemDelegate>
#include <QTableView>

class CIxoItemListView : public QTableView
{
public:
    explicit CIxoItemListView(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

class CIxoItemListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    static const int kEdgeWidth = 12;
    static const int kMarginUnit = 2;
    // Room between the detail text and the icon after it.
    static const int kIconGap = 6;

    explicit CIxoItemListDelegate(CIxoItemListView* view);
    ~CIxoItemListDelegate() override;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    QSize removeIconSize() const { return m_removeIconSize; }
    QSize informationIconSize() const { return m_informationIconSize; }

public slots:
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

private:
    QIcon m_removeIcon;
    QIcon m_informationIcon;
    QSize m_removeIconSize;
    QSize m_informationIconSize;
    QAbstractItemView* m_pView;
};
