// The soak's checks: a stamp shows any damage to its bytes, and the ledger tells events lost,
// duplicated and corrupted apart from events that arrived once and intact.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "host/soak/soak_ledger.h"
#include "host/soak/soak_stamp.h"

namespace {

// The sequence has four different bytes, so a byte dropped or moved between writing and reading
// comes back as another number. The buffer starts as zeros, which also leaves nothing from an
// earlier size to be read by mistake.
TEST(SoakStamp, ReadsBackWhatWasWrittenAtEverySize) {
    for (size_t size : {size_t(12), size_t(16), size_t(48), size_t(100)}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> bytes(size, 0);
        writeStamp(bytes.data(), size, 0x01020304, 0x7E000001);
        uint32_t sequence = 0;
        uint32_t tag = 0;
        ASSERT_TRUE(readStamp(bytes.data(), size, &sequence, &tag));
        EXPECT_EQ(sequence, 0x01020304u);
        EXPECT_EQ(tag, 0x7E000001u);
    }
}

// Each of the 48 positions is damaged alone, on a fresh copy, so bytes that carry neither the
// sequence nor the tag must be checked by readStamp as well.
TEST(SoakStamp, AnyDamagedByteIsSeen) {
    std::vector<uint8_t> stamp(48, 0);
    writeStamp(stamp.data(), stamp.size(), 7, 3);
    for (size_t at = 0; at < stamp.size(); ++at) {
        // The lowest and the highest bit of a byte: a check that loses bits at either end of a
        // byte would miss one of the two.
        for (uint8_t flip : {uint8_t(0x01), uint8_t(0x80)}) {
            std::vector<uint8_t> damaged = stamp;
            damaged[at] ^= flip;
            uint32_t sequence = 0;
            uint32_t tag = 0;
            EXPECT_FALSE(readStamp(damaged.data(), damaged.size(), &sequence, &tag))
                << "byte " << at << " flipped by " << int(flip);
        }
    }
}

TEST(SoakStamp, NeighboursDifferAndTooSmallIsNoStamp) {
    std::vector<uint8_t> first(24, 0);
    std::vector<uint8_t> second(24, 0);
    writeStamp(first.data(), first.size(), 1, 9);
    writeStamp(second.data(), second.size(), 2, 9);
    EXPECT_NE(first, second);
    // The short check must depend on both of its inputs: first the sequence changes under one tag,
    // then the tag under one sequence.
    EXPECT_NE(shortCheck(1, 9), shortCheck(2, 9));
    EXPECT_NE(shortCheck(1, 9), shortCheck(1, 10));
    uint32_t sequence = 0;
    uint32_t tag = 0;
    // The bytes hold an intact stamp, so only the size, one below the smallest, can be the reason
    // for the refusal.
    EXPECT_FALSE(readStamp(first.data(), kSmallestStamp - 1, &sequence, &tag));
}

// One run of a stream and the tally it must end with. In these rows delivered, lost and corrupted
// add up to raised, with duplicates counted on top. For 0, 2, 1 the jump to 2 counts 1 as lost,
// and the late 1 then counts as a duplicate without taking the loss back: 2 + 1 + 0 = 3 raised.
struct LedgerCase {
    const char* what;
    unsigned sequenceBits;
    uint32_t raised;
    std::vector<int64_t> arrived; // sequence numbers in order; -1: a corrupted event
    uint64_t delivered;
    uint64_t lost;
    uint64_t duplicated;
    uint64_t corrupted;
};

TEST(SoakLedger, TellsEachFaultApart) {
    const LedgerCase cases[] = {
        {"all in order", 32, 4, {0, 1, 2, 3}, 4, 0, 0, 0},
        {"a gap", 32, 5, {0, 1, 3, 4}, 4, 1, 0, 0},
        {"the last ones never came", 32, 5, {0, 1, 2}, 3, 2, 0, 0},
        {"one twice", 32, 3, {0, 1, 1, 2}, 3, 0, 1, 0},
        {"one late, after its successor", 32, 3, {0, 2, 1}, 2, 1, 1, 0},
        {"one damaged", 32, 3, {0, -1, 2}, 2, 0, 0, 1},
        {"nothing raised", 32, 0, {}, 0, 0, 0, 0},
    };
    for (const LedgerCase& row : cases) {
        SCOPED_TRACE(row.what);
        SoakLedger ledger;
        const int stream = ledger.addStream(42, row.sequenceBits);
        // The ledger has to know how many were raised to see a loss at the end: with 5 raised and
        // 0, 1, 2 arrived, no later number shows the gap, yet 2 are lost.
        for (uint32_t i = 0; i < row.raised; ++i) {
            ledger.raised(stream);
        }
        for (int64_t sequence : row.arrived) {
            if (sequence < 0) {
                // A corrupted event has no number to give, but it still fills its place: after 0
                // and one corrupted event, 2 is the next one due and nothing is lost.
                ledger.corrupted(stream);
            } else {
                ledger.delivered(stream, uint32_t(sequence));
            }
        }
        const SoakTally tally = ledger.tally();
        EXPECT_EQ(tally.raised, row.raised);
        EXPECT_EQ(tally.delivered, row.delivered);
        EXPECT_EQ(tally.lost, row.lost);
        EXPECT_EQ(tally.duplicated, row.duplicated);
        EXPECT_EQ(tally.corrupted, row.corrupted);
    }
}

// An alarm with room for 16 bits only: its numbers wrap, and a gap or a repeat across the wrap
// still shows.
TEST(SoakLedger, ShortSequencesWrapAround) {
    SoakLedger ledger;
    const int stream = ledger.addStream(42, 16);
    // The numbers run from 0 to 65535 and then 0, 1, 2 again.
    const uint32_t raised = 65536 + 3;
    for (uint32_t i = 0; i < raised; ++i) {
        // Asked before raised(), which moves the number on: the event with i = 65536 gets 0.
        EXPECT_EQ(ledger.nextSequence(stream), i & 0xFFFF);
        ledger.raised(stream);
    }
    for (uint32_t i = 0; i < 65536; ++i) {
        ledger.delivered(stream, i);
    }
    ledger.delivered(stream, 1); // 65536 lost
    ledger.delivered(stream, 1); // seen again
    ledger.delivered(stream, 2);
    const SoakTally tally = ledger.tally();
    // 65536 from the first round plus 1 and 2 from the second make 65538 of 65539. The repeated 1
    // must not be taken for a jump of almost a whole round.
    EXPECT_EQ(tally.delivered, raised - 1);
    EXPECT_EQ(tally.lost, 1u);
    EXPECT_EQ(tally.duplicated, 1u);
}

TEST(SoakLedger, StreamsCountApartAndAStrayEventIsCorrupted) {
    SoakLedger ledger;
    const int first = ledger.addStream(61440, 32);
    const int second = ledger.addStream(7, 32);
    EXPECT_EQ(ledger.streamOf(7), second);
    // A key with no stream gives -1, the same value that corrupted() takes below for an event that
    // belongs to no stream.
    EXPECT_EQ(ledger.streamOf(8), -1);
    EXPECT_EQ(ledger.keyOf(first), 61440);
    ledger.raised(first);
    ledger.raised(second);
    EXPECT_EQ(ledger.nextSequence(first), 1u);
    ledger.delivered(second, 0);
    ledger.corrupted(-1);
    const SoakTally tally = ledger.tally();
    EXPECT_EQ(tally.delivered, 1u);
    EXPECT_EQ(tally.lost, 1u); // the first stream's event
    EXPECT_EQ(tally.corrupted, 1u);
}

} // namespace
