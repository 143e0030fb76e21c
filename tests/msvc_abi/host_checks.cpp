// What every plug-in's checks share: building rows, the host callback, the boxes of positions 1
// and 2, and the order the libraries start and stop in.
#include "tests/msvc_abi/host_checks.h"

#include "platform/win32.h"
#include "tests/msvc_abi/host_runtime.h"
#include "tests/msvc_abi/message_boxes.h"

namespace {

// Every record and out-argument the operations get; large enough for any host record.
alignas(8) unsigned char g_scratch[8192];
// Static arrays, so the addresses put into the rows stay valid for as long as the rows are used.
char g_file[] = "C:\\records\\a.kvr";
char g_text[] = "text";

} // namespace

HostMessage g_hostMessage;

// The host is 32-bit x86, so an address fits one Word and can be passed like any other argument.
Word address(const void* pointer) {
    return static_cast<Word>(reinterpret_cast<uintptr_t>(pointer));
}

Word scratchWord() {
    return address(g_scratch);
}

Word fileWord() {
    return address(g_file);
}

Word textWord() {
    return address(g_text);
}

// A forwarded operation: the words reach the library unchanged, its result comes back.
PositionCall forward(int position, const StandinControl& library, const char* function, int count,
                     Word w0, Word w1, Word w2, Word w3, Word w4, Word w5) {
    // Each position gets its own answer, 1039 for position 39, so a result that comes from another
    // function is noticed, and none can be mistaken for the default of 0.
    const Word answer = 1000 + position;
    // The same words fill both lists, what the host passes and what the library must see. The
    // answer also stands twice: first as the library's result, then as what the operation must
    // return, which returning() can replace. Words beyond count stay 0.
    PositionCall row = {
        position, &library, function, {w0, w1, w2, w3, w4, w5}, count, {w0, w1, w2, w3, w4, w5},
        count,    answer,   answer};
    return row;
}

// A translated operation: the library function it reaches and the words it must see there.
PositionCall translated(int position, const StandinControl& library, const char* function,
                        int count, const Word (&words)[6], int sentCount,
                        const int64_t (&sent)[6]) {
    const Word answer = 1000 + position;
    // Arrays cannot be copied in an initializer, so the words are filled in by the loop. A shorter
    // braced list leaves the rest 0, and the two counts may differ: position 107 passes two words,
    // {0x16B, 0x10702}, but the library must see one, 0x16B.
    PositionCall row = {position, &library, function, {}, count, {}, sentCount, answer, answer};
    for (int i = 0; i < 6; ++i) {
        row.words[i] = words[i];
        row.sent[i] = sent[i];
    }
    return row;
}

// An operation at its default: 0, and no library sees a call.
PositionCall unsupported(int position, const char* name, int count) {
    // Every argument is the scratch address, so an operation that did read or write through one
    // would still touch valid memory. With no library in the row, the name is the operation's own.
    const Word p = address(g_scratch);
    PositionCall row = {position, nullptr, name, {p, p, p, p, p, p}, count, {}, 0, 0, 0};
    return row;
}

// The same row, with the operation's own result in place of the library's.
PositionCall returning(PositionCall row, Word result) {
    // The row is a copy, and its library answer stays as it was: for position 83 the library gives
    // 1083 while the operation must return 1.
    row.result = result;
    return row;
}

// Keeps the bytes in a buffer of its own, so checks can look at them after the callback has
// returned. The length is stored as received even when the copy is cut: 200 bytes give length 200
// and the first 128 in payload. A null payload copies nothing, whatever the length.
void onHostMessage(long handle, long number, char* payload, unsigned long length) {
    g_hostMessage.handle = handle;
    g_hostMessage.number = number;
    g_hostMessage.length = length;
    // Wipes the previous message, so a shorter one does not keep its tail.
    memset(g_hostMessage.payload, 0, sizeof(g_hostMessage.payload));
    for (unsigned long i = 0; payload != nullptr && i < length && i < sizeof(g_hostMessage.payload);
         ++i) {
        g_hostMessage.payload[i] = static_cast<unsigned char>(payload[i]);
    }
    ++g_hostMessage.calls;
}

// Positions 1 and 2 show the box that names them.
void checkMessageBoxes(void* plugin, const char* fun1Text, const char* fun2Text) {
    const struct {
        int position;
        const char* text;
    } boxes[] = {{1, fun1Text}, {2, fun2Text}};
    for (const auto& box : boxes) {
        char text[64];
        // The text is compared only if the call succeeded, since otherwise the buffer may not have
        // been filled. Both numbers are just the position, to identify the box in a failure line;
        // the condition alone decides.
        check(callDismissingMessageBox(plugin, box.position, text, sizeof(text)) &&
                  textsEqual(text, box.text),
              box.text, static_cast<Word>(box.position), static_cast<Word>(box.position));
    }
}

// Gives the place of a function's latest call in the order of calls. The numbers are compared
// between the two libraries, so both must draw them from one common count.
long long lastSequence(const StandinControl& library, const char* function) {
    return library.callSequence(library.findLastCall(function));
}

