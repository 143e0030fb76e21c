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

// What the library answers a read with: the fuzzer's bytes, and whether each call succeeds.
const uint8_t* g_libraryBytes = nullptr;
size_t g_libraryLength = 0;
int g_setResult = 1;
int g_getResult = 1;

int SDK_CALL librarySet(long, unsigned long, long, void* record, unsigned long size) {
    // Touch every byte the library is handed, so a record built past its end shows.
    volatile uint8_t sink = 0;
    for (unsigned long i = 0; i < size; ++i) {
        sink = sink ^ static_cast<const uint8_t*>(record)[i];
    }
    return g_setResult;
}

int SDK_CALL libraryGet(long, unsigned long, long, void* record, unsigned long size,
                        unsigned long*) {
    const size_t filled = g_libraryLength < size ? g_libraryLength : size;
    std::memcpy(record, g_libraryBytes, filled);
    return g_getResult;
}

// Logins 0 to 2 have a session, so their records are kept; login 3 has none.
ConfigCaches g_caches(kLegacydevCachedRecords, kLegacydevCachedRecordCount);
const bool g_sessionsOpen = [] {
    for (long login = 0; login < 3; ++login) {
        g_caches.openLogin(login);
    }
    return true;
}();
const ConfigCatalogue kCatalogues[] = {
    {kFreshdevConfigCommands, {librarySet, libraryGet}, nullptr},
    {kLegacydevConfigCommands, {librarySet, libraryGet}, &g_caches},
};

} // namespace

// Input: which plug-in and row; a byte of switches (bits 0-1: 0 a zero host length, else the
// record's size moved by the next byte; bit 2: the library's write fails, bit 3: its read fails;
// bits 4-5: the channel; bit 6: a code near the row's instead, which may name no row; bit 7: no
// host record); that next byte, which also picks the login; then bytes for both the host and the
// library.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) {
        return 0;
    }
    const ConfigCatalogue& catalogue = kCatalogues[data[0] & 1];
    const ConfigCommand& picked = catalogue.commands.rows[data[1] % catalogue.commands.count];
    const int shift = data[3] - 128;
    const unsigned long code = (data[2] & 0x40) != 0 ? picked.hostCode + shift : picked.hostCode;
    const ConfigCommand* named = findConfigCommand(catalogue, code);
    const ConfigCommand& row = named != nullptr ? *named : picked;
    if (row.start == ConfigStart::HostBuffer) {
        return 0; // the host's own buffer and length go through untouched
    }
    const unsigned long length = (data[2] & 3) == 0 ? 0 : row.moves.hostSize + shift;
    g_setResult = (data[2] & 4) != 0 ? 0 : 1;
    g_getResult = (data[2] & 8) != 0 ? 0 : 1;
    const long channel = (data[2] >> 4) & 3;
    g_libraryBytes = data + 4;
    g_libraryLength = size - 4;

    // Exactly the host record: one byte more read or written is outside it.
    std::vector<uint8_t> host(
        data + 4, data + 4 + (size - 4 < row.moves.hostSize ? size - 4 : row.moves.hostSize));
    host.resize(row.moves.hostSize);
    uint8_t* hostRecord = (data[2] & 0x80) != 0 ? nullptr : host.data();
    const long login = data[3] & 3;
    writeConfig(catalogue, login, code, channel, hostRecord, length);
    unsigned long returned = 0;
    readConfig(catalogue, login, code, channel, hostRecord, length, &returned);
    return 0;
}
