// Configuration command codes and the host's configuration records.
//
// The host passes one of these records to Quorvin_KvrNetSetConfig / Quorvin_KvrNetGetConfig,
// selected by the command code. The records are built into the separately compiled host, so
// they are packed and every field sits exactly at the offset asserted after it. A command's
// extent (given with each record) is the number of bytes from the start of the record that an
// adapter may read or write; where a record is larger than its extent, the tail is the host's.
// Reserved fields are named after their offset and are never touched by the adapters.
#pragma once

#include <cstddef>
#include <cstdint>

// 0x1000 uses QUORVIN_KVR_NET_DEVICE_INFO (356 bytes), 0x1001 QUORVIN_KVR_NET_DATE_TIME (28).
#include "contract/host_records.h"

// Command codes. 0x1019 and every code not listed here are supported by neither adapter.
constexpr uint32_t KVR_NET_CFG_DEVICE_INFO = 0x1000;
constexpr uint32_t KVR_NET_CFG_TIME = 0x1001;
// This code and 0x1003 select the same record type, as do 0x1011 with 0x1018 and 0x1015 with
// 0x1016. A change to one of those types therefore changes two commands.
constexpr uint32_t KVR_NET_CFG_1002 = 0x1002;
constexpr uint32_t KVR_NET_CFG_1003 = 0x1003;
constexpr uint32_t KVR_NET_CFG_1004 = 0x1004;
constexpr uint32_t KVR_NET_CFG_1005 = 0x1005;
constexpr uint32_t KVR_NET_CFG_1006 = 0x1006;
constexpr uint32_t KVR_NET_CFG_1007 = 0x1007;
constexpr uint32_t KVR_NET_CFG_NETWORK = 0x1008;
constexpr uint32_t KVR_NET_CFG_PPPOE = 0x1009;
constexpr uint32_t KVR_NET_CFG_100A = 0x100A;
constexpr uint32_t KVR_NET_CFG_EMAIL = 0x100B;
constexpr uint32_t KVR_NET_CFG_100C = 0x100C;
constexpr uint32_t KVR_NET_CFG_100D = 0x100D;
constexpr uint32_t KVR_NET_CFG_100E = 0x100E;
constexpr uint32_t KVR_NET_CFG_100F = 0x100F;
constexpr uint32_t KVR_NET_CFG_1010 = 0x1010;
constexpr uint32_t KVR_NET_CFG_1011 = 0x1011;
constexpr uint32_t KVR_NET_CFG_1012 = 0x1012;
constexpr uint32_t KVR_NET_CFG_1013 = 0x1013;
constexpr uint32_t KVR_NET_CFG_1014 = 0x1014;
constexpr uint32_t KVR_NET_CFG_1015 = 0x1015;
constexpr uint32_t KVR_NET_CFG_1016 = 0x1016;
constexpr uint32_t KVR_NET_CFG_1017 = 0x1017;
constexpr uint32_t KVR_NET_CFG_1018 = 0x1018;
// The jump over 0x1019 costs the lookup one empty entry: in a table with codes on both sides of
// the gap, that index entry stays 0 and findConfigCommand returns null.
constexpr uint32_t KVR_NET_CFG_101A = 0x101A;
// This is the case ConfigStart::HostBuffer describes. On that path the engine applies neither its
// length check nor its null check, and hands the host's pointer and length to the library.
constexpr uint32_t KVR_NET_CFG_101B = 0x101B; // no record: the buffer goes through as it is
// From here on the codes come in blocks with wide gaps. The engine's index spends one byte on
// every code in its span, so the step from 0x101B to 0x1100 alone adds 228 zero entries to a table
// that lists both.
constexpr uint32_t KVR_NET_CFG_1100 = 0x1100;
constexpr uint32_t KVR_NET_CFG_1101 = 0x1101;
constexpr uint32_t KVR_NET_CFG_1102 = 0x1102;
constexpr uint32_t KVR_NET_CFG_1103 = 0x1103;
constexpr uint32_t KVR_NET_CFG_WIFI = 0x1104;
constexpr uint32_t KVR_NET_CFG_1105 = 0x1105;
constexpr uint32_t KVR_NET_CFG_1201 = 0x1201;
constexpr uint32_t KVR_NET_CFG_1202 = 0x1202;
constexpr uint32_t KVR_NET_CFG_1203 = 0x1203;
constexpr uint32_t KVR_NET_CFG_1301 = 0x1301;
constexpr uint32_t KVR_NET_CFG_1302 = 0x1302;
constexpr uint32_t KVR_NET_CFG_1303 = 0x1303;
constexpr uint32_t KVR_NET_CFG_3G = 0x1304;
constexpr uint32_t KVR_NET_CFG_1401 = 0x1401;
// The highest code. A table running from 0x1000 to here needs an index of 0x1402 - 0x1000 + 1 =
// 1027 bytes, and a new code far above would lengthen it by the whole distance.
constexpr uint32_t KVR_NET_CFG_1402 = 0x1402;

#pragma pack(push, 1)

