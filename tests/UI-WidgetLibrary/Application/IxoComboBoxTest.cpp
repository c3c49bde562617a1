// The combo box with its hint text, popup list and delegate, and the combo
// menu button, driven by mouse and keys.

#include "UI-WidgetLibrary/Application/ComboBoxMenu.h"
#include "UI-WidgetLibrary/Application/IxoComboBox.h"
#include "UI-WidgetLibrary/Application/IxoComboBoxButton.h"
#include "UI-WidgetLibrary/Application/IxoListPopupDelegate.h"

#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"
#include "tests/support/widgets/ShownText.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QStyleFactory>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

using namespace ControlTest;

namespace {

using ComboBoxTest = WidgetTest;

// Exercises CIxoComboBox, its popup delegate CIxoListPopupDelegate, CIxoComboBoxButton and
// CComboBoxMenu through the WidgetTest fixture helpers. Each test builds real widgets, shows them
// with showAndWait and drives them with QTest keys and clicks, or calls the delegate's sizeHint,
// paint and helpEvent directly with hand-made options. Results are read back from the recording
// test style, from signal spies, from size hints and from the model. comboLabelText only sees what
// the last paint recorded, so every label check follows a paintNow. ItemTextRecorder and
// CountingModel wrap Qt classes to observe the delegate's text drawing and the model's display
// reads.
const QStringList kLanguages = {QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Français"),
                                QStringLiteral("Italiano")};

// Records the texts the delegate hands to the style, with their rectangles.
class ItemTextRecorder : public QProxyStyle
{
public:
    // Wraps a Fusion style so metrics and drawing come from one fixed style rather than the
    // platform default; QProxyStyle takes ownership of the base style it is given.
    ItemTextRecorder() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    struct Drawn
    {
        QRect rect;
        QString text;
        QPalette::ColorRole role;
    };
    // Mutable because drawItemText is const; entries are appended in call order, so callers clear
    // it before the paint they want to inspect.
    mutable QList<Drawn> drawn;

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& pal, bool enabled,
                      const QString& text, QPalette::ColorRole role) const override
    {
        // Recording happens before forwarding, so the rectangle and text are exactly what the
        // delegate asked for, for example an already elided string.
        drawn.append({rect, text, role});
        QProxyStyle::drawItemText(painter, rect, flags, pal, enabled, text, role);
    }
};

QString comboLabelText(const CRecordingTestStyle* style, const QWidget* combo)
{
    // The last record wins, so after several paints the newest label is the one compared.
    const QList<Record> drawn = drawnBy(style, Kind::Control, QStyle::CE_ComboBoxLabel, combo);
    // Returns marker strings rather than failing, so a mismatch shows up readably in the EXPECT
    // message.
    if (drawn.isEmpty())
        return QStringLiteral("<not drawn>");
    // qstyleoption_cast yields null when the recorded option is not a combo box option, which
    // gives the second marker.
    const auto* option = qstyleoption_cast<const QStyleOptionComboBox*>(drawn.last().option.get());
    return option ? option->currentText : QStringLiteral("<no combo option>");
}

bool popupShown(const QComboBox& combo)
{
    return combo.view()->isVisible();
}

} // namespace

