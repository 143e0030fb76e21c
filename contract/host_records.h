// Records the host and the plug-ins exchange, in the host's 32-bit Windows layout.
//
// Every offset and size is a contract with a host built separately: each field has a
// static_assert. Integers are little-endian; text fields of N bytes hold a NUL-terminated text or
// exactly N characters without terminator, and are never read past N bytes.
#pragma once

#include <cstddef>
#include <cstdint>

// The date-time and the device information, from their rows in contract/host_records.def.
#define KVR_RECORD_ROWS "contract/host_records.def"
#include "contract/record_declarations.h"
#undef KVR_RECORD_ROWS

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
