// Device records of any content reach legacydev's login and search translation: the library fills
// its own record with what the recorder sent and the plug-in moves it into the host's. No move
// may write past the host record or read past the library record.
#include <cstdint>
#include <memory>

#include "legacydev/quorvin_old_dev.h"
#include "standins/kvrnet/control.h"

namespace {

CQuorvinOldDev& plugin() {
    static CQuorvinOldDev* created = new CQuorvinOldDev();
    return *created;
}

// Each host record in a block of exactly its size, so a write past its end is caught.
template <typename Record> std::unique_ptr<Record> hostRecord() {
    return std::unique_ptr<Record>(new Record());
}

void login() {
    char address[] = "192.0.2.1";
    char user[] = "admin";
    char password[] = "admin";
    plugin().Quorvin_KvrNetLogin(address, 8000, user, password,
                                 hostRecord<QUORVIN_KVR_NET_DEVICE_INFO>().get());
}

void nextFile() {
    plugin().Quorvin_KvrNetFindNextFile(1, hostRecord<QUORVIN_KVR_NET_FILE>().get());
}

void nextLog() {
    plugin().Quorvin_KvrNetFindNextLog(1, hostRecord<QUORVIN_KVR_NET_LOG>().get());
}

// {library function, its record argument, the host call that makes the library fill it}
struct RecordPath {
    const char* function;
    int recordArgument;
    void (*call)();
};
const RecordPath kPaths[] = {
    {"KvrNetLogin", 4, login},
    {"KvrNetFindNextFile", 1, nextFile},
    {"KvrNetFindNextLog", 1, nextLog},
};

} // namespace

// Input: which path, the library's result, then the bytes of its record (the stand-in writes at
// most the record's size; the rest stays as the plug-in cleared it).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    const RecordPath& path = kPaths[data[0] % (sizeof(kPaths) / sizeof(kPaths[0]))];
    KvrNetSdkCtl_Reset(); // the call log would grow with every run
    KvrNetSdkCtl_SetResult(path.function, int8_t(data[1]));
    if (size > 2) { // nothing scripted: the record stays as the plug-in cleared it
        KvrNetSdkCtl_SetOutBytes(path.function, path.recordArgument, data + 2, size - 2);
    }
    path.call();
    return 0;
}
