// Configuration of new-generation recorders: every command's library record byte for byte in
// both directions, checked against the expected tables, and the calls that must be refused.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "freshdev/quorvin_new_dev.h"
#include "tests/freshdev/config_expected.h"
#include "tests/freshdev/library_control.h"
#include "tests/support/test_bytes.h"

namespace {

using fresh_config::CommandRow;

constexpr long kLogin = 31;
constexpr long kChannel = 5;
constexpr size_t kSlack = 16; // caller's bytes past the extent, never touched
constexpr unsigned long kCallerCount = 0xC0FFEE;

// Never zero, and no two equal bytes within 251 in a row.
Bytes distinctPattern(size_t size) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) {
        // 251 is prime, so the multiples of 7 repeat a remainder only after 251 steps; adding 1
        // moves the range to 1 to 251, which fits a byte. The pattern begins 2, 9, 16.
        bytes[i] = uint8_t((i * 7 + 1) % 251 + 1);
    }
    return bytes;
}

// Values 0 to 4: texts end early, and flags are a mix of set and clear.
Bytes smallPattern(size_t size) {
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) {
        // Repeats 1, 3, 0, 2, 4, with a zero at offsets 2, 7, 12 and so on. The text at offset 8
        // of command 0x1008 therefore keeps four characters, 8 to 11, and ends at the zero at 12.
        bytes[i] = uint8_t((i * 7 + 1) % 5);
    }
    return bytes;
}

// The caller's buffer before a read: differs from distinctPattern at every offset.
Bytes callerPattern(size_t size) {
    Bytes bytes = distinctPattern(size);
    for (uint8_t& byte : bytes) {
        // The complements run from 4 to 254, so no byte is zero here either, and a zero that a
        // read puts into a text field is visible as a change.
        byte = uint8_t(~byte);
    }
    return bytes;
}

struct Pattern {
    const char* name;
    Bytes (*make)(size_t);
};

const Pattern kPatterns[] = {{"distinct", distinctPattern}, {"small", smallPattern}};

std::string describe(const CommandRow& row) {
    char text[32];
    std::snprintf(text, sizeof text, "command 0x%X", unsigned(row.host));
    return text;
}

Bytes lastSetConfigRecord(size_t size) {
    const int call = TavNetSdkCtl_FindLastCall("KvrNetSetConfig");
    Bytes sent(size, 0xEE);
    EXPECT_EQ(TavNetSdkCtl_CallRecord(call, "record", sent.data(), sent.size()), long(size));
    return sent;
}

class FreshdevConfig : public ::testing::Test {
protected:
    // Runs after the plugin member is constructed, so the call counts in a test start from zero
    // whatever construction did.
    void SetUp() override { kTavNet.reset(); }

    int write(uint32_t command, Bytes& host, unsigned long length) {
        return plugin.Quorvin_KvrNetSetConfig(kLogin, command, kChannel, host.data(), length);
    }

    int read(uint32_t command, Bytes& host, unsigned long length, unsigned long* returned) {
        return plugin.Quorvin_KvrNetGetConfig(kLogin, command, kChannel, host.data(), length,
                                              returned);
    }

    // The next reads receive `library` from the library with `result`.
    void libraryAnswers(const Bytes& library, int result) {
        TavNetSdkCtl_SetResult("KvrNetGetConfig", result);
        // 3 is the zero-based position of the record pointer in the call: login, command, channel,
        // record, size, count.
        TavNetSdkCtl_SetOutBytes("KvrNetGetConfig", 3, library.data(), library.size());
    }

    CQuorvinNewDev plugin;
};

} // namespace

