// The graphics-view list: items that mirror the model's top-level rows,
// its width against the viewport and scroll bar, keys and clicks, and the
// standard items' shared text items.

#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"

#include "UI-WidgetLibrary/Application/GraphicsItemListScene.h"
#include "UI-WidgetLibrary/Application/IxoGraphicsListItems.h"
#include "UI-WidgetLibrary/Application/IxoGraphicsListView.h"
#include "tests/support/QtMessageCapture.h"

#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QItemSelectionModel>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTextCursor>
#include <QTextDocument>

#include <functional>

namespace {

using namespace ControlTest;
using GraphicsListViewTest = WidgetTest;

// Builds the rows Row 0 to Row count - 1, used both as model contents and as the expected texts.
QStringList numbered(int count)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << QStringLiteral("Row %1").arg(i);
    return rows;
}

// What each item shows, top to bottom.
QStringList shownTexts(const CIxoGraphicsListView& view)
{
    QStringList texts;
    CGraphicsProxyScene* scene = view.listScene();
    for (int row = 0; row < scene->itemCount(); ++row) {
        // An item that is missing or not a standard item shows as ?, so a gap fails the comparison
        // instead of crashing.
        auto* item = qobject_cast<CIxoStandardItem*>(scene->itemFromIndex(view.model()->index(row, 0)));
        texts << (item ? item->text() : QStringLiteral("?"));
    }
    return texts;
}

// Holds a string-list model and a view on it; the model is declared first, so the view is
// destroyed before the model it shows.
struct ListFixture {
    explicit ListFixture(int rows)
        : model(numbered(rows))
    {
        // A fixed 240 x 200 view gives every test the same viewport for layout.
        view.resize(240, 200);
        view.setModel(&model);
    }
    CIxoStandardItem* item(int row) const
    {
        return qobject_cast<CIxoStandardItem*>(view.listScene()->itemFromIndex(model.index(row, 0)));
    }
    void press(int row, Qt::MouseButton button, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Sends a press straight to the scene at a point just inside the row's item, so selection
        // handling runs without going through the view's mouse mapping.
        QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
        event.setScenePos(item(row)->mapToScene(QPointF(1, 1)));
        event.setButton(button);
        // The pressed button is also set as held, as for a real press.
        event.setButtons(button);
        event.setModifiers(modifiers);
        QCoreApplication::sendEvent(view.scene(), &event);
    }
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers);
        // The key is sent to the scene directly, like the mouse press.
        QCoreApplication::sendEvent(view.scene(), &event);
    }
    QList<int> selectedRows() const
    {
        QList<int> rows;
        for (const QModelIndex& index : view.selectionModel()->selectedIndexes())
            rows << index.row();
        // Sorting makes the result independent of the order the selection model lists its indexes
        // in.
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    QStringListModel model;
    CIxoGraphicsListView view;
};

TEST_F(GraphicsListViewTest, EmptyModelGivesASceneOfTheViewportsHeight)
{
    // With no rows the scene still starts at (0, 0) and is as tall as the viewport.
    ListFixture list(0);
    ASSERT_TRUE(showAndWait(&list.view));
    EXPECT_EQ(list.view.listScene()->itemCount(), 0);
    const QRectF rect = list.view.sceneRect();
    EXPECT_EQ(rect.topLeft(), QPointF(0, 0));
    EXPECT_EQ(rect.height(), list.view.viewport()->height());
}

