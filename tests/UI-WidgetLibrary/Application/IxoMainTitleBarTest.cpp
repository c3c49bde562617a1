// The main title bar: which caption buttons and menu entries the window's
// state allows, the commands it sends, and each bar's own system menu.

#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"

#include "Platform/WindowSystem/testing/WindowSystemTestControl.h"
#include "UI-WidgetLibrary/Application/IxoMainTitleBar.h"
#include "UI-WidgetLibrary/Application/IxoMainWindow.h"
#include "UI-WidgetLibrary/Application/IxoNativeWindow.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

namespace {

using namespace ControlTest;
using MainTitleBarTest = WidgetTest;

// Both caption hints together form the default that Window sets up.
constexpr Qt::WindowFlags kBoth = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
// These ids are passed to button() and action(), emitted by buttonClicked, and printed by stateOf.
enum { Close = 1, Minimise = 2, Maximise = 3, Restore = 4, Move = 5, Size = 6 };

// Sent straight to the bar: QTest's own mouse state (and with it later
// tests' hover) stays untouched.
void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, const QPoint& pos)
{
    // Button and buttons are the same, and the global position is mapped from the bar-local one.
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// A main window with the bar installed as its menu widget. Each test builds a fresh one, so state
// does not carry over between tests.
struct Window {
    Window()
    {
        bar = new CIxoMainTitleBar(&window);
        window.setMenuWidget(bar);
        bar->setTitle(QStringLiteral("Backup"));
        bar->setButtonFlags(kBoth);
        window.resize(640, 400);
    }
    CIxoMainWindow window;
    CIxoMainTitleBar* bar;
};

// Shown buttons and enabled actions, as "2 3 1 | 2 3 5 6 1".
QString stateOf(const CIxoMainTitleBar& bar)
{
    QStringList shown;
    QStringList enabled;
    // The loops use fixed orders, so the result reads as one string such as "2 3 1 | 2 3 5 6 1".
    for (int id : {Minimise, Restore, Maximise, Close}) {
        if (!bar.button(id)->isHidden())
            shown << QString::number(id);
    }
    for (int id : {Minimise, Restore, Maximise, Move, Size, Close}) {
        if (bar.action(id)->isEnabled())
            enabled << QString::number(id);
    }
    return shown.join(' ') + QStringLiteral(" | ") + enabled.join(' ');
}

TEST_F(MainTitleBarTest, ButtonsAndEntriesFollowTheFlagsAndTheWindowState)
{
    struct Case {
        Qt::WindowFlags flags;
        Qt::WindowState state;
        const char* expected;
    };
    // When the window is maximised, Restore replaces Maximise and Move and Size are disabled. With
    // no flags, only Close is shown, and only Move and Close are enabled.
    const Case cases[] = {
        {kBoth, Qt::WindowNoState, "2 3 1 | 2 3 5 6 1"},
        {kBoth, Qt::WindowMaximized, "2 4 1 | 2 4 1"},
        {Qt::WindowFlags(), Qt::WindowNoState, "1 | 5 1"},
        {Qt::WindowMinimizeButtonHint, Qt::WindowNoState, "2 1 | 2 5 1"},
    };
    for (const Case& c : cases) {
        Window w;
        w.bar->setButtonFlags(c.flags);
        w.window.setWindowState(c.state);
        // The refresh is called by hand after changing flags and state, rather than waiting for
        // events.
        w.bar->onButtonVisibilityChange();
        EXPECT_EQ(stateOf(*w.bar), QString::fromLatin1(c.expected)) << c.expected;
    }
}

TEST_F(MainTitleBarTest, DisabledCloseKeepsItsButton)
{
    Window w;
    // Disabling Close disables its menu entry but keeps its button visible.
    w.bar->setButtonEnabled(Close, false);
    EXPECT_FALSE(w.bar->action(Close)->isEnabled());
    EXPECT_FALSE(w.bar->button(Close)->isHidden());
    w.bar->setButtonEnabled(Close, true);
    EXPECT_TRUE(w.bar->action(Close)->isEnabled());
}

TEST_F(MainTitleBarTest, ABlockedWindowOffersNoCommand)
{
    Window w;
    // The bar in the content, beside the window's own caption that dims
    // the window while it is blocked.
    CIxoMainWindow window;
    // The bar belongs to the second window's central widget, so it is destroyed with that window.
    // w's own window is only hidden and never blocked.
    auto* bar = new CIxoMainTitleBar(window.centralWidget());
    bar->setButtonFlags(kBoth);
    w.bar = bar;
    w.window.hide();
    ASSERT_TRUE(showAndWait(&window));
    QDialog dialog(&window);
    dialog.setModal(true);
    dialog.show();
    QApplication::processEvents();
    // This confirms the modal dialog really blocks the window before its commands are checked.
    ASSERT_TRUE(window.isBlocked());
    w.bar->onButtonVisibilityChange();
    // While the window is blocked, the buttons stay shown but every menu entry is disabled.
    EXPECT_EQ(stateOf(*w.bar), QStringLiteral("2 3 1 | "));
    dialog.close();
    QApplication::processEvents();
    w.bar->onButtonVisibilityChange();
    // Closing the dialog gives back the full set of entries for a normal window.
    EXPECT_EQ(stateOf(*w.bar), QStringLiteral("2 3 1 | 2 3 5 6 1"));
}

TEST_F(MainTitleBarTest, ButtonsMenuEntriesAndDoubleClicksSendTheirCommand)
{
    Window w;
    QSignalSpy clicked(w.bar, &CIxoMainTitleBar::buttonClicked);
    w.bar->button(Minimise)->click();
    w.bar->action(Move)->trigger();
    // A double-click in the normal state asks for Maximise. The same double-click after maximising
    // asks for Restore.
    sendMouse(w.bar, QEvent::MouseButtonDblClick, Qt::LeftButton, QPoint(300, 5));
    w.window.setWindowState(Qt::WindowMaximized);
    sendMouse(w.bar, QEvent::MouseButtonDblClick, Qt::LeftButton, QPoint(300, 5));
    QList<int> ids;
    for (const QList<QVariant>& call : clicked)
        ids << call[0].toInt();
    EXPECT_EQ(ids, QList<int>({Minimise, Move, Maximise, Restore}));
    EXPECT_EQ(w.bar->button(Close)->toolTip(), QStringLiteral("Close"));
    const QStringList entries = [&]() {
        QStringList texts;
        for (QAction* action : w.bar->ownSystemMenu()->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }();
    // The menu lists all entries in this order, whatever their enabled state.
    EXPECT_EQ(entries, QStringList({"Restore", "Move", "Resize", "Minimise", "Maximise", "-", "Close"}));
}

TEST_F(MainTitleBarTest, EachBarOpensItsOwnMenuWhenANewerOneIsGone)
{
    auto older = std::make_unique<Window>();
    auto newer = std::make_unique<Window>();
    // systemMenu() returns the newest bar's menu.
    EXPECT_EQ(CIxoMainTitleBar::systemMenu(), newer->bar->ownSystemMenu());
    newer.reset();
    // Once the newest bar is gone, systemMenu() gives null instead of falling back to an older
    // bar.
    EXPECT_EQ(CIxoMainTitleBar::systemMenu(), nullptr);

    ASSERT_TRUE(showAndWait(&older->window));
    QPointer<QMenu> opened;
    // The right press is expected to keep the menu up until the timer fires. The timer records the
    // popup and closes it so the press can return.
    QTimer::singleShot(50, [&]() {
        opened = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (opened)
            opened->close();
    });
    sendMouse(older->bar, QEvent::MouseButtonPress, Qt::RightButton, QPoint(300, 5));
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened.data(), older->bar->ownSystemMenu());
    // Its entries still command the older window's bar.
    QSignalSpy clicked(older->bar, &CIxoMainTitleBar::buttonClicked);
    // The entry is triggered after the menu has closed, yet it still reaches the older bar exactly
    // once.
    for (QAction* action : opened->actions()) {
        if (action->text() == QStringLiteral("Close"))
            action->trigger();
    }
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked[0][0].toInt(), Close);
}

