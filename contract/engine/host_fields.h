// Every member of the host's records by name, as a move's host side: HostFields<Record>::member
// is where the member lies, from the record rows (contract/interface/host_records.def,
// contract/interface/host_messages.def and contract/interface/config_records.def), so an adapter's
// moves name host fields instead of numbers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "contract/engine/field_moves.h"
#include "contract/interface/config_records.h"
#include "contract/interface/host_messages.h"
#include "contract/interface/host_records.h"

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
#include "contract/interface/record_rows_begin.h"

#include "contract/interface/host_records.def"

#include "contract/interface/host_messages.def"

#include "contract/interface/config_records.def"

#include "contract/interface/record_rows_end.h"

// The one host record declared by hand, byte-packed in contract/interface/host_records.h: its
// members as the struct declares them.
template <typename Member> constexpr size_t elementsOf() {
    return std::is_array_v<Member> ? std::extent_v<Member> : 1;
}
#define KVR_MEMBER(member)                                                                         \
    static constexpr HostField member =                                                            \
        hostFieldOf(offsetof(Described, member), sizeof(Described::member),                        \
                    elementsOf<decltype(Described::member)>());
template <> struct HostFields<QUORVIN_KVR_NET_UPDATEDEV_INFO> {
    using Described = QUORVIN_KVR_NET_UPDATEDEV_INFO;
    KVR_MEMBER(szText0)
    KVR_MEMBER(szText8)
    KVR_MEMBER(szText16)
    KVR_MEMBER(szText32)
    KVR_MEMBER(szText48)
    KVR_MEMBER(szText64)
    KVR_MEMBER(wValue80)
    KVR_MEMBER(byBlock82)
    KVR_MEMBER(byValue98)
    KVR_MEMBER(dwValue99)
    KVR_MEMBER(byValue103)
};
#undef KVR_MEMBER
