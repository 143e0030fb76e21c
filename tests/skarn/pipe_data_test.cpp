// Pipe data, under either of its two event codes, is told apart by the command word at 20: an
// account reply sets the last error and ends an account check, a month reply ends a month query,
// an alarm becomes a host message; a message shorter than what is read from it is dropped.
#include <cstring>
#include <future>

#include "tests/skarn/skarn_fixture.h"

namespace {

const char* const kKey = kFrontCamera.key;

// The plug-in with its command pipe to the front camera open, the core answering nothing by
// itself: every reply comes from the test.
class SkarnPipeData : public SkarnTest, public ::testing::WithParamInterface<int> {
protected:
    // Opens the pipe by running one account check to the end. The check blocks, so both answers
    // are hooked beforehand: creating the pipe is confirmed at once, and the first send is
    // answered with result 0, which makes the check return 1. Both hooks are locals that live only
    // until this function returns.
    void SetUp() override {
        silenceCore();
        plugin.Quorvin_KvrNetSetCallback(host_inbox::receive);
        OnCall confirm("SKC_CreateDataPipe", 1, [this] { deliver(kPipeOpened); });
        OnCall reply("SKC_DataPipeSend", 1, [this] { deliverMessage(accountReply(kKey, 0)); });
        ASSERT_EQ(checkAccount(), 1);
        ASSERT_EQ(SkarnCoreCtl_CountCalls("SKC_CreateDataPipe"), 1);
    }

    int checkAccount() {
        char user[] = "admin";
        char password[] = "front-test-pass";
        return plugin.Quorvin_KvrNetCheckUserAcount(&device, user, password);
    }

    // The check blocks until a reply arrives, so it needs a thread of its own while the test
    // thread plays the camera. A future from std::async also waits in its destructor, so the
    // thread cannot outlive the test body.
    std::future<int> startAccountCheck() {
        return std::async(std::launch::async, [this] { return checkAccount(); });
    }

    // The record is captured by reference and written by the other thread. Declare it before the
    // future and read it only after get() has returned.
    std::future<int> startMonthQuery(QUORVIN_KVR_NET_MONTHRECORDINFO& record) {
        return std::async(std::launch::async, [this, &record] {
            return plugin.Quorvin_KvrNetGetMonthRecord(&device, &record);
        });
    }

    // Until the request's message has gone out: the request is then waiting.
    void waitUntilSent() {
        // The expected count is cumulative, so call this exactly once for each request started.
        // Replying before the send has gone out would test a message that arrives while no request
        // waits.
        sent += 1;
        ASSERT_TRUE(waitForCalls("SKC_DataPipeSend", sent));
    }

    // Exactly `length` bytes of the message exist: a read past them faults.
    void deliverCut(const Bytes& message, size_t length) {
        const GuardedBytes cut(Bytes(message.begin(), message.begin() + length));
        deliver(GetParam(), cut.data(), cut.size());
    }

    QUORVIN_DEVICEINFO device = deviceInfo(kFrontCamera);
    // Starts at 1 because the account check in SetUp has already sent one message.
    int sent = 1;
};

QUORVIN_KVR_NET_MONTHRECORDINFO monthRecord(uint32_t year, uint32_t month) {
    QUORVIN_KVR_NET_MONTHRECORDINFO record;
    std::memset(&record, 0, sizeof(record));
    record.dwYear = year;
    record.dwMonth = month;
    return record;
}

// Messages that are no month reply, each as a camera could send it.
struct OtherMessage {
    const char* name;
    Bytes message;
};

// Command 0 is in the list to show that a zero command word is not taken as a match for whatever
// request is waiting.
std::vector<OtherMessage> messagesOtherThanAMonthReply() {
    return {
        {"account reply", accountReply(kKey, 0)},
        {"alarm", alarmPush(kKey, countingBytes(48, 0x40))},
        {"unknown command", cameraMessage(kKey, 0x90007, 0, countingBytes(48, 1))},
        {"command 0", cameraMessage(kKey, 0, 0, countingBytes(48, 1))},
    };
}

std::vector<OtherMessage> messagesOtherThanAnAccountReply() {
    return {
        {"month reply", monthReply(kKey, monthRecordBytes(2024, 3, 1))},
        {"alarm", alarmPush(kKey, countingBytes(48, 0x40))},
        {"unknown command", cameraMessage(kKey, 0x2012A, 0, Bytes())},
        {"command 0", cameraMessage(kKey, 0, 0, Bytes())},
    };
}

} // namespace

