// Notifications: raised by a test or by the simulated recorders, delivered on the caller's
// thread or the library's own, and never after the library is cleaned up.
#include <atomic>
#include <cstring>
#include <future>
#include <thread>

#include "contract/interface/config_records.h"
#include "tav_fixture.h"
#include "tests/support/hold_gate.h"
#include "thread_end_witness.h"

namespace {

// Raises notifications directly or through requests to a simulated recorder, and checks what the
// registered function receives, on which thread and in what order. The fixture loads this world
// and registers the inbox, which records each delivery for the tests to inspect. Immediate
// notifications are complete when the raising call returns; delayed ones go through the library's
// queue, so tests wait for it to empty before reading the inbox. Cleanup empties that queue,
// forgets the function and must not overtake a notification still running. The networks, status
// values and recorder details below reappear as payload bytes in the later tests.
const char kEventWorld[] = R"(
[new-recorder]
address = 10.0.0.5
port = 8000
account = admin | pw-one
time = 2024-05-06 07:08:09
name = Yard NVR
serial = YD-7

[wifi]
network = First | WPA2 | AES | 70 | 6 | 02:00:00:00:00:01 | key-slot | 5 | 1
network = sixteen-chars-16 | x | y | 0x01020304 | 255 | exactly-twenty-bytes | 32-byte-text-that-fills-its-all. | 0 | 2

[cellular]
text0 = Carrier
text32 = apn.example
values160 = 1 2 3 4
value176 = 5
value177 = 6
)";

class NotificationTest : public TavStandinTest {
protected:
    // The base set-up has to run first: its reset returns to the built-in world and would undo the
    // load.
    void SetUp() override {
        TavStandinTest::SetUp();
        ASSERT_EQ(TavNetSdkCtl_LoadWorldText(kEventWorld), 1);
        KvrNetSetCallback(Inbox::receive);
    }

    // Returns the handle unchecked; a failed login shows in the request that the test makes with
    // it.
    long login() {
        char address[] = "10.0.0.5";
        char user[] = "admin";
        char password[] = "pw-one";
        return KvrNetLogin(address, 8000, user, password, nullptr);
    }
};

// No wait is needed before reading the inbox, because delivery happens inside the raising call.
// The last two arguments are the payload's real size and the length reported to the receiver.
TEST_F(NotificationTest, RaiseNowDeliversOnTheCallingThread) {
    const char payload[] = {1, 2, 3, 4, 5};
    ASSERT_EQ(TavNetSdkCtl_RaiseNow(7, 4097, payload, sizeof payload, sizeof payload), 1);
    std::vector<Received> received = Inbox::all();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].handle, 7);
    EXPECT_EQ(received[0].number, 4097);
    EXPECT_EQ(received[0].length, 5u);
    EXPECT_EQ(received[0].payload, (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(received[0].thread, std::this_thread::get_id());
}

// The reported length is passed on even where it disagrees with the payload, or where the payload
// is null.
TEST_F(NotificationTest, TheLengthIsHandedOnAsGiven) {
    const char payload[4] = {9, 8, 7, 6};
    // Must come before the first raise: that one reports 100 bytes over a 4-byte payload, and an
    // inbox trusting the length would read past its end. With the limit it copies 4 bytes, and for
    // the reported length of 2 it copies 2.
    Inbox::setCopyLimit(sizeof payload);
    TavNetSdkCtl_RaiseNow(1, 4096, payload, sizeof payload, 100); // fewer bytes than it says
    TavNetSdkCtl_RaiseNow(1, 4096, payload, sizeof payload, 2);   // more bytes than it says
    TavNetSdkCtl_RaiseNow(1, 4099, nullptr, 0, 7);                // no payload at all
    std::vector<Received> received = Inbox::all();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].length, 100u);
    EXPECT_EQ(received[0].payload, (std::vector<uint8_t>{9, 8, 7, 6}));
    EXPECT_EQ(received[1].length, 2u);
    EXPECT_EQ(received[1].payload, (std::vector<uint8_t>{9, 8}));
    EXPECT_EQ(received[2].payloadAddress, nullptr);
    EXPECT_EQ(received[2].length, 7u);
}