TEST_F(ComboBoxTest, HintTextShowsWhileNothingIsChosenAndSizesTheMinimum)
{
    CIxoComboBox combo;
    // The combo, its list view and the view's parent frame each carry a style role and a font role
    // string that select their look; the view must also use the popup delegate.
    EXPECT_EQ(combo.property("com_brelt_qstyleRole").toString(), QStringLiteral("ixo.commonuilibrary.combobox"));
    EXPECT_EQ(combo.property("com_brelt_fontRole").toString(), QStringLiteral("widgetlibrary.combobox.frame.text"));
    EXPECT_EQ(combo.view()->property("com_brelt_qstyleRole").toString(), QStringLiteral("ixo.commonuilibrary.listpopup.view"));
    EXPECT_EQ(combo.view()->property("com_brelt_fontRole").toString(), QStringLiteral("widgetlibrary.listpopup.view.text"));
    EXPECT_EQ(combo.view()->parentWidget()->property("com_brelt_qstyleRole").toString(),
              QStringLiteral("ixo.commonuilibrary.listpopup.view.frame"));
    EXPECT_NE(qobject_cast<CIxoListPopupDelegate*>(combo.view()->itemDelegate()), nullptr);

    // With no current index the label shows this hint instead of an empty text.
    combo.setHintText(QStringLiteral("Choose a language"));
    combo.resize(220, 30);
    ASSERT_TRUE(showAndWait(&combo));
    paintNow(testStyle(), &combo);
    EXPECT_EQ(drawnBy(testStyle(), Kind::ComplexControl, QStyle::CC_ComboBox, &combo).size(), 1);
    EXPECT_EQ(comboLabelText(testStyle(), &combo), QStringLiteral("Choose a language"));
    // The minimum size is the hint text's size plus a fixed 44 by 13; a hint measuring 110 by 16
    // would give 154 by 29.
    EXPECT_EQ(combo.minimumSizeHint(),
              combo.fontMetrics().size(Qt::AlignCenter, QStringLiteral("Choose a language")) + QSize(44, 13));
    saveScreenshot(&combo, QStringLiteral("hint"));

    combo.addItems(kLanguages);
    // Row 1 is "Deutsch", so the label switches from the hint to the item text.
    combo.setCurrentIndex(1);
    paintNow(testStyle(), &combo);
    EXPECT_EQ(comboLabelText(testStyle(), &combo), QStringLiteral("Deutsch"));
    saveScreenshot(&combo, QStringLiteral("chosen"));

    // The items do not enter the minimum size.
    combo.addItem(QStringLiteral("A language name far longer than any hint text"));
    EXPECT_EQ(combo.minimumSizeHint(),
              combo.fontMetrics().size(Qt::AlignCenter, QStringLiteral("Choose a language")) + QSize(44, 13));
    // An index of -1 clears the choice, which brings the hint label back even though items exist.
    combo.setCurrentIndex(-1);
    paintNow(testStyle(), &combo);
    EXPECT_EQ(comboLabelText(testStyle(), &combo), QStringLiteral("Choose a language"));

    // Hover and disabled states still draw the hint; the screenshots record their look.
    hoverOver(&combo);
    ASSERT_SOON(combo.underMouse());
    saveScreenshot(&combo, QStringLiteral("hover"));
    combo.setEnabled(false);
    paintNow(testStyle(), &combo);
    EXPECT_EQ(comboLabelText(testStyle(), &combo), QStringLiteral("Choose a language"));
    saveScreenshot(&combo, QStringLiteral("disabled"));
}

TEST_F(ComboBoxTest, PopupOpensMovesAndChoosesByKeys)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    CIxoComboBox combo;
    combo.addItems(kLanguages);
    layout->addWidget(&combo);
    window.resize(240, 60);
    ASSERT_TRUE(showAndWait(&window));
    combo.setFocus();
    ASSERT_SOON(combo.hasFocus());
    // QOverload picks the int overload of activated, so the spy's first argument is the row.
    QSignalSpy activated(&combo, QOverload<int>::of(&QComboBox::activated));

    // Alt+Down opens the popup with row 0 highlighted; the two Down presses move the highlight to
    // row 2, "Français".
    QTest::keyClick(&combo, Qt::Key_Down, Qt::AltModifier);
    ASSERT_SOON(popupShown(combo));
    saveScreenshot(combo.view()->window(), QStringLiteral("popup-open"));
    QTest::keyClick(combo.view(), Qt::Key_Down);
    QTest::keyClick(combo.view(), Qt::Key_Down);
    EXPECT_EQ(combo.view()->currentIndex().row(), 2);
    saveScreenshot(combo.view()->window(), QStringLiteral("popup-moved"));
    // Return commits the highlighted row, closes the popup and emits activated exactly once, with
    // 2.
    QTest::keyClick(combo.view(), Qt::Key_Return);
    ASSERT_SOON(!popupShown(combo));
    EXPECT_EQ(combo.currentIndex(), 2);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_EQ(activated.at(0).at(0).toInt(), 2);

    // Escape leaves the choice as it was.
    QTest::keyClick(&combo, Qt::Key_F4);
    ASSERT_SOON(popupShown(combo));
    // Up would highlight row 1, but Escape discards it, so the index stays 2.
    QTest::keyClick(combo.view(), Qt::Key_Up);
    QTest::keyClick(combo.view(), Qt::Key_Escape);
    ASSERT_SOON(!popupShown(combo));
    EXPECT_EQ(combo.currentIndex(), 2);

    // Closed, the arrow keys step through the items.
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.currentIndex(), 3);
    saveScreenshot(&window, QStringLiteral("closed"));
}

