// The item list: removal by icon and by the Delete key, tips, sizes and row
// heights.

#include "UI-WidgetLibrary/Application/IxoItemList.h"
#include "UI-WidgetLibrary/Application/IxoItemListView.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoToolTip.h"
#include "UI-WidgetLibrary/Application/IxoToolTipLabel.h"

#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"
#include "tests/support/widgets/ShownText.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QSignalSpy>

#include <memory>

using namespace ControlTest;

namespace {

using ItemListTest = WidgetTest;

IxoListItem* entry(const QString& text, int kind, const QString& detail = QString())
{
    auto* item = new IxoListItem;
    item->text = text;
    item->kind = kind;
    item->detail = detail;
    return item;
}

QStringList textsOf(const CIxoItemList& list)
{
    QStringList texts;
    for (const IxoListItem* item : list.items())
        texts << item->text;
    return texts;
}

// Maps a cell to the centre of its visual rectangle, in viewport coordinates. Clicks and help
// events must therefore be sent to the view's viewport, not to the list or the view.
QPoint cellCentre(CIxoItemList& list, int row, int column)
{
    return list.view()->visualRect(list.model()->index(row, column)).center();
}

// The tip the list shows for a cell, through the library's tip label.
QString tipAt(CIxoItemList& list, int row, int column)
{
    // Deleting the shared label first means any visible label found afterwards was shown for this
    // help event. Without this, a cell with no tip could return the text left over from an earlier
    // call.
    delete CIxoToolTipLabel::instance;
    const QPoint pos = cellCentre(list, row, column);
    // A help event carries both the local position and its global counterpart, so the global point
    // is mapped from the same viewport point.
    QHelpEvent help(QEvent::ToolTip, pos, list.view()->viewport()->mapToGlobal(pos));
    QApplication::sendEvent(list.view()->viewport(), &help);
    // A label that is missing or hidden counts as no tip and gives an empty string. This is what
    // the "text that fits has no tip" case expects.
    return CIxoToolTipLabel::instance && CIxoToolTipLabel::instance->isVisible()
               ? shownText(CIxoToolTipLabel::instance->text())
               : QString();
}

} // namespace