TEST_F(MainTitleBarTest, OffersTheCommandsToTheWindowSystem)
{
    // For this scope, native window calls go to the fake, whose per-window style fields are read
    // back below.
    WindowSystemTestControl::ScopedFake windows;
    Window w;
    w.window.show();
    const HWND hwnd = ixoNativeWindow(&w.window);
    CFakeWindowSystem::Window& native = windows.fake.window(hwnd);
    // Preset styles show how the refresh changes the native bits.
    native.style = WinWindows::WS_POPUP;
    native.exStyle = 0x80;
    w.bar->onButtonVisibilityChange();
    // With both hints set, the minimise and maximise boxes are added to the existing popup style.
    EXPECT_EQ(native.style, WinWindows::WS_POPUP | WinWindows::WS_MINIMIZEBOX | WinWindows::WS_MAXIMIZEBOX);
    // The preset extended bits are gone, so the extended style is replaced rather than extended.
    EXPECT_EQ(native.exStyle, 0x40000);
}

TEST_F(MainTitleBarTest, ReplacedMenuBarTakesTheOldOnesPlace)
{
    Window w;
    QMenuBar* first = w.bar->menuBar();
    ASSERT_NE(first, nullptr);
    // Record the old bar's slot, so the test can check the replacement takes the same layout
    // position.
    const int position = w.bar->layout()->indexOf(first);
    QPointer<QMenuBar> old = first;
    auto* replacement = new QMenuBar;
    replacement->addMenu(QStringLiteral("&File"));
    replacement->addMenu(QStringLiteral("&Help"));
    w.bar->setMenuBar(replacement);
    // The old menu bar is deleted, not just detached.
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(w.bar->menuBar(), replacement);
    EXPECT_EQ(replacement->parentWidget(), w.bar);
    EXPECT_EQ(w.bar->layout()->indexOf(replacement), position);
    // The replacement gets the menu-bar style role, just as the built-in one has.
    EXPECT_EQ(replacement->property(IxoStyle::kStyleRoleProperty).toString(), QStringLiteral("ixo.commonuilibrary.window.main.menuBar"));
    ASSERT_TRUE(showAndWait(&w.window));
    saveScreenshot(&w.window, QStringLiteral("window-with-title-bar"));
}

} // namespace
