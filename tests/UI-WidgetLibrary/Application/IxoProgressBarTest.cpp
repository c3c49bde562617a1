// The progress bar's busy sweep and the phased progress bar.

#include "UI-WidgetLibrary/Application/IxoPhasedProgressBar.h"
#include "UI-WidgetLibrary/Application/IxoProgressBar.h"

#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

using namespace ControlTest;

namespace {

using ProgressBarTest = WidgetTest;

// The busy positions the bar asked the style to draw, in order.
QList<float> sweepPositions(const CRecordingTestStyle* style, const QWidget* bar)
{
    QList<float> positions;
    // Other records for the same bar are skipped; only a progress-bar option carries a busy
    // position.
    for (const Record& r : drawnBy(style, Kind::Control, QStyle::CE_ProgressBar, bar)) {
        if (const auto* option = r.optionAs<CProgressBarStyleOption>())
            positions << option->busyPosition;
    }
    return positions;
}

// The sweep moves in steps of 0.01 and is drawn at most 30 times a second,
// each frame where the sweep stands by then: between consecutive paints it
// moves forward by whole steps.
void expectWholeSteps(const QList<float>& positions, int from, int to)
{
    // Each paint is compared with the one before it. A difference of 0.03 gives 3.0 steps and
    // passes; 0.025 gives 2.5 and fails the whole-step check; a difference of 0 fails the first
    // check, since every paint must move at least one step.
    for (int i = from + 1; i < to; ++i) {
        const float steps = (positions.at(i) - positions.at(i - 1)) / 0.01f;
        ASSERT_GE(steps, 0.99f) << "paint " << i;
        ASSERT_NEAR(steps, qRound(steps), 0.02f) << "paint " << i;
    }
}

// Paints of the bar during the next milliseconds, counted as they come.
int paintsWithin(const CRecordingTestStyle* style, const QWidget* bar, int milliseconds)
{
    // Counts from the records already there, so earlier paints are left out; the local event loop
    // lets timers and paints run for the given time.
    const int before = drawnBy(style, Kind::Control, QStyle::CE_ProgressBar, bar).size();
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
    return drawnBy(style, Kind::Control, QStyle::CE_ProgressBar, bar).size() - before;
}

// Counts the timer events that reach any object of the program, but for
// the one timer that ends the wait.
class CTimerEventCounter : public QObject
{
public:
    int count = 0;
    QStringList receivers;
    const QObject* ignored = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The timer that ends the wait is left out, or the measurement itself would count as one.
        if (event->type() == QEvent::Timer && watched != ignored) {
            ++count;
            // Class names are kept so a failure names the objects that still got timer events.
            receivers << QString::fromLatin1(watched->metaObject()->className());
        }
        // Returning false passes every event on; the filter only counts.
        return false;
    }
};

const CPhasedProgressBarStyleOption* lastPhasedOption(CRecordingTestStyle* style, QWidget* bar)
{
    // Paints first so the last record shows the bar's current state.
    paintNow(style, bar);
    const QList<Record> drawn = drawnBy(style, Kind::Control, QStyle::CE_ProgressBar, bar);
    // Null when nothing was drawn or the last option is not the phased kind.
    return drawn.isEmpty() ? nullptr : drawn.last().optionAs<CPhasedProgressBarStyleOption>();
}

void sendMove(QWidget* widget, const QPoint& pos)
{
    // A move with no button pressed, sent straight to the widget, so no real cursor is needed.
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

} // namespace

