// A stand-in starts with the world file KVR_WORLD names (set by the test's environment), and
// Reset goes back to it.
#include <gtest/gtest.h>

#include "contract/tav_net_sdk.h"
#include "standins/tavnet/control.h"

namespace {

long loginToTheEnvironmentsRecorder() {
    char address[] = "10.20.30.40";
    char user[] = "operator";
    char password[] = "from-the-environment";
    return KvrNetLogin(address, 7000, user, password, nullptr);
}

TEST(WorldFromEnvironmentTest, TheNamedWorldIsTheStartupWorld) {
    EXPECT_GT(loginToTheEnvironmentsRecorder(), 0);
    ASSERT_EQ(TavNetSdkCtl_LoadWorld(nullptr), 1);
    EXPECT_EQ(loginToTheEnvironmentsRecorder(), KVR_STANDIN_FAILED_HANDLE);
    TavNetSdkCtl_Reset();
    EXPECT_GT(loginToTheEnvironmentsRecorder(), 0);
}

} // namespace
