// The cloud core's events: scripted answers and raised events, delivered only on the
// service's thread, per instance, and never after SKC_Release.
#include <atomic>
#include <cstring>
#include <future>

#include "skarn_fixture.h"
#include "tests/support/hold_gate.h"
#include "thread_end_witness.h"

namespace {

class SkarnEventTest : public SkarnCoreTest {
protected:
    int loginWithWrongPassword() {
        return SKC_Login(core, kServer, kPort, 1, "", kCloudUser, "wrong", "3.0.0.0");
    }
};

TEST_F(SkarnEventTest, AQueuedAnswerReplacesTheWorldsForOneCall) {
    ASSERT_EQ(SkarnCoreCtl_QueueAnswer("SKC_Login", kLoginRefused, 0), 1);
    // The two calls are identical, so the differing codes can only come from the queue: the first
    // login uses up the refusal, the second is judged by the world.
    login();
    login();
    std::vector<CoreEvent> events = delivered();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].code, kLoginRefused);
    EXPECT_EQ(events[1].code, kLoginAccepted);
    EXPECT_EQ(SKC_Logout(core), 0); // the second one logged in
}

TEST_F(SkarnEventTest, AnAnswerOfCodeZeroIsNoAnswerAtAll) {
    SkarnCoreCtl_QueueAnswer("SKC_Login", 0, 0);
    SkarnCoreCtl_QueueAnswer("SKC_GetCamList", 0, 0);
    SkarnCoreCtl_QueueAnswer("SKC_CreateDataPipe", 0, 0);
    // Only the event is suppressed. The calls still return what they normally do: a positive
    // number, 0 and a positive pipe handle.
    EXPECT_GT(login(), 0);
    EXPECT_EQ(SKC_GetCamList(core), 0);
    EXPECT_GT(SKC_CreateDataPipe(core, kPipeData, kFrontPeer, 0, "", "IPCCMP"), 0);
    EXPECT_TRUE(delivered().empty());
    EXPECT_EQ(SKC_Logout(core), 1); // an unanswered login logs nobody in
}

TEST_F(SkarnEventTest, AScriptedCodeDecidesTheOutcome) {
    SkarnCoreCtl_QueueAnswer("SKC_Login", kLoginAccepted, 0);
    // The world would refuse this password, so both the accepted event and the successful logout
    // below follow from the scripted code.
    loginWithWrongPassword();
    EXPECT_EQ(delivered()[0].code, kLoginAccepted);
    EXPECT_EQ(SKC_Logout(core), 0);

    // A refused pipe to a world camera carries nothing and gets no alarm.
    SkarnCoreCtl_QueueAnswer("SKC_CreateDataPipe", kPipeRefused, 0);
    // Drops the login's event, so that delivered()[0] is the pipe's answer.
    CoreEvents::clear();
    const int pipe = SKC_CreateDataPipe(core, kPipeData, kFrontPeer, 0, "", "IPCCMP");
    EXPECT_EQ(delivered()[0].code, kPipeRefused);
    EXPECT_EQ(SkarnCoreCtl_PushAlarm(core, kFrontKey, nullptr, 0), 0);
    EXPECT_EQ(SKC_DataPipeSend(core, pipe, "x", 1), -1);
}

TEST_F(SkarnEventTest, AScriptedCodeCarriesWhatTheWorldsAnswerWould) {
    SkarnCoreCtl_QueueAnswer("SKC_GetCamList", 0x11005, 0);
    SKC_GetCamList(core);
    // openPipe waits for delivery and then clears the inbox, which also removes the camera list
    // event. Only the two sends are counted below.
    const int pipe = openPipe(kFrontPeer);
    SkarnCoreCtl_QueueAnswer("SKC_DataPipeSend", 0x15005, 0);
    // 40 bytes of header and 40 of payload make the 80 bytes sent. The payload starts with the
    // year at offset 40 and the month at 44.
    std::vector<uint8_t> query = pipeMessage(kFrontKey, 0x90006, 0, 40);
    putWord(query, 40, 2024);
    putWord(query, 44, 3);
    SKC_DataPipeSend(core, pipe, reinterpret_cast<const char*>(query.data()), 80);
    // One queued answer serves one call, so the second send needs its own.
    SkarnCoreCtl_QueueAnswer("SKC_DataPipeSend", 0x15005, 0);
    SKC_DataPipeSend(core, pipe, "short", 5); // the camera has no reply to carry
    std::vector<CoreEvent> events = delivered();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].code, 0x15005);
    EXPECT_EQ(events[0].length, 80);
    // The code is the scripted one but the bytes are the camera's reply: putWord stores the low
    // byte first, so command 0x90006 puts 0x06 at offset 20.
    EXPECT_EQ(events[0].data[20], 0x06);
    EXPECT_EQ(events[1].code, 0x15005);
    EXPECT_EQ(events[1].dataAddress, nullptr);
    EXPECT_EQ(events[1].length, 0);
}

