// Library events reach the host as message 4096 with the event's first bytes at 100, whatever
// the library's type; nothing outside the event is read.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <vector>

#include "contract/interface/host_messages.h"
#include "contract/vendor/kvr_net_sdk.h"
#include "tests/legacydev/recorder.h"
#include "tests/recorders/events_suite.h"
#include "tests/support/test_bytes.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Legacydev, RecorderEvents, LegacydevRecorder);
INSTANTIATE_TYPED_TEST_SUITE_P(Legacydev, RecorderInstanceSlot, LegacydevRecorder);

namespace {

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

class LegacydevEvents : public RecorderEvents<LegacydevRecorder> {};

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

TEST_F(LegacydevEvents, EventsWithoutDataReachNobody) {
    plugin.Quorvin_KvrNetSetCallback(recordMessage);
    KvrNetSdkCtl_RaiseNow(1, 4096, nullptr, 0, 16);
    EXPECT_TRUE(delivered().empty());
}

namespace {

std::atomic<int> gOlderCalls{0};
std::atomic<int> gNewerCalls{0};

} // namespace

// A copy takes no slot over, and its end clears nothing.
TEST(LegacydevInstanceSlot, CopiesNeitherTakeNorClearTheSlot) {
    kKvrNet.reset();
    gOlderCalls = 0;
    gNewerCalls = 0;
    CQuorvinOldDev older;
    older.Quorvin_KvrNetSetCallback([](long, long, char*, unsigned long) { ++gOlderCalls; });
    CQuorvinOldDev newer;
    newer.Quorvin_KvrNetSetCallback([](long, long, char*, unsigned long) { ++gNewerCalls; });
    const KvrNetEventFunc translator = registeredTranslator();
    char event[16] = {};
    {
        // The copy's life is the test. NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        CQuorvinOldDev copy(older);
        translator(7, 4096, event, sizeof(event));
    }
    translator(7, 4096, event, sizeof(event));
    EXPECT_EQ(gNewerCalls, 2);
    EXPECT_EQ(gOlderCalls, 0);
}
