// Sessions used from many threads at once: each session's calls are answered from its own
// recorder's store, sessions to one recorder share it whole, and the log stays in call order.
#include <atomic>
#include <thread>
#include <vector>

#include "tav_fixture.h"

namespace {

constexpr unsigned long kCommand = 0x1020;
constexpr size_t kRecordSize = 96;
constexpr int kRounds = 200;
constexpr int kRecorders = 4;
constexpr int kSessionsPerRecorder = 2;

// Four recorders with one account each, at 10.30.0.1 to 10.30.0.4.
std::string fourRecorders() {
    std::string text;
    for (int i = 1; i <= kRecorders; ++i) {
        text += "[new-recorder]\naddress = 10.30.0." + std::to_string(i) +
                "\nport = 8000\naccount = admin | pass\n";
    }
    return text;
}

long logIn(int recorder) {
    std::string address = "10.30.0." + std::to_string(recorder + 1);
    char user[] = "admin";
    char password[] = "pass";
    return KvrNetLogin(&address[0], 8000, user, password, nullptr);
}

std::vector<uint8_t> filled(uint8_t value) {
    return std::vector<uint8_t>(kRecordSize, value);
}

std::vector<uint8_t> read(long session, long channel) {
    std::vector<uint8_t> record(kRecordSize, 0xEE);
    unsigned long returned = 0;
    EXPECT_EQ(KvrNetGetConfig(session, kCommand, channel, record.data(), kRecordSize, &returned),
              1);
    return record;
}

bool oneValue(const std::vector<uint8_t>& record) {
    for (uint8_t byte : record) {
        if (byte != record[0]) {
            return false;
        }
    }
    return true;
}

class TavSessionsTest : public TavStandinTest {
protected:
    void SetUp() override {
        TavStandinTest::SetUp();
        ASSERT_EQ(TavNetSdkCtl_LoadWorldText(fourRecorders().c_str()), 1);
        for (int i = 0; i < kRecorders * kSessionsPerRecorder; ++i) {
            sessions.push_back(logIn(i % kRecorders));
            ASSERT_GT(sessions.back(), 0);
        }
    }

    // sessions[i] is logged in to recorder i % kRecorders.
    std::vector<long> sessions;
};

} // namespace

// Each thread writes and reads its own channel on its session; sessions i and i + 4 share a
// recorder, so each also sees what its partner wrote last.
TEST_F(TavSessionsTest, EachSessionAnswersFromItsRecordersStoreWhileOthersRun) {
    std::atomic<int> mismatches{0};
    std::vector<std::thread> threads;
    for (size_t i = 0; i < sessions.size(); ++i) {
        threads.emplace_back([&, i] {
            for (int round = 0; round < kRounds; ++round) {
                const uint8_t value = uint8_t(i * 16 + round % 16);
                KvrNetSetConfig(sessions[i], kCommand, long(i), filled(value).data(), kRecordSize);
                if (read(sessions[i], long(i)) != filled(value)) {
                    ++mismatches;
                }
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(mismatches, 0);
    for (size_t i = 0; i < sessions.size(); ++i) {
        const size_t partner = (i + kRecorders) % sessions.size();
        const uint8_t last = uint8_t(partner * 16 + (kRounds - 1) % 16);
        EXPECT_EQ(read(sessions[i], long(partner)), filled(last)) << "session " << i;
        const size_t elsewhere = (i + 1) % sessions.size(); // on the next recorder
        EXPECT_EQ(read(sessions[i], long(elsewhere)), filled(0))
            << "another recorder's channel stays empty here";
    }
}

// Two sessions to one recorder write the same record over and over while a third reads it:
// every read is one writer's whole record, never a mix.
TEST_F(TavSessionsTest, SessionsToOneRecorderNeverSeeATornRecord) {
    const long reader = logIn(0);
    std::atomic<bool> stop{false};
    std::vector<std::thread> writers;
    for (uint8_t value : {uint8_t(0x11), uint8_t(0x22)}) {
        const long session = value == 0x11 ? sessions[0] : sessions[kRecorders];
        writers.emplace_back([&, value, session] {
            while (!stop) {
                KvrNetSetConfig(session, kCommand, 0, filled(value).data(), kRecordSize);
            }
        });
    }
    int torn = 0;
    for (int round = 0; round < kRounds * 5; ++round) {
        if (!oneValue(read(reader, 0))) {
            ++torn;
        }
    }
    stop = true;
    for (std::thread& writer : writers) {
        writer.join();
    }
    EXPECT_EQ(torn, 0);
}

// The log numbers calls as they reach it, so from any number of threads its order is the
// order of the numbers, and no call goes missing.
TEST_F(TavSessionsTest, TheLogOfCallsFromManyThreadsIsInSequenceOrder) {
    const int before = TavNetSdkCtl_CallCount();
    std::vector<std::thread> threads;
    for (long session : sessions) {
        threads.emplace_back([session] {
            for (int round = 0; round < kRounds; ++round) {
                read(session, 0);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    const int count = TavNetSdkCtl_CallCount();
    ASSERT_EQ(count - before, int(sessions.size()) * kRounds);
    EXPECT_EQ(TavNetSdkCtl_CountCalls("KvrNetGetConfig"), int(sessions.size()) * kRounds);
    for (int call = 1; call < count; ++call) {
        ASSERT_LT(TavNetSdkCtl_CallSequence(call - 1), TavNetSdkCtl_CallSequence(call))
            << "call " << call;
    }
}
