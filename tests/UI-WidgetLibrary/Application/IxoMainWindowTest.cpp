// The main window: its parts, its minimum size against the work area, the
// clear rows under the splitter's second widget, its painting and the
// class-wide instance.

#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"

#include "Platform/WindowSystem/testing/WindowSystemTestControl.h"
#include "UI-WidgetLibrary/Application/IxoMainWindow.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QScreen>
#include <QLabel>
#include <QStatusBar>
#include <QTextEdit>

#include <memory>

#include <qpa/qplatformscreen.h>
#include <qpa/qwindowsysteminterface.h>

namespace {

using namespace ControlTest;
using MainWindowTest = WidgetTest;

QString roleOf(const QWidget* widget)
{
    return widget->property(IxoStyle::kStyleRoleProperty).toString();
}

TEST_F(MainWindowTest, BuildsItsToolBarStripeSplitterAndStatusBar)
{
    CIxoMainWindow window;
    // A new window starts at 1024×680.
    EXPECT_EQ(window.size(), QSize(1024, 680));
    EXPECT_EQ(roleOf(window.toolBar()), QStringLiteral("ixo.commonuilibrary.window.main.toolBar"));
    // These heights come from the test style's metrics, so the window takes them from the style.
    EXPECT_EQ(window.toolBar()->height(), CRecordingTestStyle::kToolBarHeight);
    EXPECT_FALSE(window.toolBar()->isMovable());
    EXPECT_EQ(window.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
    ASSERT_NE(window.brandStripe(), nullptr);
    EXPECT_EQ(window.brandStripe()->objectName(), QStringLiteral("brandStripe"));
    EXPECT_EQ(window.brandStripe()->height(), CRecordingTestStyle::kBrandStripeHeight);
    EXPECT_EQ(roleOf(window.brandStripe()), QStringLiteral("ixo.commonuilibrary.window.main.brandStripe"));
    EXPECT_EQ(roleOf(window.splitter()), QStringLiteral("ixo.commonuilibrary.window.main.splitter"));
    EXPECT_EQ(window.splitter()->orientation(), Qt::Horizontal);
    EXPECT_FALSE(window.splitter()->childrenCollapsible());
    EXPECT_EQ(window.splitter()->contentsMargins().left(), 1);
    EXPECT_EQ(window.mainStatusBar(), window.statusBar());
    EXPECT_FALSE(window.mainStatusBar()->isSizeGripEnabled());
    window.hideStatusBar();
    EXPECT_TRUE(window.statusBar()->isHidden());
    window.showStatusBar();
    EXPECT_FALSE(window.statusBar()->isHidden());
}

TEST_F(MainWindowTest, MinimumSizeFollowsTheWorkArea)
{
    struct Case {
        QSize work;
        QSize minimum;
    };
    // The expected minimum differs per work area: 1024×576 for the large area, 1000×576 when the
    // width is 1000, and 924×476 for 800×450.
    const Case cases[] = {
        {QSize(1280, 984), QSize(1024, 576)},
        {QSize(1000, 700), QSize(1000, 576)},
        {QSize(800, 450), QSize(924, 476)},
    };
    for (const Case& c : cases) {
        WindowSystemTestControl::ScopedFake system;
        // The screen is the work area plus a 40-pixel taskbar at the bottom, so the window sees
        // exactly c.work as its work area.
        system.fake.setSingleScreen(WinWindows::RECT{0, 0, c.work.width(), c.work.height() + 40}, WinWindows::ABE_BOTTOM, 40);
        CIxoMainWindow window;
        EXPECT_EQ(window.minimumSize(), c.minimum) << c.work.width();
    }
}

TEST_F(MainWindowTest, OnlyAChangeOnItsOwnScreenMovesTheMinimum)
{
    WindowSystemTestControl::ScopedFake system;
    system.fake.setSingleScreen(WinWindows::RECT{0, 0, 1280, 1024}, WinWindows::ABE_BOTTOM, 40);
    system.fake.addScreen(WinWindows::RECT{1280, 0, 2080, 600});
    CIxoMainWindow window;
    // At (10,10) the window lies on the first screen.
    window.move(10, 10);
    ASSERT_EQ(window.minimumSize(), QSize(1024, 576));
    // The first screen's work area shrinks; the second screen reports it.
    system.fake.screens[0].work = WinWindows::RECT{0, 0, 1000, 500};
    window.onAvailableGeometryChanged(1);
    // A change reported for screen 1 is ignored, because the window is not on it.
    EXPECT_EQ(window.minimumSize(), QSize(1024, 576));
    window.onAvailableGeometryChanged(0);
    // The window's own screen now offers 1000×500, and the minimum becomes 1000×500.
    EXPECT_EQ(window.minimumSize(), QSize(1000, 500));
}

// A screen the toolkit learns of while the program runs (plugged in).
class CPluggedScreen : public QPlatformScreen
{
public:
    // A minimal platform screen: geometry, depth and format are the members QPlatformScreen
    // requires.
    explicit CPluggedScreen(const QRect& geometry) : m_geometry(geometry) {}
    QRect geometry() const override { return m_geometry; }
    int depth() const override { return 32; }
    QImage::Format format() const override { return QImage::Format_ARGB32_Premultiplied; }

private:
    QRect m_geometry;
};

TEST_F(MainWindowTest, AScreenPluggedInAfterTheWindowWasMadeIsTrackedToo)
{
    WindowSystemTestControl::ScopedFake system;
    system.fake.setSingleScreen(WinWindows::RECT{0, 0, 1280, 1024}, WinWindows::ABE_BOTTOM, 40);
    CIxoMainWindow window;
    ASSERT_EQ(window.minimumSize(), QSize(1024, 576));

    const QRect second(1280, 0, 800, 600);
    system.fake.addScreen(WinWindows::RECT{1280, 0, 2080, 600});
    auto* plugged = new CPluggedScreen(second); // the toolkit owns it from here
    // Qt wraps the platform screen in a new QScreen after the window already exists.
    QWindowSystemInterface::handleScreenAdded(plugged);
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    window.move(1300, 10); // onto the new screen

    // The new screen's work area shrinks under the window.
    system.fake.screens[1].work = WinWindows::RECT{1280, 0, 2080, 500};
    // The fake's work area and Qt's available geometry both shrink, and flushing delivers the
    // change at once.
    QWindowSystemInterface::handleScreenGeometryChange(
        plugged->screen(), second, QRect(1280, 0, 800, 500));
    QWindowSystemInterface::flushWindowSystemEvents();
    // The minimum follows the plugged-in screen the window now sits on.
    EXPECT_EQ(window.minimumSize(), QSize(924, 500));

    QWindowSystemInterface::handleScreenRemoved(plugged);
    ASSERT_EQ(QGuiApplication::screens().size(), 1);
    // With the second screen gone, the first is still tracked at its place.
    window.move(10, 10);
    system.fake.screens.removeLast();
    system.fake.screens[0].work = WinWindows::RECT{0, 0, 1000, 700};
    QWindowSystemInterface::handleScreenGeometryChange(
        QGuiApplication::primaryScreen(), QGuiApplication::primaryScreen()->geometry(),
        QGuiApplication::primaryScreen()->availableGeometry().adjusted(0, 0, -1, 0));
    QWindowSystemInterface::flushWindowSystemEvents();
    EXPECT_EQ(window.minimumSize(), QSize(1000, 576));
}

TEST_F(MainWindowTest, SecondSplitterWidgetKeepsItsBottomRowsClear)
{
    CIxoMainWindow window;
    window.splitter()->addWidget(new QLabel(QStringLiteral("Folders")));
    auto* second = new QTextEdit;
    window.splitter()->addWidget(second);
    ASSERT_TRUE(showAndWait(&window));
    // The second widget is made 300 high, and a resize event sent to the window makes it recompute
    // that widget's mask.
    second->resize(second->width(), 300);
    QCoreApplication::sendPostedEvents();
    QResizeEvent resize(window.size(), window.size());
    QCoreApplication::sendEvent(&window, &resize);
    const int clear = testStyle()->pixelMetric(IxoStyle::PM_SplitterMaskedRows);
    // The mask leaves out the bottom PM_SplitterMaskedRows rows of the widget's height.
    EXPECT_EQ(second->mask().boundingRect(), QRect(0, 0, second->width(), 300 - clear));
}

TEST_F(MainWindowTest, RightClickOnTheToolBarOpensNoMenu)
{
    CIxoMainWindow window;
    window.toolBar()->addAction(QStringLiteral("Back up now"));
    ASSERT_TRUE(showAndWait(&window));
    // Qt's main window normally offers a tool-bar menu for this event. Here no popup may open.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), window.toolBar()->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(window.toolBar(), &event);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(MainWindowTest, PaintsFrameBottomStripAndStripe)
{
    CIxoMainWindow window;
    window.resize(1024, 680);
    window.splitter()->addWidget(new QLabel(QStringLiteral("Folders")));
    window.splitter()->addWidget(new QLabel(QStringLiteral("Files")));
    ASSERT_TRUE(showAndWait(&window));
    paintNow(testStyle(), &window);
    const int b = CRecordingTestStyle::kBottomStripHeight;
    // The bottom strip is drawn once, b pixels high, across the full width at the bottom.
    const QList<Record> strip = drawnBy(testStyle(), Kind::Primitive, IxoStyle::PE_WindowBottomStrip, &window);
    ASSERT_EQ(strip.size(), 1);
    EXPECT_EQ(strip[0].rect, QRect(0, window.height() - b, window.width(), b));
    const QList<Record> frame = drawnBy(testStyle(), Kind::Primitive, QStyle::PE_Frame, &window);
    ASSERT_EQ(frame.size(), 1);
    // The frame covers everything above the bottom strip.
    EXPECT_EQ(frame[0].rect, QRect(0, 0, window.width(), window.height() - b));

    const QList<Record> stripe = drawnBy(testStyle(), Kind::Primitive, QStyle::PE_Frame, window.brandStripe());
    ASSERT_EQ(stripe.size(), 1);
    ASSERT_NE(stripe[0].optionAs<CBrandStripeStyleOption>(), nullptr);
    // The brand stripe is drawn with its own option type and inset by one pixel on each side.
    EXPECT_EQ(stripe[0].rect, window.brandStripe()->rect().adjusted(1, 0, -1, 0));
    saveScreenshot(&window, QStringLiteral("two-panes"));
}

TEST_F(MainWindowTest, InstanceIsTheNewestWindowWhileItLives)
{
    auto older = std::make_unique<CIxoMainWindow>();
    auto newer = std::make_unique<CIxoMainWindow>();
    // The instance is the window constructed last.
    EXPECT_EQ(CIxoMainWindow::instance(), newer.get());
    older.reset();
    // Destroying an older window does not change the instance.
    EXPECT_EQ(CIxoMainWindow::instance(), newer.get());
    newer.reset();
    // Once the newest window is destroyed, no instance remains.
    EXPECT_EQ(CIxoMainWindow::instance(), nullptr);
}

} // namespace
