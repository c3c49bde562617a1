/*
 * Tests the fade, bounce and colour-morph effects by driving their QTimeLine objects, either moved
 * by hand with setCurrentTime on a linear time line or left to run until its finished signal. The
 * window and widget fades turn frames 0 to 255 into opacity, show their target when a fade starts,
 * and leave it hidden at full opacity after a fade out. The pixmap bouncer scales a picture along
 * a 200-frame time line between its scale limits, and the colour morpher blends two colours by the
 * frame number it is given. Each effect is parented to a widget or object that deletes it and its
 * time line.
 */
#include "UI-WidgetLibrary/Application/IxoEffects.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeLine>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// A time line the test moves by hand: linear, so frames follow the time.
QTimeLine* handTimeLine(QObject* owner, int milliseconds)
{
    // Parenting to the owner puts the time line under Qt's parent deletion, and the effect under
    // test receives it ready-made instead of making its own.
    auto* timeLine = new QTimeLine(milliseconds, owner);
    // Linear easing makes the frame proportional to the time, which the tests rely on: on a 1000
    // ms line with 200 frames, 500 ms is frame 100.
    timeLine->setEasingCurve(QEasingCurve::Linear);
    return timeLine;
}

} // namespace

TEST(IxoWindowFade, FadesAWindowInFromZeroToFullOpacity)
{
    QWidget window;
    // Heap-allocated and parented to the window, the effect is deleted with it; the parent check
    // shows the constructor passes the window on to QObject.
    auto* fade = new CWindowFadeEffect(&window);
    ASSERT_EQ(fade->parent(), &window);
    // The one-argument constructor gives the effect a time line of 300 ms running to frame 255,
    // the number the opacity is divided by.
    EXPECT_EQ(fade->timeLine()->duration(), 300);
    EXPECT_EQ(fade->timeLine()->endFrame(), 255);

    // Direction 0 fades in: startFade shows the window at once and sets its opacity to 0 before
    // any frame arrives.
    fade->setDirection(0);
    fade->startFade(300);
    EXPECT_TRUE(window.isVisible());
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 0.0);
    EXPECT_TRUE(fade->isRunning());
    EXPECT_FALSE(fade->isFadingOut());

    // Half way the opacity is the frame over 255.
    fade->timeLine()->setCurrentTime(150);
    const int middle = fade->timeLine()->currentFrame();
    EXPECT_GT(middle, 0);
    EXPECT_LT(middle, 255);
    EXPECT_NEAR(window.windowOpacity(), middle / 255.0, 0.005);

    // This is the effect's own time line, not a hand-driven one, so the test waits up to 2 s of
    // real time for it to finish at frame 255, where 255 / 255 gives full opacity.
    QSignalSpy finished(fade->timeLine(), &QTimeLine::finished);
    ASSERT_TRUE(finished.wait(2000));
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);
    EXPECT_TRUE(window.isVisible());
}

TEST(IxoWindowFade, AWindowFadedOutIsHiddenWithFullOpacityAgain)
{
    QWidget window;
    window.show();
    CWindowFadeEffect fade(&window, handTimeLine(&window, 300));
    // Direction 1 fades out from full opacity; the window stays shown while frames above 0 remain.
    fade.setDirection(1);
    fade.startFade(300);
    EXPECT_TRUE(fade.isFadingOut());
    EXPECT_TRUE(window.isVisible());

    fade.timeLine()->setCurrentTime(150);
    EXPECT_TRUE(window.isVisible());
    EXPECT_NEAR(window.windowOpacity(), fade.timeLine()->currentFrame() / 255.0, 0.005);

    // Moving the hand time line to time 0 delivers frame 0, at which the effect hides the window
    // and puts its opacity back to 1.0, so showing it again later does not leave it invisible.
    fade.timeLine()->setCurrentTime(0);
    EXPECT_FALSE(window.isVisible());
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);
}

