// The simulated world: logins, configuration stores, searches and world files.
#include <cstdio>
#include <cstring>
#include <fstream>

#include "tav_fixture.h"

namespace {

// The values lines count on from 1 to 49, apart from 0x80000001 and 0xFFFF, which set the top bit
// of a 32-bit and a 16-bit field, so a value that lands in the wrong place shows up when whole
// records are compared. The search tests cut their ranges around the recording and log times, so
// moving one changes their expected results. The second recorder repeats the user admin with
// another password.
const char kFixtureWorld[] = R"(
# A recorder whose every description field holds a value of its own.
[new-recorder]
address = 10.0.0.5
port = 8000
account = admin | pw-one
account = guest | pw-two
values0 = 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16
values16 = 17 18 19 20 21 22 0x80000001
values44 = 23 0xFFFF
values48 = 24 25 26 27 28
values68 = 29 30
values72 = 31 32 33 34 35 36 37 38
time = 2023-12-31 23:59:58
values104 = 39 40 41 42 43 44
values116 = 45 46 47 48
value132 = 49
family = 3
name = a name of exactly thirty-two ch.
serial = S-1
firmware = F-1
hardware = H-1
model = M-1
location = L-1
recording = 1 | 2024-01-01 08:00:00 | 2024-01-01 09:00:00 | 10 | one-morning
recording = 2 | 2024-01-01 08:30:00 | 2024-01-01 08:40:00 | 20 | two-morning
recording = 1 | 2024-01-01 12:00:00 | 2024-01-01 13:00:00 | 30 | one-noon
recording = 1 | 2024-01-02 08:00:00 | 2024-01-02 09:00:00 | 40 | one-next-day
log = 2 | 0x2011 | 2024-01-01 08:15:00 | 5 | motion one
log = 3 | 0x0302 | 2024-01-01 08:20:00 | 6 | login
log = 2 | 0x2012 | 2024-01-01 10:00:00 | 7 | motion two

[new-recorder]
address = 10.0.0.6
port = 9000
account = admin | pw-three
)";

class WorldTest : public TavStandinTest {
protected:
    void SetUp() override {
        TavStandinTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on to run
        // against another world.
        ASSERT_EQ(TavNetSdkCtl_LoadWorldText(kFixtureWorld), 1);
    }

    // The defaults are the first recorder's admin account. The casts only satisfy the library's
    // char* parameters: tests pass string literals, and a write through these pointers would be
    // undefined behaviour.
    long login(const char* address = "10.0.0.5", unsigned int port = 8000,
               const char* user = "admin", const char* password = "pw-one",
               TAV_NET_DEVICE_INFO* info = nullptr) {
        return KvrNetLogin(const_cast<char*>(address), port, const_cast<char*>(user),
                           const_cast<char*>(password), info);
    }
};

TAV_NET_DATE_TIME at(uint32_t day, uint32_t hour, uint32_t minute) {
    return TAV_NET_DATE_TIME{2024, 1, day, hour, minute, 0};
}

struct LoginCase {
    const char* address;
    unsigned int port;
    const char* user;
    const char* password;
    unsigned long error; // KVR_STANDIN_ERROR_NONE: the login succeeds
};