TEST_F(SkarnEventTest, ALateAnswerComesAfterLaterOnes) {
    SkarnCoreCtl_QueueAnswer("SKC_Login", kLoginAccepted, 1000);
    login();
    SKC_GetCamList(core);
    SkarnCoreCtl_RaiseEvent(core, 0x10010, nullptr, 0, 0);
    std::vector<CoreEvent> events = delivered();
    ASSERT_EQ(events.size(), 3u);
    // The login was called first, yet its delayed answer comes last and does not hold up the other
    // two.
    EXPECT_EQ(events[2].code, kLoginAccepted);
    EXPECT_EQ(SKC_Logout(core), 0);
}

TEST_F(SkarnEventTest, TheAnswerDelayHoldsUntilReset) {
    SkarnCoreCtl_SetAnswerDelay(1000);
    SkarnCoreCtl_HoldClock(1); // the event is due first however long the login takes
    login();
    SkarnCoreCtl_RaiseEvent(core, 0x10010, nullptr, 0, 0);
    SkarnCoreCtl_HoldClock(0);
    std::vector<CoreEvent> events = delivered();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].code, 0x10010);
    EXPECT_EQ(events[1].code, kLoginAccepted);

    SkarnCoreCtl_Reset();
    CoreEvents::clear();
    login();
    SkarnCoreCtl_RaiseEvent(core, 0x10010, nullptr, 0, 1000);
    events = delivered();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].code, kLoginAccepted);
}

TEST_F(SkarnEventTest, OnlyFunctionsThatAnswerTakeAQueuedAnswer) {
    EXPECT_EQ(SkarnCoreCtl_QueueAnswer("SKC_Logout", kLoginAccepted, 0), 0);
    EXPECT_EQ(SkarnCoreCtl_QueueAnswer("SKC_Missing", kLoginAccepted, 0), 0);
    EXPECT_EQ(SkarnCoreCtl_QueueAnswer(nullptr, kLoginAccepted, 0), 0);
    // Code 0 would silence the login, so an answer that survived the reset would show as a missing
    // event.
    SkarnCoreCtl_QueueAnswer("SKC_Login", 0, 0);
    SkarnCoreCtl_Reset(); // drops it
    login();
    EXPECT_EQ(delivered().size(), 1u);
}

TEST_F(SkarnEventTest, AScriptedResultKeepsTheServiceOut) {
    ASSERT_EQ(SkarnCoreCtl_QueueResult("SKC_Login", -1), 1);
    ASSERT_EQ(SkarnCoreCtl_QueueResult("SKC_StartPlay", 77), 1);
    SkarnCoreCtl_QueueAnswer("SKC_Login", 0x10030, 0);
    EXPECT_EQ(login(), -1);
    // The peer is unknown to the world, which alone would give -1. The queued 77 hides that for
    // one call, and the next call gets the real result.
    EXPECT_EQ(SKC_StartPlay(core, 0, "no such peer", 0, "", nullptr), 77);
    EXPECT_EQ(SKC_StartPlay(core, 0, "no such peer", 0, "", nullptr), -1);
    EXPECT_TRUE(delivered().empty());
    EXPECT_EQ(SKC_Logout(core), 1);

    EXPECT_GT(login(), 0); // the queued answer waited for a call the service answers
    std::vector<CoreEvent> events = delivered();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].code, 0x10030);

    EXPECT_EQ(SkarnCoreCtl_SetResult("SKC_Missing", 0), 0);
    EXPECT_EQ(SkarnCoreCtl_SetResult("SKC_Create", 0), 1);
    EXPECT_EQ(SKC_Create(), 0);
}

// Pointer, bytes and length are set independently, so a row can pair a null pointer with length 7
// or real bytes with length -3. When withData is true and length is positive, length must equal
// data.size(), because receive() copies that many bytes.
struct RaisedCase {
    const char* what;
    int code;
    std::vector<uint8_t> data;
    bool withData;
    int length;
};

