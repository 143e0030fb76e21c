// The call log: every call with its arguments and copies of the records it was given.
#include <cstring>
#include <functional>

#include "tav_fixture.h"

namespace {

class CallLogTest : public TavStandinTest {};

// A call, the name it must be logged under and its arguments widened to long long, with pointers
// given as addresses.
struct PlainCase {
    const char* function;
    std::function<void()> call;
    std::vector<long long> args;
};

long gLeft = 0;
long gRight = 0;

// Unsigned arguments must be widened without sign extension: 0xFFFFFFFF is logged as 4294967295
// and not as -1, while a signed -2 stays -2. A null pointer is logged as 0.
TEST_F(CallLogTest, PlainCallsLogTheirArgumentsByValueAndPointersByAddress) {
    const PlainCase cases[] = {
        {"KvrNetCheckEnv", [] { KvrNetCheckEnv(); }, {}},
        {"KvrNetPTZControlWithSpeed",
         [] { KvrNetPTZControlWithSpeed(7, -2, 0x80000001UL, 1, 5); },
         {7, -2, 0x80000001LL, 1, 5}},
        {"KvrNetGetVolume",
         [] { KvrNetGetVolume(-9, &gLeft, &gRight); },
         {-9, address(&gLeft), address(&gRight)}},
        {"KvrNetPlayControl",
         [] { KvrNetPlayControl(3, 0xFFFFFFFFUL, -1); },
         {3, 0xFFFFFFFFLL, -1}},
        {"KvrNetLogout", [] { KvrNetLogout(12, 1); }, {12, 1}},
        {"KvrNetStreamDataPlay", [] { KvrNetStreamDataPlay(nullptr, 2); }, {0, 2}},
    };
    for (const PlainCase& plain : cases) {
        SCOPED_TRACE(plain.function);
        plain.call();
        // The log is not reset between rows, so the newest call is at the count minus one.
        int last = TavNetSdkCtl_CallCount() - 1;
        EXPECT_STREQ(TavNetSdkCtl_CallName(last), plain.function);
        EXPECT_EQ(loggedArgs(last), plain.args);
    }
}

// A float is logged as the double it widens to, so 0.3f has to equal double(0.3f), which differs
// from the double 0.3. Exact comparison is right here because no arithmetic takes place between
// the call and the log.
TEST_F(CallLogTest, FloatAndDoubleArgumentsCompareExactly) {
    KvrPlaySetPosition(4, 0.3f);
    KvrPlaySetRate(4, 1.0 / 3);
    EXPECT_EQ(TavPlaySdkCtl_CallArgReal(0, 1), double(0.3f));
    EXPECT_EQ(TavPlaySdkCtl_CallArgReal(1, 1), 1.0 / 3);
    // The integer view of a double argument is its bit pattern, not a rounded value: 1.0 / 3 must
    // not come back as 0. The real view of an integer argument is a plain conversion, so handle 4
    // reads as 4.0.
    long long bits = 0;
    double third = 1.0 / 3;
    std::memcpy(&bits, &third, sizeof bits);
    EXPECT_EQ(TavPlaySdkCtl_CallArg(1, 1), bits);
    EXPECT_EQ(TavPlaySdkCtl_CallArgReal(1, 0), 4.0);
}

// `size` is the exact number of bytes the log must hold under `label`. The call gets the start of
// a larger buffer and places its record in it.
struct RecordCase {
    const char* function;
    const char* label;
    size_t size;
    std::function<void(uint8_t* record)> call;
};

// The bytes a case hands over, as the library record the function takes.
template <typename Record> Record* as(uint8_t* bytes) {
    return reinterpret_cast<Record*>(bytes);
}

// A time record is 24 bytes, so a start and an end time lie side by side in the buffer. The "end"
// rows step back from the second one to pass both. KvrNetSetConfig takes an untyped record, so its
// 37 logged bytes must come from the size argument.
TEST_F(CallLogTest, RecordsAreCopiedAsTheCallSawThemAndNoFurther) {
    const RecordCase cases[] = {
        {"KvrNetRealPlay", "preview", 12,
         [](uint8_t* r) { KvrNetRealPlay(1, reinterpret_cast<TAV_NET_PREVIEW*>(r)); }},
        {"KvrNetFindFile", "start", 24,
         [](uint8_t* r) {
             auto* time = reinterpret_cast<TAV_NET_DATE_TIME*>(r);
             KvrNetFindFile(1, 0, 0, 0, time, time + 1);
         }},
        {"KvrNetFindFile", "end", 24,
         [](uint8_t* r) {
             auto* time = reinterpret_cast<TAV_NET_DATE_TIME*>(r + 24);
             KvrNetFindFile(1, 0, 0, 0, time - 1, time);
         }},
        {"KvrNetFindLog", "end", 24,
         [](uint8_t* r) {
             auto* time = reinterpret_cast<TAV_NET_DATE_TIME*>(r + 24);
             KvrNetFindLog(1, 0, time - 1, time);
         }},
        {"KvrNetSetConfig", "record", 37, [](uint8_t* r) { KvrNetSetConfig(1, 0x1002, 0, r, 37); }},
        {"KvrNetDevPing", "ping", 28, [](uint8_t* r) { KvrNetDevPing(1, as<TAV_NET_PING>(r)); }},
        {"KvrNetEmailTest", "email", 340,
         [](uint8_t* r) { KvrNetEmailTest(1, as<TAV_NET_EMAIL_TEST>(r)); }},
        {"KvrNetUpdateDevNetPara", "update", 104,
         [](uint8_t* r) { KvrNetUpdateDevNetPara(as<TAV_NET_UPDATEDEV>(r)); }},
        {"KvrNetManualCapture", "capture", 9,
         [](uint8_t* r) { KvrNetManualCapture(1, as<TAV_NET_MANUAL_CAPTURE>(r), 3); }},
        {"KvrNetHardDiskFormat", "disk", 16,
         [](uint8_t* r) { KvrNetHardDiskFormat(1, as<TAV_NET_HARDDISK>(r)); }},
        {"KvrNetWifiConnect", "wifi", 112,
         [](uint8_t* r) { KvrNetWifiConnect(1, as<TAV_NET_WIFI_PARM>(r)); }},
        {"KvrNet3GConnect", "cellular", 184,
         [](uint8_t* r) { KvrNet3GConnect(1, as<TAV_NET_3G_CONFIG>(r)); }},
        {"KvrNetPPPOEConnect", "pppoe", 88,
         [](uint8_t* r) { KvrNetPPPOEConnect(1, as<TAV_NET_PPPOE>(r)); }},
    };
    for (const RecordCase& row : cases) {
        SCOPED_TRACE(std::string(row.function) + " " + row.label);
        // 400 bytes leave room behind the largest record, which has 340, so a copy that runs too
        // far still reads valid memory and shows up as a wrong length.
        std::vector<uint8_t> given(400);
        for (size_t i = 0; i < given.size(); ++i) {
            // Multiplying by 7 makes neighbouring bytes differ and repeats only after 256 bytes,
            // so a copy from a wrong offset is noticed. Byte 0 is 1, byte 1 is 8 and byte 24 is
            // 169.
            given[i] = uint8_t(i * 7 + 1);
        }
        std::vector<uint8_t> record = given;
        row.call(record.data());
        // Overwriting before the log is read tells a copy from a kept pointer: the latter would
        // now show 0xEE.
        std::fill(record.begin(), record.end(), 0xEE); // the caller reuses its buffer

        // KvrNetFindFile occurs in two rows, so the search has to return the latest call of that
        // name.
        int call = TavNetSdkCtl_FindLastCall(row.function);
        size_t offset = std::strcmp(row.label, "end") == 0 ? 24 : 0;
        // For an "end" row this takes bytes 24 to 47, starting with 169; for the others it starts
        // at byte 0. Comparing whole vectors checks the length as well as the content.
        std::vector<uint8_t> expected(given.begin() + offset, given.begin() + offset + row.size);
        EXPECT_EQ(loggedRecord(call, row.label), expected);
    }
}

// A null record still counts as an argument, logged as 0, but adds no entry to the call's records.
// Code that reads records must therefore be ready for a label that is absent.
TEST_F(CallLogTest, AbsentRecordsAreNotLogged) {
    KvrNetManualCapture(1, nullptr, 0);
    KvrNetRealPlay(1, nullptr);
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(TavNetSdkCtl_CallRecordCount(call), 0);
    }
    EXPECT_EQ(loggedArgs(0), (std::vector<long long>{1, 0, 0}));
}

