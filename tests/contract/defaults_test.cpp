// A plug-in that implements nothing answers every operation with the interface's default and
// touches none of its arguments.
#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "contract/interface/device_plugin.h"

// Each row's function takes the same three arguments and uses only the ones its call needs.
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace {

// Stands for every record and buffer argument; its bytes must come back unchanged.
struct Scratch {
    // The 8-byte alignment lets the block stand in for records that hold 8-byte fields. The size
    // bounds what the test can see: a write beyond byte 4095 would fall outside the comparison at
    // the end of the first test.
    alignas(8) unsigned char bytes[4096];
    // The compiler deduces T from the parameter being filled, so one object can be passed as a
    // char*, a record pointer or an output pointer without a cast in the row. Each conversion
    // gives the address of byte 0, so several scratch arguments in one call all alias each other.
    // It serves pointer parameters only; numbers and references need a value of their own.
    template <typename T> operator T*() { return reinterpret_cast<T*>(bytes); }
};

// One table row: how to make a call and what it has to answer. The lambdas hide the differing
// signatures, so the test loop can treat all operations alike.
struct DefaultCase {
    // Used only in the failure message; the loop neither looks rows up by it nor checks that it
    // matches the position in the table.
    int number;
    // Plain text for failure messages. Nothing ties it to the method that the lambda calls, so a
    // renamed operation needs both places changed.
    const char* name;
    // A plain function pointer, which a lambda converts to only while it captures nothing.
    // Whatever a row needs must therefore arrive through these three parameters.
    double (*call)(DevicePlugin&, Scratch&, long&);
    // A double is the common type for results of different arithmetic types. The values used here,
    // 0.0 and -1.0, are exact, so the test can compare with equality and needs no tolerance.
    double expected;
};

// The rows run from 1 to 127. Rows 4, 5 and 7 expect -1.0 and the others 0.0. In the arguments, 7
// is an arbitrary nonzero number for handles, channels, sizes and flags alike, scratch fills most
// pointer parameters, and nullptr fills the remaining ones. To add an operation, call it in a new
// lambda that returns its result as a double; a void operation returns a constant and a pointer
// result is mapped to 0.0 or 1.0.
const DefaultCase
    kDefaults[] =
        {
            {1, "fun1",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // There is no result to convert, so the row supplies 0.0 itself and its
                 // comparison cannot fail. What it shows is that the call can be made on a bare
                 // plug-in and returns.
                 p.fun1();
                 return 0.0;
             },
             0.0},
            {2, "fun2",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 p.fun2();
                 return 0.0;
             },
             0.0},
            {3, "Quorvin_KvrCleanUp",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // Cleaning up comes third, before the calls of the other rows, and the same
                 // plug-in object is used afterwards. The defaults must therefore not depend on
                 // having been started or cleaned up.
                 p.Quorvin_KvrCleanUp();
                 return 0.0;
             },
             0.0},
            {4, "Quorvin_KvrPlayConvertToAviFile",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // This default is -1 rather than 0. Converted from a signed type it gives -1.0;
                 // an unsigned result type would give a large positive number instead and fail the
                 // row, so the row also guards the signedness of the result.
                 return double(p.Quorvin_KvrPlayConvertToAviFile(scratch, scratch));
             },
             -1.0},
            {5, "Quorvin_KvrPlayGetConvertAviFilePos",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // The position answers -1 as well, although the 7 was never returned by a
                 // conversion. The default does not look at the number.
                 return double(p.Quorvin_KvrPlayGetConvertAviFilePos(7));
             },
             -1.0},
            {6, "Quorvin_KvrPlayConvertAviFileClose",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // Closing the same number answers 0, not -1. The three conversion operations do
                 // not share one default, so they cannot be folded into a single value.
                 return double(p.Quorvin_KvrPlayConvertAviFileClose(7));
             },
             0.0},
            {7, "Quorvin_KvrPlayOpenFile",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // Opening a file for playback is the last of the -1 rows. The file and stream
                 // playback calls on the network side, rows 85 and 89, answer 0 instead, so a host
                 // has to know which family it is calling before it tests the result.
                 return double(p.Quorvin_KvrPlayOpenFile(scratch, scratch));
             },
             -1.0},
            {8, "Quorvin_KvrPlayCloseFile",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrPlayCloseFile(7));
             },
             0.0},
            {9, "Quorvin_KvrPlayGetFileTime",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // The second argument is a pointer, so a default that stored a time through it
                 // would change the pattern in scratch. The same holds for the frame and rate
                 // queries in the rows that follow.
                 return double(p.Quorvin_KvrPlayGetFileTime(7, scratch));
             },
             0.0},
            {10, "Quorvin_KvrPlayGetFileFrames",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrPlayGetFileFrames(7, scratch));
             },
             0.0},
            {11, "Quorvin_KvrPlayGetFrameRate",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrPlayGetFrameRate(7, scratch));
             },
             0.0},
            {12, "Quorvin_KvrPlayGetPlayedFrames",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrPlayGetPlayedFrames(7, scratch));
             },
             0.0},
            {13, "Quorvin_KvrPlayGetPictureSize",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // Two pointer arguments share one address. A write through either is noticed, but
                 // the comparison cannot tell which of them was used.
                 return double(p.Quorvin_KvrPlayGetPictureSize(7, scratch, scratch));
             },
             0.0},
            {14, "Quorvin_KvrPlayPalybackDraw",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // The second argument is null, so there are no bytes to compare for it. A default
                 // that dereferenced it would most likely crash the test instead of failing an
                 // expectation.
                 return double(p.Quorvin_KvrPlayPalybackDraw(7, nullptr, 7, 7));
             },
             0.0},
            {15, "Quorvin_KvrPlayFuncCallback",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // No function is supplied, so this row shows the answer for a null callback only;
                 // it does not show whether a real one would be called.
                 return double(p.Quorvin_KvrPlayFuncCallback(7, nullptr, 7));
             },
             0.0},
            {16, "Quorvin_KvrPlayCompleteNotify",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrPlayCompleteNotify(7, scratch, 7, 7));
             },
             0.0},
            {17, "Quorvin_KvrPlayPlay",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrPlayPlay(7));
             },
             0.0},
            {18, "Quorvin_KvrPlayPause",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrPlayPause(7));
             },
             0.0},
            {19, "Quorvin_KvrPlayStop",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrPlayStop(7));
             },
             0.0},
            {20, "Quorvin_KvrPlaySetPlayedTime",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrPlaySetPlayedTime(7, 7));
             },
             0.0},
            {21, "Quorvin_KvrPlayGetPlayedTime",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrPlayGetPlayedTime(7, scratch));
             },
             0.0},
            {22, "Quorvin_KvrPlaySetPosition",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // The value 1.5 is exact in both float and double, so the literal reaches either
                 // parameter type unchanged.
                 return double(p.Quorvin_KvrPlaySetPosition(7, 1.5));
             },
             0.0},
            {23, "Quorvin_KvrPlayGetPosition",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // Unlike the time and rate queries around it, this one answers through its return
                 // value alone, so 0 is the position that a host sees.
                 return double(p.Quorvin_KvrPlayGetPosition(7));
             },
             0.0},
            {24, "Quorvin_KvrPlaySetRate",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrPlaySetRate(7, 1.5));
             },
             0.0},
            {25, "Quorvin_KvrPlayGetRate",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrPlayGetRate(7, scratch));
             },
             0.0},
            {26, "Quorvin_KvrPlayStepPlay",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrPlayStepPlay(7, 7));
             },
             0.0},
            {27, "Quorvin_KvrPlayCaptureImage",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrPlayCaptureImage(7, scratch));
             },
             0.0},
            {28, "Quorvin_KvrPlaySetVoice",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrPlaySetVoice(7, 7, 7));
             },
             0.0},
            {29, "Quorvin_KvrPlayGetVoice",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // The setter above takes its two settings as numbers, while the getter takes two
                 // pointers. It answers 0 and leaves both targets as they were, so a host that
                 // ignores the result reads whatever it had put there.
                 return double(p.Quorvin_KvrPlayGetVoice(7, scratch, scratch));
             },
             0.0},
            {30, "Quorvin_KvrPlaySetRect",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrPlaySetRect(7, scratch));
             },
             0.0},
            {31, "Quorvin_KvrPlayGetSdkVersion",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // With no arguments to touch, this row checks nothing but the result.
                 return double(p.Quorvin_KvrPlayGetSdkVersion());
             },
             0.0},
            {32, "Quorvin_KvrNetCheckEnv",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetCheckEnv());
             },
             0.0},
            {33, "Quorvin_KvrNetGetLastError",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // The error query answers 0 even though earlier rows have answered -1 on the same
                 // object. A default result of -1 leaves no error code behind.
                 return double(p.Quorvin_KvrNetGetLastError());
             },
             0.0},
            {34, "Quorvin_KvrNetConnectTimes",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetConnectTimes(7, 7));
             },
             0.0},
            {35, "Quorvin_KvrNetSetWindowMsg",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // Here scratch stands for the window argument. The window is a pointer type to
                 // the compiler, which is why the conversion applies.
                 return double(p.Quorvin_KvrNetSetWindowMsg(scratch, 7));
             },
             0.0},
            {36, "Quorvin_KvrNetSetCallback",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // Null is passed for the callback, and the answer is 0 just as for the calls that
                 // take real pointers.
                 return double(p.Quorvin_KvrNetSetCallback(nullptr));
             },
             0.0},
            {37, "Quorvin_KvrNetGetIPByDDNS",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // The three text arguments all point at byte 0 of scratch, and the numbers
                 // between them are both 7. If the default wrote an address through the last
                 // pointer, the bytes read through the first would change too, and the final
                 // comparison would report it.
                 return double(p.Quorvin_KvrNetGetIPByDDNS(scratch, 7, scratch, 7, scratch));
             },
             0.0},
            {38, "Quorvin_KvrNetLogin",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // A login answers 0 and not the -1 that opening a file gives. All four pointers
                 // share the buffer, so filling in any of them would show.
                 return double(p.Quorvin_KvrNetLogin(scratch, 7, scratch, scratch, scratch));
             },
             0.0},
            {39, "Quorvin_KvrNetLogout",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetLogout(7, 7));
             },
             0.0},
            {40, "Quorvin_KvrNetSetConfig",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // The length given is 7 while scratch holds 4096 bytes. The size is just a number
                 // to the default, which does not read the buffer to any visible effect.
                 return double(p.Quorvin_KvrNetSetConfig(7, 7, 7, scratch, 7));
             },
             0.0},
            {41, "Quorvin_KvrNetGetConfig",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // The getter takes one pointer more than the setter. Both point at scratch, so a
                 // write to either the data or the last argument breaks the pattern.
                 return double(p.Quorvin_KvrNetGetConfig(7, 7, 7, scratch, 7, scratch));
             },
             0.0},
            {42, "Quorvin_KvrNetGenKeyFrame",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetGenKeyFrame(7, 7));
             },
             0.0},
            {43, "Quorvin_KvrNetGenSubKeyFrame",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetGenSubKeyFrame(7, 7));
             },
             0.0},
            {44, "Quorvin_KvrNetRealPlay",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // Starting live view answers 0, the same number that stopping it gives in row 46.
                 // The value alone does not say whether anything was started.
                 return double(p.Quorvin_KvrNetRealPlay(7, scratch));
             },
             0.0},
            {45, "Quorvin_KvrNetRealDataCallBack",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetRealDataCallBack(7, nullptr, 7));
             },
             0.0},
            {46, "Quorvin_KvrNetStopRealPlay",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetStopRealPlay(7));
             },
             0.0},
            {47, "Quorvin_KvrNetEnlargeWin",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetEnlargeWin(7, scratch));
             },
             0.0},
            {48, "Quorvin_KvrNetSetPlayBuffer",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetSetPlayBuffer(7, 7));
             },
             0.0},
            {49, "Quorvin_KvrNetOpenSound",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetOpenSound(7));
             },
             0.0},
            {50, "Quorvin_KvrNetCloseSound",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetCloseSound(7));
             },
             0.0},
            {51, "Quorvin_KvrNetStartVoiceCom",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetStartVoiceCom(7));
             },
             0.0},
            {52, "Quorvin_KvrNetStopVoiceCom",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetStopVoiceCom(7));
             },
             0.0},
            {53, "Quorvin_KvrNetSetVoiceComClientVolume",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetSetVoiceComClientVolume(7, 7));
             },
             0.0},
            {54, "Quorvin_KvrNetSetVolume",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetSetVolume(7, 7, 7));
             },
             0.0},
            {55, "Quorvin_KvrNetGetVolume",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // Neither volume is stored. With both pointers at the same address, a default
                 // that wrote two values would leave only the second, which would still differ
                 // from the pattern unless it happened to match it.
                 return double(p.Quorvin_KvrNetGetVolume(7, scratch, scratch));
             },
             0.0},
            {56, "Quorvin_KvrNetPlayMixer",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetPlayMixer(7, scratch));
             },
             0.0},
            {57, "Quorvin_KvrNetCaptureImage",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetCaptureImage(7, scratch));
             },
             0.0},
            {58, "Quorvin_KvrNetStartSave",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetStartSave(7, scratch)); },
             0.0},
            {59, "Quorvin_KvrNetStopSave",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetStopSave(7)); },
             0.0},
            {60, "Quorvin_KvrNetGetDVRWorkState",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // Only the first 4096 bytes of whatever record the parameter names can be
                 // checked, since scratch has no more.
                 return double(p.Quorvin_KvrNetGetDVRWorkState(7, scratch));
             },
             0.0},
            {61, "Quorvin_KvrNetRemoteFormatDisk",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // Disk formatting appears twice in the interface. This form takes two numbers;
                 // row 115 takes a record and a further pointer, and both answer 0.
                 return double(p.Quorvin_KvrNetRemoteFormatDisk(7, 7));
             },
             0.0},
            {62, "Quorvin_KvrNetGetOnlineUserInfo",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetGetOnlineUserInfo(7, scratch));
             },
             0.0},
            {63, "Quorvin_KvrNetDisconnectOnlineUser",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetDisconnectOnlineUser(7, scratch));
             },
             0.0},
            {64, "Quorvin_KvrNetSetAlarmInput",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetSetAlarmInput(7, scratch)); },
             0.0},
            {65, "Quorvin_KvrNetGetAlarmInput",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetGetAlarmInput(7, scratch)); },
             0.0},
            {66, "Quorvin_KvrNetSetAlarmOutput",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetSetAlarmOutput(7, scratch));
             },
             0.0},
            {67, "Quorvin_KvrNetGetAlarmOutput",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetGetAlarmOutput(7, scratch));
             },
             0.0},
            {68, "Quorvin_KvrNetSetRecordControl",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetSetRecordControl(7, scratch));
             },
             0.0},
            {69, "Quorvin_KvrNetGetRecordControl",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetGetRecordControl(7, scratch));
             },
             0.0},
            {70, "Quorvin_KvrNetSetVideoEffect",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // Five numbers and no pointers: only the result can fail here.
                 return double(p.Quorvin_KvrNetSetVideoEffect(7, 7, 7, 7, 7));
             },
             0.0},
            {71, "Quorvin_KvrNetGetVideoEffect",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // Four output pointers in one call, all at byte 0. The row needs no distinct
                 // targets because it asks whether anything was written, not where.
                 return double(
                     p.Quorvin_KvrNetGetVideoEffect(7, scratch, scratch, scratch, scratch));
             },
             0.0},
            {72, "Quorvin_KvrNetRemoteKeyControl",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetRemoteKeyControl(7, 7));
             },
             0.0},
            {73, "Quorvin_KvrNetRemoteRecControl",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetRemoteRecControl(7, 7, 7));
             },
             0.0},
            {74, "Quorvin_KvrNetRealPTZControl",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetRealPTZControl(7, 7, 7));
             },
             0.0},
            {75, "Quorvin_KvrNetRealPTZControlWithSpeed",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // The speed form takes one number more than the plain form in row 74. The same
                 // difference separates rows 78 and 79.
                 return double(p.Quorvin_KvrNetRealPTZControlWithSpeed(7, 7, 7, 7));
             },
             0.0},
            {76, "Quorvin_KvrNetRealPTZPreset",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetRealPTZPreset(7, 7, 7)); },
             0.0},
            {77, "Quorvin_KvrNetRealPTZTrack",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetRealPTZTrack(7, 7, 7)); },
             0.0},
            {78, "Quorvin_KvrNetPTZControl",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetPTZControl(7, 7, 7, 7)); },
             0.0},
            {79, "Quorvin_KvrNetPTZControlWithSpeed",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetPTZControlWithSpeed(7, 7, 7, 7, 7));
             },
             0.0},
            {80, "Quorvin_KvrNetPTZPreset",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetPTZPreset(7, 7, 7, 7)); },
             0.0},
            {81, "Quorvin_KvrNetPTZTrack",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetPTZTrack(7, 7, 7)); },
             0.0},
            {82, "Quorvin_KvrNetFindFile",
             [](DevicePlugin& p, Scratch& scratch,
                long&
                    count) { return double(p.Quorvin_KvrNetFindFile(7, 7, 7, 7, scratch, scratch)); },
             0.0},
            {83, "Quorvin_KvrNetFindNextFile",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetFindNextFile(7, scratch)); },
             0.0},
            {84, "Quorvin_KvrNetFindFileClose",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetFindFileClose(7)); },
             0.0},
            {85, "Quorvin_KvrNetPlayByFile",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetPlayByFile(7, scratch, scratch)); },
             0.0},
            {86, "Quorvin_KvrNetPlayControl",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetPlayControl(7, 7, 7)); },
             0.0},
            {87, "Quorvin_KvrNetPlayDataCallBack",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetPlayDataCallBack(7, nullptr, 7));
             },
             0.0},
            {88, "Quorvin_KvrNetPlayClose",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetPlayClose(7)); },
             0.0},
            {89, "Quorvin_KvrNetStreamDataPlay",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // The pointer comes first here and the number second, the reverse of most calls
                 // in the table. Swapping them would not compile, because scratch does not convert
                 // to an integer and 7 does not convert to a pointer.
                 return double(p.Quorvin_KvrNetStreamDataPlay(scratch, 7));
             },
             0.0},
            {90, "Quorvin_KvrNetStreamDataInput",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetStreamDataInput(7, scratch, 7, 7, 7));
             },
             0.0},
            {91, "Quorvin_KvrNetStreamPlayClose",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetStreamPlayClose(7));
             },
             0.0},
            {92, "Quorvin_KvrNetGetFileByName",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetGetFileByName(7, scratch, scratch)); },
             0.0},
            {93, "Quorvin_KvrNetStopGetFile",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetStopGetFile(7)); },
             0.0},
            {94, "Quorvin_KvrNetGetFilePos",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetGetFilePos(7)); },
             0.0},
            {95, "Quorvin_KvrNetFindLog",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetFindLog(7, 7, scratch, scratch)); },
             0.0},
            {96, "Quorvin_KvrNetFindNextLog",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetFindNextLog(7, scratch)); },
             0.0},
            {97, "Quorvin_KvrNetFindLogClose",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetFindLogClose(7)); },
             0.0},
            {98, "Quorvin_KvrNetUpgrade",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetUpgrade(7, scratch)); },
             0.0},
            {99, "Quorvin_KvrNetGetUpgradeState",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // A host that polls this reads 0 as the result and finds its own value unchanged
                 // behind the pointer.
                 return double(p.Quorvin_KvrNetGetUpgradeState(7, scratch));
             },
             0.0},
            {100, "Quorvin_KvrNetStopUpgrade",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetStopUpgrade(7)); },
             0.0},
            {101, "Quorvin_KvrNetRebootDevice",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetRebootDevice(7)); },
             0.0},
            {102, "Quorvin_KvrNetShutdownDevice",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetShutdownDevice(7));
             },
             0.0},
            {103, "Quorvin_KvrNetStartScanDevice",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // The single argument is null, so the result is all that this row can examine.
                 return double(p.Quorvin_KvrNetStartScanDevice(nullptr));
             },
             0.0},
            {104, "Quorvin_KvrNetStopScanDevice",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetStopScanDevice());
             },
             0.0},
            {105, "Quorvin_KvrNetGetSdkVersion",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetGetSdkVersion());
             },
             0.0},
            {106, "Quorvin_KvrNetUpdateDevNetPara",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // The address of the record is the only argument; no handle precedes it.
                 return double(p.Quorvin_KvrNetUpdateDevNetPara(scratch));
             },
             0.0},
            {107, "Quorvin_KvrNetWifiSearch",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetWifiSearch(7, nullptr)); },
             0.0},
            {108, "Quorvin_KvrNetStopWifiSearch",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetStopWifiSearch(7));
             },
             0.0},
            {109, "Quorvin_KvrNetWifiConnect",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetWifiConnect(7, scratch, nullptr)); },
             0.0},
            {110, "Quorvin_KvrNetWifiStopConnect",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetWifiStopConnect(7));
             },
             0.0},
            {111, "Quorvin_KvrNet3GConnect",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNet3GConnect(7, scratch, nullptr)); },
             0.0},
            {112, "Quorvin_KvrNet3GStopConnect",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNet3GStopConnect(7));
             },
             0.0},
            {113, "Quorvin_KvrNetPPPOEConnect",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetPPPOEConnect(7, scratch, nullptr)); },
             0.0},
            {114, "Quorvin_KvrNetPPPOEStopConnect",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetPPPOEStopConnect(7));
             },
             0.0},
            {115, "Quorvin_KvrNetHardDiskFormat",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // Two pointers with different roles in the test: scratch would reveal a write,
                 // while null would expose an attempt to use the argument at all. The connect,
                 // ping and mail rows that end in nullptr work the same way.
                 return double(p.Quorvin_KvrNetHardDiskFormat(7, scratch, nullptr));
             },
             0.0},
            {116, "Quorvin_KvrNetManualCapture",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetManualCapture(7, scratch, 7));
             },
             0.0},
            {117, "Quorvin_KvrNetDevPing",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetDevPing(7, scratch, nullptr)); },
             0.0},
            {118, "Quorvin_KvrNetReserved",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetReserved(7)); },
             0.0},
            {119, "Quorvin_KvrNetEmailTest",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.Quorvin_KvrNetEmailTest(7, scratch, nullptr)); },
             0.0},
            {120, "Quorvin_KvrNetUpdateRestore",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetUpdateRestore(7, 7));
             },
             0.0},
            {121, "Quorvin_KvrNetGetRemoteDevList",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // A pointer cannot be converted to double, so the row turns it into a number:
                 // null gives 0.0 and matches, and any other pointer gives 1.0 and fails. The
                 // three rows that pass count use the same mapping.
                 return p.Quorvin_KvrNetGetRemoteDevList() == nullptr ? 0.0 : 1.0;
             },
             0.0},
            {122, "Quorvin_KvrNetGetMonthRecord",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 return double(p.Quorvin_KvrNetGetMonthRecord(scratch, scratch));
             },
             0.0},
            {123, "Quorvin_KvrNetCheckUserAcount",
             [](DevicePlugin& p, Scratch& scratch, long& count) {
                 // Three pointers and no handle. The default answers 0 without needing a login
                 // first.
                 return double(p.Quorvin_KvrNetCheckUserAcount(scratch, scratch, scratch));
             },
             0.0},
            {124, "GetDDNS",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return p.GetDDNS(count) == nullptr ? 0.0 : 1.0; },
             0.0},
            {125, "GetDDNSProperty",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return p.GetDDNSProperty(count) == nullptr ? 0.0 : 1.0; },
             0.0},
            {126, "GetNTP",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return p.GetNTP(count) == nullptr ? 0.0 : 1.0; },
             0.0},
            {127, "IsSurportSubStream",
             [](DevicePlugin& p, Scratch& scratch,
                long& count) { return double(p.IsSurportSubStream()); },
             0.0},
};

