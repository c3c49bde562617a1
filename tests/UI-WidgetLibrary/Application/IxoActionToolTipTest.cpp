// The action tool tip: its width from its visible buttons, how it shows
// for a watched widget and when it hides.

#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"

#include "Platform/WindowSystem/testing/WindowSystemTestControl.h"
#include "UI-WidgetLibrary/Application/IxoActionToolTip.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QAction>
#include <QHelpEvent>
#include <QLayout>
#include <QToolButton>

#include <memory>
#include <vector>

namespace {

using namespace ControlTest;
using ActionToolTipTest = WidgetTest;

// Uses findChildren, which searches all descendants, so the list also holds the buttons of
// invisible actions; only their hidden state sets them apart.
QList<QToolButton*> buttonsOf(const CIxoActionToolTip& tip)
{
    return tip.findChildren<QToolButton*>();
}

// Sums size-hint widths over buttons that are not explicitly hidden. It uses isHidden rather than
// isVisible so the sum is right before the tip is ever shown. For example, a hidden action's
// button adds nothing.
int hintWidths(const CIxoActionToolTip& tip)
{
    int sum = 0;
    for (QToolButton* button : buttonsOf(tip)) {
        if (!button->isHidden())
            sum += button->sizeHint().width();
    }
    return sum;
}

TEST_F(ActionToolTipTest, WidthIsTheSummedButtonsWithASpacingBetweenEachTwo)
{
    CIxoActionToolTip tip;
    // The style role property is what the style matches to give the tip its action tool-tip
    // metrics.
    EXPECT_EQ(tip.property(IxoStyle::kStyleRoleProperty).toString(), QStringLiteral("ixo.commonuilibrary.tooltip.action"));
    QAction hidden(QStringLiteral("Hidden"));
    hidden.setVisible(false);
    tip.addAction(&hidden);
    // No visible action: the style's minimum width (120 > margins 30).
    EXPECT_EQ(tip.width(), 120);

    // Only visible actions count toward the width, so the hidden action added above leaves the
    // minimum in force until these three arrive.
    QAction open(QStringLiteral("Open the folder"));
    QAction copy(QStringLiteral("Copy the path"));
    QAction remove(QStringLiteral("Remove it from the list"));
    tip.addAction(&open);
    tip.addAction(&copy);
    tip.addAction(&remove);
    const int three = hintWidths(tip);
    // Margins of 30 plus the summed hints, at least 120, plus 15 for each of the two gaps between
    // three buttons. For example, hints of 100, 90 and 140 give max(360, 120) + 30 = 390.
    EXPECT_EQ(tip.width(), qMax(30 + three, 120) + 2 * 15);
    // Each button keeps exactly its hint size rather than being stretched to fill the tip.
    for (QToolButton* button : buttonsOf(tip))
        EXPECT_EQ(button->size(), button->sizeHint());

    // An action made invisible hides its button; visible again shows it.
    copy.setVisible(false);
    // Finds the button whose default action is the given one; an action without a button reads as
    // not shown.
    auto isShown = [&](QAction* action) {
        for (QToolButton* button : buttonsOf(tip)) {
            if (button->defaultAction() == action)
                return !button->isHidden();
        }
        return false;
    };
    EXPECT_FALSE(isShown(&copy));
    // With the copy action hidden, two buttons remain visible, so there is one gap and one spacing
    // of 15.
    EXPECT_EQ(tip.width(), qMax(30 + hintWidths(tip), 120) + 15);
    copy.setVisible(true);
    EXPECT_TRUE(isShown(&copy));

    tip.removeAction(&remove);
    // The removed action's button is gone, while the hidden action's button still counts, leaving
    // three.
    EXPECT_EQ(buttonsOf(tip).size(), 3);
    // Fade-in is off so the window appears at once. The timed test below passes 300 as the second
    // argument and the tip then hides; here it is 0 and the tip stays up.
    tip.setFadeIn(false);
    tip.showAt(QPoint(300, 300), 0);
    // Waits for exposure so the screenshot grabs painted content.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tip));
    saveScreenshot(&tip, QStringLiteral("two-actions"));
}

TEST_F(ActionToolTipTest, EveryVisibleButtonShowsWholeInsideTheTip)
{
    // The state names each case in failure messages and in the screenshot file.
    struct Case {
        const char* state;
        QStringList actions;
    };
    const Case cases[] = {
        {"one-action", {QStringLiteral("Open the folder")}},
        {"two-actions", {QStringLiteral("Open the folder"), QStringLiteral("Copy the path")}},
        {"three-actions",
         {QStringLiteral("Open the folder"), QStringLiteral("Copy the path"), QStringLiteral("Remove it from the list")}},
        {"four-actions",
         {QStringLiteral("Open"), QStringLiteral("Copy"), QStringLiteral("Rename"), QStringLiteral("Remove")}},
    };
    for (const Case& c : cases) {
        CIxoActionToolTip tip;
        // The unique_ptrs keep the actions alive while the tip uses them. Because the vector is
        // declared after the tip, it is destroyed first.
        std::vector<std::unique_ptr<QAction>> actions;
        for (const QString& text : c.actions) {
            actions.push_back(std::make_unique<QAction>(text));
            tip.addAction(actions.back().get());
        }
        tip.setFadeIn(false);
        tip.showAt(QPoint(400, 300), 0);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tip)) << c.state;
        // Lets pending layout work finish so the button geometry checked below is final.
        QCoreApplication::processEvents();

