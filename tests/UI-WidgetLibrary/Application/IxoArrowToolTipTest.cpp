// The arrow tool tip: placement against the point, the screen edges and
// the task bar, following its anchor, and the rich tool tip's parts.

#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"

#include "Platform/WindowSystem/testing/WindowSystemTestControl.h"
#include "UI-WidgetLibrary/Application/IxoArrowToolTip.h"
#include "UI-WidgetLibrary/Application/IxoCheckBox.h"
#include "UI-WidgetLibrary/Application/IxoRichToolTip.h"
#include "UI-WidgetLibrary/Application/IxoSecondaryButton.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using namespace ControlTest;
using ArrowToolTipTest = WidgetTest;

// Taken from the recording test style, so the expected geometry follows that style's arrow
// metrics.
constexpr int kOffset = CRecordingTestStyle::kArrowOffset;
constexpr int kDepth = CRecordingTestStyle::kArrowDepthVertical;

TEST_F(ArrowToolTipTest, ArrowPointsAtThePointBelowOrAbove)
{
    CIxoArrowToolTip tip(nullptr, Qt::ToolTip);
    tip.setText(QStringLiteral("Drag files here"));
    tip.adjustSize();
    const QPoint p(500, 400);
    // tipGeometry only computes the rectangle for a point; it does not move the tip.
    QRect below = tip.tipGeometry(p);
    EXPECT_EQ(below.top(), p.y());
    // By default the tip hangs below the point, shifted so its centre lies kOffset to the right.
    EXPECT_EQ(below.center().x(), p.x() + kOffset);
    tip.setArrowAlignment(Qt::AlignLeft | Qt::AlignBottom);
    const QRect above = tip.tipGeometry(p);
    // With bottom alignment the tip sits above, with its bottom kDepth below the point, where the
    // arrow's tip reaches.
    EXPECT_EQ(above.bottom(), p.y() + kDepth);
}

TEST_F(ArrowToolTipTest, FreeTipTurnsItsArrowAtTheScreenEdgesAnchoredOneDoesNot)
{
    WindowSystemTestControl::ScopedFake system;
    // A 1920x1080 screen with a 40-pixel task bar along the bottom.
    system.fake.setSingleScreen(WinWindows::RECT{0, 0, 1920, 1080}, WinWindows::ABE_BOTTOM, 40);
    struct Case {
        QPoint point;
        Qt::Alignment start;
        Qt::Alignment expected;
    };
    // Near the right edge a left arrow turns to the right; near the left edge a right arrow turns
    // to the left; in the middle nothing changes.
    const Case cases[] = {
        {QPoint(1910, 300), Qt::AlignLeft | Qt::AlignTop, Qt::AlignRight | Qt::AlignTop},
        {QPoint(5, 300), Qt::AlignRight | Qt::AlignTop, Qt::AlignLeft | Qt::AlignTop},
        {QPoint(900, 300), Qt::AlignLeft | Qt::AlignTop, Qt::AlignLeft | Qt::AlignTop},
    };
    for (const Case& c : cases) {
        CIxoArrowToolTip tip(nullptr, Qt::ToolTip);
        tip.setText(QStringLiteral("A tip with some words in it"));
        tip.setArrowAlignment(c.start);
        tip.showTip(c.point, false);
        // The owner's alignment is made visual (Qt adds AlignAbsolute).
        EXPECT_EQ(tip.currentArrowAlignment() & ~Qt::AlignAbsolute, c.expected) << c.point.x();
        // The alignment set by the owner is kept; only the one in use changes.
        EXPECT_EQ(tip.arrowAlignment() & ~Qt::AlignAbsolute, c.start);
    }

    QWidget anchor;
    anchor.resize(100, 40);
    // A tip with an anchor widget keeps its arrow, even at x 1910.
    auto* tip = new CIxoArrowToolTip(&anchor, Qt::ToolTip);
    tip->setText(QStringLiteral("Anchored"));
    anchor.show();
    tip->showTip(QPoint(1910, 300), false);
    EXPECT_EQ(tip->currentArrowAlignment() & ~Qt::AlignAbsolute, Qt::AlignLeft | Qt::AlignTop);
    // The anchor point is stored in the anchor's own coordinates.
    EXPECT_EQ(tip->anchorPoint(), anchor.mapFromGlobal(QPoint(1910, 300)));
}

