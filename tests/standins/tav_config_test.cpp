// The configuration store of the new-generation stand-in: the records the world file seeds,
// the configuration lines that seed them, and what restarts and scripts do to the store.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "library_record.h"
#include "tav_fixture.h"

namespace {

// Bytes past a record that a read asks for too: they must come back zero.
constexpr size_t kReadPast = 8;

// Supplies the session that the store is reached through. With no arguments `login` uses the
// administrator account; tests that need a second session pass another account.
class ConfigTest : public TavStandinTest {
protected:
    // The built-in world's first new recorder.
    long login(const char* user = "admin", const char* password = "admin-test-pass") {
        // A local array, because the library takes the address as a non-const pointer.
        char address[] = "192.168.10.20";
        // The casts only satisfy the library's non-const parameters. The defaults are string
        // literals, so this holds only as long as the call does not write through them.
        return KvrNetLogin(address, 8000, const_cast<char*>(user), const_cast<char*>(password),
                           nullptr);
    }
};

// Reads `size` bytes into a record that starts as 0xEE, so unwritten bytes show.
std::vector<uint8_t> readConfig(long handle, unsigned long command, long channel, size_t size) {
    std::vector<uint8_t> record(size, 0xEE);
    // Starts at zero, so a call that reports success without setting the count fails the
    // comparison with `size`.
    unsigned long returned = 0;
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. After a failed read the caller gets the 0xEE bytes back.
    EXPECT_EQ(KvrNetGetConfig(handle, command, channel, record.data(), size, &returned), 1);
    EXPECT_EQ(returned, size);
    return record;
}

// Takes the record by value to have a non-const buffer to hand over, and returns the library's
// result unchecked, since some tests expect the write to fail.
int writeConfig(long handle, unsigned long command, long channel, std::vector<uint8_t> record) {
    return KvrNetSetConfig(handle, command, channel, record.data(), (unsigned long)record.size());
}

// Offsets and widths are in bytes. The three 2-byte values at 72 end at 78, the 4-byte value
// follows there without alignment, and the last 2-byte value ends at 84, the record's size. An
// ordinary struct would put padding before offset 78.
LibraryRecord seededNetwork() {
    return LibraryRecord(84)
        .values(0, 4, {1, 0})
        .text(8, "192.168.10.20")
        .text(24, "255.255.255.0")
        .text(40, "192.168.10.1")
        .text(56, "192.168.10.1")
        .values(72, 2, {8000, 554, 80})
        .values(78, 4, {0x00010001})
        .values(82, 2, {1});
}

// Six 4-byte values fill the 24 bytes exactly.
LibraryRecord seededClock() {
    return LibraryRecord(24).values(0, 4, {2024, 3, 1, 8, 0, 0});
}

// The record also determines how many bytes are read back for the comparison.
struct Seed {
    unsigned long command;
    long channel;
    LibraryRecord record;
};

// A channel without a seed still reads successfully and yields zeros, as the last row shows for
// channel 1.
TEST_F(ConfigTest, TheBuiltInRecorderHoldsItsSeededRecords) {
    const Seed seeds[] = {
        {0x1008, 0, seededNetwork()},
        {0x1001, 0, seededClock()},
        {0x1008, 1, LibraryRecord(84)}, // seeds are per channel
    };
    long handle = login();
    for (const Seed& seed : seeds) {
        SCOPED_TRACE(std::to_string(seed.command) + " channel " + std::to_string(seed.channel));
        size_t size = seed.record.bytes().size();
        EXPECT_EQ(readConfig(handle, seed.command, seed.channel, size), seed.record.bytes());
        // Asks for 8 bytes more than the record has, 92 for the network record. The buffer starts
        // as 0xEE, so the zeros at its end must have been written by the library.
        EXPECT_EQ(readConfig(handle, seed.command, seed.channel, size + kReadPast),
                  seed.record.withZeros(kReadPast));
    }
}

// The columns of a configuration line are command, channel, byte offset, width and values. Numeric
// widths are in bits, text widths in bytes. Lines for the same command and channel add to one
// record, and a later line replaces bytes set by an earlier one. The second recorder has no such
// lines and shows that records do not leak between recorders.
const char kConfigWorld[] = R"(
[new-recorder]
address = 10.0.0.5
port = 8000
account = admin | pw-one
config = 0x1005 | 3 | 0    | 16      | 0x0102 -1
config = 0x1005 | 3 | 10   | 8       | 255
config = 0x1005 | 3 | 2    | 8       | 7
config = 0x1008 | 0 | 4    | text 4  | abcd
config = 0x1008 | 0 | 8    | text 8  | x y
config = 0x1008 | 1 | 0    | 32      | 0x80000001
config = 0x1009 | -1 | 0   | 8       | 5
config = 0x100A | 0 | 4092 | 32      | 0x04030201

[new-recorder]
address = 10.0.0.6
port = 8000
account = admin | pw-one
)";

