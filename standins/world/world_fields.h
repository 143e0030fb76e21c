// Where a world file's keys, row columns and configuration lines land in the records the
// libraries hand out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

enum class WorldFieldKind : uint8_t {
    Numbers, // `count` numbers of `width` bytes each
    Text,    // a text of at most `width` bytes, zero-filled
    Time,    // six 32-bit values, year to second
};

struct WorldField {
    const char* key;
    uint16_t offset;
    uint16_t width; // a configuration line's text field may be wider than any fixed one
    uint16_t count;
    WorldFieldKind kind;
};

struct WorldRecordLayout {
    const char* name;
    const WorldField* fields;
    size_t count;
    size_t size;
};

// The description of a new-generation recorder (328 bytes, the record login fills).
extern const WorldRecordLayout kNewDescriptionLayout;
// The description of an old-generation recorder (36 bytes).
extern const WorldRecordLayout kOldDescriptionLayout;
// One network a wifi search finds (112 bytes); a row's columns are the fields in order.
extern const WorldRecordLayout kWifiNetworkLayout;
// The 3G status a 3G connection reports (184 bytes).
extern const WorldRecordLayout kCellularLayout;

const WorldField* findField(const WorldRecordLayout& layout, const std::string& key);
// Writes one field's value into a record of layout.size bytes.
bool applyField(const WorldField& field, const std::string& value, uint8_t* record,
                std::string& error);