TEST_F(ArrowToolTipTest, TipOfAHiddenAnchorGetsItsPlaceButStaysHidden)
{
    QWidget anchor;
    anchor.resize(100, 40);
    auto* tip = new CIxoArrowToolTip(&anchor, Qt::ToolTip);
    tip->setText(QStringLiteral("Hidden anchor"));
    // showTipAt takes a point in the anchor's coordinates; the anchor has never been shown.
    tip->showTipAt(QPoint(10, 10), false);
    EXPECT_TRUE(tip->isHidden());
    // The place is computed from the point mapped to global coordinates, even though the tip is
    // not shown.
    EXPECT_EQ(tip->geometry(), tip->tipGeometry(anchor.mapToGlobal(QPoint(10, 10))));
    EXPECT_EQ(tip->anchorWidget(), &anchor);
}

TEST_F(ArrowToolTipTest, LiftedOnlyWhenItsCornerFallsOnTheTaskBar)
{
    struct Case {
        UINT edge;
        QPoint point;
        bool lifted;
    };
    // With the bar on the bottom, a tip at y 1035 or 1075 would reach into it and is lifted, while
    // one at 500 is not. Bars on the other edges leave a mid-screen tip alone.
    const Case cases[] = {
        {WinWindows::ABE_BOTTOM, QPoint(600, 1035), true},
        {WinWindows::ABE_BOTTOM, QPoint(600, 500), false},
        // Hanging past the bottom of the screen.
        {WinWindows::ABE_BOTTOM, QPoint(600, 1075), true},
        // A bar on another edge never moves a tip that is not on it.
        {WinWindows::ABE_TOP, QPoint(600, 500), false},
        {WinWindows::ABE_LEFT, QPoint(600, 500), false},
        {WinWindows::ABE_RIGHT, QPoint(600, 500), false},
    };
    for (const Case& c : cases) {
        WindowSystemTestControl::ScopedFake system;
        system.fake.setSingleScreen(WinWindows::RECT{0, 0, 1920, 1080}, c.edge, 40);
        CIxoArrowToolTip tip(nullptr, Qt::ToolTip);
        tip.setText(QStringLiteral("Near the task bar"));
        tip.showTip(c.point, false);
        const QRect placed = tip.tipGeometry(c.point);
        if (c.lifted) {
            // Its bottom is lifted to 1080 - 40 = 1040.
            EXPECT_EQ(tip.geometry().bottom(), 1040) << c.edge;
            // The offset is the signed distance moved, negative because the tip went up.
            EXPECT_EQ(tip.taskBarOffset(), 1040 - placed.bottom());
            EXPECT_LT(tip.taskBarOffset(), 0);
            // Records are cleared, then a grab forces a paint, so only this tip's drawing is
            // examined.
            testStyle()->clearRecords();
            tip.grab();
            const QList<Record> drawn = drawnBy(testStyle(), Kind::Primitive, IxoStyle::PE_ToolTipBackground, &tip);
            ASSERT_FALSE(drawn.isEmpty());
            const auto* option = drawn.last().optionAs<CIxoStyleOptionArrowToolTip>();
            ASSERT_NE(option, nullptr);
            // The paint option carries the same offset and a vertical orientation.
            EXPECT_EQ(option->offset, tip.taskBarOffset());
            EXPECT_EQ(option->orientation, int(Qt::Vertical));
        } else {
            EXPECT_EQ(tip.geometry(), placed) << c.edge;
            EXPECT_EQ(tip.taskBarOffset(), 0);
        }
    }
}

TEST_F(ArrowToolTipTest, FollowsItsWindowAndTurnsHalfTransparentWhileBlocked)
{
    QWidget window;
    window.resize(300, 200);
    window.move(100, 100);
    auto* anchor = new QWidget(&window);
    anchor->setGeometry(50, 50, 80, 30);
    auto* tip = new CIxoArrowToolTip(anchor, Qt::ToolTip);
    tip->setText(QStringLiteral("Follows"));
    ASSERT_TRUE(showAndWait(&window));
    // The point is in the anchor's coordinates.
    tip->showTipAt(QPoint(40, 15), false);
    ASSERT_TRUE(tip->isVisible());
    const QPoint before = tip->pos();

    // The window moves by (60, 30); after events are processed the tip must move by the same
    // amount.
    window.move(160, 130);
    QCoreApplication::processEvents();
    EXPECT_EQ(tip->pos(), before + QPoint(60, 30));

    QEvent blocked(QEvent::WindowBlocked);
    // A block on the anchor sets the tip to half opacity; unblocking sets it back to 1.
    QCoreApplication::sendEvent(anchor, &blocked);
    EXPECT_NEAR(tip->windowOpacity(), 0.5, 0.01);
    QEvent unblocked(QEvent::WindowUnblocked);
    QCoreApplication::sendEvent(anchor, &unblocked);
    EXPECT_DOUBLE_EQ(tip->windowOpacity(), 1.0);
    saveScreenshot(tip, QStringLiteral("anchored"));
}