// Commands 0x1002 and 0x1003. Extent 13.
struct QUORVIN_KVR_NET_CFG_1002 {
    uint8_t byCfg0;
    uint8_t byCfg1;
    uint8_t byCfg2;
    uint8_t byCfg3;
    uint8_t byCfg4;
    uint8_t byCfg5;
    uint8_t byCfg6;
    uint8_t byCfg7;
    uint16_t wCfg8;
    // The number in a field name is its byte offset, not a running index: wCfg8 fills bytes 8 and
    // 9, so the next name is byCfg10 and there is no byCfg9. A field that moves needs a new name
    // as well as a new assert.
    uint8_t byCfg10;
    uint8_t byCfg11;
    uint8_t byCfg12;
};
// The offset asserts turn a moved, inserted or resized field into a build error. Nothing in the
// engine would notice it at run time, because host and adapter are compiled apart and only bytes
// cross between them.
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1002, byCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1002, byCfg1) == 1);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1002, byCfg2) == 2);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1002, byCfg3) == 3);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1002, byCfg4) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1002, byCfg5) == 5);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1002, byCfg6) == 6);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1002, byCfg7) == 7);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1002, wCfg8) == 8);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1002, byCfg10) == 10);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1002, byCfg11) == 11);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1002, byCfg12) == 12);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1002) == 13);

// Command 0x1004. Extent 52.
struct QUORVIN_KVR_NET_CFG_1004 {
    uint8_t byCfg0;
    uint8_t byCfg1;
    uint8_t byCfg2;
    uint8_t byCfg3;
    uint8_t byCfg4;
    // Holds bytes 5 to 7 explicitly. Packing inserts no padding, so without this array dwCfg8
    // would start at offset 5 instead of 8.
    uint8_t byReserved5[3];
    // Eleven 4-byte values fill bytes 8 to 51. Element i sits at 8 + 4 * i, so the last one, index
    // 10, starts at 48.
    uint32_t dwCfg8[11];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1004, byCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1004, byCfg1) == 1);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1004, byCfg2) == 2);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1004, byCfg3) == 3);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1004, byCfg4) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1004, byReserved5) == 5);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1004, dwCfg8) == 8);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1004) == 52);

// Command 0x1005. Extent 6.
struct QUORVIN_KVR_NET_CFG_1005 {
    // Three 2-byte values back to back: each offset is even and so is the size, so this layout is
    // the same with or without packing.
    uint16_t wCfg0;
    uint16_t wCfg2;
    uint16_t wCfg4;
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1005, wCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1005, wCfg2) == 2);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1005, wCfg4) == 4);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1005) == 6);

// Command 0x1006. Extent 396: an old-device area (0-227), then a new-device area.
struct QUORVIN_KVR_NET_CFG_1006 {
    uint32_t dwCfg0;
    // 4 + 224 = 228, so this array ends exactly where the old-device area does. Growing it would
    // push the new-device area away from its offset.
    uint8_t byCfg4[224];
    // Covers bytes 228 to 395. A host length of 228, enough for the old-device area alone, is
    // still refused by the engine when the row's hostSize is the full 396.
    uint8_t byCfg228[168];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1006, dwCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1006, byCfg4) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1006, byCfg228) == 228);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1006) == 396);

// Command 0x1007. Extent 12.
struct QUORVIN_KVR_NET_CFG_1007 {
    uint8_t byCfg0;
    uint8_t byCfg1;
    uint8_t byCfg2;
    uint8_t byCfg3;
    uint8_t byCfg4;
    uint8_t byCfg5;
    // Keeps wCfg8 at offset 8. Since adapters do not touch reserved bytes, whatever the host had
    // at 6 and 7 is still there after a read.
    uint8_t byReserved6[2];
    uint16_t wCfg8;
    uint16_t wCfg10;
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1007, byCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1007, byCfg1) == 1);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1007, byCfg2) == 2);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1007, byCfg3) == 3);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1007, byCfg4) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1007, byCfg5) == 5);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1007, byReserved6) == 6);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1007, wCfg8) == 8);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1007, wCfg10) == 10);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1007) == 12);