// The model has five columns. Column 2 shows the entry text. Column 3 carries the icon tip:
// "Remove" for a removable entry, the detail for an information entry, and nothing for a plain
// one. Column 1 answers the detail role only for the removable entry.
TEST_F(ItemListTest, ModelAnswersItsRolesAndRefusesEdits)
{
    CIxoItemListModel model;
    model.addItem(entry(QStringLiteral("Contacts"), IxoListItem::Removable, QStringLiteral("120 entries")));
    model.addItem(entry(QStringLiteral("Calendar"), IxoListItem::Information, QStringLiteral("Read only")));
    model.addItem(entry(QStringLiteral("Notes"), IxoListItem::Plain, QStringLiteral("3")));
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.columnCount(), 5);
    struct RoleCase
    {
        int row;
        int column;
        int role;
        QVariant value;
    };
    // Each case reads one role at one cell. A row past the end, such as row 3 of three, answers an
    // invalid QVariant rather than failing.
    const RoleCase cases[] = {
        {0, 2, Qt::DisplayRole, QStringLiteral("Contacts")},
        {0, 3, Qt::ToolTipRole, QStringLiteral("Remove")},
        {0, 1, Qt::ToolTipRole, QVariant()},
        {1, 3, Qt::ToolTipRole, QStringLiteral("Read only")},
        {2, 3, Qt::ToolTipRole, QVariant()},
        {0, 1, CIxoItemListModel::DetailRole, QStringLiteral("120 entries")},
        {1, 1, CIxoItemListModel::DetailRole, QString()},
        {0, 0, CIxoItemListModel::RemovableRole, true},
        {1, 0, CIxoItemListModel::RemovableRole, false},
        {1, 0, CIxoItemListModel::InformationRole, true},
        {2, 0, Qt::DecorationRole, QVariant()},
        {3, 0, Qt::DisplayRole, QVariant()},
    };
    for (const RoleCase& c : cases)
        EXPECT_EQ(model.data(model.index(c.row, c.column), c.role), c.value) << c.row << "/" << c.column << "/" << c.role;
    // Edits are refused. Cells are selectable and enabled but not editable, and the invalid root
    // index is only enabled.
    EXPECT_FALSE(model.setData(model.index(0, 1), QStringLiteral("x")));
    EXPECT_EQ(model.flags(QModelIndex()), Qt::ItemIsEnabled);
    EXPECT_EQ(model.flags(model.index(0, 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);

    // Out of range refused whole; a taken entry is not deleted.
    EXPECT_FALSE(model.removeRows(2, 2));
    // A negative start is refused like a range running past the end (rows 2 and 3 of three), and
    // the row count stays at 3.
    EXPECT_FALSE(model.removeRows(-1, 1));
    EXPECT_EQ(model.rowCount(), 3);
    // itemAt only hands out the pointer and leaves the row in place. Holding it in a unique_ptr
    // frees it at the end of the test, and the text check after removeRows would read freed memory
    // if the model had deleted it.
    std::unique_ptr<IxoListItem> taken(model.itemAt(1));
    EXPECT_TRUE(model.removeRows(1, 1));
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(taken->text, QStringLiteral("Calendar"));
    // An index past the end answers null rather than asserting.
    EXPECT_EQ(model.itemAt(5), nullptr);
}

TEST_F(ItemListTest, ClickingTheRemoveIconHandsTheEntryOver)
{
    QWidget window;
    auto* list = new CIxoItemList(&window);
    // A fixed geometry keeps the cell rectangles the clicks aim at the same on every run.
    list->setGeometry(0, 0, 320, 200);
    list->addItem(entry(QStringLiteral("Contacts"), IxoListItem::Removable, QStringLiteral("120 entries")));
    list->addItem(entry(QStringLiteral("Notes"), IxoListItem::Plain));
    list->addItem(entry(QStringLiteral("Messages"), IxoListItem::Removable, QStringLiteral("8 entries")));
    ASSERT_TRUE(showAndWait(&window));
    saveScreenshot(&window, "three-entries");
    EXPECT_EQ(CRecordingTestStyle::styleRoleOf(list), QStringLiteral("listwidget"));

    QSignalSpy removed(list, &CIxoItemList::itemRemoved);
    // Row 1 is plain, so a click on its icon column removes nothing. The next click hits the
    // detail column of removable row 0, which is not the icon.
    QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(*list, 1, 3));
    QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(*list, 0, 1));
    EXPECT_EQ(removed.count(), 0) << "only the icon of a removable entry removes";

    // Taken before the click, so the signal's pointer can be compared by identity with the entry
    // the list held.
    IxoListItem* messages = list->items().at(2);
    QTest::mouseClick(list->view()->viewport(), Qt::LeftButton, Qt::NoModifier, cellCentre(*list, 2, 3));
    ASSERT_EQ(removed.count(), 1);
    // The signal hands the entry over instead of deleting it. Wrapping it here frees it exactly
    // once, and reading its text below proves it is still alive.
    std::unique_ptr<IxoListItem> handedOver(removed.at(0).at(0).value<IxoListItem*>());
    EXPECT_EQ(handedOver.get(), messages);
    EXPECT_EQ(handedOver->text, QStringLiteral("Messages")) << "still valid for the receiver";
    EXPECT_EQ(textsOf(*list), (QStringList{QStringLiteral("Contacts"), QStringLiteral("Notes")}));
    saveScreenshot(&window, "messages-removed");
}

TEST_F(ItemListTest, TheRemoveIconKeepsClearOfTheDetailText)
{
    QWidget window;
    auto* list = new CIxoItemList(&window);
    list->setGeometry(0, 0, 320, 120);
    list->addItem(entry(QStringLiteral("Contacts"), IxoListItem::Removable, QStringLiteral("120 entries")));
    list->addItem(entry(QStringLiteral("Messages"), IxoListItem::Removable, QStringLiteral("8 entries")));
    ASSERT_TRUE(showAndWait(&window));
    saveScreenshot(&window, "detail-and-icon");

    // Selected, every detail is drawn in the highlighted-text colour, which
    // every style keeps apart from the background.
    QTableView* view = list->view();
    view->selectAll();
    const QImage picture = view->viewport()->grab().toImage();
    // Column 3 holds the remove icon. Its left edge divides the text scan from the icon scan.
    const int border = view->columnViewportPosition(3);
    for (int row = 0; row < 2; ++row) {
        const int top = view->rowViewportPosition(row);
        // The background is sampled one pixel inside the top-left of column 1 of the same row, in
        // the selection colour because every row is selected.
        const QRgb background = picture.pixel(view->columnViewportPosition(1) + 1, top + 1);
        // An x column counts as inked when any pixel in the row's height differs in grey level
        // from the background by more than 40.
        const auto inked = [&](int x) {
            for (int y = top; y < top + view->rowHeight(row); ++y) {
                if (qAbs(qGray(picture.pixel(x, y)) - qGray(background)) > 40)
                    return true;
            }
            return false;
        };
        // Keeps the rightmost inked x from the start of column 2 up to the icon column, which is
        // the right end of the drawn text.
        int textRight = -1;
        for (int x = view->columnViewportPosition(2); x < border; ++x) {
            if (inked(x))
                textRight = x;
        }
        // Stops at the first inked x inside the icon column, which is the icon's left edge.
        int iconLeft = -1;
        for (int x = border; x < border + view->columnWidth(3) && iconLeft < 0; ++x) {
            if (inked(x))
                iconLeft = x;
        }
        ASSERT_GE(textRight, 0) << row;
        ASSERT_GE(iconLeft, 0) << row;
        // Counts the blank columns between text and icon. For example, text ending at x 200 and an
        // icon starting at x 205 leave 4 blank columns, the smallest gap accepted.
        EXPECT_GE(iconLeft - textRight - 1, 4) << "row " << row << ": the icon touches the detail";
    }
}