// Construction starts playback then network; destruction stops network then playback.
void checkStartAndStop(const StandinControl& play, const StandinControl& net, bool stopped) {
    // Only the latest call of each function counts. Starts at 10 and 11 with stops at 20 for the
    // network and 21 for playback pass. Had the last stops been an earlier object's, at 8 and 9,
    // the check would fail because 11 is not below 8.
    const long long playStart = lastSequence(play, "KvrPlayStartup");
    const long long netStart = lastSequence(net, "KvrNetStartup");
    check(playStart > 0 && playStart < netStart, "KvrPlayStartup, then KvrNetStartup", 0, 0);
    if (!stopped) {
        return;
    }
    const long long netStop = lastSequence(net, "KvrNetCleanup");
    const long long playStop = lastSequence(play, "KvrPlayCleanup");
    check(netStart < netStop && netStop < playStop, "KvrNetCleanup, then KvrPlayCleanup", 0, 0);
}

void takeThreadMessages() {
    MSG message;
    // PeekMessageA returns zero once the queue is empty, where GetMessageA would wait. A null
    // window takes messages for any window of this thread, and PM_REMOVE takes a quit message out
    // as well. Nothing is dispatched.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}

// Writes 80 rows from the start of the array without knowing its size, so the caller must leave
// room for these and for the rows it appends.
int recorderRows(const StandinControl& play, const StandinControl& net, PositionCall* rows) {
    const int64_t kAny = kNotCompared;
    const Word s = scratchWord();
    const Word file = fileWord();
    const Word text = textWord();
    // Where an operation has several out-arguments they get different addresses, such as s and s +
    // 8, so exchanged pointers are noticed. Ports are given with a filled upper half: 0x55551F90
    // must arrive as 8080, which is 0x1F90.
    const PositionCall shared[] = {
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
        // 0x1007 has the same library command and size on both generations; the record is the
        // plug-in's own, the returned-count pointer the host's.
        translated(40, net, "KvrNetSetConfig", 5, {0x4001, 0x1007, 0x4003, s, 12}, 5,
                   {0x4001, 0x1007, 0x4003, kAny, 12}),
        translated(41, net, "KvrNetGetConfig", 6, {0x4101, 0x1007, 0x4103, s, 12, s + 16}, 6,
                   {0x4101, 0x1007, 0x4103, kAny, 12, s + 16}),
        forward(42, net, "KvrNetGenKeyFrame", 2, 0x12A, 0x4202),
        translated(44, net, "KvrNetRealPlay", 2, {0x12C, s}, 2, {0x12C, kAny}),
        forward(45, net, "KvrNetRealDataCallBack", 3, 0x12D, 0x4502, 0x4503),
        forward(46, net, "KvrNetStopRealPlay", 1, 0x12E),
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
        forward(70, net, "KvrNetSetVideoEffect", 5, 0x146, 0x7002, 0x7003, 0x7004, 0x7005),
        forward(71, net, "KvrNetGetVideoEffect", 5, 0x147, s, s + 4, s + 8, s + 12),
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
        translated(96, net, "KvrNetFindNextLog", 2, {0x160, s}, 2, {0x160, kAny}),
        forward(97, net, "KvrNetFindLogClose", 1, 0x161),
        forward(98, net, "KvrNetUpgrade", 2, 0x162, file),
        forward(99, net, "KvrNetGetUpgradeState", 2, 0x163, s),
        forward(100, net, "KvrNetStopUpgrade", 1, 0x164),
        forward(101, net, "KvrNetRebootDevice", 1, 0x165),
        forward(102, net, "KvrNetShutdownDevice", 1, 0x166),
        forward(105, net, "KvrNetGetSdkVersion", 0),
        unsupported(118, "Quorvin_KvrNetReserved", 1),
        unsupported(121, "Quorvin_KvrNetGetRemoteDevList", 0),
        unsupported(122, "Quorvin_KvrNetGetMonthRecord", 2),
        unsupported(123, "Quorvin_KvrNetCheckUserAcount", 3),
    };
    int count = 0;
    for (const PositionCall& row : shared) {
        rows[count++] = row;
    }
    return count;
}

void checkFactory(PluginFactory create, PluginClassName name, const char* className,
                  const StandinControl& play, const StandinControl& net) {
    check(create != nullptr && name != nullptr, "the factory exports", 0, 0);
    // A missing export has already been counted as a failure; going on would call through a null
    // pointer.
    if (create == nullptr || name == nullptr) {
        return;
    }
    check(textsEqual(name(), className), className, 0, 0);
    DevicePlugin* created = create();
    checkStartAndStop(play, net, false);
    checkEqual("IsSurportSubStream of the factory's object", created->IsSurportSubStream(), 1);
    // Deleting through the interface must run the plug-in's own destructor; the check after it
    // needs stops later than this object's starts.
    delete created;
    checkStartAndStop(play, net, true);
}

namespace {

constexpr Word kGuardBytes = 64;
constexpr unsigned char kGuard = 0xCD;

} // namespace

unsigned char* guardedMemory(Word size) {
    unsigned char* memory =
        static_cast<unsigned char*>(HeapAlloc(GetProcessHeap(), 0, size + kGuardBytes));
    // Fills the object's part as well as the guard, so a member the constructor leaves unset holds
    // 0xCD bytes and does not pass for zero. The caller gives the block back with HeapFree on the
    // process heap.
    memset(memory, kGuard, size + kGuardBytes);
    return memory;
}

Word guardBytesWritten(const unsigned char* memory, Word size) {
    Word written = 0;
    // Covers the 64 bytes from size onward, so size must be the one given to guardedMemory. The
    // result is the number of changed bytes, 0 when the guard is intact.
    for (Word i = size; i < size + kGuardBytes; ++i) {
        written += memory[i] != kGuard ? 1 : 0;
    }
    return written;
}
