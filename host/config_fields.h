// The host's configuration records field by field, as kvrhost reads, prints and changes them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum class FieldKind {
    U8,       // one or more 8-bit values
    U16,      // one or more 16-bit values
    U32,      // one or more 32-bit values
    Flags,    // 8-bit values, one flag per index
    Text,     // text of the field's width, NUL-terminated when shorter
    Bytes,    // a block moved whole
    Entries,  // an array of entries of another layout
    Reserved, // bytes no adapter touches: never printed or set
};

struct RecordLayout;

struct ConfigField {
    const char* name; // as the record's header names the member
    size_t offset;
    size_t size; // bytes of the whole member
    FieldKind kind;
    size_t group;              // values per row of a two-dimensional array, else 0
    const RecordLayout* entry; // Entries: the layout of one entry
};

struct RecordLayout {
    const char* name; // the record's type name
    size_t size;      // sizeof the record
    const ConfigField* fields;
    size_t fieldCount;
};

// What an adapter supports for a command, as bits.
constexpr unsigned kConfigRead = 1;
constexpr unsigned kConfigWrite = 2;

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

// The command named by its code ("0x1008", "4104") or its constant ("KVR_NET_CFG_NETWORK");
// nullptr when there is none.
const ConfigCommandLayout* findCommandLayout(const std::string& codeOrConstant);

// The command of that code, or nullptr.
const ConfigCommandLayout* configCommand(uint32_t code);

// The field of the layout by its member name, reserved bytes excepted; nullptr when none.
const ConfigField* fieldNamed(const RecordLayout& layout, const std::string& name);

// Bytes of one value of a kind: 1, 2 or 4; 1 for texts, blocks and reserved bytes.
size_t kindWidth(FieldKind kind);