        // The usable area is the contents rect less the layout's own margins.
        const QRect inside = tip.contentsRect().marginsRemoved(tip.layout()->contentsMargins());
        QList<QRect> placed;
        for (QToolButton* button : buttonsOf(tip)) {
            const QString text = button->text();
            EXPECT_EQ(button->size(), button->sizeHint()) << c.state << " " << text.toStdString();
            // A button at least as wide as its text's advance does not clip the label.
            EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(text))
                << c.state << " " << text.toStdString();
            EXPECT_TRUE(inside.contains(button->geometry()))
                << c.state << " " << text.toStdString() << " at " << button->x() << "+" << button->width()
                << " outside " << inside.left() << ".." << inside.right();
            // Each button is checked against every earlier one, so any overlap between any two
            // buttons fails.
            for (const QRect& other : placed)
                EXPECT_FALSE(other.intersects(button->geometry())) << c.state << " " << text.toStdString();
            placed.append(button->geometry());
        }
        saveScreenshot(&tip, QLatin1String(c.state));
    }
}

TEST_F(ActionToolTipTest, ReplacesTheToolTipOfTheWatchedWidgetAndHidesOnTrigger)
{
    QWidget watched;
    watched.resize(200, 100);
    CIxoActionToolTip tip;
    QAction open(QStringLiteral("Open"));
    tip.addAction(&open);
    tip.setFadeIn(false);
    // The tip filters the watched widget's events, which is how it can take over that widget's
    // tool-tip event.
    watched.installEventFilter(&tip);

    // The local position is (10, 10) and the global position is (400, 300). The tip places itself
    // from the global one.
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), QPoint(400, 300));
    // sendEvent returns the filter's result, so this requires the tip both to consume and to
    // accept the help event.
    EXPECT_TRUE(QCoreApplication::sendEvent(&watched, &help) && help.isAccepted());
    EXPECT_TRUE(tip.isVisible());
    // The expected point sits one tip height below the global position, so the tip must lie below
    // that point.
    const QPoint centre(400, 300 + tip.sizeHint().height());
    // One pixel of slack allows for rounding when the width is odd.
    EXPECT_LE(qAbs(tip.geometry().center().x() - centre.x()), 1);
    EXPECT_TRUE(tip.geometry().contains(centre)) << tip.geometry().y() << " " << tip.geometry().height() << " " << centre.y();

    // Triggering the action hides the tip.
    open.trigger();
    // Hides with no event loop turn, so the trigger reaches the tip directly.
    EXPECT_TRUE(tip.isHidden());
}

TEST_F(ActionToolTipTest, PressOnTheTipHidesItAtOnce)
{
    CIxoActionToolTip tip;
    tip.setFadeIn(false);
    tip.showAt(QPoint(200, 200), 0);
    ASSERT_TRUE(tip.isVisible());
    // A left press at (5, 5) in the tip's own coordinates.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    // True means the tip handled the press itself.
    EXPECT_TRUE(QCoreApplication::sendEvent(&tip, &press));
    EXPECT_TRUE(tip.isHidden());
    // Fade-out was not turned off, yet the press skips it and hides at once.
    EXPECT_FALSE(tip.isFading());
}

TEST_F(ActionToolTipTest, LeavingTheWidgetHidesUnlessTheCursorIsOverTheTip)
{
    // ScopedFake swaps in a fake window system for this scope. Its cursor field is the position
    // the tip reads as the mouse.
    WindowSystemTestControl::ScopedFake system;
    QWidget watched;
    CIxoActionToolTip tip;
    tip.setFadeIn(false);
    tip.setFadeOut(false);
    watched.installEventFilter(&tip);
    tip.showAt(QPoint(500, 400), 0);
    ASSERT_TRUE(tip.isVisible());

    const QPoint inside = tip.geometry().center();
    // Puts the fake cursor at the tip's centre, over the tip.
    system.fake.cursor = WinWindows::POINT{inside.x(), inside.y()};
    QEvent leave(QEvent::Leave);
    // The Leave is sent to the watched widget, which the tip filters.
    QCoreApplication::sendEvent(&watched, &leave);
    EXPECT_TRUE(tip.isVisible());

    // Moves the cursor to (10, 10), well away from the tip at (500, 400).
    system.fake.cursor = WinWindows::POINT{10, 10};
    QCoreApplication::sendEvent(&watched, &leave);
    EXPECT_TRUE(tip.isHidden());
}

TEST_F(ActionToolTipTest, TimedTipHidesUnlessTheMouseMovesOverIt)
{
    CIxoActionToolTip tip;
    tip.setFadeIn(false);
    tip.setFadeOut(false);
    // A time of 300 ms, after which the tip hides unless it is kept alive.
    tip.showAt(QPoint(300, 300), 300);
    ASSERT_TRUE(tip.isVisible());
    // Moves keep restarting the timer past its first time-out.
    for (int i = 0; i < 4; ++i) {
        // Four waits of 150 ms total 600 ms, twice the time-out. The tip can still be visible only
        // if each move restarted the timer.
        QTest::qWait(150);
        QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&tip, &move);
    }
    EXPECT_TRUE(tip.isVisible());
    // Once the moves stop, the timer runs out and the tip must hide within 2 s.
    ASSERT_SOON_WITHIN(tip.isHidden(), 2000);

    // A second showing at the same centre while visible starts nothing new.
    tip.setFadeIn(true);
    tip.showAt(QPoint(300, 300), 0);
    // Lets the first fade-in finish, so any later fading can only come from the second call.
    ASSERT_SOON(!tip.isFading());
    // A repeat call at the same point while visible must not begin another fade.
    tip.showAt(QPoint(300, 300), 0);
    EXPECT_FALSE(tip.isFading());
    EXPECT_TRUE(tip.isVisible());
}

} // namespace
