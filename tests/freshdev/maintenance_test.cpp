// Maintenance requests: each host record becomes a cleared library record with exactly the
// listed fields, and the host's ResultCallBack is never called.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <functional>
#include <vector>

#include "freshdev/quorvin_new_dev.h"
#include "tests/freshdev/library_control.h"
#include "tests/freshdev/simulated_recorder.h"
#include "tests/support/test_bytes.h"

namespace {

// Sends host records through the plug-in's maintenance calls and compares what the library
// recorded with an expected record built from byte spans. The rows of kRequests drive one shared
// test; the others cover early terminators, capture without a record, and the Wi-Fi search, whose
// answer arrives through the message callback. countResult is handed over as the host's callback
// and gResultCalls must stay 0. Checks on that counter come after waiting for deliveries, as an
// earlier look could miss a late call.
std::atomic<int> gResultCalls{0};
void countResult(void*) {
    ++gResultCalls;
}

// The offsets hold for both records, host and library: {176, 178} keeps bytes 176 and 177 where
// they were.
struct Span {
    size_t begin;
    size_t end; // one past; the library keeps the host's bytes here, zero elsewhere
};

// Starts from zeros at the library's size, so whatever no span names is expected to be cleared.
// For manual capture, 4 host bytes go into a 9-byte record and bytes 4 to 8 stay 0. Each span has
// to fit in both records.
Bytes expectedLibrary(const Bytes& host, size_t librarySize, const std::vector<Span>& kept) {
    Bytes library(librarySize, 0);
    for (const Span& span : kept) {
        std::copy(host.begin() + span.begin, host.begin() + span.end, library.begin() + span.begin);
    }
    return library;
}

// The library call's arguments: the handle first (none for the network update), the record,
// and manual capture's value last.
struct RequestCase {
    // Used both to script the result and to find the recorded call, so it must be the library's
    // name for the function, not the plug-in's.
    const char* function;
    const char* label;
    // Length of the buffer that the row's lambda casts to the host struct; it must cover
    // everything the plug-in reads from it.
    size_t hostSize;
    size_t librarySize;
    std::vector<Span> kept;
    std::function<int(CQuorvinNewDev&, long handle, uint8_t*)> call;
    // When false, the argument count drops by one and argument 0 is not compared with the handle.
    bool takesHandle = true;
    int value = -1; // the value manual capture passes on, or none
};

// Rows that take a handle and pass no value leave out the last two members and get the defaults.
const RequestCase kRequests[] = {
    {"KvrNetDevPing",
     "ping",
     28,
     28,
     {{0, 28}},
     [](CQuorvinNewDev& p, long handle, uint8_t* r) {
         return p.Quorvin_KvrNetDevPing(handle, reinterpret_cast<QUORVIN_KVR_NET_PING_INFO*>(r),
                                        countResult);
     }},
    {"KvrNetEmailTest",
     "email",
     340,
     340,
     {{0, 16}},
     [](CQuorvinNewDev& p, long handle, uint8_t* r) {
         // Only the first 16 of 340 bytes are kept; the other 324 must arrive as zeros although
         // the host filled them.
         return p.Quorvin_KvrNetEmailTest(
             handle, reinterpret_cast<QUORVIN_KVR_NET_EMAIL_CONFIG*>(r), countResult);
     }},
    {"KvrNetUpdateDevNetPara",
     "update",
     104,
     104,
     {{0, 104}},
     [](CQuorvinNewDev& p, long, uint8_t* r) {
         // The handle goes unused here because the network update takes only the record.
         return p.Quorvin_KvrNetUpdateDevNetPara(
             reinterpret_cast<QUORVIN_KVR_NET_UPDATEDEV_INFO*>(r));
     },
     false},
    {"KvrNetManualCapture",
     "capture",
     4,
     9,
     {{0, 4}},
     [](CQuorvinNewDev& p, long handle, uint8_t* r) {
         // The 3 must equal the value at the end of this row, which the test compares with the
         // library's last argument.
         return p.Quorvin_KvrNetManualCapture(
             handle, reinterpret_cast<QUORVIN_KVR_NET_MANUAL_CAPTURE_INFO*>(r), 3);
     },
     true,
     3},
    {"KvrNetHardDiskFormat",
     "disk",
     16,
     16,
     {{0, 16}},
     [](CQuorvinNewDev& p, long handle, uint8_t* r) {
         return p.Quorvin_KvrNetHardDiskFormat(
             handle, reinterpret_cast<QUORVIN_KVR_NET_HARDDISK*>(r), countResult);
     }},
    {"KvrNetWifiConnect",
     "wifi",
     112,
     112,
     {{0, 107}},
     [](CQuorvinNewDev& p, long handle, uint8_t* r) {
         // Bytes 107 to 111 at the end of the record are not carried over.
         return p.Quorvin_KvrNetWifiConnect(
             handle, reinterpret_cast<QUORVIN_KVR_NET_WIFI_PARM_INFO*>(r), countResult);
     }},
    {"KvrNet3GConnect",
     "cellular",
     184,
     184,
     {{0, 160}, {176, 178}},
     [](CQuorvinNewDev& p, long handle, uint8_t* r) {
         // Two gaps must be cleared: bytes 160 to 175 and 178 to 183.
         return p.Quorvin_KvrNet3GConnect(
             handle, reinterpret_cast<QUORVIN_KVR_NET_WIRELESS3GCONFIG*>(r), countResult);
     }},
    {"KvrNetPPPOEConnect",
     "pppoe",
     88,
     88,
     {{0, 64}, {80, 88}},
     [](CQuorvinNewDev& p, long handle, uint8_t* r) {
         return p.Quorvin_KvrNetPPPOEConnect(
             handle, reinterpret_cast<QUORVIN_KVR_NET_PPPOE_CONFIG*>(r), countResult);
     }},
};

class FreshdevMaintenance : public ::testing::Test {
protected:
    void SetUp() override {
        // The plugin member is built before SetUp runs, so this also drops the calls made by its
        // construction.
        kTavNet.reset();
        gResultCalls = 0;
    }