// Command 0x1008. Extent 84.
struct QUORVIN_KVR_NET_NETWORK_CONFIG {
    uint32_t dwCfg0;
    uint32_t dwCfg4;
    // By the convention in bounded_text.h, a text of exactly 16 characters fills such a field with
    // no NUL behind it. Reads must therefore stop at the field's width; an unbounded string
    // function would run on into szCfg24.
    char szCfg8[16];
    char szCfg24[16];
    char szCfg40[16];
    char szCfg56[16];
    // Four 16-byte texts from offset 8 end at 8 + 64 = 72, where three 2-byte values begin. Their
    // odd number is what leaves the next 4-byte field off its natural boundary.
    uint16_t wCfg72;
    uint16_t wCfg74;
    uint16_t wCfg76;
    // 78 is 4 * 19 + 2. Natural alignment would move this field to 80 and wCfg82 to 84, and round
    // the record up to 88 bytes. Access it through the packed struct or with memcpy: a plain
    // uint32_t pointer to it would promise an alignment it does not have.
    uint32_t dwCfg78; // unaligned in the host's layout
    uint16_t wCfg82;
};
static_assert(offsetof(QUORVIN_KVR_NET_NETWORK_CONFIG, dwCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_NETWORK_CONFIG, dwCfg4) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_NETWORK_CONFIG, szCfg8) == 8);
static_assert(offsetof(QUORVIN_KVR_NET_NETWORK_CONFIG, szCfg24) == 24);
static_assert(offsetof(QUORVIN_KVR_NET_NETWORK_CONFIG, szCfg40) == 40);
static_assert(offsetof(QUORVIN_KVR_NET_NETWORK_CONFIG, szCfg56) == 56);
static_assert(offsetof(QUORVIN_KVR_NET_NETWORK_CONFIG, wCfg72) == 72);
static_assert(offsetof(QUORVIN_KVR_NET_NETWORK_CONFIG, wCfg74) == 74);
static_assert(offsetof(QUORVIN_KVR_NET_NETWORK_CONFIG, wCfg76) == 76);
static_assert(offsetof(QUORVIN_KVR_NET_NETWORK_CONFIG, dwCfg78) == 78);
static_assert(offsetof(QUORVIN_KVR_NET_NETWORK_CONFIG, wCfg82) == 82);
static_assert(sizeof(QUORVIN_KVR_NET_NETWORK_CONFIG) == 84);

// Command 0x1009, and Quorvin_KvrNetPPPOEConnect. Extent 88.
struct QUORVIN_KVR_NET_PPPOE_CONFIG {
    // Two 32-byte texts and one of 16 end at 80, a multiple of 4, so both values behind them are
    // aligned within the record and packing changes nothing here.
    char szCfg0[32];
    char szCfg32[32];
    char szCfg64[16];
    uint32_t dwCfg80;
    uint32_t dwCfg84;
};
static_assert(offsetof(QUORVIN_KVR_NET_PPPOE_CONFIG, szCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_PPPOE_CONFIG, szCfg32) == 32);
static_assert(offsetof(QUORVIN_KVR_NET_PPPOE_CONFIG, szCfg64) == 64);
static_assert(offsetof(QUORVIN_KVR_NET_PPPOE_CONFIG, dwCfg80) == 80);
static_assert(offsetof(QUORVIN_KVR_NET_PPPOE_CONFIG, dwCfg84) == 84);
static_assert(sizeof(QUORVIN_KVR_NET_PPPOE_CONFIG) == 88);

// One of the ten entries in the record of 0x100A. No member needs more than 2-byte alignment and
// 190 is even, so entries follow one another without a gap, 190 bytes apart.
struct QUORVIN_KVR_NET_CFG_100A_ENTRY {
    uint16_t wEntry0;
    uint16_t wEntry2;
    // The text widths differ from field to field: 32, 64, 32 and 32 bytes. The template overload
    // of copyBoundedText takes the width from the array itself, which avoids cutting or
    // overrunning a text with a neighbour's width.
    char szEntry4[32];
    char szEntry36[64];
    char szEntry100[32];
    char szEntry132[32];
    uint8_t byEntry164;
    uint8_t byEntry165;
    uint8_t byEntry166;
    uint8_t byEntry167;
    // Every entry ends in 22 reserved bytes, so the used parts of the array are not contiguous.
    // One block copy over several entries would also overwrite these tails, which belong to the
    // host; values have to be moved entry by entry, 168 bytes at most in each.
    uint8_t byReserved168[22];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100A_ENTRY, wEntry0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100A_ENTRY, wEntry2) == 2);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100A_ENTRY, szEntry4) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100A_ENTRY, szEntry36) == 36);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100A_ENTRY, szEntry100) == 100);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100A_ENTRY, szEntry132) == 132);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100A_ENTRY, byEntry164) == 164);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100A_ENTRY, byEntry165) == 165);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100A_ENTRY, byEntry166) == 166);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100A_ENTRY, byEntry167) == 167);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100A_ENTRY, byReserved168) == 168);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_100A_ENTRY) == 190);

// Command 0x100A. Extent 1904.
struct QUORVIN_KVR_NET_CFG_100A {
    uint32_t dwCfg0;
    // Entry i starts at 4 + 190 * i: the second at 194, the tenth at 1714, which ends at 1904, the
    // size of the record.
    QUORVIN_KVR_NET_CFG_100A_ENTRY struCfgEntry4[10];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100A, dwCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100A, struCfgEntry4) == 4);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_100A) == 1904);

