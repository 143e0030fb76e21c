// Camera commands go over the listed pipe of their device key; asking for another key closes
// and forgets every listed pipe first, and a failed open leaves nothing listed.
#include <cstring>
#include <memory>
#include <string>

#include "tests/skarn/skarn_fixture.h"

namespace {

// Each test sends through check() and then reads the core's call log, so a later step can compare
// pipe numbers and count opens and releases.
class SkarnCommandPipes : public SkarnTest {
protected:
    // Works on copies because the operation takes non-const pointers, which keeps front and yard
    // unchanged between calls. The answer is 1 when the command went through and 0 when no pipe
    // could be opened.
    int check(const QUORVIN_DEVICEINFO& device, const WorldCamera& camera) {
        QUORVIN_DEVICEINFO copy = device;
        std::string user = camera.user;
        std::string password = camera.password;
        return plugin.Quorvin_KvrNetCheckUserAcount(&copy, &user[0], &password[0]);
    }

    // The pipe the last message went over.
    long long lastSendPipe() {
        // Argument 1 of a send is the pipe. The next send replaces this answer, so a test that
        // compares two pipes must store the first one before sending again.
        return SkarnCoreCtl_CallArg(SkarnCoreCtl_FindLastCall("SKC_DataPipeSend"), 1);
    }

    const QUORVIN_DEVICEINFO front = deviceInfo(kFrontCamera);
    const QUORVIN_DEVICEINFO yard = deviceInfo(kYardCamera);
};

} // namespace

TEST_F(SkarnCommandPipes, CommandsToOneKeyShareOnePipe) {
    ASSERT_EQ(check(front, kFrontCamera), 1);
    const long long pipe = lastSendPipe();
    QUORVIN_DEVICEINFO copy = front;
    QUORVIN_KVR_NET_MONTHRECORDINFO record = {2024, 3, {}};
    // A different operation between the two checks shows that the pipe is chosen by key and not by
    // kind of command.
    ASSERT_EQ(plugin.Quorvin_KvrNetGetMonthRecord(&copy, &record), 1);
    ASSERT_EQ(check(front, kFrontCamera), 1);
    EXPECT_EQ(lastSendPipe(), pipe);
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_CreateDataPipe"), 1);
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_ReleaseDataPipe"), 0);
}

TEST_F(SkarnCommandPipes, AnotherKeyReleasesTheListedPipeBeforeOpeningItsOwn) {
    ASSERT_EQ(check(front, kFrontCamera), 1);
    const long long frontPipe = lastSendPipe();
    ASSERT_EQ(check(yard, kYardCamera), 1);
    const long long yardPipe = lastSendPipe();
    EXPECT_NE(yardPipe, frontPipe);

    // Only one release has happened by now, so the last one in the log is that of the front's
    // pipe.
    const int release = SkarnCoreCtl_FindLastCall("SKC_ReleaseDataPipe");
    ASSERT_GE(release, 0);
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_ReleaseDataPipe"), 1);
    EXPECT_EQ(SkarnCoreCtl_CallArg(release, 0), core);
    EXPECT_EQ(SkarnCoreCtl_CallArg(release, 1), frontPipe);
    // Log positions grow with time, and the last open is the yard's, so a smaller position means
    // the release came first.
    EXPECT_LT(release, SkarnCoreCtl_FindLastCall("SKC_CreateDataPipe"));

    // And back: the yard's pipe goes, the front's is opened anew.
    ASSERT_EQ(check(front, kFrontCamera), 1);
    EXPECT_EQ(SkarnCoreCtl_CallArg(SkarnCoreCtl_FindLastCall("SKC_ReleaseDataPipe"), 1), yardPipe);
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_CreateDataPipe"), 3);
}

TEST_F(SkarnCommandPipes, AFailedOpenLeavesNothingListed) {
    ASSERT_EQ(check(front, kFrontCamera), 1);
    const long long frontPipe = lastSendPipe();
    const QUORVIN_DEVICEINFO nowhere = deviceInfo("CAM-NOWHERE", "PEER-NOWHERE");
    EXPECT_EQ(check(nowhere, kFrontCamera), 0);
    EXPECT_EQ(SkarnCoreCtl_CallArg(SkarnCoreCtl_FindLastCall("SKC_ReleaseDataPipe"), 1), frontPipe);
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_DataPipeSend"), 1) << "nothing sent without a pipe";

    // The refused pipe was not listed, and the front camera's is gone too.
    EXPECT_EQ(check(front, kFrontCamera), 1);
    // The three opens are the front's, the refused one and the front's again. Had the front's pipe
    // stayed listed there would be two; had the refused one been listed, the last check would have
    // released it and made two releases.
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_CreateDataPipe"), 3);
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_ReleaseDataPipe"), 1);
}

