#include "legacydev/config_tables.h"

#include "contract/config_records.h"

namespace {

constexpr MoveKind V = MoveKind::Value;
constexpr MoveKind T = MoveKind::Text;
constexpr MoveKind B = MoveKind::Block;
constexpr MoveKind Mask = MoveKind::FlagMask;
constexpr MoveKind Level = MoveKind::Level;
constexpr MoveKind ReversedLevel = MoveKind::ReversedLevel;
constexpr MoveKind ZeroToTwo = MoveKind::ZeroToTwo;

// {host offset, host width, library offset, library width, kind}, in library order. A narrower
// library field takes the low bits; reading widens it with zeros.

// Library 0x1001.
constexpr FieldMove kDateTime[] = {
    {0, 4, 0, 2, V},  // dwYear, low 16 bits
    {4, 4, 2, 1, V},  // dwMonth
    {8, 4, 3, 1, V},  // dwDay
    {12, 4, 4, 1, V}, // dwHour
    {16, 4, 5, 1, V}, // dwMinute
    {20, 4, 6, 1, V}, // dwSecond
    {24, 4, 7, 1, V}, // dwExtra
};

// Library 0x1003 (host 0x1002) and 0x100E (host 0x1003); byte 7 stays zero.
constexpr FieldMove kLevel[] = {
    {10, 1, 0, 1, V},    // byCfg10
    {0, 1, 1, 1, V},     // byCfg0
    {3, 1, 2, 1, V},     // byCfg3
    {2, 1, 3, 1, Level}, // byCfg2
    {11, 1, 4, 1, V},    // byCfg11
    {1, 1, 5, 1, V},     // byCfg1
    {12, 1, 6, 1, V},    // byCfg12
};

constexpr FieldMove kReversedLevel[] = {
    {10, 1, 0, 1, V},            // byCfg10
    {0, 1, 1, 1, V},             // byCfg0
    {3, 1, 2, 1, V},             // byCfg3
    {2, 1, 3, 1, ReversedLevel}, // byCfg2
    {11, 1, 4, 1, V},            // byCfg11
    {1, 1, 5, 1, V},             // byCfg1
    {12, 1, 6, 1, V},            // byCfg12
};

// Library 0x1004.
constexpr MoveList<11> config1004Moves() {
    MoveList<11> moves;
    moves.addValues(11, 4, 8, 0); // dwCfg8: eleven values
    return moves;
}
constexpr MoveList<11> k1004 = config1004Moves();

// Library 0x1005.
constexpr FieldMove k1005[] = {
    {0, 2, 0, 2, V}, // wCfg0
    {2, 2, 2, 2, V}, // wCfg2
};

// Library 0x1006.
constexpr FieldMove k1006[] = {
    {0, 4, 0, 4, V},     // dwCfg0
    {4, 224, 4, 224, B}, // byCfg4
};

// Library 0x1007; bytes 7, 10 and 11 stay zero.
constexpr FieldMove k1007[] = {
    {0, 1, 0, 2, V},  // byCfg0, widened to 16 bits
    {1, 1, 2, 1, V},  // byCfg1
    {2, 1, 3, 1, V},  // byCfg2
    {3, 1, 4, 1, V},  // byCfg3
    {4, 1, 5, 1, V},  // byCfg4
    {5, 1, 6, 1, V},  // byCfg5
    {8, 2, 8, 1, V},  // wCfg8, low 8 bits
    {10, 2, 9, 1, V}, // wCfg10, low 8 bits
};

// Library 0x1008, shared with 0x1009: the network fields. dwCfg78 comes from an unaligned host
// offset.
constexpr FieldMove kNetwork[] = {
    {0, 4, 0, 4, V},     // dwCfg0
    {4, 4, 4, 4, V},     // dwCfg4
    {8, 16, 8, 16, T},   // szCfg8
    {24, 16, 24, 16, T}, // szCfg24
    {40, 16, 40, 16, T}, // szCfg40
    {56, 16, 56, 16, T}, // szCfg56
    {72, 2, 72, 2, V},   // wCfg72
    {74, 2, 74, 2, V},   // wCfg74
    {76, 2, 98, 2, V},   // wCfg76
    {78, 4, 316, 4, V},  // dwCfg78
    {82, 2, 320, 2, V},  // wCfg82
};

// Library 0x1008, shared with 0x1008 above: the PPPoE fields. dwCfg84 has no place here.
constexpr FieldMove kPppoe[] = {
    {80, 4, 100, 4, V},   // dwCfg80
    {0, 32, 104, 32, T},  // szCfg0
    {32, 32, 136, 32, T}, // szCfg32
    {64, 16, 168, 16, T}, // szCfg64
};

// Library 0x1009 (host 0x100C); bytes 2 and 3 stay zero.
constexpr FieldMove k100C[] = {
    {0, 1, 0, 1, V},       // byCfg0
    {2, 2, 1, 1, V},       // wCfg2, low 8 bits
    {68, 4, 4, 4, V},      // dwCfg68
    {4, 32, 8, 4, Mask},   // byCfg4
    {36, 32, 12, 4, Mask}, // byCfg36
    {72, 112, 16, 112, B}, // byCfg72
};

// Library 0x100B (host 0x100D); bytes 1 to 3 stay zero.
constexpr FieldMove k100D[] = {
    {32, 1, 0, 1, V},      // byCfg32
    {36, 4, 4, 4, V},      // dwCfg36
    {44, 32, 8, 4, Mask},  // byCfg44
    {0, 32, 12, 4, Mask},  // byCfg0
    {76, 112, 16, 112, B}, // byCfg76
};

// QUORVIN_KVR_NET_CFG_100E_ENTRY: the four values old devices keep; byEntry16 stays behind.
constexpr FieldMove k100EEntry[] = {
    {0, 4, 0, 4, V},   // dwEntry0
    {4, 4, 4, 4, V},   // dwEntry4
    {8, 4, 8, 4, V},   // dwEntry8
    {12, 4, 12, 4, V}, // dwEntry12
};

// Library 0x100A (host 0x100E); bytes 1 to 3 stay zero.
constexpr MoveList<136> config100EMoves() {
    MoveList<136> moves;
    moves.add({836, 1, 0, 1, V});                                 // byCfg836
    moves.add({840, 4, 4, 4, V});                                 // dwCfg840
    moves.add({2, 32, 8, 4, Mask});                               // byCfg2
    moves.add({34, 32, 12, 4, Mask});                             // byCfg34
    moves.add({0, 2, 16, 4, V});                                  // wCfg0, widened to 32 bits
    moves.add({66, 1, 20, 2, V});                                 // byCfg66, widened to 16 bits
    moves.add({67, 1, 22, 2, V});                                 // byCfg67, widened to 16 bits
    moves.addEntries(moveListOf(k100EEntry), 32, 68, 24, 24, 16); // struCfgEntry68
    moves.add({844, 112, 536, 112, B});                           // byCfg844
    return moves;
}
constexpr MoveList<136> k100E = config100EMoves();

// Library 0x1002, shared by 0x1012 and 0x1013: bytes 3, 6 and 7 are the library's own and
// travel through the cache.
constexpr FieldMove k1012[] = {
    {0, 1, 4, 1, V}, // byCfg0
    {4, 4, 5, 1, V}, // dwCfg4, low 8 bits
};

// Out of 0..2, byte 0 keeps what the cache holds, and a read leaves byCfg0 as it was.
constexpr FieldMove k1013[] = {
    {0, 1, 0, 1, ZeroToTwo}, // byCfg0
    {1, 1, 1, 1, V},         // byCfg1
    {2, 1, 2, 1, V},         // byCfg2
};

// Library 0x100D, for 0x1015 and 0x1016 alike.
constexpr MoveList<4> config1015Moves() {
    MoveList<4> moves;
    moves.addValues(4, 4, 0, 0); // dwCfg0: the first four values
    return moves;
}
constexpr MoveList<4> k1015 = config1015Moves();

// QUORVIN_KVR_NET_CFG_101A_ENTRY in a 12-byte library entry.
constexpr FieldMove k101AEntry[] = {
    {0, 1, 0, 1, V}, // byEntry0
    {1, 1, 1, 1, V}, // byEntry1
    {2, 1, 2, 1, V}, // byEntry2
    {3, 1, 3, 1, V}, // byEntry3
    {4, 4, 4, 4, V}, // dwEntry4
    {8, 4, 8, 4, V}, // dwEntry8
};

// Library 0x100F (host 0x101A): host entries 8 to 15 take no part.
constexpr MoveList<48> config101AMoves() {
    MoveList<48> moves;
    moves.addEntries(moveListOf(k101AEntry), 8, 0, 16, 0, 12); // struCfgEntry0
    return moves;
}
constexpr MoveList<48> k101A = config101AMoves();

// 0x101B: the host's buffer goes to the library as it is.
constexpr MoveList<1> kPassThrough = {};

constexpr ConfigAccess WriteRead = ConfigAccess::WriteRead;
constexpr ConfigStart Zeros = ConfigStart::Zeros;
constexpr ConfigStart Cache = ConfigStart::Cache;
constexpr ConfigStart HostBuffer = ConfigStart::HostBuffer;

// Host code, library code, access, start, moves ("name", host record, library size).
constexpr ConfigCommand kCommands[] = {
    {0x1001, 0x1001, WriteRead, Zeros, makeMoveTable<kDateTime>("legacydev 0x1001", 28, 8)},
    {0x1002, 0x1003, WriteRead, Zeros, makeMoveTable<kLevel>("legacydev 0x1002", 13, 8)},
    {0x1003, 0x100E, WriteRead, Zeros, makeMoveTable<kReversedLevel>("legacydev 0x1003", 13, 8)},
    {0x1004, 0x1004, WriteRead, Zeros, makeMoveTable<k1004>("legacydev 0x1004", 52, 44)},
    {0x1005, 0x1005, WriteRead, Zeros, makeMoveTable<k1005>("legacydev 0x1005", 6, 4)},
    {0x1006, 0x1006, WriteRead, Zeros, makeMoveTable<k1006>("legacydev 0x1006", 396, 228)},
    {0x1007, 0x1007, WriteRead, Zeros, makeMoveTable<k1007>("legacydev 0x1007", 12, 12)},
    {0x1008, 0x1008, WriteRead, Cache, makeMoveTable<kNetwork>("legacydev 0x1008", 84, 324)},
    {0x1009, 0x1008, WriteRead, Cache, makeMoveTable<kPppoe>("legacydev 0x1009", 88, 324)},
    {0x100C, 0x1009, WriteRead, Zeros, makeMoveTable<k100C>("legacydev 0x100C", 236, 128)},
    {0x100D, 0x100B, WriteRead, Zeros, makeMoveTable<k100D>("legacydev 0x100D", 196, 128)},
    {0x100E, 0x100A, WriteRead, Zeros, makeMoveTable<k100E>("legacydev 0x100E", 1004, 648)},
    {0x1012, 0x1002, WriteRead, Cache, makeMoveTable<k1012>("legacydev 0x1012", 8, 8)},
    {0x1013, 0x1002, WriteRead, Cache, makeMoveTable<k1013>("legacydev 0x1013", 4, 8)},
    {0x1015, 0x100D, WriteRead, Zeros, makeMoveTable<k1015>("legacydev 0x1015", 32, 16)},
    {0x1016, 0x100D, WriteRead, Zeros, makeMoveTable<k1015>("legacydev 0x1016", 32, 16)},
    {0x101A, 0x100F, WriteRead, Zeros, makeMoveTable<k101A>("legacydev 0x101A", 256, 96)},
    {0x101B, 0x100C, WriteRead, HostBuffer, makeMoveTable<kPassThrough>("legacydev 0x101B", 0, 0)},
};

} // namespace

const ConfigCommands kLegacydevConfigCommands = makeConfigCommands<kCommands>();

const ConfigCaches::Record kLegacydevCachedRecords[] = {{0x1008, 324}, {0x1002, 8}};
const size_t kLegacydevCachedRecordCount =
    sizeof(kLegacydevCachedRecords) / sizeof(kLegacydevCachedRecords[0]);
