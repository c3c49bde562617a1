/*
 * Tests the caption bar that stands in for a window's title bar. It covers which buttons the bar
 * shows and which window commands it enables for the window's hints, state and modal blocking, how
 * it places and paints the buttons from the installed test style, and what clicks, double clicks,
 * drags, tool tips and right clicks do. Every test starts from the fixture's window, which holds
 * the bar at the top of a zero-margin column. A faked window system records the calls the bar
 * makes, such as a system move, in its journal. The bar reports commands only through its
 * buttonClicked signal, which carries a command id.
 */
#include "UI-WidgetLibrary/Application/IxoCaptionMenuBar.h"

#include "Platform/WindowSystem/testing/WindowSystemTestControl.h"
#include "UI-WidgetLibrary/Application/IxoNativeWindow.h"
#include "UI-WidgetLibrary/Application/IxoToolTipLabel.h"
#include "tests/UI-WidgetLibrary/Application/WindowTestHelpers.h"
#include "tests/support/widgets/WidgetTest.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QVBoxLayout>

using namespace WindowTest;
using Command = CIxoCaptionMenuBar::Command;

namespace {

class CaptionMenuBarTest : public WidgetTest {
protected:
    // The caption style goes in before the bar is made, so the bar starts with that style's
    // title-bar height and icons.
    void SetUp() override
    {
        WidgetTest::SetUp();
        installCaptionStyle();
        // Zero margins and a trailing stretch keep the bar at the window's top edge and at the
        // window's full width, which the button positions below are measured against.
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        bar = new CIxoCaptionMenuBar(&window);
        column->addWidget(bar);
        column->addStretch();
        // With zero margins the bar is as wide as the window, 400, which is the width the
        // right-end button positions work from.
        window.resize(400, 120);
    }

    void TearDown() override
    {
        // The tool-tip test leaves a shared label behind; deleting it here keeps it from carrying
        // into the next test.
        delete CIxoToolTipLabel::instance;
        WidgetTest::TearDown();
    }

    // Hints are set before the window appears, then the event loop runs once so that show, layout
    // and paint events are handled before a test measures rectangles or samples colours.
    void showWindow(Qt::WindowFlags hints)
    {
        bar->setWindowHints(hints);
        window.show();
        QApplication::processEvents();
    }

    // Forty pixels in and halfway down the bar: a point on the title, away from the buttons at the
    // outer end in a left-to-right layout.
    QPoint titleArea() const { return QPoint(40, bar->height() / 2); }
    // Centre of a button's rectangle in bar coordinates; the tests use it only for buttons that
    // are shown.
    QPoint centreOf(int id) const { return bar->buttonRect(id).center(); }
    // A corner of the button keeps the icon's mode colour.
    QColor buttonColour(int id) { return colourAt(bar, bar->buttonRect(id).topLeft() + QPoint(1, 1)); }

    // Declared before the window, so it is built first and destroyed last: the window and its bar
    // go away while the fake window system is still in place.
    WindowSystemTestControl::ScopedFake windows;
    QWidget window;
    CIxoCaptionMenuBar* bar = nullptr;
};

// Without the maximise hint there is no maximise button, no Maximise or Resize command and no
// double-click action, as the cases below check.
const Qt::WindowFlags kMinimiseOnly = Qt::Window | Qt::WindowMinimizeButtonHint;
const Qt::WindowFlags kResizable = Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;

// A button counts as shown when its rectangle is not null. In the cases below only ids 1 to 4 ever
// get a rectangle.
QSet<int> shownButtons(const CIxoCaptionMenuBar& bar)
{
    QSet<int> shown;
    for (int id = 1; id <= 6; ++id) {
        if (!bar.buttonRect(id).isNull())
            shown.insert(id);
    }
    return shown;
}

// Every id from 1 to 6 has an action whether or not it has a button, so the enabled set can hold
// ids 5 and 6, which are never shown.
QSet<int> enabledCommands(const CIxoCaptionMenuBar& bar)
{
    QSet<int> enabled;
    for (int id = 1; id <= 6; ++id) {
        if (bar.commandAction(id)->isEnabled())
            enabled.insert(id);
    }
    return enabled;
}

} // namespace