TEST_F(ArrowToolTipTest, HidesWhileItsAnchorIsScrolledOutOfSight)
{
    QScrollArea area;
    area.resize(200, 150);
    auto* content = new QWidget;
    content->resize(180, 600);
    auto* anchor = new QLabel(QStringLiteral("anchor"), content);
    // The anchor spans y 20 to 50 of the content, inside the 150-pixel-high viewport at scroll 0.
    anchor->setGeometry(10, 20, 80, 30);
    area.setWidget(content);
    auto* tip = new CIxoArrowToolTip(anchor, Qt::ToolTip);
    tip->setText(QStringLiteral("Scrolls along"));
    ASSERT_TRUE(showAndWait(&area));
    tip->showTipAt(QPoint(40, 15), false);
    ASSERT_TRUE(tip->isVisible());
    const QPoint shown = tip->pos();

    // Scrolling by 300 moves the anchor out of the viewport, so the tip hides; scrolling back
    // shows it again in the same place.
    area.verticalScrollBar()->setValue(300);
    QCoreApplication::processEvents();
    EXPECT_TRUE(tip->isHidden());
    area.verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->pos(), shown);

    // A tip its owner hid is not brought back by scrolling.
    tip->hide();
    area.verticalScrollBar()->setValue(300);
    QCoreApplication::processEvents();
    area.verticalScrollBar()->setValue(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(tip->isHidden());
}

TEST_F(ArrowToolTipTest, ContentWidgetReplacesLabelsThatComeBackOnlyWithContent)
{
    CIxoArrowToolTip tip(nullptr, Qt::ToolTip);
    tip.setText(QStringLiteral("Text"));
    auto* content = new QLabel(QStringLiteral("Own content"), &tip);
    // Setting a content widget hides both the text label and the icon label.
    tip.setContentWidget(content);
    EXPECT_TRUE(tip.textLabel()->isHidden());
    EXPECT_TRUE(tip.iconLabel()->isHidden());
    tip.setContentWidget(nullptr);
    EXPECT_FALSE(tip.textLabel()->isHidden());
    EXPECT_TRUE(tip.iconLabel()->isHidden()) << "no pixmap: stays hidden";
    // The content that gave way is gone from the tip's face, not painted
    // over the labels.
    EXPECT_TRUE(content->isHidden());
    // Index -1 means the removed content is no longer in the layout.
    EXPECT_EQ(tip.layout()->indexOf(content), -1);
    tip.adjustSize();
    saveScreenshot(&tip, QStringLiteral("content-removed"));

    // Content replaced by other content: only the newest shows.
    auto* first = new QLabel(QStringLiteral("First"), &tip);
    auto* second = new QLabel(QStringLiteral("Second"), &tip);
    tip.setContentWidget(first);
    // The second call replaces the first content, which is hidden and taken out of the layout.
    tip.setContentWidget(second);
    EXPECT_TRUE(first->isHidden());
    EXPECT_EQ(tip.layout()->indexOf(first), -1);
    EXPECT_FALSE(second->isHidden());
    EXPECT_TRUE(tip.textLabel()->isHidden());
    tip.adjustSize();
    saveScreenshot(&tip, QStringLiteral("content-replaced"));
}

