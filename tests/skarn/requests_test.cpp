// Login, the camera list and pipe opening wait for the core's answer of their own kind: they
// succeed on it, fail on a refusal, sit out events of other kinds, and run one at a time.
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>

#include "tests/skarn/skarn_fixture.h"

namespace {

// Writable arrays, not literals, because the login takes its texts as plain char pointers.
char gCloudUser[] = "cloud-user";
char gCloudPassword[] = "cloud-test-pass";
char gWrongPassword[] = "not-the-pass";
char gServer[] = "p2p.example.net";

// One line per camera, with key, peer and name separated by semicolons. The last line ends in a
// newline too, and the comparison covers it.
const char kWorldCameraList[] = "CAM-FRONT-0001;PEER-1001-FRONT;Front door\n"
                                "CAM-YARD-0002;PEER-1002-YARD;Yard\n"
                                "CAM-GARAGE-0003;PEER-1003-GARAGE;Garage\n";

std::string text(const Bytes& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

// The device record a login hands back: zero but for the cloud device kind.
Bytes loggedInDevice() {
    QUORVIN_KVR_NET_DEVICE_INFO info;
    std::memset(&info, 0, sizeof(info));
    // Everything else stays zero, so comparing whole records also proves that the login cleared
    // the fields it does not set.
    info.dwDevKind = 61440;
    return bytesOf(info);
}

constexpr const char* kServerVariable = "KVR_SKARN_SERVER";

// An empty value counts as unset.
void setServerVariable(const char* value) {
#if defined(_WIN32)
    // On Windows an empty value removes the variable, while setenv leaves it defined but empty.
    // Both must therefore mean the same to the plug-in.
    _putenv_s(kServerVariable, value);
#else
    setenv(kServerVariable, value, 1);
#endif
}

class SkarnRequests : public SkarnTest {
protected:
    // The environment belongs to the whole process. Clearing it before and after each test keeps
    // out a value from the caller's shell and keeps one test's server from reaching the next.
    SkarnRequests() { setServerVariable(""); }
    ~SkarnRequests() override { setServerVariable(""); }

    long login(char* address, unsigned short port, char* password = gCloudPassword) {
        // Fills the record with a pattern first, so that bytes the login leaves unwritten show up
        // as 0x5A in the comparison.
        std::memset(&info, 0x5A, sizeof(info));
        return plugin.Quorvin_KvrNetLogin(address, port, gCloudUser, password, &info);
    }

    QUORVIN_KVR_NET_DEVICE_INFO info;
};

} // namespace

TEST_F(SkarnRequests, ALoginWithoutAHostTextGoesToTheDefaultServerAndSucceeds) {
    // Port 80 is given on purpose: with a null host the port is dropped as well, and the core
    // receives 12000.
    const long handle = login(nullptr, 80);
    EXPECT_GT(handle, 0);
    EXPECT_EQ(plugin.Quorvin_KvrNetGetLastError(), unsigned(kLoginSucceeded));
    EXPECT_EQ(bytesOf(info), loggedInDevice());

    const int call = SkarnCoreCtl_FindLastCall("SKC_Login");
    EXPECT_EQ(SkarnCoreCtl_CallArg(call, 0), core);
    EXPECT_EQ(text(lastCallRecord("SKC_Login", "server")), "p2p.example.net");
    EXPECT_EQ(SkarnCoreCtl_CallArg(call, 2), 12000);
    EXPECT_EQ(SkarnCoreCtl_CallArg(call, 3), 1);
    EXPECT_EQ(text(lastCallRecord("SKC_Login", "token")), "");
    EXPECT_EQ(text(lastCallRecord("SKC_Login", "user")), "cloud-user");
    EXPECT_EQ(text(lastCallRecord("SKC_Login", "version")), "3.0.0.0");
}

TEST_F(SkarnRequests, TheDefaultServerComesFromTheEnvironmentWhenSet) {
    // Set after the plug-in object was built, so the variable has to be read at login time.
    setServerVariable("other.example.net");
    EXPECT_EQ(login(nullptr, 12000), -1) << "the world's service is not there";
    EXPECT_EQ(text(lastCallRecord("SKC_Login", "server")), "other.example.net");
    EXPECT_EQ(SkarnCoreCtl_CallArg(SkarnCoreCtl_FindLastCall("SKC_Login"), 2), 12000);
}

TEST_F(SkarnRequests, AGivenHostTextAndPortArePassedAsTheyAre) {
    EXPECT_GT(login(gServer, 12000), 0);
    // Empty is not null: the empty text and port 0 go to the core as given, and no default
    // replaces them.
    char empty[] = "";
    EXPECT_EQ(login(empty, 0), -1);
    EXPECT_EQ(text(lastCallRecord("SKC_Login", "server")), "");
    EXPECT_EQ(SkarnCoreCtl_CallArg(SkarnCoreCtl_FindLastCall("SKC_Login"), 2), 0);
}

TEST_F(SkarnRequests, ARefusedLoginFailsAtOnceWithTheDeviceKindWritten) {
    EXPECT_EQ(login(nullptr, 0, gWrongPassword), -1);
    EXPECT_EQ(plugin.Quorvin_KvrNetGetLastError(), unsigned(kLoginRefused));
    // The record is filled in on failure as well, so a host must judge a login by its return value
    // and not by the record.
    EXPECT_EQ(bytesOf(info), loggedInDevice());
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_Logout"), 0);
}

TEST_F(SkarnRequests, ASecondLoginLogsOutFirstAndIsRefusedWhenThatFails) {
    ASSERT_GT(login(nullptr, 0), 0);
    ASSERT_GT(login(nullptr, 0), 0);
    // The first login had no session to end, so the single logout belongs to the second login.
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_Logout"), 1);
    EXPECT_LT(SkarnCoreCtl_FindLastCall("SKC_Logout"), SkarnCoreCtl_FindLastCall("SKC_Login"));

    // A logout result other than 0 is a failure, which must stop the login before it reaches the
    // core.
    SkarnCoreCtl_QueueResult("SKC_Logout", 1);
    const int logins = SkarnCoreCtl_CountCalls("SKC_Login");
    EXPECT_EQ(login(nullptr, 0), -1);
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_Login"), logins) << "no login was attempted";
}

TEST_F(SkarnRequests, AfterTheHostLoggedOutTheNextLoginGoesStraightToTheCore) {
    for (int round = 0; round < 3; ++round) {
        ASSERT_GT(login(nullptr, 0), 0) << round;
        EXPECT_EQ(plugin.Quorvin_KvrNetLogout(0, 0), 1) << round;
    }
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_Login"), 3);
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_Logout"), 3) << "only the host's own";
}

TEST_F(SkarnRequests, AfterAFailedHostLogoutTheNextLoginLogsOutFirst) {
    ASSERT_GT(login(nullptr, 0), 0);
    SkarnCoreCtl_QueueResult("SKC_Logout", 1);
    EXPECT_EQ(plugin.Quorvin_KvrNetLogout(0, 0), 0);
    ASSERT_GT(login(nullptr, 0), 0);
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_Logout"), 2);
    EXPECT_LT(SkarnCoreCtl_FindLastCall("SKC_Logout"), SkarnCoreCtl_FindLastCall("SKC_Login"));
}

TEST_F(SkarnRequests, ALoginSitsOutEventsOfOtherKindsAndSucceedsOnItsOwn) {
    const char list[] = "list";
    const EventsWhileInside others("SKC_Login", core,
                                   {{kPipeOpened, {}},
                                    {kCameraListDelivered, Bytes(list, list + sizeof(list))},
                                    {kCameraListFailed, {}},
                                    {kQuietSessionEvent, {}}});
    EXPECT_GT(login(nullptr, 0), 0);
}

TEST_F(SkarnRequests, TheCameraListIsTheTextOfItsOwnAnswer) {
    const EventsWhileInside others("SKC_GetCamList", core,
                                   {{kLoginSucceeded, {}}, {kPipeRefused, {}}});
    const char* list = plugin.Quorvin_KvrNetGetRemoteDevList();
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list, kWorldCameraList);
    EXPECT_EQ(plugin.Quorvin_KvrNetGetLastError(), unsigned(kCameraListDelivered));
}

