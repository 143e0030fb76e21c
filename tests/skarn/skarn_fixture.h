// What the tests of the cloud-camera plug-in share: the core's event codes as the core numbers
// them, camera messages built byte by byte, the host's inbox, and a way to act once the plug-in
// has made a core call (a request that made it is then waiting for its answer).
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "skarn/skarn_sdk.h"
#include "standins/skarn/control.h"
#include "tests/support/hold_gate.h"
#include "tests/support/test_bytes.h"

// Core events.
constexpr int kLoginSucceeded = 0x10001;
constexpr int kLoginRefused = 0x10002;
constexpr int kCameraListDelivered = 0x11004;
constexpr int kCameraListFailed = 0x11005;
constexpr int kPipeOpened = 0x15003;
constexpr int kPipeRefused = 0x15004;
constexpr int kPipeData = 0x5001;
constexpr int kPipeDataAlso = 0x15005;
// Recorded in the last error, but no request waits for it.
constexpr int kQuietSessionEvent = 0x10010;

// Camera message commands.
constexpr uint32_t kCheckUserCommand = 0x20129;
constexpr uint32_t kAlarmCommand = 0x30014;
constexpr uint32_t kMonthRecordCommand = 0x90006;

// What the host receives for an alarm.
constexpr long kCloudHandle = 61440;
constexpr long kAlarmMessage = 4104;

// The built-in world's cloud cameras.
struct WorldCamera {
    const char* key;
    const char* peer;
    const char* user;
    const char* password;
};
extern const WorldCamera kFrontCamera;
extern const WorldCamera kYardCamera;

QUORVIN_DEVICEINFO deviceInfo(const char* key, const char* peer);
QUORVIN_DEVICEINFO deviceInfo(const WorldCamera& camera);

void putWord(Bytes& bytes, size_t offset, uint32_t value);
uint32_t wordAt(const Bytes& bytes, size_t offset);

// A message as a camera sends it: the key at 0, the command at 20, 1 at 28, the result at 32,
// the payload's length at 36, then the payload.
Bytes cameraMessage(const char* key, uint32_t command, uint32_t result, const Bytes& payload);
// A month reply whose 40 payload bytes are `record`.
Bytes monthReply(const char* key, const Bytes& record);
Bytes accountReply(const char* key, uint32_t result);
Bytes alarmPush(const char* key, const Bytes& body);

// Bytes `first`, `first` + 1, ... of the given size.
Bytes countingBytes(size_t size, uint8_t first);
// A month record's 40 bytes: the year, the month, then 32 day bytes counting from `firstDay`.
Bytes monthRecordBytes(uint32_t year, uint32_t month, uint8_t firstDay);

// Bytes placed at the very end of a readable page, the next page unreadable: a read of one byte
// past them faults in every build, not only under a sanitizer.
class GuardedBytes {
public:
    explicit GuardedBytes(const Bytes& bytes);
    ~GuardedBytes();
    GuardedBytes(const GuardedBytes&) = delete;
    GuardedBytes& operator=(const GuardedBytes&) = delete;

    const char* data() const { return data_; }
    int size() const { return size_; }

private:
    char* pages_;
    size_t pageSize_;
    const char* data_;
    int size_;
};

// Waits until `function` has been called `calls` times since the last reset; false after
// `bound`.
bool waitForCalls(const char* function, int calls,
                  std::chrono::milliseconds bound = std::chrono::seconds(10));

// Events a core raises, with their data (none when empty).
struct CoreEvent {
    int code;
    Bytes data;
};

// Once `function` is called, `core` raises `events` from its own thread, and the call goes on
// only after they were delivered: they come while the request that made the call waits.
class EventsWhileInside {
public:
    EventsWhileInside(const char* function, int core, std::vector<CoreEvent> events);
    EventsWhileInside(const EventsWhileInside&) = delete;
    EventsWhileInside& operator=(const EventsWhileInside&) = delete;

private:
    static void raise(void* context);

    int core_;
    std::vector<CoreEvent> events_;
};

// The bytes of the last call of `function` logged under `label`.
Bytes lastCallRecord(const char* function, const char* label);

// Runs `action` on a thread of its own once `function` has been called `calls` times in all.
class OnCall {
public:
    OnCall(const char* function, int calls, const std::function<void()>& action);
    ~OnCall();
    OnCall(const OnCall&) = delete;
    OnCall& operator=(const OnCall&) = delete;

private:
    std::thread thread_;
};

// Messages the plug-in handed the host, kept until cleared.
struct HostMessage {
    long handle;
    long type;
    Bytes payload;
};

namespace host_inbox {
void receive(long handle, long type, char* payload, unsigned long length);
std::vector<HostMessage> messages();
void clear();
} // namespace host_inbox

// A host that keeps the thread of one message inside its callback until the test lets it go:
// a core event held inside the object. Every message is also put in the inbox.
namespace host_hold {
void receive(long handle, long type, char* payload, unsigned long length);
// The next message is held.
void holdNext();
// True once the held message's thread is inside the callback; false after 10 s.
bool waitHeld();
void letGo();
} // namespace host_hold

// Resets the core before anything is built on it.
struct FreshCore {
    FreshCore();
};

// One plug-in object on a freshly reset core, the core's answers left to the simulated world.
class SkarnTest : public ::testing::Test {
protected:
    SkarnTest();

    // A core event as the core hands it to the plug-in.
    void deliver(int event, const void* data = nullptr, int length = 0);
    void deliverMessage(const Bytes& message, int event = kPipeData);
    // The core call logs nothing back: no function named here answers with an event.
    void silenceCore();

    FreshCore fresh_;
    CSkarnSdk plugin;
    const int core;
};