TEST_F(FreshdevConfig, ExpectedTablesStayInsideTheirRecords) {
    for (const CommandRow& row : fresh_config::commandRows()) {
        for (const fresh_config::Piece& piece : row.pieces) {
            // expectedWrite and expectedRead add offsets to raw pointers without a check, so a row
            // that breaks these bounds would make them run off the buffers. Command 0x1006 touches
            // both limits: 228 + 168 = 396 and 0 + 168 = 168.
            EXPECT_LE(piece.host + piece.width, row.extent) << describe(row);
            EXPECT_LE(piece.library + piece.width, row.librarySize) << describe(row);
        }
    }
}

TEST_F(FreshdevConfig, EveryWriteSendsExactlyItsLibraryRecord) {
    for (const CommandRow& row : fresh_config::commandRows()) {
        for (const Pattern& pattern : kPatterns) {
            // Length 0 is accepted as well as the exact extent and a longer one; the buffer has
            // the same size in all three cases, so the record sent must not depend on the length.
            for (size_t length : {size_t(0), row.extent, row.extent + kSlack}) {
                SCOPED_TRACE(describe(row) + ", " + pattern.name + " host record, length " +
                             std::to_string(length));
                // Each round counts its own calls, so the reset comes first and the result is set
                // after it.
                kTavNet.reset();
                // 9 rather than 1 shows that the library's result comes back as it is, not reduced
                // to success or failure.
                TavNetSdkCtl_SetResult("KvrNetSetConfig", 9);
                Bytes host = pattern.make(row.extent + kSlack);
                const Bytes before = host;

                const int result = write(row.host, host, length);
                EXPECT_EQ(host, before) << "a write only reads the host record";
                // 0x1000 and 0x1103 are the read-only rows. A write of them must end before
                // reaching the library, so the argument checks below do not apply.
                if (!row.writes) {
                    EXPECT_EQ(result, 0) << "read only";
                    EXPECT_EQ(TavNetSdkCtl_CallCount(), 0);
                    continue;
                }
                EXPECT_EQ(result, 9);
                ASSERT_EQ(TavNetSdkCtl_CountCalls("KvrNetSetConfig"), 1);
                const int call = TavNetSdkCtl_FindLastCall("KvrNetSetConfig");
                EXPECT_EQ(TavNetSdkCtl_CallArg(call, 0), kLogin);
                EXPECT_EQ(TavNetSdkCtl_CallArg(call, 1), row.library);
                EXPECT_EQ(TavNetSdkCtl_CallArg(call, 2), kChannel);
                // Argument 3, the record's address, is not compared; its contents are, just below.
                EXPECT_EQ(TavNetSdkCtl_CallArg(call, 4), long(row.librarySize));
                EXPECT_EQ(lastSetConfigRecord(row.librarySize),
                          fresh_config::expectedWrite(row, host));
            }
        }
    }
}

TEST_F(FreshdevConfig, EveryReadSetsExactlyItsHostFields) {
    for (const CommandRow& row : fresh_config::commandRows()) {
        for (const Pattern& pattern : kPatterns) {
            for (size_t length : {size_t(0), row.extent}) {
                SCOPED_TRACE(describe(row) + ", " + pattern.name + " library record, length " +
                             std::to_string(length));
                kTavNet.reset();
                const Bytes library = pattern.make(row.librarySize);
                libraryAnswers(library, 7);
                Bytes host = callerPattern(row.extent + kSlack);
                const Bytes before = host;
                unsigned long returned = kCallerCount;

                EXPECT_EQ(read(row.host, host, length, &returned), 7);
                ASSERT_EQ(TavNetSdkCtl_CountCalls("KvrNetGetConfig"), 1);
                const int call = TavNetSdkCtl_FindLastCall("KvrNetGetConfig");
                EXPECT_EQ(TavNetSdkCtl_CallArg(call, 0), kLogin);
                EXPECT_EQ(TavNetSdkCtl_CallArg(call, 1), row.library);
                EXPECT_EQ(TavNetSdkCtl_CallArg(call, 2), kChannel);
                EXPECT_EQ(TavNetSdkCtl_CallArg(call, 4), long(row.librarySize));
                // The caller's own count pointer must reach the library, so that the library and
                // not the plug-in stores the number.
                EXPECT_EQ(TavNetSdkCtl_CallArg(call, 5), (long long)(uintptr_t)&returned);
                EXPECT_EQ(host, fresh_config::expectedRead(row, library, before));
                EXPECT_EQ(returned, kCallerCount) << "the plug-in never writes the count";
            }
        }
    }
}

