/*
 * Tests a resize frame that lays a thin, mouse-tracking ring widget over a top-level window's
 * edges. It picks the resize cursor and edge flags for the point under the pointer. On a left
 * press it hands the grabbed edge to the window system or, where that is refused or cannot apply,
 * resizes the window itself while the opposite edges stay put. Each fixture test starts from a
 * 400x300 window already attached to the frame, and the window-system calls are recorded in a
 * journal that tests clear and compare. Saved pictures and screen scenes accompany the checks;
 * further tests cover maximising, the application's own override cursor and who deletes the ring.
 */
#include "UI-WidgetLibrary/Application/IxoResizeFrame.h"

#include "Platform/WindowSystem/testing/WindowSystemTestControl.h"
#include "tests/UI-WidgetLibrary/Application/WindowTestHelpers.h"
#include "tests/support/widgets/WidgetTest.h"

#include <QPainter>
#include <QPointer>

using namespace WindowTest;

namespace {

class ResizeFrameTest : public WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        // The size is set before attaching; the ring is expected to match it exactly, 400x300.
        window.resize(400, 300);
        frame.attach(&window);
    }

    void TearDown() override
    {
        // The frame pushes override cursors; popping any left behind keeps a failing test from
        // passing a cursor on to the next one.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        WidgetTest::TearDown();
    }

    void showWindow()
    {
        window.move(200, 150);
        window.show();
        // Lets the move and show be delivered before a test inspects the ring or its geometry.
        QApplication::processEvents();
    }

    // Hovers and reads the top override cursor, reporting ArrowCursor when none is set, so an
    // empty stack and an arrow look the same here.
    Qt::CursorShape cursorAt(const QPoint& pos)
    {
        hoverTo(ring(), pos);
        const QCursor* cursor = QApplication::overrideCursor();
        return cursor ? cursor->shape() : Qt::ArrowCursor;
    }

    QWidget* ring() const { return frame.frameWidget(); }

    // The ring paints nothing: its picture is the window's with the ring's
    // mask filled in red while the ring is shown.
    void saveRingPicture(const QString& state)
    {
        // grab() renders the window with its children, so the ring's area comes out as plain
        // window content.
        QImage picture = window.grab().toImage();
        if (ring() && ring()->isVisible()) {
            QPainter painter(&picture);
            // The mask is in ring coordinates; shifting it by the ring's position puts it in
            // window coordinates for the painter.
            painter.setClipRegion(ring()->mask().translated(ring()->pos()));
            painter.fillRect(picture.rect(), QColor(220, 40, 40));
        }
        savePicture(picture, state);
    }

    // Members are built in declaration order and destroyed in reverse, so the window-system
    // control exists before the window and frame and outlives both.
    WindowSystemTestControl::ScopedFake windows;
    QWidget window;
    CIxoResizeFrame frame;
};

} // namespace

TEST_F(ResizeFrameTest, IsAThinRingAlongTheWindowEdges)
{
    showWindow();
    EXPECT_EQ(ring()->parentWidget(), &window);
    EXPECT_TRUE(ring()->isVisible());
    EXPECT_TRUE(ring()->hasMouseTracking());
    EXPECT_EQ(ring()->size(), QSize(400, 300));
    const QRegion mask = ring()->mask();
    // (1,150) and (398,150) lie in the mask while (2,2) and (397,297) do not, so the band is at
    // most two pixels deep at those sides.
    for (const QPoint& onRing : {QPoint(0, 0), QPoint(1, 150), QPoint(398, 150), QPoint(200, 299)})
        EXPECT_TRUE(mask.contains(onRing)) << onRing.x() << "," << onRing.y();
    for (const QPoint& inside : {QPoint(2, 2), QPoint(200, 150), QPoint(397, 297)})
        EXPECT_FALSE(mask.contains(inside)) << inside.x() << "," << inside.y();
    saveRingPicture(QStringLiteral("ring"));

    // The ring has to follow the window's new size and rebuild its mask out to the new corner
    // (499,349).
    window.resize(500, 350);
    QApplication::processEvents();
    EXPECT_EQ(ring()->size(), QSize(500, 350));
    EXPECT_TRUE(ring()->mask().contains(QPoint(499, 349)));
    saveRingPicture(QStringLiteral("ring-after-resize"));
}

