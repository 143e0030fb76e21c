// Library notifications reach the host callback: four numbers rebuilt in the host's layouts,
// every other passed as it came, none read past its length.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "contract/interface/host_messages.h"
#include "contract/vendor/tav_net_sdk.h"
#include "tests/freshdev/recorder.h"
#include "tests/recorders/events_suite.h"
#include "tests/support/test_bytes.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Freshdev, RecorderEvents, FreshdevRecorder);
INSTANTIATE_TYPED_TEST_SUITE_P(Freshdev, RecorderInstanceSlot, FreshdevRecorder);

namespace {

struct Span {
    size_t begin;
    size_t end; // one past
};

// The host payload: the library's bytes over the spans, zero elsewhere; `records` records of
// `recordSize` bytes on both sides.
Bytes expectedPayload(const Bytes& library, size_t hostLength, const std::vector<Span>& spans,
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

class FreshdevEvents : public RecorderEvents<FreshdevRecorder> {
protected:
    // The buffer's real size and the length announced to the plug-in are given separately, so a
    // test can announce less than it supplies.
    void raise(long number, const Bytes& payload, unsigned long length) {
        TavNetSdkCtl_RaiseNow(0x1234, number, payload.data(), payload.size(), length);
    }
};

struct TranslationCase {
    long number;
    size_t libraryLength;
    size_t hostLength;
    std::vector<Span> copied;
    size_t records;
    size_t recordSize;
};

// KVR_NET_MSG_EVENT grows from 100 to 116 bytes, the last 16 zero. KVR_NET_MSG_3G_INFO keeps its
// 184 bytes but only the first 178 are copied. KVR_NET_MSG_WIFI_LIST is 30 * 112 = 3360 bytes, and
// in each record byte 105 and bytes 107 to 111 arrive as zero.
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

TEST_F(FreshdevEvents, OtherNumbersPassAsTheyCame) {
    plugin.Quorvin_KvrNetSetCallback(recordMessage);
    const Bytes bytes = distinctBytes(10);
    raise(KVR_NET_MSG_1001, bytes, 10);
    TavNetSdkCtl_RaiseNow(7, KVR_NET_MSG_1003, nullptr, 0, 0);
    // Ten bytes are supplied but three announced; the announced length is the one passed on.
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
    // Compares pointers, not text, so a copy of the payload with equal bytes would still fail.
    EXPECT_EQ(messages[0].address, payload);
    EXPECT_EQ(messages[0].length, 10u);
}

TEST_F(FreshdevEvents, NotificationsThatCannotBeTranslatedAreDropped) {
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
