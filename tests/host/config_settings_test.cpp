// Settings field=value applied to host records: the record as a whole after each good
// setting, and each bad one refused with the record untouched.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "contract/interface/config_records.h"
#include "host/config/config_fields.h"
#include "host/config/config_settings.h"

namespace {

// Every record starts filled with this byte, so cleared and untouched bytes both show.
const uint8_t kFill = 0xA5;

// Both the expected and the actual record start from this, so they differ only where a setting and
// its hand-written change disagree.
template <typename Record> Record filledRecord() {
    Record record;
    std::memset(&record, kFill, sizeof(record));
    return record;
}

// Makes the change by hand on one filled record and applies the setting to another, then compares
// all their bytes. A write outside the named field therefore fails just as a wrong value does. The
// record type must be the one that the command's layout describes, because applySetting sees only
// raw bytes.
template <typename Record>
void expectSetting(const char* command, const std::string& setting,
                   const std::function<void(Record&)>& change) {
    SCOPED_TRACE(setting);
    Record expected = filledRecord<Record>();
    change(expected);
    Record record = filledRecord<Record>();
    std::string error;
    // The target is optional, and null is passed for it here. A failure returns from this helper
    // only, so the caller's remaining settings are still tried.
    ASSERT_TRUE(applySetting(*findCommandLayout(command)->layout, setting,
                             reinterpret_cast<uint8_t*>(&record), nullptr, &error))
        << error;
    EXPECT_EQ(std::memcmp(&record, &expected, sizeof(record)), 0);
}

TEST(ConfigSettings, GoodSettingsChangeOnlyTheirBytes) {
    using Network = QUORVIN_KVR_NET_NETWORK_CONFIG;
    expectSetting<Network>("0x1008", "szCfg8=10.0.0.5", [](Network& r) {
        std::memset(r.szCfg8, 0, sizeof(r.szCfg8));
        std::memcpy(r.szCfg8, "10.0.0.5", 8);
    });
    // A text of the field's full width has no terminator; the next field keeps its bytes.
    expectSetting<Network>("0x1008", "szCfg24=0123456789abcdef",
                           [](Network& r) { std::memcpy(r.szCfg24, "0123456789abcdef", 16); });
    // An empty value is valid for a text and clears the whole field.
    expectSetting<Network>(
        "0x1008", "szCfg40=", [](Network& r) { std::memset(r.szCfg40, 0, sizeof(r.szCfg40)); });
    expectSetting<Network>("KVR_NET_CFG_NETWORK", "wCfg72=8080",
                           [](Network& r) { r.wCfg72 = 8080; });
    expectSetting<Network>("0x1008", "dwCfg78=0x10001", [](Network& r) { r.dwCfg78 = 0x10001; });
    // 4294967295 is the largest value of 32 bits; one more is among the refused settings.
    expectSetting<Network>("0x1008", "dwCfg0=4294967295",
                           [](Network& r) { r.dwCfg0 = 0xFFFFFFFF; });

    using Masks = QUORVIN_KVR_NET_CFG_100C;
    expectSetting<Masks>("0x100C", "byCfg4[3]=1", [](Masks& r) { r.byCfg4[3] = 1; });
    expectSetting<Masks>("0x100C", "byCfg0=255", [](Masks& r) { r.byCfg0 = 255; });
    // Without an index, a byte block takes hex digits in either case, two to a byte from its
    // start. Four digits write two bytes, and the rest of the block keeps its fill, unlike the
    // rest of a text.
    expectSetting<Masks>("0x100C", "byCfg72=0a0B", [](Masks& r) {
        r.byCfg72[0] = 0x0A;
        r.byCfg72[1] = 0x0B;
    });
    // With an index, the same block takes one number for one byte instead of hex digits.
    expectSetting<Masks>("0x100C", "byCfg72[111]=7", [](Masks& r) { r.byCfg72[111] = 7; });

    using Table = QUORVIN_KVR_NET_CFG_100E;
    expectSetting<Table>("0x100E", "struCfgEntry68[31].dwEntry12=5",
                         [](Table& r) { r.struCfgEntry68[31].dwEntry12 = 5; });
    expectSetting<Table>("0x100E", "struCfgEntry68[0].byEntry16[7]=1",
                         [](Table& r) { r.struCfgEntry68[0].byEntry16[7] = 1; });

    using Grid = QUORVIN_KVR_NET_CFG_1303;
    expectSetting<Grid>("0x1303", "dwCfg4[31][3]=7", [](Grid& r) { r.dwCfg4[31][3] = 7; });
    // One index on a grid counts through the rows of four: 5 is 1 * 4 + 1, so it lands on [1][1].
    expectSetting<Grid>("0x1303", "dwCfg4[5]=9", [](Grid& r) { r.dwCfg4[1][1] = 9; });

    using Info = QUORVIN_KVR_NET_DEVICE_INFO;
    // A single nested record is reached by its name alone, with no entry index.
    expectSetting<Info>("0x1000", "struInfoTime.dwYear=2025",
                        [](Info& r) { r.struInfoTime.dwYear = 2025; });
}

struct BadSetting {
    const char* command;
    const char* setting;
    const char* reason; // part of the message
};

// Several rows sit one step past a limit: 65536 for 16 bits, 256 for 8 bits, 17 characters for a
// text of 16, index 32 for 32 elements. The 23-digit number is expected as "not a number" rather
// than as too large. An odd count of hex digits is refused like a wrong digit.
const BadSetting kBadSettings[] = {
    {"0x1008", "szCfgX=1", "QUORVIN_KVR_NET_NETWORK_CONFIG has no field szCfgX"},
    {"0x1008", "wCfg72", "not field=value"},
    {"0x1008", "=5", "not field=value"},
    {"0x1008", "wCfg72=65536", "too large for 16 bits"},
    {"0x1008", "dwCfg78=4294967296", "too large for 32 bits"},
    {"0x1008", "wCfg72=99999999999999999999999", "not a number"},
    {"0x1008", "wCfg72=-1", "not a number"},
    {"0x1008", "wCfg72= 1", "not a number"},
    {"0x1008", "wCfg72=0x", "not a number"},
    {"0x1008", "wCfg72=12ab", "not a number"},
    {"0x1008", "szCfg8=0123456789abcdefX", "17 characters do not fit in a text of 16"},
    {"0x1008", "wCfg72[0]=1", "takes no index"},
    {"0x1008", "szCfg8[0]=1", "takes no index"},
    {"0x1008", "wCfg72.x=1", "unexpected"},
    {"0x100C", "byReserved1=1", "has no field byReserved1"},
    {"0x100C", "byCfg0=256", "too large for 8 bits"},
    {"0x100C", "byCfg4=1", "give an index"},
    {"0x100C", "byCfg4[32]=1", "index 32 is past byCfg4"},
    {"0x100C", "byCfg4[x]=1", "malformed index"},
    {"0x100C", "byCfg4[1=1", "malformed index"},
    {"0x100C", "byCfg72=0a0", "hex digits"},
    {"0x100C", "byCfg72=zz", "hex digits"},
    {"0x100E", "struCfgEntry68[32].dwEntry0=1", "entry 32 is past struCfgEntry68"},
    {"0x100E", "struCfgEntry68.dwEntry0=1", "needs one entry index"},
    {"0x100E", "struCfgEntry68[0]=1", "name one of their fields"},
    {"0x100E", "struCfgEntry68[0].dwEntry99=1", "has no field dwEntry99"},
    {"0x1303", "dwCfg4[0][4]=1", "past a row"},
    {"0x1303", "dwCfg4[32][0]=1", "past dwCfg4"},
};

TEST(ConfigSettings, BadSettingsAreRefusedByName) {
    for (const BadSetting& bad : kBadSettings) {
        SCOPED_TRACE(bad.setting);
        const ConfigCommandLayout& command = *findCommandLayout(bad.command);
        // The buffer has the full size of the layout, so any byte of the record that a refused
        // setting touched would show in the comparison below.
        std::vector<uint8_t> record(command.layout->size, kFill);
        std::string error;
        SettingTarget target;
        EXPECT_FALSE(applySetting(*command.layout, bad.setting, record.data(), &target, &error));
        // Searching backwards from position 0 can only match at the start, so this checks that the
        // message begins with the setting itself.
        EXPECT_EQ(error.rfind(std::string(bad.setting) + ": ", 0), 0u) << error;
        EXPECT_NE(error.find(bad.reason), std::string::npos) << error;
        EXPECT_EQ(record, std::vector<uint8_t>(command.layout->size, kFill));
    }
}

TEST(ConfigSettings, TheTargetIsTheBytesTheSettingNames) {
    const RecordLayout& layout = *findCommandLayout("0x100E")->layout;
    std::vector<uint8_t> record(layout.size, 0);
    SettingTarget target;
    std::string error;
    ASSERT_TRUE(
        applySetting(layout, "struCfgEntry68[2].dwEntry4=5", record.data(), &target, &error));
    // The offset counts from the start of the record, not of the entry: the array's offset, two
    // whole entries, then 4 for dwEntry4 inside the third one.
    EXPECT_EQ(target.offset, offsetof(QUORVIN_KVR_NET_CFG_100E, struCfgEntry68) +
                                 2 * sizeof(QUORVIN_KVR_NET_CFG_100E_ENTRY) + 4);
    EXPECT_EQ(target.size, 4u);
}

} // namespace
