// What every plug-in's checks share: building rows, the host callback, the boxes of positions 1
// and 2, and the order the libraries start and stop in.
#include "tests/msvc_abi/host_checks.h"

#include "platform/win32.h"
#include "tests/msvc_abi/host_runtime.h"
#include "tests/msvc_abi/message_boxes.h"

namespace {

// Every record and out-argument the operations get; large enough for any host record.
alignas(8) unsigned char g_scratch[8192];
char g_file[] = "C:\\records\\a.kvr";
char g_text[] = "text";

} // namespace

HostMessage g_hostMessage;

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
    const Word answer = 1000 + position;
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
    PositionCall row = {position, &library, function, {}, count, {}, sentCount, answer, answer};
    for (int i = 0; i < 6; ++i) {
        row.words[i] = words[i];
        row.sent[i] = sent[i];
    }
    return row;
}

// An operation at its default: 0, and no library sees a call.
PositionCall unsupported(int position, const char* name, int count) {
    const Word p = address(g_scratch);
    PositionCall row = {position, nullptr, name, {p, p, p, p, p, p}, count, {}, 0, 0, 0};
    return row;
}

// The same row, with the operation's own result in place of the library's.
PositionCall returning(PositionCall row, Word result) {
    row.result = result;
    return row;
}

void onHostMessage(long handle, long number, char*, unsigned long length) {
    g_hostMessage.handle = handle;
    g_hostMessage.number = number;
    g_hostMessage.length = length;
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
        check(callDismissingMessageBox(plugin, box.position, text, sizeof(text)) &&
                  textsEqual(text, box.text),
              box.text, static_cast<Word>(box.position), static_cast<Word>(box.position));
    }
}

long long lastSequence(const StandinControl& library, const char* function) {
    return library.callSequence(library.findLastCall(function));
}

// Construction starts playback then network; destruction stops network then playback.
void checkStartAndStop(const StandinControl& play, const StandinControl& net, bool stopped) {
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
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    }
}
