#include "freshdev/config_tables.h"

#include "contract/config_records.h"

namespace {

constexpr MoveKind V = MoveKind::Value;
constexpr MoveKind T = MoveKind::Text;
constexpr MoveKind B = MoveKind::Block;
constexpr MoveDirection WriteOnly = MoveDirection::WriteOnly;
constexpr MoveDirection ReadOnly = MoveDirection::ReadOnly;

// {host offset, host width, library offset, library width, kind}. In the first group each field
// lands at its own offset in a cleared library record; what no row names is sent as zero, and
// reading moves the same fields back.

constexpr FieldMove k1001[] = {
    {0, 4, 0, 4, V},   // dwYear
    {4, 4, 4, 4, V},   // dwMonth
    {8, 4, 8, 4, V},   // dwDay
    {12, 4, 12, 4, V}, // dwHour
    {16, 4, 16, 4, V}, // dwMinute
    {20, 4, 20, 4, V}, // dwSecond; dwExtra is not sent
};

constexpr FieldMove k1002[] = {
    {0, 1, 0, 1, V}, // byCfg0
    {1, 1, 1, 1, V}, // byCfg1
    {2, 1, 2, 1, V}, // byCfg2
    {3, 1, 3, 1, V}, // byCfg3
    {4, 1, 4, 1, V}, // byCfg4
    {5, 1, 5, 1, V}, // byCfg5
    {6, 1, 6, 1, V}, // byCfg6
    {8, 2, 8, 2, V}, // wCfg8
};

constexpr FieldMove k1004[] = {
    {0, 1, 0, 1, V}, // byCfg0
    {1, 1, 1, 1, V}, // byCfg1
    {2, 1, 2, 1, V}, // byCfg2
    {3, 1, 3, 1, V}, // byCfg3
    {4, 1, 4, 1, V}, // byCfg4
};

constexpr FieldMove k1005[] = {
    {0, 2, 0, 2, V}, // wCfg0
    {2, 2, 2, 2, V}, // wCfg2
    {4, 2, 4, 2, V}, // wCfg4
};

constexpr FieldMove k1007[] = {
    {0, 1, 0, 1, V},   // byCfg0
    {1, 1, 1, 1, V},   // byCfg1
    {2, 1, 2, 1, V},   // byCfg2
    {3, 1, 3, 1, V},   // byCfg3
    {4, 1, 4, 1, V},   // byCfg4
    {5, 1, 5, 1, V},   // byCfg5
    {8, 2, 8, 2, V},   // wCfg8
    {10, 2, 10, 2, V}, // wCfg10
};

constexpr FieldMove k1008[] = {
    {0, 4, 0, 4, V},     // dwCfg0
    {4, 4, 4, 4, V},     // dwCfg4
    {8, 16, 8, 16, T},   // szCfg8
    {24, 16, 24, 16, T}, // szCfg24
    {40, 16, 40, 16, T}, // szCfg40
    {56, 16, 56, 16, T}, // szCfg56
    {72, 2, 72, 2, V},   // wCfg72
    {74, 2, 74, 2, V},   // wCfg74
    {76, 2, 76, 2, V},   // wCfg76
    {78, 4, 78, 4, V},   // dwCfg78, unaligned
    {82, 2, 82, 2, V},   // wCfg82
};

constexpr FieldMove k1009[] = {
    {0, 32, 0, 32, T},   // szCfg0
    {32, 32, 32, 32, T}, // szCfg32
    {64, 16, 64, 16, T}, // szCfg64
    {80, 4, 80, 4, V},   // dwCfg80
    {84, 4, 84, 4, V},   // dwCfg84
};

// QUORVIN_KVR_NET_CFG_100A_ENTRY; bytes 168 to 189 stay zero.
constexpr FieldMove k100AEntry[] = {
    {0, 2, 0, 2, V},       // wEntry0
    {2, 2, 2, 2, V},       // wEntry2
    {4, 32, 4, 32, T},     // szEntry4
    {36, 64, 36, 64, T},   // szEntry36
    {100, 32, 100, 32, T}, // szEntry100
    {132, 32, 132, 32, T}, // szEntry132
    {164, 1, 164, 1, V},   // byEntry164
    {165, 1, 165, 1, V},   // byEntry165
    {166, 1, 166, 1, V},   // byEntry166
    {167, 1, 167, 1, V},   // byEntry167
};

constexpr MoveList<101> config100AMoves() {
    MoveList<101> moves;
    moves.add({0, 4, 0, 4, V});                                   // dwCfg0
    moves.addEntries(moveListOf(k100AEntry), 10, 4, 190, 4, 190); // struCfgEntry4
    return moves;
}
constexpr MoveList<101> k100A = config100AMoves();

constexpr FieldMove k100B[] = {
    {0, 4, 0, 4, V},       // dwCfg0
    {4, 4, 4, 4, V},       // dwCfg4
    {8, 4, 8, 4, V},       // dwCfg8
    {12, 4, 12, 4, V},     // dwCfg12
    {16, 64, 16, 64, T},   // szCfg16
    {80, 64, 80, 64, T},   // szCfg80
    {144, 64, 144, 64, T}, // szCfg144
    {208, 64, 208, 64, T}, // szCfg208
    {272, 32, 272, 32, T}, // szCfg272
    {304, 32, 304, 32, T}, // szCfg304
    {336, 4, 336, 4, V},   // dwCfg336
};

constexpr FieldMove k100F[] = {
    {0, 1, 0, 1, V}, // byCfg0
    {1, 1, 1, 1, V}, // byCfg1
    {2, 2, 2, 2, V}, // wCfg2
    {4, 2, 4, 2, V}, // wCfg4
    {6, 2, 6, 2, V}, // wCfg6
    {8, 2, 8, 2, V}, // wCfg8
};

// QUORVIN_KVR_NET_CFG_1010_ENTRY: sixty 32-bit values.
constexpr MoveList<60> config1010EntryMoves() {
    MoveList<60> entry;
    entry.addValues(4, 4, 0, 0);    // dwEntry0, dwEntry4, dwEntry8, dwEntry12
    entry.addValues(56, 4, 16, 16); // dwEntry16: seven groups of eight
    return entry;
}

constexpr MoveList<481> config1010Moves() {
    MoveList<481> moves;
    moves.add({0, 4, 0, 4, V});                                  // dwCfg0
    moves.addEntries(config1010EntryMoves(), 8, 4, 240, 4, 240); // struCfgEntry4
    return moves;
}
constexpr MoveList<481> k1010 = config1010Moves();

// Also 0x1018, whose library record is 96 bytes: 72 to 95 stay zero.
constexpr FieldMove k1011[] = {
    {0, 24, 0, 24, B},   // byCfg0
    {24, 24, 24, 24, B}, // byCfg24
    {48, 24, 48, 24, B}, // byCfg48
};

// QUORVIN_KVR_NET_CFG_1014_ENTRY; bytes 2 and 3 stay zero.
constexpr FieldMove k1014Entry[] = {
    {0, 1, 0, 1, V}, // byEntry0
    {1, 1, 1, 1, V}, // byEntry1
};

constexpr MoveList<64> config1014Moves() {
    MoveList<64> moves;
    moves.addEntries(moveListOf(k1014Entry), 32, 0, 4, 0, 4); // struCfgEntry0
    return moves;
}
constexpr MoveList<64> k1014 = config1014Moves();

// Also 0x1016.
constexpr FieldMove k1015[] = {
    {0, 32, 0, 32, B}, // dwCfg0, the eight values as a block
};

constexpr FieldMove k1017[] = {
    {0, 1, 0, 1, V},   // byCfg0
    {1, 1, 1, 1, V},   // byCfg1
    {2, 1, 2, 1, V},   // byCfg2
    {4, 2, 4, 2, V},   // wCfg4
    {6, 32, 6, 32, B}, // byCfg6
    {38, 2, 38, 2, V}, // wCfg38
};

// QUORVIN_KVR_NET_CFG_101A_ENTRY; bytes 12 to 15 stay zero.
constexpr FieldMove k101AEntry[] = {
    {0, 1, 0, 1, V}, // byEntry0
    {1, 1, 1, 1, V}, // byEntry1
    {2, 1, 2, 1, V}, // byEntry2
    {3, 1, 3, 1, V}, // byEntry3
    {4, 4, 4, 4, V}, // dwEntry4
    {8, 4, 8, 4, V}, // dwEntry8
};

constexpr MoveList<96> config101AMoves() {
    MoveList<96> moves;
    moves.addEntries(moveListOf(k101AEntry), 16, 0, 16, 0, 16); // struCfgEntry0
    return moves;
}
constexpr MoveList<96> k101A = config101AMoves();

constexpr FieldMove k1100[] = {
    {0, 4, 0, 4, V},       // dwCfg0
    {4, 4, 4, 4, V},       // dwCfg4
    {8, 4, 8, 4, V},       // dwCfg8
    {12, 4, 12, 4, V},     // dwCfg12
    {16, 4, 16, 4, V},     // dwCfg16
    {20, 20, 20, 20, B},   // byCfg20
    {40, 20, 40, 20, B},   // byCfg40
    {60, 100, 60, 100, B}, // byCfg60
    {160, 1, 160, 1, V},   // byCfg160
    {161, 1, 161, 1, V},   // byCfg161
};

constexpr FieldMove k1101[] = {
    {0, 168, 0, 168, B}, // byCfg0
};

constexpr MoveList<10> config1102Moves() {
    MoveList<10> moves;
    moves.addValues(9, 4, 0, 0);    // dwCfg0: nine values
    moves.add({36, 32, 36, 32, B}); // byCfg36
    return moves;
}
constexpr MoveList<10> k1102 = config1102Moves();

constexpr MoveList<20> config1104Moves() {
    MoveList<20> moves;
    moves.addValues(12, 4, 0, 0);   // bytes 0 to 47: szCfg0, szCfg16, szCfg32 as values
    moves.add({48, 4, 48, 4, V});   // dwCfg48
    moves.add({52, 1, 52, 1, V});   // byCfg52
    moves.add({53, 20, 53, 20, B}); // szCfg53, whole
    moves.add({73, 32, 73, 32, B}); // szCfg73, whole
    moves.add({105, 1, 105, 1, V}); // byCfg105
    moves.add({106, 1, 106, 1, V}); // byCfg106
    return moves;
}
constexpr MoveList<20> k1104 = config1104Moves();

constexpr MoveList<13> config1105Moves() {
    MoveList<13> moves;
    moves.addValues(8, 4, 0, 0);      // dwCfg0: eight values
    moves.add({32, 32, 32, 32, B});   // byCfg32
    moves.add({64, 32, 64, 32, B});   // byCfg64
    moves.add({96, 32, 96, 32, B});   // byCfg96
    moves.add({128, 32, 128, 32, B}); // byCfg128
    moves.add({160, 1, 160, 1, V});   // byCfg160
    return moves;
}
constexpr MoveList<13> k1105 = config1105Moves();

constexpr FieldMove k1201[] = {
    {0, 1, 0, 1, V}, // byCfg0
    {1, 1, 1, 1, V}, // byCfg1
    {2, 1, 2, 1, V}, // byCfg2
    {3, 1, 3, 1, V}, // byCfg3
    {4, 4, 4, 4, V}, // dwCfg4
    {8, 4, 8, 4, V}, // dwCfg8
};

constexpr MoveList<5> config1202Moves() {
    MoveList<5> moves;
    moves.addValues(5, 1, 0, 0); // byCfg0: five values
    return moves;
}
constexpr MoveList<5> k1202 = config1202Moves();

// Writing sends only the two values at 96 and 100; reading takes all of 96 to 127.
constexpr FieldMove k1203[] = {
    {0, 32, 0, 32, B},              // byCfg0
    {32, 64, 32, 64, B},            // byCfg32
    {96, 4, 96, 4, V, WriteOnly},   // dwCfg96
    {100, 4, 100, 4, V, WriteOnly}, // dwCfg100
    {96, 32, 96, 32, B, ReadOnly},  // dwCfg96, dwCfg100 and byCfg104
    {128, 64, 128, 64, B},          // byCfg128
};

constexpr MoveList<3> config1301Moves() {
    MoveList<3> moves;
    moves.addValues(3, 1, 0, 0); // byCfg0: three values
    return moves;
}
constexpr MoveList<3> k1301 = config1301Moves();

constexpr MoveList<4> config1302Moves() {
    MoveList<4> moves;
    moves.addValues(4, 1, 0, 0); // byCfg0: four values
    return moves;
}
constexpr MoveList<4> k1302 = config1302Moves();

constexpr MoveList<129> config1303Moves() {
    MoveList<129> moves;
    moves.add({0, 4, 0, 4, V});    // dwCfg0
    moves.addValues(128, 4, 4, 4); // dwCfg4: thirty-two groups of four
    return moves;
}
constexpr MoveList<129> k1303 = config1303Moves();

constexpr FieldMove k1304[] = {
    {0, 32, 0, 32, B},     // byCfg0
    {32, 32, 32, 32, B},   // byCfg32
    {64, 32, 64, 32, B},   // byCfg64
    {96, 32, 96, 32, B},   // byCfg96
    {128, 32, 128, 32, B}, // byCfg128
    {160, 4, 160, 4, V},   // dwCfg160
    {164, 4, 164, 4, V},   // dwCfg164
    {168, 4, 168, 4, V},   // dwCfg168
    {172, 4, 172, 4, V},   // dwCfg172
    {176, 1, 176, 1, V},   // byCfg176
    {177, 1, 177, 1, V},   // byCfg177
};

// QUORVIN_KVR_NET_CFG_1401_ENTRY.
constexpr MoveList<20> config1401EntryMoves() {
    MoveList<20> entry;
    entry.addValues(6, 4, 0, 0);    // dwEntry0: six values
    entry.add({24, 2, 24, 2, V});   // wEntry24
    entry.add({26, 2, 26, 2, V});   // wEntry26
    entry.addValues(12, 4, 28, 28); // dwEntry28: twelve values
    return entry;
}

constexpr MoveList<204> config1401Moves() {
    MoveList<204> moves;
    moves.addValues(4, 1, 0, 0);                                // byCfg0: four values
    moves.addEntries(config1401EntryMoves(), 10, 4, 76, 4, 76); // struCfgEntry4
    return moves;
}
constexpr MoveList<204> k1401 = config1401Moves();

constexpr MoveList<9> config1402Moves() {
    MoveList<9> moves;
    moves.addValues(9, 1, 0, 0); // byCfg0: nine values
    return moves;
}
constexpr MoveList<9> k1402 = config1402Moves();

// Re-packed: {host offset, host width, library offset, library width, kind} in library order.

constexpr FieldMove k1003[] = {
    {0, 1, 0, 1, V}, // byCfg0
    {1, 1, 1, 1, V}, // byCfg1
    {7, 1, 2, 1, V}, // byCfg7
};

constexpr FieldMove k1006[] = {
    {228, 168, 0, 168, B}, // byCfg228
};

constexpr FieldMove k100C[] = {
    {0, 1, 0, 1, V},      // byCfg0
    {2, 2, 2, 2, V},      // wCfg2
    {184, 2, 4, 2, V},    // wCfg184
    {188, 4, 8, 4, V},    // dwCfg188
    {4, 32, 12, 32, B},   // byCfg4, all 32 flags
    {36, 16, 44, 16, B},  // byCfg36, flags 0 to 15
    {192, 4, 60, 4, V},   // dwCfg192
    {196, 32, 64, 32, B}, // byCfg196
    {228, 4, 96, 4, V},   // dwCfg228
    {232, 4, 100, 4, V},  // dwCfg232
};

constexpr FieldMove k100D[] = {
    {188, 4, 0, 4, V}, // dwCfg188
    {0, 4, 4, 4, V},   // byCfg0, flags 0 to 15 as four 32-bit values
    {4, 4, 8, 4, V},   {8, 4, 12, 4, V}, {12, 4, 16, 4, V}, {192, 4, 20, 4, V}, // dwCfg192
};

constexpr FieldMove k100E[] = {
    {956, 4, 0, 4, V},     // dwCfg956
    {0, 2, 4, 2, V},       // wCfg0
    {66, 1, 6, 1, V},      // byCfg66
    {67, 1, 7, 1, V},      // byCfg67
    {68, 768, 8, 768, B},  // struCfgEntry68, the 32 entries as one block
    {2, 32, 776, 32, B},   // byCfg2
    {34, 16, 808, 16, B},  // byCfg34, flags 0 to 15
    {960, 4, 824, 4, V},   // dwCfg960
    {964, 32, 828, 32, B}, // byCfg964
    {996, 4, 860, 4, V},   // dwCfg996
    {1000, 4, 864, 4, V},  // dwCfg1000
};

constexpr FieldMove k1012[] = {
    {4, 4, 0, 4, V}, // dwCfg4
};

constexpr FieldMove k1013[] = {
    {0, 1, 0, 1, V}, // byCfg0
    {2, 1, 1, 1, V}, // byCfg2
    {3, 1, 2, 1, V}, // byCfg3
};

// Read only: host offset from library offset.

// QUORVIN_KVR_NET_DEVICE_INFO from the 328-byte device record login reads.
constexpr FieldMove k1000[] = {
    {104, 4, 80, 4, V},  // dwYear of struInfoTime
    {108, 4, 84, 4, V},  // dwMonth of struInfoTime
    {112, 4, 88, 4, V},  // dwDay of struInfoTime
    {132, 2, 104, 2, V}, // wInfo132
    {134, 2, 106, 2, V}, // wInfo134
    {138, 2, 110, 2, V}, // wInfo138
    {140, 2, 112, 2, V}, // wInfo140
    {144, 4, 116, 4, V}, // dwInfo144
    {148, 4, 120, 4, V}, // dwInfo148
    {152, 4, 124, 4, V}, // dwInfo152
    {156, 4, 128, 4, V}, // dwInfo156
};

// Library bytes 58 to 67 are not read.
constexpr FieldMove k1103[] = {
    {0, 4, 0, 4, V},     // dwCfg0
    {4, 20, 4, 20, B},   // byCfg4
    {24, 20, 24, 20, B}, // byCfg24
    {44, 4, 44, 4, V},   // dwCfg44
    {48, 4, 48, 4, V},   // dwCfg48
    {52, 4, 52, 4, V},   // dwCfg52
    {56, 1, 56, 1, V},   // byCfg56
    {57, 1, 57, 1, V},   // byCfg57
};

constexpr ConfigAccess WriteRead = ConfigAccess::WriteRead;
constexpr ConfigAccess ReadOnlyCommand = ConfigAccess::ReadOnly;
constexpr ConfigStart Zeros = ConfigStart::Zeros;

// Host code, library code, access, start, moves ("name", host record, library size).
constexpr ConfigCommand kCommands[] = {
    {0x1001, 0x1001, WriteRead, Zeros, makeMoveTable<k1001>("freshdev 0x1001", 28, 24)},
    {0x1002, 0x1002, WriteRead, Zeros, makeMoveTable<k1002>("freshdev 0x1002", 13, 16)},
    {0x1004, 0x1004, WriteRead, Zeros, makeMoveTable<k1004>("freshdev 0x1004", 52, 8)},
    {0x1005, 0x1005, WriteRead, Zeros, makeMoveTable<k1005>("freshdev 0x1005", 6, 6)},
    {0x1007, 0x1007, WriteRead, Zeros, makeMoveTable<k1007>("freshdev 0x1007", 12, 12)},
    {0x1008, 0x1008, WriteRead, Zeros, makeMoveTable<k1008>("freshdev 0x1008", 84, 84)},
    {0x1009, 0x1009, WriteRead, Zeros, makeMoveTable<k1009>("freshdev 0x1009", 88, 88)},
    {0x100A, 0x100A, WriteRead, Zeros, makeMoveTable<k100A>("freshdev 0x100A", 1904, 1904)},
    {0x100B, 0x100B, WriteRead, Zeros, makeMoveTable<k100B>("freshdev 0x100B", 340, 340)},
    {0x100F, 0x100F, WriteRead, Zeros, makeMoveTable<k100F>("freshdev 0x100F", 10, 12)},
    {0x1010, 0x1010, WriteRead, Zeros, makeMoveTable<k1010>("freshdev 0x1010", 1924, 1924)},
    {0x1011, 0x1011, WriteRead, Zeros, makeMoveTable<k1011>("freshdev 0x1011", 72, 72)},
    {0x1014, 0x1014, WriteRead, Zeros, makeMoveTable<k1014>("freshdev 0x1014", 128, 128)},
    {0x1015, 0x1015, WriteRead, Zeros, makeMoveTable<k1015>("freshdev 0x1015", 32, 32)},
    {0x1016, 0x1016, WriteRead, Zeros, makeMoveTable<k1015>("freshdev 0x1016", 32, 32)},
    {0x1017, 0x1017, WriteRead, Zeros, makeMoveTable<k1017>("freshdev 0x1017", 40, 42)},
    {0x1018, 0x1018, WriteRead, Zeros, makeMoveTable<k1011>("freshdev 0x1018", 72, 96)},
    {0x101A, 0x101A, WriteRead, Zeros, makeMoveTable<k101A>("freshdev 0x101A", 256, 256)},
    {0x1100, 0x101B, WriteRead, Zeros, makeMoveTable<k1100>("freshdev 0x1100", 162, 168)},
    {0x1101, 0x101C, WriteRead, Zeros, makeMoveTable<k1101>("freshdev 0x1101", 168, 168)},
    {0x1102, 0x101D, WriteRead, Zeros, makeMoveTable<k1102>("freshdev 0x1102", 68, 100)},
    {0x1104, 0x101F, WriteRead, Zeros, makeMoveTable<k1104>("freshdev 0x1104", 107, 112)},
    {0x1105, 0x1402, WriteRead, Zeros, makeMoveTable<k1105>("freshdev 0x1105", 161, 192)},
    {0x1201, 0x1100, WriteRead, Zeros, makeMoveTable<k1201>("freshdev 0x1201", 12, 24)},
    {0x1202, 0x1101, WriteRead, Zeros, makeMoveTable<k1202>("freshdev 0x1202", 5, 12)},
    {0x1203, 0x1102, WriteRead, Zeros, makeMoveTable<k1203>("freshdev 0x1203", 192, 192)},
    {0x1301, 0x1300, WriteRead, Zeros, makeMoveTable<k1301>("freshdev 0x1301", 3, 4)},
    {0x1302, 0x1301, WriteRead, Zeros, makeMoveTable<k1302>("freshdev 0x1302", 4, 9)},
    {0x1303, 0x1302, WriteRead, Zeros, makeMoveTable<k1303>("freshdev 0x1303", 516, 516)},
    {0x1304, 0x1303, WriteRead, Zeros, makeMoveTable<k1304>("freshdev 0x1304", 178, 184)},
    {0x1401, 0x1400, WriteRead, Zeros, makeMoveTable<k1401>("freshdev 0x1401", 764, 764)},
    {0x1402, 0x1401, WriteRead, Zeros, makeMoveTable<k1402>("freshdev 0x1402", 9, 9)},
    // Re-packed.
    {0x1003, 0x1003, WriteRead, Zeros, makeMoveTable<k1003>("freshdev 0x1003", 13, 8)},
    {0x1006, 0x1006, WriteRead, Zeros, makeMoveTable<k1006>("freshdev 0x1006", 396, 168)},
    {0x100C, 0x100C, WriteRead, Zeros, makeMoveTable<k100C>("freshdev 0x100C", 236, 104)},
    {0x100D, 0x100D, WriteRead, Zeros, makeMoveTable<k100D>("freshdev 0x100D", 196, 24)},
    {0x100E, 0x100E, WriteRead, Zeros, makeMoveTable<k100E>("freshdev 0x100E", 1004, 868)},
    {0x1012, 0x1012, WriteRead, Zeros, makeMoveTable<k1012>("freshdev 0x1012", 8, 4)},
    {0x1013, 0x1013, WriteRead, Zeros, makeMoveTable<k1013>("freshdev 0x1013", 4, 3)},
    // Read only.
    {0x1000, 0x1000, ReadOnlyCommand, Zeros, makeMoveTable<k1000>("freshdev 0x1000", 356, 328)},
    {0x1103, 0x101E, ReadOnlyCommand, Zeros, makeMoveTable<k1103>("freshdev 0x1103", 58, 68)},
};

} // namespace

const ConfigCommands kFreshdevConfigCommands = makeConfigCommands<kCommands>();
