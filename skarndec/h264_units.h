// Where H.264 access units begin, read from NAL unit headers only. A new access unit begins, once
// a slice of the previous one has been seen, at an access unit delimiter, SPS, PPS, SEI or prefix
// unit (types 6 to 9 and 14 to 18), or at a slice whose first_mb_in_slice is 0 (the first bit
// after the NAL header, since 0 is the one-bit code "1"). These are the units that may only open
// an access unit, and the rule the H.264 parser cuts by; a camera that sends one NAL unit per
// packet puts them first in a picture's packets.
#pragma once

#include <cstdint>
#include <cstring>

struct H264Chunk {
    bool opensUnit; // its first NAL unit may open an access unit
    bool hasSlice;  // it holds a slice
};

inline bool h264IsSlice(int type) {
    return type >= 1 && type <= 5;
}

// Offset of the NAL header after the next 00 00 01 at or after `from`, or `size`.
inline int h264NextNal(const uint8_t* p, int size, int from) {
    for (int i = from; i + 3 < size; ++i) {
        const void* one = std::memchr(p + i + 2, 0x01, size_t(size - 1 - (i + 2)));
        if (!one) {
            return size;
        }
        i = int(static_cast<const uint8_t*>(one) - p) - 2;
        if (p[i] == 0 && p[i + 1] == 0) {
            return i + 3;
        }
    }
    return size;
}

// Reads NAL headers from the start of `p` up to its first slice; the slice data is not scanned.
inline H264Chunk h264Scan(const uint8_t* p, int size) {
    H264Chunk chunk{false, false};
    int at = h264NextNal(p, size, 0);
    if (at >= size) {
        return chunk;
    }
    const int first = p[at] & 0x1f;
    chunk.opensUnit = (first >= 6 && first <= 9) || (first >= 14 && first <= 18) ||
                      (h264IsSlice(first) && at + 1 < size && (p[at + 1] & 0x80));
    for (; at < size; at = h264NextNal(p, size, at + 1)) {
        if (h264IsSlice(p[at] & 0x1f)) {
            chunk.hasSlice = true;
            break;
        }
    }
    return chunk;
}
