// The old-generation searches: the built-in old recorder's recordings and logs, in the old
// library's records, its bit-set log types, refusals, scripts and the call log.
#include <cstring>
#include <functional>
#include <string>

#include "kvr_fixture.h"

namespace {

// Searches the built-in old recorder for recordings and logs and checks both the results and what
// the call log keeps of them. A search has two steps: a find call turns a range into a search
// handle, then next calls hand out one record each, returning 1 until nothing is left. The helpers
// run a search to its end and reduce it to names or minor types, while the layout tests compare
// whole records byte by byte. Later tests replace results or output bytes by script and read the
// log, where call indexes count from the fixture's reset.
class KvrSearchTest : public KvrStandinTest {
protected:
    long login() { return KvrStandinTest::login(nullptr); }
};

// Year and month are fixed and the seconds are zero, so at(1, 6, 20) is 2024-03-01 06:20:00.
KVR_OLD_TIME at(uint8_t day, uint8_t hour, uint8_t minute) {
    return KVR_OLD_TIME{2024, 3, day, hour, minute, 0, 0};
}

// With kLast this spans March 2024 up to 23:59:00 on the 31st, wide enough for every record the
// tables expect.
const KVR_OLD_TIME kFirst = at(1, 0, 0);
const KVR_OLD_TIME kLast = at(31, 23, 59);

// Runs the search to its end, so a second call with the same handle gives an empty list. The name
// is cut at 32 bytes because a name that fills the field has no terminator.
std::vector<std::string> foundFiles(long find) {
    std::vector<std::string> names;
    KVR_OLD_FILE file{};
    while (KvrNetFindNextFile(find, &file) == 1) {
        names.push_back(std::string(file.szFileName, strnlen(file.szFileName, 32)));
    }
    return names;
}

// The minor type is enough to tell the seeded logs apart, since the five values in the tables all
// differ. Like foundFiles, this uses the search up.
std::vector<uint16_t> foundMinors(long find) {
    std::vector<uint16_t> minors;
    KVR_OLD_LOG log{};
    while (KvrNetFindNextLog(find, &log) == 1) {
        minors.push_back(log.wMinorType);
    }
    return minors;
}

// A text field of `width` bytes, zero-filled.
std::vector<uint8_t> textBytes(const char* text, size_t width) {
    // The text must fit in `width`, as the copy takes its full length. No terminator is copied:
    // the zero fill supplies it, so the 16 characters of "disk nearly full" are followed by 16
    // zeros in a field of 32.
    std::vector<uint8_t> bytes(width, 0);
    std::memcpy(bytes.data(), text, std::strlen(text));
    return bytes;
}

// The two vectors must be different objects, because inserting a vector's own range into itself is
// not allowed.
void append(std::vector<uint8_t>& bytes, const std::vector<uint8_t>& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

TEST_F(KvrSearchTest, AFoundRecordingIsTheOldFileRecord) {
    // Start and end are the same instant, the very minute the recording begins, so this also shows
    // that a range touching only the start of a recording finds it.
    KVR_OLD_TIME start = at(1, 6, 20);
    KVR_OLD_TIME end = at(1, 6, 20);
    long find = KvrNetFindFile(login(), 1, 0, 0, &start, &end);
    ASSERT_GT(find, 0);
    KVR_OLD_FILE file;
    // Any byte the library leaves unwritten keeps 0x5A and fails the comparison of the whole
    // record.
    std::memset(&file, 0x5A, sizeof file);
    ASSERT_EQ(KvrNetFindNextFile(find, &file), 1);

    // The parts add up to 52 bytes: 32 for the name, 4 for the value and 8 for each time. The year
    // is little-endian, so 2024, or 0x07E8, is stored as E8 07.
    std::vector<uint8_t> expected = textBytes("old_ch01_20240301_0620", 32);
    append(expected, {2, 0, 0, 0});                    // value
    append(expected, {0xE8, 0x07, 3, 1, 6, 20, 0, 0}); // 2024-03-01 06:20:00
    append(expected, {0xE8, 0x07, 3, 1, 6, 40, 0, 0}); // 2024-03-01 06:40:00
    EXPECT_EQ(bytesOf(file), expected);
    EXPECT_EQ(KvrNetFindNextFile(find, &file), 0);
}

TEST_F(KvrSearchTest, AFoundLogIsTheOldLogRecord) {
    KVR_OLD_TIME start = at(1, 7, 0);
    KVR_OLD_TIME end = at(1, 8, 0);
    // 255 sets every type bit, so only the hour from 07:00 to 08:00 narrows the search to one log.
    long find = KvrNetFindLog(login(), 255, &start, &end);
    ASSERT_GT(find, 0);
    KVR_OLD_LOG log;
    std::memset(&log, 0x5A, sizeof log);
    ASSERT_EQ(KvrNetFindNextLog(find, &log), 1);

    // The minor type is stored low byte first, so 0x2053 becomes 53 20. With 8 bytes of time and
    // 32 of text the record is 44 bytes long.
    std::vector<uint8_t> expected = {32, 0, 0x53, 0x20}; // major 32, minor 0x2053
    append(expected, {0xE8, 0x07, 3, 1, 7, 10, 0, 0});   // 2024-03-01 07:10:00
    append(expected, textBytes("disk nearly full", 32));
    EXPECT_EQ(bytesOf(log), expected);
    EXPECT_EQ(KvrNetFindNextLog(find, &log), 0);
}

// One search and the names it must give, in order. Channel -1 selects all channels; a channel
// without recordings, such as 5, gives an empty list.
struct FileSearchCase {
    long channel;
    KVR_OLD_TIME start;
    KVR_OLD_TIME end;
    std::vector<std::string> names;
};

// A recording matches when any part of it lies in the range, not only its start. At 06:30 both
// recordings begun at 06:00 and 06:20 are running. From 06:41 the one on channel 1, which ended at
// 06:40, is gone while the one on channel 0 remains. The last recording is still found at 18:30
// but not from 18:31.
TEST_F(KvrSearchTest, FileSearchSelectsTheChannelsRecordingsThatOverlapTheRange) {
    long handle = login();
    const FileSearchCase cases[] = {
        {-1,
         kFirst,
         kLast,
         {"old_ch00_20240301_0600", "old_ch01_20240301_0620", "old_ch00_20240302_1800"}},
        {0, kFirst, kLast, {"old_ch00_20240301_0600", "old_ch00_20240302_1800"}},
        {1, kFirst, kLast, {"old_ch01_20240301_0620"}},
        {-1, at(1, 6, 30), at(1, 6, 30), {"old_ch00_20240301_0600", "old_ch01_20240301_0620"}},
        {-1, at(1, 6, 41), at(2, 17, 59), {"old_ch00_20240301_0600"}},
        {0, at(2, 18, 30), at(2, 18, 30), {"old_ch00_20240302_1800"}},
        {0, at(2, 18, 31), kLast, {}},
        {5, kFirst, kLast, {}},
    };
    for (const FileSearchCase& row : cases) {
        SCOPED_TRACE("channel " + std::to_string(row.channel));
        // The times are copied so that their seventh byte can be spoiled without changing the
        // table row.
        KVR_OLD_TIME start = row.start;
        KVR_OLD_TIME end = row.end;
        start.bySeventh = 0x7F; // the device's byte: a search ignores it
        end.bySeventh = 0x7F;
        long find = KvrNetFindFile(handle, row.channel, 0, 0, &start, &end);
        // A search that matches nothing still gets a valid handle; the empty result shows only at
        // the first next call.
        ASSERT_GT(find, 0);
        EXPECT_EQ(foundFiles(find), row.names);
        EXPECT_EQ(foundFiles(find), std::vector<std::string>{}); // done stays done
    }
}

// One search and the minor types it must give, in order. `type` is a mask, so its value is a sum
// of major types.
struct LogSearchCase {
    unsigned long type;
    KVR_OLD_TIME start;
    KVR_OLD_TIME end;
    std::vector<uint16_t> minors;
};

// Each major type is a power of two and is selected by its own bit: 1 gives 0x2001, 2 gives
// 0x2011, 8 gives 0x2032, 32 gives 0x2053 and 128 gives 0x0000. So 2 | 8 finds two logs, 254 finds
// all but the first, and 4 | 16 | 64 finds none. Both ends of the range count: an end of 07:10
// includes the log of 07:10, while moving the start from 06:25 to 06:26 drops 0x2011.
TEST_F(KvrSearchTest, LogSearchTypeIsABitSetOfMajorTypes) {
    long handle = login();
    const LogSearchCase cases[] = {
        {255, kFirst, kLast, {0x2001, 0x2011, 0x2032, 0x2053, 0x0000}},
        {254, kFirst, kLast, {0x2011, 0x2032, 0x2053, 0x0000}},
        {1, kFirst, kLast, {0x2001}},
        {3, kFirst, kLast, {0x2001, 0x2011}},
        {2 | 8, kFirst, kLast, {0x2011, 0x2032}},
        {32 | 128, kFirst, kLast, {0x2053, 0x0000}},
        {4 | 16 | 64, kFirst, kLast, {}},
        {0, kFirst, kLast, {}}, // no bit: unlike the new library's 0, not every type
        {255, at(1, 6, 25), at(1, 7, 10), {0x2011, 0x2032, 0x2053}},
        {2 | 32, at(1, 6, 26), at(1, 23, 59), {0x2053}},
        {255, at(2, 0, 0), kLast, {0x0000}},
    };
    for (const LogSearchCase& row : cases) {
        SCOPED_TRACE("type " + std::to_string(row.type));
        KVR_OLD_TIME start = row.start;
        KVR_OLD_TIME end = row.end;
        long find = KvrNetFindLog(handle, row.type, &start, &end);
        ASSERT_GT(find, 0);
        EXPECT_EQ(foundMinors(find), row.minors);
    }
}

// A call that must fail, with its return value and error code. `call` receives a fresh valid
// login, which the unknown-handle rows ignore in favour of 77. Searches fail with the failed
// handle, next calls with 0.
struct RefusalCase {
    const char* why;
    std::function<long(long login)> call;
    long result;
    unsigned long error;
};

// These live at namespace scope so that lambdas without captures can pass their addresses.
KVR_OLD_TIME gStart = kFirst;
KVR_OLD_TIME gEnd = kLast;
KVR_OLD_FILE gFile;
KVR_OLD_LOG gLog;

TEST_F(KvrSearchTest, SearchesNeedASessionTimesAndARecord) {
    const long failed = KVR_STANDIN_FAILED_HANDLE;
    const RefusalCase cases[] = {
        {"file search, unknown login",
         [](long) { return KvrNetFindFile(77, -1, 0, 0, &gStart, &gEnd); }, failed,
         KVR_STANDIN_ERROR_BAD_HANDLE},
        {"log search, unknown login", [](long) { return KvrNetFindLog(77, 255, &gStart, &gEnd); },
         failed, KVR_STANDIN_ERROR_BAD_HANDLE},
        {"file search, no start",
         [](long login) { return KvrNetFindFile(login, -1, 0, 0, nullptr, &gEnd); }, failed,
         KVR_STANDIN_ERROR_BAD_ARGUMENT},
        {"file search, no end",
         [](long login) { return KvrNetFindFile(login, -1, 0, 0, &gStart, nullptr); }, failed,
         KVR_STANDIN_ERROR_BAD_ARGUMENT},
        {"log search, no start",
         [](long login) { return KvrNetFindLog(login, 255, nullptr, &gEnd); }, failed,
         KVR_STANDIN_ERROR_BAD_ARGUMENT},
        {"log search, no end",
         [](long login) { return KvrNetFindLog(login, 255, &gStart, nullptr); }, failed,
         KVR_STANDIN_ERROR_BAD_ARGUMENT},
        {"next file, unknown search", [](long) { return long(KvrNetFindNextFile(77, &gFile)); }, 0,
         KVR_STANDIN_ERROR_BAD_HANDLE},
        {"next log, unknown search", [](long) { return long(KvrNetFindNextLog(77, &gLog)); }, 0,
         KVR_STANDIN_ERROR_BAD_HANDLE},
        {"next file, no record",
         [](long login) {
             return long(
                 KvrNetFindNextFile(KvrNetFindFile(login, -1, 0, 0, &gStart, &gEnd), nullptr));
         },
         0, KVR_STANDIN_ERROR_BAD_ARGUMENT},
        {"next log, no record",
         [](long login) {
             return long(KvrNetFindNextLog(KvrNetFindLog(login, 255, &gStart, &gEnd), nullptr));
         },
         0, KVR_STANDIN_ERROR_BAD_ARGUMENT},
        // The recorder keeps only what is open, so a long run does not grow it.
        {"next file, closed search",
         [](long login) {
             const long find = KvrNetFindFile(login, -1, 0, 0, &gStart, &gEnd);
             KvrNetFindFileClose(find);
             return long(KvrNetFindNextFile(find, &gFile));
         },
         0, KVR_STANDIN_ERROR_BAD_HANDLE},
        {"next log, closed search",
         [](long login) {
             const long find = KvrNetFindLog(login, 255, &gStart, &gEnd);
             KvrNetFindLogClose(find);
             return long(KvrNetFindNextLog(find, &gLog));
         },
         0, KVR_STANDIN_ERROR_BAD_HANDLE},
        {"file search, logged out",
         [](long login) {
             KvrNetLogout(login);
             return KvrNetFindFile(login, -1, 0, 0, &gStart, &gEnd);
         },
         failed, KVR_STANDIN_ERROR_BAD_HANDLE},
    };
    for (const RefusalCase& row : cases) {
        SCOPED_TRACE(row.why);
        long handle = login(); // a good call first: the refusal must set the code itself
        ASSERT_GT(handle, 0);
        ASSERT_EQ(KvrNetGetLastError(), unsigned(KVR_STANDIN_ERROR_NONE));
        EXPECT_EQ(row.call(handle), row.result);
        EXPECT_EQ(KvrNetGetLastError(), row.error);
    }
}

TEST_F(KvrSearchTest, AScriptedResultKeepsTheWorldOut) {
    // The range and type used here match five logs, so without this script the next call would
    // return 1 and fill the record.
    ASSERT_EQ(KvrNetSdkCtl_SetResult("KvrNetFindNextLog", 0), 1);
    long find = KvrNetFindLog(login(), 255, &gStart, &gEnd);
    ASSERT_GT(find, 0);
    KVR_OLD_LOG log{};
    EXPECT_EQ(KvrNetFindNextLog(find, &log), 0);
    EXPECT_EQ(bytesOf(log), bytesOf(KVR_OLD_LOG{})); // the world wrote nothing

    // Neither the unknown login nor the missing times are refused.
    ASSERT_EQ(KvrNetSdkCtl_SetResult("KvrNetFindFile", 42), 1);
    // The scripted value stands in for the search handle and the arguments are not checked, so the
    // error code stays at none although 77 is no login.
    ASSERT_EQ(KvrNetSdkCtl_SetResult("KvrNetFindLog", 43), 1);
    EXPECT_EQ(KvrNetFindFile(77, -1, 0, 0, &gStart, nullptr), 42);
    EXPECT_EQ(KvrNetFindLog(77, 255, nullptr, nullptr), 43);
    EXPECT_EQ(KvrNetGetLastError(), unsigned(KVR_STANDIN_ERROR_NONE));
}

// A next function to script and the size of its record. `next` starts a new search each time, so
// repeated calls all give the same first record and can be compared with one another.
struct OutCase {
    const char* function;
    size_t capacity;
    // Starts a search of the world and asks for its first result into `target`.
    std::function<int(long login, uint8_t* target)> next;
};

// The first result of a new search, in a buffer larger than the record.
std::vector<uint8_t> firstResult(const OutCase& row, long login) {
    // The buffer is read as a record, hence the alignment. Its 200 bytes exceed both records, 52
    // and 44 bytes, and the 0x11 fill after the record reveals a write that runs on.
    alignas(8) uint8_t target[200];
    std::memset(target, 0x11, sizeof target);
    EXPECT_EQ(row.next(login, target), 1);
    return std::vector<uint8_t>(target, target + sizeof target);
}

// The expected bytes come from an unscripted search and are then changed in the way each script
// should change them. This shows that the world answers first and the script is laid over that
// answer.
TEST_F(KvrSearchTest, OutBytesAreWrittenOverTheWorldsResultUpToTheRecordsSize) {
    const OutCase cases[] = {
        {"KvrNetFindNextFile", sizeof(KVR_OLD_FILE),
         [](long login, uint8_t* t) {
             long find = KvrNetFindFile(login, -1, 0, 0, &gStart, &gEnd);
             return KvrNetFindNextFile(find, reinterpret_cast<KVR_OLD_FILE*>(t));
         }},
        {"KvrNetFindNextLog", sizeof(KVR_OLD_LOG),
         [](long login, uint8_t* t) {
             long find = KvrNetFindLog(login, 255, &gStart, &gEnd);
             return KvrNetFindNextLog(find, reinterpret_cast<KVR_OLD_LOG*>(t));
         }},
    };
    for (const OutCase& row : cases) {
        SCOPED_TRACE(row.function);
        long handle = login();
        std::vector<uint8_t> expected = firstResult(row, handle);
        ASSERT_NE(expected[row.capacity - 2], 0x11); // the world wrote the whole record
        ASSERT_EQ(expected[row.capacity], 0x11);     // and no further

        // Two bytes are shorter than the record, so everything from byte 2 on must still be the
        // world's.
        const uint8_t patch[] = {0xAA, 0xBB};
        ASSERT_EQ(KvrNetSdkCtl_QueueOutBytes(row.function, 1, patch, sizeof patch), 1);
        expected[0] = 0xAA;
        expected[1] = 0xBB;
        EXPECT_EQ(firstResult(row, handle), expected);

        // A script of 500 bytes is longer than the record and even the buffer. Just the first
        // `capacity` bytes may become 0xAB; the rest must keep 0x11.
        std::vector<uint8_t> script(500, 0xAB);
        ASSERT_EQ(KvrNetSdkCtl_QueueOutBytes(row.function, 1, script.data(), script.size()), 1);
        std::fill(expected.begin(), expected.begin() + row.capacity, 0xAB);
        EXPECT_EQ(firstResult(row, handle), expected);
    }
}

// The login is call 0, so the three searches are calls 1 to 3. Each time has distinct fields,
// which would expose a mix-up of start and end or of two fields.
TEST_F(KvrSearchTest, SearchStartsLogTheirArgumentsAndBothTimes) {
    long handle = login();
    KVR_OLD_TIME times[2] = {KVR_OLD_TIME{2024, 3, 1, 6, 7, 8, 9},
                             KVR_OLD_TIME{2024, 12, 31, 23, 58, 59, 0}};
    const std::vector<uint8_t> start = bytesOf(times[0]);
    const std::vector<uint8_t> end = bytesOf(times[1]);
    KvrNetFindFile(handle, -1, 5, 1, &times[0], &times[1]);
    KvrNetFindLog(handle, 0x82, &times[0], &times[1]);
    KvrNetFindLog(handle, 0x82, &times[0], nullptr);
    // The log must hold copies made during the call. Had it kept just the pointers, the records
    // read below would be all 0xEE.
    std::memset(times, 0xEE, sizeof times); // the caller reuses its buffers

    const long long at0 = address(&times[0]);
    const long long at1 = address(&times[1]);
    // Pointers are logged as their numeric addresses and a null one as 0. The rows begin with call
    // 1, so a call's row is its index less one.
    const std::vector<std::vector<long long>> args = {
        {handle, -1, 5, 1, at0, at1}, {handle, 0x82, at0, at1}, {handle, 0x82, at0, 0}};
    for (int call = 1; call <= 3; ++call) {
        SCOPED_TRACE(KvrNetSdkCtl_CallName(call));
        std::vector<long long> logged;
        for (int arg = 0; arg < KvrNetSdkCtl_CallArgCount(call); ++arg) {
            logged.push_back(KvrNetSdkCtl_CallArg(call, arg));
        }
        EXPECT_EQ(logged, args[size_t(call - 1)]);
        EXPECT_EQ(loggedRecord(call, "start"), start);
    }
    EXPECT_EQ(loggedRecord(1, "end"), end);
    EXPECT_EQ(loggedRecord(2, "end"), end);
    EXPECT_EQ(KvrNetSdkCtl_CallRecordCount(3), 1); // an absent time is not logged
    // The size is asked for directly, since loggedRecord would report the absent label as a test
    // failure.
    EXPECT_EQ(KvrNetSdkCtl_CallRecord(3, "end", nullptr, 0), -1);
}

TEST_F(KvrSearchTest, NextCallsLogTheSearchAndTheRecordsAddress) {
    KVR_OLD_FILE file{};
    KVR_OLD_LOG log{};
    // No search was started, so 7 and 8 are unknown handles. The arguments are logged even so, but
    // no record, because nothing was found.
    KvrNetFindNextFile(7, &file);
    KvrNetFindNextLog(8, &log);
    const long long expected[2][2] = {{7, address(&file)}, {8, address(&log)}};
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(KvrNetSdkCtl_CallArgCount(call), 2);
        EXPECT_EQ(KvrNetSdkCtl_CallArg(call, 0), expected[call][0]);
        EXPECT_EQ(KvrNetSdkCtl_CallArg(call, 1), expected[call][1]);
        EXPECT_EQ(KvrNetSdkCtl_CallRecordCount(call), 0);
    }
}

// A next call logs what it handed back, so the searches' results can be read from the log.
TEST_F(KvrSearchTest, ANextCallThatGivesAResultLogsTheRecordFound) {
    const long handle = login();
    KVR_OLD_TIME start = at(1, 7, 0);
    KVR_OLD_TIME end = at(1, 8, 0);
    // The range holds a single log, so the first next call gives a record and the second ends the
    // search.
    const long logs = KvrNetFindLog(handle, 255, &start, &end);
    KVR_OLD_LOG log;
    std::memset(&log, 0x5A, sizeof log);
    ASSERT_EQ(KvrNetFindNextLog(logs, &log), 1);
    // The index is looked up before the next call, which would otherwise become the last one.
    const int given = KvrNetSdkCtl_FindLastCall("KvrNetFindNextLog");
    EXPECT_EQ(loggedRecord(given, "found"), bytesOf(log));
    EXPECT_EQ(KvrNetFindNextLog(logs, &log), 0);
    // The call that ends the search hands back nothing and so logs no record, although `log` still
    // holds the earlier one.
    EXPECT_EQ(KvrNetSdkCtl_CallRecordCount(KvrNetSdkCtl_FindLastCall("KvrNetFindNextLog")), 0);

    start = at(1, 6, 20);
    end = at(1, 6, 20);
    const long files = KvrNetFindFile(handle, 1, 0, 0, &start, &end);
    KVR_OLD_FILE file{};
    ASSERT_EQ(KvrNetFindNextFile(files, &file), 1);
    EXPECT_EQ(loggedRecord(KvrNetSdkCtl_FindLastCall("KvrNetFindNextFile"), "found"),
              bytesOf(file));
}

// A scripted result is logged as the caller got it: the world's answer overwritten.
TEST_F(KvrSearchTest, TheRecordFoundOfAScriptedResultIsWhatTheCallerGot) {
    KVR_OLD_LOG scripted{};
    // No seeded log has major type 64, so these bytes can come only from the script.
    scripted.wMajorType = 64;
    scripted.wMinorType = 0x1234;
    KvrNetSdkCtl_SetResult("KvrNetFindNextLog", 1);
    KvrNetSdkCtl_SetOutBytes("KvrNetFindNextLog", 1, &scripted, sizeof scripted);
    KVR_OLD_LOG log;
    std::memset(&log, 0x5A, sizeof log);
    // There is no login or search here: the scripted 1 makes the unknown handle 9 succeed. This is
    // also the test's first call, hence index 0 below.
    ASSERT_EQ(KvrNetFindNextLog(9, &log), 1);
    EXPECT_EQ(loggedRecord(0, "found"), bytesOf(scripted));
}

} // namespace
