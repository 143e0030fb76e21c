#include "freshdev/config_tables.h"

#include "contract/engine/host_fields.h"
#include "freshdev/wireless_3g_moves.h"

namespace {

constexpr MoveKind V = MoveKind::Value;
constexpr MoveKind T = MoveKind::Text;
constexpr MoveKind B = MoveKind::Block;
constexpr MoveDirection WriteOnly = MoveDirection::WriteOnly;
constexpr MoveDirection ReadOnly = MoveDirection::ReadOnly;

// In the first group each host field lands at its own offset in a cleared library record; what
// no row names is sent as zero, and reading moves the same fields back.

using Time = HostFields<QUORVIN_KVR_NET_DATE_TIME>;
constexpr FieldMove k1001[] = {
    inPlace(Time::dwYear, V),   inPlace(Time::dwMonth, V),
    inPlace(Time::dwDay, V),    inPlace(Time::dwHour, V),
    inPlace(Time::dwMinute, V), inPlace(Time::dwSecond, V), // dwExtra is not sent
};

using Cfg1002 = HostFields<QUORVIN_KVR_NET_CFG_1002>;
constexpr FieldMove k1002[] = {
    inPlace(Cfg1002::byCfg0, V), inPlace(Cfg1002::byCfg1, V), inPlace(Cfg1002::byCfg2, V),
    inPlace(Cfg1002::byCfg3, V), inPlace(Cfg1002::byCfg4, V), inPlace(Cfg1002::byCfg5, V),
    inPlace(Cfg1002::byCfg6, V), inPlace(Cfg1002::wCfg8, V),
};

using Cfg1004 = HostFields<QUORVIN_KVR_NET_CFG_1004>;
constexpr FieldMove k1004[] = {
    inPlace(Cfg1004::byCfg0, V), inPlace(Cfg1004::byCfg1, V), inPlace(Cfg1004::byCfg2, V),
    inPlace(Cfg1004::byCfg3, V), inPlace(Cfg1004::byCfg4, V),
};

using Cfg1005 = HostFields<QUORVIN_KVR_NET_CFG_1005>;
constexpr FieldMove k1005[] = {
    inPlace(Cfg1005::wCfg0, V),
    inPlace(Cfg1005::wCfg2, V),
    inPlace(Cfg1005::wCfg4, V),
};

using Cfg1007 = HostFields<QUORVIN_KVR_NET_CFG_1007>;
constexpr FieldMove k1007[] = {
    inPlace(Cfg1007::byCfg0, V), inPlace(Cfg1007::byCfg1, V), inPlace(Cfg1007::byCfg2, V),
    inPlace(Cfg1007::byCfg3, V), inPlace(Cfg1007::byCfg4, V), inPlace(Cfg1007::byCfg5, V),
    inPlace(Cfg1007::wCfg8, V),  inPlace(Cfg1007::wCfg10, V),
};

using Network = HostFields<QUORVIN_KVR_NET_NETWORK_CONFIG>;
constexpr FieldMove k1008[] = {
    inPlace(Network::dwCfg0, V),  inPlace(Network::dwCfg4, V),  inPlace(Network::szCfg8, T),
    inPlace(Network::szCfg24, T), inPlace(Network::szCfg40, T), inPlace(Network::szCfg56, T),
    inPlace(Network::wCfg72, V),  inPlace(Network::wCfg74, V),  inPlace(Network::wCfg76, V),
    inPlace(Network::dwCfg78, V), inPlace(Network::wCfg82, V),
};

using Pppoe = HostFields<QUORVIN_KVR_NET_PPPOE_CONFIG>;
constexpr FieldMove k1009[] = {
    inPlace(Pppoe::szCfg0, T),  inPlace(Pppoe::szCfg32, T), inPlace(Pppoe::szCfg64, T),
    inPlace(Pppoe::dwCfg80, V), inPlace(Pppoe::dwCfg84, V),
};

// Bytes 168 to 189 of each entry stay zero.
using Entry100A = HostFields<QUORVIN_KVR_NET_CFG_100A_ENTRY>;
constexpr FieldMove k100AEntry[] = {
    inPlace(Entry100A::wEntry0, V),    inPlace(Entry100A::wEntry2, V),
    inPlace(Entry100A::szEntry4, T),   inPlace(Entry100A::szEntry36, T),
    inPlace(Entry100A::szEntry100, T), inPlace(Entry100A::szEntry132, T),
    inPlace(Entry100A::byEntry164, V), inPlace(Entry100A::byEntry165, V),
    inPlace(Entry100A::byEntry166, V), inPlace(Entry100A::byEntry167, V),
};

using Cfg100A = HostFields<QUORVIN_KVR_NET_CFG_100A>;
constexpr MoveList<101> config100AMoves() {
    MoveList<101> moves;
    moves.add(inPlace(Cfg100A::dwCfg0, V));
    moves.addEntries(moveListOf(k100AEntry), Cfg100A::struCfgEntry4, 4, 190);
    return moves;
}
constexpr MoveList<101> k100A = config100AMoves();

using Email = HostFields<QUORVIN_KVR_NET_EMAIL_CONFIG>;
constexpr FieldMove k100B[] = {
    inPlace(Email::dwCfg0, V),   inPlace(Email::dwCfg4, V),   inPlace(Email::dwCfg8, V),
    inPlace(Email::dwCfg12, V),  inPlace(Email::szCfg16, T),  inPlace(Email::szCfg80, T),
    inPlace(Email::szCfg144, T), inPlace(Email::szCfg208, T), inPlace(Email::szCfg272, T),
    inPlace(Email::szCfg304, T), inPlace(Email::dwCfg336, V),
};

using Cfg100F = HostFields<QUORVIN_KVR_NET_CFG_100F>;
constexpr FieldMove k100F[] = {
    inPlace(Cfg100F::byCfg0, V), inPlace(Cfg100F::byCfg1, V), inPlace(Cfg100F::wCfg2, V),
    inPlace(Cfg100F::wCfg4, V),  inPlace(Cfg100F::wCfg6, V),  inPlace(Cfg100F::wCfg8, V),
};

// Each entry: sixty 32-bit values.
using Entry1010 = HostFields<QUORVIN_KVR_NET_CFG_1010_ENTRY>;
constexpr MoveList<60> config1010EntryMoves() {
    MoveList<60> entry;
    entry.add(inPlace(Entry1010::dwEntry0, V));
    entry.add(inPlace(Entry1010::dwEntry4, V));
    entry.add(inPlace(Entry1010::dwEntry8, V));
    entry.add(inPlace(Entry1010::dwEntry12, V));
    entry.addValues(Entry1010::dwEntry16, 16); // seven groups of eight
    return entry;
}

using Cfg1010 = HostFields<QUORVIN_KVR_NET_CFG_1010>;
constexpr MoveList<481> config1010Moves() {
    MoveList<481> moves;
    moves.add(inPlace(Cfg1010::dwCfg0, V));
    moves.addEntries(config1010EntryMoves(), Cfg1010::struCfgEntry4, 4, 240);
    return moves;
}
constexpr MoveList<481> k1010 = config1010Moves();

// Also 0x1018, whose library record is 96 bytes: 72 to 95 stay zero.
using Cfg1011 = HostFields<QUORVIN_KVR_NET_CFG_1011>;
constexpr FieldMove k1011[] = {
    inPlace(Cfg1011::byCfg0, B),
    inPlace(Cfg1011::byCfg24, B),
    inPlace(Cfg1011::byCfg48, B),
};

// Bytes 2 and 3 of each entry stay zero.
using Entry1014 = HostFields<QUORVIN_KVR_NET_CFG_1014_ENTRY>;
constexpr FieldMove k1014Entry[] = {
    inPlace(Entry1014::byEntry0, V),
    inPlace(Entry1014::byEntry1, V),
};

using Cfg1014 = HostFields<QUORVIN_KVR_NET_CFG_1014>;
constexpr MoveList<64> config1014Moves() {
    MoveList<64> moves;
    moves.addEntries(moveListOf(k1014Entry), Cfg1014::struCfgEntry0, 0, 4);
    return moves;
}
constexpr MoveList<64> k1014 = config1014Moves();

// Also 0x1016.
using Cfg1015 = HostFields<QUORVIN_KVR_NET_CFG_1015>;
constexpr FieldMove k1015[] = {
    inPlace(Cfg1015::dwCfg0, B), // the eight values as a block
};

using Cfg1017 = HostFields<QUORVIN_KVR_NET_CFG_1017>;
constexpr FieldMove k1017[] = {
    inPlace(Cfg1017::byCfg0, V), inPlace(Cfg1017::byCfg1, V), inPlace(Cfg1017::byCfg2, V),
    inPlace(Cfg1017::wCfg4, V),  inPlace(Cfg1017::byCfg6, B), inPlace(Cfg1017::wCfg38, V),
};

// Bytes 12 to 15 of each entry stay zero.
using Entry101A = HostFields<QUORVIN_KVR_NET_CFG_101A_ENTRY>;
constexpr FieldMove k101AEntry[] = {
    inPlace(Entry101A::byEntry0, V), inPlace(Entry101A::byEntry1, V),
    inPlace(Entry101A::byEntry2, V), inPlace(Entry101A::byEntry3, V),
    inPlace(Entry101A::dwEntry4, V), inPlace(Entry101A::dwEntry8, V),
};

using Cfg101A = HostFields<QUORVIN_KVR_NET_CFG_101A>;
constexpr MoveList<96> config101AMoves() {
    MoveList<96> moves;
    moves.addEntries(moveListOf(k101AEntry), Cfg101A::struCfgEntry0, 0, 16);
    return moves;
}
constexpr MoveList<96> k101A = config101AMoves();

using Cfg1100 = HostFields<QUORVIN_KVR_NET_CFG_1100>;
constexpr FieldMove k1100[] = {
    inPlace(Cfg1100::dwCfg0, V),   inPlace(Cfg1100::dwCfg4, V),  inPlace(Cfg1100::dwCfg8, V),
    inPlace(Cfg1100::dwCfg12, V),  inPlace(Cfg1100::dwCfg16, V), inPlace(Cfg1100::byCfg20, B),
    inPlace(Cfg1100::byCfg40, B),  inPlace(Cfg1100::byCfg60, B), inPlace(Cfg1100::byCfg160, V),
    inPlace(Cfg1100::byCfg161, V),
};

using Cfg1101 = HostFields<QUORVIN_KVR_NET_CFG_1101>;
constexpr FieldMove k1101[] = {
    inPlace(Cfg1101::byCfg0, B),
};

using Cfg1102 = HostFields<QUORVIN_KVR_NET_CFG_1102>;
constexpr MoveList<10> config1102Moves() {
    MoveList<10> moves;
    moves.addValues(Cfg1102::dwCfg0, 0);
    moves.add(inPlace(Cfg1102::byCfg36, B));
    return moves;
}
constexpr MoveList<10> k1102 = config1102Moves();

using Wifi = HostFields<QUORVIN_KVR_NET_WIFI_PARM_INFO>;
constexpr MoveList<20> config1104Moves() {
    MoveList<20> moves;
    moves.addValues(Wifi::szCfg0.through(Wifi::szCfg32), 4, 0); // the three texts as 32-bit values
    moves.add(inPlace(Wifi::dwCfg48, V));
    moves.add(inPlace(Wifi::byCfg52, V));
    moves.add(inPlace(Wifi::szCfg53, B)); // whole
    moves.add(inPlace(Wifi::szCfg73, B)); // whole
    moves.add(inPlace(Wifi::byCfg105, V));
    moves.add(inPlace(Wifi::byCfg106, V));
    return moves;
}
constexpr MoveList<20> k1104 = config1104Moves();

using Cfg1105 = HostFields<QUORVIN_KVR_NET_CFG_1105>;
constexpr MoveList<13> config1105Moves() {
    MoveList<13> moves;
    moves.addValues(Cfg1105::dwCfg0, 0);
    moves.add(inPlace(Cfg1105::byCfg32, B));
    moves.add(inPlace(Cfg1105::byCfg64, B));
    moves.add(inPlace(Cfg1105::byCfg96, B));
    moves.add(inPlace(Cfg1105::byCfg128, B));
    moves.add(inPlace(Cfg1105::byCfg160, V));
    return moves;
}
constexpr MoveList<13> k1105 = config1105Moves();

using Cfg1201 = HostFields<QUORVIN_KVR_NET_CFG_1201>;
constexpr FieldMove k1201[] = {
    inPlace(Cfg1201::byCfg0, V), inPlace(Cfg1201::byCfg1, V), inPlace(Cfg1201::byCfg2, V),
    inPlace(Cfg1201::byCfg3, V), inPlace(Cfg1201::dwCfg4, V), inPlace(Cfg1201::dwCfg8, V),
};

constexpr MoveList<5> k1202 = inPlaceValues<5>(HostFields<QUORVIN_KVR_NET_CFG_1202>::byCfg0);

// Writing sends only the two values at 96 and 100; reading takes all of 96 to 127.
using Cfg1203 = HostFields<QUORVIN_KVR_NET_CFG_1203>;
constexpr FieldMove k1203[] = {
    inPlace(Cfg1203::byCfg0, B),
    inPlace(Cfg1203::byCfg32, B),
    inPlace(Cfg1203::dwCfg96, V, WriteOnly),
    inPlace(Cfg1203::dwCfg100, V, WriteOnly),
    inPlace(Cfg1203::dwCfg96.through(Cfg1203::byCfg104), B, ReadOnly),
    inPlace(Cfg1203::byCfg128, B),
};

constexpr MoveList<3> k1301 = inPlaceValues<3>(HostFields<QUORVIN_KVR_NET_CFG_1301>::byCfg0);
constexpr MoveList<4> k1302 = inPlaceValues<4>(HostFields<QUORVIN_KVR_NET_CFG_1302>::byCfg0);

using Cfg1303 = HostFields<QUORVIN_KVR_NET_CFG_1303>;
constexpr MoveList<129> config1303Moves() {
    MoveList<129> moves;
    moves.add(inPlace(Cfg1303::dwCfg0, V));
    moves.addValues(Cfg1303::dwCfg4, 4); // thirty-two groups of four
    return moves;
}
constexpr MoveList<129> k1303 = config1303Moves();

using Entry1401 = HostFields<QUORVIN_KVR_NET_CFG_1401_ENTRY>;
constexpr MoveList<20> config1401EntryMoves() {
    MoveList<20> entry;
    entry.addValues(Entry1401::dwEntry0, 0);
    entry.add(inPlace(Entry1401::wEntry24, V));
    entry.add(inPlace(Entry1401::wEntry26, V));
    entry.addValues(Entry1401::dwEntry28, 28);
    return entry;
}

using Cfg1401 = HostFields<QUORVIN_KVR_NET_CFG_1401>;
constexpr MoveList<204> config1401Moves() {
    MoveList<204> moves;
    moves.addValues(Cfg1401::byCfg0, 0);
    moves.addEntries(config1401EntryMoves(), Cfg1401::struCfgEntry4, 4, 76);
    return moves;
}
constexpr MoveList<204> k1401 = config1401Moves();

constexpr MoveList<9> k1402 = inPlaceValues<9>(HostFields<QUORVIN_KVR_NET_CFG_1402>::byCfg0);

// Re-packed: {host field, library offset, library width, kind} in library order.

constexpr FieldMove k1003[] = {
    inPlace(Cfg1002::byCfg0, V),
    inPlace(Cfg1002::byCfg1, V),
    moveTo(Cfg1002::byCfg7, 2, 1, V),
};

using Cfg1006 = HostFields<QUORVIN_KVR_NET_CFG_1006>;
constexpr FieldMove k1006[] = {
    moveTo(Cfg1006::byCfg228, 0, 168, B),
};

using Cfg100C = HostFields<QUORVIN_KVR_NET_CFG_100C>;
constexpr FieldMove k100C[] = {
    inPlace(Cfg100C::byCfg0, V),
    inPlace(Cfg100C::wCfg2, V),
    moveTo(Cfg100C::wCfg184, 4, 2, V),
    moveTo(Cfg100C::dwCfg188, 8, 4, V),
    moveTo(Cfg100C::byCfg4, 12, 32, B),            // all 32 flags
    moveTo(Cfg100C::byCfg36.first(16), 44, 16, B), // flags 0 to 15
    moveTo(Cfg100C::dwCfg192, 60, 4, V),
    moveTo(Cfg100C::byCfg196, 64, 32, B),
    moveTo(Cfg100C::dwCfg228, 96, 4, V),
    moveTo(Cfg100C::dwCfg232, 100, 4, V),
};

using Cfg100D = HostFields<QUORVIN_KVR_NET_CFG_100D>;
constexpr MoveList<6> config100DMoves() {
    MoveList<6> moves;
    moves.add(moveTo(Cfg100D::dwCfg188, 0, 4, V));
    moves.addValues(Cfg100D::byCfg0.first(16), 4, 4); // flags 0 to 15 as four 32-bit values
    moves.add(moveTo(Cfg100D::dwCfg192, 20, 4, V));
    return moves;
}
constexpr MoveList<6> k100D = config100DMoves();

using Cfg100E = HostFields<QUORVIN_KVR_NET_CFG_100E>;
constexpr FieldMove k100E[] = {
    moveTo(Cfg100E::dwCfg956, 0, 4, V),
    moveTo(Cfg100E::wCfg0, 4, 2, V),
    moveTo(Cfg100E::byCfg66, 6, 1, V),
    moveTo(Cfg100E::byCfg67, 7, 1, V),
    moveTo(Cfg100E::struCfgEntry68, 8, 768, B), // the 32 entries as one block
    moveTo(Cfg100E::byCfg2, 776, 32, B),
    moveTo(Cfg100E::byCfg34.first(16), 808, 16, B), // flags 0 to 15
    moveTo(Cfg100E::dwCfg960, 824, 4, V),
    moveTo(Cfg100E::byCfg964, 828, 32, B),
    moveTo(Cfg100E::dwCfg996, 860, 4, V),
    moveTo(Cfg100E::dwCfg1000, 864, 4, V),
};

using Cfg1012 = HostFields<QUORVIN_KVR_NET_CFG_1012>;
constexpr FieldMove k1012[] = {
    moveTo(Cfg1012::dwCfg4, 0, 4, V),
};

using Cfg1013 = HostFields<QUORVIN_KVR_NET_CFG_1013>;
constexpr FieldMove k1013[] = {
    inPlace(Cfg1013::byCfg0, V),
    moveTo(Cfg1013::byCfg2, 1, 1, V),
    moveTo(Cfg1013::byCfg3, 2, 1, V),
};

// Read only: host field from library offset.

// From the 328-byte device record login reads.
using Info = HostFields<QUORVIN_KVR_NET_DEVICE_INFO>;
constexpr FieldMove k1000[] = {
    moveTo(Info::struInfoTime.member(Time::dwYear), 80, 4, V),
    moveTo(Info::struInfoTime.member(Time::dwMonth), 84, 4, V),
    moveTo(Info::struInfoTime.member(Time::dwDay), 88, 4, V),
    moveTo(Info::wInfo132, 104, 2, V),
    moveTo(Info::wInfo134, 106, 2, V),
    moveTo(Info::wInfo138, 110, 2, V),
    moveTo(Info::wInfo140, 112, 2, V),
    moveTo(Info::dwInfo144, 116, 4, V),
    moveTo(Info::dwInfo148, 120, 4, V),
    moveTo(Info::dwInfo152, 124, 4, V),
    moveTo(Info::dwInfo156, 128, 4, V),
};

// Library bytes 58 to 67 are not read.
using Cfg1103 = HostFields<QUORVIN_KVR_NET_CFG_1103>;
constexpr FieldMove k1103[] = {
    inPlace(Cfg1103::dwCfg0, V),  inPlace(Cfg1103::byCfg4, B),  inPlace(Cfg1103::byCfg24, B),
    inPlace(Cfg1103::dwCfg44, V), inPlace(Cfg1103::dwCfg48, V), inPlace(Cfg1103::dwCfg52, V),
    inPlace(Cfg1103::byCfg56, V), inPlace(Cfg1103::byCfg57, V),
};

constexpr ConfigAccess ReadOnlyCommand = ConfigAccess::ReadOnly;

// ("name", host code, library code, library size[, access]); the host record's extent is the
// catalogue's.
constexpr ConfigCommand kCommands[] = {
    commandRow<k1001>("freshdev 0x1001", 0x1001, 0x1001, 24),
    commandRow<k1002>("freshdev 0x1002", 0x1002, 0x1002, 16),
    commandRow<k1004>("freshdev 0x1004", 0x1004, 0x1004, 8),
    commandRow<k1005>("freshdev 0x1005", 0x1005, 0x1005, 6),
    commandRow<k1007>("freshdev 0x1007", 0x1007, 0x1007, 12),
    commandRow<k1008>("freshdev 0x1008", 0x1008, 0x1008, 84),
    commandRow<k1009>("freshdev 0x1009", 0x1009, 0x1009, 88),
    commandRow<k100A>("freshdev 0x100A", 0x100A, 0x100A, 1904),
    commandRow<k100B>("freshdev 0x100B", 0x100B, 0x100B, 340),
    commandRow<k100F>("freshdev 0x100F", 0x100F, 0x100F, 12),
    commandRow<k1010>("freshdev 0x1010", 0x1010, 0x1010, 1924),
    commandRow<k1011>("freshdev 0x1011", 0x1011, 0x1011, 72),
    commandRow<k1014>("freshdev 0x1014", 0x1014, 0x1014, 128),
    commandRow<k1015>("freshdev 0x1015", 0x1015, 0x1015, 32),
    commandRow<k1015>("freshdev 0x1016", 0x1016, 0x1016, 32),
    commandRow<k1017>("freshdev 0x1017", 0x1017, 0x1017, 42),
    commandRow<k1011>("freshdev 0x1018", 0x1018, 0x1018, 96),
    commandRow<k101A>("freshdev 0x101A", 0x101A, 0x101A, 256),
    commandRow<k1100>("freshdev 0x1100", 0x1100, 0x101B, 168),
    commandRow<k1101>("freshdev 0x1101", 0x1101, 0x101C, 168),
    commandRow<k1102>("freshdev 0x1102", 0x1102, 0x101D, 100),
    commandRow<k1104>("freshdev 0x1104", 0x1104, 0x101F, 112),
    commandRow<k1105>("freshdev 0x1105", 0x1105, 0x1402, 192),
    commandRow<k1201>("freshdev 0x1201", 0x1201, 0x1100, 24),
    commandRow<k1202>("freshdev 0x1202", 0x1202, 0x1101, 12),
    commandRow<k1203>("freshdev 0x1203", 0x1203, 0x1102, 192),
    commandRow<k1301>("freshdev 0x1301", 0x1301, 0x1300, 4),
    commandRow<k1302>("freshdev 0x1302", 0x1302, 0x1301, 9),
    commandRow<k1303>("freshdev 0x1303", 0x1303, 0x1302, 516),
    commandRow<kWireless3gMoves>("freshdev 0x1304", 0x1304, 0x1303, 184),
    commandRow<k1401>("freshdev 0x1401", 0x1401, 0x1400, 764),
    commandRow<k1402>("freshdev 0x1402", 0x1402, 0x1401, 9),
    // Re-packed.
    commandRow<k1003>("freshdev 0x1003", 0x1003, 0x1003, 8),
    commandRow<k1006>("freshdev 0x1006", 0x1006, 0x1006, 168),
    commandRow<k100C>("freshdev 0x100C", 0x100C, 0x100C, 104),
    commandRow<k100D>("freshdev 0x100D", 0x100D, 0x100D, 24),
    commandRow<k100E>("freshdev 0x100E", 0x100E, 0x100E, 868),
    commandRow<k1012>("freshdev 0x1012", 0x1012, 0x1012, 4),
    commandRow<k1013>("freshdev 0x1013", 0x1013, 0x1013, 3),
    // Read only.
    commandRow<k1000>("freshdev 0x1000", 0x1000, 0x1000, 328, ReadOnlyCommand),
    commandRow<k1103>("freshdev 0x1103", 0x1103, 0x101E, 68, ReadOnlyCommand),
};

} // namespace

const ConfigCommands kFreshdevConfigCommands = makeConfigCommands<kCommands>();
