// Library notifications reach the host callback: four numbers rebuilt in the host's layouts,
// every other passed as it came, none read past its length.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "contract/host_messages.h"
#include "contract/tav_net_sdk.h"
#include "freshdev/quorvin_new_dev.h"
#include "tests/freshdev/library_control.h"
#include "tests/support/hold_gate.h"
#include "tests/support/test_bytes.h"

namespace {

struct Delivered {
    long handle;
    long type;
    const char* address;
    bool hadPayload;
    Bytes payload;
    unsigned long length;
};

std::mutex gDeliveredLock;
std::vector<Delivered> gDelivered;

void recordMessage(long handle, long type, char* payload, unsigned long length) {
    Delivered message{handle, type, payload, payload != nullptr, {}, length};
    if (payload != nullptr) {
        message.payload.assign(payload, payload + length);
    }
    std::lock_guard<std::mutex> hold(gDeliveredLock);
    gDelivered.push_back(message);
}

std::vector<Delivered> delivered() {
    std::lock_guard<std::mutex> hold(gDeliveredLock);
    return gDelivered;
}

struct Span {
    size_t begin;
    size_t end; // one past
};

// The host payload: the library's bytes over the spans, zero elsewhere; `records` records of
// `recordSize` bytes on both sides.
Bytes expectedPayload(const Bytes& library, size_t hostLength, std::vector<Span> spans,
                      size_t records = 1, size_t recordSize = 0) {
    Bytes host(hostLength, 0);
    for (size_t record = 0; record < records; ++record) {
        for (const Span& span : spans) {
            for (size_t i = span.begin; i < span.end; ++i) {
                host[record * recordSize + i] = library[record * recordSize + i];
            }
        }
    }
    return host;
}

class FreshdevEvents : public ::testing::Test {
protected:
    void SetUp() override {
        kTavNet.reset();
        std::lock_guard<std::mutex> hold(gDeliveredLock);
        gDelivered.clear();
    }

    void raise(long number, const Bytes& payload, unsigned long length) {
        TavNetSdkCtl_RaiseNow(0x1234, number, payload.data(), payload.size(), length);
    }

    CQuorvinNewDev plugin;
};

struct TranslationCase {
    long number;
    size_t libraryLength;
    size_t hostLength;
    std::vector<Span> copied;
    size_t records;
    size_t recordSize;
};

const TranslationCase kTranslations[] = {
    {KVR_NET_MSG_EVENT, 100, 116, {{0, 100}}, 1, 0},
    {KVR_NET_MSG_1002, 24, 24, {{0, 24}}, 1, 0},
    {KVR_NET_MSG_3G_INFO, 184, 184, {{0, 178}}, 1, 0},
    {KVR_NET_MSG_WIFI_LIST, 3360, 3360, {{0, 105}, {106, 107}}, 30, 112},
};

} // namespace

TEST_F(FreshdevEvents, TranslatedNumbersArriveInTheHostLayout) {
    plugin.Quorvin_KvrNetSetCallback(recordMessage);
    for (const TranslationCase& c : kTranslations) {
        const Bytes library = distinctBytes(c.libraryLength);
        raise(c.number, library, static_cast<unsigned long>(library.size()));
        const std::vector<Delivered> messages = delivered();
        ASSERT_FALSE(messages.empty()) << c.number;
        const Delivered& message = messages.back();
        EXPECT_EQ(message.handle, 0x1234);
        EXPECT_EQ(message.type, c.number);
        EXPECT_EQ(message.length, c.hostLength) << c.number;
        EXPECT_EQ(message.payload,
                  expectedPayload(library, c.hostLength, c.copied, c.records, c.recordSize))
            << c.number;
    }
}

TEST_F(FreshdevEvents, RegisteringReturnsTheLibrarysAnswer) {
    for (long long answer : {0LL, 1LL, 9LL}) {
        TavNetSdkCtl_SetResult("KvrNetSetCallback", answer);
        EXPECT_EQ(plugin.Quorvin_KvrNetSetCallback(recordMessage), answer);
    }
}

TEST_F(FreshdevEvents, OtherNumbersPassAsTheyCame) {
    plugin.Quorvin_KvrNetSetCallback(recordMessage);
    const Bytes bytes = distinctBytes(10);
    raise(KVR_NET_MSG_1001, bytes, 10);
    TavNetSdkCtl_RaiseNow(7, KVR_NET_MSG_1003, nullptr, 0, 0);
    raise(0x7777, bytes, 3);
    const std::vector<Delivered> messages = delivered();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].type, KVR_NET_MSG_1001);
    EXPECT_EQ(messages[0].length, 10u);
    EXPECT_EQ(messages[0].payload, bytes);
    EXPECT_EQ(messages[1].type, KVR_NET_MSG_1003);
    EXPECT_FALSE(messages[1].hadPayload);
    EXPECT_EQ(messages[1].handle, 7);
    EXPECT_EQ(messages[2].type, 0x7777);
    EXPECT_EQ(messages[2].length, 3u);
}

