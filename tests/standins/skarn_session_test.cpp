// The cloud core's answers from the world: login, camera list, live views, audio, volume, PTZ
// and opening pipes.
#include <cstring>

#include "skarn_fixture.h"

namespace {

class SkarnSessionTest : public SkarnCoreTest {};

// Each row after the first changes one field of the matching login, so a refusal points at that
// field. Several values are only one character too long or too short, which catches a comparison
// by prefix.
struct LoginCase {
    const char* what;
    const char* server;
    int port;
    const char* user;
    const char* password;
    int event;
};

TEST_F(SkarnSessionTest, ALoginIsAnsweredAcceptedOnlyWhenServerPortAndAccountMatch) {
    const LoginCase cases[] = {
        {"all match", kServer, kPort, kCloudUser, kCloudPassword, kLoginAccepted},
        {"another server", "p2p.example.org", kPort, kCloudUser, kCloudPassword, kLoginRefused},
        {"a longer server", "p2p.example.net.", kPort, kCloudUser, kCloudPassword, kLoginRefused},
        {"no server", nullptr, kPort, kCloudUser, kCloudPassword, kLoginRefused},
        {"another port", kServer, 12001, kCloudUser, kCloudPassword, kLoginRefused},
        {"another user", kServer, kPort, "cloud-use", kCloudPassword, kLoginRefused},
        {"wrong password", kServer, kPort, kCloudUser, "cloud-test-pas", kLoginRefused},
        {"no password", kServer, kPort, kCloudUser, nullptr, kLoginRefused},
    };
    for (const LoginCase& c : cases) {
        SCOPED_TRACE(c.what);
        CoreEvents::clear();
        // Even a login that will be refused returns a positive number. The outcome is known only
        // from the event.
        EXPECT_GT(SKC_Login(core, c.server, c.port, 1, "", c.user, c.password, "3.0.0.0"), 0);
        std::vector<CoreEvent> events = delivered();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].code, c.event);
        EXPECT_EQ(events[0].user, kUser);
        EXPECT_EQ(events[0].value1, 0);
        EXPECT_EQ(events[0].value2, 0);
        EXPECT_EQ(events[0].dataAddress, nullptr);
        EXPECT_EQ(events[0].length, 0);
    }
}

TEST_F(SkarnSessionTest, TheLoginIsLoggedWithoutThePassword) {
    login();
    const int call = SkarnCoreCtl_FindLastCall("SKC_Login");
    ASSERT_GE(call, 0);
    // Position 0 is the instance and 1 the server, which makes 2 the port.
    EXPECT_EQ(SkarnCoreCtl_CallArg(call, 2), kPort);
    EXPECT_EQ(SkarnCoreCtl_CallArg(call, 3), 1);
    EXPECT_EQ(loggedRecord(call, "server"), textBytes(kServer));
    EXPECT_EQ(loggedRecord(call, "user"), textBytes(kCloudUser));
    EXPECT_EQ(loggedRecord(call, "version"), textBytes("3.0.0.0"));
    // The log holds a single byte 1 in place of the password's text.
    EXPECT_EQ(loggedRecord(call, "password"), std::vector<uint8_t>{1});
    EXPECT_EQ(describeCall(call).find(kCloudPassword), std::string::npos);
}

TEST_F(SkarnSessionTest, LogoutSucceedsOnlyWhileLoggedIn) {
    EXPECT_EQ(SKC_Logout(core), 1);
    SKC_Login(core, kServer, kPort, 1, "", kCloudUser, "wrong", "3.0.0.0");
    EXPECT_EQ(SKC_Logout(core), 1); // a refused login logs nobody in
    login();
    // Nothing waits for the login's event here, so the login has to count before its answer is
    // collected.
    EXPECT_EQ(SKC_Logout(core), 0);
    EXPECT_EQ(SKC_Logout(core), 1);
    EXPECT_EQ(delivered().size(), 2u); // the two logins' answers, nothing for the logouts
}

TEST_F(SkarnSessionTest, ResetAndANewWorldEndTheLogin) {
    login();
    SkarnCoreCtl_Reset();
    EXPECT_EQ(SKC_Logout(core), 1);
    // The reset ended the first login. Without a new one, the logout after loading the world would
    // return 1 whatever the load did.
    login();
    ASSERT_EQ(SkarnCoreCtl_LoadWorld(nullptr), 1);
    EXPECT_EQ(SKC_Logout(core), 1);
}