TEST_F(SkarnEventTest, RaisedEventsArriveWithTheLengthGiven) {
    const RaisedCase cases[] = {
        {"a short pipe message", kPipeData, std::vector<uint8_t>(10, 0x7a), true, 10},
        {"a command word only", 0x15005, std::vector<uint8_t>(24, 0x01), true, 24},
        {"data of length 0", kPipeData, {1, 2, 3}, true, 0},
        {"a negative length", kPipeData, {1, 2, 3}, true, -3},
        {"no data", 0x10011, {}, false, 7},
        {"an unknown code", 0x7fffffff, {9}, true, 1},
    };
    for (const RaisedCase& c : cases) {
        SCOPED_TRACE(c.what);
        CoreEvents::clear();
        ASSERT_EQ(SkarnCoreCtl_RaiseEvent(core, c.code, c.withData ? c.data.data() : nullptr,
                                          c.length, 0),
                  1);
        std::vector<CoreEvent> events = delivered();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].code, c.code);
        EXPECT_EQ(events[0].user, kUser);
        EXPECT_EQ(events[0].length, c.length);
        EXPECT_EQ(events[0].dataAddress != nullptr, c.withData);
        // receive() copies nothing for a length of 0 or below, so those rows would compare an
        // empty vector with three bytes. The row without data passes the check because both sides
        // are empty.
        if (c.length > 0) {
            EXPECT_EQ(events[0].data, c.data);
        }
    }
    EXPECT_EQ(SkarnCoreCtl_RaiseEvent(core + 1000, kPipeData, nullptr, 0, 0), 0);
}

TEST_F(SkarnEventTest, EventsArriveOnTheServicesThreadNeverInsideTheirCall) {
    std::atomic<int> depth{0};
    std::atomic<bool> nested{false};
    std::atomic<bool> askedFromInside{false};
    // The hook holds references to locals of this test, and TearDown removes it only after they
    // are gone. All events must therefore be delivered before the test returns.
    CoreEvents::setDuring([&](const CoreEvent& event) {
        if (++depth > 1) {
            nested = true;
        }
        if (event.code == kLoginAccepted && !askedFromInside.exchange(true)) {
            SKC_GetCamList(core); // answered after this event, not inside it
            SkarnCoreCtl_RaiseEvent(core, 0x10010, nullptr, 0, 0);
        }
        --depth;
    });
    login();
    SkarnCoreCtl_RaiseEvent(core, 0x10012, nullptr, 0, 0);
    SKC_CreateDataPipe(core, kPipeData, kFrontPeer, 0, "", "IPCCMP");
    // Five events are due: login, 0x10012 and the opened pipe from this thread, camera list and
    // 0x10010 from inside the hook.
    ASSERT_TRUE(CoreEvents::waitFor(5));
    std::vector<CoreEvent> events = delivered();
    EXPECT_EQ(events.size(), 5u);
    EXPECT_FALSE(nested);
    for (const CoreEvent& event : events) {
        EXPECT_NE(event.thread, std::this_thread::get_id());
    }
}

TEST_F(SkarnEventTest, EachInstanceGetsItsOwnEventsWithItsOwnUserValue) {
    const int second = SKC_Create();
    ASSERT_GT(second, core);
    EXPECT_EQ(SkarnCoreCtl_LastInstance(), second);
    SKC_SetCallback(second, CoreEvents::receive, reinterpret_cast<void*>(0x2222));
    login();
    SKC_Login(second, kServer, kPort, 1, "", kCloudUser, "wrong", "3.0.0.0");
    std::vector<CoreEvent> events = delivered();
    ASSERT_EQ(events.size(), 2u);
    for (const CoreEvent& event : events) {
        EXPECT_EQ(event.code, event.user == kUser ? kLoginAccepted : kLoginRefused);
    }
    EXPECT_EQ(SKC_Logout(second), 1);

    EXPECT_EQ(SKC_Release(second), 0);
    EXPECT_EQ(SkarnCoreCtl_LastInstance(), second);
    EXPECT_EQ(SKC_Release(second), -1);
    EXPECT_EQ(SkarnCoreCtl_RaiseEvent(second, 0x10010, nullptr, 0, 0), 0);
    const int third = SKC_Create();
    EXPECT_NE(third, second); // a released handle is never handed out again
    SKC_Release(third);
}

TEST_F(SkarnEventTest, AnInstanceWithoutAnEventFunctionGetsNothing) {
    const int silent = SKC_Create();
    // The result 1 means the instance is known, not that anyone listens. An unknown handle gives
    // 0.
    EXPECT_EQ(SkarnCoreCtl_RaiseEvent(silent, 0x10010, nullptr, 0, 0), 1);
    SKC_SetCallback(core, nullptr, nullptr);
    SkarnCoreCtl_RaiseEvent(core, 0x10010, nullptr, 0, 0);
    EXPECT_TRUE(delivered().empty());
    SKC_Release(silent);
}

