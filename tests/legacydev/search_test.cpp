// Searches of old-generation recorders: dates both ways, the result records, and the log codes
// through their tables.
#include <gtest/gtest.h>

#include <cstring>

#include "contract/vendor/kvr_net_sdk.h"
#include "legacydev/quorvin_old_dev.h"
#include "tests/legacydev/library_control.h"
#include "tests/support/test_bytes.h"

namespace {

// The last field, `extra`, is the one the two directions treat differently: search starts do not
// pass it on, while result records bring it back.
QUORVIN_KVR_NET_DATE_TIME hostTime(uint32_t year, uint32_t month, uint32_t day, uint32_t hour,
                                   uint32_t minute, uint32_t second, uint32_t extra) {
    return QUORVIN_KVR_NET_DATE_TIME{year, month, day, hour, minute, second, extra};
}

Bytes loggedRecord(const char* function, const char* label, size_t size) {
    // The 0xEE fill keeps a record that was not logged from looking like valid zeros. The size
    // check is an EXPECT because a fatal assertion cannot be used in a function that returns a
    // value; the caller's comparison then fails as well.
    Bytes bytes(size, 0xEE);
    EXPECT_EQ(KvrNetSdkCtl_CallRecord(KvrNetSdkCtl_FindLastCall(function), label, bytes.data(),
                                      bytes.size()),
              long(size))
        << function << " " << label;
    return bytes;
}

class LegacydevSearch : public ::testing::Test {
protected:
    // The plug-in member already exists at this point, so its start-up calls are discarded and the
    // tests see only their own.
    void SetUp() override { kKvrNet.reset(); }

    // The host's log record after one next-log call delivering `entry` with `result`.
    QUORVIN_KVR_NET_LOG nextLog(const KVR_OLD_LOG& entry, int result, uint8_t fill = 0x77) {
        QUORVIN_KVR_NET_LOG host;
        // The fill makes untouched fields recognisable: with the default 0x77 a 16-bit code that
        // was not written reads 0x7777.
        std::memset(&host, fill, sizeof(host));
        KvrNetSdkCtl_SetResult("KvrNetFindNextLog", result);
        // Position 1 is the library's log record; position 0 is the search handle. The entry is
        // delivered whatever `result` says, so a test can see what the plug-in does with it when
        // the result is 0.
        KvrNetSdkCtl_SetOutBytes("KvrNetFindNextLog", 1, &entry, sizeof(entry));
        // Every use of this helper also checks that the library's result is returned unchanged,
        // unlike the next-file operation, which turns 5 into 1.
        EXPECT_EQ(plugin.Quorvin_KvrNetFindNextLog(8, &host), result);
        return host;
    }

    CQuorvinOldDev plugin;
};

KVR_OLD_LOG libraryLog(uint16_t major, uint16_t minor) {
    KVR_OLD_LOG entry;
    // Clearing first gives the text its terminator, as only the nine letters are copied below, and
    // leaves the other fields at zero.
    std::memset(&entry, 0, sizeof(entry));
    entry.wMajorType = major;
    entry.wMinorType = minor;
    entry.struTime = {2011, 12, 31, 23, 59, 59, 9};
    std::memcpy(entry.szText, "disk full", 9);
    return entry;
}

} // namespace

