// The wait animation and the spinner: frames from the style or the caller,
// loops, fade-out and frame rate.

#include "UI-WidgetLibrary/Application/IxoAnimationWidget.h"
#include "UI-WidgetLibrary/Application/IxoSpinnerWidget.h"

#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"
#include "tests/support/QtMessageCapture.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QSignalSpy>

using namespace ControlTest;

namespace {

using AnimationTest = WidgetTest;

// Each frame is a solid colour whose hue rises by 40 per index, so the frames can be told apart.
// The side defaults to 20.
QList<QPixmap> numberedFrames(int count, int side = 20)
{
    QList<QPixmap> frames;
    for (int i = 0; i < count; ++i) {
        QPixmap frame(side, side);
        frame.fill(QColor::fromHsv(i * 40, 200, 200));
        frames << frame;
    }
    return frames;
}

// The frame-change reports and loop ends, as one sequence.
struct Steps
{
    // Both signals append to one list in emission order, so the test can see where loop ends fall
    // between frame indexes.
    explicit Steps(CIxoAnimationWidget* widget)
    {
        QObject::connect(widget, &CIxoAnimationWidget::frameChanged, [this](int i) { seen << QString::number(i); });
        QObject::connect(widget, &CIxoAnimationWidget::loopCompleted, [this] { seen << QStringLiteral("loop"); });
    }
    QStringList seen;
};

// Counts the paints of a widget.
struct PaintCounter : QObject
{
    int paints = 0;
    // Returns false so the paint still reaches the widget; it is only counted.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Compares every pixel of a grab with the top-left one. It is true only when the whole widget is a
// single colour.
bool paintsNothing(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    const QRgb background = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != background)
                return false;
        }
    }
    return true;
}

} // namespace

TEST_F(AnimationTest, StyleSpinnerShowsItsEightFramesAndLoops)
{
    CIxoSpinnerWidget spinner;
    // The frame count comes from the test style, so it shows that the spinner took its frames from
    // the style.
    EXPECT_EQ(spinner.frameCount(), CRecordingTestStyle::kWaitAnimationFrames);
    EXPECT_EQ(spinner.frameRate(), 12);
    EXPECT_EQ(spinner.property("com_brelt_qstyleRole").toString(), QStringLiteral("ixo.commonuilibrary.animation.wait"));
    Steps steps(&spinner);
    spinner.start();
    EXPECT_TRUE(spinner.isRunning());
    // Waits for ten reports in all, enough to see one wrap-around.
    ASSERT_SOON_WITHIN(steps.seen.size() >= 10, 5000);
    spinner.stop();
    EXPECT_FALSE(spinner.isRunning());
    // Indexes 0 to 6 are reported, then the loop end, then play restarts at 0.
    EXPECT_EQ(steps.seen.mid(0, 10), (QStringList{"0", "1", "2", "3", "4", "5", "6", "loop", "0", "1"}));
}

TEST_F(AnimationTest, CallerFramesPlayOnceAndHoldTheLastFrame)
{
    // Frames are passed in by the caller rather than taken from the style.
    CIxoAnimationWidget animation(nullptr, numberedFrames(3), false);
    // At 50 frames per second a tick is 20 ms, so the steps arrive quickly.
    animation.setFrameRate(50);
    Steps steps(&animation);
    animation.start();
    ASSERT_SOON_WITHIN(steps.seen.size() >= 5, 5000);
    animation.stop();
    // After 0 and 1 no index 2 is reported and only loop reports follow. That is the
    // hold-last-frame behaviour this test requires.
    EXPECT_EQ(steps.seen.mid(0, 5), (QStringList{"0", "1", "loop", "loop", "loop"}));
}

