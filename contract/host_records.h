// Records the host and the plug-ins exchange, in the host's 32-bit Windows layout.
//
// Every offset and size is a contract with a host built separately: each field has a
// static_assert. Integers are little-endian; text fields of N bytes hold a NUL-terminated text or
// exactly N characters without terminator, and are never read past N bytes.
#pragma once

#include <cstddef>
#include <cstdint>

// Seven 32-bit values; new-generation devices have no seventh and never receive it.
struct QUORVIN_KVR_NET_DATE_TIME {
    // The six values from here to dwSecond sit at the same offsets as in TAV_NET_DATE_TIME, so
    // they fill its 24 bytes exactly. KVR_OLD_TIME holds a date-time in 8 bytes, with 16 bits for
    // the year and 8 for each other value, so there the values must be narrowed one by one.
    uint32_t dwYear;
    uint32_t dwMonth;
    uint32_t dwDay;
    uint32_t dwHour;
    uint32_t dwMinute;
    uint32_t dwSecond;
    // Takes bytes 24 to 27, just past the end of TAV_NET_DATE_TIME: copying sizeof this record
    // into that one would overrun it by 4 bytes.
    uint32_t dwExtra;
};
// The offset checks catch what the size check can't: two swapped fields of equal width leave the
// size at 28 but break the host's reading.
static_assert(offsetof(QUORVIN_KVR_NET_DATE_TIME, dwYear) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_DATE_TIME, dwMonth) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_DATE_TIME, dwDay) == 8);
static_assert(offsetof(QUORVIN_KVR_NET_DATE_TIME, dwHour) == 12);
static_assert(offsetof(QUORVIN_KVR_NET_DATE_TIME, dwMinute) == 16);
static_assert(offsetof(QUORVIN_KVR_NET_DATE_TIME, dwSecond) == 20);
static_assert(offsetof(QUORVIN_KVR_NET_DATE_TIME, dwExtra) == 24);
// Other records embed this one, so a change of size here would shift fields in the device info,
// file and log records as well.
static_assert(sizeof(QUORVIN_KVR_NET_DATE_TIME) == 28);

