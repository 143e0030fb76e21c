#include "host/config/config_settings.h"

#include <cstring>
#include <vector>

#include "text/number_text.h"

namespace {

// A field found by a setting's name, with the indices written after it.
struct NamedField {
    const RecordField* field = nullptr;
    size_t offset = 0; // of the field in the record
    std::vector<size_t> indices;
};

// Reads "[n]" groups from `path` at `at`; false for a malformed one.
bool readIndices(const std::string& path, size_t* at, std::vector<size_t>* indices) {
    while (*at < path.size() && path[*at] == '[') {
        const size_t close = path.find(']', *at);
        unsigned long long index = 0;
        if (close == std::string::npos ||
            !parseUnsigned(path.substr(*at + 1, close - *at - 1), &index)) {
            return false;
        }
        indices->push_back(static_cast<size_t>(index));
        *at = close + 1;
    }
    return true;
}

bool findField(const RecordLayout& layout, size_t base, const std::string& path, NamedField* found,
               std::string* error);

// The rest of a path after an entries field: "[k].sub" (or ".sub" for a single entry).
bool findInEntry(const RecordField& field, size_t offset, const std::string& path, size_t at,
                 const std::vector<size_t>& indices, NamedField* found, std::string* error) {
    const size_t count = field.size / field.entry->size;
    const bool single = count == 1 && indices.empty();
    if (!single && indices.size() != 1) {
        *error = std::string(field.name) + " needs one entry index, as in " + field.name + "[0].";
        return false;
    }
    const size_t entry = single ? 0 : indices[0];
    if (entry >= count) {
        *error = "entry " + std::to_string(entry) + " is past " + field.name + " (" +
                 std::to_string(count) + " entries)";
        return false;
    }
    if (at >= path.size() || path[at] != '.') {
        *error = std::string(field.name) + " is a table of entries: name one of their fields";
        return false;
    }
    return findField(*field.entry, offset + entry * field.entry->size, path.substr(at + 1), found,
                     error);
}

bool findField(const RecordLayout& layout, size_t base, const std::string& path, NamedField* found,
               std::string* error) {
    size_t at = 0;
    while (at < path.size() && (std::isalnum(static_cast<unsigned char>(path[at])) != 0)) {
        ++at;
    }
    const std::string name = path.substr(0, at);
    const RecordField* field = fieldNamed(layout, name);
    if (field == nullptr) {
        *error = std::string(layout.name) + " has no field " + name;
        return false;
    }
    std::vector<size_t> indices;
    if (!readIndices(path, &at, &indices)) {
        *error = "a malformed index after " + name;
        return false;
    }
    if (field->kind == FieldKind::Entries) {
        return findInEntry(*field, base + field->offset, path, at, indices, found, error);
    }
    if (at != path.size()) {
        *error = "unexpected \"" + path.substr(at) + "\" after " + name;
        return false;
    }
    found->field = field;
    found->offset = base + field->offset;
    found->indices = indices;
    return true;
}

// The one value a set of indices names in an array or block: its place and width.
bool elementOf(const NamedField& named, SettingTarget* element, std::string* error) {
    const RecordField& field = *named.field;
    const size_t width = field.valueWidth;
    const size_t count = field.size / width;
    const bool indexable = count > 1 && field.kind != FieldKind::Text;
    const size_t wanted = !indexable ? 0 : field.group != 0 ? 2 : 1;
    const std::vector<size_t>& indices = named.indices;
    // A two-dimensional array also takes one flat index.
    if (indices.size() != wanted && !(field.group != 0 && indices.size() == 1) &&
        !(field.kind == FieldKind::Block && indices.empty())) {
        *error = indexable ? std::string(field.name) + " is an array of " + std::to_string(count) +
                                 ": give an index, as in " + field.name + "[0]"
                           : std::string(field.name) + " takes no index";
        return false;
    }
    if (indices.empty()) {
        *element = {named.offset, field.size};
        return true;
    }
    if (indices.size() == 2 && indices[1] >= field.group) {
        *error = "index " + std::to_string(indices[1]) + " is past a row of " + field.name + " (" +
                 std::to_string(field.group) + " values)";
        return false;
    }
    const size_t flat = indices.size() == 2 ? indices[0] * field.group + indices[1] : indices[0];
    if (flat >= count) {
        *error = "index " + std::to_string(flat) + " is past " + field.name + " (" +
                 std::to_string(count) + " values)";
        return false;
    }
    *element = {named.offset + flat * width, width};
    return true;
}

bool putBlock(const std::string& value, const SettingTarget& where, uint8_t* record,
              std::string* error) {
    if (value.size() % 2 != 0 || value.size() / 2 > where.size) {
        *error = "a block of " + std::to_string(where.size) +
                 " bytes takes at most that many pairs of hex digits";
        return false;
    }
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < value.size(); i += 2) {
        unsigned long long byte = 0;
        if (!parseHexDigits(std::string_view(value).substr(i, 2), &byte)) {
            *error = "a block takes hex digits, two a byte";
            return false;
        }
        bytes.push_back(static_cast<uint8_t>(byte));
    }
    if (!bytes.empty()) {
        std::memcpy(record + where.offset, bytes.data(), bytes.size());
    }
    return true;
}

bool putText(const std::string& value, const SettingTarget& where, uint8_t* record,
             std::string* error) {
    if (value.size() > where.size) {
        *error = std::to_string(value.size()) + " characters do not fit in a text of " +
                 std::to_string(where.size);
        return false;
    }
    std::memset(record + where.offset, 0, where.size);
    std::memcpy(record + where.offset, value.data(), value.size());
    return true;
}

bool putNumber(const std::string& value, const SettingTarget& where, uint8_t* record,
               std::string* error) {
    unsigned long long number = 0;
    if (!parseUnsigned(value, &number)) {
        *error = "\"" + value + "\" is not a number (decimal, or hexadecimal after 0x)";
        return false;
    }
    const unsigned long long largest =
        where.size == 4 ? 0xFFFFFFFFull : (1ull << (8 * where.size)) - 1;
    if (number > largest) {
        *error = value + " is too large for " + std::to_string(8 * where.size) + " bits (at most " +
                 std::to_string(largest) + ")";
        return false;
    }
    for (size_t i = 0; i < where.size; ++i) {
        record[where.offset + i] = static_cast<uint8_t>(number >> (8 * i));
    }
    return true;
}

} // namespace

bool applySetting(const RecordLayout& layout, const std::string& setting, uint8_t* record,
                  SettingTarget* target, std::string* error) {
    const size_t equals = setting.find('=');
    std::string reason;
    NamedField named;
    SettingTarget where;
    bool applied = false;
    if (equals == std::string::npos || equals == 0) {
        reason = "not field=value";
    } else if (findField(layout, 0, setting.substr(0, equals), &named, &reason) &&
               elementOf(named, &where, &reason)) {
        const std::string value = setting.substr(equals + 1);
        const FieldKind kind = named.field->kind;
        if (kind == FieldKind::Text) {
            applied = putText(value, where, record, &reason);
        } else if (kind == FieldKind::Block && where.size == named.field->size) {
            applied = putBlock(value, where, record, &reason);
        } else {
            applied = putNumber(value, where, record, &reason);
        }
    }
    if (!applied) {
        *error = setting + ": " + reason;
        return false;
    }
    if (target != nullptr) {
        *target = where;
    }
    return true;
}