TEST_F(WorldTest, LoginChecksAddressPortUserAndPassword) {
    const LoginCase cases[] = {
        {"10.0.0.5", 8000, "admin", "pw-one", KVR_STANDIN_ERROR_NONE},
        {"10.0.0.5", 8000, "guest", "pw-two", KVR_STANDIN_ERROR_NONE},
        {"10.0.0.6", 9000, "admin", "pw-three", KVR_STANDIN_ERROR_NONE},
        {"10.0.0.5", 8000, "guest", "pw-one", KVR_STANDIN_ERROR_BAD_ACCOUNT},
        {"10.0.0.5", 8000, "admin", "PW-ONE", KVR_STANDIN_ERROR_BAD_ACCOUNT},
        {"10.0.0.5", 8000, "nobody", "pw-one", KVR_STANDIN_ERROR_BAD_ACCOUNT},
        {"10.0.0.5", 8000, "admin", "", KVR_STANDIN_ERROR_BAD_ACCOUNT},
        {"10.0.0.5", 9000, "admin", "pw-one", KVR_STANDIN_ERROR_NO_DEVICE},
        {"10.0.0.7", 8000, "admin", "pw-one", KVR_STANDIN_ERROR_NO_DEVICE},
        {"10.0.0.6", 9000, "admin", "pw-one", KVR_STANDIN_ERROR_BAD_ACCOUNT},
    };
    for (const LoginCase& row : cases) {
        SCOPED_TRACE(std::string(row.address) + " " + row.user + " " + row.password);
        TAV_NET_DEVICE_INFO info{};
        long handle = login(row.address, row.port, row.user, row.password, &info);
        EXPECT_EQ(KvrNetGetLastError(), row.error);
        if (row.error == KVR_STANDIN_ERROR_NONE) {
            EXPECT_GT(handle, 0);
        } else {
            EXPECT_EQ(handle, KVR_STANDIN_FAILED_HANDLE);
            EXPECT_EQ(bytesOf(info), bytesOf(TAV_NET_DEVICE_INFO{}));
        }
    }
}

TEST_F(WorldTest, LoginFillsTheRecordersDescription) {
    TAV_NET_DEVICE_INFO expected{};
    for (uint8_t i = 0; i < 16; ++i) {
        expected.byValue0[i] = uint8_t(i + 1);
    }
    const uint32_t values16[7] = {17, 18, 19, 20, 21, 22, 0x80000001};
    std::memcpy(expected.dwValue16, values16, sizeof values16);
    expected.wValue44[0] = 23;
    expected.wValue44[1] = 0xFFFF;
    const uint32_t values48[5] = {24, 25, 26, 27, 28};
    std::memcpy(expected.dwValue48, values48, sizeof values48);
    expected.wValue68[0] = 29;
    expected.wValue68[1] = 30;
    for (uint8_t i = 0; i < 8; ++i) {
        expected.byValue72[i] = uint8_t(31 + i);
    }
    expected.struTime80 = TAV_NET_DATE_TIME{2023, 12, 31, 23, 59, 58};
    for (uint16_t i = 0; i < 6; ++i) {
        expected.wValue104[i] = uint16_t(39 + i);
    }
    const uint32_t values116[4] = {45, 46, 47, 48};
    std::memcpy(expected.dwValue116, values116, sizeof values116);
    expected.byValue132 = 49;
    expected.byFamily133 = 3;
    std::memcpy(expected.szBlock134[0], "a name of exactly thirty-two ch.", 32); // no terminator
    const char* texts[5] = {"S-1", "F-1", "H-1", "M-1", "L-1"};
    // The serial goes to entry 1 and the location to entry 5, since entry 0 holds the name. The
    // bytes behind each short text stay zero.
    for (int i = 0; i < 5; ++i) {
        std::strcpy(expected.szBlock134[i + 1], texts[i]);
    }

    TAV_NET_DEVICE_INFO info;
    // A byte that the library fails to write keeps 0x5A and breaks the comparison, even where the
    // expected value is zero.
    std::memset(&info, 0x5A, sizeof info);
    ASSERT_GT(login("10.0.0.5", 8000, "admin", "pw-one", &info), 0);
    EXPECT_EQ(bytesOf(info), bytesOf(expected));
}

TEST_F(WorldTest, TheBuiltInWorldHasTheRecordersItsFileDescribes) {
    // A null path selects the built-in world, and loading it replaces the fixture world instead of
    // adding to it.
    ASSERT_EQ(TavNetSdkCtl_LoadWorld(nullptr), 1);
    TAV_NET_DEVICE_INFO info{};
    ASSERT_GT(login("192.168.10.20", 8000, "admin", "admin-test-pass", &info), 0);
    EXPECT_EQ(info.byFamily133, 2);
    EXPECT_STREQ(info.szBlock134[0], "Front Office NVR");
    EXPECT_EQ(login(), KVR_STANDIN_FAILED_HANDLE); // the fixture's recorder is gone
}

