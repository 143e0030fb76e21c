// The host calls every operation by its position: pin each one's vtable slot.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

#include "contract/interface/device_plugin.h"

namespace {

// A pointer to a virtual member function holds 1 + the byte offset of its vtable slot
// (GCC's C++ ABI, on Linux and on mingw alike).
template <typename Member> size_t slotOf(Member member) {
    // A member function pointer is larger than one word in this ABI: an adjustment for the object
    // pointer follows the word that is decoded here. The check guarantees that the copy below has
    // a whole word to read.
    static_assert(sizeof(member) >= sizeof(uintptr_t), "unexpected member pointer size");
    uintptr_t value = 0;
    // C++ has no cast from a member function pointer to an integer, so the bytes are copied. The
    // size is that of value, not of member, which takes the first word and leaves the adjustment
    // behind.
    std::memcpy(&value, &member, sizeof(value));
    // Taking away the 1 leaves a byte offset, and dividing by the pointer size makes it an index.
    // With 8-byte pointers, 1 gives slot 0 and 17 gives slot 2; with 4-byte pointers, slot 2 is
    // stored as 9. The result means something only for a virtual function, because a pointer to a
    // non-virtual one holds the function's address in this word.
    return (value - 1) / sizeof(void*);
}

// Pairs the position an operation must have with the position the compiler gave it. The number is
// written by hand and the slot is computed from the class, so the two come from independent
// sources and can disagree.
struct OperationSlot {
    // Counts from 1, without the destructor entries, so it is not itself a slot index.
    int number;
    // Used only to label a failure; the slot comes from the member named beside it, so the two
    // must be kept the same by hand.
    const char* name;
    // Counts from 0 and includes the destructor entries.
    size_t slot;
};

// GCC's destructor pair takes the first two slots, so operation n sits at n + 1; where GCC builds
// for Windows, slot 0 is Microsoft's one destructor entry and operation n sits at n.
constexpr size_t kDestructorSlots = KVR_DESTRUCTOR_AFTER_OPERATIONS ? 1 : 2;

// The numbers record the order the host relies on, so a failing row calls for restoring the order
// in DevicePlugin, not for renumbering here. Inserting, removing or swapping a virtual function
// moves the slots after it and those rows stop matching. Only positions are compared: slotOf
// accepts any member type, so a changed parameter list or return type passes unnoticed. Each name
// must also stay free of overloads, since the address of an overloaded member gives the template
// no single type to deduce and the row would not compile. No plugin object is created, as a member
// pointer needs only the class declaration.
const OperationSlot kOperations[] = {
    {1, "fun1", slotOf(&DevicePlugin::fun1)},
    {2, "fun2", slotOf(&DevicePlugin::fun2)},
    {3, "Quorvin_KvrCleanUp", slotOf(&DevicePlugin::Quorvin_KvrCleanUp)},
    {4, "Quorvin_KvrPlayConvertToAviFile", slotOf(&DevicePlugin::Quorvin_KvrPlayConvertToAviFile)},
    {5, "Quorvin_KvrPlayGetConvertAviFilePos",
     slotOf(&DevicePlugin::Quorvin_KvrPlayGetConvertAviFilePos)},
    {6, "Quorvin_KvrPlayConvertAviFileClose",
     slotOf(&DevicePlugin::Quorvin_KvrPlayConvertAviFileClose)},
    {7, "Quorvin_KvrPlayOpenFile", slotOf(&DevicePlugin::Quorvin_KvrPlayOpenFile)},
    {8, "Quorvin_KvrPlayCloseFile", slotOf(&DevicePlugin::Quorvin_KvrPlayCloseFile)},
    {9, "Quorvin_KvrPlayGetFileTime", slotOf(&DevicePlugin::Quorvin_KvrPlayGetFileTime)},
    {10, "Quorvin_KvrPlayGetFileFrames", slotOf(&DevicePlugin::Quorvin_KvrPlayGetFileFrames)},
    {11, "Quorvin_KvrPlayGetFrameRate", slotOf(&DevicePlugin::Quorvin_KvrPlayGetFrameRate)},
    {12, "Quorvin_KvrPlayGetPlayedFrames", slotOf(&DevicePlugin::Quorvin_KvrPlayGetPlayedFrames)},
    {13, "Quorvin_KvrPlayGetPictureSize", slotOf(&DevicePlugin::Quorvin_KvrPlayGetPictureSize)},
    {14, "Quorvin_KvrPlayPalybackDraw", slotOf(&DevicePlugin::Quorvin_KvrPlayPalybackDraw)},
    {15, "Quorvin_KvrPlayFuncCallback", slotOf(&DevicePlugin::Quorvin_KvrPlayFuncCallback)},
    {16, "Quorvin_KvrPlayCompleteNotify", slotOf(&DevicePlugin::Quorvin_KvrPlayCompleteNotify)},
    {17, "Quorvin_KvrPlayPlay", slotOf(&DevicePlugin::Quorvin_KvrPlayPlay)},
    {18, "Quorvin_KvrPlayPause", slotOf(&DevicePlugin::Quorvin_KvrPlayPause)},
    {19, "Quorvin_KvrPlayStop", slotOf(&DevicePlugin::Quorvin_KvrPlayStop)},
    {20, "Quorvin_KvrPlaySetPlayedTime", slotOf(&DevicePlugin::Quorvin_KvrPlaySetPlayedTime)},
    {21, "Quorvin_KvrPlayGetPlayedTime", slotOf(&DevicePlugin::Quorvin_KvrPlayGetPlayedTime)},
    {22, "Quorvin_KvrPlaySetPosition", slotOf(&DevicePlugin::Quorvin_KvrPlaySetPosition)},
    {23, "Quorvin_KvrPlayGetPosition", slotOf(&DevicePlugin::Quorvin_KvrPlayGetPosition)},
    {24, "Quorvin_KvrPlaySetRate", slotOf(&DevicePlugin::Quorvin_KvrPlaySetRate)},
    {25, "Quorvin_KvrPlayGetRate", slotOf(&DevicePlugin::Quorvin_KvrPlayGetRate)},
    {26, "Quorvin_KvrPlayStepPlay", slotOf(&DevicePlugin::Quorvin_KvrPlayStepPlay)},
    {27, "Quorvin_KvrPlayCaptureImage", slotOf(&DevicePlugin::Quorvin_KvrPlayCaptureImage)},
    {28, "Quorvin_KvrPlaySetVoice", slotOf(&DevicePlugin::Quorvin_KvrPlaySetVoice)},
    {29, "Quorvin_KvrPlayGetVoice", slotOf(&DevicePlugin::Quorvin_KvrPlayGetVoice)},
    {30, "Quorvin_KvrPlaySetRect", slotOf(&DevicePlugin::Quorvin_KvrPlaySetRect)},
    {31, "Quorvin_KvrPlayGetSdkVersion", slotOf(&DevicePlugin::Quorvin_KvrPlayGetSdkVersion)},
    {32, "Quorvin_KvrNetCheckEnv", slotOf(&DevicePlugin::Quorvin_KvrNetCheckEnv)},
    {33, "Quorvin_KvrNetGetLastError", slotOf(&DevicePlugin::Quorvin_KvrNetGetLastError)},
    {34, "Quorvin_KvrNetConnectTimes", slotOf(&DevicePlugin::Quorvin_KvrNetConnectTimes)},
    {35, "Quorvin_KvrNetSetWindowMsg", slotOf(&DevicePlugin::Quorvin_KvrNetSetWindowMsg)},
    {36, "Quorvin_KvrNetSetCallback", slotOf(&DevicePlugin::Quorvin_KvrNetSetCallback)},
    {37, "Quorvin_KvrNetGetIPByDDNS", slotOf(&DevicePlugin::Quorvin_KvrNetGetIPByDDNS)},
    {38, "Quorvin_KvrNetLogin", slotOf(&DevicePlugin::Quorvin_KvrNetLogin)},
    {39, "Quorvin_KvrNetLogout", slotOf(&DevicePlugin::Quorvin_KvrNetLogout)},
    {40, "Quorvin_KvrNetSetConfig", slotOf(&DevicePlugin::Quorvin_KvrNetSetConfig)},
    {41, "Quorvin_KvrNetGetConfig", slotOf(&DevicePlugin::Quorvin_KvrNetGetConfig)},
    {42, "Quorvin_KvrNetGenKeyFrame", slotOf(&DevicePlugin::Quorvin_KvrNetGenKeyFrame)},
    {43, "Quorvin_KvrNetGenSubKeyFrame", slotOf(&DevicePlugin::Quorvin_KvrNetGenSubKeyFrame)},
    {44, "Quorvin_KvrNetRealPlay", slotOf(&DevicePlugin::Quorvin_KvrNetRealPlay)},
    {45, "Quorvin_KvrNetRealDataCallBack", slotOf(&DevicePlugin::Quorvin_KvrNetRealDataCallBack)},
    {46, "Quorvin_KvrNetStopRealPlay", slotOf(&DevicePlugin::Quorvin_KvrNetStopRealPlay)},
    {47, "Quorvin_KvrNetEnlargeWin", slotOf(&DevicePlugin::Quorvin_KvrNetEnlargeWin)},
    {48, "Quorvin_KvrNetSetPlayBuffer", slotOf(&DevicePlugin::Quorvin_KvrNetSetPlayBuffer)},
    {49, "Quorvin_KvrNetOpenSound", slotOf(&DevicePlugin::Quorvin_KvrNetOpenSound)},
    {50, "Quorvin_KvrNetCloseSound", slotOf(&DevicePlugin::Quorvin_KvrNetCloseSound)},
    {51, "Quorvin_KvrNetStartVoiceCom", slotOf(&DevicePlugin::Quorvin_KvrNetStartVoiceCom)},
    {52, "Quorvin_KvrNetStopVoiceCom", slotOf(&DevicePlugin::Quorvin_KvrNetStopVoiceCom)},
    {53, "Quorvin_KvrNetSetVoiceComClientVolume",
     slotOf(&DevicePlugin::Quorvin_KvrNetSetVoiceComClientVolume)},
    {54, "Quorvin_KvrNetSetVolume", slotOf(&DevicePlugin::Quorvin_KvrNetSetVolume)},
    {55, "Quorvin_KvrNetGetVolume", slotOf(&DevicePlugin::Quorvin_KvrNetGetVolume)},
    {56, "Quorvin_KvrNetPlayMixer", slotOf(&DevicePlugin::Quorvin_KvrNetPlayMixer)},
    {57, "Quorvin_KvrNetCaptureImage", slotOf(&DevicePlugin::Quorvin_KvrNetCaptureImage)},
    {58, "Quorvin_KvrNetStartSave", slotOf(&DevicePlugin::Quorvin_KvrNetStartSave)},
    {59, "Quorvin_KvrNetStopSave", slotOf(&DevicePlugin::Quorvin_KvrNetStopSave)},
    {60, "Quorvin_KvrNetGetDVRWorkState", slotOf(&DevicePlugin::Quorvin_KvrNetGetDVRWorkState)},
    {61, "Quorvin_KvrNetRemoteFormatDisk", slotOf(&DevicePlugin::Quorvin_KvrNetRemoteFormatDisk)},
    {62, "Quorvin_KvrNetGetOnlineUserInfo", slotOf(&DevicePlugin::Quorvin_KvrNetGetOnlineUserInfo)},
    {63, "Quorvin_KvrNetDisconnectOnlineUser",
     slotOf(&DevicePlugin::Quorvin_KvrNetDisconnectOnlineUser)},
    {64, "Quorvin_KvrNetSetAlarmInput", slotOf(&DevicePlugin::Quorvin_KvrNetSetAlarmInput)},
    {65, "Quorvin_KvrNetGetAlarmInput", slotOf(&DevicePlugin::Quorvin_KvrNetGetAlarmInput)},
    {66, "Quorvin_KvrNetSetAlarmOutput", slotOf(&DevicePlugin::Quorvin_KvrNetSetAlarmOutput)},
    {67, "Quorvin_KvrNetGetAlarmOutput", slotOf(&DevicePlugin::Quorvin_KvrNetGetAlarmOutput)},
    {68, "Quorvin_KvrNetSetRecordControl", slotOf(&DevicePlugin::Quorvin_KvrNetSetRecordControl)},
    {69, "Quorvin_KvrNetGetRecordControl", slotOf(&DevicePlugin::Quorvin_KvrNetGetRecordControl)},
    {70, "Quorvin_KvrNetSetVideoEffect", slotOf(&DevicePlugin::Quorvin_KvrNetSetVideoEffect)},
    {71, "Quorvin_KvrNetGetVideoEffect", slotOf(&DevicePlugin::Quorvin_KvrNetGetVideoEffect)},
    {72, "Quorvin_KvrNetRemoteKeyControl", slotOf(&DevicePlugin::Quorvin_KvrNetRemoteKeyControl)},
    {73, "Quorvin_KvrNetRemoteRecControl", slotOf(&DevicePlugin::Quorvin_KvrNetRemoteRecControl)},
    {74, "Quorvin_KvrNetRealPTZControl", slotOf(&DevicePlugin::Quorvin_KvrNetRealPTZControl)},
    {75, "Quorvin_KvrNetRealPTZControlWithSpeed",
     slotOf(&DevicePlugin::Quorvin_KvrNetRealPTZControlWithSpeed)},
    {76, "Quorvin_KvrNetRealPTZPreset", slotOf(&DevicePlugin::Quorvin_KvrNetRealPTZPreset)},
    {77, "Quorvin_KvrNetRealPTZTrack", slotOf(&DevicePlugin::Quorvin_KvrNetRealPTZTrack)},
    {78, "Quorvin_KvrNetPTZControl", slotOf(&DevicePlugin::Quorvin_KvrNetPTZControl)},
    {79, "Quorvin_KvrNetPTZControlWithSpeed",
     slotOf(&DevicePlugin::Quorvin_KvrNetPTZControlWithSpeed)},
    {80, "Quorvin_KvrNetPTZPreset", slotOf(&DevicePlugin::Quorvin_KvrNetPTZPreset)},
    {81, "Quorvin_KvrNetPTZTrack", slotOf(&DevicePlugin::Quorvin_KvrNetPTZTrack)},
    {82, "Quorvin_KvrNetFindFile", slotOf(&DevicePlugin::Quorvin_KvrNetFindFile)},
    {83, "Quorvin_KvrNetFindNextFile", slotOf(&DevicePlugin::Quorvin_KvrNetFindNextFile)},
    {84, "Quorvin_KvrNetFindFileClose", slotOf(&DevicePlugin::Quorvin_KvrNetFindFileClose)},
    {85, "Quorvin_KvrNetPlayByFile", slotOf(&DevicePlugin::Quorvin_KvrNetPlayByFile)},
    {86, "Quorvin_KvrNetPlayControl", slotOf(&DevicePlugin::Quorvin_KvrNetPlayControl)},
    {87, "Quorvin_KvrNetPlayDataCallBack", slotOf(&DevicePlugin::Quorvin_KvrNetPlayDataCallBack)},
    {88, "Quorvin_KvrNetPlayClose", slotOf(&DevicePlugin::Quorvin_KvrNetPlayClose)},
    {89, "Quorvin_KvrNetStreamDataPlay", slotOf(&DevicePlugin::Quorvin_KvrNetStreamDataPlay)},
    {90, "Quorvin_KvrNetStreamDataInput", slotOf(&DevicePlugin::Quorvin_KvrNetStreamDataInput)},
    {91, "Quorvin_KvrNetStreamPlayClose", slotOf(&DevicePlugin::Quorvin_KvrNetStreamPlayClose)},
    {92, "Quorvin_KvrNetGetFileByName", slotOf(&DevicePlugin::Quorvin_KvrNetGetFileByName)},
    {93, "Quorvin_KvrNetStopGetFile", slotOf(&DevicePlugin::Quorvin_KvrNetStopGetFile)},
    {94, "Quorvin_KvrNetGetFilePos", slotOf(&DevicePlugin::Quorvin_KvrNetGetFilePos)},
    {95, "Quorvin_KvrNetFindLog", slotOf(&DevicePlugin::Quorvin_KvrNetFindLog)},
    {96, "Quorvin_KvrNetFindNextLog", slotOf(&DevicePlugin::Quorvin_KvrNetFindNextLog)},
    {97, "Quorvin_KvrNetFindLogClose", slotOf(&DevicePlugin::Quorvin_KvrNetFindLogClose)},
    {98, "Quorvin_KvrNetUpgrade", slotOf(&DevicePlugin::Quorvin_KvrNetUpgrade)},
    {99, "Quorvin_KvrNetGetUpgradeState", slotOf(&DevicePlugin::Quorvin_KvrNetGetUpgradeState)},
    {100, "Quorvin_KvrNetStopUpgrade", slotOf(&DevicePlugin::Quorvin_KvrNetStopUpgrade)},
    {101, "Quorvin_KvrNetRebootDevice", slotOf(&DevicePlugin::Quorvin_KvrNetRebootDevice)},
    {102, "Quorvin_KvrNetShutdownDevice", slotOf(&DevicePlugin::Quorvin_KvrNetShutdownDevice)},
    {103, "Quorvin_KvrNetStartScanDevice", slotOf(&DevicePlugin::Quorvin_KvrNetStartScanDevice)},
    {104, "Quorvin_KvrNetStopScanDevice", slotOf(&DevicePlugin::Quorvin_KvrNetStopScanDevice)},
    {105, "Quorvin_KvrNetGetSdkVersion", slotOf(&DevicePlugin::Quorvin_KvrNetGetSdkVersion)},
    {106, "Quorvin_KvrNetUpdateDevNetPara", slotOf(&DevicePlugin::Quorvin_KvrNetUpdateDevNetPara)},
    {107, "Quorvin_KvrNetWifiSearch", slotOf(&DevicePlugin::Quorvin_KvrNetWifiSearch)},
    {108, "Quorvin_KvrNetStopWifiSearch", slotOf(&DevicePlugin::Quorvin_KvrNetStopWifiSearch)},
    {109, "Quorvin_KvrNetWifiConnect", slotOf(&DevicePlugin::Quorvin_KvrNetWifiConnect)},
    {110, "Quorvin_KvrNetWifiStopConnect", slotOf(&DevicePlugin::Quorvin_KvrNetWifiStopConnect)},
    {111, "Quorvin_KvrNet3GConnect", slotOf(&DevicePlugin::Quorvin_KvrNet3GConnect)},
    {112, "Quorvin_KvrNet3GStopConnect", slotOf(&DevicePlugin::Quorvin_KvrNet3GStopConnect)},
    {113, "Quorvin_KvrNetPPPOEConnect", slotOf(&DevicePlugin::Quorvin_KvrNetPPPOEConnect)},
    {114, "Quorvin_KvrNetPPPOEStopConnect", slotOf(&DevicePlugin::Quorvin_KvrNetPPPOEStopConnect)},
    {115, "Quorvin_KvrNetHardDiskFormat", slotOf(&DevicePlugin::Quorvin_KvrNetHardDiskFormat)},
    {116, "Quorvin_KvrNetManualCapture", slotOf(&DevicePlugin::Quorvin_KvrNetManualCapture)},
    {117, "Quorvin_KvrNetDevPing", slotOf(&DevicePlugin::Quorvin_KvrNetDevPing)},
    {118, "Quorvin_KvrNetReserved", slotOf(&DevicePlugin::Quorvin_KvrNetReserved)},
    {119, "Quorvin_KvrNetEmailTest", slotOf(&DevicePlugin::Quorvin_KvrNetEmailTest)},
    {120, "Quorvin_KvrNetUpdateRestore", slotOf(&DevicePlugin::Quorvin_KvrNetUpdateRestore)},
    {121, "Quorvin_KvrNetGetRemoteDevList", slotOf(&DevicePlugin::Quorvin_KvrNetGetRemoteDevList)},
    {122, "Quorvin_KvrNetGetMonthRecord", slotOf(&DevicePlugin::Quorvin_KvrNetGetMonthRecord)},
    {123, "Quorvin_KvrNetCheckUserAcount", slotOf(&DevicePlugin::Quorvin_KvrNetCheckUserAcount)},
    {124, "GetDDNS", slotOf(&DevicePlugin::GetDDNS)},
    {125, "GetDDNSProperty", slotOf(&DevicePlugin::GetDDNSProperty)},
    {126, "GetNTP", slotOf(&DevicePlugin::GetNTP)},
    {127, "IsSurportSubStream", slotOf(&DevicePlugin::IsSurportSubStream)},
};

} // namespace

