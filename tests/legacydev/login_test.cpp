// Login re-packs the library's 36-byte description into the host's record (with what both
// recorder plug-ins share); logout drops the argument the library does not take.
#include <gtest/gtest.h>

#include "tests/legacydev/recorder.h"
#include "tests/recorders/login_suite.h"

INSTANTIATE_TYPED_TEST_SUITE_P(Legacydev, RecorderLogin, LegacydevRecorder);

namespace {

class LegacydevLogin : public RecorderLogin<LegacydevRecorder> {};

} // namespace

TEST_F(LegacydevLogin, LogoutDropsTheArgumentTheLibraryDoesNotTake) {
    KvrNetSdkCtl_SetResult("KvrNetLogout", 5);
    EXPECT_EQ(plugin.Quorvin_KvrNetLogout(12, 1), 5);
    const int call = KvrNetSdkCtl_FindLastCall("KvrNetLogout");
    EXPECT_EQ(KvrNetSdkCtl_CallArgCount(call), 1);
    EXPECT_EQ(KvrNetSdkCtl_CallArg(call, 0), 12);
}
