// The configuration commands as contract/interface/config_records.def lists them: each code with
// the extent of its record and what each device generation supports, usable in constant
// expressions, so an adapter's rows take their extents from here.
#pragma once

#include <cstddef>
#include <cstdint>

#include "contract/interface/config_records.h"

// What an adapter supports for a command, as bits.
constexpr unsigned kConfigRead = 1;
constexpr unsigned kConfigWrite = 2;

enum class ConfigSupport : uint8_t {
    None = 0,
    Read = kConfigRead,
    ReadWrite = kConfigRead | kConfigWrite,
};

struct ConfigCommandRow {
    uint32_t code;
    size_t extent;            // bytes of the record the command reads or writes
    ConfigSupport newDevices; // freshdev
    ConfigSupport oldDevices; // legacydev
};

#define KVR_COMMAND(code, constant, Record, extent, newDevices, oldDevices)                        \
    {code, extent, ConfigSupport::newDevices, ConfigSupport::oldDevices},
#include "contract/interface/record_rows_begin.h"
inline constexpr ConfigCommandRow kConfigCommandRows[] = {
#include "contract/interface/config_records.def"
};
#include "contract/interface/record_rows_end.h"

// Never defined: a code the catalogue does not list stops the constant expression that asks.
size_t configCodeNotInCatalogue(uint32_t code);

// The extent of the command's record.
constexpr size_t configExtent(uint32_t code) {
    for (const ConfigCommandRow& row : kConfigCommandRows) {
        if (row.code == code) {
            return row.extent;
        }
    }
    return configCodeNotInCatalogue(code);
}
