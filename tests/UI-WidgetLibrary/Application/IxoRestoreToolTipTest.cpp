// The restore tool tip: where it appears, how it drifts and that a tip of
// showRestoreTip deletes itself.

#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"

#include "UI-WidgetLibrary/Application/IxoRestoreToolTip.h"
#include "UI-WidgetLibrary/Application/IxoStyleContract.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QTimeLine>
#include <QToolButton>

namespace {

using namespace ControlTest;
using RestoreToolTipTest = WidgetTest;

TEST_F(RestoreToolTipTest, SlidesFortyPixelsTowardsTheStartOfTheLine)
{
    struct Case {
        Qt::LayoutDirection direction;
        int startShift; // frame 0 against x
        int restShift;  // frame 255 against x
    };
    // For left-to-right the tip stands 255 pixels left of its resting place at frame 0 and 40
    // pixels left at frame 255. Right-to-left mirrors both shifts.
    for (const Case& c : {Case{Qt::LeftToRight, -255, -40}, Case{Qt::RightToLeft, 255, 40}}) {
        CIxoRestoreToolTip tip;
        tip.setLayoutDirection(c.direction);
        tip.setText(QStringLiteral("The window was restored"));
        tip.showAt(QPoint(600, 400));
        // Stopping the time line right after showAt holds the tip in its frame-0 state, so the
        // position and zero opacity below are not read mid-animation.
        tip.timeLine()->stop();
        const QMargins margins = tip.layout()->contentsMargins();
        // Left-to-right, the anchor x is the point plus the left margin. Right-to-left, the tip's
        // whole width and its right margin lie left of 600.
        const int x = c.direction == Qt::LeftToRight ? 600 + margins.left() : 600 - tip.sizeHint().width() - margins.right();
        // Centres the label on y 400 by subtracting the top margin and half the label height.
        const int y = 400 - margins.top() - tip.label()->height() / 2;
        EXPECT_EQ(tip.pos(), QPoint(x + c.startShift, y)) << c.direction;
        EXPECT_DOUBLE_EQ(tip.windowOpacity(), 0.0);
        tip.onMoved(255);
        EXPECT_EQ(tip.pos(), QPoint(x + c.restShift, y)) << c.direction;
        EXPECT_DOUBLE_EQ(tip.windowOpacity(), 1.0);
        if (c.direction == Qt::LeftToRight)
            saveScreenshot(&tip, QStringLiteral("resting"));
        // Reaching frame 0 on the way back hides the tip.
        tip.onMoved(0);
        EXPECT_TRUE(tip.isHidden());
    }
}

TEST_F(RestoreToolTipTest, ShownTipIsDeletedAfterItsRunOrAtOnceByClose)
{
    QWidget owner;
    owner.resize(300, 200);
    QPointer<CIxoRestoreToolTip> tip = CIxoRestoreToolTip::showRestoreTip(QStringLiteral("Restored"), QPoint(20, 20), &owner);
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->property(IxoStyle::kStyleRoleProperty).toString(), QStringLiteral("ixo.commonuilibrary.tooltip.restore"));
    EXPECT_EQ(tip->label()->text(), QStringLiteral("Restored"));
    EXPECT_TRUE(tip->isVisible());
    // The tip is still alive after 2 seconds and gone within 3 more, so a shown tip deletes itself
    // between 2 and 5 seconds after it appears.
    QTest::qWait(2000);
    EXPECT_TRUE(tip) << "still resting";
    ASSERT_SOON_WITHIN(tip.isNull(), 3000);

    QPointer<CIxoRestoreToolTip> closed = CIxoRestoreToolTip::showRestoreTip(QStringLiteral("Restored"), QPoint(20, 20), &owner);
    // Clicking the close button deletes the tip within 500 ms instead of waiting for its run to
    // end.
    closed->closeButton()->click();
    ASSERT_SOON_WITHIN(closed.isNull(), 500);
}

} // namespace
