// The slider with end icons, the splitter's hover handle, the designer
// background and the roles of the thin control subclasses.

#include "UI-WidgetLibrary/Application/HoverHandle.h"
#include "UI-WidgetLibrary/Application/IxoDesignerBackground.h"
#include "UI-WidgetLibrary/Application/IxoGroupBox.h"
#include "UI-WidgetLibrary/Application/IxoMiniScrollBar.h"
#include "UI-WidgetLibrary/Application/IxoSlider.h"
#include "UI-WidgetLibrary/Application/IxoSplitter.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"
#include "UI-WidgetLibrary/Application/IxoTabWidget.h"

#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>
#include <QVBoxLayout>

using namespace ControlTest;

namespace {

using SimpleControlsTest = WidgetTest;

// A window holding a splitter of two labels with one handle.
struct SplitterWindow
{
    // The splitter spans 380 pixels inside the 400 x 200 window, and the handle between its two
    // labels is handle 1.
    SplitterWindow()
    {
        window.resize(400, 200);
        splitter = new CIxoSplitter(Qt::Horizontal, &window);
        splitter->setGeometry(10, 10, 380, 180);
        splitter->addWidget(new QLabel(QStringLiteral("Left pane")));
        splitter->addWidget(new QLabel(QStringLiteral("Right pane")));
        // 150 + 230 fills the 380-pixel width, so the handle stands left of the middle.
        splitter->setSizes({150, 230});
    }
    // qobject_cast yields null if the splitter made a plain handle, and the tests assert against
    // that.
    CIxoSplitterHandle* handle() const { return qobject_cast<CIxoSplitterHandle*>(splitter->handle(1)); }

    QWidget window;
    // The window owns the splitter through its parent, so destroying the window deletes the
    // splitter and its handles.
    CIxoSplitter* splitter = nullptr;
};

} // namespace

// Each thin subclass gets its style role on construction. Of these, only the group box also gets a
// font role; the others leave it empty.
TEST_F(SimpleControlsTest, RolesOfTheThinControls)
{
    CIxoSlider slider;
    CIxoGroupBox groupBox;
    CIxoMiniScrollBar scrollBar(Qt::Vertical);
    CIxoTabWidget tabs;
    CIxoSplitter splitter(Qt::Horizontal);
    CIxoDesignerBackground background;
    struct RoleCase
    {
        QWidget* widget;
        const char* styleRole;
        const char* fontRole;
    };
    const RoleCase cases[] = {
        {&slider, "slider", ""},
        {&groupBox, "groupbox", "widgetlibrary.groupbox.header.label"},
        {&scrollBar, "scrollbar.mini", ""},
        {&tabs, "tabwidget", ""},
        {&splitter, "splitter", ""},
        {&background, "window.main", ""},
    };
    for (const RoleCase& c : cases) {
        EXPECT_EQ(CRecordingTestStyle::styleRoleOf(c.widget), QLatin1String(c.styleRole)) << c.styleRole;
        EXPECT_EQ(c.widget->property(IxoStyle::kFontRoleProperty).toString(), QLatin1String(c.fontRole)) << c.styleRole;
    }
    EXPECT_EQ(scrollBar.orientation(), Qt::Vertical);
    // QObject::setProperty returns true only for a declared Q_PROPERTY. This proves the style role
    // is a real property of the splitter and that styleRole reads it back unchanged.
    EXPECT_TRUE(splitter.setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("ixo.commonuilibrary.window.main.splitter")));
    EXPECT_EQ(splitter.styleRole(), QStringLiteral("ixo.commonuilibrary.window.main.splitter"));
    background.setBackgroundMode(CIxoDesignerBackground::Dialog);
    EXPECT_EQ(CRecordingTestStyle::styleRoleOf(&background), QStringLiteral("window.dialog"));
    // Custom mode clears the style role to an empty string.
    background.setBackgroundMode(CIxoDesignerBackground::Custom);
    EXPECT_TRUE(background.styleRole().isEmpty());
}