// Filled by login; the meaning of the numbered fields belongs to the devices.
struct QUORVIN_KVR_NET_DEVICE_INFO {
    // The number in a field name is its byte offset, not a running count. A field that is moved or
    // resized therefore needs new names after it as well as new asserts.
    uint8_t byInfo0;
    uint8_t byInfo1;
    uint8_t byInfo2;
    uint8_t byInfo3;
    uint8_t byInfo4;
    uint8_t byInfo5;
    uint8_t byInfo6;
    // Names the byte that brings wInfo8 to an even offset, so no hidden padding arises between the
    // two.
    uint8_t byReserved7;
    // Covers bytes 8 and 9, which is why the next name carries 10.
    uint16_t wInfo8;
    uint8_t byInfo10;
    uint8_t byInfo11;
    uint8_t byInfo12;
    uint8_t byInfo13;
    uint8_t byInfo14;
    uint8_t byInfo15;
    uint8_t byInfo16;
    uint8_t byInfo17;
    uint16_t wInfo18;
    uint16_t wInfo20;
    uint8_t byInfo22;
    uint8_t byInfo23;
    uint8_t byInfo24;
    uint8_t byInfo25;
    uint8_t byInfo26;
    uint8_t byInfo27;
    uint16_t wInfo28;
    uint8_t byInfo30;
    uint8_t byInfo31;
    uint8_t byInfo32;
    uint8_t byInfo33;
    uint8_t byInfo34;
    uint8_t byInfo35;
    uint8_t byInfo36;
    uint8_t byInfo37;
    uint8_t byInfo38;
    uint8_t byInfo39;
    // Forty bytes precede this field, a multiple of 4, so the run of 32-bit values starts here
    // without padding.
    uint32_t dwInfo40;
    uint32_t dwInfo44;
    uint32_t dwInfo48;
    uint32_t dwInfo52;
    uint32_t dwInfo56;
    uint32_t dwInfo60;
    uint32_t dwInfo64;
    uint16_t wInfo68;
    uint16_t wInfo70;
    uint32_t dwInfo72;
    uint32_t dwInfo76;
    uint32_t dwInfo80;
    uint32_t dwInfo84;
    uint32_t dwInfo88;
    uint16_t wInfo92;
    uint16_t wInfo94;
    uint8_t byInfo96;
    uint8_t byInfo97;
    uint8_t byInfo98;
    uint8_t byInfo99;
    uint8_t byInfo100;
    uint8_t byInfo101;
    uint8_t byInfo102;
    uint8_t byInfo103;
    // Takes 28 bytes from 104 to 131, hence wInfo132 next. TAV_NET_DEVICE_INFO has a date-time of
    // only 24 bytes, at offset 80, so the two descriptions can't be copied over each other as one
    // block.
    QUORVIN_KVR_NET_DATE_TIME struInfoTime;
    uint16_t wInfo132;
    uint16_t wInfo134;
    uint16_t wInfo136;
    uint16_t wInfo138;
    uint16_t wInfo140;
    uint16_t wInfo142;
    uint32_t dwInfo144;
    uint32_t dwInfo148;
    uint32_t dwInfo152;
    uint32_t dwInfo156;
    // First of six texts of 32 bytes. A text of exactly 32 characters has no NUL, and an unbounded
    // string read would run on into the next field.
    char szInfo160[32];
    char szInfo192[32];
    char szInfo224[32];
    char szInfo256[32];
    char szInfo288[32];
    char szInfo320[32];
    // The six texts end at 160 + 6 * 32 = 352, where this value starts.
    uint32_t dwDevKind; // 0-3 new generation, 4 old generation, 0xF000 cloud camera
};
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo1) == 1);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo2) == 2);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo3) == 3);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo4) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo5) == 5);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo6) == 6);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byReserved7) == 7);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, wInfo8) == 8);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo10) == 10);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo11) == 11);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo12) == 12);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo13) == 13);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo14) == 14);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo15) == 15);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo16) == 16);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo17) == 17);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, wInfo18) == 18);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, wInfo20) == 20);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo22) == 22);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo23) == 23);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo24) == 24);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo25) == 25);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo26) == 26);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo27) == 27);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, wInfo28) == 28);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo30) == 30);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo31) == 31);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo32) == 32);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo33) == 33);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo34) == 34);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo35) == 35);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo36) == 36);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo37) == 37);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo38) == 38);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo39) == 39);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, dwInfo40) == 40);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, dwInfo44) == 44);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, dwInfo48) == 48);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, dwInfo52) == 52);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, dwInfo56) == 56);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, dwInfo60) == 60);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, dwInfo64) == 64);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, wInfo68) == 68);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, wInfo70) == 70);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, dwInfo72) == 72);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, dwInfo76) == 76);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, dwInfo80) == 80);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, dwInfo84) == 84);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, dwInfo88) == 88);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, wInfo92) == 92);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, wInfo94) == 94);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo96) == 96);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo97) == 97);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo98) == 98);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo99) == 99);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo100) == 100);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo101) == 101);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo102) == 102);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, byInfo103) == 103);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, struInfoTime) == 104);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, wInfo132) == 132);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, wInfo134) == 134);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, wInfo136) == 136);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, wInfo138) == 138);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, wInfo140) == 140);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, wInfo142) == 142);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, dwInfo144) == 144);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, dwInfo148) == 148);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, dwInfo152) == 152);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, dwInfo156) == 156);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, szInfo160) == 160);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, szInfo192) == 192);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, szInfo224) == 224);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, szInfo256) == 256);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, szInfo288) == 288);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, szInfo320) == 320);
static_assert(offsetof(QUORVIN_KVR_NET_DEVICE_INFO, dwDevKind) == 352);
// 352 + 4 = 356, a multiple of the 4-byte alignment, so there is no padding at the end.
static_assert(sizeof(QUORVIN_KVR_NET_DEVICE_INFO) == 356);

// Live-view request; read only. The record runs on past byData84 with no fixed end.
struct QUORVIN_KVR_NET_PREVIEW {
    // previewRequest passes this on unchanged as dwWord0.
    uint32_t dwValue0;
    // previewRequest only compares this with 0, so 1 and 7 both select the sub-stream.
    uint32_t dwStreamFlag; // 0: main stream word 1; otherwise 0x80000001
    // previewRequest doesn't read this value; the request's dwWord8 comes from dwValue12, despite
    // the matching number.
    uint32_t dwValue8;
    // Becomes dwWord8 of the library's request, moving from offset 12 here to offset 8 there.
    uint32_t dwValue12;
    char szText16[64];
    uint32_t dwValue80;
    // Marks where the open-ended part begins. The 4 declared bytes are not its length, so a copy
    // made by assignment or by sizeof keeps 88 bytes and loses whatever follows.
    uint8_t byData84[4];
};
static_assert(offsetof(QUORVIN_KVR_NET_PREVIEW, dwValue0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_PREVIEW, dwStreamFlag) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_PREVIEW, dwValue8) == 8);
static_assert(offsetof(QUORVIN_KVR_NET_PREVIEW, dwValue12) == 12);
static_assert(offsetof(QUORVIN_KVR_NET_PREVIEW, szText16) == 16);
static_assert(offsetof(QUORVIN_KVR_NET_PREVIEW, dwValue80) == 80);
static_assert(offsetof(QUORVIN_KVR_NET_PREVIEW, byData84) == 84);
// Fixes only the declared head; it says nothing about how long the host's record really is.
static_assert(sizeof(QUORVIN_KVR_NET_PREVIEW) == 88);