TEST_F(LegacydevSearch, SearchStartsSendPackedTimesWithoutTheHostsExtra) {
    // The year 2011 is 0x07DB, stored low byte first as DB 07, followed by one byte each for
    // month, day, hour, minute and second. The last byte must be 0 even though the start's extra
    // is 0xABCDEF01, whose low byte would otherwise appear there as 01.
    const Bytes expected = {0xDB, 0x07, 3, 4, 5, 6, 7, 0};
    QUORVIN_KVR_NET_DATE_TIME start = hostTime(2011, 3, 4, 5, 6, 7, 0xABCDEF01);
    // The year is 67547, which keeps only its low 16 bits in the packed form and so gives 2011
    // again.
    QUORVIN_KVR_NET_DATE_TIME end = hostTime(0x10000 + 2011, 3, 4, 5, 6, 7, 0);
    const QUORVIN_KVR_NET_DATE_TIME startBefore = start;

    KvrNetSdkCtl_SetResult("KvrNetFindFile", 41);
    EXPECT_EQ(plugin.Quorvin_KvrNetFindFile(2, 3, 4, 5, &start, &end), 41);
    const int call = KvrNetSdkCtl_FindLastCall("KvrNetFindFile");
    EXPECT_EQ(KvrNetSdkCtl_CallArg(call, 0), 2);
    EXPECT_EQ(KvrNetSdkCtl_CallArg(call, 1), 3);
    EXPECT_EQ(KvrNetSdkCtl_CallArg(call, 2), 4);
    EXPECT_EQ(KvrNetSdkCtl_CallArg(call, 3), 5);
    EXPECT_EQ(loggedRecord("KvrNetFindFile", "start", 8), expected);
    EXPECT_EQ(loggedRecord("KvrNetFindFile", "end", 8), expected) << "year above 16 bits";
    EXPECT_EQ(bytesOf(start), bytesOf(startBefore)) << "the host's dates are not written";

    KvrNetSdkCtl_SetResult("KvrNetFindLog", 42);
    EXPECT_EQ(plugin.Quorvin_KvrNetFindLog(2, 1, &start, &end), 42);
    EXPECT_EQ(loggedRecord("KvrNetFindLog", "start", 8), expected);
    EXPECT_EQ(loggedRecord("KvrNetFindLog", "end", 8), expected);
}

TEST_F(LegacydevSearch, LogSearchTypesGoThroughTheirTable) {
    // The table is not one to one: 4 and 8 both become 8, while 16 becomes 4, 32 becomes 16 and 64
    // becomes 32. The values 3, 0 and 128 have no translation and pass unchanged.
    const struct {
        uint32_t host;
        long long library;
    } cases[] = {{0xFFFFFFFF, 255}, {1, 1},   {2, 2}, {4, 8}, {8, 8},    {16, 4},
                 {32, 16},          {64, 32}, {3, 3}, {0, 0}, {128, 128}};
    QUORVIN_KVR_NET_DATE_TIME start = hostTime(2024, 1, 1, 0, 0, 0, 0);
    for (const auto& c : cases) {
        plugin.Quorvin_KvrNetFindLog(2, c.host, &start, &start);
        EXPECT_EQ(KvrNetSdkCtl_CallArg(KvrNetSdkCtl_FindLastCall("KvrNetFindLog"), 1), c.library)
            << "host type " << c.host;
    }
}

// Where long is wider than 32 bits, a type is its whole value: 0x1'0000'0004 is not 4.
TEST_F(LegacydevSearch, LogSearchTypesAbove32BitsGoUnchanged) {
    if (sizeof(unsigned long) < sizeof(uint64_t)) {
        GTEST_SKIP() << "long holds 32 bits here: every type the host can pass is whole";
    }
    const uint64_t types[] = {(uint64_t(1) << 32) | 4, (uint64_t(1) << 32) | 0xFFFFFFFF,
                              ~uint64_t(0)};
    QUORVIN_KVR_NET_DATE_TIME start = hostTime(2024, 1, 1, 0, 0, 0, 0);
    for (uint64_t type : types) {
        plugin.Quorvin_KvrNetFindLog(2, static_cast<unsigned long>(type), &start, &start);
        EXPECT_EQ(uint64_t(KvrNetSdkCtl_CallArg(KvrNetSdkCtl_FindLastCall("KvrNetFindLog"), 1)),
                  type);
    }
}