TEST_F(SkarnSessionTest, TheCameraListIsOneLinePerCameraAndStaysValidAfterItsEvent) {
    const std::string expected = "CAM-FRONT-0001;PEER-1001-FRONT;Front door\n"
                                 "CAM-YARD-0002;PEER-1002-YARD;Yard\n"
                                 "CAM-GARAGE-0003;PEER-1003-GARAGE;Garage\n";
    // The list is given without a login.
    EXPECT_EQ(SKC_GetCamList(core), 0);
    std::vector<CoreEvent> events = delivered();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].code, kCameraList);
    // The length counts the closing zero byte: the three lines take 42, 34 and 40 characters, so
    // 117 is reported.
    ASSERT_EQ(events[0].length, int(expected.size() + 1));
    // Read after the event returned: the core still holds the text.
    EXPECT_EQ(std::string(events[0].dataAddress), expected);
    EXPECT_EQ(events[0].dataAddress[expected.size()], '\0');
}

TEST_F(SkarnSessionTest, AWorldWithoutCamerasListsAnEmptyText) {
    ASSERT_EQ(SkarnCoreCtl_LoadWorldText("[cloud]\nserver = s\nport = 1\n"), 1);
    SKC_GetCamList(core);
    std::vector<CoreEvent> events = delivered();
    ASSERT_EQ(events.size(), 1u);
    // An empty list is still a text, made of its closing zero byte alone, with a valid pointer. A
    // login's answer, by contrast, has a null pointer and length 0.
    EXPECT_EQ(events[0].length, 1);
    ASSERT_NE(events[0].dataAddress, nullptr);
    EXPECT_EQ(events[0].dataAddress[0], '\0');
}

TEST_F(SkarnSessionTest, ALiveViewNeedsAKnownCameraPeer) {
    char data[4] = {};
    EXPECT_EQ(SKC_StartPlay(core, 0, "PEER-UNKNOWN", 0, "", data), -1);
    // One character short of the front camera's peer: only the whole name matches.
    EXPECT_EQ(SKC_StartPlay(core, 0, "PEER-1001-FRON", 0, "", data), -1);
    EXPECT_EQ(SKC_StartPlay(core, 0, nullptr, 0, "", data), -1);
    const int live = SKC_StartPlay(core, 2, kFrontPeer, 7, "", data);
    EXPECT_GT(live, 0);
    const int call = SkarnCoreCtl_FindLastCall("SKC_StartPlay");
    EXPECT_EQ(loggedRecord(call, "text"), textBytes(kFrontPeer));
    EXPECT_EQ(SkarnCoreCtl_CallArg(call, 1), 2);
    EXPECT_EQ(SkarnCoreCtl_CallArg(call, 3), 7);
    // The log keeps the pointer itself as a number, so it is compared with the address of the
    // buffer, not with its contents.
    EXPECT_EQ(SkarnCoreCtl_CallArg(call, 5), (long long)(uintptr_t)data);

    EXPECT_EQ(SKC_StopPlay(core, live), 0);
    EXPECT_EQ(SKC_StopPlay(core, live), 1);
    EXPECT_TRUE(delivered().empty());
}

TEST_F(SkarnSessionTest, AudioAndVolumeBelongToALiveView) {
    const int live = SKC_StartPlay(core, 0, kYardPeer, 0, "", nullptr);
    ASSERT_GT(live, 0);
    // A new view starts at volume 50.
    EXPECT_EQ(SKC_PlayerGetVolume(core, live), 50);
    EXPECT_EQ(SKC_PlayerSetAudioState(core, live, 1), 0);
    EXPECT_EQ(SKC_PlayerSetAudioState(core, live, 0), 0);

    struct VolumeCase {
        int volume;
        int result;
        int kept;
    };
    // The rows build on each other: 101 and -1 are refused with 1 and leave the 100 set by the row
    // before them. Reordering the rows changes the values expected in `kept`.
    const VolumeCase cases[] = {{0, 0, 0}, {100, 0, 100}, {101, 1, 100}, {-1, 1, 100}, {40, 0, 40}};
    for (const VolumeCase& c : cases) {
        SCOPED_TRACE(c.volume);
        EXPECT_EQ(SKC_PlayerSetVolume(core, live, c.volume), c.result);
        EXPECT_EQ(SKC_PlayerGetVolume(core, live), c.kept);
    }

    const int other = SKC_Create(); // a live view of one instance is unknown to another
    for (int unknown : {live + 100, 0}) {
        EXPECT_EQ(SKC_PlayerSetAudioState(core, unknown, 1), 1);
        EXPECT_EQ(SKC_PlayerSetVolume(core, unknown, 10), 1);
        // 0 to 100 are real volumes, so an unknown view is reported as -1 here, while the setters
        // report it as 1.
        EXPECT_EQ(SKC_PlayerGetVolume(core, unknown), -1);
    }
    EXPECT_EQ(SKC_PlayerGetVolume(other, live), -1);
    SKC_StopPlay(core, live);
    EXPECT_EQ(SKC_PlayerGetVolume(core, live), -1);
    SKC_Release(other);
}