    // Fetches the record of the latest call to the function. The 0xEE fill keeps bytes that were
    // never delivered from passing as zeros, and EXPECT is used because ASSERT cannot return from
    // a function with a result.
    Bytes sentRecord(const char* function, const char* label, size_t size) {
        const int call = TavNetSdkCtl_FindLastCall(function);
        Bytes sent(size, 0xEE);
        EXPECT_EQ(TavNetSdkCtl_CallRecord(call, label, sent.data(), sent.size()), long(size))
            << function;
        return sent;
    }

    CQuorvinNewDev plugin;
};

} // namespace

TEST_F(FreshdevMaintenance, EachRequestSendsExactlyItsFields) {
    long row = 0;
    for (const RequestCase& c : kRequests) {
        // Handle and result change with each row, 40 and 700 for the first, 47 and 707 for the
        // last, so a value left from an earlier row cannot pass. The increment sits in the next
        // line, so the handle has to be computed first.
        const long handle = 40 + row;
        const int result = int(700 + row++);
        Bytes host = distinctBytes(c.hostSize);
        TavNetSdkCtl_SetResult(c.function, result);
        EXPECT_EQ(c.call(plugin, handle, host.data()), result) << c.function;
        EXPECT_EQ(sentRecord(c.function, c.label, c.librarySize),
                  expectedLibrary(host, c.librarySize, c.kept))
            << c.function;
        const int call = TavNetSdkCtl_FindLastCall(c.function);
        // Gives 2 for ping, 1 for the network update and 3 for manual capture.
        EXPECT_EQ(TavNetSdkCtl_CallArgCount(call), (c.takesHandle ? 2 : 1) + (c.value >= 0 ? 1 : 0))
            << c.function;
        if (c.takesHandle) {
            EXPECT_EQ(TavNetSdkCtl_CallArg(call, 0), handle) << c.function;
        }
        if (c.value >= 0) {
            EXPECT_EQ(TavNetSdkCtl_CallArg(call, 2), c.value) << c.function;
        }
    }
    TavNetSdkCtl_WaitDelivered(5000);
    EXPECT_EQ(gResultCalls, 0);
}