TEST_F(GraphicsListViewTest, ItemsFollowInsertedAndRemovedRows)
{
    ListFixture list(4);
    EXPECT_EQ(shownTexts(list.view), numbered(4));
    // insertRows adds two empty rows at 2 that then get text; the items follow the rows, so Row 2
    // and Row 3 move down to positions 4 and 5.
    list.model.insertRows(2, 2);
    list.model.setData(list.model.index(2, 0), QStringLiteral("New A"));
    list.model.setData(list.model.index(3, 0), QStringLiteral("New B"));
    EXPECT_EQ(shownTexts(list.view),
              QStringList({"Row 0", "Row 1", "New A", "New B", "Row 2", "Row 3"}));
    // Removing rows 1 and 2 drops Row 1 and New A, and the items below move up.
    list.model.removeRows(1, 2);
    EXPECT_EQ(shownTexts(list.view), QStringList({"Row 0", "New B", "Row 2", "Row 3"}));
    // Every later item knows its new row.
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(list.view.indexFromItem(list.item(row)).row(), row);
}

// What the screen shows of each row: the text item a row holds, else the
// text it draws itself.
QStringList onScreen(const CIxoGraphicsListView& view)
{
    QStringList texts;
    CGraphicsProxyScene* scene = view.listScene();
    for (int row = 0; row < scene->itemCount(); ++row) {
        auto* item = qobject_cast<CIxoStandardItem*>(scene->itemFromIndex(scene->model()->index(row, 0)));
        if (!item)
            texts << QStringLiteral("?");
        else
            texts << (item->textItem() ? item->textItem()->toPlainText() : item->text());
    }
    return texts;
}

TEST_F(GraphicsListViewTest, AfterAResetAMoveOrARenameTheListShowsTheModelsRows)
{
    struct Case {
        const char* name;
        std::function<void(QStringListModel&)> change;
        QStringList expected;
    };
    // Each case changes a fresh four-row model once: moving rows 0 and 1 before row 4 puts them at
    // the end, moving row 3 before row 0 puts it first, and a rename changes only row 1.
    const Case cases[] = {
        {"new list", [](QStringListModel& m) { m.setStringList({"Alpha", "Beta"}); }, {"Alpha", "Beta"}},
        {"emptied", [](QStringListModel& m) { m.setStringList({}); }, {}},
        {"longer list", [](QStringListModel& m) { m.setStringList({"One", "Two", "Three", "Four", "Five", "Six"}); },
         {"One", "Two", "Three", "Four", "Five", "Six"}},
        {"moved down", [](QStringListModel& m) { m.moveRows(QModelIndex(), 0, 2, QModelIndex(), 4); },
         {"Row 2", "Row 3", "Row 0", "Row 1"}},
        {"moved up", [](QStringListModel& m) { m.moveRow(QModelIndex(), 3, QModelIndex(), 0); },
         {"Row 3", "Row 0", "Row 1", "Row 2"}},
        {"renamed", [](QStringListModel& m) { m.setData(m.index(1, 0), QStringLiteral("Row one renamed")); },
         {"Row 0", "Row one renamed", "Row 2", "Row 3"}},
    };
    for (const Case& c : cases) {
        // A fresh model and view per case keeps one change from feeding into the next.
        QStringListModel model(numbered(4));
        CIxoGraphicsListView view;
        view.resize(240, 200);
        view.setModel(&model);
        ASSERT_TRUE(showAndWait(&view)) << c.name;
        view.viewport()->repaint(); // the rows take their text items
        ASSERT_EQ(onScreen(view), numbered(4)) << c.name;

        c.change(model);
        // processEvents lets queued updates from the change run; the repaint then gives the
        // visible rows their text items, so onScreen checks what is drawn and shownTexts what the
        // items hold.
        QCoreApplication::processEvents();
        view.viewport()->repaint();
        EXPECT_EQ(onScreen(view), c.expected) << c.name;
        EXPECT_EQ(shownTexts(view), c.expected) << c.name;
        // After any change each item maps back to the row it shows.
        for (int row = 0; row < view.listScene()->itemCount(); ++row)
            EXPECT_EQ(view.indexFromItem(view.listScene()->itemFromIndex(model.index(row, 0))).row(), row) << c.name;
        // Spaces become hyphens so each case's name serves as a file name.
        saveScreenshot(&view, QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-')));
    }

    // A model cleared as a whole.
    QStandardItemModel tree;
    for (int i = 0; i < 3; ++i)
        tree.appendRow(new QStandardItem(QStringLiteral("Top %1").arg(i)));
    CIxoGraphicsListView view;
    view.resize(240, 200);
    view.setModel(&tree);
    ASSERT_TRUE(showAndWait(&view));
    view.viewport()->repaint();
    // clear() on a standard item model removes all rows at once, and the scene ends with no items.
    tree.clear();
    view.viewport()->repaint();
    EXPECT_EQ(view.listScene()->itemCount(), 0);
}

TEST_F(GraphicsListViewTest, AClickAfterTheModelWasDeletedFindsNoRows)
{
    auto* model = new QStringListModel(numbered(3));
    CIxoGraphicsListView view;
    view.resize(240, 200);
    view.setModel(model);
    ASSERT_TRUE(showAndWait(&view));
    view.viewport()->repaint();
    // The point on the first row is taken in viewport coordinates before the model goes.
    const QPoint onFirstRow = view.mapFromScene(view.listScene()->itemFromIndex(model->index(0, 0))->mapToScene(QPointF(2, 2)));
    // Deleting the model makes the view drop it: model() reads null and the scene holds no items,
    // so the clicks and key below find no rows to act on.
    delete model;
    QCoreApplication::processEvents();
    EXPECT_EQ(view.model(), nullptr);
    EXPECT_EQ(view.listScene()->itemCount(), 0);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onFirstRow);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, onFirstRow);
    QTest::keyClick(view.viewport(), Qt::Key_Down);
    EXPECT_FALSE(view.indexAt(onFirstRow).isValid());
    view.viewport()->repaint();
    saveScreenshot(&view, QStringLiteral("model-deleted"));
}