TEST_F(ComboBoxTest, TabCommitsTheHighlightedRowAndMovesOnWhileShiftTabStays)
{
    struct Case
    {
        const char* name;
        Qt::Key key;
        bool focusMovesOn;
    };
    // Both keys commit the highlighted row 1; only Tab moves focus on, past the plain QWidget
    // (which takes no focus by default) to the line edit, while Shift+Tab keeps focus on the
    // combo.
    const Case cases[] = {{"Tab", Qt::Key_Tab, true}, {"Shift+Tab", Qt::Key_Backtab, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // Created with new and owned by the window through the layout, so each loop pass starts
        // from fresh widgets.
        auto* combo = new CIxoComboBox;
        combo->addItems(kLanguages);
        auto* silentLabel = new QWidget; // takes no focus: Tab passes it by
        auto* edit = new QLineEdit;
        layout->addWidget(combo);
        layout->addWidget(silentLabel);
        layout->addWidget(edit);
        ASSERT_TRUE(showAndWait(&window));
        combo->setFocus();
        ASSERT_SOON(combo->hasFocus());
        // The popup opens on current row 0, so one Down highlights row 1.
        combo->showPopup();
        ASSERT_SOON(popupShown(*combo));
        QTest::keyClick(combo->view(), Qt::Key_Down);
        QTest::keyClick(combo->view(), c.key);
        ASSERT_SOON(!popupShown(*combo));
        EXPECT_EQ(combo->currentIndex(), 1);
        ASSERT_SOON(c.focusMovesOn ? edit->hasFocus() : combo->hasFocus());
    }
}

TEST_F(ComboBoxTest, EveryRowIsAsHighAsTheItemWithTheMostLines)
{
    QStandardItemModel model;
    for (const QString& text : {QStringLiteral("One line"), QStringLiteral("Two\nlines"), QStringLiteral("Three\nlines\nhere")})
        model.appendRow(new QStandardItem(text));
    QListView view;
    CIxoListPopupDelegate delegate(&view);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 150, 10);
    option.fontMetrics = view.fontMetrics();
    // A line is the font height but at least 19 px; with a 15 px font that is 19, so the
    // three-line item makes every row 57 high.
    const int line = qMax(view.fontMetrics().height(), 19);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(delegate.sizeHint(option, model.index(row, 0)), QSize(150, 3 * line)) << row;
    // An invalid index gets an empty size.
    EXPECT_EQ(delegate.sizeHint(option, QModelIndex()), QSize(0, 0));

    // Removing row 2 before row 1 keeps the second index valid; the one-line item left shows that
    // the height is recomputed after rows go away.
    model.removeRow(2);
    model.removeRow(1);
    EXPECT_EQ(delegate.sizeHint(option, model.index(0, 0)), QSize(150, line));
}

// Counts how often the rows' texts are read.
class CountingModel : public QStringListModel
{
public:
    using QStringListModel::QStringListModel;
    // Only DisplayRole reads are counted; reads is mutable because data is const.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::DisplayRole)
            ++reads;
        return QStringListModel::data(index, role);
    }
    mutable int reads = 0;
};

