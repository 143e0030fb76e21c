// The operations that need no core call answer as fixed; every operation the plug-in does not
// support answers 0 and touches neither the core, its arguments nor the object.
#include <cstring>

#include "tests/skarn/skarn_fixture.h"

// Each row's function takes the scratch and uses only the arguments its call needs.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace {

// Stands for every record and buffer argument; its bytes must come back unchanged.
struct Scratch {
    // The alignment lets the block pose as a record that needs up to 8-byte alignment. Only these
    // 4096 bytes are compared afterwards, so a write beyond them would not be noticed by the
    // comparison.
    alignas(8) unsigned char bytes[4096];
    // The compiler deduces T from the parameter being filled, so a plain `scratch` in a call
    // becomes a pointer of whatever record type the operation declares. Several of them in one
    // call all point at the same first byte.
    template <typename T> operator T*() { return reinterpret_cast<T*>(bytes); }
};

// One row of the table. The number and name serve only the failure message. The lambdas capture
// nothing, so they convert to a plain function pointer, and each widens its answer to double so
// that integer and floating answers share one signature. A non-zero integer never becomes 0.0 that
// way, so the comparison with zero loses nothing.
struct OtherOperation {
    int number;
    const char* name;
    double (*call)(DevicePlugin&, Scratch&);
};

