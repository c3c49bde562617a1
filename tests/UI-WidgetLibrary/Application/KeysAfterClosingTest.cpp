// The keys after a window closes: the window that had them before gets them
// back, with the toolkit's parent or without one; a window closing without
// the keys takes them from nobody.

#include "UI-WidgetLibrary/Application/KeysAfterClosing.h"

#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QVBoxLayout>

using namespace ControlTest;

namespace {

class KeysAfterClosingTest : public WidgetTest
{
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        KeysAfterClosing::install();
        // Installing twice changes nothing.
        KeysAfterClosing::install();
    }

    static ::testing::AssertionResult showActive(QWidget* window)
    {
        window->show();
        QApplication::setActiveWindow(window);
        if (!QTest::qWaitForWindowActive(window))
            return ::testing::AssertionFailure() << window->objectName().toStdString() << " is not active";
        return ::testing::AssertionSuccess();
    }
};

} // namespace

TEST_F(KeysAfterClosingTest, EachClosingWindowHandsTheKeysToTheOneBefore)
{
    QWidget main;
    main.setObjectName(QStringLiteral("main"));
    auto* button = new QPushButton(QStringLiteral("Next"), &main);
    (new QVBoxLayout(&main))->addWidget(button);
    main.resize(300, 200);
    ASSERT_TRUE(showActive(&main));
    button->setFocus(Qt::OtherFocusReason);

    // Without a parent, as the program's save dialog, and one over it.
    QDialog parentless;
    parentless.setObjectName(QStringLiteral("parentless"));
    parentless.resize(200, 100);
    ASSERT_TRUE(showActive(&parentless));
    QDialog over(&parentless);
    over.setObjectName(QStringLiteral("over"));
    over.resize(100, 50);
    ASSERT_TRUE(showActive(&over));

    over.hide();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&parentless, 1000)) << "the keys did not go back to the window below";
    parentless.hide();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main, 1000)) << "the keys did not go back to the main window";
    EXPECT_EQ(QApplication::focusWidget(), button);
    saveScreenshot(&main, QStringLiteral("keys-back"));
}

// A window that had the keys once, closing while another has them, moves
// nothing.
TEST_F(KeysAfterClosingTest, AWindowClosingWithoutTheKeysMovesNothing)
{
    QWidget main;
    main.setObjectName(QStringLiteral("main"));
    main.resize(300, 200);
    QDialog earlier;
    earlier.setObjectName(QStringLiteral("earlier"));
    earlier.resize(200, 100);
    ASSERT_TRUE(showActive(&earlier));
    QDialog later;
    later.setObjectName(QStringLiteral("later"));
    later.resize(200, 100);
    ASSERT_TRUE(showActive(&later));
    ASSERT_TRUE(showActive(&main));

    earlier.hide();
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &main);
}
