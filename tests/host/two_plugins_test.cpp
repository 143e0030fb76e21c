// Both recorder plug-ins in one process: each reaches only its own network library, although
// both libraries export the same function names.
#include <gtest/gtest.h>

#include "contract/interface/device_plugin.h"
#include "host/plugin_loader.h"
#include "standins/kvrnet/control.h"
#include "standins/tavnet/control.h"

TEST(TwoPlugins, EachReachesOnlyItsOwnNetworkLibrary) {
    TavNetSdkCtl_Reset();
    KvrNetSdkCtl_Reset();
    LoadedPlugin fresh(programDirectory() + "/" + pluginFileName("freshdev"));
    LoadedPlugin legacy(programDirectory() + "/" + pluginFileName("legacydev"));
    ASSERT_TRUE(fresh.ok()) << fresh.error();
    ASSERT_TRUE(legacy.ok()) << legacy.error();
    EXPECT_EQ(fresh.className(), "CQuorvinNewDev");
    EXPECT_EQ(legacy.className(), "CQuorvinOldDev");

    TavNetSdkCtl_SetResult("KvrNetCheckEnv", 11);
    KvrNetSdkCtl_SetResult("KvrNetCheckEnv", 22);
    EXPECT_EQ(fresh.plugin().Quorvin_KvrNetCheckEnv(), 11);
    EXPECT_EQ(legacy.plugin().Quorvin_KvrNetCheckEnv(), 22);
    EXPECT_EQ(TavNetSdkCtl_CountCalls("KvrNetCheckEnv"), 1);
    EXPECT_EQ(KvrNetSdkCtl_CountCalls("KvrNetCheckEnv"), 1);

    // The same name with each library's own parameters: logout takes a flag only in the new one.
    fresh.plugin().Quorvin_KvrNetLogout(5, 1);
    legacy.plugin().Quorvin_KvrNetLogout(6, 1);
    EXPECT_EQ(TavNetSdkCtl_CallArgCount(TavNetSdkCtl_FindLastCall("KvrNetLogout")), 2);
    EXPECT_EQ(KvrNetSdkCtl_CallArgCount(KvrNetSdkCtl_FindLastCall("KvrNetLogout")), 1);
}
