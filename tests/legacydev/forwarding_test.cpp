// The operations legacydev forwards plainly: both libraries' lists, and two that widen their
// ports or take their window as they are.
#include <gtest/gtest.h>

#include <vector>

#include "tests/legacydev/recorder.h"
#include "tests/recorders/forwarding_suite.h"

using forwarding::checkForwarded;
using forwarding::ForwardCase;

#define PLAY_CASE(result, name, params, args)                                                      \
    {#name, &kKvrPlay, &checkForwarded<&DevicePlugin::Quorvin_##name>},
#define NET_CASE(result, name, params, args)                                                       \
    {#name, &kKvrNet, &checkForwarded<&DevicePlugin::Quorvin_##name>},

const std::vector<ForwardCase>& LegacydevRecorder::forwardedCases() {
    static const std::vector<ForwardCase> cases = {
        KVR_PLAY_FORWARDED_CALLS(PLAY_CASE) KVR_NET_FORWARDED_CALLS(NET_CASE)
        // The ports widen to the library's 32-bit parameters.
        {"KvrNetGetIPByDDNS", &kKvrNet, &checkForwarded<&DevicePlugin::Quorvin_KvrNetGetIPByDDNS>},
        {"KvrNetSetWindowMsg", &kKvrNet,
         &checkForwarded<&DevicePlugin::Quorvin_KvrNetSetWindowMsg>},
    };
    return cases;
}

INSTANTIATE_TYPED_TEST_SUITE_P(Legacydev, RecorderForwarding, LegacydevRecorder);

TEST(LegacydevForwarding, SeventyThreeOperationsReachTheirLibraryUnchanged) {
    EXPECT_EQ(LegacydevRecorder::forwardedCases().size(), 73u);
}
