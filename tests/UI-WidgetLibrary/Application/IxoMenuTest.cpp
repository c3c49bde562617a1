/*
 * Checks the menu's shortcut-visibility switch and hover attribute, how a resize to one pixel less
 * than the screen is handled depending on the faked window-system version, and the menu bar's
 * style roles, background and in-window placement. Each resize case fakes a system version, sends
 * a resize event by hand with a chosen old size, and compares the size the menu ends up with.
 */
#include "UI-WidgetLibrary/Application/IxoMenu.h"
#include "UI-WidgetLibrary/Application/IxoMenuBar.h"

#include "Platform/WindowSystem/testing/WindowSystemTestControl.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "tests/support/widgets/WidgetTest.h"

#include <QApplication>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>

using MenuTest = WidgetTest;

namespace {

// Geometry of the primary screen; the stretch cases are built from it, so the test follows
// whatever screen the machine has.
QSize screenSize()
{
    return QGuiApplication::primaryScreen()->geometry().size();
}

// One pixel short of the screen in both directions: a 1920 by 1080 screen gives 1919 by 1079, the
// size the XP cases treat as a stretch.
QSize stretchedSize()
{
    return screenSize() - QSize(1, 1);
}

} // namespace

TEST_F(MenuTest, KeepsTheShortcutSwitchThatTheStyleReads)
{
    // The second constructor argument gives the starting visibility, read back through the
    // property the style reads.
    CIxoMenu shown(nullptr, true);
    CIxoMenu hidden(nullptr, false);
    EXPECT_TRUE(shown.property("shortcutsVisible").toBool());
    EXPECT_FALSE(hidden.property("shortcutsVisible").toBool());
    EXPECT_TRUE(shown.testAttribute(Qt::WA_Hover));

    shown.setShortcutsVisible(false);
    EXPECT_FALSE(shown.shortcutsVisible());
    // Qt's setProperty returns true only for a declared property, so this also proves the switch
    // is declared rather than dynamic.
    EXPECT_TRUE(shown.setProperty("shortcutsVisible", true));
    EXPECT_TRUE(shown.shortcutsVisible());
}

TEST_F(MenuTest, OnlyOnXpUndoesAStretchToOnePixelLessThanTheScreen)
{
    struct Case {
        const char* name;
        int version;
        QSize newSize;
        QSize oldSize;
        QSize expected; // empty: the menu's size hint
    };
    const QSize small(120, 80);
    // In the last case the old size is the stretch too, so there is no smaller size to return to
    // and the menu falls back to its size hint.
    const Case cases[] = {
        {"other system keeps the stretch", WinWindows::WV_WINDOWS7, stretchedSize(), small, stretchedSize()},
        {"xp undoes the stretch", WinWindows::WV_XP, stretchedSize(), small, small},
        {"xp keeps the full screen size", WinWindows::WV_XP, screenSize(), small, screenSize()},
        {"xp keeps any other size", WinWindows::WV_XP, QSize(300, 200), small, QSize(300, 200)},
        {"xp fits a menu stretched twice", WinWindows::WV_XP, stretchedSize(), stretchedSize(), QSize()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fake version lives only for this iteration; leaving the scope ends it.
        WindowSystemTestControl::ScopedFake windows;
        windows.fake.version = c.version;
        CIxoMenu menu;
        menu.addAction(QStringLiteral("Restore"));
        menu.addAction(QStringLiteral("Close"));
        // The menu is never shown, so resize only records the new size; the event sent next is
        // what hands the menu the chosen old size.
        menu.resize(c.newSize);
        QResizeEvent resize(c.newSize, c.oldSize);
        QApplication::sendEvent(&menu, &resize);
        // An empty expectation stands for the size hint, known only once the actions are in.
        const QSize expected = c.expected.isEmpty() ? menu.sizeHint() : c.expected;
        EXPECT_EQ(menu.size(), expected);
    }
}

TEST_F(MenuTest, MenuBarHasItsRolesAnOpaqueBackgroundAndStaysInTheWindow)
{
    CIxoMenuBar bar;
    EXPECT_EQ(bar.property(IxoStyle::kStyleRoleProperty).toString(), QStringLiteral("ixo.commonuilibrary.mainWindow.menuBar"));
    // Qt's setProperty returns false both for a refused write and for any dynamic property, so
    // only the result is checked here, not the value kept.
    EXPECT_FALSE(bar.setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("other")));
    EXPECT_EQ(bar.property(IxoStyle::kFontRoleProperty).toString(), QStringLiteral("widgetlibrary.menu.item.text"));
    EXPECT_TRUE(bar.autoFillBackground());
    // The bar stays a widget in the window instead of going to a platform menu bar.
    EXPECT_FALSE(bar.isNativeMenuBar());
}

TEST_F(MenuTest, MenuBarShowsItsMenus)
{
    QWidget window;
    CIxoMenuBar bar(&window);
    bar.addMenu(QStringLiteral("File"))->addAction(QStringLiteral("Open"));
    bar.addMenu(QStringLiteral("Help"));
    // The bar is a plain child without a layout, so it is sized by hand.
    bar.resize(240, bar.sizeHint().height());
    window.resize(240, 60);
    window.show();
    QApplication::processEvents();
    saveScreenshot(&window, "menus");
    // The second title starts right of the first, so both titles are laid out side by side.
    EXPECT_GT(bar.actionGeometry(bar.actions().at(1)).left(), bar.actionGeometry(bar.actions().at(0)).left());
}
