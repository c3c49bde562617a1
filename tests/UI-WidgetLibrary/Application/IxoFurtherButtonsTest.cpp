// The push, tool, bridge and menu buttons and the option group.

#include "UI-WidgetLibrary/Application/IxoBridgeButton.h"
#include "UI-WidgetLibrary/Application/IxoEffects.h"
#include "UI-WidgetLibrary/Application/IxoMenuButton.h"
#include "UI-WidgetLibrary/Application/IxoOptionGroup.h"
#include "UI-WidgetLibrary/Application/IxoPushButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoToolButton.h"

#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleOptionButton>
#include <QStyleOptionToolButton>
#include <QTimeLine>
#include <QTimer>

using namespace ControlTest;

namespace {

using FurtherButtonsTest = WidgetTest;

// Lists the style role of each segment from first to last, so the tests can compare a whole
// group's roles in one check.
QStringList segmentRoles(const CIxoOptionGroup& group)
{
    QStringList roles;
    for (int i = 0; i < group.buttonCount(); ++i)
        roles << CRecordingTestStyle::styleRoleOf(group.button(i));
    return roles;
}

// A style whose push-button bevel leaves a 6-pixel rim that a plain push
// button does not count as its own.
class NarrowBevelStyle : public QProxyStyle
{
public:
    // Reports the push-button bevel 6 pixels in from every edge; QPushButton's own hit test counts
    // only the bevel, which is why a press at (1, 1) misses the plain button.
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        if (element == SE_PushButtonBevel)
            return option->rect.adjusted(6, 6, -6, -6);
        return QProxyStyle::subElementRect(element, option, widget);
    }
};

} // namespace

TEST_F(FurtherButtonsTest, RolesOfTheButtonsForTheStyle)
{
    CIxoToolButton tool;
    CIxoBridgeButton bridge;
    CIxoMenuButton menuButton;
    // A group asked for two segments, the smallest count the later test shows the constructor
    // building.
    CIxoOptionGroup group(nullptr, 2);
    struct RoleCase
    {
        QWidget* widget;
        const char* styleRole;
        const char* fontRole;
    };
    // Each case pairs a widget with the role it shows the style and the font role it stores in the
    // kFontRoleProperty property; the option group has no font role, so its property reads as an
    // empty string.
    const RoleCase cases[] = {
        {&tool, "button.gradient.Tool", "widgetlibrary.button.tool.label"},
        {&bridge, "button.bridge", "widgetlibrary.button.bridge.label"},
        {&menuButton, "button.menu", "widgetlibrary.button.menu.label"},
        {&group, "optiongroup", ""},
    };
    for (const RoleCase& c : cases) {
        EXPECT_EQ(CRecordingTestStyle::styleRoleOf(c.widget), QLatin1String(c.styleRole)) << c.styleRole;
        EXPECT_EQ(c.widget->property(IxoStyle::kFontRoleProperty).toString(), QLatin1String(c.fontRole)) << c.styleRole;
    }
}

