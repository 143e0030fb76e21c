#include "tests/skarn/skarn_fixture.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <utility>

#if defined(_WIN32)
#include <windows.h>
#else
#include <sys/mman.h>
#include <unistd.h>
#endif

const WorldCamera kFrontCamera = {"CAM-FRONT-0001", "PEER-1001-FRONT", "admin", "front-test-pass"};
const WorldCamera kYardCamera = {"CAM-YARD-0002", "PEER-1002-YARD", "guest", "guest-test-pass"};

QUORVIN_DEVICEINFO deviceInfo(const char* key, const char* peer) {
    QUORVIN_DEVICEINFO device;
    // The copies below stop one byte short of each field, so these zeros also end a key or peer
    // that is too long.
    std::memset(&device, 0, sizeof(device));
    std::strncpy(device.szDevKey, key, sizeof(device.szDevKey) - 1);
    std::strncpy(device.szPeerId, peer, sizeof(device.szPeerId) - 1);
    return device;
}

QUORVIN_DEVICEINFO deviceInfo(const WorldCamera& camera) {
    return deviceInfo(camera.key, camera.peer);
}

// Stores the low byte first whatever the host's byte order: 0x20129 becomes 29 01 02 00. The
// buffer must already reach offset + 4, since nothing here grows it.
void putWord(Bytes& bytes, size_t offset, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = uint8_t(value >> (8 * i));
    }
}

uint32_t wordAt(const Bytes& bytes, size_t offset) {
    uint32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        value |= uint32_t(bytes[offset + i]) << (8 * i);
    }
    return value;
}

Bytes cameraMessage(const char* key, uint32_t command, uint32_t result, const Bytes& payload) {
    Bytes message(40 + payload.size(), 0);
    // At most 19 characters are copied, so the 20-byte key field keeps a closing zero before the
    // command.
    std::memcpy(message.data(), key, std::min<size_t>(std::strlen(key), 19));
    putWord(message, 20, command);
    putWord(message, 28, 1);
    putWord(message, 32, result);
    putWord(message, 36, uint32_t(payload.size()));
    std::copy(payload.begin(), payload.end(), message.begin() + 40);
    return message;
}

Bytes monthReply(const char* key, const Bytes& record) {
    return cameraMessage(key, kMonthRecordCommand, 0, record);
}

Bytes accountReply(const char* key, uint32_t result) {
    return cameraMessage(key, kCheckUserCommand, result, Bytes());
}

Bytes alarmPush(const char* key, const Bytes& body) {
    return cameraMessage(key, kAlarmCommand, 0, body);
}

Bytes countingBytes(size_t size, uint8_t first) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = uint8_t(first + i);
    }
    return bytes;
}

Bytes monthRecordBytes(uint32_t year, uint32_t month, uint8_t firstDay) {
    Bytes record(8, 0);
    putWord(record, 0, year);
    putWord(record, 4, month);
    const Bytes days = countingBytes(32, firstDay);
    record.insert(record.end(), days.begin(), days.end());
    return record;
}

