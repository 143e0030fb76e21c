#include "legacydev/config_tables.h"

#include "contract/engine/host_fields.h"

namespace {

constexpr MoveKind V = MoveKind::Value;
constexpr MoveKind T = MoveKind::Text;
constexpr MoveKind B = MoveKind::Block;
constexpr MoveKind Mask = MoveKind::FlagMask;
constexpr MoveKind Level = MoveKind::Level;
constexpr MoveKind ReversedLevel = MoveKind::ReversedLevel;
constexpr MoveKind ZeroToTwo = MoveKind::ZeroToTwo;

// {host field, library offset, library width, kind}, in library order. A narrower library field
// takes the low bits; reading widens it with zeros.

// Library 0x1001.
using Time = HostFields<QUORVIN_KVR_NET_DATE_TIME>;
constexpr FieldMove kDateTime[] = {
    moveTo(Time::dwYear, 0, 2, V), // low 16 bits
    moveTo(Time::dwMonth, 2, 1, V),  moveTo(Time::dwDay, 3, 1, V),
    moveTo(Time::dwHour, 4, 1, V),   moveTo(Time::dwMinute, 5, 1, V),
    moveTo(Time::dwSecond, 6, 1, V), moveTo(Time::dwExtra, 7, 1, V),
};

// Library 0x1003 (host 0x1002) and 0x100E (host 0x1003); byte 7 stays zero.
using Cfg1002 = HostFields<QUORVIN_KVR_NET_CFG_1002>;
constexpr FieldMove kLevel[] = {
    moveTo(Cfg1002::byCfg10, 0, 1, V), moveTo(Cfg1002::byCfg0, 1, 1, V),
    moveTo(Cfg1002::byCfg3, 2, 1, V),  moveTo(Cfg1002::byCfg2, 3, 1, Level),
    moveTo(Cfg1002::byCfg11, 4, 1, V), moveTo(Cfg1002::byCfg1, 5, 1, V),
    moveTo(Cfg1002::byCfg12, 6, 1, V),
};

constexpr FieldMove kReversedLevel[] = {
    moveTo(Cfg1002::byCfg10, 0, 1, V), moveTo(Cfg1002::byCfg0, 1, 1, V),
    moveTo(Cfg1002::byCfg3, 2, 1, V),  moveTo(Cfg1002::byCfg2, 3, 1, ReversedLevel),
    moveTo(Cfg1002::byCfg11, 4, 1, V), moveTo(Cfg1002::byCfg1, 5, 1, V),
    moveTo(Cfg1002::byCfg12, 6, 1, V),
};

// Library 0x1004.
constexpr MoveList<11> config1004Moves() {
    MoveList<11> moves;
    moves.addValues(HostFields<QUORVIN_KVR_NET_CFG_1004>::dwCfg8, 0); // eleven values
    return moves;
}
constexpr MoveList<11> k1004 = config1004Moves();

// Library 0x1005.
using Cfg1005 = HostFields<QUORVIN_KVR_NET_CFG_1005>;
constexpr FieldMove k1005[] = {
    inPlace(Cfg1005::wCfg0, V),
    inPlace(Cfg1005::wCfg2, V),
};

// Library 0x1006.
using Cfg1006 = HostFields<QUORVIN_KVR_NET_CFG_1006>;
constexpr FieldMove k1006[] = {
    inPlace(Cfg1006::dwCfg0, V),
    inPlace(Cfg1006::byCfg4, B),
};

// Library 0x1007; bytes 7, 10 and 11 stay zero.
using Cfg1007 = HostFields<QUORVIN_KVR_NET_CFG_1007>;
constexpr FieldMove k1007[] = {
    moveTo(Cfg1007::byCfg0, 0, 2, V), // widened to 16 bits
    moveTo(Cfg1007::byCfg1, 2, 1, V), moveTo(Cfg1007::byCfg2, 3, 1, V),
    moveTo(Cfg1007::byCfg3, 4, 1, V), moveTo(Cfg1007::byCfg4, 5, 1, V),
    moveTo(Cfg1007::byCfg5, 6, 1, V), moveTo(Cfg1007::wCfg8, 8, 1, V), // low 8 bits
    moveTo(Cfg1007::wCfg10, 9, 1, V),                                  // low 8 bits
};

// Library 0x1008, shared with 0x1009: the network fields.
using Network = HostFields<QUORVIN_KVR_NET_NETWORK_CONFIG>;
constexpr FieldMove kNetwork[] = {
    inPlace(Network::dwCfg0, V),        inPlace(Network::dwCfg4, V),
    inPlace(Network::szCfg8, T),        inPlace(Network::szCfg24, T),
    inPlace(Network::szCfg40, T),       inPlace(Network::szCfg56, T),
    inPlace(Network::wCfg72, V),        inPlace(Network::wCfg74, V),
    moveTo(Network::wCfg76, 98, 2, V),  moveTo(Network::dwCfg78, 316, 4, V),
    moveTo(Network::wCfg82, 320, 2, V),
};

// Library 0x1008, shared with 0x1008 above: the PPPoE fields. dwCfg84 has no place here.
using Pppoe = HostFields<QUORVIN_KVR_NET_PPPOE_CONFIG>;
constexpr FieldMove kPppoe[] = {
    moveTo(Pppoe::dwCfg80, 100, 4, V),
    moveTo(Pppoe::szCfg0, 104, 32, T),
    moveTo(Pppoe::szCfg32, 136, 32, T),
    moveTo(Pppoe::szCfg64, 168, 16, T),
};

// Library 0x1009 (host 0x100C); bytes 2 and 3 stay zero.
using Cfg100C = HostFields<QUORVIN_KVR_NET_CFG_100C>;
constexpr FieldMove k100C[] = {
    moveTo(Cfg100C::byCfg0, 0, 1, V),      moveTo(Cfg100C::wCfg2, 1, 1, V), // low 8 bits
    moveTo(Cfg100C::dwCfg68, 4, 4, V),     moveTo(Cfg100C::byCfg4, 8, 4, Mask),
    moveTo(Cfg100C::byCfg36, 12, 4, Mask), moveTo(Cfg100C::byCfg72, 16, 112, B),
};

// Library 0x100B (host 0x100D); bytes 1 to 3 stay zero.
using Cfg100D = HostFields<QUORVIN_KVR_NET_CFG_100D>;
constexpr FieldMove k100D[] = {
    moveTo(Cfg100D::byCfg32, 0, 1, V),    moveTo(Cfg100D::dwCfg36, 4, 4, V),
    moveTo(Cfg100D::byCfg44, 8, 4, Mask), moveTo(Cfg100D::byCfg0, 12, 4, Mask),
    moveTo(Cfg100D::byCfg76, 16, 112, B),
};

// The four values of each entry old devices keep; byEntry16 stays behind.
using Entry100E = HostFields<QUORVIN_KVR_NET_CFG_100E_ENTRY>;
constexpr FieldMove k100EEntry[] = {
    inPlace(Entry100E::dwEntry0, V),
    inPlace(Entry100E::dwEntry4, V),
    inPlace(Entry100E::dwEntry8, V),
    inPlace(Entry100E::dwEntry12, V),
};

// Library 0x100A (host 0x100E); bytes 1 to 3 stay zero.
using Cfg100E = HostFields<QUORVIN_KVR_NET_CFG_100E>;
constexpr MoveList<136> config100EMoves() {
    MoveList<136> moves;
    moves.add(moveTo(Cfg100E::byCfg836, 0, 1, V));
    moves.add(moveTo(Cfg100E::dwCfg840, 4, 4, V));
    moves.add(moveTo(Cfg100E::byCfg2, 8, 4, Mask));
    moves.add(moveTo(Cfg100E::byCfg34, 12, 4, Mask));
    moves.add(moveTo(Cfg100E::wCfg0, 16, 4, V));   // widened to 32 bits
    moves.add(moveTo(Cfg100E::byCfg66, 20, 2, V)); // widened to 16 bits
    moves.add(moveTo(Cfg100E::byCfg67, 22, 2, V)); // widened to 16 bits
    moves.addEntries(moveListOf(k100EEntry), Cfg100E::struCfgEntry68, 24, 16);
    moves.add(moveTo(Cfg100E::byCfg844, 536, 112, B));
    return moves;
}
constexpr MoveList<136> k100E = config100EMoves();

// Library 0x1002, shared by 0x1012 and 0x1013: bytes 3, 6 and 7 are the library's own and
// travel through the cache.
using Cfg1012 = HostFields<QUORVIN_KVR_NET_CFG_1012>;
constexpr FieldMove k1012[] = {
    moveTo(Cfg1012::byCfg0, 4, 1, V), moveTo(Cfg1012::dwCfg4, 5, 1, V), // low 8 bits
};

// Out of 0..2, byte 0 keeps what the cache holds, and a read leaves byCfg0 as it was.
using Cfg1013 = HostFields<QUORVIN_KVR_NET_CFG_1013>;
constexpr FieldMove k1013[] = {
    inPlace(Cfg1013::byCfg0, ZeroToTwo),
    inPlace(Cfg1013::byCfg1, V),
    inPlace(Cfg1013::byCfg2, V),
};

// Library 0x100D, for 0x1015 and 0x1016 alike.
constexpr MoveList<4> config1015Moves() {
    MoveList<4> moves;
    moves.addValues(HostFields<QUORVIN_KVR_NET_CFG_1015>::dwCfg0.first(4), 0); // the first four
    return moves;
}
constexpr MoveList<4> k1015 = config1015Moves();

// Each host entry in a 12-byte library entry.
using Entry101A = HostFields<QUORVIN_KVR_NET_CFG_101A_ENTRY>;
constexpr FieldMove k101AEntry[] = {
    inPlace(Entry101A::byEntry0, V), inPlace(Entry101A::byEntry1, V),
    inPlace(Entry101A::byEntry2, V), inPlace(Entry101A::byEntry3, V),
    inPlace(Entry101A::dwEntry4, V), inPlace(Entry101A::dwEntry8, V),
};

// Library 0x100F (host 0x101A): host entries 8 to 15 take no part.
constexpr MoveList<48> config101AMoves() {
    MoveList<48> moves;
    moves.addEntries(moveListOf(k101AEntry),
                     HostFields<QUORVIN_KVR_NET_CFG_101A>::struCfgEntry0.first(8), 0, 12);
    return moves;
}
constexpr MoveList<48> k101A = config101AMoves();

// 0x101B: the host's buffer goes to the library as it is.
constexpr MoveList<1> kPassThrough = {};

constexpr ConfigAccess WriteRead = ConfigAccess::WriteRead;
constexpr ConfigStart Cache = ConfigStart::Cache;
constexpr ConfigStart HostBuffer = ConfigStart::HostBuffer;

// ("name", host code, library code, library size[, access, start]); the host record's extent is
// the catalogue's.
constexpr ConfigCommand kCommands[] = {
    commandRow<kDateTime>("legacydev 0x1001", 0x1001, 0x1001, 8),
    commandRow<kLevel>("legacydev 0x1002", 0x1002, 0x1003, 8),
    commandRow<kReversedLevel>("legacydev 0x1003", 0x1003, 0x100E, 8),
    commandRow<k1004>("legacydev 0x1004", 0x1004, 0x1004, 44),
    commandRow<k1005>("legacydev 0x1005", 0x1005, 0x1005, 4),
    commandRow<k1006>("legacydev 0x1006", 0x1006, 0x1006, 228),
    commandRow<k1007>("legacydev 0x1007", 0x1007, 0x1007, 12),
    commandRow<kNetwork>("legacydev 0x1008", 0x1008, 0x1008, 324, WriteRead, Cache),
    commandRow<kPppoe>("legacydev 0x1009", 0x1009, 0x1008, 324, WriteRead, Cache),
    commandRow<k100C>("legacydev 0x100C", 0x100C, 0x1009, 128),
    commandRow<k100D>("legacydev 0x100D", 0x100D, 0x100B, 128),
    commandRow<k100E>("legacydev 0x100E", 0x100E, 0x100A, 648),
    commandRow<k1012>("legacydev 0x1012", 0x1012, 0x1002, 8, WriteRead, Cache),
    commandRow<k1013>("legacydev 0x1013", 0x1013, 0x1002, 8, WriteRead, Cache),
    commandRow<k1015>("legacydev 0x1015", 0x1015, 0x100D, 16),
    commandRow<k1015>("legacydev 0x1016", 0x1016, 0x100D, 16),
    commandRow<k101A>("legacydev 0x101A", 0x101A, 0x100F, 96),
    commandRow<kPassThrough>("legacydev 0x101B", 0x101B, 0x100C, 0, WriteRead, HostBuffer),
};

} // namespace

const ConfigCommands kLegacydevConfigCommands = makeConfigCommands<kCommands>();

const ConfigCaches::Record kLegacydevCachedRecords[] = {{0x1008, 324}, {0x1002, 8}};
const size_t kLegacydevCachedRecordCount =
    sizeof(kLegacydevCachedRecords) / sizeof(kLegacydevCachedRecords[0]);