TEST_F(FurtherButtonsTest, PushButtonTakesClicksOnTheWholeRectangle)
{
    // The style is declared before the window, so it outlives both buttons that use it.
    NarrowBevelStyle narrow;
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* library = new CIxoPushButton(QStringLiteral("Library"), &window);
    auto* plain = new QPushButton(QStringLiteral("Plain"), &window);
    // Both buttons get the same narrow style, so any difference in the clicks below comes from the
    // buttons' own hit tests.
    library->setStyle(&narrow);
    plain->setStyle(&narrow);
    layout->addWidget(library);
    layout->addWidget(plain);
    ASSERT_TRUE(showAndWait(&window));
    saveScreenshot(&window, "library-and-plain");
    QSignalSpy libraryClicks(library, &QPushButton::clicked);
    QSignalSpy plainClicks(plain, &QPushButton::clicked);
    // (1, 1) lies in the 6-pixel rim outside the bevel: the library button counts it as its own,
    // the plain one does not.
    QTest::mouseClick(library, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    QTest::mouseClick(plain, Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    EXPECT_EQ(libraryClicks.count(), 1);
    EXPECT_EQ(plainClicks.count(), 0) << "the style's rim does not count for a plain button";
    library->setStyle(nullptr);
    plain->setStyle(nullptr);
}

TEST_F(FurtherButtonsTest, ToolButtonSizesLikeTheGradientButtonAndClicksOnEnterKeys)
{
    CIxoToolButton tool;
    // The style's polish gives the button its font: measure with that.
    tool.ensurePolished();
    // An empty button's size hint equals the style's tool-button size for the text XXXX, measured
    // with the font the polish gave it.
    QStyleOptionButton option;
    option.initFrom(&tool);
    const QSize empty = tool.style()->sizeFromContents(
        QStyle::CT_ToolButton, &option, tool.fontMetrics().size(Qt::TextShowMnemonic, QStringLiteral("XXXX")), &tool);
    EXPECT_EQ(tool.sizeHint(), empty);

    tool.setText(QStringLiteral("Tools"));
    tool.setIcon(QIcon(solidSquare(16, Qt::red)));
    tool.setIconSize(QSize(16, 16));
    option.iconSize = QSize(16, 16);
    const QSize text = tool.fontMetrics().size(Qt::TextShowMnemonic, QStringLiteral("Tools"));
    // Worked: with a 16-pixel icon the contents are 16 + kButtonIconTextSpacing + the width of
    // Tools wide and as tall as the taller of icon and text, and the style adds its margins around
    // that.
    const QSize contents(16 + CRecordingTestStyle::kButtonIconTextSpacing + text.width(), qMax(16, text.height()));
    EXPECT_EQ(tool.sizeHint(), tool.style()->sizeFromContents(QStyle::CT_ToolButton, &option, contents, &tool));

    tool.setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tool.resize(tool.sizeHint());
    saveScreenshot(&tool, "icon-and-text");
    QSignalSpy clicks(&tool, &QToolButton::clicked);
    // Return and Enter each click the focused tool button; a letter key does not, hence two clicks
    // for three keys.
    QTest::keyClick(&tool, Qt::Key_Return);
    QTest::keyClick(&tool, Qt::Key_Enter);
    QTest::keyClick(&tool, Qt::Key_A);
    EXPECT_EQ(clicks.count(), 2);
}

TEST_F(FurtherButtonsTest, BridgeButtonIsAnExclusiveIconButtonWhoseCheckedLookCanBeSuppressed)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    // Two bridge buttons share a parent, so their auto-exclusive checking acts between them.
    auto* first = new CIxoBridgeButton(&window);
    auto* second = new CIxoBridgeButton(&window);
    for (CIxoBridgeButton* b : {first, second}) {
        b->setIcon(QIcon(solidSquare(32, QColor(0x30, 0x80, 0xd0))));
        b->setIconSize(QSize(32, 32));
        layout->addWidget(b);
    }
    ASSERT_TRUE(showAndWait(&window));
    EXPECT_TRUE(first->isCheckable());
    EXPECT_EQ(first->toolButtonStyle(), Qt::ToolButtonIconOnly);
    // The height is pinned at 55: minimum and maximum both equal it, so the layout cannot stretch
    // the button.
    EXPECT_EQ(first->height(), 55);
    EXPECT_EQ(first->minimumHeight(), 55);
    EXPECT_EQ(first->maximumHeight(), 55);

    // Clicking the second checkable button unchecks the first because both are auto-exclusive
    // siblings.
    QTest::mouseClick(first, Qt::LeftButton);
    QTest::mouseClick(second, Qt::LeftButton);
    EXPECT_FALSE(first->isChecked()) << "auto-exclusive";
    EXPECT_TRUE(second->isChecked());

    struct LookCase
    {
        bool bUncheckedLook;
        bool bDrawnOn;
    };
    // With the unchecked look off, the checked button's panel and label are drawn with State_On;
    // with it on, both drop State_On although the button stays checked.
    for (const LookCase c : {LookCase{false, true}, LookCase{true, false}}) {
        second->setUncheckedLook(c.bUncheckedLook);
        // Each pass repaints the button through the recording test style and expects exactly one
        // panel and one label drawing for it.
        paintNow(testStyle(), second);
        const QList<Record> panels = drawnBy(testStyle(), Kind::Primitive, QStyle::PE_PanelButtonTool, second);
        const QList<Record> labels = drawnBy(testStyle(), Kind::Control, QStyle::CE_ToolButtonLabel, second);
        ASSERT_EQ(panels.size(), 1);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(bool(panels.first().state & QStyle::State_On), c.bDrawnOn) << c.bUncheckedLook;
        EXPECT_EQ(bool(labels.first().state & QStyle::State_On), c.bDrawnOn) << c.bUncheckedLook;
        saveScreenshot(&window, c.bUncheckedLook ? "checked-with-unchecked-look" : "checked");
    }
}

TEST_F(FurtherButtonsTest, BridgeButtonBouncesItsIconAndFadesItInSteeply)
{
    CIxoBridgeButton bridge;
    bridge.setIcon(QIcon(solidSquare(32, QColor(0x30, 0x80, 0xd0))));
    bridge.setIconSize(QSize(32, 32));
    bridge.resize(60, 55);
    ASSERT_TRUE(showAndWait(&bridge));
    bridge.setChecked(true);

    // bounce(false) runs the time line backward; stopping it lets the next bounce start from a
    // stopped time line.
    bridge.bounce(false);
    EXPECT_EQ(bridge.timeLine()->direction(), QTimeLine::Backward);
    bridge.timeLine()->stop();

    // bounce(true) runs forward over 400 ms and starts the pixmap bouncer from the 32 x 32 icon.
    bridge.bounce(true);
    EXPECT_EQ(bridge.timeLine()->direction(), QTimeLine::Forward);
    EXPECT_EQ(bridge.timeLine()->duration(), 400);
    ASSERT_TRUE(bridge.bouncer()->isRunning());
    EXPECT_EQ(bridge.bouncer()->pixmap().size(), QSize(32, 32));
    paintNow(testStyle(), &bridge);
    // Right at the start the icon is nearly transparent: 1 - (f/F - 1)^6.
    EXPECT_LT(bridge.paintOpacity(), 0.5);
    const QList<Record> labels = drawnBy(testStyle(), Kind::Control, QStyle::CE_ToolButtonLabel, &bridge);
    ASSERT_EQ(labels.size(), 1);
    const auto* option = qstyleoption_cast<const QStyleOptionToolButton*>(labels.first().option.get());
    // When the recorded option is a tool-button option, its icon size follows the bouncer's
    // current picture rather than the fixed icon size.
    if (option) {
        EXPECT_EQ(option->iconSize, bridge.bouncer()->currentPixmap().size());
    }

    // ASSERT_SOON waits for the bounce to end; at the last frame (f / F - 1)^6 is 0, so the
    // opacity is 1 - 0 = 1.0.
    ASSERT_SOON(!bridge.bouncer()->isRunning());
    paintNow(testStyle(), &bridge);
    EXPECT_DOUBLE_EQ(bridge.paintOpacity(), 1.0);
}

TEST_F(FurtherButtonsTest, MenuButtonShowsTheCurrentActionAndOpensItsMenuCentred)
{
    QWidget window;
    window.resize(300, 120);
    auto* button = new CIxoMenuButton(&window);
    QMenu menu;
    QAction* small = menu.addAction(QStringLiteral("Small"));
    menu.addAction(QStringLiteral("Medium"));
    QAction* large = menu.addAction(QStringLiteral("Large icons"));
    button->setMenu(&menu);
    button->ensurePolished();
    // After setMenu the first action, Small, is current and its text is the button's label.
    EXPECT_EQ(button->currentAction(), small);
    const int indicator = button->style()->pixelMetric(QStyle::PM_MenuButtonIndicator, nullptr, button);
    // The size hint is the current action's text size plus the menu indicator's width, with
    // nothing added to the height.
    EXPECT_EQ(button->sizeHint(),
              button->fontMetrics().size(Qt::TextShowMnemonic, QStringLiteral("Small")) + QSize(indicator, 0));
    // Giving the button 20 extra pixels of width keeps the indicator at the right edge, as checked
    // after painting.
    button->setGeometry(80, 40, button->sizeHint().width() + 20, 24);
    ASSERT_TRUE(showAndWait(&window));
    saveScreenshot(&window, "current-small");

    QSignalSpy popups(button, &CIxoMenuButton::aboutToPopup);
    QSignalSpy changes(button, &CIxoMenuButton::selectionChanged);
    QRect shownAt;
    // The zero-time timer fires while the popup is open; it records where the popup opened and
    // chooses Large icons with Return, and if no popup is active it does nothing and the counts
    // below fail.
    QTimer::singleShot(0, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        shownAt = popup->geometry();
        popup->setActiveAction(large);
        QTest::keyClick(popup, Qt::Key_Return);
    });
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(popups.count(), 1);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(button->currentAction(), large);
    // The menu opens centred on the button: a button 81 pixels wide has its centre at x = (81 - 1)
    // / 2 = 40, and a menu hint 120 wide then puts the menu's left edge 60 pixels left of that
    // point, in global coordinates.
    const QPoint centre = button->mapToGlobal(QPoint((button->width() - 1) / 2, (button->height() - 1) / 2));
    const QSize hint = menu.sizeHint();
    EXPECT_EQ(shownAt.topLeft(), centre - QPoint(hint.width() / 2, hint.height() / 2));

    button->resize(button->sizeHint());
    paintNow(testStyle(), button);
    const QList<Record> arrows = drawnBy(testStyle(), Kind::Primitive, QStyle::PE_IndicatorArrowDown, button);
    ASSERT_EQ(arrows.size(), 1);
    // The arrow is drawn in the rightmost indicator-wide strip over the button's full height.
    EXPECT_EQ(arrows.first().rect, QRect(button->width() - indicator, 0, indicator, button->height()));
    saveScreenshot(&window, "current-large");
}

