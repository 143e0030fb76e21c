// The plug-in object: copies, the fixed answers, the disk format's own name and the operations
// left at their defaults, besides what both recorder plug-ins' objects share.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "contract/vendor/kvr_net_sdk.h"
#include "legacydev/quorvin_old_dev.h"
#include "tests/legacydev/recorder.h"
#include "tests/recorders/frame_suite.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Legacydev, RecorderFrame, LegacydevRecorder);

namespace {

class LegacydevFrame : public RecorderFrame<LegacydevRecorder> {};

} // namespace

TEST_F(LegacydevFrame, CopiesStartNothing) {
    CQuorvinOldDev plugin;
    // The totals are taken after the first object has started the libraries, so from here on a
    // call of whatever name made by the copy constructor or the assignment would raise them. The
    // copy is still alive at the checks, so its destruction is not covered by them.
    const int netCalls = KvrNetSdkCtl_CallCount();
    const int playCalls = KvrPlaySdkCtl_CallCount();
    CQuorvinOldDev copy(plugin);
    copy = plugin;
    EXPECT_EQ(KvrNetSdkCtl_CallCount(), netCalls);
    EXPECT_EQ(KvrPlaySdkCtl_CallCount(), playCalls);
}

TEST_F(LegacydevFrame, FixedAnswersWriteNoTables) {
    CQuorvinOldDev plugin;
    // The count starts at 7 so that reading 0 afterwards proves the call wrote it. It is set back
    // to 7 before each further call, otherwise the 0 left by the previous one would pass by
    // itself.
    long count = 7;
    EXPECT_EQ(plugin.GetDDNS(count), nullptr);
    EXPECT_EQ(count, 0);
    count = 7;
    EXPECT_EQ(plugin.GetDDNSProperty(count), nullptr);
    EXPECT_EQ(count, 0);
    count = 7;
    EXPECT_EQ(plugin.GetNTP(count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(plugin.IsSurportSubStream(), 1);
}

TEST_F(LegacydevFrame, FormatDiskHasItsOwnName) {
    CQuorvinOldDev plugin;
    KvrNetSdkCtl_SetResult("KvrNetFormatDisk", 8);
    EXPECT_EQ(plugin.Quorvin_KvrNetRemoteFormatDisk(4, 2), 8);
    const int call = KvrNetSdkCtl_FindLastCall("KvrNetFormatDisk");
    ASSERT_GE(call, 0);
    EXPECT_EQ(KvrNetSdkCtl_CallArg(call, 0), 4);
    EXPECT_EQ(KvrNetSdkCtl_CallArg(call, 1), 2);
}

namespace {

// Stands for every record and buffer argument; its bytes must come back unchanged.
struct Scratch {
    // The alignment lets the same bytes stand in for records with members of up to eight bytes.
    // Every conversion yields the start of this one buffer, so a case passing it two or three
    // times hands over the same address each time.
    alignas(8) unsigned char bytes[4096];
    // The compiler deduces T from the parameter being filled, which is why the cases can pass a
    // bare `s` whatever pointer type the operation takes.
    template <typename T> operator T*() { return reinterpret_cast<T*>(bytes); }
};

struct DefaultCase {
    const char* name;
    // Results of different integer types widen to long long here, so a single comparison with 0
    // serves the whole table.
    std::function<long long(CQuorvinOldDev&, Scratch&)> call;
};

} // namespace

TEST_F(LegacydevFrame, OperationsTheLibraryLacksKeepTheirDefaults) {
    using P = CQuorvinOldDev;
    using S = Scratch;
    const DefaultCase cases[] = {
        {"GenSubKeyFrame", [](P& p, S&) { return p.Quorvin_KvrNetGenSubKeyFrame(1, 2); }},
        {"EnlargeWin", [](P& p, S& s) { return p.Quorvin_KvrNetEnlargeWin(1, s); }},
        {"GetDVRWorkState", [](P& p, S& s) { return p.Quorvin_KvrNetGetDVRWorkState(1, s); }},
        {"GetOnlineUserInfo", [](P& p, S& s) { return p.Quorvin_KvrNetGetOnlineUserInfo(1, s); }},
        {"DisconnectOnlineUser",
         [](P& p, S& s) { return p.Quorvin_KvrNetDisconnectOnlineUser(1, s); }},
        {"SetAlarmInput", [](P& p, S& s) { return p.Quorvin_KvrNetSetAlarmInput(1, s); }},
        {"GetAlarmInput", [](P& p, S& s) { return p.Quorvin_KvrNetGetAlarmInput(1, s); }},
        {"SetAlarmOutput", [](P& p, S& s) { return p.Quorvin_KvrNetSetAlarmOutput(1, s); }},
        {"GetAlarmOutput", [](P& p, S& s) { return p.Quorvin_KvrNetGetAlarmOutput(1, s); }},
        {"SetRecordControl", [](P& p, S& s) { return p.Quorvin_KvrNetSetRecordControl(1, s); }},
        {"GetRecordControl", [](P& p, S& s) { return p.Quorvin_KvrNetGetRecordControl(1, s); }},
        {"RemoteKeyControl", [](P& p, S&) { return p.Quorvin_KvrNetRemoteKeyControl(1, 2); }},
        {"RemoteRecControl", [](P& p, S&) { return p.Quorvin_KvrNetRemoteRecControl(1, 2, 3); }},
        {"StartScanDevice", [](P& p, S&) { return p.Quorvin_KvrNetStartScanDevice(nullptr); }},
        {"StopScanDevice", [](P& p, S&) { return p.Quorvin_KvrNetStopScanDevice(); }},
        {"UpdateDevNetPara", [](P& p, S& s) { return p.Quorvin_KvrNetUpdateDevNetPara(s); }},
        {"WifiSearch", [](P& p, S&) { return p.Quorvin_KvrNetWifiSearch(1, nullptr); }},
        {"StopWifiSearch", [](P& p, S&) { return p.Quorvin_KvrNetStopWifiSearch(1); }},
        {"WifiConnect", [](P& p, S& s) { return p.Quorvin_KvrNetWifiConnect(1, s, nullptr); }},
        {"WifiStopConnect", [](P& p, S&) { return p.Quorvin_KvrNetWifiStopConnect(1); }},
        {"3GConnect", [](P& p, S& s) { return p.Quorvin_KvrNet3GConnect(1, s, nullptr); }},
        {"3GStopConnect", [](P& p, S&) { return p.Quorvin_KvrNet3GStopConnect(1); }},
        {"PPPOEConnect", [](P& p, S& s) { return p.Quorvin_KvrNetPPPOEConnect(1, s, nullptr); }},
        {"PPPOEStopConnect", [](P& p, S&) { return p.Quorvin_KvrNetPPPOEStopConnect(1); }},
        {"HardDiskFormat",
         [](P& p, S& s) { return p.Quorvin_KvrNetHardDiskFormat(1, s, nullptr); }},
        {"ManualCapture", [](P& p, S& s) { return p.Quorvin_KvrNetManualCapture(1, s, 3); }},
        {"DevPing", [](P& p, S& s) { return p.Quorvin_KvrNetDevPing(1, s, nullptr); }},
        {"EmailTest", [](P& p, S& s) { return p.Quorvin_KvrNetEmailTest(1, s, nullptr); }},
        {"UpdateRestore", [](P& p, S&) { return p.Quorvin_KvrNetUpdateRestore(1, 2); }},
    };
    CQuorvinOldDev plugin;
    Scratch scratch;
    std::memset(scratch.bytes, 0xA5, sizeof(scratch.bytes));
    const Scratch untouched = scratch;
    const int netCalls = KvrNetSdkCtl_CallCount();
    const int playCalls = KvrPlaySdkCtl_CallCount();
    for (const DefaultCase& c : cases) {
        EXPECT_EQ(c.call(plugin, scratch), 0) << c.name;
    }
    EXPECT_EQ(std::memcmp(scratch.bytes, untouched.bytes, sizeof(scratch.bytes)), 0);
    EXPECT_EQ(KvrNetSdkCtl_CallCount(), netCalls);
    EXPECT_EQ(KvrPlaySdkCtl_CallCount(), playCalls);
}