TEST_F(GraphicsListViewTest, ChildRowsOfATreeLeaveTheTopLevelItemsAlone)
{
    QStandardItemModel tree;
    for (int i = 0; i < 3; ++i)
        tree.appendRow(new QStandardItem(QStringLiteral("Top %1").arg(i)));
    CIxoGraphicsListView view;
    view.resize(200, 200);
    view.setModel(&tree);
    QStandardItem* parent = tree.item(1);
    // Adding, renaming and removing children of row 1 are all changes under a parent; the list
    // mirrors only top-level rows, so its three items and their texts stay as they were.
    parent->appendRow(new QStandardItem(QStringLiteral("Child")));
    parent->appendRow(new QStandardItem(QStringLiteral("Child 2")));
    parent->child(0)->setText(QStringLiteral("Child renamed"));
    parent->removeRow(0);
    ASSERT_EQ(view.listScene()->itemCount(), 3);
    for (int row = 0; row < 3; ++row) {
        auto* item = qobject_cast<CIxoStandardItem*>(view.listScene()->itemFromIndex(tree.index(row, 0)));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->text(), QStringLiteral("Top %1").arg(row));
    }
}

TEST_F(GraphicsListViewTest, WidthAnticipatesTheScrollBarInTheSamePass)
{
    ListFixture list(2);
    // The bar appears only when needed, so with two rows the scene is as wide as the viewport.
    list.view.setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ASSERT_TRUE(showAndWait(&list.view));
    const int viewport = list.view.viewport()->width();
    EXPECT_EQ(list.view.sceneRect().width(), viewport);
    const int barWidth = list.view.verticalScrollBar()->sizeHint().width();
    // Grow past the viewport's height in one insertion.
    list.model.insertRows(2, 40);
    // After 40 more rows the scene width is already the viewport width less the bar's hint width
    // while the bar is not yet visible: the width is set in the same pass that makes the content
    // taller than the viewport.
    EXPECT_FALSE(list.view.verticalScrollBar()->isVisible()) << "decided before the bar shows";
    EXPECT_EQ(list.view.sceneRect().width(), viewport - barWidth);
    EXPECT_GT(list.view.sceneRect().height(), list.view.viewport()->height());
}

