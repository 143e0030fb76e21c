// Configuration of old-generation recorders: every command's library record byte for byte in
// both directions, checked against the expected tables, and the level and mask rules, besides
// what both recorder plug-ins share.
#include <gtest/gtest.h>

#include <cstring>

#include "legacydev/quorvin_old_dev.h"
#include "tests/legacydev/config_expected.h"
#include "tests/legacydev/recorder.h"
#include "tests/recorders/config_suite.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Legacydev, RecorderConfig, LegacydevRecorder);

namespace {

using legacy_config::CommandRow;

using Calls = ConfigCalls<LegacydevRecorder>;

constexpr size_t kPassThroughSize = 100; // host buffer of the pass-through command

struct Pattern {
    const char* name;
    // Default arguments are not part of a function pointer's type, so calls through this pointer
    // must pass the seed explicitly.
    Bytes (*make)(size_t, size_t);
};

// The two patterns reach different branches. In a 0x1002 host record the level at offset 2 is 16
// under "distinct", out of range, and 0 under "small", in range. The distinct bytes also expose a
// field copied from a wrong offset.
const Pattern kPatterns[] = {{"distinct", distinctPattern}, {"small", smallPattern}};

// The call log gives arguments back as integers, so a pointer has to be converted before it can be
// compared with one.
long long addressOf(const void* pointer) {
    return (long long)(uintptr_t)pointer;
}

// `calls`: the library calls made in all, the one checked last among them.
void expectOneCall(const char* function, uint32_t libraryCommand, size_t size, int calls = 1) {
    ASSERT_EQ(KvrNetSdkCtl_CountCalls(function), 1);
    ASSERT_EQ(KvrNetSdkCtl_CallCount(), calls);
    ASSERT_EQ(KvrNetSdkCtl_FindLastCall(function), calls - 1);
    const int call = KvrNetSdkCtl_FindLastCall(function);
    EXPECT_EQ(KvrNetSdkCtl_CallArg(call, 0), Calls::kLogin);
    EXPECT_EQ(KvrNetSdkCtl_CallArg(call, 1), libraryCommand);
    EXPECT_EQ(KvrNetSdkCtl_CallArg(call, 2), Calls::kChannel);
    EXPECT_EQ(KvrNetSdkCtl_CallArg(call, 4), long(size));
}

// The pass-through command hands over the host's own buffer and length.
void checkPassThrough(const CommandRow& row) {
    for (size_t length : {size_t(0), size_t(37), kPassThroughSize}) {
        SCOPED_TRACE("length " + std::to_string(length));
        kKvrNet.reset();
        CQuorvinOldDev plugin;
        KvrNetSdkCtl_Reset();
        KvrNetSdkCtl_SetResult("KvrNetSetConfig", 9);
        Bytes host = distinctPattern(kPassThroughSize);
        const Bytes before = host;
        EXPECT_EQ(Calls::write(plugin, row.host, host, length), 9);
        expectOneCall("KvrNetSetConfig", row.library, length);
        const int written = KvrNetSdkCtl_FindLastCall("KvrNetSetConfig");
        EXPECT_EQ(KvrNetSdkCtl_CallArg(written, 3), addressOf(host.data()));
        EXPECT_EQ(Calls::lastSetConfigRecord(length), Bytes(host.begin(), host.begin() + length));
        EXPECT_EQ(host, before);

        KvrNetSdkCtl_Reset();
        const Bytes library = distinctPattern(kPassThroughSize, 50);
        Calls::libraryAnswers(library, 7);
        Bytes caller = callerPattern(kPassThroughSize);
        Bytes expected = caller;
        std::copy(library.begin(), library.begin() + length, expected.begin());
        unsigned long returned = Calls::kCallerCount;
        EXPECT_EQ(Calls::read(plugin, row.host, caller, length, &returned), 7);
        expectOneCall("KvrNetGetConfig", row.library, length);
        const int fetched = KvrNetSdkCtl_FindLastCall("KvrNetGetConfig");
        EXPECT_EQ(KvrNetSdkCtl_CallArg(fetched, 3), addressOf(caller.data()));
        EXPECT_EQ(KvrNetSdkCtl_CallArg(fetched, 5), addressOf(&returned));
        EXPECT_EQ(caller, expected) << "the library writes the host's buffer itself";
        EXPECT_EQ(returned, Calls::kCallerCount);
    }
}

class LegacydevConfig : public RecorderConfig<LegacydevRecorder> {};

} // namespace

// Checks the expected table itself. The functions that apply it do not check bounds, so a mistyped
// offset would make the other tests read or write outside their buffers. For 0x1008 the last host
// piece ends at 82 + 2 = 84, exactly the extent.
TEST_F(LegacydevConfig, ExpectedTablesStayInsideTheirRecords) {
    for (const CommandRow& row : legacy_config::commandRows()) {
        for (const legacy_config::Piece& piece : row.pieces) {
            EXPECT_LE(piece.host + piece.hostWidth, row.extent) << commandName(row.host);
            EXPECT_LE(piece.library + piece.libraryWidth, row.librarySize) << commandName(row.host);
        }
    }
}

