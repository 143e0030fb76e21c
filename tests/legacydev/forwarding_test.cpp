// Every plainly forwarded operation reaches its like-named library function with the host's
// arguments unchanged, and returns the library's result unchanged.
#include <gtest/gtest.h>

#include "legacydev/quorvin_old_dev.h"
#include "tests/legacydev/library_control.h"
#include "tests/support/forwarding_check.h"

using forwarding::checkForwarded;
using forwarding::ForwardCase;

namespace {

#define PLAY_CASE(result, name, params, args)                                                      \
    {#name, &kKvrPlay, &checkForwarded<&DevicePlugin::Quorvin_##name>},
#define NET_CASE(result, name, params, args)                                                       \
    {#name, &kKvrNet, &checkForwarded<&DevicePlugin::Quorvin_##name>},

const ForwardCase kForwarded[] = {
    KVR_PLAY_FORWARDED_CALLS(PLAY_CASE) KVR_NET_FORWARDED_CALLS(NET_CASE)
    // The ports widen to the library's 32-bit parameters.
    {"KvrNetGetIPByDDNS", &kKvrNet, &checkForwarded<&DevicePlugin::Quorvin_KvrNetGetIPByDDNS>},
    {"KvrNetSetWindowMsg", &kKvrNet, &checkForwarded<&DevicePlugin::Quorvin_KvrNetSetWindowMsg>},
};

} // namespace

TEST(LegacydevForwarding, SeventyThreeOperationsReachTheirLibraryUnchanged) {
    EXPECT_EQ(sizeof(kForwarded) / sizeof(kForwarded[0]), 73u);
    kKvrNet.reset();
    kKvrPlay.reset();
    CQuorvinOldDev plugin;
    int operation = 0;
    for (const ForwardCase& c : kForwarded) {
        SCOPED_TRACE(c.function);
        c.check(plugin, *c.library, c.function, ++operation);
    }
}
