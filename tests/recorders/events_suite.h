// The event path both recorder plug-ins share: registering the host callback, events nobody
// listens to, concurrent events each building their own payload, and the instance slot that
// follows the newest object. Included by one test file of each plug-in, which instantiates it.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

#include "tests/recorders/delivered_messages.h"
#include "tests/recorders/recorder.h"

template <typename Recorder> class RecorderEvents : public ::testing::Test {
protected:
    void SetUp() override {
        Recorder::net().reset();
        clearDelivered();
    }

    void raiseEvent(long handle) {
        const Bytes event = distinctBytes(Recorder::kEventLength);
        Recorder::raiseNow(handle, Recorder::kEventNumber, event.data(), event.size(),
                           static_cast<unsigned long>(event.size()));
    }

    typename Recorder::Plugin plugin;
};

TYPED_TEST_SUITE_P(RecorderEvents);

TYPED_TEST_P(RecorderEvents, RegisteringReturnsTheLibrarysAnswer) {
    for (long long answer : {0LL, 1LL, 9LL}) {
        TypeParam::net().setResult("KvrNetSetCallback", answer);
        EXPECT_EQ(this->plugin.Quorvin_KvrNetSetCallback(recordMessage), answer);
    }
}

TYPED_TEST_P(RecorderEvents, EventsBeforeACallbackOrAfterANullOneReachNobody) {
    this->raiseEvent(1);
    this->plugin.Quorvin_KvrNetSetCallback(nullptr);
    this->raiseEvent(1);
    EXPECT_TRUE(delivered().empty());
}

TYPED_TEST_P(RecorderEvents, ConcurrentEventsEachSeeTheirOwnPayload) {
    Rendezvous meeting;
    gMeeting = &meeting;
    this->plugin.Quorvin_KvrNetSetCallback(meetThenRecord);
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&go, t] {
            while (!go) {
                std::this_thread::yield();
            }
            // Every byte says which thread sent it.
            const Bytes event(TypeParam::kConcurrentEventLength, uint8_t(0x10 + t));
            const std::vector<long>& numbers = TypeParam::concurrentEventNumbers();
            for (int i = 0; i < kPerThread; ++i) {
                TypeParam::raiseNow(t, numbers[size_t(i) % numbers.size()], event.data(),
                                    event.size(), static_cast<unsigned long>(event.size()));
            }
        });
    }
    go = true;
    // The host keeps calling in while events run.
    for (int i = 0; i < 200; ++i) {
        long count = 0;
        this->plugin.GetDDNS(count);
        this->plugin.Quorvin_KvrNetSetCallback(meetThenRecord);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_TRUE(meeting.met()) << "two notifications were never inside at once";
    const std::vector<Delivered> messages = delivered();
    ASSERT_EQ(messages.size(), size_t(kThreads * kPerThread));
    for (const Delivered& message : messages) {
        const uint8_t mark = uint8_t(0x10 + message.handle);
        size_t marked = 0;
        for (size_t i = 0; i < message.payload.size(); ++i) {
            const uint8_t value = message.payload[i];
            ASSERT_TRUE(value == 0 || value == mark)
                << "message from thread " << message.handle << " holds a foreign byte at " << i;
            marked += value == mark ? 1 : 0;
        }
        EXPECT_GT(marked, 0u) << "message from thread " << message.handle << " lost its bytes";
    }
}

REGISTER_TYPED_TEST_SUITE_P(RecorderEvents, RegisteringReturnsTheLibrarysAnswer,
                            EventsBeforeACallbackOrAfterANullOneReachNobody,
                            ConcurrentEventsEachSeeTheirOwnPayload);

// Events find the most recently constructed object; destroying an older one leaves that alone,
// destroying the newest leaves no object to find.
template <typename Recorder> class RecorderInstanceSlot : public ::testing::Test {
protected:
    // The translator as the plug-in handed it to the library.
    static void notify() {
        const LibraryControl& net = Recorder::net();
        using Translator = void (*)(long, long, char*, unsigned long);
        const auto translator = reinterpret_cast<Translator>(
            static_cast<uintptr_t>(net.callArg(net.findLastCall("KvrNetSetCallback"), 0)));
        Bytes event = distinctBytes(Recorder::kEventLength);
        translator(7, Recorder::kEventNumber, reinterpret_cast<char*>(event.data()),
                   static_cast<unsigned long>(event.size()));
    }

    static inline std::atomic<int> olderCalls{0};
    static inline std::atomic<int> newerCalls{0};
};

TYPED_TEST_SUITE_P(RecorderInstanceSlot);

TYPED_TEST_P(RecorderInstanceSlot, EventsFollowTheNewestObjectUntilItIsGone) {
    using Slot = RecorderInstanceSlot<TypeParam>;
    TypeParam::net().reset();
    Slot::olderCalls = 0;
    Slot::newerCalls = 0;
    auto* older = new typename TypeParam::Plugin();
    older->Quorvin_KvrNetSetCallback([](long, long, char*, unsigned long) { ++Slot::olderCalls; });
    auto* newer = new typename TypeParam::Plugin();
    newer->Quorvin_KvrNetSetCallback([](long, long, char*, unsigned long) { ++Slot::newerCalls; });

    Slot::notify();
    EXPECT_EQ(Slot::newerCalls, 1);
    delete older;
    Slot::notify();
    EXPECT_EQ(Slot::newerCalls, 2) << "destroying an older object took the newest one's events";
    delete newer;
    Slot::notify();
    EXPECT_EQ(Slot::newerCalls, 2) << "a destroyed object still received events";
    EXPECT_EQ(Slot::olderCalls, 0);
}

REGISTER_TYPED_TEST_SUITE_P(RecorderInstanceSlot, EventsFollowTheNewestObjectUntilItIsGone);