// A shared record starts from what the device holds: the handle was never logged in.
TEST_F(LegacydevConfig, EveryWriteSendsExactlyItsLibraryRecord) {
    for (const CommandRow& row : legacy_config::commandRows()) {
        SCOPED_TRACE(commandName(row.host));
        if (row.passThrough) {
            checkPassThrough(row);
            continue;
        }
        for (const Pattern& pattern : kPatterns) {
            for (size_t length : {size_t(0), row.extent, row.extent + kSlack}) {
                SCOPED_TRACE(std::string(pattern.name) + " host record, length " +
                             std::to_string(length));
                CQuorvinOldDev plugin;
                KvrNetSdkCtl_Reset();
                KvrNetSdkCtl_SetResult("KvrNetSetConfig", 9);
                const bool shared = row.shared != legacy_config::Shared::None;
                const Bytes start =
                    shared ? distinctPattern(row.librarySize, 20) : Bytes(row.librarySize, 0);
                libraryAnswers(start, 1);
                Bytes host = pattern.make(row.extent + kSlack, 0);
                const Bytes before = host;

                EXPECT_EQ(write(plugin, row.host, host, length), 9);
                expectOneCall("KvrNetSetConfig", row.library, row.librarySize, shared ? 2 : 1);
                EXPECT_EQ(lastSetConfigRecord(row.librarySize),
                          legacy_config::expectedWrite(row, host, start));
                EXPECT_EQ(host, before) << "a write only reads the host record";
            }
        }
    }
}

TEST_F(LegacydevConfig, EveryReadSetsExactlyItsHostFields) {
    for (const CommandRow& row : legacy_config::commandRows()) {
        if (row.passThrough) {
            continue; // with the writes above
        }
        for (const Pattern& pattern : kPatterns) {
            // Both an absent length and one that exactly fits must give the same host record.
            for (size_t length : {size_t(0), row.extent}) {
                SCOPED_TRACE(commandName(row.host) + ", " + pattern.name +
                             " library record, length " + std::to_string(length));
                CQuorvinOldDev plugin;
                KvrNetSdkCtl_Reset();
                // Seed 3 brings the small pattern into range where it matters: library byte 3, the
                // level, becomes (6 * 7 + 1) % 5 = 3, and byte 0, the choice of 0x1013, becomes 2.
                // The distinct pattern gives 44 and 23 there, so the reads that keep the host's
                // byte are covered too.
                const Bytes library = pattern.make(row.librarySize, 3);
                libraryAnswers(library, 7);
                Bytes host = callerPattern(row.extent + kSlack);
                const Bytes before = host;
                unsigned long returned = kCallerCount;

                EXPECT_EQ(read(plugin, row.host, host, length, &returned), 7);
                expectOneCall("KvrNetGetConfig", row.library, row.librarySize);
                const int call = KvrNetSdkCtl_FindLastCall("KvrNetGetConfig");
                EXPECT_EQ(KvrNetSdkCtl_CallArg(call, 5), addressOf(&returned));
                // The comparison covers the slack bytes as well as the fields, and the gaps
                // between fields must still hold the caller's pattern.
                EXPECT_EQ(host, legacy_config::expectedRead(row, library, before));
                EXPECT_EQ(returned, kCallerCount) << "the plug-in never writes the count";
            }
        }
    }
}

// The library gets a cleared record, so what it leaves unwritten reaches the host as zeros and
// never as what an earlier call left in that memory.
TEST_F(LegacydevConfig, AReadHandsTheLibraryAClearedRecord) {
    CQuorvinOldDev plugin;
    for (const CommandRow& row : legacy_config::commandRows()) {
        if (row.passThrough) {
            continue; // the library writes the host's buffer itself
        }
        SCOPED_TRACE(commandName(row.host));
        KvrNetSdkCtl_Reset();
        Bytes host = callerPattern(row.extent + kSlack);
        unsigned long returned = 0;
        KvrNetSdkCtl_QueueResult("KvrNetGetConfig", 1);
        const Bytes earlier(row.librarySize, 0x03);
        KvrNetSdkCtl_QueueOutBytes("KvrNetGetConfig", 3, earlier.data(), earlier.size());
        EXPECT_EQ(read(plugin, row.host, host, 0, &returned), 1);

        KvrNetSdkCtl_QueueResult("KvrNetGetConfig", 1); // succeeds and writes nothing
        host = callerPattern(row.extent + kSlack);
        const Bytes before = host;
        EXPECT_EQ(read(plugin, row.host, host, 0, &returned), 1);
        EXPECT_EQ(host, legacy_config::expectedRead(row, Bytes(row.librarySize, 0), before));
    }
}

// byCfg2 of both level commands against library byte 3; kKept: the host keeps its value.
constexpr int kKept = -1;
// Lies outside 0 to 5, so a level that was kept cannot be mistaken for one that was read.
constexpr uint8_t kCallerLevel = 0xEE;