TEST_F(FurtherButtonsTest, MenuButtonWithASingleActionAnnouncesButOpensNothing)
{
    CIxoMenuButton button;
    QMenu menu;
    menu.addAction(QStringLiteral("Only"));
    button.setMenu(&menu);
    button.resize(120, 24);
    ASSERT_TRUE(showAndWait(&button));
    QSignalSpy popups(&button, &CIxoMenuButton::aboutToPopup);
    bool bOpened = false;
    // The timer closes any popup that does appear and notes it, so a wrongly opened menu cannot
    // block the test.
    QTimer::singleShot(0, [&] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            bOpened = true;
            popup->close();
        }
    });
    QTest::mousePress(&button, Qt::LeftButton);
    QTest::mouseRelease(&button, Qt::LeftButton);
    // processEvents makes sure the zero timer has run even though no menu loop was entered.
    QCoreApplication::processEvents();
    EXPECT_EQ(popups.count(), 1);
    EXPECT_FALSE(bOpened);

    // A right press or no menu at all does nothing.
    QTest::mousePress(&button, Qt::RightButton);
    QTest::mouseRelease(&button, Qt::RightButton);
    // A button with no menu emits nothing on a left press and sizes itself for XXXX with no
    // indicator width added.
    CIxoMenuButton bare;
    bare.ensurePolished();
    QSignalSpy barePopups(&bare, &CIxoMenuButton::aboutToPopup);
    QTest::mousePress(&bare, Qt::LeftButton);
    QTest::mouseRelease(&bare, Qt::LeftButton);
    EXPECT_EQ(popups.count(), 1);
    EXPECT_EQ(barePopups.count(), 0);
    EXPECT_EQ(bare.sizeHint(), bare.fontMetrics().size(Qt::TextShowMnemonic, QStringLiteral("XXXX")));
}

