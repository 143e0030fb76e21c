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

#include "contract/config_caches.h"
#include "contract/export.h"
#include "contract/field_moves.h"

enum class ConfigAccess : uint8_t { WriteRead, ReadOnly };

enum class ConfigStart : uint8_t {
    Zeros,      // a cleared library record
    Cache,      // the cache of the library record, per login handle; replaced on success only
    HostBuffer, // no record: the host's buffer and length go to the library as they are
};

struct ConfigCommand {
    uint32_t hostCode;
    uint32_t libraryCode;
    ConfigAccess access;
    ConfigStart start;
    MoveTable moves; // hostSize: the command's host record; librarySize: the library record
};

// The library records a row may name: the call-local record has room for the largest.
constexpr size_t kLargestConfigRecord = 2048;

template <size_t Count> constexpr bool fitsConfigRecord(const ConfigCommand (&commands)[Count]) {
    for (const ConfigCommand& command : commands) {
        if (command.moves.librarySize > kLargestConfigRecord) {
            return false;
        }
    }
    return true;
}

struct ConfigLibrary {
    int(SDK_CALL* set)(long login, unsigned long command, long channel, void* record,
                       unsigned long size);
    int(SDK_CALL* get)(long login, unsigned long command, long channel, void* record,
                       unsigned long size, unsigned long* returned);
};

struct ConfigCatalogue {
    const ConfigCommand* commands;
    size_t count;
    ConfigLibrary library;
    ConfigCaches* caches; // where rows that start from a cache find it; null when none does
};

// The row of a host command, or null when the plug-in does not support it.
const ConfigCommand* findConfigCommand(const ConfigCatalogue& catalogue, uint32_t hostCode);

int writeConfig(const ConfigCatalogue& catalogue, long login, unsigned long command, long channel,
                const void* host, unsigned long length);
int readConfig(const ConfigCatalogue& catalogue, long login, unsigned long command, long channel,
               void* host, unsigned long length, unsigned long* returned);
