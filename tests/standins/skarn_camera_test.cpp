// The world's cameras behind an open command pipe: month-record queries, account checks and
// alarm pushes, byte for byte.
#include <cstring>

#include "skarn_fixture.h"

namespace {

// Sends command messages to the world's cameras through an open pipe and compares the events that
// come back, byte for byte. A message is a 40-byte header, which carries the camera's key, the
// command and a result, followed by a body that depends on the command. The helpers build requests
// and expected replies from the same pipeMessage, then set the body fields at fixed offsets. A
// pipe must be open before a message or an alarm can pass, and releasing it or loading a new world
// ends that.
constexpr uint32_t kMonthRecord = 0x90006;
constexpr uint32_t kCheckUser = 0x20129;
constexpr uint32_t kAlarm = 0x30014;

class SkarnCameraTest : public SkarnCoreTest {
protected:
    // Year and month take the first 8 body bytes, at 40 and 44. The other 32 stay zero in a query
    // and hold the day flags in its reply, so both are 80 bytes long.
    static std::vector<uint8_t> monthQuery(uint32_t year, uint32_t month) {
        std::vector<uint8_t> query = pipeMessage(kFrontKey, kMonthRecord, 0, 40);
        putWord(query, 40, year);
        putWord(query, 44, month);
        return query;
    }

    // The user field holds 8 bytes, terminated only when shorter; the password 40.
    static std::vector<uint8_t> accountCheck(const char* user, const char* password) {
        std::vector<uint8_t> check = pipeMessage(kFrontKey, kCheckUser, 0, 48);
        // At most 8 characters are copied, so a longer user name cannot spill into the password at
        // offset 48. The password must fit its 40 bytes.
        std::memcpy(&check[40], user, std::strlen(user) < 8 ? std::strlen(user) : 8);
        std::memcpy(&check[48], password, std::strlen(password));
        return check;
    }

    // The length is separate from the vector so that a test can announce fewer bytes than the
    // message holds, or a negative count.
    int send(int pipe, const std::vector<uint8_t>& message, int length) {
        return SKC_DataPipeSend(core, pipe, reinterpret_cast<const char*>(message.data()), length);
    }

    int send(int pipe, const std::vector<uint8_t>& message) {
        return send(pipe, message, int(message.size()));
    }
};

struct MonthCase {
    const char* peer;
    const char* key;
    uint32_t year;
    uint32_t month;
    std::vector<int> days;
};

// The reply repeats the year and month asked for, and a month without recordings is still
// answered, with all its flags zero. The two empty rows show that the year and the month both have
// to match.
TEST_F(SkarnCameraTest, AMonthQueryIsAnsweredWithTheDaysThatHaveRecordings) {
    const MonthCase cases[] = {
        {kFrontPeer, kFrontKey, 2024, 3, {1, 2, 3, 15, 31}},
        {kYardPeer, kYardKey, 2024, 3, {5, 6, 7}},
        {kYardPeer, kYardKey, 2024, 2, {29}},
        {kYardPeer, kYardKey, 2023, 3, {}}, // another year
        {kFrontPeer, kFrontKey, 2024, 9, {}},
    };
    for (const MonthCase& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.month));
        const int pipe = openPipe(c.peer);
        EXPECT_EQ(send(pipe, monthQuery(c.year, c.month)), 0);

        std::vector<uint8_t> expected = pipeMessage(c.key, kMonthRecord, 0, 40);
        putWord(expected, 40, c.year);
        putWord(expected, 44, c.month);
        for (int day : c.days) {
            // Each day has one byte: day 1 is at 48 and day 31 at 78, which leaves the last byte,
            // 79, zero.
            expected[48 + size_t(day - 1)] = 1;
        }
        std::vector<CoreEvent> events = delivered();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].code, kPipeData);
        EXPECT_EQ(events[0].user, kUser);
        EXPECT_EQ(events[0].length, 80);
        EXPECT_EQ(events[0].data, expected);
        SKC_ReleaseDataPipe(core, pipe);
    }
}

// `result` is the value expected in the reply's header: 0 accepts the account and 1 rejects it.
struct CheckCase {
    const char* what;
    const char* peer;
    const char* user;
    const char* password;
    uint32_t result;
};