// Command 0x100B, and Quorvin_KvrNetEmailTest. Extent 340.
struct QUORVIN_KVR_NET_EMAIL_CONFIG {
    uint32_t dwCfg0;
    uint32_t dwCfg4;
    uint32_t dwCfg8;
    uint32_t dwCfg12;
    // Four 4-byte values take 16 bytes; then four texts of 64 and two of 32 run up to 16 + 256 +
    // 64 = 336, where the last value sits aligned.
    char szCfg16[64];
    char szCfg80[64];
    char szCfg144[64];
    char szCfg208[64];
    char szCfg272[32];
    char szCfg304[32];
    uint32_t dwCfg336;
};
static_assert(offsetof(QUORVIN_KVR_NET_EMAIL_CONFIG, dwCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_EMAIL_CONFIG, dwCfg4) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_EMAIL_CONFIG, dwCfg8) == 8);
static_assert(offsetof(QUORVIN_KVR_NET_EMAIL_CONFIG, dwCfg12) == 12);
static_assert(offsetof(QUORVIN_KVR_NET_EMAIL_CONFIG, szCfg16) == 16);
static_assert(offsetof(QUORVIN_KVR_NET_EMAIL_CONFIG, szCfg80) == 80);
static_assert(offsetof(QUORVIN_KVR_NET_EMAIL_CONFIG, szCfg144) == 144);
static_assert(offsetof(QUORVIN_KVR_NET_EMAIL_CONFIG, szCfg208) == 208);
static_assert(offsetof(QUORVIN_KVR_NET_EMAIL_CONFIG, szCfg272) == 272);
static_assert(offsetof(QUORVIN_KVR_NET_EMAIL_CONFIG, szCfg304) == 304);
static_assert(offsetof(QUORVIN_KVR_NET_EMAIL_CONFIG, dwCfg336) == 336);
static_assert(sizeof(QUORVIN_KVR_NET_EMAIL_CONFIG) == 340);

// Command 0x100C. Extent 236. The u8[32] arrays are one flag per index.
struct QUORVIN_KVR_NET_CFG_100C {
    uint8_t byCfg0;
    uint8_t byReserved1;
    uint16_t wCfg2;
    // The flag for index i is byte 4 + i here and byte 36 + i in byCfg36, so index 31 is at 35 and
    // at 67. The two runs touch, and an index of 32 in this one would hit the first flag of the
    // other.
    uint8_t byCfg4[32];
    uint8_t byCfg36[32];
    uint32_t dwCfg68;
    uint8_t byCfg72[112];
    uint16_t wCfg184;
    // Bytes 186 and 187 fill the gap behind the 2-byte value, so that dwCfg188 lands on a multiple
    // of 4.
    uint8_t byReserved186[2];
    uint32_t dwCfg188;
    uint32_t dwCfg192;
    uint8_t byCfg196[32];
    uint32_t dwCfg228;
    uint32_t dwCfg232;
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100C, byCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100C, byReserved1) == 1);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100C, wCfg2) == 2);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100C, byCfg4) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100C, byCfg36) == 36);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100C, dwCfg68) == 68);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100C, byCfg72) == 72);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100C, wCfg184) == 184);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100C, byReserved186) == 186);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100C, dwCfg188) == 188);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100C, dwCfg192) == 192);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100C, byCfg196) == 196);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100C, dwCfg228) == 228);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100C, dwCfg232) == 232);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_100C) == 236);

// Command 0x100D. Extent 196.
struct QUORVIN_KVR_NET_CFG_100D {
    uint8_t byCfg0[32];
    uint8_t byCfg32;
    uint8_t byReserved33[3];
    uint32_t dwCfg36;
    // Four reserved bytes separate dwCfg36 from the next array, which therefore starts at 44 and
    // not at 40. A single copy from 36 onwards would cross them.
    uint8_t byReserved40[4];
    uint8_t byCfg44[32];
    // As long as byCfg72 in the record of 0x100C, but four bytes further on. Both records have
    // 4-byte fields at 188 and 192 all the same, so matching names at the end do not mean that one
    // set of offsets serves both types.
    uint8_t byCfg76[112];
    uint32_t dwCfg188;
    uint32_t dwCfg192;
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100D, byCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100D, byCfg32) == 32);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100D, byReserved33) == 33);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100D, dwCfg36) == 36);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100D, byReserved40) == 40);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100D, byCfg44) == 44);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100D, byCfg76) == 76);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100D, dwCfg188) == 188);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100D, dwCfg192) == 192);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_100D) == 196);

// Repeated 32 times in the record of 0x100E. Four 4-byte values and eight single bytes make 24, a
// multiple of 4, so the values are aligned in every entry once they are in the first.
struct QUORVIN_KVR_NET_CFG_100E_ENTRY {
    uint32_t dwEntry0;
    uint32_t dwEntry4;
    uint32_t dwEntry8;
    uint32_t dwEntry12;
    uint8_t byEntry16[8];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100E_ENTRY, dwEntry0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100E_ENTRY, dwEntry4) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100E_ENTRY, dwEntry8) == 8);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100E_ENTRY, dwEntry12) == 12);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100E_ENTRY, byEntry16) == 16);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_100E_ENTRY) == 24);