TEST_F(SimpleControlsTest, PressOnASliderEndIconMovesTheValueToThatEnd)
{
    struct PressCase
    {
        const char* name;
        Qt::LayoutDirection direction;
        QPoint pos; // within a 200 x 30 slider
        int expected;
    };
    // The points lie in opposite corners of the 200 x 30 slider: (3, 27) on the left end and (196,
    // 3) on the right. Right-to-left swaps which end holds which icon, so the same points give the
    // opposite values.
    const PressCase cases[] = {
        {"minimum icon", Qt::LeftToRight, QPoint(3, 27), 0},
        {"maximum icon", Qt::LeftToRight, QPoint(196, 3), 100},
        {"mirrored minimum icon", Qt::RightToLeft, QPoint(196, 27), 0},
        {"mirrored maximum icon", Qt::RightToLeft, QPoint(3, 3), 100},
    };
    for (const PressCase& c : cases) {
        CIxoSlider slider;
        slider.setOrientation(Qt::Horizontal);
        slider.setLayoutDirection(c.direction);
        slider.setRange(0, 100);
        slider.setValue(50);
        slider.setMinimumIcon(solidSquare(10, Qt::darkGray));
        slider.setMaximumIcon(solidSquare(12, Qt::darkGray));
        slider.resize(200, 30);
        ASSERT_TRUE(showAndWait(&slider));
        // The value is checked before the release, so the jump happens on the press itself.
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, c.pos);
        EXPECT_EQ(slider.value(), c.expected) << c.name;
        QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, c.pos);
    }

    // Without icons the same corner press is the toolkit's own (a page step).
    CIxoSlider plain;
    plain.setOrientation(Qt::Horizontal);
    plain.setRange(0, 100);
    plain.setPageStep(10);
    plain.setValue(50);
    plain.resize(200, 30);
    ASSERT_TRUE(showAndWait(&plain));
    QTest::mousePress(&plain, Qt::LeftButton, Qt::NoModifier, QPoint(3, 27));
    // Only "not the minimum" is asserted, because the toolkit's answer to this press depends on
    // the style.
    EXPECT_NE(plain.value(), 0);
    QTest::mouseRelease(&plain, Qt::LeftButton, Qt::NoModifier, QPoint(3, 27));
}

// The hover handle is made lazily on first hover. It is parented to the window rather than the
// splitter, is 8 pixels wide, and has the handle's height and top-left corner.
TEST_F(SimpleControlsTest, EnteringASplitterHandleFadesInAWiderHoverHandleOnTheParent)
{
    SplitterWindow w;
    ASSERT_TRUE(showAndWait(&w.window));
    CIxoSplitterHandle* handle = w.handle();
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->hoverHandle(), nullptr);

    hoverOver(handle);
    CHoverHandle* hover = handle->hoverHandle();
    ASSERT_NE(hover, nullptr);
    EXPECT_EQ(hover->parentWidget(), &w.window);
    EXPECT_EQ(hover->geometry(), QRect(handle->mapTo(&w.window, QPoint(0, 0)), QSize(8, handle->height())));
    // The hover handle fades in, so visibility and full opacity arrive later; ASSERT_SOON polls
    // until both hold.
    ASSERT_SOON(hover->isVisible() && hover->opacity() == 1.0);
    // While shown, the hover handle pushes a horizontal-split override cursor, which the leave
    // below must take away again.
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::SplitHCursor);
    paintNow(testStyle(), hover);
    // The style is asked exactly once for the library's own hover-handle primitive.
    EXPECT_EQ(drawnBy(testStyle(), Kind::Primitive, IxoStyle::PE_SplitterHoverHandle, hover).size(), 1);
    saveScreenshot(&w.window, "hover-handle-shown");

    // Leaving the hover handle fades it out and gives the cursor back.
    QCursor::setPos(QPoint(-5000, -5000));
    // With the pointer parked far away, a synthetic leave fades the hover handle out, and
    // ASSERT_SOON waits for the fade to end.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(hover, &leave);
    ASSERT_SOON(!hover->isVisible());
    // The application's override cursor stack is empty again once the hover handle is hidden.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SimpleControlsTest, HoverHandleOfTheMainWindowSplitterIsShorter)
{
    SplitterWindow w;
    w.splitter->setStyleRole(QStringLiteral("ixo.commonuilibrary.window.main.splitter"));
    ASSERT_TRUE(showAndWait(&w.window));
    CIxoSplitterHandle* handle = w.handle();
    // The main-window splitter role makes the hover rectangle 2 pixels shorter than the handle.
    EXPECT_EQ(handle->hoverRect(QPoint(20, 5)), QRect(20, 5, 8, handle->height() - 2));
    handle->setLayoutDirection(Qt::RightToLeft);
    // Right-to-left, the 8-pixel rectangle grows leftwards from the point: 20 - 8 = 12.
    EXPECT_EQ(handle->hoverRect(QPoint(20, 5)), QRect(12, 5, 8, handle->height() - 2));
}