TEST_F(GraphicsListViewTest, UpAndDownMoveTheSelectionAndStopAtTheEnds)
{
    ListFixture list(3);
    list.view.setCurrentIndex(list.model.index(0, 0));
    // setCurrentIndex moves the current row without selecting it.
    EXPECT_TRUE(list.selectedRows().isEmpty()) << "setCurrentIndex leaves the selection";
    // Up at row 0 has nowhere to go, so the current row stays 0.
    list.key(Qt::Key_Up);
    EXPECT_EQ(list.view.currentIndex().row(), 0);
    list.key(Qt::Key_Down);
    EXPECT_EQ(list.view.currentIndex().row(), 1);
    EXPECT_EQ(list.selectedRows(), QList<int>({1}));
    EXPECT_TRUE(list.item(1)->isSelected());
    // Control with Down moves the current row to 2 but leaves the selection on row 1.
    list.key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(list.view.currentIndex().row(), 2);
    EXPECT_EQ(list.selectedRows(), QList<int>({1}));
    // Down at the last row leaves the current row at 2.
    list.key(Qt::Key_Down);
    EXPECT_EQ(list.view.currentIndex().row(), 2);
}

TEST_F(GraphicsListViewTest, ClicksSelectAndTheRightButtonKeepsASelection)
{
    ListFixture list(4);
    ASSERT_TRUE(showAndWait(&list.view));
    list.press(0, Qt::LeftButton);
    // Control with a left press adds row 2 to the selection of row 0.
    list.press(2, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_EQ(list.selectedRows(), QList<int>({0, 2}));
    // A right press on a selected row keeps the whole selection and only makes that row current.
    list.press(0, Qt::RightButton);
    EXPECT_EQ(list.selectedRows(), QList<int>({0, 2}));
    EXPECT_EQ(list.view.currentIndex().row(), 0);
    // A right press on an unselected row replaces the selection with that row.
    list.press(3, Qt::RightButton);
    EXPECT_EQ(list.selectedRows(), QList<int>({3}));
    // Control with a left press on a selected row removes it, leaving nothing selected and the
    // item unmarked.
    list.press(3, Qt::LeftButton, Qt::ControlModifier);
    EXPECT_TRUE(list.selectedRows().isEmpty());
    EXPECT_FALSE(list.item(3)->isSelected());
}

TEST_F(GraphicsListViewTest, SelectionModeOneKeepsKeysAndClicksFromTheSelection)
{
    ListFixture list(3);
    ASSERT_TRUE(showAndWait(&list.view));
    // In selection mode 1 the selection set from code stays as it is: a left press and Down leave
    // it on row 1, while a right press still changes the current row.
    list.view.setSelectionMode(1);
    list.view.selectionModel()->select(list.model.index(1, 0), QItemSelectionModel::Select);
    list.press(0, Qt::LeftButton);
    list.key(Qt::Key_Down);
    EXPECT_EQ(list.selectedRows(), QList<int>({1}));
    list.press(1, Qt::RightButton);
    EXPECT_EQ(list.view.currentIndex().row(), 1);
}

// A model whose second row cannot be selected.
class PartlySelectableModel : public QStringListModel
{
public:
    using QStringListModel::QStringListModel;
    // Clears Qt::ItemIsSelectable for row 1 only and keeps the other flags.
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        Qt::ItemFlags flags = QStringListModel::flags(index);
        return index.row() == 1 ? flags & ~Qt::ItemIsSelectable : flags;
    }
};

