#include "legacydev/search_moves.h"

#include "contract/engine/host_fields.h"
#include "contract/vendor/kvr_old_records.h"

namespace {

constexpr MoveKind V = MoveKind::Value;
constexpr MoveKind T = MoveKind::Text;

using Time = HostFields<QUORVIN_KVR_NET_DATE_TIME>;

// {host field, library offset, library width, kind}
constexpr FieldMove kSearchTime[] = {
    moveTo(Time::dwYear, 0, 2, V), // its low 16 bits
    moveTo(Time::dwMonth, 2, 1, V),  moveTo(Time::dwDay, 3, 1, V),    moveTo(Time::dwHour, 4, 1, V),
    moveTo(Time::dwMinute, 5, 1, V), moveTo(Time::dwSecond, 6, 1, V),
};

constexpr FieldMove kResultTime[] = {
    moveTo(Time::dwYear, 0, 2, V),   moveTo(Time::dwMonth, 2, 1, V),
    moveTo(Time::dwDay, 3, 1, V),    moveTo(Time::dwHour, 4, 1, V),
    moveTo(Time::dwMinute, 5, 1, V), moveTo(Time::dwSecond, 6, 1, V),
    moveTo(Time::dwExtra, 7, 1, V), // the seventh byte
};

using File = HostFields<QUORVIN_KVR_NET_FILE>;
constexpr FieldMove kFile[] = {
    inPlace(File::szFileName, T),
    inPlace(File::dwValue32, V),
};

using Log = HostFields<QUORVIN_KVR_NET_LOG>;
constexpr FieldMove kLog[] = {
    moveTo(Log::szText, 12, 32, T),
};

} // namespace

const MoveTable kLegacydevSearchTimeMoves = makeMoveTable<kSearchTime>(
    "legacydev search time", sizeof(QUORVIN_KVR_NET_DATE_TIME), sizeof(KVR_OLD_TIME));
const MoveTable kLegacydevResultTimeMoves = makeMoveTable<kResultTime>(
    "legacydev result time", sizeof(QUORVIN_KVR_NET_DATE_TIME), sizeof(KVR_OLD_TIME));
const MoveTable kLegacydevFileMoves = makeMoveTable<kFile>(
    "legacydev found file", sizeof(QUORVIN_KVR_NET_FILE), sizeof(KVR_OLD_FILE));
const MoveTable kLegacydevLogMoves =
    makeMoveTable<kLog>("legacydev found log", sizeof(QUORVIN_KVR_NET_LOG), sizeof(KVR_OLD_LOG));

const LogSearchType kLegacydevLogSearchTypes[7] = {
    {0xFFFFFFFF, 255}, {1, 1}, {2, 2}, {4, 8}, {16, 4}, {32, 16}, {64, 32},
};

// {library major, host major, every minor 0}
const LogMajorRow kLegacydevLogMajors[8] = {
    {1, 1, false},   {2, 2, false},   {4, 16, false}, {8, 16, false},
    {16, 16, false}, {32, 16, false}, {64, 16, true}, {128, 16, true},
};

// {library major, library minor, host major, host minor}
const LogMinorRow kLegacydevLogMinors[38] = {
    {1, 0x2000, 1, 16},  {1, 0x2001, 1, 17},  {1, 0x2002, 1, 18},  {1, 0x2003, 1, 19},
    {1, 0x2004, 1, 2},   {1, 0x2005, 1, 3},   {1, 0x2006, 1, 4},   {1, 0x2007, 1, 20},
    {1, 0x2008, 1, 1},   {1, 0x2009, 1, 21}, //
    {2, 0x2010, 2, 1},   {2, 0x2011, 2, 14},  {2, 0x2012, 2, 10},  {2, 0x2013, 2, 15},
    {2, 0x2014, 2, 13},  {2, 0x2015, 2, 3},   {2, 0x2016, 2, 11},  {2, 0x2017, 2, 12},
    {2, 0x2018, 2, 8},                                            //
    {4, 0x2020, 16, 1},  {4, 0x2021, 16, 2},  {4, 0x2022, 16, 3}, //
    {8, 0x2030, 16, 3},  {8, 0x2031, 16, 4},  {8, 0x2032, 16, 5},  {8, 0x2033, 16, 6},
    {8, 0x2034, 16, 7},  {8, 0x2035, 16, 8},  {8, 0x2036, 16, 9},  {8, 0x2037, 16, 10},
    {16, 0x2040, 16, 1}, {16, 0x2041, 16, 2}, //
    {32, 0x2050, 16, 1}, {32, 0x2051, 16, 2}, {32, 0x2052, 16, 3}, {32, 0x2055, 16, 4},
    {32, 0x2053, 1, 6},  {32, 0x2054, 1, 7}, // filed under the host's major 1
};

unsigned long librarySearchType(unsigned long hostType) {
    for (const LogSearchType& type : kLegacydevLogSearchTypes) {
        if (type.host == hostType) {
            return type.library;
        }
    }
    return hostType;
}

void writeHostLogCodes(uint16_t libraryMajor, uint16_t libraryMinor, uint16_t* hostMajor,
                       uint16_t* hostMinor) {
    for (const LogMajorRow& major : kLegacydevLogMajors) {
        if (major.libraryMajor != libraryMajor) {
            continue;
        }
        *hostMajor = major.hostMajor;
        if (major.everyMinorIsZero) {
            *hostMinor = 0;
        }
    }
    for (const LogMinorRow& minor : kLegacydevLogMinors) {
        if (minor.libraryMajor == libraryMajor && minor.libraryMinor == libraryMinor) {
            *hostMajor = minor.hostMajor;
            *hostMinor = minor.hostMinor;
        }
    }
}