TEST_F(AnimationTest, FramesReplacedByFewerWhileRunningStartOverInsteadOfRunningAway)
{
    CIxoSpinnerWidget spinner;
    spinner.setFrameRate(50);
    Steps steps(&spinner);
    spinner.start();
    // Waits until index 5 is reached, which lies past the two frames about to replace the set.
    ASSERT_SOON_WITHIN(steps.seen.contains(QStringLiteral("5")), 5000);
    spinner.setFrames(numberedFrames(2));
    // Cleared after the replacement so only steps taken with the new frames are judged.
    steps.seen.clear();
    ASSERT_SOON_WITHIN(steps.seen.size() >= 3, 5000);
    spinner.stop();
    // Every step must be a loop end or index 0. An index carried on from before the replacement
    // fails the test.
    for (const QString& step : steps.seen)
        EXPECT_TRUE(step == QLatin1String("loop") || step == QLatin1String("0")) << step.toStdString();
}

TEST_F(AnimationTest, SpinnerSizesAskTheStyleForFramesOfThatSize)
{
    struct Case
    {
        int index;
        int side;
    };
    // Maps each size index to its side: 0 to 16, 1 to 24, 2 to 32 and 3 to 48.
    const Case cases[] = {{0, 16}, {1, 24}, {2, 32}, {3, 48}};
    CIxoSpinnerWidget spinner;
    QSignalSpy changed(&spinner, &CIxoAnimationWidget::spinnerSizeChanged);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        spinner.setSpinnerSize(c.index);
        EXPECT_EQ(spinner.spinnerSize(), QSize(c.side, c.side));
        EXPECT_EQ(spinner.sizeHint(), QSize(c.side, c.side));
        EXPECT_EQ(spinner.minimumSizeHint(), QSize(c.side, c.side));
        EXPECT_EQ(spinner.frameCount(), CRecordingTestStyle::kWaitAnimationFrames);
    }
    // Expects one signal for each of the four calls.
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(AnimationTest, SpinnerSizeOutsideTheTableIsACallersMistake)
{
    CIxoSpinnerWidget spinner;
    // Sets a valid size first so the release check below can show that invalid indexes leave 24x24
    // in place.
    spinner.setSpinnerSize(1);
#ifdef QT_NO_DEBUG
    spinner.setSpinnerSize(4);
    spinner.setSpinnerSize(-1);
    EXPECT_EQ(spinner.spinnerSize(), QSize(24, 24));
#else
    EXPECT_DEATH(spinner.setSpinnerSize(4), "index outside 0..3");
#endif
}

TEST_F(AnimationTest, ResizeLetsTheStyleChooseOnlyWhileNoSpinnerSizeIsSet)
{
    QWidget window;
    window.resize(200, 200);
    CIxoSpinnerWidget spinner(&window);
    // Shown first so the resizes below reach the widget as resize events.
    ASSERT_TRUE(showAndWait(&window));
    spinner.resize(50, 50);
    // While no size is set, the hint is the largest table side that fits: 50 gives 48, 20 gives 16
    // and 30 gives 24.
    EXPECT_EQ(spinner.sizeHint(), QSize(48, 48));
    spinner.resize(20, 20);
    EXPECT_EQ(spinner.sizeHint(), QSize(16, 16));
    spinner.resize(30, 30);
    EXPECT_EQ(spinner.sizeHint(), QSize(24, 24));

    // Once a size is set, resizing no longer changes the hint; 60 still gives 32.
    spinner.setSpinnerSize(2);
    spinner.resize(60, 60);
    EXPECT_EQ(spinner.sizeHint(), QSize(32, 32));
}

TEST_F(AnimationTest, FrameRateBelowOneIsRefusedWithAWarning)
{
    struct Case
    {
        int fps;
        int kept;
        bool warns;
    };
    // Rates of 0 and -5 are refused with a warning and keep the default of 12. Rates of 25 and 1
    // are kept without one.
    const Case cases[] = {{0, 12, true}, {-5, 12, true}, {25, 25, false}, {1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fps);
        CIxoSpinnerWidget spinner;
        // Collects Qt messages for the duration of each case.
        QtMessageCapture capture;
        spinner.setFrameRate(c.fps);
        EXPECT_EQ(spinner.frameRate(), c.kept);
        bool warned = false;
        // A warning is recognised by the function name in its text.
        for (const QString& line : capture.lines())
            warned = warned || line.contains(QStringLiteral("setFrameRate"));
        EXPECT_EQ(warned, c.warns);
    }
    // A refused rate leaves the animation running as before.
    CIxoSpinnerWidget spinner;
    spinner.setFrameRate(40);
    Steps steps(&spinner);
    spinner.start();
    // The refused rate comes after start; frames must keep coming at the 40 set before.
    spinner.setFrameRate(0);
    ASSERT_SOON_WITHIN(steps.seen.size() >= 3, 5000);
}