// Texts are logged without their terminating zero, hence 13 bytes for the address and 5 for the
// user. The password record is a single byte, 1 when a pointer was given and 0 when it was null.
TEST_F(CallLogTest, LoginLogsAddressAndUserButOnlyThatAPasswordWasGiven) {
    char address[] = "192.168.10.20";
    char user[] = "admin";
    char password[] = "s3cret-pw";
    KvrNetLogin(address, 8000, user, password, nullptr);
    KvrNetLogin(address, 8000, user, nullptr, nullptr);

    EXPECT_EQ(loggedRecord(0, "address"), std::vector<uint8_t>(address, address + 13));
    EXPECT_EQ(loggedRecord(0, "user"), std::vector<uint8_t>(user, user + 5));
    EXPECT_EQ(loggedRecord(0, "password"), std::vector<uint8_t>{1});
    EXPECT_EQ(loggedRecord(1, "password"), std::vector<uint8_t>{0});
    // Walks the records by index instead of by known label, so that password text stored under an
    // unexpected label is found too.
    for (int record = 0; record < TavNetSdkCtl_CallRecordCount(0); ++record) {
        std::vector<uint8_t> bytes = loggedRecord(0, TavNetSdkCtl_CallRecordLabel(0, record));
        EXPECT_EQ(std::string(bytes.begin(), bytes.end()).find("s3cret"), std::string::npos);
    }
    EXPECT_EQ(describeCall(0).find("s3cret"), std::string::npos);
    EXPECT_NE(describeCall(0).find(" address=\"192.168.10.20\" user=\"admin\" password=<given>"),
              std::string::npos);
}