TEST_F(ProgressBarTest, FirstSweepRunsFromZeroRestsThenSweepsFromMinusAHalf)
{
    CIxoProgressBar bar;
    bar.setRange(0, 100);
    bar.setValue(40);
    bar.resize(300, 20);
    EXPECT_EQ(bar.property("com_brelt_qstyleRole").toString(), QStringLiteral("ixo.commonuilibrary.progressbar"));
    EXPECT_EQ(bar.property("com_brelt_fontRole").toString(), QStringLiteral("widgetlibrary.progressbar.normal.label"));
    // Cleared before the show so the positions come from this bar's sweep alone.
    testStyle()->clearRecords();
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(showAndWait(&bar));

    // Through the first sweep, its rest and into the second sweep.
    ASSERT_SOON_WITHIN(sweepPositions(testStyle(), &bar).count(-0.5f) == 1
                                 && sweepPositions(testStyle(), &bar).last() > -0.3f,
                             8000);
    // The first sweep (101 steps of 3 ms) and the rest of 2 s.
    EXPECT_GE(clock.elapsed(), 2300);
    // Other paints (the show) repeat a position.
    QList<float> positions;
    // Only changes are kept: a position equal to the one before is a repaint, not a step.
    for (float position : sweepPositions(testStyle(), &bar)) {
        if (positions.isEmpty() || positions.last() != position)
            positions << position;
    }
    // The first sweep starts at 0.0 (a busy machine may paint first after
    // a step or two).
    const float first = positions.first();
    ASSERT_GE(first, 0.0f);
    // The upper bound leaves room for twenty missed steps of 0.01 before the first paint.
    ASSERT_LT(first, 0.2f);
    // From 0.0 past 1.0 by steps of 0.01; the step past 1.0 paints -0.5.
    const int reset = positions.indexOf(-0.5f);
    // A reset index above zero means the first sweep painted at least one position before the
    // reset.
    ASSERT_GT(reset, 0);
    // The last position of the first sweep is at most 1.0; the step that would pass 1.0 is drawn
    // as -0.5.
    EXPECT_LE(positions.at(reset - 1), 1.0f);
    // The sweeps are checked apart, because the jump from near 1.0 down to -0.5 is not a forward
    // step.
    expectWholeSteps(positions, 0, reset);
    expectWholeSteps(positions, reset, positions.size());

    // The latest option is busy, hides its text and still carries the value 40 set above.
    const auto* option = drawnBy(testStyle(), Kind::Control, QStyle::CE_ProgressBar, &bar).last().optionAs<CProgressBarStyleOption>();
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(option->busy);
    EXPECT_FALSE(option->textVisible);
    EXPECT_EQ(option->progress, 40);
    EXPECT_TRUE(bar.isBusy());
    saveScreenshot(&bar, QStringLiteral("busy"));
}

TEST_F(ProgressBarTest, SweepPaintsAtMostThirtyTimesASecondAlsoAfterTenShows)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    CIxoProgressBar bar;
    bar.setValue(70);
    layout->addWidget(&bar);
    ASSERT_TRUE(showAndWait(&window));
    // A second is long enough for a sweep and part of a rest; the bar
    // paints only for its sweep, never for nothing.
    EXPECT_LE(paintsWithin(testStyle(), &bar, 1000), 30);
    // Ten rounds of hiding and showing must not lift the paint rate above the same limit.
    for (int i = 0; i < 10; ++i) {
        bar.hide();
        bar.show();
    }
    testStyle()->clearRecords();
    EXPECT_LE(paintsWithin(testStyle(), &bar, 1000), 30);
    const QList<float> positions = sweepPositions(testStyle(), &bar);
    // Fewer than three paints in a second means the sweep stopped after the shows.
    ASSERT_GE(positions.size(), 3) << "the sweep stopped";
    for (int i = 1; i < positions.size(); ++i) {
        if (positions.at(i) == -0.5f || positions.at(i) == positions.at(i - 1))
            continue; // the reset, or a repaint between steps
        const float steps = (positions.at(i) - positions.at(i - 1)) / 0.01f;
        EXPECT_GE(steps, 0.99f) << "paint " << i;
        EXPECT_NEAR(steps, qRound(steps), 0.02f) << "paint " << i;
    }
    saveScreenshot(&window, QStringLiteral("after-ten-shows"));
}

