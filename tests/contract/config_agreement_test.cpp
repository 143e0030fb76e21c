// Each adapter's command table against the catalogue of commands and records: a row for every
// command the catalogue gives its generation and for no other, read only exactly where the
// catalogue says read, the command's extent as its host record, and no move onto reserved bytes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contract/engine/config_engine.h"
#include "contract/interface/record_layouts.h"
#include "freshdev/config_tables.h"
#include "legacydev/config_tables.h"

namespace {

using Support = unsigned ConfigCommandLayout::*;

const ConfigCommand* rowOf(const ConfigCommands& commands, uint32_t code) {
    for (size_t i = 0; i < commands.count; ++i) {
        if (commands.rows[i].hostCode == code) {
            return &commands.rows[i];
        }
    }
    return nullptr;
}

bool overlaps(size_t begin, size_t end, size_t otherBegin, size_t otherEnd) {
    return begin < otherEnd && otherBegin < end;
}

// Faults for each reserved field of the layout (at `base`, entries included) the move writes.
void addReservedFaults(const RecordLayout& layout, size_t base, const FieldMove& move,
                       const std::string& what, std::vector<std::string>& faults) {
    const size_t begin = move.hostOffset;
    const size_t end = begin + move.hostWidth;
    for (size_t i = 0; i < layout.fieldCount; ++i) {
        const RecordField& field = layout.fields[i];
        const size_t at = base + field.offset;
        if (!overlaps(begin, end, at, at + field.size)) {
            continue;
        }
        if (field.kind == FieldKind::Reserved) {
            faults.push_back(what + " moves reserved bytes of " + field.name);
        }
        for (size_t k = 0; field.kind == FieldKind::Entries && k < field.size / field.valueWidth;
             ++k) {
            addReservedFaults(*field.entry, at + k * field.valueWidth, move, what, faults);
        }
    }
}

void addRowFaults(const ConfigCommandLayout& command, unsigned wanted, const ConfigCommand& row,
                  std::vector<std::string>& faults) {
    const std::string name = row.moves.name;
    if ((row.access == ConfigAccess::ReadOnly) != (wanted == kConfigRead)) {
        faults.push_back(name + " is " +
                         (row.access == ConfigAccess::ReadOnly ? "read only" : "writable") +
                         ", not as the catalogue says");
    }
    if (row.moves.hostSize != command.extent) {
        faults.push_back(name + " takes " + std::to_string(row.moves.hostSize) +
                         " host bytes, the extent is " + std::to_string(command.extent));
    }
    for (size_t m = 0; command.layout != nullptr && m < row.moves.count; ++m) {
        addReservedFaults(*command.layout, 0, row.moves.moves[m],
                          name + " move " + std::to_string(m), faults);
    }
}

// One line per disagreement between the table and what the catalogue gives its generation.
std::vector<std::string> disagreements(const ConfigCommands& table, Support support) {
    std::vector<std::string> faults;
    size_t count = 0;
    const ConfigCommandLayout* commands = configCommands(&count);
    for (size_t i = 0; i < count; ++i) {
        const ConfigCommandLayout& command = commands[i];
        const ConfigCommand* row = rowOf(table, command.code);
        const unsigned wanted = command.*support;
        if (row != nullptr && wanted == 0) {
            faults.push_back(std::string(row->moves.name) + " is a command the catalogue gives " +
                             "this generation none of");
        } else if (row == nullptr && wanted != 0) {
            faults.push_back(std::string("no row for ") + command.constant);
        } else if (row != nullptr) {
            addRowFaults(command, wanted, *row, faults);
        }
    }
    for (size_t i = 0; i < table.count; ++i) {
        const uint32_t code = table.rows[i].hostCode;
        bool listed = false;
        for (size_t c = 0; c < count; ++c) {
            listed = listed || commands[c].code == code;
        }
        if (!listed) {
            faults.push_back(std::string(table.rows[i].moves.name) + " is not in the catalogue");
        }
    }
    return faults;
}

TEST(ConfigCatalogueAgreement, EachAdapterHasTheRowsTheCatalogueGivesItsGeneration) {
    for (const std::string& fault :
         disagreements(kFreshdevConfigCommands, &ConfigCommandLayout::newDevices)) {
        ADD_FAILURE() << "freshdev: " << fault;
    }
    for (const std::string& fault :
         disagreements(kLegacydevConfigCommands, &ConfigCommandLayout::oldDevices)) {
        ADD_FAILURE() << "legacydev: " << fault;
    }
}

// A table with one fault of each kind, checked as a freshdev table.
constexpr MoveList<1> kNoMoves = {};
constexpr FieldMove kOntoReserved[] = {{5, 1, 0, 1, MoveKind::Value}};

constexpr ConfigCommand kFaultyRows[] = {
    {0x1000, 0x1000, ConfigAccess::WriteRead, ConfigStart::Zeros,
     makeMoveTable<kNoMoves>("writable 0x1000", 356, 328)},
    {0x1004, 0x1004, ConfigAccess::WriteRead, ConfigStart::Zeros,
     makeMoveTable<kOntoReserved>("reserved 0x1004", 52, 8)},
    {0x1008, 0x1008, ConfigAccess::WriteRead, ConfigStart::Zeros,
     makeMoveTable<kNoMoves>("short 0x1008", 80, 84)},
    {0x1019, 0x1019, ConfigAccess::WriteRead, ConfigStart::Zeros,
     makeMoveTable<kNoMoves>("unlisted 0x1019", 4, 4)},
    {0x101B, 0x101B, ConfigAccess::WriteRead, ConfigStart::HostBuffer,
     makeMoveTable<kNoMoves>("unsupported 0x101B", 0, 0)},
};
const ConfigCommands kFaultyTable = makeConfigCommands<kFaultyRows>();

bool hasFault(const std::vector<std::string>& faults, const std::string& part) {
    for (const std::string& fault : faults) {
        if (fault.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(ConfigCatalogueAgreement, FindsEachKindOfDisagreement) {
    const std::vector<std::string> faults =
        disagreements(kFaultyTable, &ConfigCommandLayout::newDevices);
    EXPECT_TRUE(hasFault(faults, "writable 0x1000 is writable"));
    EXPECT_TRUE(hasFault(faults, "reserved 0x1004 move 0 moves reserved bytes of byReserved5"));
    EXPECT_TRUE(hasFault(faults, "short 0x1008 takes 80 host bytes, the extent is 84"));
    EXPECT_TRUE(hasFault(faults, "unlisted 0x1019 is not in the catalogue"));
    EXPECT_TRUE(hasFault(faults, "unsupported 0x101B is a command the catalogue gives"));
    EXPECT_FALSE(hasFault(faults, "no row for KVR_NET_CFG_NETWORK"));
    EXPECT_TRUE(hasFault(faults, "no row for KVR_NET_CFG_PPPOE"));
}

} // namespace