TEST_F(ResizeFrameTest, ShowsTheResizeCursorOfTheEdgesUnderThePointer)
{
    showWindow();
    struct Case {
        QPoint pos;
        Qt::CursorShape shape;
        int edges;
    };
    // The corner zones reach along the edges: (389,299), 10 px from the right, still counts as
    // bottom-right, while (399,269), 30 px from the bottom, is right only.
    const Case cases[] = {
        {QPoint(389, 299), Qt::SizeFDiagCursor, CIxoResizeFrame::Bottom | CIxoResizeFrame::Right},
        {QPoint(399, 269), Qt::SizeHorCursor, CIxoResizeFrame::Right},
        {QPoint(0, 150), Qt::SizeHorCursor, CIxoResizeFrame::Left},
        {QPoint(200, 0), Qt::SizeVerCursor, CIxoResizeFrame::Top},
        {QPoint(200, 299), Qt::SizeVerCursor, CIxoResizeFrame::Bottom},
        {QPoint(5, 0), Qt::SizeFDiagCursor, CIxoResizeFrame::Top | CIxoResizeFrame::Left},
        {QPoint(399, 10), Qt::SizeBDiagCursor, CIxoResizeFrame::Top | CIxoResizeFrame::Right},
        {QPoint(0, 290), Qt::SizeBDiagCursor, CIxoResizeFrame::Bottom | CIxoResizeFrame::Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pos.x() << "," << c.pos.y());
        EXPECT_EQ(cursorAt(c.pos), c.shape);
        // edges() reports the flags picked by the latest hover.
        EXPECT_EQ(frame.edges(), c.edges);
    }
    // Off the ring nothing changes.
    EXPECT_EQ(cursorAt(QPoint(200, 150)), Qt::SizeBDiagCursor);

    // With no cursor of the application's own, a Leave must leave the override stack empty.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(ring(), &leave);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ResizeFrameTest, TheApplicationsOwnCursorComesBackWhenThePointerLeavesTheRing)
{
    showWindow();
    // The application's cursor goes on the stack first; the ring's cursor must sit above it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    EXPECT_EQ(cursorAt(QPoint(200, 0)), Qt::SizeVerCursor);
    // Moving between edges changes the shape without pushing a second entry, which the single
    // Leave below proves by uncovering WaitCursor.
    EXPECT_EQ(cursorAt(QPoint(0, 150)), Qt::SizeHorCursor);
    // A release anywhere does not make the ring forget its own cursor.
    release(ring(), QPoint(0, 150));
    EXPECT_EQ(cursorAt(QPoint(200, 299)), Qt::SizeVerCursor);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(ring(), &leave);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Leaving again takes nothing more away.
    QApplication::sendEvent(ring(), &leave);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Popping the application's one cursor empties the stack, so the ring left nothing of its own
    // behind.
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(ResizeFrameTest, APressHandsTheGrabbedEdgeToTheWindowSystem)
{
    showWindow();
    struct Case {
        QPoint pos;
        int edge;
    };
    const Case cases[] = {
        {QPoint(399, 299), 8}, {QPoint(0, 0), 4}, {QPoint(399, 0), 5}, {QPoint(200, 0), 3},
        {QPoint(0, 150), 1},   {QPoint(399, 150), 2}, {QPoint(0, 299), 7}, {QPoint(200, 299), 6},
    };
    for (const Case& c : cases) {
        windows.fake.journal.clear();
        hoverTo(ring(), c.pos);
        press(ring(), c.pos);
        // Exactly two calls, in this order: capture is released before the resize is asked for
        // with the grabbed edge's number.
        EXPECT_EQ(windows.fake.journal, (QStringList{QStringLiteral("ReleaseCapture"),
                                                     QStringLiteral("SystemResize %1").arg(c.edge)}));
        // Releasing after each press makes every case start with no button held.
        release(ring(), c.pos);
    }
    EXPECT_EQ(CIxoResizeFrame::sizeCommandFor(0), 0xF002u);
    // The window system was asked to resize, so the frame itself changed nothing.
    EXPECT_EQ(window.size(), QSize(400, 300));
}

TEST_F(ResizeFrameTest, ResizesTheWindowItselfWhereTheWindowSystemCannot)
{
    struct Case {
        const char* name;
        bool systemResizeWorks;
        bool dontShowOnScreen;
        bool heightForWidth;
        bool asksTheSystem;
    };
    // Only a refusing window system gets asked (and its journal entry kept); a window not shown on
    // screen or with a height-for-width policy is resized by the frame without asking.
    const Case cases[] = {
        {"window system refuses", false, false, false, true},
        {"window not on screen", true, true, false, false},
        {"height for width", true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        windows.fake.systemResizeWorks = c.systemResizeWorks;
        // A fresh widget and frame for each case; the frame is declared second, so it is destroyed
        // first.
        QWidget sized;
        sized.setAttribute(Qt::WA_DontShowOnScreen, c.dontShowOnScreen);
        QSizePolicy policy = sized.sizePolicy();
        policy.setHeightForWidth(c.heightForWidth);
        sized.setSizePolicy(policy);
        sized.setGeometry(200, 150, 400, 300);
        CIxoResizeFrame sizer;
        sizer.attach(&sized);
        sized.show();
        QApplication::processEvents();
        windows.fake.journal.clear();
        const QRect shown = sized.geometry();
        QWidget* edge = sizer.frameWidget();

        // Bottom-right corner: the top-left stays.
        QPoint grab(399, 299);
        // Drag targets are global because the window moves and grows during the drag; the start is
        // taken before any move.
        QPoint start = edge->mapToGlobal(grab);
        hoverTo(edge, grab);
        press(edge, grab);
        // Two moves, but the size comes from the total offset: 400+50 by 300+40 gives 450x340, not
        // a sum of both steps.
        dragToGlobal(edge, start + QPoint(30, 20));
        dragToGlobal(edge, start + QPoint(50, 40));
        sendMouseAt(edge, QEvent::MouseButtonRelease, start + QPoint(50, 40), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(sized.geometry(), QRect(shown.topLeft(), QSize(450, 340)));
        EXPECT_EQ(windows.fake.journal.contains(QStringLiteral("SystemResize 8")), c.asksTheSystem);
        saveScreenScene(QStringLiteral("%1-bottom-right").arg(QLatin1String(c.name)), {shown});

        // Top-left corner: the bottom-right stays.
        const QRect widened = sized.geometry();
        grab = QPoint(0, 0);
        start = edge->mapToGlobal(grab);
        hoverTo(edge, grab);
        press(edge, grab);
        dragToGlobal(edge, start + QPoint(-20, -10));
        sendMouseAt(edge, QEvent::MouseButtonRelease, start + QPoint(-20, -10), Qt::LeftButton, Qt::NoButton);
        // A (-20,-10) drag moves the left and top edges out: 450+20 by 340+10 gives 470x350, with
        // the top-left at shown's minus (20,10).
        EXPECT_EQ(sized.geometry(), QRect(shown.topLeft() - QPoint(20, 10), QSize(470, 350)));
        saveScreenScene(QStringLiteral("%1-then-top-left").arg(QLatin1String(c.name)), {widened});
    }
}

TEST_F(ResizeFrameTest, ResizesItselfFromEveryEdgeAndCorner)
{
    // The pointer moves by (+20, +10) from each grab point; the opposite
    // edges stay where they are.
    struct Case {
        const char* name;
        QPoint grab;
        QMargins change; // how far each edge moves outwards
    };
    // Each grabbed edge follows the pointer: for top-left, 200,150 400x300 becomes 220,160
    // 380x290, since negative margins move an edge inwards.
    const Case cases[] = {
        {"top-left", QPoint(0, 0), QMargins(-20, -10, 0, 0)},
        {"top", QPoint(200, 0), QMargins(0, -10, 0, 0)},
        {"top-right", QPoint(399, 0), QMargins(0, -10, 20, 0)},
        {"right", QPoint(399, 150), QMargins(0, 0, 20, 0)},
        {"bottom-right", QPoint(399, 299), QMargins(0, 0, 20, 10)},
        {"bottom", QPoint(200, 299), QMargins(0, 0, 0, 10)},
        {"bottom-left", QPoint(0, 299), QMargins(-20, 0, 0, 10)},
        {"left", QPoint(0, 150), QMargins(-20, 0, 0, 0)},
    };
    // The refusal sends every case through the frame's own resizing.
    windows.fake.systemResizeWorks = false;
    showWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case restores the geometry that the previous drag changed.
        window.setGeometry(200, 150, 400, 300);
        QApplication::processEvents();
        const QRect before = window.geometry();
        const QPoint start = ring()->mapToGlobal(c.grab);
        hoverTo(ring(), c.grab);
        press(ring(), c.grab);
        dragToGlobal(ring(), start + QPoint(20, 10));
        sendMouseAt(ring(), QEvent::MouseButtonRelease, start + QPoint(20, 10), Qt::LeftButton, Qt::NoButton);
        EXPECT_EQ(window.geometry(), before.marginsAdded(c.change));
        saveScreenScene(QLatin1String(c.name), {before});
    }
}

TEST_F(ResizeFrameTest, KeepsToTheWindowsSizeLimitsAndTheHeldButton)
{
    windows.fake.systemResizeWorks = false;
    window.setMinimumSize(300, 200);
    showWindow();
    const QPoint grab(399, 299);
    const QPoint start = ring()->mapToGlobal(grab);
    hoverTo(ring(), grab);
    press(ring(), grab);
    const QRect before = window.geometry();
    // Moving (-250,-250) asks for 150x50, which is held at the 300x200 minimum.
    dragToGlobal(ring(), start - QPoint(250, 250));
    EXPECT_EQ(window.size(), QSize(300, 200));
    saveScreenScene(QStringLiteral("at-the-minimum"), {before});

    // The release got lost: a move without the left button ends the resize.
    sendMouseAt(ring(), QEvent::MouseMove, start, Qt::NoButton, Qt::NoButton);
    // With the resize ended, dragging past the start no longer grows the window.
    dragToGlobal(ring(), start + QPoint(40, 40));
    EXPECT_EQ(window.size(), QSize(300, 200));
    saveScreenScene(QStringLiteral("after-the-lost-release"), {before});
}

TEST_F(ResizeFrameTest, AMaximisedWindowHidesTheRingAndIgnoresPresses)
{
    showWindow();
    // When maximised the ring is hidden, and a press at (0,0) asks the window system for nothing.
    window.setWindowState(Qt::WindowMaximized);
    QApplication::processEvents();
    EXPECT_FALSE(ring()->isVisible());
    saveRingPicture(QStringLiteral("maximised"));
    windows.fake.journal.clear();
    press(ring(), QPoint(0, 0));
    EXPECT_TRUE(windows.fake.journal.isEmpty());

    window.setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    // Restoring the normal state shows the ring again.
    EXPECT_TRUE(ring()->isVisible());
    saveRingPicture(QStringLiteral("restored"));
}

TEST_F(ResizeFrameTest, ARingNeverAttachedIsDeletedWithTheFrame)
{
    // QPointer turns null when its widget is deleted, which lets the test see the deletion.
    QPointer<QWidget> lonely;
    {
        CIxoResizeFrame unattached;
        // Even without a window a ring is made, with no parent, so the frame itself must delete
        // it.
        unattached.attach(nullptr);
        lonely = unattached.frameWidget();
        ASSERT_TRUE(lonely);
        EXPECT_EQ(lonely->parent(), nullptr);
    }
    EXPECT_TRUE(lonely.isNull());

    QPointer<QWidget> owned = ring();
    {
        QWidget other;
        // The frame is a child of other; deleting it leaves the ring to the window, which goes
        // with other at the end of the scope.
        auto* attached = new CIxoResizeFrame(&other);
        attached->attach(&other);
        owned = attached->frameWidget();
        delete attached;
        EXPECT_FALSE(owned.isNull());
    }
    EXPECT_TRUE(owned.isNull());

    // The window (and the ring with it) may go before the frame object.
    CIxoResizeFrame outliving;
    auto* shortLived = new QWidget;
    outliving.attach(shortLived);
    // Deleting the window takes the ring with it, and frameWidget() then returns null instead of
    // the deleted ring.
    delete shortLived;
    EXPECT_EQ(outliving.frameWidget(), nullptr);
}