TEST_F(ProgressBarTest, AHiddenBarWakesNothingAndSweepsAgainWhenShown)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* bar = new CIxoProgressBar(&window);
    bar->setValue(30);
    layout->addWidget(bar);
    ASSERT_TRUE(showAndWait(&window));
    // The sweep has visibly started before anything is hidden.
    ASSERT_SOON(sweepPositions(testStyle(), bar).size() >= 3);

    struct Case
    {
        const char* name;
        std::function<void()> hide;
        std::function<void()> show;
    };
    // Both hiding the bar and hiding its window must leave the program without timer events.
    const Case cases[] = {
        {"the bar hidden", [bar] { bar->hide(); }, [bar] { bar->show(); }},
        {"its window hidden", [&window] { window.hide(); }, [&window] { window.show(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.hide();
        // Longer than a sweep and its rest together.
        CTimerEventCounter counter;
        QEventLoop loop;
        QTimer end;
        end.setSingleShot(true);
        QObject::connect(&end, &QTimer::timeout, &loop, &QEventLoop::quit);
        // The end timer is set as ignored before the filter goes in, so its timeout is never
        // counted.
        counter.ignored = &end;
        // Installed on the application object, the filter sees timer events for every object in
        // the program, not only the bar's.
        qApp->installEventFilter(&counter);
        // 2600 ms against a sweep of 101 steps of 3 ms plus a 2 s rest, about 2.3 s.
        end.start(2600);
        loop.exec();
        qApp->removeEventFilter(&counter);
        EXPECT_EQ(counter.count, 0) << "timer events while nothing is shown: "
                                    << qPrintable(counter.receivers.join(QLatin1Char(' ')));

        c.show();
        // Records are cleared only after the window is exposed again, so the three positions
        // awaited next come from after the reshow.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        testStyle()->clearRecords();
        ASSERT_SOON_WITHIN(sweepPositions(testStyle(), bar).size() >= 3, 5000);
    }
}

// An installation reports its progress far more often than a screen shows
// it: each new value is drawn with the next frame, not at once.
TEST_F(ProgressBarTest, NewValuesAreDrawnWithTheNextFrameNotEachAtOnce)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* bar = new CIxoProgressBar(&window);
    bar->setRange(0, 10000);
    bar->setMinimumWidth(400);
    layout->addWidget(bar);
    ASSERT_TRUE(showAndWait(&window));
    testStyle()->clearRecords();
    // 101 values from 0 to 10000 in steps of 100, all set without running the event loop.
    for (int value = 0; value <= 10000; value += 100)
        bar->setValue(value);
    // Nothing may be drawn inside setValue; drawing waits for the next frame.
    EXPECT_EQ(drawnBy(testStyle(), Kind::Control, QStyle::CE_ProgressBar, bar).size(), 0)
        << "a value was drawn before the event loop ran";
    EXPECT_EQ(bar->value(), 10000);
    ASSERT_SOON(!drawnBy(testStyle(), Kind::Control, QStyle::CE_ProgressBar, bar).isEmpty());
    const QList<Record> drawn = drawnBy(testStyle(), Kind::Control, QStyle::CE_ProgressBar, bar);
    const auto* option = drawn.last().optionAs<CProgressBarStyleOption>();
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->progress, 10000) << "the last value is the one drawn";
    saveScreenshot(&window, QStringLiteral("full-after-many-values"));
}

TEST_F(ProgressBarTest, BusyTimeoutReadsBackInSecondsAndNeverStopsTheSweep)
{
    struct Case
    {
        int seconds;
        int readBack;
    };
    // Each timeout reads back as given, zero and negative ones included, and none of them stops
    // the sweep.
    const Case cases[] = {{0, 0}, {5, 5}, {3, 3}, {-2, -2}};
    CIxoProgressBar bar;
    // The timeout is 3 seconds before any setter call.
    EXPECT_EQ(bar.busyTimeout(), 3);
    ASSERT_TRUE(showAndWait(&bar));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        bar.setBusyTimeout(c.seconds);
        EXPECT_EQ(bar.busyTimeout(), c.readBack);
        testStyle()->clearRecords();
        // Records are cleared per case, so five fresh positions show the sweep still runs after
        // each new timeout.
        ASSERT_SOON_WITHIN(sweepPositions(testStyle(), &bar).size() >= 5, 5000);
        EXPECT_TRUE(bar.isBusy());
    }
}

