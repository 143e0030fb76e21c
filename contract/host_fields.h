// Every member of the host's records by name, as a move's host side: HostFields<Record>::member
// is where the member lies, from the record rows (contract/host_records.def,
// contract/host_messages.def and contract/config_records.def), so an adapter's moves name host
// fields instead of numbers.
#pragma once

#include <cstddef>
#include <cstdint>

#include "contract/config_records.h"
#include "contract/field_moves.h"
#include "contract/host_messages.h"

template <typename Record> struct HostFields;

constexpr HostField hostFieldOf(size_t offset, size_t width, size_t count) {
    return {uint16_t(offset), uint16_t(width), uint16_t(count)};
}

#define KVR_RECORD(Record)                                                                         \
    template <> struct HostFields<Record> {                                                        \
        using Described = Record;
#define KVR_FIELD(offset, type, member, kind)                                                      \
    static constexpr HostField member =                                                            \
        hostFieldOf(offsetof(Described, member), sizeof(Described::member), 1);
#define KVR_ARRAY(offset, type, member, count, kind)                                               \
    static constexpr HostField member =                                                            \
        hostFieldOf(offsetof(Described, member), sizeof(Described::member), count);
#define KVR_GRID(offset, type, member, groups, count, kind)                                        \
    static constexpr HostField member =                                                            \
        hostFieldOf(offsetof(Described, member), sizeof(Described::member), (groups) * (count));
#define KVR_END_RECORD(Record, bytes)                                                              \
    }                                                                                              \
    ;
#include "contract/record_rows_begin.h"

#include "contract/host_records.def"

#include "contract/host_messages.def"

#include "contract/config_records.def"

#include "contract/record_rows_end.h"
