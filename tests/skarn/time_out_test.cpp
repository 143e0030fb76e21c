// Requests whose own answer never comes, or comes too late: each waits its whole time-out (5 s,
// 10 s to open a pipe) and fails, whatever an earlier answer left behind. One test each, so they
// wait side by side. The time waited is held against the time-out from below only.
#include <chrono>
#include <cstring>

#include "tests/skarn/skarn_fixture.h"

namespace {

char gCloudUser[] = "cloud-user";
char gCloudPassword[] = "cloud-test-pass";

// Long enough for every answer still on its way to have arrived.
constexpr unsigned int kDeliveryWaitMs = 15000;

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kAnswerTimeOut(5000);
constexpr std::chrono::milliseconds kPipeOpenTimeOut(10000);

// How long since `began`, at least.
std::chrono::milliseconds since(Clock::time_point began) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - began);
}

class SkarnTimeOuts : public SkarnTest {
protected:
    long login() {
        QUORVIN_KVR_NET_DEVICE_INFO info;
        return plugin.Quorvin_KvrNetLogin(nullptr, 0, gCloudUser, gCloudPassword, &info);
    }

    int queryMonth(QUORVIN_KVR_NET_MONTHRECORDINFO& record) {
        return plugin.Quorvin_KvrNetGetMonthRecord(&device, &record);
    }

    int checkAccount() {
        char user[] = "admin";
        char password[] = "front-test-pass";
        return plugin.Quorvin_KvrNetCheckUserAcount(&device, user, password);
    }

    QUORVIN_DEVICEINFO device = deviceInfo(kFrontCamera);
};

// Only the year and month are set and all else is zero, so a record wiped to zeros can be told
// from one left as it was asked.
QUORVIN_KVR_NET_MONTHRECORDINFO march2024() {
    QUORVIN_KVR_NET_MONTHRECORDINFO record;
    std::memset(&record, 0, sizeof(record));
    record.dwYear = 2024;
    record.dwMonth = 3;
    return record;
}

} // namespace

TEST_F(SkarnTimeOuts, ALoginWhoseAnswerNeverComesFailsThoughTheLastErrorSaysSuccess) {
    ASSERT_GT(login(), 0);
    SkarnCoreCtl_QueueAnswer("SKC_Login", 0, 0);
    const Clock::time_point began = Clock::now();
    EXPECT_EQ(login(), -1);
    EXPECT_GE(since(began), kAnswerTimeOut);
    EXPECT_EQ(plugin.Quorvin_KvrNetGetLastError(), unsigned(kLoginSucceeded));
}

TEST_F(SkarnTimeOuts, ALoginAnsweredTooLateFailsAndLeavesTheObjectLoggedOut) {
    SkarnCoreCtl_QueueAnswer("SKC_Login", 0, 0);
    const Clock::time_point began = Clock::now();
    EXPECT_EQ(login(), -1);
    EXPECT_GE(since(began), kAnswerTimeOut);
    // The answer comes once the login has given up.
    ASSERT_EQ(SkarnCoreCtl_RaiseEvent(core, kLoginSucceeded, nullptr, 0, 0), 1);
    ASSERT_EQ(SkarnCoreCtl_WaitDelivered(kDeliveryWaitMs), 1);
    EXPECT_EQ(plugin.Quorvin_KvrNetGetLastError(), unsigned(kLoginSucceeded));
    // Not logged in: the next login has nothing to log out, and waits for its own answer.
    EXPECT_GT(login(), 0);
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_Logout"), 0);
}

TEST_F(SkarnTimeOuts, ACameraListWithNoFreshAnswerIsNull) {
    ASSERT_NE(plugin.Quorvin_KvrNetGetRemoteDevList(), nullptr);
    SkarnCoreCtl_QueueAnswer("SKC_GetCamList", 0, 0);
    const Clock::time_point began = Clock::now();
    EXPECT_EQ(plugin.Quorvin_KvrNetGetRemoteDevList(), nullptr);
    EXPECT_GE(since(began), kAnswerTimeOut);
    EXPECT_EQ(plugin.Quorvin_KvrNetGetLastError(), unsigned(kCameraListDelivered));
}

TEST_F(SkarnTimeOuts, AMonthQueryWokenByOtherEventsWaitsOnAndWithoutAReplyGivesZeros) {
    QUORVIN_KVR_NET_MONTHRECORDINFO first = march2024();
    ASSERT_EQ(queryMonth(first), 1);
    ASSERT_EQ(first.dwYear, 2024u) << "the camera answered";

    SkarnCoreCtl_QueueAnswer("SKC_DataPipeSend", 0, 0);
    const EventsWhileInside others(
        "SKC_DataPipeSend", core,
        {{kPipeOpened, {}}, {kLoginSucceeded, {}}, {kPipeData, accountReply(kFrontCamera.key, 0)}});
    QUORVIN_KVR_NET_MONTHRECORDINFO second = march2024();
    const Clock::time_point began = Clock::now();
    EXPECT_EQ(queryMonth(second), 0);
    EXPECT_GE(since(began), kAnswerTimeOut);
    EXPECT_EQ(bytesOf(second), Bytes(40, 0));
}

TEST_F(SkarnTimeOuts, AnAccountCheckNeverPassesOnAnEarlierResult) {
    ASSERT_EQ(checkAccount(), 1);
    ASSERT_EQ(plugin.Quorvin_KvrNetGetLastError(), 0u);

    SkarnCoreCtl_QueueAnswer("SKC_DataPipeSend", 0, 0);
    const EventsWhileInside other(
        "SKC_DataPipeSend", core,
        {{kPipeData, monthReply(kFrontCamera.key, monthRecordBytes(2024, 3, 1))}});
    const Clock::time_point began = Clock::now();
    EXPECT_EQ(checkAccount(), 0);
    EXPECT_GE(since(began), kAnswerTimeOut);
}

TEST_F(SkarnTimeOuts, APipeNeverConfirmedFailsAfterTenSecondsAndStaysUnlisted) {
    SkarnCoreCtl_QueueAnswer("SKC_CreateDataPipe", 0, 0);
    const EventsWhileInside other("SKC_CreateDataPipe", core, {{kLoginSucceeded, {}}});
    QUORVIN_KVR_NET_MONTHRECORDINFO record = march2024();
    const Bytes asked = bytesOf(record);
    const Clock::time_point began = Clock::now();
    EXPECT_EQ(queryMonth(record), 0);
    EXPECT_GE(since(began), kPipeOpenTimeOut);
    EXPECT_EQ(bytesOf(record), asked) << "no pipe: the record is not touched";
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_DataPipeSend"), 0);

    EXPECT_EQ(queryMonth(record), 1);
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_CreateDataPipe"), 2) << "nothing was listed";
}