TEST_F(ComboBoxTest, OpeningALongPopupReadsEachRowAFewTimesNotOnceForEveryOtherRow)
{
    QStringList rows;
    // 600 rows with a single two-line row in the middle, so the tallest height is found only by
    // looking past the visible rows.
    for (int i = 0; i < 600; ++i)
        rows << (i == 300 ? QStringLiteral("Two\nlines") : QStringLiteral("Item %1").arg(i));
    CountingModel model(rows);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    CIxoComboBox combo;
    combo.setModel(&model);
    layout->addWidget(&combo);
    window.resize(240, 60);
    ASSERT_TRUE(showAndWait(&window));
    // Reset after showing, so only reads made while opening the popup are counted.
    model.reads = 0;
    combo.showPopup();
    ASSERT_SOON(popupShown(combo));
    // The bound is 20 reads per row, 12000 here; comparing every row with every other would be
    // 360000.
    EXPECT_LT(model.reads, 20 * rows.size()) << "reads grow with the square of the rows";
    // Every row still takes the height of the item with the most lines.
    const int line = qMax(combo.view()->fontMetrics().height(), 19);
    // Row 0 has one line but takes two, from row 300.
    EXPECT_EQ(combo.view()->sizeHintForRow(0), 2 * line);
    // Shortening row 300 drops every row back to one line, so the cached height follows data
    // changes.
    model.setData(model.index(300, 0), QStringLiteral("One line now"));
    EXPECT_EQ(combo.view()->sizeHintForRow(0), line);
    // QStringListModel inserts an empty string; setting three lines on it raises every row to
    // three lines.
    model.insertRow(5);
    model.setData(model.index(5, 0), QStringLiteral("Three\nlines\nnow"));
    EXPECT_EQ(combo.view()->sizeHintForRow(0), 3 * line);
    combo.hidePopup();
}

TEST_F(ComboBoxTest, ASlightlyTooLongItemBorrowsSixPixelsBeforeItIsElided)
{
    ItemTextRecorder recorder;
    QListView view;
    view.setStyle(&recorder);
    CIxoListPopupDelegate delegate(&view);
    QStandardItemModel model;
    const QString text = QStringLiteral("Nederlands (België)");
    model.appendRow(new QStandardItem(text));
    model.appendRow(new QStandardItem(QStringLiteral("First line\nSecond line")));
    const int textWidth = view.fontMetrics().horizontalAdvance(text);

    // The text's place in a row of a given width, as the style gives it.
    auto textPlace = [&](int rowWidth) {
        QStyleOptionViewItem probe;
        probe.rect = QRect(0, 0, rowWidth, 24);
        probe.features = QStyleOptionViewItem::HasDisplay;
        probe.text = text;
        probe.font = view.font();
        probe.fontMetrics = view.fontMetrics();
        return recorder.subElementRect(QStyle::SE_ItemViewItemText, &probe, &view).width();
    };

    struct Case
    {
        int over; // text wider than its rectangle by this much
        int widenedBy;
    };
    // Overflows of 10 and 1 pixels get 6 extra pixels, 14 and 30 do not, and text that fits by 5
    // pixels is left alone; with over 1 the widened rectangle holds the whole text, while with
    // over 10 it is still elided, just 6 pixels later.
    const Case cases[] = {{10, 6}, {1, 6}, {14, 0}, {30, 0}, {-5, 0}};
    // Only the recorded calls are checked, not the pixels painted onto the canvas.
    QImage canvas(300, 60, QImage::Format_ARGB32);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.over);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, textWidth - c.over, 24);
        option.state = QStyle::State_Enabled;
        option.textElideMode = Qt::ElideRight;
        const int textRect = textPlace(option.rect.width());
        // Guards the premise that the style adds no margin here, so "over" really is how far the
        // text overflows.
        ASSERT_EQ(textRect, textWidth - c.over);
        recorder.drawn.clear();
        QPainter painter(&canvas);
        delegate.paint(&painter, option, model.index(0, 0));
        ASSERT_EQ(recorder.drawn.size(), 1);
        EXPECT_EQ(recorder.drawn.at(0).rect.width(), textRect + c.widenedBy);
        EXPECT_EQ(recorder.drawn.at(0).text,
                  view.fontMetrics().elidedText(text, Qt::ElideRight, textRect + c.widenedBy));
        EXPECT_EQ(recorder.drawn.at(0).role, QPalette::WindowText);
    }

    // Lines after the first in the light colour; all highlighted when selected.
    QStyleOptionViewItem option;
    // The two-line item is painted once unselected and once selected, each line as its own
    // drawItemText call, giving four records.
    option.rect = QRect(0, 0, 200, 48);
    option.state = QStyle::State_Enabled;
    recorder.drawn.clear();
    QPainter painter(&canvas);
    delegate.paint(&painter, option, model.index(1, 0));
    option.state |= QStyle::State_Selected;
    delegate.paint(&painter, option, model.index(1, 0));
    ASSERT_EQ(recorder.drawn.size(), 4);
    EXPECT_EQ(recorder.drawn.at(0).text, QStringLiteral("First line"));
    EXPECT_EQ(recorder.drawn.at(0).role, QPalette::WindowText);
    EXPECT_EQ(recorder.drawn.at(1).text, QStringLiteral("Second line"));
    EXPECT_EQ(recorder.drawn.at(1).role, QPalette::Light);
    // The second line sits exactly one font height below the first.
    EXPECT_EQ(recorder.drawn.at(1).rect.top() - recorder.drawn.at(0).rect.top(), view.fontMetrics().height());
    EXPECT_EQ(recorder.drawn.at(2).role, QPalette::HighlightedText);
    EXPECT_EQ(recorder.drawn.at(3).role, QPalette::HighlightedText);
}