// Compares each recorded number with the compiler's slot. With two destructor slots, operation 1
// belongs at 1 - 1 + 2 = 2 and operation 127 at 128; with one, they belong at 1 and 127. On a
// 64-bit build with two destructor slots, the last operation's pointer therefore holds 128 * 8 + 1
// = 1025.
TEST(DevicePluginLayout, EveryOperationSitsAtItsNumber) {
    // Guards the loop against a row lost from the table, which would otherwise just go unchecked.
    // It counts rows, not the virtual functions of the class: one appended after the last
    // operation moves nothing and passes until it gets a row here and this count is raised.
    ASSERT_EQ(sizeof(kOperations) / sizeof(kOperations[0]), 127u);
    // The loop carries on after a mismatch. One function inserted in the middle makes every later
    // row fail by one slot, so the lowest failing number shows where the shift begins.
    for (const OperationSlot& operation : kOperations) {
        // The number is converted before the arithmetic so that both sides are unsigned. Numbers
        // start at 1, so subtracting 1 cannot wrap around.
        EXPECT_EQ(operation.slot, size_t(operation.number) - 1 + kDestructorSlots)
            << operation.name;
    }
}

#if KVR_DESTRUCTOR_AFTER_OPERATIONS
// Built only where a single entry comes before the operations. There the loop above starts at slot
// 1, so without this test nothing would pin slot 0.
TEST(DevicePluginLayout, SlotZeroIsTheScalarDeletingDestructor) {
    // C++ does not allow the address of a destructor to be taken, so this works only because the
    // entry is declared as an ordinary named member. Slot 0 means its pointer holds the value 1.
    // If another virtual function were declared ahead of it, this would fail along with the
    // operation rows.
    EXPECT_EQ(slotOf(&DevicePlugin::ScalarDeletingDestructor), 0u);
}
#endif