TEST_F(FreshdevConfig, AFailedReadLeavesTheHostRecordAsItWas) {
    for (const CommandRow& row : fresh_config::commandRows()) {
        SCOPED_TRACE(describe(row));
        kTavNet.reset();
        // The library scribbles over its record and still fails.
        libraryAnswers(distinctPattern(row.librarySize), 0);
        Bytes host = callerPattern(row.extent + kSlack);
        const Bytes before = host;
        unsigned long returned = kCallerCount;

        EXPECT_EQ(read(row.host, host, 0, &returned), 0);
        EXPECT_EQ(TavNetSdkCtl_CountCalls("KvrNetGetConfig"), 1);
        // Copying the record out before looking at the library's result would change these bytes.
        EXPECT_EQ(host, before);
        EXPECT_EQ(returned, kCallerCount);
    }
}

TEST_F(FreshdevConfig, ALengthShorterThanTheExtentIsRefused) {
    // Success results are armed so that a call which slipped through would return 1 instead of the
    // expected 0.
    TavNetSdkCtl_SetResult("KvrNetSetConfig", 1);
    TavNetSdkCtl_SetResult("KvrNetGetConfig", 1);
    for (const CommandRow& row : fresh_config::commandRows()) {
        // The two ends of the refused range. The smallest extent is 3, for 0x1301, so extent - 1
        // does not reach 0, the length that is accepted.
        for (size_t length : {size_t(1), row.extent - 1}) {
            SCOPED_TRACE(describe(row) + ", length " + std::to_string(length));
            Bytes host = callerPattern(row.extent + kSlack);
            const Bytes before = host;
            unsigned long returned = kCallerCount;

            EXPECT_EQ(write(row.host, host, length), 0);
            EXPECT_EQ(read(row.host, host, length, &returned), 0);
            EXPECT_EQ(TavNetSdkCtl_CallCount(), 0);
            EXPECT_EQ(host, before);
            EXPECT_EQ(returned, kCallerCount);
        }
    }
}

TEST_F(FreshdevConfig, CodesOutsideItsTablesAreRefusedWithoutACall) {
    TavNetSdkCtl_SetResult("KvrNetSetConfig", 1);
    TavNetSdkCtl_SetResult("KvrNetGetConfig", 1);
    // Some of these are valid on the library's side only: 0x101B, 0x101C, 0x1300 and 0x1400 are
    // library codes in the table, not host codes. Others sit next to a run of host codes, such as
    // 0x1019 between 0x1018 and 0x101A.
    const uint32_t codes[] = {0x1019, 0x101B, 0,      0x0FFF, 0x101C, 0x1106, 0x1200,
                              0x1204, 0x1300, 0x1305, 0x1400, 0x1403, 0x2001, 0xFFFFFFFF};
    for (uint32_t code : codes) {
        SCOPED_TRACE("command " + std::to_string(code));
        // Larger than the biggest extent in the table, 1924, and passed with length 0, so the
        // refusal cannot come from the length check.
        Bytes host = callerPattern(2048);
        const Bytes before = host;
        unsigned long returned = kCallerCount;

        EXPECT_EQ(write(code, host, 0), 0);
        EXPECT_EQ(read(code, host, 0, &returned), 0);
        EXPECT_EQ(TavNetSdkCtl_CallCount(), 0);
        EXPECT_EQ(host, before);
        EXPECT_EQ(returned, kCallerCount);
    }
}