TEST_F(NotificationTest, RaiseLaterDeliversFromTheLibrarysThreadInDueOrder) {
    const char payload[] = {42};
    TavNetSdkCtl_HoldClock(1); // the order comes from the delays, not from how fast we raise
    TavNetSdkCtl_RaiseLater(1, 4101, payload, 1, 1, 600);
    TavNetSdkCtl_RaiseLater(2, 4101, payload, 1, 1, 0);
    TavNetSdkCtl_RaiseLater(3, 4101, payload, 1, 1, 300);
    TavNetSdkCtl_HoldClock(0);
    ASSERT_EQ(TavNetSdkCtl_WaitDelivered(kWaitMs), 1);
    std::vector<Received> received = Inbox::all();
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].handle, 2);
    EXPECT_EQ(received[1].handle, 3);
    EXPECT_EQ(received[2].handle, 1);
    for (const Received& one : received) {
        EXPECT_NE(one.thread, std::this_thread::get_id());
        EXPECT_EQ(one.payload, std::vector<uint8_t>{42});
    }
}

// The library's thread sleeps until its next notification is due: one raised meanwhile that is
// due sooner must wake it.
TEST_F(NotificationTest, ANotificationDueSoonerIsNotKeptWaitingByALaterOne) {
    TavNetSdkCtl_RaiseLater(1, 4101, nullptr, 0, 0, 600000);
    std::this_thread::sleep_for(kTimeForAFaultToShow); // the thread is asleep until that one
    TavNetSdkCtl_RaiseLater(2, 4101, nullptr, 0, 0, 0);
    ASSERT_TRUE(Inbox::waitFor(1));
    EXPECT_EQ(Inbox::all()[0].handle, 2);
}

TEST_F(NotificationTest, AHeldClockDeliversNothingWithADelayUntilItRunsAgain) {
    TavNetSdkCtl_HoldClock(1);
    TavNetSdkCtl_RaiseLater(1, 4101, nullptr, 0, 0, 1);
    TavNetSdkCtl_RaiseLater(2, 4101, nullptr, 0, 0, 0);
    EXPECT_EQ(TavNetSdkCtl_WaitDelivered(100), 0); // the delayed one waits for the clock
    for (const Received& one : Inbox::all()) {
        EXPECT_NE(one.handle, 1);
    }
    TavNetSdkCtl_HoldClock(0);
    ASSERT_EQ(TavNetSdkCtl_WaitDelivered(kWaitMs), 1);
    const std::vector<Received> received = Inbox::all();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].handle, 2);
    EXPECT_EQ(received[1].handle, 1);

    TavNetSdkCtl_HoldClock(1);
    TavNetSdkCtl_Reset(); // lets the clock run again
    TavNetSdkCtl_RaiseLater(3, 4101, nullptr, 0, 0, 1);
    EXPECT_EQ(TavNetSdkCtl_WaitDelivered(kWaitMs), 1);
}

// With no function registered an immediate raise returns 0. A delayed one still leaves the queue
// when due, so waiting succeeds although nothing was delivered.
TEST_F(NotificationTest, NothingIsDeliveredWithoutARegisteredFunction) {
    KvrNetSetCallback(nullptr);
    EXPECT_EQ(TavNetSdkCtl_RaiseNow(1, 4097, nullptr, 0, 0), 0);
    TavNetSdkCtl_RaiseLater(1, 4097, nullptr, 0, 0, 0);
    EXPECT_EQ(TavNetSdkCtl_WaitDelivered(kWaitMs), 1);
    EXPECT_TRUE(Inbox::all().empty());
}

TEST_F(NotificationTest, CleanupDropsQueuedNotificationsAndForgetsTheFunction) {
    // A delay of ten minutes cannot run out during the test, so cleanup is the only thing that can
    // remove this entry. Waiting with a limit of 0 just asks whether the queue is empty.
    TavNetSdkCtl_RaiseLater(1, 4097, nullptr, 0, 0, 600000);
    EXPECT_EQ(TavNetSdkCtl_WaitDelivered(0), 0); // one is waiting
    KvrNetCleanup();
    EXPECT_EQ(TavNetSdkCtl_WaitDelivered(0), 1); // and is gone
    EXPECT_EQ(TavNetSdkCtl_RaiseNow(1, 4097, nullptr, 0, 0), 0);
    EXPECT_TRUE(Inbox::all().empty());
}

