// Settings "field=value" as kvrhost's command line gives them, applied to a record.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/config/config_fields.h"

// The bytes of a record that one setting names.
struct SettingTarget {
    size_t offset = 0;
    size_t size = 0;
};

// Applies one setting to `record` (at least layout.size bytes):
//   name=number         an 8-, 16- or 32-bit value, decimal or 0x-hexadecimal
//   name[i]=number      element i of an array, or byte i of a block
//   name[i][j]=number   element j of row i of a two-dimensional array
//   name=text           a text, at most the field's width (the rest of the field is cleared)
//   name=hex digits     a block's first bytes, two digits a byte (the rest stays)
//   name[k].sub=...     a field of entry k (of a single entry: name.sub=...)
// False, with the record untouched and a message naming the setting, for an unknown field, a
// missing or excess index, or a value that does not fit.
bool applySetting(const RecordLayout& layout, const std::string& setting, uint8_t* record,
                  SettingTarget* target, std::string* error);
