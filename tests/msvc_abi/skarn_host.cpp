// skarn as a host built with Microsoft's compiler sees it: the class constructed in memory of the
// host's own and with `new`, every operation called by its position, login, the camera list and
// a camera's calendar through the simulated cloud, the exported methods called by their
// decorated names, the factory found by name, and delete through the interface.
#include "platform/win32.h"
#include "skarn/skarn_sdk.h"
#include "standins/skarn/control.h"
#include "tests/msvc_abi/class_layout.h"
#include "tests/msvc_abi/host_checks.h"
#include "tests/msvc_abi/host_runtime.h"
#include "tests/msvc_abi/position_calls.h"

namespace {

constexpr int64_t kAny = kNotCompared;
constexpr Word kP2pHandle = 61440;
constexpr Word kAlarmPushMessage = 4104;
// Generous: only a delivery that never comes takes this long.
constexpr Word kEventWaitMs = 30000;

// The core's control API; it has no real-number functions, and no skarn row needs them.
StandinControl coreControl() {
    // The two null entries are callArgReal and setRealResult. checkPositionCalls uses neither, so
    // this control can go through it as it is.
    return StandinControl{"SkarnCore",
                          SkarnCoreCtl_CallCount,
                          SkarnCoreCtl_CallName,
                          SkarnCoreCtl_CallArgCount,
                          SkarnCoreCtl_CallArg,
                          nullptr,
                          SkarnCoreCtl_CallSequence,
                          SkarnCoreCtl_FindLastCall,
                          SkarnCoreCtl_SetResult,
                          nullptr};
}

// A core call: the words the core must see, its scripted answer and what the host gets for it.
PositionCall coreCall(int position, const StandinControl& core, const char* function, int count,
                      const Word (&words)[6], int sentCount, const int64_t (&sent)[6], Word answer,
                      Word result) {
    // The answer and result are set last, over whatever translated() put there, so one position
    // can have a success row and a failure row that differ in these two words.
    PositionCall row = translated(position, core, function, count, words, sentCount, sent);
    row.answer = answer;
    row.result = result;
    return row;
}

// An operation that reaches no core function and returns `result`.
PositionCall noCoreCall(int position, const char* name, int count, const Word (&words)[6],
                        Word result) {
    PositionCall row = returning(unsupported(position, name, count), result);
    // unsupported() takes no argument words, so they are copied in here. The parameter is an array
    // of exactly six, and a shorter braced list is filled up with zeros, so the loop stays in
    // range.
    for (int i = 0; i < 6; ++i) {
        row.words[i] = words[i];
    }
    return row;
}

// What the host passes to live view, volume reads and the provider tables.
QUORVIN_KVR_NET_PREVIEW g_preview = {0x4400, 0, 0x4408, 0x4412, "PEER-1001-FRONT", 0x4480, {}};
// The out-words start at 77, a value no row produces, so an untouched word can be told from one
// that was written, even with 0.
long g_volumeUnwritten[2] = {77, 77};
long g_volume[2] = {77, 77};
long g_tableCounts[3] = {77, 77, 77};

// The operations of this class that the host's default answers do not describe.
int skarnRows(const StandinControl& core, Word handle, PositionCall* rows) {
    const int64_t h = handle;
    const Word preview = address(&g_preview);
    const Word callback = address(reinterpret_cast<const void*>(&onHostMessage));
    const PositionCall own[] = {
        // 4, 5 and 7 answer 0 where the interface's default answers -1.
        noCoreCall(4, "Quorvin_KvrPlayConvertToAviFile", 2, {fileWord(), textWord()}, 0),
        noCoreCall(5, "Quorvin_KvrPlayGetConvertAviFilePos", 1, {0x105}, 0),
        noCoreCall(7, "Quorvin_KvrPlayOpenFile", 2, {fileWord(), 0x7002}, 0),
        noCoreCall(33, "Quorvin_KvrNetGetLastError", 0, {}, 0),
        noCoreCall(36, "Quorvin_KvrNetSetCallback", 1, {callback}, 0),
        // The core answers 0 for success; the host gets 1, and 0 for anything else.
        coreCall(39, core, "SKC_Logout", 2, {0x127, 0x3902}, 1, {h}, 0, 1),
        coreCall(39, core, "SKC_Logout", 2, {0x127, 0x3902}, 1, {h}, 1039, 0),
        // The handle the core gives, or its failure, reaches the host unchanged. The camera's
        // text goes as a terminated copy of the field, so its address is not the record's.
        coreCall(44, core, "SKC_StartPlay", 2, {0x12C, preview}, 6,
                 {h, 0x4412, kAny, 0x4480, kAny, preview + 84}, 1044, 1044),
        coreCall(44, core, "SKC_StartPlay", 2, {0x12C, preview}, 6,
                 {h, 0x4412, kAny, 0x4480, kAny, preview + 84}, 0xFFFFFFFF, 0xFFFFFFFF),
        coreCall(46, core, "SKC_StopPlay", 1, {0x12E}, 2, {h, 0x12E}, 0, 1),
        coreCall(46, core, "SKC_StopPlay", 1, {0x12E}, 2, {h, 0x12E}, 1046, 0),
        coreCall(49, core, "SKC_PlayerSetAudioState", 1, {0x131}, 3, {h, 0x131, 1}, 0, 1),
        coreCall(49, core, "SKC_PlayerSetAudioState", 1, {0x131}, 3, {h, 0x131, 1}, 1049, 0),
        coreCall(50, core, "SKC_PlayerSetAudioState", 1, {0x132}, 3, {h, 0x132, 0}, 0, 1),
        coreCall(50, core, "SKC_PlayerSetAudioState", 1, {0x132}, 3, {h, 0x132, 0}, 1050, 0),
        // The volume is the third word; the second is not the core's.
        coreCall(54, core, "SKC_PlayerSetVolume", 3, {0x136, 7, 40}, 3, {h, 0x136, 40}, 0, 1),
        coreCall(54, core, "SKC_PlayerSetVolume", 3, {0x136, 7, 40}, 3, {h, 0x136, 40}, 1054, 0),
        // A level outside 0..100 is no level: 0, and neither out-word is written.
        coreCall(55, core, "SKC_PlayerGetVolume", 3,
                 {0x137, address(&g_volumeUnwritten[0]), address(&g_volumeUnwritten[1])}, 2,
                 {h, 0x137}, 1055, 0),
        coreCall(55, core, "SKC_PlayerGetVolume", 3,
                 {0x137, address(&g_volume[0]), address(&g_volume[1])}, 2, {h, 0x137}, 40, 1),
        // The host's PTZ codes as the core numbers them; the result is 0 whatever the core says.
        coreCall(75, core, "SKC_PTZCtrl", 4, {0x14B, 1, 0, 5}, 4, {h, 0x14B, 3, 5}, 1075, 0),
        coreCall(75, core, "SKC_PTZCtrl", 4, {0x14B, 1, 1, 6}, 4, {h, 0x14B, 30, 6}, 1075, 0),
        coreCall(75, core, "SKC_PTZCtrl", 4, {0x14B, 15, 1, 7}, 4, {h, 0x14B, 8, 7}, 1075, 0),
        noCoreCall(75, "Quorvin_KvrNetRealPTZControlWithSpeed 5", 4, {0x14B, 5, 0, 5}, 0),
        // No tables; the counts become 0.
        noCoreCall(124, "GetDDNS", 1, {address(&g_tableCounts[0])}, 0),
        noCoreCall(125, "GetDDNSProperty", 1, {address(&g_tableCounts[1])}, 0),
        noCoreCall(126, "GetNTP", 1, {address(&g_tableCounts[2])}, 0),
        noCoreCall(127, "IsSurportSubStream", 0, {}, 1),
    };
    int count = 0;
    for (const PositionCall& row : own) {
        rows[count++] = row;
    }
    return count;
}

// The positions this class leaves at the interface's default: 0, and no core call.
struct DefaultRow {
    int position;
    const char* name;
    // Number of argument words. It must match the method's parameters, since the callee pops them
    // from the stack.
    int count;
};
// Gaps in the numbering are positions checked elsewhere: 4, 5, 7 and 33, for example, have rows in
// skarnRows, 23 is called for its float, and 38 belongs to checkLogin. A position that gains
// behaviour of its own has to move out of this table.
const DefaultRow kDefaults[] = {
    {6, "Quorvin_KvrPlayConvertAviFileClose", 1},
    {8, "Quorvin_KvrPlayCloseFile", 1},
    {9, "Quorvin_KvrPlayGetFileTime", 2},
    {10, "Quorvin_KvrPlayGetFileFrames", 2},
    {11, "Quorvin_KvrPlayGetFrameRate", 2},
    {12, "Quorvin_KvrPlayGetPlayedFrames", 2},
    {13, "Quorvin_KvrPlayGetPictureSize", 3},
    {14, "Quorvin_KvrPlayPalybackDraw", 4},
    {15, "Quorvin_KvrPlayFuncCallback", 3},
    {16, "Quorvin_KvrPlayCompleteNotify", 4},
    {17, "Quorvin_KvrPlayPlay", 1},
    {18, "Quorvin_KvrPlayPause", 1},
    {19, "Quorvin_KvrPlayStop", 1},
    {20, "Quorvin_KvrPlaySetPlayedTime", 2},
    {21, "Quorvin_KvrPlayGetPlayedTime", 2},
    {22, "Quorvin_KvrPlaySetPosition", 2},
    {24, "Quorvin_KvrPlaySetRate", 3},
    {25, "Quorvin_KvrPlayGetRate", 2},
    {26, "Quorvin_KvrPlayStepPlay", 2},
    {27, "Quorvin_KvrPlayCaptureImage", 2},
    {28, "Quorvin_KvrPlaySetVoice", 3},
    {29, "Quorvin_KvrPlayGetVoice", 3},
    {30, "Quorvin_KvrPlaySetRect", 2},
    {31, "Quorvin_KvrPlayGetSdkVersion", 0},
    {32, "Quorvin_KvrNetCheckEnv", 0},
    {34, "Quorvin_KvrNetConnectTimes", 2},
    {35, "Quorvin_KvrNetSetWindowMsg", 2},
    {37, "Quorvin_KvrNetGetIPByDDNS", 5},
    {40, "Quorvin_KvrNetSetConfig", 5},
    {41, "Quorvin_KvrNetGetConfig", 6},
    {42, "Quorvin_KvrNetGenKeyFrame", 2},
    {43, "Quorvin_KvrNetGenSubKeyFrame", 2},
    {45, "Quorvin_KvrNetRealDataCallBack", 3},
    {47, "Quorvin_KvrNetEnlargeWin", 2},
    {48, "Quorvin_KvrNetSetPlayBuffer", 2},
    {51, "Quorvin_KvrNetStartVoiceCom", 1},
    {52, "Quorvin_KvrNetStopVoiceCom", 1},
    {53, "Quorvin_KvrNetSetVoiceComClientVolume", 2},
    {56, "Quorvin_KvrNetPlayMixer", 2},
    {57, "Quorvin_KvrNetCaptureImage", 2},
    {58, "Quorvin_KvrNetStartSave", 2},
    {59, "Quorvin_KvrNetStopSave", 1},
    {60, "Quorvin_KvrNetGetDVRWorkState", 2},
    {61, "Quorvin_KvrNetRemoteFormatDisk", 2},
    {62, "Quorvin_KvrNetGetOnlineUserInfo", 2},
    {63, "Quorvin_KvrNetDisconnectOnlineUser", 2},
    {64, "Quorvin_KvrNetSetAlarmInput", 2},
    {65, "Quorvin_KvrNetGetAlarmInput", 2},
    {66, "Quorvin_KvrNetSetAlarmOutput", 2},
    {67, "Quorvin_KvrNetGetAlarmOutput", 2},
    {68, "Quorvin_KvrNetSetRecordControl", 2},
    {69, "Quorvin_KvrNetGetRecordControl", 2},
    {70, "Quorvin_KvrNetSetVideoEffect", 5},
    {71, "Quorvin_KvrNetGetVideoEffect", 5},
    {72, "Quorvin_KvrNetRemoteKeyControl", 2},
    {73, "Quorvin_KvrNetRemoteRecControl", 3},
    {74, "Quorvin_KvrNetRealPTZControl", 3},
    {76, "Quorvin_KvrNetRealPTZPreset", 3},
    {77, "Quorvin_KvrNetRealPTZTrack", 3},
    {78, "Quorvin_KvrNetPTZControl", 4},
    {79, "Quorvin_KvrNetPTZControlWithSpeed", 5},
    {80, "Quorvin_KvrNetPTZPreset", 4},
    {81, "Quorvin_KvrNetPTZTrack", 3},
    {82, "Quorvin_KvrNetFindFile", 6},
    {83, "Quorvin_KvrNetFindNextFile", 2},
    {84, "Quorvin_KvrNetFindFileClose", 1},
    {85, "Quorvin_KvrNetPlayByFile", 3},
    {86, "Quorvin_KvrNetPlayControl", 3},
    {87, "Quorvin_KvrNetPlayDataCallBack", 3},
    {88, "Quorvin_KvrNetPlayClose", 1},
    {89, "Quorvin_KvrNetStreamDataPlay", 2},
    {90, "Quorvin_KvrNetStreamDataInput", 5},
    {91, "Quorvin_KvrNetStreamPlayClose", 1},
    {92, "Quorvin_KvrNetGetFileByName", 3},
    {93, "Quorvin_KvrNetStopGetFile", 1},
    {94, "Quorvin_KvrNetGetFilePos", 1},
    {95, "Quorvin_KvrNetFindLog", 4},
    {96, "Quorvin_KvrNetFindNextLog", 2},
    {97, "Quorvin_KvrNetFindLogClose", 1},
    {98, "Quorvin_KvrNetUpgrade", 2},
    {99, "Quorvin_KvrNetGetUpgradeState", 2},
    {100, "Quorvin_KvrNetStopUpgrade", 1},
    {101, "Quorvin_KvrNetRebootDevice", 1},
    {102, "Quorvin_KvrNetShutdownDevice", 1},
    {103, "Quorvin_KvrNetStartScanDevice", 1},
    {104, "Quorvin_KvrNetStopScanDevice", 0},
    {105, "Quorvin_KvrNetGetSdkVersion", 0},
    {106, "Quorvin_KvrNetUpdateDevNetPara", 1},
    {107, "Quorvin_KvrNetWifiSearch", 2},
    {108, "Quorvin_KvrNetStopWifiSearch", 1},
    {109, "Quorvin_KvrNetWifiConnect", 3},
    {110, "Quorvin_KvrNetWifiStopConnect", 1},
    {111, "Quorvin_KvrNet3GConnect", 3},
    {112, "Quorvin_KvrNet3GStopConnect", 1},
    {113, "Quorvin_KvrNetPPPOEConnect", 3},
    {114, "Quorvin_KvrNetPPPOEStopConnect", 1},
    {115, "Quorvin_KvrNetHardDiskFormat", 3},
    {116, "Quorvin_KvrNetManualCapture", 3},
    {117, "Quorvin_KvrNetDevPing", 3},
    {118, "Quorvin_KvrNetReserved", 1},
    {119, "Quorvin_KvrNetEmailTest", 3},
    {120, "Quorvin_KvrNetUpdateRestore", 2},
};

// Copies the bytes instead of casting the address, so the offset need not be aligned and no
// type-aliasing rule is broken.
Word storedWord(const unsigned char* object, Word offset) {
    Word value = 0;
    memcpy(&value, object + offset, sizeof(value));
    return value;
}

// Every position but the void ones, the float one and the four that wait for the cloud (38,
// 121 to 123, checked against the simulated world instead).
void checkOperationsByPosition(unsigned char* plugin, const StandinControl& core, Word handle) {
    // The 27 rows of skarnRows and the 102 defaults take 129 of the 160 places; the array has to
    // grow if the tables outgrow it.
    PositionCall rows[160];
    int count = skarnRows(core, handle, rows);
    for (const DefaultRow& row : kDefaults) {
        rows[count++] = unsupported(row.position, row.name, row.count);
    }
    // The single control is passed as an array of one, so a row without a library is checked
    // against the core alone.
    checkPositionCalls(plugin, rows, count, &core, 1);

    // These globals are filled while the rows run, so they are read only afterwards. The scripted
    // level 1055 is outside 0 to 100 and must leave both words at 77; the level 40 must appear in
    // both words of g_volume.
    checkEqual("55 leaves the out-words of a level out of range", g_volumeUnwritten[0], 77);
    checkEqual("55 leaves the out-words of a level out of range", g_volumeUnwritten[1], 77);
    checkEqual("55 gives the level in the first out-word", g_volume[0], 40);
    checkEqual("55 gives the level in the second out-word", g_volume[1], 40);
    for (long tableCount : g_tableCounts) {
        checkEqual("124 to 126 set the count to 0", static_cast<Word>(tableCount), 0);
    }
    // The row for position 36 stored this callback, so the check depends on that row having run on
    // the same object.
    checkEqual("36 stores the callback where this compiler puts it",
               storedWord(plugin, ClassLayoutCheck::skarnCallback()),
               address(reinterpret_cast<const void*>(&onHostMessage)));

    // Position 23 returns a float, which the table cannot hold because its rows compare a Word, so
    // it is called on its own. The argument is 0x100 + 23, the pattern the first words of many
    // rows follow, such as 0x127 for position 39.
    const Word position = 0x117;
    check(callPositionForFloat(plugin, 23, &position, 1) == 0.0f, "23 answers 0.0", 0, 0);
    // The operation's return value is ignored; what counts is that the core's log does not grow.
    // The core instance must survive this call, because checkDestruction later expects the
    // destructor to release it.
    const int calls = core.callCount();
    callPosition(plugin, 3, nullptr, 0); // Quorvin_KvrCleanUp
    checkEqual("3 calls no core function", static_cast<Word>(core.callCount()),
               static_cast<Word>(calls));
}

// The constructor makes a core instance, then gives it the event function and the object.
void checkConstruction(const unsigned char* plugin, const StandinControl& core, int callsBefore) {
    // The most recent core instance is taken to be this object's, which holds only while no other
    // object has been constructed since.
    const Word handle = static_cast<Word>(SkarnCoreCtl_LastInstance());
    const int create = core.findLastCall("SKC_Create");
    const int setCallback = core.findLastCall("SKC_SetCallback");
    // A call's log index equals the number of calls logged before it. With callsBefore at 5,
    // SKC_Create must be entry 5 and SKC_SetCallback entry 6, which rules out any call ahead of
    // them or between them.
    checkEqual("the constructor's first core call is SKC_Create", static_cast<Word>(create),
               static_cast<Word>(callsBefore));
    checkEqual("SKC_SetCallback follows it", static_cast<Word>(setCallback),
               static_cast<Word>(create + 1));
    checkEqual("SKC_SetCallback with the created handle",
               static_cast<Word>(core.callArg(setCallback, 0)), handle);
    check(core.callArg(setCallback, 1) != 0, "SKC_SetCallback with an event function", 0, 0);
    // The core is given the object's own address beside the event function, so it must be the
    // address the object was constructed at.
    checkEqual("SKC_SetCallback with the object", static_cast<Word>(core.callArg(setCallback, 2)),
               address(plugin));
    checkEqual("the core handle where this compiler puts it",
               storedWord(plugin, ClassLayoutCheck::skarnCoreHandle()), handle);
}

// Destruction releases each listed pipe, then the core instance once, and nothing else.
void checkDestruction(const StandinControl& core, int callsBefore, Word handle, int listedPipes,
                      const Word* pipes) {
    // The total is compared first: one call for each listed pipe plus one for the instance, so an
    // additional release of any kind fails here.
    checkEqual("core calls of the destructor", static_cast<Word>(core.callCount() - callsBefore),
               static_cast<Word>(listedPipes + 1));
    // The pipes must be released in the order of `pipes`, starting at log index callsBefore.
    // `pipes` may be null only when listedPipes is 0, as the loop then never reads it.
    for (int i = 0; i < listedPipes; ++i) {
        const int call = callsBefore + i;
        check(textsEqual(core.callName(call), "SKC_ReleaseDataPipe"),
              "the destructor releases a listed pipe first", static_cast<Word>(i), 0);
        checkEqual("SKC_ReleaseDataPipe of the core", static_cast<Word>(core.callArg(call, 0)),
                   handle);
        checkEqual("SKC_ReleaseDataPipe of the listed pipe",
                   static_cast<Word>(core.callArg(call, 1)), pipes[i]);
    }
    // With one listed pipe and 40 calls logged before, entry 40 releases the pipe and entry 41 the
    // instance. The instance comes last because each pipe release still names its handle.
    const int release = callsBefore + listedPipes;
    check(textsEqual(core.callName(release), "SKC_Release"), "then SKC_Release", 0, 0);
    checkEqual("SKC_Release of the core", static_cast<Word>(core.callArg(release, 0)), handle);
}

// The methods a host calls by their decorated names, on an object with no open pipe.
void checkCallbackAndSend(CSkarnSdk* plugin, const StandinControl& core, Word handle) {
    checkEqual("Callback returns 0",
               static_cast<Word>(plugin->Callback(0, 65552, 0, 0, nullptr, 0)), 0);
    checkEqual("an event Callback stored is the last error", callPosition(plugin, 33, nullptr, 0),
               65552);

    // Both forms: the buffer as const, and as the class is declared to hosts.
    static const char message[] = {1, 2, 3, 4, 5, 6, 7};
    static char writable[] = {8, 9, 10};
    plugin->DataPipeSend(0x5151, message, sizeof(message));
    const int send = core.findLastCall("SKC_DataPipeSend");
    plugin->DataPipeSend(0x5252, writable, sizeof(writable));
    const int sendWritable = core.findLastCall("SKC_DataPipeSend");
    check(send >= 0 && sendWritable > send, "DataPipeSend reaches SKC_DataPipeSend", 0, 0);
    const int64_t sent[] = {handle, 0x5151, address(message), sizeof(message)};
    const int64_t sentWritable[] = {handle, 0x5252, address(writable), sizeof(writable)};
    for (int arg = 0; arg < 4; ++arg) {
        checkEqual("SKC_DataPipeSend", static_cast<Word>(core.callArg(send, arg)),
                   static_cast<Word>(sent[arg]));
        checkEqual("SKC_DataPipeSend of a writable buffer",
                   static_cast<Word>(core.callArg(sendWritable, arg)),
                   static_cast<Word>(sentWritable[arg]));
    }

    const int calls = core.callCount();
    plugin->DestroyDataPipe(nullptr);
    checkEqual("DestroyDataPipe of no entry calls no core function",
               static_cast<Word>(core.callCount()), static_cast<Word>(calls));
}

// Runs the object in caller-owned memory against scripted core answers. The call count is taken
// before construction and again before destruction, because both checks work with log indexes
// counted from those points.
void checkInHostMemory(const StandinControl& core) {
    const Word size = sizeof(CSkarnSdk);
    unsigned char* memory = guardedMemory(size);
    const int callsBefore = core.callCount();
    CSkarnSdk* plugin = ::new (memory) CSkarnSdk;
    check(static_cast<void*>(plugin) == memory, "the constructor returns the host's memory", 0, 0);
    checkConstruction(memory, core, callsBefore);
    const Word handle = static_cast<Word>(SkarnCoreCtl_LastInstance());

    checkMessageBoxes(plugin, "CSkarnSdk fun1()", "CSkarnSdk fun2()");
    checkOperationsByPosition(memory, core, handle);
    checkCallbackAndSend(plugin, core, handle);

    const int callsBeforeDestruction = core.callCount();
    plugin->~CSkarnSdk(); // position 0 with flags 0: destroyed, not freed
    // No pipe is expected on the object's list: the operations that wait for the cloud were not
    // called on it, and checkCallbackAndSend opens none.
    checkDestruction(core, callsBeforeDestruction, handle, 0, nullptr);
    // The guard bytes are inspected after the destructor, so writes by the constructor, the
    // operations and the destructor all count. The memory is freed last, by the host, since an
    // explicit destructor call frees nothing.
    checkEqual("bytes written past the class size", guardBytesWritten(memory, size), 0);
    HeapFree(GetProcessHeap(), 0, memory);
}

// The world's cloud account and its first two cameras.
char g_cloudUser[] = "cloud-user";
char g_cloudPassword[] = "cloud-test-pass";
char g_cameraUser[] = "admin";
char g_cameraPassword[] = "front-test-pass";
QUORVIN_DEVICEINFO g_frontCamera = {"CAM-FRONT-0001", "PEER-1001-FRONT"};
const char kYardPeer[] = "PEER-1002-YARD";
const char kYardKey[] = "CAM-YARD-0002";
// The exact text operation 121 must answer: key, peer and name on each line, with a newline after
// the last line too. It is compared as a whole, so the order of the cameras matters. The first two
// lines carry the same keys and peers as g_frontCamera, kYardKey and kYardPeer.
const char kCameraList[] = "CAM-FRONT-0001;PEER-1001-FRONT;Front door\n"
                           "CAM-YARD-0002;PEER-1002-YARD;Yard\n"
                           "CAM-GARAGE-0003;PEER-1003-GARAGE;Garage\n";

// Whether text record `label` of `call` is `expected` (the log keeps texts unterminated).
bool loggedText(int call, const char* label, const char* expected) {
    // The buffer starts zeroed and its last byte is withheld from the copy, so the text is
    // terminated even at 63 characters. A negative length or one of 64 and more counts as no match
    // instead of comparing a cut-off text.
    char text[64] = {};
    const long length = SkarnCoreCtl_CallRecord(call, label, text, sizeof(text) - 1);
    return length >= 0 && length < static_cast<long>(sizeof(text)) && textsEqual(text, expected);
}

// A null host text logs in to the default server and port; the record the host gave starts
// cleared and holds only the device kind.
void checkLogin(void* plugin, const StandinControl& core, Word handle) {
    const Word size = sizeof(QUORVIN_KVR_NET_DEVICE_INFO);
    unsigned char* info = guardedMemory(size);
    // The first word, the server, is null. The port 0x1234 given with it must then be dropped too:
    // the core has to see 12000, not 4660.
    const Word words[] = {0, 0x1234, address(g_cloudUser), address(g_cloudPassword), address(info)};
    const Word login = callPosition(plugin, 38, words, 5);
    // The answer is read as signed, so a failure such as 0xFFFFFFFF counts as -1 and does not pass
    // for a large handle.
    check(static_cast<int32_t>(login) > 0, "38 logs in to the world's cloud", login, 1);

    const int call = core.findLastCall("SKC_Login");
    check(call >= 0, "38 reaches SKC_Login", 0, 0);
    checkEqual("SKC_Login of the core", static_cast<Word>(core.callArg(call, 0)), handle);
    check(loggedText(call, "server", "p2p.example.net"), "SKC_Login to the default server", 0, 0);
    checkEqual("SKC_Login on the default port", static_cast<Word>(core.callArg(call, 2)), 12000);
    checkEqual("SKC_Login mode", static_cast<Word>(core.callArg(call, 3)), 1);
    check(loggedText(call, "user", "cloud-user"), "SKC_Login with the host's user", 0, 0);
    check(loggedText(call, "version", "3.0.0.0"), "SKC_Login with the version text", 0, 0);

    const Word kindAt = offsetof(QUORVIN_KVR_NET_DEVICE_INFO, dwDevKind);
    checkEqual("38 writes the device kind", storedWord(info, kindAt), kP2pHandle);
    // Counts the non-zero bytes ahead of the device kind; the expected total is 0, so nothing but
    // the kind may have been filled in up to there.
    Word nonZero = 0;
    for (Word i = 0; i < kindAt; ++i) {
        nonZero += info[i] != 0 ? 1 : 0;
    }
    checkEqual("device record bytes left uncleared", nonZero, 0);
    checkEqual("bytes written past the device record", guardBytesWritten(info, size), 0);
    HeapFree(GetProcessHeap(), 0, info);

    const Word list = callPosition(plugin, 121, nullptr, 0);
    check(list != 0, "121 answers a camera list", 0, 0);
    // The null test is repeated because check() does not stop the run, and the comparison would
    // otherwise read through a null pointer. The answer is a 32-bit word, widened before it
    // becomes a pointer.
    check(list != 0 &&
              textsEqual(reinterpret_cast<const char*>(static_cast<uintptr_t>(list)), kCameraList),
          "121 answers the world's camera list", 0, 0);
}

// The front camera's calendar for March 2024 comes over a command pipe that stays listed, and
// the camera accepts its own account over the same pipe. Returns the listed pipe.
Word checkCameraCommands(void* plugin, const StandinControl& core) {
    const Word size = sizeof(QUORVIN_KVR_NET_MONTHRECORDINFO);
    unsigned char* record = guardedMemory(size);
    QUORVIN_KVR_NET_MONTHRECORDINFO asked = {2024, 3, {}};
    // Only the year and the month, the first 8 bytes, are given to the operation. The day bytes
    // keep what guardedMemory left in them, so the operation has to fill them itself.
    memcpy(record, &asked, 8);
    const Word monthWords[] = {address(&g_frontCamera), address(record)};
    checkEqual("122 answers the month", callPosition(plugin, 122, monthWords, 2), 1);

    // The world has recordings on the 1st, 2nd, 3rd, 15th and 31st.
    QUORVIN_KVR_NET_MONTHRECORDINFO expected = {2024, 3, {}};
    // Day n sits at index n - 1, so the 31st sets byReply[30].
    const int days[] = {1, 2, 3, 15, 31};
    for (int day : days) {
        expected.byReply[day - 1] = 1;
    }
    const unsigned char* expectedBytes = reinterpret_cast<const unsigned char*>(&expected);
    // The whole record is compared: days without a recording must be 0, and the year and month
    // must come back as they were asked.
    Word differing = 0;
    for (Word i = 0; i < size; ++i) {
        differing += record[i] != expectedBytes[i] ? 1 : 0;
    }
    checkEqual("month record bytes unlike the world's calendar", differing, 0);
    checkEqual("bytes written past the month record", guardBytesWritten(record, size), 0);
    HeapFree(GetProcessHeap(), 0, record);

    const int open = core.findLastCall("SKC_CreateDataPipe");
    check(open >= 0 && loggedText(open, "peer", "PEER-1001-FRONT") &&
              loggedText(open, "service", "IPCCMP"),
          "122 opens the command pipe to the camera's peer", 0, 0);
    // The pipe number is the second argument of the last send, after the core handle. It has to be
    // read before operation 123 runs, because that call sends again and becomes the last one.
    const int query = core.findLastCall("SKC_DataPipeSend");
    const Word pipe = static_cast<Word>(core.callArg(query, 1));

    const Word accountWords[] = {address(&g_frontCamera), address(g_cameraUser),
                                 address(g_cameraPassword)};
    checkEqual("123 accepts the camera's account", callPosition(plugin, 123, accountWords, 3), 1);
    checkEqual("123 goes over the listed pipe",
               static_cast<Word>(core.callArg(core.findLastCall("SKC_DataPipeSend"), 1)), pipe);
    // The caller needs this pipe for checkDestruction, which expects the destructor to release it.
    return pipe;
}

// A pipe opened by the decorated CreateDataPipe carries the camera's alarm to the host. Both
// forms are called: texts as const, and not const as the class is declared to hosts.
void checkPipeAndAlarm(CSkarnSdk* plugin, Word handle) {
    const long refused = plugin->CreateDataPipe("NO-SUCH-PEER", 0, "", "IPCCMP");
    checkEqual("CreateDataPipe to no camera", static_cast<Word>(refused), 0xFFFFFFFF);
    char peer[sizeof(kYardPeer)];
    memcpy(peer, kYardPeer, sizeof(peer));
    char text[] = "";
    char service[] = "IPCCMP";
    const long pipe = plugin->CreateDataPipe(peer, 0, text, service);
    check(pipe > 0, "CreateDataPipe opens a pipe to a world camera", static_cast<Word>(pipe), 1);

    unsigned char body[48];
    for (int i = 0; i < 48; ++i) {
        body[i] = static_cast<unsigned char>(0xA0 + i);
    }
    g_hostMessage.calls = 0;
    check(SkarnCoreCtl_PushAlarm(static_cast<int>(handle), kYardKey, body, 0) == 1,
          "the camera pushes an alarm over the open pipe", 0, 0);
    check(SkarnCoreCtl_WaitDelivered(kEventWaitMs) == 1, "the alarm is delivered", 0, 0);
    checkEqual("alarm messages to the host", static_cast<Word>(g_hostMessage.calls), 1);
    checkEqual("the alarm's handle", static_cast<Word>(g_hostMessage.handle), kP2pHandle);
    checkEqual("the alarm's message", static_cast<Word>(g_hostMessage.number), kAlarmPushMessage);
    checkEqual("the alarm's length", static_cast<Word>(g_hostMessage.length), 68);
    // The payload: the camera key in 20 bytes, the rest zero, then the body.
    Word differing = 0;
    for (Word i = 0; i < 20; ++i) {
        const unsigned char key =
            i < sizeof(kYardKey) ? static_cast<unsigned char>(kYardKey[i]) : 0;
        differing += g_hostMessage.payload[i] != key ? 1 : 0;
    }
    for (Word i = 0; i < 48; ++i) {
        differing += g_hostMessage.payload[20 + i] != body[i] ? 1 : 0;
    }
    checkEqual("alarm payload bytes unlike the camera's", differing, 0);
}

// With new, against the simulated world, and delete through the interface.
void checkNewAndDelete(const StandinControl& core) {
    // The rows of the first object left answers scripted, such as 1046 for SKC_StopPlay. Without
    // this reset they could stand in for what the simulated world would say.
    SkarnCoreCtl_Reset(); // the scripted results go: the world answers
    CSkarnSdk* plugin = new CSkarnSdk;
    const Word handle = static_cast<Word>(SkarnCoreCtl_LastInstance());
    const Word callback[] = {address(reinterpret_cast<const void*>(&onHostMessage))};
    // This object is new and has no callback yet; without one the alarm in checkPipeAndAlarm would
    // have nowhere to arrive.
    checkEqual("36 SetCallback", callPosition(plugin, 36, callback, 1), 0);

    // The steps build on one another: the login comes first, the camera commands leave a listed
    // pipe behind, and the alarm uses the callback set above.
    checkLogin(plugin, core, handle);
    const Word listedPipe = checkCameraCommands(plugin, core);
    checkPipeAndAlarm(plugin, handle);

    // Deleting through the base pointer goes through the vtable, so the plug-in's own deleting
    // destructor has to run and release the core.
    DevicePlugin* object = plugin;
    const int callsBefore = core.callCount();
    delete object;
    checkDestruction(core, callsBefore, handle, 1, &listedPipe);
}

// The factory found by name makes an object with a core of its own, deleted through the
// interface.
void checkFactoryByName(const StandinControl& core) {
    // GetModuleHandleA finds a module only if it is already loaded and adds no reference, so there
    // is nothing to free afterwards.
    HMODULE module = GetModuleHandleA("skarn.dll");
    PluginFactory create = reinterpret_cast<PluginFactory>(
        reinterpret_cast<void*>(GetProcAddress(module, "CreateDevicePlugin")));
    PluginClassName name = reinterpret_cast<PluginClassName>(
        reinterpret_cast<void*>(GetProcAddress(module, "DevicePluginClassName")));
    check(create != nullptr && name != nullptr, "the factory exports", 0, 0);
    // check() only records a failure, so the function has to leave here before it calls through a
    // null pointer.
    if (create == nullptr || name == nullptr) {
        return;
    }
    check(textsEqual(name(), "CSkarnSdk"), "CSkarnSdk", 0, 0);
    // Counted by function name rather than by log position, so other core calls made by the
    // factory would not upset the comparison.
    const int creates = SkarnCoreCtl_CountCalls("SKC_Create");
    DevicePlugin* created = create();
    checkEqual("the factory's object makes a core",
               static_cast<Word>(SkarnCoreCtl_CountCalls("SKC_Create")),
               static_cast<Word>(creates + 1));
    const Word handle = static_cast<Word>(SkarnCoreCtl_LastInstance());
    // A normal virtual call through the interface, in contrast to the calls by number, so the host
    // compiler's own idea of the vtable is used as well.
    checkEqual("IsSurportSubStream of the factory's object", created->IsSurportSubStream(), 1);
    const int callsBefore = core.callCount();
    delete created;
    checkDestruction(core, callsBefore, handle, 0, nullptr);
}

} // namespace

// The order matters: the first check scripts core answers, the second clears them before using the
// simulated world, and the factory check then starts without scripted answers too.
void checkSkarn() {
    const StandinControl core = coreControl();
    checkInHostMemory(core);
    checkNewAndDelete(core);
    checkFactoryByName(core);
}
