// Live view, audio, volume and PTZ are single core calls: the host's handles go to the core
// unchanged, the core's 0 becomes the host's 1, and PTZ commands are renumbered by table.
#include <cstdint>
#include <cstring>

#include "tests/skarn/skarn_fixture.h"

namespace {

// A made-up handle that no live view returned. It serves to show that the number arrives at the
// core as given.
constexpr long kLive = 33;

// Many stop codes are ten times the start code: host command 1 starts as 3 and stops as 30. Others
// send the same code for both, as command 15 does with 8.
struct PtzRow {
    unsigned long host;
    int start; // stop flag 0
    int stop;  // any other stop flag
};

// Host commands not listed reach no core call.
const PtzRow kPtzCommands[] = {
    {1, 3, 30},    {2, 4, 40},    {3, 1, 10},   {4, 2, 20},  {9, 17, 170}, {10, 18, 180},
    {11, 15, 150}, {12, 16, 160}, {13, 6, 60},  {14, 5, 50}, {15, 8, 8},   {16, 9, 9},
    {17, 39, 39},  {24, 7, 7},    {25, 70, 70}, {35, 0, 0},  {36, 21, 21}, {37, 22, 22},
    {38, 23, 23},  {39, 24, 24},  {40, 25, 25},
};

// Returns null for a command that is not in the table, which the test takes to mean that no core
// call may follow.
const PtzRow* ptzRow(unsigned long host) {
    for (const PtzRow& row : kPtzCommands) {
        if (row.host == host) {
            return &row;
        }
    }
    return nullptr;
}

// An operation whose core call answers 0 for success.
struct ResultCase {
    const char* name;
    const char* coreCall;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    int (*call)(CSkarnSdk&);
    // A value of -1 here also means there is nothing to compare, as for Logout.
    long long liveArgument; // the live-view handle the core receives, at argument 1
    long long lastArgument; // the state or volume at argument 2, or -1 when there is none
};

// OpenSound and CloseSound share one core call and differ only in the state, 1 or 0. For SetVolume
// the 40 must arrive at argument 2, not the 7 before it.
const ResultCase kResultCases[] = {
    {"StopRealPlay", "SKC_StopPlay",
     [](CSkarnSdk& sdk) { return sdk.Quorvin_KvrNetStopRealPlay(kLive); }, kLive, -1},
    {"OpenSound", "SKC_PlayerSetAudioState",
     [](CSkarnSdk& sdk) { return sdk.Quorvin_KvrNetOpenSound(kLive); }, kLive, 1},
    {"CloseSound", "SKC_PlayerSetAudioState",
     [](CSkarnSdk& sdk) { return sdk.Quorvin_KvrNetCloseSound(kLive); }, kLive, 0},
    {"SetVolume", "SKC_PlayerSetVolume",
     [](CSkarnSdk& sdk) { return sdk.Quorvin_KvrNetSetVolume(kLive, 7, 40); }, kLive, 40},
    {"Logout", "SKC_Logout", [](CSkarnSdk& sdk) { return sdk.Quorvin_KvrNetLogout(5, 6); }, -1, -1},
};

class SkarnSessions : public SkarnTest {};

} // namespace

// Tries 46 host commands with four stop flags each. The flags -1 and 7 are there because any value
// but 0 has to select the stop code, not just 1.
TEST_F(SkarnSessions, EveryPtzCommandReachesTheCoreAsTheTableSaysOrNotAtAll) {
    const int stopFlags[] = {0, 1, -1, 7};
    for (unsigned long host = 0; host <= 45; ++host) {
        for (int stop : stopFlags) {
            const int calls = SkarnCoreCtl_CountCalls("SKC_PTZCtrl");
            // The result is 0 whether or not a core call was made, so only the call count tells
            // the two apart.
            EXPECT_EQ(plugin.Quorvin_KvrNetRealPTZControlWithSpeed(kLive, host, stop, 6), 0);
            const PtzRow* row = ptzRow(host);
            if (row == nullptr) {
                EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_PTZCtrl"), calls) << host;
                continue;
            }
            ASSERT_EQ(SkarnCoreCtl_CountCalls("SKC_PTZCtrl"), calls + 1) << host;
            const int call = SkarnCoreCtl_FindLastCall("SKC_PTZCtrl");
            EXPECT_EQ(SkarnCoreCtl_CallArg(call, 0), core);
            EXPECT_EQ(SkarnCoreCtl_CallArg(call, 1), kLive);
            // For host command 1, flag 0 must send 3, and flags 1, -1 and 7 must send 30.
            EXPECT_EQ(SkarnCoreCtl_CallArg(call, 2), stop == 0 ? row->start : row->stop)
                << host << " stop " << stop;
            EXPECT_EQ(SkarnCoreCtl_CallArg(call, 3), 6);
        }
    }
    const int calls = SkarnCoreCtl_CountCalls("SKC_PTZCtrl");
    // A command far past the table's end must find no row either.
    EXPECT_EQ(plugin.Quorvin_KvrNetRealPTZControlWithSpeed(kLive, 0xFFFFFFFFul, 0, 6), 0);
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_PTZCtrl"), calls);
}