TEST_F(AnimationTest, FadeOutEndsAfterHalfASecondOfTicksAndLeavesNothingPainted)
{
    QWidget window;
    window.setAutoFillBackground(true);
    window.resize(60, 60);
    // A single 40x40 frame in a 60x60 widget.
    CIxoAnimationWidget animation(&window, numberedFrames(1, 40), false);
    animation.setGeometry(0, 0, 60, 60);
    ASSERT_TRUE(showAndWait(&window));
    EXPECT_FALSE(paintsNothing(&animation));
    saveScreenshot(&window, QStringLiteral("shown"));

    PaintCounter counter;
    // Installed only now so that only paints during the fade are counted.
    animation.installEventFilter(&counter);
    QSignalSpy completed(&animation, &CIxoAnimationWidget::fadeOutCompleted);
    animation.fadeOut();
    ASSERT_SOON_WITHIN(completed.count() == 1, 5000);
    // 12 frames per second: six ticks of 1/6 reach 0, the seventh ends it.
    EXPECT_EQ(counter.paints, 7);
    // The extra 200 ms shows that completion is reported once and does not repeat.
    QTest::qWait(200);
    EXPECT_EQ(completed.count(), 1);
    // When the fade ends, the widget is one flat colour again.
    EXPECT_TRUE(paintsNothing(&animation));
    saveScreenshot(&window, QStringLiteral("faded"));
}

TEST_F(AnimationTest, ClearedFramesPaintNothingAndDoNotStart)
{
    CIxoSpinnerWidget spinner;
    spinner.resize(48, 48);
    ASSERT_TRUE(showAndWait(&spinner));
    EXPECT_FALSE(paintsNothing(&spinner));
    spinner.start();
    // Clearing the frames while running also stops the animation.
    spinner.clearFrames();
    EXPECT_FALSE(spinner.isRunning());
    EXPECT_EQ(spinner.frameCount(), 0);
    // With no frames the size hint is 0x0.
    EXPECT_EQ(spinner.sizeHint(), QSize(0, 0));
    EXPECT_TRUE(paintsNothing(&spinner));
    // Start with no frames does nothing.
    spinner.start();
    EXPECT_FALSE(spinner.isRunning());

    // A single picture stands still.
    spinner.setPixmap(numberedFrames(1).first());
    // With one frame there is nothing to step through.
    spinner.start();
    Steps steps(&spinner);
    // At 12 frames per second, 250 ms would allow about three ticks, yet no step may be reported.
    QTest::qWait(250);
    EXPECT_TRUE(steps.seen.isEmpty());
    EXPECT_FALSE(paintsNothing(&spinner));
}

TEST_F(AnimationTest, SpinnerFramesArePictured)
{
    QWidget window;
    window.setAutoFillBackground(true);
    window.setPalette(QPalette(QColor(0x40, 0x60, 0x90)));
    auto* layout = new QHBoxLayout(&window);
    QList<CIxoSpinnerWidget*> spinners;
    for (int i = 0; i < 4; ++i) {
        // Only the last spinner gets true as the second argument, so the screenshot shows that
        // variant beside the three others.
        auto* spinner = new CIxoSpinnerWidget(nullptr, i == 3);
        spinner->setSpinnerSize(i);
        layout->addWidget(spinner);
        spinners << spinner;
    }
    ASSERT_TRUE(showAndWait(&window));
    saveScreenshot(&window, QStringLiteral("sizes-and-white"));
    // Spies on the first spinner only; the others stay still in the screenshot.
    QSignalSpy frames(spinners.first(), &CIxoAnimationWidget::frameChanged);
    spinners.first()->start();
    ASSERT_SOON_WITHIN(frames.count() >= 3, 5000);
    spinners.first()->stop();
    saveScreenshot(&window, QStringLiteral("running"));
}