TEST_F(ProgressBarTest, PhasedBarShowsOneSegmentPerUnitOfRangeAtMost)
{
    struct Case
    {
        int maximum;
        int names;
        int segments;
    };
    // Segments are the smaller of range and name count: 5 names over range 3 give 3, 3 names over
    // range 10 give 3, range 0 gives none. The option still carries every name.
    const Case cases[] = {{3, 5, 3}, {10, 3, 3}, {0, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maximum);
        CIxoPhasedProgressBar bar;
        bar.setRange(0, c.maximum);
        QStringList names;
        for (int i = 0; i < c.names; ++i)
            names << QStringLiteral("Phase %1").arg(i + 1);
        bar.setPhaseList(names);
        const CPhasedProgressBarStyleOption* option = lastPhasedOption(testStyle(), &bar);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->hovered.size(), c.segments);
        EXPECT_EQ(option->phases.size(), c.names);
        EXPECT_FALSE(option->dark);
    }
}

TEST_F(ProgressBarTest, PhasedBarHighlightsTheSegmentUnderTheMouse)
{
    struct Case
    {
        const char* name;
        Qt::LayoutDirection direction;
        int x;
        int flagged; // -1: none
    };
    // The bar is 300 pixels wide with 3 segments of about 100 each: x 295 lies in the last, 3 in
    // the first, 150 in the middle. Right to left mirrors the order, so 295 flags segment 0.
    // Points outside the bar flag none.
    const Case cases[] = {
        {"right end", Qt::LeftToRight, 295, 2},
        {"left end", Qt::LeftToRight, 3, 0},
        {"middle", Qt::LeftToRight, 150, 1},
        {"right end, right to left", Qt::RightToLeft, 295, 0},
        {"dragged far beyond the left edge", Qt::LeftToRight, -150, -1},
        {"dragged beyond the right edge", Qt::LeftToRight, 340, -1},
    };
    QWidget window;
    window.resize(320, 60);
    CIxoPhasedProgressBar bar(&window);
    bar.setRange(0, 3);
    bar.setValue(1);
    bar.setPhaseList({QStringLiteral("Prepare"), QStringLiteral("Install"), QStringLiteral("Finish")});
    bar.setGeometry(10, 10, 300, 30);
    ASSERT_TRUE(showAndWait(&window));
    // A real hover first, so the bar is under the mouse before the synthetic moves are sent.
    hoverOver(&bar, QPoint(295, 15));
    ASSERT_SOON(bar.underMouse());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The direction is set before each move, so the hovered segment is worked out for that
        // direction.
        bar.setLayoutDirection(c.direction);
        sendMove(&bar, QPoint(c.x, 15));
        const CPhasedProgressBarStyleOption* option = lastPhasedOption(testStyle(), &bar);
        ASSERT_NE(option, nullptr);
        ASSERT_EQ(option->hovered.size(), 3);
        EXPECT_TRUE(option->state & QStyle::State_MouseOver);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(option->hovered.at(i), i == c.flagged) << i;
    }
    bar.setLayoutDirection(Qt::LeftToRight);
    sendMove(&bar, QPoint(150, 15));
    saveScreenshot(&window, QStringLiteral("hovered"));

    // A real move to a point inside the window but below the bar ends the hover.
    QTest::mouseMove(&window, QPoint(5, 55));
    ASSERT_SOON(!bar.underMouse());
    const CPhasedProgressBarStyleOption* option = lastPhasedOption(testStyle(), &bar);
    EXPECT_FALSE(option->state & QStyle::State_MouseOver);
    // Once the mouse has left, no segment keeps its hover flag.
    EXPECT_FALSE(option->hovered.contains(true));
}

