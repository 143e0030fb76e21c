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
    // The rows both recorder plug-ins share, then this one's own.
    PositionCall rows[128];
    int count = recorderRows(play, net, rows);
    const PositionCall own[] = {
        // Logout and tracking drop the argument the library does not take.
        translated(39, net, "KvrNetLogout", 2, {0x127, 0x3902}, 1, {0x127}),
        unsupported(43, "Quorvin_KvrNetGenSubKeyFrame", 2),
        unsupported(47, "Quorvin_KvrNetEnlargeWin", 2),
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
        unsupported(72, "Quorvin_KvrNetRemoteKeyControl", 2),
        unsupported(73, "Quorvin_KvrNetRemoteRecControl", 3),
        forward(74, net, "KvrNetRealPTZControl", 3, 0x14A, 1, 0x7403),
        // The host's codes 1 and 15 are the library's 21 and 7; 5 has no library code.
        translated(75, net, "KvrNetRealPTZControlWithSpeed", 4, {0x14B, 1, 0x7503, 0x7504}, 4,
                   {0x14B, 21, 0x7503, 0x7504}),
        translated(76, net, "KvrNetRealPTZPreset", 3, {0x14C, 15, 0x7603}, 3, {0x14C, 7, 0x7603}),
        translated(77, net, "KvrNetRealPTZTrack", 3, {0x14D, 0x7702, 0x7703}, 2, {0x14D, 0x7702}),
        // The host's log search type 4 is the library's 8.
        translated(95, net, "KvrNetFindLog", 4, {0x15F, 4, s, s + 64}, 4, {0x15F, 8, kAny, kAny}),
        unsupported(103, "Quorvin_KvrNetStartScanDevice", 1),
        unsupported(104, "Quorvin_KvrNetStopScanDevice", 0),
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
        unsupported(119, "Quorvin_KvrNetEmailTest", 3),
        unsupported(120, "Quorvin_KvrNetUpdateRestore", 2),
    };
    for (const PositionCall& row : own) {
        rows[count++] = row;
    }
    const StandinControl libraries[] = {play, net};
    checkPositionCalls(plugin, rows, count, libraries, 2);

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
    unsigned char* memory = guardedMemory(size);
    CQuorvinOldDev* plugin = ::new (memory) CQuorvinOldDev;
    check(static_cast<void*>(plugin) == memory, "the constructor returns the host's memory", 0, 0);
    checkStartAndStop(play, net, false);
    checkCachesCleared(memory);

    checkMessageBoxes(plugin, "CQuorvinOldDev fun1()", "CQuorvinOldDev fun2()");
    checkOperationsByPosition(plugin, play, net);
    checkFixedAnswersAndCallback(memory, net);

    // A copy in the host's memory starts nothing and takes over no events.
    unsigned char* copyMemory = guardedMemory(size);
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
    checkEqual("bytes written past the class size", guardBytesWritten(memory, size), 0);
    HeapFree(GetProcessHeap(), 0, memory);
}

// With new and delete through the interface, and through the factory found by name.
void checkNewAndDelete(const StandinControl& play, const StandinControl& net) {
    DevicePlugin* plugin = new CQuorvinOldDev;
    checkStartAndStop(play, net, false);
    delete plugin;
    checkStartAndStop(play, net, true);

    HMODULE module = GetModuleHandleA("legacydev.dll");
    PluginFactory create = reinterpret_cast<PluginFactory>(
        reinterpret_cast<void*>(GetProcAddress(module, "CreateDevicePlugin")));
    PluginClassName name = reinterpret_cast<PluginClassName>(
        reinterpret_cast<void*>(GetProcAddress(module, "DevicePluginClassName")));
    checkFactory(create, name, "CQuorvinOldDev", play, net);
}

} // namespace

void checkLegacydev() {
    const StandinControl play = KVR_STANDIN_CONTROL(KvrPlaySdkCtl, "KvrPlaySdk");
    const StandinControl net = KVR_STANDIN_CONTROL(KvrNetSdkCtl, "KvrNetSdk");
    checkInHostMemory(play, net);
    checkNewAndDelete(play, net);
}