TEST(IxoWindowFade, AFadeStartedWhileRunningOnlyChangesTheDuration)
{
    QWidget window;
    CWindowFadeEffect fade(&window, handTimeLine(&window, 300));
    // The first startFade starts the time line; the second, arriving while it runs, only resets
    // the duration and keeps the current time of 120 ms.
    fade.startFade(300);
    fade.timeLine()->setCurrentTime(120);
    fade.startFade(1000);
    EXPECT_EQ(fade.timeLine()->duration(), 1000);
    EXPECT_EQ(fade.timeLine()->currentTime(), 120);
    EXPECT_TRUE(fade.isRunning());

    // A refused duration leaves the time line as it was.
    fade.startFade(0);
    EXPECT_EQ(fade.timeLine()->duration(), 1000);
}

// Turned round before its first frame the time line never reports frame 0
// again; the window still ends hidden and fully opaque.
TEST(IxoWindowFade, AFadeInTurnedRoundAtOnceStillEndsHidden)
{
    QWidget window;
    CWindowFadeEffect fade(&window);
    fade.startFade(300);
    ASSERT_TRUE(window.isVisible());
    // Switching to direction 1 right after startFade lets the time line run back from time 0 with
    // no frame change, so the hide seen after finished does not depend on a frame-0 update.
    fade.setDirection(1);
    QSignalSpy finished(fade.timeLine(), &QTimeLine::finished);
    ASSERT_TRUE(finished.wait(2000));
    EXPECT_FALSE(window.isVisible());
    EXPECT_DOUBLE_EQ(window.windowOpacity(), 1.0);
}

TEST(IxoFadeEffect, WritesTheFadedValueAndHidesItsWidgetAtTheEndOfAFadeOut)
{
    QWidget widget;
    qreal opacity = 0.5;
    // The effect writes its opacity through this pointer instead of into a window, so the variable
    // has to outlive the effect; startFade overwrites the starting 0.5 with 0.
    CFadeEffect fade(&widget, &opacity);
    fade.startFade(300);
    EXPECT_DOUBLE_EQ(opacity, 0.0);
    EXPECT_TRUE(widget.isVisible());
    // The time line is found as the effect's QObject child; the same spy then serves both runs,
    // each wait returning on the next finished signal.
    QSignalSpy finished(fade.findChild<QTimeLine*>(), &QTimeLine::finished);
    ASSERT_TRUE(finished.wait(2000));
    EXPECT_DOUBLE_EQ(opacity, 1.0);

    // A fade out over 100 ms ends with the widget hidden and the written value reset to 1.0, as
    // with the window fade.
    fade.setDirection(1);
    fade.startFade(100);
    ASSERT_TRUE(finished.wait(2000));
    EXPECT_FALSE(widget.isVisible());
    EXPECT_DOUBLE_EQ(opacity, 1.0);
}

TEST(IxoPixmapBouncer, ScalesThePictureAlongItsBounce)
{
    QObject owner;
    QTimeLine* timeLine = handTimeLine(&owner, 1000);
    CPixmapBouncer bouncer(&owner, timeLine);
    QPixmap source(100, 60);
    source.fill(Qt::darkCyan);
    bouncer.setPixmap(source);
    QSignalSpy updated(&bouncer, &CPixmapBouncer::pixmapUpdated);
    bouncer.bounce(1000);
    EXPECT_EQ(timeLine->endFrame(), 200);

    struct Step {
        int time; // of 1000 ms, frame = time / 5
        QSize size;
    };
    // f = frame / 200: 0.05 -> 0.49, 0.25 -> 0.85, 0.5 and 0.7 -> 1.3, 0.9 -> 1.15, 1.0 -> 1.0;
    // the aspect ratio is kept within the rounded box (49 x 29 gives 48 x 29).
    const Step steps[] = {{50, QSize(48, 29)},  {250, QSize(85, 51)},  {500, QSize(130, 78)},
                          {700, QSize(130, 78)}, {900, QSize(115, 69)}, {1000, QSize(100, 60)}};
    // Each setCurrentTime changes the frame, so the bouncer rebuilds its current picture and emits
    // pixmapUpdated once per step: six steps, six signals.
    for (const Step& step : steps) {
        timeLine->setCurrentTime(step.time);
        EXPECT_EQ(bouncer.currentPixmap().size(), step.size) << "at " << step.time << " ms";
    }
    EXPECT_EQ(updated.count(), 6);
    // The source picture keeps its own size; only currentPixmap is scaled.
    EXPECT_EQ(bouncer.pixmap().size(), QSize(100, 60));
}