// Command 0x100E. Extent 1004.
struct QUORVIN_KVR_NET_CFG_100E {
    uint16_t wCfg0;
    // This array and the next cover bytes 2 to 65. The two single bytes after them bring the
    // entries to offset 68, a multiple of 4.
    uint8_t byCfg2[32];
    uint8_t byCfg34[32];
    uint8_t byCfg66;
    uint8_t byCfg67;
    // 32 entries of 24 bytes take 768, so the next field is at 68 + 768 = 836. Changing the
    // entry's size or the count shifts everything behind it.
    QUORVIN_KVR_NET_CFG_100E_ENTRY struCfgEntry68[32];
    uint8_t byCfg836;
    // byCfg836 ends at 837; these three bytes carry dwCfg840 to the next multiple of 4.
    uint8_t byReserved837[3];
    uint32_t dwCfg840;
    uint8_t byCfg844[112];
    uint32_t dwCfg956;
    uint32_t dwCfg960;
    uint8_t byCfg964[32];
    uint32_t dwCfg996;
    uint32_t dwCfg1000;
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100E, wCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100E, byCfg2) == 2);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100E, byCfg34) == 34);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100E, byCfg66) == 66);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100E, byCfg67) == 67);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100E, struCfgEntry68) == 68);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100E, byCfg836) == 836);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100E, byReserved837) == 837);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100E, dwCfg840) == 840);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100E, byCfg844) == 844);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100E, dwCfg956) == 956);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100E, dwCfg960) == 960);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100E, byCfg964) == 964);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100E, dwCfg996) == 996);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100E, dwCfg1000) == 1000);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_100E) == 1004);

// Command 0x100F. Extent 10.
struct QUORVIN_KVR_NET_CFG_100F {
    uint8_t byCfg0;
    uint8_t byCfg1;
    // Two single bytes and four 2-byte values make 10. Nothing here needs more than 2-byte
    // alignment, so the size would not be rounded up to 12 even without packing.
    uint16_t wCfg2;
    uint16_t wCfg4;
    uint16_t wCfg6;
    uint16_t wCfg8;
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100F, byCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100F, byCfg1) == 1);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100F, wCfg2) == 2);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100F, wCfg4) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100F, wCfg6) == 6);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_100F, wCfg8) == 8);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_100F) == 10);

// One of the eight entries in the record of 0x1010: 16 bytes of single values, then a table of 7 *
// 8 * 4 = 224 bytes, 240 in all.
struct QUORVIN_KVR_NET_CFG_1010_ENTRY {
    uint32_t dwEntry0;
    uint32_t dwEntry4;
    uint32_t dwEntry8;
    uint32_t dwEntry12;
    // Stored row by row: element [r][c] is at 16 + 32 * r + 4 * c within the entry, so [1][0] is
    // at 48 and the last one, [6][7], at 236. Swapping the two dimensions would keep the size, and
    // so pass the asserts, yet put nearly every value in the wrong place.
    uint32_t dwEntry16[7][8];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1010_ENTRY, dwEntry0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1010_ENTRY, dwEntry4) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1010_ENTRY, dwEntry8) == 8);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1010_ENTRY, dwEntry12) == 12);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1010_ENTRY, dwEntry16) == 16);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1010_ENTRY) == 240);

// Command 0x1010. Extent 1924.
struct QUORVIN_KVR_NET_CFG_1010 {
    uint32_t dwCfg0;
    // Entry i starts at 4 + 240 * i, the last one at 1684. Together with dwCfg0 that gives 4 + 8 *
    // 240 = 1924 bytes.
    QUORVIN_KVR_NET_CFG_1010_ENTRY struCfgEntry4[8];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1010, dwCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1010, struCfgEntry4) == 4);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1010) == 1924);

// Commands 0x1011 and 0x1018. Extent 72.
struct QUORVIN_KVR_NET_CFG_1011 {
    // Three runs of 24 bytes at 0, 24 and 48 with nothing reserved between them. Both commands
    // that use this type cover all 72 bytes.
    uint8_t byCfg0[24];
    uint8_t byCfg24[24];
    uint8_t byCfg48[24];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1011, byCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1011, byCfg24) == 24);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1011, byCfg48) == 48);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1011) == 72);

// Command 0x1012. Extent 8.
struct QUORVIN_KVR_NET_CFG_1012 {
    uint8_t byCfg0;
    // Stands where a compiler would otherwise pad: under packing, dwCfg4 would follow byCfg0
    // directly at offset 1.
    uint8_t byReserved1[3];
    uint32_t dwCfg4;
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1012, byCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1012, byReserved1) == 1);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1012, dwCfg4) == 4);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1012) == 8);

// Command 0x1013. Extent 4.
struct QUORVIN_KVR_NET_CFG_1013 {
    uint8_t byCfg0;
    uint8_t byCfg1;
    uint8_t byCfg2;
    uint8_t byCfg3;
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1013, byCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1013, byCfg1) == 1);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1013, byCfg2) == 2);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1013, byCfg3) == 3);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1013) == 4);

// Half of each entry is reserved, so the 32 entries take 128 bytes while adapters may touch only
// 64 of them. Copying the array as one block would overwrite the host's reserved pairs.
struct QUORVIN_KVR_NET_CFG_1014_ENTRY {
    uint8_t byEntry0;
    uint8_t byEntry1;
    uint8_t byReserved2[2];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1014_ENTRY, byEntry0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1014_ENTRY, byEntry1) == 1);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1014_ENTRY, byReserved2) == 2);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1014_ENTRY) == 4);

// Command 0x1014. Extent 128.
struct QUORVIN_KVR_NET_CFG_1014 {
    // No header comes before the entries, so entry i is at 4 * i and the last one starts at 124.
    QUORVIN_KVR_NET_CFG_1014_ENTRY struCfgEntry0[32];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1014, struCfgEntry0) == 0);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1014) == 128);

