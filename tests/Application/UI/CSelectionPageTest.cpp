/*
 * Checks the product selection page. Rows built from selectionItemInfo_t records keep the engine's
 * order and choices, and the page emits its install and update map once when the wizard leaves it
 * in either direction. Later item lists and update records change rows by id, and many rows scroll
 * inside a fixed-size page where Tab moves only between changeable check boxes. Helpers build
 * records with a drawn icon, and the three fixed products cover a read-only ticked row, a
 * changeable ticked row and a changeable unticked row.
 */
#include "Application/UI/CSelectionPage.h"
#include "Application/UI/CSelectionWidget.h"
#include "tests/Application/UI/PageFixture.h"
#include "tests/Application/UI/WizardTestPage.h"

#include "UI-WidgetLibrary/Application/IxoCheckBox.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTest>

namespace {

using SelectionPageTest = PageFixture;
using SelectionMap = QMap<QString, QPair<bool, bool> >;

// Draws on a transparent 48 by 48 pixmap a rounded square inset by 2 pixels on each side, 44 wide
// with corner radius 8, so each product colour shows as a distinct badge.
QIcon icon(const QColor& colour)
{
    QPixmap pixmap(48, 48);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setBrush(colour);
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(2, 2, 44, 44, 8, 8);
    return QIcon(pixmap);
}

// Fills a record from its arguments. selectable false is what makes the row's install box
// read-only, and the colour defaults to blue for rows that pick none.
selectionItemInfo_t item(const QString& id, const QString& name, const QString& description, bool selected,
                         bool selectable, const QColor& colour = QColor(0x2f, 0x80, 0xc8))
{
    selectionItemInfo_t info;
    info.installationId = id;
    info.name = name;
    info.description = description;
    info.icon = icon(colour);
    info.selected = selected;
    info.selectable = selectable;
    return info;
}

// Ids whose own order differs from the engine's.
const QString kSuite = "{F0000000-0000-0000-0000-000000000001}";
// Sorted, these ids would give Connect, Player, Suite. products() lists Suite, Connect, Player, so
// a page that sorted rows by id would fail the order check.
const QString kConnect = "{A0000000-0000-0000-0000-000000000002}";
const QString kPlayer = "{C0000000-0000-0000-0000-000000000003}";

QVector<selectionItemInfo_t> products()
{
    return {item(kSuite, "Brelt Dorod", "Manage your phone from your computer", true, false),
            item(kConnect, "Brelt Connectivity", "Connect to the internet through your phone", true, true,
                 QColor(0x3a, 0xa0, 0x3a)),
            item(kPlayer, "Brelt Ixo Player", "Play music and videos", false, true, QColor(0x7a, 0x4f, 0xb0))};
}

} // namespace

TEST_F(SelectionPageTest, RowsStandInTheEnginesOrderWithTheirChoices)
{
    auto* page = new CSelectionPage(m_pWizard, true, 0, false);
    page->setSelectionItems(products());
    page->setContentsMargins(25, 0, 25, 0);
    enter(3, page);
    // rowOrder follows the vector handed to setSelectionItems, and the rows' y positions must
    // agree with it.
    EXPECT_EQ(page->rowOrder(), QStringList({kSuite, kConnect, kPlayer}));
    EXPECT_LT(page->row(kSuite)->y(), page->row(kConnect)->y());
    EXPECT_LT(page->row(kConnect)->y(), page->row(kPlayer)->y());
    // Suite was offered selected but not selectable, so its box is both read-only and ticked.
    EXPECT_TRUE(page->row(kSuite)->installCheckBox()->readOnly());
    EXPECT_TRUE(page->row(kSuite)->installCheckBox()->isChecked());
    EXPECT_FALSE(page->row(kPlayer)->installCheckBox()->isChecked());
    EXPECT_TRUE(page->row(kSuite)->isVisible());
    // Every row fits without scrolling.
    EXPECT_LE(page->scrollArea()->widget()->sizeHint().height(), page->scrollArea()->viewport()->height());
    picture("three-products");
}