TEST_F(SkarnEventTest, ReleaseReturnsOnlyAfterTheRunningEventEndedAndDropsTheRest) {
    HoldGate gate;
    std::atomic<bool> finished{false};
    CoreEvents::setDuring([&](const CoreEvent& event) {
        if (event.code == 0x10010) {
            gate.arrive();
            finished = true;
        }
    });
    SkarnCoreCtl_RaiseEvent(core, 0x10010, nullptr, 0, 0);
    // Due while the first runs, and still queued when the release comes.
    SkarnCoreCtl_RaiseEvent(core, 0x10011, nullptr, 0, 0);
    SkarnCoreCtl_RaiseEvent(core, 0x10012, nullptr, 0, 600000);
    ASSERT_TRUE(gate.waitArrived());
    std::atomic<bool> sawFinished{false};
    std::future<int> released = std::async(std::launch::async, [&] {
        const int result = SKC_Release(core);
        sawFinished = finished.load();
        return result;
    });
    const bool returnedEarly = released.wait_for(kTimeForAFaultToShow) == std::future_status::ready;
    gate.open();
    EXPECT_EQ(released.get(), 0);
    EXPECT_FALSE(returnedEarly) << "Release returned while the event ran";
    EXPECT_TRUE(sawFinished);
    std::vector<CoreEvent> events = delivered(); // and the queued ones are gone
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].code, 0x10010);
}

TEST_F(SkarnEventTest, ReleaseFromInsideAnEventDropsTheRestWithoutWaitingForItself) {
    // Starts at a value that a successful release does not return, so the 0 below proves that the
    // call inside the event came back.
    std::atomic<int> released{1};
    CoreEvents::setDuring([&](const CoreEvent&) { released = SKC_Release(core); });
    SkarnCoreCtl_RaiseEvent(core, 0x10010, nullptr, 0, 0);
    SkarnCoreCtl_RaiseEvent(core, 0x10011, nullptr, 0, 200);
    // An event is recorded only after its hook has returned, so once one is in the inbox,
    // `released` has been written.
    ASSERT_TRUE(CoreEvents::waitFor(1));
    std::vector<CoreEvent> events = delivered();
    EXPECT_EQ(released, 0);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].code, 0x10010);
}

TEST_F(SkarnEventTest, ReleasingOneInstanceLeavesTheOthersEvents) {
    const int second = SKC_Create();
    SKC_SetCallback(second, CoreEvents::receive, reinterpret_cast<void*>(0x2222));
    // Raised first with the same delay, so it would be due before the other instance's event if
    // the release did not drop it.
    SkarnCoreCtl_RaiseEvent(second, 0x10010, nullptr, 0, 100);
    SkarnCoreCtl_RaiseEvent(core, 0x10011, nullptr, 0, 100);
    SKC_Release(second);
    std::vector<CoreEvent> events = delivered();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].user, kUser);
}

} // namespace

namespace {

// What an action saw of the call it ran inside.
struct InsideSeen {
    int runs = 0;
    int loginsLogged = 0;
    std::thread::id thread;
};

void noteInside(void* context) {
    InsideSeen& seen = *static_cast<InsideSeen*>(context);
    seen.runs += 1;
    seen.loginsLogged = SkarnCoreCtl_CountCalls("SKC_Login");
    seen.thread = std::this_thread::get_id();
}

} // namespace

TEST_F(SkarnEventTest, AnActionRunsInsideTheNextCallOfItsFunctionOnTheCallersThread) {
    InsideSeen seen;
    ASSERT_EQ(SkarnCoreCtl_RunInside("SKC_Login", noteInside, &seen), 1);
    EXPECT_EQ(SKC_GetCamList(core), 0);
    EXPECT_EQ(seen.runs, 0) << "another function's call";
    EXPECT_GT(login(), 0);
    EXPECT_EQ(seen.runs, 1);
    EXPECT_EQ(seen.loginsLogged, 1) << "the call was logged first";
    EXPECT_EQ(seen.thread, std::this_thread::get_id());
    login();
    EXPECT_EQ(seen.runs, 1) << "once";

    SkarnCoreCtl_RunInside("SKC_Login", noteInside, &seen);
    SkarnCoreCtl_Reset();
    login();
    EXPECT_EQ(seen.runs, 1) << "Reset dropped it";
    EXPECT_EQ(SkarnCoreCtl_RunInside(nullptr, noteInside, &seen), 0);
    EXPECT_EQ(SkarnCoreCtl_RunInside("SKC_Login", nullptr, &seen), 0);
}

// The plug-in releases its core before the host unloads the library: no thread may remain.
TEST_F(SkarnEventTest, ReleasingTheLastInstanceReturnsOnlyOnceTheServicesThreadHasEnded) {
    CoreEvents::setDuring([](const CoreEvent&) { ThreadEndWitness::enlist(); });
    ASSERT_EQ(SkarnCoreCtl_RaiseEvent(core, 0x10010, nullptr, 0, 0), 1);
    ASSERT_TRUE(CoreEvents::waitFor(1));
    EXPECT_EQ(SKC_Release(core), 0);
    ThreadEndWitness::callReturned();
    EXPECT_TRUE(ThreadEndWitness::endedBeforeTheCallReturned());
}