// Accounts belong to one camera, so guest passes at the yard and fails at the front. The password
// one character short and the user guest2 show that both texts are compared whole, not as
// prefixes.
TEST_F(SkarnCameraTest, AnAccountCheckIsAcceptedOnlyForOneOfThatCamerasAccounts) {
    const CheckCase cases[] = {
        {"its account", kFrontPeer, "admin", "front-test-pass", 0},
        {"wrong password", kFrontPeer, "admin", "front-test-pas", 1},
        {"another camera's account", kFrontPeer, "guest", "guest-test-pass", 1},
        {"its second account", kYardPeer, "guest", "guest-test-pass", 0},
        {"a user that only starts alike", kYardPeer, "guest2", "guest-test-pass", 1},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.what);
        const int pipe = openPipe(c.peer);
        send(pipe, accountCheck(c.user, c.password));
        // The reply bears the key of the camera that answers, which follows from the peer the pipe
        // was opened to.
        const char* key = std::strcmp(c.peer, kFrontPeer) == 0 ? kFrontKey : kYardKey;
        std::vector<CoreEvent> events = delivered();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].code, kPipeData);
        EXPECT_EQ(events[0].length, 40);
        // The answer has no body; the result travels in the header, so the message is just 40
        // bytes.
        EXPECT_EQ(events[0].data, pipeMessage(key, kCheckUser, c.result, 0));
        SKC_ReleaseDataPipe(core, pipe);
    }
}

TEST_F(SkarnCameraTest, AUserThatFillsItsFieldNeedsNoTerminator) {
    ASSERT_EQ(SkarnCoreCtl_LoadWorldText(
                  "[cloud-camera]\nkey = K1\npeer = P1\n"
                  "account = eightchr | a-password-of-thirty-nine-characters-xy\n"),
              1);
    const int pipe = openPipe("P1");
    // The user name fills all 8 bytes and the password begins right behind it, so reading on to a
    // terminator would join the two. The password's 39 characters leave one byte for its
    // terminator.
    send(pipe, accountCheck("eightchr", "a-password-of-thirty-nine-characters-xy"));
    std::vector<CoreEvent> events = delivered();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].data, pipeMessage("K1", kCheckUser, 0, 0));
}

TEST_F(SkarnCameraTest, TheMessageSentIsLoggedAsGiven) {
    const int pipe = openPipe(kFrontPeer);
    const std::vector<uint8_t> query = monthQuery(2024, 3);
    send(pipe, query);
    const int call = SkarnCoreCtl_FindLastCall("SKC_DataPipeSend");
    EXPECT_EQ(SkarnCoreCtl_CallArg(call, 1), pipe);
    EXPECT_EQ(SkarnCoreCtl_CallArg(call, 3), 80);
    EXPECT_EQ(loggedRecord(call, "message"), query);
    send(pipe, query, 30); // within the length given, never past it
    EXPECT_EQ(loggedRecord(SkarnCoreCtl_FindLastCall("SKC_DataPipeSend"), "message"),
              std::vector<uint8_t>(query.begin(), query.begin() + 30));
}

struct SilentCase {
    const char* what;
    std::vector<uint8_t> message;
    int length;
};

// The lengths sit one byte below what is needed: a month query takes 48 bytes, the header and two
// words, and an account check takes 88, the header and both fields. The vectors themselves are
// complete, so the announced length alone decides.
TEST_F(SkarnCameraTest, MessagesTooShortForWhatTheyAskOrUnknownGetNoAnswer) {
    const std::vector<uint8_t> month = monthQuery(2024, 3);
    const std::vector<uint8_t> check = accountCheck("admin", "front-test-pass");
    const SilentCase cases[] = {
        {"a month query without its month", month, 47},
        {"an account check without its whole password field", check, 87},
        {"no command word", month, 23},
        {"nothing", month, 0},
        {"a negative length", month, -1},
        {"an alarm sent to the camera", pipeMessage(kFrontKey, kAlarm, 0, 48), 88},
        {"an unknown command", pipeMessage(kFrontKey, 0x12345, 0, 40), 80},
    };
    const int pipe = openPipe(kFrontPeer);
    for (const SilentCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The send itself succeeds even when the camera stays silent, so its return value does not
        // tell whether an answer will come.
        EXPECT_EQ(send(pipe, c.message, c.length), 0);
    }
    EXPECT_TRUE(delivered().empty());
    send(pipe, month, 48); // the shortest query answered
    EXPECT_EQ(delivered().size(), 1u);
}