TEST_F(ItemListTest, AnEntryAddedTwiceIsHeldOnceAndDeletedOnce)
{
    {
        CIxoItemList list;
        IxoListItem* contacts = entry(QStringLiteral("Contacts"), IxoListItem::Removable);
        list.addItem(contacts);
        // Adding the same pointer again is ignored, so the list still has two rows, not three.
        list.addItem(contacts);
        list.addItem(entry(QStringLiteral("Notes"), IxoListItem::Plain));
        EXPECT_EQ(textsOf(list), (QStringList{QStringLiteral("Contacts"), QStringLiteral("Notes")}));
        EXPECT_EQ(list.model()->rowCount(), 2);
        // One removal takes the single row the twice-added entry has.
        list.removeItem(contacts);
        EXPECT_EQ(textsOf(list), QStringList{QStringLiteral("Notes")});
    }
    {
        // The list going deletes what it holds, each entry once.
        CIxoItemList list;
        IxoListItem* photos = entry(QStringLiteral("Photos"), IxoListItem::Removable);
        list.addItem(photos);
        // The list is destroyed at the end of this block. A second delete of the twice-added entry
        // would show up there as a crash or a sanitizer report.
        list.addItem(photos);
    }
}

TEST_F(ItemListTest, DeleteRemovesSelectedRemovableRowsFromTheBottomUp)
{
    QWidget window;
    auto* list = new CIxoItemList(&window);
    list->setGeometry(0, 0, 320, 220);
    for (int i = 0; i < 5; ++i)
        list->addItem(entry(QStringLiteral("Entry %1").arg(i), i == 4 ? IxoListItem::Plain : IxoListItem::Removable));
    ASSERT_TRUE(showAndWait(&window));
    // The key click only reaches the view's key handling once the window is active and the view
    // has focus.
    QApplication::setActiveWindow(&window);
    list->view()->setFocus();
    QItemSelectionModel* selection = list->view()->selectionModel();
    // The current index is set without changing the selection, so clearSelection leaves exactly
    // rows 1, 3 and 4 selected.
    selection->setCurrentIndex(list->model()->index(0, 1), QItemSelectionModel::NoUpdate);
    selection->clearSelection();
    for (int row : {1, 3, 4})
        selection->select(list->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);

    QStringList clicked;
    // Delete removes rows by reporting clicks. Each removed row gives a click on that row followed
    // by one with an invalid index, which the expected list records.
    QObject::connect(list->view(), &QAbstractItemView::clicked, [&clicked](const QModelIndex& index) {
        clicked << (index.isValid() ? QString::number(index.row()) : QStringLiteral("invalid"));
    });
    QStringList removedTexts;
    // The receiver takes ownership of each handed-over entry, so it deletes it after reading the
    // text.
    QObject::connect(list, &CIxoItemList::itemRemoved, [&removedTexts](IxoListItem* item) {
        removedTexts << item->text;
        delete item;
    });
    QTest::keyClick(list->view(), Qt::Key_Delete);
    EXPECT_EQ(clicked, (QStringList{"3", "invalid", "1", "invalid"}));
    // Removal goes bottom up, row 3 before row 1, so row 1's index is still right when its turn
    // comes. Top down, row 3 would have shifted to row 2 first.
    EXPECT_EQ(removedTexts, (QStringList{"Entry 3", "Entry 1"}));
    EXPECT_EQ(textsOf(*list), (QStringList{"Entry 0", "Entry 2", "Entry 4"}));
}

TEST_F(ItemListTest, RemoveItemAnnouncesTheEntryWhileItIsStillValid)
{
    CIxoItemList list;
    IxoListItem* contacts = entry(QStringLiteral("Contacts"), IxoListItem::Removable, QStringLiteral("120 entries"));
    list.addItem(contacts);
    list.addItem(entry(QStringLiteral("Notes"), IxoListItem::Plain));
    QString seen;
    int rowsAtSignal = -1;
    // Runs synchronously inside removeItem, so reading the entry here shows it is still alive when
    // the signal is emitted.
    QObject::connect(&list, &CIxoItemList::itemRemoved, [&](IxoListItem* item) {
        // Reading the entry here is what the sanitizer build checks.
        seen = item->text + QLatin1Char('/') + item->detail;
        rowsAtSignal = list.model()->rowCount();
    });
    list.removeItem(contacts);
    EXPECT_EQ(seen, QStringLiteral("Contacts/120 entries"));
    EXPECT_EQ(rowsAtSignal, 1) << "already out of the list when announced";
    EXPECT_EQ(textsOf(list), QStringList{QStringLiteral("Notes")});

    // An entry the list does not hold is neither announced nor deleted.
    IxoListItem stranger;
    seen.clear();
    list.removeItem(&stranger);
    EXPECT_TRUE(seen.isEmpty());

    QSignalSpy removed(&list, &CIxoItemList::itemRemoved);
    // Clearing empties the list without emitting itemRemoved.
    list.clear();
    EXPECT_TRUE(list.items().isEmpty());
    EXPECT_EQ(removed.count(), 0);
}

