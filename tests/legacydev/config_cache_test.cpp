// The two library records that pairs of host commands share: each login keeps the last copy it
// read or wrote, so writing one command of a pair sends its partner's values unchanged.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "legacydev/quorvin_old_dev.h"
#include "tests/legacydev/config_expected.h"
#include "tests/legacydev/config_patterns.h"
#include "tests/legacydev/library_control.h"

namespace {

using legacy_config::commandRow;
using legacy_config::CommandRow;
using legacy_config::expectedWrite;

// Two different logins, so a record kept under one can be told from a record kept under the other.
constexpr long kLoginA = 11;
constexpr long kLoginB = 12;

// One command of a shared record and its partner.
struct Pair {
    uint32_t first;
    uint32_t partner;
};

// Both orders of each pair are listed, so either command can be the one that fills the cache.
// 0x1008 and 0x1009 both map to the 324-byte library record 0x1008, and 0x1012 and 0x1013 to the
// 8-byte library record 0x1002.
const Pair kPairs[] = {{0x1008, 0x1009}, {0x1009, 0x1008}, {0x1012, 0x1013}, {0x1013, 0x1012}};

// Writes `host` as `command` with the library answering `result`; the record sent.
Bytes write(CQuorvinOldDev& plugin, long login, uint32_t command, const Bytes& host, int result,
            long channel = 1) {
    // The result is queued before the call because the plug-in's return value must equal it.
    // Callers pass 0 to play a library that refuses the record; the record is still captured, so a
    // test can check what a failed write sent.
    const CommandRow& row = commandRow(command);
    KvrNetSdkCtl_QueueResult("KvrNetSetConfig", result);
    Bytes record = host;
    EXPECT_EQ(plugin.Quorvin_KvrNetSetConfig(login, command, channel, record.data(), 0), result);
    const int call = KvrNetSdkCtl_FindLastCall("KvrNetSetConfig");
    EXPECT_EQ(KvrNetSdkCtl_CallArg(call, 1), row.library);
    // The buffer starts as 0xEE, so bytes the capture did not fill stand out from the zeros that
    // an uncached record contains.
    Bytes sent(row.librarySize, 0xEE);
    EXPECT_EQ(KvrNetSdkCtl_CallRecord(call, "record", sent.data(), sent.size()),
              long(row.librarySize));
    return sent;
}

// Reads `command` with the library answering `library` and `result`; the host record left.
Bytes read(CQuorvinOldDev& plugin, long login, uint32_t command, const Bytes& library, int result,
           long channel = 1) {
    const CommandRow& row = commandRow(command);
    KvrNetSdkCtl_QueueResult("KvrNetGetConfig", result);
    KvrNetSdkCtl_QueueOutBytes("KvrNetGetConfig", 3, library.data(), library.size());
    // The host buffer starts as the caller pattern, not zeros, so the returned bytes show which
    // fields the read set and which it left alone. After a failed read the whole pattern must come
    // back.
    Bytes host = callerPattern(row.extent);
    unsigned long returned = 0;
    EXPECT_EQ(plugin.Quorvin_KvrNetGetConfig(login, command, channel, host.data(), 0, &returned),
              result);
    return host;
}

// Different seeds within a test give different bytes at the same offset. A value left over from an
// earlier record therefore cannot pass for the one just written.
Bytes hostRecord(uint32_t command, size_t seed) {
    return distinctPattern(commandRow(command).extent, seed);
}

class LegacydevConfigCache : public ::testing::Test {
protected:
    void SetUp() override {
        kKvrNet.reset();
        // The logout test expects 1 back from the plug-in, so the library is told to answer that
        // before the test body runs.
        KvrNetSdkCtl_SetResult("KvrNetLogout", 1);
    }
};

} // namespace

TEST_F(LegacydevConfigCache, AWriteStartsFromTheRecordReadAndAFailedWriteKeepsIt) {
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(commandName(pair.first) + " read, then its partner written");
        CQuorvinOldDev plugin;
        const size_t size = commandRow(pair.first).librarySize;
        const Bytes library = distinctPattern(size, 40);
        // This successful read is what fills the cache; both writes below are compared against its
        // bytes.
        read(plugin, kLoginA, pair.first, library, 1);

        const Bytes partner = hostRecord(pair.partner, 1);
        // The library answers 0 here, yet the record sent must already be the partner's values
        // laid over the record read. The failure matters only for what is cached afterwards.
        EXPECT_EQ(write(plugin, kLoginA, pair.partner, partner, 0),
                  expectedWrite(commandRow(pair.partner), partner, library));
        const Bytes first = hostRecord(pair.first, 2);
        // The start is still `library`, not the record just refused. Had the failed write been
        // cached, the partner's seed 1 values would show up in this record.
        EXPECT_EQ(write(plugin, kLoginA, pair.first, first, 1),
                  expectedWrite(commandRow(pair.first), first, library))
            << "the failed write left the record read";
    }
}