// The returned length is that of the full text without its terminator, even when the buffer is too
// short. "KvrNetRealPlay(-5, null)" has 24 characters; a buffer of 8 receives the first 7 and a
// zero, and the result is still 24. An unknown call index gives 0.
TEST_F(CallLogTest, DescribeCallWritesOneLineLikeSnprintf) {
    // The three fields take 4 bytes each, lowest byte first, so 0x80000001 appears in the
    // description as 01 00 00 80.
    TAV_NET_PREVIEW preview{1, 0x80000001, 2};
    KvrNetRealPlay(-5, nullptr);
    KvrNetRealPlay(6, &preview);
    EXPECT_EQ(describeCall(0), "KvrNetRealPlay(-5, null)");
    EXPECT_NE(describeCall(1).find(" preview=[12 bytes: 01 00 00 00 01 00 00 80 02 00 00 00]"),
              std::string::npos);

    char shortText[8];
    EXPECT_EQ(TavNetSdkCtl_DescribeCall(0, shortText, sizeof shortText), 24u);
    EXPECT_STREQ(shortText, "KvrNetR");
    EXPECT_EQ(TavNetSdkCtl_DescribeCall(99, shortText, sizeof shortText), 0u);
}

// Out-of-range requests answer without failing the test: a null name for index 3 of three calls,
// -1 for a negative index, for a name that was not called and for a record the call lacks.
// loggedRecord relies on that last -1.
TEST_F(CallLogTest, CallsAreFoundAndCountedByName) {
    KvrNetCheckEnv();
    KvrNetGetSdkVersion();
    KvrNetCheckEnv();
    EXPECT_EQ(TavNetSdkCtl_CallCount(), 3);
    EXPECT_EQ(TavNetSdkCtl_FindLastCall("KvrNetCheckEnv"), 2);
    EXPECT_EQ(TavNetSdkCtl_FindLastCall("KvrNetLogin"), -1);
    EXPECT_EQ(TavNetSdkCtl_CountCalls("KvrNetCheckEnv"), 2);
    EXPECT_EQ(TavNetSdkCtl_CallName(3), nullptr);
    EXPECT_EQ(TavNetSdkCtl_CallArgCount(-1), -1);
    EXPECT_EQ(TavNetSdkCtl_CallRecord(0, "preview", nullptr, 0), -1);

    TavNetSdkCtl_Reset();
    EXPECT_EQ(TavNetSdkCtl_CallCount(), 0);
}