TEST_F(GraphicsListViewTest, PressOnAnUnselectableRowDoesNothing)
{
    PartlySelectableModel model(numbered(3));
    CIxoGraphicsListView view;
    view.resize(200, 200);
    view.setModel(&model);
    // The press goes straight to the scene, so the view need not be shown.
    auto* item = view.listScene()->itemFromIndex(model.index(1, 0));
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
    event.setScenePos(item->mapToScene(QPointF(1, 1)));
    event.setButton(Qt::LeftButton);
    QCoreApplication::sendEvent(view.scene(), &event);
    // A press on the unselectable row neither makes it current nor selects its item.
    EXPECT_FALSE(view.currentIndex().isValid());
    EXPECT_FALSE(item->isSelected());
}

TEST_F(GraphicsListViewTest, ReplacingTheFactoryDeletesOnlyTheViewsOwn)
{
    ListFixture list(2);
    // QPointer turns null when its object is deleted, so the check below shows whether replacing
    // the factory deleted the default one.
    QPointer<CIxoAbstractViewItemFactory> defaultFactory = list.view.itemFactory();
    ASSERT_TRUE(defaultFactory);
    CIxoStandardViewItemFactory own;
    // The view's default factory is deleted when replaced; own, made outside the view, is not, so
    // replacing it with other leaves the stack object alone and the list still holds its two
    // items.
    list.view.setItemFactory(&own);
    EXPECT_TRUE(defaultFactory.isNull());
    CIxoStandardViewItemFactory other;
    list.view.setItemFactory(&other);
    EXPECT_EQ(list.view.listScene()->itemCount(), 2);
    EXPECT_EQ(list.view.itemFactory(), &other);
}

// A selection model or a factory set from outside is its setter's: when it
// goes first, the list reads it as missing instead of reaching for it.
TEST_F(GraphicsListViewTest, ASelectionModelOrFactoryFromOutsideMayGoFirst)
{
    ListFixture list(2);
    // The selection model is parented to the model, not to the view, so deleting it is up to the
    // test.
    auto* selection = new QItemSelectionModel(&list.model);
    list.view.setSelectionModel(selection);
    auto* factory = new CIxoStandardViewItemFactory;
    list.view.setItemFactory(factory);
    // Deleting both makes the view and its scene read them as null.
    delete selection;
    delete factory;
    EXPECT_EQ(list.view.selectionModel(), nullptr);
    EXPECT_EQ(list.view.itemFactory(), nullptr);
    EXPECT_EQ(list.view.listScene()->itemFactory(), nullptr);
    // With neither present, a press and a key change nothing.
    list.press(0, Qt::LeftButton);
    list.key(Qt::Key_Down);
    // With no factory the inserted row gets no item: the count stays 2 and the scene warns about
    // the missing factory.
    QtMessageCapture warnings;
    list.model.insertRows(1, 1);
    EXPECT_EQ(list.view.listScene()->itemCount(), 2);
    EXPECT_TRUE(warnings.contains(QStringLiteral("graphics-view list: missing m_pFactory")));
}

TEST_F(GraphicsListViewTest, SceneWithoutAViewStillPaintsItsItems)
{
    // Two standard items in a scene no view shows: painting must not look
    // for a view that is not there.
    QGraphicsScene scene;
    // The items are made by hand, with no factory and no view, and given model indexes to show.
    auto* first = new CIxoStandardItem;
    auto* second = new CIxoStandardItem;
    scene.addItem(first);
    scene.addItem(second);
    QStringListModel model({QStringLiteral("First"), QStringLiteral("Second")});
    first->setIndex(model.index(0, 0));
    second->setIndex(model.index(1, 0));
    first->resize(100, 20);
    second->setPos(0, 20);
    second->resize(100, 20);
    // Rendering the scene is when each item takes its own text item.
    QImage image(100, 40, QImage::Format_ARGB32);
    QPainter painter(&image);
    scene.render(&painter);
    painter.end();
    ASSERT_NE(first->textItem(), nullptr);
    ASSERT_NE(second->textItem(), nullptr);
    EXPECT_NE(first->textItem(), second->textItem());
    // heldTextItemCount counts the text items held by all standard items together; deleting one
    // item gives up exactly one.
    const int held = CIxoStandardItem::heldTextItemCount();
    delete first;
    EXPECT_EQ(CIxoStandardItem::heldTextItemCount(), held - 1);
}

