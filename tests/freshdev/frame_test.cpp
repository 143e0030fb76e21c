// The plug-in object: the provider tables, and what both recorder plug-ins' objects share.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "freshdev/quorvin_new_dev.h"
#include "tests/freshdev/recorder.h"
#include "tests/recorders/frame_suite.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Freshdev, RecorderFrame, FreshdevRecorder);

namespace {

class FreshdevFrame : public RecorderFrame<FreshdevRecorder> {};

// One expected row. The label is compared as text, so it has to leave room for a NUL in the
// table's label field.
struct Row {
    long value;
    const char* label;
};

// A template because the tables have different row types; it needs lValue and a szLabel that is a
// true array, since sizeof measures it. A failed ASSERT leaves this helper only, and the calling
// test goes on.
template <typename Table>
void expectRows(const Table* table, long count, const std::vector<Row>& expected) {
    ASSERT_NE(table, nullptr);
    // Checked before the loop, which would otherwise index past the shorter of the two lists.
    ASSERT_EQ(count, long(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(table[i].lValue, expected[i].value) << "row " << i;
        EXPECT_STREQ(table[i].szLabel, expected[i].label) << "row " << i;
        // The rest of each label field is zero-filled.
        const size_t length = std::strlen(table[i].szLabel);
        // Starts at the terminator itself: for "NTP NULL" the length is 8, so byte 8 and those
        // after it must be 0.
        for (size_t b = length; b < sizeof(table[i].szLabel); ++b) {
            ASSERT_EQ(table[i].szLabel[b], 0) << "row " << i << " byte " << b;
        }
    }
}

} // namespace

TEST_F(FreshdevFrame, ProviderTablesHoldTheirRows) {
    CQuorvinNewDev plugin;
    long count = 0;
    const SDK_DDNS* ddns = plugin.GetDDNS(count);
    ASSERT_EQ(count, 10);
    EXPECT_EQ(ddns[0].lValue, 0);
    EXPECT_STREQ(ddns[0].szLabel, "None");
    for (int row = 1; row <= 3; ++row) {
        EXPECT_EQ(ddns[row].lValue, row);
        EXPECT_GT(std::strlen(ddns[row].szLabel), 0u);
    }
    // Rows 4 to 9 are blank, yet they belong to the count of 10 the host receives.
    for (int row = 4; row < 10; ++row) {
        EXPECT_EQ(ddns[row].lValue, 0) << "row " << row;
        EXPECT_STREQ(ddns[row].szLabel, "") << "row " << row;
    }
    const SDK_DDNSPropety* properties = plugin.GetDDNSProperty(count);
    expectRows(properties, count,
               {{1, "DOMAIN CAN SUBMIT"},
                {2, "DOMAIN CAN MODIFY"},
                {4, "ACCOUNT CAN MODIFY"},
                {8, "DDNS KEEP ALIVE"},
                {16, "POSTFIX CAN APPEND"},
                {64, "CURRENT USED DDNS"}});
    const SDK_NTP* ntp = plugin.GetNTP(count);
    expectRows(ntp, count, {{0, "NTP NULL"}, {1, "NTP NIST"}, {2, "NTP ACCN"}, {3, "NTP CUSTOM"}});

    // Filling them again writes the same contents into the same rows.
    plugin.InitDDNS();
    // The same address must come back, so a pointer the host kept stays usable; the next check
    // reads through the old one.
    EXPECT_EQ(plugin.GetDDNS(count), ddns);
    EXPECT_STREQ(ddns[0].szLabel, "None");
}
