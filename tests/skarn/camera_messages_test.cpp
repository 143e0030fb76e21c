// The messages sent to a camera, byte for byte, what comes back to the host, and the texts too
// long for a message, which are refused before anything is opened or sent.
#include <cstring>
#include <string>

#include "tests/skarn/skarn_fixture.h"

namespace {

// A request as it must leave: the key, the command, the fixed words 0 and 1, result 0, the
// payload's length, then `fields` placed at their offsets in a zero payload.
struct Field {
    size_t offset;
    std::string text;
};

Bytes request(const char* key, uint32_t command, size_t payloadSize,
              const std::vector<Field>& fields) {
    // The header takes 40 bytes, so a month query with its 40-byte payload makes 80. Whatever
    // isn't written below stays zero, including the rest of the key field.
    Bytes message(40 + payloadSize, 0);
    // The terminator isn't copied; the zero fill supplies it for keys of up to 19 characters, as
    // the command starts at byte 20.
    std::memcpy(message.data(), key, std::strlen(key));
    putWord(message, 20, command);
    putWord(message, 24, 0);
    putWord(message, 28, 1);
    putWord(message, 32, 0);
    putWord(message, 36, uint32_t(payloadSize));
    for (const Field& field : fields) {
        // Offsets count from the start of the message, not of the payload, so 40 is the first
        // payload byte.
        std::memcpy(message.data() + field.offset, field.text.data(), field.text.size());
    }
    return message;
}

std::string word(uint32_t value) {
    Bytes bytes(4);
    putWord(bytes, 0, value);
    // Built from a range rather than a C string, because small numbers contain zero bytes that
    // would cut the text short.
    return std::string(bytes.begin(), bytes.end());
}

class SkarnCameraMessages : public SkarnTest {
protected:
    int queryMonth(const QUORVIN_DEVICEINFO& asked, uint32_t year, uint32_t month) {
        // The export takes a pointer to non-const, so it gets a copy and the caller's device info
        // stays as it was for the next request.
        QUORVIN_DEVICEINFO copy = asked;
        // Clearing the record first means that anything beyond the year and month found in it
        // later was put there by the call.
        std::memset(&record, 0, sizeof(record));
        record.dwYear = year;
        record.dwMonth = month;
        return plugin.Quorvin_KvrNetGetMonthRecord(&copy, &record);
    }

    int checkAccount(const QUORVIN_DEVICEINFO& asked, const char* user, const char* password) {
        QUORVIN_DEVICEINFO copy = asked;
        std::string userText = user;
        std::string passwordText = password;
        // The export wants writable text, which a literal isn't; the local strings provide it,
        // with a terminator.
        return plugin.Quorvin_KvrNetCheckUserAcount(&copy, &userText[0], &passwordText[0]);
    }

    // The message of the last send, and the length the core was given with it.
    Bytes sent() {
        const int call = SkarnCoreCtl_FindLastCall("SKC_DataPipeSend");
        EXPECT_EQ(SkarnCoreCtl_CallArg(call, 0), core);
        const Bytes message = lastCallRecord("SKC_DataPipeSend", "message");
        EXPECT_EQ(SkarnCoreCtl_CallArg(call, 3), (long long)message.size());
        return message;
    }

    const QUORVIN_DEVICEINFO front = deviceInfo(kFrontCamera);
    QUORVIN_KVR_NET_MONTHRECORDINFO record;
};

} // namespace

TEST_F(SkarnCameraMessages, AMonthQueryIsEightyBytesOfKeyHeaderYearAndMonth) {
    ASSERT_EQ(queryMonth(front, 2023, 9), 1);
    // The year fills bytes 40 to 43 and the month 44 to 47; the remaining 32 payload bytes go out
    // as zeros.
    EXPECT_EQ(sent(), request(kFrontCamera.key, 0x90006, 40, {{40, word(2023)}, {44, word(9)}}));
    // The camera echoes the month it was asked for; it recorded nothing then.
    EXPECT_EQ(record.dwYear, 2023u);
    EXPECT_EQ(record.dwMonth, 9u);
    EXPECT_EQ(Bytes(record.byReply, record.byReply + 32), Bytes(32, 0));
}

TEST_F(SkarnCameraMessages, TheMonthReplysFortyBytesBecomeTheWholeRecord) {
    SkarnCoreCtl_QueueAnswer("SKC_DataPipeSend", 0, 0);
    const Bytes answer = monthRecordBytes(2024, 3, 0x01);
    OnCall reply("SKC_DataPipeSend", 1,
                 [&] { deliverMessage(monthReply(kFrontCamera.key, answer)); });
    ASSERT_EQ(queryMonth(front, 2024, 3), 1);
    EXPECT_EQ(bytesOf(record), answer);
}

TEST_F(SkarnCameraMessages, AnAccountCheckIsEightyEightBytesOfKeyHeaderUserAndPassword) {
    const struct {
        const char* user;
        const char* password;
    } cases[] = {
        {"abc", "secret"},                                // bytes 43-47 and 54-87 zero
        {"abcdefgh", "secret"},                           // 8 characters, no terminator
        {"a", "123456789012345678901234567890123456789"}, // 39 characters and a terminator
    };
    for (const auto& c : cases) {
        EXPECT_EQ(checkAccount(front, c.user, c.password), 0) << "the camera has no such account";
        // The user field is bytes 40 to 47 and the password field 48 to 87. Eight characters
        // therefore run right up to the password, while 39 end at byte 86 and leave 87 as the
        // terminator.
        EXPECT_EQ(sent(), request(kFrontCamera.key, 0x20129, 48, {{40, c.user}, {48, c.password}}))
            << c.user;
    }
}

