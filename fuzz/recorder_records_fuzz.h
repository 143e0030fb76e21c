// Device records of any content reach a recorder plug-in's login and search translation: the
// library fills its own record with what the recorder sent and the plug-in moves it into the
// host's. No move may write past the host record or read past the library record. Both recorder
// generations' targets run this one body over their own plug-in and library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "contract/interface/host_records.h"

// The network library's control calls the target scripts it with.
struct RecorderLibraryControl {
    void (*reset)();
    int (*setResult)(const char* function, long long result);
    int (*setOutBytes)(const char* function, int arg, const void* bytes, size_t size);
};

namespace recorder_records_fuzz {

// Each host record in a block of exactly its size, so a write past its end is caught.
template <typename Record> std::unique_ptr<Record> hostRecord() {
    return std::unique_ptr<Record>(new Record());
}

template <typename Plugin> Plugin& plugin() {
    static Plugin* created = new Plugin();
    return *created;
}

template <typename Plugin> void login() {
    char address[] = "192.0.2.1";
    char user[] = "admin";
    char password[] = "admin";
    plugin<Plugin>().Quorvin_KvrNetLogin(address, 8000, user, password,
                                         hostRecord<QUORVIN_KVR_NET_DEVICE_INFO>().get());
}

template <typename Plugin> void nextFile() {
    plugin<Plugin>().Quorvin_KvrNetFindNextFile(1, hostRecord<QUORVIN_KVR_NET_FILE>().get());
}

template <typename Plugin> void nextLog() {
    plugin<Plugin>().Quorvin_KvrNetFindNextLog(1, hostRecord<QUORVIN_KVR_NET_LOG>().get());
}

// {library function, its record argument, the host call that makes the library fill it}
struct RecordPath {
    const char* function;
    int recordArgument;
    void (*call)();
};

} // namespace recorder_records_fuzz

// Input: which path, the library's result, then the bytes of its record (the stand-in writes at
// most the record's size; the rest stays as the plug-in cleared it).
template <typename Plugin>
int fuzzRecorderRecords(const RecorderLibraryControl& library, const uint8_t* data, size_t size) {
    using namespace recorder_records_fuzz;
    static const RecordPath paths[] = {
        {"KvrNetLogin", 4, login<Plugin>},
        {"KvrNetFindNextFile", 1, nextFile<Plugin>},
        {"KvrNetFindNextLog", 1, nextLog<Plugin>},
    };
    if (size < 2) {
        return 0;
    }
    const RecordPath& path = paths[data[0] % (sizeof(paths) / sizeof(paths[0]))];
    library.reset(); // the call log would grow with every run
    library.setResult(path.function, int8_t(data[1]));
    if (size > 2) { // nothing scripted: the record stays as the plug-in cleared it
        library.setOutBytes(path.function, path.recordArgument, data + 2, size - 2);
    }
    path.call();
    return 0;
}
