#pragma once
// The rows of the graphics-view list: the item and factory bases, and the
// standard item (icon and text of a model index) with its rich-text child.
// Standard items hand their text items on to each other: an item that
// needs one takes it from an item scrolled out of view, so a long list
// lives with few text documents.

#include <QGraphicsTextItem>
#include <QGraphicsWidget>
#include <QObject>
#include <QPixmap>

class QModelIndex;

class CIxoAbstractViewItem : public QGraphicsWidget
{
    Q_OBJECT

public:
    explicit CIxoAbstractViewItem(QGraphicsItem* parent = nullptr);

    // Binds the item to a model index and reads what it shows from it.
    virtual void setIndex(const QModelIndex& index) = 0;
};

class CIxoAbstractViewItemFactory : public QObject
{
    Q_OBJECT

public:
    explicit CIxoAbstractViewItemFactory(QObject* parent = nullptr);

    virtual CIxoAbstractViewItem* createItem(QGraphicsItem* parent) = 0;

private:
    void* m_pReserved = nullptr;
};

class CIxoStandardViewItemFactory : public CIxoAbstractViewItemFactory
{
    Q_OBJECT

public:
    explicit CIxoStandardViewItemFactory(QObject* parent = nullptr);

    CIxoAbstractViewItem* createItem(QGraphicsItem* parent) override;
};

class CGraphicsTextItem;

class CIxoStandardItem : public CIxoAbstractViewItem
{
    Q_OBJECT

public:
    explicit CIxoStandardItem(QGraphicsItem* parent = nullptr);
    ~CIxoStandardItem() override;

    void setIndex(const QModelIndex& index) override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

    QString text() const { return m_text; }
    QPixmap pixmap() const { return m_pixmap; }
    CGraphicsTextItem* textItem() const { return m_pTextItem; }

    // Number of text items standard items hold now, in the whole process.
    static int heldTextItemCount();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override;
    QSizeF sizeHint(Qt::SizeHint which, const QSizeF& constraint = QSizeF()) const override;

private:
    friend class CGraphicsTextItem;
    CGraphicsTextItem* takeTextItem();
    void adoptTextItem(CGraphicsTextItem* item);
    void showTextIn(CGraphicsTextItem* item) const;

    CGraphicsTextItem* m_pTextItem = nullptr;
    QString m_text;
    QPixmap m_pixmap;
};

// The standard item's text: selectable, with links, never drawing its own
// focus frame and coloured as its holder's selection says.
class CGraphicsTextItem : public QGraphicsTextItem
{
public:
    explicit CGraphicsTextItem(QGraphicsItem* parent = nullptr);
    ~CGraphicsTextItem() override;

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

protected:
    bool sceneEvent(QEvent* event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
};