// One recording found by a file search.
struct QUORVIN_KVR_NET_FILE {
    char szFileName[32];
    uint32_t dwValue32;
    // The two times lie 28 bytes apart here, at 36 and 64. In TAV_NET_FILE they are at 36 and 60,
    // in KVR_OLD_FILE at 36 and 44. Only the first 36 bytes agree in position across the three
    // records, so the times have to be moved field by field.
    QUORVIN_KVR_NET_DATE_TIME struStartTime;
    QUORVIN_KVR_NET_DATE_TIME struStopTime;
};
static_assert(offsetof(QUORVIN_KVR_NET_FILE, szFileName) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_FILE, dwValue32) == 32);
static_assert(offsetof(QUORVIN_KVR_NET_FILE, struStartTime) == 36);
static_assert(offsetof(QUORVIN_KVR_NET_FILE, struStopTime) == 64);
// 32 + 4 + 2 * 28 = 92, against 84 for TAV_NET_FILE and 52 for KVR_OLD_FILE. A library must
// therefore fill its own record and not this one.
static_assert(sizeof(QUORVIN_KVR_NET_FILE) == 92);

// One entry found by a log search.
struct QUORVIN_KVR_NET_LOG {
    uint16_t wMajorType;
    uint16_t wMinorType;
    // Follows the two type codes directly, at 4. TAV_NET_LOG has a 32-bit value in between, which
    // puts its time at 8.
    QUORVIN_KVR_NET_DATE_TIME struTime;
    uint32_t dwValue32;
    // At 36 here, at 32 in TAV_NET_LOG and at 12 in KVR_OLD_LOG; the length of 32 bytes is the
    // same in the three.
    char szText[32];
};
static_assert(offsetof(QUORVIN_KVR_NET_LOG, wMajorType) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_LOG, wMinorType) == 2);
static_assert(offsetof(QUORVIN_KVR_NET_LOG, struTime) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_LOG, dwValue32) == 32);
static_assert(offsetof(QUORVIN_KVR_NET_LOG, szText) == 36);
static_assert(sizeof(QUORVIN_KVR_NET_LOG) == 68);

// Identity of a cloud camera; only the two texts are read, the rest belongs to the host.
struct QUORVIN_DEVICEINFO {
    // The text and its NUL take at most 20 of the 60 bytes; the other 40 are the host's and must
    // be left alone.
    char szDevKey[60]; // at most 19 characters and a NUL
    // An id that fills the 64 bytes has no NUL, so passing it on as a C string takes a terminated
    // copy of up to 65 bytes.
    char szPeerId[64];
};
static_assert(offsetof(QUORVIN_DEVICEINFO, szDevKey) == 0);
static_assert(offsetof(QUORVIN_DEVICEINFO, szPeerId) == 60);
static_assert(sizeof(QUORVIN_DEVICEINFO) == 124);

// A camera's recording calendar: in, year and month; out, the camera's 40-byte answer.
struct QUORVIN_KVR_NET_MONTHRECORDINFO {
    // The 40-byte answer is as long as the whole record, so it covers the year and month too. A
    // caller that still needs the requested values must keep its own copy.
    uint32_t dwYear;
    uint32_t dwMonth;
    uint8_t byReply[32];
};
static_assert(offsetof(QUORVIN_KVR_NET_MONTHRECORDINFO, dwYear) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_MONTHRECORDINFO, dwMonth) == 4);
static_assert(offsetof(QUORVIN_KVR_NET_MONTHRECORDINFO, byReply) == 8);
static_assert(sizeof(QUORVIN_KVR_NET_MONTHRECORDINFO) == 40);