TEST_F(ItemListTest, TipsOfIconsAndOfCutTexts)
{
    // Made a child of the application so that the library's tip handling serves the help events
    // tipAt sends.
    CIxoToolTip filter(qApp);
    QWidget window;
    window.move(200, 200);
    auto* list = new CIxoItemList(&window);
    // The list is kept narrow, 240 wide, so the long text below cannot fit its cell and gets cut.
    list->setGeometry(0, 0, 240, 160);
    const QString longText = QStringLiteral("A backup of every contact, message and note on the phone");
    list->addItem(entry(QStringLiteral("Contacts"), IxoListItem::Removable));
    list->addItem(entry(longText, IxoListItem::Removable));
    ASSERT_TRUE(showAndWait(&window));
    EXPECT_EQ(tipAt(*list, 0, 3), QStringLiteral("Remove"));
    EXPECT_EQ(tipAt(*list, 1, 1), longText) << "a cut text shows in full";
    saveScreenshot(&window, "cut-text");
    EXPECT_EQ(tipAt(*list, 0, 1), QString()) << "a text that fits has no tip";

    // A separate top-level list. For an information entry, the tip over the icon column is the
    // entry's detail.
    CIxoItemList info;
    info.resize(240, 100);
    info.addItem(entry(QStringLiteral("Calendar"), IxoListItem::Information, QStringLiteral("Kept on the phone only")));
    ASSERT_TRUE(showAndWait(&info));
    EXPECT_EQ(tipAt(info, 0, 3), QStringLiteral("Kept on the phone only"));
    // Removes the shared label so that it does not outlive this test.
    delete CIxoToolTipLabel::instance;
}

TEST_F(ItemListTest, CellSizesAndRowHeights)
{
    CIxoItemList list;
    list.resize(300, 200);
    list.addItem(entry(QString(), IxoListItem::Removable));
    auto* delegate = qobject_cast<CIxoItemListDelegate*>(list.view()->itemDelegate());
    ASSERT_NE(delegate, nullptr);
    QStyleOptionViewItem option;
    option.initFrom(list.view());
    // The size of "X" is the expected hint for an empty text.
    const QSize x = option.fontMetrics.size(0, QStringLiteral("X"));
    const QModelIndex text = list.model()->index(0, 1);
    // The text column adds 8 to the text height. An empty text is measured as "X", so it never
    // collapses to zero width.
    EXPECT_EQ(delegate->sizeHint(option, text), QSize(x.width(), x.height() + 8)) << "an empty text sizes like X";
    // Columns 0 and 4 have a fixed 12 by 4 hint whatever they hold.
    EXPECT_EQ(delegate->sizeHint(option, list.model()->index(0, 0)), QSize(12, 4));
    EXPECT_EQ(delegate->sizeHint(option, list.model()->index(0, 4)), QSize(12, 4));
    const QSize remove = delegate->removeIconSize();
    EXPECT_EQ(delegate->sizeHint(option, list.model()->index(0, 3)),
              QSize(remove.width() + CIxoItemListDelegate::kIconGap, remove.height() + 4));

    // The first information entry fixes the height of every later row and
    // ends selection.
    list.addItem(entry(QStringLiteral("Calendar"), IxoListItem::Information));
    list.addItem(entry(QStringLiteral("Notes"), IxoListItem::Plain));
    EXPECT_EQ(list.view()->selectionMode(), QAbstractItemView::NoSelection);
    // The fixed row height is the view's font height plus 5.
    const int fixed = list.view()->fontMetrics().height() + 5;
    EXPECT_EQ(list.view()->rowHeight(1), fixed);
    EXPECT_EQ(list.view()->rowHeight(2), fixed);
    EXPECT_EQ(list.view()->rowHeight(0), fixed) << "rows before it too: one look for the list";
    // An explicit height overrides the fixed one and also applies to rows added later, as the
    // three rows checked below show after one removal and one addition.
    list.setRowHeight(30);
    list.removeItem(list.items().at(2));
    list.addItem(entry(QStringLiteral("Photos"), IxoListItem::Removable));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(list.view()->rowHeight(row), 30) << row;
}