TEST_P(SkarnPipeData, AnAccountReplyRecordsZeroForAcceptedAndAllOnesForAnythingElse) {
    const struct {
        uint32_t result;
        unsigned long lastError;
    } cases[] = {
        {0, 0}, {5, 0xFFFFFFFF}, {7, 0xFFFFFFFF}, {1, 0xFFFFFFFF}, {0xFFFFFFFF, 0xFFFFFFFF}};
    for (const auto& c : cases) {
        // Puts the last error at a value that is neither 0 nor all ones. Without it the row for 7
        // would pass on the value the row for 5 had left.
        deliver(kQuietSessionEvent);
        deliver(GetParam(), accountReply(kKey, c.result).data(), 40);
        EXPECT_EQ(plugin.Quorvin_KvrNetGetLastError(), c.lastError) << c.result;
    }
}

TEST_P(SkarnPipeData, OtherMessagesLeaveTheLastErrorAsItWas) {
    // The list includes an alarm, and this test is about the last error alone, so no host callback
    // is set.
    plugin.Quorvin_KvrNetSetCallback(nullptr);
    for (const OtherMessage& other : messagesOtherThanAnAccountReply()) {
        deliver(kQuietSessionEvent);
        deliverCut(other.message, other.message.size());
        EXPECT_EQ(plugin.Quorvin_KvrNetGetLastError(), unsigned(kQuietSessionEvent)) << other.name;
    }
}

// The accepted reply comes again after the refused one, so a refusal must not stick: results 0, 7,
// 0 give 1, 0, 1.
TEST_P(SkarnPipeData, TheAccountCheckIsJudgedByItsReply) {
    const struct {
        uint32_t result;
        int checked;
        unsigned long lastError;
    } cases[] = {{0, 1, 0}, {7, 0, 0xFFFFFFFF}, {0, 1, 0}};
    for (const auto& c : cases) {
        std::future<int> checked = startAccountCheck();
        waitUntilSent();
        deliverCut(accountReply(kKey, c.result), 40);
        EXPECT_EQ(checked.get(), c.checked) << c.result;
        EXPECT_EQ(plugin.Quorvin_KvrNetGetLastError(), c.lastError);
    }
}

TEST_P(SkarnPipeData, OnlyAMonthReplyEndsAMonthQueryAndItsBytesBecomeTheRecord) {
    const Bytes answer = monthRecordBytes(2024, 3, 0x81);
    for (const OtherMessage& other : messagesOtherThanAMonthReply()) {
        SCOPED_TRACE(other.name);
        QUORVIN_KVR_NET_MONTHRECORDINFO record = monthRecord(2024, 3);
        std::future<int> queried = startMonthQuery(record);
        waitUntilSent();
        deliverCut(other.message, other.message.size());
        deliverCut(monthReply(kKey, answer), 80);
        EXPECT_EQ(queried.get(), 1);
        EXPECT_EQ(bytesOf(record), answer);
    }
}

TEST_P(SkarnPipeData, OnlyAnAccountReplyEndsAnAccountCheck) {
    for (const OtherMessage& other : messagesOtherThanAnAccountReply()) {
        SCOPED_TRACE(other.name);
        std::future<int> checked = startAccountCheck();
        waitUntilSent();
        deliverCut(other.message, other.message.size());
        // A refusal: had the other message ended the check, it would have passed.
        deliverCut(accountReply(kKey, 3), 40);
        EXPECT_EQ(checked.get(), 0);
    }
}