// Commands 0x1015 and 0x1016. Extent 32.
struct QUORVIN_KVR_NET_CFG_1015 {
    // Eight values use up all 32 bytes. When a row states that size, a non-zero length below 32 is
    // refused outright; the engine never moves just the values that would fit.
    uint32_t dwCfg0[8];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1015, dwCfg0) == 0);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1015) == 32);

// Command 0x1017. Extent 40.
struct QUORVIN_KVR_NET_CFG_1017 {
    uint8_t byCfg0;
    uint8_t byCfg1;
    uint8_t byCfg2;
    // Keeps wCfg4 on an even offset; without it the field would sit at 3 and the array behind it
    // at 5.
    uint8_t byReserved3;
    uint16_t wCfg4;
    // 6 + 32 = 38, so wCfg38 is on an even offset again and the record ends at 40.
    uint8_t byCfg6[32];
    uint16_t wCfg38;
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1017, byCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1017, byCfg1) == 1);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1017, byCfg2) == 2);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1017, byReserved3) == 3);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1017, wCfg4) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1017, byCfg6) == 6);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1017, wCfg38) == 38);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1017) == 40);

// Four single bytes, two 4-byte values and four reserved bytes make 16. In the record of 0x101A,
// entry i therefore starts at 16 * i and its reserved tail at 16 * i + 12.
struct QUORVIN_KVR_NET_CFG_101A_ENTRY {
    uint8_t byEntry0;
    uint8_t byEntry1;
    uint8_t byEntry2;
    uint8_t byEntry3;
    uint32_t dwEntry4;
    uint32_t dwEntry8;
    uint8_t byReserved12[4];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_101A_ENTRY, byEntry0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_101A_ENTRY, byEntry1) == 1);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_101A_ENTRY, byEntry2) == 2);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_101A_ENTRY, byEntry3) == 3);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_101A_ENTRY, dwEntry4) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_101A_ENTRY, dwEntry8) == 8);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_101A_ENTRY, byReserved12) == 12);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_101A_ENTRY) == 16);

// Command 0x101A. Extent 256; old devices have only the first eight entries.
struct QUORVIN_KVR_NET_CFG_101A {
    // The eight entries of an old device fill the first 128 bytes; entries 8 to 15 start at offset
    // 128. A host that gives a length of 128 for them is nevertheless refused when the row's
    // hostSize is 256.
    QUORVIN_KVR_NET_CFG_101A_ENTRY struCfgEntry0[16];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_101A, struCfgEntry0) == 0);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_101A) == 256);

// Command 0x1100. Extent 162.
struct QUORVIN_KVR_NET_CFG_1100 {
    uint32_t dwCfg0;
    uint32_t dwCfg4;
    uint32_t dwCfg8;
    uint32_t dwCfg12;
    uint32_t dwCfg16;
    // Byte arrays of 20, 20 and 100 follow one another from offset 20 to 159, so an overrun in one
    // lands in the next and not in padding.
    uint8_t byCfg20[20];
    uint8_t byCfg40[20];
    uint8_t byCfg60[100];
    uint8_t byCfg160;
    uint8_t byCfg161;
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1100, dwCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1100, dwCfg4) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1100, dwCfg8) == 8);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1100, dwCfg12) == 12);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1100, dwCfg16) == 16);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1100, byCfg20) == 20);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1100, byCfg40) == 40);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1100, byCfg60) == 60);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1100, byCfg160) == 160);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1100, byCfg161) == 161);
// 160 + 2 = 162. Unpacked, the 4-byte members would round this up to 164, and a copy of that size
// would go two bytes past the host's record.
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1100) == 162);

// Command 0x1101. Extent 168.
struct QUORVIN_KVR_NET_CFG_1101 {
    // One undivided run: the type gives no structure within it, so the asserts can guard its start
    // and size but not the meaning of an offset inside.
    uint8_t byCfg0[168];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1101, byCfg0) == 0);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1101) == 168);

// Command 0x1102. Extent 68.
struct QUORVIN_KVR_NET_CFG_1102 {
    // Element i is at 4 * i and the ninth ends at 36, where the 32 single bytes begin.
    uint32_t dwCfg0[9];
    uint8_t byCfg36[32];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1102, dwCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1102, byCfg36) == 36);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1102) == 68);

// Command 0x1103, read only. Extent 58.
struct QUORVIN_KVR_NET_CFG_1103 {
    // For a row marked ReadOnly, usableRow returns null when writing, so writeConfig returns 0
    // without calling the library. Reading takes the same path as for other commands.
    uint32_t dwCfg0;
    uint8_t byCfg4[20];
    uint8_t byCfg24[20];
    // 4 + 20 + 20 = 44 keeps the three values aligned. The two bytes behind them end the record at
    // 58, where natural alignment would give 60.
    uint32_t dwCfg44;
    uint32_t dwCfg48;
    uint32_t dwCfg52;
    uint8_t byCfg56;
    uint8_t byCfg57;
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1103, dwCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1103, byCfg4) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1103, byCfg24) == 24);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1103, dwCfg44) == 44);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1103, dwCfg48) == 48);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1103, dwCfg52) == 52);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1103, byCfg56) == 56);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1103, byCfg57) == 57);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1103) == 58);

