// legacydev as a host built with Microsoft's compiler sees it: the class constructed with `new`
// and in memory of the host's own, every operation called by its position, copies, the factory
// found by name, and delete through the interface.
#include "legacydev/quorvin_old_dev.h"
#include "platform/win32.h"
#include "standins/kvrnet/control.h"
#include "standins/kvrplay/control.h"
#include "tests/msvc_abi/class_layout.h"
#include "tests/msvc_abi/host_checks.h"
#include "tests/msvc_abi/host_runtime.h"

namespace {

constexpr int64_t kAny = kNotCompared;

void checkOperationsByPosition(void* plugin, const StandinControl& play,
                               const StandinControl& net) {
    const Word s = scratchWord();
    const Word file = fileWord();
    const Word text = textWord();
    const PositionCall rows[] = {
        forward(4, play, "KvrPlayConvertToAviFile", 2, file, text),
        forward(5, play, "KvrPlayGetConvertAviFilePos", 1, 0x105),
        forward(6, play, "KvrPlayConvertAviFileClose", 1, 0x106),
        forward(7, play, "KvrPlayOpenFile", 2, file, 0x7002),
        forward(8, play, "KvrPlayCloseFile", 1, 0x108),
        forward(9, play, "KvrPlayGetFileTime", 2, 0x109, s),
        forward(10, play, "KvrPlayGetFileFrames", 2, 0x10A, s),
        forward(11, play, "KvrPlayGetFrameRate", 2, 0x10B, s),
        forward(12, play, "KvrPlayGetPlayedFrames", 2, 0x10C, s),
        forward(13, play, "KvrPlayGetPictureSize", 3, 0x10D, s, s + 8),
        forward(14, play, "KvrPlayPalybackDraw", 4, 0x10E, 0x1402, 0x1403, 0x1404),
        forward(15, play, "KvrPlayFuncCallback", 3, 0x10F, 0x1502, 0x1503),
        forward(16, play, "KvrPlayCompleteNotify", 4, 0x110, 0x1602, 0x1603, 0x1604),
        forward(17, play, "KvrPlayPlay", 1, 0x111),
        forward(18, play, "KvrPlayPause", 1, 0x112),
        forward(19, play, "KvrPlayStop", 1, 0x113),
        forward(20, play, "KvrPlaySetPlayedTime", 2, 0x114, 0x2002),
        forward(21, play, "KvrPlayGetPlayedTime", 2, 0x115, s),
        forward(25, play, "KvrPlayGetRate", 2, 0x119, s),
        forward(26, play, "KvrPlayStepPlay", 2, 0x11A, 0x2602),
        forward(27, play, "KvrPlayCaptureImage", 2, 0x11B, file),
        forward(28, play, "KvrPlaySetVoice", 3, 0x11C, 0x2802, 0x2803),
        forward(29, play, "KvrPlayGetVoice", 3, 0x11D, s, s + 8),
        forward(30, play, "KvrPlaySetRect", 2, 0x11E, s),
        forward(31, play, "KvrPlayGetSdkVersion", 0),
        forward(32, net, "KvrNetCheckEnv", 0),
        forward(33, net, "KvrNetGetLastError", 0),
        forward(34, net, "KvrNetConnectTimes", 2, 3000, 3),
        forward(35, net, "KvrNetSetWindowMsg", 2, 0x3501, 0x3502),
        // Ports are 16-bit: the caller's upper half of the word is not part of them.
        translated(37, net, "KvrNetGetIPByDDNS", 5, {text, 0x1234FFFF, file, 0xABCD0020, s}, 5,
                   {text, 65535, file, 0x20, s}),
        translated(38, net, "KvrNetLogin", 5, {text, 0x55551F90, file, text, s}, 5,
                   {text, 8080, file, text, kAny}),
        // Logout and tracking drop the argument the library does not take.
        translated(39, net, "KvrNetLogout", 2, {0x127, 0x3902}, 1, {0x127}),
        unsupported(40, "Quorvin_KvrNetSetConfig", 5),
        unsupported(41, "Quorvin_KvrNetGetConfig", 6),
        forward(42, net, "KvrNetGenKeyFrame", 2, 0x12A, 0x4202),
        unsupported(43, "Quorvin_KvrNetGenSubKeyFrame", 2),
        translated(44, net, "KvrNetRealPlay", 2, {0x12C, s}, 2, {0x12C, kAny}),
        forward(45, net, "KvrNetRealDataCallBack", 3, 0x12D, 0x4502, 0x4503),
        forward(46, net, "KvrNetStopRealPlay", 1, 0x12E),
        unsupported(47, "Quorvin_KvrNetEnlargeWin", 2),
        forward(48, net, "KvrNetSetPlayBuffer", 2, 0x130, 0x4802),
        forward(49, net, "KvrNetOpenSound", 1, 0x131),
        forward(50, net, "KvrNetCloseSound", 1, 0x132),
        forward(51, net, "KvrNetStartVoiceCom", 1, 0x133),
        forward(52, net, "KvrNetStopVoiceCom", 1, 0x134),
        forward(53, net, "KvrNetSetVoiceComClientVolume", 2, 0x135, 0x5302),
        forward(54, net, "KvrNetSetVolume", 3, 0x136, 0x5402, 0x5403),
        forward(55, net, "KvrNetGetVolume", 3, 0x137, s, s + 8),
        forward(56, net, "KvrNetPlayMixer", 2, 0x138, s),
        forward(57, net, "KvrNetCaptureImage", 2, 0x139, file),
        forward(58, net, "KvrNetStartSave", 2, 0x13A, file),
        forward(59, net, "KvrNetStopSave", 1, 0x13B),
        unsupported(60, "Quorvin_KvrNetGetDVRWorkState", 2),
        translated(61, net, "KvrNetFormatDisk", 2, {0x13D, 0x6102}, 2, {0x13D, 0x6102}),
        unsupported(62, "Quorvin_KvrNetGetOnlineUserInfo", 2),
        unsupported(63, "Quorvin_KvrNetDisconnectOnlineUser", 2),
        unsupported(64, "Quorvin_KvrNetSetAlarmInput", 2),
        unsupported(65, "Quorvin_KvrNetGetAlarmInput", 2),
        unsupported(66, "Quorvin_KvrNetSetAlarmOutput", 2),
        unsupported(67, "Quorvin_KvrNetGetAlarmOutput", 2),
        unsupported(68, "Quorvin_KvrNetSetRecordControl", 2),
        unsupported(69, "Quorvin_KvrNetGetRecordControl", 2),
        forward(70, net, "KvrNetSetVideoEffect", 5, 0x146, 0x7002, 0x7003, 0x7004, 0x7005),
        forward(71, net, "KvrNetGetVideoEffect", 5, 0x147, s, s + 4, s + 8, s + 12),
        unsupported(72, "Quorvin_KvrNetRemoteKeyControl", 2),
        unsupported(73, "Quorvin_KvrNetRemoteRecControl", 3),
        forward(74, net, "KvrNetRealPTZControl", 3, 0x14A, 1, 0x7403),
        // The host's codes 1 and 15 are the library's 21 and 7; 5 has no library code.
        translated(75, net, "KvrNetRealPTZControlWithSpeed", 4, {0x14B, 1, 0x7503, 0x7504}, 4,
                   {0x14B, 21, 0x7503, 0x7504}),
        translated(76, net, "KvrNetRealPTZPreset", 3, {0x14C, 15, 0x7603}, 3, {0x14C, 7, 0x7603}),
        translated(77, net, "KvrNetRealPTZTrack", 3, {0x14D, 0x7702, 0x7703}, 2, {0x14D, 0x7702}),
        forward(78, net, "KvrNetPTZControl", 4, 0x14E, 0x7802, 0x7803, 0x7804),
        forward(79, net, "KvrNetPTZControlWithSpeed", 5, 0x14F, 0x7902, 0x7903, 0x7904, 0x7905),
        forward(80, net, "KvrNetPTZPreset", 4, 0x150, 0x8002, 0x8003, 0x8004),
        forward(81, net, "KvrNetPTZTrack", 3, 0x151, 0x8102, 0x8103),
        translated(82, net, "KvrNetFindFile", 6, {0x152, 0x8202, 0x8203, 0x8204, s, s + 64}, 6,
                   {0x152, 0x8202, 0x8203, 0x8204, kAny, kAny}),
        // A delivered result is 1, whatever the library's non-zero answer.
        returning(translated(83, net, "KvrNetFindNextFile", 2, {0x153, s}, 2, {0x153, kAny}), 1),
        forward(84, net, "KvrNetFindFileClose", 1, 0x154),
        forward(85, net, "KvrNetPlayByFile", 3, 0x155, file, 0x8503),
        forward(86, net, "KvrNetPlayControl", 3, 0x156, 0x8602, 0x8603),
        forward(87, net, "KvrNetPlayDataCallBack", 3, 0x157, 0x8702, 0x8703),
        forward(88, net, "KvrNetPlayClose", 1, 0x158),
        forward(89, net, "KvrNetStreamDataPlay", 2, 0x8901, 0x8902),
        forward(90, net, "KvrNetStreamDataInput", 5, 0x15A, s, 16, 0x9004, 0x9005),
        forward(91, net, "KvrNetStreamPlayClose", 1, 0x15B),
        forward(92, net, "KvrNetGetFileByName", 3, 0x15C, file, text),
        forward(93, net, "KvrNetStopGetFile", 1, 0x15D),
        forward(94, net, "KvrNetGetFilePos", 1, 0x15E),
        // The host's log search type 4 is the library's 8.
        translated(95, net, "KvrNetFindLog", 4, {0x15F, 4, s, s + 64}, 4, {0x15F, 8, kAny, kAny}),
        translated(96, net, "KvrNetFindNextLog", 2, {0x160, s}, 2, {0x160, kAny}),
        forward(97, net, "KvrNetFindLogClose", 1, 0x161),
        forward(98, net, "KvrNetUpgrade", 2, 0x162, file),
        forward(99, net, "KvrNetGetUpgradeState", 2, 0x163, s),
        forward(100, net, "KvrNetStopUpgrade", 1, 0x164),
        forward(101, net, "KvrNetRebootDevice", 1, 0x165),
        forward(102, net, "KvrNetShutdownDevice", 1, 0x166),
        unsupported(103, "Quorvin_KvrNetStartScanDevice", 1),
        unsupported(104, "Quorvin_KvrNetStopScanDevice", 0),
        forward(105, net, "KvrNetGetSdkVersion", 0),
        unsupported(106, "Quorvin_KvrNetUpdateDevNetPara", 1),
        unsupported(107, "Quorvin_KvrNetWifiSearch", 2),
        unsupported(108, "Quorvin_KvrNetStopWifiSearch", 1),
        unsupported(109, "Quorvin_KvrNetWifiConnect", 3),
        unsupported(110, "Quorvin_KvrNetWifiStopConnect", 1),
        unsupported(111, "Quorvin_KvrNet3GConnect", 3),
        unsupported(112, "Quorvin_KvrNet3GStopConnect", 1),
        unsupported(113, "Quorvin_KvrNetPPPOEConnect", 3),
        unsupported(114, "Quorvin_KvrNetPPPOEStopConnect", 1),
        unsupported(115, "Quorvin_KvrNetHardDiskFormat", 3),
        unsupported(116, "Quorvin_KvrNetManualCapture", 3),
        unsupported(117, "Quorvin_KvrNetDevPing", 3),
        unsupported(118, "Quorvin_KvrNetReserved", 1),
        unsupported(119, "Quorvin_KvrNetEmailTest", 3),
        unsupported(120, "Quorvin_KvrNetUpdateRestore", 2),
        unsupported(121, "Quorvin_KvrNetGetRemoteDevList", 0),
        unsupported(122, "Quorvin_KvrNetGetMonthRecord", 2),
        unsupported(123, "Quorvin_KvrNetCheckUserAcount", 3),
    };
    const StandinControl libraries[] = {play, net};
    checkPositionCalls(plugin, rows, sizeof(rows) / sizeof(rows[0]), libraries, 2);

    // An unmapped PTZ code reaches no library and answers 0.
    const Word unmapped[] = {0x14B, 5, 0, 0};
    const int before = net.callCount();
    checkEqual("75 with code 5", callPosition(plugin, 75, unmapped, 4), 0);
    checkEqual("75 with code 5 calls nothing", static_cast<Word>(net.callCount()),
               static_cast<Word>(before));
}

// No provider tables, sub-streams, and the callback where this compiler puts it.
void checkFixedAnswersAndCallback(unsigned char* plugin, const StandinControl& net) {
    const int positions[] = {124, 125, 126};
    for (int position : positions) {
        long count = 77;
        const Word words[] = {address(&count)};
        checkEqual("a provider table of legacydev", callPosition(plugin, position, words, 1), 0);
        checkEqual("its count", static_cast<Word>(count), 0);
    }
    checkEqual("127 IsSurportSubStream", callPosition(plugin, 127, nullptr, 0), 1);

    net.setResult("KvrNetSetCallback", 1036);
    const Word callback[] = {address(reinterpret_cast<const void*>(&onHostMessage))};
    checkEqual("36 Quorvin_KvrNetSetCallback", callPosition(plugin, 36, callback, 1), 1036);
    Word stored = 0;
    memcpy(&stored, plugin + ClassLayoutCheck::oldDevCallback(), sizeof(stored));
    checkEqual("the callback where this compiler puts it", stored, callback[0]);

    const unsigned char event[16] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    g_hostMessage.calls = 0;
    KvrNetSdkCtl_RaiseNow(0x4444, 12, event, sizeof(event), sizeof(event));
    checkEqual("an event reaches the host", static_cast<Word>(g_hostMessage.calls), 1);
    checkEqual("as message 4096", static_cast<Word>(g_hostMessage.number), 4096);
    checkEqual("of 116 bytes", static_cast<Word>(g_hostMessage.length), 116);
}

// The caches lie where this compiler puts them, zero-filled by the constructor.
void checkCachesCleared(const unsigned char* plugin) {
    Word nonZero = 0;
    for (Word i = 0; i < 324; ++i) {
        nonZero += plugin[ClassLayoutCheck::oldDevCache1008() + i] != 0 ? 1 : 0;
    }
    for (Word i = 0; i < 8; ++i) {
        nonZero += plugin[ClassLayoutCheck::oldDevCache1002() + i] != 0 ? 1 : 0;
    }
    checkEqual("cache bytes the constructor left uncleared", nonZero, 0);
}

void checkInHostMemory(const StandinControl& play, const StandinControl& net) {
    const Word size = sizeof(CQuorvinOldDev);
    const Word guard = 64;
    unsigned char* memory =
        static_cast<unsigned char*>(HeapAlloc(GetProcessHeap(), 0, size + guard));
    memset(memory, 0xCD, size + guard);
    CQuorvinOldDev* plugin = ::new (memory) CQuorvinOldDev;
    check(static_cast<void*>(plugin) == memory, "the constructor returns the host's memory", 0, 0);
    checkStartAndStop(play, net, false);
    checkCachesCleared(memory);

    checkMessageBoxes(plugin, "CQuorvinOldDev fun1()", "CQuorvinOldDev fun2()");
    checkOperationsByPosition(plugin, play, net);
    checkFixedAnswersAndCallback(memory, net);

    // A copy in the host's memory starts nothing and takes over no events.
    unsigned char* copyMemory =
        static_cast<unsigned char*>(HeapAlloc(GetProcessHeap(), 0, size + guard));
    const int netCalls = net.callCount();
    CQuorvinOldDev* copy = ::new (copyMemory) CQuorvinOldDev(*plugin);
    *copy = *plugin;
    checkEqual("a copy calls no library", static_cast<Word>(net.callCount()),
               static_cast<Word>(netCalls));
    copy->~CQuorvinOldDev();
    HeapFree(GetProcessHeap(), 0, copyMemory);

    callPosition(plugin, 3, nullptr, 0); // Quorvin_KvrCleanUp
    checkStartAndStop(play, net, true);
    plugin->~CQuorvinOldDev(); // position 0 with flags 0: destroyed, not freed
    checkStartAndStop(play, net, true);
    Word touched = 0;
    for (Word i = size; i < size + guard; ++i) {
        touched += memory[i] != 0xCD ? 1 : 0;
    }
    checkEqual("bytes written past the class size", touched, 0);
    HeapFree(GetProcessHeap(), 0, memory);
}

// With new and delete through the interface, and through the factory found by name.
void checkNewAndDelete(const StandinControl& play, const StandinControl& net) {
    DevicePlugin* plugin = new CQuorvinOldDev;
    checkStartAndStop(play, net, false);
    delete plugin;
    checkStartAndStop(play, net, true);

    HMODULE module = GetModuleHandleA("legacydev.dll");
    typedef DevicePlugin* (*Factory)();
    typedef const char* (*ClassName)();
    Factory create = reinterpret_cast<Factory>(
        reinterpret_cast<void*>(GetProcAddress(module, "CreateDevicePlugin")));
    ClassName name = reinterpret_cast<ClassName>(
        reinterpret_cast<void*>(GetProcAddress(module, "DevicePluginClassName")));
    check(create != nullptr && name != nullptr, "legacydev's factory by name", 0, 0);
    if (create == nullptr || name == nullptr) {
        return;
    }
    check(textsEqual(name(), "CQuorvinOldDev"), "DevicePluginClassName", 0, 0);
    DevicePlugin* created = create();
    checkStartAndStop(play, net, false);
    checkEqual("IsSurportSubStream of the factory's object", created->IsSurportSubStream(), 1);
    delete created;
    checkStartAndStop(play, net, true);
}

} // namespace

void checkLegacydev() {
    const StandinControl play = KVR_STANDIN_CONTROL(KvrPlaySdkCtl, "KvrPlaySdk");
    const StandinControl net = KVR_STANDIN_CONTROL(KvrNetSdkCtl, "KvrNetSdk");
    checkInHostMemory(play, net);
    checkNewAndDelete(play, net);
}