// The store is the recorder's: a second session to it reads what the first wrote.
TEST_F(WorldTest, ConfigurationIsStoredPerRecorderCommandAndChannel) {
    long first = login();
    long second = login("10.0.0.5", 8000, "guest", "pw-two");
    long other = login("10.0.0.6", 9000, "admin", "pw-three");
    const uint8_t stored[6] = {1, 2, 3, 4, 5, 6};
    ASSERT_EQ(KvrNetSetConfig(first, 0x1002, 1, const_cast<uint8_t*>(stored), sizeof stored), 1);
    const uint8_t otherChannel[2] = {7, 8};
    ASSERT_EQ(
        KvrNetSetConfig(second, 0x1002, 2, const_cast<uint8_t*>(otherChannel), sizeof otherChannel),
        1);

    struct Read {
        const char* why;
        long login;
        unsigned long command;
        long channel;
        unsigned long size;
        std::vector<uint8_t> bytes;
    };
    // A read succeeds whatever was stored: it gives the first bytes of a longer record, fills up a
    // shorter one with zeros, and gives all zeros where nothing was written. The 6 stored bytes
    // read as 8 come back as 1 to 6 and two zeros.
    const Read reads[] = {
        {"as written", first, 0x1002, 1, 6, {1, 2, 3, 4, 5, 6}},
        {"another session", second, 0x1002, 1, 6, {1, 2, 3, 4, 5, 6}},
        {"fewer bytes", second, 0x1002, 1, 4, {1, 2, 3, 4}},
        {"more bytes", first, 0x1002, 1, 8, {1, 2, 3, 4, 5, 6, 0, 0}},
        {"written by the other session", first, 0x1002, 2, 3, {7, 8, 0}},
        {"another channel", first, 0x1002, 3, 6, {0, 0, 0, 0, 0, 0}},
        {"another command", first, 0x1003, 1, 6, {0, 0, 0, 0, 0, 0}},
        {"another recorder", other, 0x1002, 1, 6, {0, 0, 0, 0, 0, 0}},
    };
    for (const Read& read : reads) {
        SCOPED_TRACE(read.why);
        // Filled with 0xEE so that the zeros in the expected bytes can only come from the library.
        std::vector<uint8_t> record(read.size, 0xEE);
        unsigned long returned = 0;
        EXPECT_EQ(KvrNetGetConfig(read.login, read.command, read.channel, record.data(), read.size,
                                  &returned),
                  1);
        EXPECT_EQ(record, read.bytes);
        // The count is the size asked for, not the size stored: 8 in the "more bytes" row, though
        // 6 bytes were written.
        EXPECT_EQ(returned, read.size);
    }
}

TEST_F(WorldTest, AWriteReplacesTheWholeRecord) {
    long handle = login();
    uint8_t longer[4] = {1, 2, 3, 4};
    uint8_t shorter[2] = {9, 9};
    ASSERT_EQ(KvrNetSetConfig(handle, 0x1005, 0, longer, sizeof longer), 1);
    // The second write is shorter, so bytes left over from the first would show: the read must
    // give 9, 9, 0, 0 and not 9, 9, 3, 4.
    ASSERT_EQ(KvrNetSetConfig(handle, 0x1005, 0, shorter, sizeof shorter), 1);
    std::vector<uint8_t> record(4, 0xEE);
    unsigned long returned = 0;
    ASSERT_EQ(KvrNetGetConfig(handle, 0x1005, 0, record.data(), 4, &returned), 1);
    EXPECT_EQ(record, (std::vector<uint8_t>{9, 9, 0, 0}));
}