// Command 0x1104, Quorvin_KvrNetWifiConnect, and each of the 30 entries of the wifi-list
// message. 112 bytes; configuration's extent stops at 107, the reserved tail is the host's.
struct QUORVIN_KVR_NET_WIFI_PARM_INFO {
    char szCfg0[16];
    char szCfg16[16];
    char szCfg32[16];
    uint32_t dwCfg48;
    uint8_t byCfg52;
    // Starts at the odd offset 53, which characters allow. The single byte before it shifts both
    // texts: 53 + 20 = 73 and 73 + 32 = 105.
    char szCfg53[20];
    char szCfg73[32];
    uint8_t byCfg105;
    uint8_t byCfg106;
    // For configuration, a row's hostSize has to be the extent, 107, and not sizeof: with 112 the
    // engine would refuse a host that gives a length of 107. The five bytes still count when
    // entries are stepped through as an array.
    uint8_t byReserved107[5];
};
static_assert(offsetof(QUORVIN_KVR_NET_WIFI_PARM_INFO, szCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_WIFI_PARM_INFO, szCfg16) == 16);
static_assert(offsetof(QUORVIN_KVR_NET_WIFI_PARM_INFO, szCfg32) == 32);
static_assert(offsetof(QUORVIN_KVR_NET_WIFI_PARM_INFO, dwCfg48) == 48);
static_assert(offsetof(QUORVIN_KVR_NET_WIFI_PARM_INFO, byCfg52) == 52);
static_assert(offsetof(QUORVIN_KVR_NET_WIFI_PARM_INFO, szCfg53) == 53);
static_assert(offsetof(QUORVIN_KVR_NET_WIFI_PARM_INFO, szCfg73) == 73);
static_assert(offsetof(QUORVIN_KVR_NET_WIFI_PARM_INFO, byCfg105) == 105);
static_assert(offsetof(QUORVIN_KVR_NET_WIFI_PARM_INFO, byCfg106) == 106);
static_assert(offsetof(QUORVIN_KVR_NET_WIFI_PARM_INFO, byReserved107) == 107);
// 112 is the step from one list entry to the next, so 30 entries take 3360 bytes. As 112 is a
// multiple of 4, dwCfg48 is aligned in all of them if the list itself is.
static_assert(sizeof(QUORVIN_KVR_NET_WIFI_PARM_INFO) == 112);

// Command 0x1105. Extent 161.
struct QUORVIN_KVR_NET_CFG_1105 {
    uint32_t dwCfg0[8];
    uint8_t byCfg32[32];
    uint8_t byCfg64[32];
    uint8_t byCfg96[32];
    uint8_t byCfg128[32];
    // The lone byte behind 32 + 4 * 32 = 160 makes the size 161, which unpacked would become 164.
    uint8_t byCfg160;
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1105, dwCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1105, byCfg32) == 32);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1105, byCfg64) == 64);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1105, byCfg96) == 96);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1105, byCfg128) == 128);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1105, byCfg160) == 160);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1105) == 161);

// Command 0x1201. Extent 12.
struct QUORVIN_KVR_NET_CFG_1201 {
    uint8_t byCfg0;
    uint8_t byCfg1;
    uint8_t byCfg2;
    uint8_t byCfg3;
    // The four single bytes already end on a multiple of 4, so no reserved bytes are needed before
    // the two values.
    uint32_t dwCfg4;
    uint32_t dwCfg8;
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1201, byCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1201, byCfg1) == 1);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1201, byCfg2) == 2);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1201, byCfg3) == 3);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1201, dwCfg4) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1201, dwCfg8) == 8);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1201) == 12);

// Command 0x1202. Extent 5.
struct QUORVIN_KVR_NET_CFG_1202 {
    // Five bytes are the whole record. A copy rounded up to 8 would reach three bytes into
    // whatever the host keeps behind it.
    uint8_t byCfg0[5];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1202, byCfg0) == 0);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1202) == 5);

// Command 0x1203. Extent 192; byCfg104 only travels on reading.
struct QUORVIN_KVR_NET_CFG_1203 {
    uint8_t byCfg0[32];
    uint8_t byCfg32[64];
    uint32_t dwCfg96;
    uint32_t dwCfg100;
    // Because these 24 bytes move in one direction only, reading a record and writing it back does
    // not return them to the library. The fields on both sides keep their offsets regardless: 104
    // + 24 = 128.
    uint8_t byCfg104[24];
    uint8_t byCfg128[64];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1203, byCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1203, byCfg32) == 32);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1203, dwCfg96) == 96);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1203, dwCfg100) == 100);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1203, byCfg104) == 104);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1203, byCfg128) == 128);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1203) == 192);

// Command 0x1301. Extent 3.
struct QUORVIN_KVR_NET_CFG_1301 {
    // Three bytes cannot be loaded as one 4-byte value without reading past the end of the record.
    uint8_t byCfg0[3];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1301, byCfg0) == 0);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1301) == 3);