TEST_F(SelectionPageTest, LeavingSendsTheSelectionMap)
{
    struct Case {
        const char* name;
        std::function<void(CSelectionPage*)> act;
        bool forward;
        SelectionMap expected;
    };
    // The second value of every expected pair is true because no row here has an update offer, and
    // a row's hidden update box starts ticked.
    const Case cases[] = {
        {"as offered", [](CSelectionPage*) {}, true,
         {{kSuite, {true, true}}, {kConnect, {true, true}}, {kPlayer, {false, true}}}},
        {"user changed rows",
         [](CSelectionPage* page) {
             page->row(kConnect)->installCheckBox()->click();
             page->row(kPlayer)->installCheckBox()->click();
             page->row(kSuite)->installCheckBox()->click(); // read-only: stays
         },
         true, {{kSuite, {true, true}}, {kConnect, {false, true}}, {kPlayer, {true, true}}}},
        {"left backwards", [](CSelectionPage* page) { page->row(kPlayer)->installCheckBox()->click(); }, false,
         {{kSuite, {true, true}}, {kConnect, {true, true}}, {kPlayer, {true, true}}}},
    };
    for (const Case& c : cases) {
        makeWizard(3);
        QStringList journal;
        // Pages 0 and 4 sit on either side of page 3, so both Next and Back have a page to go to.
        m_pWizard->setPage(0, new CWizardTestPage(m_pWizard, &journal, "language"));
        m_pWizard->setPage(4, new CWizardTestPage(m_pWizard, &journal, "licence"));
        auto* page = new CSelectionPage(m_pWizard, true, 0, false);
        page->setSelectionItems(products());
        m_pWizard->setPage(3, page);
        m_window->show();
        m_pWizard->switchToPage(3);
        c.act(page);
        // The spy is attached after the row clicks, so only the emission caused by leaving is
        // counted. It must be exactly one in both directions, and going Back still carries
        // Player's new tick.
        QSignalSpy sent(m_pWizard, &CInstallerWizard::selectionInfo);
        if (c.forward)
            m_pWizard->nextClicked();
        else
            m_pWizard->backClicked();
        ASSERT_EQ(sent.count(), 1) << c.name;
        EXPECT_EQ(sent.first().first().value<SelectionMap>(), c.expected) << c.name;
    }
}

TEST_F(SelectionPageTest, NewItemsKeepWhatTheUserTicked)
{
    auto* page = new CSelectionPage(m_pWizard, true, 0, false);
    page->setSelectionItems(products());
    enter(3, page);
    // Unticking Connect before the new list arrives sets up a conflict. The new record says
    // selected, but the row must keep the user's untick while taking the translated name, and the
    // count stays 3 because the row is matched by id, not appended.
    page->row(kConnect)->installCheckBox()->click();
    QVector<selectionItemInfo_t> translated = products();
    translated[1].name = "Brelt Verbindung";
    translated[1].selected = true;
    page->setSelectionItems(translated);
    EXPECT_FALSE(page->row(kConnect)->installCheckBox()->isChecked());
    EXPECT_TRUE(page->row(kConnect)->installCheckBox()->text().contains("Brelt Verbindung"));
    EXPECT_EQ(page->rowOrder().size(), 3);
}

TEST_F(SelectionPageTest, UpdateInformationFillsRowsAndAddsUnknownOnes)
{
    auto* page = new CSelectionPage(m_pWizard, true, 0, false);
    page->setSelectionItems(products());
    productUpdateInfo_t offer;
    offer.productName = kConnect;
    // An available offer with 12 in secondNumber turns Connect's row to DisplayOffer.
    offer.firstFlag = true;
    offer.secondNumber = 12;
    productUpdateInfo_t unknown;
    unknown.productName = "{D0000000-0000-0000-0000-000000000004}";
    // The update records are given before the page is entered. The id absent from the item list
    // gains a row at the end with a read-only box, and the map reports it as (true, true).
    page->setProductUpdateInfos({offer, unknown});
    enter(3, page);
    EXPECT_EQ(page->row(kConnect)->displayState(), CSelectionWidget::DisplayOffer);
    ASSERT_NE(page->row(unknown.productName), nullptr);
    EXPECT_TRUE(page->row(unknown.productName)->installCheckBox()->readOnly());
    EXPECT_EQ(page->rowOrder().last(), unknown.productName);
    picture("update-offered");
    const SelectionMap map = page->getSelectionInfo();
    EXPECT_EQ(map.value(unknown.productName), qMakePair(true, true));
}

