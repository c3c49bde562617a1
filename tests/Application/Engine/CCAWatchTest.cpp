/*
 * Checks CCAWatch's ticking thread: with an interval of 1 it emits notify once after at least 900
 * ms, ends on requestStop so wait returns within 500 ms, emits nothing more once stopped, and
 * ticks again after a second startTicking. Built without a controller, its thread ends at once.
 */
#include "Application/Engine/CCAWatch.h"
#include "Application/Engine/CInstallationController.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>

TEST(CCAWatchTest, TicksOncePerIntervalUntilAskedToStop)
{
    CInstallationController controller;
    CCAWatch watch(&controller, 1);
    std::atomic<int> ticks{0};
    // A direct connection runs the lambda in whichever thread emits notify, so no event loop is
    // needed; the counter is atomic because the test thread reads it meanwhile.
    QObject::connect(&watch, &CCAWatch::notify, &watch, [&] { ++ticks; }, Qt::DirectConnection);

    QElapsedTimer timer;
    timer.start();
    watch.startTicking();
    while (ticks.load() == 0 && timer.elapsed() < 5000)
        QThread::msleep(10);
    EXPECT_EQ(ticks.load(), 1);
    EXPECT_GE(timer.elapsed(), 900);

    watch.requestStop();
    ASSERT_TRUE(watch.wait(500));
    const int ticked = ticks.load();

    // Stopped, it ticks no more.
    QThread::msleep(1200);
    EXPECT_EQ(ticks.load(), ticked);

    // Started again, it ticks again, once per interval.
    timer.restart();
    watch.startTicking();
    EXPECT_TRUE(watch.isRunning());
    while (ticks.load() == ticked && timer.elapsed() < 5000)
        QThread::msleep(10);
    EXPECT_EQ(ticks.load(), ticked + 1);
    EXPECT_GE(timer.elapsed(), 900);
    watch.requestStop();
    ASSERT_TRUE(watch.wait(500));
}

TEST(CCAWatchTest, WithoutControllerEndsAtOnce)
{
    CCAWatch watch(nullptr, 1);
    watch.startTicking();
    EXPECT_TRUE(watch.wait(500));
}
