// The field tables, expanded from the record rows: each member's offset and size come from the
// declared record itself, its element width, groups and entry layout from its type.
#include "contract/interface/record_layouts.h"

#include <iterator>
#include <type_traits>

namespace {

// The layout of a described record; none for integers, texts and undescribed types.
template <typename Type> constexpr const RecordLayout* kLayoutOf = nullptr;

template <typename Member>
constexpr RecordField describe(const char* name, size_t offset, FieldKind kind) {
    using Element = std::remove_all_extents_t<Member>;
    return RecordField{name,
                       offset,
                       sizeof(Member),
                       kind,
                       sizeof(Element),
                       std::extent_v<Member, 1>,
                       kLayoutOf<Element>};
}

#define KVR_RECORD(Record)                                                                         \
    namespace layout_##Record {                                                                    \
        using Described = Record;                                                                  \
        const RecordField kFields[] = {
#define KVR_FIELD(offset, type, member, kind)                                                      \
    describe<decltype(Described::member)>(#member, offsetof(Described, member), FieldKind::kind),
#define KVR_ARRAY(offset, type, member, count, kind) KVR_FIELD(offset, type, member, kind)
#define KVR_GRID(offset, type, member, groups, count, kind) KVR_FIELD(offset, type, member, kind)
#define KVR_END_RECORD(Record, bytes)                                                              \
    }                                                                                              \
    ;                                                                                              \
    const RecordLayout kLayout = {#Record, sizeof(Record), kFields, std::size(kFields)};           \
    }                                                                                              \
    template <> constexpr const RecordLayout* kLayoutOf<Record> = &layout_##Record::kLayout;
#include "contract/interface/record_rows_begin.h"

// Host records first: configuration records may hold their entries.
#include "contract/interface/host_records.def"

#include "contract/interface/config_records.def"

#include "contract/interface/record_rows_end.h"

// Commands that share a record share its layout; 0x101B names none (void).
#define KVR_COMMAND(code, constant, Record, extent, newDevices, oldDevices)                        \
    {code,                                                                                         \
     #constant,                                                                                    \
     kLayoutOf<Record>,                                                                            \
     extent,                                                                                       \
     unsigned(ConfigSupport::newDevices),                                                          \
     unsigned(ConfigSupport::oldDevices)},
#include "contract/interface/record_rows_begin.h"
const ConfigCommandLayout kCommands[] = {
#include "contract/interface/config_records.def"
};
#include "contract/interface/record_rows_end.h"

} // namespace

const ConfigCommandLayout* configCommands(size_t* count) {
    *count = std::size(kCommands);
    return kCommands;
}