TEST_F(SelectionPageTest, ManyProductsScrollInsideThePage)
{
    auto* page = new CSelectionPage(m_pWizard, true, 0, false);
    QVector<selectionItemInfo_t> many;
    // Eight ticked, changeable products, with ids {E0000000-...} to {E0000007-...}, are more than
    // the viewport can hold.
    for (int i = 0; i < 8; ++i)
        many.append(item(QString("{E000000%1-0000-0000-0000-000000000000}").arg(i), QString("Product %1").arg(i),
                         "A product", true, true));
    page->setSelectionItems(many);
    page->setContentsMargins(25, 0, 25, 0);
    enter(3, page);
    // The page itself must stay within the window while its scroll area's content grows taller
    // than the viewport.
    EXPECT_LE(page->height(), m_window->height());
    EXPECT_GT(page->scrollArea()->widget()->height(), page->scrollArea()->viewport()->height());
    picture("scrolling");
}

TEST_F(SelectionPageTest, EveryTabStopIsAProductCheckBoxAndTabBringsItIntoView)
{
    // A Tab stop that draws no focus leaves a person guessing what Space and
    // Return will do: the page's stops are the check boxes a person can
    // change, and Tab scrolls each into view when the products overflow.
    auto* page = new CSelectionPage(m_pWizard, true, 0, false);
    // Nine rows in all: the three fixed products plus six more. Only Suite is read-only, so eight
    // Tab stops are expected.
    QVector<selectionItemInfo_t> items = products();
    for (int i = 0; i < 6; ++i)
        items.append(item(QString("{E000000%1-0000-0000-0000-000000000000}").arg(i), QString("Product %1").arg(i),
                          "A product", true, true));
    page->setSelectionItems(items);
    page->setContentsMargins(25, 0, 25, 0);
    enter(3, page);
    // The window is made active so that focusWidget reports the focus and the Tab key presses
    // reach the boxes.
    QApplication::setActiveWindow(m_window.get());

    QList<QWidget*> stops;
    QWidget* widget = m_window.get();
    // Walks the whole focus chain from the window until it returns there, keeping the widgets
    // inside the page that are visible, enabled and accept Tab focus.
    do {
        widget = widget->nextInFocusChain();
        if (page->isAncestorOf(widget) && widget->isVisibleTo(m_window.get()) && widget->isEnabled()
            && (widget->focusPolicy() & Qt::TabFocus))
            stops.append(widget);
    } while (widget != m_window.get());
    ASSERT_EQ(stops.size(), items.size() - 1) << "every product but the one that cannot be unselected";
    for (QWidget* stop : stops)
        EXPECT_EQ(stop->objectName(), QStringLiteral("installCheckBox")) << stop->metaObject()->className();

    // Starting on the first stop, seven Tab presses, one fewer than the eight stops, must land on
    // the last box.
    stops.first()->setFocus(Qt::TabFocusReason);
    for (int i = 1; i < stops.size(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), stops.last());
    // The last box's rectangle, mapped into viewport coordinates, must lie wholly inside the
    // viewport, which holds only if Tab scrolled it into view.
    const QRect shown(stops.last()->mapTo(page->scrollArea()->viewport(), QPoint(0, 0)), stops.last()->size());
    EXPECT_TRUE(page->scrollArea()->viewport()->rect().contains(shown)) << "the focused row is scrolled into view";
    picture("last-product-focused");
}
