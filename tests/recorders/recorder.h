// The suites both recorder plug-ins share run over a Recorder: one struct per plug-in that names
// its class, its libraries' control APIs and records, and what its tables make of a library
// record. Each plug-in's tests define theirs (tests/freshdev/recorder.h,
// tests/legacydev/recorder.h) and instantiate the suites with it.
//
// struct Recorder {
//     using Plugin;            // the exported class
//     using Preview;           // the library's live-view request
//     using DeviceInfo;        // the library's login record
//     static const LibraryControl& net();  // the network library
//     static const LibraryControl& play(); // the playback library
//     KVR_RECORDER_LIBRARY_CALLS(...)     // counts, records, out-bytes and events, below
//     static const std::vector<forwarding::ForwardCase>& forwardedCases();
//     static constexpr long kEventNumber;    // an event the host receives, of kEventLength bytes
//     static constexpr size_t kEventLength;
//     static const std::vector<long>& concurrentEventNumbers(); // raised in turn by each thread
//     static constexpr size_t kConcurrentEventLength;
//     static Bytes expectedLoginRecord(const Bytes& library); // the host record a login leaves
//     static std::vector<ConfigCommand> configCommands();
//     static std::vector<uint32_t> refusedConfigCodes(); // codes no table of the plug-in has
//     static constexpr size_t kNetworkRecordSize;  // 0x1008's library record
//     static constexpr size_t kNetworkValueOffset; // where its 32-bit value at host 78 lands
// };
#pragma once

#include <cstddef>
#include <cstdint>

#include "contract/interface/device_plugin.h"
#include "tests/support/library_control.h"
#include "tests/support/test_bytes.h"

// A configuration command as the shared suite needs it.
struct ConfigCommand {
    uint32_t host;
    size_t librarySize;
    size_t extent; // host bytes the command may touch
};

// The calls a Recorder makes on its libraries' control APIs, by their prefixes.
#define KVR_RECORDER_LIBRARY_CALLS(net, play)                                                      \
    static int countNetCalls(const char* function) {                                               \
        return net##_CountCalls(function);                                                         \
    }                                                                                              \
    static int countPlayCalls(const char* function) {                                              \
        return play##_CountCalls(function);                                                        \
    }                                                                                              \
    static long netCallRecord(int call, const char* label, void* buffer, size_t size) {            \
        return net##_CallRecord(call, label, buffer, size);                                        \
    }                                                                                              \
    static int setNetOutBytes(const char* function, int arg, const void* bytes, size_t size) {     \
        return net##_SetOutBytes(function, arg, bytes, size);                                      \
    }                                                                                              \
    static int raiseNow(long handle, long number, const void* payload, size_t size,                \
                        unsigned long length) {                                                    \
        return net##_RaiseNow(handle, number, payload, size, length);                              \
    }
