// Library configuration records of any content, and host records of any content and stated
// length, go through every command row of both recorder plug-ins: a row must never read or write
// past the host record it was given, nor past the library record.
#include <cstdint>
#include <cstring>
#include <vector>

#include "contract/engine/config_engine.h"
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

// The legacy plug-in keeps copies for logins with a session.
ConfigCaches g_caches(kLegacydevCachedRecords, kLegacydevCachedRecordCount);
const ConfigEngineTables kEngineTables[] = {
    {kFreshdevConfigCommands, {librarySet, libraryGet}, nullptr},
    {kLegacydevConfigCommands, {librarySet, libraryGet}, &g_caches},
};

// The sessions an input starts from: logins 0 to 2 open, nothing kept, whatever earlier inputs
// did, so every input replays alone.
void freshSessions() {
    g_caches.dropAll();
    for (long login = 0; login < 3; ++login) {
        g_caches.openLogin(login);
    }
}

// What happens to the sessions before an operation: a login opens or ends (the login the
// operation uses), or all end, as a host logging in and out between reads and writes does.
void sessionEvent(int event, long login) {
    switch (event) {
    case 1:
        g_caches.openLogin(login);
        break;
    case 2:
        g_caches.dropLogin(login);
        break;
    case 3:
        g_caches.dropAll();
        break;
    default:
        break;
    }
}

// One write then one read of a row. `data` holds the four header bytes, `bytes` the record bytes
// for both the host and the library.
void runOperation(const uint8_t* data, const uint8_t* bytes, size_t byteCount) {
    const ConfigEngineTables& tables = kEngineTables[data[0] & 1];
    const ConfigCommand& picked = tables.commands.rows[data[1] % tables.commands.count];
    const int shift = data[3] - 128;
    const unsigned long code = (data[2] & 0x40) != 0 ? picked.hostCode + shift : picked.hostCode;
    const ConfigCommand* named = findConfigCommand(tables, code);
    const ConfigCommand& row = named != nullptr ? *named : picked;
    const long login = data[3] & 3;
    sessionEvent((data[0] >> 1) & 3, login);
    if (row.start == ConfigStart::HostBuffer) {
        return; // the host's own buffer and length go through untouched
    }
    const unsigned long length = (data[2] & 3) == 0 ? 0 : row.moves.hostSize + shift;
    g_setResult = (data[2] & 4) != 0 ? 0 : 1;
    g_getResult = (data[2] & 8) != 0 ? 0 : 1;
    const long channel = (data[2] >> 4) & 3;
    g_libraryBytes = bytes;
    g_libraryLength = byteCount;

    // Exactly the host record: one byte more read or written is outside it.
    std::vector<uint8_t> host(
        bytes, bytes + (byteCount < row.moves.hostSize ? byteCount : row.moves.hostSize));
    host.resize(row.moves.hostSize);
    uint8_t* hostRecord = (data[2] & 0x80) != 0 ? nullptr : host.data();
    writeConfig(tables, login, code, channel, hostRecord, length);
    unsigned long returned = 0;
    readConfig(tables, login, code, channel, hostRecord, length, &returned);
}

} // namespace

// Input: operations, one after another. Each: which plug-in, a session event (bits 1-2) and
// whether another operation follows (bit 3); the row; a byte of switches (bits 0-1: 0 a zero host
// length, else the record's size moved by the next byte; bit 2: the library's write fails, bit 3:
// its read fails; bits 4-5: the channel; bit 6: a code near the row's instead, which may name no
// row; bit 7: no host record); that next byte, which also picks the login. Then, when another
// operation follows, a byte with the count of this operation's record bytes; and those bytes, for
// both the host and the library (the last operation takes the rest of the input).
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshSessions();
    while (size >= 4) {
        const bool more = (data[0] & 8) != 0 && size >= 5;
        const size_t header = more ? 5 : 4;
        size_t byteCount = size - header;
        if (more && data[4] < byteCount) {
            byteCount = data[4];
        }
        runOperation(data, data + header, byteCount);
        if (!more) {
            break;
        }
        data += header + byteCount;
        size -= header + byteCount;
    }
    return 0;
}