TEST_F(GraphicsListViewTest, ScrolledOutItemsHandTheirTextItemsOn)
{
    ListFixture list(60);
    ASSERT_TRUE(showAndWait(&list.view));
    // processEvents lets the first paint run, in which the visible rows take text items; only part
    // of the 60 rows fit, so fewer than 60 are held.
    QCoreApplication::processEvents();
    const int shownHeld = CIxoStandardItem::heldTextItemCount();
    EXPECT_GT(shownHeld, 0);
    EXPECT_LT(shownHeld, 60);
    ASSERT_NE(list.item(0)->textItem(), nullptr);
    // Scrolling to the end and repainting moves text items from rows scrolled out, such as row 0,
    // to rows now shown, such as row 59, and the total stays within two of the earlier count
    // instead of growing with every row scrolled past.
    list.view.verticalScrollBar()->setValue(list.view.verticalScrollBar()->maximum());
    list.view.viewport()->repaint();
    // The newly shown rows took the text items of the rows now above.
    EXPECT_EQ(list.item(0)->textItem(), nullptr);
    EXPECT_NE(list.item(59)->textItem(), nullptr);
    EXPECT_LE(CIxoStandardItem::heldTextItemCount(), shownHeld + 2);
    // The focus frame starts two pixels left of the text.
    list.view.setFocus();
    list.view.setCurrentIndex(list.model.index(59, 0));
    list.press(59, Qt::LeftButton);
    saveScreenshot(&list.view, QStringLiteral("scrolled-to-end"));
}

TEST_F(GraphicsListViewTest, ItemSizeAndTextPlaceFollowTheIconSide)
{
    ListFixture list(1);
    ASSERT_TRUE(showAndWait(&list.view));
    QCoreApplication::processEvents();
    // Worked: with an icon side of 16 the text item sits at (26, 0), 10 pixels past the icon space
    // even though the row has no pixmap.
    const int side = QApplication::style()->pixelMetric(QStyle::PM_ListViewIconSize);
    CIxoStandardItem* item = list.item(0);
    ASSERT_NE(item->textItem(), nullptr);
    EXPECT_EQ(item->textItem()->pos(), QPointF(side + 10, 0));
    EXPECT_TRUE(item->pixmap().isNull());
    const QSizeF hint = item->effectiveSizeHint(Qt::PreferredSize);
    EXPECT_GE(hint.height(), side);
    // Unselected text takes the item's WindowText colour; once a press selects the row and it is
    // repainted, the view's HighlightedText colour.
    EXPECT_EQ(item->textItem()->defaultTextColor(), item->palette().color(QPalette::WindowText));
    list.press(0, Qt::LeftButton);
    list.view.viewport()->repaint();
    EXPECT_EQ(item->textItem()->defaultTextColor(), list.view.palette().color(QPalette::HighlightedText));
    saveScreenshot(&list.view, QStringLiteral("selected"));
}

} // namespace

namespace {

TEST_F(GraphicsListViewTest, ViewWithoutAModelSaysWhatIsMissing)
{
    // The capture collects the warnings the view gives while it has no model.
    QtMessageCapture capture;
    CIxoGraphicsListView view;
    EXPECT_EQ(view.model(), nullptr);
    EXPECT_EQ(view.selectionModel(), nullptr);
    EXPECT_FALSE(view.currentIndex().isValid());
    // Setting a current index or a selection model before any model leaves nothing to act on; the
    // view warns of the missing scene and model instead.
    view.setCurrentIndex(QModelIndex());
    QItemSelectionModel selection;
    view.setSelectionModel(&selection);
    view.setSelectionModel(nullptr);
    const QString lines = capture.lines().join('\n');
    EXPECT_TRUE(lines.contains(QStringLiteral("missing pScene"))) << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("missing pModel"))) << lines.toStdString();

    // A scene whose parent is no view cannot lay out its rows.
    QStringListModel model({QStringLiteral("One")});
    CIxoStandardViewItemFactory factory;
    // A scene built with no parent view builds no item for the model's row and warns that the view
    // is missing.
    CGraphicsProxyScene orphan(&model, &factory, nullptr);
    EXPECT_EQ(orphan.itemCount(), 0);
    EXPECT_TRUE(capture.lines().join('\n').contains(QStringLiteral("missing pView")));
}

} // namespace