TEST_F(FreshdevMaintenance, TextsStopAtTheirTerminator) {
    Bytes wifi = distinctBytes(112);
    wifi[3] = 0; // szCfg0: three characters, then a NUL and other bytes
    plugin.Quorvin_KvrNetWifiConnect(
        4, reinterpret_cast<QUORVIN_KVR_NET_WIFI_PARM_INFO*>(wifi.data()), nullptr);
    Bytes sent = sentRecord("KvrNetWifiConnect", "wifi", 112);
    // The first field is 16 bytes: three characters and 13 zeros. The host's bytes behind the NUL
    // must not reach the library.
    EXPECT_EQ(Bytes(sent.begin(), sent.begin() + 16),
              (Bytes{wifi[0], wifi[1], wifi[2], 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    // A 20-character szCfg53 arrives whole, without terminator, and szCfg73 starts at 73.
    EXPECT_EQ(Bytes(sent.begin() + 53, sent.begin() + 105),
              Bytes(wifi.begin() + 53, wifi.begin() + 105));

    Bytes update = distinctBytes(104);
    // Leaves one character in the field at 16, so bytes 17 to 31 must arrive as 15 zeros.
    update[17] = 0;
    plugin.Quorvin_KvrNetUpdateDevNetPara(
        reinterpret_cast<QUORVIN_KVR_NET_UPDATEDEV_INFO*>(update.data()));
    sent = sentRecord("KvrNetUpdateDevNetPara", "update", 104);
    EXPECT_EQ(sent[16], update[16]);
    EXPECT_EQ(Bytes(sent.begin() + 17, sent.begin() + 32), Bytes(15, 0));
    EXPECT_EQ(Bytes(sent.begin() + 99, sent.begin() + 103),
              Bytes(update.begin() + 99, update.begin() + 103)); // the unaligned word
}

TEST_F(FreshdevMaintenance, ManualCaptureWithZeroSendsNoRecordAndReadsNone) {
    TavNetSdkCtl_SetResult("KvrNetManualCapture", 8);
    // With value 0 a null record is allowed; the library gets 0 in its place.
    EXPECT_EQ(plugin.Quorvin_KvrNetManualCapture(4, nullptr, 0), 8);
    const int call = TavNetSdkCtl_FindLastCall("KvrNetManualCapture");
    EXPECT_EQ(TavNetSdkCtl_CallArg(call, 1), 0);
    EXPECT_EQ(TavNetSdkCtl_CallArg(call, 2), 0);
    EXPECT_EQ(TavNetSdkCtl_CallArg(TavNetSdkCtl_FindLastCall("KvrNetManualCapture"), 0), 4);
}

TEST_F(FreshdevMaintenance, WifiSearchSendsTheHandleAloneAndTheListArrivesAsAMessage) {
    // Static so that the lambda can reach it without a capture; it outlives the test, hence the
    // reset below.
    static std::atomic<int> lists{0};
    lists = 0;
    plugin.Quorvin_KvrNetSetCallback([](long, long type, char*, unsigned long length) {
        if (type == 4103 && length == 3360) {
            ++lists;
        }
    });
    const long login = loginToSimulatedRecorder(plugin);
    ASSERT_GT(login, 0);
    plugin.Quorvin_KvrNetWifiSearch(login, countResult);
    const int call = TavNetSdkCtl_FindLastCall("KvrNetWifiSearch");
    ASSERT_GE(call, 0);
    // A single argument shows that countResult was not passed on to the library.
    EXPECT_EQ(TavNetSdkCtl_CallArgCount(call), 1);
    EXPECT_EQ(TavNetSdkCtl_CallArg(call, 0), login);
    // The list is delivered apart from the call, so the counter means nothing before this wait
    // succeeds.
    ASSERT_TRUE(TavNetSdkCtl_WaitDelivered(10000));
    EXPECT_EQ(lists, 1);
    EXPECT_EQ(gResultCalls, 0);
}