// `bytes` is the expected start of the record, and its length is the number of bytes read.
struct ConfigLineCase {
    const char* why;
    const char* address;
    unsigned long command;
    long channel;
    std::vector<uint8_t> bytes;
};

// In the first row the 16-bit values 0x0102 and -1 give 02 01 FF FF at offset 0, a later line sets
// byte 2 to 7, and byte 10 is 255. The read is 02 01 07 FF, six zeros and FF. A text that fills
// its field gets no terminator; a shorter one is padded with zeros.
TEST_F(ConfigTest, ConfigurationLinesBuildRecordsPieceByPiece) {
    ASSERT_EQ(TavNetSdkCtl_LoadWorldText(kConfigWorld), 1);
    // The 4-byte value at 4092 ends at 4096, the largest record a line can build.
    std::vector<uint8_t> nearTheLimit = LibraryRecord(4096).values(4092, 4, {0x04030201}).bytes();
    const ConfigLineCase cases[] = {
        {"values of two widths, a gap and a byte set again",
         "10.0.0.5",
         0x1005,
         3,
         {0x02, 0x01, 7, 0xFF, 0, 0, 0, 0, 0, 0, 0xFF}},
        {"a text that fills its field and one that does not",
         "10.0.0.5",
         0x1008,
         0,
         {0, 0, 0, 0, 'a', 'b', 'c', 'd', 'x', ' ', 'y', 0, 0, 0, 0, 0}},
        {"another channel", "10.0.0.5", 0x1008, 1, {0x01, 0, 0, 0x80}},
        {"a negative channel", "10.0.0.5", 0x1009, -1, {5}},
        {"up to the last byte", "10.0.0.5", 0x100A, 0, nearTheLimit},
        {"another recorder", "10.0.0.6", 0x1005, 3, std::vector<uint8_t>(11, 0)},
    };
    for (const ConfigLineCase& row : cases) {
        SCOPED_TRACE(row.why);
        // The row's text is const, so it is copied into a writable buffer; 16 bytes hold the
        // longest dotted IPv4 address and its terminator.
        char address[16];
        std::snprintf(address, sizeof address, "%s", row.address);
        char user[] = "admin";
        char password[] = "pw-one";
        long handle = KvrNetLogin(address, 8000, user, password, nullptr);
        // Stops the test here, since reading through a failed login would only add misleading
        // failures.
        ASSERT_GT(handle, 0);
        EXPECT_EQ(readConfig(handle, row.command, row.channel, row.bytes.size()), row.bytes);
    }
}

struct BadLine {
    const char* why;
    const char* line;
};

// Limits are checked on the end of the data as well as its start: two 16-bit values at 4094 end at
// 4098, and a text field of 97 bytes at 4000 ends at 4097, both beyond 4096. A value must fit its
// width as a signed or an unsigned number, so 255 fits 8 bits and 256 does not.
TEST_F(ConfigTest, AConfigurationLineWithAFaultRefusesTheWorld) {
    const BadLine cases[] = {
        {"8-bit value too large", "config = 0x1002 | 0 | 0 | 8 | 256"},
        {"16-bit value too large", "config = 0x1002 | 0 | 0 | 16 | 1 0x10000"},
        {"32-bit value too small", "config = 0x1002 | 0 | 0 | 32 | -2147483649"},
        {"unknown width", "config = 0x1002 | 0 | 0 | 24 | 1"},
        {"no values", "config = 0x1002 | 0 | 0 | 32 |"},
        {"not a number", "config = 0x1002 | 0 | 0 | 8 | one"},
        {"text without a field width", "config = 0x1002 | 0 | 0 | text | a"},
        {"text field of no bytes", "config = 0x1002 | 0 | 0 | text 0 | a"},
        {"text longer than its field", "config = 0x1002 | 0 | 0 | text 4 | abcde"},
        {"offset past the record", "config = 0x1002 | 0 | 4096 | 8 | 1"},
        {"negative offset", "config = 0x1002 | 0 | -1 | 8 | 1"},
        {"values running past the record", "config = 0x1002 | 0 | 4094 | 16 | 1 2"},
        {"text field running past the record", "config = 0x1002 | 0 | 4000 | text 97 | a"},
        {"command too large", "config = 0x100000000 | 0 | 0 | 8 | 1"},
        {"channel not a number", "config = 0x1002 | first | 0 | 8 | 1"},
        {"a column missing", "config = 0x1002 | 0 | 0 | 8"},
    };
    const char* sections[] = {"[new-recorder]", "[old-recorder]"};
    for (const char* section : sections) {
        for (const BadLine& row : cases) {
            SCOPED_TRACE(std::string(section) + " " + row.why);
            // The address and port lines are the same for each row, so within a section kind the
            // worlds differ only in the line under test.
            std::string world =
                std::string(section) + "\naddress = 1.1.1.1\nport = 1\n" + row.line + "\n";
            EXPECT_EQ(TavNetSdkCtl_LoadWorldText(world.c_str()), 0);
        }
    }
    EXPECT_GT(login(), 0); // the built-in world is still there
}

