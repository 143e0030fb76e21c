// The configuration engine over both recorder plug-ins' tables: a host code is its whole value,
// and the kept copies of shared records grow with live logins only.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "contract/engine/config_engine.h"
#include "freshdev/config_tables.h"
#include "legacydev/config_tables.h"

namespace {

int g_libraryCalls = 0;

int SDK_CALL librarySet(long, unsigned long, long, void*, unsigned long) {
    ++g_libraryCalls;
    return 1;
}

int SDK_CALL libraryGet(long, unsigned long, long, void*, unsigned long, unsigned long*) {
    ++g_libraryCalls;
    return 1;
}

ConfigCaches g_caches(kLegacydevCachedRecords, kLegacydevCachedRecordCount);

const struct {
    const char* name;
    ConfigEngineTables tables;
} kEngineTables[] = {
    {"freshdev", {kFreshdevConfigCommands, {librarySet, libraryGet}, nullptr}},
    {"legacydev", {kLegacydevConfigCommands, {librarySet, libraryGet}, &g_caches}},
};

} // namespace

// Where long is wider than 32 bits, 0x1'0000'1001 must not pass for 0x1001.
TEST(ConfigEngine, ACodeAbove32BitsNamesNoCommand) {
    if (sizeof(unsigned long) < sizeof(uint64_t)) {
        GTEST_SKIP() << "long holds 32 bits here: every code the host can pass is whole";
    }
    const uint64_t highBits[] = {uint64_t(1) << 32, uint64_t(0x80000000) << 32,
                                 uint64_t(0xFFFFFFFF) << 32};
    std::vector<uint8_t> host(4096, 0);
    for (const auto& c : kEngineTables) {
        const ConfigCommands& commands = c.tables.commands;
        for (size_t i = 0; i < commands.count; ++i) {
            const uint32_t code = commands.rows[i].hostCode;
            ASSERT_EQ(findConfigCommand(c.tables, code), &commands.rows[i]);
            for (uint64_t high : highBits) {
                const unsigned long wide = static_cast<unsigned long>(high | code);
                SCOPED_TRACE(std::string(c.name) + " code " + std::to_string(wide));
                EXPECT_EQ(findConfigCommand(c.tables, wide), nullptr);
                g_libraryCalls = 0;
                unsigned long returned = 0;
                EXPECT_EQ(writeConfig(c.tables, 1, wide, 0, host.data(), 0), 0);
                EXPECT_EQ(readConfig(c.tables, 1, wide, 0, host.data(), 0, &returned), 0);
                EXPECT_EQ(g_libraryCalls, 0);
            }
        }
    }
}

// A million made-up handles once grew the process by 621 MB: a handle keeps copies only from
// the login that returned it until that login ends.
TEST(ConfigEngine, OnlyLiveLoginsKeepCopies) {
    const ConfigEngineTables& legacy = kEngineTables[1].tables;
    ConfigCaches& caches = *legacy.caches;
    caches.dropAll();
    std::vector<uint8_t> host(4096, 0);
    unsigned long returned = 0;
    for (long handle = 1; handle <= 20000; ++handle) {
        for (uint32_t code : {0x1008u, 0x1009u, 0x1012u, 0x1013u}) {
            writeConfig(legacy, handle, code, 0, host.data(), 0);
            readConfig(legacy, handle, code, 0, host.data(), 0, &returned);
        }
    }
    EXPECT_EQ(caches.liveLogins(), 0u) << "handles no login returned";

    caches.openLogin(5);
    caches.openLogin(5);
    caches.openLogin(6);
    EXPECT_EQ(caches.liveLogins(), 2u) << "a login again under one handle replaces its copies";
    caches.dropLogin(5);
    EXPECT_EQ(caches.liveLogins(), 1u);
    caches.dropAll();
    EXPECT_EQ(caches.liveLogins(), 0u);
}
