// The mark the soak puts in every event it raises, so the host callback can tell each event
// apart and see whether its bytes arrived intact: a sequence number, a tag naming the stream
// (a handle, or a camera's index), filler that changes with both, and a checksum over the rest.
#pragma once

#include <cstddef>
#include <cstdint>

// The smallest stamp: sequence, tag and checksum, four bytes each.
constexpr size_t kSmallestStamp = 12;

// Writes a stamp over `size` bytes (at least kSmallestStamp): the sequence at 0, the tag at 4
// (both little-endian), filler up to the last four bytes, which hold the checksum.
void writeStamp(uint8_t* bytes, size_t size, uint32_t sequence, uint32_t tag);

// Reads a stamp of `size` bytes; false when its checksum does not hold (or size is too small).
bool readStamp(const uint8_t* bytes, size_t size, uint32_t* sequence, uint32_t* tag);

// A 16-bit check of a sequence and a tag, for events with no room for a whole stamp.
uint16_t shortCheck(uint32_t sequence, uint32_t tag);

// The 32-bit word at `bytes`, little-endian.
uint32_t loadWord(const uint8_t* bytes);
