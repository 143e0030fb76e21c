// Both network stand-ins export the same KvrNet... names. In one process, with both libraries
// and both control APIs loaded, every caller must still reach its own library.
#include <gtest/gtest.h>

#include "probe.h"
#include "standins/kvrnet/control.h"
#include "standins/tavnet/control.h"

namespace {

class IsolationTest : public ::testing::Test {
protected:
    void SetUp() override {
        TavNetSdkCtl_Reset();
        KvrNetSdkCtl_Reset();
        // The same export gets a different result in each library, so the returned number alone
        // shows which one answered: 11 or 22.
        TavNetSdkCtl_SetResult("KvrNetCheckEnv", 11);
        KvrNetSdkCtl_SetResult("KvrNetCheckEnv", 22);
    }
};

TEST_F(IsolationTest, EachCallerReachesItsOwnLibrary) {
    EXPECT_EQ(tavProbeCheckEnv(), 11);
    EXPECT_EQ(kvrProbeCheckEnv(), 22);
    EXPECT_EQ(TavNetSdkCtl_CountCalls("KvrNetCheckEnv"), 1);
    EXPECT_EQ(KvrNetSdkCtl_CountCalls("KvrNetCheckEnv"), 1);
}

TEST_F(IsolationTest, EachLoginMeetsItsOwnLibrarysWorld) {
    EXPECT_GT(tavProbeLogin("192.168.10.20", 8000, "admin", "admin-test-pass"), 0);
    EXPECT_GT(kvrProbeLogin("192.168.20.30", 5000, "admin", "old-test-pass"), 0);
    // Swapping the credentials must fail on both sides: a login that reached the other library
    // would find its device there and succeed.
    EXPECT_EQ(tavProbeLogin("192.168.20.30", 5000, "admin", "old-test-pass"),
              KVR_STANDIN_FAILED_HANDLE);
    EXPECT_EQ(kvrProbeLogin("192.168.10.20", 8000, "admin", "admin-test-pass"),
              KVR_STANDIN_FAILED_HANDLE);
    // Refused logins count too, so each library has one success and one failure.
    EXPECT_EQ(TavNetSdkCtl_CountCalls("KvrNetLogin"), 2);
    EXPECT_EQ(KvrNetSdkCtl_CountCalls("KvrNetLogin"), 2);
}

TEST_F(IsolationTest, ALibrarysCallsToItsOwnNamesStayInside) {
    EXPECT_EQ(TavNetSdkCtl_CallOwnExport(), 11);
    EXPECT_EQ(TavNetSdkCtl_CountCalls("KvrNetCheckEnv"), 1);
    // The other library's count must stay at 0, because a call bound to the wrong export of the
    // same name would show up here.
    EXPECT_EQ(KvrNetSdkCtl_CountCalls("KvrNetCheckEnv"), 0);
    EXPECT_EQ(KvrNetSdkCtl_CallOwnExport(), 22);
    // Still 1 from the first call, so the second library's call to its own export did not land
    // here.
    EXPECT_EQ(TavNetSdkCtl_CountCalls("KvrNetCheckEnv"), 1);
    EXPECT_EQ(KvrNetSdkCtl_CountCalls("KvrNetCheckEnv"), 1);
}

} // namespace
