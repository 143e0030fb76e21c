// What every test of the cloud core stand-in starts from: the library reset to the built-in
// world, one instance whose events land in the inbox, and that instance released afterwards.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "contract/vendor/skarn_core.h"
#include "standins/skarn/control.h"

// Generous: only a broken stand-in makes a test wait this long.
constexpr unsigned int kWaitMs = 10000;

constexpr int kLoginAccepted = 0x10001;
constexpr int kLoginRefused = 0x10002;
constexpr int kCameraList = 0x11004;
constexpr int kPipeOpened = 0x15003;
constexpr int kPipeRefused = 0x15004;
constexpr int kPipeData = 0x5001;

// The built-in world's cloud.
constexpr const char* kServer = "p2p.example.net";
constexpr int kPort = 12000;
constexpr const char* kCloudUser = "cloud-user";
constexpr const char* kCloudPassword = "cloud-test-pass";
constexpr const char* kFrontKey = "CAM-FRONT-0001";
constexpr const char* kFrontPeer = "PEER-1001-FRONT";
constexpr const char* kYardKey = "CAM-YARD-0002";
constexpr const char* kYardPeer = "PEER-1002-YARD";

struct CoreEvent {
    long user;
    int code;
    int value1;
    int value2;
    const char* dataAddress;
    std::vector<uint8_t> data; // the first `length` bytes, when there are any
    int length;
    std::thread::id thread;
};

// Collects what the core delivers to the event function.
class CoreEvents {
public:
    static int receive(long user, int code, int value1, int value2, const char* data, int length) {
        CoreEvents& events = instance();
        std::function<void(const CoreEvent&)> during;
        {
            std::lock_guard<std::mutex> lock(events.mutex_);
            during = events.during_;
        }
        CoreEvent event{user, code, value1, value2, data, {}, length, std::this_thread::get_id()};
        if (data != nullptr && length > 0) {
            event.data.assign(data, data + length);
        }
        if (during) {
            during(event);
        }
        std::lock_guard<std::mutex> lock(events.mutex_);
        events.received_.push_back(event);
        events.changed_.notify_all();
        return 0;
    }

    static void clear() {
        CoreEvents& events = instance();
        std::lock_guard<std::mutex> lock(events.mutex_);
        events.received_.clear();
        events.during_ = nullptr;
    }

    // Runs inside every delivery, before it is recorded.
    static void setDuring(std::function<void(const CoreEvent&)> during) {
        CoreEvents& events = instance();
        std::lock_guard<std::mutex> lock(events.mutex_);
        events.during_ = std::move(during);
    }

    static std::vector<CoreEvent> all() {
        CoreEvents& events = instance();
        std::lock_guard<std::mutex> lock(events.mutex_);
        return events.received_;
    }

    // Waits, with a generous bound, until `count` events have arrived.
    static bool waitFor(size_t count) {
        CoreEvents& events = instance();
        std::unique_lock<std::mutex> lock(events.mutex_);
        return events.changed_.wait_for(lock, std::chrono::milliseconds(kWaitMs),
                                        [&] { return events.received_.size() >= count; });
    }

private:
    static CoreEvents& instance() {
        static CoreEvents events;
        return events;
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<CoreEvent> received_;
    std::function<void(const CoreEvent&)> during_;
};

class SkarnCoreTest : public ::testing::Test {
protected:
    static constexpr long kUser = 0x5eed;

    void SetUp() override {
        SkarnCoreCtl_Reset();
        CoreEvents::clear();
        core = SKC_Create();
        ASSERT_GT(core, 0);
        ASSERT_EQ(SKC_SetCallback(core, CoreEvents::receive, reinterpret_cast<void*>(kUser)), 0);
    }

    void TearDown() override {
        SKC_Release(core);
        CoreEvents::clear();
    }

    // Every event raised so far delivered, and the ones that came.
    static std::vector<CoreEvent> delivered() {
        EXPECT_EQ(SkarnCoreCtl_WaitDelivered(kWaitMs), 1);
        return CoreEvents::all();
    }

    int login() {
        return SKC_Login(core, kServer, kPort, 1, "", kCloudUser, kCloudPassword, "3.0.0.0");
    }

    // A command pipe to `peer`, open once its event came.
    int openPipe(const char* peer) {
        int pipe = SKC_CreateDataPipe(core, kPipeData, peer, 0, "", "IPCCMP");
        EXPECT_EQ(SkarnCoreCtl_WaitDelivered(kWaitMs), 1);
        CoreEvents::clear();
        return pipe;
    }

    int core = 0;
};

inline std::vector<uint8_t> loggedRecord(int call, const char* label) {
    long size = SkarnCoreCtl_CallRecord(call, label, nullptr, 0);
    if (size < 0) {
        ADD_FAILURE() << "call " << call << " has no record " << label;
        return {};
    }
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    SkarnCoreCtl_CallRecord(call, label, bytes.data(), bytes.size());
    return bytes;
}

inline std::string describeCall(int call) {
    size_t length = SkarnCoreCtl_DescribeCall(call, nullptr, 0);
    std::string line(length + 1, '\0');
    SkarnCoreCtl_DescribeCall(call, &line[0], line.size());
    line.resize(length);
    return line;
}

inline std::vector<uint8_t> textBytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

inline void putWord(std::vector<uint8_t>& bytes, size_t offset, uint32_t value) {
    for (size_t i = 0; i < 4; ++i) {
        bytes[offset + i] = uint8_t(value >> (8 * i));
    }
}

// A pipe message: the 40-byte header, then the payload; every byte not named is zero.
inline std::vector<uint8_t> pipeMessage(const char* key, uint32_t command, uint32_t result,
                                        uint32_t payloadLength) {
    std::vector<uint8_t> message(40 + payloadLength, 0);
    for (size_t i = 0; key[i] != '\0' && i < 19; ++i) {
        message[i] = uint8_t(key[i]);
    }
    putWord(message, 20, command);
    putWord(message, 28, 1);
    putWord(message, 32, result);
    putWord(message, 36, payloadLength);
    return message;
}
