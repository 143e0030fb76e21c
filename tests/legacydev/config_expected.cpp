/*
 * Holds the expected layout of each configuration command as a table of pieces and applies those
 * pieces to byte buffers, giving tests a reference result to compare with the plug-in. A test
 * looks up a row by host command and passes it to expectedWrite or expectedRead, which start from
 * a copy of the given record and move one piece at a time. Bytes that no piece covers keep their
 * starting value, which is how cached values of a shared record show up in the result. The copying
 * works on raw pointers without bounds checks, so buffers must be as long as the row says and the
 * pieces must stay inside them.
 */
#include "tests/legacydev/config_expected.h"

#include <algorithm>
#include <stdexcept>

#include "tests/support/piece_lists.h"

namespace legacy_config {
namespace {

// The helpers take both offsets first and then the width, while Piece stores each offset beside
// its own width. Swapping host and library here would compile and silently test the wrong layout.
Piece value(size_t host, size_t library, size_t width) {
    return {Kind::Value, host, width, library, width};
}

Piece resized(size_t host, size_t hostWidth, size_t library, size_t libraryWidth) {
    return {Kind::Value, host, hostWidth, library, libraryWidth};
}

Piece text(size_t host, size_t library, size_t width) {
    return {Kind::Text, host, width, library, width};
}

Piece block(size_t host, size_t library, size_t width) {
    return {Kind::Block, host, width, library, width};
}

// The widths differ by design: 32 host bytes, one per flag, against the 4 bytes that hold the same
// flags as bits.
Piece mask(size_t host, size_t library) {
    return {Kind::Mask, host, 32, library, 4};
}

Piece special(Kind kind, size_t host, size_t library) {
    return {kind, host, 1, library, 1};
}

// `count` values of one width side by side on both sides.
std::vector<Piece> values(size_t host, size_t library, size_t width, size_t count) {
    std::vector<Piece> pieces;
    for (size_t i = 0; i < count; ++i) {
        pieces.push_back(value(host + i * width, library + i * width, width));
    }
    return pieces;
}

// Two commands share this layout and differ only in how the level byte travels. The host fields
// lie at 0 to 3 and 10 to 12, giving the extent of 13; library byte 7 has no piece and keeps its
// starting value.
std::vector<Piece> levelRecord(Kind level) {
    return {value(10, 0, 1), value(0, 1, 1), value(3, 2, 1), special(level, 2, 3),
            value(11, 4, 1), value(1, 5, 1), value(12, 6, 1)};
}

// Must stay above kRows, whose initializer reads it: objects in one source file are initialized in
// order of definition. One entry covers 12 bytes on both sides, four single bytes and two 4-byte
// values.
const std::vector<Piece> kEntry101A =
    join<Piece>({values(0, 0, 1, 4), {value(4, 4, 4), value(8, 8, 4)}});

// Host command, library command, library size, extent, shared record, pass-through, pieces.
const std::vector<CommandRow> kRows = {
    {0x1001,
     0x1001,
     8,
     28,
     Shared::None,
     false,
     {resized(0, 4, 0, 2), resized(4, 4, 2, 1), resized(8, 4, 3, 1), resized(12, 4, 4, 1),
      resized(16, 4, 5, 1), resized(20, 4, 6, 1), resized(24, 4, 7, 1)}},
    {0x1002, 0x1003, 8, 13, Shared::None, false, levelRecord(Kind::Level)},
    {0x1003, 0x100E, 8, 13, Shared::None, false, levelRecord(Kind::LevelReversed)},
    {0x1004, 0x1004, 44, 52, Shared::None, false, values(8, 0, 4, 11)},
    {0x1005, 0x1005, 4, 6, Shared::None, false, {value(0, 0, 2), value(2, 2, 2)}},
    {0x1006, 0x1006, 228, 396, Shared::None, false, {value(0, 0, 4), block(4, 4, 224)}},
    {0x1007, 0x1007, 12, 12, Shared::None, false,
     join(
         {{resized(0, 1, 0, 2)}, values(1, 2, 1, 5), {resized(8, 2, 8, 1), resized(10, 2, 9, 1)}})},
    {0x1008,
     0x1008,
     324,
     84,
     Shared::Network,
     false,
     {value(0, 0, 4), value(4, 4, 4), text(8, 8, 16), text(24, 24, 16), text(40, 40, 16),
      text(56, 56, 16), value(72, 72, 2), value(74, 74, 2), value(76, 98, 2), value(78, 316, 4),
      value(82, 320, 2)}},
    {0x1009,
     0x1008,
     324,
     88,
     Shared::Network,
     false,
     {value(80, 100, 4), text(0, 104, 32), text(32, 136, 32), text(64, 168, 16)}},
    {0x100C,
     0x1009,
     128,
     236,
     Shared::None,
     false,
     {value(0, 0, 1), resized(2, 2, 1, 1), value(68, 4, 4), mask(4, 8), mask(36, 12),
      block(72, 16, 112)}},
    {0x100D,
     0x100B,
     128,
     196,
     Shared::None,
     false,
     {value(32, 0, 1), value(36, 4, 4), mask(44, 8), mask(0, 12), block(76, 16, 112)}},
    {0x100E, 0x100A, 648, 1004, Shared::None, false,
     join<Piece>({{value(836, 0, 1), value(840, 4, 4), mask(2, 8), mask(34, 12),
                   resized(0, 2, 16, 4), resized(66, 1, 20, 2), resized(67, 1, 22, 2)},
                  entries(values(0, 0, 4, 4), 32, 68, 24, 24, 16),
                  {block(844, 536, 112)}})},
    {0x1012, 0x1002, 8, 8, Shared::Small, false, {value(0, 4, 1), resized(4, 4, 5, 1)}},
    {0x1013,
     0x1002,
     8,
     4,
     Shared::Small,
     false,
     {special(Kind::Choice012, 0, 0), value(1, 1, 1), value(2, 2, 1)}},
    {0x1015, 0x100D, 16, 32, Shared::None, false, values(0, 0, 4, 4)},
    {0x1016, 0x100D, 16, 32, Shared::None, false, values(0, 0, 4, 4)},
    {0x101A, 0x100F, 96, 256, Shared::None, false, entries(kEntry101A, 8, 0, 16, 0, 12)},
    {0x101B, 0x100C, 0, 0, Shared::None, true, {}},
};

void copyText(const uint8_t* from, uint8_t* to, size_t width) {
    // The index carries over from the first loop to the second, so bytes after the first NUL are
    // cleared rather than copied. A text that fills the field gets no terminator.
    size_t i = 0;
    for (; i < width && from[i] != 0; ++i) {
        to[i] = from[i];
    }
    for (; i < width; ++i) {
        to[i] = 0;
    }
}

// The low bytes that fit; the wider side's upper bytes zero.
void copyValue(const uint8_t* from, size_t fromWidth, uint8_t* to, size_t toWidth) {
    for (size_t i = 0; i < toWidth; ++i) {
        // Values are stored low byte first, so cutting the tail drops the high bytes. Host bytes
        // 05 01 00 00 sent to a 1-byte field give 05, and reading that back gives 05 00 00 00.
        to[i] = i < fromWidth ? from[i] : 0;
    }
}

// The level as the other side holds it, or 0 when it is out of range.
uint8_t levelAcross(Kind kind, uint8_t level) {
    if (level > 5) {
        return 0;
    }
    // Reversing is its own inverse, so one function serves both directions: 3 becomes 2, and 2
    // becomes 3 again.
    return kind == Kind::LevelReversed ? uint8_t(5 - level) : level;
}

void writePiece(const Piece& piece, const uint8_t* host, uint8_t* library) {
    switch (piece.kind) {
    case Kind::Value:
        copyValue(host, piece.hostWidth, library, piece.libraryWidth);
        break;
    case Kind::Text:
        copyText(host, library, piece.hostWidth);
        break;
    case Kind::Block:
        std::copy(host, host + piece.hostWidth, library);
        break;
    case Kind::Mask: {
        uint32_t bits = 0;
        for (int i = 0; i < 32; ++i) {
            // Any nonzero host byte sets its bit, not just 1.
            if (host[i] != 0) {
                bits |= uint32_t(1) << i;
            }
        }
        for (int i = 0; i < 4; ++i) {
            // The mask is stored low byte first whatever the machine's byte order: flag 31 alone
            // gives 00 00 00 80.
            library[i] = uint8_t(bits >> (8 * i));
        }
        break;
    }
    case Kind::Level:
    case Kind::LevelReversed:
        library[0] = levelAcross(piece.kind, host[0]);
        break;
    case Kind::Choice012:
        // Without an else branch the library byte keeps its starting value, which is the cached
        // one for a shared record.
        if (host[0] <= 2) {
            library[0] = host[0];
        }
        break;
    }
}

void readPiece(const Piece& piece, const uint8_t* library, uint8_t* host) {
    switch (piece.kind) {
    case Kind::Value:
        copyValue(library, piece.libraryWidth, host, piece.hostWidth);
        break;
    case Kind::Text:
        copyText(library, host, piece.hostWidth);
        break;
    case Kind::Block:
        std::copy(library, library + piece.hostWidth, host);
        break;
    case Kind::Mask: {
        // The bytes are widened to uint32_t before shifting; a plain byte would become a signed
        // int, and 0x80 shifted by 24 would not fit in it.
        const uint32_t bits = uint32_t(library[0]) | uint32_t(library[1]) << 8 |
                              uint32_t(library[2]) << 16 | uint32_t(library[3]) << 24;
        for (int i = 0; i < 32; ++i) {
            host[i] = uint8_t((bits >> i) & 1);
        }
        break;
    }
    case Kind::Level:
    case Kind::LevelReversed:
        // The range is checked here because levelAcross turns an out-of-range level into 0. That
        // is right for a write, but a read must leave the host's byte alone.
        if (library[0] <= 5) {
            host[0] = levelAcross(piece.kind, library[0]);
        }
        break;
    case Kind::Choice012:
        if (library[0] <= 2) {
            host[0] = library[0];
        }
        break;
    }
}

} // namespace

const std::vector<CommandRow>& commandRows() {
    return kRows;
}

const CommandRow& commandRow(uint32_t host) {
    for (const CommandRow& row : kRows) {
        if (row.host == host) {
            return row;
        }
    }
    // A mistyped command stops the test with an exception instead of comparing against some other
    // row.
    throw std::out_of_range("no such configuration command");
}

Bytes expectedWrite(const CommandRow& row, const Bytes& host, const Bytes& start) {
    Bytes library = start;
    // A start record shorter than the library record is padded with zeros, so the writes through
    // data() below stay within it. The host record gets no such padding and must cover the row's
    // extent.
    library.resize(row.librarySize, 0);
    for (const Piece& piece : row.pieces) {
        writePiece(piece, host.data() + piece.host, library.data() + piece.library);
    }
    return library;
}

Bytes expectedRead(const CommandRow& row, const Bytes& library, const Bytes& hostBefore) {
    // The copy includes bytes past the extent, so a comparison with the result also catches writes
    // beyond it.
    Bytes host = hostBefore;
    for (const Piece& piece : row.pieces) {
        readPiece(piece, library.data() + piece.library, host.data() + piece.host);
    }
    return host;
}

} // namespace legacy_config