// Provider rows. The three row types share one layout; lValue is a 32-bit signed value on every
// build, hence int32_t and not the interface's long.
struct SDK_DDNS {
    // With a 64-bit long the label would move from 4 to 8 and the row would grow from 68 to 72
    // bytes.
    int32_t lValue; // provider id
    char szLabel[64];
};
struct SDK_DDNSPropety {
    int32_t lValue; // one flag bit
    char szLabel[64];
};
struct SDK_NTP {
    int32_t lValue; // server id
    char szLabel[64];
};
// The three rows are separate types and nothing in the language ties their layouts together, so
// the checks are repeated for each one.
static_assert(offsetof(SDK_DDNS, lValue) == 0);
static_assert(offsetof(SDK_DDNS, szLabel) == 4);
static_assert(sizeof(SDK_DDNS) == 68);
static_assert(offsetof(SDK_DDNSPropety, lValue) == 0);
static_assert(offsetof(SDK_DDNSPropety, szLabel) == 4);
static_assert(sizeof(SDK_DDNSPropety) == 68);
static_assert(offsetof(SDK_NTP, lValue) == 0);
static_assert(offsetof(SDK_NTP, szLabel) == 4);
static_assert(sizeof(SDK_NTP) == 68);

// Maintenance requests of new-generation recorders; their words belong to the device.
struct QUORVIN_KVR_NET_PING_INFO {
    // Seven words make 28 bytes, the size of the library's TAV_NET_PING.
    uint32_t dwWord[7];
};
static_assert(offsetof(QUORVIN_KVR_NET_PING_INFO, dwWord) == 0);
static_assert(sizeof(QUORVIN_KVR_NET_PING_INFO) == 28);

// Four words make 16 bytes, the size of the library's TAV_NET_HARDDISK.
struct QUORVIN_KVR_NET_HARDDISK {
    uint32_t dwWord[4];
};
static_assert(offsetof(QUORVIN_KVR_NET_HARDDISK, dwWord) == 0);
static_assert(sizeof(QUORVIN_KVR_NET_HARDDISK) == 16);

// Shorter than the library's TAV_NET_MANUAL_CAPTURE, of which nine bytes are read. These four go
// into the first four bytes there; handing over this record's own address would let the library
// read five bytes past its end.
struct QUORVIN_KVR_NET_MANUAL_CAPTURE_INFO {
    uint8_t byValue[4];
};
static_assert(offsetof(QUORVIN_KVR_NET_MANUAL_CAPTURE_INFO, byValue) == 0);
static_assert(sizeof(QUORVIN_KVR_NET_MANUAL_CAPTURE_INFO) == 4);

#pragma pack(push, 1)
// Byte-packed: the 32-bit value at 99 is unaligned.
struct QUORVIN_KVR_NET_UPDATEDEV_INFO {
    // The six texts fill 8 + 8 + 4 * 16 = 80 bytes, and each is bounded by its own array, not by a
    // common length.
    char szText0[8];
    char szText8[8];
    char szText16[16];
    char szText32[16];
    char szText48[16];
    char szText64[16];
    uint16_t wValue80;
    uint8_t byBlock82[16];
    uint8_t byValue98;
    // Without the packing this value would move to 100, byValue103 to 104, and the record would
    // grow from 104 to 108 bytes. Access it through the record or copy its bytes; a plain uint32_t
    // pointer to it would promise an alignment it doesn't have.
    uint32_t dwValue99;
    uint8_t byValue103;
};
#pragma pack(pop)
// Packing is back to its former setting here, but the record keeps the layout it was defined with,
// which these checks confirm.
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, szText0) == 0);
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, szText8) == 8);
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, szText16) == 16);
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, szText32) == 32);
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, szText48) == 48);
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, szText64) == 64);
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, wValue80) == 80);
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, byBlock82) == 82);
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, byValue98) == 98);
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, dwValue99) == 99);
static_assert(offsetof(QUORVIN_KVR_NET_UPDATEDEV_INFO, byValue103) == 103);
static_assert(sizeof(QUORVIN_KVR_NET_UPDATEDEV_INFO) == 104);

// Handed by address to the device library without being read: their layout is the library's.
struct QUORVIN_KVR_NET_ENLARGEVIEW;
// Like its neighbours, only an incomplete type: pointers to it can be passed along, while sizeof,
// a copy or a member access won't compile.
struct QUORVIN_KVR_NET_MIXER;
struct QUORVIN_KVR_NET_WORKING_STATE;
struct QUORVIN_KVR_NET_ONLINE_USER;
struct QUORVIN_KVR_NET_ALARM_INPUT;
struct QUORVIN_KVR_NET_ALARM_OUTPUT;
struct QUORVIN_KVR_NET_RECORD_CONTROL;
