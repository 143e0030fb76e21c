// Events as the peer-to-peer adapter uses them: one auto-reset event that a core thread signals
// and a host thread waits on with a time-out.
#include "platform/win32.h"
#include "tests/support/hold_gate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ostream>
#include <thread>
#include <vector>

namespace {

// Bounds only: a correct run never waits this long.
const DWORD generousWait = 30000;
// How long a test looks for something that must not happen.
const DWORD briefLook = 200;

// The results expected from two waits in a row on a fresh event, neither of which may block.
struct InitialStateCase {
    BOOL manualReset;
    BOOL initialState;
    DWORD firstWait;
    DWORD secondWait;
};

void PrintTo(const InitialStateCase& c, std::ostream* out) {
    *out << (c.manualReset ? "manual" : "auto") << (c.initialState ? " set" : " clear");
}

class EventInitialState : public testing::TestWithParam<InitialStateCase> {};

TEST_P(EventInitialState, DecidesTheFirstWaitsWithoutAnySignal) {
    const InitialStateCase& c = GetParam();
    HANDLE event = CreateEventA(nullptr, c.manualReset, c.initialState, nullptr);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(WaitForSingleObject(event, 0), c.firstWait);
    // A time-out of 0 just tests the state, yet a successful wait still consumes an auto-reset
    // signal. The second wait therefore tells the kinds apart: a set auto-reset event gives
    // WAIT_OBJECT_0 then WAIT_TIMEOUT, a set manual-reset one gives WAIT_OBJECT_0 twice.
    EXPECT_EQ(WaitForSingleObject(event, 0), c.secondWait);
    CloseHandle(event);
}

INSTANTIATE_TEST_SUITE_P(AllKinds, EventInitialState,
                         testing::Values(
                             // An auto-reset event hands its one signal to one wait.
                             InitialStateCase{FALSE, TRUE, WAIT_OBJECT_0, WAIT_TIMEOUT},
                             InitialStateCase{TRUE, TRUE, WAIT_OBJECT_0, WAIT_OBJECT_0},
                             InitialStateCase{FALSE, FALSE, WAIT_TIMEOUT, WAIT_TIMEOUT},
                             InitialStateCase{TRUE, FALSE, WAIT_TIMEOUT, WAIT_TIMEOUT}));

TEST(AutoResetEvent, KeepsASignalWithNoWaiterUntilOneWaitTakesIt) {
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    ASSERT_TRUE(SetEvent(event));
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(event, briefLook), WAIT_TIMEOUT);
    CloseHandle(event);
}

// An event holds a state, not a count: setting it while it is already set changes nothing, so two
// signals satisfy one wait.
TEST(AutoResetEvent, TwoSignalsBeforeAWaitReleaseOneWait) {
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    SetEvent(event);
    SetEvent(event);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    CloseHandle(event);
}

TEST(AutoResetEvent, ResetWithdrawsASignalNobodyTook) {
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    SetEvent(event);
    ASSERT_TRUE(ResetEvent(event));
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    CloseHandle(event);
}

TEST(AutoResetEvent, ReleasesOneWaitingThreadPerSignal) {
    const int waiterCount = 3;
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    HANDLE released = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    std::atomic<int> releasedCount{0};
    std::vector<DWORD> results(waiterCount, WAIT_FAILED);
    std::vector<std::thread> waiters;
    for (int i = 0; i < waiterCount; ++i) {
        waiters.emplace_back([&, i] {
            results[i] = WaitForSingleObject(event, generousWait);
            ++releasedCount;
            SetEvent(released);
        });
    }
    for (int signal = 1; signal <= waiterCount; ++signal) {
        SetEvent(event);
        ASSERT_EQ(WaitForSingleObject(released, generousWait), WAIT_OBJECT_0);
        // Had the signal released more than one thread, a second one would show up by now.
        WaitForSingleObject(released,
                            DWORD(std::chrono::milliseconds(kTimeForAFaultToShow).count()));
        EXPECT_EQ(releasedCount.load(), signal);
    }
    for (std::thread& waiter : waiters) {
        waiter.join();
    }
    for (DWORD result : results) {
        EXPECT_EQ(result, WAIT_OBJECT_0);
    }
    CloseHandle(released);
    CloseHandle(event);
}

TEST(ManualResetEvent, ReleasesEveryWaitingThreadAndStaysSetUntilReset) {
    const int waiterCount = 3;
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::vector<DWORD> results(waiterCount, WAIT_FAILED);
    std::vector<std::thread> waiters;
    for (int i = 0; i < waiterCount; ++i) {
        waiters.emplace_back([&, i] { results[i] = WaitForSingleObject(event, generousWait); });
    }
    // No handshake is needed before this signal: the event stays set, so a thread that reaches its
    // wait late passes straight through.
    SetEvent(event);
    for (std::thread& waiter : waiters) {
        waiter.join();
    }
    for (DWORD result : results) {
        EXPECT_EQ(result, WAIT_OBJECT_0);
    }
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    ResetEvent(event);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    CloseHandle(event);
}

TEST(Event, ASignalFromAnotherThreadEndsAnInfiniteWaitAndShowsWhatWasStoredBeforeIt) {
    HANDLE event = CreateEventA(nullptr, FALSE, FALSE, nullptr);
    int status = 0;
    // The plain int needs no lock because the store comes before SetEvent and the read comes after
    // the wait that this signal ends.
    std::thread signaller([&] {
        status = 65537;
        SetEvent(event);
    });
    EXPECT_EQ(WaitForSingleObject(event, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(status, 65537);
    signaller.join();
    CloseHandle(event);
}

TEST(Event, AClosedHandleIsNoLongerAnEvent) {
    // The event starts set, so a wait that still reached it would return WAIT_OBJECT_0 instead of
    // failing.
    HANDLE event = CreateEventA(nullptr, FALSE, TRUE, nullptr);
    ASSERT_TRUE(CloseHandle(event));
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_FAILED);
    // Read right after the failed wait, before another call can replace the thread's last error.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_FALSE(SetEvent(event));
}

} // namespace