TEST_F(WorldTest, ConfigurationOfAnUnknownLoginIsRefused) {
    uint8_t record[4] = {};
    // A count that a 4-byte read would not report, so the last check shows that a refused read
    // leaves it alone.
    unsigned long returned = 99;
    EXPECT_EQ(KvrNetSetConfig(77, 0x1002, 0, record, sizeof record), 0);
    EXPECT_EQ(KvrNetGetLastError(), unsigned(KVR_STANDIN_ERROR_BAD_HANDLE));
    EXPECT_EQ(KvrNetGetConfig(77, 0x1002, 0, record, sizeof record, &returned), 0);
    EXPECT_EQ(returned, 99u);
}

TEST_F(WorldTest, TheDeviceRecordCommandReadsTheDescription) {
    TAV_NET_DEVICE_INFO info{};
    long handle = login("10.0.0.5", 8000, "admin", "pw-one", &info);
    TAV_NET_DEVICE_INFO read{};
    unsigned long returned = 0;
    // Nothing was written under 0x1000, and still the read gives the login's description rather
    // than the zeros of an unwritten command.
    ASSERT_EQ(KvrNetGetConfig(handle, 0x1000, 0, &read, sizeof read, &returned), 1);
    EXPECT_EQ(bytesOf(read), bytesOf(info));
}

// Reads a search to its end and so uses it up: a second call with the same handle gives an empty
// list.
std::vector<std::string> foundFiles(long find) {
    std::vector<std::string> names;
    TAV_NET_FILE file{};
    while (KvrNetFindNextFile(find, &file) == 1) {
        // strnlen stops at 32, so a name without a terminator in those bytes is not read past
        // them.
        names.push_back(std::string(file.szFileName, strnlen(file.szFileName, 32)));
    }
    return names;
}

struct FileSearchCase {
    long channel;
    TAV_NET_DATE_TIME start;
    TAV_NET_DATE_TIME end;
    std::vector<std::string> names;
};

TEST_F(WorldTest, FileSearchSelectsTheChannelsRecordingsThatOverlapTheRange) {
    long handle = login();
    // Overlap is enough, and a recording that starts at the very end of the range counts: 08:59 to
    // 12:00 catches one-morning, which runs to 09:00, and one-noon, which starts at 12:00. Channel
    // -1 searches all channels, so the single moment 08:35 finds the recordings of 1 and 2 that
    // run through it.
    const FileSearchCase cases[] = {
        {1, at(1, 0, 0), at(1, 23, 59), {"one-morning", "one-noon"}},
        {1, at(1, 8, 59), at(1, 12, 0), {"one-morning", "one-noon"}},
        {1, at(1, 9, 1), at(1, 11, 59), {}},
        {2, at(1, 0, 0), at(2, 23, 59), {"two-morning"}},
        {-1, at(1, 8, 35), at(1, 8, 35), {"one-morning", "two-morning"}},
        {3, at(1, 0, 0), at(2, 23, 59), {}},
    };
    for (const FileSearchCase& row : cases) {
        SCOPED_TRACE("channel " + std::to_string(row.channel));
        TAV_NET_DATE_TIME start = row.start;
        TAV_NET_DATE_TIME end = row.end;
        long find = KvrNetFindFile(handle, row.channel, 0, 0, &start, &end);
        // A search that matches nothing still gets a handle; the empty result shows only in the
        // first next call.
        ASSERT_GT(find, 0);
        EXPECT_EQ(foundFiles(find), row.names);
        EXPECT_EQ(foundFiles(find), std::vector<std::string>{}); // done stays done
    }
}