TEST_F(FurtherButtonsTest, OptionGroupSegmentsCarryTheirRolesAndReportTheChoice)
{
    const QString first = QStringLiteral("button.optiongroup.first");
    const QString middle = QStringLiteral("button.optiongroup.middle");
    const QString last = QStringLiteral("button.optiongroup.last");
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* group = new CIxoOptionGroup(&window, 3);
    layout->addWidget(group);
    for (int i = 0; i < 3; ++i)
        group->button(i)->setText(QStringLiteral("Option %1").arg(i + 1));
    ASSERT_TRUE(showAndWait(&window));
    saveScreenshot(&window, "three-segments");

    // The first segment takes the first role, the last segment the last role, and any between the
    // middle role.
    EXPECT_EQ(segmentRoles(*group), (QStringList{first, middle, last}));
    // The first segment starts checked; indices outside 0 to count - 1 give no button.
    EXPECT_EQ(group->checkedIndex(), 0);
    EXPECT_EQ(group->button(3), nullptr);
    EXPECT_EQ(group->button(-1), nullptr);
    QSignalSpy chosen(group, &CIxoOptionGroup::selected);
    // A click on a segment emits selected with its index and unchecks the segment checked before.
    QTest::mouseClick(group->button(2), Qt::LeftButton);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 2);
    EXPECT_EQ(group->checkedIndex(), 2);
    EXPECT_FALSE(group->button(0)->isChecked());
    saveScreenshot(&window, "third-chosen");

    QSignalSpy counts(group, &CIxoOptionGroup::buttonCountChanged);
    struct CountCase
    {
        int asked;
        int count;
        QStringList roles;
    };
    // Asking for 1 is refused and leaves 3; asking for the current 3 changes nothing; 5 adds
    // middle segments and 2 keeps only the ends. Only the changes to 5 and to 2 emit
    // buttonCountChanged, hence a count of 2.
    const CountCase cases[] = {
        {1, 3, {first, middle, last}},
        {3, 3, {first, middle, last}},
        {5, 5, {first, middle, middle, middle, last}},
        {2, 2, {first, last}},
    };
    for (const CountCase& c : cases) {
        group->setButtonCount(c.asked);
        EXPECT_EQ(group->buttonCount(), c.count) << c.asked;
        EXPECT_EQ(segmentRoles(*group), c.roles) << c.asked;
    }
    EXPECT_EQ(counts.count(), 2);
    // After the resizes, the rebuilt segments still report their own index when clicked.
    QTest::mouseClick(group->button(1), Qt::LeftButton);
    EXPECT_EQ(chosen.last().at(0).toInt(), 1);

    // Asked for one segment, the constructor builds none, and checkedIndex reports -1 for no
    // choice.
    CIxoOptionGroup tooFew(nullptr, 1);
    EXPECT_EQ(tooFew.buttonCount(), 0);
    EXPECT_EQ(tooFew.checkedIndex(), -1);
}