struct Restart {
    const char* why;
    std::function<void()> restart;
};

// Covers a seeded record and one without a seed: after the restart the first must hold its seed
// again and the second must read as zeros.
TEST_F(ConfigTest, RestartingBringsBackTheSeeds) {
    // The ASSERT inside the second lambda leaves only that lambda when it fails; the test goes on
    // to the reads.
    const Restart cases[] = {
        {"Reset", [] { TavNetSdkCtl_Reset(); }},
        {"LoadWorld", [] { ASSERT_EQ(TavNetSdkCtl_LoadWorld(nullptr), 1); }},
    };
    for (const Restart& row : cases) {
        SCOPED_TRACE(row.why);
        long handle = login();
        // The writes must succeed for the test to mean anything: if nothing was stored, the reads
        // after the restart would pass without a restart.
        ASSERT_EQ(writeConfig(handle, 0x1008, 0, std::vector<uint8_t>(84, 0x77)), 1);
        ASSERT_EQ(writeConfig(handle, 0x1005, 0, {1, 2, 3, 4, 5, 6}), 1);
        row.restart();
        // Logs in again instead of relying on a handle from before the restart.
        handle = login();
        EXPECT_EQ(readConfig(handle, 0x1008, 0, 84), seededNetwork().bytes());
        EXPECT_EQ(readConfig(handle, 0x1005, 0, 6), std::vector<uint8_t>(6, 0));
    }
}

struct ScriptedFailure {
    const char* why;
    std::function<void()> script;
};

// The script answers before the world: a scripted failure must leave the store as it was.
TEST_F(ConfigTest, AScriptedFailedWriteStoresNothing) {
    // A queued result serves one call, so the two writes below need two of them. The standing
    // result covers both.
    const ScriptedFailure cases[] = {
        {"queued, one for each write",
         [] {
             TavNetSdkCtl_QueueResult("KvrNetSetConfig", 0);
             TavNetSdkCtl_QueueResult("KvrNetSetConfig", 0);
         }},
        {"standing", [] { TavNetSdkCtl_SetResult("KvrNetSetConfig", 0); }},
    };
    for (const ScriptedFailure& row : cases) {
        SCOPED_TRACE(row.why);
        // Removes the script and sessions of the previous row.
        TavNetSdkCtl_Reset();
        long writer = login();
        // The store is read through a second session, so the check does not depend on what the
        // writing session sees.
        long reader = login("viewer", "viewer-test-pass");
        row.script();
        EXPECT_EQ(writeConfig(writer, 0x1008, 0, std::vector<uint8_t>(84, 0x77)), 0);
        EXPECT_EQ(writeConfig(writer, 0x1005, 0, {1, 2}), 0);
        EXPECT_EQ(readConfig(reader, 0x1008, 0, 84), seededNetwork().bytes());
        EXPECT_EQ(readConfig(reader, 0x1005, 0, 2), std::vector<uint8_t>(2, 0));
    }
}

// A failed read must touch neither output, which is why both start with recognisable values: 0xEE
// bytes and a count of 99. One failure is queued, so the read at the end reaches the store again.
TEST_F(ConfigTest, AScriptedFailedReadLeavesTheRecordAndTheCount) {
    long handle = login();
    TavNetSdkCtl_QueueResult("KvrNetGetConfig", 0);
    std::vector<uint8_t> record(84, 0xEE);
    unsigned long returned = 99;
    EXPECT_EQ(KvrNetGetConfig(handle, 0x1008, 0, record.data(), 84, &returned), 0);
    EXPECT_EQ(record, std::vector<uint8_t>(84, 0xEE));
    EXPECT_EQ(returned, 99u);
    EXPECT_EQ(readConfig(handle, 0x1008, 0, 84), seededNetwork().bytes()); // the next call reads
}

} // namespace
