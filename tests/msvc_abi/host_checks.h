// What every plug-in's checks share: building rows, the host callback, the boxes of positions 1
// and 2, and the order the libraries start and stop in.
#pragma once

#include "contract/interface/device_plugin.h"
#include "tests/msvc_abi/position_calls.h"

Word address(const void* pointer);
// Addresses of a scratch area large enough for any host record, of a file name and of a text.
Word scratchWord();
Word fileWord();
Word textWord();

// A forwarded operation: the words reach the library unchanged, its result comes back.
PositionCall forward(int position, const StandinControl& library, const char* function, int count,
                     Word w0 = 0, Word w1 = 0, Word w2 = 0, Word w3 = 0, Word w4 = 0, Word w5 = 0);
// A translated operation: the library function it reaches and the words it must see there.
PositionCall translated(int position, const StandinControl& library, const char* function,
                        int count, const Word (&words)[6], int sentCount, const int64_t (&sent)[6]);
// An operation at its default: 0, and no library sees a call.
PositionCall unsupported(int position, const char* name, int count);
// The same row, with the operation's own result in place of the library's.
PositionCall returning(PositionCall row, Word result);

// The rows both recorder plug-ins share (the playback forwards, the network forwards of both
// libraries, and the operations both translate alike) into `rows`; returns how many.
int recorderRows(const StandinControl& play, const StandinControl& net, PositionCall* rows);

// What the host callback last received.
struct HostMessage {
    long handle;
    long number;
    unsigned long length;
    int calls;
    unsigned char payload[128]; // its first bytes, within its length
};
extern HostMessage g_hostMessage;
void onHostMessage(long handle, long number, char* payload, unsigned long length);

// Positions 1 and 2 show the boxes with these texts.
void checkMessageBoxes(void* plugin, const char* fun1Text, const char* fun2Text);

long long lastSequence(const StandinControl& library, const char* function);
// Playback started before network; once stopped, network stopped before playback.
void checkStartAndStop(const StandinControl& play, const StandinControl& net, bool stopped);

// Takes every message waiting for this thread, as a host's message loop would: the relay's end
// leaves a quit behind, which would end the next message box at once.
void takeThreadMessages();

// The factory and class-name exports: the object the factory makes starts the libraries, answers
// through the interface and stops them when deleted through it.
typedef DevicePlugin* (*PluginFactory)();
typedef const char* (*PluginClassName)();
void checkFactory(PluginFactory create, PluginClassName name, const char* className,
                  const StandinControl& play, const StandinControl& net);

// Host memory for an object of `size` bytes, with guard bytes behind it.
unsigned char* guardedMemory(Word size);
// Guard bytes behind `size` that something wrote.
Word guardBytesWritten(const unsigned char* memory, Word size);
