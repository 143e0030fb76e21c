// The script: results and out-bytes a test sets, ahead of the world.
#include <cstring>
#include <functional>

#include "tav_fixture.h"

namespace {

// Sets answers through the control functions and then calls the libraries to see which answer
// wins. A queued answer is used before a standing one, and a scripted result of either kind
// replaces the simulated world for that call. Scripted out-bytes alone leave the world answering
// and are laid over what it wrote. Standing scripts persist until a reset, which the base fixture
// does before each test and some tests repeat in between.
class ScriptTest : public TavStandinTest {};

// Writable arrays because the library takes non-const pointers, and at namespace scope so that the
// lambdas without captures can use them.
char kAddress[] = "192.168.10.20";
char kUser[] = "admin";
char kPassword[] = "admin-test-pass";

// Even the error query can be scripted. After the reset it gives 0 again, its unscripted answer
// here.
TEST_F(ScriptTest, StandingResultHoldsUntilReset) {
    ASSERT_EQ(TavNetSdkCtl_SetResult("KvrNetCheckEnv", 0), 1);
    ASSERT_EQ(TavNetSdkCtl_SetResult("KvrNetGetLastError", 77), 1);
    EXPECT_EQ(KvrNetCheckEnv(), 0);
    EXPECT_EQ(KvrNetCheckEnv(), 0);
    EXPECT_EQ(KvrNetGetLastError(), 77u);

    TavNetSdkCtl_Reset();
    EXPECT_EQ(KvrNetCheckEnv(), 1);
    EXPECT_EQ(KvrNetGetLastError(), 0u);
}

// A scripted result suppresses the side effects too, not just the return value: the login fills in
// no device information, and the search queues no notification although a receiver is registered.
TEST_F(ScriptTest, AScriptedResultKeepsTheWorldOut) {
    TAV_NET_DEVICE_INFO info{};
    TavNetSdkCtl_SetResult("KvrNetLogin", 42);
    EXPECT_EQ(KvrNetLogin(kAddress, 8000, kUser, kPassword, &info), 42);
    EXPECT_EQ(bytesOf(info), bytesOf(TAV_NET_DEVICE_INFO{})); // the world wrote nothing

    KvrNetSetCallback(Inbox::receive);
    TavNetSdkCtl_SetResult("KvrNetLogin", -1);
    TavNetSdkCtl_SetResult("KvrNetWifiSearch", 0);
    // The handle 42 came from the scripted login, so the world knows no such session; the script
    // answers before that matters.
    EXPECT_EQ(KvrNetWifiSearch(42), 0);
    // Succeeds at once if nothing was queued. Without this wait an event still on its way would be
    // missed by the inbox check.
    EXPECT_EQ(TavNetSdkCtl_WaitDelivered(kWaitMs), 1);
    EXPECT_TRUE(Inbox::all().empty()); // and raised no event
}

TEST_F(ScriptTest, OutBytesAreWrittenOverWhatTheWorldAnswered) {
    const uint8_t patch[] = {0xAA, 0xBB};
    // Arguments are counted from zero, so 4 is the device information. No result is scripted,
    // which keeps the world answering; bytes 0 and 1 are then replaced, and byte 2 keeps the
    // world's value.
    TavNetSdkCtl_SetOutBytes("KvrNetLogin", 4, patch, sizeof patch);
    TAV_NET_DEVICE_INFO info{};
    long login = KvrNetLogin(kAddress, 8000, kUser, kPassword, &info);
    EXPECT_GT(login, 0); // the world still answered
    EXPECT_EQ(info.byValue0[0], 0xAA);
    EXPECT_EQ(info.byValue0[1], 0xBB);
    EXPECT_EQ(info.byValue0[2], 8); // from the world's description
    EXPECT_EQ(info.byFamily133, 2);
}

// `capacity` is the number of bytes the library may write through argument `arg`.
struct OutCase {
    const char* function;
    int arg;
    size_t capacity;
    // Calls the function with `target` as argument `arg`.
    std::function<void(uint8_t* target)> call;
};

// Receivers for the outputs that a row does not examine, global for the lambdas without captures.
unsigned long gReturned = 0;
unsigned char gConfig[64];

// For typed arguments the limit is the size of the type. For the configuration buffer it is the
// size passed in the call, 20 here, and for the returned count it is one unsigned long.
TEST_F(ScriptTest, OutBytesNeverPassTheArgumentsSize) {
    const OutCase cases[] = {
        {"KvrNetLogin", 4, sizeof(TAV_NET_DEVICE_INFO),
         [](uint8_t* t) {
             KvrNetLogin(kAddress, 1, kUser, kPassword, reinterpret_cast<TAV_NET_DEVICE_INFO*>(t));
         }},
        {"KvrNetFindNextFile", 1, sizeof(TAV_NET_FILE),
         [](uint8_t* t) { KvrNetFindNextFile(1, reinterpret_cast<TAV_NET_FILE*>(t)); }},
        {"KvrNetFindNextLog", 1, sizeof(TAV_NET_LOG),
         [](uint8_t* t) { KvrNetFindNextLog(1, reinterpret_cast<TAV_NET_LOG*>(t)); }},
        {"KvrNetGetConfig", 3, 20,
         [](uint8_t* t) { KvrNetGetConfig(1, 0x1002, 0, t, 20, &gReturned); }},
        {"KvrNetGetConfig", 5, sizeof(unsigned long),
         [](uint8_t* t) {
             KvrNetGetConfig(1, 0x1002, 0, gConfig, 4, reinterpret_cast<unsigned long*>(t));
         }},
        {"KvrNetGetVolume", 1, sizeof(long),
         [](uint8_t* t) { KvrNetGetVolume(1, reinterpret_cast<long*>(t), nullptr); }},
    };
    for (const OutCase& row : cases) {
        SCOPED_TRACE(std::string(row.function) + " argument " + std::to_string(row.arg));
        // Two rows script KvrNetGetConfig with different arguments; without the reset the first
        // one's bytes would still be in force for the second.
        TavNetSdkCtl_Reset();
        std::vector<uint8_t> script(500, 0xAB);
        // With a scripted result the world stays out, so the rows need no real session, and what
        // changes in the target comes from the script.
        TavNetSdkCtl_SetResult(row.function, 1);
        TavNetSdkCtl_SetOutBytes(row.function, row.arg, script.data(), script.size());
        // Aligned because the rows pass this buffer as structs and as pointers to long.
        alignas(8) uint8_t target[500];
        std::memset(target, 0x11, sizeof target);
        row.call(target);
        std::vector<uint8_t> expected(sizeof target, 0x11);
        // For a capacity of 20, bytes 0 to 19 must be 0xAB and bytes 20 to 499 still 0x11. This
        // catches a write that stops short as well as one that goes too far.
        std::fill(expected.begin(), expected.begin() + row.capacity, 0xAB);
        EXPECT_EQ(std::vector<uint8_t>(target, target + sizeof target), expected);
    }
}

// The standing result is set first and still comes last. Each queued result travels with the bytes
// queued after it: the first call gives 5 and "first", the second 6 and "second".
TEST_F(ScriptTest, QueuedAnswersComeFirstOldestFirst) {
    TAV_NET_FILE first{};
    TAV_NET_FILE second{};
    std::strcpy(first.szFileName, "first");
    std::strcpy(second.szFileName, "second");
    TavNetSdkCtl_SetResult("KvrNetFindNextFile", 0);
    TavNetSdkCtl_QueueResult("KvrNetFindNextFile", 5);
    TavNetSdkCtl_QueueOutBytes("KvrNetFindNextFile", 1, &first, sizeof first);
    TavNetSdkCtl_QueueResult("KvrNetFindNextFile", 6);
    TavNetSdkCtl_QueueOutBytes("KvrNetFindNextFile", 1, &second, sizeof second);

    TAV_NET_FILE file{};
    EXPECT_EQ(KvrNetFindNextFile(3, &file), 5);
    EXPECT_STREQ(file.szFileName, "first");
    EXPECT_EQ(KvrNetFindNextFile(3, &file), 6);
    EXPECT_STREQ(file.szFileName, "second");
    // A marker in the buffer: the third call has a result but no bytes, so it must leave this text
    // alone.
    std::strcpy(file.szFileName, "kept");
    EXPECT_EQ(KvrNetFindNextFile(3, &file), 0); // the standing answer, with no bytes
    EXPECT_STREQ(file.szFileName, "kept");
}

// 0.25 is exact in both float and double, so narrowing the scripted value loses nothing and exact
// comparison is valid.
TEST_F(ScriptTest, RealResultsOfFloatFunctions) {
    ASSERT_EQ(TavPlaySdkCtl_SetRealResult("KvrPlayGetPosition", 0.25), 1);
    EXPECT_EQ(KvrPlayGetPosition(1), 0.25f);
}

// A refused script returns 0, for a misspelt name, a function of the other library, a negative
// argument index or a null name. Tests that check the result therefore notice a script that would
// have had no effect.
TEST_F(ScriptTest, OnlyTheLibrarysOwnFunctionsCanBeScripted) {
    EXPECT_EQ(TavNetSdkCtl_SetResult("KvrNetLogn", 1), 0);
    EXPECT_EQ(TavNetSdkCtl_SetResult("KvrPlayOpenFile", 1), 0);
    EXPECT_EQ(TavPlaySdkCtl_SetResult("KvrNetLogin", 1), 0);
    EXPECT_EQ(TavNetSdkCtl_SetOutBytes("KvrNetLogin", -1, "x", 1), 0);
    EXPECT_EQ(TavNetSdkCtl_QueueResult(nullptr, 1), 0);
}

// Turns an entry of the libraries' call lists into its name as a string, ignoring the other three
// parts. The comma belongs to the macro so that the entries form an initialiser list.
#define NAME_OF(result, name, params, args) #name,
// The expanded lists already end in a comma, which is why none stands before "KvrNetStartup".
// Functions outside those lists are written out by hand, so a new one has to be added here to be
// covered.
const char* const kNetFunctions[] = {KVR_NET_FORWARDED_CALLS(NAME_OF)
                                         TAV_NET_FORWARDED_CALLS(NAME_OF) "KvrNetStartup",
                                     "KvrNetCleanup",
                                     "KvrNetSetCallback",
                                     "KvrNetSetWindowMsg",
                                     "KvrNetGetIPByDDNS",
                                     "KvrNetLogin",
                                     "KvrNetRealPlay",
                                     "KvrNetSetConfig",
                                     "KvrNetGetConfig",
                                     "KvrNetFindFile",
                                     "KvrNetFindNextFile",
                                     "KvrNetFindLog",
                                     "KvrNetFindNextLog",
                                     "KvrNetDevPing",
                                     "KvrNetEmailTest",
                                     "KvrNetUpdateDevNetPara",
                                     "KvrNetManualCapture",
                                     "KvrNetHardDiskFormat",
                                     "KvrNetWifiSearch",
                                     "KvrNetWifiConnect",
                                     "KvrNet3GConnect",
                                     "KvrNetPPPOEConnect"};
// Built in the same way, with the two functions outside the playback list added by hand.
const char* const kPlayFunctions[] = {KVR_PLAY_FORWARDED_CALLS(NAME_OF) "KvrPlayStartup",
                                      "KvrPlayCleanup"};
#undef NAME_OF

// Printing the name on failure identifies the function the script refused, since the loops go on
// after a failed check.
TEST_F(ScriptTest, EveryDeclaredFunctionCanBeScripted) {
    for (const char* function : kNetFunctions) {
        EXPECT_EQ(TavNetSdkCtl_SetResult(function, 1), 1) << function;
    }
    for (const char* function : kPlayFunctions) {
        EXPECT_EQ(TavPlaySdkCtl_SetResult(function, 1), 1) << function;
    }
}

} // namespace