// A window makes its caption before it takes its style: the caption asks
// only the style it is shown with for its icons.
TEST_F(CaptionMenuBarTest, AsksOnlyTheStyleItIsShownWithForItsIcons)
{
    // A second style goes in after the fixture's. The caption is then made and given hints under
    // it but never shown, and a third style replaces it before the show.
    const CCaptionTestStyle* first = installCaptionStyle();
    QWidget other;
    auto* column = new QVBoxLayout(&other);
    column->setContentsMargins(0, 0, 0, 0);
    auto* caption = new CIxoCaptionMenuBar(&other);
    column->addWidget(caption);
    column->addStretch();
    other.resize(400, 120);
    caption->setWindowHints(kResizable);
    const int askedOfFirst = first->captionIconsAsked;
    const CCaptionTestStyle* second = installCaptionStyle();
    // Making the caption and setting its hints under the first style did not ask that style for
    // icons.
    EXPECT_EQ(askedOfFirst, 0) << "icons of a style the caption was never shown with";
    EXPECT_EQ(second->captionIconsAsked, 0) << "icons before the caption is shown";
    other.show();
    QApplication::processEvents();
    // Showing the caption is what asks the style for icons, and it asks the style that is current
    // at that moment.
    EXPECT_GT(second->captionIconsAsked, 0);
    const int close = int(Command::Close);
    ASSERT_TRUE(caption->buttonRect(close).isValid());
    // The close button's corner has the Normal-mode colour of the test style, so its icon came
    // from the style it is shown with.
    EXPECT_EQ(colourAt(caption, caption->buttonRect(close).topLeft() + QPoint(1, 1)),
              CCaptionTestStyle::modeColour(QIcon::Normal));
    saveScreenshot(&other, QStringLiteral("icons-of-the-shown-style"));
}

TEST_F(CaptionMenuBarTest, ShowsAndEnablesTheCommandsForHintsStateAndBlocking)
{
    struct Case {
        const char* name;
        Qt::WindowFlags hints;
        Qt::WindowStates state;
        bool blocked;
        QSet<int> shown;
        QSet<int> enabled;
    };
    // Trace of "resizable": three buttons (1, 2, 3) but five enabled commands, because 5 and 6 are
    // enabled without buttons. "maximised" shows 4 in place of 3 and disables 5 and 6. "minimised"
    // shows 4 in place of 2. "blocked" keeps the buttons but enables nothing.
    const Case cases[] = {
        {"minimise only", kMinimiseOnly, Qt::WindowNoState, false, {1, 2}, {1, 2, 5}},
        {"resizable", kResizable, Qt::WindowNoState, false, {1, 2, 3}, {1, 2, 3, 5, 6}},
        {"maximised", kResizable, Qt::WindowMaximized, false, {1, 2, 4}, {1, 2, 4}},
        {"minimised", kResizable, Qt::WindowMinimized, false, {1, 3, 4}, {1, 3, 4}},
        {"minimised without maximise", kMinimiseOnly, Qt::WindowMinimized, false, {1, 4}, {1, 4}},
        {"blocked", kResizable, Qt::WindowNoState, true, {1, 2, 3}, {}},
    };
    // One bar runs through every case in turn, so each case also checks that a refresh clears what
    // the previous case left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar->setWindowHints(c.hints);
        bar->updateButtons(c.state, c.blocked);
        EXPECT_EQ(shownButtons(*bar), c.shown);
        EXPECT_EQ(enabledCommands(*bar), c.enabled);
    }
}

TEST_F(CaptionMenuBarTest, EnablingCloseWhileBlockedRefreshesAsNotBlocked)
{
    bar->setWindowHints(kMinimiseOnly);
    // Close is disabled by hand. The refresh that follows keeps it disabled while the other
    // commands follow the window state.
    bar->setButtonEnabled(Command::Close, false);
    bar->updateButtons(Qt::WindowNoState, false);
    EXPECT_FALSE(bar->commandAction(Command::Close)->isEnabled());
    EXPECT_TRUE(bar->commandAction(Command::Minimise)->isEnabled());

    bar->updateButtons(Qt::WindowNoState, true);
    EXPECT_TRUE(enabledCommands(*bar).isEmpty());
    // Enabling Close while blocked refreshes every command as though the window were not blocked,
    // which brings back {1, 2, 5}, the minimise-only set.
    bar->setButtonEnabled(Command::Close, true);
    EXPECT_EQ(enabledCommands(*bar), (QSet<int>{1, 2, 5}));
}

