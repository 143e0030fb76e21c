// A camera's replies of any length and content reach skarn while a month-record query or an
// account check waits for them: the reply taken must be read only within its length, and only
// its own camera's, month's and command's reply may answer the request.
#include <cstdint>
#include <cstring>
#include <vector>

#include "skarn/skarn_sdk.h"
#include "standins/skarn/control.h"

namespace {

constexpr char kKey[] = "CAM-FUZZ-0001";
constexpr uint32_t kYear = 2027;
constexpr uint32_t kMonth = 1;
constexpr int kPipeDataEvent = 0x5001;
constexpr int kPipeOpened = 0x15003;
constexpr int kRunsPerReset = 4096; // the core's call log is emptied now and then

void hostCallback(long, long, char*, unsigned long) {}

CSkarnSdk& plugin() {
    static CSkarnSdk* created = new CSkarnSdk();
    return *created;
}

// The pipe to the camera opens at once: the open's answer comes inside the call.
void answerPipeOpen(void*) {
    plugin().Callback(0, kPipeOpened, 0, 0, nullptr, 0);
}

// What the camera's own answer carries after the fuzzer's reply, so a reply that is not taken
// never leaves the request waiting out its time.
std::vector<char> wellFormedReply(uint32_t command) {
    std::vector<char> reply(88, 0);
    std::memcpy(reply.data(), kKey, sizeof(kKey));
    const uint32_t header[] = {command, 0, 1, 0, 48, kYear, kMonth};
    std::memcpy(reply.data() + 20, header, sizeof(header));
    return reply;
}

struct Reply {
    int event;
    const std::vector<char>* bytes;
    uint32_t command;
};

// Inside SKC_DataPipeSend, with the request waiting: the reply, then the camera's own.
void deliverReplies(void* context) {
    const Reply& reply = *static_cast<const Reply*>(context);
    const char* bytes = reply.bytes->empty() ? nullptr : reply.bytes->data();
    plugin().Callback(0, reply.event, 0, 0, bytes, int(reply.bytes->size()));
    const std::vector<char> own = wellFormedReply(reply.command);
    plugin().Callback(0, kPipeDataEvent, 0, 0, own.data(), int(own.size()));
}

void scriptCore() {
    SkarnCoreCtl_Reset();
    SkarnCoreCtl_SetResult("SKC_CreateDataPipe", 5);
    SkarnCoreCtl_SetResult("SKC_DataPipeSend", 0);
}

QUORVIN_DEVICEINFO camera() {
    QUORVIN_DEVICEINFO device{};
    std::memcpy(device.szDevKey, kKey, sizeof(kKey));
    std::memcpy(device.szPeerId, "PEER-FUZZ", 10);
    return device;
}

void askMonth() {
    QUORVIN_DEVICEINFO device = camera();
    QUORVIN_KVR_NET_MONTHRECORDINFO record{};
    record.dwYear = kYear;
    record.dwMonth = kMonth;
    plugin().Quorvin_KvrNetGetMonthRecord(&device, &record);
}

void checkAccount() {
    QUORVIN_DEVICEINFO device = camera();
    char user[] = "admin";
    char password[] = "secret";
    plugin().Quorvin_KvrNetCheckUserAcount(&device, user, password);
}

bool setUp() {
    plugin().Quorvin_KvrNetSetCallback(hostCallback);
    scriptCore();
    // The first query opens the pipe the later requests use.
    static const std::vector<char> none;
    static Reply nothing{kPipeDataEvent, &none, 0x90006u};
    SkarnCoreCtl_RunInside("SKC_CreateDataPipe", answerPipeOpen, nullptr);
    SkarnCoreCtl_RunInside("SKC_DataPipeSend", deliverReplies, &nothing);
    askMonth();
    return true;
}

} // namespace

// Input: which request and which pipe-data code, then the reply's bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = setUp();
    static int runs = 0;
    (void)ready;
    if (size < 1) {
        return 0;
    }
    if (++runs % kRunsPerReset == 0) {
        scriptCore();
    }
    const bool month = (data[0] & 1) == 0;
    // The reply in a block of exactly its length: one byte more read is outside it.
    const std::vector<char> bytes(data + 1, data + size);
    Reply reply{(data[0] & 2) == 0 ? kPipeDataEvent : 0x15005, &bytes, month ? 0x90006u : 0x20129u};
    SkarnCoreCtl_RunInside("SKC_DataPipeSend", deliverReplies, &reply);
    if (month) {
        askMonth();
    } else {
        checkAccount();
    }
    return 0;
}