// The push is 88 bytes: key in 0 to 19, command word in 20 to 23, further header words in 24 to
// 39, body in 40 to 87. The host receives 20 + 48 = 68 bytes.
TEST_P(SkarnPipeData, AnAlarmReachesTheHostAsKeyAndBodyWithoutItsHeaderWords) {
    Bytes push = alarmPush(kKey, countingBytes(48, 0x40));
    // Header words the host must not see.
    for (size_t at = 24; at < 40; ++at) {
        push[at] = 0xEE;
    }
    deliver(kQuietSessionEvent);
    deliverCut(push, 88);

    // The key field keeps its full 20 bytes, with zeros after the key's text.
    Bytes expected(20, 0);
    std::memcpy(expected.data(), kKey, std::strlen(kKey));
    const Bytes body = countingBytes(48, 0x40);
    expected.insert(expected.end(), body.begin(), body.end());
    const std::vector<HostMessage> messages = host_inbox::messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].handle, kCloudHandle);
    EXPECT_EQ(messages[0].type, kAlarmMessage);
    EXPECT_EQ(messages[0].payload, expected);
    EXPECT_EQ(plugin.Quorvin_KvrNetGetLastError(), unsigned(kQuietSessionEvent));
}

TEST_P(SkarnPipeData, AnAlarmWithNoHostCallbackChangesNothing) {
    plugin.Quorvin_KvrNetSetCallback(nullptr);
    deliver(kQuietSessionEvent);
    deliverCut(alarmPush(kKey, countingBytes(48, 0x40)), 88);
    EXPECT_TRUE(host_inbox::messages().empty());
    EXPECT_EQ(plugin.Quorvin_KvrNetGetLastError(), unsigned(kQuietSessionEvent));
}

// The lengths stop just short of a limit: a result needs 36 bytes and gets 35, an alarm 88 and
// gets 87, the command word 24 and gets 23. The account replies carry the refusal 5, so reading
// one would turn the last error into all ones and show up here.
TEST_P(SkarnPipeData, MessagesTooShortForWhatIsReadAreDropped) {
    deliver(kQuietSessionEvent);
    const struct {
        const char* name;
        Bytes message;
        size_t length;
    } cases[] = {
        {"account reply without its whole result", accountReply(kKey, 5), 35},
        {"alarm without its last body byte", alarmPush(kKey, countingBytes(48, 0x40)), 87},
        {"command word cut", accountReply(kKey, 5), 23},
        {"key only", accountReply(kKey, 5), 20},
        {"nothing", accountReply(kKey, 5), 0},
    };
    for (const auto& c : cases) {
        deliverCut(c.message, c.length);
        EXPECT_EQ(plugin.Quorvin_KvrNetGetLastError(), unsigned(kQuietSessionEvent)) << c.name;
    }
    // The same event with no buffer at all, handed straight to the plug-in's callback.
    EXPECT_EQ(plugin.Callback(0, GetParam(), 0, 0, nullptr, 0), 0);
    EXPECT_TRUE(host_inbox::messages().empty());
}

TEST_P(SkarnPipeData, AShortAccountReplyDoesNotEndTheCheck) {
    std::future<int> checked = startAccountCheck();
    waitUntilSent();
    deliverCut(accountReply(kKey, 0), 35);
    deliverCut(accountReply(kKey, 9), 36);
    EXPECT_EQ(checked.get(), 0);
}

TEST_P(SkarnPipeData, AShortMonthReplyDoesNotEndTheQuery) {
    QUORVIN_KVR_NET_MONTHRECORDINFO record = monthRecord(2024, 3);
    std::future<int> queried = startMonthQuery(record);
    waitUntilSent();
    deliverCut(monthReply(kKey, monthRecordBytes(2024, 3, 1)), 79);
    const Bytes answer = monthRecordBytes(2024, 3, 0x81);
    deliverCut(monthReply(kKey, answer), 80);
    EXPECT_EQ(queried.get(), 1);
    EXPECT_EQ(bytesOf(record), answer);
}

// Each test above runs once per event code, and the code becomes the suffix of the test's name.
INSTANTIATE_TEST_SUITE_P(UnderEitherCode, SkarnPipeData,
                         ::testing::Values(kPipeData, kPipeDataAlso),
                         [](const ::testing::TestParamInfo<int>& row) {
                             return row.param == kPipeData ? std::string("Code5001")
                                                           : std::string("Code15005");
                         });