TEST_F(WorldTest, SearchResultsHaveTheLibrarysLayouts) {
    long handle = login();
    TAV_NET_DATE_TIME start = at(2, 0, 0);
    TAV_NET_DATE_TIME end = at(2, 23, 0);
    long find = KvrNetFindFile(handle, 1, 0, 0, &start, &end);
    TAV_NET_FILE expectedFile{};
    std::strcpy(expectedFile.szFileName, "one-next-day");
    expectedFile.dwValue32 = 40;
    expectedFile.struStartTime = TAV_NET_DATE_TIME{2024, 1, 2, 8, 0, 0};
    expectedFile.struStopTime = TAV_NET_DATE_TIME{2024, 1, 2, 9, 0, 0};
    TAV_NET_FILE file;
    std::memset(&file, 0x5A, sizeof file);
    ASSERT_EQ(KvrNetFindNextFile(find, &file), 1);
    EXPECT_EQ(bytesOf(file), bytesOf(expectedFile));

    // Only the login entry at 08:20 fits: motion one is a minute too early at 08:15, and an entry
    // at the very end of the range counts. Type 0 lets an entry of type 3 through.
    start = at(1, 8, 16);
    end = at(1, 8, 20);
    find = KvrNetFindLog(handle, 0, &start, &end);
    TAV_NET_LOG expectedLog{};
    expectedLog.wMajorType = 3;
    expectedLog.wMinorType = 0x0302;
    expectedLog.dwValue4 = 6;
    expectedLog.struTime = TAV_NET_DATE_TIME{2024, 1, 1, 8, 20, 0};
    std::strcpy(expectedLog.szText, "login");
    TAV_NET_LOG log;
    std::memset(&log, 0x5A, sizeof log);
    ASSERT_EQ(KvrNetFindNextLog(find, &log), 1);
    EXPECT_EQ(bytesOf(log), bytesOf(expectedLog));
    EXPECT_EQ(KvrNetFindNextLog(find, &log), 0);
}

// Each next call that gives a result logs it; one that gives none logs nothing.
TEST_F(WorldTest, NextCallsLogTheRecordsTheyHandedBack) {
    long handle = login();
    TAV_NET_DATE_TIME start = at(2, 0, 0);
    TAV_NET_DATE_TIME end = at(2, 23, 0);
    long find = KvrNetFindFile(handle, 1, 0, 0, &start, &end);
    TAV_NET_FILE file{};
    ASSERT_EQ(KvrNetFindNextFile(find, &file), 1);
    EXPECT_EQ(loggedRecord(TavNetSdkCtl_FindLastCall("KvrNetFindNextFile"), "found"),
              bytesOf(file));

    start = at(1, 0, 0);
    end = at(1, 23, 0);
    find = KvrNetFindLog(handle, 0, &start, &end);
    TAV_NET_LOG log{};
    while (KvrNetFindNextLog(find, &log) == 1) {
        EXPECT_EQ(loggedRecord(TavNetSdkCtl_FindLastCall("KvrNetFindNextLog"), "found"),
                  bytesOf(log));
    }
    // The last logged call is now the one that ended the loop, so it must carry no record.
    EXPECT_EQ(TavNetSdkCtl_CallRecordCount(TavNetSdkCtl_FindLastCall("KvrNetFindNextLog")), 0);
}

struct LogSearchCase {
    unsigned long type;
    TAV_NET_DATE_TIME start;
    TAV_NET_DATE_TIME end;
    std::vector<uint16_t> minors;
};

TEST_F(WorldTest, LogSearchSelectsTheTypeInTheRange) {
    long handle = login();
    // Type 0 matches every entry; another number is compared with the entry's major type. The
    // range from 08:15 includes motion one at exactly 08:15, so the start counts as well, while
    // motion two at 10:00 is past its end at 09:00.
    const LogSearchCase cases[] = {
        {0, at(1, 0, 0), at(1, 23, 0), {0x2011, 0x0302, 0x2012}},
        {2, at(1, 0, 0), at(1, 23, 0), {0x2011, 0x2012}},
        {2, at(1, 8, 15), at(1, 9, 0), {0x2011}},
        {9, at(1, 0, 0), at(1, 23, 0), {}},
    };
    for (const LogSearchCase& row : cases) {
        SCOPED_TRACE("type " + std::to_string(row.type));
        TAV_NET_DATE_TIME start = row.start;
        TAV_NET_DATE_TIME end = row.end;
        long find = KvrNetFindLog(handle, row.type, &start, &end);
        std::vector<uint16_t> minors;
        TAV_NET_LOG log{};
        while (KvrNetFindNextLog(find, &log) == 1) {
            minors.push_back(log.wMinorType);
        }
        EXPECT_EQ(minors, row.minors);
    }
}

