// Library events reach the host as message 4096 with the event's first bytes at 100, whatever
// the library's type; nothing outside the event is read.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "contract/host_messages.h"
#include "contract/kvr_net_sdk.h"
#include "legacydev/quorvin_old_dev.h"
#include "tests/legacydev/library_control.h"
#include "tests/support/hold_gate.h"
#include "tests/support/test_bytes.h"

namespace {

struct Delivered {
    long handle;
    long type;
    Bytes payload;
};

std::mutex gDeliveredLock;
std::vector<Delivered> gDelivered;

void recordMessage(long handle, long type, char* payload, unsigned long length) {
    Delivered message{handle, type, Bytes(payload, payload + length)};
    std::lock_guard<std::mutex> hold(gDeliveredLock);
    gDelivered.push_back(message);
}

std::vector<Delivered> delivered() {
    std::lock_guard<std::mutex> hold(gDeliveredLock);
    return gDelivered;
}

void clearDelivered() {
    std::lock_guard<std::mutex> hold(gDeliveredLock);
    gDelivered.clear();
}

// The host record an event of these bytes makes: zero but for the event's bytes at 100.
Bytes expectedRecord(const Bytes& event) {
    Bytes record(sizeof(QUORVIN_KVR_NET_EVENT_INFO), 0);
    std::copy(event.begin(), event.begin() + std::min<size_t>(event.size(), 16),
              record.begin() + 100);
    return record;
}

// The translator the plug-in handed the library, as the library's thread would call it.
KvrNetEventFunc registeredTranslator() {
    return reinterpret_cast<KvrNetEventFunc>(static_cast<uintptr_t>(
        KvrNetSdkCtl_CallArg(KvrNetSdkCtl_FindLastCall("KvrNetSetCallback"), 0)));
}

class LegacydevEvents : public ::testing::Test {
protected:
    void SetUp() override {
        kKvrNet.reset();
        clearDelivered();
    }

    CQuorvinOldDev plugin;
};

} // namespace

TEST_F(LegacydevEvents, EveryEventArrivesAsMessage4096WithItsBytesAt100) {
    plugin.Quorvin_KvrNetSetCallback(recordMessage);
    const struct {
        long type;
        size_t length;
    } cases[] = {{4096, 16}, {77, 16}, {1, 40}, {0, 5}, {3, 1}, {9, 0}};
    for (const auto& c : cases) {
        clearDelivered();
        // Exactly `length` bytes exist: a read past them would be outside the stand-in's copy.
        const Bytes event = distinctBytes(c.length);
        const void* data = c.length == 0 ? static_cast<const void*>("") : event.data();
        KvrNetSdkCtl_RaiseNow(0x4321, c.type, data, event.size(),
                              static_cast<unsigned long>(event.size()));
        const std::vector<Delivered> messages = delivered();
        ASSERT_EQ(messages.size(), 1u) << "type " << c.type;
        EXPECT_EQ(messages[0].handle, 0x4321);
        EXPECT_EQ(messages[0].type, KVR_NET_MSG_EVENT);
        EXPECT_EQ(messages[0].payload, expectedRecord(event)) << "length " << c.length;
    }
}

TEST_F(LegacydevEvents, EventsWithoutDataOrListenerReachNobody) {
    const Bytes event = distinctBytes(16);
    KvrNetSdkCtl_RaiseNow(1, 4096, event.data(), event.size(), 16); // no callback yet
    plugin.Quorvin_KvrNetSetCallback(nullptr);
    KvrNetSdkCtl_RaiseNow(1, 4096, event.data(), event.size(), 16);
    plugin.Quorvin_KvrNetSetCallback(recordMessage);
    KvrNetSdkCtl_RaiseNow(1, 4096, nullptr, 0, 16);
    EXPECT_TRUE(delivered().empty());
}

TEST_F(LegacydevEvents, RegisteringReturnsTheLibrarysAnswer) {
    for (long long answer : {0LL, 1LL, 9LL}) {
        KvrNetSdkCtl_SetResult("KvrNetSetCallback", answer);
        EXPECT_EQ(plugin.Quorvin_KvrNetSetCallback(recordMessage), answer);
    }
}

namespace {

// The first two messages wait for each other before they are recorded: two translations are
// then inside the plug-in at once, and one that wrote into the other's payload shows.
Rendezvous* gMeeting = nullptr;

void meetThenRecord(long handle, long type, char* payload, unsigned long length) {
    gMeeting->meet();
    recordMessage(handle, type, payload, length);
}

} // namespace

TEST_F(LegacydevEvents, ConcurrentEventsEachSeeTheirOwnBytes) {
    Rendezvous meeting;
    gMeeting = &meeting;
    plugin.Quorvin_KvrNetSetCallback(meetThenRecord);
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&go, t] {
            while (!go) {
                std::this_thread::yield();
            }
            const Bytes event(16, uint8_t(0x10 + t)); // every byte says which thread sent it
            for (int i = 0; i < kPerThread; ++i) {
                KvrNetSdkCtl_RaiseNow(t, 4096, event.data(), event.size(), 16);
            }
        });
    }
    go = true;
    // The host keeps calling in while events run.
    for (int i = 0; i < 200; ++i) {
        plugin.Quorvin_KvrNetSetCallback(meetThenRecord);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_TRUE(meeting.met()) << "two notifications were never inside at once";
    const std::vector<Delivered> messages = delivered();
    ASSERT_EQ(messages.size(), size_t(kThreads * kPerThread));
    for (const Delivered& message : messages) {
        EXPECT_EQ(message.payload, expectedRecord(Bytes(16, uint8_t(0x10 + message.handle))));
    }
}

namespace {

std::atomic<int> gOlderCalls{0};
std::atomic<int> gNewerCalls{0};

} // namespace

// Events find the most recently constructed object; copies never do; after the newest is
// destroyed nobody hears them.
TEST(LegacydevInstanceSlot, EventsFollowTheNewestObjectUntilItIsGone) {
    kKvrNet.reset();
    gOlderCalls = 0;
    gNewerCalls = 0;
    auto* older = new CQuorvinOldDev();
    older->Quorvin_KvrNetSetCallback([](long, long, char*, unsigned long) { ++gOlderCalls; });
    auto* newer = new CQuorvinOldDev();
    newer->Quorvin_KvrNetSetCallback([](long, long, char*, unsigned long) { ++gNewerCalls; });
    const KvrNetEventFunc translator = registeredTranslator();
    char event[16] = {};

    translator(7, 4096, event, sizeof(event));
    EXPECT_EQ(gNewerCalls, 1);
    {
        CQuorvinOldDev copy(*older); // a copy takes nothing over, and its end clears nothing
    }
    translator(7, 4096, event, sizeof(event));
    EXPECT_EQ(gNewerCalls, 2);
    delete older;
    translator(7, 4096, event, sizeof(event));
    EXPECT_EQ(gNewerCalls, 3) << "destroying an older object took the newest one's events";
    delete newer;
    translator(7, 4096, event, sizeof(event));
    EXPECT_EQ(gNewerCalls, 3) << "a destroyed object still received events";
    EXPECT_EQ(gOlderCalls, 0);
}
