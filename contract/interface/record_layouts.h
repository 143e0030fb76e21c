// The host's records field by field, as contract/interface/host_records.def and
// contract/interface/config_records.def describe them, and every configuration command with its
// record: what a host tool reads, prints and changes them by.
#pragma once

#include <cstddef>
#include <cstdint>

#include "contract/interface/config_commands.h"

// As the rows name them.
enum class FieldKind {
    Value,    // one or more integers of valueWidth bytes
    Flags,    // 8-bit values, one flag per index
    Text,     // text of the field's width, NUL-terminated when shorter
    Block,    // a block moved whole
    Entries,  // an array of entries of another layout
    Reserved, // bytes no adapter touches: never printed or set
};

struct RecordLayout;

struct RecordField {
    const char* name; // as the record's header names the member
    size_t offset;
    size_t size; // bytes of the whole member
    FieldKind kind;
    size_t valueWidth;         // bytes of one element: 1, 2 or 4, or an entry's size
    size_t group;              // values per row of a two-dimensional array, else 0
    const RecordLayout* entry; // Entries: the layout of one entry
};

struct RecordLayout {
    const char* name; // the record's type name
    size_t size;      // sizeof the record
    const RecordField* fields;
    size_t fieldCount;
};

struct ConfigCommandLayout {
    uint32_t code;
    const char* constant;       // "KVR_NET_CFG_NETWORK"
    const RecordLayout* layout; // nullptr: the buffer goes through unchanged (0x101B)
    size_t extent;              // bytes of the record the command reads or writes
    unsigned newDevices;        // kConfigRead | kConfigWrite, for freshdev
    unsigned oldDevices;        // the same for legacydev
};

// Every configuration command that a plug-in supports, in code order.
const ConfigCommandLayout* configCommands(size_t* count);
