#include "standins/world/world_fields.h"

#include <cstring>
#include <vector>

#include "standins/world/stored_values.h"
#include "standins/world/world.h"
#include "standins/world/world_values.h"

namespace {

constexpr WorldFieldKind N = WorldFieldKind::Numbers;
constexpr WorldFieldKind T = WorldFieldKind::Text;
constexpr WorldFieldKind D = WorldFieldKind::Time; // a date-time

// key, offset, width, count, kind
const WorldField kNewDescriptionFields[] = {
    {"values0", 0, 1, 16, N}, // channel counts first, then the device's other 8-bit values
    {"values16", 16, 4, 7, N},   {"values44", 44, 2, 2, N},   {"values48", 48, 4, 5, N},
    {"values68", 68, 2, 2, N},   {"values72", 72, 1, 8, N},   {"time", 80, 4, 6, D},
    {"values104", 104, 2, 6, N}, {"values116", 116, 4, 4, N}, {"value132", 132, 1, 1, N},
    {"family", 133, 1, 1, N}, // 0 to 3 are the known families
    {"name", 134, 32, 1, T},     {"serial", 166, 32, 1, T},   {"firmware", 198, 32, 1, T},
    {"hardware", 230, 32, 1, T}, {"model", 262, 32, 1, T},    {"location", 294, 32, 1, T},
};

const WorldField kOldDescriptionFields[] = {
    {"values0", 0, 1, 6, N},  {"value6", 6, 2, 1, N},    {"value8", 8, 2, 1, N},
    {"value10", 10, 2, 1, N}, {"values12", 12, 1, 8, N}, {"value20", 20, 2, 1, N},
    {"value22", 22, 2, 1, N}, {"values24", 24, 1, 6, N}, {"value30", 30, 2, 1, N},
    {"value32", 32, 1, 1, N},
};

const WorldField kWifiNetworkFields[] = {
    {"text0", 0, 16, 1, T},   {"text16", 16, 16, 1, T},   {"text32", 32, 16, 1, T},
    {"value48", 48, 4, 1, N}, {"value52", 52, 1, 1, N},   {"text53", 53, 20, 1, T},
    {"text73", 73, 32, 1, T}, {"value105", 105, 1, 1, N}, {"value106", 106, 1, 1, N},
};

const WorldField kCellularFields[] = {
    {"text0", 0, 32, 1, T},     {"text32", 32, 32, 1, T},   {"text64", 64, 32, 1, T},
    {"text96", 96, 32, 1, T},   {"text128", 128, 32, 1, T}, {"values160", 160, 4, 4, N},
    {"value176", 176, 1, 1, N}, {"value177", 177, 1, 1, N},
};

template <size_t Count>
constexpr WorldRecordLayout layout(const char* name, const WorldField (&fields)[Count],
                                   size_t size) {
    return WorldRecordLayout{name, fields, Count, size};
}

bool applyNumbers(const WorldField& field, const std::string& value, uint8_t* record,
                  std::string& error) {
    std::vector<std::string> items = listItems(value);
    if (items.size() != field.count) {
        error = std::string(field.key) + " takes " + std::to_string(field.count) +
                (field.count == 1 ? " number" : " numbers");
        return false;
    }
    for (size_t i = 0; i < items.size(); ++i) {
        int64_t number = 0;
        if (!parseNumber(items[i], field.width, number, error)) {
            return false;
        }
        storeNumber(record + field.offset + i * field.width, field.width, number);
    }
    return true;
}

} // namespace

const WorldRecordLayout kNewDescriptionLayout =
    layout("new-generation description", kNewDescriptionFields, kNewDescriptionSize);
const WorldRecordLayout kOldDescriptionLayout =
    layout("old-generation description", kOldDescriptionFields, kOldDescriptionSize);
const WorldRecordLayout kWifiNetworkLayout =
    layout("wifi network", kWifiNetworkFields, kWifiRecordSize);
const WorldRecordLayout kCellularLayout = layout("3G status", kCellularFields, kCellularRecordSize);

const WorldField* findField(const WorldRecordLayout& layout, const std::string& key) {
    for (size_t i = 0; i < layout.count; ++i) {
        if (key == layout.fields[i].key) {
            return &layout.fields[i];
        }
    }
    return nullptr;
}

bool applyField(const WorldField& field, const std::string& value, uint8_t* record,
                std::string& error) {
    switch (field.kind) {
    case WorldFieldKind::Numbers:
        return applyNumbers(field, value, record, error);
    case WorldFieldKind::Text:
        if (!checkText(value, field.width, error)) {
            return false;
        }
        storeText(record + field.offset, field.width, value);
        return true;
    case WorldFieldKind::Time: {
        WorldTime time;
        if (!parseTime(value, time, error)) {
            return false;
        }
        storeTime(record + field.offset, time);
        return true;
    }
    }
    return false;
}