namespace {

size_t pageSize() {
#if defined(_WIN32)
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    return system.dwPageSize;
#else
    return size_t(sysconf(_SC_PAGESIZE));
#endif
}

// Two pages, the second one unreadable.
char* guardedPages(size_t size) {
#if defined(_WIN32)
    char* pages = static_cast<char*>(
        VirtualAlloc(nullptr, 2 * size, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
    DWORD previous = 0;
    if (pages == nullptr || !VirtualProtect(pages + size, size, PAGE_NOACCESS, &previous)) {
        return nullptr;
    }
#else
    void* mapped =
        mmap(nullptr, 2 * size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    char* pages = mapped == MAP_FAILED ? nullptr : static_cast<char*>(mapped);
    if (pages == nullptr || mprotect(pages + size, size, PROT_NONE) != 0) {
        return nullptr;
    }
#endif
    return pages;
}

void freePages(char* pages, size_t size) {
#if defined(_WIN32)
    (void)size;
    VirtualFree(pages, 0, MEM_RELEASE);
#else
    munmap(pages, 2 * size);
#endif
}

} // namespace

GuardedBytes::GuardedBytes(const Bytes& bytes)
    : pages_(guardedPages(pageSize())), pageSize_(pageSize()), data_(nullptr),
      size_(int(bytes.size())) {
    if (pages_ == nullptr || bytes.size() > pageSize_) {
        ADD_FAILURE() << "no guarded page for " << bytes.size() << " bytes";
        return;
    }
    char* placed = pages_ + pageSize_ - bytes.size();
    std::copy(bytes.begin(), bytes.end(), placed);
    data_ = placed;
}

GuardedBytes::~GuardedBytes() {
    if (pages_ != nullptr) {
        freePages(pages_, pageSize_);
    }
}

bool waitForCalls(const char* function, int calls, std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    while (SkarnCoreCtl_CountCalls(function) < calls) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

EventsWhileInside::EventsWhileInside(const char* function, int core, std::vector<CoreEvent> events)
    : core_(core), events_(std::move(events)) {
    EXPECT_EQ(SkarnCoreCtl_RunInside(function, raise, this), 1);
}

void EventsWhileInside::raise(void* context) {
    const EventsWhileInside& inside = *static_cast<const EventsWhileInside*>(context);
    for (const CoreEvent& event : inside.events_) {
        const bool hasData = !event.data.empty();
        EXPECT_EQ(SkarnCoreCtl_RaiseEvent(inside.core_, event.code,
                                          hasData ? event.data.data() : nullptr,
                                          int(event.data.size()), 0),
                  1);
    }
    EXPECT_EQ(SkarnCoreCtl_WaitDelivered(10000), 1);
}

Bytes lastCallRecord(const char* function, const char* label) {
    const int call = SkarnCoreCtl_FindLastCall(function);
    // The first call, without a buffer, only asks for the size. A negative size gives empty bytes,
    // which a caller can't tell from an empty record.
    const long size = SkarnCoreCtl_CallRecord(call, label, nullptr, 0);
    if (size < 0) {
        return Bytes();
    }
    Bytes record = Bytes(size_t(size));
    SkarnCoreCtl_CallRecord(call, label, record.data(), record.size());
    return record;
}

OnCall::OnCall(const char* function, int calls, const std::function<void()>& action)
    : thread_([function, calls, action] {
          if (waitForCalls(function, calls)) {
              action();
          }
      }) {}

OnCall::~OnCall() {
    // Blocks until the action is done or the wait has given up, so whatever the action refers to
    // must live longer than this object.
    thread_.join();
}

namespace host_inbox {
namespace {
std::mutex gLock;
std::vector<HostMessage> gMessages;
} // namespace

void receive(long handle, long type, char* payload, unsigned long length) {
    HostMessage message{handle, type, Bytes(payload, payload + length)};
    std::lock_guard<std::mutex> hold(gLock);
    gMessages.push_back(message);
}

std::vector<HostMessage> messages() {
    std::lock_guard<std::mutex> hold(gLock);
    return gMessages;
}

void clear() {
    std::lock_guard<std::mutex> hold(gLock);
    gMessages.clear();
}
} // namespace host_inbox

namespace host_hold {
namespace {
std::mutex gLock;
std::condition_variable gChanged;
bool gArmed = false;
bool gInside = false;
bool gMayLeave = false;
} // namespace

void receive(long handle, long type, char* payload, unsigned long length) {
    host_inbox::receive(handle, type, payload, length);
    std::unique_lock<std::mutex> hold(gLock);
    if (!gArmed) {
        return;
    }
    gArmed = false;
    gInside = true;
    gChanged.notify_all();
    gChanged.wait(hold, [] { return gMayLeave; });
}

void holdNext() {
    std::lock_guard<std::mutex> hold(gLock);
    gArmed = true;
    gInside = false;
    gMayLeave = false;
}

bool waitHeld() {
    std::unique_lock<std::mutex> hold(gLock);
    return gChanged.wait_for(hold, std::chrono::seconds(10), [] { return gInside; });
}

void letGo() {
    std::lock_guard<std::mutex> hold(gLock);
    gArmed = false;
    gMayLeave = true;
    gChanged.notify_all();
}
} // namespace host_hold

FreshCore::FreshCore() {
    SkarnCoreCtl_Reset();
    host_inbox::clear();
}

// Members are built in declaration order: the reset, the plug-in, then this number. Moving `core`
// ahead of `plugin` in the class would read the instance too early.
SkarnTest::SkarnTest() : core(SkarnCoreCtl_LastInstance()) {}

void SkarnTest::deliver(int event, const void* data, int length) {
    EXPECT_EQ(plugin.Callback(0, event, 0, 0, static_cast<const char*>(data), length), 0);
}

void SkarnTest::deliverMessage(const Bytes& message, int event) {
    deliver(event, message.data(), int(message.size()));
}

void SkarnTest::silenceCore() {
    SkarnCoreCtl_SetResult("SKC_Login", 501);
    SkarnCoreCtl_SetResult("SKC_Logout", 0);
    SkarnCoreCtl_SetResult("SKC_GetCamList", 0);
    SkarnCoreCtl_SetResult("SKC_CreateDataPipe", 601);
    SkarnCoreCtl_SetResult("SKC_DataPipeSend", 0);
}