TEST_F(ComboBoxTest, ToolTipShowsAnElidedItemWholeAndHidesOverOneThatFits)
{
    QWidget window;
    window.move(200, 200);
    window.resize(300, 200);
    QListView view(&window);
    view.setGeometry(0, 0, 300, 200);
    CIxoListPopupDelegate delegate(&view);
    QStandardItemModel model;
    const QString longText = QStringLiteral("A language entry much too long for its narrow row");
    model.appendRow(new QStandardItem(QStringLiteral("Short")));
    model.appendRow(new QStandardItem(longText));
    auto* explained = new QStandardItem(QStringLiteral("Suomi"));
    explained->setToolTip(QStringLiteral("Finnish"));
    model.appendRow(explained);
    view.setModel(&model);
    ASSERT_TRUE(showAndWait(&window));

    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 90, 20);
    option.fontMetrics = view.fontMetrics();
    option.textElideMode = Qt::ElideRight;
    // The same point is given locally and mapped to global, so the tooltip appears over the view.
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), view.mapToGlobal(QPoint(10, 10)));

    // The long text is elided in a 90 px row, so the tooltip shows it in full.
    EXPECT_TRUE(delegate.helpEvent(&help, &view, option, model.index(1, 0)));
    ASSERT_SOON(QToolTip::isVisible());
    EXPECT_EQ(shownText(QToolTip::text()), longText);
    // The short item fits, so the call still handles the event but hides any tooltip.
    EXPECT_TRUE(delegate.helpEvent(&help, &view, option, model.index(0, 0)));
    ASSERT_SOON(!QToolTip::isVisible());
    // An item with its own tooltip shows that tooltip even though "Suomi" fits.
    EXPECT_TRUE(delegate.helpEvent(&help, &view, option, model.index(2, 0)));
    ASSERT_SOON(QToolTip::isVisible());
    EXPECT_EQ(shownText(QToolTip::text()), QStringLiteral("Finnish"));
    QToolTip::hideText();
    // A missing event or view is not handled.
    EXPECT_FALSE(delegate.helpEvent(nullptr, &view, option, model.index(0, 0)));
    EXPECT_FALSE(delegate.helpEvent(&help, nullptr, option, model.index(0, 0)));
}