TEST_F(NotificationTest, CleanupReturnsOnlyAfterTheRunningNotificationEnded) {
    HoldGate gate;
    std::atomic<bool> finished{false};
    Inbox::setDuring([&] {
        gate.arrive();
        finished = true;
    });
    TavNetSdkCtl_RaiseLater(1, 4097, nullptr, 0, 0, 0);
    ASSERT_TRUE(gate.waitArrived());
    std::atomic<bool> cleanupSawFinished{false};
    std::future<void> cleanup = std::async(std::launch::async, [&] {
        KvrNetCleanup();
        cleanupSawFinished = finished.load();
    });
    const bool returnedEarly = cleanup.wait_for(kTimeForAFaultToShow) == std::future_status::ready;
    gate.open();
    cleanup.get();
    EXPECT_FALSE(returnedEarly) << "the clean-up returned while the notification ran";
    EXPECT_TRUE(cleanupSawFinished);
}

// The callback runs on the library's own thread, so a cleanup that waited there for the running
// notification would wait for itself and hang.
TEST_F(NotificationTest, CleanupFromInsideANotificationDoesNotWaitForItself) {
    Inbox::setDuring([] { KvrNetCleanup(); });
    // Queued before the immediate one so that it is certainly waiting when the callback runs the
    // cleanup. Were it left in the queue, the wait below would time out and return 0.
    TavNetSdkCtl_RaiseLater(2, 4097, nullptr, 0, 0, 600000);
    TavNetSdkCtl_RaiseLater(1, 4097, nullptr, 0, 0, 0);
    ASSERT_TRUE(Inbox::waitFor(1));
    EXPECT_EQ(TavNetSdkCtl_WaitDelivered(kWaitMs), 1);
    EXPECT_EQ(Inbox::all().size(), 1u); // the second was dropped by the cleanup
}

// A library unloaded after its cleanup must not still run a thread of its own.
TEST_F(NotificationTest, CleanupReturnsOnlyOnceTheLibrarysThreadHasEnded) {
    Inbox::setDuring([] { ThreadEndWitness::enlist(); });
    TavNetSdkCtl_RaiseLater(1, 4097, nullptr, 0, 0, 0);
    ASSERT_TRUE(Inbox::waitFor(1));
    KvrNetCleanup();
    ThreadEndWitness::callReturned();
    EXPECT_TRUE(ThreadEndWitness::endedBeforeTheCallReturned());
}

// What others raise once the cleanup began is dropped: queued with a far due time, it would keep
// a cleanup that waits for an empty queue waiting for good.
TEST_F(NotificationTest, CleanupDropsWhatAnotherThreadGoesOnRaising) {
    std::atomic<bool> raising{true};
    std::thread raiser([&] {
        while (raising) {
            TavNetSdkCtl_RaiseLater(1, 4097, nullptr, 0, 0, 600000);
            std::this_thread::yield();
        }
    });
    while (TavNetSdkCtl_WaitDelivered(0) == 1) { // until one is queued
        std::this_thread::yield();
    }
    std::promise<void> cleanedUp;
    std::thread cleanup([&] {
        KvrNetCleanup();
        cleanedUp.set_value();
    });
    const bool returned = cleanedUp.get_future().wait_for(std::chrono::milliseconds(kWaitMs)) ==
                          std::future_status::ready;
    EXPECT_TRUE(returned) << "the cleanup still waits while another thread raises";
    raising = false;
    raiser.join();
    EXPECT_EQ(TavNetSdkCtl_WaitDelivered(0), 1) << "what came after the cleanup was queued";
    TavNetSdkCtl_Reset(); // lets a cleanup that still waits go
    cleanup.join();
    EXPECT_TRUE(Inbox::all().empty());
}

// The payload has a fixed 30 entries. The world lists two networks, so the other 28 must be zero,
// and the reported length covers the whole array.
TEST_F(NotificationTest, AWifiSearchReportsTheWorldsThirtyNetworksLater) {
    long handle = login();
    ASSERT_EQ(KvrNetWifiSearch(handle), 1);
    ASSERT_EQ(TavNetSdkCtl_WaitDelivered(kWaitMs), 1);

    QUORVIN_KVR_NET_WIFI_PARM_INFO expected[30] = {};
    std::strcpy(expected[0].szCfg0, "First");
    std::strcpy(expected[0].szCfg16, "WPA2");
    std::strcpy(expected[0].szCfg32, "AES");
    expected[0].dwCfg48 = 70;
    expected[0].byCfg52 = 6;
    std::strcpy(expected[0].szCfg53, "02:00:00:00:00:01");
    std::strcpy(expected[0].szCfg73, "key-slot");
    expected[0].byCfg105 = 5;
    expected[0].byCfg106 = 1;
    // memcpy because the text takes the full 16 bytes; strcpy would write its terminator into the
    // next field.
    std::memcpy(expected[1].szCfg0, "sixteen-chars-16", 16); // texts that fill their fields
    std::strcpy(expected[1].szCfg16, "x");
    std::strcpy(expected[1].szCfg32, "y");
    expected[1].dwCfg48 = 0x01020304;
    expected[1].byCfg52 = 255;
    std::memcpy(expected[1].szCfg53, "exactly-twenty-bytes", 20);
    std::memcpy(expected[1].szCfg73, "32-byte-text-that-fills-its-all.", 32);
    expected[1].byCfg106 = 2;

    std::vector<Received> received = Inbox::all();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].handle, handle);
    EXPECT_EQ(received[0].number, 4103);
    EXPECT_EQ(received[0].length, sizeof expected);
    EXPECT_EQ(received[0].payload, bytesOf(expected));
    EXPECT_NE(received[0].thread, std::this_thread::get_id());
}