// The core's return value is itself the level, so it doubles as the error sign: 0 and 100 are
// still volumes, -1 and 101 are failures.
TEST_F(SkarnSessions, AVolumeIsAcceptedOnlyFromZeroToAHundredAndReachesBothOutArguments) {
    const struct {
        int level;
        int result;
    } cases[] = {{-1, 0}, {0, 1}, {1, 1}, {50, 1}, {100, 1}, {101, 0}, {100000, 0}};
    for (const auto& c : cases) {
        SkarnCoreCtl_QueueResult("SKC_PlayerGetVolume", c.level);
        // 77 is not among the levels tried, so an out argument left unwritten cannot pass as a
        // result.
        long left = 77;
        long right = 77;
        EXPECT_EQ(plugin.Quorvin_KvrNetGetVolume(kLive, &left, &right), c.result) << c.level;
        if (c.result == 1) {
            EXPECT_EQ(left, c.level);
            EXPECT_EQ(right, c.level);
        }
        const int call = SkarnCoreCtl_FindLastCall("SKC_PlayerGetVolume");
        EXPECT_EQ(SkarnCoreCtl_CallArg(call, 0), core);
        EXPECT_EQ(SkarnCoreCtl_CallArg(call, 1), kLive);
    }
}

// Runs each of the five operations against four core results. Both a negative and a large positive
// value must count as failure, so testing only the sign would not do.
TEST_F(SkarnSessions, ACoreZeroBecomesOneAndAnythingElseZero) {
    const struct {
        long long core;
        int host;
    } results[] = {{0, 1}, {1, 0}, {-1, 0}, {86019, 0}};
    for (const ResultCase& operation : kResultCases) {
        for (const auto& result : results) {
            // Queue the result before the call, since the call consumes it.
            SkarnCoreCtl_QueueResult(operation.coreCall, result.core);
            EXPECT_EQ(operation.call(plugin), result.host) << operation.name << " " << result.core;
            const int call = SkarnCoreCtl_FindLastCall(operation.coreCall);
            EXPECT_EQ(SkarnCoreCtl_CallArg(call, 0), core) << operation.name;
            if (operation.liveArgument != -1) {
                EXPECT_EQ(SkarnCoreCtl_CallArg(call, 1), operation.liveArgument) << operation.name;
            }
            if (operation.lastArgument != -1) {
                EXPECT_EQ(SkarnCoreCtl_CallArg(call, 2), operation.lastArgument) << operation.name;
            }
        }
    }
}

TEST_F(SkarnSessions, LiveViewNamesTheCameraFromThePreviewRecordAndReturnsTheCoresHandle) {
    QUORVIN_KVR_NET_PREVIEW preview;
    std::memset(&preview, 0, sizeof(preview));
    preview.dwValue0 = 0x11111111;
    preview.dwStreamFlag = 0x80000001;
    preview.dwValue12 = 3;
    std::strcpy(preview.szText16, kFrontCamera.peer);
    preview.dwValue80 = 2;
    const QUORVIN_KVR_NET_PREVIEW given = preview;

    const long live = plugin.Quorvin_KvrNetRealPlay(9, &preview);
    const int call = SkarnCoreCtl_FindLastCall("SKC_StartPlay");
    ASSERT_GE(call, 0);
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_StartPlay"), 1);
    EXPECT_NE(live, -1) << "the world has this camera";
    EXPECT_EQ(SkarnCoreCtl_CallArg(call, 0), core);
    EXPECT_EQ(SkarnCoreCtl_CallArg(call, 1), 3);
    EXPECT_EQ(SkarnCoreCtl_CallArg(call, 3), 2);
    EXPECT_EQ(SkarnCoreCtl_CallArg(call, 5), (long long)(uintptr_t)preview.byData84);
    // The camera's text reaches the core as a terminated copy of the field.
    EXPECT_EQ(lastCallRecord("SKC_StartPlay", "text"),
              Bytes(kFrontCamera.peer, kFrontCamera.peer + 15));
    EXPECT_EQ(lastCallRecord("SKC_StartPlay", "option"), Bytes());
    EXPECT_EQ(bytesOf(preview), bytesOf(given));

    SkarnCoreCtl_QueueResult("SKC_StartPlay", -1);
    EXPECT_EQ(plugin.Quorvin_KvrNetRealPlay(9, &preview), -1);
    SkarnCoreCtl_QueueResult("SKC_StartPlay", 123456);
    EXPECT_EQ(plugin.Quorvin_KvrNetRealPlay(9, &preview), 123456);
}

// No results are queued here, so the calls act on a live view the simulated core really opened,
// and the volume read back is the one set before.
TEST_F(SkarnSessions, AudioAndVolumeWorkOnALiveViewOfTheWorld) {
    QUORVIN_KVR_NET_PREVIEW preview;
    std::memset(&preview, 0, sizeof(preview));
    std::strcpy(preview.szText16, kYardCamera.peer);
    const long live = plugin.Quorvin_KvrNetRealPlay(0, &preview);
    ASSERT_NE(live, -1);
    EXPECT_EQ(plugin.Quorvin_KvrNetOpenSound(live), 1);
    EXPECT_EQ(plugin.Quorvin_KvrNetSetVolume(live, 0, 80), 1);
    long left = 0;
    long right = 0;
    EXPECT_EQ(plugin.Quorvin_KvrNetGetVolume(live, &left, &right), 1);
    EXPECT_EQ(left, 80);
    EXPECT_EQ(right, 80);
    EXPECT_EQ(plugin.Quorvin_KvrNetCloseSound(live), 1);
    EXPECT_EQ(plugin.Quorvin_KvrNetStopRealPlay(live), 1);
    // The handle is spent after the first stop, and the core's refusal of the second reaches the
    // host as 0.
    EXPECT_EQ(plugin.Quorvin_KvrNetStopRealPlay(live), 0) << "already stopped";
}
