/*
 * Builds the expected side of the configuration tests: a constant table with one row per host
 * command, and two functions that turn a row plus input bytes into the record that should come
 * out. A row is a list of pieces, runs of bytes with one offset in the host record and one in the
 * library record. Writing starts from a zeroed library record and moves pieces into it; reading
 * starts from a copy of the caller's host record and moves them back. Both directions go through
 * one mover, so a text is cut at its NUL either way.
 */
#include "tests/freshdev/config_expected.h"

#include <stdexcept>

#include "tests/support/piece_lists.h"

namespace fresh_config {
namespace {

Piece value(size_t at, size_t width) {
    return {Kind::Value, at, at, width, Way::Both};
}

// For a field whose offset differs between the two records: valueTo(104, 80, 4) pairs host bytes
// 104 to 107 with library bytes 80 to 83.
Piece valueTo(size_t host, size_t library, size_t width) {
    return {Kind::Value, host, library, width, Way::Both};
}

Piece text(size_t at, size_t width) {
    return {Kind::Text, at, at, width, Way::Both};
}

Piece block(size_t at, size_t width) {
    return {Kind::Block, at, at, width, Way::Both};
}

Piece blockTo(size_t host, size_t library, size_t width) {
    return {Kind::Block, host, library, width, Way::Both};
}

// `count` values of one width side by side, at the same offsets on both sides.
std::vector<Piece> values(size_t at, size_t width, size_t count) {
    std::vector<Piece> pieces;
    // values(164, 1, 4) gives one-byte pieces at 164, 165, 166 and 167; a count of zero gives an
    // empty list.
    for (size_t i = 0; i < count; ++i) {
        pieces.push_back(value(at + i * width, width));
    }
    return pieces;
}

// Offsets count from the start of one entry. The pieces end at byte 167, while row 0x100A sets ten
// entries 190 bytes apart (4 + 10 * 190 = 1904), so 22 bytes of an entry belong to no piece. The
// entry lists must stay defined above kRows: objects in one source file are initialised in order,
// and kRows reads them while it is built.
const std::vector<Piece> kEntry100A = join<Piece>({
    {value(0, 2), value(2, 2), text(4, 32), text(36, 64), text(100, 32), text(132, 32)},
    values(164, 1, 4),
});

// Covers 12 bytes of a 16-byte entry; bytes 12 to 15 are in no piece, so a write leaves them zero
// and a read leaves them alone.
const std::vector<Piece> kEntry101A = join<Piece>({values(0, 1, 4), {value(4, 4), value(8, 4)}});

const std::vector<Piece> kEntry1401 =
    join<Piece>({values(0, 4, 6), values(24, 2, 2), values(28, 4, 12)});

// Host command, library command, library size, extent, writes, pieces.
const std::vector<CommandRow> kRows = {
    {0x1000,
     0x1000,
     328,
     356,
     false,
     {valueTo(104, 80, 4), valueTo(108, 84, 4), valueTo(112, 88, 4), valueTo(132, 104, 2),
      valueTo(134, 106, 2), valueTo(138, 110, 2), valueTo(140, 112, 2), valueTo(144, 116, 4),
      valueTo(148, 120, 4), valueTo(152, 124, 4), valueTo(156, 128, 4)}},
    {0x1001, 0x1001, 24, 28, true, values(0, 4, 6)},
    {0x1002, 0x1002, 16, 13, true, join<Piece>({values(0, 1, 7), {value(8, 2)}})},
    {0x1003, 0x1003, 8, 13, true, {value(0, 1), value(1, 1), valueTo(7, 2, 1)}},
    {0x1004, 0x1004, 8, 52, true, values(0, 1, 5)},
    {0x1005, 0x1005, 6, 6, true, values(0, 2, 3)},
    {0x1006, 0x1006, 168, 396, true, {blockTo(228, 0, 168)}},
    {0x1007, 0x1007, 12, 12, true, join<Piece>({values(0, 1, 6), {value(8, 2), value(10, 2)}})},
    {0x1008,
     0x1008,
     84,
     84,
     true,
     {value(0, 4), value(4, 4), text(8, 16), text(24, 16), text(40, 16), text(56, 16), value(72, 2),
      value(74, 2), value(76, 2), value(78, 4), value(82, 2)}},
    {0x1009,
     0x1009,
     88,
     88,
     true,
     {text(0, 32), text(32, 32), text(64, 16), value(80, 4), value(84, 4)}},
    {0x100A, 0x100A, 1904, 1904, true,
     join<Piece>({{value(0, 4)}, entries(kEntry100A, 10, 4, 190, 4, 190)})},
    {0x100B, 0x100B, 340, 340, true,
     join<Piece>({values(0, 4, 4),
                  {text(16, 64), text(80, 64), text(144, 64), text(208, 64), text(272, 32),
                   text(304, 32), value(336, 4)}})},
    {0x100C,
     0x100C,
     104,
     236,
     true,
     {value(0, 1), value(2, 2), valueTo(184, 4, 2), valueTo(188, 8, 4), blockTo(4, 12, 32),
      blockTo(36, 44, 16), valueTo(192, 60, 4), blockTo(196, 64, 32), valueTo(228, 96, 4),
      valueTo(232, 100, 4)}},
    {0x100D, 0x100D, 24, 196, true, {valueTo(188, 0, 4), blockTo(0, 4, 16), valueTo(192, 20, 4)}},
    {0x100E,
     0x100E,
     868,
     1004,
     true,
     {valueTo(956, 0, 4), valueTo(0, 4, 2), valueTo(66, 6, 1), valueTo(67, 7, 1),
      blockTo(68, 8, 768), blockTo(2, 776, 32), blockTo(34, 808, 16), valueTo(960, 824, 4),
      blockTo(964, 828, 32), valueTo(996, 860, 4), valueTo(1000, 864, 4)}},
    {0x100F, 0x100F, 12, 10, true, join<Piece>({values(0, 1, 2), values(2, 2, 4)})},
    {0x1010, 0x1010, 1924, 1924, true, values(0, 4, 481)},
    {0x1011, 0x1011, 72, 72, true, {block(0, 24), block(24, 24), block(48, 24)}},
    {0x1012, 0x1012, 4, 8, true, {valueTo(4, 0, 4)}},
    {0x1013, 0x1013, 3, 4, true, {value(0, 1), valueTo(2, 1, 1), valueTo(3, 2, 1)}},
    {0x1014, 0x1014, 128, 128, true, entries(values(0, 1, 2), 32, 0, 4, 0, 4)},
    {0x1015, 0x1015, 32, 32, true, {block(0, 32)}},
    {0x1016, 0x1016, 32, 32, true, {block(0, 32)}},
    {0x1017, 0x1017, 42, 40, true,
     join<Piece>({values(0, 1, 3), {value(4, 2), block(6, 32), value(38, 2)}})},
    {0x1018, 0x1018, 96, 72, true, {block(0, 24), block(24, 24), block(48, 24)}},
    {0x101A, 0x101A, 256, 256, true, entries(kEntry101A, 16, 0, 16, 0, 16)},
    {0x1100, 0x101B, 168, 162, true,
     join<Piece>(
         {values(0, 4, 5), {block(20, 20), block(40, 20), block(60, 100)}, values(160, 1, 2)})},
    {0x1101, 0x101C, 168, 168, true, {block(0, 168)}},
    {0x1102, 0x101D, 100, 68, true, join<Piece>({values(0, 4, 9), {block(36, 32)}})},
    {0x1103, 0x101E, 68, 58, false,
     join<Piece>({{value(0, 4), block(4, 20), block(24, 20)}, values(44, 4, 3), values(56, 1, 2)})},
    {0x1104, 0x101F, 112, 107, true,
     join<Piece>({values(0, 4, 12),
                  {value(48, 4), value(52, 1), block(53, 20), block(73, 32), value(105, 1),
                   value(106, 1)}})},
    {0x1105, 0x1402, 192, 161, true,
     join<Piece>({values(0, 4, 8),
                  {block(32, 32), block(64, 32), block(96, 32), block(128, 32), value(160, 1)}})},
    {0x1201, 0x1100, 24, 12, true, join<Piece>({values(0, 1, 4), values(4, 4, 2)})},
    {0x1202, 0x1101, 12, 5, true, values(0, 1, 5)},
    // Writing sends the two values at 96 and 100; reading sets 96 to 127 as one block.
    {0x1203,
     0x1102,
     192,
     192,
     true,
     {block(0, 32),
      block(32, 64),
      {Kind::Value, 96, 96, 4, Way::WriteOnly},
      {Kind::Value, 100, 100, 4, Way::WriteOnly},
      {Kind::Block, 96, 96, 32, Way::ReadOnly},
      block(128, 64)}},
    {0x1301, 0x1300, 4, 3, true, values(0, 1, 3)},
    {0x1302, 0x1301, 9, 4, true, values(0, 1, 4)},
    {0x1303, 0x1302, 516, 516, true, values(0, 4, 129)},
    {0x1304, 0x1303, 184, 178, true,
     join<Piece>({{block(0, 32), block(32, 32), block(64, 32), block(96, 32), block(128, 32)},
                  values(160, 4, 4),
                  values(176, 1, 2)})},
    {0x1401, 0x1400, 764, 764, true,
     join<Piece>({values(0, 1, 4), entries(kEntry1401, 10, 4, 76, 4, 76)})},
    {0x1402, 0x1401, 9, 9, true, values(0, 1, 9)},
};

// Characters up to the first NUL or the field's end; the rest of the field zero.
void copyText(const uint8_t* from, uint8_t* to, size_t width) {
    size_t i = 0;
    // The width test comes first so that a field full of characters is not read past its end; such
    // a text arrives without a NUL.
    for (; i < width && from[i] != 0; ++i) {
        to[i] = from[i];
    }
    // Continues at the NUL itself, so 'a', 'b', 0, 'x' in a four-byte field becomes 'a', 'b', 0,
    // 0. On a read this also clears what the caller's field held.
    for (; i < width; ++i) {
        to[i] = 0;
    }
}

void movePiece(const Piece& piece, const uint8_t* from, uint8_t* to) {
    if (piece.kind == Kind::Text) {
        copyText(from, to, piece.width);
        return;
    }
    for (size_t i = 0; i < piece.width; ++i) {
        to[i] = from[i];
    }
}

} // namespace

const std::vector<CommandRow>& commandRows() {
    return kRows;
}

// Searches by the host code alone and throws when it is not found. Library codes do not count:
// 0x101B is the library code of host command 0x1100, so asking for 0x101B throws.
const CommandRow& commandRow(uint32_t host) {
    for (const CommandRow& row : kRows) {
        if (row.host == host) {
            return row;
        }
    }
    throw std::out_of_range("no such configuration command");
}

Bytes expectedWrite(const CommandRow& row, const Bytes& host) {
    // Library bytes that no piece reaches stay zero: row 0x1018 moves 72 bytes into a 96-byte
    // record, so bytes 72 to 95 are expected as zero. The host buffer must hold at least
    // row.extent bytes.
    Bytes library(row.librarySize, 0);
    for (const Piece& piece : row.pieces) {
        // In row 0x1203 this drops the 32-byte read block at 96, so a write carries only bytes 96
        // to 103 of that range and leaves 104 to 127 zero.
        if (piece.way != Way::ReadOnly) {
            movePiece(piece, host.data() + piece.host, library.data() + piece.library);
        }
    }
    return library;
}

Bytes expectedRead(const CommandRow& row, const Bytes& library, const Bytes& hostBefore) {
    // Starting from the caller's bytes makes the gaps between pieces, and whatever lies past the
    // extent, part of the expectation: they must come back unchanged.
    Bytes host = hostBefore;
    for (const Piece& piece : row.pieces) {
        if (piece.way != Way::WriteOnly) {
            movePiece(piece, library.data() + piece.library, host.data() + piece.host);
        }
    }
    return host;
}

} // namespace fresh_config
