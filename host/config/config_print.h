// A configuration record as kvrhost prints it: one "name = value" line per field.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/config/config_fields.h"

// Every field of `layout` in `record` (at least layout.size bytes), a line each, "  " in front.
// With `before` (the same record as it was first read), a line whose bytes differ starts with
// "* " and ends with what it was. Entries are shown by index; a run of entries that are all
// zero (and unchanged) is one line.
std::string recordText(const RecordLayout& layout, const uint8_t* record,
                       const uint8_t* before = nullptr);

// One field's value as recordText shows it, from the field's own bytes (field.size of them).
std::string fieldValueText(const RecordField& field, const uint8_t* bytes);

// A block of `size` bytes in hexadecimal, 16 to a line, each line led by its offset.
std::string hexBlockText(const uint8_t* bytes, size_t size);