TEST_F(LegacydevSearch, NextFileFillsTheHostRecordOnlyWhenAFileCame) {
    KVR_OLD_FILE file;
    std::memset(&file, 0, sizeof(file));
    std::memcpy(file.szFileName, "ch01_20111231", 13);
    file.dwValue32 = 0xA1B2C3D4;
    // The last members, 1 here and 9 below, are expected back in the host's times, so this
    // direction must not drop them.
    file.struStart = {2011, 12, 31, 22, 0, 0, 1};
    file.struEnd = {2011, 12, 31, 23, 59, 59, 9};

    QUORVIN_KVR_NET_FILE host;
    std::memset(&host, 0x5C, sizeof(host));
    const Bytes before = bytesOf(host);
    KvrNetSdkCtl_SetResult("KvrNetFindNextFile", 0);
    // A complete file record is delivered together with the result 0, so the plug-in has to decide
    // by the result and not by whether data arrived.
    KvrNetSdkCtl_SetOutBytes("KvrNetFindNextFile", 1, &file, sizeof(file));
    EXPECT_EQ(plugin.Quorvin_KvrNetFindNextFile(6, &host), 0);
    EXPECT_EQ(bytesOf(host), before);

    KvrNetSdkCtl_SetResult("KvrNetFindNextFile", 5);
    // The library's 5 becomes 1 for the host. The file record scripted above is still in force,
    // only the result has changed.
    EXPECT_EQ(plugin.Quorvin_KvrNetFindNextFile(6, &host), 1);
    EXPECT_EQ(KvrNetSdkCtl_CallArg(KvrNetSdkCtl_FindLastCall("KvrNetFindNextFile"), 0), 6);
    QUORVIN_KVR_NET_FILE expected;
    // The comparison covers every byte, so expected is cleared first and none of the 0x5C fill may
    // survive in the host's record after a successful call.
    std::memset(&expected, 0, sizeof(expected));
    std::memcpy(expected.szFileName, "ch01_20111231", 13);
    expected.dwValue32 = 0xA1B2C3D4;
    expected.struStartTime = hostTime(2011, 12, 31, 22, 0, 0, 1);
    expected.struStopTime = hostTime(2011, 12, 31, 23, 59, 59, 9);
    EXPECT_EQ(bytesOf(host), bytesOf(expected));
}

TEST_F(LegacydevSearch, AFullLengthNameArrivesWithoutTerminator) {
    KVR_OLD_FILE file;
    std::memset(&file, 'N', sizeof(file.szFileName));
    QUORVIN_KVR_NET_FILE host;
    std::memset(&host, 0, sizeof(host));
    KvrNetSdkCtl_SetResult("KvrNetFindNextFile", 1);
    // Only the name's bytes are delivered, which is why the other members of `file` can stay
    // unset.
    KvrNetSdkCtl_SetOutBytes("KvrNetFindNextFile", 1, &file, sizeof(file.szFileName));
    plugin.Quorvin_KvrNetFindNextFile(6, &host);
    // The name is compared as exactly 32 bytes because it has no terminator; a string comparison
    // would read on into the next field.
    EXPECT_EQ(Bytes(host.szFileName, host.szFileName + 32), Bytes(32, 'N'));
    EXPECT_EQ(host.dwValue32, 0u);
}

