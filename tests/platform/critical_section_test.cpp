// Critical sections as the pipe registry uses them: one lock, taken by host and core threads.
#include "platform/win32.h"
#include "tests/support/hold_gate.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Checks two promises of a critical section: one thread inside at a time, and repeated entry by
// the thread that already owns it. The contention test has several threads change plain variables
// under the lock and judges them after the joins. The ownership test lets a second thread signal
// an event once it gets in, so timed waits on the main thread show whether the lock is still held.
const DWORD generousWait = 30000;
const DWORD briefLook = 200;

TEST(CriticalSection, LetsOneThreadInAtATime) {
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    const int threadCount = 4;
    const int rounds = 20000;
    long counter = 0;
    int inside = 0;
    bool overlapped = false;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < rounds; ++i) {
                EnterCriticalSection(&section);
                // A thread that is alone raises the count from 0 to 1; a second one inside would
                // raise it to 2 and set the flag.
                overlapped = overlapped || ++inside != 1;
                ++counter;
                --inside;
                LeaveCriticalSection(&section);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    // 4 threads of 20000 rounds give 80000; updates lost to a race on the plain long would leave
    // less.
    EXPECT_EQ(counter, static_cast<long>(threadCount) * rounds);
    EXPECT_FALSE(overlapped);
    DeleteCriticalSection(&section);
}

// The interleaving forced: while the owner is inside, another thread's enter must wait. A section
// that let it in shows that on every run.
TEST(CriticalSection, AnotherThreadWaitsUntilTheOwnerLeaves) {
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    EnterCriticalSection(&section);
    std::mutex mutex;
    std::condition_variable changed;
    bool entered = false;
    std::thread other([&] {
        EnterCriticalSection(&section);
        {
            std::lock_guard<std::mutex> lock(mutex);
            entered = true;
        }
        changed.notify_all();
        LeaveCriticalSection(&section);
    });
    {
        std::unique_lock<std::mutex> lock(mutex);
        EXPECT_FALSE(changed.wait_for(lock, kTimeForAFaultToShow, [&] { return entered; }));
    }
    LeaveCriticalSection(&section);
    other.join();
    EXPECT_TRUE(entered);
    DeleteCriticalSection(&section);
}

TEST(CriticalSection, IsReenteredByItsOwnerAndFreedByTheLastLeave) {
    CRITICAL_SECTION section;
    InitializeCriticalSection(&section);
    EnterCriticalSection(&section);
    EnterCriticalSection(&section);
    LeaveCriticalSection(&section);

    HANDLE entered = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::thread other([&] {
        EnterCriticalSection(&section);
        SetEvent(entered);
        LeaveCriticalSection(&section);
    });
    EXPECT_EQ(WaitForSingleObject(entered, briefLook), WAIT_TIMEOUT) << "still held once";
    LeaveCriticalSection(&section);
    EXPECT_EQ(WaitForSingleObject(entered, generousWait), WAIT_OBJECT_0);
    other.join();
    CloseHandle(entered);
    DeleteCriticalSection(&section);
}

} // namespace