TEST_F(SkarnSessionTest, PtzCommandsAreLoggedAndAnsweredZero) {
    const int live = SKC_StartPlay(core, 0, kFrontPeer, 0, "", nullptr);
    EXPECT_EQ(SKC_PTZCtrl(core, live, 30, 5), 0);
    // No view has been started under 999, yet the command is logged and answered like the first.
    EXPECT_EQ(SKC_PTZCtrl(core, 999, 8, 0), 0);
    ASSERT_EQ(SkarnCoreCtl_CountCalls("SKC_PTZCtrl"), 2);
    const int call = SkarnCoreCtl_FindLastCall("SKC_PTZCtrl");
    // The two commands were made back to back, so the earlier one sits directly before the last in
    // the log. A logged call between them would break this.
    EXPECT_EQ(SkarnCoreCtl_CallArg(call - 1, 1), live);
    EXPECT_EQ(SkarnCoreCtl_CallArg(call - 1, 2), 30);
    EXPECT_EQ(SkarnCoreCtl_CallArg(call - 1, 3), 5);
    EXPECT_EQ(SkarnCoreCtl_CallArg(call, 2), 8);
}

struct PipeCase {
    const char* what;
    const char* peer;
    const char* service;
    int event;
};

TEST_F(SkarnSessionTest, APipeOpensToAWorldCameraOnTheCommandServiceOnly) {
    const PipeCase cases[] = {
        {"camera and command service", kFrontPeer, "IPCCMP", kPipeOpened},
        {"another service", kFrontPeer, "IPCAM", kPipeRefused},
        {"no service", kFrontPeer, nullptr, kPipeRefused},
        {"unknown peer", "PEER-9999", "IPCCMP", kPipeRefused},
        {"a camera key is no peer", kFrontKey, "IPCCMP", kPipeRefused},
    };
    for (const PipeCase& c : cases) {
        SCOPED_TRACE(c.what);
        CoreEvents::clear();
        const int pipe = SKC_CreateDataPipe(core, kPipeData, c.peer, 0, "", c.service);
        // A refused pipe gets a handle too, and that handle must be released like an open one: the
        // first release gives 0, a repeated one 1.
        EXPECT_GT(pipe, 0);
        std::vector<CoreEvent> events = delivered();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].code, c.event);
        EXPECT_EQ(events[0].user, kUser);
        EXPECT_EQ(SKC_ReleaseDataPipe(core, pipe), 0);
        EXPECT_EQ(SKC_ReleaseDataPipe(core, pipe), 1);
    }
    const int call = SkarnCoreCtl_FindLastCall("SKC_CreateDataPipe");
    EXPECT_EQ(SkarnCoreCtl_CallArg(call, 1), kPipeData);
    // The last call logged is that of the table's last row, which passes the camera's key as the
    // peer. A row added at the end changes what is expected here.
    EXPECT_EQ(loggedRecord(call, "peer"), textBytes(kFrontKey));
    EXPECT_EQ(loggedRecord(call, "service"), textBytes("IPCCMP"));
}

TEST_F(SkarnSessionTest, AnUnknownInstanceIsRefusedAndAnswersNothing) {
    const int unknown = core + 1000;
    EXPECT_EQ(SKC_SetCallback(unknown, CoreEvents::receive, nullptr), -1);
    // Server and account are right, so only the handle can cause the refusal.
    EXPECT_EQ(SKC_Login(unknown, kServer, kPort, 1, "", kCloudUser, kCloudPassword, "3.0.0.0"), -1);
    // Logout reports an unknown instance with 1, the same value as for nobody logged in, while the
    // other calls give -1.
    EXPECT_EQ(SKC_Logout(unknown), 1);
    EXPECT_EQ(SKC_GetCamList(unknown), -1);
    EXPECT_EQ(SKC_StartPlay(unknown, 0, kFrontPeer, 0, "", nullptr), -1);
    EXPECT_EQ(SKC_CreateDataPipe(unknown, kPipeData, kFrontPeer, 0, "", "IPCCMP"), -1);
    EXPECT_EQ(SKC_Release(unknown), -1);
    EXPECT_TRUE(delivered().empty());
}

} // namespace