// Every row of the result table once: library major and minor to the host's.
TEST_F(LegacydevSearch, LogCodesGoThroughTheResultTable) {
    // Neither code can be translated alone. Library major 32 gives host major 16 for minor 0x2050
    // but 1 for 0x2053, and different pairs may meet in one host pair: (4, 0x2022) and (8, 0x2030)
    // both become (16, 3). The rows for majors 64 and 128 give (16, 0) for each minor tried.
    const struct {
        uint16_t major;
        uint16_t minor;
        uint16_t hostMajor;
        uint16_t hostMinor;
    } rows[] = {
        {1, 0x2000, 1, 16},   {1, 0x2001, 1, 17},  {1, 0x2002, 1, 18},  {1, 0x2003, 1, 19},
        {1, 0x2004, 1, 2},    {1, 0x2005, 1, 3},   {1, 0x2006, 1, 4},   {1, 0x2007, 1, 20},
        {1, 0x2008, 1, 1},    {1, 0x2009, 1, 21},  {2, 0x2010, 2, 1},   {2, 0x2011, 2, 14},
        {2, 0x2012, 2, 10},   {2, 0x2013, 2, 15},  {2, 0x2014, 2, 13},  {2, 0x2015, 2, 3},
        {2, 0x2016, 2, 11},   {2, 0x2017, 2, 12},  {2, 0x2018, 2, 8},   {4, 0x2020, 16, 1},
        {4, 0x2021, 16, 2},   {4, 0x2022, 16, 3},  {8, 0x2030, 16, 3},  {8, 0x2031, 16, 4},
        {8, 0x2032, 16, 5},   {8, 0x2033, 16, 6},  {8, 0x2034, 16, 7},  {8, 0x2035, 16, 8},
        {8, 0x2036, 16, 9},   {8, 0x2037, 16, 10}, {16, 0x2040, 16, 1}, {16, 0x2041, 16, 2},
        {32, 0x2050, 16, 1},  {32, 0x2051, 16, 2}, {32, 0x2052, 16, 3}, {32, 0x2055, 16, 4},
        {32, 0x2053, 1, 6},   {32, 0x2054, 1, 7},  {64, 0x1234, 16, 0}, {128, 0, 16, 0},
        {128, 0x2000, 16, 0},
    };
    for (const auto& row : rows) {
        const QUORVIN_KVR_NET_LOG host = nextLog(libraryLog(row.major, row.minor), 3);
        EXPECT_EQ(host.wMajorType, row.hostMajor) << row.major << " " << row.minor;
        EXPECT_EQ(host.wMinorType, row.hostMinor) << row.major << " " << row.minor;
    }
}

TEST_F(LegacydevSearch, CodesOutsideTheTableLeaveTheHostsFields) {
    // A listed major with an unlisted minor: the major is written, the minor is not.
    QUORVIN_KVR_NET_LOG host = nextLog(libraryLog(1, 0x2100), 1);
    EXPECT_EQ(host.wMajorType, 1);
    // 0x7777 is the fill from nextLog, so the host's own bytes were left in place. A caller that
    // reuses a record keeps the previous minor in this case.
    EXPECT_EQ(host.wMinorType, 0x7777);
    // An unlisted major: neither; the time and the text are written all the same.
    host = nextLog(libraryLog(3, 0x2000), 1);
    EXPECT_EQ(host.wMajorType, 0x7777);
    EXPECT_EQ(host.wMinorType, 0x7777);
    EXPECT_EQ(bytesOf(host.struTime), bytesOf(hostTime(2011, 12, 31, 23, 59, 59, 9)));
    EXPECT_STREQ(host.szText, "disk full");
}

TEST_F(LegacydevSearch, NextLogWritesTheRecordOnEveryCallAndNeverItsValue) {
    nextLog(libraryLog(2, 0x2011), 1); // what the library's record held last time
    // A library that delivers nothing writes nothing: the host gets a cleared record.
    KvrNetSdkCtl_Reset();
    KvrNetSdkCtl_QueueResult("KvrNetFindNextLog", 0);
    QUORVIN_KVR_NET_LOG host;
    std::memset(&host, 0x77, sizeof(host));
    EXPECT_EQ(plugin.Quorvin_KvrNetFindNextLog(8, &host), 0);
    QUORVIN_KVR_NET_LOG expected;
    std::memset(&expected, 0x77, sizeof(expected));
    std::memset(&expected.struTime, 0, sizeof(expected.struTime));
    std::memset(expected.szText, 0, sizeof(expected.szText));
    EXPECT_EQ(bytesOf(host), bytesOf(expected)) << "time and text cleared; codes and value kept";
    EXPECT_EQ(KvrNetSdkCtl_CallArg(KvrNetSdkCtl_FindLastCall("KvrNetFindNextLog"), 0), 8);

    host = nextLog(libraryLog(2, 0x2011), 4, 0x33);
    EXPECT_EQ(host.dwValue32, 0x33333333u);
}
