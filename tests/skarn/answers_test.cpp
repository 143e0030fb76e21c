// Each request takes only an answer meant for it: the first of its kind that came while it
// waited, and from a camera, a reply that names the device (and month) asked or no device at
// all. Whatever else comes, before or after, is dropped.
#include <cctype>
#include <cstring>
#include <future>
#include <ostream>
#include <string>
#include <vector>

#include "tests/skarn/skarn_fixture.h"

namespace {

char gCloudUser[] = "cloud-user";
char gCloudPassword[] = "cloud-test-pass";
const char* const kKey = kFrontCamera.key;

// A login whose core call delivers `events`, in order, before it returns: all of them have
// come before the login looks for an answer.
struct LoginCase {
    const char* name;
    std::vector<int> events;
    bool succeeds;
};

const LoginCase kLoginCases[] = {
    {"refused, then a late success", {kLoginRefused, kLoginSucceeded}, false},
    {"succeeded, then a late refusal", {kLoginSucceeded, kLoginRefused}, true},
    {"succeeded, then quiet events", {kLoginSucceeded, kQuietSessionEvent, 0x15001}, true},
    {"other kinds, then refused", {kPipeOpened, kCameraListDelivered, kLoginRefused}, false},
};

struct Delivery {
    CSkarnSdk* sdk;
    const std::vector<int>* events;
};

void deliverEvents(void* context) {
    const Delivery& delivery = *static_cast<const Delivery*>(context);
    for (int event : *delivery.events) {
        delivery.sdk->Callback(0, event, 0, 0, nullptr, 0);
    }
}

// Replies a camera could send while a command for the front camera's 2024-02 waits.
struct ReplyCase {
    const char* name;
    const char* key;
    uint32_t year;
    uint32_t month;
    bool taken;
};

const ReplyCase kMonthReplies[] = {
    {"the month before", kKey, 2024, 1, false},
    {"the same month a year before", kKey, 2023, 2, false},
    {"another camera", kYardCamera.key, 2024, 2, false},
    {"a key one longer", "CAM-FRONT-00011", 2024, 2, false},
    {"a key one shorter", "CAM-FRONT-000", 2024, 2, false},
    {"the key in other case", "cam-front-0001", 2024, 2, false},
    {"the device and month asked", kKey, 2024, 2, true},
    {"no key, the month asked", "", 2024, 2, true},
    {"no key, another month", "", 2024, 3, false},
};

const ReplyCase kAccountReplies[] = {
    {"another camera", kYardCamera.key, 0, 0, false},
    {"a key one shorter", "CAM-FRONT-000", 0, 0, false},
    {"the device asked", kKey, 0, 0, true},
    {"no key", "", 0, 0, true},
};

// The front camera's command pipe open; the core answers nothing by itself.
class SkarnAnswers : public SkarnTest {
protected:
    void SetUp() override {
        silenceCore();
        OnCall confirm("SKC_CreateDataPipe", 1, [this] { deliver(kPipeOpened); });
        OnCall reply("SKC_DataPipeSend", 1, [this] { deliverMessage(accountReply(kKey, 0)); });
        ASSERT_EQ(checkAccount(), 1);
    }

    long login() {
        QUORVIN_KVR_NET_DEVICE_INFO info;
        return plugin.Quorvin_KvrNetLogin(nullptr, 0, gCloudUser, gCloudPassword, &info);
    }

    int checkAccount() {
        char user[] = "admin";
        char password[] = "front-test-pass";
        return plugin.Quorvin_KvrNetCheckUserAcount(&device, user, password);
    }

    // Until the command's message has gone out: it is then waiting.
    void waitUntilSent() {
        sent += 1;
        ASSERT_TRUE(waitForCalls("SKC_DataPipeSend", sent));
    }

    QUORVIN_DEVICEINFO device = deviceInfo(kFrontCamera);
    int sent = 1;
};

} // namespace

TEST_F(SkarnAnswers, ALoginIsJudgedByTheFirstLoginAnswerThatCameWhileItWaited) {
    for (const LoginCase& c : kLoginCases) {
        SCOPED_TRACE(c.name);
        Delivery delivery{&plugin, &c.events};
        ASSERT_EQ(SkarnCoreCtl_RunInside("SKC_Login", deliverEvents, &delivery), 1);
        EXPECT_EQ(login(), c.succeeds ? 501 : -1);
        EXPECT_EQ(plugin.Quorvin_KvrNetGetLastError(), unsigned(c.events.back()))
            << "the last error is the last event all the same";
    }
}