// A bar made under another style takes the height of the style that
// replaces it.
TEST_F(CaptionMenuBarTest, TakesTheHeightOfANewStyle)
{
    // Fusion's title bar has a different height from the test style's, as the assertion below
    // makes sure; otherwise the later height check would prove nothing.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QWidget other;
    auto* early = new CIxoCaptionMenuBar(&other);
    const int fusionHeight = early->height();
    ASSERT_NE(fusionHeight, CCaptionTestStyle::kTitleBarHeight);
    // The bar is never shown: it takes the new height from the style change alone.
    installCaptionStyle();
    EXPECT_EQ(early->height(), CCaptionTestStyle::kTitleBarHeight);
}

TEST_F(CaptionMenuBarTest, LaysOutTheButtonsFromTheOuterEnd)
{
    showWindow(kResizable);
    const QSize size = CCaptionTestStyle::buttonSize();
    EXPECT_EQ(bar->height(), CCaptionTestStyle::kTitleBarHeight);
    // Close ends 7 pixels inside the right edge. Its left is width − 7 − button width + 1, so for
    // a bar 400 wide and a button 30 wide it spans 364 to 393.
    EXPECT_EQ(bar->buttonRect(Command::Close), QRect(QPoint(bar->width() - 7 - size.width() + 1, 0), size));
    // The buttons touch with no gap: each one's right edge + 1 is the next one's left edge.
    EXPECT_EQ(bar->buttonRect(Command::Maximise).right() + 1, bar->buttonRect(Command::Close).left());
    EXPECT_EQ(bar->buttonRect(Command::Minimise).right() + 1, bar->buttonRect(Command::Maximise).left());
    window.setWindowTitle(QStringLiteral("Installer"));
    bar->setTitle(QStringLiteral("Installer"));
    saveScreenshot(&window, "left-to-right");

    // Right-to-left mirrors the row: Close starts at x 5 and Maximise follows on its right.
    bar->setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(bar->buttonRect(Command::Close), QRect(QPoint(5, 0), size));
    EXPECT_EQ(bar->buttonRect(Command::Maximise).left(), bar->buttonRect(Command::Close).right() + 1);
    saveScreenshot(&window, "right-to-left");
}

TEST_F(CaptionMenuBarTest, PaintsEachButtonInTheModeOfItsState)
{
    showWindow(kResizable);
    bar->setTitle(QStringLiteral("Brelt Dorod Installer"));
    // Sets the attribute that a real pointer over the bar would give, so the synthetic moves below
    // are painted as hover.
    bar->setAttribute(Qt::WA_UnderMouse);
    EXPECT_EQ(buttonColour(Command::Close), CCaptionTestStyle::modeColour(QIcon::Normal));

    hoverTo(bar, centreOf(Command::Close));
    EXPECT_EQ(buttonColour(Command::Close), CCaptionTestStyle::modeColour(QIcon::Active));
    EXPECT_EQ(buttonColour(Command::Maximise), CCaptionTestStyle::modeColour(QIcon::Normal));
    saveScreenshot(&window, "close-hovered");

    press(bar, centreOf(Command::Close));
    // While held, the pressed button is painted in Selected mode.
    EXPECT_EQ(buttonColour(Command::Close), CCaptionTestStyle::modeColour(QIcon::Selected));
    saveScreenshot(&window, "close-pressed");
    // While a button is held, another one does not light up.
    hoverTo(bar, centreOf(Command::Maximise));
    EXPECT_EQ(buttonColour(Command::Maximise), CCaptionTestStyle::modeColour(QIcon::Normal));
    // Released on the title, away from every button, so the press ends without a click before the
    // disable step.
    release(bar, titleArea());

    bar->setButtonEnabled(Command::Close, false);
    // A disabled button is painted in Disabled mode.
    EXPECT_EQ(buttonColour(Command::Close), CCaptionTestStyle::modeColour(QIcon::Disabled));
    saveScreenshot(&window, "close-disabled");
}