TEST_F(FreshdevEvents, PassedNumbersKeepTheLibrarysAddress) {
    plugin.Quorvin_KvrNetSetCallback(recordMessage);
    // The translator as the library was handed it, called with a buffer of this test's own.
    const int call = TavNetSdkCtl_FindLastCall("KvrNetSetCallback");
    ASSERT_GE(call, 0);
    auto translator =
        reinterpret_cast<TavNetMessageFunc>(static_cast<uintptr_t>(TavNetSdkCtl_CallArg(call, 0)));
    char payload[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    translator(5, KVR_NET_MSG_1001, payload, sizeof(payload));
    const std::vector<Delivered> messages = delivered();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].address, payload);
    EXPECT_EQ(messages[0].length, 10u);
}

TEST_F(FreshdevEvents, NotificationsThatCannotBeTranslatedAreDropped) {
    // Before any callback: nobody hears it.
    raise(KVR_NET_MSG_EVENT, distinctBytes(100), 100);
    plugin.Quorvin_KvrNetSetCallback(nullptr);
    raise(KVR_NET_MSG_EVENT, distinctBytes(100), 100);
    plugin.Quorvin_KvrNetSetCallback(recordMessage);
    for (const TranslationCase& c : kTranslations) {
        TavNetSdkCtl_RaiseNow(1, c.number, nullptr, 0, static_cast<unsigned long>(c.libraryLength));
        // One byte short of what the translation reads, with an honest length.
        const size_t needed = c.number == KVR_NET_MSG_WIFI_LIST ? 29 * 112 + 107
                              : c.number == KVR_NET_MSG_3G_INFO ? 178
                                                                : c.libraryLength;
        const Bytes shortPayload = distinctBytes(needed - 1);
        raise(c.number, shortPayload, static_cast<unsigned long>(shortPayload.size()));
    }
    EXPECT_TRUE(delivered().empty());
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

TEST_F(FreshdevEvents, ConcurrentNotificationsEachSeeTheirOwnPayload) {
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
            Bytes library(3360, uint8_t(0x10 + t)); // every byte says which thread sent it
            for (int i = 0; i < kPerThread; ++i) {
                const long number = i % 2 == 0 ? KVR_NET_MSG_WIFI_LIST : KVR_NET_MSG_EVENT;
                TavNetSdkCtl_RaiseNow(t, number, library.data(), library.size(), 3360);
            }
        });
    }
    go = true;
    // The host keeps calling in while notifications run.
    for (int i = 0; i < 200; ++i) {
        long count = 0;
        plugin.GetDDNS(count);
        plugin.Quorvin_KvrNetSetCallback(meetThenRecord);
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_TRUE(meeting.met()) << "two notifications were never inside at once";
    const std::vector<Delivered> messages = delivered();
    ASSERT_EQ(messages.size(), size_t(kThreads * kPerThread));
    for (const Delivered& message : messages) {
        const uint8_t mark = uint8_t(0x10 + message.handle);
        for (size_t i = 0; i < message.payload.size(); ++i) {
            const uint8_t value = message.payload[i];
            ASSERT_TRUE(value == 0 || value == mark)
                << "message from thread " << message.handle << " holds a foreign byte at " << i;
        }
    }
}

namespace {

std::atomic<int> gOlderCalls{0};
std::atomic<int> gNewerCalls{0};

// Calls the translator the plug-in handed the library, as the library's own thread would.
void notify(long translator) {
    char payload[4] = {1, 2, 3, 4};
    reinterpret_cast<TavNetMessageFunc>(static_cast<uintptr_t>(translator))(7, 5000, payload,
                                                                            sizeof(payload));
}

long registeredTranslator() {
    return long(TavNetSdkCtl_CallArg(TavNetSdkCtl_FindLastCall("KvrNetSetCallback"), 0));
}

} // namespace

// Notifications find the most recently constructed object; destroying an older one leaves that
// alone, destroying the newest leaves no object to find.
TEST(FreshdevInstanceSlot, NotificationsFollowTheNewestObjectUntilItIsGone) {
    kTavNet.reset();
    gOlderCalls = 0;
    gNewerCalls = 0;
    auto* older = new CQuorvinNewDev();
    older->Quorvin_KvrNetSetCallback([](long, long, char*, unsigned long) { ++gOlderCalls; });
    auto* newer = new CQuorvinNewDev();
    newer->Quorvin_KvrNetSetCallback([](long, long, char*, unsigned long) { ++gNewerCalls; });
    const long translator = registeredTranslator();

    notify(translator);
    EXPECT_EQ(gNewerCalls, 1);
    delete older;
    notify(translator);
    EXPECT_EQ(gNewerCalls, 2) << "destroying an older object took the newest one's messages";
    delete newer;
    notify(translator);
    EXPECT_EQ(gNewerCalls, 2) << "a destroyed object still received messages";
    EXPECT_EQ(gOlderCalls, 0);
}