TEST_F(SkarnRequests, ACameraListAnsweredByFailureIsNull) {
    SkarnCoreCtl_QueueAnswer("SKC_GetCamList", kCameraListFailed, 10);
    EXPECT_EQ(plugin.Quorvin_KvrNetGetRemoteDevList(), nullptr);
}

TEST_F(SkarnRequests, APipeOpensOnItsOwnConfirmationWhateverCameBefore) {
    const EventsWhileInside others("SKC_CreateDataPipe", core,
                                   {{kLoginSucceeded, {}}, {kCameraListDelivered, {'x', 0}}});
    const long pipe = plugin.CreateDataPipe(kFrontCamera.peer, 5, "", "IPCCMP");
    EXPECT_GT(pipe, 0);
    const int call = SkarnCoreCtl_FindLastCall("SKC_CreateDataPipe");
    EXPECT_EQ(SkarnCoreCtl_CallArg(call, 0), core);
    EXPECT_EQ(SkarnCoreCtl_CallArg(call, 1), 20481);
    EXPECT_EQ(SkarnCoreCtl_CallArg(call, 3), 0) << "the integer is not forwarded";
    EXPECT_EQ(text(lastCallRecord("SKC_CreateDataPipe", "peer")), kFrontCamera.peer);
    EXPECT_EQ(text(lastCallRecord("SKC_CreateDataPipe", "service")), "IPCCMP");
}