TEST_F(WorldTest, SearchesNeedASessionAndTimes) {
    TAV_NET_DATE_TIME start = at(1, 0, 0);
    TAV_NET_DATE_TIME end = at(1, 23, 0);
    EXPECT_EQ(KvrNetFindFile(77, 1, 0, 0, &start, &end), KVR_STANDIN_FAILED_HANDLE);
    EXPECT_EQ(KvrNetGetLastError(), unsigned(KVR_STANDIN_ERROR_BAD_HANDLE));
    // The login is made as an argument, before the search itself, so the error read next is the
    // search's: the session is good and the null start time is what it refuses.
    EXPECT_EQ(KvrNetFindLog(login(), 0, nullptr, &end), KVR_STANDIN_FAILED_HANDLE);
    EXPECT_EQ(KvrNetGetLastError(), unsigned(KVR_STANDIN_ERROR_BAD_ARGUMENT));
    TAV_NET_FILE file{};
    EXPECT_EQ(KvrNetFindNextFile(77, &file), 0);
}

TEST_F(WorldTest, LoadingAWorldEndsEverySession) {
    long handle = login();
    // Loading the very same text still ends the session, so a handle must not be kept across a
    // load even if its recorder is in the new world.
    ASSERT_EQ(TavNetSdkCtl_LoadWorldText(kFixtureWorld), 1);
    uint8_t record[4] = {};
    EXPECT_EQ(KvrNetSetConfig(handle, 0x1002, 0, record, sizeof record), 0);
}

struct BadWorld {
    const char* why;
    const char* text;
};

TEST_F(WorldTest, AWorldFileWithAnyFaultIsRefusedWhole) {
    // Each text is kept right apart from the fault it is named for, so nothing else should explain
    // the refusal. Limits are tried one step beyond: 33 characters where the fixture's 32 are
    // taken, 256 for a byte, port 65536. A missing port is noticed though a complete section
    // follows, and a missing address though the text ends there. The old recorder's log row has
    // the five columns that a new recorder accepts.
    const BadWorld cases[] = {
        {"unknown key", "[new-recorder]\naddress = 1.1.1.1\nport = 1\nfamly = 2\n"},
        {"text too long", "[new-recorder]\naddress = 1.1.1.1\nport = 1\n"
                          "name = a name of thirty-three characters\n"},
        {"number too large", "[new-recorder]\naddress = 1.1.1.1\nport = 1\nfamily = 256\n"},
        {"too few numbers", "[new-recorder]\naddress = 1.1.1.1\nport = 1\nvalues68 = 1\n"},
        {"not a number", "[new-recorder]\naddress = 1.1.1.1\nport = 1\nfamily = two\n"},
        {"bad time", "[new-recorder]\naddress = 1.1.1.1\nport = 1\ntime = 2024-01-01\n"},
        {"no port",
         "[new-recorder]\naddress = 1.1.1.1\n[old-recorder]\naddress = 1.1.1.2\nport = 1\n"},
        {"no address at the end", "[old-recorder]\nport = 1\n"},
        {"port too large", "[new-recorder]\naddress = 1.1.1.1\nport = 65536\n"},
        {"key before a section", "address = 1.1.1.1\n"},
        {"unknown section", "[recorder]\n"},
        {"no equals sign", "[wifi]\nnetwork\n"},
        {"short row", "[new-recorder]\naddress = 1.1.1.1\nport = 1\nlog = 1 | 2 | 2024-01-01 "
                      "00:00:00 | 3\n"},
        {"value column in an old recorder's log",
         "[old-recorder]\naddress = 1.1.1.1\nport = 1\n"
         "log = 1 | 0x2001 | 2024-01-01 00:00:00 | 0 | x\n"},
        {"account without user", "[old-recorder]\naddress = 1.1.1.1\nport = 1\naccount = | pw\n"},
    };
    // No row restores the world, so the single login after the loop fails if one of these refused
    // loads had cleared or replaced it.
    for (const BadWorld& row : cases) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(TavNetSdkCtl_LoadWorldText(row.text), 0);
    }
    EXPECT_GT(login(), 0); // the fixture world is still there
}

