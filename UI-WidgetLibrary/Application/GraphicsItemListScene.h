#pragma once
// The scene of the graphics-view list: one item per top-level row of a
// model (first column), stacked in a vertical layout on a background
// widget that is kept exactly as wide as the view's viewport, with the
// current index and selection of an item view.

#include <QGraphicsLinearLayout>
#include <QGraphicsScene>
#include <QGraphicsWidget>
#include <QItemSelection>
#include <QPointer>

class CIxoAbstractViewItem;
class CIxoAbstractViewItemFactory;
class QAbstractItemModel;
class QItemSelectionModel;

// The list's operations need their view, scene, model and factory: a
// missing one is warned about by name and the operation does nothing.
bool graphicsListHas(const void* object, const char* name);

class CGraphicsListLayout : public QGraphicsLinearLayout
{
public:
    using QGraphicsLinearLayout::QGraphicsLinearLayout;

protected:
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;
};

class CBackgroundWidget : public QGraphicsWidget
{
    Q_OBJECT

public:
    CBackgroundWidget();

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;
};

class CGraphicsProxyScene : public QGraphicsScene
{
    Q_OBJECT

public:
    CGraphicsProxyScene(QAbstractItemModel* model, CIxoAbstractViewItemFactory* factory, QObject* parent);
    ~CGraphicsProxyScene() override;

    // Null once the model is gone.
    QAbstractItemModel* model() const { return m_pModel; }
    // Null once a selection model set from outside is gone.
    QItemSelectionModel* selectionModel() const;
    void setSelectionModel(QItemSelectionModel* selectionModel);
    // 1: mouse and keys leave the current index and selection alone.
    void setSelectionMode(int mode) { m_selectionMode = mode; }
    int selectionMode() const { return m_selectionMode; }
    void setItemFactory(CIxoAbstractViewItemFactory* factory);
    // Null once a factory set from outside is gone.
    CIxoAbstractViewItemFactory* itemFactory() const;

    void rebuild(bool keepItems);
    void fitToView();
    int itemCount() const;

    virtual CIxoAbstractViewItem* itemFromIndex(const QModelIndex& index) const;
    virtual QModelIndex indexFromItem(CIxoAbstractViewItem* item) const;

public slots:
    void onLayoutChanged();
    void onRowsAboutToBeInserted(const QModelIndex& parent, int first, int last);
    void onRowsInserted(const QModelIndex& parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void onRowsRemoved(const QModelIndex& parent, int first, int last);
    void onDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void onCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void onCurrentColumnChanged(const QModelIndex& current, const QModelIndex& previous);
    void onCurrentRowChanged(const QModelIndex& current, const QModelIndex& previous);
    void onSelectionChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void onModelReset();
    void onRowsMoved();
    void onModelDestroyed();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;

private:
    class QGraphicsView* listView() const;
    CIxoAbstractViewItem* createBoundItem(int row);
    void commitSelection();
    void removeAllItems();

    // Who owns what. The model is its setter's and may go first. The
    // background and its layout are items of this scene and go with it.
    // The selection model the scene makes is its child; one set from outside
    // is its setter's and may go first. The view's default factory is the
    // view's child, deleted here only when another replaces it; a factory set
    // from outside is its setter's and may go first. What the scene does not
    // own it holds guarded, so a gone one reads as null.
    QPointer<QAbstractItemModel> m_pModel;
    CBackgroundWidget* m_pBackground;
    CGraphicsListLayout* m_pLayout;
    QPointer<QItemSelectionModel> m_pSelectionModel;
    int m_selectionMode = 0;
    QPointer<CIxoAbstractViewItemFactory> m_pFactory;
};