namespace {

TEST_F(GraphicsListViewTest, TextWithoutSelectionOffersNoMenuAndLosesItsSelectionOnFocusOut)
{
    ListFixture list(2);
    ASSERT_TRUE(showAndWait(&list.view));
    QCoreApplication::processEvents();
    CGraphicsTextItem* text = list.item(0)->textItem();
    ASSERT_NE(text, nullptr);

    QGraphicsSceneContextMenuEvent menu(QEvent::GraphicsSceneContextMenu);
    menu.setScenePos(text->mapToScene(QPointF(2, 2)));
    menu.setPos(QPointF(2, 2));
    // The event is accepted before sending, so reading it as not accepted afterwards shows the
    // text item ignored it, and no popup opens.
    menu.accept();
    list.view.scene()->sendEvent(text, &menu);
    EXPECT_FALSE(menu.isAccepted());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    // Moving the cursor to the end while keeping the anchor selects all the text, which the
    // focus-out event must clear.
    QTextCursor cursor(text->document());
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    ASSERT_TRUE(text->textCursor().hasSelection());
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    list.view.scene()->sendEvent(text, &out);
    EXPECT_FALSE(text->textCursor().hasSelection());
}

TEST_F(GraphicsListViewTest, FocusFrameStartsTwoPixelsLeftOfTheText)
{
    ListFixture list(2);
    ASSERT_TRUE(showAndWait(&list.view));
    // The active window and the view's focus let the item below take keyboard focus.
    QApplication::setActiveWindow(&list.view);
    list.view.setFocus();
    QCoreApplication::processEvents();
    CIxoStandardItem* item = list.item(1);
    item->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(item->hasFocus());
    // Clearing the records keeps only this repaint's drawing, so the last focus frame belongs to
    // this item.
    testStyle()->clearRecords();
    list.view.viewport()->repaint();
    QList<Record> frames;
    for (const Record& r : testStyle()->records()) {
        if (r.kind == Kind::Primitive && r.element == QStyle::PE_FrameFocusRect)
            frames << r;
    }
    ASSERT_FALSE(frames.isEmpty());
    ASSERT_NE(item->textItem(), nullptr);
    // The frame's left edge is the text item's x less 2, and its state marks a keyboard focus
    // change.
    EXPECT_EQ(frames.last().rect.left(), int(item->textItem()->x() - 2));
    EXPECT_TRUE(frames.last().state & QStyle::State_KeyboardFocusChange);
}

TEST_F(GraphicsListViewTest, ControlSpaceTogglesTheFocusedRow)
{
    ListFixture list(3);
    ASSERT_TRUE(showAndWait(&list.view));
    QApplication::setActiveWindow(&list.view);
    list.view.setFocus();
    QCoreApplication::processEvents();
    // A left press selects row 0; the focus then moves to row 2 without changing the selection.
    list.press(0, Qt::LeftButton);
    list.item(2)->setFocus(Qt::OtherFocusReason);
    // Control with Space toggles the focused row: the first adds row 2, the second removes it,
    // leaving row 0.
    list.key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list.selectedRows(), QList<int>({0, 2}));
    list.key(Qt::Key_Space, Qt::ControlModifier);
    EXPECT_EQ(list.selectedRows(), QList<int>({0}));
}

} // namespace