TEST_F(SimpleControlsTest, DraggingTheHoverHandleMovesTheSplitterHandleAlong)
{
    SplitterWindow w;
    ASSERT_TRUE(showAndWait(&w.window));
    CIxoSplitterHandle* handle = w.handle();
    hoverOver(handle);
    CHoverHandle* hover = handle->hoverHandle();
    ASSERT_NE(hover, nullptr);
    ASSERT_SOON(hover->isVisible());
    // The handle's x before the drag, which the move is measured against.
    const int before = handle->x();

    // The press lands in the right half of the hover handle, 2 pixels in from its right edge.
    const QPoint rightHalf(hover->width() - 2, 20);
    QTest::mousePress(hover, Qt::LeftButton, Qt::NoModifier, rightHalf);
    // Only the global position moves, by 10 pixels, while the local one stays put, so the drag
    // follows global coordinates.
    QMouseEvent move(QEvent::MouseMove, rightHalf, hover->mapToGlobal(rightHalf) + QPoint(10, 0), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(hover, &move);
    EXPECT_EQ(handle->x(), before + 10);
    // The hover handle is placed over the moved handle again, in window coordinates.
    EXPECT_EQ(hover->x(), handle->mapTo(&w.window, QPoint(0, 0)).x()) << "the hover handle follows";

    // Pulling left from the right half would leave the pointer behind: ignored.
    QSignalSpy moves(hover, &CHoverHandle::moved);
    // mapToGlobal now reflects the moved hover handle, so this point is 4 pixels left of the
    // pressed point.
    QMouseEvent back(QEvent::MouseMove, rightHalf, hover->mapToGlobal(rightHalf) - QPoint(4, 0), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(hover, &back);
    // No moved signal is emitted: a leftward pull that starts in the right half is dropped.
    EXPECT_EQ(moves.count(), 0);
    QTest::mouseRelease(hover, Qt::LeftButton, Qt::NoModifier, rightHalf);
    EXPECT_FALSE(hover->isPressed());
}

// The window is on the heap so it can be deleted while the hover handle is still shown; deleting
// it must give the override cursor back.
TEST_F(SimpleControlsTest, HoverHandleDestroyedWhileShownGivesTheCursorBack)
{
    auto* w = new SplitterWindow;
    ASSERT_TRUE(showAndWait(&w->window));
    hoverOver(w->handle());
    ASSERT_NE(w->handle()->hoverHandle(), nullptr);
    ASSERT_SOON(w->handle()->hoverHandle()->isVisible());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    delete w;
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SimpleControlsTest, DesignerBackgroundPaintsItsModes)
{
    CIxoDesignerBackground background;
    background.resize(300, 220);
    // t, b, m and d are the title bar, tool bar, main bottom strip and dialog bottom frame heights
    // that the style supplies.
    const int t = background.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &background);
    const int b = CRecordingTestStyle::kToolBarHeight;
    const int m = CRecordingTestStyle::kBottomStripHeight;
    const int d = CRecordingTestStyle::kDialogBottomFrameHeight;

    paintNow(testStyle(), &background);
    QList<Record> titles = drawnBy(testStyle(), Kind::ComplexControl, QStyle::CC_TitleBar, &background);
    QList<Record> toolBars = drawnBy(testStyle(), Kind::Control, QStyle::CE_ToolBar, &background);
    QList<Record> strips = drawnBy(testStyle(), Kind::Primitive, IxoStyle::PE_WindowBottomStrip, &background);
    ASSERT_EQ(titles.size(), 1);
    ASSERT_EQ(toolBars.size(), 1);
    ASSERT_EQ(strips.size(), 1);
    EXPECT_EQ(titles.first().rect, QRect(0, 0, 300, t));
    // The title bar fills the top t rows, and the tool bar starts at t - 1, overlapping the title
    // bar's last row by one pixel.
    EXPECT_EQ(toolBars.first().rect, QRect(0, t - 1, 300, b));
    // The strip runs from 219 - m for m rows, so its last row is 218 and the bottom row 219 stays
    // free.
    EXPECT_EQ(strips.first().rect, QRect(0, 220 - 1 - m, 300, m));
    saveScreenshot(&background, "main");

    background.setBackgroundMode(CIxoDesignerBackground::Dialog);
    paintNow(testStyle(), &background);
    // Dialog mode keeps the title bar, drops the tool bar and sizes the strip by the dialog bottom
    // frame height.
    EXPECT_EQ(drawnBy(testStyle(), Kind::ComplexControl, QStyle::CC_TitleBar, &background).size(), 1);
    EXPECT_TRUE(drawnBy(testStyle(), Kind::Control, QStyle::CE_ToolBar, &background).isEmpty());
    strips = drawnBy(testStyle(), Kind::Primitive, IxoStyle::PE_WindowBottomStrip, &background);
    ASSERT_EQ(strips.size(), 1);
    EXPECT_EQ(strips.first().rect, QRect(0, 220 - 1 - d, 300, d));
    saveScreenshot(&background, "dialog");

    // Custom: the picture stretched, or nothing at all without one.
    background.setBackgroundMode(CIxoDesignerBackground::Custom);
    // Without a picture, Custom paints nothing over the window colour, at the centre and at a
    // corner alike.
    QImage bare = background.grab().toImage();
    const QRgb windowColour = background.palette().color(QPalette::Window).rgb();
    EXPECT_EQ(bare.pixel(150, 110), windowColour);
    EXPECT_EQ(bare.pixel(5, 5), windowColour);
    // A 10 x 10 picture is stretched over all 300 x 220 pixels, so the centre and a pixel near the
    // far corner both take its colour.
    background.setBackground(solidSquare(10, QColor(0x20, 0x90, 0x40)));
    QImage stretched = background.grab().toImage();
    EXPECT_EQ(stretched.pixel(150, 110), QColor(0x20, 0x90, 0x40).rgb());
    EXPECT_EQ(stretched.pixel(298, 218), QColor(0x20, 0x90, 0x40).rgb());
    saveScreenshot(&background, "custom-picture");
}

// Only the library tab widget repaints its bar inside the press itself; the plain QTabWidget is
// the control case.
TEST_F(SimpleControlsTest, TabWidgetRepaintsItsTabBarAtOnceOnAPress)
{
    // Paints of a tab bar that happen before any event is processed.
    struct PaintCounter : QObject
    {
        int paints = 0;
        // Counts paint events reaching the bar and returns false so they are still delivered.
        bool eventFilter(QObject* /*watched*/, QEvent* e) override
        {
            paints += e->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    };
    for (bool bLibrary : {false, true}) {
        QTabWidget* tabs = bLibrary ? new CIxoTabWidget : new QTabWidget;
        tabs->addTab(new QLabel(QStringLiteral("General")), QStringLiteral("General"));
        tabs->addTab(new QLabel(QStringLiteral("Details")), QStringLiteral("Details"));
        tabs->resize(240, 120);
        ASSERT_TRUE(showAndWait(tabs));
        QTabBar* bar = tabs->findChild<QTabBar*>();
        ASSERT_NE(bar, nullptr);
        PaintCounter counter;
        bar->installEventFilter(&counter);
        // Pressing the current tab changes no index, so any paint counted comes from handling the
        // press.
        const QPoint onCurrent = bar->tabRect(0).center();
        QMouseEvent press(QEvent::MouseButtonPress, onCurrent, bar->mapToGlobal(onCurrent), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // sendEvent delivers the press without running the event loop, so a deferred update()
        // would not be counted here, only an immediate repaint.
        QApplication::sendEvent(bar, &press);
        EXPECT_EQ(counter.paints > 0, bLibrary) << bLibrary;
        QMouseEvent release(QEvent::MouseButtonRelease, onCurrent, bar->mapToGlobal(onCurrent), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(bar, &release);
        bar->removeEventFilter(&counter);
        delete tabs;
    }
}

// Builds a group box holding a slider with end icons and a mini scroll bar, beside a tab widget,
// then checks the options the style was given.
TEST_F(SimpleControlsTest, ThinControlsArePictured)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* group = new CIxoGroupBox(&window);
    group->setTitle(QStringLiteral("Backup"));
    auto* inner = new QVBoxLayout(group);
    auto* slider = new CIxoSlider(group);
    slider->setOrientation(Qt::Horizontal);
    slider->setMinimumIcon(solidSquare(10, Qt::darkGray));
    slider->setMaximumIcon(solidSquare(14, Qt::darkGray));
    slider->setValue(40);
    inner->addWidget(slider);
    auto* scrollBar = new CIxoMiniScrollBar(Qt::Horizontal, group);
    scrollBar->setRange(0, 10);
    inner->addWidget(scrollBar);
    auto* tabs = new CIxoTabWidget(&window);
    tabs->addTab(new QLabel(QStringLiteral("Contacts and calendar")), QStringLiteral("General"));
    tabs->addTab(new QLabel(QStringLiteral("Messages")), QStringLiteral("Details"));
    layout->addWidget(group);
    layout->addWidget(tabs);
    window.resize(280, 260);
    ASSERT_TRUE(showAndWait(&window));
    // What the picture shows, as the style was asked to draw it.
    paintNow(testStyle(), slider);
    // The last record is the paint triggered by paintNow; its option carries the slider's value
    // and orientation.
    const QList<Record> sliders = drawnBy(testStyle(), Kind::ComplexControl, QStyle::CC_Slider, slider);
    ASSERT_FALSE(sliders.isEmpty());
    const auto* sliderOption = sliders.last().optionAs<QStyleOptionSlider>();
    ASSERT_NE(sliderOption, nullptr);
    EXPECT_EQ(sliderOption->sliderPosition, 40);
    EXPECT_EQ(sliderOption->orientation, Qt::Horizontal);
    paintNow(testStyle(), group);
    const QList<Record> groups = drawnBy(testStyle(), Kind::ComplexControl, QStyle::CC_GroupBox, group);
    ASSERT_FALSE(groups.isEmpty());
    const auto* groupOption = groups.last().optionAs<QStyleOptionGroupBox>();
    ASSERT_NE(groupOption, nullptr);
    EXPECT_EQ(groupOption->text, QStringLiteral("Backup"));
    // The first tab added stays current.
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), QStringLiteral("General"));
    EXPECT_TRUE(slider->isVisible());
    EXPECT_TRUE(scrollBar->isVisible());
    saveScreenshot(&window, "group-slider-scrollbar-tabs");
}
