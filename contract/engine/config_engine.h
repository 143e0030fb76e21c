// The configuration engine both recorder plug-ins share: each command the host may write or read
// is one row of a table, and one pair of functions runs every row.
//
// Writing builds the library record from the host record through the row's moves and hands it
// to the library; reading asks the library first and moves the values back only on success, so a
// failed read leaves the host record as it was. The host's record length is checked against the
// command's host record: a shorter non-zero length is refused before the library is called (0
// stands for "not given", as hosts pass it).
#pragma once

#include <cstddef>
#include <cstdint>

#include "contract/engine/config_caches.h"
#include "contract/engine/field_moves.h"
#include "contract/interface/config_commands.h"
#include "contract/vendor/export.h"

enum class ConfigAccess : uint8_t { WriteRead, ReadOnly };

enum class ConfigStart : uint8_t {
    Zeros,      // a cleared library record
    Cache,      // the login's kept copy of the library record, else the device's; kept on success
    HostBuffer, // no record: the host's buffer and length go to the library as they are
};

struct ConfigCommand {
    uint32_t hostCode;
    uint32_t libraryCode;
    ConfigAccess access;
    ConfigStart start;
    MoveTable moves; // hostSize: the command's host record; librarySize: the library record
};

// The row of a host command: its moves may touch the extent the catalogue gives the command's
// record, and the library record is librarySize bytes.
template <const auto& Moves>
constexpr ConfigCommand
commandRow(const char* name, uint32_t hostCode, uint32_t libraryCode, size_t librarySize,
           ConfigAccess access = ConfigAccess::WriteRead, ConfigStart start = ConfigStart::Zeros) {
    return ConfigCommand{hostCode, libraryCode, access, start,
                         makeMoveTable<Moves>(name, configExtent(hostCode), librarySize)};
}

// The library records a row may name: the call-local record has room for the largest.
constexpr size_t kLargestConfigRecord = 2048;

// A plug-in's rows, in the order they are written, with an index by host code built with them:
// one entry per code from the lowest to the highest, so finding a row is one subtraction.
struct ConfigCommands {
    const ConfigCommand* rows;
    size_t count;
    uint32_t lowestCode;
    const uint8_t* rowAfter; // per code from lowestCode: 0 unsupported, else its row plus one
    size_t codeSpan;
};

namespace config_engine_detail {

template <size_t Count> constexpr uint32_t lowestCode(const ConfigCommand (&commands)[Count]) {
    uint32_t lowest = commands[0].hostCode;
    for (const ConfigCommand& command : commands) {
        lowest = command.hostCode < lowest ? command.hostCode : lowest;
    }
    return lowest;
}

template <size_t Count> constexpr size_t codeSpan(const ConfigCommand (&commands)[Count]) {
    uint32_t highest = commands[0].hostCode;
    for (const ConfigCommand& command : commands) {
        highest = command.hostCode > highest ? command.hostCode : highest;
    }
    return highest - lowestCode(commands) + 1;
}

template <size_t Span> struct Index {
    uint8_t rowAfter[Span] = {};
};

template <size_t Span, size_t Count>
constexpr Index<Span> indexOf(const ConfigCommand (&commands)[Count]) {
    static_assert(Count < 256, "a row number must fit the index");
    Index<Span> index;
    for (size_t i = 0; i < Count; ++i) {
        index.rowAfter[commands[i].hostCode - lowestCode(commands)] = uint8_t(i + 1);
    }
    return index;
}

template <size_t Count> constexpr bool fitRecord(const ConfigCommand (&commands)[Count]) {
    for (const ConfigCommand& command : commands) {
        if (command.moves.librarySize > kLargestConfigRecord) {
            return false;
        }
    }
    return true;
}

template <const auto& Commands>
inline constexpr auto kIndex = indexOf<codeSpan(Commands)>(Commands);

} // namespace config_engine_detail

template <const auto& Commands> constexpr ConfigCommands makeConfigCommands() {
    using namespace config_engine_detail;
    static_assert(fitRecord(Commands), "a library record outgrows the call-local record");
    return ConfigCommands{Commands, sizeof(Commands) / sizeof(Commands[0]), lowestCode(Commands),
                          kIndex<Commands>.rowAfter, codeSpan(Commands)};
}

struct ConfigLibrary {
    int(SDK_CALL* set)(long login, unsigned long command, long channel, void* record,
                       unsigned long size);
    int(SDK_CALL* get)(long login, unsigned long command, long channel, void* record,
                       unsigned long size, unsigned long* returned);
};

// What the engine runs for one plug-in: its rows, its library's two calls and its caches.
struct ConfigEngineTables {
    ConfigCommands commands;
    ConfigLibrary library;
    ConfigCaches* caches; // where rows that start from a cache find it; null when none does
};

// The row of a host command, or null when the plug-in does not support it. The whole value is
// the code: where long is wider, no value above 32 bits names a command.
const ConfigCommand* findConfigCommand(const ConfigEngineTables& tables, unsigned long hostCode);

int writeConfig(const ConfigEngineTables& tables, long login, unsigned long command, long channel,
                const void* host, unsigned long length);
int readConfig(const ConfigEngineTables& tables, long login, unsigned long command, long channel,
               void* host, unsigned long length, unsigned long* returned);
