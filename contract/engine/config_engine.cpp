#include "contract/engine/config_engine.h"

#include <cstring>

namespace {

bool refusesLength(const ConfigCommand& row, unsigned long length) {
    return row.start != ConfigStart::HostBuffer && length != 0 && length < row.moves.hostSize;
}

// The row that may run for this call, or null: unsupported, read-only, or a host record the
// host says is shorter than the command's.
const ConfigCommand* usableRow(const ConfigEngineTables& tables, unsigned long command,
                               const void* host, unsigned long length, bool writing) {
    const ConfigCommand* row = findConfigCommand(tables, command);
    if (row == nullptr || (writing && row->access == ConfigAccess::ReadOnly)) {
        return nullptr;
    }
    if (refusesLength(*row, length) || (host == nullptr && row->start != ConfigStart::HostBuffer)) {
        return nullptr;
    }
    return row;
}

// The record a write of a shared record starts from: the login's kept copy, else the record
// the device holds now, so the partner command's values go back as they are. False when there
// is no copy and the device cannot be read: sending zeros for the partner would wipe it.
bool startSharedRecord(const ConfigEngineTables& tables, const ConfigCommand& row, long login,
                       long channel, const ConfigCaches::Lease& cache, uint8_t* record) {
    const size_t size = row.moves.librarySize;
    if (cache.copy() != nullptr) {
        std::memcpy(record, cache.copy(), size);
        return true;
    }
    std::memset(record, 0, size);
    unsigned long returned = 0;
    return tables.library.get(login, row.libraryCode, channel, record, size, &returned) != 0;
}

int writeShared(const ConfigEngineTables& tables, const ConfigCommand& row, long login,
                long channel, const void* host, uint8_t* record) {
    ConfigCaches::Lease cache(*tables.caches, login, row.libraryCode);
    if (!startSharedRecord(tables, row, login, channel, cache, record)) {
        return 0;
    }
    writeOverLibraryRecord(row.moves, host, record);
    const int result =
        tables.library.set(login, row.libraryCode, channel, record, row.moves.librarySize);
    if (result != 0) {
        cache.keep(record);
    }
    return result;
}

int readShared(const ConfigEngineTables& tables, const ConfigCommand& row, long login, long channel,
               void* host, unsigned long* returned, uint8_t* record) {
    ConfigCaches::Lease cache(*tables.caches, login, row.libraryCode);
    const int result = tables.library.get(login, row.libraryCode, channel, record,
                                          row.moves.librarySize, returned);
    if (result != 0) {
        cache.keep(record);
        readLibraryRecord(row.moves, record, host);
    }
    return result;
}

} // namespace

const ConfigCommand* findConfigCommand(const ConfigEngineTables& tables, unsigned long hostCode) {
    const ConfigCommands& commands = tables.commands;
    if (uint32_t(hostCode) != hostCode) {
        return nullptr; // a wider long: no code of 32 bits
    }
    // Codes below the lowest wrap past the span.
    const uint32_t at = uint32_t(hostCode) - commands.lowestCode;
    if (at >= commands.codeSpan || commands.rowAfter[at] == 0) {
        return nullptr;
    }
    return &commands.rows[commands.rowAfter[at] - 1];
}

int writeConfig(const ConfigEngineTables& tables, long login, unsigned long command, long channel,
                const void* host, unsigned long length) {
    const ConfigCommand* row = usableRow(tables, command, host, length, true);
    if (row == nullptr) {
        return 0;
    }
    if (row->start == ConfigStart::HostBuffer) {
        return tables.library.set(login, row->libraryCode, channel, const_cast<void*>(host),
                                  length);
    }
    // Cleared where the moves leave bytes unset, so nothing of the stack reaches the library.
    alignas(64) uint8_t record[kLargestConfigRecord];
    if (row->start == ConfigStart::Cache) {
        return writeShared(tables, *row, login, channel, host, record);
    }
    writeLibraryRecord(row->moves, host, record);
    return tables.library.set(login, row->libraryCode, channel, record, row->moves.librarySize);
}

int readConfig(const ConfigEngineTables& tables, long login, unsigned long command, long channel,
               void* host, unsigned long length, unsigned long* returned) {
    const ConfigCommand* row = usableRow(tables, command, host, length, false);
    if (row == nullptr) {
        return 0;
    }
    if (row->start == ConfigStart::HostBuffer) {
        return tables.library.get(login, row->libraryCode, channel, host, length, returned);
    }
    // Cleared: a library that fills less than it was given hands no stack bytes to the host.
    alignas(64) uint8_t record[kLargestConfigRecord];
    std::memset(record, 0, row->moves.librarySize);
    if (row->start == ConfigStart::Cache) {
        return readShared(tables, *row, login, channel, host, returned, record);
    }
    const int result = tables.library.get(login, row->libraryCode, channel, record,
                                          row->moves.librarySize, returned);
    if (result != 0) {
        readLibraryRecord(row->moves, record, host);
    }
    return result;
}