struct LevelCase {
    uint32_t command;
    uint8_t value; // written from the host, or read from the library
    // An int rather than a byte, because it must also hold kKept, which is negative.
    int other;     // what arrives on the other side
};

TEST_F(LegacydevConfig, LevelsTravelInRangeOnly) {
    // Writing has no kept case: a level out of range is sent as 0. For 0x1003 both 5 and 6 arrive
    // as 0, the first by reversal (5 - 5) and the second by the range rule.
    const LevelCase writes[] = {
        {0x1002, 0, 0}, {0x1002, 3, 3}, {0x1002, 5, 5}, {0x1002, 6, 0}, {0x1002, 9, 0},
        {0x1003, 0, 5}, {0x1003, 3, 2}, {0x1003, 5, 0}, {0x1003, 6, 0}, {0x1003, 9, 0},
    };
    const LevelCase reads[] = {
        {0x1002, 0, 0},     {0x1002, 3, 3},     {0x1002, 5, 5},     {0x1002, 6, kKept},
        {0x1002, 9, kKept}, {0x1003, 0, 5},     {0x1003, 1, 4},     {0x1003, 3, 2},
        {0x1003, 5, 0},     {0x1003, 6, kKept}, {0x1003, 9, kKept},
    };
    CQuorvinOldDev plugin;
    for (const LevelCase& c : writes) {
        SCOPED_TRACE("writing " + commandName(c.command) + " level " + std::to_string(c.value));
        KvrNetSdkCtl_Reset();
        KvrNetSdkCtl_SetResult("KvrNetSetConfig", 1);
        Bytes host(13, 0);
        host[2] = c.value;
        EXPECT_EQ(write(plugin, c.command, host, 13), 1);
        // The rest of the host record is zero, so comparing the whole record also shows that the
        // level reaches no byte but 3.
        EXPECT_EQ(lastSetConfigRecord(8), Bytes({0, 0, 0, uint8_t(c.other), 0, 0, 0, 0}));
    }
    for (const LevelCase& c : reads) {
        SCOPED_TRACE("reading " + commandName(c.command) + " level " + std::to_string(c.value));
        KvrNetSdkCtl_Reset();
        libraryAnswers({0, 0, 0, c.value, 0, 0, 0, 0}, 1);
        Bytes host(13, kCallerLevel);
        unsigned long returned = 0;
        EXPECT_EQ(read(plugin, c.command, host, 13, &returned), 1);
        // For a level out of range the byte must still be 0xEE; otherwise it is the level as the
        // host counts it, such as 4 for library byte 1 under 0x1003.
        EXPECT_EQ(host[2], c.other == kKept ? kCallerLevel : uint8_t(c.other));
    }
}

// One row per mask: these three commands have two each, and their flag blocks sit at different
// host offsets, in 0x100D even in the opposite order to the masks.
struct MaskCase {
    uint32_t command;
    size_t flags; // host offset of the 32 flags
    size_t mask;  // library offset of the mask
    size_t extent;
    size_t librarySize;
};

TEST_F(LegacydevConfig, FlagsZeroAndThirtyOneAreTheMasksEndBits) {
    const MaskCase cases[] = {
        {0x100C, 4, 8, 236, 128},  {0x100C, 36, 12, 236, 128}, {0x100D, 44, 8, 196, 128},
        {0x100D, 0, 12, 196, 128}, {0x100E, 2, 8, 1004, 648},  {0x100E, 34, 12, 1004, 648},
    };
    // Flag 0 is bit 0, the lowest bit of the first byte, and flag 31 is bit 31, the highest bit of
    // the fourth. A mask stored high byte first, or numbered from the other end, would not give
    // these four bytes.
    const Bytes ends = {0x01, 0x00, 0x00, 0x80};
    CQuorvinOldDev plugin;
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(commandName(c.command) + ", flags at " + std::to_string(c.flags));
        KvrNetSdkCtl_Reset();
        KvrNetSdkCtl_SetResult("KvrNetSetConfig", 1);
        Bytes host(c.extent, 0);
        // Neither flag is written as 1, since a nonzero byte of any value has to set its bit.
        host[c.flags] = 0x5A;
        host[c.flags + 31] = 0xFF;
        EXPECT_EQ(write(plugin, c.command, host, 0), 1);
        const Bytes sent = lastSetConfigRecord(c.librarySize);
        EXPECT_EQ(Bytes(sent.begin() + c.mask, sent.begin() + c.mask + 4), ends);

        Bytes library(c.librarySize, 0);
        std::copy(ends.begin(), ends.end(), library.begin() + c.mask);
        libraryAnswers(library, 1);
        // The flags start as 0x77, so the 30 clear ones must really be written as 0, and the two
        // set ones must come back as exactly 1.
        Bytes caller(c.extent, 0x77);
        unsigned long returned = 0;
        EXPECT_EQ(read(plugin, c.command, caller, 0, &returned), 1);
        Bytes flags(32, 0);
        flags[0] = 1;
        flags[31] = 1;
        EXPECT_EQ(Bytes(caller.begin() + c.flags, caller.begin() + c.flags + 32), flags);
    }
}
