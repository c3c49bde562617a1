// The progress bar's busy sweep and the phased progress bar.

#include "UI-WidgetLibrary/Application/IxoPhasedProgressBar.h"
#include "UI-WidgetLibrary/Application/IxoProgressBar.h"

#include "tests/UI-WidgetLibrary/Application/ControlTestHelpers.h"

#include <QApplication>
#include <QMouseEvent>
#include <QVBoxLayout>

using namespace ControlTest;

namespace {

using ProgressBarTest = WidgetTest;

// The busy positions the bar asked the style to draw, in order.
QList<float> sweepPositions(const CRecordingTestStyle* style, const QWidget* bar)
{
    QList<float> positions;
    for (const Record& r : drawnBy(style, Kind::Control, QStyle::CE_ProgressBar, bar)) {
        if (const auto* option = r.optionAs<CProgressBarStyleOption>())
            positions << option->busyPosition;
    }
    return positions;
}

// The sweep steps between consecutive paints: every one the same 0.01.
void expectSteadySteps(const QList<float>& positions, int from, int to)
{
    for (int i = from + 1; i < to; ++i)
        ASSERT_NEAR(positions.at(i) - positions.at(i - 1), 0.01f, 1e-4f) << "step " << i;
}

const CPhasedProgressBarStyleOption* lastPhasedOption(CRecordingTestStyle* style, QWidget* bar)
{
    paintNow(style, bar);
    const QList<Record> drawn = drawnBy(style, Kind::Control, QStyle::CE_ProgressBar, bar);
    return drawn.isEmpty() ? nullptr : drawn.last().optionAs<CPhasedProgressBarStyleOption>();
}

void sendMove(QWidget* widget, const QPoint& pos)
{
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
    testStyle()->clearRecords();
    ASSERT_TRUE(showAndWait(&bar));

    // Through the first sweep, its rest and into the second sweep.
    ASSERT_SOON_WITHIN(sweepPositions(testStyle(), &bar).count(-0.5f) == 1
                                 && sweepPositions(testStyle(), &bar).last() > -0.3f,
                             8000);
    // Each step paints once; other paints (the show) repeat a position.
    QList<float> positions;
    for (float position : sweepPositions(testStyle(), &bar)) {
        if (positions.isEmpty() || positions.last() != position)
            positions << position;
    }
    // The first sweep starts at 0.0 (a busy machine may paint first after
    // a step or two).
    const float first = positions.first();
    ASSERT_GE(first, 0.0f);
    ASSERT_LT(first, 0.1f);
    const int reset = positions.indexOf(-0.5f);
    // From 0.0 past 1.0 in 101 steps of 0.01; the step past 1.0 paints -0.5.
    EXPECT_EQ(reset, 101 - qRound(first / 0.01f));
    EXPECT_GT(positions.at(reset - 1), 0.99f);
    expectSteadySteps(positions, 0, reset);
    expectSteadySteps(positions, reset, positions.size());

    const auto* option = drawnBy(testStyle(), Kind::Control, QStyle::CE_ProgressBar, &bar).last().optionAs<CProgressBarStyleOption>();
    ASSERT_NE(option, nullptr);
    EXPECT_TRUE(option->busy);
    EXPECT_FALSE(option->textVisible);
    EXPECT_EQ(option->progress, 40);
    EXPECT_TRUE(bar.isBusy());
    saveScreenshot(&bar, QStringLiteral("busy"));
}

TEST_F(ProgressBarTest, SweepKeepsItsPaceAfterTenShows)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    CIxoProgressBar bar;
    bar.setValue(70);
    layout->addWidget(&bar);
    ASSERT_TRUE(showAndWait(&window));
    for (int i = 0; i < 10; ++i) {
        bar.hide();
        bar.show();
    }
    testStyle()->clearRecords();
    ASSERT_SOON_WITHIN(sweepPositions(testStyle(), &bar).size() >= 30, 5000);
    const QList<float> positions = sweepPositions(testStyle(), &bar);
    int sweeping = 0;
    for (int i = 1; i < positions.size(); ++i) {
        if (positions.at(i - 1) < 0.0f && positions.at(i) == -0.5f)
            continue;
        if (positions.at(i) == -0.5f || positions.at(i) == positions.at(i - 1))
            continue; // the reset, or a repaint between steps
        EXPECT_NEAR(positions.at(i) - positions.at(i - 1), 0.01f, 1e-4f) << "paint " << i;
        ++sweeping;
    }
    EXPECT_GT(sweeping, 20);
    saveScreenshot(&window, QStringLiteral("after-ten-shows"));
}

TEST_F(ProgressBarTest, BusyTimeoutReadsBackInSecondsAndNeverStopsTheSweep)
{
    struct Case
    {
        int seconds;
        int readBack;
    };
    const Case cases[] = {{0, 0}, {5, 5}, {3, 3}, {-2, -2}};
    CIxoProgressBar bar;
    EXPECT_EQ(bar.busyTimeout(), 3);
    ASSERT_TRUE(showAndWait(&bar));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        bar.setBusyTimeout(c.seconds);
        EXPECT_EQ(bar.busyTimeout(), c.readBack);
        testStyle()->clearRecords();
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
    hoverOver(&bar, QPoint(295, 15));
    ASSERT_SOON(bar.underMouse());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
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

    QTest::mouseMove(&window, QPoint(5, 55));
    ASSERT_SOON(!bar.underMouse());
    const CPhasedProgressBarStyleOption* option = lastPhasedOption(testStyle(), &bar);
    EXPECT_FALSE(option->state & QStyle::State_MouseOver);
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
    bar.setPhaseList({});
    EXPECT_EQ(bar.phaseList(), (QStringList{"Download", "Verify"}));
    bar.setPhaseText(3, QStringLiteral("A considerably longer phase name"));
    EXPECT_EQ(bar.phaseText(3), QStringLiteral("A considerably longer phase name"));
    EXPECT_TRUE(bar.phaseText(2).isEmpty());
    EXPECT_EQ(bar.phaseList().size(), 3);
    const int widest = bar.fontMetrics().horizontalAdvance(QStringLiteral("A considerably longer phase name"));
    EXPECT_GE(bar.sizeHint().width(), 4 * widest);
    EXPECT_GE(bar.minimumSizeHint().width(), 4 * widest);
    // A huge range does not overflow the width.
    bar.setRange(0, 2000000000);
    EXPECT_GT(bar.sizeHint().width(), 0);

    bar.setColor(CIxoPhasedProgressBar::Dark);
    bar.setRange(0, 4);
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
        EXPECT_EQ(option->rect, bar->rect());
    }
    saveScreenshot(&window, QStringLiteral("light-and-dark"));
    light.setEnabled(false);
    paintNow(testStyle(), &light);
    EXPECT_FALSE(lastPhasedOption(testStyle(), &light)->state & QStyle::State_Enabled);
    EXPECT_TRUE(lastPhasedOption(testStyle(), &dark)->state & QStyle::State_Enabled);
    saveScreenshot(&window, QStringLiteral("disabled"));
}
