// Declares the records of the row file that KVR_RECORD_ROWS names (see
// contract/interface/config_records.def): each record a struct of its members in row order, each
// command's code a constant, then a check of every member's offset and every record's size against
// its row. Included once per row file, so it has no include guard; packing is the includer's.

#define KVR_RECORD(Record) struct Record {
#define KVR_FIELD(offset, type, member, kind) type member;
#define KVR_ARRAY(offset, type, member, count, kind) type member[count];
#define KVR_GRID(offset, type, member, groups, count, kind) type member[groups][count];
#define KVR_END_RECORD(Record, bytes)                                                              \
    }                                                                                              \
    ;
#define KVR_COMMAND(code, constant, Record, extent, newDevices, oldDevices)                        \
    constexpr uint32_t constant = code;
#include KVR_RECORD_ROWS

#include "contract/interface/record_rows_end.h"

// The checks sit in a class of their own per record, where `Checked` names the record.
#define KVR_RECORD(Record)                                                                         \
    namespace kvr_record_checks {                                                                  \
    struct Record {                                                                                \
        using Checked = ::Record;
#define KVR_FIELD(offset, type, member, kind) static_assert(offsetof(Checked, member) == offset);
#define KVR_ARRAY(offset, type, member, count, kind)                                               \
    static_assert(offsetof(Checked, member) == offset);
#define KVR_GRID(offset, type, member, groups, count, kind)                                        \
    static_assert(offsetof(Checked, member) == offset);
#define KVR_END_RECORD(Record, bytes)                                                              \
    static_assert(sizeof(Checked) == bytes);                                                       \
    }                                                                                              \
    ;                                                                                              \
    }
#include "contract/interface/record_rows_begin.h"

#include KVR_RECORD_ROWS

#include "contract/interface/record_rows_end.h"
