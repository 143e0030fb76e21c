// A thousand camera commands while the core floods the object with events of other kinds and
// with alarm pushes: every command is judged by its own reply, every alarm reaches the host whole.
#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "tests/skarn/skarn_fixture.h"

namespace {

constexpr int kCommands = 1000;
constexpr unsigned int kDeliveryWaitMs = 20000;

// Signalling events that answer neither command.
const int kUnrelatedEvents[] = {0x10001, 0x10002, 0x10030, 0x11004, 0x11005,
                                0x15002, 0x15003, 0x15004, 0x10010};

class SkarnStress : public SkarnTest {
protected:
    int checkAccount(const char* password) {
        char user[] = "admin";
        std::string given = password;
        return plugin.Quorvin_KvrNetCheckUserAcount(&device, user, &given[0]);
    }

    QUORVIN_DEVICEINFO device = deviceInfo(kFrontCamera);
};

// Floods one core from a thread of its own until stopped.
class Flood {
public:
    Flood(int core, const Bytes& alarmBody)
        : thread_([this, core, alarmBody] {
              const char list[] = "unrelated list";
              for (int i = 0; i < 100000 && !stop_; ++i) {
                  for (int code : kUnrelatedEvents) {
                      SkarnCoreCtl_RaiseEvent(core, code, list, int(sizeof(list)), 0);
                  }
                  if (SkarnCoreCtl_PushAlarm(core, kFrontCamera.key, alarmBody.data(), 0) == 1) {
                      pushed_ += 1;
                  }
                  // Each burst is delivered before the next: a core that never catches up would
                  // hold the replies back past their time-out, which no plug-in can help.
                  SkarnCoreCtl_WaitDelivered(kDeliveryWaitMs);
                  std::this_thread::sleep_for(std::chrono::microseconds(200));
              }
          }) {}
    ~Flood() { stop(); }
    Flood(const Flood&) = delete;
    Flood& operator=(const Flood&) = delete;

    void stop() {
        stop_ = true;
        if (thread_.joinable()) {
            thread_.join();
        }
    }
    int pushed() const { return pushed_; }
    // True once the flood pushed its first alarm; false after 10 s.
    bool waitStarted() const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (pushed_ == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        return pushed_ > 0;
    }

private:
    std::atomic<bool> stop_{false};
    std::atomic<int> pushed_{0};
    std::thread thread_;
};

} // namespace

TEST_F(SkarnStress, EveryCommandIsJudgedByItsOwnReplyWhileEventsAndAlarmsFlood) {
    plugin.Quorvin_KvrNetSetCallback(host_inbox::receive);
    SkarnCoreCtl_SetAnswerDelay(1);
    ASSERT_EQ(checkAccount(kFrontCamera.password), 1) << "the pipe is open before the flood";

    const Bytes body = countingBytes(48, 0x40);
    int wrongMonths = 0;
    int wrongChecks = 0;
    int pushed = 0;
    {
        Flood first(core, body);
        Flood second(core, body);
        ASSERT_TRUE(first.waitStarted());
        ASSERT_TRUE(second.waitStarted());
        for (int i = 0; i < kCommands; ++i) {
            if (i % 2 == 0) {
                // Each query asks for another month than the one before.
                QUORVIN_KVR_NET_MONTHRECORDINFO record;
                std::memset(&record, 0, sizeof(record));
                record.dwYear = 2000 + uint32_t(i / 24);
                record.dwMonth = 1 + uint32_t(i / 2 % 12);
                const QUORVIN_KVR_NET_MONTHRECORDINFO asked = record;
                if (plugin.Quorvin_KvrNetGetMonthRecord(&device, &record) != 1 ||
                    record.dwYear != asked.dwYear || record.dwMonth != asked.dwMonth) {
                    wrongMonths += 1;
                }
            } else {
                // Accepted and refused in turn, so an answer to another check shows.
                const bool right = i % 4 == 1;
                const int expected = right ? 1 : 0;
                if (checkAccount(right ? kFrontCamera.password : "wrong-pass") != expected) {
                    wrongChecks += 1;
                }
            }
        }
        first.stop();
        second.stop();
        pushed = first.pushed() + second.pushed();
    }
    ASSERT_EQ(SkarnCoreCtl_WaitDelivered(kDeliveryWaitMs), 1);
    EXPECT_EQ(wrongMonths, 0);
    EXPECT_EQ(wrongChecks, 0);

    Bytes alarm(20, 0);
    std::memcpy(alarm.data(), kFrontCamera.key, std::strlen(kFrontCamera.key));
    alarm.resize(68);
    std::copy(body.begin(), body.end(), alarm.begin() + 20);
    const std::vector<HostMessage> messages = host_inbox::messages();
    EXPECT_GT(pushed, 0);
    EXPECT_EQ(messages.size(), size_t(pushed));
    for (const HostMessage& message : messages) {
        ASSERT_EQ(message.type, 4104);
        ASSERT_EQ(message.handle, 61440);
        ASSERT_EQ(message.payload, alarm);
    }
}