TEST_F(CaptionMenuBarTest, AClickOnAnEnabledButtonSendsItsCommand)
{
    showWindow(kResizable);
    QSignalSpy clicked(bar, &CIxoCaptionMenuBar::buttonClicked);

    press(bar, centreOf(Command::Maximise));
    release(bar, centreOf(Command::Maximise));
    ASSERT_EQ(clicked.count(), 1);
    // takeFirst removes the recorded emission, so each later count of zero means that no further
    // signal came.
    EXPECT_EQ(clicked.takeFirst().at(0).toInt(), int(Command::Maximise));

    // Pressed on one button, released on another.
    press(bar, centreOf(Command::Minimise));
    release(bar, centreOf(Command::Close));
    EXPECT_EQ(clicked.count(), 0);

    // A full press and release on a disabled button sends nothing.
    bar->setButtonEnabled(Command::Close, false);
    press(bar, centreOf(Command::Close));
    release(bar, centreOf(Command::Close));
    EXPECT_EQ(clicked.count(), 0);
}

TEST_F(CaptionMenuBarTest, DoubleClickOnTheTitleMaximisesOrRestores)
{
    showWindow(kResizable);
    QSignalSpy clicked(bar, &CIxoCaptionMenuBar::buttonClicked);
    // On a resizable window that is not maximised, a double click on the title asks to maximise.
    sendMouse(bar, QEvent::MouseButtonDblClick, titleArea(), Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.takeFirst().at(0).toInt(), int(Command::Maximise));

    // A double click on a button is not a title double click and sends nothing.
    sendMouse(bar, QEvent::MouseButtonDblClick, centreOf(Command::Minimise), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 0);

    window.setWindowState(Qt::WindowMaximized);
    // The bar learns that the window is maximised only through updateButtons; after that, the same
    // double click asks to restore.
    bar->updateButtons(window.windowState(), false);
    sendMouse(bar, QEvent::MouseButtonDblClick, titleArea(), Qt::LeftButton, Qt::LeftButton);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.takeFirst().at(0).toInt(), int(Command::Restore));

    // Without the maximise hint a double click does nothing.
    window.setWindowState(Qt::WindowNoState);
    // Changing the hints alone, with no new updateButtons, is enough to stop the double click from
    // sending anything.
    bar->setWindowHints(kMinimiseOnly);
    sendMouse(bar, QEvent::MouseButtonDblClick, titleArea(), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 0);
}

TEST_F(CaptionMenuBarTest, DraggingTheTitleHandsTheMoveToTheWindowSystem)
{
    showWindow(kMinimiseOnly);
    const QPoint before = window.pos();
    press(bar, titleArea());
    dragTo(bar, titleArea() + QPoint(30, 10));
    // A title drag releases the mouse capture and asks the window system for a move; both calls
    // appear in the fake's journal.
    EXPECT_TRUE(windows.fake.journal.contains(QStringLiteral("ReleaseCapture")));
    EXPECT_TRUE(windows.fake.journal.contains(QStringLiteral("SystemMove")));
    // The fake does not move the window, so an unchanged position shows the bar did not also move
    // the window itself.
    EXPECT_EQ(window.pos(), before);
    // When the move is handed to the window system, the bar keeps no geometry to restore.
    EXPECT_TRUE(bar->takeRestoreGeometry().isNull());
    saveScreenScene(QStringLiteral("left-to-the-window-system"));
}