// In interface order: every operation but the ones the plug-in implements.
const OtherOperation kOtherOperations[] = {
    {6, "Quorvin_KvrPlayConvertAviFileClose",
     [](DevicePlugin& p, Scratch& scratch) {
         // The 7 is not a handle from an earlier call. The table uses it for its integer
         // arguments; being non-zero, it would show up as a wrong answer if an operation handed
         // its argument back.
         return double(p.Quorvin_KvrPlayConvertAviFileClose(7));
     }},
    {8, "Quorvin_KvrPlayCloseFile",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrPlayCloseFile(7)); }},
    {9, "Quorvin_KvrPlayGetFileTime",
     [](DevicePlugin& p, Scratch& scratch) {
         // The scratch stands in for the output record here. An operation that filled in a result
         // would alter the pattern and fail the comparison after the loop, even if it still
         // answered 0.
         return double(p.Quorvin_KvrPlayGetFileTime(7, scratch));
     }},
    {10, "Quorvin_KvrPlayGetFileFrames",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrPlayGetFileFrames(7, scratch));
     }},
    {11, "Quorvin_KvrPlayGetFrameRate",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrPlayGetFrameRate(7, scratch));
     }},
    {12, "Quorvin_KvrPlayGetPlayedFrames",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrPlayGetPlayedFrames(7, scratch));
     }},
    {13, "Quorvin_KvrPlayGetPictureSize",
     [](DevicePlugin& p, Scratch& scratch) {
         // Both outputs share one address. That does no harm as long as neither is written, and a
         // write through either of them is caught by the same comparison.
         return double(p.Quorvin_KvrPlayGetPictureSize(7, scratch, scratch));
     }},
    {14, "Quorvin_KvrPlayPalybackDraw",
     [](DevicePlugin& p, Scratch& scratch) {
         // With a null argument there is nothing to write through, so the answer and the untouched
         // object are what this row can show.
         return double(p.Quorvin_KvrPlayPalybackDraw(7, nullptr, 7, 7));
     }},
    {15, "Quorvin_KvrPlayFuncCallback",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrPlayFuncCallback(7, nullptr, 7));
     }},
    {16, "Quorvin_KvrPlayCompleteNotify",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrPlayCompleteNotify(7, scratch, 7, 7));
     }},
    {17, "Quorvin_KvrPlayPlay",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrPlayPlay(7)); }},
    {18, "Quorvin_KvrPlayPause",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrPlayPause(7)); }},
    {19, "Quorvin_KvrPlayStop",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrPlayStop(7)); }},
    {20, "Quorvin_KvrPlaySetPlayedTime",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrPlaySetPlayedTime(7, 7));
     }},
    {21, "Quorvin_KvrPlayGetPlayedTime",
     [](DevicePlugin& p, Scratch& scratch) {
         // The rows run in table order on one object, so the setter just above has already passed
         // 7. A plug-in that kept the value and reported it here would change the scratch.
         return double(p.Quorvin_KvrPlayGetPlayedTime(7, scratch));
     }},
    {22, "Quorvin_KvrPlaySetPosition",
     [](DevicePlugin& p, Scratch& scratch) {
         // 1.5 has an exact form in both float and double, so it arrives unrounded whichever the
         // operation takes. The numbering then jumps from 22 to 24, as implemented operations have
         // no row.
         return double(p.Quorvin_KvrPlaySetPosition(7, 1.5));
     }},
    {24, "Quorvin_KvrPlaySetRate",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrPlaySetRate(7, 1.5)); }},
    {25, "Quorvin_KvrPlayGetRate",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrPlayGetRate(7, scratch));
     }},
    {26, "Quorvin_KvrPlayStepPlay",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrPlayStepPlay(7, 7)); }},
    {27, "Quorvin_KvrPlayCaptureImage",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrPlayCaptureImage(7, scratch));
     }},
    {28, "Quorvin_KvrPlaySetVoice",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrPlaySetVoice(7, 7, 7)); }},
    {29, "Quorvin_KvrPlayGetVoice",
     [](DevicePlugin& p, Scratch& scratch) {
         // Comes after the setter for the same reason as the played time pair: a remembered value
         // would be written into the shared block.
         return double(p.Quorvin_KvrPlayGetVoice(7, scratch, scratch));
     }},
    {30, "Quorvin_KvrPlaySetRect",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrPlaySetRect(7, scratch));
     }},
    {31, "Quorvin_KvrPlayGetSdkVersion",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrPlayGetSdkVersion()); }},
    {32, "Quorvin_KvrNetCheckEnv",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetCheckEnv()); }},
    {34, "Quorvin_KvrNetConnectTimes",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetConnectTimes(7, 7)); }},
    {35, "Quorvin_KvrNetSetWindowMsg",
     [](DevicePlugin& p, Scratch& scratch) {
         // The scratch can fill any pointer position, here the first one, without a cast in the
         // row.
         return double(p.Quorvin_KvrNetSetWindowMsg(scratch, 7));
     }},
    {37, "Quorvin_KvrNetGetIPByDDNS",
     [](DevicePlugin& p, Scratch& scratch) {
         // Three pointers to the same block with 7s between them. Should an operation take a 7 as
         // the size of its buffer, it would still stay far inside the 4096 bytes.
         return double(p.Quorvin_KvrNetGetIPByDDNS(scratch, 7, scratch, 7, scratch));
     }},
    {40, "Quorvin_KvrNetSetConfig",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetSetConfig(7, 7, 7, scratch, 7));
     }},
    {41, "Quorvin_KvrNetGetConfig",
     [](DevicePlugin& p, Scratch& scratch) {
         // Takes one pointer more than the setter above. Both pointers lead to the same bytes, so
         // the comparison after the loop cannot tell which of them was written through.
         return double(p.Quorvin_KvrNetGetConfig(7, 7, 7, scratch, 7, scratch));
     }},
    {42, "Quorvin_KvrNetGenKeyFrame",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetGenKeyFrame(7, 7)); }},
    {43, "Quorvin_KvrNetGenSubKeyFrame",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetGenSubKeyFrame(7, 7));
     }},
    {45, "Quorvin_KvrNetRealDataCallBack",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetRealDataCallBack(7, nullptr, 7));
     }},
    {47, "Quorvin_KvrNetEnlargeWin",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetEnlargeWin(7, scratch));
     }},
    {48, "Quorvin_KvrNetSetPlayBuffer",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetSetPlayBuffer(7, 7)); }},
    {51, "Quorvin_KvrNetStartVoiceCom",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetStartVoiceCom(7)); }},
    {52, "Quorvin_KvrNetStopVoiceCom",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetStopVoiceCom(7)); }},
    {53, "Quorvin_KvrNetSetVoiceComClientVolume",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetSetVoiceComClientVolume(7, 7));
     }},
    {56, "Quorvin_KvrNetPlayMixer",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetPlayMixer(7, scratch));
     }},
    {57, "Quorvin_KvrNetCaptureImage",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetCaptureImage(7, scratch));
     }},
    {58, "Quorvin_KvrNetStartSave",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetStartSave(7, scratch));
     }},
    {59, "Quorvin_KvrNetStopSave",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetStopSave(7)); }},
    {60, "Quorvin_KvrNetGetDVRWorkState",
     [](DevicePlugin& p, Scratch& scratch) {
         // A large record would be filled from its first byte on, which is where the scratch
         // begins, so even a partly filled answer is noticed.
         return double(p.Quorvin_KvrNetGetDVRWorkState(7, scratch));
     }},
    {61, "Quorvin_KvrNetRemoteFormatDisk",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetRemoteFormatDisk(7, 7));
     }},
    {62, "Quorvin_KvrNetGetOnlineUserInfo",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetGetOnlineUserInfo(7, scratch));
     }},
    {63, "Quorvin_KvrNetDisconnectOnlineUser",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetDisconnectOnlineUser(7, scratch));
     }},
    {64, "Quorvin_KvrNetSetAlarmInput",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetSetAlarmInput(7, scratch));
     }},
    {65, "Quorvin_KvrNetGetAlarmInput",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetGetAlarmInput(7, scratch));
     }},
    {66, "Quorvin_KvrNetSetAlarmOutput",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetSetAlarmOutput(7, scratch));
     }},
    {67, "Quorvin_KvrNetGetAlarmOutput",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetGetAlarmOutput(7, scratch));
     }},
    {68, "Quorvin_KvrNetSetRecordControl",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetSetRecordControl(7, scratch));
     }},
    {69, "Quorvin_KvrNetGetRecordControl",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetGetRecordControl(7, scratch));
     }},
    {70, "Quorvin_KvrNetSetVideoEffect",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetSetVideoEffect(7, 7, 7, 7, 7));
     }},
    {71, "Quorvin_KvrNetGetVideoEffect",
     [](DevicePlugin& p, Scratch& scratch) {
         // Four outputs at one address, right after a setter that passed 7 for each value. Writing
         // a 7 back would replace at least one pattern byte, since 7 differs from 0xA5.
         return double(p.Quorvin_KvrNetGetVideoEffect(7, scratch, scratch, scratch, scratch));
     }},
    {72, "Quorvin_KvrNetRemoteKeyControl",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetRemoteKeyControl(7, 7));
     }},
    {73, "Quorvin_KvrNetRemoteRecControl",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetRemoteRecControl(7, 7, 7));
     }},
    {74, "Quorvin_KvrNetRealPTZControl",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetRealPTZControl(7, 7, 7));
     }},
    {76, "Quorvin_KvrNetRealPTZPreset",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetRealPTZPreset(7, 7, 7));
     }},
    {77, "Quorvin_KvrNetRealPTZTrack",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetRealPTZTrack(7, 7, 7));
     }},
    {78, "Quorvin_KvrNetPTZControl",
     [](DevicePlugin& p, Scratch& scratch) {
         // Takes four numbers where the similarly named operation a few rows up takes three. The
         // calls are checked by the compiler, so a changed parameter list breaks the build of its
         // row instead of silently testing something else.
         return double(p.Quorvin_KvrNetPTZControl(7, 7, 7, 7));
     }},
    {79, "Quorvin_KvrNetPTZControlWithSpeed",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetPTZControlWithSpeed(7, 7, 7, 7, 7));
     }},
    {80, "Quorvin_KvrNetPTZPreset",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetPTZPreset(7, 7, 7, 7));
     }},
    {81, "Quorvin_KvrNetPTZTrack",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetPTZTrack(7, 7, 7)); }},
    {82, "Quorvin_KvrNetFindFile",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetFindFile(7, 7, 7, 7, scratch, scratch));
     }},
    {83, "Quorvin_KvrNetFindNextFile",
     [](DevicePlugin& p, Scratch& scratch) {
         // The handle is again a plain 7 and not the answer of the find above. No row uses the
         // result of another, so a row can be added or removed without touching its neighbours.
         return double(p.Quorvin_KvrNetFindNextFile(7, scratch));
     }},
    {84, "Quorvin_KvrNetFindFileClose",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetFindFileClose(7)); }},
    {85, "Quorvin_KvrNetPlayByFile",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetPlayByFile(7, scratch, scratch));
     }},
    {86, "Quorvin_KvrNetPlayControl",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetPlayControl(7, 7, 7));
     }},
    {87, "Quorvin_KvrNetPlayDataCallBack",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetPlayDataCallBack(7, nullptr, 7));
     }},
    {88, "Quorvin_KvrNetPlayClose",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetPlayClose(7)); }},
    {89, "Quorvin_KvrNetStreamDataPlay",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetStreamDataPlay(scratch, 7));
     }},
    {90, "Quorvin_KvrNetStreamDataInput",
     [](DevicePlugin& p, Scratch& scratch) {
         // Mixes a stream buffer with plain numbers. The buffer is input here, but it falls under
         // the same rule: its bytes must come back as they were.
         return double(p.Quorvin_KvrNetStreamDataInput(7, scratch, 7, 7, 7));
     }},
    {91, "Quorvin_KvrNetStreamPlayClose",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetStreamPlayClose(7)); }},
    {92, "Quorvin_KvrNetGetFileByName",
     [](DevicePlugin& p, Scratch& scratch) {
         return double(p.Quorvin_KvrNetGetFileByName(7, scratch, scratch));
     }},
    {93, "Quorvin_KvrNetStopGetFile",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetStopGetFile(7)); }},
    {94, "Quorvin_KvrNetGetFilePos",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetGetFilePos(7)); }},
    {95, "Quorvin_KvrNetFindLog",
     [](DevicePlugin& p,
        Scratch& scratch) { return double(p.Quorvin_KvrNetFindLog(7, 7, scratch, scratch)); }},
    {96, "Quorvin_KvrNetFindNextLog",
     [](DevicePlugin& p,
        Scratch& scratch) { return double(p.Quorvin_KvrNetFindNextLog(7, scratch)); }},
    {97, "Quorvin_KvrNetFindLogClose",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetFindLogClose(7)); }},
    {98, "Quorvin_KvrNetUpgrade",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetUpgrade(7, scratch)); }},
    {99, "Quorvin_KvrNetGetUpgradeState",
     [](DevicePlugin& p,
        Scratch& scratch) { return double(p.Quorvin_KvrNetGetUpgradeState(7, scratch)); }},
    {100, "Quorvin_KvrNetStopUpgrade",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetStopUpgrade(7)); }},
    {101, "Quorvin_KvrNetRebootDevice",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetRebootDevice(7)); }},
    {102, "Quorvin_KvrNetShutdownDevice",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetShutdownDevice(7)); }},
    {103, "Quorvin_KvrNetStartScanDevice",
     [](DevicePlugin& p,
        Scratch& scratch) { return double(p.Quorvin_KvrNetStartScanDevice(nullptr)); }},
    {104, "Quorvin_KvrNetStopScanDevice",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetStopScanDevice()); }},
    {105, "Quorvin_KvrNetGetSdkVersion",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetGetSdkVersion()); }},
    {106, "Quorvin_KvrNetUpdateDevNetPara",
     [](DevicePlugin& p,
        Scratch& scratch) { return double(p.Quorvin_KvrNetUpdateDevNetPara(scratch)); }},
    {107, "Quorvin_KvrNetWifiSearch",
     [](DevicePlugin& p,
        Scratch& scratch) { return double(p.Quorvin_KvrNetWifiSearch(7, nullptr)); }},
    {108, "Quorvin_KvrNetStopWifiSearch",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetStopWifiSearch(7)); }},
    {109, "Quorvin_KvrNetWifiConnect",
     [](DevicePlugin& p,
        Scratch& scratch) { return double(p.Quorvin_KvrNetWifiConnect(7, scratch, nullptr)); }},
    {110, "Quorvin_KvrNetWifiStopConnect",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetWifiStopConnect(7)); }},
    {111, "Quorvin_KvrNet3GConnect",
     [](DevicePlugin& p,
        Scratch& scratch) { return double(p.Quorvin_KvrNet3GConnect(7, scratch, nullptr)); }},
    {112, "Quorvin_KvrNet3GStopConnect",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNet3GStopConnect(7)); }},
    {113, "Quorvin_KvrNetPPPOEConnect",
     [](DevicePlugin& p,
        Scratch& scratch) { return double(p.Quorvin_KvrNetPPPOEConnect(7, scratch, nullptr)); }},
    {114, "Quorvin_KvrNetPPPOEStopConnect",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetPPPOEStopConnect(7)); }},
    {115, "Quorvin_KvrNetHardDiskFormat",
     [](DevicePlugin& p,
        Scratch& scratch) { return double(p.Quorvin_KvrNetHardDiskFormat(7, scratch, nullptr)); }},
    {116, "Quorvin_KvrNetManualCapture",
     [](DevicePlugin& p,
        Scratch& scratch) { return double(p.Quorvin_KvrNetManualCapture(7, scratch, 7)); }},
    {117, "Quorvin_KvrNetDevPing",
     [](DevicePlugin& p,
        Scratch& scratch) { return double(p.Quorvin_KvrNetDevPing(7, scratch, nullptr)); }},
    {118, "Quorvin_KvrNetReserved",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetReserved(7)); }},
    {119, "Quorvin_KvrNetEmailTest",
     [](DevicePlugin& p,
        Scratch& scratch) { return double(p.Quorvin_KvrNetEmailTest(7, scratch, nullptr)); }},
    {120, "Quorvin_KvrNetUpdateRestore",
     [](DevicePlugin& p, Scratch& scratch) { return double(p.Quorvin_KvrNetUpdateRestore(7, 7)); }},
};