TEST(IxoPixmapBouncer, ScaleLimitsChangeTheBounce)
{
    QObject owner;
    QTimeLine* timeLine = handTimeLine(&owner, 1000);
    CPixmapBouncer bouncer(&owner, timeLine);
    QPixmap source(100, 100);
    source.fill(Qt::red);
    bouncer.setPixmap(source);
    // With limits 0.5 and 1.5, frame 1 (f = 0.005) already gives 51 x 51 from the 100 x 100
    // source, and 600 ms, frame 120 with f = 0.6, reaches the maximum, 1.5 x 100 = 150.
    bouncer.setMinimumScale(0.5);
    bouncer.setMaximumScale(1.5);
    bouncer.bounce(1000);
    timeLine->setCurrentTime(5); // frame 1: f = 0.005
    EXPECT_EQ(bouncer.currentPixmap().size(), QSize(51, 51));
    timeLine->setCurrentTime(600);
    EXPECT_EQ(bouncer.currentPixmap().size(), QSize(150, 150));
}

TEST(IxoColorMorpher, MovesFromTheStartToTheEndColour)
{
    QObject owner;
    CColorMorpher morpher(&owner);
    // The end colour also lowers alpha, so the morph covers all four components.
    morpher.setColors(QColor(255, 0, 0, 255), QColor(0, 0, 255, 55));
    QSignalSpy updated(&morpher, &CColorMorpher::colorUpdated);

    // Worked: the step per frame is 255 / 100 = 2.55 for red and blue and 200 / 100 = 2 for alpha;
    // at frame 50 blue is int(127.5) = 127, red 255 - 127 = 128 and alpha 255 - 100 = 155.
    const struct {
        int frame;
        QColor colour;
    } steps[] = {{0, QColor(255, 0, 0, 255)},
                 {50, QColor(128, 0, 127, 155)},
                 // 100 x 2.55 is a hair below 255 in doubles, and the product is truncated.
                 {100, QColor(1, 0, 254, 55)}};
    for (const auto& step : steps) {
        // updateColor is called directly with each frame, so no time line runs; three calls give
        // three colorUpdated signals.
        morpher.updateColor(step.frame);
        EXPECT_EQ(morpher.currentColor(), step.colour) << "frame " << step.frame;
    }
    EXPECT_EQ(updated.count(), 3);
}

// A time line from 20 to 100: the formula counts the frame number itself,
// so the colour starts off the start colour and would end beyond the end
// colour; each component stays within 0..255.
TEST(IxoColorMorpher, KeepsComponentsInRangeOnATimeLineNotStartingAtZero)
{
    QObject owner;
    auto* timeLine = new QTimeLine(500, &owner);
    // With frames 20 to 100 the step is 255 / 80 = 3.1875; frame 100 gives 318.75, past 255, so
    // blue is held at 255 and red at 0.
    timeLine->setFrameRange(20, 100);
    CColorMorpher morpher(&owner, timeLine);
    morpher.setColors(QColor(255, 0, 0), QColor(0, 0, 255));

    morpher.updateColor(20);
    EXPECT_EQ(morpher.currentColor(), QColor(255 - 63, 0, 63)); // 20 x 3.1875
    morpher.updateColor(100);
    const QColor end = morpher.currentColor();
    EXPECT_TRUE(end.isValid());
    EXPECT_EQ(end, QColor(0, 0, 255));
}