// Two ways to be refused: a peer the core does not know, then a known peer for which the queued
// answer 0x15002 replaces the confirmation.
TEST_F(SkarnRequests, ARefusedPipeIsMinusOne) {
    EXPECT_EQ(plugin.CreateDataPipe("NO-SUCH-PEER", 0, "", "IPCCMP"), -1);
    EXPECT_EQ(plugin.Quorvin_KvrNetGetLastError(), unsigned(kPipeRefused));
    SkarnCoreCtl_QueueAnswer("SKC_CreateDataPipe", 0x15002, 10);
    EXPECT_EQ(plugin.CreateDataPipe(kFrontCamera.peer, 0, "", "IPCCMP"), -1);
}

namespace {

// While a login waits inside the core: a list request of the same object, and whether it
// reached the core before the login's answer.
struct ListDuringLogin {
    CSkarnSdk* sdk;
    std::future<const char*> listed;
    bool reachedCore;
};

void listDuringLogin(void* context) {
    ListDuringLogin& during = *static_cast<ListDuringLogin*>(context);
    CSkarnSdk* sdk = during.sdk;
    during.listed =
        std::async(std::launch::async, [sdk] { return sdk->Quorvin_KvrNetGetRemoteDevList(); });
    during.reachedCore = waitForCalls("SKC_GetCamList", 1, kTimeForAFaultToShow);
}

} // namespace

TEST_F(SkarnRequests, RequestsOfOneObjectRunOneAtATime) {
    ListDuringLogin during{&plugin, {}, false};
    ASSERT_EQ(SkarnCoreCtl_RunInside("SKC_Login", listDuringLogin, &during), 1);
    EXPECT_GT(login(nullptr, 0), 0);
    EXPECT_FALSE(during.reachedCore) << "the list request ran while the login waited";
    ASSERT_TRUE(during.listed.valid());
    const char* list = during.listed.get();
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list, kWorldCameraList);
}