TEST_F(SkarnCameraTest, OnlyAnOpenPipeCarriesMessages) {
    const std::vector<uint8_t> query = monthQuery(2024, 3);
    // The value returned by a refused creation is passed on as a pipe to show that it cannot be
    // used as one.
    const int refused = SKC_CreateDataPipe(core, kPipeData, kFrontPeer, 0, "", "IPCAM");
    EXPECT_EQ(send(refused, query), -1);
    const int pipe = openPipe(kFrontPeer);
    SKC_ReleaseDataPipe(core, pipe);
    EXPECT_EQ(send(pipe, query), -1);
    const int other = SKC_Create(); // a pipe of one instance is unknown to another
    const int open = openPipe(kFrontPeer);
    // The pipe is open, but it belongs to `core`, so sending through the other instance fails.
    EXPECT_EQ(SKC_DataPipeSend(other, open, reinterpret_cast<const char*>(query.data()), 80), -1);
    SKC_Release(other);
    EXPECT_TRUE(delivered().empty());
}

TEST_F(SkarnCameraTest, AnAlarmIsPushedOverTheOpenPipeToThatCamera) {
    uint8_t body[48];
    for (size_t i = 0; i < sizeof body; ++i) {
        // The bytes run from 0x40 to 0x6F without repeating, so a shifted or cut body would show.
        body[i] = uint8_t(0x40 + i);
    }
    const int pipe = openPipe(kYardPeer);
    // An alarm is addressed by the camera's key, not by a pipe, and returns 1 only if this
    // instance has an open pipe to that camera.
    ASSERT_EQ(SkarnCoreCtl_PushAlarm(core, kYardKey, body, 0), 1);

    std::vector<uint8_t> expected = pipeMessage(kYardKey, kAlarm, 0, 48);
    std::memcpy(&expected[40], body, sizeof body);
    std::vector<CoreEvent> events = delivered();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].code, kPipeData);
    EXPECT_EQ(events[0].user, kUser);
    EXPECT_EQ(events[0].length, 88);
    EXPECT_EQ(events[0].data, expected);

    EXPECT_EQ(SkarnCoreCtl_PushAlarm(core, kFrontKey, body, 0), 0); // no pipe to that one
    EXPECT_EQ(SkarnCoreCtl_PushAlarm(core, "CAM-YARD-000", body, 0), 0);
    EXPECT_EQ(SkarnCoreCtl_PushAlarm(core + 1000, kYardKey, body, 0), 0);
    SKC_ReleaseDataPipe(core, pipe);
    EXPECT_EQ(SkarnCoreCtl_PushAlarm(core, kYardKey, body, 0), 0);
    SKC_CreateDataPipe(core, kPipeData, kYardPeer, 0, "", "IPCAM"); // refused
    EXPECT_EQ(SkarnCoreCtl_PushAlarm(core, kYardKey, body, 0), 0);
    // The alarm read above is still counted here, so the total of 2 also shows that none of the
    // failed pushes delivered anything.
    EXPECT_EQ(delivered().size(), 2u); // the alarm and the refusal
}

TEST_F(SkarnCameraTest, AnAlarmWithoutABodyCarriesZeros) {
    openPipe(kFrontPeer);
    ASSERT_EQ(SkarnCoreCtl_PushAlarm(core, kFrontKey, nullptr, 0), 1);
    std::vector<CoreEvent> events = delivered();
    ASSERT_EQ(events.size(), 1u);
    // A null body is still sent at full length, as 48 zero bytes after the header.
    EXPECT_EQ(events[0].data, pipeMessage(kFrontKey, kAlarm, 0, 48));
}

TEST_F(SkarnCameraTest, ANewWorldClosesThePipes) {
    const int pipe = openPipe(kFrontPeer);
    ASSERT_EQ(SkarnCoreCtl_LoadWorld(nullptr), 1);
    EXPECT_EQ(SkarnCoreCtl_PushAlarm(core, kFrontKey, nullptr, 0), 0);
    EXPECT_EQ(send(pipe, monthQuery(2024, 3)), -1);
    // The pipe no longer carries messages, yet its number can still be released.
    EXPECT_EQ(SKC_ReleaseDataPipe(core, pipe), 1);
}

} // namespace
