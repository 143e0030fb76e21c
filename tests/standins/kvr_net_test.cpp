// The old-generation stand-ins: their own login record, calls and alarms.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "contract/vendor/play_sdk.h"
#include "kvr_fixture.h"

namespace {

// Calls the two old-generation libraries directly and checks the caller's record, the last error
// code, the call log and the alarms handed to the callback. The fixture resets both libraries
// before each test, so a log index counts from the first call the test itself makes. Records are
// pre-filled or compared as raw bytes, which pins their layout as well as their values. The last
// test shows that network and playback calls go to separate logs.
TEST_F(KvrStandinTest, LoginFillsThe36ByteDescription) {
    KVR_OLD_DEVICE_INFO info;
    std::memset(&info, 0x5A, sizeof info);
    ASSERT_GT(login(&info), 0);
    // The built-in recorder's fields hold the bytes 1 to 33 in order; 33 to 35 are unused.
    std::vector<uint8_t> expected(36, 0);
    // Byte 0 holds 1 and byte 32 holds 33. The 0x5A fill above makes the last three bytes count
    // too: the login must write them as zero.
    for (size_t i = 0; i < 33; ++i) {
        expected[i] = uint8_t(i + 1);
    }
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&info);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + sizeof info), expected);
}

TEST_F(KvrStandinTest, ARefusedLoginLeavesTheRecordAndSetsTheCode) {
    KVR_OLD_DEVICE_INFO info{};
    EXPECT_EQ(login(&info, "wrong"), KVR_STANDIN_FAILED_HANDLE);
    EXPECT_EQ(KvrNetGetLastError(), unsigned(KVR_STANDIN_ERROR_BAD_ACCOUNT));
    EXPECT_EQ(info.byValue32, 0);
    char address[] = "192.168.10.20"; // a new-generation recorder: not in this library's world
    char user[] = "admin";
    char password[] = "admin-test-pass";
    EXPECT_EQ(KvrNetLogin(address, 8000, user, password, &info), KVR_STANDIN_FAILED_HANDLE);
    EXPECT_EQ(KvrNetGetLastError(), unsigned(KVR_STANDIN_ERROR_NO_DEVICE));
}

TEST_F(KvrStandinTest, TheLibrarysOwnSignaturesAreLogged) {
    KVR_OLD_PREVIEW preview{3, 0x80000001, 4};
    // No login is made, so the logout is call 0 and the preview is call 3 in the log.
    long login = 11;
    EXPECT_EQ(KvrNetLogout(login), 1);
    EXPECT_EQ(KvrNetRealPTZTrack(login, 21), 1);
    EXPECT_EQ(KvrNetFormatDisk(login, 2), 1);
    EXPECT_GT(KvrNetRealPlay(login, &preview), 0);

    EXPECT_EQ(KvrNetSdkCtl_CallCount(), 4);
    const int argCounts[] = {1, 2, 2, 2};
    for (int call = 0; call < 4; ++call) {
        EXPECT_EQ(KvrNetSdkCtl_CallArgCount(call), argCounts[call]) << call;
    }
    EXPECT_EQ(KvrNetSdkCtl_CallArg(1, 1), 21);
    uint8_t logged[12] = {};
    EXPECT_EQ(KvrNetSdkCtl_CallRecord(3, "preview", logged, sizeof logged), 12);
    EXPECT_EQ(std::memcmp(logged, &preview, sizeof preview), 0);
}

TEST_F(KvrStandinTest, AnAlarmIsFourWordsFromTheLibrarysThread) {
    KvrNetSetCallback(Inbox::receive);
    long handle = login(nullptr);
    ASSERT_EQ(KvrNetSdkCtl_RaiseAlarm(handle, 7, 3, 0), 1);
    ASSERT_EQ(KvrNetSdkCtl_RaiseAlarm(handle, 8, 4, 0), 1);
    // Delivery runs on another thread, so the inbox may be read only after this wait.
    ASSERT_EQ(KvrNetSdkCtl_WaitDelivered(kWaitMs), 1);

    std::vector<Received> received = Inbox::all();
    ASSERT_EQ(received.size(), 2u);
    // The last word numbers the alarms, 1 and then 2. Four words of 4 bytes give the length of 16
    // checked below.
    const uint32_t words[2][4] = {{7, 3, uint32_t(handle), 1}, {8, 4, uint32_t(handle), 2}};
    for (size_t i = 0; i < 2; ++i) {
        const uint8_t* begin = reinterpret_cast<const uint8_t*>(words[i]);
        EXPECT_EQ(received[i].number, 4096);
        EXPECT_EQ(received[i].handle, handle);
        EXPECT_EQ(received[i].length, 16u);
        EXPECT_EQ(received[i].payload, std::vector<uint8_t>(begin, begin + 16));
        EXPECT_NE(received[i].thread, std::this_thread::get_id());
    }
}

TEST_F(KvrStandinTest, ThePlaybackLibraryKeepsItsOwnLog) {
    char file[] = "old.rec";
    EXPECT_EQ(KvrPlayStartup(), 1);
    EXPECT_GT(KvrPlayOpenFile(file, nullptr), 0);
    EXPECT_EQ(KvrPlaySdkCtl_CallCount(), 2);
    // Startup took index 0, so the open is call 1.
    EXPECT_STREQ(KvrPlaySdkCtl_CallName(1), "KvrPlayOpenFile");
    EXPECT_EQ(KvrNetSdkCtl_CallCount(), 0);
}

} // namespace

namespace {

// Calls KvrNetLogout on a thread of its own; joined when the test ends.
struct LogoutThread {
    std::atomic<bool> returned{false};
    std::thread thread{[this] {
        KvrNetLogout(11);
        returned = true;
    }};
    ~LogoutThread() { thread.join(); }
};

} // namespace

TEST_F(KvrStandinTest, AHeldCallWaitsInsideUntilAnotherCallComesOrItsTimeEnds) {
    EXPECT_EQ(KvrNetSdkCtl_HoldNextCall("KvrNetNoSuchFunction", 10), 0);

    ASSERT_EQ(KvrNetSdkCtl_HoldNextCall("KvrNetLogout", kWaitMs * 6), 1);
    {
        LogoutThread held;
        ASSERT_EQ(KvrNetSdkCtl_WaitHeld(kWaitMs), 1);
        EXPECT_EQ(KvrNetSdkCtl_FindLastCall("KvrNetLogout"), 0) << "logged before it waits";
        EXPECT_FALSE(held.returned);
        EXPECT_EQ(KvrNetRealPTZTrack(11, 21), 1); // lets it go
    }
    EXPECT_STREQ(KvrNetSdkCtl_CallName(1), "KvrNetRealPTZTrack");

    ASSERT_EQ(KvrNetSdkCtl_HoldNextCall("KvrNetLogout", kWaitMs * 6), 1);
    {
        LogoutThread held;
        ASSERT_EQ(KvrNetSdkCtl_WaitHeld(kWaitMs), 1);
        KvrNetSdkCtl_Reset(); // lets it go too
    }

    ASSERT_EQ(KvrNetSdkCtl_HoldNextCall("KvrNetLogout", 1), 1);
    LogoutThread alone; // returns by itself once its time ends
}
