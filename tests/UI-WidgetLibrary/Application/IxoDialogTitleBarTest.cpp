/*
 * Checks CIxoDialogTitleBar and its base CIxoDraggableTitleBar. Each colour picks a style-role
 * suffix and a close icon. The bar has its defaults, sizes its close button from the style or the
 * pixmap, and hides the button only on the next show. Both the close button and the single menu
 * action close the window. Left drags move the window either through a system move or by the bar
 * itself, and stale press state is cleared. The bar overlays itself when pressed, fades in and out
 * on hover, and retranslates on a language change. Synthetic mouse events are sent straight to the
 * bar, and the fake's journal records which native calls the bar made, such as SystemMove and
 * ReleaseCapture.
 */
#include "UI-WidgetLibrary/Application/IxoDialogTitleBar.h"
#include "UI-WidgetLibrary/Application/IxoNativeWindow.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include "Platform/WindowSystem/testing/WindowSystemTestControl.h"
#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"

#include <QAction>
#include <QApplication>
#include <QEnterEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

using namespace ControlTest;

namespace {

using IxoDialogTitleBarTest = WidgetTest;

// Turns icons and standard pixmaps into images so that two icons compare by pixels, not by object.
QImage pictureOf(const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); }

QImage pictureOf(QStyle::StandardPixmap id) { return QApplication::style()->standardPixmap(id).toImage(); }

// A top-level window with a title bar on top, the way dialogs carry it.
struct CaptionedWindow {
    // The stretch keeps the bar at the top at its fixed height. The frameless window starts at
    // (300, 200), which the drag tests use as the origin for their expected positions.
    CaptionedWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        bar = new CIxoDialogTitleBar(&window);
        bar->setColor(CIxoDialogTitleBar::Gray); // the dark close icon of the test style
        layout->addWidget(bar);
        layout->addStretch();
        window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        window.setGeometry(300, 200, 320, 160);
    }
    QWidget window;
    CIxoDialogTitleBar* bar = nullptr;
};