TEST_F(ComboBoxTest, ComboButtonOpensItsMenuBelowAndTakesTheChosenText)
{
    QWidget window;
    window.move(200, 200);
    window.resize(260, 80);
    CIxoComboBoxButton button(&window);
    button.setText(QStringLiteral("All files"));
    button.setGeometry(20, 20, 200, 30);
    EXPECT_EQ(button.property("com_brelt_qstyleRole").toString(), QStringLiteral("ixo.commonuilibrary.button.combomenu"));
    EXPECT_EQ(button.menu()->property("com_brelt_qstyleRole").toString(), QStringLiteral("ixo.commonuilibrary.menu.combobox"));
    ASSERT_TRUE(showAndWait(&window));
    QSignalSpy pressed(&button, &QAbstractButton::pressed);
    QSignalSpy clicked(&button, &QAbstractButton::clicked);

    // Without actions a press does nothing.
    bool menuSeen = false;
    // The timer samples the active popup while the click runs; the 150 ms wait lets the 100 ms
    // timer fire.
    QTimer::singleShot(100, [&] { menuSeen = QApplication::activePopupWidget() != nullptr; });
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::qWait(150);
    EXPECT_FALSE(menuSeen);

    button.menu()->addAction(QStringLiteral("Pictures"));
    button.menu()->addAction(QStringLiteral("Music"));
    paintNow(testStyle(), &button);
    saveScreenshot(&window, QStringLiteral("normal"));

    QStyleOptionComboBox option;
    option.initFrom(&button);
    option.rect = button.rect();
    const QRect popup = button.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxListBoxPopup, &button);
    QPoint shownAt;
    int shownWidth = 0;
    // The checks after the click rely on it returning only once the menu has closed, so this timer
    // drives the open menu; the first Down highlights "Pictures" and the second "Music".
    QTimer::singleShot(100, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        shownAt = menu->pos();
        shownWidth = menu->width();
        saveScreenshot(menu, QStringLiteral("menu-open"));
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    // The menu opens at the bottom-left of the style's popup rectangle and takes that rectangle's
    // width.
    EXPECT_EQ(shownAt, button.mapToGlobal(popup.bottomLeft()));
    EXPECT_EQ(shownWidth, popup.width());
    EXPECT_EQ(button.text(), QStringLiteral("Music"));
    // Opening the menu replaces the usual press and click signals.
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_EQ(clicked.count(), 0);
    paintNow(testStyle(), &button);
    EXPECT_EQ(comboLabelText(testStyle(), &button), QStringLiteral("Music"));
    saveScreenshot(&window, QStringLiteral("chosen"));

    // Without the automatic update, or when nothing is chosen, the text stays.
    button.setTextAutoUpdate(false);
    QTimer::singleShot(100, [&] {
        if (QWidget* menu = QApplication::activePopupWidget()) {
            QTest::keyClick(menu, Qt::Key_Down);
            QTest::keyClick(menu, Qt::Key_Return);
        }
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(button.text(), QStringLiteral("Music"));
}

TEST_F(ComboBoxTest, ComboMenuSubmenusTakeTheComboLook)
{
    QWidget owner;
    owner.resize(180, 30);
    CComboBoxMenu menu(&owner);
    // A combo menu is not a submenu unless set so, while menus created through addMenu get the
    // combo menu role and the subMenu property.
    EXPECT_FALSE(menu.subMenu());
    QMenu* more = menu.addMenu(QStringLiteral("More"));
    EXPECT_EQ(more->property("com_brelt_qstyleRole").toString(), QStringLiteral("ixo.commonuilibrary.menu.combobox"));
    EXPECT_TRUE(more->property("subMenu").toBool());
    // A submenu of a combo menu keeps its own width.
    CComboBoxMenu sub(&owner);
    sub.setSubMenu(true);
    sub.addAction(QStringLiteral("x"));
    // With the submenu flag set, the width equals the plain QMenu size hint, with no widening
    // applied.
    EXPECT_EQ(sub.sizeHint().width(), sub.QMenu::sizeHint().width());
}