// Command 0x1302. Extent 4.
struct QUORVIN_KVR_NET_CFG_1302 {
    // Although it is as large as a uint32_t, this type has an alignment of 1, so the host may
    // place it at any address and it must be handled as bytes.
    uint8_t byCfg0[4];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1302, byCfg0) == 0);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1302) == 4);

// Command 0x1303. Extent 516.
struct QUORVIN_KVR_NET_CFG_1303 {
    uint32_t dwCfg0;
    // Element [r][c] is at 4 + 16 * r + 4 * c: [1][0] at 20 and the last one, [31][3], at 512,
    // which gives 516 bytes. The asserts see only the start and the total, so they would not catch
    // swapped dimensions.
    uint32_t dwCfg4[32][4];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1303, dwCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1303, dwCfg4) == 4);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1303) == 516);

// Command 0x1304, Quorvin_KvrNet3GConnect, and the 3G-info message. 184 bytes;
// configuration's extent stops at 178, the reserved tail is the host's.
struct QUORVIN_KVR_NET_WIRELESS3GCONFIG {
    // These five 32-byte fields are uint8_t where the wifi record has char, so the array overload
    // of copyBoundedText does not accept them without a cast.
    uint8_t byCfg0[32];
    uint8_t byCfg32[32];
    uint8_t byCfg64[32];
    uint8_t byCfg96[32];
    uint8_t byCfg128[32];
    // 5 * 32 = 160, so the four values are aligned and end at 176, where two single bytes complete
    // the configuration extent.
    uint32_t dwCfg160;
    uint32_t dwCfg164;
    uint32_t dwCfg168;
    uint32_t dwCfg172;
    uint8_t byCfg176;
    uint8_t byCfg177;
    // Brings the type from 178 to 184 bytes. Code that clears or copies a whole struct by sizeof
    // reaches these six bytes too, which configuration must leave to the host.
    uint8_t byReserved178[6];
};
static_assert(offsetof(QUORVIN_KVR_NET_WIRELESS3GCONFIG, byCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_WIRELESS3GCONFIG, byCfg32) == 32);
static_assert(offsetof(QUORVIN_KVR_NET_WIRELESS3GCONFIG, byCfg64) == 64);
static_assert(offsetof(QUORVIN_KVR_NET_WIRELESS3GCONFIG, byCfg96) == 96);
static_assert(offsetof(QUORVIN_KVR_NET_WIRELESS3GCONFIG, byCfg128) == 128);
static_assert(offsetof(QUORVIN_KVR_NET_WIRELESS3GCONFIG, dwCfg160) == 160);
static_assert(offsetof(QUORVIN_KVR_NET_WIRELESS3GCONFIG, dwCfg164) == 164);
static_assert(offsetof(QUORVIN_KVR_NET_WIRELESS3GCONFIG, dwCfg168) == 168);
static_assert(offsetof(QUORVIN_KVR_NET_WIRELESS3GCONFIG, dwCfg172) == 172);
static_assert(offsetof(QUORVIN_KVR_NET_WIRELESS3GCONFIG, byCfg176) == 176);
static_assert(offsetof(QUORVIN_KVR_NET_WIRELESS3GCONFIG, byCfg177) == 177);
static_assert(offsetof(QUORVIN_KVR_NET_WIRELESS3GCONFIG, byReserved178) == 178);
static_assert(sizeof(QUORVIN_KVR_NET_WIRELESS3GCONFIG) == 184);

// Six values, two 2-byte fields and twelve more values: 24 + 4 + 48 = 76. The pair of 2-byte
// fields fills exactly one 4-byte slot, so dwEntry28 stays aligned without reserved bytes.
struct QUORVIN_KVR_NET_CFG_1401_ENTRY {
    uint32_t dwEntry0[6];
    uint16_t wEntry24;
    uint16_t wEntry26;
    uint32_t dwEntry28[12];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1401_ENTRY, dwEntry0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1401_ENTRY, wEntry24) == 24);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1401_ENTRY, wEntry26) == 26);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1401_ENTRY, dwEntry28) == 28);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1401_ENTRY) == 76);

// Command 0x1401. Extent 764.
struct QUORVIN_KVR_NET_CFG_1401 {
    uint8_t byCfg0[4];
    // Entry i starts at 4 + 76 * i, the tenth at 688, and 4 + 760 gives the 764 bytes of the
    // record.
    QUORVIN_KVR_NET_CFG_1401_ENTRY struCfgEntry4[10];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1401, byCfg0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1401, struCfgEntry4) == 4);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1401) == 764);

// Command 0x1402. Extent 9.
struct QUORVIN_KVR_NET_CFG_1402 {
    // Nine single bytes have an alignment of 1, so the size stays 9 with or without packing.
    uint8_t byCfg0[9];
};
static_assert(offsetof(QUORVIN_KVR_NET_CFG_1402, byCfg0) == 0);
static_assert(sizeof(QUORVIN_KVR_NET_CFG_1402) == 9);

#pragma pack(pop)
