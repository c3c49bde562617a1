/*
 * Checks WinSync's events, waits and threads with real std::thread waiters. Auto-reset events
 * release one waiter and clear themselves, while manual-reset events stay signalled until reset. A
 * wait for any object picks the lowest signalled index, and a wait for all needs every object.
 * Timeouts answer 258, closed handles fail, and a thread handle becomes signalled with the
 * thread's exit code. CreateEvent takes the manual-reset flag first and the initial state second.
 */
#include "Platform/WinSync.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

using namespace WinSync;

TEST(WinSyncTest, AutoResetEventWakesExactlyOneWaiterAndResets)
{
    HANDLE event = CreateEvent(FALSE, FALSE);
    std::atomic<int> woken{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 3; ++i) {
        waiters.emplace_back([&]() {
            if (WaitForSingleObject(event, 300) == WAIT_OBJECT_0)
                ++woken;
        });
    }
    // The 50 ms pause lets all three threads start waiting before the single SetEvent. Each waits
    // 300 ms, so one returns WAIT_OBJECT_0 and the others time out.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(SetEvent(event));
    for (auto& waiter : waiters)
        waiter.join();
    EXPECT_EQ(1, woken.load());
    // The wake consumed the signal, so a zero-timeout check finds the event cleared.
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(event, 0));
    CloseHandle(event);
}

TEST(WinSyncTest, SignalledAutoResetEventIsConsumedByOneWait)
{
    HANDLE event = CreateEvent(FALSE, TRUE);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(event, 0));
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(event, 10));
    CloseHandle(event);
}

TEST(WinSyncTest, ManualResetEventStaysSignalledUntilReset)
{
    HANDLE event = CreateEvent(TRUE, FALSE);
    SetEvent(event);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(event, 0));
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(event, 0));
    ResetEvent(event);
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(event, 0));
    CloseHandle(event);
}

TEST(WinSyncTest, WaitForAnyGivesTheLowestSignalledIndex)
{
    HANDLE events[4];
    for (HANDLE& event : events)
        event = CreateEvent(FALSE, FALSE);
    SetEvent(events[3]);
    SetEvent(events[1]);
    // With events 1 and 3 set, the wait for any returns index 1 and clears only that auto-reset
    // event. The next call returns 3, and the third times out.
    EXPECT_EQ(WAIT_OBJECT_0 + 1, WaitForMultipleObjects(4, events, FALSE, 0));
    EXPECT_EQ(WAIT_OBJECT_0 + 3, WaitForMultipleObjects(4, events, FALSE, 0));
    EXPECT_EQ(WAIT_TIMEOUT, WaitForMultipleObjects(4, events, FALSE, 0));
    for (HANDLE event : events)
        CloseHandle(event);
}

TEST(WinSyncTest, WaitForAllNeedsEveryObject)
{
    HANDLE events[2] = {CreateEvent(FALSE, TRUE), CreateEvent(FALSE, FALSE)};
    // The wait for all times out while event 1 is unset, without consuming event 0. Once both are
    // set one call takes both, and event 0 is cleared afterwards.
    EXPECT_EQ(WAIT_TIMEOUT, WaitForMultipleObjects(2, events, TRUE, 10));
    SetEvent(events[1]);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForMultipleObjects(2, events, TRUE, 0));
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(events[0], 0));
    for (HANDLE event : events)
        CloseHandle(event);
}

TEST(WinSyncTest, TimeOutAnswers258AndWaitingThreadIsWokenLater)
{
    HANDLE event = CreateEvent(FALSE, FALSE);
    EXPECT_EQ(258u, WaitForSingleObject(event, 20));
    std::thread setter([event]() {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        SetEvent(event);
    });
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(event, INFINITE));
    setter.join();
    CloseHandle(event);
}

TEST(WinSyncTest, InvalidHandlesFail)
{
    HANDLE event = CreateEvent(FALSE, FALSE);
    ASSERT_TRUE(CloseHandle(event));
    EXPECT_EQ(WAIT_FAILED, WaitForSingleObject(event, 0));
    EXPECT_FALSE(SetEvent(event));
    EXPECT_FALSE(CloseHandle(event));
    // A count of zero with no handles answers WAIT_FAILED.
    EXPECT_EQ(WAIT_FAILED, WaitForMultipleObjects(0, nullptr, FALSE, 0));
}

TEST(WinSyncTest, ThreadHandleIsSignalledWithTheExitCode)
{
    HANDLE release = CreateEvent(TRUE, FALSE);
    HANDLE thread = CreateThread([release]() -> DWORD {
        WaitForSingleObject(release, INFINITE);
        return 42;
    });
    DWORD code = 0;
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    // While the thread waits on release, its exit code reads STILL_ACTIVE and its handle is not
    // signalled.
    EXPECT_EQ(STILL_ACTIVE, code);
    EXPECT_EQ(WAIT_TIMEOUT, WaitForSingleObject(thread, 10));
    SetEvent(release);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 5000));
    ASSERT_TRUE(GetExitCodeThread(thread, &code));
    EXPECT_EQ(42u, code);
    // The handle of an ended thread stays signalled.
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(thread, 0));
    CloseHandle(thread);
    CloseHandle(release);
}

TEST(WinSyncTest, ClosingAThreadHandleLetsTheThreadFinishOnItsOwn)
{
    HANDLE release = CreateEvent(TRUE, FALSE);
    HANDLE done = CreateEvent(TRUE, FALSE);
    HANDLE thread = CreateThread([release, done]() -> DWORD {
        WaitForSingleObject(release, INFINITE);
        SetEvent(done);
        return 0;
    });
    // The handle is closed before release is set, yet done still becomes signalled, so the thread
    // runs to its end.
    CloseHandle(thread);
    SetEvent(release);
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(done, 5000));
    CloseHandle(release);
    CloseHandle(done);
}

TEST(WinSyncThreadIdTest, EachThreadHasItsOwnStableId)
{
    const DWORD mine = WinSync::GetCurrentThreadId();
    EXPECT_NE(0u, mine);
    EXPECT_EQ(mine, WinSync::GetCurrentThreadId());
    DWORD other = 0;
    // Another thread gets a different non-zero id.
    std::thread([&other] { other = WinSync::GetCurrentThreadId(); }).join();
    EXPECT_NE(0u, other);
    EXPECT_NE(mine, other);
}
