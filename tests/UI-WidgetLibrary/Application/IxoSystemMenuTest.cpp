/*
 * Tests CIxoSystemMenu, the caption icon that opens a menu when pressed. The fixture shows a 200
 * by 100 plain widget with the icon at (20, 10) and a CIxoMenu with two items that is not yet
 * attached. Tests attach the menu with setMenu and use catchMenu to press the icon and record
 * whether a menu opened and where.
 */
#include "UI-WidgetLibrary/Application/IxoSystemMenu.h"

#include "UI-WidgetLibrary/Application/IxoMenu.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "tests/UI-WidgetLibrary/Application/WindowTestHelpers.h"
#include "tests/support/widgets/WidgetTest.h"

#include <QSignalSpy>
#include <QVBoxLayout>

using namespace WindowTest;

namespace {

class SystemMenuTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        installCaptionStyle();
        icon = new CIxoSystemMenu(&window);
        icon->move(20, 10);
        menu = new CIxoMenu(&window);
        menu->addAction(QStringLiteral("Restore"));
        menu->addAction(QStringLiteral("Close"));
        window.resize(200, 100);
        window.show();
        QApplication::processEvents();
    }

    QWidget window;
    CIxoSystemMenu* icon = nullptr;
    CIxoMenu* menu = nullptr;
};

} // namespace

TEST_F(SystemMenuTest, HasTheSizeOfItsPictureAndItsRole)
{
    // The icon takes the 16 by 16 size of its picture.
    EXPECT_EQ(icon->size(), QSize(16, 16));
    EXPECT_EQ(icon->property(IxoStyle::kStyleRoleProperty).toString(),
              QStringLiteral("ixo.commonuilibrary.mainWindow.systemMenu"));
    EXPECT_EQ(icon->menu(), nullptr);
    saveScreenshot(&window, QStringLiteral("icon"));
}

TEST_F(SystemMenuTest, AClickOpensTheMenuBelowTheIcon)
{
    // Without a menu a click does nothing.
    EXPECT_FALSE(catchMenu([&]() { press(icon, QPoint(4, 4)); }).opened);

    icon->setMenu(menu);
    const CaughtMenu opened = catchMenu([&]() { press(icon, QPoint(4, 4)); },
                                        [](QMenu*) { saveScreenScene(QStringLiteral("menu-below-the-icon")); });
    ASSERT_TRUE(opened.opened);
    // Left to right, the menu's top-left corner is the icon's bottom-left corner in global
    // coordinates.
    EXPECT_EQ(opened.pos, icon->mapToGlobal(QPoint(0, icon->height())));

    icon->setLayoutDirection(Qt::RightToLeft);
    // Right to left, the menu's right edge lines up with the icon's last column: with that column
    // at global x 175 and a menu 100 px wide, the menu starts at x 76.
    EXPECT_EQ(icon->menuPosition(),
              QPoint(icon->mapToGlobal(QPoint(icon->width() - 1, 0)).x() - menu->sizeHint().width() + 1,
                     icon->mapToGlobal(QPoint(0, icon->height())).y()));

    // A right-to-left icon opens the menu there. A fresh icon, so that the
    // press is no second click; far enough from the screen's left edge for
    // the whole menu.
    window.move(300, 200);
    auto* mirroredIcon = new CIxoSystemMenu(&window);
    mirroredIcon->setLayoutDirection(Qt::RightToLeft);
    mirroredIcon->move(160, 10);
    mirroredIcon->setMenu(menu);
    mirroredIcon->show();
    QApplication::processEvents();
    const CaughtMenu mirrored = catchMenu([&]() { press(mirroredIcon, QPoint(4, 4)); },
                                          [](QMenu*) { saveScreenScene(QStringLiteral("menu-right-to-left")); });
    ASSERT_TRUE(mirrored.opened);
    EXPECT_EQ(mirrored.pos, mirroredIcon->menuPosition());
    // The menu's last column meets the icon's column 15, the rightmost column of a 16 px icon.
    EXPECT_EQ(mirrored.pos.x() + menu->width() - 1, mirroredIcon->mapToGlobal(QPoint(15, 0)).x());
}

TEST_F(SystemMenuTest, ASecondClickSoonAfterIsADoubleClick)
{
    icon->setMenu(menu);
    QSignalSpy doubleClicked(icon, &CIxoSystemMenu::doubleClicked);
    const CaughtMenu first = catchMenu([&]() { press(icon, QPoint(4, 4)); });
    EXPECT_TRUE(first.opened);
    // A second press soon after the first opens no menu and counts as one double click.
    const CaughtMenu second = catchMenu([&]() { press(icon, QPoint(4, 4)); });
    EXPECT_FALSE(second.opened);
    saveScreenScene(QStringLiteral("no-menu-after-the-second-click"));
    EXPECT_EQ(doubleClicked.count(), 1);

    // A real double-click event also emits the signal.
    sendMouse(icon, QEvent::MouseButtonDblClick, QPoint(4, 4), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(doubleClicked.count(), 2);
}
