// The configuration store of the old-generation stand-in: the records its world file seeds.
#include <string>
#include <vector>

#include "kvr_fixture.h"
#include "library_record.h"

namespace {

// Bytes past a record that a read asks for too: they must come back zero.
constexpr size_t kReadPast = 8;

// Network and PPPoE values share one record; the bytes at 76 to 97, 184 to 315, 322 and 323
// are the library's own and must be there to be carried unchanged.
LibraryRecord seededNetwork() {
    return LibraryRecord(324)
        .values(0, 4, {1, 0})
        .text(8, "192.168.20.30")
        .text(24, "255.255.255.0")
        .text(40, "192.168.20.1")
        .text(56, "192.168.20.1")
        .values(72, 2, {5000, 554})
        .values(76, 2, {0x0b0a})
        .values(98, 2, {80})
        .values(100, 4, {1})
        .text(104, "pppoe-user")
        .text(136, "pppoe-test-pass")
        .text(168, "100.64.0.2")
        .values(184, 2, {0x0d0c})
        .values(316, 4, {0x00010001})
        .values(320, 2, {1})
        .values(322, 1, {0x0e, 0x0f});
}

struct Seed {
    unsigned long command;
    long channel;
    LibraryRecord record;
};

TEST_F(KvrStandinTest, TheBuiltInRecorderHoldsItsSeededRecords) {
    const Seed seeds[] = {
        {0x1008, 0, seededNetwork()},
        {0x1002, 0, LibraryRecord(8).values(0, 1, {1, 2, 3, 9, 4, 5, 6, 7})},
        // Only the new generation reads its description as a configuration record.
        {0x1000, 0, LibraryRecord(36)},
    };
    long handle = login(nullptr);
    ASSERT_GT(handle, 0);
    for (const Seed& seed : seeds) {
        SCOPED_TRACE(std::to_string(seed.command));
        size_t size = seed.record.bytes().size() + kReadPast;
        std::vector<uint8_t> record(size, 0xEE);
        unsigned long returned = 0;
        ASSERT_EQ(KvrNetGetConfig(handle, seed.command, seed.channel, record.data(),
                                  (unsigned long)size, &returned),
                  1);
        EXPECT_EQ(record, seed.record.withZeros(kReadPast));
        EXPECT_EQ(returned, size);
    }
}

} // namespace