TEST_F(SkarnCameraMessages, TheCamerasVerdictDecidesTheAccountCheck) {
    EXPECT_EQ(checkAccount(front, kFrontCamera.user, kFrontCamera.password), 1);
    EXPECT_EQ(plugin.Quorvin_KvrNetGetLastError(), 0u);
    // A refusal between two successes shows that the last error is set by a failure and cleared
    // again by the next success.
    EXPECT_EQ(checkAccount(front, kFrontCamera.user, "wrong"), 0);
    // This is -1 read as an unsigned 32-bit number.
    EXPECT_EQ(plugin.Quorvin_KvrNetGetLastError(), 4294967295u);
    EXPECT_EQ(checkAccount(front, kFrontCamera.user, kFrontCamera.password), 1);
    EXPECT_EQ(plugin.Quorvin_KvrNetGetLastError(), 0u);
}

TEST_F(SkarnCameraMessages, APushedAlarmReachesTheHostAsTheKeyFieldAndTheBody) {
    plugin.Quorvin_KvrNetSetCallback(host_inbox::receive);
    ASSERT_EQ(checkAccount(front, kFrontCamera.user, kFrontCamera.password), 1);
    const Bytes body = countingBytes(48, 0x40);
    ASSERT_EQ(SkarnCoreCtl_PushAlarm(core, kFrontCamera.key, body.data(), 0), 1);
    // The host's inbox may be read only after delivery has finished, or the message could still be
    // on its way.
    ASSERT_EQ(SkarnCoreCtl_WaitDelivered(10000), 1);

    Bytes expected(20, 0);
    std::memcpy(expected.data(), kFrontCamera.key, std::strlen(kFrontCamera.key));
    // The key field is 20 bytes, padded with zeros, and the 48 bytes of the body follow it, which
    // makes 68.
    expected.resize(68);
    std::copy(body.begin(), body.end(), expected.begin() + 20);
    const std::vector<HostMessage> messages = host_inbox::messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].handle, 61440);
    EXPECT_EQ(messages[0].type, 4104);
    EXPECT_EQ(messages[0].payload, expected);
}

TEST_F(SkarnCameraMessages, TextsMissingOrTooLongForTheMessageAreRefusedBeforeAnythingIsSent) {
    // A listed pipe, which a refused request must leave listed.
    ASSERT_EQ(checkAccount(front, kFrontCamera.user, kFrontCamera.password), 1);
    const QUORVIN_DEVICEINFO longKey = deviceInfo("ABCDEFGHIJKLMNOPQRST", kFrontCamera.peer);
    const int calls = SkarnCoreCtl_CallCount();

    EXPECT_EQ(queryMonth(longKey, 2024, 3), 0);
    EXPECT_EQ(record.dwYear, 2024u) << "the record is not touched";
    EXPECT_EQ(record.dwMonth, 3u);
    EXPECT_EQ(checkAccount(longKey, kFrontCamera.user, kFrontCamera.password), 0);
    EXPECT_EQ(checkAccount(front, "ninechars", kFrontCamera.password), 0);
    EXPECT_EQ(checkAccount(front, kFrontCamera.user, "1234567890123456789012345678901234567890"),
              0);
    QUORVIN_DEVICEINFO copy = front;
    std::string user = kFrontCamera.user;
    std::string password = kFrontCamera.password;
    EXPECT_EQ(plugin.Quorvin_KvrNetCheckUserAcount(&copy, nullptr, &password[0]), 0);
    EXPECT_EQ(plugin.Quorvin_KvrNetCheckUserAcount(&copy, &user[0], nullptr), 0);
    EXPECT_EQ(plugin.Quorvin_KvrNetCheckUserAcount(nullptr, &user[0], &password[0]), 0);
    EXPECT_EQ(plugin.Quorvin_KvrNetGetMonthRecord(nullptr, &record), 0);
    EXPECT_EQ(plugin.Quorvin_KvrNetGetMonthRecord(&copy, nullptr), 0);
    EXPECT_EQ(SkarnCoreCtl_CallCount(), calls) << "no core call at all";

    EXPECT_EQ(checkAccount(front, kFrontCamera.user, kFrontCamera.password), 1);
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_CreateDataPipe"), 1) << "the pipe stayed listed";
}

TEST_F(SkarnCameraMessages, AKeyOfNineteenCharactersFitsAndIsSentTerminated) {
    const char key[] = "ABCDEFGHIJKLMNOPQRS";
    const QUORVIN_DEVICEINFO longest = deviceInfo(key, kFrontCamera.peer);
    // The world's camera names itself by its own key: the reply comes from here.
    SkarnCoreCtl_QueueAnswer("SKC_DataPipeSend", 0, 0);
    OnCall reply("SKC_DataPipeSend", 1,
                 [&] { deliverMessage(monthReply(key, monthRecordBytes(2024, 3, 1))); });
    EXPECT_EQ(queryMonth(longest, 2024, 3), 1);
    const Bytes message = sent();
    ASSERT_EQ(message.size(), 80u);
    EXPECT_EQ(std::string(message.begin(), message.begin() + 20),
              std::string("ABCDEFGHIJKLMNOPQRS") + '\0');
}
