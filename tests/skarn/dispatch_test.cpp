// Every core event the plug-in knows becomes its last error; a signalling one ends a waiting
// request of its own kind, which is judged by that code, and no request of another kind.
#include <future>
#include <ostream>

#include "tests/skarn/skarn_fixture.h"

namespace {

enum class Request { Login, CameraList, PipeOpen };

struct EventCase {
    int code;
    bool signals;
    Request answers;
};

const EventCase kRecordedEvents[] = {
    {0x10001, true, Request::Login},       {0x10002, true, Request::Login},
    {0x10010, false, Request::Login},      {0x10011, true, Request::Login},
    {0x10012, false, Request::Login},      {0x10020, true, Request::Login},
    {0x10021, false, Request::Login},      {0x10022, false, Request::Login},
    {0x10023, true, Request::Login},       {0x10030, true, Request::Login},
    {0x11001, false, Request::CameraList}, {0x11002, false, Request::CameraList},
    {0x11003, false, Request::CameraList}, {0x11004, true, Request::CameraList},
    {0x11005, true, Request::CameraList},  {0x15001, false, Request::PipeOpen},
    {0x15002, true, Request::PipeOpen},    {0x15003, true, Request::PipeOpen},
    {0x15004, true, Request::PipeOpen},
};

// Neighbours of the known codes, and numbers that mean something elsewhere.
const int kIgnoredEvents[] = {0,       1,       -1,      0x10000, 0x10003, 0x10013,
                              0x10031, 0x11000, 0x11006, 0x15000, 0x15006, 0x5000,
                              0x5002,  0x20129, 0x30014, 0x90006, 0x1008};

const char kListText[] = "CAM-FRONT-0001;PEER-1001-FRONT;Front door\n";
char gUser[] = "cloud-user";
char gPassword[] = "cloud-test-pass";

// How a request of one kind is started and when it counts as a success.
struct RequestKind {
    Request kind;
    const char* name;
    const char* coreCall; // made after the request noted what came before it
    int successCode;
};

const RequestKind kRequestKinds[] = {
    {Request::Login, "Login", "SKC_Login", 0x10001},
    {Request::CameraList, "CameraList", "SKC_GetCamList", 0x11004},
    {Request::PipeOpen, "PipeOpen", "SKC_CreateDataPipe", 0x15003},
};

// Named in test listings by its kind alone.
void PrintTo(const RequestKind& kind, std::ostream* out) {
    *out << kind.name;
}

// True when the request succeeded: the scripted login handle, the list text, the pipe handle.
bool runRequest(CSkarnSdk& sdk, Request kind) {
    switch (kind) {
    case Request::Login: {
        QUORVIN_KVR_NET_DEVICE_INFO info;
        return sdk.Quorvin_KvrNetLogin(nullptr, 0, gUser, gPassword, &info) == 501;
    }
    case Request::CameraList:
        return sdk.Quorvin_KvrNetGetRemoteDevList() == kListText;
    case Request::PipeOpen:
        return sdk.CreateDataPipe("PEER-1001-FRONT", 0, "", "IPCCMP") == 601;
    }
    return false;
}

class SkarnDispatch : public SkarnTest {};

class SkarnEventWaits : public SkarnTest, public ::testing::WithParamInterface<RequestKind> {
protected:
    SkarnEventWaits() { silenceCore(); }

    // A new object (nothing recorded yet) waits in a request; `code` arrives, then the
    // request's own success answer. A code that ends the request decides it, and the success
    // answer that follows finds no request; any other code leaves it to the success answer.
    void check(int code, bool ends) {
        const RequestKind& request = GetParam();
        CSkarnSdk sdk;
        const int calls = SkarnCoreCtl_CountCalls(request.coreCall);
        std::future<bool> succeeded =
            std::async(std::launch::async, [&] { return runRequest(sdk, request.kind); });
        ASSERT_TRUE(waitForCalls(request.coreCall, calls + 1));
        sdk.Callback(0, code, 0, 0, kListText, int(sizeof(kListText)));
        sdk.Callback(0, request.successCode, 0, 0, kListText, int(sizeof(kListText)));
        if (ends) {
            EXPECT_EQ(succeeded.get(), code == request.successCode) << "the event did not end it";
        } else {
            EXPECT_TRUE(succeeded.get()) << "the event ended the wait";
        }
    }
};

} // namespace

TEST_F(SkarnDispatch, EveryRecordedCodeBecomesTheLastError) {
    for (const EventCase& event : kRecordedEvents) {
        deliver(event.code, kListText, int(sizeof(kListText)));
        EXPECT_EQ(plugin.Quorvin_KvrNetGetLastError(), unsigned(event.code))
            << std::hex << event.code;
    }
}

TEST_F(SkarnDispatch, UnknownCodesLeaveTheLastErrorAsItWas) {
    deliver(kQuietSessionEvent);
    for (int code : kIgnoredEvents) {
        deliver(code, kListText, int(sizeof(kListText)));
        EXPECT_EQ(plugin.Quorvin_KvrNetGetLastError(), unsigned(kQuietSessionEvent))
            << std::hex << code;
    }
}

TEST_P(SkarnEventWaits, ASignallingCodeOfTheRequestsKindEndsItAndNoOtherCodeDoes) {
    for (const EventCase& event : kRecordedEvents) {
        SCOPED_TRACE(::testing::Message() << std::hex << event.code);
        check(event.code, event.signals && event.answers == GetParam().kind);
    }
}

TEST_P(SkarnEventWaits, UnknownCodesDoNotEndIt) {
    for (int code : kIgnoredEvents) {
        SCOPED_TRACE(::testing::Message() << std::hex << code);
        check(code, false);
    }
}

INSTANTIATE_TEST_SUITE_P(EachRequest, SkarnEventWaits, ::testing::ValuesIn(kRequestKinds),
                         [](const ::testing::TestParamInfo<RequestKind>& row) {
                             return std::string(row.param.name);
                         });