// Overrides nothing, so each call lands in the interface's own body. The test creates an object of
// it, which compiles only while DevicePlugin has no pure virtual function left; adding one to the
// interface would break this build.
class BarePlugin : public DevicePlugin {};

} // namespace

// Runs the whole table against a single plug-in and a single buffer. Results and the count are
// checked row by row, but the buffer only once after the loop, so a failure there does not name
// the operation that wrote. EXPECT is used throughout, so one failing row does not hide the
// others.
TEST(DevicePluginDefaults, EveryOperationAnswersItsDefaultAndTouchesNothing) {
    // Shared by all rows, so a default that kept state could influence the rows after it.
    BarePlugin plugin;
    // The bytes have no defined value until the next line fills them.
    Scratch scratch;
    // A nonzero pattern with mixed bits makes common writes visible: clearing a record to 0x00 or
    // filling it with 0xFF both differ from 0xA5. Only a write that stores 0xA5 itself would go
    // unnoticed.
    std::memset(scratch.bytes, 0xA5, sizeof(scratch.bytes));
    // The copy must follow the fill, since it is the reference for the comparison below. Copying
    // the struct copies the whole array, so the two buffers are separate.
    Scratch untouched = scratch;
    for (const DefaultCase& operation : kDefaults) {
        // Declared inside the loop so that each row starts from 77 again and a write by one row
        // cannot fail the next. Being nonzero, it also exposes a default that reports an empty
        // list by storing 0.
        long count = 77;
        // For row 4, the call returns -1, the lambda converts it to -1.0, and that equals the
        // expected -1.0. The streamed number and name identify the row, since the source line is
        // the same for all of them.
        EXPECT_EQ(operation.call(plugin, scratch, count), operation.expected)
            << operation.number << " " << operation.name;
        // Only rows 124 to 126 pass count on to the plug-in, so for the others this holds by
        // itself. An answer of null with a count of 0 would pass the check above and fail here.
        EXPECT_EQ(count, 77) << operation.name << " wrote the count";
    }
    // memcmp compares contents; comparing the two arrays directly would compare their addresses.
    // One changed byte gives a nonzero result. A write that was undone before this point is not
    // seen.
    EXPECT_EQ(std::memcmp(scratch.bytes, untouched.bytes, sizeof(scratch.bytes)), 0);
}