TEST_F(FreshdevConfig, TextsEndAtTheirFirstNulOrTheirFieldsEnd) {
    struct TextCase {
        const char* name;
        Bytes field;   // the 16 bytes at offset 8 on the sending side
        Bytes arrives; // the 16 bytes at offset 8 on the receiving side
    };
    // No NUL at all, so only the field width can end the copy.
    const Bytes full = {'0', '1', '2', '3', '4', '5', '6', '7',
                        '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
    const TextCase cases[] = {
        {"sixteen characters", full, full},
        {"three characters, a NUL and garbage",
         {'a', 'b', 'c', 0, 'x', 'y', 'z', 'q', 'r', 's', 't', 'u', 'v', 'w', 'k', 'l'},
         {'a', 'b', 'c', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    TavNetSdkCtl_SetResult("KvrNetSetConfig", 1);
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The pattern has no zero, so a full field is followed by a nonzero byte at 24; a
        // terminator written one past the field would show there.
        Bytes host = distinctPattern(84);
        std::copy(c.field.begin(), c.field.end(), host.begin() + 8);
        EXPECT_EQ(write(0x1008, host, 84), 1);
        const Bytes sent = lastSetConfigRecord(84);
        EXPECT_EQ(Bytes(sent.begin() + 8, sent.begin() + 24), c.arrives);
        EXPECT_EQ(sent[24], host[24]) << "the next field follows at once";

        Bytes library = distinctPattern(84);
        std::copy(c.field.begin(), c.field.end(), library.begin() + 8);
        libraryAnswers(library, 1);
        // Starts without zeros, so the zeros expected after the NUL must have been written by the
        // read.
        Bytes caller = callerPattern(84);
        unsigned long returned = 0;
        EXPECT_EQ(read(0x1008, caller, 84, &returned), 1);
        EXPECT_EQ(Bytes(caller.begin() + 8, caller.begin() + 24), c.arrives);
        EXPECT_EQ(caller[24], library[24]);
    }
}

TEST_F(FreshdevConfig, TheUnalignedNetworkValueMovesWhole) {
    const Bytes value = {0x44, 0x33, 0x22, 0x11};
    TavNetSdkCtl_SetResult("KvrNetSetConfig", 1);
    Bytes host(84, 0);
    // 78 is not a multiple of 4; a struct laid out with natural alignment would put a four-byte
    // value at 80. In the slice from 76 the four bytes must appear at positions 2 to 5.
    std::copy(value.begin(), value.end(), host.begin() + 78);
    EXPECT_EQ(write(0x1008, host, 0), 1);
    const Bytes sent = lastSetConfigRecord(84);
    EXPECT_EQ(Bytes(sent.begin() + 76, sent.begin() + 84),
              Bytes({0, 0, 0x44, 0x33, 0x22, 0x11, 0, 0}));

    Bytes library(84, 0);
    std::copy(value.begin(), value.end(), library.begin() + 78);
    libraryAnswers(library, 1);
    Bytes caller(84, 0xEE);
    unsigned long returned = 0;
    EXPECT_EQ(read(0x1008, caller, 0, &returned), 1);
    EXPECT_EQ(Bytes(caller.begin() + 76, caller.begin() + 84),
              Bytes({0, 0, 0x44, 0x33, 0x22, 0x11, 0, 0}));
}

TEST_F(FreshdevConfig, TheReturnedCountIsWhatTheLibraryStores) {
    const unsigned long stored = 123;
    libraryAnswers(distinctPattern(84), 1);
    // Argument 5 is the caller's count pointer. The library stores 123 through it, and the plug-in
    // must not overwrite that with a number of its own.
    TavNetSdkCtl_SetOutBytes("KvrNetGetConfig", 5, &stored, sizeof stored);
    Bytes host(84, 0);
    unsigned long returned = kCallerCount;
    EXPECT_EQ(read(0x1008, host, 0, &returned), 1);
    EXPECT_EQ(returned, stored);
}