// Adds nothing to the fixture but a suite name. Each TEST_F gets a newly constructed fixture, so
// an error code or host callback set on the plug-in in one test is not carried over through the
// fixture object.
class SkarnFixedAnswers : public SkarnTest {};

} // namespace

// Runs the whole table against one object and looks at the side effects once at the end. A failed
// side-effect check therefore says that some operation misbehaved, not which one; only the zero
// answers are reported row by row.
TEST_F(SkarnFixedAnswers, EveryOtherOperationAnswersZeroWithoutACoreCall) {
    // The rows take the interface type, so the operations are called through it, as the function
    // pointers in the table require.
    DevicePlugin& device = plugin;
    // Gives the last error a known value other than its starting 0. Without it, an operation that
    // reset the error to 0 would pass unnoticed.
    deliver(kQuietSessionEvent);
    Scratch scratch;
    // The filler is neither 0 nor 7, so clearing a record and echoing an argument both leave a
    // visible change.
    std::memset(scratch.bytes, 0xA5, sizeof(scratch.bytes));
    // Must be taken after the fill and before the first call, as it is the reference for the
    // comparison below.
    const Scratch untouched = scratch;
    // Counted after the event was delivered, so core calls made by the set-up or the delivery are
    // not held against the operations.
    const int calls = SkarnCoreCtl_CallCount();
    for (const OtherOperation& operation : kOtherOperations) {
        // EXPECT and not ASSERT, so one wrong answer does not hide those of later rows.
        EXPECT_EQ(operation.call(device, scratch), 0.0)
            << operation.number << " " << operation.name;
    }
    EXPECT_EQ(SkarnCoreCtl_CallCount(), calls);
    EXPECT_EQ(std::memcmp(scratch.bytes, untouched.bytes, sizeof(scratch.bytes)), 0);
    // Read last, after the call count and the bytes were compared, so the reading itself cannot
    // influence those two checks.
    EXPECT_EQ(plugin.Quorvin_KvrNetGetLastError(), unsigned(kQuietSessionEvent));
}

