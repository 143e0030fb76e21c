// The cloud sections of a world file: what a loaded world gives the service, and the lines
// that refuse a file.
#include "skarn_fixture.h"

namespace {

// Loads world files from text and checks that the service answers from the new world, or that a
// refused file leaves the old one in force. The loader's result says whether the text was taken.
// After that, the evidence comes from ordinary logins, camera lists and pipe queries made through
// the fixture's instance, which stays usable when the world changes.
class SkarnWorldTest : public SkarnCoreTest {};

// Holds the cases a loader could get wrong: two accounts, a key of the full 19 characters, and two
// recordings lines for one month whose days must be merged.
const char kCloudWorld[] = R"(
[cloud]
server = cloud.test
port = 7000
account = first | one
account = second | two

[cloud-camera]
key = 1234567890123456789
peer = P-A
name = A
recordings = 2025-12 | 1
recordings = 2025-12 | 31 2

[cloud-camera]
key = K-B
peer = P-B
name = B
)";

TEST_F(SkarnWorldTest, ALoadedWorldIsTheOneTheServiceAnswersFrom) {
    ASSERT_EQ(SkarnCoreCtl_LoadWorldText(kCloudWorld), 1);
    SKC_Login(core, "cloud.test", 7000, 1, "", "second", "two", "3.0.0.0");
    SKC_Login(core, kServer, kPort, 1, "", kCloudUser, kCloudPassword, "3.0.0.0");
    SKC_GetCamList(core);
    std::vector<CoreEvent> events = delivered();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].code, kLoginAccepted);
    EXPECT_EQ(events[1].code, kLoginRefused); // the built-in cloud is gone
    EXPECT_EQ(std::string(events[2].dataAddress), "1234567890123456789;P-A;A\nK-B;P-B;B\n");

    CoreEvents::clear();
    const int pipe = openPipe("P-A"); // a key that fills its 19 characters
    // The query names no camera, yet the reply is expected to carry the key of the camera behind
    // the pipe.
    std::vector<uint8_t> query = pipeMessage("", 0x90006, 0, 40);
    putWord(query, 40, 2025);
    putWord(query, 44, 12);
    SKC_DataPipeSend(core, pipe, reinterpret_cast<const char*>(query.data()), 80);
    // The key takes bytes 0 to 18 and leaves byte 19 zero, just before the command at 20.
    std::vector<uint8_t> expected = pipeMessage("1234567890123456789", 0x90006, 0, 40);
    putWord(expected, 40, 2025);
    putWord(expected, 44, 12);
    // Day d is flagged in byte 47 + d, so day 31 lands in byte 78 of the 80.
    expected[48] = expected[49] = expected[78] = 1; // days 1, 2 and 31 of both lines
    events = delivered();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].data, expected);
}

// Each text breaks one rule, so the row's label names the reason for its refusal.
struct BadWorld {
    const char* what;
    const char* text;
};

TEST_F(SkarnWorldTest, ABadCloudLineRefusesTheWholeFile) {
    const BadWorld cases[] = {
        {"two clouds", "[cloud]\nserver = a\nport = 1\n[cloud]\nserver = b\nport = 2\n"},
        {"a cloud without a port", "[cloud]\nserver = a\n"},
        {"a cloud without a server", "[cloud]\nport = 1\n"},
        {"port 0", "[cloud]\nserver = a\nport = 0\n"},
        {"an unknown cloud key", "[cloud]\nserver = a\nport = 1\nregion = x\n"},
        {"a camera without a peer", "[cloud-camera]\nkey = K\n"},
        {"a camera without a key", "[cloud-camera]\npeer = P\n"},
        {"a key of 20 characters", "[cloud-camera]\nkey = 12345678901234567890\npeer = P\n"},
        {"a peer holding ';'", "[cloud-camera]\nkey = K\npeer = P;Q\n"},
        {"a name holding ';'", "[cloud-camera]\nkey = K\npeer = P\nname = a;b\n"},
        {"a camera user of 9 characters",
         "[cloud-camera]\nkey = K\npeer = P\naccount = ninechars | x\n"},
        {"a camera password of 40 characters",
         "[cloud-camera]\nkey = K\npeer = P\n"
         "account = u | 1234567890123456789012345678901234567890\n"},
        {"month 13", "[cloud-camera]\nkey = K\npeer = P\nrecordings = 2024-13 | 1\n"},
        {"a month without its year", "[cloud-camera]\nkey = K\npeer = P\nrecordings = 03 | 1\n"},
        {"day 32", "[cloud-camera]\nkey = K\npeer = P\nrecordings = 2024-03 | 32\n"},
        {"day 0", "[cloud-camera]\nkey = K\npeer = P\nrecordings = 2024-03 | 0\n"},
        {"recordings without days column",
         "[cloud-camera]\nkey = K\npeer = P\nrecordings = 2024-03\n"},
        {"an unknown camera key", "[cloud-camera]\nkey = K\npeer = P\nmodel = x\n"},
    };
    testing::internal::CaptureStderr(); // each refusal says why; none of it matters here
    for (const BadWorld& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(SkarnCoreCtl_LoadWorldText(c.text), 0);
    }
    testing::internal::GetCapturedStderr();
    // No row may have replaced the world, not even in part, or this login would be refused.
    login(); // the built-in world still answers
    EXPECT_EQ(delivered()[0].code, kLoginAccepted);
}

} // namespace