// A host holds plug-ins as DevicePlugin pointers, so deletion has to reach the destructor of the
// class behind the interface.
TEST(DevicePluginDefaults, DeletingThroughTheInterfaceRunsTheDerivedDestructor) {
    // A local class cannot use automatic variables of the function around it, so the flag needs
    // static storage.
    static bool destroyed = false;
    struct Tracked : DevicePlugin {
        // The override keyword makes this compile only if the interface's destructor is virtual,
        // so losing that would stop the build before the test ran.
        ~Tracked() override { destroyed = true; }
    };
    // Stored as the interface type on purpose: deleting through a Tracked pointer would run the
    // right destructor even without virtual dispatch and prove nothing.
    DevicePlugin* plugin = new Tracked();
    delete plugin;
    EXPECT_TRUE(destroyed);
}

#if KVR_DESTRUCTOR_AFTER_OPERATIONS
// What a host built with Microsoft's compiler reaches through position 0: flags 0 destroys in
// place (an explicit destructor call), flags 1 destroys and frees (delete).
TEST(DevicePluginDefaults, ScalarDeletingDestructorFreesOnlyWhenAsked) {
    // A counter rather than a flag, so that destroying an object twice shows up as a wrong total.
    static int destroyed = 0;
    struct Tracked : DevicePlugin {
        ~Tracked() override { ++destroyed; }
    };
    // Raw bytes with automatic storage. No destructor runs for them when the scope ends, so the
    // one counted below comes from the explicit call, and this memory must not be handed to the
    // heap's release function.
    alignas(Tracked) unsigned char storage[sizeof(Tracked)];
    // Placement new constructs the object in the bytes above without allocating. The leading ::
    // picks the global form, even if the class were to declare its own operator new.
    DevicePlugin* inPlace = ::new (storage) Tracked();
    // Flags 0 ends the object's life but leaves the storage in place. The call returns the
    // object's address, and the comparison looks at the pointer value only, not at the destroyed
    // object.
    EXPECT_EQ(inPlace->ScalarDeletingDestructor(0), inPlace);
    // Exactly 1: a total of 0 would mean that the destructor was skipped, and 2 that it ran twice.
    EXPECT_EQ(destroyed, 1);
    // The second object has to come from new, because flags 1 also releases its memory.
    DevicePlugin* onHeap = new Tracked();
    // No delete follows, since this call has already freed the object and a second release would
    // be an error.
    EXPECT_EQ(onHeap->ScalarDeletingDestructor(1), onHeap);
    // The counter still holds 1 from the object in storage, so one more destruction makes 2. The
    // total confirms the destructor call; it does not measure the release of the memory.
    EXPECT_EQ(destroyed, 2);
}
#endif
