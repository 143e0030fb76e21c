// PTZ: two operations translate the host's codes through one table; tracking drops its third
// argument and keeps the host's code.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "legacydev/quorvin_old_dev.h"
#include "tests/legacydev/library_control.h"

namespace {

class LegacydevPtz : public ::testing::Test {
protected:
    void SetUp() override {
        kKvrNet.reset();
        kKvrPlay.reset();
    }

    CQuorvinOldDev plugin;
};

} // namespace

TEST_F(LegacydevPtz, TrackingDropsTheArgumentTheLibraryDoesNotTake) {
    KvrNetSdkCtl_SetResult("KvrNetRealPTZTrack", 6);
    EXPECT_EQ(plugin.Quorvin_KvrNetRealPTZTrack(13, 1, 99), 6);
    const int call = KvrNetSdkCtl_FindLastCall("KvrNetRealPTZTrack");
    EXPECT_EQ(KvrNetSdkCtl_CallArgCount(call), 2);
    EXPECT_EQ(KvrNetSdkCtl_CallArg(call, 0), 13);
    EXPECT_EQ(KvrNetSdkCtl_CallArg(call, 1), 1) << "tracking keeps the host's code";
}

namespace {

// The library code for a host code, as the table in the adapter's documentation gives it; -1:
// none, the operation returns 0 without a call.
long long documentedCode(uint32_t host) {
    if (host >= 1 && host <= 4) {
        return 20 + host;
    }
    if (host >= 9 && host <= 14) {
        return host + 3;
    }
    switch (host) {
    case 15:
        return 7;
    case 16:
        return 8;
    case 17:
        return 9;
    case 18:
        return 5;
    }
    if ((host >= 5 && host <= 8) || (host >= 19 && host <= 35)) {
        return -1;
    }
    return host;
}

} // namespace

TEST_F(LegacydevPtz, TwoPtzOperationsTranslateTheHostCodesAndTheOthersDoNot) {
    std::vector<uint32_t> codes;
    for (uint32_t code = 0; code <= 40; ++code) {
        codes.push_back(code);
    }
    for (uint32_t code : {100u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
        codes.push_back(code);
    }
    KvrNetSdkCtl_SetResult("KvrNetRealPTZControlWithSpeed", 71);
    KvrNetSdkCtl_SetResult("KvrNetRealPTZPreset", 72);
    KvrNetSdkCtl_SetResult("KvrNetRealPTZControl", 73);
    for (uint32_t code : codes) {
        SCOPED_TRACE(code);
        const long long expected = documentedCode(code);
        const int before = KvrNetSdkCtl_CallCount();
        const int speed = plugin.Quorvin_KvrNetRealPTZControlWithSpeed(3, code, 1, 6);
        const int preset = plugin.Quorvin_KvrNetRealPTZPreset(3, code, 4);
        if (expected < 0) {
            EXPECT_EQ(speed, 0);
            EXPECT_EQ(preset, 0);
            EXPECT_EQ(KvrNetSdkCtl_CallCount(), before) << "an unmapped code reached the library";
        } else {
            EXPECT_EQ(speed, 71);
            EXPECT_EQ(preset, 72);
            ASSERT_EQ(KvrNetSdkCtl_CallCount(), before + 2);
            EXPECT_EQ(uint32_t(KvrNetSdkCtl_CallArg(before, 1)), uint32_t(expected));
            EXPECT_EQ(KvrNetSdkCtl_CallArg(before, 2), 1);
            EXPECT_EQ(KvrNetSdkCtl_CallArg(before, 3), 6);
            EXPECT_EQ(uint32_t(KvrNetSdkCtl_CallArg(before + 1, 1)), uint32_t(expected));
            EXPECT_EQ(KvrNetSdkCtl_CallArg(before + 1, 2), 4);
        }
        // The plain PTZ operation passes the host's code as it is.
        EXPECT_EQ(plugin.Quorvin_KvrNetRealPTZControl(3, code, 0), 73);
        EXPECT_EQ(
            uint32_t(KvrNetSdkCtl_CallArg(KvrNetSdkCtl_FindLastCall("KvrNetRealPTZControl"), 1)),
            code);
    }
}

// Where long is wider than 32 bits, a code is its whole value: 0x1'0000'0001 is not 1.
TEST_F(LegacydevPtz, PtzCodesAbove32BitsGoUnchanged) {
    if (sizeof(unsigned long) < sizeof(uint64_t)) {
        GTEST_SKIP() << "long holds 32 bits here: every code the host can pass is whole";
    }
    const uint64_t codes[] = {(uint64_t(1) << 32) | 1, (uint64_t(1) << 32) | 5,
                              (uint64_t(1) << 32) | 18, ~uint64_t(0)};
    KvrNetSdkCtl_SetResult("KvrNetRealPTZControlWithSpeed", 71);
    KvrNetSdkCtl_SetResult("KvrNetRealPTZPreset", 72);
    for (uint64_t code : codes) {
        SCOPED_TRACE(code);
        const unsigned long wide = static_cast<unsigned long>(code);
        EXPECT_EQ(plugin.Quorvin_KvrNetRealPTZControlWithSpeed(3, wide, 1, 6), 71);
        EXPECT_EQ(plugin.Quorvin_KvrNetRealPTZPreset(3, wide, 4), 72);
        for (const char* function : {"KvrNetRealPTZControlWithSpeed", "KvrNetRealPTZPreset"}) {
            EXPECT_EQ(uint64_t(KvrNetSdkCtl_CallArg(KvrNetSdkCtl_FindLastCall(function), 1)), code)
                << function;
        }
    }
}