TEST_F(WorldTest, AWifiSearchFindsAtMostThirtyNetworks) {
    std::string world = "[wifi]\n";
    // Thirty rows, n0 to n29, are accepted; the text is then extended by one row of the same form,
    // so only the count can cause the refusal.
    for (int i = 0; i < 30; ++i) {
        world += "network = n" + std::to_string(i) + " | a | b | 1 | 2 | c | d | 3 | 4\n";
    }
    EXPECT_EQ(TavNetSdkCtl_LoadWorldText(world.c_str()), 1);
    world += "network = one too many | a | b | 1 | 2 | c | d | 3 | 4\n";
    EXPECT_EQ(TavNetSdkCtl_LoadWorldText(world.c_str()), 0);
}

TEST_F(WorldTest, AWorldComesFromAFile) {
    const char* path = "standins_world_test.world";
    {
        // The inner scope closes the stream, which flushes the text before LoadWorld opens the
        // file. Binary mode keeps the line ends as written on Windows too.
        std::ofstream file(path, std::ios::binary);
        file << "[new-recorder]\naddress = 10.9.9.9\nport = 1\naccount = me | mine\n";
    }
    EXPECT_EQ(TavNetSdkCtl_LoadWorld(path), 1);
    EXPECT_GT(login("10.9.9.9", 1, "me", "mine"), 0);
    // Removed before the second load, so that the path names no file. The checks above are
    // EXPECTs, which let a failing run get here and clean up.
    std::remove(path);
    EXPECT_EQ(TavNetSdkCtl_LoadWorld(path), 0);
    EXPECT_GT(login("10.9.9.9", 1, "me", "mine"), 0);
}

struct FaultLine {
    const char* text;
    const char* where; // what the message says after the file's name
};

TEST_F(WorldTest, ARefusedWorldFileIsNamedWithTheLineOfItsFault) {
    const FaultLine cases[] = {
        {"[new-recorder]\naddress = 1.1.1.1\naddres = 2\n", "line 3: unknown key 'addres'"},
        {"# no port\n[old-recorder]\naddress = 1.1.1.1\n\n[wifi]\n", "line 5: the recorder above"},
        {"[old-recorder]\nport = 1\n", "line 2, the end of the file: the recorder above"},
        {"[old-recorder]\nport = 1", "line 2, the end of the file: the recorder above"},
    };
    const std::string path = "standins_world_fault_line.world";
    for (const FaultLine& row : cases) {
        SCOPED_TRACE(row.text);
        std::ofstream(path, std::ios::binary) << row.text;
        testing::internal::CaptureStderr();
        EXPECT_EQ(TavNetSdkCtl_LoadWorld(path.c_str()), 0);
        const std::string message = testing::internal::GetCapturedStderr();
        EXPECT_EQ(message.rfind("TavNetSdk stand-in: world file " + path + ", " + row.where, 0), 0u)
            << message;
        EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
    }
    std::remove(path.c_str());
    testing::internal::CaptureStderr();
    EXPECT_EQ(TavNetSdkCtl_LoadWorld(path.c_str()), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "TavNetSdk stand-in: cannot read the world file " + path + "\n");
}

} // namespace
