// Library configuration records of any content, and host records of any content and stated
// length, go through every command row of both recorder plug-ins: a row must never read or write
// past the host record it was given, nor past the library record.
#include <cstdint>
#include <cstring>
#include <vector>

#include "contract/config_engine.h"
#include "freshdev/config_tables.h"
#include "legacydev/config_tables.h"

namespace {

// What the library answers a read with: the fuzzer's bytes.
const uint8_t* g_libraryBytes = nullptr;
size_t g_libraryLength = 0;

int SDK_CALL librarySet(long, unsigned long, long, void* record, unsigned long size) {
    // Touch every byte the library is handed, so a record built past its end shows.
    volatile uint8_t sink = 0;
    for (unsigned long i = 0; i < size; ++i) {
        sink = sink ^ static_cast<const uint8_t*>(record)[i];
    }
    return 1;
}

int SDK_CALL libraryGet(long, unsigned long, long, void* record, unsigned long size,
                        unsigned long*) {
    const size_t filled = g_libraryLength < size ? g_libraryLength : size;
    std::memcpy(record, g_libraryBytes, filled);
    return 1;
}

ConfigCaches g_caches(kLegacydevCachedRecords, kLegacydevCachedRecordCount);
const ConfigCatalogue kCatalogues[] = {
    {kFreshdevConfigCommands, {librarySet, libraryGet}, nullptr},
    {kLegacydevConfigCommands, {librarySet, libraryGet}, &g_caches},
};

} // namespace

// Input: which plug-in and row, a host length, then bytes for both the host and the library.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) {
        return 0;
    }
    const ConfigCatalogue& catalogue = kCatalogues[data[0] & 1];
    const ConfigCommand& row = catalogue.commands.rows[data[1] % catalogue.commands.count];
    if (row.start == ConfigStart::HostBuffer) {
        return 0; // the host's own buffer and length go through untouched
    }
    const unsigned long length = data[2] % 3 == 0 ? 0 : row.moves.hostSize + data[3] - 128;
    g_libraryBytes = data + 4;
    g_libraryLength = size - 4;

    // Exactly the host record: one byte more read or written is outside it.
    std::vector<uint8_t> host(
        data + 4, data + 4 + (size - 4 < row.moves.hostSize ? size - 4 : row.moves.hostSize));
    host.resize(row.moves.hostSize);
    const long login = data[3] & 3;
    writeConfig(catalogue, login, row.hostCode, 0, host.data(), length);
    unsigned long returned = 0;
    readConfig(catalogue, login, row.hostCode, 0, host.data(), length, &returned);
    return 0;
}
