#pragma once
// A list of a model's top-level rows shown as graphics items, with the
// current index, selection, keyboard and mouse of an item view. The view
// owns neither the model nor a factory it was given.

#include <QGraphicsView>
#include <QModelIndex>

class CGraphicsProxyScene;
class CIxoAbstractViewItem;
class CIxoAbstractViewItemFactory;
class CIxoGraphicsListViewPrivate;
class QAbstractItemModel;
class QItemSelectionModel;

class CIxoGraphicsListView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CIxoGraphicsListView(QWidget* parent = nullptr);
    ~CIxoGraphicsListView() override;

    void setModel(QAbstractItemModel* model);
    QAbstractItemModel* model() const;
    QItemSelectionModel* selectionModel() const;
    void setSelectionModel(QItemSelectionModel* selectionModel);
    void setSelectionMode(int mode);
    int selectionMode() const;
    void setItemFactory(CIxoAbstractViewItemFactory* factory);
    CIxoAbstractViewItemFactory* itemFactory() const;
    QModelIndex currentIndex() const;
    QModelIndex indexAt(const QPoint& point) const;
    QModelIndex indexFromItem(CIxoAbstractViewItem* item) const;
    CGraphicsProxyScene* listScene() const;

public slots:
    void setCurrentIndex(const QModelIndex& index);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    CIxoGraphicsListViewPrivate* d = nullptr;
};