// The numbers in the world's cellular keys are byte offsets into the status: the four values of
// values160 land at 160, 164, 168 and 172. The request is all zeros, so what is reported has to
// come from the world.
TEST_F(NotificationTest, AThreeGConnectionReportsTheWorldsStatusLater) {
    long handle = login();
    TAV_NET_3G_CONFIG request = {};
    ASSERT_EQ(KvrNet3GConnect(handle, &request), 1);
    ASSERT_EQ(TavNetSdkCtl_WaitDelivered(kWaitMs), 1);

    QUORVIN_KVR_NET_WIRELESS3GCONFIG expected{};
    std::strcpy(reinterpret_cast<char*>(expected.byCfg0), "Carrier");
    std::strcpy(reinterpret_cast<char*>(expected.byCfg32), "apn.example");
    expected.dwCfg160 = 1;
    expected.dwCfg164 = 2;
    expected.dwCfg168 = 3;
    expected.dwCfg172 = 4;
    expected.byCfg176 = 5;
    expected.byCfg177 = 6;
    std::vector<Received> received = Inbox::all();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].number, 4102);
    EXPECT_EQ(received[0].length, 184u);
    EXPECT_EQ(received[0].payload, bytesOf(expected));
}

// No login takes place here, so 999 names no session. The requests fail at once and queue nothing,
// which lets the wait succeed with an empty inbox.
TEST_F(NotificationTest, RequestsOfAnUnknownSessionReportNothing) {
    TAV_NET_3G_CONFIG request = {};
    EXPECT_EQ(KvrNetWifiSearch(999), 0);
    EXPECT_EQ(KvrNetGetLastError(), unsigned(KVR_STANDIN_ERROR_BAD_HANDLE));
    EXPECT_EQ(KvrNet3GConnect(999, &request), 0);
    EXPECT_EQ(TavNetSdkCtl_WaitDelivered(kWaitMs), 1);
    EXPECT_TRUE(Inbox::all().empty());
    EXPECT_EQ(TavNetSdkCtl_RaiseAlarm(999, 1, 1, 0), 0);
}

TEST_F(NotificationTest, AnAlarmComesFromTheLibrarysThread) {
    long handle = login();
    ASSERT_EQ(TavNetSdkCtl_RaiseAlarm(handle, 5, 2, 10), 1);
    ASSERT_EQ(TavNetSdkCtl_WaitDelivered(kWaitMs), 1);

    // The two alarm numbers are 16-bit values, lowest byte first. The recorder's name, serial,
    // address and time follow at fixed offsets, the time as 14 digits without separators. It ends
    // at byte 98, and the remaining bytes stay zero.
    uint8_t expected[100] = {5, 0, 2, 0};
    std::strcpy(reinterpret_cast<char*>(expected + 4), "Yard NVR");
    std::strcpy(reinterpret_cast<char*>(expected + 36), "YD-7");
    std::strcpy(reinterpret_cast<char*>(expected + 68), "10.0.0.5");
    std::strcpy(reinterpret_cast<char*>(expected + 84), "20240506070809");
    std::vector<Received> received = Inbox::all();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].handle, handle);
    EXPECT_EQ(received[0].number, 4096);
    EXPECT_EQ(received[0].length, 100u);
    EXPECT_EQ(received[0].payload, std::vector<uint8_t>(expected, expected + 100));
    EXPECT_NE(received[0].thread, std::this_thread::get_id());
}

} // namespace