TEST_F(LegacydevConfigCache, AWriteStartsFromTheRecordLastWritten) {
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(commandName(pair.first) + " written, then its partner");
        CQuorvinOldDev plugin;
        const CommandRow& row = commandRow(pair.first);
        const Bytes zeros(row.librarySize, 0);
        const Bytes first = hostRecord(pair.first, 3);
        // With no read before it, the bytes that belong to the partner command go out as zeros.
        // The record sent is kept as the starting point for the next write.
        const Bytes sent = write(plugin, kLoginA, pair.first, first, 1);
        EXPECT_EQ(sent, expectedWrite(row, first, zeros)) << "nothing cached yet";

        const Bytes partner = hostRecord(pair.partner, 4);
        // The first write used channel 1 and this one uses channel 2, so a cache kept per channel
        // would start from zeros here and fail.
        EXPECT_EQ(write(plugin, kLoginA, pair.partner, partner, 1, 2),
                  expectedWrite(commandRow(pair.partner), partner, sent))
            << "channels of one login share the record";
    }
}

TEST_F(LegacydevConfigCache, AFailedReadChangesNeitherTheHostRecordNorTheCache) {
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(commandName(pair.first));
        CQuorvinOldDev plugin;
        const size_t size = commandRow(pair.first).librarySize;
        const Bytes good = distinctPattern(size, 60);
        read(plugin, kLoginA, pair.first, good, 1);
        // The library fills in the seed 90 record but answers 0. The host gets its own pattern
        // back, and the write below must still start from the seed 60 record, so neither copy may
        // happen before the result is known.
        EXPECT_EQ(read(plugin, kLoginA, pair.first, distinctPattern(size, 90), 0),
                  callerPattern(commandRow(pair.first).extent));

        const Bytes partner = hostRecord(pair.partner, 5);
        EXPECT_EQ(write(plugin, kLoginA, pair.partner, partner, 1),
                  expectedWrite(commandRow(pair.partner), partner, good));
    }
}

TEST_F(LegacydevConfigCache, EachLoginKeepsItsOwnRecordsUntilItLogsOut) {
    for (const Pair& pair : kPairs) {
        SCOPED_TRACE(commandName(pair.first) + " on login A, its partner on B");
        CQuorvinOldDev plugin;
        const CommandRow& partnerRow = commandRow(pair.partner);
        const Bytes zeros(partnerRow.librarySize, 0);
        const Bytes libraryA = distinctPattern(zeros.size(), 70);
        read(plugin, kLoginA, pair.first, libraryA, 1);

        const Bytes partner = hostRecord(pair.partner, 6);
        // B writes after A has read and before A writes. The two checks that follow therefore
        // cover both directions: B sees none of A's record, and A's record is not replaced by B's.
        const Bytes sentB = write(plugin, kLoginB, pair.partner, partner, 1);
        EXPECT_EQ(sentB, expectedWrite(partnerRow, partner, zeros)) << "none of A's values";
        EXPECT_EQ(write(plugin, kLoginA, pair.partner, partner, 1),
                  expectedWrite(partnerRow, partner, libraryA));

        EXPECT_EQ(plugin.Quorvin_KvrNetLogout(kLoginA, 0), 1);
        EXPECT_EQ(write(plugin, kLoginA, pair.partner, partner, 1),
                  expectedWrite(partnerRow, partner, zeros))
            << "after logout the login starts from zeros";
        const Bytes first = hostRecord(pair.first, 7);
        // A has logged out and written again by now, and B's next write must still start from
        // `sentB`. Dropping the records of all logins at A's logout would give zeros here.
        EXPECT_EQ(write(plugin, kLoginB, pair.first, first, 1),
                  expectedWrite(commandRow(pair.first), first, sentB))
            << "B's record outlives A's logout";
    }
}