// These operations are absent from the table because they have their own fixed answers or output
// arguments to check. One count taken at the start and compared at the end covers them all.
TEST_F(SkarnFixedAnswers, OperationsWithoutCoreWorkAnswerAsFixed) {
    const int calls = SkarnCoreCtl_CallCount();
    // Arrays rather than literals, since a string literal cannot be passed where a writable char
    // pointer is wanted. The test creates no file of either name, so the answers do not depend on
    // one.
    char file[] = "recording.264";
    char avi[] = "recording.avi";
    EXPECT_EQ(plugin.Quorvin_KvrPlayConvertToAviFile(file, avi), 0);
    EXPECT_EQ(plugin.Quorvin_KvrPlayGetConvertAviFilePos(7), 0);
    EXPECT_EQ(plugin.Quorvin_KvrPlayOpenFile(file, nullptr), 0);
    EXPECT_EQ(plugin.Quorvin_KvrPlayGetPosition(7), 0.0f);
    // The one operation here whose fixed answer is 1, so it must not be folded in with those that
    // answer 0.
    EXPECT_EQ(plugin.IsSurportSubStream(), 1);
    // Has no answer to compare; what is checked is that it adds nothing to the core's call log.
    // The calls after it show that the object still answers once it has run.
    plugin.Quorvin_KvrCleanUp();

    // 77 is a value that no correct answer leaves behind, so the 0 expected below proves that the
    // operation wrote the count. It is set again before each call because the previous one has
    // already brought it to 0.
    long count = 77;
    // The null list and the zero count belong together: a caller that loops up to the count never
    // touches the pointer.
    EXPECT_EQ(plugin.GetDDNS(count), nullptr);
    EXPECT_EQ(count, 0);
    count = 77;
    EXPECT_EQ(plugin.GetDDNSProperty(count), nullptr);
    EXPECT_EQ(count, 0);
    count = 77;
    EXPECT_EQ(plugin.GetNTP(count), nullptr);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(SkarnCoreCtl_CallCount(), calls);
}

// An answer of 0 alone could also come from an operation that ignores its argument, so the test
// goes on to push a message and looks for it at the host.
TEST_F(SkarnFixedAnswers, TheHostCallbackIsStoredAndTheCoreIsNotTold) {
    const int calls = SkarnCoreCtl_CallCount();
    EXPECT_EQ(plugin.Quorvin_KvrNetSetCallback(host_inbox::receive), 0);
    // Compared before the message is delivered, so that only the setting of the callback is
    // measured.
    EXPECT_EQ(SkarnCoreCtl_CallCount(), calls);
    deliverMessage(alarmPush(kFrontCamera.key, countingBytes(48, 1)));
    // Exactly one message: none would mean the callback was not kept, and two would mean the push
    // was passed on twice.
    EXPECT_EQ(host_inbox::messages().size(), 1u);
}

// Asks before any event has been delivered by the test. It pins the starting value that the table
// test deliberately moves away from.
TEST_F(SkarnFixedAnswers, TheLastErrorStartsAtZero) {
    EXPECT_EQ(plugin.Quorvin_KvrNetGetLastError(), 0u);
}
