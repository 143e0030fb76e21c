// Records printed field by field: the whole text of small records, so a field shown at the
// wrong place, past its width, or marked when it did not change fails.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "contract/interface/config_records.h"
#include "host/config/config_fields.h"
#include "host/config/config_print.h"

namespace {

// Fills records in memory, has recordText print them through the layout of their command, and
// compares the text with what is expected. The network record is compared as a whole text and then
// against a changed copy of itself; the larger records are searched for single lines. Each record
// is zeroed before its fields are set, so whatever a test leaves alone prints as zero or empty.
// The last test gives hexBlockText a plain buffer, with no layout involved.
template <typename Record> const uint8_t* bytesOf(const Record& record) {
    return reinterpret_cast<const uint8_t*>(&record);
}

// The lengths given to memcpy leave out the literal's terminator; the zeroed record supplies it,
// except in szCfg24, which is filled to its last byte. szCfg40 gets a quote, a backslash and a
// control byte, the characters that must come out escaped.
QUORVIN_KVR_NET_NETWORK_CONFIG sampleNetwork() {
    QUORVIN_KVR_NET_NETWORK_CONFIG network;
    std::memset(&network, 0, sizeof(network));
    network.dwCfg0 = 1;
    network.dwCfg4 = 0xABCD;
    std::memcpy(network.szCfg8, "192.168.20.30", 13);
    std::memcpy(network.szCfg24, "0123456789abcdef", 16); // full width: no terminator
    std::memcpy(network.szCfg40, "a\"b\\c\x01", 6);
    network.wCfg72 = 5000;
    network.wCfg74 = 554;
    network.wCfg76 = 80;
    network.dwCfg78 = 0x00010001;
    network.wCfg82 = 9;
    return network;
}

TEST(ConfigPrint, ARecordIsOneLinePerFieldWithTextsBoundedByTheirWidth) {
    const QUORVIN_KVR_NET_NETWORK_CONFIG network = sampleNetwork();
    // The 32-bit values 43981 and 65537 are expected with their hex form as well, while the 32-bit
    // 1 and the 16-bit 5000 are decimal only.
    EXPECT_EQ(recordText(*findCommandLayout("0x1008")->layout, bytesOf(network)),
              "  dwCfg0 = 1\n"
              "  dwCfg4 = 43981 (0x0000abcd)\n"
              "  szCfg8 = \"192.168.20.30\"\n"
              "  szCfg24 = \"0123456789abcdef\"\n"
              "  szCfg40 = \"a\\\"b\\\\c\\x01\"\n"
              "  szCfg56 = \"\"\n"
              "  wCfg72 = 5000\n"
              "  wCfg74 = 554\n"
              "  wCfg76 = 80\n"
              "  dwCfg78 = 65537 (0x00010001)\n"
              "  wCfg82 = 9\n");
}

TEST(ConfigPrint, ChangedFieldsAreMarkedWithWhatTheyWere) {
    const QUORVIN_KVR_NET_NETWORK_CONFIG before = sampleNetwork();
    QUORVIN_KVR_NET_NETWORK_CONFIG after = before;
    // Eight characters and five zeros cover all 13 characters of the old address, so none of it
    // stays behind the new terminator.
    std::memcpy(after.szCfg8, "10.0.0.5\0\0\0\0\0", 13);
    after.wCfg76 = 8080;
    const std::string text =
        recordText(*findCommandLayout("0x1008")->layout, bytesOf(after), bytesOf(before));
    EXPECT_NE(text.find("\n* szCfg8 = \"10.0.0.5\" (was \"192.168.20.30\")\n"), std::string::npos)
        << text;
    EXPECT_NE(text.find("\n* wCfg76 = 8080 (was 80)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n  wCfg74 = 554\n"), std::string::npos) << text;
    size_t marked = 0;
    // The first search has no newline in its pattern, so a mark on the very first line would count
    // too. Later searches start one past the last hit and need the newline, so each marked line is
    // counted once: szCfg8, then wCfg76.
    for (size_t at = text.find("* "); at != std::string::npos; at = text.find("\n* ", at + 1)) {
        ++marked;
    }
    EXPECT_EQ(marked, 2u) << text;
}

TEST(ConfigPrint, FlagsBlocksAndEntriesAreShownCompactly) {
    QUORVIN_KVR_NET_CFG_100E table;
    std::memset(&table, 0, sizeof(table));
    table.byCfg2[0] = 1;
    table.byCfg2[31] = 1;
    table.byCfg34[1] = 7; // not a flag value: the numbers are shown
    // Only entry 1 gets values, so the zero entries on both sides show the folding: entry 0 alone
    // on a line, entries 2 to 31 as one range.
    table.struCfgEntry68[1].dwEntry0 = 3;
    table.struCfgEntry68[1].byEntry16[0] = 0xFE;
    for (size_t i = 0; i < sizeof(table.byCfg844); ++i) {
        table.byCfg844[i] = static_cast<uint8_t>(i);
    }
    const std::string text = recordText(*findCommandLayout("0x100E")->layout, bytesOf(table));
    const char* const expectedLines[] = {
        "  byCfg2 = 10000000 00000000 00000000 00000001\n",
        "  byCfg34 = 0 7 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n",
        "  struCfgEntry68[0] = all zero\n",
        "  struCfgEntry68[1].dwEntry0 = 3\n",
        "  struCfgEntry68[1].byEntry16 = fe 00 00 00 00 00 00 00\n",
        "  struCfgEntry68[2..31] = all zero\n",
        "  byCfg844 = 00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f ... (112 bytes)\n",
        "  byCfg964[0..15] = 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n",
        "  byCfg964[16..31] = 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n",
    };
    for (const char* line : expectedLines) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "in\n" << text;
    }
    EXPECT_EQ(text.find("struCfgEntry68[2]."), std::string::npos) << text;
}

TEST(ConfigPrint, GridsAreOneRowALineAndZeroBlocksSayTheirLength) {
    QUORVIN_KVR_NET_CFG_1303 grid;
    std::memset(&grid, 0, sizeof(grid));
    // The third index-2 row value, counted from zero, is the last of its row of four. Rows of
    // zeros are still printed one by one, unlike zero entries.
    grid.dwCfg4[2][3] = 12;
    const std::string text = recordText(*findCommandLayout("0x1303")->layout, bytesOf(grid));
    EXPECT_NE(text.find("\n  dwCfg4[2] = 0 0 0 12\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\n  dwCfg4[31] = 0 0 0 0\n"), std::string::npos) << text;

    QUORVIN_KVR_NET_CFG_1006 blocks;
    std::memset(&blocks, 0, sizeof(blocks));
    const std::string blockText = recordText(*findCommandLayout("0x1006")->layout, bytesOf(blocks));
    EXPECT_NE(blockText.find("  byCfg4 = all zero (224 bytes)\n"), std::string::npos) << blockText;
}

TEST(ConfigPrint, ABufferWithoutARecordIsAHexBlock) {
    // Eighteen bytes make one full row of 16 and a short one of two, whose offset is written in
    // hex as 0010.
    const uint8_t bytes[18] = {0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08,
                               0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f, 0x10, 0xff};
    EXPECT_EQ(hexBlockText(bytes, sizeof(bytes)),
              "  0000  00 01 02 03 04 05 06 07 08 09 0a 0b 0c 0d 0e 0f\n"
              "  0010  10 ff\n");
}

} // namespace