TEST_F(ArrowToolTipTest, HelpEventShowsTheWidgetsToolTipText)
{
    QWidget anchor;
    anchor.resize(120, 40);
    anchor.setToolTip(QStringLiteral("From the widget"));
    auto* tip = new CIxoArrowToolTip(&anchor, Qt::ToolTip);
    tip->setUseToolTipText(true);
    ASSERT_TRUE(showAndWait(&anchor));
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 10), anchor.mapToGlobal(QPoint(10, 10)));
    EXPECT_TRUE(tip->handleToolTipEvent(&anchor, &help));
    EXPECT_EQ(tip->textLabel()->text(), QStringLiteral("From the widget"));
    EXPECT_EQ(tip->anchorPoint(), QPoint(10, 12));
    QEvent other(QEvent::Enter);
    EXPECT_FALSE(tip->handleToolTipEvent(&anchor, &other));
}

TEST_F(ArrowToolTipTest, RichTipShowsItsPartsAndReportsItsLinks)
{
    // True here; the test below passes false and expects the check box to be hidden.
    CIxoRichToolTip tip(nullptr, true);
    // Each part stays hidden until its text is set.
    EXPECT_TRUE(tip.headerLabel()->isHidden());
    EXPECT_TRUE(tip.linkButton()->isHidden());
    EXPECT_TRUE(tip.secondaryLinkButton()->isHidden());
    EXPECT_EQ(tip.linkButton()->objectName(), QStringLiteral("IxoRichTooltip_HelpLink"));
    EXPECT_EQ(tip.secondaryLinkButton()->objectName(), QStringLiteral("IxoRichTooltip_SecondaryLink"));
    tip.setHeader(QStringLiteral("Backup is off"));
    tip.setText(QStringLiteral("Your files are not copied anywhere. Turn backup on to keep them safe."));
    tip.setLinkText(QStringLiteral("Learn more"));
    tip.setSecondaryLinkText(QStringLiteral("Turn on"));
    // Only the primary link gets a target, so the secondary signal carries an empty string.
    tip.setLink(QStringLiteral("help:backup"));
    tip.setCheckBoxText(QStringLiteral("Do not show again"));
    EXPECT_FALSE(tip.headerLabel()->isHidden());
    EXPECT_FALSE(tip.linkButton()->isHidden());
    EXPECT_FALSE(tip.checkBox()->isHidden());

    QSignalSpy link(&tip, &CIxoRichToolTip::linkActivated);
    QSignalSpy secondary(&tip, &CIxoRichToolTip::secondaryLinkActivated);
    tip.linkButton()->click();
    tip.secondaryLinkButton()->click();
    ASSERT_EQ(link.size(), 1);
    EXPECT_EQ(link[0][0].toString(), QStringLiteral("help:backup"));
    ASSERT_EQ(secondary.size(), 1);
    EXPECT_TRUE(secondary[0][0].toString().isEmpty());

    tip.checkBox()->setChecked(true);
    EXPECT_TRUE(tip.isChecked());

    tip.showTip(QPoint(400, 300), false);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tip));
    // The close button sits on the content's top-right corner.
    QWidget* content = tip.headerLabel()->parentWidget();
    // The close button's centre is expected 3 pixels right of and 3 pixels above the content's
    // top-right corner, within one pixel.
    const QPoint corner = content->geometry().topRight() + QPoint(3, -3);
    EXPECT_LE((tip.closeButton()->geometry().center() - corner).manhattanLength(), 1);
    saveScreenshot(&tip, QStringLiteral("rich"));

    tip.closeButton()->click();
    EXPECT_TRUE(tip.isHidden());
}

TEST_F(ArrowToolTipTest, RichTipWithoutCheckBoxHidesIt)
{
    const CIxoRichToolTip tip(nullptr, false);
    EXPECT_TRUE(tip.checkBox()->isHidden());
    // Even without a check box, the minimum width is at least 100.
    EXPECT_GE(tip.minimumWidth(), 100);
}

} // namespace

namespace {

TEST_F(ArrowToolTipTest, FadesInToItsPlaceAndFadesOutToHidden)
{
    CIxoArrowToolTip tip(nullptr, Qt::ToolTip);
    tip.setText(QStringLiteral("Fading"));
    const QPoint p(400, 300);
    // With fading, the tip is visible at once and already at its final geometry; only the opacity
    // rises.
    tip.showTip(p, true);
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.geometry(), tip.tipGeometry(p));
    ASSERT_SOON(tip.windowOpacity() > 0.99);
    // Hiding also fades, so the tip becomes hidden only after a while, which ASSERT_SOON waits
    // for.
    tip.hideTip();
    ASSERT_SOON(tip.isHidden());
}

} // namespace
