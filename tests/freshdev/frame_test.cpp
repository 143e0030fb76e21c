// The plug-in object: library start and stop, the provider tables, the live-view request and
// the operations left at their defaults.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "contract/tav_net_sdk.h"
#include "freshdev/quorvin_new_dev.h"
#include "tests/freshdev/library_control.h"

namespace {

// Checks the plug-in object through its public calls: the rows of its provider tables, the words
// of a live-view request, the start and stop of both libraries, and operations that answer with
// fixed defaults. Building a CQuorvinNewDev already calls into both libraries, so SetUp clears
// their call records before a test builds its own. Tests then script a result by function name,
// call the plug-in and read the last recorded call back. In the lifetime test the counts run on
// from one object to the next.
class FreshdevFrame : public ::testing::Test {
protected:
    void SetUp() override {
        kTavNet.reset();
        kTavPlay.reset();
    }
};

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

TEST_F(FreshdevFrame, RealPlayBuildsTheThreeWordRequest) {
    // Zero gives 1 and the other flags give 0x80000001. The flag is tested, not merged in: 5 would
    // otherwise show up as 0x80000005.
    const struct {
        uint32_t streamFlag;
        uint32_t streamWord;
    } cases[] = {{0, 1}, {1, 0x80000001u}, {5, 0x80000001u}, {0xFFFFFFFFu, 0x80000001u}};
    CQuorvinNewDev plugin;
    TavNetSdkCtl_SetResult("KvrNetRealPlay", 77);
    for (const auto& c : cases) {
        QUORVIN_KVR_NET_PREVIEW preview;
        // Filler for whatever is not set below; if the plug-in took a word from the wrong place,
        // 0xCC bytes could show it.
        std::memset(&preview, 0xCC, sizeof(preview));
        preview.dwValue0 = 0x11223344;
        preview.dwStreamFlag = c.streamFlag;
        preview.dwValue12 = 0x55667788;
        EXPECT_EQ(plugin.Quorvin_KvrNetRealPlay(9, &preview), 77);
        const int call = TavNetSdkCtl_FindLastCall("KvrNetRealPlay");
        ASSERT_GE(call, 0);
        EXPECT_EQ(TavNetSdkCtl_CallArg(call, 0), 9);
        TAV_NET_PREVIEW sent = {};
        ASSERT_EQ(TavNetSdkCtl_CallRecord(call, "preview", &sent, sizeof(sent)),
                  long(sizeof(sent)));
        EXPECT_EQ(sent.dwWord0, 0x11223344u);
        EXPECT_EQ(sent.dwStream, c.streamWord) << "flag " << c.streamFlag;
        EXPECT_EQ(sent.dwWord8, 0x55667788u);
    }
}

TEST_F(FreshdevFrame, LibrariesStartOnceAndStopOnEveryCleanUp) {
    {
        // The inner scope makes the destructor run before the stop counts are read.
        CQuorvinNewDev plugin;
        EXPECT_EQ(TavPlaySdkCtl_CountCalls("KvrPlayStartup"), 1);
        EXPECT_EQ(TavNetSdkCtl_CountCalls("KvrNetStartup"), 1);
        EXPECT_EQ(TavNetSdkCtl_CountCalls("KvrNetCleanup"), 0);
        // Sequence numbers compare across the two libraries: playback starts first and stops last,
        // around the network library.
        EXPECT_LT(kTavPlay.lastCallSequence("KvrPlayStartup"),
                  kTavNet.lastCallSequence("KvrNetStartup"));
    }
    EXPECT_EQ(TavNetSdkCtl_CountCalls("KvrNetCleanup"), 1);
    EXPECT_EQ(TavPlaySdkCtl_CountCalls("KvrPlayCleanup"), 1);
    EXPECT_LT(kTavNet.lastCallSequence("KvrNetCleanup"),
              kTavPlay.lastCallSequence("KvrPlayCleanup"));

    {
        CQuorvinNewDev plugin;
        plugin.Quorvin_KvrCleanUp();
        // One stop from the first object plus this explicit one makes 2.
        EXPECT_EQ(TavNetSdkCtl_CountCalls("KvrNetCleanup"), 2);
        EXPECT_EQ(TavPlaySdkCtl_CountCalls("KvrPlayCleanup"), 2);
        EXPECT_LT(kTavNet.lastCallSequence("KvrNetCleanup"),
                  kTavPlay.lastCallSequence("KvrPlayCleanup"));
    }
    // Destruction stops them again after the host's clean-up.
    EXPECT_EQ(TavNetSdkCtl_CountCalls("KvrNetCleanup"), 3);
    EXPECT_EQ(TavPlaySdkCtl_CountCalls("KvrPlayCleanup"), 3);
}

TEST_F(FreshdevFrame, CloudOperationsKeepTheirDefaultsAndCallNothing) {
    CQuorvinNewDev plugin;
    // Taken after construction, which has already recorded a KvrNetStartup call.
    const int netCalls = TavNetSdkCtl_CallCount();
    QUORVIN_DEVICEINFO device = {};
    QUORVIN_KVR_NET_MONTHRECORDINFO month = {};
    char user[] = "u";
    char password[] = "p";
    EXPECT_EQ(plugin.Quorvin_KvrNetReserved(0xFFFFFFFFu), 0);
    EXPECT_EQ(plugin.Quorvin_KvrNetGetRemoteDevList(), nullptr);
    EXPECT_EQ(plugin.Quorvin_KvrNetGetMonthRecord(&device, &month), 0);
    EXPECT_EQ(plugin.Quorvin_KvrNetCheckUserAcount(&device, user, password), 0);
    EXPECT_EQ(plugin.IsSurportSubStream(), 1);
    EXPECT_EQ(TavNetSdkCtl_CallCount(), netCalls);
}