TEST_F(FurtherButtonsTest, OptionGroupArrowKeysMoveTheFocusAndStopAtTheEnds)
{
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    auto* group = new CIxoOptionGroup(&window, 3);
    layout->addWidget(group);
    ASSERT_TRUE(showAndWait(&window));
    // The window is made active so that setFocus moves the keyboard focus.
    QApplication::setActiveWindow(&window);
    group->select(1);
    // The group passes its focus on to the checked segment, here segment 1.
    group->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(group->focusedIndex(), 1) << "the group hands its focus to the checked segment";

    QTest::keyClick(group->button(1), Qt::Key_Left);
    EXPECT_EQ(group->focusedIndex(), 0);
    EXPECT_EQ(group->checkedIndex(), 1) << "arrows move the focus only";

    group->select(0);
    QSignalSpy chosen(group, &CIxoOptionGroup::selected);
    // Left on the first segment has nowhere to go, so the focus stays at 0.
    QTest::keyClick(group->button(0), Qt::Key_Left);
    EXPECT_EQ(group->focusedIndex(), 0) << "no segment before the first";
    QTest::keyClick(group->button(0), Qt::Key_Right);
    EXPECT_EQ(group->focusedIndex(), 1);
    // Space on the focused segment clicks it, which checks it and emits selected(1).
    QTest::keyClick(group->button(1), Qt::Key_Space);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 1);
    // Right moves the focus to 2, and a second Right at the last segment leaves it there.
    QTest::keyClick(group->button(1), Qt::Key_Right);
    QTest::keyClick(group->button(2), Qt::Key_Right);
    EXPECT_EQ(group->focusedIndex(), 2);
}
