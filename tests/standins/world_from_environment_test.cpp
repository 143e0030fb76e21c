// A stand-in starts with the world file KVR_WORLD names (set by the test's environment), and
// Reset goes back to it. The file is read once per process, by the first stand-in to start.
#include <gtest/gtest.h>

#include <cstdlib>

#include "contract/vendor/tav_net_sdk.h"
#include "standins/skarn/control.h"
#include "standins/tavnet/control.h"

namespace {

long loginToTheEnvironmentsRecorder() {
    char address[] = "10.20.30.40";
    char user[] = "operator";
    char password[] = "from-the-environment";
    return KvrNetLogin(address, 7000, user, password, nullptr);
}

void nameWorldFile(const char* path) {
#if defined(_WIN32)
    _putenv_s("KVR_WORLD", path);
#else
    setenv("KVR_WORLD", path, 1);
#endif
}

TEST(WorldFromEnvironmentTest, TheNamedWorldIsTheStartupWorld) {
    EXPECT_GT(loginToTheEnvironmentsRecorder(), 0);
    ASSERT_EQ(TavNetSdkCtl_LoadWorld(nullptr), 1);
    EXPECT_EQ(loginToTheEnvironmentsRecorder(), KVR_STANDIN_FAILED_HANDLE);
    TavNetSdkCtl_Reset();
    EXPECT_GT(loginToTheEnvironmentsRecorder(), 0);
}

TEST(WorldFromEnvironmentTest, AStandinStartingLaterTakesTheWorldAlreadyRead) {
    EXPECT_GT(loginToTheEnvironmentsRecorder(), 0);
    // Read again, a file that is not there would stop the process.
    nameWorldFile("no-such-directory/no-such.world");
    EXPECT_EQ(SkarnCoreCtl_CallCount(), 0);
    TavNetSdkCtl_Reset();
    EXPECT_GT(loginToTheEnvironmentsRecorder(), 0);
}

} // namespace