TEST_F(SkarnAnswers, AMonthReplyIsTakenOnlyWhenItNamesTheDeviceAndTheMonthAsked) {
    const Bytes own = monthRecordBytes(2024, 2, 0x81);
    for (const ReplyCase& c : kMonthReplies) {
        SCOPED_TRACE(c.name);
        QUORVIN_KVR_NET_MONTHRECORDINFO record;
        std::memset(&record, 0, sizeof(record));
        record.dwYear = 2024;
        record.dwMonth = 2;
        std::future<int> queried = std::async(std::launch::async, [&] {
            return plugin.Quorvin_KvrNetGetMonthRecord(&device, &record);
        });
        waitUntilSent();
        const Bytes other = monthRecordBytes(c.year, c.month, 0x41);
        deliverMessage(monthReply(c.key, other));
        deliverMessage(monthReply(kKey, own));
        EXPECT_EQ(queried.get(), 1);
        EXPECT_EQ(bytesOf(record), c.taken ? other : own);
    }
}

TEST_F(SkarnAnswers, AnAccountReplyIsTakenOnlyWhenItNamesTheDeviceAsked) {
    for (const ReplyCase& c : kAccountReplies) {
        SCOPED_TRACE(c.name);
        std::future<int> checked =
            std::async(std::launch::async, [this] { return checkAccount(); });
        waitUntilSent();
        deliverMessage(accountReply(c.key, 1));
        deliverMessage(accountReply(kKey, 0));
        EXPECT_EQ(checked.get(), c.taken ? 0 : 1) << "the refusal decided it, or the acceptance";
    }
}

namespace {

// A request that timed out, then the next request of its kind: while the next one waits, the
// late answer of the first comes, then its own. Logins and account checks are answered once
// each, in order, so the late answer decides nothing.
struct LateAnswerCase {
    const char* name;
    bool login; // else an account check of the same camera
    bool lateAccepts;
    bool ownAccepts;
};

const LateAnswerCase kLateAnswers[] = {
    {"login: a late success, then its own refusal", true, true, false},
    {"login: a late refusal, then its own success", true, false, true},
    {"account: a late acceptance, then its own refusal", false, true, false},
    {"account: a late refusal, then its own acceptance", false, false, true},
};

class SkarnLateAnswers : public SkarnAnswers, public ::testing::WithParamInterface<LateAnswerCase> {
protected:
    // Starts the request of the row's kind; it has reached the core when this returns.
    std::future<long> startRequest() {
        std::future<long> request = std::async(std::launch::async, [this] {
            return GetParam().login ? login() : long(checkAccount());
        });
        if (GetParam().login) {
            logins += 1;
            EXPECT_TRUE(waitForCalls("SKC_Login", logins));
        } else {
            waitUntilSent();
        }
        return request;
    }

    void answer(bool accepts) {
        if (GetParam().login) {
            deliver(accepts ? kLoginSucceeded : kLoginRefused);
        } else {
            deliverMessage(accountReply(kKey, accepts ? 0 : 1));
        }
    }

    long failed() const { return GetParam().login ? -1 : 0; }
    long succeeded() const { return GetParam().login ? 501 : 1; }

    int logins = 0;
};

void PrintTo(const LateAnswerCase& c, std::ostream* out) {
    *out << c.name;
}

std::string lateAnswerName(const ::testing::TestParamInfo<LateAnswerCase>& info) {
    std::string name = info.param.name;
    for (char& c : name) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return name;
}

} // namespace

TEST_P(SkarnLateAnswers, ALateAnswerOfATimedOutRequestDecidesNothingLater) {
    EXPECT_EQ(startRequest().get(), failed()) << "no answer: the first request times out";
    std::future<long> next = startRequest();
    answer(GetParam().lateAccepts);
    answer(GetParam().ownAccepts);
    EXPECT_EQ(next.get(), GetParam().ownAccepts ? succeeded() : failed());
}

// An answer that never comes is taken for the late one by the next request, which then times
// out; it leaves nothing owed, so the request after it is judged by its own answer again.
TEST_P(SkarnLateAnswers, AnAnswerThatNeverCameCostsOneMoreFailedRequestOnly) {
    EXPECT_EQ(startRequest().get(), failed());
    std::future<long> next = startRequest();
    answer(true);
    EXPECT_EQ(next.get(), failed());
    std::future<long> third = startRequest();
    answer(GetParam().ownAccepts);
    EXPECT_EQ(third.get(), GetParam().ownAccepts ? succeeded() : failed());
}

INSTANTIATE_TEST_SUITE_P(LoginsAndAccountChecks, SkarnLateAnswers,
                         ::testing::ValuesIn(kLateAnswers), lateAnswerName);