// The calls alternate between the libraries, so numbers counted separately in each library would
// produce ties or reversals here.
TEST_F(CallLogTest, SequenceNumbersOrderCallsAcrossLibraries) {
    KvrPlayStartup();
    KvrNetCheckEnv();
    KvrPlayGetSdkVersion();
    KvrNetGetSdkVersion();
    // Listed in the order the calls were made: the first playback call, the first network call,
    // then the second of each.
    const long long order[] = {TavPlaySdkCtl_CallSequence(0), TavNetSdkCtl_CallSequence(0),
                               TavPlaySdkCtl_CallSequence(1), TavNetSdkCtl_CallSequence(1)};
    EXPECT_GT(order[0], 0);
    for (int i = 1; i < 4; ++i) {
        // Strictly less: two calls sharing a number would leave their order undecided.
        EXPECT_LT(order[i - 1], order[i]) << "call " << i;
    }
    EXPECT_EQ(TavNetSdkCtl_CallSequence(2), -1);
    EXPECT_EQ(TavNetSdkCtl_CallSequence(-1), -1);
}

// Opening the same file twice must give two different handles. The five playback calls take
// indexes 0 to 4, which puts KvrPlaySetRect at 3.
TEST_F(CallLogTest, PlaybackCallsAreLoggedAndAnsweredPlainly) {
    char file[] = "record.mp4";
    RECT rect{1, 2, 3, 4};
    EXPECT_EQ(KvrPlayStartup(), 1);
    long first = KvrPlayOpenFile(file, nullptr);
    long second = KvrPlayOpenFile(file, nullptr);
    EXPECT_GT(first, 0);
    EXPECT_NE(first, second);
    EXPECT_EQ(KvrPlaySetRect(first, &rect), 1);
    EXPECT_EQ(KvrPlayGetPosition(first), 0.0f);

    EXPECT_EQ(TavPlaySdkCtl_CallCount(), 5);
    EXPECT_STREQ(TavPlaySdkCtl_CallName(3), "KvrPlaySetRect");
    EXPECT_EQ(TavPlaySdkCtl_CallArg(3, 1), address(&rect));
    EXPECT_EQ(TavNetSdkCtl_CallCount(), 0); // the network library saw none of it
}

// A long run switches the log off so memory stays flat; the calls still answer, and Reset
// brings the log back.
TEST_F(CallLogTest, ALogNotKeptStoresNothingUntilKeptAgainOrReset) {
    KvrNetCheckEnv();
    TavNetSdkCtl_KeepCallLog(0);
    TavNetSdkCtl_SetResult("KvrNetCheckEnv", 7);
    EXPECT_EQ(KvrNetCheckEnv(), 7);
    EXPECT_EQ(TavNetSdkCtl_CallCount(), 1);
    TavNetSdkCtl_KeepCallLog(1);
    KvrNetCheckEnv();
    EXPECT_EQ(TavNetSdkCtl_CallCount(), 2);

    TavNetSdkCtl_KeepCallLog(0);
    TavNetSdkCtl_Reset();
    KvrNetCheckEnv();
    EXPECT_EQ(TavNetSdkCtl_CallCount(), 1);
}

} // namespace