TEST_F(ProgressBarTest, PhasedBarKeepsItsPhasesOnAnEmptyListAndWidensForTheirNames)
{
    CIxoPhasedProgressBar bar;
    EXPECT_EQ(bar.property("com_brelt_qstyleRole").toString(), QStringLiteral("ixo.commonuilibrary.progressbar.phased"));
    EXPECT_EQ(bar.property("com_brelt_fontRole").toString(), QStringLiteral("widgetlibrary.progressbar.phased.label"));
    EXPECT_EQ(bar.color(), CIxoPhasedProgressBar::Light);
    bar.setRange(0, 4);
    bar.setPhaseList({QStringLiteral("Download"), QStringLiteral("Verify")});
    // An empty list is ignored, so the two names set before stay.
    bar.setPhaseList({});
    EXPECT_EQ(bar.phaseList(), (QStringList{"Download", "Verify"}));
    // Phase 3 is named on its own: phase 2 stays without a name, and the list grows by one entry
    // only, to three.
    bar.setPhaseText(3, QStringLiteral("A considerably longer phase name"));
    EXPECT_EQ(bar.phaseText(3), QStringLiteral("A considerably longer phase name"));
    EXPECT_TRUE(bar.phaseText(2).isEmpty());
    EXPECT_EQ(bar.phaseList().size(), 3);
    const int widest = bar.fontMetrics().horizontalAdvance(QStringLiteral("A considerably longer phase name"));
    // With range 4 both hints leave room for four segments, each as wide as the longest name.
    EXPECT_GE(bar.sizeHint().width(), 4 * widest);
    EXPECT_GE(bar.minimumSizeHint().width(), 4 * widest);
    // A huge range does not overflow the width.
    bar.setRange(0, 2000000000);
    EXPECT_GT(bar.sizeHint().width(), 0);

    bar.setColor(CIxoPhasedProgressBar::Dark);
    bar.setRange(0, 4);
    // The dark colour reaches the style through the option's dark flag.
    EXPECT_TRUE(lastPhasedOption(testStyle(), &bar)->dark);
}

TEST_F(ProgressBarTest, PhasedBarsArePictured)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    CIxoPhasedProgressBar light;
    CIxoPhasedProgressBar dark;
    dark.setColor(CIxoPhasedProgressBar::Dark);
    for (CIxoPhasedProgressBar* bar : {&light, &dark}) {
        bar->setRange(0, 3);
        bar->setValue(2);
        bar->setPhaseList({QStringLiteral("Prepare"), QStringLiteral("Install"), QStringLiteral("Finish")});
        layout->addWidget(bar);
    }
    window.resize(360, 90);
    ASSERT_TRUE(showAndWait(&window));
    // What the pictures show: each bar at two of three phases, with their
    // names, in its own look.
    for (CIxoPhasedProgressBar* bar : {&light, &dark}) {
        paintNow(testStyle(), bar);
        const CPhasedProgressBarStyleOption* option = lastPhasedOption(testStyle(), bar);
        ASSERT_NE(option, nullptr);
        EXPECT_EQ(option->progress, 2);
        EXPECT_EQ(option->maximum, 3);
        EXPECT_EQ(option->phases.values(), (QStringList{"Prepare", "Install", "Finish"}));
        EXPECT_EQ(option->dark, bar == &dark);
        // The option covers the whole bar.
        EXPECT_EQ(option->rect, bar->rect());
    }
    saveScreenshot(&window, QStringLiteral("light-and-dark"));
    light.setEnabled(false);
    paintNow(testStyle(), &light);
    // Only the disabled bar loses State_Enabled; its neighbour keeps it.
    EXPECT_FALSE(lastPhasedOption(testStyle(), &light)->state & QStyle::State_Enabled);
    EXPECT_TRUE(lastPhasedOption(testStyle(), &dark)->state & QStyle::State_Enabled);
    saveScreenshot(&window, QStringLiteral("disabled"));
}