// The local position is worked out from the global one, so the bar sees a consistent pair.
// sendEvent delivers the event at once, with no window system in between.
void send(QWidget* widget, QEvent::Type type, const QPoint& global, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, widget->mapFromGlobal(global), global, button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// The colour is a plain int so that a value outside the enumeration can be tried. An empty suffix
// means the role must end at the final dot.
struct ColourCase {
    int colour;
    QStyle::StandardPixmap closeIcon;
    const char* roleSuffix;
};

// Gray, Blue and Yellow take the dark close icon, while Purple and Green take the light one. An
// out-of-range 7 is still reported back by color(), but it gets no role suffix and the dark icon.
TEST_F(IxoDialogTitleBarTest, EachColourPicksItsCloseIconAndRole)
{
    const ColourCase cases[] = {
        {CIxoDialogTitleBar::Gray, IxoStyle::SP_CloseIcon, "Gray"},
        {CIxoDialogTitleBar::Purple, IxoStyle::SP_DialogCloseIconLight, "Purple"},
        {CIxoDialogTitleBar::Blue, IxoStyle::SP_CloseIcon, "Blue"},
        {CIxoDialogTitleBar::Yellow, IxoStyle::SP_CloseIcon, "Yellow"},
        {CIxoDialogTitleBar::Green, IxoStyle::SP_DialogCloseIconLight, "Green"},
        {7, IxoStyle::SP_CloseIcon, ""}, // outside the enumeration
    };
    for (const ColourCase& c : cases) {
        CIxoDialogTitleBar bar;
        bar.setColor(CIxoDialogTitleBar::Color(c.colour));
        EXPECT_EQ(int(bar.color()), c.colour);
        EXPECT_EQ(bar.property(IxoStyle::kStyleRoleProperty).toString(),
                  QStringLiteral("ixo.commonuilibrary.window.dialog.titleBar.") + QLatin1String(c.roleSuffix))
            << c.colour;
        EXPECT_EQ(pictureOf(bar.closeButton()->defaultAction()->icon()), pictureOf(c.closeIcon)) << c.colour;
    }
}

TEST_F(IxoDialogTitleBarTest, StartsPurpleWithTheLightCloseIconAndTheStyleHeight)
{
    CIxoDialogTitleBar bar;
    EXPECT_EQ(bar.color(), CIxoDialogTitleBar::Purple);
    EXPECT_TRUE(bar.styleRole().endsWith(QLatin1String("Purple")));
    EXPECT_EQ(pictureOf(bar.closeButton()->defaultAction()->icon()), pictureOf(IxoStyle::SP_DialogCloseIconLight));
    // The bar's height equals the style's title-bar metric, and with a fixed vertical policy no
    // layout stretches it.
    EXPECT_EQ(bar.height(), bar.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &bar));
    EXPECT_EQ(bar.sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(bar.closeButton()->defaultAction()->text(), QStringLiteral("Close"));
    EXPECT_EQ(bar.closeButton()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(bar.closeButton()->property(IxoStyle::kStyleRoleProperty).toString(),
              QStringLiteral("ixo.commonuilibrary.secondaryWindow.toolButton"));
    // The role is the class's own: it cannot be replaced from outside.
    EXPECT_FALSE(bar.setProperty(IxoStyle::kStyleRoleProperty, QStringLiteral("other")));
    // The base class on its own carries the main window's title-bar role, not a dialog role.
    CIxoDraggableTitleBar plain;
    EXPECT_EQ(plain.property(IxoStyle::kStyleRoleProperty).toString(),
              QStringLiteral("ixo.commonuilibrary.mainWindow.titleBar"));
}

// With no size set in the style, the button is exactly as big as the pixmap. Once the test style
// gives 22 by 18, both the button and its icon follow that size.
TEST_F(IxoDialogTitleBarTest, CloseButtonSizeComesFromTheStyleOrElseFromThePixmap)
{
    {
        CIxoDialogTitleBar bar;
        EXPECT_EQ(bar.closeButton()->size(), pictureOf(IxoStyle::SP_DialogCloseIconLight).size());
    }
    testStyle()->setPixmapSize(IxoStyle::SP_DialogCloseIconLight, QSize(22, 18));
    CIxoDialogTitleBar bar;
    EXPECT_EQ(bar.closeButton()->size(), QSize(22, 18));
    EXPECT_EQ(bar.closeButton()->iconSize(), QSize(22, 18));
}

TEST_F(IxoDialogTitleBarTest, HidingTheCloseButtonWaitsForTheNextShow)
{
    CaptionedWindow w;
    ASSERT_TRUE(showAndWait(&w.window));
    EXPECT_TRUE(w.bar->closeButton()->isVisible());
    saveScreenshot(&w.window, "with-close-button");

    // The setting changes at once, but the button stays on screen until the window is hidden and
    // shown again.
    w.bar->setCloseButtonVisible(false);
    EXPECT_FALSE(w.bar->isCloseButtonVisible());
    EXPECT_TRUE(w.bar->closeButton()->isVisible());
    w.window.hide();
    w.window.show();
    EXPECT_FALSE(w.bar->closeButton()->isVisible());
    saveScreenshot(&w.window, "without-close-button");
}

TEST_F(IxoDialogTitleBarTest, CloseButtonAndMenuCloseTheWindow)
{
    CaptionedWindow w;
    ASSERT_TRUE(showAndWait(&w.window));
    QTest::mouseClick(w.bar->closeButton(), Qt::LeftButton);
    EXPECT_FALSE(w.window.isVisible());

    ASSERT_TRUE(showAndWait(&w.window));
    // The menu must hold exactly one action, the close action, which hides the window just as the
    // button does.
    ASSERT_EQ(w.bar->menu()->actions().size(), 1);
    w.bar->menu()->actions().first()->trigger();
    EXPECT_FALSE(w.window.isVisible());
}

TEST_F(IxoDialogTitleBarTest, RightPressOpensTheCloseMenuAndStartsNoDrag)
{
    WindowSystemTestControl::ScopedFake system;
    // With system moves refused, any drag would have to move the window itself. So an unchanged
    // position, together with no SystemMove in the journal, proves that the right press armed no
    // drag.
    system.fake.systemMoveWorks = false;
    CaptionedWindow w;
    ASSERT_TRUE(showAndWait(&w.window));
    const QPoint start = w.bar->mapToGlobal(QPoint(20, 5));
    send(w.bar, QEvent::MouseButtonPress, start, Qt::RightButton, Qt::RightButton);
    ASSERT_SOON(w.bar->menu()->isVisible());
    EXPECT_FALSE(w.bar->isPressed());
    saveScreenshot(w.bar->menu(), "close-menu");
    w.bar->menu()->hide();

    send(w.bar, QEvent::MouseMove, start + QPoint(40, 30), Qt::NoButton, Qt::RightButton);
    EXPECT_EQ(w.window.pos(), QPoint(300, 200));
    EXPECT_FALSE(system.fake.journal.contains(QStringLiteral("SystemMove")));
}

// One drag scenario: whether the fake grants system moves, whether the window is shown off screen
// or maximised, how far the bar itself moves the window, and whether a SystemMove is asked for.
struct DragCase {
    const char* name;
    bool systemMoveWorks;
    bool offScreen; // Qt::WA_DontShowOnScreen
    bool maximised;
    QPoint expectedMove; // of the window, done by the title bar itself
    bool asksSystemMove;
};

TEST_F(IxoDialogTitleBarTest, LeftDragMovesTheWindowBySystemOrByItself)
{
    // The pointer moves 15 by 10 and then 40 by 30 from the press. A self-made move must shift the
    // window by the final offset, 40 by 30. A granted system move leaves the fake window where it
    // was. When the system refuses, SystemMove is still asked for before the fallback. An
    // off-screen window never asks, and a maximised window never moves.
    const DragCase cases[] = {
        {"system move", true, false, false, QPoint(0, 0), true},
        {"system refuses: self-made move", false, false, false, QPoint(40, 30), true},
        {"off screen: self-made move", true, true, false, QPoint(40, 30), false},
        {"maximised: no drag", false, false, true, QPoint(0, 0), false},
    };
    for (const DragCase& c : cases) {
        WindowSystemTestControl::ScopedFake system;
        system.fake.systemMoveWorks = c.systemMoveWorks;
        CaptionedWindow w;
        w.window.setAttribute(Qt::WA_DontShowOnScreen, c.offScreen);
        if (c.offScreen) {
            w.window.show(); // never exposed
            QCoreApplication::processEvents();
        } else {
            ASSERT_TRUE(showAndWait(&w.window)) << c.name;
        }
        if (c.maximised)
            w.window.setWindowState(Qt::WindowMaximized);
        const QPoint before = w.window.pos();
        // Clearing the journal here means it holds only the drag's calls, so entry 0 is the first
        // call the drag made.
        system.fake.journal.clear();

        const QPoint start = w.bar->mapToGlobal(QPoint(20, 5));
        send(w.bar, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        send(w.bar, QEvent::MouseMove, start + QPoint(15, 10), Qt::NoButton, Qt::LeftButton);
        send(w.bar, QEvent::MouseMove, start + QPoint(40, 30), Qt::NoButton, Qt::LeftButton);
        EXPECT_EQ(w.window.pos() - before, c.expectedMove) << c.name;
        EXPECT_EQ(system.fake.journal.contains(QStringLiteral("SystemMove")), c.asksSystemMove) << c.name;
        if (c.asksSystemMove) {
            EXPECT_EQ(system.fake.journal.value(0), QStringLiteral("ReleaseCapture")) << c.name;
        }
        saveScreenScene(QLatin1String(c.name), {QRect(before, w.window.size())});
        send(w.bar, QEvent::MouseButtonRelease, start + QPoint(40, 30), Qt::LeftButton, Qt::NoButton);
    }
}

// Pressing and then moving 10 pixels right shifts the window from x 300 to 310.
TEST_F(IxoDialogTitleBarTest, AHoverAfterASwallowedReleaseMovesNothing)
{
    WindowSystemTestControl::ScopedFake system;
    system.fake.systemMoveWorks = false;
    CaptionedWindow w;
    ASSERT_TRUE(showAndWait(&w.window));
    const QRect shown = w.window.geometry();
    const QPoint start = w.bar->mapToGlobal(QPoint(20, 5));
    send(w.bar, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    send(w.bar, QEvent::MouseMove, start + QPoint(10, 0), Qt::NoButton, Qt::LeftButton);
    const QPoint afterDrag = w.window.pos();
    EXPECT_EQ(afterDrag, QPoint(310, 200));
    saveScreenScene(QStringLiteral("dragged"), {shown});
    // No release arrives; the mouse then passes over without a button.
    send(w.bar, QEvent::MouseMove, start + QPoint(60, 5), Qt::NoButton, Qt::NoButton);
    send(w.bar, QEvent::MouseMove, start + QPoint(90, 5), Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(w.window.pos(), afterDrag);
    EXPECT_FALSE(w.bar->isPressed());
    saveScreenScene(QStringLiteral("after-the-hover"), {shown});
    // Even with the button down again no step is taken without a new press.
    send(w.bar, QEvent::MouseMove, start + QPoint(120, 5), Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(w.window.pos(), afterDrag);
}

// The probe point lies on the bar away from the close button. It is not grey normally or at half
// opacity, it becomes exactly grey (238) while the bar is pressed, and after release it returns to
// the half-opacity colour.
TEST_F(IxoDialogTitleBarTest, ThePressedBarIsOverlaidFullyWhateverTheFade)
{
    CaptionedWindow w;
    ASSERT_TRUE(showAndWait(&w.window));
    const QPoint probe(60, 5);
    const QRgb grey = qRgb(238, 238, 238);
    EXPECT_NE(w.bar->grab().toImage().pixel(probe), grey);
    saveScreenshot(&w.window, "normal");

    w.bar->setBackgroundOpacity(0.5f);
    const QRgb half = w.bar->grab().toImage().pixel(probe);
    EXPECT_NE(half, grey);

    send(w.bar, QEvent::MouseButtonPress, w.bar->mapToGlobal(probe), Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(w.bar->grab().toImage().pixel(probe), grey);
    saveScreenshot(&w.window, "pressed");
    send(w.bar, QEvent::MouseButtonRelease, w.bar->mapToGlobal(probe), Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(w.bar->grab().toImage().pixel(probe), half);
}

// Recording each opacity change shows that entering raises the opacity to 1 over more than two
// steps. A leave event then brings it back to 0.
TEST_F(IxoDialogTitleBarTest, EnteringFadesTheOverlayInAndLeavingFadesItOut)
{
    CaptionedWindow w;
    ASSERT_TRUE(showAndWait(&w.window));
    QList<float> seen;
    QObject::connect(w.bar, &CIxoDraggableTitleBar::backgroundOpacityChanged,
                     [&]() { seen.append(w.bar->backgroundOpacity()); });
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(w.bar->mapToGlobal(QPoint(5, 5))));
    QApplication::sendEvent(w.bar, &enter);
    ASSERT_SOON(w.bar->backgroundOpacity() == 1.0f);
    EXPECT_GT(seen.size(), 2); // faded in steps, not switched
    saveScreenshot(&w.window, "hovered");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(w.bar, &leave);
    ASSERT_SOON(w.bar->backgroundOpacity() == 0.0f);
}

namespace {

// Answers every text of the caption's context in capitals.
class CShoutingTranslator : public QTranslator {
public:
    // Translates only the caption's context and returns an empty string for every other context.
    // It also checks that the close text carries the expected disambiguation.
    QString translate(const char* context, const char* source, const char* disambiguation, int) const override
    {
        if (qstrcmp(context, "Dialog caption") != 0)
            return QString();
        EXPECT_STREQ(disambiguation, "Tooltip/menu item for the close button in the caption");
        return QString::fromLatin1(source).toUpper();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

TEST_F(IxoDialogTitleBarTest, TheCloseTextFollowsALanguageChange)
{
    CaptionedWindow w;
    CShoutingTranslator translator;
    // processEvents delivers the resulting language-change event, after which both the button
    // action and the menu action must read in capitals.
    QCoreApplication::installTranslator(&translator); // sends the language change
    QCoreApplication::processEvents();
    EXPECT_EQ(w.bar->closeButton()->defaultAction()->text(), QStringLiteral("CLOSE"));
    EXPECT_EQ(w.bar->menu()->actions().first()->text(), QStringLiteral("CLOSE"));
    // Removing the translator must bring the untranslated text back through the same path.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::processEvents();
    EXPECT_EQ(w.bar->closeButton()->defaultAction()->text(), QStringLiteral("Close"));
}

TEST_F(IxoDialogTitleBarTest, WithoutATopLevelParentDraggingDoesNothing)
{
    WindowSystemTestControl::ScopedFake system;
    system.fake.systemMoveWorks = false;
    // The orphan has no parent at all, and the nested bar's parent is a plain child widget. For
    // both, a press and move set and clear the pressed state, but no window moves and no
    // SystemMove is asked for.
    CIxoDraggableTitleBar orphan;
    orphan.resize(200, orphan.height());
    QWidget window;
    window.setGeometry(300, 200, 320, 160);
    QWidget inner(&window);
    CIxoDraggableTitleBar nested(&inner); // its parent is no window
    for (CIxoDraggableTitleBar* bar : {&orphan, &nested}) {
        const QPoint start(20, 5);
        send(bar, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
        send(bar, QEvent::MouseMove, start + QPoint(30, 20), Qt::NoButton, Qt::LeftButton);
        EXPECT_TRUE(bar->isPressed());
        send(bar, QEvent::MouseButtonRelease, start + QPoint(30, 20), Qt::LeftButton, Qt::NoButton);
        EXPECT_FALSE(bar->isPressed());
    }
    EXPECT_EQ(window.pos(), QPoint(300, 200));
    EXPECT_FALSE(system.fake.journal.contains(QStringLiteral("SystemMove")));
}