TEST_F(SkarnCommandPipes, KeysDifferingInCaseAreDifferentDevices) {
    ASSERT_EQ(check(front, kFrontCamera), 1);
    const QUORVIN_DEVICEINFO lowerCase = deviceInfo("cam-front-0001", kFrontCamera.peer);
    // The world's camera names itself by its own key: this reply names none.
    SkarnCoreCtl_QueueAnswer("SKC_DataPipeSend", 0, 0);
    OnCall reply("SKC_DataPipeSend", 2, [this] { deliverMessage(accountReply("", 0)); });
    ASSERT_EQ(check(lowerCase, kFrontCamera), 1);
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_CreateDataPipe"), 2);
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_ReleaseDataPipe"), 1);
}

TEST_F(SkarnCommandPipes, CommandPipesAreOpenedForTheCommandServiceOfThePeer) {
    ASSERT_EQ(check(yard, kYardCamera), 1);
    // Numeric arguments are read from the log by position, while the strings are fetched by name
    // as recorded bytes.
    const int open = SkarnCoreCtl_FindLastCall("SKC_CreateDataPipe");
    EXPECT_EQ(SkarnCoreCtl_CallArg(open, 0), core);
    EXPECT_EQ(SkarnCoreCtl_CallArg(open, 1), 20481);
    EXPECT_EQ(SkarnCoreCtl_CallArg(open, 3), 0);
    const Bytes peer = lastCallRecord("SKC_CreateDataPipe", "peer");
    EXPECT_EQ(std::string(peer.begin(), peer.end()), kYardCamera.peer);
    const Bytes text = lastCallRecord("SKC_CreateDataPipe", "text");
    EXPECT_TRUE(text.empty());
    const Bytes service = lastCallRecord("SKC_CreateDataPipe", "service");
    EXPECT_EQ(std::string(service.begin(), service.end()), "IPCCMP");
}

// A plain TEST that owns its object through a pointer, because the destructor has to run in the
// middle of the test.
TEST(SkarnCommandPipesAtDestruction, TheListedPipeIsReleasedBeforeTheCoreAndForgotten) {
    FreshCore fresh;
    auto sdk = std::make_unique<CSkarnSdk>();
    const int core = SkarnCoreCtl_LastInstance();
    QUORVIN_DEVICEINFO front = deviceInfo(kFrontCamera);
    char user[] = "admin";
    char password[] = "front-test-pass";
    ASSERT_EQ(sdk->Quorvin_KvrNetCheckUserAcount(&front, user, password), 1);
    const long long pipe = SkarnCoreCtl_CallArg(SkarnCoreCtl_FindLastCall("SKC_DataPipeSend"), 1);
    sdk.reset();

    const int release = SkarnCoreCtl_FindLastCall("SKC_ReleaseDataPipe");
    // Names are matched whole: the pipe release does not count as a core release, or the count
    // below would be 2.
    const int coreRelease = SkarnCoreCtl_FindLastCall("SKC_Release");
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_ReleaseDataPipe"), 1);
    EXPECT_EQ(SkarnCoreCtl_CallArg(release, 1), pipe);
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_Release"), 1);
    EXPECT_EQ(SkarnCoreCtl_CallArg(coreRelease, 0), core);
    EXPECT_LT(release, coreRelease);

    // A new object finds nothing listed.
    CSkarnSdk next;
    // The same key is used again, so a list that outlived the first object would show as a missing
    // second open. The release count is read while this object still lives, before its own
    // destructor runs.
    ASSERT_EQ(next.Quorvin_KvrNetCheckUserAcount(&front, user, password), 1);
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_CreateDataPipe"), 2);
    EXPECT_EQ(SkarnCoreCtl_CountCalls("SKC_ReleaseDataPipe"), 1);
}