TEST_F(CaptionMenuBarTest, MovesTheWindowItselfWhereTheWindowSystemCannot)
{
    struct Case {
        const char* name;
        bool systemMoveWorks;
        bool dontShowOnScreen;
        bool asksTheSystem;
    };
    // If the window system refuses, the bar asks it and then moves the window itself. If the
    // window is not on screen, the bar never asks the system at all.
    const Case cases[] = {
        {"window system refuses", false, false, true},
        {"window not on screen", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The journal is cleared for each case, so the SystemMove check sees only this case's
        // calls.
        windows.fake.journal.clear();
        windows.fake.systemMoveWorks = c.systemMoveWorks;
        window.setAttribute(Qt::WA_DontShowOnScreen, c.dontShowOnScreen);
        showWindow(kMinimiseOnly);
        window.move(100, 80);
        const QRect before = window.geometry();

        // The drag is given in global coordinates because the window, and with it the bar's
        // coordinates, moves under the pointer during the drag.
        const QPoint start = bar->mapToGlobal(titleArea());
        press(bar, titleArea());
        dragToGlobal(bar, start + QPoint(30, 10));
        dragToGlobal(bar, start + QPoint(50, 25));
        sendMouseAt(bar, QEvent::MouseButtonRelease, start + QPoint(50, 25), Qt::LeftButton, Qt::NoButton);
        // The window follows the pointer's total offset over the two steps: (100, 80) + (50, 25) =
        // (150, 105).
        EXPECT_EQ(window.pos(), QPoint(150, 105));
        EXPECT_EQ(windows.fake.journal.contains(QStringLiteral("SystemMove")), c.asksTheSystem);
        saveScreenScene(QLatin1String(c.name), {before});
        // takeRestoreGeometry hands back the geometry from before the drag once, then returns an
        // empty rectangle.
        EXPECT_EQ(bar->takeRestoreGeometry(), before);
        EXPECT_TRUE(bar->takeRestoreGeometry().isNull());
        // Hidden so that the next case's show starts again with that case's attribute.
        window.hide();
    }
}

TEST_F(CaptionMenuBarTest, NoDragWithoutTheLeftButtonOrOnAMaximisedWindow)
{
    // The system refuses moves, so any move would be the bar's own, which makes the position
    // checks meaningful.
    windows.fake.systemMoveWorks = false;
    showWindow(kResizable);
    window.move(100, 80);

    // The window system swallowed the release: a plain hover starts nothing,
    // and the drag state is gone for good.
    press(bar, titleArea());
    // A move with no button held ends the drag state, so the later drag moves nothing.
    hoverTo(bar, titleArea() + QPoint(30, 10));
    dragTo(bar, titleArea() + QPoint(60, 20));
    EXPECT_EQ(window.pos(), QPoint(100, 80));
    saveScreenScene(QStringLiteral("after-the-hover"));

    // Leaving the bar ends the drag too.
    press(bar, titleArea());
    QEvent leave(QEvent::Leave);
    // A Leave event drops the press just as a hover does.
    QApplication::sendEvent(bar, &leave);
    dragTo(bar, titleArea() + QPoint(30, 10));
    EXPECT_EQ(window.pos(), QPoint(100, 80));

    // On a maximised window a title drag moves nothing, and across the whole test no system move
    // is ever asked.
    window.setWindowState(Qt::WindowMaximized);
    QApplication::processEvents();
    const QPoint maximised = window.pos();
    press(bar, titleArea());
    dragTo(bar, titleArea() + QPoint(30, 10));
    EXPECT_EQ(window.pos(), maximised);
    saveScreenScene(QStringLiteral("maximised"));
    EXPECT_FALSE(windows.fake.journal.contains(QStringLiteral("SystemMove")));
}

TEST_F(CaptionMenuBarTest, ToolTipsNameTheButtonUnderThePointer)
{
    showWindow(kResizable);
    const QPoint onClose = centreOf(Command::Close);
    QHelpEvent overClose(QEvent::ToolTip, onClose, bar->mapToGlobal(onClose));
    QApplication::sendEvent(bar, &overClose);
    // Over Close, the shared tip label exists, is visible and names the button.
    ASSERT_TRUE(CIxoToolTipLabel::instance);
    EXPECT_TRUE(CIxoToolTipLabel::instance->isVisible());
    EXPECT_EQ(CIxoToolTipLabel::instance->text(), QStringLiteral("Close"));

    QHelpEvent overTitle(QEvent::ToolTip, titleArea(), bar->mapToGlobal(titleArea()));
    QApplication::sendEvent(bar, &overTitle);
    // Over the title, the tip label is either never made or hidden.
    EXPECT_TRUE(!CIxoToolTipLabel::instance || !CIxoToolTipLabel::instance->isVisible());
}

TEST_F(CaptionMenuBarTest, RightClickOnTheTitleOpensTheWindowMenu)
{
    showWindow(kResizable);
    window.setWindowTitle(QStringLiteral("Installer"));
    // catchMenu runs the first lambda, which sends the event, hands any menu that opens to the
    // second lambda for its screenshot, and records the menu's class, item texts and enabled
    // flags.
    const CaughtMenu menu = catchMenu(
        [&]() {
            QContextMenuEvent event(QContextMenuEvent::Mouse, titleArea(), bar->mapToGlobal(titleArea()));
            QApplication::sendEvent(bar, &event);
        },
        [&](QMenu* open) { saveScreenshot(open, "window-menu"); });
    ASSERT_TRUE(menu.opened);
    EXPECT_EQ(menu.className, QStringLiteral("CIxoMenu"));
    // The empty string is the separator between the window commands and Close.
    EXPECT_EQ(menu.texts, (QStringList{QStringLiteral("Restore"), QStringLiteral("Move"), QStringLiteral("Resize"),
                                       QStringLiteral("Minimise"), QStringLiteral("Maximise"), QString(),
                                       QStringLiteral("Close")}));
    // Restore is disabled because the window is neither maximised nor minimised, matching the
    // enabled set for a normal resizable window.
    EXPECT_EQ(menu.enabled, (QList<bool>{false, true, true, true, true, true, true}));

    const CaughtMenu onButton = catchMenu([&]() {
        QContextMenuEvent event(QContextMenuEvent::Mouse, centreOf(Command::Close),
                                bar->mapToGlobal(centreOf(Command::Close)));
        QApplication::sendEvent(bar, &event);
    });
    // A right click on a button opens no window menu.
    EXPECT_FALSE(onButton.opened);
}

TEST_F(CaptionMenuBarTest, WindowMenuCommandsLeaveAsButtonClicks)
{
    showWindow(kResizable);
    QSignalSpy clicked(bar, &CIxoCaptionMenuBar::buttonClicked);
    // The caller owns the menu that createSystemMenu returns; the unique_ptr deletes it at the end
    // of the test.
    std::unique_ptr<QMenu> menu(bar->createSystemMenu());
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions)
        action->trigger();
    QList<int> ids;
    for (const QList<QVariant>& args : clicked)
        ids << args.at(0).toInt();
    // Triggered in menu order Restore, Move, Resize, Minimise, Maximise, separator, Close. The
    // separator sends nothing, which leaves six ids: Restore is 4, Move 5, Resize 6, Minimise 2,
    // Maximise 3 and Close 1.
    EXPECT_EQ(ids, (QList<int>{4, 5, 6, 2, 3, 1}));
}

TEST_F(CaptionMenuBarTest, OffersMinimiseAndMaximiseToTheWindowSystem)
{
    struct Case {
        Qt::WindowFlags hints;
        LONG added;
    };
    const Case cases[] = {
        {kMinimiseOnly, WinWindows::WS_MINIMIZEBOX},
        {kResizable, WinWindows::WS_MINIMIZEBOX | WinWindows::WS_MAXIMIZEBOX},
    };
    window.show();
    const HWND hwnd = ixoNativeWindow(&window);
    for (const Case& c : cases) {
        // The fake's record for the native handle is reset for each case, so the second case does
        // not see bits left by the first.
        CFakeWindowSystem::Window& native = windows.fake.window(hwnd);
        native.style = WinWindows::WS_POPUP;
        native.exStyle = 0x80; // a tool window
        bar->setWindowHints(c.hints);
        // The hints add the minimise box bit, plus the maximise box bit when the maximise hint is
        // set, to the existing popup style without clearing it.
        EXPECT_EQ(native.style, WinWindows::WS_POPUP | c.added);
        // The extended style ends up exactly equal to the expected value, so the 0x80 bit set
        // above is gone rather than kept alongside it.
        EXPECT_EQ(native.exStyle, 0x40000);
    }
}