TEST_F(LegacydevConfigCache, ByteZeroOf1013TakesOnlyZeroToTwo) {
    struct ChoiceCase {
        uint8_t value;
        uint8_t sent; // with 1 cached
    };
    // Value 7 is the case out of range: the byte sent stays at the cached 1. The other three
    // replace it, and 1 alone could not show whether the host's byte or the cached one was used.
    const ChoiceCase cases[] = {{0, 0}, {1, 1}, {2, 2}, {7, 1}};
    Bytes cached(8, 0);
    cached[0] = 1;
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE("byCfg0 " + std::to_string(c.value));
        CQuorvinOldDev plugin;
        read(plugin, kLoginA, 0x1013, cached, 1);
        const Bytes sent = write(plugin, kLoginA, 0x1013, {c.value, 0x21, 0x22, 0x23}, 1);
        // Host byte 3 is 0x23 but no piece of 0x1013 carries it, so library byte 3 stays 0.
        EXPECT_EQ(sent, Bytes({c.sent, 0x21, 0x22, 0, 0, 0, 0, 0}));
        // The partner's write makes the cache visible. Its own values 0x31 and 0x32 land at
        // library bytes 4 and 5, while bytes 0 to 2 come from the record sent just before. For
        // value 7 that means 1, not 7.
        EXPECT_EQ(write(plugin, kLoginA, 0x1012, {0x31, 0, 0, 0, 0x32, 0, 0, 0}, 1),
                  Bytes({c.sent, 0x21, 0x22, 0, 0x31, 0x32, 0, 0}))
            << "the cache holds what was sent";

        Bytes library(8, 0);
        library[0] = c.value;
        const Bytes host = read(plugin, kLoginA, 0x1013, library, 1);
        // On a read, an out-of-range byte leaves the host's own byte in place. The caller pattern
        // begins with 0xFD, so library byte 7 leaves 0xFD there, while 2 arrives as 2.
        EXPECT_EQ(host[0], c.value <= 2 ? c.value : callerPattern(4)[0]);
    }
}

// Two threads write the two commands of the small shared record on one login at once: every
// record sent holds whole values of both commands, never parts of two.
TEST_F(LegacydevConfigCache, ConcurrentWritesOfTheSmallRecordSendWholeValues) {
    // The count is even, so the last round, i = 2999, writes values[1] in both threads. The final
    // check depends on this: it expects 2 from one thread and 0x33, 0x44 from the other.
    constexpr int kWrites = 3000;
    const Bytes values1012[2] = {{0x11, 0, 0, 0, 0x22, 0, 0, 0}, {0x33, 0, 0, 0, 0x44, 0, 0, 0}};
    const Bytes values1013[2] = {{0, 0x55, 0x66, 0}, {2, 0x77, 0x88, 0}};
    CQuorvinOldDev plugin;
    // The call log must start empty, because the checks below index the calls from 0 and expect
    // exactly two per round.
    KvrNetSdkCtl_Reset();
    KvrNetSdkCtl_SetResult("KvrNetSetConfig", 1);
    std::atomic<bool> go{false};
    auto writer = [&plugin, &go](uint32_t command, const Bytes* values) {
        // Both threads wait for the flag, so neither gets through its writes while the other is
        // still being created.
        while (!go) {
            std::this_thread::yield();
        }
        for (int i = 0; i < kWrites; ++i) {
            Bytes host = values[i % 2];
            plugin.Quorvin_KvrNetSetConfig(kLoginA, command, 1, host.data(), 0);
        }
    };
    std::thread a(writer, 0x1012, values1012);
    std::thread b(writer, 0x1013, values1013);
    go = true;
    a.join();
    b.join();

    // The first choice is zeros because a thread may send before its partner's first write. A mix
    // of two writes such as {0, 0x77, 0x66} matches none of the three.
    const Bytes fields1013[3] = {{0, 0, 0}, {0, 0x55, 0x66}, {2, 0x77, 0x88}};
    const Bytes fields1012[3] = {{0, 0}, {0x11, 0x22}, {0x33, 0x44}};
    auto isOneOf = [](const Bytes& part, const Bytes* choices) {
        return part == choices[0] || part == choices[1] || part == choices[2];
    };
    ASSERT_EQ(KvrNetSdkCtl_CallCount(), 2 * kWrites);
    for (int call = 0; call < 2 * kWrites; ++call) {
        Bytes sent(8, 0xEE);
        ASSERT_EQ(KvrNetSdkCtl_CallRecord(call, "record", sent.data(), sent.size()), 8);
        EXPECT_TRUE(isOneOf(Bytes(sent.begin(), sent.begin() + 3), fields1013)) << call;
        EXPECT_TRUE(isOneOf(Bytes(sent.begin() + 4, sent.begin() + 6), fields1012)) << call;
        // Bytes 3, 6 and 7 belong to neither command and must keep the zeros the record started
        // from.
        EXPECT_EQ(sent[3] | sent[6] | sent[7], 0) << call;
    }
    // No update was lost: the record keeps the last values both threads wrote (byte 0 of 1013
    // out of range sends the cached one).
    EXPECT_EQ(write(plugin, kLoginA, 0x1013, {7, 0x12, 0x13, 0}, 1),
              Bytes({2, 0x12, 0x13, 0, 0x33, 0x44, 0, 0}));
}
