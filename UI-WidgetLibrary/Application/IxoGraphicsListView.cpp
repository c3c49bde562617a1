/*
 * Shows a model as a graphics scene of row items. setModel builds a fresh list scene from the
 * model and the item factory. The view keeps the factory and selection mode, so each new scene
 * gets them. Selection and current index go through the scene's selection model, and the accessors
 * that read the scene return empty or null when there is none.
 */
#include "IxoGraphicsListView.h"

#include "GraphicsItemListScene.h"
#include "IxoGraphicsListItems.h"
#include "IxoWidgetPrivate.h"

#include <QItemSelectionModel>
#include <QPointer>

class CIxoGraphicsListViewPrivate : public CIxoWidgetPrivate
{
public:
    using CIxoWidgetPrivate::CIxoWidgetPrivate;

    // The default factory is the view's child; one set from outside is its
    // setter's and may go first.
    QPointer<CIxoAbstractViewItemFactory> m_pFactory;
    // Kept here so a scene made later by setModel gets the same mode.
    int m_selectionMode = 0;
};

CIxoGraphicsListView::CIxoGraphicsListView(QWidget* parent)
    : QGraphicsView(parent)
{
    d = new CIxoGraphicsListViewPrivate(this);
    // The view keeps no cached background; it is drawn again on each paint.
    setCacheMode(QGraphicsView::CacheNone);
}

CIxoGraphicsListView::~CIxoGraphicsListView()
{
    delete d;
    d = nullptr;
}

CGraphicsProxyScene* CIxoGraphicsListView::listScene() const
{
    return qobject_cast<CGraphicsProxyScene*>(scene());
}

void CIxoGraphicsListView::setModel(QAbstractItemModel* model)
{
    // A default factory is made only when none is set or a factory that was set has been
    // destroyed.
    if (!d->m_pFactory)
        d->m_pFactory = new CIxoStandardViewItemFactory(this);
    QGraphicsScene* previous = scene();
    auto* listScene = new CGraphicsProxyScene(model, d->m_pFactory, this);
    listScene->setSelectionMode(d->m_selectionMode);
    setScene(listScene);
    listScene->fitToView();
    // The old scene is deleted only after the view shows the new one, so the view never points at
    // a deleted scene.
    delete previous;
}

QAbstractItemModel* CIxoGraphicsListView::model() const
{
    CGraphicsProxyScene* listScene = this->listScene();
    return listScene ? listScene->model() : nullptr;
}

QItemSelectionModel* CIxoGraphicsListView::selectionModel() const
{
    CGraphicsProxyScene* listScene = this->listScene();
    // A selection model is returned only when graphicsListHas accepts the scene.
    return graphicsListHas(listScene, "pScene") ? listScene->selectionModel() : nullptr;
}

void CIxoGraphicsListView::setSelectionModel(QItemSelectionModel* selectionModel)
{
    CGraphicsProxyScene* listScene = this->listScene();
    // Both must be accepted by graphicsListHas; otherwise the call does nothing.
    if (graphicsListHas(selectionModel, "pModel") && graphicsListHas(listScene, "pScene"))
        listScene->setSelectionModel(selectionModel);
}

void CIxoGraphicsListView::setSelectionMode(int mode)
{
    d->m_selectionMode = mode;
    if (CGraphicsProxyScene* listScene = this->listScene())
        listScene->setSelectionMode(mode);
}

int CIxoGraphicsListView::selectionMode() const
{
    return d->m_selectionMode;
}

void CIxoGraphicsListView::setItemFactory(CIxoAbstractViewItemFactory* factory)
{
    d->m_pFactory = factory;
    // The current scene gets the factory now. A later setModel uses it too, or makes a new default
    // once it has been destroyed.
    if (CGraphicsProxyScene* listScene = this->listScene())
        listScene->setItemFactory(factory);
}

CIxoAbstractViewItemFactory* CIxoGraphicsListView::itemFactory() const
{
    return d->m_pFactory;
}

QModelIndex CIxoGraphicsListView::currentIndex() const
{
    QItemSelectionModel* selection = selectionModel();
    return selection ? selection->currentIndex() : QModelIndex();
}

void CIxoGraphicsListView::setCurrentIndex(const QModelIndex& index)
{
    if (QItemSelectionModel* selection = selectionModel())
        selection->setCurrentIndex(index, QItemSelectionModel::Current);
}

QModelIndex CIxoGraphicsListView::indexAt(const QPoint& point) const
{
    CGraphicsProxyScene* listScene = this->listScene();
    // Walks up from the topmost item at the point, so a click on a row's text child still gives
    // the row's index. isWidget is checked before the cast.
    for (QGraphicsItem* item = itemAt(point); item && listScene; item = item->parentItem()) {
        if (item->isWidget()) {
            if (auto* viewItem = qobject_cast<CIxoAbstractViewItem*>(static_cast<QGraphicsWidget*>(item)))
                return listScene->indexFromItem(viewItem);
        }
    }
    return QModelIndex();
}

QModelIndex CIxoGraphicsListView::indexFromItem(CIxoAbstractViewItem* item) const
{
    CGraphicsProxyScene* listScene = this->listScene();
    return listScene ? listScene->indexFromItem(item) : QModelIndex();
}

bool CIxoGraphicsListView::event(QEvent* event)
{
    // Repainting the scene on focus lets the items choose their colours again, since their paint
    // depends on focus.
    if (event->type() == QEvent::FocusIn && scene())
        scene()->update();
    return QGraphicsView::event(event);
}

void CIxoGraphicsListView::resizeEvent(QResizeEvent* event)
{
    QWidget* port = viewport();
    if (!graphicsListHas(port, "viewport()")) {
        QGraphicsView::resizeEvent(event);
        return;
    }
    // Updates are off while the view resizes and the scene refits, so the intermediate layout is
    // never painted.
    port->setUpdatesEnabled(false);
    QGraphicsView::resizeEvent(event);
    if (CGraphicsProxyScene* listScene = this->listScene())
        listScene->fitToView();
    port->setUpdatesEnabled(true);
}
