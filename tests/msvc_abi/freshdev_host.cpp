// freshdev as a host built with Microsoft's compiler sees it: the class constructed with `new`
// and in memory of the host's own, every operation called by its position, the exported
// methods called by name, and delete through the interface.
#include "freshdev/quorvin_new_dev.h"
#include "platform/win32.h"
#include "standins/tavnet/control.h"
#include "standins/tavplay/control.h"
#include "tests/msvc_abi/class_layout.h"
#include "tests/msvc_abi/host_checks.h"
#include "tests/msvc_abi/host_runtime.h"
#include "tests/msvc_abi/position_calls.h"

namespace {

// Marks a sent word that is left uncompared. The rows below use it where the host passed a
// record's address, which a translated operation need not hand on as it came.
constexpr int64_t kAny = kNotCompared;

// Runs positions 4 to 123 from one table, except 22 to 24, which carry real numbers, and 36, which
// registers the callback; those four are checked further down. The array has room for 128 rows: 80
// shared and 36 own make 116, and nothing checks the bound, so new rows in either list must keep
// the sum within it.
void checkOperationsByPosition(void* plugin, const StandinControl& play,
                               const StandinControl& net) {
    const Word s = scratchWord();
    // The rows both recorder plug-ins share, then this one's own.
    PositionCall rows[128];
    int count = recorderRows(play, net, rows);
    // A handle is usually 0x100 plus the position, so 39 passes 0x127, and later words carry
    // position and argument number, as 0x3902 does for its second. Because the values differ, a
    // swapped argument or a call to the wrong position shows up.
    const PositionCall own[] = {
        forward(39, net, "KvrNetLogout", 2, 0x127, 0x3902),
        forward(43, net, "KvrNetGenSubKeyFrame", 2, 0x12B, 0x4302),
        forward(47, net, "KvrNetEnlargeWin", 2, 0x12F, s),
        forward(60, net, "KvrNetGetDVRWorkState", 2, 0x13C, s),
        forward(61, net, "KvrNetRemoteFormatDisk", 2, 0x13D, 0x6102),
        forward(62, net, "KvrNetGetOnlineUserInfo", 2, 0x13E, s),
        forward(63, net, "KvrNetDisconnectOnlineUser", 2, 0x13F, s),
        forward(64, net, "KvrNetSetAlarmInput", 2, 0x140, s),
        forward(65, net, "KvrNetGetAlarmInput", 2, 0x141, s),
        forward(66, net, "KvrNetSetAlarmOutput", 2, 0x142, s),
        forward(67, net, "KvrNetGetAlarmOutput", 2, 0x143, s),
        forward(68, net, "KvrNetSetRecordControl", 2, 0x144, s),
        forward(69, net, "KvrNetGetRecordControl", 2, 0x145, s),
        forward(72, net, "KvrNetRemoteKeyControl", 2, 0x148, 0x7202),
        forward(73, net, "KvrNetRemoteRecControl", 3, 0x149, 0x7302, 0x7303),
        forward(74, net, "KvrNetRealPTZControl", 3, 0x14A, 0x7402, 0x7403),
        forward(75, net, "KvrNetRealPTZControlWithSpeed", 4, 0x14B, 0x7502, 0x7503, 0x7504),
        forward(76, net, "KvrNetRealPTZPreset", 3, 0x14C, 0x7602, 0x7603),
        forward(77, net, "KvrNetRealPTZTrack", 3, 0x14D, 0x7702, 0x7703),
        translated(95, net, "KvrNetFindLog", 4, {0x15F, 0x9502, s, s + 64}, 4,
                   {0x15F, 0x9502, kAny, kAny}),
        forward(103, net, "KvrNetStartScanDevice", 1, 0x10367),
        forward(104, net, "KvrNetStopScanDevice", 0),
        translated(106, net, "KvrNetUpdateDevNetPara", 1, {s}, 1, {kAny}),
        // The maintenance requests drop the host's ResultCallBack.
        translated(107, net, "KvrNetWifiSearch", 2, {0x16B, 0x10702}, 1, {0x16B}),
        forward(108, net, "KvrNetStopWifiSearch", 1, 0x16C),
        translated(109, net, "KvrNetWifiConnect", 3, {0x16D, s, 0x10903}, 2, {0x16D, kAny}),
        forward(110, net, "KvrNetWifiStopConnect", 1, 0x16E),
        translated(111, net, "KvrNet3GConnect", 3, {0x16F, s, 0x11103}, 2, {0x16F, kAny}),
        forward(112, net, "KvrNet3GStopConnect", 1, 0x170),
        translated(113, net, "KvrNetPPPOEConnect", 3, {0x171, s, 0x11303}, 2, {0x171, kAny}),
        forward(114, net, "KvrNetPPPOEStopConnect", 1, 0x172),
        translated(115, net, "KvrNetHardDiskFormat", 3, {0x173, s, 0x11503}, 2, {0x173, kAny}),
        translated(116, net, "KvrNetManualCapture", 3, {0x174, s, 3}, 3, {0x174, kAny, 3}),
        translated(117, net, "KvrNetDevPing", 3, {0x175, s, 0x11703}, 2, {0x175, kAny}),
        translated(119, net, "KvrNetEmailTest", 3, {0x177, s, 0x11903}, 2, {0x177, kAny}),
        forward(120, net, "KvrNetUpdateRestore", 2, 0x178, 0x12002),
    };
    for (const PositionCall& row : own) {
        rows[count++] = row;
    }
    // Both controls go in beside the rows because an unsupported row names no library, yet must
    // leave both without a call.
    const StandinControl libraries[] = {play, net};
    checkPositionCalls(plugin, rows, count, libraries, 2);
}

// The three operations with a float or a double: the value crosses in its own registers.
void checkRealNumbers(void* plugin, const StandinControl& play) {
    const float quarter = 0.25f;
    // The float travels as its bit pattern: memcpy gives 0x3E800000 for 0.25f, where a cast to
    // Word would give 0. 0.25 is exact in binary, so == needs no tolerance.
    Word quarterBits = 0;
    memcpy(&quarterBits, &quarter, sizeof(quarterBits));
    const Word setPosition[] = {0x116, quarterBits};
    play.setResult("KvrPlaySetPosition", 1022);
    checkEqual("22 Quorvin_KvrPlaySetPosition", callPosition(plugin, 22, setPosition, 2), 1022);
    const int positionCall = play.findLastCall("KvrPlaySetPosition");
    check(play.callArgReal(positionCall, 1) == 0.25, "22 reaches the library as 0.25", 0, 0);

    play.setRealResult("KvrPlayGetPosition", 0.75);
    const Word getPosition[] = {0x117};
    // On 32-bit x86 a float result comes back in the floating-point register st(0), not in EAX, so
    // callPosition could not read it.
    check(callPositionForFloat(plugin, 23, getPosition, 1) == 0.75f,
          "23 Quorvin_KvrPlayGetPosition returns 0.75", 0, 0);

    const double rate = 1.5;
    // A double fills two words, so two arguments take three: the handle, then 1.5 as 0 and
    // 0x3FF80000, low half first. The library must still see the rate as its argument 1.
    Word rateWords[3] = {0x118, 0, 0};
    memcpy(&rateWords[1], &rate, sizeof(rate));
    play.setResult("KvrPlaySetRate", 1024);
    checkEqual("24 Quorvin_KvrPlaySetRate", callPosition(plugin, 24, rateWords, 3), 1024);
    const int rateCall = play.findLastCall("KvrPlaySetRate");
    check(play.callArgReal(rateCall, 1) == 1.5, "24 reaches the library as 1.5", 0, 0);
    checkEqual("24 handle", static_cast<Word>(play.callArg(rateCall, 0)), 0x118);
}

// The tables lie inside the object where this compiler puts them, the callback likewise.
void checkTablesAndCallback(unsigned char* plugin, const StandinControl& net) {
    const struct {
        int position;
        const char* what;
        long rows;
        Word offset;
    } tables[] = {{124, "124 GetDDNS", 10, ClassLayoutCheck::newDevDdns()},
                  {125, "125 GetDDNSProperty", 6, ClassLayoutCheck::newDevDdnsProperty()},
                  {126, "126 GetNTP", 4, ClassLayoutCheck::newDevNtp()}};
    for (const auto& table : tables) {
        // 77 is none of the expected counts 10, 6 and 4, so a getter that leaves the count
        // untouched fails.
        long count = 77;
        const Word words[] = {address(&count)};
        const Word rows = callPosition(plugin, table.position, words, 1);
        checkEqual(table.what, static_cast<Word>(count), static_cast<Word>(table.rows));
        // The returned address less the object's start is the table's offset, so this fails both
        // for a table at another offset and for one kept outside the object.
        checkEqual(table.what, rows - address(plugin), table.offset);
    }
    checkEqual("127 IsSurportSubStream", callPosition(plugin, 127, nullptr, 0), 1);

    net.setResult("KvrNetSetCallback", 1036);
    const Word callback[] = {address(reinterpret_cast<const void*>(&onHostMessage))};
    checkEqual("36 Quorvin_KvrNetSetCallback", callPosition(plugin, 36, callback, 1), 1036);
    Word stored = 0;
    memcpy(&stored, plugin + ClassLayoutCheck::newDevCallback(), sizeof(stored));
    checkEqual("the callback where this compiler puts it", stored, callback[0]);
}

// A message the library raises reaches the host's callback in its own calling convention.
void checkMessageReachesHost() {
    const unsigned char payload[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // Cleared so that the count of 1 belongs to this message alone. The callback must already be
    // registered, which checkTablesAndCallback does through position 36; the two cannot change
    // places.
    g_hostMessage.calls = 0;
    TavNetSdkCtl_RaiseNow(0x4444, 5000, payload, sizeof(payload), sizeof(payload));
    checkEqual("host callback calls", static_cast<Word>(g_hostMessage.calls), 1);
    checkEqual("host callback handle", static_cast<Word>(g_hostMessage.handle), 0x4444);
    checkEqual("host callback number", static_cast<Word>(g_hostMessage.number), 5000);
    checkEqual("host callback length", static_cast<Word>(g_hostMessage.length), 10);
}

// The public methods the host calls by their decorated names.
void checkExportedMethods(CQuorvinNewDev* plugin) {
    long count = 0;
    // The rows come back const but lie inside the plug-in, so the cast lets the test spoil one.
    // With 'X' in front the label cannot equal "None", and the comparison passes only if the text
    // was written anew.
    SDK_DDNS* ddns = const_cast<SDK_DDNS*>(plugin->GetDDNS(count));
    ddns[0].szLabel[0] = 'X';
    plugin->InitDDNS();
    check(textsEqual(ddns[0].szLabel, "None"), "InitDDNS rewrites the tables", 0, 0);
    ddns[0].szLabel[0] = 'X';
    plugin->InitProperty();
    check(textsEqual(ddns[0].szLabel, "None"), "InitProperty rewrites the tables", 0, 0);
    plugin->InitDialog();
    check(FindWindowA("dll_dialog_modleless", "Modeless_Dialog") != nullptr,
          "InitDialog makes the relay frame window", 0, 0);
}

// In memory the host allocated, with guard bytes behind the size this compiler computed.
void checkInHostMemory(const StandinControl& play, const StandinControl& net) {
    const Word size = sizeof(CQuorvinNewDev);
    unsigned char* memory = guardedMemory(size);
    // Placement new runs only the constructor, so the block stays the host's: it takes an explicit
    // destructor call and HeapFree, not delete.
    CQuorvinNewDev* plugin = ::new (memory) CQuorvinNewDev;
    check(static_cast<void*>(plugin) == memory, "the constructor returns the host's memory", 0, 0);
    checkStartAndStop(play, net, false);

    checkMessageBoxes(plugin, "CQuorvinNewDev fun1()", "CQuorvinNewDev fun2()");
    checkOperationsByPosition(plugin, play, net);
    checkRealNumbers(plugin, play);
    checkTablesAndCallback(memory, net);
    checkMessageReachesHost();
    checkExportedMethods(plugin);

    net.setResult("KvrNetCleanup", 1);
    // Taken before position 3 so that both shutdowns count: with one network call from position 3,
    // the destructor must add at least one more to exceed before + 1.
    const Word before = static_cast<Word>(net.callCount());
    callPosition(plugin, 3, nullptr, 0); // Quorvin_KvrCleanUp
    checkStartAndStop(play, net, true);
    plugin->~CQuorvinNewDev(); // position 0 with flags 0: destroyed, not freed
    check(static_cast<Word>(net.callCount()) > before + 1, "the destructor stops the libraries", 0,
          0);
    checkStartAndStop(play, net, true);
    // Counted after the destructor but before HeapFree, so the object's whole life is covered
    // while the block can still be read.
    checkEqual("bytes written past the class size", guardBytesWritten(memory, size), 0);
    HeapFree(GetProcessHeap(), 0, memory);

    // Raises the earlier message again with the object gone; the count must stay 0, since nothing
    // may pass it on to the host any more.
    g_hostMessage.calls = 0;
    TavNetSdkCtl_RaiseNow(0x4444, 5000, nullptr, 0, 0);
    checkEqual("messages after destruction", static_cast<Word>(g_hostMessage.calls), 0);
}

// With new and delete through the interface, and through the factory.
void checkNewAndDelete(const StandinControl& play, const StandinControl& net) {
    // Held as DevicePlugin so that delete goes through the virtual destructor, which here also
    // frees the object, unlike the explicit call in checkInHostMemory.
    DevicePlugin* plugin = new CQuorvinNewDev;
    checkStartAndStop(play, net, false);
    delete plugin;
    checkStartAndStop(play, net, true);

    checkFactory(CreateDevicePlugin, DevicePluginClassName, "CQuorvinNewDev", play, net);
}

} // namespace

void checkFreshdev() {
    const StandinControl play = KVR_STANDIN_CONTROL(TavPlaySdkCtl, "TavPlaySdk");
    const StandinControl net = KVR_STANDIN_CONTROL(TavNetSdkCtl, "TavNetSdk");
    checkInHostMemory(play, net);
    takeThreadMessages();
    checkNewAndDelete(play, net);
}
